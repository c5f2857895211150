#include <iostream>
#include <string>
#include <vector>

#include "ProductVersion.h"
#include "cli/ComposeCommand.h"

namespace {

constexpr const char* kHelp = R"(Usage: qndv COMMAND [OPTIONS]

Sends plot files to wide-format printers as PJL jobs.

Commands:
  compose    compose the job file a printer would receive (qndv compose --help)
  version    print the program's version

Messages appear on stderr as "[ID] text".
)";

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "-h" || args[0] == "--help" || args[0] == "help") {
    std::cout << kHelp;
    return args.empty() ? qndv::cli::kExitUsage : qndv::cli::kExitOk;
  }
  std::string command = args[0];
  args.erase(args.begin());
  if (command == "compose") return qndv::cli::RunCompose(args);
  if (command == "version" || command == "--version") {
    std::cout << "qndv " << qndv::kVersionMajor << "." << qndv::kVersionMinor << "."
              << qndv::kVersionPatch << std::endl;
    return qndv::cli::kExitOk;
  }
  std::cerr << "qndv: unknown command \"" << command << "\" (qndv --help lists them)" << std::endl;
  return qndv::cli::kExitUsage;
}
