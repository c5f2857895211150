#pragma once

namespace qndv {

struct ResourceText {
  int id;
  const char* text;
};

/// The built-in English texts, one per resource string id the program shows.
extern const ResourceText kResourceTexts[];
extern const int kResourceTextCount;

}  // namespace qndv
