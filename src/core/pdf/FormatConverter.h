#pragma once

#include <string>

namespace qndv {

class CPrintJob;

/// Turns documents of one format into entries the printer can take, for the send list.
class FormatConverter {
 public:
  virtual ~FormatConverter() = default;

  /// Offers entry `index` of `source`: 1 when converted entries were added to `sendList`,
  /// 0 when the entry should go unchanged, -1 when it could not be converted.
  virtual int Convert(const CPrintJob& source, CPrintJob& sendList, int index, bool directAllowed,
                      const std::string& printerPdfVersion, int resolution) = 0;
  /// Deletes what the conversions made; after a send, sent or not.
  virtual void ClearOutput() = 0;
  virtual std::string GetVersion() = 0;
  virtual int GetPageCount() = 0;
  /// The last failure's code.
  virtual int GetState() = 0;
  virtual bool IsAvailable() = 0;
  virtual bool CheckPages() = 0;
  virtual void RunConversion() = 0;
  /// True when the user cancelled the last conversion.
  virtual bool WasCancelled() const = 0;
};

}  // namespace qndv
