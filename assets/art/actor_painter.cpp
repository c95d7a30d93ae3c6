#include "assets/art/actor_painter.h"

#include "assets/art/figure.h"
#include "assets/art/style.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace kelmot::art {

namespace {

constexpr int kTurnFirst = kTurnRingFirst;

const QPointF kCentre(32.0, 33.0);
// Figure units to sprite pixels: the figures fill most of their cell.
constexpr double kSpriteScale = 1.55;

// Heading of each walking range: left, right, up, down.
constexpr double kWalkHeading[4] = {270.0, 90.0, 0.0, 180.0};

// A small fixed-seed generator so sparkles sit at the same places in every build.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    double Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / 16777216.0;
    }

private:
    std::uint32_t state_;
};

// Stable per-pixel threshold in [0, 1) for the teleport dissolve.
double PixelNoise(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<double>(h & 0xffffu) / 65536.0;
}

QImage BlankFrame() {
    QImage image(kActorFrameSize, kActorFrameSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QImage FigureFrame(const FigurePose& pose, QPointF centre = kCentre) {
    QImage image = BlankFrame();
    QPainter p(&image);
    DrawFigure(p, centre, kSpriteScale, pose);
    return image;
}

// Mixes every visible pixel towards `colour` by `amount` (0..1), keeping its alpha.
void Tint(QImage& image, const QColor& colour, double amount) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            if (qAlpha(c) == 0) {
                continue;
            }
            auto mix = [amount](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * amount)); };
            line[x] = qRgba(mix(qRed(c), colour.red()), mix(qGreen(c), colour.green()),
                            mix(qBlue(c), colour.blue()), qAlpha(c));
        }
    }
}

FigurePose WalkPose(FigureKind kind, int frame) {
    FigurePose pose;
    pose.kind = kind;
    pose.heading = kWalkHeading[frame / kWalkFrames];
    const int step = frame % kWalkFrames;
    // Feet together at steps 0 and 12, widest apart at 6 and 18.
    pose.stride = std::sin(2.0 * std::numbers::pi * step / kWalkFrames);
    return pose;
}

// The turn ring runs left, down, right, up and back to left, three frames between
// two neighbouring directions at a quarter, a half and three quarters of the way.
FigurePose TurnPose(FigureKind kind, int frame) {
    const int k = frame - kTurnFirst;
    const int quarter = k / 3 * 4 + k % 3 + 1;
    FigurePose pose;
    pose.kind = kind;
    pose.heading = 270.0 - 22.5 * quarter;
    return pose;
}

QImage BottleFrame(int frame) {
    // 26 frames: take a bottle from the rucksack, bend, set it down, straighten up.
    const int k = frame - kBottleFirst;
    FigurePose pose;
    pose.kind = FigureKind::Hero;
    bool onFloor = false;
    if (k < 4) {
        pose.reach = 0.25 * k / 3.0;
        pose.bottleInHand = k >= 2;
    } else if (k < 13) {
        const double t = (k - 3) / 9.0;
        pose.bend = t;
        pose.reach = 0.25 + 0.75 * t;
        pose.bottleInHand = true;
    } else if (k < 16) {
        // The bottle stands on the floor, still held by its neck.
        pose.bend = 1.0;
        pose.reach = 1.0;
        pose.bottleInHand = true;
    } else {
        const double t = (k - 15) / 10.0;
        pose.bend = 1.0 - t;
        pose.reach = 0.7 * (1.0 - t);
        onFloor = true;
    }
    QImage image = BlankFrame();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    if (onFloor) {
        DrawKelmotovka(p, QPointF(38.0, 17.0), 15.0);
    }
    DrawFigure(p, kCentre + QPointF(0.0, 3.0 * pose.bend), kSpriteScale, pose);
    return image;
}

