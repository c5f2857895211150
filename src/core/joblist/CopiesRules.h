#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qndv {

class CPrintJob;

// The copies rules of the main window's editors, shared by every front end that edits
// a job list in place.

/// A copies count as the editors take it: the whole text a decimal number from 1 to 99;
/// nothing for anything else.
std::optional<int> CopiesOf(const std::string& text);

/// The in-place copies editor of entry `index` closed with `text`: 0 or a text that is not
/// a number becomes 1 (message 126); when the value changed while `job` is collated,
/// collate is switched off (message 515). Returns the messages to show, in order.
std::vector<int> EditEntryCopies(CPrintJob& job, int index, const std::string& text);

/// The result of applying the common copies count.
struct CommonCopies {
  int messageId = 0;  ///< 0, or 126 when the text is 0 or not a number
  int copies = 1;     ///< the value the common copies field shows afterwards
};

/// Collate on: the common copies `text` becomes every entry's copies. A text that is 0 or
/// not a number changes no entry; the field gets back the first entry's copies (1 for an
/// empty list) and message 126 is shown.
CommonCopies ApplyCommonCopies(CPrintJob& job, const std::string& text);

}  // namespace qndv
