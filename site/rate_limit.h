// Form posts per client address: a bucket of `burst` posts that refills at
// `perMinute`; a post that finds the bucket empty is refused (HTTP 429).
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;
  // perMinute 0 turns the limit off.
  explicit RateLimiter(int perMinute) : perMinute_(perMinute), burst_(perMinute) {}
  // True when the client may post now (and counts the post); otherwise the
  // seconds until it may.
  bool Allow(const std::string& client, Clock::time_point now, int* retryAfterSeconds);

 private:
  struct Bucket {
    double tokens;
    Clock::time_point updated;
  };
  int perMinute_;
  double burst_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};
