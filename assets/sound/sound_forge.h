// Everything the sound forge makes, as finished files ready to be written.
#pragma once

#include <string>
#include <vector>

namespace kelmot::sound {

struct ForgedFile {
    std::string name;
    std::string bytes;
};

// The eight effects and the three music levels, as RIFF WAVE bytes under the game's names.
// The result depends on nothing but this code: the same bytes on every run.
std::vector<ForgedFile> ForgeSounds();

} // namespace kelmot::sound
