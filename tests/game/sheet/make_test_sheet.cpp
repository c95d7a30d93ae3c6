// Writes the test sheet: make_test_sheet <file.png> [8]
#include "tests/game/sheet/test_sheet.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_test_sheet <file> [8]\n");
        return 2;
    }
    // Only a second argument of exactly "8" asks for the paletted sheet; exit 2 means no path, 1 a
    // failed write.
    const bool paletted = argc > 2 && std::strcmp(argv[2], "8") == 0;
    return kelmot::testing::WriteTestSheet(argv[1], paletted) ? 0 : 1;
}
