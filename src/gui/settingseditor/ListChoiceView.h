#pragma once

class QComboBox;

namespace qndv {
class ListChoice;
}

namespace qndv::gui {

/// Shows the labels of a settings page's list in `box` with the page's selection (none
/// when the page has none), without reporting it as the user's choice.
void ShowListChoice(QComboBox* box, const ListChoice& choice);

}  // namespace qndv::gui
