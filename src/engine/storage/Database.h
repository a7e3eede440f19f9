#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// An SQLite file in WAL mode that only its owner can read. What it has committed survives the death of the process.
// SQL is always a literal and values are always bound, so no outside text can change a statement. One thread at a
// time may use it.
class Database {
 public:
  struct Error : std::runtime_error {
    Error(const std::string& what, bool passing, bool damaged)
        : std::runtime_error(what), passing(passing), damaged(damaged) {}
    // The disk was full or failing, or the file was in use: nothing is known against the file itself.
    bool passing;
    // The file is no database of this kind, a damaged one, or a folder. Any other error, such as one of access, says
    // nothing against it.
    bool damaged;
  };

  // A statement's text, which must be known when the program is compiled.
  struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
  };

  // The result of a query. Call Next before reading each row.
  class Rows {
   public:
    bool Next();
    bool IsText(int column) const;
    int64_t Int(int column) const;
    std::string Text(int column) const;

   private:
    friend class Database;
    struct Reset {
      void operator()(sqlite3_stmt* statement) const;
    };

    explicit Rows(sqlite3_stmt* statement) : statement_(statement) {}
    void Bind(int index, int64_t value);
    void Bind(int index, std::string_view value);

    std::unique_ptr<sqlite3_stmt, Reset> statement_;
  };

  // An exclusive database shuts other processes out, and in return can be read on a full disk.
  enum class Access { Shared, Exclusive };

  // Opens or makes the file and runs the schema's statements. A file that holds tables but not ownTable, when one is
  // named, is another program's and refused as damaged. One that this process may not write to is refused too.
  Database(const std::filesystem::path& file, Sql schema, Access access = Access::Shared,
           std::string_view ownTable = {});

  // Moves a file that cannot be used, with its log, to a name that is not taken, where it waits for someone to look
  // at it. Returns that name.
  static std::filesystem::path SetAside(const std::filesystem::path& file);

  // Reads every page, since damage that no query has met yet could still make later reads and writes fail. Throws a
  // damaged Error when the file does not hold together.
  void CheckIntegrity();

  template <class... Values>
  Rows Query(Sql sql, const Values&... values) {
    Rows rows(Prepare(sql));
    [[maybe_unused]] int index = 0;
    (rows.Bind(++index, values), ...);
    return rows;
  }

  // Returns the number of rows that an INSERT, UPDATE or DELETE changed.
  template <class... Values>
  int Run(Sql sql, const Values&... values) {
    Query(sql, values...).Next();
    return Changes();
  }

  int64_t LastInsertedId() const;

  // Keeps all of the work's changes, or none if it throws.
  template <class Work>
  void Transaction(Work work) {
    Run("BEGIN IMMEDIATE");
    try {
      work();
      Run("COMMIT");
    } catch (...) {
      RollBack();
      throw;
    }
  }

 private:
  struct Release {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  void CheckKind(std::string_view ownTable);
  sqlite3_stmt* Prepare(Sql sql);
  void RunScript(Sql sql);
  int Changes() const;
  void RollBack();

  std::unique_ptr<sqlite3, Release> connection_;
  std::map<const char*, std::unique_ptr<sqlite3_stmt, Release>> statements_;
};

}  // namespace engine