void DrawStars(QPainter& p, QPointF centre, double radius, double turn, int count) {
    for (int i = 0; i < count; ++i) {
        const double a = turn + 2.0 * std::numbers::pi * i / count;
        DrawSparkle(p, centre + QPointF(std::cos(a) * radius, std::sin(a) * radius * 0.55), 4.2,
                    QColor(255, 214, 40));
    }
}

QImage CaughtFrame(int frame) {
    const int k = frame - kCaughtFirst;
    FigurePose pose;
    pose.kind = FigureKind::Hero;
    if (k == 5) {
        // Also the bright half of the blink after a respawn: the hero facing up, washed white.
        QImage image = FigureFrame(pose);
        Tint(image, QColor(255, 255, 255), 0.62);
        return image;
    }
    pose.armsUp = std::min(1.0, 0.5 + 0.5 * k);
    const double shake = (k % 2 == 0 ? -1.5 : 1.5) * (k < 4 ? 1.0 : 0.0);
    QImage image = FigureFrame(pose, kCentre + QPointF(shake, 2.0));
    if (k == 4) {
        Tint(image, QColor(255, 255, 255), 0.35);
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    if (k == 0) {
        // A red flash of alarm above the head.
        p.setPen(OutlinePen(1.5));
        p.setBrush(QColor(232, 40, 36));
        p.drawRoundedRect(QRectF(45.0, 3.0, 6.0, 13.0), 2.5, 2.5);
        p.drawEllipse(QRectF(45.0, 18.0, 6.0, 6.0));
    } else {
        DrawStars(p, QPointF(32.0, 24.0), 15.0, k * 0.9, 4);
    }
    return image;
}

QImage TeleportFrame(int frame) {
    // The hero glows blue, falls apart into points of light, and only sparkles remain.
    const int k = frame - kTeleportFirst;
    const double t = k / 9.0;
    FigurePose pose;
    pose.kind = FigureKind::Hero;
    QImage image = FigureFrame(pose);
    Tint(image, QColor(150, 240, 255), std::min(0.85, 0.2 + 0.7 * t));
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Pixels drop out from the top down as the beam takes them.
            const double keep = PixelNoise(x, y) * 0.8 + 0.2 * y / 64.0;
            if (k > 0 && keep < t * 1.05) {
                line[x] = 0;
            }
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    Dice dice(static_cast<std::uint32_t>(frame));
    const int count = 3 + 2 * k;
    for (int i = 0; i < count; ++i) {
        const double x = 32.0 + (dice.Next() - 0.5) * (18.0 + 20.0 * t);
        const double y = 33.0 + (dice.Next() - 0.5) * (30.0 + 26.0 * t);
        const double r = 2.0 + dice.Next() * (2.0 + 2.5 * std::sin(std::numbers::pi * t));
        DrawSparkle(p, QPointF(x, y), r, i % 3 == 0 ? QColor(255, 255, 190) : QColor(110, 230, 255));
    }
    return image;
}

QImage ActorFrame(int kind, int frame) {
    const bool hero = kind == 0;
    const bool enemy = kind == 1 || kind == 3 || kind == 4;
    if ((!hero && !enemy) || frame < 0 || frame >= (hero ? kHeroFrameCount : kEnemyFrameCount)) {
        return BlankFrame();
    }
    const FigureKind figure = FigureKindOfSprite(kind);
    if (frame < kTurnFirst) {
        return FigureFrame(WalkPose(figure, frame));
    }
    if (frame < kBottleFirst) {
        return FigureFrame(TurnPose(figure, frame));
    }
    if (frame <= kBottleLast) {
        return BottleFrame(frame);
    }
    if (frame <= kCaughtLast) {
        return CaughtFrame(frame);
    }
    static_assert(kTeleportLast + 1 == kHeroFrameCount);
    return TeleportFrame(frame);
}

} // namespace

void PaintActorFrame(QPainter& p, int kind, int frame) {
    QImage image = ActorFrame(kind, frame);
    ScrubKeyColour(image);
    p.drawImage(QPointF(0, 0), image);
}

} // namespace kelmot::art
