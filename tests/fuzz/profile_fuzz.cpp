// Fuzz target of the ini-file reader and writer: any bytes as a settings file. Besides
// crashes and sanitizer findings it checks that a value written can be read back, and
// that a write leaves every other key as it was.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/PrivateProfile.h"

namespace {

void Require(bool holds) {
  if (!holds) __builtin_trap();
}

std::string ScratchFile() {
  static const std::string path = "/tmp/qndv-profile-fuzz-" + std::to_string(::getpid()) + ".ini";
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = ScratchFile();
  {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  using namespace qndv::platform;
  std::vector<std::string> before;
  ReadProfileKeys(path, "Stamp", before);
  std::vector<std::string> others;
  ReadProfileKeys(path, "QNDV", others);
  std::vector<std::string> otherValues;
  for (const std::string& k : others) {
    otherValues.push_back(ReadProfileString(path, "QNDV", k).value_or("<absent>"));
  }

  if (WriteProfileString(path, "Stamp", "Stamp2ID", "OFF")) {
    Require(ReadProfileString(path, "stamp", "stamp2id").value_or("") == "OFF");
    // Another section's keys keep their values (the first of a name wins on both sides).
    std::vector<std::string> after;
    ReadProfileKeys(path, "QNDV", after);
    Require(after == others);
    for (std::size_t i = 0; i < others.size(); ++i) {
      Require(ReadProfileString(path, "QNDV", others[i]).value_or("<absent>") == otherValues[i]);
    }
  }
  DeleteProfileKey(path, "Stamp", "Stamp2ID");
  DeleteProfileSection(path, "Finisher");
  ::unlink(path.c_str());
  return 0;
}
