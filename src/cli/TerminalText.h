#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qndv::cli {

/// Text from outside (a printer's reply, a file name, a value of a settings file or a
/// list) as it may be printed on a terminal: every byte that is not printable ASCII
/// and not part of a valid UTF-8 character is shown as \xNN, so no escape sequence of
/// it reaches the terminal.
std::string TerminalSafe(std::string_view text);

/// Reads one line of standard input into `line` (without its line feed). When standard
/// input is a terminal, `prompt` is asked on stderr first, with `hidden` what is typed is
/// not echoed, and `stop` (when given) is asked while waiting: true ends the wait. False
/// at the end of the input or when stopped.
bool ReadInputLine(const std::string& prompt, bool hidden, std::string& line,
                   const std::function<bool()>& stop = {});

}  // namespace qndv::cli
