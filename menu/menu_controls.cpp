// The elements of the scene with their places, sizes, fonts and start states, created from
// the bottom of the stack to the top: menu items and settings controls, the cheat spot, the
// story pictures (0 above 1 above 2), the briefing picture and, above everything, the intro.
#include "menu/menu_window.h"

#include <QKeySequence>
#include <QShortcut>

namespace kelmot::menu {

namespace {

// Plain backgrounds where a picture is missing or unreadable.
const QColor kPlainMenu(192, 192, 192);
// Behind the briefing text.
const QColor kPlainPaper(240, 236, 224);
// Behind the story pictures and the intro.
const QColor kPlainPicture(64, 64, 64);

// Elements with the window's default font.
constexpr double kDefaultPoints = 8;

// Level rows lie 20 scene pixels apart from y 210, so item 6 (level 1) sits at 210 and item 15
// (level 10) at 390; CreateControls and LayoutControls both use this, so they agree.
QRect LevelItemRect(int i) {
    return QRect(160, 210 + 20 * (i - ItemFirstLevel), 320, 20);
}

} // namespace

void MenuWindow::CreateControls() {
    // The window declares that it paints all its pixels itself, so Qt skips erasing its
    // background; it takes keyboard focus by tab and by click.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);

    // Parent of every element below; its plain colour shows where the menu picture is missing, and
    // it never takes focus.
    scene_ = new PictureBox(this, kPlainMenu);
    scene_->setFocusPolicy(Qt::NoFocus);

    QPalette itemPalette;
    itemPalette.setColor(QPalette::WindowText, Qt::black);
    // Disabled items turn grey; the level items start disabled, so locked levels show grey.
    itemPalette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));

    for (int i = 0; i < kItemCount; ++i) {
        auto* item = new ItemLabel(scene_, i);
        item->setTextFormat(Qt::PlainText);
        item->setPalette(itemPalette);
        item->onMouseMove = [this](int index) { Label1_MouseMove(index); };
        item->onClick = [this](int index) { Label1_Click(index); };
        label1_[static_cast<size_t>(i)] = item;
        captions_[static_cast<size_t>(i)] = menu::ItemCaption(i);
        // The caption is set before layout_.Add, which sizes FitText and GrowDown items from the
        // text at once.
        item->setText(QString::fromStdString(captions_[static_cast<size_t>(i)]));

        QRect rect;
        double points = 10;
        Sizing sizing = Sizing::Fixed;
        Qt::Alignment align = Qt::AlignHCenter | Qt::AlignTop;
        // Main page rows are 40 apart from y 210 at 14 points, so item 5 (KONEC) lands at 410.
        if (i <= ItemQuit) {
            rect = QRect(160, 210 + 40 * i, 320, 30);
            points = 14;
        } else if (i <= ItemLastLevel) {
            rect = LevelItemRect(i);
            // EnableLevels enables these later from the player's progress.
            item->setEnabled(false);
        } else if (i == ItemOwnLevel) {
            rect = QRect(160, 410, 320, 20);
        } else if (i == ItemReset) {
            // Zero size with FitText: only the top-left counts, and the width and height come from
            // the text.
            rect = QRect(300, 420, 0, 0);
            sizing = Sizing::FitText;
        } else if (i == ItemControls) {
            rect = QRect(160, 420, 0, 0);
            sizing = Sizing::FitText;
        } else if (i == ItemAuthorsText || i == ItemScoreText) {
            // Zero height with GrowDown: the 320-pixel width is kept and the height follows the
            // wrapped text.
            rect = QRect(160, 210, 320, 0);
            sizing = Sizing::GrowDown;
            item->setWordWrap(true);
            if (i == ItemScoreText) {
                points = 8;
                align = Qt::AlignLeft | Qt::AlignTop;
            }
        } else { // the "Zpět" items
            rect = QRect(440, 420, 0, 0);
            sizing = Sizing::FitText;
        }
        item->setAlignment(align);
        // Only the main page is visible at start.
        item->setVisible(i <= ItemQuit);
        layout_.Add(item, rect, points, sizing);
    }

    // Six labels: the five list names at indices 0 to 4 and the page heading at 5.
    for (int i = 0; i < 6; ++i) {
        auto* name = new QLabel(scene_);
        name->setTextFormat(Qt::PlainText);
        name->setPalette(itemPalette);
        label2_[static_cast<size_t>(i)] = name;
        if (i < kSettingsListCount) {
            name->setText(QString::fromUtf8(SettingsLists()[static_cast<size_t>(i)].label));
            name->setAlignment(Qt::AlignRight | Qt::AlignTop);
            // Right-aligned in a 120-pixel column that ends at x 280, where the list on the same
            // row begins.
            layout_.Add(name, QRect(160, 230 + 30 * i, 120, 20), 8, Sizing::Fixed);
        } else {
            name->setText(QStringLiteral("Nastavení"));
            name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            layout_.Add(name, QRect(160, 200, 320, 30), 14, Sizing::Fixed);
        }
        name->hide();
    }

    // Entries come from SettingsLists, so a list's current index equals the value the record
    // stores.
    for (int i = 0; i < kSettingsListCount; ++i) {
        auto* list = new QComboBox(scene_);
        for (const char* entry : SettingsLists()[static_cast<size_t>(i)].entries)
            list->addItem(QString::fromUtf8(entry));
        list->installEventFilter(this);
        combo1_[static_cast<size_t>(i)] = list;
        layout_.Add(list, QRect(280, 230 + 30 * i, 140, 21), kDefaultPoints, Sizing::Fixed);
        list->hide();
    }

    check1_ = new QCheckBox(QStringLiteral("Zvuk"), scene_);
    check1_->installEventFilter(this);
    layout_.Add(check1_, QRect(280, 380, 0, 0), kDefaultPoints, Sizing::FitText);
    check1_->hide();
    // Tab runs through the lists from top to bottom, then to the sound box.
    for (size_t i = 0; i + 1 < combo1_.size(); ++i)
        setTabOrder(combo1_[i], combo1_[i + 1]);
    setTabOrder(combo1_.back(), check1_);

    image1_ = new HotSpot(scene_);
    image1_->onMouseUp = [this](Qt::MouseButton button, int shift) { Image1_MouseUp(button, shift); };
    // A 97 × 41 spot with no text; points 0 leaves its font alone.
    layout_.Add(image1_, QRect(272, 112, 97, 41), 0, Sizing::Fixed);

    // Made from 2 down to 0: a later sibling is drawn above earlier ones, so picture 0 ends on
    // top.
    for (int i = 2; i >= 0; --i) {
        auto* picture = new PictureBox(scene_, kPlainPicture);
        picture->onClick = [this, i] { Picture1_Click(i); };
        picture->onKeyPress = [this, i](int code) { Picture1_KeyPress(i, code); };
        picture1_[static_cast<size_t>(i)] = picture;
        layout_.Add(picture, QRect(0, 0, kSceneWidth, kSceneHeight), 0, Sizing::Fixed);
        picture->hide();
    }

    picture2_ = new PictureBox(scene_, kPlainPaper);
    picture2_->onKeyPress = [this](int code) { Picture2_KeyPress(code); };
    layout_.Add(picture2_, QRect(0, 0, kSceneWidth, kSceneHeight), 0, Sizing::Fixed);
    picture2_->hide();
    // Child of the briefing picture, so it shows and hides with it; that picture covers the scene
    // from 0,0, so the label's scene coordinates need no shift.
    label3_ = new QLabel(QStringLiteral("Zde je text"), picture2_);
    label3_->setTextFormat(Qt::PlainText);
    label3_->setWordWrap(true);
    label3_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label3_->setPalette(itemPalette);
    layout_.Add(label3_, QRect(160, 100, 330, 0), kDefaultPoints, Sizing::GrowDown);

    // Made last, so the intro lies above everything else.
    picture3_ = new PictureBox(scene_, kPlainPicture);
    picture3_->onClick = [this] { Picture3_Click(); };
    picture3_->onKeyPress = [this](int code) { Picture3_KeyPress(code); };
    layout_.Add(picture3_, QRect(0, 0, kSceneWidth, kSceneHeight), 0, Sizing::Fixed);
    picture3_->hide();

    auto* fullScreenKey = new QShortcut(QKeySequence(Qt::Key_F11), this);
    fullScreenKey->setContext(Qt::WindowShortcut);
    QObject::connect(fullScreenKey, &QShortcut::activated, this, [this] { ToggleFullScreen(); });
}

