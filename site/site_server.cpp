/*
 * Registers the site's routes on the HTTP server and answers them with pages and one picture. A
 * form post passes the rate limiter, then has its text checked: refused input gets a 422 page,
 * accepted input goes to the store before the answer page is built. A StoreError from a handler
 * becomes a 503 page, other exceptions a 500 one. The pre-routing hook and the logger share a
 * per-thread start time, from which the log line takes its duration.
 */
#include "site_server.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "ball_picture.h"
#include "pages.h"
#include "text.h"

namespace {

using Clock = std::chrono::steady_clock;

// Pages load nothing but the ball picture and their own style sheet, and
// post only to this site.
constexpr const char* kContentPolicy =
    "default-src 'none'; img-src 'self'; style-src 'unsafe-inline'; form-action 'self'; "
    "frame-ancestors 'none'; base-uri 'none'";

// Set by the pre-routing hook and read by LogRequest. The server handles and logs a request on one
// thread, so requests running at once don't overwrite each other's start. The zero time point
// means that no start was noted.
thread_local Clock::time_point requestStart{};

void SendPage(httplib::Response& res, int status, const std::string& html) {
  res.status = status;
  res.set_header("Cache-Control", "no-cache");
  res.set_header("Content-Security-Policy", kContentPolicy);
  res.set_header("X-Content-Type-Options", "nosniff");
  res.set_header("Referrer-Policy", "no-referrer");
  res.set_content(html, "text/html; charset=utf-8");
}

void LogRequest(const httplib::Request& req, const httplib::Response& res) {
  static std::mutex mutex;
  char when[32];
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%SZ", &utc);
  char took[32] = "-";
  // A request turned away before the pre-routing hook has no start and is logged with "-".
  // Clearing the start keeps such a request from taking over the time of the one before it on this
  // thread.
  if (requestStart != Clock::time_point{}) {
    std::snprintf(took, sizeof took, "%.2fms",
                  std::chrono::duration<double, std::milli>(Clock::now() - requestStart).count());
    requestStart = {};
  }
  const std::string line = std::string(when) + " " + PrintableForLog(req.remote_addr) + " " +
                           PrintableForLog(req.method) + " " + PrintableForLog(req.path) + " " +
                           std::to_string(res.status) + " " + took + "\n";
  // The line is put together before the lock is taken, so threads wait only for the write itself
  // and their lines don't mix.
  std::lock_guard<std::mutex> lock(mutex);
  std::fputs(line.c_str(), stderr);
}

// Up to three entry ids from "?mine=1,2,3"; anything else is ignored.
std::set<long long> MineOf(const httplib::Request& req) {
  std::set<long long> mine;
  const std::string list = req.get_param_value("mine");
  long long id = 0;
  bool digits = false;
  // Runs one step past the end, so that a number closing the list is stored like one followed by a
  // comma: "12,x,7" gives 7 and 12.
  for (std::size_t i = 0; i <= list.size() && mine.size() < kTransferCategories; ++i) {
    // The bound is tested before the next digit is added, so id stays below 10^13 and cannot
    // overflow.
    if (i < list.size() && list[i] >= '0' && list[i] <= '9' && id < 1000000000000LL) {
      id = id * 10 + (list[i] - '0');
      digits = true;
    } else {
      if (digits) mine.insert(id);
      id = 0;
      digits = false;
    }
  }
  return mine;
}

// A form field from a URL-encoded or a multipart post.
std::string FormField(const httplib::Request& req, const char* name) {
  // The server keeps the parts of a multipart post, plain fields included, apart from the
  // URL-encoded parameters, so both places are asked.
  if (req.has_file(name)) return req.get_file_value(name).content;
  return req.get_param_value(name);
}

// On false the 429 answer is already in the response and the caller must return without handling
// the form.
bool AllowPost(RateLimiter& limiter, const httplib::Request& req, httplib::Response& res) {
  int retryAfter = 0;
  if (limiter.Allow(req.remote_addr, Clock::now(), &retryAfter)) return true;
  res.set_header("Retry-After", std::to_string(retryAfter));
  SendPage(res, 429,
           MessagePage("Too many requests",
                       "This address has sent many forms in a short time. Nothing was stored; "
                       "please wait " +
                           std::to_string(retryAfter) + " seconds and send it again."));
  return false;
}

// The database's own message goes only to the error log; the visitor gets a general page.
void DatabaseDown(httplib::Response& res, const StoreError& error) {
  std::fprintf(stderr, "database error: %s\n", PrintableForLog(error.what()).c_str());
  SendPage(res, 503,
           MessagePage("Please try again",
                       "The database cannot be reached just now, so nothing was "
                       "stored. Please send the form again in a minute."));
}

void PostTransfer(Store& store, const httplib::Request& req, httplib::Response& res) {
  const std::string pasted = FormField(req, "transfer");
  const TransferReading reading = ParsePastedTransfer(pasted);
  if (!reading.ok) {
    // The page is sent as UTF-8, so pasted text that does not pass as UTF-8 is converted from
    // Latin-1 before it is shown again. The test is whether a count came back, not its value: an
    // empty text has the count 0 and is shown unchanged.
    const std::string shown = CountUtf8Characters(pasted) ? pasted : Latin1ToUtf8(pasted);
    SendPage(res, 422, TransferPage(reading.error, shown));
    return;
  }
  std::optional<TableEntry> entries[kTransferCategories];
  // One time for the whole transfer, so its entries carry the same creation time.
  const long long now = std::time(nullptr);
  for (int c = 0; c < kTransferCategories; ++c)
    if (reading.results[c])
      entries[c] = TableEntry{0, Latin1ToUtf8(reading.results[c]->name), reading.results[c]->score, now};
  // AddTransfer runs before SendPage touches the response, so a StoreError leaves it blank for the
  // 503 page.
  SendPage(res, 200, TransferDonePage(reading, store.AddTransfer(entries)));
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  // Both ends are inclusive, hence the + 1: for " ab " first is 1 and last is 2, which makes a
  // length of 2.
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

void PostSuggestion(Store& store, const httplib::Request& req, httplib::Response& res) {
  const std::string message = Trimmed(FormField(req, "message")), name = Trimmed(FormField(req, "name"));
  const std::optional<std::size_t> messageLength = CountUtf8Characters(message), nameLength = CountUtf8Characters(name);
  std::string refusal;
  // Must stay the first test: the later ones read the two counts, which exist only when both texts
  // are valid.
  if (!messageLength || !nameLength)
    refusal = "The text holds characters that cannot be stored.";
  else if (*messageLength == 0)
    refusal = "The suggestion is empty.";
  else if (*messageLength > kSuggestionLimit)
    refusal = "The suggestion has " + std::to_string(*messageLength) + " characters; at most " +
              std::to_string(kSuggestionLimit) + " fit.";
  else if (*nameLength > kSuggestionNameLimit || name.find_first_of("\r\n\t") != std::string::npos)
    refusal = "The name should be one line of at most " + std::to_string(kSuggestionNameLimit) + " characters.";
  if (!refusal.empty()) {
    // A length or line-break refusal gives the visitor the text back to correct. If either field
    // failed the character check, both come back empty, as the bad bytes would end up in the page.
    const bool showable = messageLength && nameLength;
    SendPage(res, 422, SuggestionPage(refusal, showable ? name : "", showable ? message : ""));
    return;
  }
  // The thanks page shows the row as read back from the database, not the text as it was posted.
  const std::optional<Suggestion> stored = store.FindSuggestion(store.AddSuggestion(name, message));
  if (!stored) throw StoreError("a stored suggestion went missing");
  SendPage(res, 200, SuggestionThanksPage(*stored));
}

}  // namespace

// The routes keep references to store and limiter, so both must outlive the server's use of them.
void SetUpSite(httplib::Server& server, Store& store, RateLimiter& limiter) {
  server.set_payload_max_length(kBodyLimit);
  // A page goes out in more than one write: no waiting for the client's
  // acknowledgement between them.
  server.set_tcp_nodelay(true);
  server.set_read_timeout(10);
  server.set_write_timeout(10);
  server.set_keep_alive_timeout(5);
  server.set_keep_alive_max_count(1000);
  server.set_logger(LogRequest);
  server.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
    requestStart = Clock::now();
    // Unhandled lets the request go on to its route.
    return httplib::Server::HandlerResponse::Unhandled;
  });

  server.Get("/", [](const httplib::Request&, httplib::Response& res) { SendPage(res, 200, HomePage()); });
  server.Get("/HighScor.htm", [&store](const httplib::Request& req, httplib::Response& res) {
    try {
      std::vector<TableEntry> tables[kTransferCategories];
      // All tables are read before the page is begun, so a failure at the last one still gives a
      // clean 503 page.
      for (int c = 0; c < kTransferCategories; ++c) tables[c] = store.Best(c, kTableLength);
      SendPage(res, 200, HighScoresPage(tables, MineOf(req)));
    } catch (const StoreError& error) {
      DatabaseDown(res, error);
    }
  });
  server.Get("/Transfer.htm",
             [](const httplib::Request&, httplib::Response& res) { SendPage(res, 200, TransferPage()); });
  server.Get("/FeedTop.htm",
             [](const httplib::Request&, httplib::Response& res) { SendPage(res, 200, SuggestionPage()); });
  server.Get("/ball.png", [](const httplib::Request&, httplib::Response& res) {
    res.set_header("Cache-Control", "public, max-age=86400");
    res.set_header("X-Content-Type-Options", "nosniff");
    const std::string_view png = BallPicturePng();
    res.set_content(png.data(), png.size(), "image/png");
  });
  // A form post: rate-limited, and answered with a page when the database fails.
  const auto form = [&store, &limiter](void (*handle)(Store&, const httplib::Request&, httplib::Response&)) {
    // This inner function is what the server keeps. It copies the handler pointer and refers to
    // the caller's store and limiter, so it stays valid after SetUpSite returns and its locals are
    // gone.
    return [&store, &limiter, handle](const httplib::Request& req, httplib::Response& res) {
      if (!AllowPost(limiter, req, res)) return;
      try {
        handle(store, req, res);
      } catch (const StoreError& error) {
        DatabaseDown(res, error);
      }
    };
  };
  server.Post("/Transfer.htm", form(PostTransfer));
  server.Post("/FeedTop.htm", form(PostSuggestion));

  // Every other status gets a page of its own unless the handler made one.
  server.set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
    // The server also calls this for the error statuses set by the handlers above, such as 422,
    // 429 and 503. Their pages already fill the body and must not be replaced.
    if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
    const int status = res.status;
    if (status == 404)
      SendPage(res, 404, MessagePage("Page not found", "There is no such page on this site."));
    else if (status == 413)
      SendPage(res, 413,
               MessagePage("Too much text", "The form sent more than this site accepts; nothing was stored."));
    else
      SendPage(
          res, status,
          MessagePage("Request refused", "The request could not be handled (HTTP " + std::to_string(status) + ")."));
    return httplib::Server::HandlerResponse::Handled;
  }));
  // Reached by exceptions other than StoreError, which the routes that use the store catch
  // themselves.
  server.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    SendPage(res, 500,
             MessagePage("Something went wrong", "The server could not answer this request; nothing was stored."));
  });
}
