// The intro picture, the three story pictures and the cheat spot.
#include "common/file_io.h"
#include "menu/menu_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>

namespace kelmot::menu {

namespace {

// Story pictures are redrawn at most this often; the one-pixel steps in between only move
// the picture's place, with pending events handled after each of them.
constexpr qint64 kFrameNanoseconds = 1'000'000'000 / 60;

} // namespace

void MenuWindow::Picture3_Click() {
    picture3_->hide();
    setFocus(Qt::OtherFocusReason);
}

void MenuWindow::Picture3_KeyPress(int /*code*/) {
    Picture3_Click();
}

void MenuWindow::PlaceStoryPicture(int index, int top) {
    storyTop.at(static_cast<size_t>(index)) = top;
    layout_.SetRect(Picture1(index), QRect(0, top, kSceneWidth, kSceneHeight));
}

void MenuWindow::Slide(int index, int from, int to) {
    const int steps = std::abs(to - from) + 1;
    const int direction = to > from ? 1 : -1;
    const qint64 slideNs = static_cast<qint64>(slideMilliseconds) * 1'000'000;
    QElapsedTimer clock;
    clock.start();
    qint64 lastFrame = -1; // the frame slot of the last move
    int moves = 0;
    slidePaints_ = 0;
    for (int step = 0; step < steps; ++step) {
        const int top = from + direction * step;
        storyTop.at(static_cast<size_t>(index)) = top;
        const bool last = step + 1 == steps;
        const qint64 frame = clock.nsecsElapsed() / kFrameNanoseconds;
        if (last || frame != lastFrame) {
            lastFrame = frame;
            PlaceStoryPicture(index, top);
            ++moves;
        }
        QCoreApplication::processEvents();
        // Wait for this step's slot of a steady schedule, serving events meanwhile.
        const qint64 due = slideNs * (step + 1) / steps;
        const qint64 waitMs = (due - clock.nsecsElapsed()) / 1'000'000;
        if (waitMs > 0) {
            QEventLoop loop;
            QTimer::singleShot(static_cast<int>(waitMs), Qt::PreciseTimer, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }
    if (paintTrace_)
        std::fprintf(stderr, "slide steps %d moves %d paints %d ms %lld\n", steps, moves, slidePaints_,
                     static_cast<long long>(clock.elapsed()));
}

void MenuWindow::ShowStory() {
    if (storyBusy)
        return;
    storyBusy = true;
    for (int i = 0; i < 3; ++i)
        LoadPicture(Picture1(i), "comix" + std::to_string(i + 1) + ".bmp");
    PlaceStoryPicture(0, kSceneHeight);
    Picture1(0)->show();
    Slide(0, kSceneHeight, 0);
    storyBusy = false;
    for (int i = 1; i < 3; ++i) {
        PlaceStoryPicture(i, 0);
        Picture1(i)->show();
    }
    Picture1(0)->setFocus(Qt::OtherFocusReason);
}

void MenuWindow::Picture1_Click(int index) {
    if (storyBusy)
        return;
    storyBusy = true;
    Slide(index, 1, kSceneHeight);
    Picture1(index)->hide();
    Picture1(index)->Clear();
    storyBusy = false;
    if (index != 2)
        Picture1(index + 1)->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

void MenuWindow::Picture1_KeyPress(int index, int /*code*/) {
    Picture1_Click(index);
}

void MenuWindow::Image1_MouseUp(Qt::MouseButton /*button*/, int shift) {
    if (shift != 7)
        return;
    const std::string code = dialogs_.Input("Zadejte cheat:", "Cheat", "");
    // The file is read again first: the game may have stored progress since it was last read.
    SaveSettingsWith([&code](SettingsRecord& record) { ApplyCheat(code, record); });
}

} // namespace kelmot::menu
