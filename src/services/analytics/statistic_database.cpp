#include "services/analytics/statistic_database.h"

#include <sqlite3.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/file_system.h"
#include "engine/platform/owner_only.h"

namespace bw::Core {
namespace {

enum Column { ColIdIndex, ColTypeIndex, ColDataIndex, ColHashIndex };

// With a write-ahead log, a kill in the middle of a write leaves the file whole; "NORMAL" keeps that without waiting
// for the disk at every insert.
constexpr const char* Preparation[] = {
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = NORMAL",
    ("CREATE TABLE IF NOT EXISTS userTable"
     "(id INTEGER PRIMARY KEY AUTOINCREMENT, eventType TEXT, eventData TEXT, eventHash TEXT)"),
    // Without it, working off a long offline spell would scan the table once for every row.
    "CREATE INDEX IF NOT EXISTS userTableHash ON userTable(eventHash)",
};

// What SQLite says of a file that is not, or no longer, a whole database.
struct DamagedFile : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Statement {
 public:
  Statement(sqlite3* connection, const char* sql, std::initializer_list<std::string_view> parameters = {})
      : _connection(connection) {
    if (sqlite3_prepare_v2(connection, sql, -1, &_statement, nullptr) != SQLITE_OK) Fail();
    int index = 0;
    for (const std::string_view text : parameters)
      sqlite3_bind_text64(_statement, ++index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(_statement); }

  // True while there is a row to read.
  bool Step() {
    const int result = sqlite3_step(_statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) Fail();
    return result == SQLITE_ROW;
  }

  std::int64_t Integer(int column) const { return sqlite3_column_int64(_statement, column); }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : "";
  }

 private:
  [[noreturn]] void Fail() const {
    const int code = sqlite3_errcode(_connection);
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) throw DamagedFile(sqlite3_errmsg(_connection));
    throw std::runtime_error(sqlite3_errmsg(_connection));
  }

  sqlite3* _connection;
  sqlite3_stmt* _statement = nullptr;
};

}  // namespace

void SqLiteController::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }

SqLiteController::SqLiteController(IFileSystem& files, std::string_view databaseUri, ErrorCallback errorCallback)
    : _files(files),
      _path(databaseUri.starts_with(UriPrefix) ? databaseUri.substr(UriPrefix.size()) : databaseUri),
      _errorCallback(std::move(errorCallback)) {}

// Opened at the first use rather than when made: the check reads the whole file, and the first use is on the sender's
// thread, not the main one.
sqlite3* SqLiteController::Connection() {
  if (!_opened) {
    _opened = true;
    try {
      OpenOrBeginAfresh();
    } catch (const std::exception& error) {
      Log::Warning("Analytics go on without their database: " + std::string(error.what()));
      _connection.reset();
    }
  }
  return _connection.get();
}

void SqLiteController::Open() {
  // Made here rather than by SQLite, which would let others read it; its log files take the same rights.
  // A folder or a link to nowhere there is no queue, and would leave analytics without one at every start.
  if (_files.Exists(_path) && !_files.FileExists(_path)) throw DamagedFile(_path + " is no file");
  if (!_files.Exists(_path)) _files.Write(_path, "");
  MakeOwnerOnly(_path);
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(_path.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
  _connection.reset(connection);
  if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errstr(result));
  for (const char* sql : Preparation) Statement(connection, sql).Step();
  Statement check(connection, "PRAGMA quick_check");
  if (check.Step() && check.Text(0) != "ok") throw DamagedFile("the database failed its check: " + check.Text(0));
}

void SqLiteController::OpenOrBeginAfresh() {
  try {
    Open();
  } catch (const DamagedFile& damage) {
    _connection.reset();
    Log::Warning(
        Excerpt("Analytics set their damaged database aside and begin a new one: " + std::string(damage.what())));
    // The log would be read into the new file, so it goes with the old one; and first, so that a set-aside cut short
    // never leaves the log behind without its file.
    for (const std::string& part : {_path + "-wal", _path}) {
      if (_files.Exists(part)) _files.SetAside(part);
    }
    _files.Remove(_path + "-shm");
    Open();
  }
}

bool SqLiteController::AddToDatabase(std::string_view eventType, std::string_view postData, std::string_view hash) {
  const std::scoped_lock lock(_balanceLock);
  if (!Connection() || eventType.empty() || postData.empty()) return false;
  try {
    Statement(_connection.get(),
              "INSERT INTO userTable(eventType, eventData, eventHash) VALUES(@eventType, @eventData, @eventHash)",
              {eventType, postData, hash})
        .Step();
    return true;
  } catch (const std::runtime_error& error) {
    if (_errorCallback) _errorCallback(error.what());
    return false;
  }
}

void SqLiteController::Disconnect() {
  const std::scoped_lock lock(_balanceLock);
  _opened = true;
  _connection.reset();
}

std::string SqLiteController::GetAllEventTypesFromDatabase() {
  const std::scoped_lock lock(_balanceLock);
  if (!Connection()) return "";
  try {
    Statement types(_connection.get(), "select group_concat (eventType, ',') from userTable order by id");
    return types.Step() ? types.Text(0) : "";
  } catch (const std::runtime_error& error) {
    Log::Info(error.what());
    return "";
  }
}

void SqLiteController::RemoveRowByHash(std::string_view hash) {
  const std::scoped_lock lock(_balanceLock);
  if (Connection()) Statement(_connection.get(), "delete from userTable WHERE eventHash=@eventHash", {hash}).Step();
}

std::vector<DataBaseResult> SqLiteController::GetAllRows() {
  const std::scoped_lock lock(_balanceLock);
  std::vector<DataBaseResult> rows;
  if (!Connection()) return rows;
  try {
    for (Statement all(_connection.get(), "select * from userTable"); all.Step();) {
      rows.push_back({.EventType = all.Text(ColTypeIndex),
                      .EventPostData = all.Text(ColDataIndex),
                      .PendingId = all.Integer(ColIdIndex),
                      .Hash = all.Text(ColHashIndex)});
    }
  } catch (const std::runtime_error& error) {
    if (_errorCallback) _errorCallback(error.what());
  }
  return rows;
}

}  // namespace bw::Core
