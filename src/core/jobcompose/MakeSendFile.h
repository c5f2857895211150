#pragma once

#include <string>

namespace qndv {

class CPrintJob;
class JobFile;
struct ComposeContext;

/// What composition returns when the user cancelled it.
inline constexpr const char* kComposeCancelled = "CANCEL";

/// Composes the PJL job file for `job`: header, the printer settings, each document
/// with its own lines and bytes, reprints by reference, end of job. Returns the path of
/// the new job file (the caller owns it), "" when composition failed (the user has been
/// told), or kComposeCancelled. Only on success does a file remain.
std::string MakeSendFile(CPrintJob& job, const ComposeContext& ctx);

/// Copies the job's first document, a ready-made PJL job, into a new job file
/// unchanged. Results as MakeSendFile.
std::string MakeRawSendFile(CPrintJob& job, const ComposeContext& ctx);

/// A new job identifier: 32 upper-case hexadecimal digits of a random GUID, or
/// "QN-Dravelle" when no random bytes can be had.
std::string CreateJobId();

/// Names the `pages` documents that end before `endIndex` again, `copies` - 1 times, so
/// that the printer prints the files of a converted document again without their data.
void WriteReferenceReprints(int copies, int pages, const CPrintJob& job, int endIndex,
                            JobFile& file);

}  // namespace qndv
