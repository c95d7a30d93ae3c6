/*
 * Reads and writes whole files. ReadWholeFile reads anything the stream can open. ReadRegularFile
 * refuses non-regular files, caps the size and reports which case failed. WriteFileAtomically
 * writes a uniquely named hidden sibling, makes it durable, then renames it over the target, so
 * the target name never holds a half-written file; on POSIX it first sweeps away siblings left by
 * writers that died. FindFileNoCase and ResolveFileName look names up regardless of ASCII letter
 * case, and ExecutableFolder locates the running program's folder.
 */
#include "common/file_io.h"

#include "common/system_reason.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <system_error>

#if defined(_WIN32)
#include <windows.h>
#else
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace kelmot {

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes;
    char buffer[8192];
    // The loop also takes the final short read: read fails at end of file, but gcount still holds
    // the bytes it got.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        bytes.append(buffer, static_cast<size_t>(in.gcount()));
    // bad() separates a real read error from the ordinary end-of-file failure.
    if (in.bad())
        return std::nullopt;
    return bytes;
}

FileReadResult ReadRegularFile(const fs::path& path, std::uintmax_t maxBytes) {
    FileReadResult result;
    // Bytes are cleared, so a failed result never carries partial content.
    const auto fail = [&](FileReadStatus status, int error) {
        result.status = status;
        result.error = error;
        result.bytes.clear();
        return result;
    };
#if defined(_WIN32)
    std::error_code ec;
    const auto kind = fs::status(path, ec);
    // The kind is checked before opening, so a directory reports NotRegular rather than a stream
    // failure.
    if (ec || !fs::exists(kind))
        return fail(FileReadStatus::Missing, ENOENT);
    if (!fs::is_regular_file(kind))
        return fail(FileReadStatus::NotRegular, 0);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return fail(FileReadStatus::Unreadable, errno);
    char buffer[8192];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        result.bytes.append(buffer, static_cast<size_t>(in.gcount()));
        if (result.bytes.size() > maxBytes)
            return fail(FileReadStatus::TooLarge, 0);
    }
    if (in.bad())
        return fail(FileReadStatus::Unreadable, errno);
    return result;
#else
    int fd = -1;
    // O_NONBLOCK keeps the open from waiting on a FIFO with no writer. The open is retried when a
    // signal interrupts it.
    do
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        // ENOENT and ENOTDIR mean the path does not lead to a file. Anything else, such as a
        // permission error, is Unreadable, with errno kept.
        return fail(error == ENOENT || error == ENOTDIR ? FileReadStatus::Missing
                                                        : FileReadStatus::Unreadable,
                    error);
    }
    // The closer releases the descriptor on every return below.
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    // fstat looks at the file actually opened, not at whatever the path names by now.
    if (::fstat(fd, &info) != 0)
        return fail(FileReadStatus::Unreadable, errno);
    if (!S_ISREG(info.st_mode))
        return fail(FileReadStatus::NotRegular, 0);
    // A file already over the bound is refused before any byte is read.
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return fail(FileReadStatus::TooLarge, 0);
    // Never more than one byte past the bound, whatever the file does meanwhile.
    const std::uintmax_t limit = maxBytes < UINTMAX_MAX ? maxBytes + 1 : maxBytes;
    result.bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    while (result.bytes.size() < limit) {
        const std::uintmax_t room = limit - result.bytes.size();
        // want never exceeds room, so the last read cannot overshoot the limit.
        const size_t want = room < sizeof buffer ? static_cast<size_t>(room) : sizeof buffer;
        const ssize_t n = ::read(fd, buffer, want);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(FileReadStatus::Unreadable, errno);
        }
        // A read of 0 is end of file.
        if (n == 0)
            break;
        result.bytes.append(buffer, static_cast<size_t>(n));
    }
    if (result.bytes.size() > maxBytes)
        return fail(FileReadStatus::TooLarge, 0);
    return result;
#endif
}

namespace {

void SetError(std::string* error, const std::string& text) {
    if (error)
        *error = text;
}

fs::path TemporarySibling(const fs::path& path) {
    // The counter separates temporaries made by one process in the same clock tick, and the pid
    // separates processes.
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
#if defined(_WIN32)
    const unsigned long pid = GetCurrentProcessId();
#else
    const unsigned long pid = static_cast<unsigned long>(getpid());
#endif
    // For "nastaveni.dat" and pid 4321 the name is ".nastaveni.dat.tmp4321-<stamp>-0".
    // RemoveStrayTemporaries reads the pid back from the part before the first dash.
    std::string name = "." + path.filename().string() + ".tmp" + std::to_string(pid) + "-" +
                       std::to_string(static_cast<unsigned long long>(stamp) % 1000000007ull) + "-" +
                       std::to_string(counter++);
    return path.parent_path() / name;
}

#if !defined(_WIN32)
// Temporary siblings of `path` left by a writer that died before its rename (a crash, a kill,
// a power cut): removed when the process named in them is gone. A writer that is alive keeps
// its file, so two programs saving at once do not disturb each other.
void RemoveStrayTemporaries(const fs::path& path) {
    // The prefix must match the one TemporarySibling builds, or strays are never found.
    const std::string prefix = "." + path.filename().string() + ".tmp";
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec)
        return;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec)
            return;
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0)
            continue;
        const std::string rest = name.substr(prefix.size());
        const size_t dash = rest.find('-');
        // A dash at 0 means no pid digits.
        if (dash == 0 || dash == std::string::npos)
            continue;
        char* endOfNumber = nullptr;
        const long pid = std::strtol(rest.c_str(), &endOfNumber, 10);
        // The number must fill exactly the text before the dash, so ".a.tmp12x-..." is skipped.
        if (endOfNumber != rest.c_str() + dash || pid <= 0)
            continue;
        // Signal 0 only tests whether the process exists. ESRCH means it is gone, while any other
        // failure leaves the file alone. The program's own pid is never swept.
        if (pid != static_cast<long>(getpid()) && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            std::error_code removeError;
            fs::remove(it->path(), removeError);
        }
    }
}
#endif

} // namespace

