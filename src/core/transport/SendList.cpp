/*
 * Builds the list of entries to upload from a job list, converting PDF entries when a converter is
 * available. Entries that need no conversion are copied unchanged. A conversion failure can still
 * keep the original, ask the user, or drop the entry. The function returns -1 to stop the send and
 * 0 otherwise.
 */
#include "core/transport/SendList.h"

#include <cstdlib>
#include <memory>

#include "core/config/ResourceIds.h"
#include "core/joblist/CPrintJob.h"
#include "core/pdf/FormatConverter.h"
#include "core/text/NumberText.h"
#include "core/model/PrinterInfo.h"
#include "core/ui/UserInterface.h"

namespace qndv {

namespace {

void AddCopy(const CPrintData& entry, CPrintJob& sendList) {
  sendList.Add(std::make_unique<CPrintData>(entry));
}

}  // namespace

int BuildSendList(const CPrintJob& source, CPrintJob& sendList, const SendListContext& c) {
  for (int i = 0; i < source.GetCount(); ++i) {
    const CPrintData& entry = *source.GetAt(i);
    if (entry.GetFormatName() != "PDF" || c.edition == "TC_DMO_EN" || !c.pdfConverter) {
      AddCopy(entry, sendList);
      continue;
    }
    FormatConverter& converter = *c.pdfConverter;
    const bool direct = c.printer && c.printer->pdfCapable;
    const std::string printerVersion = direct ? c.printer->pdfVersion : "";
    // Without printer information, the converter is given 600 dpi and no direct-PDF version.
    int result = converter.Convert(source, sendList, i, direct, printerVersion,
                                   c.printer ? c.printer->resolutionDpi : 600);
    // A positive result moves on without adding the entry here. A zero result keeps the original
    // entry.
    if (result > 0) continue;
    if (result == 0) {
      AddCopy(entry, sendList);
      continue;
    }
    if (converter.WasCancelled()) return -1;
    // The printer takes it all the same: a page too large to convert, or a version it reads.
    if (direct && (converter.GetState() == 4 ||
                   LeadingDecimal(converter.GetVersion()) <= LeadingDecimal(printerVersion))) {
      AddCopy(entry, sendList);
      continue;
    }
    // The user is asked only when the error condition is 0 and a UI exists. "No" ends the send;
    // otherwise the entry is left out without a message.
    if (c.pdfErrorCondition == 0 && c.ui &&
        !c.ui->AskYesNo(res::kPdfNotConverted, {entry.GetFileName()})) {
      return -1;
    }
  }
  // Returns 0 even when every entry was left out, so the caller must check the list's count.
  return 0;
}

}  // namespace qndv
