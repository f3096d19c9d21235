/*
 * Builds each page as one string: a page function puts together the HTML of its body, and Layout
 * wraps it with the head, the style sheet, the navigation and the footer. Nothing is kept between
 * calls, so a page depends only on its arguments. Layout inserts the body as it is, which leaves
 * the escaping of outside text to the page functions. The arrays indexed by category, here and in
 * the arguments, must all follow the same category order.
 */
#include "pages.h"

#include "text.h"

namespace {

// The game's colours: the panels' cream and red border, the orange of its
// lettering, the blue of leader names, the pink of a pressed label.
constexpr const char* kStyle = R"(
*{box-sizing:border-box}
body{margin:0;font:16px/1.45 "Liberation Sans",Arial,Helvetica,sans-serif;color:#2a1408;
 background:#1e3a5f linear-gradient(#1e3a5f,#12263f) fixed}
header{display:flex;flex-wrap:wrap;align-items:center;gap:.5rem 1.5rem;padding:.6rem 1rem;background:#781818;
 border-bottom:4px solid #c81818}
.brand{display:flex;align-items:center;gap:.6rem;color:#ffde5a;text-decoration:none;font:bold 1.7rem/1 Georgia,"Times New Roman",serif;
 letter-spacing:.06em;text-shadow:2px 2px 0 #461206}
.brand img{width:48px;height:48px}
nav{display:flex;flex-wrap:wrap;gap:.4rem}
nav a{color:#fffff6;text-decoration:none;font-weight:bold;padding:.35rem .7rem;border-radius:1rem;background:#a01818}
nav a:hover,nav a:focus{background:#e07689;color:#2a1408}
main{max-width:70rem;margin:1.2rem auto;padding:0 .8rem}
.panel{background:#fffff6;border:3px solid #c81818;outline:3px solid #781818;border-radius:6px;padding:1rem 1.2rem;
 margin:0 0 1.4rem}
h1,h2{font-family:Georgia,"Times New Roman",serif;color:#be280e;margin:.2rem 0 .7rem}
h1{font-size:1.8rem}h2{font-size:1.3rem}
a{color:#0c0cc0}
.tables{display:grid;grid-template-columns:repeat(auto-fit,minmax(19rem,1fr));gap:1.2rem;align-items:start}
table{width:100%;border-collapse:collapse;font-size:.95rem}
th{text-align:left;color:#781818;border-bottom:2px solid #c81818;padding:.2rem .3rem}
td{padding:.2rem .3rem;border-bottom:1px solid #f0e6d0}
td.place,td.score{text-align:right;font-variant-numeric:tabular-nums}
td.name{color:#0c0cc0;font-weight:bold;word-break:break-word}
td.date{color:#6b5a48;white-space:nowrap;font-size:.85rem}
tr.mine td{background:#f9d6dd}tr.mine td.place{box-shadow:inset 4px 0 #e07689}
textarea,input[type=text]{width:100%;font:1rem/1.3 "Liberation Mono","Courier New",monospace;padding:.5rem;
 border:2px solid #a01818;border-radius:4px;background:#fff}
label{font-weight:bold;display:block;margin:.6rem 0 .2rem}
button{margin-top:.8rem;font:bold 1.05rem Arial,sans-serif;color:#fffff6;background:#c81818;border:0;border-radius:1.2rem;
 padding:.55rem 1.6rem;cursor:pointer}
button:hover,button:focus{background:#e07689;color:#2a1408}
.refused{border-left:6px solid #c81818;background:#fde8e8;padding:.6rem .8rem;margin:.6rem 0}
.accepted{border-left:6px solid #1e641e;background:#e6f4e6;padding:.6rem .8rem;margin:.6rem 0}
.stored{white-space:pre-wrap;word-break:break-word;background:#fff;border:1px solid #e0d4bc;padding:.6rem}
ol li{margin:.3rem 0}
code{background:#f4ecd8;padding:0 .25rem;border-radius:3px}
footer{color:#c8d4e4;text-align:center;font-size:.85rem;padding:1rem}
)";

// Only the title is escaped here. The body goes in as markup, so a caller must have escaped any
// outside text in it already. A title passed in escaped form would be escaped twice.
std::string Layout(const std::string& title, const std::string& body) {
  return "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
         "<title>" +
         EscapeHtml(title) +
         " - Dunkadoo</title>"
         "<link rel=\"icon\" type=\"image/png\" href=\"/ball.png\"><style>" +
         std::string(kStyle) +
         "</style></head><body>\n<header><a class=\"brand\" href=\"/\"><img src=\"/ball.png\" alt=\"\">DUNKADOO</a>"
         "<nav><a href=\"/HighScor.htm\">World-wide high scores</a><a href=\"/Transfer.htm\">Transfer</a>"
         "<a href=\"/FeedTop.htm\">Suggestions</a></nav></header>\n<main>" +
         body + "</main>\n<footer>Dunkadoo: a basketball game that lives on your desktop.</footer></body></html>\n";
}

// Both lists are indexed by category number. "Time" has to stand at kTransferTo21, the category
// whose scores ScoreText writes as a time. If kTransferCategories grows, both need a new entry, as
// the missing ones would be null pointers that HighScoresPage adds to a string.
const char* const kScoreHeading[kTransferCategories] = {"Points", "Time", "Baskets"};
const char* const kTableNote[kTransferCategories] = {"most points in two minutes", "fastest to 21 points",
                                                     "longest streak of baskets"};

}  // namespace

// The tables and the transfer receipt both format scores through this function, so a result reads
// the same on both pages.
std::string ScoreText(int category, int score) {
  return category == kTransferTo21 ? MinutesAndSeconds(score) : std::to_string(score);
}

// The text is fixed and goes to Layout as markup, so special characters are written as entities by
// hand, such as the && in the install command.
std::string HomePage() {
  return Layout(
      "Home",
      "<section class=\"panel\"><h1>A basketball game that lives on your desktop</h1>"
      "<p>In Dunkadoo the ball and the net are small windows floating over whatever is on your screen. Drag the "
      "ball with the mouse, throw it, and a physics model carries it into, or off, the rim. Play freely or try "
      "the three record games: <b>2 MIN CLOCK</b> (most points in two minutes), <b>GAME TO 21</b> (21 points as "
      "fast as you can) and <b>CONSECUTIVE SHOTS</b> (the longest streak of baskets). Right-click the ball or the "
      "net for the menus.</p></section>"
      "<section class=\"panel\"><h2>Install it</h2><ol>"
      "<li>Get the game's source and, on Debian 12, run <code>tools/install-packages.sh &amp;&amp; "
      "tools/build.sh</code> "
      "as root.</li><li>Start <code>build/dunkadoo</code>; <code>cmake --install build</code> puts it in your "
      "menus.</li>"
      "<li>On Windows, run <code>dunkadoo.exe</code>, cross-built with mingw-w64.</li></ol></section>"
      "<section class=\"panel\"><h2>The world-wide tables</h2>"
      "<p>Every game keeps its own ten best results. Send your best ones here and see where you stand among "
      "all players:</p><ul><li><a href=\"/HighScor.htm\">Top world-wide high scores</a></li>"
      "<li><a href=\"/Transfer.htm\">Transfer your high scores</a></li>"
      "<li><a href=\"/FeedTop.htm\">Contact us: have a suggestion?</a></li></ul></section>");
}

// The tables come as a reference to an array of exactly kTransferCategories lists, so an array of
// another length does not compile.
std::string HighScoresPage(const std::vector<TableEntry> (&tables)[kTransferCategories],
                           const std::set<long long>& mine) {
  std::string body = "<section class=\"panel\"><h1>Top world-wide high scores</h1><p>The best " +
                     std::to_string(kTableLength) +
                     " of each standard game. <a href=\"/Transfer.htm\">Transfer "
                     "yours</a>.</p></section><div class=\"tables\">";
  for (int c = 0; c < kTransferCategories; ++c) {
    body += "<section class=\"panel\" id=\"table" + std::to_string(c) + "\"><h2>" + kTransferCategoryName[c] +
            "</h2><p>" + kTableNote[c] + "</p><table><thead><tr><th>#</th><th>Name</th><th>" + kScoreHeading[c] +
            "</th><th>Date</th></tr></thead><tbody>";
    // The place is just the row's position in the list, so the entries must arrive best first.
    // Equal scores still get successive numbers: two tied rows after the third become 4 and 5.
    int place = 0;
    for (const TableEntry& e : tables[c]) {
      ++place;
      // An id in `mine` that is not in these tables has no effect, so a result below the listed
      // places simply shows no highlight.
      body += mine.count(e.id) ? "<tr class=\"mine\">" : "<tr>";
      // The name goes out without the Latin1ToUtf8 step that TransferDonePage uses, so it must
      // already be UTF-8, the charset Layout declares.
      body += "<td class=\"place\">" + std::to_string(place) + "</td><td class=\"name\">" + EscapeHtml(e.name) +
              "</td><td class=\"score\">" + ScoreText(c, e.score) + "</td><td class=\"date\">" + DateOf(e.created) +
              "</td></tr>";
    }
    // The placeholder cell spans all four columns of the header; a new column means a new span.
    if (tables[c].empty()) body += "<tr><td colspan=\"4\">No results yet: be the first.</td></tr>";
    body += "</tbody></table></section>";
  }
  // The added tag closes the "tables" grid opened before the loop.
  return Layout("World-wide high scores", body + "</div>");
}

// The refusal alone decides whether the alert is shown; with both arguments empty this is the
// blank form. The pasted text is put back in the box, escaped so that a "</textarea>" inside it
// cannot end the box early.
std::string TransferPage(std::string_view refusal, std::string_view pasted) {
  std::string body =
      "<section class=\"panel\"><h1>Transfer your high scores</h1><ol>"
      "<li>In the game, right-click the ball or the net, choose <b>INTERNET</b> and then <b>TRANSFER YOUR HIGH "
      "SCORES</b> (or press <b>TRANSFER</b> in the high-score view). The game copies the leaders of its three "
      "tables to the clipboard and opens this page.</li>"
      "<li>Paste the text into the box below (Ctrl+V, or a long press on a phone). It ends with "
      "<code>....STEP 2 Done.</code></li><li>Press <b>Send</b>. Results that are not records (a table still "
      "at its built-in leader, or no name) are left out.</li></ol>";
  if (!refusal.empty())
    body += "<p class=\"refused\" role=\"alert\"><b>Nothing was stored.</b> " + EscapeHtml(refusal) + "</p>";
  body +=
      "<form method=\"post\" action=\"/Transfer.htm\" accept-charset=\"UTF-8\">"
      "<label for=\"transfer\">Transfer text</label>"
      "<textarea id=\"transfer\" name=\"transfer\" rows=\"4\" required spellcheck=\"false\" autocomplete=\"off\">" +
      EscapeHtml(pasted) + "</textarea><button type=\"submit\">Send</button></form></section>";
  return Layout("Transfer your high scores", body);
}

// The two arguments run in parallel: stored[c] tells what became of reading.results[c]. `stored`
// is indexed without a check, so it needs at least kTransferCategories elements, with an empty one
// where nothing was stored.
std::string TransferDonePage(const TransferReading& reading, const std::vector<std::optional<StoredResult>>& stored) {
  std::string body = "<section class=\"panel\"><h1>Transfer received</h1>";
  // Collects the ids of the stored results for the link at the end: ids 12 and 15 give "12,15" and
  // so "?mine=12,15".
  std::string mine;
  for (int c = 0; c < kTransferCategories; ++c) {
    body += "<div class=\"accepted\" id=\"result" + std::to_string(c) + "\"><b>" + kTransferCategoryName[c] + ":</b> ";
    const std::optional<TransferResult>& result = reading.results[c];
    const std::optional<StoredResult>& where = stored[std::size_t(c)];
    // Both halves must be present before either is read. This branch closes its own div and adds
    // no id, so the other categories are still reported.
    if (!result || !where) {
      body += "no result to send (the table's leader is the built-in one, or has no name).</div>";
      continue;
    }
    // The name in the transfer is Latin-1 while the page is UTF-8, so it is converted before it is
    // escaped: the single byte E9 becomes C3 A9. Without that step, accented letters would be
    // invalid bytes on the page.
    body += EscapeHtml(Latin1ToUtf8(result->name)) + ", " + ScoreText(c, result->score) +
            (where->isNew ? ": stored" : ": already in the table") + ", place " + std::to_string(where->place) +
            " in the world.</div>";
    // An entry that was already in the table adds its id as well, so it is highlighted just like a
    // new one.
    mine += (mine.empty() ? "" : ",") + std::to_string(where->id);
  }
  // With no ids the link leaves out the query altogether rather than ending in an empty "mine=".
  body += "<p><a href=\"/HighScor.htm" + (mine.empty() ? std::string() : "?mine=" + mine) +
          "\">See the world-wide tables</a> (your entries are highlighted).</p></section>";
  return Layout("Transfer received", body);
}

// Shows the blank form, or the alert with both typed fields filled in again. The name lands inside
// a double-quoted attribute, so its escaping has to cover quotes as well as angle brackets.
std::string SuggestionPage(std::string_view refusal, std::string_view name, std::string_view message) {
  std::string body =
      "<section class=\"panel\"><h1>Have a suggestion?</h1><p>Tell us how to make Dunkadoo better: at most " +
      std::to_string(kSuggestionLimit) + " characters. Your name is optional.</p>";
  if (!refusal.empty())
    body += "<p class=\"refused\" role=\"alert\"><b>Nothing was stored.</b> " + EscapeHtml(refusal) + "</p>";
  // maxlength and required are applied by the browser only, so a post made without this form can
  // exceed or ignore them. The limits come from the constants in the header, which keeps the form
  // in step with the sentence above it.
  body +=
      "<form method=\"post\" action=\"/FeedTop.htm\" accept-charset=\"UTF-8\" enctype=\"multipart/form-data\">"
      "<label for=\"message\">Suggestion</label><textarea id=\"message\" name=\"message\" rows=\"8\" maxlength=\"" +
      std::to_string(kSuggestionLimit) + "\" required>" + EscapeHtml(message) +
      "</textarea><label for=\"name\">Name (optional)</label><input type=\"text\" id=\"name\" name=\"name\" "
      "maxlength=\"" +
      std::to_string(kSuggestionNameLimit) + "\" value=\"" + EscapeHtml(name) +
      "\"><button type=\"submit\">Send</button></form></section>";
  return Layout("Suggestions", body);
}

// Shows the stored record rather than the typed input, so any change made before storing is
// visible to the sender. The "stored" style keeps the message's line breaks. An empty name gives
// "Thank you!" without the comma.
std::string SuggestionThanksPage(const Suggestion& stored) {
  return Layout(
      "Thank you",
      "<section class=\"panel\"><h1>Thank you" +
          (stored.name.empty() ? std::string() : ", " + EscapeHtml(stored.name)) +
          "!</h1><p>We read every suggestion. This is what we stored:</p><div class=\"stored\" id=\"stored\">" +
          EscapeHtml(stored.message) + "</div><p><a href=\"/\">Back to the home page</a></p></section>");
}

// Both arguments are plain text, so markup in them would show as typed. The title is escaped here
// for the heading, and Layout escapes its own copy for the title element.
std::string MessagePage(const std::string& title, const std::string& text) {
  return Layout(title, "<section class=\"panel\"><h1>" + EscapeHtml(title) + "</h1><p>" + EscapeHtml(text) +
                           "</p><p><a href=\"/\">Home page</a></p></section>");
}
