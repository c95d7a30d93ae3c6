// Small file helpers: whole-file reads, atomic replacement, case-insensitive names.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kelmot {

// Reads a whole file as bytes. Empty optional when it cannot be opened.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// What ReadRegularFile found.
enum class FileReadStatus {
    Ok,
    Missing,    // there is nothing under that name
    NotRegular, // a folder, a pipe, a device: never opened for reading
    TooLarge,   // more bytes than the reader allows
    Unreadable, // there, but it cannot be opened or read (`error` holds errno)
};

struct FileReadResult {
    FileReadStatus status = FileReadStatus::Ok;
    std::string bytes; // the whole file when status is Ok, else empty
    int error = 0;     // errno of the failed call for Missing and Unreadable

    bool ok() const { return status == FileReadStatus::Ok; }
};

// Reads a whole regular file of at most `maxBytes` bytes. The file is opened without
// blocking (a pipe under that name never stalls the caller) and its kind and size are taken
// from the opened descriptor, so a file swapped in after a check cannot slip through; a file
// that grows while it is read is still refused once it passes `maxBytes`. Symbolic links are
// followed: a link to /dev/zero is NotRegular.
FileReadResult ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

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
