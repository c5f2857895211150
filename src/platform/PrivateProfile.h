#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qndv::platform {

// The ini-file functions that the program's settings, model description and
// configuration files are read and written with. They behave as callers of the other
// platform's profile functions expect:
// - section and key names match without regard to case; the first match wins;
// - blanks around keys and values are trimmed; a value wholly inside matching single or
//   double quotes loses them;
// - lines starting with ';' or '#' are comments, lines without '=' hold no key;
// - LF and CRLF files read alike; a write keeps the file's line ends;
// - a write changes only the line concerned and keeps everything else (comments, order,
//   other sections), and replaces the file atomically.
// Nothing is cached: every call reads the file afresh.

/// The value of `key` in `section`, or nothing when the file, section or key is absent.
std::optional<std::string> ReadProfileString(const std::string& path, const std::string& section,
                                             const std::string& key);

/// Appends the key names of `section` in file order. False when the file cannot be read.
bool ReadProfileKeys(const std::string& path, const std::string& section,
                     std::vector<std::string>& keys);

/// A file read once, for a reader that asks for many values in a row (a job ticket of
/// thousands of entries): the reads above with the same rules, on the text as it was when
/// the snapshot was made, each without going through the whole file again.
class ProfileSnapshot {
 public:
  /// Reads the file; a file that cannot be read answers like a missing one.
  explicit ProfileSnapshot(const std::string& path);
  ~ProfileSnapshot();
  ProfileSnapshot(const ProfileSnapshot&) = delete;
  ProfileSnapshot& operator=(const ProfileSnapshot&) = delete;

  /// As ReadProfileString.
  std::optional<std::string> ReadString(const std::string& section, const std::string& key) const;
  /// As ReadProfileKeys.
  bool ReadKeys(const std::string& section, std::vector<std::string>& keys) const;

 private:
  struct Parsed;
  std::unique_ptr<Parsed> parsed_;
};

/// Sets `key` in `section` to `value`, creating the key, section or file as needed.
/// Refuses (false) names and values that would break the file's line structure.
bool WriteProfileString(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& value);

/// Removes `key` from `section`; true also when it was not there.
bool DeleteProfileKey(const std::string& path, const std::string& section, const std::string& key);

/// Removes `section` with all its keys; true also when it was not there.
bool DeleteProfileSection(const std::string& path, const std::string& section);

/// Replaces the keys of `section` with `entries` (key, value) in their order, in one atomic
/// write: the section keeps its place (it is added at the end when missing), its other lines
/// and any later section of the same name go. No entries leave the section empty. A later
/// entry whose key matches an earlier one (without regard to case) sets that key's value.
/// Refuses (false, nothing written) what WriteProfileString refuses.
bool WriteProfileSection(const std::string& path, const std::string& section,
                         const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace qndv::platform
