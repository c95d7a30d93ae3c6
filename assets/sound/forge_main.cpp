// kelmot_soundforge <outdir>: writes every sound effect and the music into <outdir>.
#include "assets/sound/sound_forge.h"
#include "common/file_io.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

// Exit status 2 means wrong arguments and 1 means a forging or writing failure. Each file goes
// through WriteFileAtomically, and the first failed write ends the run without removing files
// already written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <outdir>\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        // The output folder is created first so that a new path works; exceptions from here or
        // from ForgeSounds end in the catch below.
        std::filesystem::create_directories(folder);
        for (const kelmot::sound::ForgedFile& file : kelmot::sound::ForgeSounds()) {
            std::string error;
            if (!kelmot::WriteFileAtomically(folder / file.name, file.bytes, &error)) {
                std::fprintf(stderr, "cannot write %s: %s\n", file.name.c_str(), error.c_str());
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sound forge failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
