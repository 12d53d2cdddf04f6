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
  // Removes every row with that hash. Throws on a database error.
  virtual void RemoveRowByHash(std::string_view hash) = 0;
  virtual std::vector<DataBaseResult> GetAllRows() = 0;
};

// The queue as one SQLite table, kept whole across a kill by its write-ahead log. A damaged file is set aside and a new
// one begun, so that analytics go on storing; a file that cannot be made at all leaves a queue that holds nothing.
class SqLiteController final : public IStatisticDatabase {
 public:
  using ErrorCallback = std::function<void(const std::string& message)>;

  static constexpr std::string_view UriPrefix = "URI=file:";

  SqLiteController(IFileSystem& files, std::string_view databaseUri, ErrorCallback errorCallback);

  bool AddToDatabase(std::string_view eventType, std::string_view postData, std::string_view hash) override;
  void Disconnect() override;
  std::string GetAllEventTypesFromDatabase() override;
  void RemoveRowByHash(std::string_view hash) override;
  std::vector<DataBaseResult> GetAllRows() override;

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
  };

  // Opens the file at the first call; under `_balanceLock`.
  sqlite3* Connection();
  void Open();
  void OpenOrBeginAfresh();

  IFileSystem& _files;
  const std::string _path;
  const ErrorCallback _errorCallback;
  std::mutex _balanceLock;
  bool _opened = false;
  std::unique_ptr<sqlite3, Closer> _connection;
};

}  // namespace bw::Core
