/*
 * Builds the editor window's controls at fixed positions, wires the document's signals to the
 * canvas, mini-map, title and undo buttons, and lays the controls out again on each resize. Mouse
 * events from the canvas (Picture2), mini-map (Picture3) and palette column (Picture5) update the
 * MouseInput state, and SyncView then moves the widgets to where that state puts them. File
 * buttons go to FileCommands, which replaces the document's map, and the mapReplaced signal then
 * rebuilds the view. A left press opens a stroke in the document and a release closes it; undo and
 * redo do nothing while a stroke is open.
 */
#include "editor/editor_window.h"

#include "common/file_io.h"
#include "common/media_files.h"
#include "editor/mini_map.h"
#include "editor/palette_column.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <stdexcept>

namespace kelmot::editor {

namespace {

// The window's size at start. ArrangeControls fits everything to whatever size the window has
// after that.
constexpr int kFormWidth = 896;
constexpr int kFormHeight = 641;
// The gap kept between the window edges and the columns, and between stacked controls.
constexpr int kMargin = 10;
// Frame2 as designed, with room for the "Hrát" button below "Uložit".
constexpr int kFrameWidth = 89;
// The four file buttons sit at tops 48..168 with height 33 and end at 201, which leaves 8 pixels
// inside the frame.
constexpr int kFrameHeight = 209;
// The mini-map's window shows the whole mini-map of maps up to 40 × 40 cells, and of larger
// maps as much as a quarter of the window's width and a third of its height.
constexpr int kMiniMapWindowMin = 240;

QColor Rgb(int r, int g, int b) {
    return QColor(r, g, b);
}

// A palette Window colour only shows when the widget fills its own background, so autofill is
// switched on first.
void SetBackground(QWidget* w, const QColor& colour) {
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
}

// Sizes are set in pixels, not points, so the text keeps the size the fixed geometries below were
// laid out for.
QFont FormFont(int pixels, bool bold) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

// files_ reads and writes the user level in playerFolder, or in dataFolder when playerFolder is
// empty. doc_ is declared, and so constructed, before files_, which takes it by reference.
EditorWindow::EditorWindow(Dialogs& dialogs, GameLauncher& launcher, const std::filesystem::path& dataFolder,
                           const std::filesystem::path& programFolder,
                           const std::filesystem::path& playerFolder)
    : files_(doc_, dialogs, launcher, playerFolder.empty() ? dataFolder : playerFolder, programFolder),
      dialogs_(dialogs), dataFolder_(dataFolder) {
    setObjectName("Form1");
    // The [*] placeholder shows an asterisk once setWindowModified(true) is called, which the
    // modifiedChanged connection below does.
    setWindowTitle(QString::fromUtf8(kEditorTitle) + "[*]");
    SetBackground(this, Rgb(192, 192, 192));
    setFont(FormFont(11, false));
    resize(kFormWidth, kFormHeight);
    BuildControls(dataFolder);

    // One changed cell repaints only that cell on the canvas and its dot on the mini-map.
    connect(&doc_, &MapDocument::cellChanged, this, [this](int x, int y, int code) {
        canvas_->CellChanged(x, y);
        PlotMiniMapCell(x, y, code);
    });
    // A new map first resizes the canvas and redraws the mini-map, and only then lays out the
    // controls, since the layout depends on the mini-map's new size.
    connect(&doc_, &MapDocument::mapReplaced, this, [this] {
        RebuildView();
        ArrangeControls();
    });
    connect(&doc_, &MapDocument::modifiedChanged, this, &QWidget::setWindowModified);
    // The buttons follow the undo stack. BuildControls starts them disabled to match an empty
    // stack.
    connect(&doc_.undoStack(), &QUndoStack::canUndoChanged, undoButton_, &QWidget::setEnabled);
    connect(&doc_.undoStack(), &QUndoStack::canRedoChanged, redoButton_, &QWidget::setEnabled);
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::BuildControls(const std::filesystem::path& dataFolder) {
    command4_ = new QPushButton(QStringLiteral("???"), this);
    command4_->setGeometry(0, 0, 46, 17);
    connect(command4_, &QPushButton::clicked, this, &EditorWindow::Command4_Click);
    label2_ = new QLabel(QStringLiteral("Levým tl. myši kreslíte, pravým hýbete"), this);
    // As wide as the hint needs in the font at hand.
    label2_->setGeometry(48, 0, std::max(193, label2_->sizeHint().width() + 4), 17);
    // The undo buttons start 6 pixels right of the hint label's right edge, so a wider font moves
    // them instead of overlapping them.
    const int undoLeft = label2_->geometry().right() + 6;
    undoButton_ = new QPushButton(QStringLiteral("Zpět"), this);
    undoButton_->setGeometry(undoLeft, 0, 52, 17);
    undoButton_->setToolTip(QStringLiteral("Vrátit poslední krok (Ctrl+Z)"));
    redoButton_ = new QPushButton(QStringLiteral("Znovu"), this);
    redoButton_->setGeometry(undoLeft + 54, 0, 56, 17);
    redoButton_->setToolTip(QStringLiteral("Zopakovat vrácený krok (Ctrl+Y)"));
    undoButton_->setEnabled(false);
    redoButton_->setEnabled(false);
    // Undo and redo are ignored while a stroke is open, so the stack does not change in the middle
    // of a drag.
    auto undo = [this] {
        if (!doc_.InStroke())
            doc_.undoStack().undo();
    };
    auto redo = [this] {
        if (!doc_.InStroke())
            doc_.undoStack().redo();
    };
    connect(undoButton_, &QPushButton::clicked, this, undo);
    connect(redoButton_, &QPushButton::clicked, this, redo);
    auto* undoAction = new QAction(this);
    undoAction->setShortcuts(QKeySequence::Undo);
    connect(undoAction, &QAction::triggered, this, undo);
    auto* redoAction = new QAction(this);
    // Ctrl+Y is listed besides the platform's Redo keys, which need not include it.
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(QKeySequence::Redo)});
    connect(redoAction, &QAction::triggered, this, redo);
    auto* saveAction = new QAction(this);
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(saveAction, &QAction::triggered, this, &EditorWindow::Command2_Click);
    // Actions added to the window fire their shortcuts anywhere inside it without needing a menu.
    addActions({undoAction, redoAction, saveAction});

