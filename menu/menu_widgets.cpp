/*
 * Implements the menu's scene widgets, which turn Qt mouse and key events into plain callbacks and
 * leave their meaning to whoever sets them. PictureBox keeps the decoded picture plus a pixmap
 * scaled to its current size; the pixmap is dropped on load, clear and resize and rebuilt on the
 * next paint. ItemLabel counts a click only when both press and release happen over it. HotSpot
 * packs the modifier keys into a small bit set, and CharacterCode narrows key events to the
 * characters the pictures report.
 */
#include "menu/menu_widgets.h"

#include "common/file_io.h"

#include <QByteArray>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace kelmot::menu {

PictureBox::PictureBox(QWidget* parent, QColor plain) : QWidget(parent), plain_(plain) {
    // The attribute is set because paintEvent fills every exposed pixel, with the picture or the
    // plain colour, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

PictureLoad PictureBox::Load(const std::filesystem::path& path) {
    // The old picture is dropped before the file is read, so any failure below leaves the plain
    // colour showing.
    image_ = QImage();
    scaled_ = QPixmap();
    update();
    const FileReadResult file = ReadRegularFile(path, kMaxPictureBytes);
    switch (file.status) {
    case FileReadStatus::Ok:
        break;
    case FileReadStatus::Missing:
        return PictureLoad::Missing;
    case FileReadStatus::NotRegular:
        return PictureLoad::NotRegular;
    case FileReadStatus::TooLarge:
        return PictureLoad::TooLarge;
    case FileReadStatus::Unreadable:
        return PictureLoad::Damaged;
    }
    const QImage image = QImage::fromData(QByteArray::fromStdString(file.bytes));
    if (image.isNull())
        return PictureLoad::Damaged;
    // Converting once on load gives the scaling in paintEvent a single known format.
    image_ = image.convertToFormat(QImage::Format_RGB32);
    return PictureLoad::Ok;
}

void PictureBox::Clear() {
    image_ = QImage();
    scaled_ = QPixmap();
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (image_.isNull()) {
        painter.fillRect(event->rect(), plain_);
    } else {
        if (scaled_.size() != size()) {
            // A whole-number factor keeps every pixel a sharp square; a smaller screen gets
            // a smoothed picture instead of uneven rows.
            const double factor = static_cast<double>(width()) / image_.width();
            // The factor comes from the width alone. For example, a 1280-pixel-wide box over a
            // 640-pixel picture gives 2.0 and nearest-pixel scaling, while 960 gives 1.5 and
            // smoothing.
            const bool whole = std::abs(factor - std::round(factor)) < 1e-9;
            scaled_ = QPixmap::fromImage(image_.scaled(
                size(), Qt::IgnoreAspectRatio, whole ? Qt::FastTransformation : Qt::SmoothTransformation));
        }
        // Only the exposed rectangle is copied, taken from the same place in the scaled pixmap.
        painter.drawPixmap(event->rect(), scaled_, event->rect());
    }
    if (onPainted)
        onPainted();
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    // Dropping the pixmap makes the next paint rescale the picture to the new size.
    scaled_ = QPixmap();
    QWidget::resizeEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // A button released after the pointer was dragged off the picture is no click.
    if (onClick && rect().contains(event->position().toPoint()))
        onClick();
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
    event->accept();
    const int code = CharacterCode(*event);
    if (code >= 0 && onKeyPress)
        onKeyPress(code);
}

ItemLabel::ItemLabel(QWidget* parent, int index) : QLabel(parent), index_(index) {
    setMouseTracking(true);
}

void ItemLabel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (onMouseMove)
        onMouseMove(index_);
}

void ItemLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    pressed_ = true;
}

void ItemLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // The flag is cleared on every release, so a release without a press over the item never
    // counts.
    const bool click = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click && onClick)
        onClick(index_);
}

HotSpot::HotSpot(QWidget* parent) : QWidget(parent) {}

void HotSpot::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const Qt::KeyboardModifiers m = event->modifiers();
    // For example, Ctrl with Alt gives 2 | 4 = 6, and all three keys give 7, the value
    // Image1_MouseUp waits for.
    const int shift = ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) |
                      ((m & Qt::AltModifier) ? 4 : 0);
    if (onMouseUp)
        onMouseUp(event->button(), shift);
}

int CharacterCode(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty())
        return -1;
    // Only the first UTF-16 unit of the text is used, returned as its numeric value.
    const char16_t c = text.at(0).unicode();
    // Tab moves the focus and Delete is no character.
    if (c == u'\t' || c == 0x7F)
        return -1;
    return c;
}

} // namespace kelmot::menu
