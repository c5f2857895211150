#pragma once

#include <span>
#include <string>
#include <vector>

namespace qndv {

class ResourceStrings;

/// A colour the settings pages offer: its name's resource string and the word a
/// settings file stores. Pages map a chosen name to its word by position.
struct ColorName {
  int stringId;
  const char* word;
};

/// The pen and colour pages' colours: white, black, red.
std::span<const ColorName> PenColorNames();

/// The stamp pages' colours: black, red, gray.
std::span<const ColorName> StampColorNames();

/// The texts of `names` in `strings`, in order.
std::vector<std::string> ColorLabels(std::span<const ColorName> names,
                                     const ResourceStrings& strings);

}  // namespace qndv
