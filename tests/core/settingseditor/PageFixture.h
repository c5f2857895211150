#pragma once

#include <string>

#include "TestSupport.h"
#include "core/model/CPlotter.h"

namespace qndv::test {

/// A model description of the text `description`, written into `dir` and read for
/// `edition`.
inline CPlotter LoadedDescription(const TempDir& dir, const std::string& description,
                                  const std::string& edition) {
  WriteFile(dir / "PJLConfig.txt", description);
  CPlotter plotter(dir / "PJLConfig.txt", edition);
  plotter.LoadConfig();
  return plotter;
}

/// A file of the shipped settings folder.
inline std::string ShippedSettings(const std::string& name) {
  return std::string(QNDV_SOURCE_DIR) + "/data/PrinterSetting/" + name;
}

}  // namespace qndv::test
