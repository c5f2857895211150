#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qndv::platform {

/// One paper of a printer driver's list, as the driver's device capabilities give it.
struct DriverPaper {
  std::string name;  ///< the driver's name of the paper
  int number = 0;    ///< the paper number that a device mode selects it by
  int width = 0;     ///< the shorter side, in tenths of a millimetre
  int length = 0;    ///< the longer side, in tenths of a millimetre
};

/// The papers of the printer called `printer`, in the driver's order. Only the converter
/// printer's driver is known here: nothing for any other printer, installed or not.
std::optional<std::vector<DriverPaper>> PrinterPapers(const std::string& printer);

/// The converter printer's papers: those of a wide-format printer, ISO A0 to A4, ISO B1 to
/// B4, ANSI A to E and ARCH A to E. A paper that has a standard paper number keeps it;
/// the others are numbered from 257 on, above the user-defined size 256.
const std::vector<DriverPaper>& ConverterPapers();

/// The paper of `papers` with the paper number `number`; nothing when none has it.
std::optional<DriverPaper> FindPaperByNumber(const std::vector<DriverPaper>& papers, int number);

}  // namespace qndv::platform
