// One line that sums up a checked level, for the tools' output.
#pragma once

#include "tools/leveltools/level_check.h"

#include <string>

namespace kelmot::leveltools {

std::string SummaryLine(const LevelCheckReport& report);

} // namespace kelmot::leveltools
