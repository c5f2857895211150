#include "core/transport/SendList.h"

#include <memory>

#include "core/joblist/CPrintJob.h"

namespace qndv {

int BuildSendList(const CPrintJob& source, CPrintJob& sendList) {
  for (int i = 0; i < source.GetCount(); ++i) {
    sendList.Add(std::make_unique<CPrintData>(*source.GetAt(i)));
  }
  return 0;
}

}  // namespace qndv
