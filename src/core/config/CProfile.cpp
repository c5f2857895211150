/*
 * Every read goes through Read, which answers from the snapshot when Snapshot made one and
 * otherwise asks the platform ini reader on the path each time. Writes and deletes drop this
 * profile's snapshot first, so its later reads go back to the file. An empty path turns every
 * operation into an empty or zero result. Returned values are clipped to kMaxValue characters, and
 * key lists to what fits in kMaxKeyListing.
 */
#include "core/config/CProfile.h"

#include <cstdlib>

#include "core/text/NumberText.h"
#include "platform/PrivateProfile.h"

namespace qndv {

CProfile::~CProfile() = default;

CProfile CProfile::Snapshot(std::string path) {
  CProfile profile(std::move(path));
  // Without a path no snapshot is taken, so the profile stays a no-op.
  if (!profile.path_.empty()) {
    profile.snapshot_ = std::make_shared<const platform::ProfileSnapshot>(profile.path_);
  }
  return profile;
}

void CProfile::SetFile(std::string path) {
  path_ = std::move(path);
  // A snapshot of the old file must not answer reads for the new one.
  snapshot_.reset();
}

std::optional<std::string> CProfile::Read(const std::string& section,
                                          const std::string& key) const {
  if (snapshot_) return snapshot_->ReadString(section, key);
  return platform::ReadProfileString(path_, section, key);
}

std::string CProfile::GetString(const std::string& section, const std::string& key,
                                const std::string& def) const {
  if (path_.empty()) return {};
  std::optional<std::string> value = Read(section, key);
  std::string result = value ? std::move(*value) : def;
  // The default is clipped too, not only stored values.
  if (result.size() > kMaxValue) result.resize(kMaxValue);
  return result;
}

int CProfile::GetInt(const std::string& section, const std::string& key, int& value) const {
  if (path_.empty()) return 0;
  std::optional<std::string> text = Read(section, key);
  // Cleared first, so an absent key still returns 1 with value 0.
  value = 0;
  if (text) {
    std::optional<long long> n = LeadingInteger(*text);
    // Numbers outside the 32-bit range give 0 rather than wrapping: "5000000000" reads as 0.
    if (n && *n >= INT32_MIN && *n <= INT32_MAX) value = static_cast<int>(*n);
  }
  return 1;
}

int CProfile::GetKeys(const std::string& section, std::vector<std::string>& keys) const {
  if (path_.empty()) return 0;
  std::vector<std::string> all;
  if (snapshot_) {
    snapshot_->ReadKeys(section, all);
  } else {
    platform::ReadProfileKeys(path_, section, all);
  }
  // Each name takes its length plus a NUL in the listing; the list ends with one more NUL.
  size_t used = 1;
  for (std::string& k : all) {
    // `used` starts at 1 for the final NUL. A key "ab" costs 3, so after it used is 4. The loop
    // stops at the first key that does not fit, even if a shorter key after it would.
    if (used + k.size() + 1 > kMaxKeyListing) break;
    used += k.size() + 1;
    keys.push_back(std::move(k));
  }
  return 1;
}

int CProfile::WriteString(const std::string& section, const std::string& key,
                          const std::string& value) const {
  if (path_.empty()) return 0;
  // snapshot_ is mutable so these const writers can drop it.
  snapshot_.reset();  // later reads see the change
  return platform::WriteProfileString(path_, section, key, value) ? 1 : 0;
}

int CProfile::DeleteKey(const std::string& section, const std::string& key) const {
  if (path_.empty()) return 0;
  snapshot_.reset();  // later reads see the change
  return platform::DeleteProfileKey(path_, section, key) ? 1 : 0;
}

int CProfile::DeleteSection(const std::string& section) const {
  if (path_.empty()) return 0;
  snapshot_.reset();  // later reads see the change
  return platform::DeleteProfileSection(path_, section) ? 1 : 0;
}

}  // namespace qndv
