/*
 * Turns the program's arguments into a SiteOptions, or into an error text and no options at all.
 * The parser starts from the struct's defaults and walks the arguments once, left to right, so an
 * option given twice keeps its last value. Two helpers read numbers and the host and port pair;
 * they answer only true or false, and the parser words the message. The usage text repeats the
 * defaults by hand and must change along with them.
 */
#include "command_line.h"

#include <charconv>
#include <string_view>

const char* const kSiteUsage =
    "usage: dunkadoo-site [OPTION]...\n"
    "The game's web site: world-wide high scores, the score transfer page and\n"
    "the suggestion page.\n"
    "\n"
    "  --listen HOST:PORT   address to serve on (default 127.0.0.1:8080;\n"
    "                       [::1]:8080 for IPv6; port 0 picks a free one)\n"
    "  --data DIR           folder of the SQLite database, created when missing\n"
    "                       (default ./dunkadoo-site-data)\n"
    "  --database URL       use PostgreSQL instead: postgresql://USER@HOST:PORT/DB\n"
    "  --post-limit N       form posts a client address may make per minute\n"
    "                       (default 10; 0 for no limit)\n"
    "  --help               show this help and exit\n"
    "  --version            show the version and exit\n"
    "\n"
    "One line per request goes to standard error. SIGTERM or SIGINT ends the\n"
    "server once the requests in progress are answered.\n";

namespace {

// from_chars stops at the first character that is not part of the number, so the end check is what
// refuses "80x". *value is written only on success.
bool ParseNumber(std::string_view text, int low, int high, int* value) {
  int parsed = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (problem != std::errc() || end != text.data() + text.size() || parsed < low || parsed > high) return false;
  *value = parsed;
  return true;
}

bool ParseListen(std::string_view text, SiteOptions* options) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  std::string_view host = text.substr(0, colon);
  // The last colon ends the host, so "[::1]:8080" arrives here as "[::1]" and goes on as "::1"
  // with port 8080.
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  if (host.empty() || !ParseNumber(text.substr(colon + 1), 0, 65535, &options->port)) return false;
  options->host = std::string(host);
  return true;
}

}  // namespace

std::optional<SiteOptions> ParseCommandLine(int argc, const char* const* argv, std::string* error) {
  SiteOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // The walk goes on after --help, so an unknown option behind it is still an error.
    if (arg == "--help") {
      options.help = true;
      continue;
    }
    if (arg == "--version") {
      options.version = true;
      continue;
    }
    if (arg != "--listen" && arg != "--data" && arg != "--database" && arg != "--post-limit") {
      *error = "unknown option " + std::string(arg);
      return std::nullopt;
    }
    if (i + 1 == argc) {
      *error = std::string(arg) + " needs a value";
      return std::nullopt;
    }
    // The step past the value keeps it from being read as an option: "--data --help" names a
    // folder called "--help".
    const std::string_view value = argv[++i];
    if (arg == "--listen" && !ParseListen(value, &options)) {
      *error = "--listen takes HOST:PORT, not " + std::string(value);
      return std::nullopt;
    }
    if (arg == "--data") {
      if (value.empty()) {
        *error = "--data needs a folder";
        return std::nullopt;
      }
      options.dataFolder = value;
    }
    if (arg == "--database") {
      if (value.substr(0, 13) != "postgresql://" && value.substr(0, 11) != "postgres://") {
        *error = "--database takes a postgresql:// URL";
        return std::nullopt;
      }
      options.databaseUrl = value;
    }
    if (arg == "--post-limit" && !ParseNumber(value, 0, 1000000, &options.postsPerMinute)) {
      *error = "--post-limit takes a number of posts per minute";
      return std::nullopt;
    }
  }
  return options;
}
