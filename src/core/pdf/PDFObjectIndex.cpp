#include "core/pdf/PDFObjectIndex.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

namespace qndv {
namespace {

// The longest text a pattern checks after its first byte: a line break, two 32-bit
// numbers with their signs, the spaces and "obj". A block's last bytes of that length
// wait for the next block.
constexpr std::size_t kLookahead = 32;

constexpr std::string_view kTrailer = "trailer";
constexpr std::string_view kRoot = "/Root ";
constexpr std::string_view kR = " R";

std::uint64_t KeyOf(PDFObjectInfo ref) {
  return (std::uint64_t{static_cast<std::uint32_t>(ref.number)} << 32) |
         static_cast<std::uint32_t>(ref.generation);
}

// A number exactly as "%d" writes it at `at`: no leading zeros, no plus sign, within 32
// bits. A header written any other way is never searched for, so it is not indexed.
bool ReadCanonicalInt(const char* data, std::size_t size, std::size_t& at, std::int32_t& value) {
  std::size_t i = at;
  bool negative = i < size && data[i] == '-';
  if (negative) ++i;
  std::size_t first = i;
  std::int64_t magnitude = 0;
  while (i < size && data[i] >= '0' && data[i] <= '9' && i - first < 11) {
    magnitude = magnitude * 10 + (data[i] - '0');
    ++i;
  }
  std::size_t digits = i - first;
  if (digits == 0 || (i < size && data[i] >= '0' && data[i] <= '9')) return false;
  if (data[first] == '0' && (digits > 1 || negative)) return false;
  std::int64_t signedValue = negative ? -magnitude : magnitude;
  if (signedValue < INT32_MIN || signedValue > INT32_MAX) return false;
  value = static_cast<std::int32_t>(signedValue);
  at = i;
  return true;
}

const char* FindText(const char* from, const char* end, std::string_view text) {
  if (from >= end) return nullptr;
  return static_cast<const char*>(memmem(from, end - from, text.data(), text.size()));
}

const char* FindByte(const char* from, const char* end, char c) {
  if (from >= end) return nullptr;
  return static_cast<const char*>(std::memchr(from, c, end - from));
}

}  // namespace

void PDFObjectIndex::Build(std::istream& in, std::size_t blockSize) {
  headers_.clear();
  trailers_.clear();
  root_.reset();
  openRoots_.clear();

  blockSize = std::max<std::size_t>(blockSize, 1);
  // Never more than kLookahead bytes are carried over, so one buffer serves every block.
  auto buffer = std::make_unique_for_overwrite<char[]>(kLookahead + blockSize);
  std::size_t kept = 0;  // unscanned bytes carried over from the last block
  std::uint64_t base = 0;
  while (true) {
    in.read(buffer.get() + kept, static_cast<std::streamsize>(blockSize));
    std::size_t size = kept + static_cast<std::size_t>(in.gcount());
    bool atEnd = !in;
    // A pattern that starts near the end of the block is looked at with the next block.
    std::size_t limit = atEnd ? size : size - std::min(size, kLookahead);
    Scan(buffer.get(), size, limit, base);
    if (atEnd) break;
    kept = size - limit;
    std::memmove(buffer.get(), buffer.get() + limit, kept);
    base += limit;
  }
  openRoots_.clear();
}

const std::vector<std::uint64_t>& PDFObjectIndex::Headers(PDFObjectInfo ref) const {
  static const std::vector<std::uint64_t> kNone;
  auto it = headers_.find(KeyOf(ref));
  return it == headers_.end() ? kNone : it->second;
}

void PDFObjectIndex::Scan(const char* data, std::size_t size, std::size_t limit,
                          std::uint64_t base) {
  // Line breaks in file order: the earlier of the next carriage return and line feed.
  const char* end = data + limit;
  const char* cr = FindByte(data, end, '\r');
  const char* lf = FindByte(data, end, '\n');
  while (cr || lf) {
    const char* at = (cr && (!lf || cr < lf)) ? cr : lf;
    ScanLineStart(data, size, static_cast<std::size_t>(at - data), base);
    if (at == cr) {
      cr = FindByte(at + 1, end, '\r');
    } else {
      lf = FindByte(at + 1, end, '\n');
    }
  }
  if (!root_) ScanRoots(data, size, limit, base);
}

void PDFObjectIndex::ScanLineStart(const char* data, std::size_t size, std::size_t at,
                                   std::uint64_t base) {
  std::size_t i = at + 1;
  if (size - i >= kTrailer.size() && std::memcmp(data + i, kTrailer.data(), kTrailer.size()) == 0) {
    trailers_.push_back(base + at);
    return;
  }
  PDFObjectInfo ref;
  if (!ReadCanonicalInt(data, size, i, ref.number)) return;
  if (i >= size || data[i] != ' ') return;
  ++i;
  if (!ReadCanonicalInt(data, size, i, ref.generation)) return;
  constexpr std::string_view kObj = " obj";
  if (size - i < kObj.size() || std::memcmp(data + i, kObj.data(), kObj.size()) != 0) return;
  headers_[KeyOf(ref)].push_back(base + at);
}

void PDFObjectIndex::ScanRoots(const char* data, std::size_t size, std::size_t limit,
                               std::uint64_t base) {
  // Every "/Root " starting in this block waits for the first " R" after it.
  const char* end = data + std::min(size, limit + kRoot.size() - 1);
  for (const char* at = FindText(data, end, kRoot); at; at = FindText(at + 1, end, kRoot)) {
    openRoots_.push_back(base + (at - data));
  }
  const std::uint64_t blockEnd = base + limit;
  while (!openRoots_.empty()) {
    // Every " R" before this block was looked at while the oldest open "/Root " waited.
    std::uint64_t from = std::max(openRoots_.front() + kRoot.size(), base);
    if (from >= blockEnd) break;
    const char* rEnd = data + std::min(size, limit + kR.size() - 1);
    const char* r = FindText(data + (from - base), rEnd, kR);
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
