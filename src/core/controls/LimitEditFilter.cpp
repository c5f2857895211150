/*
 * Maps a filter mode and a typed character to whether the limited field takes it.
 */
#include "core/controls/LimitEditFilter.h"

namespace qndv {

bool LimitEditAccepts(int filterMode, char32_t c, char32_t blockedChar) {
  switch (filterMode) {
    case 1:
      return c <= 127;
    case 2:
      return c != blockedChar;
    default:
      return true;
  }
}

}  // namespace qndv
