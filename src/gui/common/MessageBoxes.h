#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/UserInterface.h"

class QWidget;

namespace qndv::gui {

/// Every message box of the desktop program: texts by resource id, shown as
/// "[ID] text" like the command line shows them. Tests set a hook that records the
/// message and answers it instead of a box.
class MessageBoxes {
 public:
  /// Called instead of showing a box: `id` is the resource id (0 for ShowText), `text`
  /// the whole text shown; the result answers a question (true = Yes).
  using TestHook = std::function<bool(int id, const QString& text)>;

  /// Shows resource string `id` with %1, %2 ... replaced by `inserts`.
  static void Show(QWidget* parent, int id, qndv::MessageIcon icon,
                   const std::vector<std::string>& inserts = {});
  /// Asks resource string `id` with Yes and No; true for Yes.
  static bool AskYesNo(QWidget* parent, int id, const std::vector<std::string>& inserts = {});
  /// Asks resource string `id` with OK and Cancel; true for OK.
  static bool AskOkCancel(QWidget* parent, int id, const std::vector<std::string>& inserts = {});
  /// Shows a text without a resource id of its own (a system error's text).
  static void ShowText(QWidget* parent, const QString& text, qndv::MessageIcon icon);

  /// Set: no box is shown, the hook answers. An empty function removes it.
  static void SetTestHook(TestHook hook);

  /// The text a message box shows for `id`: "[ID] text".
  static QString MessageText(int id, const std::vector<std::string>& inserts = {});
};

}  // namespace qndv::gui
