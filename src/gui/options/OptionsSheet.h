#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QPushButton;
class QTabWidget;

namespace qndv::gui {

class OptionsSheetPage;

/// The options sheet (`COptionsPSheet`): the format extensions, owner names and printer
/// names pages and, except in the edition "TC_DMO_EN", the PDF conversion page. Apply
/// and OK write each modified page's section; a write that fails shows the system's
/// reason and leaves the sheet open on that page with its values. Return does nothing.
class COptionsPSheet : public QDialog {
  Q_OBJECT

 public:
  COptionsPSheet(const std::string& edition, bool pdfAvailable, QWidget* parent = nullptr);
  ~COptionsPSheet() override;

  QTabWidget* Tabs() const { return tabs_; }
  const std::vector<OptionsSheetPage*>& Pages() const { return pages_; }

  /// Writes every modified page; false, after the message, at the first that fails.
  bool Apply();
  void accept() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void UpdateApply();

  QTabWidget* tabs_ = nullptr;
  QPushButton* apply_ = nullptr;
  std::vector<OptionsSheetPage*> pages_;
};

}  // namespace qndv::gui
