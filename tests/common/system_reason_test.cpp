/*
 * Checks SystemReason and SystemReasonFromText. SystemReason turns an errno number or a
 * std::error_code into a Czech phrase for six common errors and otherwise returns the system's own
 * text. SystemReasonFromText finds the same errors in a message that holds strerror's wording
 * after a prefix. The error text of WriteFileAtomically carries the Czech phrase.
 */
#include "common/file_io.h"
#include "common/system_reason.h"
#include "tests/support/temp_dir.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace kelmot {
namespace {

TEST(SystemReason, CommonReasonsAreCzechTheRestKeepTheSystemsText) {
    const std::pair<int, const char*> czech[] = {
        {EACCES, "nemáte oprávnění"},    {EPERM, "nemáte oprávnění"},
        {ENOSPC, "na disku není místo"}, {ENOENT, "soubor nebo složka neexistuje"},
        {EISDIR, "je to složka"},        {EROFS, "systém souborů je jen pro čtení"},
    };
    for (const auto& [number, text] : czech) {
        EXPECT_EQ(SystemReason(number), text) << number;
        EXPECT_EQ(SystemReason(std::error_code(number, std::generic_category())), text) << number;
        // As another library words it.
        EXPECT_EQ(SystemReasonFromText(std::string("execve: ") + std::strerror(number)), text) << number;
    }
    // EMLINK has no Czech phrase and comes back as strerror gives it.
    EXPECT_EQ(SystemReason(EMLINK), std::strerror(EMLINK));
    // Unknown text is returned whole, prefix included.
    EXPECT_EQ(SystemReasonFromText("execve: Something unheard of"), "execve: Something unheard of");
    EXPECT_FALSE(SystemReason(123456).empty());
}

TEST(SystemReason, AFailedWriteSaysWhyInCzech) {
    testing::TempDir dir;
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(dir / "chybi" / "a.txt", "x", &error));
    EXPECT_NE(error.find("soubor nebo složka neexistuje"), std::string::npos) << error;
    EXPECT_EQ(error.find("No such"), std::string::npos) << error;
}

} // namespace
} // namespace kelmot
