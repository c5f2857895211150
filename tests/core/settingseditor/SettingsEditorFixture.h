#pragma once

#include <gtest/gtest.h>

#include <string>

#include "PageFixture.h"
#include "TestSupport.h"
#include "core/config/CProfile.h"
#include "core/model/CPlotter.h"
#include "core/settingseditor/SettingsSheetState.h"

namespace qndv::test {

/// A sheet opened on a settings file, with the shipped model description.
class SettingsEditorTest : public ::testing::Test {
 protected:
  SettingsEditorTest() : plotter(ShippedSettings("PJLConfig.txt"), "EN") { plotter.LoadConfig(); }

  /// Writes `text` into a settings file of the temporary folder and opens the sheet on it.
  std::string OpenText(const std::string& text, const std::string& name = "current.prn") {
    WriteFile(dir / name, text);
    return Open(dir / name);
  }
  std::string Open(const std::string& path) {
    sheet.SetCurrentFile(path);
    sheet.Load(CProfile(path));
    return path;
  }
  static std::string Value(const std::string& path, const std::string& section,
                           const std::string& key) {
    return CProfile(path).GetString(section, key, "<absent>");
  }

  TempDir dir;
  CPlotter plotter;
  SettingsSheetState sheet;
};

}  // namespace qndv::test
