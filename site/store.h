// Where the site keeps the world-wide tables and the suggestions: SQLite in
// a data folder, or a PostgreSQL database shared by several servers. Every
// method may be called from any thread; a failing database throws
// StoreError and leaves nothing half stored.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "transfer/transfer_format.h"

struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One result of a world-wide table. Names are UTF-8.
struct TableEntry {
  long long id = 0;
  std::string name;
  int score = 0;
  long long created = 0;  // seconds since 1970, UTC
};

// What became of one category's result in a transfer.
struct StoredResult {
  long long id = 0;
  bool isNew = false;  // false: the same name and score were already there
  int place = 0;       // 1 = the best of its table
};

struct Suggestion {
  long long id = 0;
  std::string name, message;  // UTF-8
  long long created = 0;
};

// The best results come first: the most points and baskets, the fastest time.
constexpr bool kLowerIsBetter[kTransferCategories] = {false, true, false};

class Store {
 public:
  virtual ~Store() = default;
  // Stores the given results of one transfer together (a category without a
  // result is empty); the same name, category and score is stored once.
  virtual std::vector<std::optional<StoredResult>> AddTransfer(
      const std::optional<TableEntry> (&results)[kTransferCategories]) = 0;
  // The best `limit` entries of a table, best first; ties in arrival order.
  virtual std::vector<TableEntry> Best(int category, int limit) = 0;
  virtual long long AddSuggestion(const std::string& name, const std::string& message) = 0;
  virtual std::optional<Suggestion> FindSuggestion(long long id) = 0;
};

// Opens (creating and migrating the schema) the SQLite file in `folder`,
// creating the folder when missing.
std::unique_ptr<Store> OpenSqliteStore(const std::string& folder);
// Opens (creating and migrating the schema) a PostgreSQL database.
std::unique_ptr<Store> OpenPostgresStore(const std::string& url);
