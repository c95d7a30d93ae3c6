/*
 * Places each scene element on the screen by one scale factor: Add records its rect in scene
 * pixels, its font size and how its size follows its text, and every change through Move, SetRect
 * or SetPoints goes through Apply, which multiplies by the factor and sets the widget's font and
 * geometry. Widgets that were never added are ignored by the setters and read back as an empty
 * rect or 0 points. For text-sized elements Apply writes the measured size back into the stored
 * rect. SetScale only stores the factor; ApplyAll then reapplies every element.
 */
#include "menu/menu_layout.h"

#include <QCheckBox>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <vector>

namespace kelmot::menu {

void SceneLayout::Add(QWidget* widget, QRect rect, double points, Sizing sizing) {
    // A widget that is added again replaces its earlier placement.
    placements_[widget] = Placement{rect, points, sizing, static_cast<int>(placements_.size()), widget};
    Apply(widget);
}

void SceneLayout::SetScale(double scale) {
    scale_ = scale;
}

QRect SceneLayout::Rect(const QWidget* widget) const {
    const auto it = placements_.find(widget);
    return it == placements_.end() ? QRect() : it->second.rect;
}

void SceneLayout::Move(QWidget* widget, QPoint topLeft) {
    const auto it = placements_.find(widget);
    if (it == placements_.end())
        return;
    it->second.rect.moveTopLeft(topLeft);
    Apply(widget);
}

void SceneLayout::SetRect(QWidget* widget, QRect rect) {
    const auto it = placements_.find(widget);
    if (it == placements_.end())
        return;
    it->second.rect = rect;
    Apply(widget);
}

double SceneLayout::Points(const QWidget* widget) const {
    const auto it = placements_.find(widget);
    return it == placements_.end() ? 0.0 : it->second.points;
}

void SceneLayout::SetPoints(QWidget* widget, double points) {
    const auto it = placements_.find(widget);
    if (it == placements_.end())
        return;
    it->second.points = points;
    Apply(widget);
}

QFont SceneLayout::ScaledFont(double points) const {
    QFont font(QStringLiteral("Arial"));
    // Points become pixels at 96 dpi and are then scaled: 10 points give 13 pixels at scale 1 and
    // 27 at scale 2, and never fewer than 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0 * scale_))));
    return font;
}

void SceneLayout::Apply(QWidget* widget) {
    const auto it = placements_.find(widget);
    if (it == placements_.end())
        return;
    Placement& p = it->second;
    // The font is set first, because the FitText and GrowDown sizes below are measured with it.
    if (p.points > 0)
        widget->setFont(ScaledFont(p.points));
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        // The box itself follows the scale too, not only its text.
        const int side = std::max(1, static_cast<int>(std::lround(13 * scale_)));
        // At scale 1.5 the indicator side is lround(19.5) = 20 pixels and the spacing is 6.
        box->setStyleSheet(QStringLiteral("QCheckBox { spacing: %1px; } QCheckBox::indicator { width: %2px; "
                                          "height: %2px; }")
                               .arg(std::lround(4 * scale_))
                               .arg(side));
    }
    // At scale 1.25, for x 161 and width 20, the left edge is lround(201.25) = 201 and the right
    // lround(226.25) = 226, so the width is 25; an element starting at x 181 also begins at 226.
    const QPoint topLeft(static_cast<int>(std::lround(p.rect.x() * scale_)),
                         static_cast<int>(std::lround(p.rect.y() * scale_)));
    // Edges rounded on their own, so neighbouring elements never overlap or part.
    const int right = static_cast<int>(std::lround((p.rect.x() + p.rect.width()) * scale_));
    const int bottom = static_cast<int>(std::lround((p.rect.y() + p.rect.height()) * scale_));
    QSize size(right - topLeft.x(), bottom - topLeft.y());
    if (p.sizing == Sizing::FitText) {
        size = widget->sizeHint();
    } else if (p.sizing == Sizing::GrowDown) {
        const auto* label = qobject_cast<QLabel*>(widget);
        size.setHeight(label != nullptr ? label->heightForWidth(size.width()) : widget->sizeHint().height());
    }
    widget->setGeometry(QRect(topLeft, size));
    // The measured size goes back to scene pixels: a width of 90 at scale 1.5 is stored as 60.
    if (p.sizing != Sizing::Fixed) {
        // Keep the scene size in step with what the text needs.
        p.rect.setSize(QSize(static_cast<int>(std::lround(size.width() / scale_)),
                             static_cast<int>(std::lround(size.height() / scale_))));
    }
}

void SceneLayout::ApplyAll() {
    // Sorted by registration order, since the map's iteration order is unspecified.
    std::vector<std::pair<int, QWidget*>> ordered;
    for (auto& entry : placements_)
        ordered.emplace_back(entry.second.order, entry.second.widget);
    std::sort(ordered.begin(), ordered.end());
    for (auto& [order, widget] : ordered)
        Apply(widget);
}

} // namespace kelmot::menu
