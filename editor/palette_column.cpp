/*
 * Builds the palette column: a tinted widget holding one hand-drawn picture button per palette
 * entry, stacked down the column. Pictures are found through FindFileNoCase in the data folder; a
 * failed load leaves a colour square in its place and is not counted in picturesFound_. The
 * buttons share an exclusive group keyed by entry index, so a click re-emits that index as chosen,
 * while Choose only checks a button.
 */
#include "editor/palette_column.h"

#include "common/file_io.h"
#include "editor/cell_colours.h"
#include "editor/map_canvas.h"
#include "editor/palette_table.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace kelmot::editor {

namespace {

const QColor kColumnBackground(180, 205, 228);
const QColor kCaptionColour(0, 0, 64);
constexpr int kButtonLeft = 8;
constexpr int kButtonTop = 8;
constexpr int kButtonSize = 65;
// 65-pixel buttons placed 72 apart leave a 7-pixel gap between them.
constexpr int kButtonStep = 72;
constexpr int kColumnHeight = 1888;
constexpr int kCaptionHeight = 13;

QFont CaptionFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11); // 8 points at 96 dots per inch
    font.setBold(true);
    return font;
}

// The code whose colour stands in for a missing picture of the object.
int StandInCode(int index) {
    if (index == 1)
        return 1;
    if (index >= 2 && index <= 9)
        return 30;
    return index;
}

} // namespace

PaletteButton::PaletteButton(int index, const QString& caption, const QPixmap& picture, QWidget* parent)
    : QAbstractButton(parent), index_(index), picture_(picture) {
    setText(caption);
    setCheckable(true);
    setFont(CaptionFont());
    setCursor(Qt::PointingHandCursor);
}

void PaletteButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    // A graphical option button: raised when free, sunken and darker when chosen.
    p.fillRect(r, isChecked() ? QColor(150, 170, 196) : QColor(224, 224, 224));
    // A light top and left edge with a dark bottom and right edge raise the button; the checked
    // state swaps the two pens so it looks sunken.
    p.setPen(isChecked() ? QColor(64, 64, 64) : QColor(255, 255, 255));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(isChecked() ? QColor(255, 255, 255) : QColor(64, 64, 64));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    // A checked button shifts its picture and caption one pixel right and down, as a pressed
    // button does.
    const int offset = isChecked() ? 1 : 0;
    const int pictureArea = r.height() - kCaptionHeight;
    if (!picture_.isNull()) {
        const int x = (r.width() - picture_.width()) / 2 + offset;
        const int y = std::max(1, (pictureArea - picture_.height()) / 2) + offset;
        p.drawPixmap(x, y, picture_);
    } else {
        p.fillRect(QRect((r.width() - 40) / 2 + offset, 6 + offset, 40, 40),
                   PlainCellColour(StandInCode(index_)));
    }
    p.setFont(font());
    p.setPen(kCaptionColour);
    // The caption fills the bottom 13 pixels, one pixel above the lower edge line.
    p.drawText(QRect(offset, r.height() - kCaptionHeight - 1 + offset, r.width(), kCaptionHeight),
               Qt::AlignHCenter | Qt::AlignVCenter, text());
}

PaletteColumn::PaletteColumn(const std::filesystem::path& dataFolder, QWidget* parent)
    : MouseSurface(parent) {
    setObjectName("Picture5");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kColumnBackground);
    setPalette(pal);
    // Width 81 is the 65-pixel buttons with an 8-pixel margin on each side.
    resize(kButtonLeft * 2 + kButtonSize, kColumnHeight);
    group_.setExclusive(true);
    for (int k = 0; k < kPaletteCount; ++k) {
        const PaletteEntry& entry = kPalette[static_cast<size_t>(k)];
        QPixmap picture;
        if (const auto file = FindFileNoCase(dataFolder, entry.picture))
            picture.load(QString::fromStdString(file->string()));
        if (!picture.isNull())
            ++picturesFound_;
        auto* button = new PaletteButton(entry.index, QString::fromUtf8(entry.caption), picture, this);
        button->setObjectName(QStringLiteral("Option1_%1").arg(entry.index));
        button->setGeometry(kButtonLeft, kButtonTop + kButtonStep * k, kButtonSize, kButtonSize);
        // The group id is the object number, not the column position, so idClicked and chosen
        // carry the object number; buttons_ is indexed by position instead.
        group_.addButton(button, entry.index);
        buttons_[static_cast<size_t>(k)] = button;
    }
    connect(&group_, &QButtonGroup::idClicked, this, &PaletteColumn::chosen);
}

void PaletteColumn::Choose(int index) {
    if (PaletteButton* button = ButtonOf(index))
        button->setChecked(true);
}

PaletteButton* PaletteColumn::ButtonOf(int index) const {
    const int k = PalettePosition(index);
    // An index missing from the palette gives null, which Choose ignores.
    return k < 0 ? nullptr : buttons_[static_cast<size_t>(k)];
}

} // namespace kelmot::editor
