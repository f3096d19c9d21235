// The SQLite store: one file in the data folder, in WAL mode so that readers
// never wait for the writer; each thread borrows its own connection.
#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <mutex>

#include "connection_pool.h"
#include "store.h"

namespace {

constexpr const char* kFileName = "dunkadoo-site.sqlite";

// The schema, one step per version; a database is brought up to the last.
const char* const kMigrations[] = {
    "CREATE TABLE entries ("
    "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
    "  category INTEGER NOT NULL CHECK (category BETWEEN 0 AND 2),"
    "  name TEXT NOT NULL,"
    "  score INTEGER NOT NULL,"
    "  created INTEGER NOT NULL,"
    "  UNIQUE (category, name, score));"
    "CREATE INDEX entries_by_rank ON entries (category, score, id);"
    "CREATE TABLE suggestions ("
    "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
    "  name TEXT NOT NULL,"
    "  message TEXT NOT NULL,"
    "  created INTEGER NOT NULL);",
};

// Owns one SQLite connection. It is opened with NOMUTEX, so SQLite does no locking of its own on
// it and two threads must not use it at the same time.
class Database {
 public:
  explicit Database(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
      // A failed open usually still yields a handle, which holds the message and has to be closed;
      // it is null only when memory ran out. The message is copied first, since closing frees it.
      const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      throw StoreError("cannot open " + path + ": " + message);
    }
    // Set before the first statement, so that switching the journal mode also waits up to 10
    // seconds for a lock held elsewhere.
    sqlite3_busy_timeout(db_, 10000);
    // WAL: readers and the writer work at once. FULL: a transfer the page
    // reported as stored survives even a power cut.
    Run("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
  }
  Database(const Database&) = delete;
  ~Database() { sqlite3_close(db_); }

  void Run(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
      // Copied before sqlite3_free releases the text.
      const std::string message = error ? error : sqlite3_errmsg(db_);
      sqlite3_free(error);
      throw StoreError(message);
    }
  }
  sqlite3* handle() { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

// One prepared statement with its parameters bound in order.
class Query {
 public:
  // When preparing fails SQLite leaves the statement null, so there is nothing to finalize
  // although the destructor won't run.
  Query(Database& db, const char* sql) : db_(db.handle()) {
    if (sqlite3_prepare_v2(db_, sql, -1, &statement_, nullptr) != SQLITE_OK) Fail();
  }
  Query(const Query&) = delete;
  ~Query() { sqlite3_finalize(statement_); }

  Query& Bind(long long value) {
    // SQLite numbers parameters from 1, hence the increment before use; result columns, read
    // below, count from 0.
    Check(sqlite3_bind_int64(statement_, ++bound_, value));
    return *this;
  }
  Query& Bind(const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string may be gone by the time Step
    // runs.
    Check(sqlite3_bind_text(statement_, ++bound_, value.data(), int(value.size()), SQLITE_TRANSIENT));
    return *this;
  }
  // True while there is a row to read.
  bool Step() {
    // A statement without result rows, such as an INSERT, does its whole work in this one call and
    // returns false.
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) Fail();
    return false;
  }
  long long Integer(int column) { return sqlite3_column_int64(statement_, column); }
  std::string Text(int column) {
    // The text is fetched before its byte count, the order SQLite asks for, as fetching may
    // convert the value. An SQL NULL becomes an empty string.
    const unsigned char* text = sqlite3_column_text(statement_, column);
    return text
               ? std::string(reinterpret_cast<const char*>(text), std::size_t(sqlite3_column_bytes(statement_, column)))
               : std::string();
  }

 private:
  void Check(int result) {
    if (result != SQLITE_OK) Fail();
  }
  [[noreturn]] void Fail() { throw StoreError(sqlite3_errmsg(db_)); }

  // Borrowed: a Query must end before its Database, because sqlite3_close refuses a connection
  // that still has open statements.
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
  int bound_ = 0;
};

// Rolls back a transaction that did not reach its commit.
class Transaction {
 public:
  // IMMEDIATE takes the write lock at the start, where the busy timeout can wait for it. A
  // transaction that began by reading could be refused at its first write without any wait.
  explicit Transaction(Database& db) : db_(db) { db_.Run("BEGIN IMMEDIATE"); }
  Transaction(const Transaction&) = delete;
  ~Transaction() {
    // Bypasses Run, which throws: this may run while another exception is already on its way.
    if (!done_) sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
  void Commit() {
    db_.Run("COMMIT");
    // Set only after COMMIT succeeded; if that throws, the destructor still rolls back.
    done_ = true;
  }

 private:
  Database& db_;
  bool done_ = false;
};

// Version check and schema steps share one transaction. A second process starting at the same time
// waits at its beginning and then finds the work done, and a failing step leaves the old schema in
// place.
void Migrate(Database& db) {
  Transaction transaction(db);
  db.Run("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
  long long version = 0;
  {
    // MAX over an empty table gives one row holding NULL, which reads as 0, so a new database
    // starts at version 0. The block ends the query before the schema is changed.
    Query query(db, "SELECT MAX(version) FROM schema_version");
    if (query.Step()) version = query.Integer(0);
  }
  const long long latest = sizeof kMigrations / sizeof kMigrations[0];
  if (version > latest) throw StoreError("the database was made by a newer dunkadoo-site");
  // The version is also the index of the next step: version 0 runs kMigrations[0] and becomes 1.
  // New steps therefore go at the end, and existing ones keep their places.
  for (; version < latest; ++version) db.Run(kMigrations[version]);
  db.Run("DELETE FROM schema_version");
  Query(db, "INSERT INTO schema_version (version) VALUES (?)").Bind(latest).Step();
  transaction.Commit();
}

// The data folder and any missing folders above it.
void MakeFolder(const std::string& folder) {
  // Starts at 1 to skip a leading slash: "/var/lib/site" makes "/var", "/var/lib" and then the
  // whole path, where find returns npos and the loop ends. Folders already there are passed over.
  for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
    const std::string part = folder.substr(0, end);
    if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
      throw StoreError("cannot create the data folder " + folder + ": " + std::strerror(errno));
    if (end == std::string::npos) return;
  }
}

// Writers take a connection, then writing_, then the transaction. These locals end in reverse
// order, so the transaction is finished before the next writer is let in.
class SqliteStore : public Store {
 public:
  // The pool's function reads path_ through this, so path_ is declared, and thus built, before
  // pool_. The folder must exist before the first connection is opened, as SQLite creates the file
  // but not its folder.
  explicit SqliteStore(const std::string& folder)
      : path_(folder + "/" + kFileName), pool_([this] { return std::make_unique<Database>(path_); }) {
    MakeFolder(folder);
    auto db = pool_.Borrow();
    Migrate(*db);
  }

