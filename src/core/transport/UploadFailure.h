#pragma once

#include "core/transport/FtpUpload.h"

namespace qndv {

class UserInterface;

/// Tells the user why the upload of `request` failed: the message chosen by the kind of
/// failure (never by libcurl's wording), then libcurl's own text as one detail line.
/// Nothing for kSent and kCancelled.
void ReportUploadFailure(UserInterface& ui, const UploadResult& result,
                         const UploadRequest& request);

}  // namespace qndv