    // The mini-map is a child of this window and is clipped by it. ScrollMiniMapToFrame moves the
    // mini-map inside it when the mini-map is larger.
    miniMapWindow_ = new QWidget(this);
    SetBackground(miniMapWindow_, Rgb(192, 192, 192));
    miniMap_ = new MiniMap(miniMapWindow_);
    connect(miniMap_, &MiniMap::mouseDown, this, &EditorWindow::Picture3_MouseDown);
    connect(miniMap_, &MiniMap::mouseMove, this, &EditorWindow::Picture3_MouseMove);
    connect(miniMap_, &MiniMap::mouseUp, this, &EditorWindow::Picture3_MouseUp);

    picture4_ = new QWidget(this);
    picture4_->setObjectName("Picture4");
    SetBackground(picture4_, palette().color(QPalette::Base));
    palette_ = new PaletteColumn(dataFolder, picture4_);
    connect(palette_, &PaletteColumn::chosen, this, &EditorWindow::Option1_Click);
    connect(palette_, &PaletteColumn::mouseDown, this, &EditorWindow::Picture5_MouseDown);
    connect(palette_, &PaletteColumn::mouseMove, this, &EditorWindow::Picture5_MouseMove);

    frame2_ = new QGroupBox(QStringLiteral("Menu"), this);
    frame2_->setObjectName("Frame2");
    frame2_->resize(kFrameWidth, kFrameHeight);
    text1_ = new QLineEdit(QStringLiteral("20"), frame2_);
    text1_->setObjectName("Text1");
    text1_->setGeometry(16, 24, 25, 19);
    auto* label1 = new QLabel(QStringLiteral("x"), frame2_);
    label1->setGeometry(48, 26, 8, 17);
    text2_ = new QLineEdit(QStringLiteral("20"), frame2_);
    text2_->setObjectName("Text2");
    text2_->setGeometry(56, 24, 25, 19);
    // Each file button's caption, icon, click handler and top inside the frame. All four share x 8
    // and a size of 73 × 33.
    struct FileButton {
        const char* caption;
        QStyle::StandardPixmap icon;
        void (EditorWindow::*handler)();
        int top;
    };
    const FileButton buttons[] = {{"Nový", QStyle::SP_FileIcon, &EditorWindow::Command1_Click, 48},
                                  {"Otevřít", QStyle::SP_DirOpenIcon, &EditorWindow::Command3_Click, 88},
                                  {"Uložit", QStyle::SP_DialogSaveButton, &EditorWindow::Command2_Click, 128},
                                  {"Hrát", QStyle::SP_MediaPlay, &EditorWindow::PlayClick, 168}};
    for (const FileButton& b : buttons) {
        auto* button = new QPushButton(style()->standardIcon(b.icon), QString::fromUtf8(b.caption), frame2_);
        button->setIconSize(QSize(16, 16));
        button->setGeometry(8, b.top, 73, 33);
        connect(button, &QPushButton::clicked, this, b.handler);
    }

