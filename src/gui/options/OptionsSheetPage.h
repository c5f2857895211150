#pragma once

#include <QString>
#include <QWidget>
#include <string>

#include "core/config/OptionLists.h"

class QPushButton;

namespace qndv::gui {

/// One page of the options sheet: it edits one section of a configuration file and writes
/// it on Apply. A change marks it modified; a write that fails leaves it modified, with
/// its values.
class OptionsSheetPage : public QWidget {
  Q_OBJECT

 public:
  /// `titleId`: the tab's text.
  explicit OptionsSheetPage(int titleId, QWidget* parent = nullptr);
  ~OptionsSheetPage() override;

  /// Writes the page's section; the system's reason when it cannot.
  virtual WriteOutcome Save() = 0;
  /// The file the page writes, for the message of a failed write.
  virtual std::string FilePath() const = 0;

  QString Title() const { return title_; }
  bool IsModified() const { return modified_; }
  void SetModified(bool modified);

 signals:
  void ModifiedChanged();

 protected:
  /// A button of this page; its accessible name carries the page's title, as every page
  /// has its Edit and Delete.
  QPushButton* NewButton(int textId, const char* objectName);
  /// Shows what a list change said (a refusal, a duplicate, a failed write); true when
  /// the list changed, which marks the page modified.
  bool Report(const ListChange& change, EntryKind kind);

 private:
  QString title_;
  bool modified_ = false;
};

}  // namespace qndv::gui
