#include "core/pdf/ConvertWorkFolder.h"

#include "platform/DocumentsFolder.h"

namespace qndv {

std::string ConvertWorkFolder() {
  std::string documents = platform::UserDocumentsFolder();
  // Without a home folder there is nowhere the user would look; never the current folder.
  return documents.empty() ? std::string() : documents + "Merrow Tavrin/QN-Dravelle/ConvertData/";
}

}  // namespace qndv