    picture1_ = new QWidget(this);
    picture1_->setObjectName("Picture1");
    SetBackground(picture1_, Rgb(0, 0, 64));
    // The canvas takes sheet_ by reference here, although the sheet is only loaded later in
    // Form_Load.
    canvas_ = new MapCanvas(doc_, sheet_, picture1_);
    connect(canvas_, &MapCanvas::mouseDown, this, &EditorWindow::Picture2_MouseDown);
    connect(canvas_, &MapCanvas::mouseMove, this, &EditorWindow::Picture2_MouseMove);
    connect(canvas_, &MapCanvas::mouseUp, this, &EditorWindow::Picture2_MouseUp);
    label3_ = new QLabel(QStringLiteral("Načítám Level..."), picture1_);
    label3_->setObjectName("Label3");
    label3_->setGeometry(40, 40, 246, 37);
    label3_->setFont(FormFont(32, true)); // 24 points
    QPalette labelPalette = label3_->palette();
    labelPalette.setColor(QPalette::WindowText, Rgb(0, 0, 255));
    label3_->setPalette(labelPalette);
    // adjustSize fits the label to its 32-pixel bold text and replaces the 246 × 37 size set
    // above.
    label3_->adjustSize();
    label3_->hide();
}

// Order matters: the wall is chosen first so the pointer has a size, and the window is shown
// before the user level is opened. The controls are arranged only after the level has set the
// mini-map's size, and the help box comes last.
void EditorWindow::Form_Load() {
    Option1_Click(kObjectWall);
    sheet_.Load(ResolveFileName(dataFolder_, kEditorSheetFile));
    show();
    files_.OpenAtStartUp(text1_->text().toStdString(), text2_->text().toStdString());
    ArrangeControls();
    Command4_Click();
}

void EditorWindow::ArrangeControls() {
    const int fw = width();
    const int fh = height();
    const int miniTop = label2_->height();
    // The mini-map window shows the whole mini-map, up to a cap of a quarter of the width and a
    // third of the height, and the cap is never below 240. Example: an 896 × 641 window gives
    // max(240, 224) = 240 wide and max(240, 213) = 240 high.
    const int shownW = std::min(miniMap_->width(), std::max(kMiniMapWindowMin, fw / 4));
    const int shownH = std::min(miniMap_->height(), std::max(kMiniMapWindowMin, fh / 3));
    miniMapWindow_->setGeometry(kMargin, miniTop, shownW, shownH);
    // The left column is as wide as the mini-map, and never narrower than the "Menu" frame.
    const int columnW = std::max(shownW, kFrameWidth);
    // The frame keeps its designed height and stays on the bottom edge. The palette window takes
    // the space left between the mini-map and the frame, clamped at 0 when the window is too
    // short.
    frame2_->setGeometry(kMargin, fh - frame2_->height() - kMargin, columnW, frame2_->height());
    picture4_->setGeometry(kMargin, miniTop + shownH + kMargin, columnW,
                           std::max(0, frame2_->y() - miniTop - shownH - 2 * kMargin));
    // Only the column's width follows the window. Its y is the scroll position that SyncView sets,
    // and its height stays its own.
    palette_->setGeometry(0, palette_->y(), picture4_->width(), palette_->height());
    // The view window fills everything to the right of the left column and below the hint line.
    picture1_->setGeometry(columnW + 2 * kMargin, miniTop, std::max(0, fw - columnW - 3 * kMargin),
                           std::max(0, fh - miniTop - kMargin));
    // The mouse state gets the view window's new size before UpdateViewFrame reads the view frame
    // from it.
    mouse_.canvas.viewW = picture1_->width();
    mouse_.canvas.viewH = picture1_->height();
    UpdateViewFrame();
}

void EditorWindow::RebuildView() {
    // If anything below throws, the wait cursor is restored and an error box is shown. A throw
    // before the canvas is shown again leaves it hidden behind the loading label.
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        canvas_->hide();
        label3_->show();
        label3_->raise();
        // repaint paints at once, unlike update, so the loading label appears before the long loop
        // below holds up the event loop. It is skipped while the window is not yet shown.
        if (isVisible())
            picture1_->repaint();
        const int w = doc_.mapWidth();
        const int h = doc_.mapHeight();
        miniMap_->Clear(w, h);
        miniMap_->move(0, 0);
        mouse_.ResetCanvas();
        // The canvas is as large as the whole map, kCellPixels per cell. The view window clips it,
        // and SyncView moves it to scroll.
        canvas_->setGeometry(0, 0, kCellPixels * w, kCellPixels * h);
        for (int x = 0; x <= w; ++x)
            for (int y = 0; y <= h; ++y)
                PlotMiniMapCell(x, y, doc_.CellAt(x, y));
        // Choosing the wall again resets the palette highlight and the pointer size for the new
        // map.
        Option1_Click(kObjectWall);
        text1_->setText(QString::number(w));
        text2_->setText(QString::number(h));
        QApplication::restoreOverrideCursor();
        canvas_->show();
        canvas_->update();
        label3_->hide();
        picture1_->show();
        // Places the canvas, pointer, palette column and view frame where the freshly reset mouse
        // state has them.
        SyncView();
    } catch (const std::exception&) {
        QApplication::restoreOverrideCursor();
        dialogs_.Message("Chyba: asi špatné rozměry", "", DialogIcon::Critical, DialogButtons::Ok);
    }
}

