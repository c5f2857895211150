#include "platform/PrivateProfile.h"

#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <unordered_map>

#include "platform/AtomicFile.h"
#include "platform/NameText.h"

namespace qndv::platform {

namespace {

// A carriage return counts as a blank, so CRLF lines read like LF lines.
constexpr std::string_view kBlanks = " \t\r";

std::string_view Trim(std::string_view s) { return TrimChars(s, kBlanks); }

bool SameName(std::string_view a, std::string_view b) { return SameNameIgnoringCase(a, b); }

// One line of the file as the parser sees it.
struct Line {
  enum Kind { kOther, kSection, kKey } kind = kOther;
  std::string_view name;   // section or key name, trimmed
  std::string_view value;  // key value, trimmed, quotes kept
};

Line Classify(std::string_view text) {
  std::string_view t = Trim(text);
  if (t.empty() || t.front() == ';' || t.front() == '#') return {};
  if (t.front() == '[') {
    size_t close = t.find(']');
    std::string_view name = t.substr(1, close == std::string_view::npos ? close : close - 1);
    return {Line::kSection, Trim(name), {}};
  }
  size_t eq = t.find('=');
  if (eq == std::string_view::npos) return {};
  return {Line::kKey, Trim(t.substr(0, eq)), Trim(t.substr(eq + 1))};
}

// The file split at its line feeds; each line keeps a carriage return before its line
// feed, so a rewrite gives every untouched line back byte for byte.
struct ProfileText {
  std::vector<std::string_view> lines;
  bool crlf = false;  // the first line ends in CRLF: new lines do too
  bool endsWithEol = true;

  explicit ProfileText(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
      size_t nl = text.find('\n', pos);
      std::string_view line = text.substr(pos, nl == std::string_view::npos ? nl : nl - pos);
      if (lines.empty() && !line.empty() && line.back() == '\r') crlf = true;
      lines.push_back(line);
      if (nl == std::string_view::npos) {
        endsWithEol = false;
        break;
      }
      pos = nl + 1;
    }
  }

  // Line ranges [header, end) of every section called `section`, in file order.
  std::vector<std::pair<size_t, size_t>> SectionRanges(std::string_view section) const {
    std::vector<std::pair<size_t, size_t>> ranges;
    for (size_t i = 0; i < lines.size(); ++i) {
      Line l = Classify(lines[i]);
      if (l.kind != Line::kSection || !SameName(l.name, section)) continue;
      size_t end = i + 1;
      while (end < lines.size() && Classify(lines[end]).kind != Line::kSection) ++end;
      ranges.emplace_back(i, end);
    }
    return ranges;
  }

  // Index range [begin, end) of the body of the first section called `section`;
  // begin is npos when there is none.
  std::pair<size_t, size_t> FindSection(std::string_view section) const {
    auto ranges = SectionRanges(section);
    if (ranges.empty()) return {std::string_view::npos, 0};
    return {ranges.front().first + 1, ranges.front().second};
  }

  // A new line in the file's style.
  std::string NewLine(std::string text) const { return crlf ? text + "\r" : text; }
  // Line `i` replaced by `text`, keeping its own line end.
  std::string Replaced(size_t i, std::string text) const {
    return !lines[i].empty() && lines[i].back() == '\r' ? text + "\r" : text;
  }

