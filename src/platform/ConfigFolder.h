#pragma once

#include <string>

namespace qndv::platform {

/// The user's configuration folder with a trailing '/': $XDG_CONFIG_HOME when it is an
/// absolute path (the XDG rules ignore a relative one), else the home folder + ".config/".
/// Found afresh on every call, so tests can move it.
std::string ConfigHomeFolder();

/// Creates `path` and every missing parent, new folders with `mode`. True when `path` is a
/// folder afterwards.
bool CreateFolderPath(const std::string& path, unsigned mode = 0700);

}  // namespace qndv::platform
