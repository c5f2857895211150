/*
 * Turns a failed upload into messages for the user. A switch on the upload status picks a resource
 * id and the values that fill its %1, %2 inserts; the front end then shows that message and, when
 * there is one, the transfer's detail text.
 */
#include "core/transport/UploadFailure.h"

#include "core/config/ResourceIds.h"
#include "core/ui/UserInterface.h"

namespace qndv {

namespace {

// The message for a kind of failure, with its inserts; 0 for none.
int MessageFor(const UploadResult& result, const UploadRequest& request,
               std::vector<std::string>& inserts) {
  // Each status decides which request or result fields become inserts; a transfer broken after
  // 4096 of 10000 bytes gives the inserts {"4096", "10000"}.
  switch (result.status) {
    case UploadStatus::kSent:
    case UploadStatus::kCancelled:
      return 0;
    case UploadStatus::kLoginRefused:
      return res::kUploadLoginDenied;
    case UploadStatus::kUnreachable:
      return res::kUploadUnreachable;
    case UploadStatus::kQueueFolderMissing:
      inserts = {request.remoteDirectory};
      return res::kQueueFolderMissing;
    case UploadStatus::kTransferBroken:
      inserts = {std::to_string(result.bytesSent), std::to_string(result.bytesTotal)};
      return res::kTransferBroken;
    case UploadStatus::kRemoteNameRefused:
      inserts = {request.remoteFile, request.remoteDirectory};
      return res::kRemoteNameRefused;
    case UploadStatus::kLocalFileUnreadable:
      inserts = {request.localFile};
      return res::kUploadFileUnreadable;
    case UploadStatus::kInvalidHost:
      inserts = {request.host};
      return res::kUploadHostInvalid;
    case UploadStatus::kInvalidLogin:
      return res::kUploadLoginInvalid;
  }
  // Reached only for a status value outside the listed enumerators, which is treated like success,
  // so nothing is shown.
  return 0;
}

}  // namespace

void ReportUploadFailure(UserInterface& ui, const UploadResult& result,
                         const UploadRequest& request) {
  std::vector<std::string> inserts;
  const int id = MessageFor(result, request, inserts);
  // Without a message id the detail text is dropped too.
  if (id == 0) return;
  ui.ShowMessage(id, MessageIcon::Error, inserts);
  if (!result.detail.empty()) ui.ShowText(result.detail, MessageIcon::Error);
}

}  // namespace qndv
