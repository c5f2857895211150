#pragma once

#include <string>
#include <vector>

#include "gui/options/OptionsSheetPage.h"

class QListWidget;

namespace qndv::gui {

/// The owner names page (`CRegistOwnerName`, [Owner Name]) and the printer names page
/// (`CRegistPrinterName`, [Printer Name], newest first, each entry with or without the
/// private-print marker): a list with Add, Edit and Delete; a double click edits.
class NameListPage : public OptionsSheetPage {
  Q_OBJECT

 public:
  /// `kind`: EntryKind::OwnerName or EntryKind::PrinterName.
  explicit NameListPage(EntryKind kind, QWidget* parent = nullptr);
  ~NameListPage() override;

  WriteOutcome Save() override;
  std::string FilePath() const override;

  const std::vector<std::string>& Entries() const { return entries_; }
  QListWidget* List() const { return list_; }

 private:
  void Add();
  void Edit();
  void Delete();
  void ShowEntries(int current);
  bool IsPrinterPage() const { return kind_ == EntryKind::PrinterName; }

  EntryKind kind_;
  std::vector<std::string> entries_;
  QListWidget* list_ = nullptr;
};

}  // namespace qndv::gui
