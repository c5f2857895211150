#pragma once

#include <string>

namespace qndv::platform {

/// The folder for temporary files: $TMPDIR when set and not empty, else /tmp.
std::string TempDirectory();

/// Creates a new, empty, uniquely named file "<dir>/<prefix>XXXXXX" with mode 0600.
/// Returns the open descriptor and its path, or -1 with errno set.
int CreateTempFile(const std::string& dir, const std::string& prefix, std::string& path);

}  // namespace qndv::platform
