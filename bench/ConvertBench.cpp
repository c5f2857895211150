// Converts one PDF through PDFConverter, as a send does for a printer without the
// PS/PDF option, and prints the wall time in seconds and the TIFF files made.
//
//   bench_convert FILE.pdf RESOLUTION
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/errorlog/ErrorLog.h"
#include "core/joblist/CPrintJob.h"
#include "core/pdf/PDFConverter.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_convert FILE.pdf RESOLUTION\n");
    return 2;
  }
  qndv::ErrorLog log;
  qndv::CPrintJob source, sendList;
  auto entry = std::make_unique<qndv::CPrintData>();
  std::string path = argv[1];
  entry->SetFile(path.substr(path.rfind('/') + 1), path);
  entry->SetFormatName("PDF");
  source.Add(std::move(entry));
  qndv::PDFConverter converter(log, nullptr);
  auto start = std::chrono::steady_clock::now();
  int result = converter.Convert(source, sendList, 0, false, "", std::atoi(argv[2]));
  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%.3f %d\n", seconds, sendList.GetCount());
  converter.ClearOutput();
  return result == 1 ? 0 : 1;
}
