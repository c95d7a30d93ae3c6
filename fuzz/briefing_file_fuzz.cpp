// Feeds arbitrary bytes to the menu as briefing.ZQT, read from a file as the menu reads it when
// a level is chosen: the briefing picture always gets a text, never longer than the file's
// lines can make, and a level's own text only when the file has one for it.
#include "fuzz/scratch_folder.h"
#include "menu/menu_logic.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

using namespace kelmot;

namespace {

const std::filesystem::path& Folder() {
    static const ScratchFolder folder("kelmot_fuzz_briefing_file_");
    return folder.path();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(Folder() / menu::kBriefingFileName, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // Levels 1..10 as the menu asks for them, 99 for the player's own level, and a few others.
    static const int kLevels[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 99, 0, -1, 11};
    const int level = kLevels[size % std::size(kLevels)];
    const menu::Briefing briefing = menu::ReadBriefing(Folder(), level);
    if (briefing.text.empty())
        std::abort();
    // Each byte of the file becomes at most three bytes of UTF-8, and each line gains CR LF.
    if (briefing.found && briefing.text.size() > 3 * size + 2 * (size + 1))
        std::abort();
    if (!briefing.found && briefing.text != menu::kBriefingMissingNote)
        std::abort(); // a regular file under the bound is never refused
    return 0;
}
