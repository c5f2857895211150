#include "core/config/KeptValues.h"

#include "core/config/ConfigValues.h"

namespace qndv {

KeptValues LoadKeptValues() {
  KeptValues values;
  values.printerName = ReadText(ConfigId::PrinterName);
  values.ownerName = ReadText(ConfigId::OwnerName);
  values.printerNo = ReadNumber(ConfigId::PrinterNo);
  values.printerSetting = ReadText(ConfigId::PrinterSetting);
  return values;
}

bool SaveKeptValues(const KeptValues& values) {
  // Every value is tried, so one that fails does not hold back the others.
  bool ok = WriteText(ConfigId::PrinterName, values.printerName);
  ok = WriteText(ConfigId::OwnerName, values.ownerName) && ok;
  ok = WriteNumber(ConfigId::PrinterNo, values.printerNo) && ok;
  ok = WriteText(ConfigId::PrinterSetting, values.printerSetting) && ok;
  return ok;
}

}  // namespace qndv
