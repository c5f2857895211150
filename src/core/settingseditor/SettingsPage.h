#pragma once

#include <string>
#include <vector>

namespace qndv {

class CProfile;
class SettingsSheetState;

/// One key of a printer-settings file.
struct SettingsKeyName {
  std::string section;
  std::string key;
};

/// The model behind one page of the printer-settings editor: it loads the page's keys
/// from a settings file, holds the edited values, checks them and writes them back.
/// A page that was never shown (never loaded) still takes part in a save: it copies its
/// keys unchanged from the sheet's current file.
class SettingsPage {
 public:
  explicit SettingsPage(SettingsSheetState& sheet) : sheet_(sheet) {}
  virtual ~SettingsPage();
  SettingsPage(const SettingsPage&) = delete;
  SettingsPage& operator=(const SettingsPage&) = delete;

  /// Reads the page's keys from `file`, as when its tab is first shown. From then on a
  /// save writes the held values.
  void Load(const CProfile& file);
  bool IsShown() const { return shown_; }

  /// 0 when the held values may be saved, else the id of the first message refusing
  /// them. A page that was never shown has nothing to refuse.
  int Validate() const { return shown_ ? Check() : 0; }
  /// The inserts of message `messageId` when Validate() gave it: the limits it names.
  virtual std::vector<std::string> RefusalInserts(int messageId) const {
    (void)messageId;
    return {};
  }

  /// Writes the page's keys into `file`: the held values when the page was shown (refused,
  /// false and nothing written, when Validate() refuses them), else each key copied from
  /// the current file, absent keys as the sentinel; nothing is copied when `file` is the
  /// current file itself. False when a write failed.
  bool Save(CProfile& file);

  /// Every key the page stores, in writing order.
  virtual std::vector<SettingsKeyName> Keys() const = 0;
  /// The keys the user can change on the page (a page may carry others through unchanged).
  virtual std::vector<SettingsKeyName> EditedKeys() const { return Keys(); }

  // A page keeps a value it cannot show as one of its choices as the file held it, rather
  // than lose it. These say, after Load, how the page holds the value of one of its keys.
  /// The page's own refusal of the value the file held for `name` (with RefusalInserts),
  /// 0 when it took it.
  virtual int HeldValueRefusal(const SettingsKeyName& name) const {
    (void)name;
    return 0;
  }
  /// Whether the value the file held for `name` is kept though the page's lists do not
  /// offer it.
  virtual bool KeepsUnofferedValue(const SettingsKeyName& name) const {
    (void)name;
    return false;
  }

 protected:
  virtual void LoadKeys(const CProfile& file) = 0;
  virtual int Check() const { return 0; }
  /// Writes the held values; false when a write failed.
  virtual bool SaveKeys(const CProfile& file) const = 0;

  /// Copies one key from the sheet's current file into `to` (the sentinel when absent),
  /// for a page that keeps some of its keys as they were.
  bool CopyKey(const CProfile& to, const SettingsKeyName& name) const;
  /// Writes `values` into `to` under Keys(), one for one; false when a write failed.
  bool WriteKeys(const CProfile& to, const std::vector<std::string>& values) const;

  SettingsSheetState& Sheet() const { return sheet_; }

 private:
  SettingsSheetState& sheet_;
  bool shown_ = false;
};

/// The value of list entry `index`, or nothing when no entry is selected or the list
/// does not reach it (a page then keeps the stored value).
const std::string* SelectedValue(const std::vector<std::string>& values, int index);

/// The index of the first of `values` equal to `value`, -1 when none is.
int IndexOfValue(const std::vector<std::string>& values, const std::string& value);

}  // namespace qndv
