/*
 * Turns copies text into a count from 1 to 99 and applies it either to one entry or to every entry
 * of a job. Both edit paths go through CopiesOf, so they accept and refuse the same texts.
 */
#include "core/joblist/CopiesRules.h"

#include <optional>

#include "core/config/ResourceIds.h"
#include "core/joblist/CPrintJob.h"
#include "core/text/NumberText.h"

namespace qndv {

namespace {

constexpr int kMaxCopies = 99;

}  // namespace

std::optional<int> CopiesOf(const std::string& text) {
  std::optional<int> value = WholeInt(text);
  // An empty result from WholeInt and any number outside 1..99 are treated alike, so "0", "100"
  // and "abc" all count as invalid.
  if (!value || *value < 1 || *value > kMaxCopies) return std::nullopt;
  return value;
}

std::vector<int> EditEntryCopies(CPrintJob& job, int index, const std::string& text) {
  std::vector<int> messages;
  CPrintData* entry = job.GetAt(index);
  if (entry == nullptr) return messages;
  std::optional<int> copies = CopiesOf(text);
  if (!copies) {
    messages.push_back(res::kCopiesInvalidMessage);
    // An invalid text still writes 1, so the entry never keeps a value the editor refused.
    copies = 1;
  }
  // Collate is switched off only when the count really changes; retyping the entry's own number
  // leaves it on.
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
    // An empty list has no first entry to read back, so the field is given 1.
    const int first = job.GetCount() > 0 ? job.FirstEntryCopies() : 1;
    return {res::kCopiesInvalidMessage, first};
  }
  for (int i = 0; i < job.GetCount(); ++i) job.GetAt(i)->SetCopies(*copies);
  return {0, *copies};
}

}  // namespace qndv
