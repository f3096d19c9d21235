// The site's pages and forms on an HTTP server: the routes, the limits on
// what a request may carry, and one log line per request.
#pragma once

#include <httplib.h>

#include "rate_limit.h"
#include "store.h"

// Request bodies above this are refused before they are read whole.
constexpr std::size_t kBodyLimit = 64 * 1024;

void SetUpSite(httplib::Server& server, Store& store, RateLimiter& limiter);
