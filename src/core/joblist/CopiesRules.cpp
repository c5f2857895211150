#include "core/joblist/CopiesRules.h"

#include <charconv>
#include <optional>

#include "core/config/ResourceIds.h"
#include "core/joblist/CPrintJob.h"

namespace qndv {

namespace {

constexpr int kMaxCopies = 99;

// A count the editors accept: 1 to 99, the whole text a decimal number.
std::optional<int> CopiesOf(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || value < 1 || value > kMaxCopies) return std::nullopt;
  return value;
}

}  // namespace

std::vector<int> EditEntryCopies(CPrintJob& job, int index, const std::string& text) {
  std::vector<int> messages;
  CPrintData* entry = job.GetAt(index);
  if (entry == nullptr) return messages;
  std::optional<int> copies = CopiesOf(text);
  if (!copies) {
    messages.push_back(res::kCopiesInvalidMessage);
    copies = 1;
  }
  if (*copies != entry->GetCopies() && job.GetCollate()) {
    messages.push_back(res::kCollateOffMessage);
    job.SetCollate(false);
  }
  entry->SetCopies(*copies);
  return messages;
}

CommonCopies ApplyCommonCopies(CPrintJob& job, const std::string& text) {
  std::optional<int> copies = CopiesOf(text);
  if (!copies) {
    const int first = job.GetCount() > 0 ? job.FirstEntryCopies() : 1;
    return {res::kCopiesInvalidMessage, first};
  }
  for (int i = 0; i < job.GetCount(); ++i) job.GetAt(i)->SetCopies(*copies);
  return {0, *copies};
}

}  // namespace qndv
