#pragma once

#include <QString>
#include <QWidget>
#include <initializer_list>
#include <string>

#include "core/config/OptionLists.h"

class QBoxLayout;
class QListWidget;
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
  /// A list under a label with resource text `labelId`, which names it, added to `column`.
  static QListWidget* AddLabelledList(QBoxLayout* column, int labelId, const char* objectName);
  /// A column of `buttons` at the side of `layout`.
  static void AddButtonColumn(QBoxLayout* layout, std::initializer_list<QPushButton*> buttons);
  /// Shows what a list change said (a refusal, a duplicate, a failed write); true when
  /// the list changed, which marks the page modified.
  bool Report(const ListChange& change, EntryKind kind);

 private:
  QString title_;
  bool modified_ = false;
};

}  // namespace qndv::gui
