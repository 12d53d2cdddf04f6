#include "services/analytics/statistic_database.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/disk_room.h"
#include "engine/platform/file_system.h"
#include "engine/platform/folder_access.h"
#include "engine/platform/housekeeping.h"

namespace bw::Core {
namespace {

enum Column { ColIdIndex, ColTypeIndex, ColDataIndex, ColHashIndex };

// With a write-ahead log, a kill in the middle of a write leaves the file whole; "NORMAL" keeps that without waiting
// for the disk at every insert. The log is folded into the file at a mark of half its share of the bound (in pages of
// 4 KiB), and cut back to that mark after each fold; the end of each batch of writes folds and cuts it whole.
constexpr const char* Preparation[] = {
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = NORMAL",
    "PRAGMA wal_autocheckpoint = 32",
    "PRAGMA journal_size_limit = 131072",
    ("CREATE TABLE IF NOT EXISTS userTable"
     "(id INTEGER PRIMARY KEY AUTOINCREMENT, eventType TEXT, eventData TEXT, eventHash TEXT)"),
};

static_assert(32 * 4096 * 2 == SqLiteController::LogMostBytes);

// A full queue lets this share of its bound go at once, so that it does not trim again at every text.
constexpr std::int64_t TrimShare = 16;
constexpr const char* TrimOldest = "DELETE FROM userTable WHERE id IN (SELECT id FROM userTable ORDER BY id LIMIT 32)";
// Less free space than this is not worth rewriting the file for.
constexpr std::int64_t FreeBytesWorthGivingBack = 256 << 10;
constexpr const char* TruncateLog = "PRAGMA wal_checkpoint(TRUNCATE)";
// What a row takes beyond its texts, as the log and then the file hold it: the pages that it touches.
constexpr std::size_t RowOverheadBytes = 3 * 4096;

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

