/*
 * Helpers for error-log tests: a fixed broken-down time to stamp every test line with, and a
 * reader that splits a file's text into lines.
 */
#include "ErrorLogTestSupport.h"

#include <sstream>

#include "TestSupport.h"

namespace qndv::test {

std::tm FixedTime() {
  std::tm t{};
  t.tm_year = 2024 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 5;
  t.tm_hour = 14;
  t.tm_min = 7;
  t.tm_sec = 9;
  return t;
}

std::vector<std::string> LinesOf(const std::string& path) {
  std::istringstream in(ReadFile(path));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace qndv::test
