#pragma once

#include <string>

namespace qndv {

/// The main window's values that a later start begins from: the printer entry as shown,
/// the owner, the printer queue number and the printer-settings choice (registry values
/// "PrinterName", "OwnerName", "PrinterNo" and "PrinterSetting").
struct KeptValues {
  std::string printerName;
  std::string ownerName;
  int printerNo = 0;
  std::string printerSetting;
};

/// What is kept; a missing value reads as its default: for the printer the first entry of
/// the printer list (as the list selects it), else "" and queue 0.
KeptValues LoadKeptValues();
/// Keeps all four values; false when one of them cannot be written.
bool SaveKeptValues(const KeptValues& values);

}  // namespace qndv
