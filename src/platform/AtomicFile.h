#pragma once

#include <string>
#include <string_view>

namespace qndv::platform {

/// Replaces the file at `path` with `contents`: writes a temporary file beside it and
/// renames it into place, so readers see either the old file or the new one, never a
/// half-written one. A new file gets `newFileMode`; an existing file keeps its mode.
/// Returns false (and leaves the old file as it was) on any failure; `error` gets why.
bool ReplaceFileContents(const std::string& path, std::string_view contents,
                         unsigned newFileMode = 0644, std::string* error = nullptr);

/// Reads a whole small file (configuration, not job payloads). False when it cannot.
bool ReadSmallFile(const std::string& path, std::string& contents);

}  // namespace qndv::platform
