/*
 * Passes each mouse press, move and release on the widget on as a signal carrying the editor's
 * button code and, for press and move, the point in the widget's pixels as floats.
 */
#include "editor/mouse_surface.h"

#include "editor/mouse_input.h"

#include <QMouseEvent>

namespace kelmot::editor {

int MouseButtonsOf(Qt::MouseButtons buttons) {
    if (buttons == Qt::NoButton)
        return ButtonNone;
    // Only an exact match counts: left and right held together give 4.
    if (buttons == Qt::LeftButton)
        return ButtonLeft;
    if (buttons == Qt::RightButton)
        return ButtonRight;
    return ButtonOther;
}

void MouseSurface::mousePressEvent(QMouseEvent* event) {
    Q_EMIT mouseDown(MouseButtonsOf(event->buttons()), static_cast<float>(event->position().x()),
                     static_cast<float>(event->position().y()));
}

void MouseSurface::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT mouseMove(MouseButtonsOf(event->buttons()), static_cast<float>(event->position().x()),
                     static_cast<float>(event->position().y()));
}

void MouseSurface::mouseReleaseEvent(QMouseEvent* event) {
    Q_EMIT mouseUp(MouseButtonsOf(event->buttons()));
}

} // namespace kelmot::editor
