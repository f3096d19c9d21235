// The server's command line.
#pragma once

#include <optional>
#include <string>

struct SiteOptions {
  std::string host = "127.0.0.1";
  int port = 8080;
  std::string dataFolder = "dunkadoo-site-data";  // the SQLite file's folder
  std::string databaseUrl;                        // postgresql://...; empty: SQLite
  int postsPerMinute = 10;                        // per client address; 0: no limit
  bool help = false, version = false;
};

// The options, or nothing with *error saying what is wrong.
std::optional<SiteOptions> ParseCommandLine(int argc, const char* const* argv, std::string* error);
extern const char* const kSiteUsage;
