// PageRender, the converter printer's own program. The PDF converter starts it with a PDF
// and a page range; it prints those pages on the converter printer "QN-DV Printer": one
// multi-page TIFF (CCITT Group 4, as wide-format printers take it) named QNDVConvert.tif in
// the conversion's work folder, on the paper, in the orientation and at the resolution of
// the printer's default device mode, each page fitted to the paper. Ghostscript renders.
//
// The output file is there only when every step worked: a failed or stopped run leaves
// none, not even one from an earlier run, so the converter never takes old pages for new.

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "Ghostscript.h"
#include "PrintSetup.h"
#include "core/pdf/ConvertWorkFolder.h"
#include "core/pdf/PageRenderCommand.h"
#include "platform/ConfigFolder.h"
#include "platform/DriverPapers.h"
#include "platform/InstalledPrinters.h"
#include "platform/PrinterDeviceMode.h"

namespace qndv::pagerender {
namespace {

// A PDF's header may stand anywhere in its first kilobyte.
bool IsPdfFile(const std::string& path, std::string* error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *error = path + ": " + std::strerror(errno);
    return false;
  }
  char head[1024];
  ssize_t n = ::read(fd, head, sizeof head);
  ::close(fd);
  if (n < 0) {
    *error = path + ": " + std::strerror(errno);
    return false;
  }
  if (std::string(head, static_cast<size_t>(n)).find("%PDF-") == std::string::npos) {
    *error = path + " is not a PDF file";
    return false;
  }
  return true;
}

bool RemoveIfThere(const std::string& path, std::string* error) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  *error = "cannot remove " + path + ": " + std::strerror(errno);
  return false;
}

std::optional<PrintSetup> ConverterPrintSetup(std::string* error) {
  std::optional<platform::DeviceMode> mode =
      platform::LoadDeviceMode(platform::kConverterPrinterName, error);
  if (!mode && !error->empty()) return std::nullopt;
  // Never set up: the printer prints with its driver's default.
  return PrintSetup::From(mode.value_or(platform::DriverDefaultDeviceMode()),
                          platform::ConverterPapers(), error);
}

bool Render(const PageRenderRequest& request, std::string* error) {
  std::string folder = ConvertWorkFolder();
  if (folder.empty()) {
    *error = "no documents folder: the home folder is not known";
    return false;
  }
  if (!platform::CreateFolderPath(folder)) {
    *error = "cannot create the work folder " + folder;
    return false;
  }
  std::string output = folder + kConverterOutputName;
  if (!RemoveIfThere(output, error) || !IsPdfFile(request.pdfPath, error)) return false;
  std::optional<PrintSetup> setup = ConverterPrintSetup(error);
  if (!setup) return false;

  // Ghostscript writes to a file of its own that becomes the output only when complete. It
  // ends in ".tif" so that the converter's clearing of the work folder takes it too, should
  // this program be killed outright.
  std::string partial = folder + "QNDVConvert.XXXXXX.tif";
  int fd = ::mkstemps(partial.data(), 4);
  if (fd < 0) {
    *error = "cannot create a file in " + folder + ": " + std::strerror(errno);
    return false;
  }
  ::close(fd);
  bool done = Ghostscript::Run(Ghostscript::Arguments(request, *setup, partial), error);
  struct stat st {};
  if (done && (::stat(partial.c_str(), &st) != 0 || st.st_size == 0)) {
    *error =
        "Ghostscript printed no page: the PDF has no page " + std::to_string(request.firstPage);
    done = false;
  }
  if (done && ::rename(partial.c_str(), output.c_str()) != 0) {
    *error = "cannot rename the output to " + output + ": " + std::strerror(errno);
    done = false;
  }
  if (!done) ::unlink(partial.c_str());
  return done;
}

}  // namespace
}  // namespace qndv::pagerender

int main(int argc, char** argv) {
  using namespace qndv;
  pagerender::Ghostscript::CatchStopSignals();
  std::optional<PageRenderRequest> request =
      ParsePageRenderArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (!request) {
    std::fprintf(stderr,
                 "usage: PageRender PDF FIRST-PAGE LAST-PAGE\n"
                 "Prints pages FIRST-PAGE to LAST-PAGE (from 1) of PDF on the converter "
                 "printer \"%s\".\n",
                 platform::kConverterPrinterName);
    return kPageRenderUsage;
  }
  std::string error;
  if (pagerender::Render(*request, &error)) return kPageRenderDone;
  std::fprintf(stderr, "PageRender: %s\n", error.c_str());
  if (int stop = pagerender::Ghostscript::StopSignal()) {
    // Cleaned up: now end as the stop asked, so whoever stopped us sees it.
    ::signal(stop, SIG_DFL);
    ::raise(stop);
  }
  return kPageRenderFailed;
}