  std::vector<std::optional<StoredResult>> AddTransfer(
      const std::optional<TableEntry> (&results)[kTransferCategories]) override {
    auto db = pool_.Borrow();
    std::vector<std::optional<StoredResult>> stored(kTransferCategories);
    std::lock_guard<std::mutex> oneWriter(writing_);
    Transaction transaction(*db);
    for (int category = 0; category < kTransferCategories; ++category) {
      if (!results[category]) continue;
      const TableEntry& entry = *results[category];
      StoredResult result;
      Query insert(*db,
                   "INSERT INTO entries (category, name, score, created) VALUES (?, ?, ?, ?)"
                   " ON CONFLICT (category, name, score) DO NOTHING");
      insert.Bind(category).Bind(entry.name).Bind(entry.score).Bind(entry.created).Step();
      // Counts the rows of the latest INSERT: 1 for a new entry, 0 when the conflict clause
      // skipped it. It has to be read before another write on this connection.
      result.isNew = sqlite3_changes(db->handle()) == 1;
      // Looked up rather than taken from the last inserted row id, which a skipped insert does not
      // change.
      Query find(*db, "SELECT id FROM entries WHERE category = ? AND name = ? AND score = ?");
      find.Bind(category).Bind(entry.name).Bind(entry.score);
      if (!find.Step()) throw StoreError("a stored entry went missing");
      result.id = find.Integer(0);
      Query ahead(*db,
                  kLowerIsBetter[category]
                      ? "SELECT COUNT(*) FROM entries WHERE category = ? AND (score < ? OR (score = ? AND id < ?))"
                      : "SELECT COUNT(*) FROM entries WHERE category = ? AND (score > ? OR (score = ? AND id < ?))");
      // The score is bound twice, once for better scores and once for ties. With 50, 40 and 40 in
      // a points table, the later 40 has two entries ahead and gets place 3.
      ahead.Bind(category).Bind(entry.score).Bind(entry.score).Bind(result.id).Step();
      result.place = int(ahead.Integer(0)) + 1;
      stored[std::size_t(category)] = result;
    }
    transaction.Commit();
    return stored;
  }

  // The order by score and then id must match the count in AddTransfer, or the place told to a
  // player would differ from the row shown here.
  std::vector<TableEntry> Best(int category, int limit) override {
    auto db = pool_.Borrow();
    Query query(
        *db, kLowerIsBetter[category]
                 ? "SELECT id, name, score, created FROM entries WHERE category = ? ORDER BY score, id LIMIT ?"
                 : "SELECT id, name, score, created FROM entries WHERE category = ? ORDER BY score DESC, id LIMIT ?");
    query.Bind(category).Bind(limit);
    std::vector<TableEntry> entries;
    while (query.Step()) entries.push_back({query.Integer(0), query.Text(1), int(query.Integer(2)), query.Integer(3)});
    return entries;
  }

  long long AddSuggestion(const std::string& name, const std::string& message) override {
    auto db = pool_.Borrow();
    std::lock_guard<std::mutex> oneWriter(writing_);
    Query(*db, "INSERT INTO suggestions (name, message, created) VALUES (?, ?, ?)")
        .Bind(name)
        .Bind(message)
        .Bind(static_cast<long long>(std::time(nullptr)))
        .Step();
    // This id is kept per connection, so inserts made through other connections cannot change it.
    return sqlite3_last_insert_rowid(db->handle());
  }

  std::optional<Suggestion> FindSuggestion(long long id) override {
    auto db = pool_.Borrow();
    Query query(*db, "SELECT id, name, message, created FROM suggestions WHERE id = ?");
    query.Bind(id);
    if (!query.Step()) return std::nullopt;
    return Suggestion{query.Integer(0), query.Text(1), query.Text(2), query.Integer(3)};
  }

 private:
  std::string path_;
  ConnectionPool<Database> pool_;
  // SQLite lets one writer in at a time; writers of this server queue here
  // in turn rather than poll the file lock with growing sleeps.
  std::mutex writing_;
};

}  // namespace

std::unique_ptr<Store> OpenSqliteStore(const std::string& folder) { return std::make_unique<SqliteStore>(folder); }
