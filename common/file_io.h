// Small file helpers: whole-file reads, atomic replacement, case-insensitive names.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kelmot {

// Reads a whole file as bytes. Empty optional when it cannot be opened.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Replaces `path` with `bytes` so that a crash or a full disk never leaves a torn file:
// the bytes go to a temporary file in the same folder, which is flushed and then renamed
// over the old file. On failure the old file is untouched and `error` (when given) says why.
// Temporary files that a writer killed before its rename left behind are removed first.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr);

// Finds `name` in `folder` without regard to letter case. An exact match wins; otherwise
// the first entry whose name equals `name` ignoring ASCII case. Empty when there is none.
std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& folder,
                                                    std::string_view name);

// The path to open for `name` in `folder`: the existing file of that name in any letter
// case, else folder / name exactly as given (for a file about to be created).
std::filesystem::path ResolveFileName(const std::filesystem::path& folder, std::string_view name);

// The folder that holds the running executable; `argv0` is the fallback when the system
// cannot tell. Empty when it is unknown.
std::optional<std::filesystem::path> ExecutableFolder(const char* argv0);

} // namespace kelmot
