// Posts parameters to the game's API host and reads the answer as nothing, text, bytes or JSON. An error status
// gives the empty value of its kind. The JSON operations log every failure and give the empty value too; the others
// do so only for a request that could not be sent at all, and throw for a lost connection or a time-out.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/inject.h"
#include "engine/core/ptr.h"
#include "engine/json/serialize.h"
#include "net/http/uni_http_client.h"
#include "shell/logging/logger.h"
#include "shell/util/task_queue.h"

namespace bw {
class IClock;
struct Settings;
}  // namespace bw

namespace bw::Core {

class IServerController;

enum class RequestModuleType { None, Time, Levelcap, Events, Clans, Locale, BattlePass, Segmentation, Sync, Profile };
enum class RequestType { EngineWebRequest = 1, HttpClient, HttpWebRequest };

// Rides along with a request, for diagnostics.
struct RequestStataObject {
  RequestModuleType ModuleType = RequestModuleType::None;
  Core::RequestType RequestType = Core::RequestType::HttpClient;
  int StatusCode = 0;
  int Version = 0;
  int TimeoutTime = 0;      // seconds
  float StartSendTime = 0;  // milliseconds since the engine was made
  std::string URL;          // the host
  std::string URI;
  std::string Body;
};

struct ApiRequest {
  UniHttpClient Client;
  std::string Url;  // a full address, or a path under the engine's own
  FormFields Params;
  Ptr<RequestStataObject> Record;
};

// The envelope of most answers.
template <class T>
struct ResponseBody {
  int status = 0;
  T data{};
  BW_RECORD(status, data);
};

class RequestController : public Scoped {
 public:
  using Bytes = std::optional<std::string>;

  RequestController();

  // Anything but a release build.
  bool Dev() const;
  bool CheckInternet() const;

  // Runs jobs one at a time, in order.
  template <class Job>
  auto StartTask(Job job) {
    return _taskQueue.Enqueue(std::move(job));
  }

  Task<bool> DoRequest(ApiRequest request);
  Task<std::optional<std::string>> DoRequestWithStringResponse(ApiRequest request);
  Task<Bytes> DoRequestWithBinaryResponseAsync(ApiRequest request);
  // Holds the calling thread until the exchange ends.
  Bytes DoRequestWithBinaryResponse(const ApiRequest& request);

  template <class T>
  Task<std::optional<T>> DoRequestWithCustomResponse(ApiRequest request) {
    return RequestJson<T>(std::move(request), Encoding::Text);
  }
  template <class T>
  Task<std::optional<ResponseBody<T>>> DoRequestWithResponse(ApiRequest request) {
    return RequestJson<ResponseBody<T>>(std::move(request), Encoding::Text);
  }
  template <class T>
  Task<std::optional<ResponseBody<T>>> DoMultipartRequestWithResponse(ApiRequest request) {
    return RequestJson<ResponseBody<T>>(std::move(request), Encoding::Form);
  }

 private:
  enum class Encoding { Text, Form };

  template <class T>
  Task<std::optional<T>> RequestJson(ApiRequest request, Encoding encoding) {
    std::optional<T> result;
    co_await RequestAndParse(std::move(request), encoding,
                             [&](const std::string& text) { result = FromJson<T>(text); });
    co_return result;
  }

  Task<> RequestAndParse(ApiRequest request, Encoding encoding, std::function<void(const std::string&)> parse);
  // The response, when it is a success.
  Task<std::optional<UniResponse>> SendPostAsync(ApiRequest request, Encoding encoding = Encoding::Text);
  // Stamps the record and gives the full address.
  std::string Prepare(const ApiRequest& request) const;
  void LogFailure(const std::string& url, const std::exception& error);

  Inject<IServerController> _serverController;
  Inject<IClock> _clock;
  Inject<Settings> _settings;
  TypedLogger<RequestController> _logger;
  TaskQueue _taskQueue;
  std::int64_t _startMilliseconds;
};

// The base of a module's client: it knows the module's address, and sends that module's requests one at a time.
class BaseRequestController : public Scoped {
 protected:
  BaseRequestController(RequestModuleType moduleType, int serverVersion, std::string serverUrl);

  // A request to a path under the module's address, with a fresh record.
  ApiRequest MakeRequest(std::string_view path, FormFields params) const;

  Inject<RequestController> _requestController;
  TaskQueue _taskQueue;

 private:
  Ptr<RequestStataObject> GetStataObject() const;

  const RequestModuleType _moduleType;
  const int _serverVersion;
  const std::string _serverUrl;
  UniHttpClient _client;
};

}  // namespace bw::Core
