/*
 * Builds the user guide's path by appending a fixed relative path to the program folder.
 */
#include "core/config/HelpFile.h"

#include "core/config/ProgramFolder.h"

namespace qndv {

std::string HelpFilePath() { return GetProgramFolder() + "help/index.html"; }

}  // namespace qndv
