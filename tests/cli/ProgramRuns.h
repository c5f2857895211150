#pragma once

#include <string>
#include <utility>
#include <vector>

#include "TestSupport.h"

namespace qndv::test {

/// Runs `argv` like RunProgram, with `input` as its standard input (a file, not a
/// terminal).
ProcessResult RunWithInput(const std::vector<std::string>& argv,
                           const std::vector<std::string>& env, const std::string& input);

/// Runs `argv` on a pseudo-terminal as its standard input and error: for each step of
/// `dialogue`, waits until the terminal shows the first text, then types the second and
/// Return. Standard output goes to `out`; everything the terminal showed to `err`.
ProcessResult RunOnTerminal(const std::vector<std::string>& argv,
                            const std::vector<std::string>& env,
                            const std::vector<std::pair<std::string, std::string>>& dialogue);

}  // namespace qndv::test