  Statement& Bind(int index, std::int64_t value) {
    sqlite3_bind_int64(_statement, index, value);
    return *this;
  }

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

SqLiteController::SqLiteController(IFileSystem& files, std::string_view databaseUri, ErrorCallback errorCallback,
                                   std::int64_t fileMostBytes)
    : _files(files),
      _path(databaseUri.starts_with(UriPrefix) ? databaseUri.substr(UriPrefix.size()) : databaseUri),
      _errorCallback(std::move(errorCallback)),
      _fileMostBytes(fileMostBytes) {}

// Opened at the first use rather than when made: the check reads the whole file, and the first use is on the sender's
// thread, not the main one.
sqlite3* SqLiteController::Connection() {
  // The opening makes the file and its two logs where they are missing. On a disk with no files to spare beside the
  // save's, the queue waits unopened, and the next use tries again.
  if (!_opened && !HasRoomToOpen()) return nullptr;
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

bool SqLiteController::HasRoomToOpen() const {
  const auto missing = std::ranges::count_if(std::array{_path, _path + "-wal", _path + "-shm"},
                                             [&](const std::string& part) { return !_files.Exists(part); });
  return missing == 0 || DiskRoom::LeavesRoomForSave(_path, 0, static_cast<std::uintmax_t>(missing));
}

void SqLiteController::Open() {
  // Made here rather than by SQLite, which would let others read it; its log files take the same rights.
  // A folder, a link or a pipe there is no queue: it would leave analytics without one at every start, lead the file
  // and its rights elsewhere, or hold the start, and SQLite is not let follow a link either. SQLite opens its logs by
  // itself, waiting on a pipe, so each place of theirs is opened first as the game opens any file that it writes. At a
  // log it holds no text, and the file is whole without it, so it alone is set aside and the file's texts stay
  // queued. The index of shared memory holds none, and is made anew.
  if (_files.Exists(_path) && !_files.FileExists(_path)) throw DamagedFile(_path + " is no file");
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    const std::string place = _path + suffix;
    try {
      WrittenFile::CheckPlace(place);
    } catch (const std::exception& error) {
      if (std::string_view(suffix) == "-shm") {
        Housekeep("clearing the analytics database's shared-memory index", [&] { _files.Remove(place); });
        continue;
      }
      Log::Warning(
          Excerpt("Analytics set aside what stood in place of their database's log: " + std::string(error.what())));
      _files.SetAside(place);
    }
  }
  // What stands in the way of the file itself is named in the error.
  WrittenFile(_path, WrittenFile::Mode::Keep);
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(_path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
  _connection.reset(connection);
  if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errstr(result));
  for (const char* sql : Preparation) Statement(connection, sql).Step();
  {
    Statement check(connection, "PRAGMA quick_check");
    if (check.Step() && check.Text(0) != "ok") throw DamagedFile("the database failed its check: " + check.Text(0));
  }
  // An older version let the queue grow without a bound, and kept a drained file at its largest.
  KeepWithinBound();
  GiveBackFreeSpace();
}

std::int64_t SqLiteController::PragmaValue(const char* name) {
  Statement pragma(_connection.get(), fmt::format("PRAGMA {}", name).c_str());
  return pragma.Step() ? pragma.Integer(0) : 0;
}

void SqLiteController::KeepWithinBound() {
  const auto usedBytes = [&] {
    return (PragmaValue("page_count") - PragmaValue("freelist_count")) * PragmaValue("page_size");
  };
  if (usedBytes() <= _fileMostBytes) return;
  if (!std::exchange(_warnedOfTrimming, true)) {
    Log::Warning(
        fmt::format("The analytics queue is full at {} MiB: its oldest texts give way to new ones", MostBytes >> 20));
  }
  while (usedBytes() > _fileMostBytes - _fileMostBytes / TrimShare) {
    Statement(_connection.get(), TrimOldest).Step();
    if (sqlite3_changes(_connection.get()) == 0) break;
  }
}

void SqLiteController::GiveBackFreeSpace() {
  const std::int64_t pageBytes = PragmaValue("page_size");
  if (PragmaValue("freelist_count") * pageBytes < FreeBytesWorthGivingBack) return;
  bool empty = false;
  {
    Statement any(_connection.get(), "SELECT EXISTS (SELECT 1 FROM userTable)");
    empty = any.Step() && any.Integer(0) == 0;
  }
  // A full queue stands a little past its bound, by the text that made it trim, and uses the room of those that went
  // again; it is not rewritten for that, as the rewrite goes through the log and holds the queue twice over on the
  // disk for a moment. A file that an older version let grow is.
  const std::int64_t fileBytes = PragmaValue("page_count") * pageBytes;
  if (!empty && fileBytes <= _fileMostBytes + FreeBytesWorthGivingBack) return;
  // The rewrite holds the queue once more in the log until the fold, which a nearly full disk has no room for.
  if (!DiskRoom::LeavesRoomForSave(_path, fileBytes)) return;
  Statement(_connection.get(), "VACUUM").Step();
  Statement(_connection.get(), TruncateLog).Step();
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
    Housekeep("removing the analytics database's shared-memory index", [&] { _files.Remove(_path + "-shm"); });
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
  } catch (const std::runtime_error& error) {
    if (_errorCallback) _errorCallback(error.what());
    return false;
  }
  try {
    KeepWithinBound();
  } catch (const std::runtime_error& error) {  // The text is stored all the same.
    if (_errorCallback) _errorCallback(error.what());
  }
  return true;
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

void SqLiteController::RemoveRow(std::int64_t pendingId) {
  const std::scoped_lock lock(_balanceLock);
  if (!Connection()) return;
  Statement(_connection.get(), "DELETE FROM userTable WHERE id = ?").Bind(1, pendingId).Step();
  // A pass of deletes is a write each, and the log holds them until it is folded: with little room left on the disk,
  // it is cut after each rather than at the end of the pass.
  if (!DiskRoom::LeavesRoomForSave(_path, LogMostBytes)) Statement(_connection.get(), TruncateLog).Step();
  GiveBackFreeSpace();
}

std::int64_t SqLiteController::CountRows() {
  const std::scoped_lock lock(_balanceLock);
  if (!Connection()) return 0;
  try {
    Statement count(_connection.get(), "SELECT count(*) FROM userTable");
    return count.Step() ? count.Integer(0) : 0;
  } catch (const std::runtime_error& error) {
    if (_errorCallback) _errorCallback(error.what());
    return 0;
  }
}

bool SqLiteController::HasRoomFor(std::size_t bytes) {
  return DiskRoom::LeavesRoomForSave(_path, bytes + RowOverheadBytes);
}

void SqLiteController::FoldLog() {
  const std::scoped_lock lock(_balanceLock);
  if (!Connection()) return;
  try {
    Statement(_connection.get(), TruncateLog).Step();
  } catch (const std::runtime_error& error) {
    if (_errorCallback) _errorCallback(error.what());
  }
}

std::vector<DataBaseResult> SqLiteController::GetAllRows() {
  return GetRowsAfter(std::numeric_limits<std::int64_t>::min(), -1);
}

std::vector<DataBaseResult> SqLiteController::GetRowsAfter(std::int64_t afterId, int count) {
  const std::scoped_lock lock(_balanceLock);
  std::vector<DataBaseResult> rows;
  if (!Connection()) return rows;
  try {
    Statement page(_connection.get(),
                   "SELECT id, eventType, eventData, eventHash FROM userTable WHERE id > ? ORDER BY id LIMIT ?");
    for (page.Bind(1, afterId).Bind(2, count); page.Step();) {
      rows.push_back({.EventType = page.Text(ColTypeIndex),
                      .EventPostData = page.Text(ColDataIndex),
                      .PendingId = page.Integer(ColIdIndex),
                      .Hash = page.Text(ColHashIndex)});
    }
  } catch (const std::runtime_error& error) {
    if (_errorCallback) _errorCallback(error.what());
  }
  return rows;
}

}  // namespace bw::Core
