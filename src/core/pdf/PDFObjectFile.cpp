/*
 * Finds object and trailer dictionaries in a PDF without parsing the whole file. Open indexes the
 * file once, and every later lookup takes its offsets from that index. At each offset only a
 * window of text is read, and pdftext::FindDictionary cuts the dictionary out of it. The window
 * starts small and grows only while the dictionary is still open at its end. All reads go through
 * Read, which seeks the one stream that is shared by every lookup.
 */
#include "core/pdf/PDFObjectFile.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "core/pdf/PDFTextRules.h"

namespace qndv {
namespace {

// Most dictionaries are short: the window is read a piece at a time and grows only while
// the dictionary goes on.
constexpr std::size_t kFirstRead = 4096;
constexpr std::size_t kHeaderBytes = 19;

}  // namespace

bool PDFObjectFile::Open(const std::string& path) {
  auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (!file->is_open()) return false;
  Open(std::move(file));
  return true;
}

void PDFObjectFile::Open(std::unique_ptr<std::istream> stream) {
  stream_ = std::move(stream);
  index_.Build(*stream_);
}

std::vector<std::string> PDFObjectFile::FindObject(PDFObjectInfo ref) const {
  char key[40];
  // The key length matches what "%d %d obj" prints. Object 12 0 gives "12 0 obj", 8 bytes, so the
  // "<<" is looked for from 9 bytes past the line break.
  int keyLength = std::snprintf(key, sizeof key, "%d %d obj", ref.number, ref.generation);
  return DictionariesAt(index_.Headers(ref), static_cast<std::size_t>(keyLength));
}

std::vector<std::string> PDFObjectFile::FindTrailers() const {
  return DictionariesAt(index_.Trailers(), std::string_view("trailer").size());
}

PDFObjectInfo PDFObjectFile::ScannedRoot() const {
  const auto& site = index_.Root();
  if (!site) return {};
  // Reading starts just past "/Root " and ends where " R" starts, so only the "%d %d" between
  // them, such as "3 0", is read.
  std::uint64_t from = site->root + std::string_view("/Root ").size();
  return pdftext::ScanRef(Read(from, static_cast<std::size_t>(site->r - from)));
}

double PDFObjectFile::HeaderVersion() const {
  return pdftext::HeaderVersion(Read(0, kHeaderBytes));
}

std::vector<std::string> PDFObjectFile::DictionariesAt(const std::vector<std::uint64_t>& offsets,
                                                       std::size_t keyLength) const {
  std::vector<std::string> dicts;
  for (std::uint64_t offset : offsets) {
    if (std::optional<std::string> dict = DictionaryAt(offset, keyLength)) {
      dicts.push_back(std::move(*dict));
    }
  }
  return dicts;
}

std::optional<std::string> PDFObjectFile::DictionaryAt(std::uint64_t offset,
                                                       std::size_t keyLength) const {
  std::string dict;
  for (std::size_t want = kFirstRead;; want *= 4) {
    want = std::min(want, kWindow);
    std::string window = Read(offset, want);
    // The wanted sizes go 4096, 16384, 65536, then 262144 cut down to kWindow. The window is whole
    // at kWindow, or when the read came up short at the end of the file.
    bool whole = want == kWindow || window.size() < want;
    // The "<<" is looked for after the line break and the header.
    switch (pdftext::FindDictionary(window, 1 + keyLength, whole, &dict)) {
      case pdftext::DictionaryMatch::kFound:
        return dict;
      case pdftext::DictionaryMatch::kLost:
        return std::nullopt;
      case pdftext::DictionaryMatch::kNeedMore:
        break;
    }
  }
}

std::string PDFObjectFile::Read(std::uint64_t offset, std::size_t length) const {
  std::string text(length, '\0');
  // A zero length or an unopened stream reads nothing.
  if (!stream_ || length == 0) return {};
  // An earlier short read leaves eof and fail set, which would make the seek and read fail.
  // Clearing the flags first prevents this.
  stream_->clear();
  stream_->seekg(static_cast<std::streamoff>(offset));
  stream_->read(text.data(), static_cast<std::streamsize>(length));
  // The string is shrunk to the bytes actually read, so a window that runs past the end of the
  // file comes back short.
  text.resize(static_cast<std::size_t>(stream_->gcount()));
  return text;
}

}  // namespace qndv
