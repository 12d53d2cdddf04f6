/*
 * Serves a test's requests from a loopback server, keeps a record of them, and lets the test's
 * answerer speak before the built-in back end does. The fixture points the three hosts of the
 * settings at that server and binds the pieces of `Hosts` into the container. Server threads and
 * the test thread share the record and the answerer, both under one mutex. The rest makes zip
 * archives, checksums and an HTTPS server with a certificate of its own.
 */
#include "support/host_test.h"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <zip.h>
#include <zlib.h>

#include "shell/version_origin.h"

namespace bw {

using namespace std::chrono_literals;

void Hosts::AnswerWith(Answerer answerer) {
  const std::scoped_lock lock(_mutex);
  _answerer = std::move(answerer);
}

std::vector<Hosts::Received> Hosts::Requests(std::string_view pathEnding) {
  const std::scoped_lock lock(_mutex);
  std::vector<Received> matching = _received;
  // Every path ends with an empty text, so the default argument returns all requests so far.
  std::erase_if(matching, [&](const Received& request) { return !request.Path.ends_with(pathEnding); });
  return matching;
}

void Hosts::Publish(const std::string& path, std::string_view bytes) {
  const std::filesystem::path file = folder.Path() / "host" / path;
  disk.CreateFolder(file.parent_path());
  disk.Write(file, bytes);
}

HttpResponse Hosts::Handle(HttpMethod method, std::string_view path, std::string_view body) {
  const Received request{std::string(path), std::string(body)};
  std::unique_lock lock(_mutex);
  _received.push_back(request);
  // Copied under the lock but called outside it, so that an answerer may itself call `Requests` or
  // `AnswerWith` without a deadlock, and a slow one holds up no other thread.
  const Answerer answerer = _answerer;
  lock.unlock();
  const std::optional<HttpResponse> answer = answerer ? answerer(request) : std::nullopt;
  return answer ? *answer : _backEnd.Handle(method, path, body);
}

HostTest::HostTest() {
  Core::VersionOrigin::SetStringVersion("68.0.0");
  settings.StaticHost = settings.ApiHost = settings.AnalyticsHost = host.Address();
  container.BindInstance(settings);
  container.BindInstance<IFileSystem>(disk);
  container.BindInstance<IPreferences>(preferences);
  container.BindInstance<IClock>(clock);
  container.BindInstance<IDevice>(device);
  container.BindInstance<IHttpTransport>(transport);
  container.BindInstance<Core::IUserController>(user);
  container.BindInstance<Core::IServerController>(server);
}

HostTest::~HostTest() {
  // The container goes first, so that whatever it shuts down still sees version 68.0.0.
  container.Shutdown();
  Core::VersionOrigin::SetStringVersion("0.0.0");
}

void HostTest::Until(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Waited in vain");
    std::this_thread::sleep_for(200us);
    Step();
  }
}

// Other threads may be logging, and the log holds its lock for as long as it calls a sink.
bool HostTest::Logged(std::string_view text) const {
  constexpr std::string_view probe = "(looking through the log)";
  bool found = false;
  const LogSink underLock([&](LogLevel, std::string_view line) {
    if (line == probe)
      found = std::ranges::any_of(logLines, [&](const auto& logged) { return Contains(logged, text); });
  });
  // The log calls `underLock` for this line, and the search runs inside that call, when no other
  // thread can be adding to `logLines`.
  Log::Info(probe);
  return found;
}

std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
  const TempFolder folder;
  const std::string path = folder.Path() / "archive.zip";
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE, nullptr);
  // libzip reads these buffers only in `zip_close`, so `entries` must live until then; the 0 after
  // the size tells it not to free them.
  for (const auto& [name, content] : entries)
    zip_file_add(zip, name.c_str(), zip_source_buffer(zip, content.data(), content.size(), 0), 0);
  zip_close(zip);
  return Disk(folder.Path()).Read(path);
}

std::string CrcOf(std::string_view bytes) {
  // Always eight lowercase digits: a checksum of 0xab gives "000000ab".
  return fmt::format("{:08x}", crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

struct SelfSignedServer::Running {
  // Subject and issuer are one name and the key signs its own certificate, which makes it
  // self-signed. It holds from an hour ago to an hour ahead, and the caller must free it.
  static X509* Certify(EVP_PKEY* key) {
    X509* certificate = X509_new();
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);
    X509_set_pubkey(certificate, key);
    X509_sign(certificate, key, EVP_sha256());
    return certificate;
  }

  // The order of these members matters: the certificate needs the key, the server needs both, and
  // the listener, declared last, is joined before the server goes.
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> Key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> Certificate{Certify(Key.get()), X509_free};
  httplib::SSLServer Server{Certificate.get(), Key.get()};
  int Port = Server.bind_to_any_port("127.0.0.1");
  std::jthread Listener;
};

SelfSignedServer::SelfSignedServer(const std::filesystem::path& certificateFile, std::string answer)
    : _running(std::make_unique<Running>()) {
  const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free);
  PEM_write_bio_X509(file.get(), _running->Certificate.get());
  _running->Server.Get(
      ".*", [answer](const auto&, httplib::Response& response) { response.set_content(answer, "text/plain"); });
  // The port was bound when `Running` was made, so `Address` is already right; the loop below
  // keeps a test from connecting before the server runs.
  _running->Listener = std::jthread([this] { _running->Server.listen_after_bind(); });
  while (!_running->Server.is_running()) std::this_thread::yield();
}

// Without the stop, `listen_after_bind` would not return and joining the listener would wait for
// ever.
SelfSignedServer::~SelfSignedServer() { _running->Server.stop(); }

std::string SelfSignedServer::Address() const { return fmt::format("https://127.0.0.1:{}", _running->Port); }

}  // namespace bw
