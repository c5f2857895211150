#pragma once

#include <array>

#include "gui/settingseditor/SettingsTab.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace qndv {
class GeneralPage;
}

namespace qndv::gui {

/// The general tab (`CHPPJLGeneralPage`): manual feed, output tray, media type, job
/// attribute, print anyway, and the three labels with their position. The print-anyway
/// list is enabled only while the printer picks the paper and the media is not fed by
/// hand; the sheet tells the tab when automatic paper selection changes.
class GeneralTab : public SettingsTab {
  Q_OBJECT

 public:
  explicit GeneralTab(SettingsEditor& editor, QWidget* parent = nullptr);
  ~GeneralTab() override;

  void Fill() override;

 private:
  GeneralPage& Page() const;
  void RefreshPrintAnyway();

  QCheckBox* manualFeed_ = nullptr;
  QComboBox* outputTray_ = nullptr;
  QComboBox* mediaType_ = nullptr;
  QComboBox* jobAttr_ = nullptr;
  QComboBox* printAnyway_ = nullptr;
  QLabel* printAnywayLabel_ = nullptr;
  QCheckBox* errorLabel_ = nullptr;
  QCheckBox* label_ = nullptr;
  QCheckBox* dateLabel_ = nullptr;
  std::array<QRadioButton*, 4> positions_{};
  bool filled_ = false;
};

}  // namespace qndv::gui
