#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <string>

#include "TestSupport.h"
#include "gui/common/MessageBoxes.h"

namespace qndv::test {

/// A program folder of the test's own: the build's data files and installation key copied
/// into a fresh folder, with its own user configuration and temporary folder. Made before
/// the core reads anything (the resource texts are read once per process).
class ProgramFolderCopy {
 public:
  /// `resStrings`: lines "id=text" for the [Strings] section of the copy's Res.ini.
  explicit ProgramFolderCopy(const std::string& resStrings = {})
      : home_(root_ / "home"),
        config_(root_ / "config"),
        tmp_(root_ / "tmp"),
        homeEnv_("QNDV_HOME", home_ + "/"),
        configEnv_("XDG_CONFIG_HOME", config_),
        tmpEnv_("TMPDIR", tmp_) {
    namespace fs = std::filesystem;
    const fs::path program(QNDV_PROGRAM_DIR);
    fs::create_directories(home_);
    fs::create_directories(config_);
    fs::create_directories(tmp_);
    fs::copy(program / "PrinterSetting", fs::path(home_) / "PrinterSetting",
             fs::copy_options::recursive);
    // PageRender too: PDF conversion is available where it and Ghostscript are.
    for (const char* name :
         {"machine.reg", "QNDVUserConfig.ini", "QNDVExtensionFile.ini", "PageRender"}) {
      fs::copy_file(program / name, fs::path(home_) / name);
    }
    std::ofstream(home_ + "/Res.ini") << "[Version]\nComments=EN\n\n[Strings]\n" << resStrings;
  }

  const std::string& Home() const { return home_; }
  const std::string& Tmp() const { return tmp_; }
  /// Replaces the copy's QNDVUserConfig.ini with `text`.
  void WriteUserConfig(const std::string& text) const {
    std::ofstream(home_ + "/QNDVUserConfig.ini", std::ios::trunc) << text;
  }

 private:
  TempDir root_;
  std::string home_;
  std::string config_;
  std::string tmp_;
  ScopedEnv homeEnv_;
  ScopedEnv configEnv_;
  ScopedEnv tmpEnv_;
};

/// Answers every message box instead of showing it, while it lives: records the id and
/// the text, and answers questions from `answers` in turn (yes when they run out).
class MessageLog {
 public:
  MessageLog() {
    qndv::gui::MessageBoxes::SetTestHook([this](int id, const QString& text) {
      ids << id;
      texts << text;
      return answers.isEmpty() ? true : answers.takeFirst();
    });
  }
  ~MessageLog() { qndv::gui::MessageBoxes::SetTestHook({}); }
  MessageLog(const MessageLog&) = delete;
  MessageLog& operator=(const MessageLog&) = delete;

  void Clear() {
    ids.clear();
    texts.clear();
  }

  QList<int> ids;
  QStringList texts;
  QList<bool> answers;
};

}  // namespace qndv::test
