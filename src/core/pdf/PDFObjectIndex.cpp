#include "core/pdf/PDFObjectIndex.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

namespace qndv {
namespace {

// The longest header: a line break, two 32-bit numbers with their signs, the spaces and
// "obj". A block's last bytes of that length wait for the next block, and the same number
// of bytes before a block stays in view, for a header that began in the block before.
constexpr std::size_t kLookahead = 32;

constexpr std::string_view kObj = " obj";
constexpr std::string_view kTrailer = "trailer";
constexpr std::string_view kRoot = "/Root ";
constexpr std::string_view kR = " R";

std::uint64_t KeyOf(PDFObjectInfo ref) {
  return (std::uint64_t{static_cast<std::uint32_t>(ref.number)} << 32) |
         static_cast<std::uint32_t>(ref.generation);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

// A number exactly as "%d" writes it at `at`: no leading zeros, no plus sign, within 32
// bits. A header written any other way is never searched for, so it is not indexed.
bool ReadCanonicalInt(const char* data, std::size_t size, std::size_t& at, std::int32_t& value) {
  std::size_t i = at;
  bool negative = i < size && data[i] == '-';
  if (negative) ++i;
  std::size_t first = i;
  std::int64_t magnitude = 0;
  while (i < size && IsDigit(data[i]) && i - first < 11) {
    magnitude = magnitude * 10 + (data[i] - '0');
    ++i;
  }
  std::size_t digits = i - first;
  if (digits == 0 || (i < size && IsDigit(data[i]))) return false;
  if (data[first] == '0' && (digits > 1 || negative)) return false;
  std::int64_t signedValue = negative ? -magnitude : magnitude;
  if (signedValue < INT32_MIN || signedValue > INT32_MAX) return false;
  value = static_cast<std::int32_t>(signedValue);
  at = i;
  return true;
}

// Steps back over a number that ends right before `at`: its digits and a sign.
bool StepBackOverNumber(const char* data, std::size_t& at) {
  std::size_t end = at;
  while (at > 0 && IsDigit(data[at - 1]) && end - at < 12) --at;
  if (at == end) return false;
  if (at > 0 && data[at - 1] == '-') --at;
  return true;
}

// The first `text` in [from, end). The search runs on the byte of `text` at `anchor`,
// chosen rare in page content, so that most of the file passes at the speed of memchr.
const char* FindText(const char* from, const char* end, std::string_view text, std::size_t anchor) {
  const char* at = from + anchor;
  while (at < end) {
    at = static_cast<const char*>(std::memchr(at, text[anchor], end - at));
    if (!at) return nullptr;
    const char* start = at - anchor;
    if (start + text.size() <= end && std::memcmp(start, text.data(), text.size()) == 0) {
      return start;
    }
    ++at;
  }
  return nullptr;
}

}  // namespace

void PDFObjectIndex::Build(std::istream& in, std::size_t blockSize) {
  headers_.clear();
  trailers_.clear();
  root_.reset();
  openRoots_.clear();

  blockSize = std::max<std::size_t>(blockSize, 1);
  // The buffer holds the bytes kept in view before the block, the bytes carried over
  // unscanned, and the block: one buffer serves them all.
  auto buffer = std::make_unique_for_overwrite<char[]>(2 * kLookahead + blockSize);
  std::size_t kept = 0;     // bytes at the buffer's start from before this block
  std::size_t scanned = 0;  // of those, the ones already scanned
  std::uint64_t base = 0;   // where the buffer's first byte stands in the file
  while (true) {
    in.read(buffer.get() + kept, static_cast<std::streamsize>(blockSize));
    std::size_t size = kept + static_cast<std::size_t>(in.gcount());
    bool atEnd = !in;
    // A pattern that starts near the end of the block is looked at with the next block.
    std::size_t limit = atEnd ? size : size - std::min(size - scanned, kLookahead);
    Scan(buffer.get(), size, scanned, limit, base);
    if (atEnd) break;
    std::size_t keepFrom = limit - std::min(limit, kLookahead);
    kept = size - keepFrom;
    scanned = limit - keepFrom;
    std::memmove(buffer.get(), buffer.get() + keepFrom, kept);
    base += keepFrom;
  }
  openRoots_.clear();
}

const std::vector<std::uint64_t>& PDFObjectIndex::Headers(PDFObjectInfo ref) const {
  static const std::vector<std::uint64_t> kNone;
  auto it = headers_.find(KeyOf(ref));
  return it == headers_.end() ? kNone : it->second;
}

void PDFObjectIndex::Scan(const char* data, std::size_t size, std::size_t from, std::size_t limit,
                          std::uint64_t base) {
  // Both words are rare in a PDF, line breaks are not: each header is found by its " obj"
  // and read from the line break before it, and each "trailer" checked for one.
  const char* obj = data + from;
  const char* objEnd = data + std::min(size, limit + kObj.size() - 1);
  while ((obj = FindText(obj, objEnd, kObj, 3))) {
    ScanHeader(data, size, static_cast<std::size_t>(obj - data), base);
    obj += kObj.size();
  }
  const char* trailer = data + from;
  const char* trailerEnd = data + std::min(size, limit + kTrailer.size() - 1);
  while ((trailer = FindText(trailer, trailerEnd, kTrailer, 6))) {
    if (trailer > data && IsLineBreak(trailer[-1]))
      trailers_.push_back(base + (trailer - 1 - data));
    trailer += kTrailer.size();
  }
  if (!root_) ScanRoots(data, size, from, limit, base);
}

void PDFObjectIndex::ScanHeader(const char* data, std::size_t size, std::size_t obj,
                                std::uint64_t base) {
  // Back from " obj" over generation, space and number to the line break ...
  std::size_t at = obj;
  if (!StepBackOverNumber(data, at) || at == 0 || data[at - 1] != ' ') return;
  --at;
  if (!StepBackOverNumber(data, at) || at == 0 || !IsLineBreak(data[at - 1])) return;
  std::size_t lineBreak = at - 1;
  // ... and forward again, as "%d %d obj" would have written it.
  PDFObjectInfo ref;
  if (!ReadCanonicalInt(data, size, at, ref.number) || data[at] != ' ') return;
  ++at;
  if (!ReadCanonicalInt(data, size, at, ref.generation) || at != obj) return;
  headers_[KeyOf(ref)].push_back(base + lineBreak);
}

void PDFObjectIndex::ScanRoots(const char* data, std::size_t size, std::size_t from,
                               std::size_t limit, std::uint64_t base) {
  // Every "/Root " starting in this block waits for the first " R" after it.
  const char* end = data + std::min(size, limit + kRoot.size() - 1);
  for (const char* at = FindText(data + from, end, kRoot, 1); at;
       at = FindText(at + 1, end, kRoot, 1)) {
    openRoots_.push_back(base + (at - data));
  }
  const std::uint64_t blockEnd = base + limit;
  while (!openRoots_.empty()) {
    // Every " R" before this block was looked at while the oldest open "/Root " waited.
    std::uint64_t after = std::max(openRoots_.front() + kRoot.size(), base + from);
    if (after >= blockEnd) break;
    const char* rEnd = data + std::min(size, limit + kR.size() - 1);
    const char* r = FindText(data + (after - base), rEnd, kR, 1);
    if (!r) break;
    std::uint64_t rAt = base + (r - data);
    // This " R" is the first after every "/Root " that came before it: the earliest one
    // reaching it gives the catalog; those it is too far for are given up.
    while (!openRoots_.empty() && openRoots_.front() + kRoot.size() <= rAt) {
      std::uint64_t rootAt = openRoots_.front();
      openRoots_.pop_front();
      if (rAt + kR.size() <= rootAt + kRootReach) {
        root_ = RootSite{rootAt, rAt};
        openRoots_.clear();
        return;
      }
    }
  }
  // A "/Root " whose reach ends before the next block cannot be answered any more.
  while (!openRoots_.empty() && openRoots_.front() + kRootReach < blockEnd + kR.size()) {
    openRoots_.pop_front();
  }
}

}  // namespace qndv