void EditorWindow::PlotMiniMapCell(int x, int y, int code) {
    miniMap_->PlotMiniMapCell(x, y, code);
}

void EditorWindow::UpdateViewFrame() {
    miniMap_->SetViewFrame(mouse_.ViewFrame());
    // While a button is held on the mini-map, the mini-map is not scrolled, so the spot under the
    // mouse does not slide away. Picture3_MouseUp scrolls it once the buttons are released.
    if (!miniMapHeld_)
        ScrollMiniMapToFrame();
}

void EditorWindow::ScrollMiniMapToFrame() {
    const QRect frame = miniMap_->ViewFrameRect();
    // A frame that leaves the shown part brings the mini-map round it, centred.
    auto offset = [](int current, int shown, int whole, int lo, int hi) {
        if (whole <= shown)
            return 0;
        if (lo < current || hi > current + shown)
            current = (lo + hi - shown) / 2;
        return std::clamp(current, 0, whole - shown);
    };
    // A scrolled mini-map sits at a negative position, so its negated x and y are the current
    // offsets.
    const int ox =
        offset(-miniMap_->x(), miniMapWindow_->width(), miniMap_->width(), frame.left(), frame.right() + 1);
    const int oy =
        offset(-miniMap_->y(), miniMapWindow_->height(), miniMap_->height(), frame.top(), frame.bottom() + 1);
    miniMap_->move(-ox, -oy);
}

