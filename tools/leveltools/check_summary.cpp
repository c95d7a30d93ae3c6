/*
 * Builds the one line the tools print after a level's issues. It gives the report's counts, then
 * the push count only when the search set one, then the error and warning totals.
 */
#include "tools/leveltools/check_summary.h"

namespace kelmot::leveltools {

std::string SummaryLine(const LevelCheckReport& report) {
    std::string out = std::to_string(report.bottleSpots) + " bottle spots, " + std::to_string(report.exits) +
                      " exit(s), " + std::to_string(report.money) + " money, " +
                      std::to_string(report.toilets) + " toilets, " + std::to_string(report.furniture) +
                      " furniture, " + std::to_string(report.enemies) + " enemies";
    // A negative pushesNeeded leaves the push clause out entirely.
    if (report.pushesNeeded >= 0)
        out += "; all goals open after " + std::to_string(report.pushesNeeded) + " push(es)";
    out += "; " + std::to_string(report.Count(Severity::Error)) + " error(s), " +
           std::to_string(report.Count(Severity::Warning)) + " warning(s)";
    return out;
}

} // namespace kelmot::leveltools
