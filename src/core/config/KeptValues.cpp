/*
 * Loads and saves the main window's kept values through the configuration table's typed readers
 * and writers.
 */
#include "core/config/KeptValues.h"

#include "core/config/ConfigValues.h"
#include "core/config/NameLists.h"

namespace qndv {

KeptValues LoadKeptValues() {
  KeptValues values;
  values.printerName = ReadText(ConfigId::PrinterName);
  // An empty result, whether stored or by default, falls back to the first printer entry; with no
  // entries it stays empty.
  if (values.printerName.empty()) {
    std::vector<std::string> printers = ReadPrinterEntries();
    if (!printers.empty()) values.printerName = printers.front();
  }
  values.ownerName = ReadText(ConfigId::OwnerName);
  values.printerNo = ReadNumber(ConfigId::PrinterNo);
  values.printerSetting = ReadText(ConfigId::PrinterSetting);
  return values;
}

bool SaveKeptValues(const KeptValues& values) {
  // Every value is tried, so one that fails does not hold back the others.
  bool ok = WriteText(ConfigId::PrinterName, values.printerName);
  // Each write sits left of && so that an ok already false cannot short-circuit it away.
  ok = WriteText(ConfigId::OwnerName, values.ownerName) && ok;
  ok = WriteNumber(ConfigId::PrinterNo, values.printerNo) && ok;
  ok = WriteText(ConfigId::PrinterSetting, values.printerSetting) && ok;
  return ok;
}

}  // namespace qndv
