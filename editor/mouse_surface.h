// A widget that hands its mouse events on as signals with the editor's button codes and the
// point in its own pixels: the map canvas, the mini-map and the palette column.
#pragma once

#include <QWidget>

class QMouseEvent;

namespace kelmot::editor {

class MouseSurface : public QWidget {
    Q_OBJECT

public:
    explicit MouseSurface(QWidget* parent) : QWidget(parent) {}

Q_SIGNALS:
    void mouseDown(int button, float x, float y);
    void mouseMove(int button, float x, float y);
    void mouseUp(int button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The button set of a mouse event: 1 left alone, 2 right alone, 0 none, 4 anything else.
int MouseButtonsOf(Qt::MouseButtons buttons);

} // namespace kelmot::editor
