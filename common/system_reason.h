// Why a call of the system failed, in words a player reads: Czech for the reasons a user can
// do something about, the system's own text for the rest.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace kelmot {

// Said of a name that holds something other than a plain file (a folder, a pipe, a device).
inline constexpr const char* kNotRegularFileReason = "není to obyčejný soubor";

// The reason for `errno` value `errorNumber`.
std::string SystemReason(int errorNumber);
// The reason an error code of the standard library gives; codes of other categories keep
// their own text.
std::string SystemReason(const std::error_code& code);
// A reason another library wrote in the system's words ("execve: Permission denied"): the
// part after the last ": " given in Czech when it is one of the common reasons, else the
// text as it stands.
std::string SystemReasonFromText(std::string_view text);

} // namespace kelmot
