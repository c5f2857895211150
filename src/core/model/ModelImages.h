#pragma once

namespace qndv {

// The image strips that the settings pages draw beside the model description's lists.
// Each bitmap is cut into images of kImageStripWidth pixels; white is transparent.

/// Pen grid: pen colours.
inline constexpr int kPenImageStrip = 152;
/// Stamp pages: stamp colours.
inline constexpr int kStampImageStrip = 184;
/// Colour page: replacement colours.
inline constexpr int kColorImageStrip = 194;

inline constexpr int kImageStripWidth = 48;
inline constexpr unsigned kImageStripTransparent = 0xFFFFFF;

}  // namespace qndv
