#pragma once

#include <string>

namespace qndv {

class CPrintJob;
class FormatConverter;
class UserInterface;
struct PrinterInfo;

/// What building the send list needs besides the job list.
struct SendListContext {
  FormatConverter* pdfConverter = nullptr;  ///< none: PDF files go as they are
  const PrinterInfo* printer = nullptr;
  std::string edition;
  int pdfErrorCondition = 0;  ///< 0: ask when a PDF cannot be converted; else skip it
  UserInterface* ui = nullptr;
};

/// Fills `sendList` (the job list's attributes, no entries yet) from `source`, in order:
/// PDF files the printer cannot take become the TIFF files of their conversion; every
/// other entry is copied. Returns 0 when the list was built, -1 when the user abandoned
/// it.
int BuildSendList(const CPrintJob& source, CPrintJob& sendList, const SendListContext& context);

}  // namespace qndv
