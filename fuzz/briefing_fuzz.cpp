// Feeds arbitrary bytes to the briefing reader as the menu and the level tools use it.
#include "common/briefing_text.h"
#include "common/level_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace kelmot;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // One level per input, taken from its length, so that every input costs one pass.
    const int level = static_cast<int>(size % 12);
    const auto text = BriefingTextFor(bytes, level);
    // The text of a level is made of the file's own lines: never longer than the file with a
    // line end added to each line.
    if (text && text->size() > 2 * bytes.size() + 2)
        std::abort();
    for (const std::string_view line : SplitLines(bytes)) {
        const long value = BriefingLineValue(line);
        if (value > 1'000'000'000'000'000L || value < -1'000'000'000'000'000L)
            std::abort();
    }
    (void)CheckBriefingFile(bytes);
    return 0;
}
