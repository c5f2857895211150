#include "core/transport/PrinterWebPages.h"

#include "core/config/ConfigValues.h"
#include "core/config/ExtensionFile.h"
#include "core/config/NameLists.h"
#include "core/config/ResourceIds.h"
#include "core/config/ResourceStrings.h"
#include "core/model/ModelCodes.h"
#include "core/transport/PrinterStatusQuery.h"
#include "platform/UrlOpener.h"

namespace qndv {

namespace {

// Rows in the order of WebPage, columns as WebPageColumn tells.
constexpr int kPageTemplates[3][3] = {
    {res::kHomePageUrl, res::kHomePageUrlBirchAlder, res::kHomePageUrlOther},
    {res::kSecondPageUrl, res::kSecondPageUrlBirchAlder, res::kSecondPageUrlOther},
    {res::kThirdPageUrl, res::kThirdPageUrlBirchAlder, res::kThirdPageUrlOther},
};

// Asks the printer of a host text who it is, as a print would, and learns the numeric
// address connected to. The marker of a private-print entry is no part of the name. The
// front end stays alive and may cancel while the printer is asked; a cancelled query
// shows nothing, any other failure `notAnsweringId`.
bool AskPrinter(const std::string& hostText, PrinterInfo& info, std::string& address,
                UserInterface& ui, int notAnsweringId) {
  QueryOptions options;
  options.generationThreshold = ReadNumber(ConfigId::SecondGeneration);
  options.firmwareInstallMode = IsFirmwareInstallMode();
  options.cancel = [&ui] { return ui.PollCancel(); };
  QueryResult result = RunStatusQuery(WithoutPrivatePrintMarker(hostText), info, &address, options);
  if (result == QueryResult::kAnswered) return true;
  if (result != QueryResult::kCancelled) ui.ShowMessage(notAnsweringId, MessageIcon::Error);
  return false;
}

}  // namespace

std::string PrinterHomePageUrl(WebPage page, const std::string& printerField, PrinterInfo& info,
                               UserInterface& ui) {
  if (printerField.empty()) {
    ui.ShowMessage(res::kNoPrinterForWebPage, MessageIcon::Warning);
    return {};
  }
  std::string address;
  if (!AskPrinter(printerField, info, address, ui, res::kWebPagePrinterNotAnswering)) return {};
  if (IsRefusedModel(info.modelCode)) {
    ui.ShowMessage(res::kModelRefused, MessageIcon::Error);
    return {};
  }
  int id = kPageTemplates[static_cast<int>(page)][WebPageColumn(info.modelCode)];
  return Resources().Format(id, {address});
}

bool OpenPrinterHomePage(WebPage page, const std::string& printerField, PrinterInfo& info,
                         UserInterface& ui) {
  std::string url = PrinterHomePageUrl(page, printerField, info, ui);
  return !url.empty() && OpenWebPage(url, ui);
}

std::string StampRegistrationPageUrl(const std::string& host, PrinterInfo& info,
                                     UserInterface& ui) {
  if (host.empty()) {
    ui.ShowMessage(res::kNoPrinterForStampRegistration, MessageIcon::Warning);
    return {};
  }
  std::string address;
  if (!AskPrinter(host, info, address, ui, res::kStampRegistrationPrinterNotAnswering)) return {};
  if (!info.stampCapable) {
    ui.ShowMessage(res::kNoStampOption, MessageIcon::Information);
    return {};
  }
  int id = StampRegistrationTemplate(info.modelCode);
  return id == 0 ? std::string() : Resources().Format(id, {address});
}

bool OpenStampRegistrationPage(const std::string& host, PrinterInfo& info, UserInterface& ui) {
  std::string url = StampRegistrationPageUrl(host, info, ui);
  return !url.empty() && OpenWebPage(url, ui);
}

bool OpenWebPage(const std::string& url, UserInterface& ui) {
  if (platform::OpenUrl(url)) return true;
  ui.ShowMessage(res::kWebPageNotOpened, MessageIcon::Error, {url});
  return false;
}

}  // namespace qndv
