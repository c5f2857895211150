/*
 * Serves the converter printer's paper list: PrinterPapers looks the printer up through
 * OpenPrinter and returns the one static table from ConverterPapers only when its driver is the
 * converter driver. FindPaperByNumber searches any such list in order.
 */
#include "platform/DriverPapers.h"

#include <algorithm>

#include "platform/InstalledPrinters.h"

namespace qndv::platform {

std::optional<std::vector<DriverPaper>> PrinterPapers(const std::string& printer) {
  std::optional<PrinterInfo> info = OpenPrinter(printer);
  // A printer that is not installed, or whose driver is any other, gives nothing rather than an
  // empty list.
  if (!info || info->driverName != kConverterDriverName) return std::nullopt;
  return ConverterPapers();
}

// The table is built once, on the first call, and the returned reference stays valid for the rest
// of the program.
const std::vector<DriverPaper>& ConverterPapers() {
  // Tenths of a millimetre; the ANSI and ARCH sizes are whole inches (x 254).
  static const std::vector<DriverPaper> papers = {
      {"ISO A0", 257, 8410, 11890}, {"ISO A1", 258, 5940, 8410}, {"ISO A2", 66, 4200, 5940},
      {"ISO A3", 8, 2970, 4200},    {"ISO A4", 9, 2100, 2970},   {"ISO B1", 259, 7070, 10000},
      {"ISO B2", 260, 5000, 7070},  {"ISO B3", 261, 3530, 5000}, {"ISO B4", 42, 2500, 3530},
      {"ANSI A", 1, 2159, 2794},    {"ANSI B", 3, 2794, 4318},   {"ANSI C", 24, 4318, 5588},
      {"ANSI D", 25, 5588, 8636},   {"ANSI E", 26, 8636, 11176}, {"ARCH A", 262, 2286, 3048},
      {"ARCH B", 263, 3048, 4572},  {"ARCH C", 264, 4572, 6096}, {"ARCH D", 265, 6096, 9144},
      {"ARCH E", 266, 9144, 12192},
  };
  return papers;
}

std::optional<DriverPaper> FindPaperByNumber(const std::vector<DriverPaper>& papers, int number) {
  auto it = std::find_if(papers.begin(), papers.end(),
                         [number](const DriverPaper& p) { return p.number == number; });
  // The first match in list order is returned as a copy, so the caller may keep it after the list
  // is gone.
  if (it == papers.end()) return std::nullopt;
  return *it;
}

}  // namespace qndv::platform
