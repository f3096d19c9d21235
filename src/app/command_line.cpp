#include "app/command_line.h"

#include <getopt.h>

#include "game/web_site.h"
#include "state/version.h"

namespace {

constexpr char kUsage[] =
    "Usage: dunkadoo [--quit | --help | --version]\n"
    "Shoot baskets on your desktop: drag the ball, throw it into the net.\n"
    "\n"
    "  --quit      close the running game (its options are kept)\n"
    "  --help      show this help and exit\n"
    "  --version   show the version and the web-site address and exit\n"
    "\n"
    "Exit status: 0 when the game ends, 1 when it cannot reach the desktop\n"
    "or --quit finds no running game, 2 for a wrong command line.\n";

CommandLine Wrong(const char* what, const std::string& which) {
  return {Command::Exit, kUsageExitCode, "", "dunkadoo: " + std::string(what) + " '" + which + "'\n" + kUsage};
}

// "dunkadoo 3.07" (VersionText starts with a blank) and the web-site
// address the game would use.
std::string VersionMessage() {
  ReadWebSiteAddress();
  return "dunkadoo" + VersionText(kGameVersion) + "\n" + WebSiteAddress + "\n";
}

}  // namespace

CommandLine ReadCommandLine(int argc, char** argv) {
  enum { kHelp = 'h', kVersion = 'V', kQuit = 'q' };
  static const option kOptions[] = {
      {"help", no_argument, nullptr, kHelp},
      {"version", no_argument, nullptr, kVersion},
      {"quit", no_argument, nullptr, kQuit},
      {nullptr, 0, nullptr, 0},
  };
  CommandLine line;
  // getopt_long keeps its place in globals: start again from the first
  // argument on every call ("+": stop at the first argument that is not an
  // option), and give our own messages, not its.
  optind = 0;
  opterr = 0;
  for (;;) {
    const int word = optind > 0 ? optind : 1;  // the argument being read
    const int c = getopt_long(argc, argv, "+", kOptions, nullptr);
    if (c == -1) break;
    switch (c) {
      case kHelp: return {Command::Exit, 0, kUsage, ""};
      case kVersion: return {Command::Exit, 0, VersionMessage(), ""};
      case kQuit: line.command = Command::Quit; break;
      default: {
        // A long option is named by its whole word (a value included); a
        // short one by its letter, as it may share its word with others.
        const bool isLong = argv[word][0] == '-' && argv[word][1] == '-';
        return Wrong("unknown option", isLong ? std::string(argv[word]) : std::string{'-', char(optopt)});
      }
    }
  }
  if (optind < argc) return Wrong("unexpected argument", argv[optind]);
  return line;
}
