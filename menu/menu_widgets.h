// The small widgets the menu's scene is made of: pictures, text items and the invisible
// cheat spot. They only report input; MenuWindow decides what it means.
#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>

namespace kelmot::menu {

// What became of a picture file.
enum class PictureLoad {
    Ok,
    Missing,    // no file of that name
    NotRegular, // a folder, a pipe, a device under that name: never read
    TooLarge,   // more than kMaxPictureBytes
    Damaged,    // unreadable, or not a picture Qt can decode
};
// The largest picture file read (the menu's own pictures are 640 × 480 BMPs of 0.9 MB).
inline constexpr std::uintmax_t kMaxPictureBytes = 16 * 1024 * 1024;

// A 640 × 480 picture drawn over the whole widget, or a plain colour when there is none.
// Takes the keyboard when it is given it and swallows every key: a key that produces a
// character is reported, others do nothing.
class PictureBox : public QWidget {
public:
    PictureBox(QWidget* parent, QColor plain);

    // Loads a picture file; anything but Ok leaves no picture (the plain colour is drawn).
    // Only a regular file of at most kMaxPictureBytes is read, so a pipe never blocks.
    PictureLoad Load(const std::filesystem::path& path);
    void Clear();
    bool HasPicture() const { return !image_.isNull(); }

    std::function<void()> onClick;            // a mouse button released over the picture
    std::function<void(int code)> onKeyPress; // a key that produced a character
    std::function<void()> onPainted;          // after each paint

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage image_;   // the picture as loaded
    QPixmap scaled_; // the picture at the widget's size, made on the first paint after a resize
    QColor plain_;   // drawn where there is no picture
};

// A Label1 item: reports the pointer moving over it and clicks.
class ItemLabel : public QLabel {
public:
    ItemLabel(QWidget* parent, int index);

    std::function<void(int index)> onMouseMove;
    std::function<void(int index)> onClick;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index_;
    bool pressed_ = false; // a button went down over the item
};

// The cheat spot: draws nothing, reports a released mouse button with the Shift, Ctrl and
// Alt state (1, 2 and 4).
class HotSpot : public QWidget {
public:
    explicit HotSpot(QWidget* parent);

    std::function<void(Qt::MouseButton button, int shift)> onMouseUp;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The character code of a key event, or -1 for a key that produces no character.
int CharacterCode(const QKeyEvent& event);

} // namespace kelmot::menu
