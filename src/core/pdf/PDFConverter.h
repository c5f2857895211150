#pragma once

#include <memory>
#include <string>

#include "core/pdf/ConvertWorkFolder.h"
#include "core/pdf/FormatConverter.h"
#include "core/pdf/HandlePrinterDriver.h"
#include "core/pdf/PDFInfo.h"
#include "core/pdf/PageRenderCommand.h"

namespace qndv {

class ErrorLog;
class UserInterface;

/// Converts PDF documents that the printer cannot take into TIFF files, one per run of
/// pages of equal size and rotation, by printing each run with PageRender on the
/// converter printer. The TIFF files wait in the work folder until ClearOutput.
class PDFConverter : public FormatConverter {
 public:
  /// Why the last conversion failed.
  enum State {
    kNone = 0,
    kPageTreeUnreadable = 1,
    kVersionUnknown = 2,
    kPageWithoutArea = 3,
    kPageTooLarge = 4
  };
  /// The largest page side the converter takes: 200 inches in points.
  static constexpr int kMaxPageSide = 14400;

  /// `ui`, when given, can cancel a running PageRender through the send progress.
  PDFConverter(
      ErrorLog& log, UserInterface* ui,
      std::unique_ptr<HandlePrinterDriver> driver = std::make_unique<HandlePrinterDriver>(),
      std::string workFolder = ConvertWorkFolder(), std::string pageRender = PageRenderPath());
  ~PDFConverter() override;

  int Convert(const CPrintJob& source, CPrintJob& sendList, int index, bool directAllowed,
              const std::string& printerPdfVersion, int resolution) override;
  void ClearOutput() override;
  std::string GetVersion() override;
  int GetPageCount() override;
  int GetState() override { return state_; }
  bool IsAvailable() override { return true; }
  bool CheckPages() override;
  void RunConversion() override;
  bool WasCancelled() const override { return cancelled_; }

  const std::string& WorkFolder() const { return workFolder_; }

 private:
  void ConvertRange(int sequence, int first, int last, PDFPageSize size, int rotation);
  void Fail(State state, int kind, int page = 0);

  ErrorLog& log_;
  UserInterface* ui_;
  std::unique_ptr<HandlePrinterDriver> driver_;
  std::string workFolder_;
  std::string pageRender_;
  PDFInfo reader_;
  CPrintJob* sendList_ = nullptr;
  int copies_ = 1;
  std::string sourcePath_;
  std::string fileName_;
  std::string baseName_;
  bool directAllowed_ = false;
  std::string printerPdfVersion_;
  int resolution_ = 600;
  int state_ = kNone;
  bool failed_ = false;     ///< a run left no output
  bool cancelled_ = false;  ///< the user ended a run
};

/// PDF conversion works here: Ghostscript and PageRender are installed.
bool IsPdfConversionAvailable();

}  // namespace qndv
