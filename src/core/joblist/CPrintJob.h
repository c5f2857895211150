#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/joblist/CPrintData.h"

namespace qndv {

/// An ordered, owning list of job entries with the job-wide attributes of one send.
class CPrintJob {
 public:
  CPrintJob();
  /// Copies every attribute and every entry (the composed job file stays with `other`).
  CPrintJob(const CPrintJob& other);
  CPrintJob& operator=(const CPrintJob&) = delete;
  /// Deletes the composed job file, if any.
  virtual ~CPrintJob();

  int GetCount() const { return static_cast<int>(entries_.size()); }
  CPrintData* GetAt(int index) const;
  /// Appends; returns the index of the new entry.
  int Add(std::unique_ptr<CPrintData> entry);
  /// Inserts before `index` (0 to GetCount()); false when out of range.
  bool InsertAt(int index, std::unique_ptr<CPrintData> entry);
  /// Removes and deletes the entry at `index`.
  void RemoveAndDelete(int index);
  /// Removes the entry at `index` and hands it to the caller (to move it elsewhere).
  std::unique_ptr<CPrintData> RemoveAt(int index);
  /// Empties the list.
  void RemoveAll();
  /// Copies of the first entry; 0 for an empty list.
  int FirstEntryCopies() const;

  /// Puts the documents in reverse order while the files made from one PDF document
  /// stay in ascending order; a list that is one converted document stays as it is.
  void ReverseDocumentOrder();

  /// Stores the composed job file, deleting the previous one; "" deletes it.
  void SetSendFile(const std::string& path);
  const std::string& GetSendFile() const { return sendFile_; }

  int GetSettingsKind() const { return settingsKind_; }
  void SetSettingsKind(int kind) { settingsKind_ = kind; }
  bool GetDocumentMonitor() const { return documentMonitor_; }
  void SetDocumentMonitor(bool on) { documentMonitor_ = on; }
  bool GetReverseOrder() const { return reverseOrder_; }
  void SetReverseOrder(bool on) { reverseOrder_ = on; }
  bool GetCollate() const { return collate_; }
  void SetCollate(bool on) { collate_ = on; }
  bool GetSecurityPrint() const { return securityPrint_; }
  void SetSecurityPrint(bool on) { securityPrint_ = on; }
  int GetQueueNumber() const { return queueNumber_; }
  void SetQueueNumber(int queue) { queueNumber_ = queue; }
  const std::string& GetHost() const { return host_; }
  void SetHost(std::string host) { host_ = std::move(host); }
  const std::string& GetOwnerName() const { return ownerName_; }
  void SetOwnerName(std::string owner) { ownerName_ = std::move(owner); }
  const std::string& GetSettingsFilePath() const { return settingsFilePath_; }
  void SetSettingsFilePath(std::string path) { settingsFilePath_ = std::move(path); }

 private:
  int settingsKind_ = 0;
  std::string sendFile_;
  bool documentMonitor_ = false;
  bool reverseOrder_ = false;
  bool collate_ = false;
  bool securityPrint_ = false;
  int queueNumber_ = 0;
  std::string host_;
  std::string ownerName_;
  std::string settingsFilePath_;
  std::vector<std::unique_ptr<CPrintData>> entries_;
};

}  // namespace qndv
