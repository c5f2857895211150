#pragma once

#include <string>

namespace qndv::platform {

/// The user's documents folder with a trailing '/': what `xdg-user-dir DOCUMENTS` answers
/// when that program is installed and names a folder of its own, else $HOME/Documents/.
/// An answer of the home folder itself means the user has no documents folder set up
/// (xdg-user-dirs writes $HOME for a folder it disabled), so it falls back too. Empty when
/// not even the home folder is known.
std::string UserDocumentsFolder();

}  // namespace qndv::platform
