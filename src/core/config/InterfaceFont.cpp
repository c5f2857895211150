#include "core/config/InterfaceFont.h"

#include <charconv>

#include "core/config/ResourceStrings.h"

namespace qndv {

namespace {
constexpr int kFontFaceId = 108;
constexpr int kFontSizeId = 109;
constexpr int kDefaultTenths = 90;
}  // namespace

InterfaceFont GetInterfaceFont() {
  InterfaceFont font;
  font.faceName = Resources().Get(kFontFaceId);
  const std::string size = Resources().Get(kFontSizeId);
  int tenths = 0;
  auto [end, ec] = std::from_chars(size.data(), size.data() + size.size(), tenths);
  // A size of 0 or below would give an unreadable font: the default stands in for it.
  font.tenthsOfPoint =
      (ec == std::errc() && end != size.data() && tenths > 0) ? tenths : kDefaultTenths;
  return font;
}

}  // namespace qndv
