// The actor frames, the status display and the full-screen pictures as a player sees them:
// nothing in the sprite key colour, no empty frames, walking that moves, calm places for text.
#include "assets/art/actor_painter.h"
#include "assets/art/screen_painter.h"
#include "assets/art/style.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace kelmot::art {
namespace {

struct ActorKind {
    int kind;
    int frames;
};
constexpr ActorKind kActors[] = {{0, 150}, {1, 108}, {3, 108}, {4, 108}};

template <typename Paint>
QImage Painted(int w, int h, Paint paint) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paint(p);
    return image;
}

QImage Frame(int kind, int frame) {
    return Painted(64, 64, [&](QPainter& p) { PaintActorFrame(p, kind, frame); });
}

int VisiblePixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        }
    }
    return n;
}

// Pixels whose colour or coverage differs noticeably between two frames.
int ChangedPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = std::max({std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q)),
                                    std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            n += d > 40 ? 1 : 0;
        }
    }
    return n;
}

// Pixels that a 16-bit or 256-colour sheet would take for its transparent key.
int KeyLikePixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            n += qAlpha(c) > 0 && LooksLikeKey(qRgb(qRed(c), qGreen(c), qBlue(c))) ? 1 : 0;
        }
    }
    return n;
}

TEST(ActorArt, NoFrameOrMarkerHoldsTheKeyColourAndNoneIsBlank) {
    for (const ActorKind& actor : kActors) {
        for (int f = 0; f < actor.frames; ++f) {
            const QImage image = Frame(actor.kind, f);
            EXPECT_EQ(KeyLikePixels(image), 0) << "kind " << actor.kind << " frame " << f;
            // Even the last sparkles of a teleport cover a fair part of the cell.
            EXPECT_GT(VisiblePixels(image), 150) << "kind " << actor.kind << " frame " << f;
        }
    }
    for (int sprite : {5, 6, 7, 9}) {
        const QImage marker = Painted(32, 32, [&](QPainter& p) { PaintMarker(p, sprite); });
        EXPECT_EQ(KeyLikePixels(marker), 0) << "marker " << sprite;
        EXPECT_GT(VisiblePixels(marker), 80) << "marker " << sprite;
    }
    // The strip lies over the map above the hero: its fills are a chequer the map shows
    // through, its rims solid.
    const QImage strip = Painted(352, 32, [](QPainter& p) { PaintStatusStrip(p); });
    EXPECT_EQ(KeyLikePixels(strip), 0);
    EXPECT_GT(VisiblePixels(strip), 352 * 32 * 45 / 100);
    EXPECT_LT(VisiblePixels(strip), 352 * 32 * 75 / 100);
    for (const QPoint at : {QPoint(100, 9), QPoint(200, 23)})
        EXPECT_NE(qAlpha(strip.pixel(at)) == 0, qAlpha(strip.pixel(at + QPoint(1, 0))) == 0) << at.x();
    EXPECT_GT(qAlpha(strip.pixel(176, 1)), 0); // the outline along the top
}

TEST(ActorArt, FramesAnActorDoesNotHaveStayEmpty) {
    const std::pair<int, int> cases[] = {{1, 108}, {3, 120}, {4, 149}, {0, 150}, {0, -1}, {2, 0}, {5, 10}};
    for (auto [kind, frame] : cases) {
        EXPECT_EQ(VisiblePixels(Frame(kind, frame)), 0) << "kind " << kind << " frame " << frame;
    }
}

TEST(ActorArt, WalkingMovesBetweenTheTwoRestingPoses) {
    for (const ActorKind& actor : kActors) {
        for (int first : {0, 24, 48, 72}) {
            const QImage rest1 = Frame(actor.kind, first);
            const QImage rest2 = Frame(actor.kind, first + 12);
            for (int stride : {first + 6, first + 18}) {
                const QImage step = Frame(actor.kind, stride);
                EXPECT_GT(ChangedPixels(rest1, step), 60) << actor.kind << " " << stride;
                EXPECT_GT(ChangedPixels(rest2, step), 60) << actor.kind << " " << stride;
            }
            // The two strides put opposite feet forward.
            EXPECT_GT(ChangedPixels(Frame(actor.kind, first + 6), Frame(actor.kind, first + 18)), 60);
            // Neighbouring frames differ only a little: the cycle is smooth.
            EXPECT_LT(ChangedPixels(Frame(actor.kind, first + 3), Frame(actor.kind, first + 4)), 400);
        }
    }
}

