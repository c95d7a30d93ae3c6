// Building blocks of the full-screen pictures: office scenes built from the map tiles,
// the characters at any size, speech bubbles, captions and festive decoration.
#pragma once

#include "assets/art/figure.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <string_view>
#include <vector>

namespace kelmot::art::screens {

// A top-down piece of the building drawn from a text picture in the map legend of
// common/map_legend.h: walls '#' join their neighbours, a room is its whole block in its letter
// with the bottle spot '*' (or 'v' with the bottle in place), a block may run over the edge.
QImage TileScene(const std::vector<std::string_view>& rows);

// Draws `scene` scaled so that cell (0, 0) lands at `origin` and a cell measures `cell` pixels.
void DrawScene(QPainter& p, const QImage& scene, QPointF origin, double cell);

// A character standing at `centre` with its soft shadow; `scale` as for DrawFigure.
void DrawCharacter(QPainter& p, QPointF centre, double scale, const FigurePose& pose);

// A speech bubble holding `text` wrapped to `width`, with its top-left corner at `topLeft`
// and its tail pointing at `speaker`. Returns the bubble's rectangle.
QRectF SpeechBubble(QPainter& p, QPointF topLeft, double width, const QString& text, QPointF speaker,
                    int pixelSize = 17);

// The narrator's yellow box with the text wrapped to `width`.
QRectF Caption(QPainter& p, QPointF topLeft, double width, const QString& text, int pixelSize = 16);

// The game's name in big outlined green letters, centred in `box`.
void TitleLogo(QPainter& p, const QRectF& box, int pixelSize);

// Darkens (alpha > 0) the whole picture with `colour`, leaving a soft bright circle.
void Spotlight(QPainter& p, const QRectF& area, QPointF centre, double radius, const QColor& colour);

// Paper confetti scattered over `area`; the same seed gives the same confetti.
void Confetti(QPainter& p, const QRectF& area, int count, unsigned seed);

// A burst of firework sparks.
void Firework(QPainter& p, QPointF centre, double radius, const QColor& colour, unsigned seed);

// Heading (degrees, 0 up, clockwise) of a figure at `from` looking at `to`.
double HeadingTowards(QPointF from, QPointF to);

// A figure of `kind` facing `heading`, otherwise at rest.
FigurePose Pose(FigureKind kind, double heading);

// A blank 640 x 480 picture in the floor colour.
QImage NewScreen();

// Text drawn in the house font, wrapped into `box`.
void PlainText(QPainter& p, const QRectF& box, const QString& text, int pixelSize, const QColor& colour,
               bool bold = false, int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);

} // namespace kelmot::art::screens