  size_t FindKey(std::pair<size_t, size_t> body, std::string_view key) const {
    for (size_t i = body.first; i < body.second; ++i) {
      Line l = Classify(lines[i]);
      if (l.kind == Line::kKey && SameName(l.name, key)) return i;
    }
    return std::string_view::npos;
  }
};

bool Load(const std::string& path, std::string& text) { return ReadSmallFile(path, text); }

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

bool UnwritableSection(const std::string& section) {
  return HasLineBreak(section) || section.find(']') != std::string::npos;
}

bool UnwritableEntry(const std::string& key, const std::string& value) {
  return HasLineBreak(key) || key.find('=') != std::string::npos || Trim(key).empty() ||
         Trim(key).front() == '[' || Trim(key).front() == ';' || Trim(key).front() == '#' ||
         HasLineBreak(value);
}

// Applies `edit` to the file's lines and writes the result back; a missing file starts empty.
template <typename Edit>
bool Rewrite(const std::string& path, Edit edit) {
  std::string text;
  if (!Load(path, text)) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return false;  // there, but unreadable
    text.clear();
  }
  ProfileText profile(text);
  std::vector<std::string> lines(profile.lines.begin(), profile.lines.end());
  bool changed = false;
  if (!edit(profile, lines, changed)) return false;
  if (!changed) return true;
  std::string out;
  for (const std::string& l : lines) {
    out += l;
    out += '\n';
  }
  if (!profile.endsWithEol && lines.size() == profile.lines.size() && !out.empty()) {
    out.resize(out.size() - 1);
  }
  return ReplaceFileContents(path, out);
}

}  // namespace

namespace {

// The value of the first key `key` in `body`, without matching quotes around it.
std::optional<std::string> ValueIn(const ProfileText& profile, std::pair<size_t, size_t> body,
                                   std::string_view key) {
  if (body.first == std::string_view::npos) return std::nullopt;
  size_t at = profile.FindKey(body, key);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view value = Classify(profile.lines[at]).value;
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

void KeysIn(const ProfileText& profile, std::pair<size_t, size_t> body,
            std::vector<std::string>& keys) {
  if (body.first == std::string_view::npos) return;
  for (size_t i = body.first; i < body.second; ++i) {
    Line l = Classify(profile.lines[i]);
    if (l.kind == Line::kKey) keys.emplace_back(l.name);
  }
}

// Section names compare without regard to ASCII case: the index key.
std::string FoldedName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

}  // namespace

std::optional<std::string> ReadProfileString(const std::string& path, const std::string& section,
                                             const std::string& key) {
  std::string text;
  if (!Load(path, text)) return std::nullopt;
  ProfileText profile(text);
  return ValueIn(profile, profile.FindSection(section), key);
}

bool ReadProfileKeys(const std::string& path, const std::string& section,
                     std::vector<std::string>& keys) {
  std::string text;
  if (!Load(path, text)) return false;
  ProfileText profile(text);
  KeysIn(profile, profile.FindSection(section), keys);
  return true;
}

struct ProfileSnapshot::Parsed {
  explicit Parsed(std::string contents) : text(std::move(contents)), profile(text) {
    // The body of the first section of each name, found in one pass.
    size_t open = std::string_view::npos;
    std::string name;
    auto close = [&](size_t end) {
      if (open != std::string_view::npos) sections.try_emplace(name, open, end);
    };
    for (size_t i = 0; i < profile.lines.size(); ++i) {
      Line l = Classify(profile.lines[i]);
      if (l.kind != Line::kSection) continue;
      close(i);
      open = i + 1;
      name = FoldedName(l.name);
    }
    close(profile.lines.size());
  }
  std::pair<size_t, size_t> Body(std::string_view section) const {
    auto it = sections.find(FoldedName(section));
    return it == sections.end() ? std::pair<size_t, size_t>{std::string_view::npos, 0} : it->second;
  }

