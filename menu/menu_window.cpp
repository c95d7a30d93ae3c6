// Start-up, exit, the screen and the routing of keys.
#include "menu/menu_window.h"

#include "common/file_io.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

namespace kelmot::menu {

namespace {

// The key codes the menu's handlers know, from Qt's keys.
int KeyCodeOf(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Up:
        return KeyUp;
    case Qt::Key_Down:
        return KeyDown;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyEnter;
    case Qt::Key_Space:
        return KeySpace;
    case Qt::Key_Escape:
        return KeyEscape;
    default:
        // Zero means no menu key: keyPressEvent skips it, and eventFilter lets it through to the
        // control.
        return 0;
    }
}

// What is wrong with a picture, as the warning says it; empty when nothing.
const char* PictureFault(PictureLoad load) {
    switch (load) {
    case PictureLoad::Ok:
        return "";
    case PictureLoad::Missing:
        return "chybí";
    case PictureLoad::NotRegular:
        return "není obyčejný soubor";
    case PictureLoad::TooLarge:
        return "je příliš velký";
    case PictureLoad::Damaged:
        return "je poškozený";
    }
    // Reached only for a value outside the enumeration.
    return "";
}

} // namespace

// An empty player folder falls back to the data folder. Members are initialised in declaration
// order, so dataFolder_ already holds its moved-in value when playerFolder_ is set.
MenuWindow::MenuWindow(Dialogs& dialogs, GameLauncher& launcher, ScreenMode& screenMode,
                       std::filesystem::path programFolder, std::filesystem::path dataFolder,
                       std::filesystem::path playerFolder)
    : dialogs_(dialogs), launcher_(launcher), screenMode_(screenMode),
      programFolder_(std::move(programFolder)), dataFolder_(std::move(dataFolder)),
      playerFolder_(playerFolder.empty() ? dataFolder_ : std::move(playerFolder)) {
    setWindowTitle(QStringLiteral("KelmotMan"));
    if (const char* file = std::getenv("KELMOT_MENU_STATE_FILE"))
        stateFile_ = file;
    // The controls must exist before the trace hooks and ApplyScene below use picture3_, picture1_
    // and scene_.
    CreateControls();
    if (std::getenv("KELMOT_MENU_PAINT_TRACE") != nullptr) {
        paintTrace_ = true;
        picture3_->onPainted = [this] {
            // Only the first paint that actually has the intro picture is reported; paints of the
            // plain colour before it are skipped.
            if (introPainted_ || !picture3_->HasPicture())
                return;
            introPainted_ = true;
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            // Seconds and zero-padded nanoseconds are printed back to back as one count of
            // nanoseconds; for example, 12 s and 5 ns print as 12000000005.
            std::fprintf(stderr, "intro painted %lld%09ld\n", static_cast<long long>(now.tv_sec),
                         now.tv_nsec);
        };
        for (PictureBox* picture : picture1_)
            picture->onPainted = [this] { ++slidePaints_; };
    }
    resize(kSceneWidth, kSceneHeight);
    ApplyScene();
}

MenuWindow::~MenuWindow() = default;

void MenuWindow::LoadPicture(PictureBox* box, const std::string& name) {
    const PictureLoad load = box->Load(ResolveFileName(dataFolder_, name));
    // insert().second is true only for a name not seen before, so each unusable picture is named
    // once, even though ShowStory loads the story pictures again on every run.
    if (load != PictureLoad::Ok && pictureWarnings_.insert(name).second)
        std::fprintf(stderr, "Upozornění: obrázek %s %s, menu jej nahradí jednolitou barvou.\n", name.c_str(),
                     PictureFault(load));
}

void MenuWindow::Form_Load() {
    LayoutControls();
    ShowMenuPage(ItemSettingsBack, ItemReset, kMainPage.first, kMainPage.last);
    LoadSettings();
    LoadPicture(scene_, "menu.bmp");
    LoadPicture(picture2_, "briefing.bmp");
    LoadPicture(picture3_, "intro.bmp");
    // The intro covers the whole scene, is raised above every other element and takes the
    // keyboard, so it is the first thing seen and the first to receive keys.
    layout_.SetRect(picture3_, QRect(0, 0, kSceneWidth, kSceneHeight));
    picture3_->show();
    picture3_->raise();
    picture3_->setFocus();
    savedItemSize = 14;
    savedItemColour = QColor(0, 0, 0);
    currentItem = 0;

    // The desktop's mode is recorded before 640 × 480 is requested, so that Form_Unload can ask
    // for it back.
    const DisplayMode desktop = screenMode_.ReadScreenMode();
    desktopWidth = desktop.width;
    desktopHeight = desktop.height;
    desktopBitsPerPixel = desktop.bitsPerPixel;
    displayMode = ModeChange{{kSceneWidth, kSceneHeight, desktopBitsPerPixel}, true};
    screenMode_.ChangeDisplaySettings(displayMode);

    SetItemCaption(ItemAuthorsText, Unscramble(ScrambledAuthors()));
}

