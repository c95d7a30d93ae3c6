// The menu's scene is 640 × 480 pixels; on the screen it is drawn larger by one factor.
// SceneLayout keeps every element's place, size and font size in scene pixels and points and
// gives the widgets those values multiplied by the factor.
#pragma once

#include "common/scene_scale.h"
#include "common/sprite_sheet.h"

#include <QRect>
#include <QWidget>
#include <unordered_map>

namespace kelmot::menu {

inline constexpr int kSceneWidth = kScreenWidth;
inline constexpr int kSceneHeight = kScreenHeight;

// How an element's size follows its text.
enum class Sizing {
    Fixed,    // the size given
    FitText,  // width and height fit the text
    GrowDown, // the width given; the height fits the wrapped text
};

class SceneLayout {
public:
    // Registers an element. `points` <= 0 leaves the widget's font alone.
    void Add(QWidget* widget, QRect rect, double points, Sizing sizing);

    void SetScale(double scale);
    double Scale() const { return scale_; }

    // Scene geometry of an element.
    QRect Rect(const QWidget* widget) const;
    void Move(QWidget* widget, QPoint topLeft);
    void SetRect(QWidget* widget, QRect rect);
    double Points(const QWidget* widget) const;
    void SetPoints(QWidget* widget, double points);

    // Gives the widget its scaled geometry and font; call again after its text changed.
    void Apply(QWidget* widget);
    void ApplyAll();

    // The font of `points` points at the present scale (pixel sizes as on a 96 dpi screen).
    QFont ScaledFont(double points) const;

private:
    struct Placement {
        QRect rect;      // scene pixels; for FitText and GrowDown the size follows the text
        double points;   // font size, <= 0 for none
        Sizing sizing;   // how the size follows the text
        int order;       // registration order, for ApplyAll
        QWidget* widget; // the element
    };
    std::unordered_map<const QWidget*, Placement> placements_;
    double scale_ = 1.0;
};

} // namespace kelmot::menu
