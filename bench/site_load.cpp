// site-load URLS SECONDS CLIENTS ACCEPTED.txt: CLIENTS threads on loopback,
// each with its own kept-alive connection to one of the comma-separated
// servers in turn, read the world-wide tables and post transfers for
// SECONDS. One post in four sends a text again that was already accepted,
// which must not store anything twice. Prints requests per second and
// latencies; writes every accepted entry ("category name score") to
// ACCEPTED.txt for the caller to find in the database.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "transfer/transfer_build.h"

namespace {

using Clock = std::chrono::steady_clock;

// One entry of a post the server answered with 200. `category` is the entry's index, 0 to 2, in
// the `leaders` array it was sent in.
struct Accepted {
  std::string name;
  int category, score;
};

// Written by one client thread alone and read by `main` only after the join, so it needs no lock.
struct ClientResult {
  std::vector<double> readMs, postMs;
  std::vector<Accepted> accepted;
  long failures = 0;
};

// An empty part between two separators is kept, but one after a final separator is not: "a,,b"
// gives three parts, "a," just one.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

// Sorts its own copy, so the caller's order stays. The index is cut to a whole number and capped
// at the last value: for 150 values, p 0.99 gives 148.5, so index 148, the second largest.
double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, std::size_t(p * double(values.size())))];
}

void RunClient(const std::string& url, int id, Clock::time_point end, ClientResult* out) {
  httplib::Client client(url);
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  client.set_read_timeout(30);
  // Seeded from the id, so a client draws the same numbers in every run while clients differ from
  // each other.
  std::mt19937 random(unsigned(id) * 7919u + 1);
  std::vector<std::string> sentBefore;
  // The time is checked only between requests, so one begun just before `end` still runs to its
  // answer or timeout.
  for (int sequence = 0; Clock::now() < end; ++sequence) {
    const bool post = random() % 4 == 0;
    const auto start = Clock::now();
    if (!post) {
      auto response = client.Get("/HighScor.htm");
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      if (response && response->status == 200) {
        out->readMs.push_back(ms);
      } else {
        ++out->failures;
      }
      continue;
    }
    std::string text;
    std::vector<Accepted> entries;
    // `entries` stays empty for a repeated text, so its entries are not listed as accepted a
    // second time.
    if (!sentBefore.empty() && random() % 4 == 0) {
      text = sentBefore[random() % sentBefore.size()];
    } else {
      // Unique within a run: client 3 at sequence 12 sends "c3s12a", "c3s12b" and "c3s12c". The
      // "s" keeps client 1, sequence 23 apart from client 12, sequence 3.
      const std::string name = "c" + std::to_string(id) + "s" + std::to_string(sequence);
      const TransferLeader leaders[3] = {{name + "a", int(1 + random() % 90), 41},
                                         {name + "b", int(20 + random() % 500), 56},
                                         {name + "c", int(3 + random() % 60), 9}};
      text = TransferText(leaders, "ABCDEFGHIJKLM");
      // A score at the default leader's goes as "no result" and is not stored.
      for (int c = 0; c < 3; ++c)
        if (leaders[c].score != leaders[c].defaultLeaderScore)
          entries.push_back({leaders[c].name, c, leaders[c].score});
    }
    auto response = client.Post("/Transfer.htm", httplib::Params{{"transfer", text}});
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (response && response->status == 200) {
      out->postMs.push_back(ms);
      // Empty for a repeat, or when all three scores equalled their defaults; such a text isn't
      // added to `sentBefore`.
      if (!entries.empty()) {
        sentBefore.push_back(text);
        out->accepted.insert(out->accepted.end(), entries.begin(), entries.end());
      }
    } else {
      ++out->failures;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fputs("usage: site-load URL[,URL...] SECONDS CLIENTS ACCEPTED.txt\n", stderr);
    return 2;
  }
  const std::vector<std::string> urls = Split(argv[1], ',');
  const int seconds = std::clamp(std::atoi(argv[2]), 1, 120), clients = std::clamp(std::atoi(argv[3]), 1, 500);
  // Sized before the threads start and not resized after, since each thread holds a pointer to its
  // element.
  std::vector<ClientResult> results(static_cast<std::size_t>(clients));
  std::vector<std::thread> threads;
  const auto start = Clock::now(), end = start + std::chrono::seconds(seconds);
  // Servers are dealt out in turn: five clients on two servers make three and two.
  for (int i = 0; i < clients; ++i)
    threads.emplace_back(RunClient, urls[std::size_t(i) % urls.size()], i, end, &results[std::size_t(i)]);
  for (std::thread& t : threads) t.join();
  // Measured after the joins, so the rate also covers the time of requests that ran past `end`.
  const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

  std::vector<double> reads, posts, all;
  long failures = 0;
  std::ofstream accepted(argv[4]);
  for (const ClientResult& r : results) {
    reads.insert(reads.end(), r.readMs.begin(), r.readMs.end());
    posts.insert(posts.end(), r.postMs.begin(), r.postMs.end());
    failures += r.failures;
    for (const Accepted& a : r.accepted) accepted << a.category << ' ' << a.name << ' ' << a.score << '\n';
  }
  // Holds successful requests only; failures are counted apart and enter neither the rate nor the
  // latencies.
  all = reads;
  all.insert(all.end(), posts.begin(), posts.end());
  std::printf("%d clients, %zu server(s), %.1f s: %zu requests, %.0f requests/s, %ld failed\n", clients, urls.size(),
              elapsed, all.size(), double(all.size()) / elapsed, failures);
  std::printf("  all:   p50 %.2f ms  p99 %.2f ms\n", Percentile(all, 0.5), Percentile(all, 0.99));
  std::printf("  reads: %zu, p50 %.2f ms  p99 %.2f ms\n", reads.size(), Percentile(reads, 0.5),
              Percentile(reads, 0.99));
  std::printf("  posts: %zu, p50 %.2f ms  p99 %.2f ms\n", posts.size(), Percentile(posts, 0.5),
              Percentile(posts, 0.99));
  return 0;
}
