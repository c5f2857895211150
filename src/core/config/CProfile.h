#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qndv {

namespace platform {
class ProfileSnapshot;
}

/// The sentinel that every settings read passes as its default: reading it back means
/// that the key is absent, and nothing is sent for it.
inline constexpr const char* kNothing = "HP-PJL_NOTHING";

/// Reader and writer of one ini-style file by path. It holds no open file and caches
/// nothing, so two profiles on one file always see each other's writes.
class CProfile {
 public:
  CProfile() = default;
  explicit CProfile(std::string path) { SetFile(std::move(path)); }
  virtual ~CProfile();

  /// A profile that reads the file once, now, and answers every read from that reading,
  /// for a reader that asks for thousands of values in a row (a job ticket): reading the
  /// file afresh for each would take time growing with the square of its length. A write
  /// through it goes to the file and ends the snapshot.
  static CProfile Snapshot(std::string path);

  /// Stores the path; an empty path makes every operation a failing no-op.
  void SetFile(std::string path);
  const std::string& GetFile() const { return path_; }

  /// The value (at most 4096 characters), `def` when absent, "" without a path.
  std::string GetString(const std::string& section, const std::string& key,
                        const std::string& def) const;
  /// The leading decimal integer of the value (0 when absent or not a number); 1, or 0
  /// without a path.
  int GetInt(const std::string& section, const std::string& key, int& value) const;
  /// Appends the key names of `section`; 1, or 0 without a path.
  int GetKeys(const std::string& section, std::vector<std::string>& keys) const;
  int WriteString(const std::string& section, const std::string& key,
                  const std::string& value) const;
  int DeleteKey(const std::string& section, const std::string& key) const;
  int DeleteSection(const std::string& section) const;

  /// The longest value a read returns.
  static constexpr size_t kMaxValue = 4096;
  /// Key names that fit in the listing buffer of 12288 characters.
  static constexpr size_t kMaxKeyListing = 12288;

 private:
  std::optional<std::string> Read(const std::string& section, const std::string& key) const;

  std::string path_;
  mutable std::shared_ptr<const platform::ProfileSnapshot> snapshot_;
};

}  // namespace qndv
