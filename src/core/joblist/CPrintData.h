#pragma once

#include <memory>
#include <string>

namespace qndv {

class ExtensionTable;
class UserInterface;

/// One entry of the job list: a file to print and what composition needs of it.
class CPrintData {
 public:
  CPrintData();
  /// A copy shares the entry's local copy; the copy is deleted with the last record
  /// that refers to it.
  CPrintData(const CPrintData& other);
  CPrintData& operator=(const CPrintData&) = delete;
  virtual ~CPrintData();

  /// Initialises the record from the file at `path`: its name, its format from
  /// `formats` (the unknown-format text when no format lists its extension), and the
  /// path to read it from. A file on removable, optical, network or FUSE storage is
  /// first copied into a temporary "QNV" file so that the job does not depend on the
  /// storage staying there. On failure the user has been told and the result is false.
  bool SetSourceFile(const std::string& path, const ExtensionTable& formats, UserInterface& ui);

  int GetCopies() const { return copies_; }
  void SetCopies(int copies) { copies_ = copies; }
  int GetPageNumber() const { return pageNumber_; }
  void SetPageNumber(int pageNumber) { pageNumber_ = pageNumber; }
  const std::string& GetFormatName() const { return formatName_; }
  void SetFormatName(std::string formatName) { formatName_ = std::move(formatName); }
  const std::string& GetFileName() const { return fileName_; }
  const std::string& GetSendPath() const { return sendPath_; }
  bool IsTempCopy() const { return tempCopy_ != nullptr; }

  /// Sets name and payload path directly, for entries made by the program itself
  /// (converted pages); no copy is made.
  void SetFile(std::string fileName, std::string sendPath);

 private:
  class TempCopy;

  std::shared_ptr<TempCopy> tempCopy_;
  int copies_ = 1;
  int pageNumber_ = 0;
  std::string formatName_;
  std::string fileName_;
  std::string sendPath_;
};

}  // namespace qndv
