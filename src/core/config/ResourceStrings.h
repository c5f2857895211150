#pragma once

#include <map>
#include <string>
#include <vector>

namespace qndv {

/// The user-visible texts by numeric id. English texts are built in; "Res.ini" in the
/// program folder ([Strings] id=text) replaces them, and its [Version] Comments holds
/// the installation's edition text.
class ResourceStrings {
 public:
  /// Built-in texts only, no edition.
  ResourceStrings();

  /// Built-in texts overlaid with `resIniPath` when it exists.
  explicit ResourceStrings(const std::string& resIniPath);

  /// The text of `id`; empty when there is none.
  std::string Get(int id) const;

  /// The text of `id` with %1 ... %9 replaced by `inserts` (missing inserts are empty).
  std::string Format(int id, const std::vector<std::string>& inserts) const;

  /// The edition text ([Version] Comments); empty when the file has none.
  const std::string& Edition() const { return edition_; }

 private:
  std::map<int, std::string> texts_;
  std::string edition_;
};

/// The program's resource strings, loaded from the program folder on first use.
const ResourceStrings& Resources();

/// Replaces %1 ... %9 in `pattern` with `inserts`.
std::string FormatInserts(const std::string& pattern, const std::vector<std::string>& inserts);

}  // namespace qndv
