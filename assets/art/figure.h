// The four characters of the game seen from above, drawn with vector shapes so the
// sprites and the story pictures share one look.
#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

namespace kelmot::art {

enum class FigureKind { Hero, Boss, Guard, Agent };

// Sprite number of an actor kind (0 hero, 1 boss, 3 guard, 4 agent) to its figure.
FigureKind FigureKindOfSprite(int kind);

struct FigurePose {
    FigureKind kind = FigureKind::Hero;
    double heading = 0.0; // degrees clockwise; 0 faces up the screen, 90 right, 180 down
    double stride = 0.0;  // -1..1: the left foot forward (+) or the right foot forward (-)
    double bend = 0.0;    // 0 upright .. 1 bent forward over the floor
    double reach = 0.0;   // 0 right arm at the side .. 1 stretched forward to the floor
    bool bottleInHand = false;
    double armsUp = 0.0; // 0 arms down .. 1 hands thrown up (caught)
};

// Draws the figure centred on `centre`. At `scale` 1 a man is about 30 pixels across;
// the 64-pixel sprites draw at 1.55.
// `outline` is the outline width in output pixels.
void DrawFigure(QPainter& p, QPointF centre, double scale, const FigurePose& pose, double outline = 2.0);

// A bottle of Kelmotovka seen from the side, standing with its foot centred on `base`.
void DrawKelmotovka(QPainter& p, QPointF base, double height, double outline = 1.5);

// A four-pointed sparkle with a white core.
void DrawSparkle(QPainter& p, QPointF centre, double radius, const QColor& colour);

} // namespace kelmot::art
