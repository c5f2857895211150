#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/model/ModelDescriptionKeys.h"
#include "core/model/PairList.h"

namespace qndv {

/// The printer model description (PJLConfig.txt): the lists and ranges from which the
/// settings pages offer values and which the printer-settings files then store. Most
/// of it is read once by LoadConfig; the size lists of a paper group are read from the
/// file on every request. Lookups append copies to the caller's arrays.
class CPlotter {
 public:
  using Strings = std::vector<std::string>;

  /// The installation's description: PJLConfig.txt of the settings folder, read for
  /// the installation's edition.
  CPlotter();
  /// The description in `path`, read for `edition`.
  CPlotter(std::string path, std::string edition);
  virtual ~CPlotter();

  /// The installation's description file.
  static std::string DefaultPath();

  /// Reads the file afresh (a missing file or key gives empty lists, ranges 0,0 and
  /// the numbering length 12); always true.
  bool LoadConfig();

  const std::string& GetFile() const { return path_; }
  const std::string& GetEdition() const { return edition_; }

  /// Appends the labels and values of `list` (empty when its edition condition failed).
  void GetList(ModelList list, std::vector<std::string>& labels,
               std::vector<std::string>& values) const;
  /// The range `range` as held (0,0 when absent or not read for the edition).
  void GetRange(ModelRange range, int& min, int& max) const;

  // The lists by name, as the settings pages ask for them.
  void GetTiffColorModeList(Strings& l, Strings& v) const {
    GetList(ModelList::kTiffColorMode, l, v);
  }
  void GetStampDateList(Strings& l, Strings& v) const { GetList(ModelList::kStampDate, l, v); }
  void GetStampDateDelimiterList(Strings& l, Strings& v) const {
    GetList(ModelList::kStampDateDelimiter, l, v);
  }
  void GetStampRotateList(Strings& l, Strings& v) const { GetList(ModelList::kStampRotate, l, v); }
  void GetMediaTypeList(Strings& l, Strings& v) const { GetList(ModelList::kMediaType, l, v); }
  void GetJobAttrList(Strings& l, Strings& v) const { GetList(ModelList::kJobAttr, l, v); }
  void GetPrintAnywayList(Strings& l, Strings& v) const { GetList(ModelList::kPrintAnyway, l, v); }
  void GetOutputTrayList(Strings& l, Strings& v) const { GetList(ModelList::kOutputTray, l, v); }
  void GetFolderList(Strings& l, Strings& v) const { GetList(ModelList::kFolder, l, v); }
  void GetFolderSizeList(Strings& l, Strings& v) const { GetList(ModelList::kFolderSize, l, v); }
  void GetFolderMarginList(Strings& l, Strings& v) const {
    GetList(ModelList::kFolderMargin, l, v);
  }
  void GetStackerList(Strings& l, Strings& v) const { GetList(ModelList::kStacker, l, v); }
  void GetStackBinList(Strings& l, Strings& v) const { GetList(ModelList::kStackBin, l, v); }
  void GetFolderOutputBinList(Strings& l, Strings& v) const {
    GetList(ModelList::kFolderOutputBin, l, v);
  }
  void GetFolderProgramList(Strings& l, Strings& v) const {
    GetList(ModelList::kFolderProgram, l, v);
  }
  void GetInputPaperGroupList(Strings& l, Strings& v) const {
    GetList(ModelList::kInputPaperGroup, l, v);
  }
  void GetOutputPaperGroupList(Strings& l, Strings& v) const {
    GetList(ModelList::kOutputPaperGroup, l, v);
  }
  void GetRollPaperGroupList(Strings& l, Strings& v) const {
    GetList(ModelList::kRollPaperGroup, l, v);
  }
  void GetPaperCutList(Strings& l, Strings& v) const { GetList(ModelList::kPaperCut, l, v); }

  // The ranges by name.
  void GetStampNoRange(int& min, int& max) const;
  void GetStampPositionRange(int& xMin, int& xMax, int& yMin, int& yMax) const;
  void GetPenWidthRange(int& min, int& max) const;
  void GetFolderProgramRange(int& min, int& max) const;
  void GetFolderBinNoRange(int& min, int& max) const;

  /// The longest stamp numbering text, in characters (12 unless the file gives more
  /// than 0).
  int GetNumStampNumbering() const { return numStampNumbering_; }
  /// The names of the stamp position rows.
  const std::vector<std::string>& GetStampPaperSizeNames() const { return stampPaperSizes_; }

  /// Reads [Scale] <group>_OutputSize now and appends it.
  void GetOutputSizeList(const std::string& group, std::vector<std::string>& labels,
                         std::vector<std::string>& values) const;
  /// Reads [Scale] <group>_PaperSize now and appends it.
  void GetPaperSizeList(const std::string& group, std::vector<std::string>& labels,
                        std::vector<std::string>& values) const;
  /// The label of the first item of <group>_OutputSize (kind 1) or <group>_PaperSize
  /// (any other kind) whose value is `value`, compared byte for byte; "" when none is.
  std::string FindSizeLabel(int kind, const std::string& group, const std::string& value) const;
  /// Reads [Scale] INDEX_LONGSIZEPSTN now: the position in an output size list from
  /// which the longer size rows take their sizes; 0 when absent or negative.
  int GetLongSizePosition() const;

  /// White, black, red: the pen and colour pages' colour names.
  const std::vector<std::string>& GetPenColorLabels() const { return penColorLabels_; }
  /// Black, red, gray: the stamp pages' colour names.
  const std::vector<std::string>& GetStampColorLabels() const { return stampColorLabels_; }

  /// The default numbering length.
  static constexpr int kDefaultNumStampNumbering = 12;

 private:
  struct Range {
    int min = 0;
    int max = 0;
  };

  PairList ReadSizeList(const std::string& group, const char* suffix) const;

  std::string path_;
  std::string edition_;
  std::array<PairList, kModelListCount> lists_;
  std::array<Range, kModelRangeCount> ranges_;
  std::vector<std::string> stampPaperSizes_;
  int numStampNumbering_ = kDefaultNumStampNumbering;
  std::vector<std::string> penColorLabels_;
  std::vector<std::string> stampColorLabels_;
};

}  // namespace qndv
