#include "services/analytics/statistic_database.h"

#include <sqlite3.h>

#include <stdexcept>

#include "engine/core/log.h"

namespace bw::Core {
namespace {

enum Column { ColIdIndex, ColTypeIndex, ColDataIndex, ColHashIndex };

constexpr const char* Preparation[] = {
    "PRAGMA journal_mode = OFF",
    "PRAGMA synchronous = OFF",
    ("CREATE TABLE IF NOT EXISTS userTable"
     "(id INTEGER PRIMARY KEY AUTOINCREMENT, eventType TEXT, eventData TEXT, eventHash TEXT)"),
    // Without it, working off a long offline spell would scan the table once for every row.
    "CREATE INDEX IF NOT EXISTS userTableHash ON userTable(eventHash)",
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
  [[noreturn]] void Fail() const { throw std::runtime_error(sqlite3_errmsg(_connection)); }

  sqlite3* _connection;
  sqlite3_stmt* _statement = nullptr;
};

}  // namespace

void SqLiteController::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }

SqLiteController::SqLiteController(std::string_view databaseUri, ErrorCallback errorCallback)
    : _errorCallback(std::move(errorCallback)) {
  if (databaseUri.starts_with(UriPrefix)) databaseUri.remove_prefix(UriPrefix.size());
  try {
    Open(std::string(databaseUri));
  } catch (const std::runtime_error& error) {
    Log::Warning("Analytics go on without their database: " + std::string(error.what()));
    _connection.reset();
  }
}

void SqLiteController::Open(const std::string& path) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(path.c_str(), &connection);
  _connection.reset(connection);
  if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errstr(result));
  for (const char* sql : Preparation) Statement(connection, sql).Step();
}

bool SqLiteController::AddToDatabase(std::string_view eventType, std::string_view postData, std::string_view hash) {
  const std::scoped_lock lock(_balanceLock);
  if (!_connection || eventType.empty() || postData.empty()) return false;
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
  _connection.reset();
}

std::string SqLiteController::GetAllEventTypesFromDatabase() {
  const std::scoped_lock lock(_balanceLock);
  if (!_connection) return "";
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
  if (_connection) Statement(_connection.get(), "delete from userTable WHERE eventHash=@eventHash", {hash}).Step();
}

std::vector<DataBaseResult> SqLiteController::GetAllRows() {
  const std::scoped_lock lock(_balanceLock);
  std::vector<DataBaseResult> rows;
  if (!_connection) return rows;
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
