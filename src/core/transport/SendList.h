#pragma once

namespace qndv {

class CPrintJob;

/// Fills `sendList` (the job list's attributes, no entries yet) with copies of the
/// entries of `source`, in order. PDF files go as they are while no PDF converter is
/// installed. Returns 0 when the list was built, -1 when the user abandoned it.
int BuildSendList(const CPrintJob& source, CPrintJob& sendList);

}  // namespace qndv
