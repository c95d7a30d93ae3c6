// The editor's window (Form1): the help button and hint line, the mini-map, the palette window
// with its column, the "Menu" frame with the size boxes and the file buttons, and the view
// window with the map canvas. It holds the map document, the mouse state and the file
// commands, repaints from the document's reports and hands every event over in one line.
#pragma once

#include "common/dialogs.h"
#include "common/game_launch.h"
#include "editor/file_commands.h"
#include "editor/map_canvas.h"
#include "editor/map_model.h"
#include "editor/mouse_input.h"

#include <QWidget>
#include <filesystem>

class QCloseEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QResizeEvent;

namespace kelmot::editor {

class MiniMap;
class PaletteColumn;

inline constexpr const char* kEditorTitle = "KELMOTMAN LEVEL EDITOR";

class EditorWindow : public QWidget {
    Q_OBJECT

public:
    // Data files (EditPic.jpg, the palette pictures) are in `dataFolder`, level99.ZQT in
    // `playerFolder` (empty: `dataFolder`); the game program is in `programFolder`.
    EditorWindow(Dialogs& dialogs, GameLauncher& launcher, const std::filesystem::path& dataFolder,
                 const std::filesystem::path& programFolder, const std::filesystem::path& playerFolder = {});
    ~EditorWindow() override;

    // Start-up: the wall chosen, the tile sheet, the window shown, the user level, the help.
    void Form_Load();
    void Form_Resize() { ArrangeControls(); }
    void ArrangeControls();
    void RebuildView();
    void UpdateViewFrame();
    void Option1_Click(int index);

    // Writes one cell: the document stores it and reports it, the canvas and the mini-map
    // repaint it.
    void SetCell(int x, int y, int code) { doc_.SetCell(x, y, code); }
    // Draws one cell's dot on the mini-map.
    void PlotMiniMapCell(int x, int y, int code);

    void Picture2_MouseDown(int button, float x, float y);
    void Picture2_MouseMove(int button, float x, float y);
    void Picture2_MouseUp(int button);
    void Picture3_MouseDown(int button, float x, float y);
    void Picture3_MouseMove(int button, float x, float y);
    void Picture3_MouseUp(int button);
    void Picture5_MouseDown(int button, float x, float y);
    void Picture5_MouseMove(int button, float x, float y);

    void Command1_Click(); // "Nový"
    void Command2_Click(); // "Uložit"
    void Command3_Click(); // "Otevřít"
    void Command4_Click(); // "???"
    void PlayClick();      // "Hrát"

    MapDocument& document() { return doc_; }
    MouseInput& mouse() { return mouse_; }
    MapCanvas* canvas() const { return canvas_; }
    MiniMap* miniMap() const { return miniMap_; }
    PaletteColumn* paletteColumn() const { return palette_; }
    QWidget* viewWindow() const { return picture1_; }
    QLabel* loadingLabel() const { return label3_; }
    QLineEdit* widthBox() const { return text1_; }
    QLineEdit* heightBox() const { return text2_; }
    bool sheetLoaded() const { return sheet_.loaded(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls(const std::filesystem::path& dataFolder);
    // Moves the canvas, the pointer rectangle, Shape1 and the palette column to where the
    // mouse state has them.
    void SyncView();
    // Keeps Shape1 inside the part of the mini-map its window shows.
    void ScrollMiniMapToFrame();

    MapDocument doc_;
    MouseInput mouse_{doc_};
    FileCommands files_;
    Dialogs& dialogs_;
    std::filesystem::path dataFolder_;
    TileSheet sheet_;
    bool miniMapHeld_ = false; // a button is held on the mini-map

    QPushButton* command4_ = nullptr; // "???"
    QLabel* label2_ = nullptr;        // hint line
    QPushButton* undoButton_ = nullptr;
    QPushButton* redoButton_ = nullptr;
    QWidget* miniMapWindow_ = nullptr; // shows the mini-map, or the part of it round Shape1
    MiniMap* miniMap_ = nullptr;       // Picture3
    QWidget* picture4_ = nullptr;      // the palette window
    PaletteColumn* palette_ = nullptr; // Picture5
    QGroupBox* frame2_ = nullptr;      // "Menu"
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QWidget* picture1_ = nullptr; // the view window
    MapCanvas* canvas_ = nullptr; // Picture2
    QLabel* label3_ = nullptr;    // "Načítám Level..."
};

} // namespace kelmot::editor
