#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace qndv::test {

/// 2024-03-05 14:07:09, the time every test line is stamped with.
std::tm FixedTime();

/// The lines of `path` without their line feeds.
std::vector<std::string> LinesOf(const std::string& path);

}  // namespace qndv::test
