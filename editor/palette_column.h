// The palette column (Picture5) with its 26 picture buttons (Option1), one of them chosen.
// A press on the column's background starts a drag of the whole column.
#pragma once

#include "editor/mouse_surface.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <filesystem>

class QMouseEvent;
class QPaintEvent;

namespace kelmot::editor {

// One button of the palette: its picture above its caption; a plain colour square stands in
// for a missing picture.
class PaletteButton : public QAbstractButton {
    Q_OBJECT

public:
    PaletteButton(int index, const QString& caption, const QPixmap& picture, QWidget* parent);
    int index() const { return index_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int index_;
    QPixmap picture_;
};

class PaletteColumn : public MouseSurface {
    Q_OBJECT

public:
    // Pictures are looked for in `dataFolder`.
    PaletteColumn(const std::filesystem::path& dataFolder, QWidget* parent);

    // Marks the button of `index` as chosen (as a click on it does, without the signal).
    void Choose(int index);
    PaletteButton* ButtonOf(int index) const;
    int picturesFound() const { return picturesFound_; }

Q_SIGNALS:
    void chosen(int index); // Option1_Click

private:
    QButtonGroup group_;
    std::array<PaletteButton*, 26> buttons_{};
    int picturesFound_ = 0;
};

} // namespace kelmot::editor
