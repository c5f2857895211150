#pragma once

#include <string>

#include "core/model/PrinterInfo.h"
#include "core/ui/UserInterface.h"

namespace qndv {

/// The pages of the printer's own web site that the main window's three web page
/// commands open.
enum class WebPage {
  Home,    ///< command 1025
  Second,  ///< command 1027
  Third,   ///< command 1026
};

// Each of these asks the printer who it is first (with the extension file's generation
// threshold and firmware-install switch), so it acts on the printer named at that moment;
// `info` receives what the printer told. The address put into a page's template is the
// numeric one connected to, IPv6 between "[" and "]".

/// The address of `page` of the printer in the printer field, the private-print marker
/// removed from the field's text, in the template column of the printer's model. Empty
/// after a message: 164 when the field is empty, 527 when the printer does not answer,
/// 722 for a model whose web pages are refused.
std::string PrinterHomePageUrl(WebPage page, const std::string& printerField, PrinterInfo& info,
                               UserInterface& ui);
/// Opens PrinterHomePageUrl with the desktop's handler; true when it opened.
bool OpenPrinterHomePage(WebPage page, const std::string& printerField, PrinterInfo& info,
                         UserInterface& ui);

/// The address of the stamp registration page of the printer `host` (the job list's
/// printer, private-print marker removed). Empty after a message: 664 when `host` is
/// empty, 661 when the printer does not answer, 662 when it has no stamp option. Empty
/// without a message for a model that has no such page (only Cedar, Birch and Damson have).
std::string StampRegistrationPageUrl(const std::string& host, PrinterInfo& info, UserInterface& ui);
/// Opens StampRegistrationPageUrl with the desktop's handler; true when it opened.
bool OpenStampRegistrationPage(const std::string& host, PrinterInfo& info, UserInterface& ui);

/// Opens `url` with the desktop's handler; false after message 980 when that cannot be
/// started.
bool OpenWebPage(const std::string& url, UserInterface& ui);

}  // namespace qndv
