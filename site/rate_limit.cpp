/*
 * Gives each client string a bucket of tokens: a call adds the tokens earned since the client's
 * last call, then spends one or reports how long to wait. The mutex guards the table through the
 * whole call.
 */
#include "rate_limit.h"

#include <algorithm>
#include <cmath>

namespace {
// Past this many addresses the full buckets are forgotten, so a flood of
// addresses cannot grow the table without end.
constexpr std::size_t kRememberedClients = 10000;
}  // namespace

bool RateLimiter::Allow(const std::string& client, Clock::time_point now, int* retryAfterSeconds) {
  if (perMinute_ <= 0) return true;
  const double perSecond = perMinute_ / 60.0;
  std::lock_guard<std::mutex> lock(mutex_);
  if (buckets_.size() > kRememberedClients) {
    for (auto it = buckets_.begin(); it != buckets_.end();) {
      const double seconds = std::chrono::duration<double>(now - it->second.updated).count();
      it = it->second.tokens + seconds * perSecond >= burst_ ? buckets_.erase(it) : std::next(it);
    }
  }
  auto [it, fresh] = buckets_.try_emplace(client, Bucket{burst_, now});
  Bucket& bucket = it->second;
  if (!fresh) {
    const double seconds = std::chrono::duration<double>(now - bucket.updated).count();
    bucket.tokens = std::min(burst_, bucket.tokens + std::max(0.0, seconds) * perSecond);
    bucket.updated = now;
  }
  // Less than one whole token means a wait, rounded up: at 30 a minute and 0.25 tokens left, 0.75
  // / 0.5 = 1.5 gives 2 seconds.
  if (bucket.tokens >= 1) {
    bucket.tokens -= 1;
    return true;
  }
  *retryAfterSeconds = std::max(1, int(std::ceil((1 - bucket.tokens) / perSecond)));
  return false;
}
