/*
 * Decides which typed characters the whole-number spin's edit field takes.
 */
#include "core/controls/EditWithSpinFilter.h"

namespace qndv {

bool EditWithSpinAccepts(char32_t c) { return (c >= U'0' && c <= U'9') || c < 32; }

}  // namespace qndv
