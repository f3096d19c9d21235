// dunkadoo-site: the game's web site as one small server.
#include <httplib.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "command_line.h"
#include "site_server.h"

namespace {

// Threads that answer requests: enough that slow clients do not hold up the
// rest; each borrows a database connection only while it answers.
constexpr std::size_t kWorkerThreads = 64;

std::string UrlOf(const SiteOptions& options, int port) {
  const bool ipv6 = options.host.find(':') != std::string::npos;
  return "http://" + (ipv6 ? "[" + options.host + "]" : options.host) + ":" + std::to_string(port) + "/";
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const std::optional<SiteOptions> options = ParseCommandLine(argc, argv, &error);
  if (!options) {
    std::fprintf(stderr, "dunkadoo-site: %s\n%s", error.c_str(), kSiteUsage);
    return 2;
  }
  if (options->help) {
    std::fputs(kSiteUsage, stdout);
    return 0;
  }
  if (options->version) {
    std::printf("dunkadoo-site %s\n", DUNKADOO_VERSION);
    return 0;
  }

  // SIGTERM and SIGINT are taken by one thread that stops the server; the
  // others never see them. A closed connection must not end the program.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  std::unique_ptr<Store> store;
  try {
    store =
        options->databaseUrl.empty() ? OpenSqliteStore(options->dataFolder) : OpenPostgresStore(options->databaseUrl);
  } catch (const StoreError& e) {
    std::fprintf(stderr, "dunkadoo-site: %s\n", e.what());
    return 1;
  }
  RateLimiter limiter(options->postsPerMinute);
  httplib::Server server;
  server.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
  SetUpSite(server, *store, limiter);

  const int port = options->port == 0                                  ? server.bind_to_any_port(options->host)
                   : server.bind_to_port(options->host, options->port) ? options->port
                                                                       : -1;
  if (port <= 0) {
    std::fprintf(stderr, "dunkadoo-site: cannot listen on %s:%d\n", options->host.c_str(), options->port);
    return 1;
  }
  std::printf("dunkadoo-site: serving %s (%s)\n", UrlOf(*options, port).c_str(),
              options->databaseUrl.empty() ? ("SQLite in " + options->dataFolder).c_str() : "PostgreSQL");
  std::fflush(stdout);

  // A signal may come before the server runs, so the stop is repeated until
  // it has taken. When the server ends for another reason, the waiting
  // thread is woken with a signal of its own, so it never outlives the server.
  std::atomic<bool> listening{true};
  std::thread stopper([&server, &listening, stopSignals] {
    int signalNumber = 0;
    sigwait(&stopSignals, &signalNumber);
    while (listening) {
      server.stop();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  const bool ok = server.listen_after_bind();
  listening = false;
  pthread_kill(stopper.native_handle(), SIGTERM);
  stopper.join();
  // The requests in progress have been answered; every stored transfer was
  // committed before its page went out.
  store.reset();
  std::fputs("dunkadoo-site: stopped\n", stderr);
  return ok ? 0 : 1;
}