void EditorWindow::SyncView() {
    canvas_->move(mouse_.canvas.left, mouse_.canvas.top);
    canvas_->SetPointer(mouse_.pointer);
    palette_->move(0, mouse_.paletteTop);
    UpdateViewFrame();
}

// Stores the choice in the document, sizes the pointer rectangle for it and moves the palette
// highlight. The pointer is pushed to the canvas here because SyncView is not called.
void EditorWindow::Option1_Click(int index) {
    doc_.selectedObject = index;
    mouse_.SizePointerFor(index);
    palette_->Choose(index);
    canvas_->SetPointer(mouse_.pointer);
}

void EditorWindow::Picture2_MouseDown(int button, float x, float y) {
    // Only a left press opens a stroke, and only when none is open, so another button pressed
    // during a drag does not start a second one.
    if (button == ButtonLeft && !doc_.InStroke())
        doc_.BeginStroke();
    mouse_.Picture2_MouseDown(button, x, y);
    SyncView();
}

void EditorWindow::Picture2_MouseMove(int button, float x, float y) {
    mouse_.Picture2_MouseMove(button, x, y);
    SyncView();
}

// The stroke closes only when the reported button is ButtonNone or ButtonRight. Any other value
// keeps it open.
void EditorWindow::Picture2_MouseUp(int button) {
    if (button == ButtonNone || button == ButtonRight)
        doc_.EndStroke();
}

void EditorWindow::Picture3_MouseDown(int button, float x, float y) {
    // Set before the mouse state handles the press, so UpdateViewFrame in SyncView does not scroll
    // the mini-map under the pointer.
    miniMapHeld_ = true;
    if (button == ButtonLeft && !doc_.InStroke())
        doc_.BeginStroke();
    mouse_.Picture3_MouseDown(button, x, y);
    SyncView();
}

void EditorWindow::Picture3_MouseMove(int button, float x, float y) {
    mouse_.Picture3_MouseMove(button, x, y);
    SyncView();
}

void EditorWindow::Picture3_MouseUp(int button) {
    if (button == ButtonNone || button == ButtonRight)
        doc_.EndStroke();
    // Only when no button is reported is the mini-map released and scrolled to catch up with the
    // frame.
    if (button == ButtonNone) {
        miniMapHeld_ = false;
        ScrollMiniMapToFrame();
    }
}

void EditorWindow::Picture5_MouseDown(int button, float x, float y) {
    // No SyncView follows a press. The column moves only on mouse moves.
    mouse_.Picture5_MouseDown(button, x, y);
}

void EditorWindow::Picture5_MouseMove(int button, float x, float y) {
    mouse_.Picture5_MouseMove(button, x, y);
    SyncView();
}

// The width and height boxes are passed as raw text. FileCommands parses them and reports bad
// values itself.
void EditorWindow::Command1_Click() {
    files_.Command1_Click(text1_->text().toStdString(), text2_->text().toStdString());
}

void EditorWindow::Command2_Click() {
    files_.Command2_Click();
}

void EditorWindow::Command3_Click() {
    files_.Command3_Click();
}

void EditorWindow::Command4_Click() {
    files_.Command4_Click();
}

void EditorWindow::PlayClick() {
    files_.Play();
}

// Every resize lays the controls out again through Form_Resize.
void EditorWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    // Closing is refused when FileCommands reports that the user chose to keep unsaved changes.
    if (files_.MayClose())
        event->accept();
    else
        event->ignore();
}

} // namespace kelmot::editor
