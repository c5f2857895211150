/*
 * Builds, stores and loads a printer's default device mode as a profile file with one DeviceMode
 * section. DriverDefaultDeviceMode starts from the converter's ISO A4 paper and SetPrintingFields
 * fills in the fixed print settings. StoreDeviceMode writes the field mask in hex, the form name
 * and each numeric setting through WriteProfileSection. LoadDeviceMode reads the same keys back
 * and fails on the first one that is absent or malformed.
 */
#include "platform/PrinterDeviceMode.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/ConfigFolder.h"
#include "platform/DriverPapers.h"
#include "platform/PrivateProfile.h"
#include "platform/SystemProfile.h"

namespace qndv::platform {
namespace {

constexpr char kSection[] = "DeviceMode";
constexpr char kFieldsKey[] = "Fields";
constexpr char kFormNameKey[] = "FormName";

// The numeric settings by key, so the file's reader and writer cannot disagree.
struct NumberKey {
  const char* key;
  int DeviceMode::*member;
};
// Both LoadDeviceMode and StoreDeviceMode walk this table, so a new numeric member needs one row
// here, and LoadDeviceMode will then demand that key in every stored file.
constexpr NumberKey kNumberKeys[] = {
    {"Orientation", &DeviceMode::orientation},
    {"PaperSize", &DeviceMode::paperSize},
    {"PaperLength", &DeviceMode::paperLength},
    {"PaperWidth", &DeviceMode::paperWidth},
    {"Scale", &DeviceMode::scale},
    {"Copies", &DeviceMode::copies},
    {"DefaultSource", &DeviceMode::defaultSource},
    {"PrintQuality", &DeviceMode::printQuality},
    {"Color", &DeviceMode::color},
    {"Duplex", &DeviceMode::duplex},
    {"YResolution", &DeviceMode::yResolution},
    {"TTOption", &DeviceMode::ttOption},
    {"Collate", &DeviceMode::collate},
    {"ICMMethod", &DeviceMode::icmMethod},
    {"ICMIntent", &DeviceMode::icmIntent},
};

// Accepts only text that from_chars consumes whole: "12x", " 12" and "" all fail, so a damaged
// value is reported rather than half read.
template <typename Number>
bool ParseNumber(const std::string& text, Number& value, int base = 10) {
  const char* end = text.data() + text.size();
  auto [stop, ec] = std::from_chars(text.data(), end, value, base);
  return !text.empty() && ec == std::errc() && stop == end;
}

// Writes the mask as eight upper-case hex digits, so 0x1F becomes "0000001F", which ParseNumber
// with base 16 reads back.
std::string Hex(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", value);
  return text;
}

}  // namespace

DeviceMode DriverDefaultDeviceMode() {
  DeviceMode mode;
  mode.fields = 0x0181FF1F;  // every setting below, the form name with them
  // The driver's list always holds ISO A4 (paper number 9).
  DriverPaper a4 = *FindPaperByNumber(ConverterPapers(), 9);
  mode.formName = a4.name;
  mode.paperSize = a4.number;
  mode.paperWidth = a4.width;
  mode.paperLength = a4.length;
  mode.orientation = DeviceMode::kPortrait;
  SetPrintingFields(mode, 600);
  return mode;
}

void SetPrintingFields(DeviceMode& mode, int resolution) {
  mode.printQuality = resolution;
  mode.yResolution = resolution;
  mode.copies = 1;
  mode.scale = 100;
  mode.defaultSource = 7;  // automatic
  mode.color = 1;          // monochrome
  mode.duplex = 1;         // simplex
  mode.ttOption = 3;       // substitute device fonts
  mode.collate = 1;
  mode.icmMethod = 1;  // none
  mode.icmIntent = 1;  // saturate
}

// Rejecting '/', "." and ".." keeps the result inside SystemProfileFolder(), since the name is
// appended to it directly.
std::string DeviceModePath(const std::string& printer) {
  if (printer.empty() || printer == "." || printer == ".." ||
      printer.find('/') != std::string::npos) {
    return {};
  }
  return SystemProfileFolder() + printer + ".devmode";
}

std::optional<DeviceMode> LoadDeviceMode(const std::string& printer, std::string* error) {
  std::string path = DeviceModePath(printer);
  auto fail = [&](const std::string& why) -> std::optional<DeviceMode> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (error) error->clear();
  if (path.empty()) return fail("no printer may be called \"" + printer + "\"");
  struct stat st {};
  // Only a missing file counts as none stored; any other stat failure goes on and fails below with
  // a message.
  if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) return std::nullopt;

  DeviceMode mode;
  std::optional<std::string> fields = ReadProfileString(path, kSection, kFieldsKey);
  if (!fields) return fail(path + ": cannot be read, or has no " + kFieldsKey);
  // StoreDeviceMode writes Fields in hex, so it is parsed in base 16.
  if (!ParseNumber(*fields, mode.fields, 16))
    return fail(path + ": " + kFieldsKey + " is no number");
  std::optional<std::string> formName = ReadProfileString(path, kSection, kFormNameKey);
  if (!formName) return fail(path + ": has no " + kFormNameKey);
  mode.formName = *formName;
  for (const NumberKey& k : kNumberKeys) {
    std::optional<std::string> text = ReadProfileString(path, kSection, k.key);
    // mode.*k.member is the int that the table row points at, so each key is parsed straight into
    // its field.
    if (!text || !ParseNumber(*text, mode.*k.member)) {
      return fail(path + ": " + k.key + " is missing or no number");
    }
  }
  return mode;
}

bool StoreDeviceMode(const std::string& printer, const DeviceMode& mode) {
  std::string path = DeviceModePath(printer);
  if (path.empty() || !CreateFolderPath(SystemProfileFolder())) return false;
  std::vector<std::pair<std::string, std::string>> entries = {{kFieldsKey, Hex(mode.fields)},
                                                              {kFormNameKey, mode.formName}};
  for (const NumberKey& k : kNumberKeys)
    entries.emplace_back(k.key, std::to_string(mode.*k.member));
  // WriteProfileSection refills the whole section, so keys that are no longer in the table are
  // dropped rather than left behind.
  return WriteProfileSection(path, kSection, entries);
}

}  // namespace qndv::platform
