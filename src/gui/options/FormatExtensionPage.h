#pragma once

#include "core/config/ExtensionFile.h"
#include "gui/options/OptionsSheetPage.h"

class QComboBox;
class QListWidget;

namespace qndv::gui {

/// The format extensions page (`CRegistFormatExtension`, [Data Format] of the extension
/// file): the data formats in file order and the chosen format's extensions, which are
/// edited (a double click too) or deleted here, not added.
class FormatExtensionPage : public OptionsSheetPage {
  Q_OBJECT

 public:
  explicit FormatExtensionPage(QWidget* parent = nullptr);
  ~FormatExtensionPage() override;

  WriteOutcome Save() override;
  std::string FilePath() const override;

  const ExtensionTable& Table() const { return table_; }
  QComboBox* Formats() const { return formats_; }
  QListWidget* Extensions() const { return extensions_; }

 private:
  void ShowExtensions(int current);
  void Edit();
  void Delete();

  ExtensionTable table_;
  QComboBox* formats_ = nullptr;
  QListWidget* extensions_ = nullptr;
};

}  // namespace qndv::gui
