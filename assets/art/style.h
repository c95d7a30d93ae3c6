// The house style of every painted picture: one palette, one outline, one light.
// Light falls from the top left, so highlights sit top-left and shadows fall bottom-right.
#pragma once

#include "common/sprite_sheet.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QRgb>

namespace kelmot::art {

// ---- Geometry ---------------------------------------------------------------------------------

inline constexpr int kCell = 64;                      // a map cell and an actor frame
inline constexpr qreal kOutlineWidth = 2.0;           // dark outline round every shape
inline constexpr QPointF kShadowOffset{3, 4};         // where a shape's cast shadow lands
inline constexpr QPointF kLightDir{-0.7071, -0.7071}; // towards the light (top left)

// ---- Key colour -------------------------------------------------------------------------------

// Transparent background of the sprite sheet: RGB(214, 207, 214), RGB565 value 54906.
inline constexpr QRgb kKeyRgb = qRgb(kKeyRed, kKeyGreen, kKeyBlue);
inline constexpr quint16 kKeyRgb565 = kKeyColour16;

// RGB565 value of a colour, taking the top bits of each channel.
inline constexpr quint16 Rgb565(QRgb c) {
    return quint16(((qRed(c) >> 3) << 11) | ((qGreen(c) >> 2) << 5) | (qBlue(c) >> 3));
}

// True when a colour would be taken for the key, by truncating or by rounding to RGB565.
bool LooksLikeKey(QRgb c);

// The colour itself, or a slightly shifted one when it would be taken for the key.
QRgb AvoidKey(QRgb c);

// ---- Palette ----------------------------------------------------------------------------------

namespace pal {
// Lines and shadows
inline constexpr QColor outline{43, 34, 51};
inline constexpr QColor shadow{20, 16, 30, 70}; // cast shadow, drawn over whatever lies below

// Office floor and walls
inline constexpr QColor floorTile{226, 220, 196};
inline constexpr QColor floorGrout{196, 188, 164};
inline constexpr QColor wallTop{122, 146, 178};
inline constexpr QColor wallLight{170, 192, 220};
inline constexpr QColor wallDark{82, 100, 130};
inline constexpr QColor plaster{238, 236, 228};

// Materials
inline constexpr QColor wood{186, 124, 70};
inline constexpr QColor woodDark{132, 82, 44};
inline constexpr QColor metal{150, 160, 172};
inline constexpr QColor steelDark{78, 86, 98};
inline constexpr QColor cardboard{204, 160, 96};
inline constexpr QColor porcelain{246, 248, 252};
inline constexpr QColor water{72, 158, 230};
inline constexpr QColor waterDeep{30, 96, 180};
inline constexpr QColor glass{150, 214, 236};
inline constexpr QColor leaf{64, 164, 72};
inline constexpr QColor leafDark{34, 110, 50};
inline constexpr QColor terracotta{200, 98, 60};
inline constexpr QColor fabricBlue{70, 110, 190};
inline constexpr QColor fabricRed{196, 58, 62};
inline constexpr QColor carpetBlue{92, 120, 168};
inline constexpr QColor screenOn{96, 220, 255};

// Items (the things the hero picks up or places)
inline constexpr QColor gold{252, 200, 40};
inline constexpr QColor money{88, 178, 92};
inline constexpr QColor teleport{176, 92, 255};
inline constexpr QColor teleportGlow{120, 240, 255};
inline constexpr QColor life{236, 46, 76};
inline constexpr QColor bottleGlass{96, 176, 80}; // Kelmotovka comes in green glass
inline constexpr QColor bottleLabel{255, 226, 90};
inline constexpr QColor spotMark{255, 140, 0};
inline constexpr QColor exitGreen{30, 170, 80};
inline constexpr QColor white{255, 255, 255};

// Actors: the hero is green, each enemy kind has a colour of its own
inline constexpr QColor hero{70, 200, 70};
inline constexpr QColor heroDark{30, 130, 40};
inline constexpr QColor skin{246, 196, 156};
inline constexpr QColor bossSuit{120, 40, 60};     // boss: big, wine-red suit, gold tie
inline constexpr QColor guardUniform{40, 80, 170}; // guard: blue uniform and cap
inline constexpr QColor agentSuit{40, 40, 48};     // secret agent: black suit, dark glasses
inline constexpr QColor hair{70, 50, 36};
} // namespace pal

// ---- Painting helpers -------------------------------------------------------------------------

// Turns on antialiasing and smooth pixmap transforms.
void PrepareAntialiased(QPainter& p);

// The dark outline pen (round joins).
QPen OutlinePen(qreal width = kOutlineWidth);

// The house font (DejaVu Sans, so every machine paints the same glyphs), sized in pixels.
QFont ArtFont(int pixelSize, bool bold = true);

// A linear gradient over a rectangle, lighter at its top-left and darker at its bottom-right.
QLinearGradient LitGradient(const QRectF& r, const QColor& base, int contrast = 22);

// A radial gradient whose highlight sits towards the light.
QRadialGradient LitRadial(const QRectF& r, const QColor& base, int contrast = 30);

// The soft shadow a shape casts on the ground below it (offset away from the light).
void CastShadow(QPainter& p, const QPainterPath& shape, QPointF offset = kShadowOffset);

// Fills a shape with a lit gradient and draws its outline.
void ShadedShape(QPainter& p, const QPainterPath& shape, const QColor& base, int contrast = 22);

// The same for the common shapes.
void ShadedRect(QPainter& p, const QRectF& r, const QColor& base, qreal radius = 4, int contrast = 22);
void ShadedEllipse(QPainter& p, const QRectF& r, const QColor& base, int contrast = 30);

// A bevel inside a shape: a light rim along its top-left edges and a dark rim along its
// bottom-right edges, `width` pixels wide. Draws no outline.
void Bevel(QPainter& p, const QPainterPath& shape, qreal width, const QColor& light, const QColor& dark);

// A small white gloss spot, for glass, screens and polished surfaces.
void Gloss(QPainter& p, const QRectF& r, int alpha = 150);

// Text centred in a rectangle, in the house font, with a dark outline around the glyphs.
void OutlinedText(QPainter& p, const QRectF& r, const QString& text, int pixelSize, const QColor& fill,
                  const QColor& edge = pal::outline, qreal edgeWidth = 2.0);

// Replaces every pixel that would be taken for the key colour by a near colour. Alpha stays.
void ScrubKeyColour(QImage& image);

} // namespace kelmot::art
