#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace qndv::test {

/// A PDF file written as text by a test: objects, then a cross-reference table and a
/// trailer per section, so that the file is valid for every PDF tool. Each Trailer()
/// closes a section; objects added after it form an incremental update.
class PdfText {
 public:
  explicit PdfText(std::string header = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n") : text_(header) {}

  /// Adds "number 0 obj\n" + body + "\nendobj\n".
  PdfText& Object(int number, const std::string& body) {
    section_.push_back({number, text_.size()});
    if (number + 1 > size_) size_ = number + 1;
    text_ += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
    return *this;
  }

  /// Ends the section: its cross-reference table, "trailer" with `entries` (plus /Size and,
  /// after the first section, /Prev), "startxref" and "%%EOF".
  PdfText& Trailer(const std::string& entries = "/Root 1 0 R") {
    std::size_t xref = text_.size();
    text_ += "xref\n";
    if (previousXref_ == 0) text_ += "0 1\n0000000000 65535 f \n";
    for (const auto& [number, offset] : section_) {
      char line[32];
      std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
      text_ += std::to_string(number) + " 1\n" + line;
    }
    text_ += "trailer\n<< " + entries + " /Size " + std::to_string(size_);
    if (previousXref_ != 0) text_ += " /Prev " + std::to_string(previousXref_);
    text_ += " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    previousXref_ = xref;
    section_.clear();
    return *this;
  }

  const std::string& Text() const { return text_; }

  /// Writes the text to `path` and returns the path.
  std::string WriteTo(const std::string& path) const {
    WriteFile(path, text_);
    return path;
  }

 private:
  std::string text_;
  std::vector<std::pair<int, std::size_t>> section_;
  int size_ = 1;
  std::size_t previousXref_ = 0;
};

/// Runs a PDF tool of the system (gs, qpdf, pdfinfo) for at most a minute.
inline ProcessResult RunTool(const std::string& tool, std::vector<std::string> args) {
  args.insert(args.begin(), {"/usr/bin/timeout", "60", "/usr/bin/" + tool});
  return RunProgram(args);
}

/// True when /usr/bin has `tool`.
inline bool HaveTool(const std::string& tool) { return FileExists("/usr/bin/" + tool); }

}  // namespace qndv::test