  std::string text;
  ProfileText profile;
  std::unordered_map<std::string, std::pair<size_t, size_t>> sections;
};

ProfileSnapshot::ProfileSnapshot(const std::string& path) {
  std::string text;
  if (Load(path, text)) parsed_ = std::make_unique<Parsed>(std::move(text));
}

ProfileSnapshot::~ProfileSnapshot() = default;

std::optional<std::string> ProfileSnapshot::ReadString(const std::string& section,
                                                       const std::string& key) const {
  if (!parsed_) return std::nullopt;
  return ValueIn(parsed_->profile, parsed_->Body(section), key);
}

bool ProfileSnapshot::ReadKeys(const std::string& section, std::vector<std::string>& keys) const {
  if (!parsed_) return false;
  KeysIn(parsed_->profile, parsed_->Body(section), keys);
  return true;
}

bool WriteProfileString(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& value) {
  if (UnwritableSection(section) || UnwritableEntry(key, value)) return false;
  return Rewrite(path, [&](const ProfileText& profile, std::vector<std::string>& lines,
                           bool& changed) {
    std::string entry = key + "=" + value;
    auto body = profile.FindSection(section);
    changed = true;
    if (body.first == std::string_view::npos) {
      lines.push_back(profile.NewLine("[" + section + "]"));
      lines.push_back(profile.NewLine(entry));
      return true;
    }
    size_t at = profile.FindKey(body, key);
    if (at != std::string_view::npos) {
      // Keep the key's own spelling; only its value changes.
      lines[at] = profile.Replaced(at, std::string(Classify(profile.lines[at]).name) + "=" + value);
      return true;
    }
    // After the section's last non-blank line, before the blank lines that part it
    // from the next section.
    size_t insert = body.second;
    while (insert > body.first && Trim(profile.lines[insert - 1]).empty()) --insert;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insert), profile.NewLine(entry));
    return true;
  });
}

bool DeleteProfileKey(const std::string& path, const std::string& section, const std::string& key) {
  return Rewrite(path,
                 [&](const ProfileText& profile, std::vector<std::string>& lines, bool& changed) {
                   auto body = profile.FindSection(section);
                   if (body.first == std::string_view::npos) return true;
                   size_t at = profile.FindKey(body, key);
                   if (at == std::string_view::npos) return true;
                   lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
                   changed = true;
                   return true;
                 });
}

bool DeleteProfileSection(const std::string& path, const std::string& section) {
  return Rewrite(path,
                 [&](const ProfileText& profile, std::vector<std::string>& lines, bool& changed) {
                   // Every section of that name goes, from the last to the first so indices hold.
                   std::vector<std::pair<size_t, size_t>> ranges = profile.SectionRanges(section);
                   for (auto it = ranges.rbegin(); it != ranges.rend(); ++it) {
                     lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(it->first),
                                 lines.begin() + static_cast<std::ptrdiff_t>(it->second));
                   }
                   changed = !ranges.empty();
                   return true;
                 });
}

bool WriteProfileSection(const std::string& path, const std::string& section,
                         const std::vector<std::pair<std::string, std::string>>& entries) {
  if (UnwritableSection(section)) return false;
  std::vector<std::string> body;
  for (const auto& [key, value] : entries) {
    if (UnwritableEntry(key, value)) return false;
    const std::string_view name = Trim(key);
    auto same = std::find_if(body.begin(), body.end(), [name](const std::string& line) {
      return SameName(Classify(line).name, name);
    });
    std::string line = std::string(Trim(key)) + "=" + value;
    if (same != body.end()) {
      *same = std::string(Classify(*same).name) + "=" + value;
    } else {
      body.push_back(std::move(line));
    }
  }
  return Rewrite(path, [&](const ProfileText& profile, std::vector<std::string>& lines,
                           bool& changed) {
    changed = true;
    std::vector<std::string> styled;
    for (const std::string& line : body) styled.push_back(profile.NewLine(line));
    // Sections of that name from the last to the first, so indices hold; the first is
    // refilled in place, the others go.
    std::vector<std::pair<size_t, size_t>> ranges = profile.SectionRanges(section);
    if (ranges.empty()) {
      if (!lines.empty() && !Trim(lines.back()).empty()) lines.push_back(profile.NewLine(""));
      lines.push_back(profile.NewLine("[" + section + "]"));
      lines.insert(lines.end(), styled.begin(), styled.end());
      return true;
    }
    for (size_t r = ranges.size(); r-- > 1;) {
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(ranges[r].first),
                  lines.begin() + static_cast<std::ptrdiff_t>(ranges[r].second));
    }
    // The blank lines that part the section from the next one stay.
    size_t begin = ranges[0].first + 1;
    size_t end = ranges[0].second;
    while (end > begin && Trim(profile.lines[end - 1]).empty()) --end;
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(begin),
                lines.begin() + static_cast<std::ptrdiff_t>(end));
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(begin), styled.begin(), styled.end());
    return true;
  });
}

}  // namespace qndv::platform
