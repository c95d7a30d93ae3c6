/*
 * Turns errno values, error codes and system-worded error text into reasons a player reads. A
 * fixed table maps common errno values to Czech. SystemReason looks in that table first and
 * otherwise falls back to the standard library's generic message. SystemReasonFromText compares a
 * text's tail with the generic messages of the table's entries.
 */
#include "common/system_reason.h"

#include <array>
#include <cerrno>
#include <cstring>

namespace kelmot {

namespace {

struct CzechReason {
    int errorNumber;
    const char* text;
};

// EACCES and EPERM share one text, and EDQUOT is listed only where the platform defines it.
constexpr std::array kCzechReasons {
    CzechReason{EACCES, "nemáte oprávnění"}, CzechReason{EPERM, "nemáte oprávnění"},
        CzechReason{ENOSPC, "na disku není místo"},
#if defined(EDQUOT)
        CzechReason{EDQUOT, "na disku není místo (vyčerpaná kvóta)"},
#endif
        CzechReason{ENOENT, "soubor nebo složka neexistuje"}, CzechReason{ENOTDIR, "část cesty není složka"},
        CzechReason{EISDIR, "je to složka"}, CzechReason{EROFS, "systém souborů je jen pro čtení"},
        CzechReason{EIO, "chyba čtení nebo zápisu zařízení"},
        CzechReason{ENOEXEC, "není to spustitelný program"},
};

const char* CzechFor(int errorNumber) {
    for (const CzechReason& reason : kCzechReasons)
        if (reason.errorNumber == errorNumber)
            return reason.text;
    return nullptr;
}

} // namespace

std::string SystemReason(int errorNumber) {
    if (const char* czech = CzechFor(errorNumber))
        return czech;
    // strerror's text in the C locale; never empty.
    const std::string own = std::generic_category().message(errorNumber);
    return own.empty() ? "chyba " + std::to_string(errorNumber) : own;
}

std::string SystemReason(const std::error_code& code) {
    // Generic and system codes are both treated as errno values; codes of any other category keep
    // their own message.
    if (code.category() == std::generic_category() || code.category() == std::system_category())
        return SystemReason(code.value());
    return code.message();
}

std::string SystemReasonFromText(std::string_view text) {
    // For example, "execve: Permission denied" yields the tail "Permission denied". A text with no
    // ": " is compared whole.
    const size_t colon = text.rfind(": ");
    const std::string_view tail = colon == std::string_view::npos ? text : text.substr(colon + 2);
    for (const CzechReason& reason : kCzechReasons)
        if (tail == std::generic_category().message(reason.errorNumber))
            return reason.text;
    return std::string(text);
}

} // namespace kelmot
