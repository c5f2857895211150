/*
 * Fills a SendSettings from the stored configuration, one read per field; the security print
 * values, jobId and loginName keep their defaults.
 */
#include "core/transport/SendSettings.h"

#include "core/config/CRegistry.h"
#include "core/config/ConfigValues.h"
#include "core/config/SettingsKey.h"
#include "core/pdf/PDFConverter.h"
#include "core/secureprint/PrivatePrintStore.h"
#include "core/transport/FtpPort.h"

namespace qndv {

SendSettings LoadSendSettings() {
  SendSettings s;
  s.edition = GetEditionKey();
  // Any non-zero stored number turns these modes on.
  s.firmwareInstallMode = ReadNumber(ConfigId::FirmwareInstallMode) != 0;
  s.debugMode = ReadNumber(ConfigId::DebugMode) != 0;
  s.generationThreshold = ReadNumber(ConfigId::SecondGeneration);
  s.port = DefaultFtpPort();
  s.ftpUserName = ReadText(ConfigId::FtpUserName);
  s.ftpPassword = ReadText(ConfigId::FtpPassword);
  s.pdfErrorCondition = ReadNumber(ConfigId::ErrorCondition);
  s.pdfConversionAvailable = IsPdfConversionAvailable();
  // The private print record is read through a registry object made only for this load and written
  // into s.privatePrint in place.
  CRegistry registry;
  LoadPrivatePrintSettings(registry, GetSettingsKeyPath(), s.privatePrint);
  return s;
}

}  // namespace qndv
