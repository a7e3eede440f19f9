/*
 * Wraps one SQLite connection and turns its failed results into Error, sorted by whether the file
 * itself is to blame. The constructor opens the file, checks that it may be used and only then
 * runs the steps that write to it. A query takes its statement from Prepare's cache, binds its
 * values and is stepped by Next. The statement is ready for use again once its Rows is destroyed.
 */
#include "engine/storage/Database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace engine {
namespace {

constexpr int kBusyMilliseconds = 5000;

void Check(int result, sqlite3* connection) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  const bool passing = result == SQLITE_FULL || result == SQLITE_IOERR || result == SQLITE_BUSY;
  const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB;
  throw Database::Error(sqlite3_errmsg(connection), passing, damaged);
}

void Check(int result, sqlite3_stmt* statement) { Check(result, sqlite3_db_handle(statement)); }

}  // namespace

Database::Database(const std::filesystem::path& file, Sql schema, Access access, std::string_view ownTable) {
  try {
    if (std::filesystem::is_directory(file)) throw Error("a folder stands in its place", false, true);
    // SQLite would make the file readable by all. If this fails, the file exists or opening it will say why.
    mknod(file.c_str(), S_IFREG | S_IRUSR | S_IWUSR, 0);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // sqlite3_open hands out a connection even when it fails, so it is owned before the check can
    // throw.
    connection_.reset(connection);
    Check(result, connection);
    // SQLite opens what it may not write for reading alone, and every later write would fail.
    if (sqlite3_db_readonly(connection, "main") == 1) {
      throw Error("this program may not write to it; let its owner write to it (chmod u+w), then start again", false,
                  false);
    }
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    // Set before the first access in WAL mode, this keeps the log's index in the process's own
    // memory instead of a -shm file.
    if (access == Access::Exclusive) RunScript("PRAGMA locking_mode = EXCLUSIVE");
    if (!ownTable.empty()) CheckKind(ownTable);
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // Runs at each opening, so the schema must bear being run on a file that already has it.
    RunScript(schema);
  } catch (const Error& error) {
    throw Error("cannot open " + file.string() + ": " + error.what(), error.passing, error.damaged);
  }
}

// The file must not be open meanwhile. If save.db.unreadable is taken, save.db becomes
// save.db.unreadable-2 and its log save.db.unreadable-2-wal, where SQLite looks for it.
std::filesystem::path Database::SetAside(const std::filesystem::path& file) {
  const std::string name = file.string();
  std::string aside = name + ".unreadable";
  for (int number = 2; std::filesystem::exists(aside); ++number) aside = fmt::format("{}.unreadable-{}", name, number);
  std::filesystem::rename(name, aside);
  for (const char* companion : {"-wal", "-shm"}) {
    if (std::filesystem::exists(name + companion)) std::filesystem::rename(name + companion, aside + companion);
  }
  return aside;
}

// Another program's file would be changed to suit this one, and whatever it had stored would go unseen.
void Database::CheckKind(std::string_view ownTable) {
  // Counts the tables, then those named ownTable; sum over no rows is NULL, hence coalesce. A new
  // file has 0 tables and passes.
  auto tables = Query("SELECT count(*), coalesce(sum(name = ?), 0) FROM sqlite_master WHERE type = 'table'", ownTable);
  if (tables.Next() && tables.Int(0) > 0 && tables.Int(1) == 0) {
    throw Error("it is another program's database", false, true);
  }
}

void Database::CheckIntegrity() {
  if (auto check = Query("PRAGMA quick_check"); !check.Next() || check.Text(0) != "ok") {
    throw Error("the file is damaged", false, true);
  }
}

// The cache goes by the literal's address, not its words. A Rows must be gone before the same
// literal is queried again, as both would drive one statement. A failed compilation leaves an
// empty entry, which the next call tries again.
sqlite3_stmt* Database::Prepare(Sql sql) {
  auto& statement = statements_[sql.text];
  if (!statement) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql.text, -1, &prepared, nullptr), connection_.get());
    statement.reset(prepared);
  }
  return statement.get();
}

void Database::RunScript(Sql sql) {
  Check(sqlite3_exec(connection_.get(), sql.text, nullptr, nullptr, nullptr), connection_.get());
}

int Database::Changes() const { return sqlite3_changes(connection_.get()); }
int64_t Database::LastInsertedId() const { return sqlite3_last_insert_rowid(connection_.get()); }

// Its failure means only that the error has ended the transaction already.
void Database::RollBack() { sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

// The statements are finalized first, being declared after the connection; sqlite3_close refuses
// while one is left.
void Database::Release::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Database::Release::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
// Old bindings stay after a reset, but Query binds its values anew.
void Database::Rows::Reset::operator()(sqlite3_stmt* statement) const { sqlite3_reset(statement); }

void Database::Rows::Bind(int index, int64_t value) {
  Check(sqlite3_bind_int64(statement_.get(), index, value), statement_.get());
}

void Database::Rows::Bind(int index, std::string_view value) {
  // An empty view may have no address, which SQLite would take for NULL.
  const char* text = value.empty() ? "" : value.data();
  // SQLITE_TRANSIENT has SQLite copy the text, since the Rows may outlive the caller's value.
  Check(sqlite3_bind_text64(statement_.get(), index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
        statement_.get());
}

// Stepping is also what carries out a write. Do not call it again after false: SQLite would start
// the statement over.
bool Database::Rows::Next() {
  const int result = sqlite3_step(statement_.get());
  Check(result, statement_.get());
  return result == SQLITE_ROW;
}

bool Database::Rows::IsText(int column) const { return sqlite3_column_type(statement_.get(), column) == SQLITE_TEXT; }
int64_t Database::Rows::Int(int column) const { return sqlite3_column_int64(statement_.get(), column); }

std::string Database::Rows::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
  // The length is asked after the text, whose fetching may convert the value. NULL gives an empty
  // string.
  return text ? std::string(text, sqlite3_column_bytes(statement_.get(), column)) : std::string();
}

}  // namespace engine
