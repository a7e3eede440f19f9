#include "engine/storage/Preferences.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <ranges>
#include <thread>
#include <utility>
#include <vector>

#include "engine/storage/Database.h"

namespace engine::Preferences {
namespace {

// The writes of one or more whole frames.
struct Changes {
  bool deleteAll = false;
  std::map<std::string, std::optional<Value>> keys;  // A key without a value is deleted.

  bool empty() const { return !deleteAll && keys.empty(); }

  void Append(Changes later) {
    if (later.deleteAll) *this = {.deleteAll = true};
    for (auto& [key, value] : later.keys) keys[key] = std::move(value);
  }
};

// The table's columns, written once: they make the table, and tell it from a table of another kind under its name.
#define PREFERENCES_COLUMNS "key TEXT PRIMARY KEY, value NOT NULL"
constexpr Database::Sql kCreateTable = "CREATE TABLE IF NOT EXISTS preferences (" PREFERENCES_COLUMNS ")";

constexpr Database::Sql kColumns =
    "SELECT group_concat(name || ' ' || type || ' ' || pk, ', ') FROM "
    "(SELECT * FROM pragma_table_info('preferences') ORDER BY cid)";

// The columns as kColumns describes them: each one's name, type and place in the primary key.
std::string OwnColumns() {
  std::vector<std::string> described;
  for (const auto column : std::views::split(std::string_view(PREFERENCES_COLUMNS), std::string_view(", "))) {
    const std::string_view words(column.begin(), column.end());
    const std::string_view name = words.substr(0, words.find(' '));
    const std::string_view rest = words.substr(std::min(words.size(), name.size() + 1));
    const bool constrained = rest.starts_with("PRIMARY") || rest.starts_with("NOT");
    const std::string_view type = constrained ? std::string_view() : rest.substr(0, rest.find(' '));
    described.push_back(fmt::format("{} {} {}", name, type, rest.find("PRIMARY KEY") != rest.npos ? 1 : 0));
  }
  return fmt::format("{}", fmt::join(described, ", "));
}

// The store on disk, with the thread that writes to it.
class File {
 public:
  File(const std::filesystem::path& path, Values& values)
      : database_(path, kCreateTable, Database::Access::Exclusive, "preferences") {
    values = ReadAll();
    thread_ = std::thread(&File::WriteUntilClosed, this);
  }

  ~File() {
    {
      const std::lock_guard lock(mutex_);
      closing_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

  void Submit(Changes changes) {
    const std::lock_guard lock(mutex_);
    waiting_.Append(std::move(changes));
    ++submitted_;
    changed_.notify_all();
  }

  void WaitForDisk() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return attempted_ == submitted_; });
  }

  bool failed() const { return failed_; }

 private:
  Values ReadAll() {
    database_.CheckIntegrity();
    // A file of some other kind may have a table of this name, which this store could neither read nor write.
    if (auto columns = database_.Query(kColumns); !columns.Next() || columns.Text(0) != OwnColumns()) {
      throw Database::Error("the file holds another kind of store", false, true);
    }
    Values values;
    for (auto rows = database_.Query("SELECT key, value FROM preferences"); rows.Next();) {
      values[rows.Text(0)] = rows.IsText(1) ? Value(rows.Text(1)) : Value(static_cast<int>(rows.Int(1)));
    }
    return values;
  }

  void WriteUntilClosed() {
    // What the disk refused stays here and goes out with the next frame, so no frame is ever stored in part.
    Changes unwritten;
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return closing_ || attempted_ < submitted_; });
      if (attempted_ == submitted_) return;
      const uint64_t taken = submitted_;
      unwritten.Append(std::exchange(waiting_, {}));
      lock.unlock();
      if (unwritten.empty() || TryWrite(unwritten)) unwritten = {};
      lock.lock();
      attempted_ = taken;
      changed_.notify_all();
    }
  }

  bool TryWrite(const Changes& changes) {
    try {
      database_.Transaction([&] {
        if (changes.deleteAll) database_.Run("DELETE FROM preferences");
        for (const auto& [key, value] : changes.keys) Write(key, value);
      });
      return true;
    } catch (const Database::Error&) {
      failed_ = true;
      return false;
    }
  }

  void Write(const std::string& key, const std::optional<Value>& value) {
    if (value) {
      std::visit([&](const auto& held) { database_.Run("REPLACE INTO preferences VALUES (?, ?)", key, held); }, *value);
    } else {
      database_.Run("DELETE FROM preferences WHERE key = ?", key);
    }
  }

  Database database_;
  std::mutex mutex_;
  std::condition_variable changed_;
  Changes waiting_;
  uint64_t submitted_ = 0;
  uint64_t attempted_ = 0;
  bool closing_ = false;
  std::atomic<bool> failed_ = false;
  std::thread thread_;
};

Values values;
Changes frame;
std::optional<File> store;
bool failureTold = false;
bool fileSetAside = false;

template <class T>
const T* Find(std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Value value) {
  if (const auto found = values.find(key); found != values.end() && found->second == value) return;
  if (store) frame.keys[std::string(key)] = value;
  values[std::string(key)] = std::move(value);
}

void TellFailureOnce() {
  if (store->failed() && !std::exchange(failureTold, true)) OnWriteFailed.Raise();
}

void WriteAndWait() {
  store->Submit(std::exchange(frame, {}));
  store->WaitForDisk();
}

}  // namespace

void Open(const std::filesystem::path& file) {
  Close();
  fileSetAside = false;
  try {
    store.emplace(file, values);
  } catch (const Database::Error& error) {
    if (!error.damaged || !std::filesystem::exists(file)) throw;
    fmt::print(stderr, "The preferences could not be read ({}) and were set aside as {}\n", error.what(),
               Database::SetAside(file).string());
    fileSetAside = true;
    store.emplace(file, values);
  }
}

bool WasSetAside() { return fileSetAside; }

void Close() {
  if (store) WriteAndWait();
  store.reset();
  values.clear();
  frame = {};
}

int GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool HasKey(std::string_view key) { return values.contains(key); }
const Values& All() { return values; }

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void DeleteKey(std::string_view key) {
  const std::string name(key);
  if (values.erase(name) && store) frame.keys[name] = std::nullopt;
}

void DeleteAll() {
  values.clear();
  frame = {.deleteAll = true};
}

void Commit() {
  if (!store) return;
  if (!frame.empty()) store->Submit(std::exchange(frame, {}));
  TellFailureOnce();
}

void Flush() {
  if (!store) return;
  WriteAndWait();
  TellFailureOnce();
}

}  // namespace engine::Preferences
