// Feeds arbitrary bytes to both level readers and checks what they promise.
#include "common/level_file.h"
#include "common/tiles.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace kelmot;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const LevelReadResult game = ParseLevelFile(bytes, "Level01.ZQT");
    if (game.ok()) {
        const LevelFileData& d = game.data;
        if (d.width < 1 || d.height < 1 || d.width > kMaxLevelSide || d.height > kMaxLevelSide)
            std::abort();
        if (static_cast<int>(d.rows.size()) > d.height)
            std::abort();
        // The rows read hold codes 0..138; the rest of the map (possibly a million cells of a
        // header without rows) is floor, looked at in a few places only, to keep the pace.
        for (size_t y = 0; y < d.rows.size(); ++y)
            for (int x = 0; x < d.width; ++x)
                if (d.CodeAt(x, static_cast<int>(y)) < 0 ||
                    d.CodeAt(x, static_cast<int>(y)) > kMaxFileTileCode)
                    std::abort();
        if (d.CodeAt(d.width - 1, d.height - 1) < 0)
            std::abort();
        // Reads outside the map are floor, never out of bounds.
        if (d.CodeAt(-1, 0) != 0 || d.CodeAt(d.width, d.height) != 0)
            std::abort();
    } else if (game.message.empty()) {
        std::abort();
    }

    const EditorReadResult editor = ParseEditorLevel(bytes, "level99.ZQT");
    // Unknown codes are kept as read (a byte minus 48) and written back as floor.
    EditorMap known = editor.map;
    for (int& code : known.cells) {
        if (code < -kTileByteOffset || code > 255 - kTileByteOffset)
            std::abort();
        if (code < 0 || code > kMaxFileTileCode)
            code = TileFloor;
    }
    // A map that reads whole is written back and read again; large empty ones only now and
    // then would cost a megabyte each.
    if (editor.ok() && editor.map.cells.size() <= 64 * 64) {
        // What the editor read, it writes back and reads again unchanged.
        const std::string again = EncodeEditorLevel(editor.map);
        const EditorReadResult second = ParseEditorLevel(again, "level99.ZQT");
        if (!second.ok() || second.map.cells != known.cells || second.map.width != editor.map.width)
            std::abort();
        const LevelReadResult asGame = ParseLevelFile(again, "Level99.ZQT");
        if (!asGame.ok())
            std::abort();
    }
    return 0;
}
