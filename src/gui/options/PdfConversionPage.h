#pragma once

#include "gui/options/OptionsSheetPage.h"

class QRadioButton;

namespace qndv::gui {

/// The PDF conversion page (`CRegistPDFConvertSetting`, [Convert Print]): which PDF files
/// a send converts and what it does with one it cannot. Its choices are disabled where
/// PDF conversion is not available.
class PdfConversionPage : public OptionsSheetPage {
  Q_OBJECT

 public:
  explicit PdfConversionPage(bool pdfAvailable, QWidget* parent = nullptr);
  ~PdfConversionPage() override;

  WriteOutcome Save() override;
  std::string FilePath() const override;

  PdfConversionChoice Choice() const;

 private:
  QRadioButton* convertAll_ = nullptr;
  QRadioButton* convertNewer_ = nullptr;
  QRadioButton* errorAsk_ = nullptr;
  QRadioButton* errorSkip_ = nullptr;
};

}  // namespace qndv::gui
