/*
 * Holds the entries of one send and the composed job file path. Entries are owned by unique_ptr;
 * copying the job deep-copies each entry (sharing their local copies) but not the job file, so
 * only the job it was given to unlinks it, in SetSendFile or the destructor. ReverseDocumentOrder
 * reorders entries in place and relies on each converted document's page numbers running 1 to k.
 */
#include "core/joblist/CPrintJob.h"

#include <unistd.h>

#include <algorithm>

namespace qndv {

CPrintJob::CPrintJob() = default;

CPrintJob::CPrintJob(const CPrintJob& other)
    : settingsKind_(other.settingsKind_),
      documentMonitor_(other.documentMonitor_),
      reverseOrder_(other.reverseOrder_),
      collate_(other.collate_),
      securityPrint_(other.securityPrint_),
      queueNumber_(other.queueNumber_),
      host_(other.host_),
      ownerName_(other.ownerName_),
      settingsFilePath_(other.settingsFilePath_) {
  // Two jobs never own the same job file: each deletes its own.
  entries_.reserve(other.entries_.size());
  for (const auto& e : other.entries_) entries_.push_back(std::make_unique<CPrintData>(*e));
}

CPrintJob::~CPrintJob() {
  if (!sendFile_.empty()) ::unlink(sendFile_.c_str());
}

CPrintData* CPrintJob::GetAt(int index) const {
  // Out-of-range indices give nullptr rather than failing.
  if (index < 0 || index >= GetCount()) return nullptr;
  return entries_[static_cast<size_t>(index)].get();
}

int CPrintJob::Add(std::unique_ptr<CPrintData> entry) {
  entries_.push_back(std::move(entry));
  return GetCount() - 1;
}

bool CPrintJob::InsertAt(int index, std::unique_ptr<CPrintData> entry) {
  if (index < 0 || index > GetCount()) return false;
  entries_.insert(entries_.begin() + index, std::move(entry));
  return true;
}

void CPrintJob::RemoveAndDelete(int index) {
  if (index >= 0 && index < GetCount()) entries_.erase(entries_.begin() + index);
}

std::unique_ptr<CPrintData> CPrintJob::RemoveAt(int index) {
  if (index < 0 || index >= GetCount()) return nullptr;
  std::unique_ptr<CPrintData> entry = std::move(entries_[static_cast<size_t>(index)]);
  entries_.erase(entries_.begin() + index);
  return entry;
}

void CPrintJob::RemoveAll() { entries_.clear(); }

int CPrintJob::FirstEntryCopies() const {
  return entries_.empty() ? 0 : entries_.front()->GetCopies();
}

void CPrintJob::ReverseDocumentOrder() {
  // When the last entry's page number equals the count, the whole list is one converted document
  // and is left unchanged.
  if (entries_.empty() || entries_.back()->GetPageNumber() == GetCount()) return;
  std::reverse(entries_.begin(), entries_.end());
  // The last file of each converted document now leads its run: turn each run back.
  size_t i = 0;
  while (i < entries_.size()) {
    // After the reversal the first entry of a run is the run's last page, so its number is the run
    // length. Example: [a(0), p1, p2, p3, b(0)] reverses to [b, p3, p2, p1, a]; at i 1, k is 3,
    // entries 1 to 3 become p1, p2, p3, and i moves to 4.
    int k = entries_[i]->GetPageNumber();
    if (k <= 0) {
      ++i;
      continue;
    }
    // The run is clamped to the list's end in case the page number exceeds the entries left.
    size_t end = std::min(entries_.size(), i + static_cast<size_t>(k));
    std::reverse(entries_.begin() + static_cast<std::ptrdiff_t>(i),
                 entries_.begin() + static_cast<std::ptrdiff_t>(end));
    i = end;
  }
}

void CPrintJob::SetSendFile(const std::string& path) {
  // Setting the same path again keeps the file; any other value, including "", unlinks the
  // previous one.
  if (!sendFile_.empty() && sendFile_ != path) ::unlink(sendFile_.c_str());
  sendFile_ = path;
}

}  // namespace qndv