bool WriteFileAtomically(const fs::path& path, std::string_view bytes, std::string* error) {
#if !defined(_WIN32)
    // The sweep runs before this writer's own temporary exists.
    RemoveStrayTemporaries(path);
#endif
    const fs::path temp = TemporarySibling(path);
#if defined(_WIN32)
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            SetError(error, "nelze vytvořit dočasný soubor " + temp.string());
            return false;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            fs::remove(temp, ec);
            SetError(error, "zápis do " + temp.string() + " selhal");
            return false;
        }
    }
    if (!MoveFileExW(temp.wstring().c_str(), path.wstring().c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        std::error_code ec;
        fs::remove(temp, ec);
        SetError(error, "nelze nahradit soubor " + path.string());
        return false;
    }
    return true;
#else
    // O_EXCL refuses to open a name that already exists.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, "nelze vytvořit dočasný soubor " + temp.string() + ": " + SystemReason(errno));
        return false;
    }
    size_t done = 0;
    // write may take fewer bytes than asked, so the loop resumes at done. An interrupted write is
    // retried.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const std::string why = SystemReason(errno);
            ::close(fd);
            ::unlink(temp.c_str());
            SetError(error, "zápis do " + temp.string() + " selhal: " + why);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    // fsync runs before the rename, so the new name never points at unwritten data. A failing
    // close also counts as a failed write.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const std::string why = SystemReason(errno);
        ::unlink(temp.c_str());
        SetError(error, "zápis do " + temp.string() + " selhal: " + why);
        return false;
    }
    // rename replaces an existing target in one step.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string why = SystemReason(errno);
        ::unlink(temp.c_str());
        SetError(error, "nelze nahradit soubor " + path.string() + ": " + why);
        return false;
    }
    // Make the rename itself durable.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // Failures to sync the folder are ignored; the file is already in place, so the call still
    // succeeds.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
#endif
}

namespace {
// Only ASCII letters fold. Bytes 0x80 and up must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}
} // namespace

std::optional<fs::path> FindFileNoCase(const fs::path& folder, std::string_view name) {
    const fs::path base = folder.empty() ? fs::path(".") : folder;
    std::error_code ec;
    const fs::path exact = base / fs::path(std::string(name));
    // The exact spelling is tried first, which avoids scanning the folder.
    if (fs::is_regular_file(exact, ec))
        return folder.empty() ? fs::path(std::string(name)) : exact;
    fs::directory_iterator it(base, ec);
    if (ec)
        return std::nullopt;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        // An iteration error ends the search with nothing found.
        if (ec)
            break;
        const std::string entry = it->path().filename().string();
        // When names differ only by case, the first in directory order wins.
        if (EqualsNoCase(entry, name) && it->is_regular_file(ec))
            return folder.empty() ? fs::path(entry) : it->path();
    }
    return std::nullopt;
}

fs::path ResolveFileName(const fs::path& folder, std::string_view name) {
    if (auto found = FindFileNoCase(folder, name))
        return *found;
    // When nothing is found, the name is returned as given, so a writer creates the file with that
    // spelling.
    return folder.empty() ? fs::path(std::string(name)) : folder / fs::path(std::string(name));
}

std::optional<fs::path> ExecutableFolder(const char* argv0) {
    std::error_code ec;
    fs::path exe;
#if defined(_WIN32)
    wchar_t buffer[MAX_PATH * 4];
    const DWORD n = GetModuleFileNameW(nullptr, buffer, static_cast<DWORD>(std::size(buffer)));
    // A count equal to the buffer size means the path was cut short, so it is not used.
    if (n > 0 && n < std::size(buffer))
        exe = fs::path(std::wstring(buffer, n));
#else
    // On failure the code falls back to argv0, made absolute against the current directory.
    exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        exe.clear();
#endif
    if (exe.empty() && argv0 && *argv0) {
        exe = fs::absolute(fs::path(argv0), ec);
        if (ec)
            exe.clear();
    }
    if (exe.empty() || !exe.has_parent_path())
        return std::nullopt;
    return exe.parent_path();
}

} // namespace kelmot
