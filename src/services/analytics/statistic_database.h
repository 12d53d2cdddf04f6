// The queue in which analytics texts wait, across restarts, until the server has taken them. Any thread may call.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace bw {
class IFileSystem;
}

namespace bw::Core {

struct DataBaseResult {
  std::string EventType;
  std::string EventPostData;
  std::int64_t PendingId = 0;
  std::string Hash;
};

class IStatisticDatabase {
 public:
  virtual ~IStatisticDatabase() = default;

  virtual bool AddToDatabase(std::string_view eventType, std::string_view postData, std::string_view hash) = 0;
  virtual void Disconnect() = 0;
  // Every row's type, joined by ",".
  virtual std::string GetAllEventTypesFromDatabase() = 0;
  // Removes that row; once the queue is empty, gives its space back to the disk. Throws on a database error.
  virtual void RemoveRow(std::int64_t pendingId) = 0;
  virtual std::vector<DataBaseResult> GetAllRows() = 0;
  // At most `count` rows that came after the row `afterId`, oldest first, so that a long queue is read a page at a
  // time.
  virtual std::vector<DataBaseResult> GetRowsAfter(std::int64_t afterId, int count) = 0;
  virtual std::int64_t CountRows() = 0;
  // Whether a text of that many bytes may be stored and leave the disk the room that the save needs.
  virtual bool HasRoomFor(std::size_t bytes) = 0;
  // Folds the write-ahead log back into the file and cuts it to nothing: the end of a batch of writes.
  virtual void FoldLog() = 0;
};

// The queue as one SQLite table, kept whole across a kill by its write-ahead log. A damaged file is set aside and a new
// one begun, so that analytics go on storing; a file that cannot be made at all leaves a queue that holds nothing.
// The file and its log hold at most `MostBytes` together: past that, the oldest texts give way to new ones, with one
// warning a session. The log holds one batch at most, as it is folded back after each; and the file grows only while
// the disk keeps the save's room free.
class SqLiteController final : public IStatisticDatabase {
 public:
  using ErrorCallback = std::function<void(const std::string& message)>;

  static constexpr std::string_view UriPrefix = "URI=file:";
  static constexpr std::int64_t MostBytes = std::int64_t{16} << 20;
  // What the log may take of it: it is folded into the file at a mark of half this, and cut back to the mark after, so
  // that even a long pass of deletes, one write each, keeps it small; and it is cut to nothing after each batch.
  static constexpr std::int64_t LogMostBytes = std::int64_t{256} << 10;

  // `fileMostBytes` bounds the file's own pages.
  SqLiteController(IFileSystem& files, std::string_view databaseUri, ErrorCallback errorCallback,
                   std::int64_t fileMostBytes = MostBytes - LogMostBytes);

  bool AddToDatabase(std::string_view eventType, std::string_view postData, std::string_view hash) override;
  void Disconnect() override;
  std::string GetAllEventTypesFromDatabase() override;
  void RemoveRow(std::int64_t pendingId) override;
  std::vector<DataBaseResult> GetAllRows() override;
  std::vector<DataBaseResult> GetRowsAfter(std::int64_t afterId, int count) override;
  std::int64_t CountRows() override;
  bool HasRoomFor(std::size_t bytes) override;
  void FoldLog() override;

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
  };

  // Opens the file at the first call; under `_balanceLock`.
  sqlite3* Connection();
  bool HasRoomToOpen() const;
  void Open();
  void OpenOrBeginAfresh();
  std::int64_t PragmaValue(const char* name);
  // Lets the oldest rows go while the pages in use are past the bound.
  void KeepWithinBound();
  // Shrinks the file to what is in use, once the queue is empty or when it is well past the bound.
  void GiveBackFreeSpace();

  IFileSystem& _files;
  const std::string _path;
  const ErrorCallback _errorCallback;
  const std::int64_t _fileMostBytes;
  std::mutex _balanceLock;
  bool _warnedOfTrimming = false;
  bool _opened = false;
  std::unique_ptr<sqlite3, Closer> _connection;
};

}  // namespace bw::Core