// Moves each movable element back to its start position; Move keeps the stored size and reapplies
// the scaled geometry, using the same figures as CreateControls.
void MenuWindow::LayoutControls() {
    for (int i = ItemFirstLevel; i <= ItemOwnLevel; ++i)
        layout_.Move(Label1(i), i == ItemOwnLevel ? QPoint(160, 410) : LevelItemRect(i).topLeft());
    for (int i = 0; i < kSettingsListCount; ++i)
        layout_.Move(Label2(i), QPoint(160, 230 + 30 * i));
    for (int i = 0; i < kSettingsListCount; ++i)
        layout_.Move(Combo1(i), QPoint(280, 230 + 30 * i));
    layout_.Move(check1_, QPoint(280, 380));
    layout_.Move(Label1(ItemControls), QPoint(160, 420));
    layout_.Move(Label1(ItemReset), QPoint(300, 420));
    for (int i : {ItemLevelsBack, ItemSettingsBack, ItemAuthorsBack, ItemScoreBack})
        layout_.Move(Label1(i), QPoint(440, 420));
    for (int i = ItemStory; i <= ItemQuit; ++i)
        layout_.Move(Label1(i), QPoint(160, 210 + 40 * i));
    layout_.Move(Label2(5), QPoint(160, 200));
    layout_.Move(Label1(ItemScoreText), QPoint(160, 210));
    layout_.Move(Label1(ItemAuthorsText), QPoint(160, 210));
    layout_.Move(label3_, QPoint(160, 100));
    layout_.Move(image1_, QPoint(272, 112));
}

int MenuWindow::ItemPoints(int i) const {
    // Rounded to whole points for the +2 arithmetic in Label1_MouseMove.
    return static_cast<int>(std::lround(layout_.Points(Label1(i))));
}

QColor MenuWindow::ItemColour(int i) const {
    // Reads the active colour; SetItemLook writes the active and inactive colours alike and leaves
    // the disabled grey untouched.
    return Label1(i)->palette().color(QPalette::Active, QPalette::WindowText);
}

void MenuWindow::SetItemLook(int i, int points, QColor colour) {
    ItemLabel* item = Label1(i);
    QPalette palette = item->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    item->setPalette(palette);
    // SetPoints reapplies the placement, so FitText items resize to the new font.
    layout_.SetPoints(item, points);
}

void MenuWindow::SetItemCaption(int i, const std::string& caption) {
    captions_.at(static_cast<size_t>(i)) = caption;
    QString text = QString::fromStdString(caption);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Label1(i)->setText(text);
    // Reapplied because the GrowDown score and authors texts take their height from the new text;
    // captions_ keeps the CR LF form.
    layout_.Apply(Label1(i));
}

} // namespace kelmot::menu