void MenuWindow::Form_Unload() {
    // closeEvent calls this on every close, and the flag makes sure the restore requests are made
    // only once.
    if (unloaded_)
        return;
    unloaded_ = true;
    // The recorded mode is requested twice, first stored as the desktop's mode and then for the
    // present only.
    displayMode.mode = DisplayMode{desktopWidth, desktopHeight, desktopBitsPerPixel};
    displayMode.updateRegistry = true;
    screenMode_.ChangeDisplaySettings(displayMode);
    displayMode.updateRegistry = false;
    screenMode_.ChangeDisplaySettings(displayMode);
}

void MenuWindow::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void MenuWindow::SetFullScreen(bool on) {
    fullScreen_ = on;
    if (on) {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        if (const QScreen* s = screen())
            setGeometry(s->geometry());
        showFullScreen();
    } else {
        setWindowFlags(Qt::Window);
        showNormal();
        resize(kSceneWidth, kSceneHeight);
    }
    // Take the keyboard, also where no window manager hands it over.
    raise();
    activateWindow();
    ApplyScene();
}

void MenuWindow::ToggleFullScreen() {
    SetFullScreen(!fullScreen_);
}

void MenuWindow::ApplyScene() {
    const double scale = SceneScaleFor(width(), height());
    const int w = static_cast<int>(std::lround(kSceneWidth * scale));
    const int h = static_cast<int>(std::lround(kSceneHeight * scale));
    // The scene is centred, leaving black bars. For example, a scale of 2.25 in a 1920 × 1080
    // window gives a 1440 × 1080 scene at (240, 0).
    scene_->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
    // The elements are laid out again only when the scale changes; a plain move of the scene
    // leaves their places as they were.
    if (scale != layout_.Scale()) {
        layout_.SetScale(scale);
        layout_.ApplyAll();
        // The message and input boxes take the window's font: they grow with the scene.
        setFont(layout_.ScaledFont(9));
    }
}

void MenuWindow::paintEvent(QPaintEvent* event) {
    // Black bars round the scene.
    QPainter(this).fillRect(event->rect(), Qt::black);
}

void MenuWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ApplyScene();
}

void MenuWindow::keyPressEvent(QKeyEvent* event) {
    // Keys that a settings control or a picture did not take reach the window too; only
    // the window's own keys are the menu's.
    const QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && focus != this) {
        event->ignore();
        return;
    }
    event->accept();
    if (const int key = KeyCodeOf(*event))
        Form_KeyDown(key);
}

bool MenuWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = KeyCodeOf(*static_cast<QKeyEvent*>(event));
        // Returning true swallows the key so the list or box never sees it; a key without a menu
        // code always reaches the control.
        for (int i = 0; i < kSettingsListCount; ++i)
            if (watched == Combo1(i))
                return key != 0 && Combo1_KeyDown(i, key);
        if (watched == check1_)
            return key != 0 && Check1_KeyDown(key);
    }
    return QWidget::eventFilter(watched, event);
}

std::vector<QWidget*> MenuWindow::SettingsControls() const {
    std::vector<QWidget*> controls(combo1_.begin(), combo1_.end());
    controls.push_back(check1_);
    return controls;
}

bool MenuWindow::focusNextPrevChild(bool next) {
    // The keyboard order: the five lists, then the sound box, while they are shown.
    std::vector<QWidget*> order;
    for (QWidget* w : SettingsControls())
        if (w->isVisibleTo(this) && w->isEnabled())
            order.push_back(w);
    // With no shown and enabled settings control, true keeps Qt from moving the focus anywhere
    // else.
    if (order.empty())
        return true;
    const auto n = static_cast<int>(order.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (order[static_cast<size_t>(i)] == QApplication::focusWidget())
            at = i;
    // The order wraps around. For example, with six controls, next from the last one gives (5 + 1)
    // % 6 = 0, and previous from the first gives (0 + 5) % 6 = 5; with no control focused, next
    // starts at the first control and previous at the last.
    if (at < 0)
        at = next ? 0 : n - 1;
    else
        at = (at + (next ? 1 : n - 1)) % n;
    order[static_cast<size_t>(at)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void MenuWindow::WriteStateFile() const {
    if (stateFile_.empty())
        return;
    const auto oneLine = [](std::string s) {
        // CR LF is replaced before a lone LF, so each CR LF becomes one separator and no stray CR
        // is left.
        for (const char* end : {"\r\n", "\n"})
            for (size_t at = s.find(end); at != std::string::npos; at = s.find(end))
                s.replace(at, std::string_view(end).size(), " | ");
        return s;
    };
    // The page header and every item of the page are built into one text and written in a single
    // call.
    std::string text = "page " + std::to_string(pageFirst) + " " + std::to_string(pageLast) + "\n";
    for (int i = pageFirst; i <= pageLast; ++i)
        text += "item " + std::to_string(i) + " visible=" + (Label1(i)->isVisibleTo(this) ? "1" : "0") +
                " enabled=" + (Label1(i)->isEnabled() ? "1" : "0") + " " +
                oneLine(captions_.at(static_cast<size_t>(i))) + "\n";
    text += std::string("briefing visible=") + (picture2_->isVisibleTo(this) ? "1" : "0") + " " +
            oneLine(label3_->text().toStdString()) + "\n";
    WriteFileAtomically(stateFile_, text);
}

} // namespace kelmot::menu
