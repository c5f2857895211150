/*
 * Reads settings values and records, per thread, the first required key found missing, so that a
 * failed writer's message can name it. Required sets the record, TakeMissingSetting hands it over
 * and clears it.
 */
#include "core/jobcompose/SettingsReader.h"

namespace qndv {

std::string CommaField(const std::string& value, int n) {
  // The trailing comma lets the last field end like the others. Example: "A,B,C" with n 2 gives
  // "B", n 4 gives kNothing, and "A,,C" with n 2 gives "".
  std::string fields = value + ",";
  size_t start = 0;
  for (int i = 1;; ++i) {
    size_t comma = fields.find(',', start);
    if (comma == std::string::npos) return kNothing;
    if (i == n) return fields.substr(start, comma - start);
    start = comma + 1;
  }
}

namespace {

thread_local std::optional<MissingSetting> t_missing;

}  // namespace

bool SettingsReader::Required(const std::string& section, const std::string& key,
                              std::string& value) const {
  value = Read(section, key);
  if (value != kNothing) return true;
  // Only the first miss is kept; later misses before the next take do not replace it.
  if (!t_missing) t_missing = MissingSetting{section, key};
  return false;
}

std::optional<MissingSetting> TakeMissingSetting() {
  // A moved-from optional stays engaged, so the reset is what actually forgets the key.
  std::optional<MissingSetting> missing = std::move(t_missing);
  t_missing.reset();
  return missing;
}

bool WriteRequired(const SettingsReader& s, JobFile& f, const std::string& section,
                   const std::string& key, std::string_view format) {
  std::string value;
  if (!s.Required(section, key, value)) return false;
  f.Line(format, {value});
  return true;
}

}  // namespace qndv