TEST(ActorArt, TheTurnRingShowsEveryInBetweenAngle) {
    // Each ring frame differs from the next one and from the four walking directions.
    for (const ActorKind& actor : kActors) {
        const QImage facing[] = {Frame(actor.kind, 0), Frame(actor.kind, 24), Frame(actor.kind, 48),
                                 Frame(actor.kind, 72)};
        for (int f = 96; f < 108; ++f) {
            const QImage ring = Frame(actor.kind, f);
            EXPECT_GT(ChangedPixels(ring, Frame(actor.kind, f == 107 ? 96 : f + 1)), 40) << f;
            for (const QImage& still : facing) {
                EXPECT_GT(ChangedPixels(ring, still), 40) << actor.kind << " " << f;
            }
        }
        // The enemies look unlike the hero.
        if (actor.kind != 0) {
            EXPECT_GT(ChangedPixels(Frame(actor.kind, 48), Frame(0, 48)), 300) << actor.kind;
        }
    }
}

TEST(ActorArt, BlinkAndTeleportAreVisibleChanges) {
    // Frame 139 alternates with 48 while the hero blinks: same pose, clearly paler.
    const QImage still = Frame(0, 48), blink = Frame(0, 139);
    EXPECT_GT(ChangedPixels(still, blink), 400);
    auto brightness = [](const QImage& image) {
        double sum = 0;
        int n = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const QRgb c = image.pixel(x, y);
                if (qAlpha(c) == 255) {
                    sum += qGray(c);
                    ++n;
                }
            }
        }
        return n ? sum / n : 0.0;
    };
    EXPECT_GT(brightness(blink), brightness(still) + 40);
    // The teleport dissolves the hero: only scattered sparkles are left at the end.
    EXPECT_LT(VisiblePixels(Frame(0, 149)) * 3, VisiblePixels(Frame(0, 140)) * 2);
    EXPECT_GT(ChangedPixels(Frame(0, 149), still), 500);
}

TEST(ActorArt, PaintingIsRepeatable) {
    for (auto [kind, frame] : {std::pair{0, 7}, {0, 145}, {1, 100}, {4, 30}}) {
        EXPECT_EQ(Frame(kind, frame), Frame(kind, frame)) << kind << " " << frame;
    }
    EXPECT_EQ(PaintScreen(QStringLiteral("comix2.bmp")), PaintScreen(QStringLiteral("comix2.bmp")));
}

// Mean and standard deviation of the grey level inside a rectangle.
std::pair<double, double> GreyStats(const QImage& image, const QRect& r) {
    double sum = 0, sum2 = 0;
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const double g = qGray(image.pixel(x, y));
            sum += g;
            sum2 += g * g;
            ++n;
        }
    }
    const double mean = sum / n;
    return {mean, std::sqrt(std::max(0.0, sum2 / n - mean * mean))};
}

TEST(ScreenArt, EveryPictureIsAFullScreenAndUnknownNamesGiveNone) {
    for (const char* name : kScreenNames) {
        const QImage image = PaintScreen(QString::fromLatin1(name));
        EXPECT_EQ(image.size(), QSize(640, 480)) << name;
        // A picture, not a flat fill.
        EXPECT_GT(GreyStats(image, image.rect()).second, 15.0) << name;
    }
    EXPECT_EQ(PaintScreen(QStringLiteral("MENU.BMP")), PaintScreen(QStringLiteral("menu.bmp")));
    EXPECT_TRUE(PaintScreen(QStringLiteral("nothing.bmp")).isNull());
}

TEST(ScreenArt, TextLiesOnCalmLightGround) {
    // Where the menu items, the briefing and the score are written in black.
    struct Place {
        const char* name;
        QRect area;
    };
    const Place places[] = {
        {"menu.bmp", QRect(160, 200, 320, 240)},
        {"briefing.bmp", QRect(160, 100, 330, 340)},
        // The score strip: the label's paper covers it when it has text; when it has none the
        // picture's own strip shows, calm below its quiet mark (the player's own level, a capture).
        {"success.bmp", QRect(460, 260, 180, 220)},
        {"catched.bmp", QRect(460, 290, 180, 190)},
    };
    for (const Place& place : places) {
        const auto [mean, deviation] = GreyStats(PaintScreen(QString::fromLatin1(place.name)), place.area);
        EXPECT_GT(mean, 200.0) << place.name;
        EXPECT_LT(deviation, 8.0) << place.name;
    }
}

} // namespace
} // namespace kelmot::art
