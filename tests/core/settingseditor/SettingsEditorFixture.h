#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "PageFixture.h"
#include "TestSupport.h"
#include "core/config/CProfile.h"
#include "core/model/CPlotter.h"
#include "core/settingseditor/SettingsPage.h"
#include "core/settingseditor/SettingsSheetState.h"

namespace qndv::test {

/// A page's keys by key name (the key names of one page are distinct).
using Keys = std::map<std::string, std::string>;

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

  /// The keys of `page` as the file `path` holds them.
  static Keys KeysIn(const SettingsPage& page, const std::string& path) {
    Keys values;
    for (const SettingsKeyName& k : page.Keys()) values[k.key] = Value(path, k.section, k.key);
    return values;
  }
  /// Saves `page` into a new file; the value of every key of the page by key name.
  Keys Saved(SettingsPage& page) {
    const std::string target = dir / "Site.prn";
    CProfile file(target);
    EXPECT_TRUE(page.Save(file));
    return KeysIn(page, target);
  }
  /// A fresh `Page`, shown or never shown, saves the shipped files back unchanged.
  template <class Page>
  void ExpectShippedFilesSaveBackUnchanged() {
    for (const char* name : {"Standard.prn", "default.org"}) {
      for (bool shown : {true, false}) {
        SCOPED_TRACE(std::string(name) + (shown ? " shown" : " never shown"));
        const std::string source = Open(ShippedSettings(name));
        Page fresh(sheet, plotter);
        if (shown) fresh.Load(CProfile(source));
        EXPECT_EQ(Saved(fresh), KeysIn(fresh, source));
      }
    }
  }

  TempDir dir;
  CPlotter plotter;
  SettingsSheetState sheet;
};

}  // namespace qndv::test
