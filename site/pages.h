// The site's pages as complete HTML documents: plain, without scripts,
// readable on a phone and on a desktop. Every text that came from a player
// is escaped here.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "store.h"
#include "transfer/transfer_parse.h"

constexpr int kTableLength = 100;
constexpr std::size_t kSuggestionLimit = 2000, kSuggestionNameLimit = 60;

std::string HomePage();
// The three tables; the entries whose ids are in `mine` are highlighted.
std::string HighScoresPage(const std::vector<TableEntry> (&tables)[kTransferCategories],
                           const std::set<long long>& mine);
// The paste form; with a refusal, the reason and the pasted text (UTF-8) again.
std::string TransferPage(std::string_view refusal = {}, std::string_view pasted = {});
// What a transfer stored, per category.
std::string TransferDonePage(const TransferReading& reading, const std::vector<std::optional<StoredResult>>& stored);
// The suggestion form; with a refusal, the reason and what was typed.
std::string SuggestionPage(std::string_view refusal = {}, std::string_view name = {}, std::string_view message = {});
std::string SuggestionThanksPage(const Suggestion& stored);
// A short page for an error status: what happened and what to do.
std::string MessagePage(const std::string& title, const std::string& text);
// The score as the tables show it: GAME TO 21 as a time.
std::string ScoreText(int category, int score);
