// The editor's view on Qt's offscreen platform in a 1280 × 960 window with a 640 × 896 tile
// sheet: a new map of 40 × 40 and of 250 × 250 cells with RebuildView and the first paint
// of the whole window (targets 50 ms and 500 ms, under 100 MB resident), and one placement
// in the middle of a 250 × 250 map with the repaint of what it changed (target 2 ms).
#include "common/tiles.h"
#include "desktop/fake/recording_launcher.h"
#include "desktop/fake/scripted_dialogs.h"
#include "editor/editor_window.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace kelmot;
using namespace kelmot::editor;

// Resident memory of this process in MB.
double ResidentMB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Counts the paint events of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct Editor {
    std::filesystem::path folder;
    ScriptedDialogs dialogs;
    RecordingGameLauncher launcher;
    std::unique_ptr<EditorWindow> window;

    Editor() {
        folder = std::filesystem::temp_directory_path() / ("kelmot_editor_bench_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        // A busy sheet, so that the cut cells are real pictures.
        QImage sheet(640, 896, QImage::Format_RGB32);
        QPainter p(&sheet);
        for (int c = 0; c < 140; ++c) {
            p.fillRect((c % 10) * 64, (c / 10) * 64, 64, 64, QColor::fromHsv(c * 5 % 360, 120, 200));
            p.drawText((c % 10) * 64 + 8, (c / 10) * 64 + 32, QString::number(c));
        }
        p.end();
        sheet.save(QString::fromStdString((folder / "EditPic.jpg").string()), "JPG");
        window = std::make_unique<EditorWindow>(dialogs, launcher, folder, folder);
        window->resize(1280, 960);
        window->Form_Load();
        QApplication::processEvents();
    }
    ~Editor() { std::filesystem::remove_all(folder); }
};

Editor& TheEditor() {
    static Editor* editor = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "editor_view_bench";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        return new Editor;
    }();
    return *editor;
}

void BM_RebuildViewAndFirstPaint(benchmark::State& state) {
    Editor& e = TheEditor();
    const int side = static_cast<int>(state.range(0));
    MapDocument& doc = e.window->document();
    for (auto _ : state) {
        doc.ReplaceMap(EditorMap(side, side), std::nullopt, "Nový");
        e.window->repaint();
        state.PauseTiming();
        doc.undoStack().clear();
        state.ResumeTiming();
    }
    state.counters["resident_MB"] = ResidentMB();
    if (!e.window->sheetLoaded())
        state.SkipWithError("the tile sheet did not load");
}
BENCHMARK(BM_RebuildViewAndFirstPaint)->Arg(40)->Arg(250)->Unit(benchmark::kMillisecond);

void BM_PlaceObjectAndRepaint(benchmark::State& state) {
    Editor& e = TheEditor();
    MapDocument& doc = e.window->document();
    doc.ReplaceMap(EditorMap(250, 250), std::nullopt, "Nový");
    // The view in the middle of the map.
    MouseInput& mouse = e.window->mouse();
    mouse.Picture2_MouseDown(ButtonRight, 0, 0);
    e.window->Picture2_MouseMove(ButtonRight, -7600, -7600);
    QApplication::processEvents();
    PaintCounter counter;
    e.window->canvas()->installEventFilter(&counter);
    int i = 0;
    for (auto _ : state) {
        // A wall in a cell beside the last one, or floor over it: every placement changes
        // cells and re-tiles its neighbours.
        const int x = 125 + (i % 8);
        const int y = 125 + (i / 8) % 6;
        doc.selectedObject = (i / 48) % 2 == 0 ? kObjectWall : kObjectFloor;
        doc.PlaceObject(x, y);
        QApplication::processEvents();
        ++i;
    }
    e.window->canvas()->removeEventFilter(&counter);
    // Each placement must have been painted before the next one.
    state.counters["canvas_paints_per_placement"] = static_cast<double>(counter.paints) / i;
    state.counters["resident_MB"] = ResidentMB();
}
BENCHMARK(BM_PlaceObjectAndRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
