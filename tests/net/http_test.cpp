/*
 * Checks the HTTP clients, the transport under them, the decoding of replies, the built-in back
 * end and the language requests built on top. Tests send real requests to servers on this machine,
 * replace the host's answers with AnswerWith, and read back what arrived through Requests. Where a
 * failure depends on timing, a latch holds the reply back until the test is over. The language
 * tests go through the request controllers, so they cover the address, the body and the handling
 * of errors together.
 */
#include <httplib.h>

#include <latch>

#include "net/api/locale_request_controller.h"
#include "net/http/text_decoding.h"
#include "platform/headless/stepped_transport.h"
#include "services/analytics/statistic_poster.h"
#include "shell/version_origin.h"
#include "support/host_test.h"

namespace bw::Core {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

HttpResponse Ok(std::string body) { return {.Status = 200, .Body = std::move(body)}; }

class HttpThreads : public HostTest {
 protected:
  // Nothing is published at the default path, so it answers 404 unless a test sets an answer.
  std::string Url(const std::string& path = "/x") const { return host.Address() + path; }
};

TEST_F(HttpThreads, PostsTextAsItIsAndFormsEncoded) {
  const UniHttpClient client;
  const UniResponse response = Await(client->StringPostAsync(Url(), "a=1&b=x y"));
  EXPECT_EQ(response.StatusCode, 404);
  EXPECT_FALSE(response.IsSuccessStatusCode);
  // In a form the & inside a value becomes %26 and a space becomes +, while the text post above
  // goes out unchanged.
  Await(client->BinaryPostAsync(Url(), {{"a", "1&2"}, {"b", "x y"}}));
  EXPECT_EQ(Requests().at(0).Body, "a=1&b=x y");
  EXPECT_EQ(Requests().at(1).Body, "a=1%262&b=x+y");
}

TEST_F(HttpThreads, TheBackEndsDisagreeOnWhatASuccessIs) {
  AnswerWith([](auto) { return HttpResponse{.Status = 204}; });
  EXPECT_TRUE(Await(ClassicHttpClient(transport).GetAsync(Url())).IsSuccessStatusCode);
  // A 204 is a success to the classic client but not to the web client. The web client also
  // reports a refused connection as status 0 rather than throwing.
  EXPECT_FALSE(Await(WebHttpClient(transport).GetAsync(Url())).IsSuccessStatusCode);
  EXPECT_EQ(Await(WebHttpClient(transport).GetAsync("http://127.0.0.1:1/")).StatusCode, 0);
}

TEST_F(HttpThreads, EachFailureHasItsOwnError) {
  // The reply is held until the test ends, so the time limit and the cancellation both meet a
  // request that is still waiting.
  const auto released = std::make_shared<std::latch>(1);
  const Finally release([&] { released->count_down(); });
  AnswerWith([released](auto) { return released->wait(), Ok("late"); });
  const UniHttpClient client;

  EXPECT_THROW(Await(client->GetAsync("http://127.0.0.1:1/")), HttpRequestError);
  EXPECT_THROW(Await(client->GetAsync("http://plain.invalid/")), WebRequestError);
  EXPECT_THROW(Await(client->GetAsync("http://127.0.0.1@plain.invalid/")), WebRequestError);
  EXPECT_THROW(Await(client->GetAsync(Url(), {.TimeLimit = 30ms})), HttpTimeLimitError);

  const CancellationSource source;
  const auto cancelled = client->GetAsync(Url(), {.Token = source.Token()});
  source.Cancel();
  Step();
  EXPECT_THROW(cancelled.Result(), HttpCancelledError);
}

// A host whose reply never ends, and one that announces a gigabyte.
class FloodingServer {
 public:
  // The endless reply is chunked and gives no length, so its limit can be found only by counting
  // what arrives. The other announces 1 << 30 bytes at the start.
  FloodingServer() {
    _server.Get("/endless", [](const auto&, httplib::Response& response) {
      response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
        return sink.write(Chunk().data(), Chunk().size());
      });
    });
    _server.Get("/gigabyte", [](const auto&, httplib::Response& response) {
      response.set_content_provider(1 << 30, "text/plain",
                                    [](std::size_t, std::size_t length, httplib::DataSink& sink) {
                                      return sink.write(Chunk().data(), std::min(length, Chunk().size()));
                                    });
    });
    // Waiting until the server runs keeps requests, and the stop in the destructor, from coming
    // too early.
    _listener = std::jthread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
  }
  ~FloodingServer() { _server.stop(); }
  std::string Address() const { return Format("http://127.0.0.1:{0}", _port); }

 private:
  static const std::string& Chunk() {
    static const std::string chunk(64 << 10, '7');
    return chunk;
  }

  httplib::Server _server;
  // The order of the members matters: the port is bound after the server exists and before the
  // constructor's body starts listening. The thread comes last, so it is joined before the server
  // is destroyed.
  int _port = _server.bind_to_any_port("127.0.0.1");
  std::jthread _listener;
};

TEST_F(HttpThreads, AReplyPastItsLimitIsCutOffAndFailsItsRequest) {
  const FloodingServer flood;
  for (const char* path : {"/endless", "/gigabyte"}) {
    // The long timeout makes sure that the size limit, and not the clock, ends the request.
    const HttpRequest request{.Url = flood.Address() + path, .Timeout = 20s, .MostBytes = 1 << 20};
    EXPECT_EQ(transport.Send(request, {}).Failure, HttpFailure::TooLarge) << path;
  }

  AnswerWith([](auto) { return Ok(std::string(100'000, '7')); });
  // The limit itself is still allowed: 100,000 bytes pass at 100,000 and fail at 99,999.
  EXPECT_EQ(transport.Send({.Url = Url(), .MostBytes = 100'000}, {}).Body.size(), 100'000);
  EXPECT_EQ(transport.Send({.Url = Url(), .MostBytes = 99'999}, {}).Failure, HttpFailure::TooLarge);
  EXPECT_EQ(transport.Send({.Url = Url()}, {}).Status, 200);
  EXPECT_THROW(Await(UniHttpClient()->GetAsync(Url(), {.MostBytes = 99'999})), HttpRequestError);
  // An analytics post expects a word or two back.
  EXPECT_FALSE(StatisticPoster().SendRequest("enter", "n=1", {}).Success);
  // The poster sets a limit of its own, 65,536 bytes, which the reply of 100,000 exceeds.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("The reply is longer than 65536 bytes")));

  // Without a display the built-in back end is called directly, and is held to the same limits.
  BackEnd backEnd{folder.Path() / "host", folder.Path() / "analytics.log", [] { return 0; }};
  SteppedTransport stepped{backEnd, transport, false};
  Publish("projects/big", std::string(1000, 'b'));
  const std::string big = std::string(SteppedTransport::BackEndAddress) + "/projects/big";
  EXPECT_EQ(stepped.Send({.Url = big, .MostBytes = 1000}, {}).Body.size(), 1000);
  EXPECT_EQ(stepped.Send({.Url = big, .MostBytes = 999}, {}).Failure, HttpFailure::TooLarge);
}

TEST_F(HttpThreads, ACertificateMustBeTrusted) {
  const auto certificate = folder.Path() / "host.pem";
  const SelfSignedServer secure(certificate, "hello");
  // The certificate is self-signed, so the default transport refuses the connection; one that is
  // given the certificate accepts it.
  EXPECT_EQ(transport.Send({.Url = secure.Address()}, {}).Failure, HttpFailure::Connection);
  EXPECT_EQ(CurlTransport(certificate).Send({.Url = secure.Address()}, {}).Body, "hello");
}

TEST_F(HttpThreads, ANewClientResetsEveryonesTimeOut) {
  const UniHttpClient first;
  // The time-out is shared between clients. A refused value of zero leaves the 4 seconds in place,
  // and making a second client puts the default back for the first as well.
  first->SetTimeout(4s);
  EXPECT_THROW(first->SetTimeout(0s), std::out_of_range);
  EXPECT_EQ(first->GetTimeout(), 4s);
  const UniHttpClient second;
  EXPECT_EQ(first->GetTimeout(), ClassicHttpClient::DefaultTimeout);
}

TEST_F(HttpThreads, TheBackEndServesNothingOutsideItsFolder) {
  Publish("projects/inside", "public");
  // This file lies beside the host folder, two levels above a path in projects. The link made next
  // leads to it from inside the served folder.
  disk.Write(folder.Path() / "secret.bytes", "private");
  std::filesystem::create_symlink(folder.Path() / "secret.bytes", folder.Path() / "host/projects/link");
  Publish("locales/en.bytes", "texts");

  EXPECT_EQ(transport.Send({.Url = Url("/projects/inside")}, {}).Body, "public");
  // The dots are percent-encoded so that they reach the server instead of being resolved on the
  // way. The last path names a folder, which is not served either.
  for (const char* path : {"/projects/%2e%2e/%2e%2e/secret.bytes", "/projects/link", "/projects/"})
    EXPECT_EQ(transport.Send({.Url = Url(path)}, {}).Status, 404) << path;
  // A language is served as locales/<name>.bytes, so this name would lead from locales up to the
  // private file.
  const HttpRequest locale{HttpMethod::Post, Url("/brasswick/locale/api/v2/get-locale"), "text/plain",
                           "locale=../../secret"};
  EXPECT_EQ(transport.Send(locale, {}).Status, 404);
}

TEST(TextDecoding, FollowsTheMarkBeforeTheCharset) {
  EXPECT_EQ(DecodeText("\xEF\xBB\xBF{}"), "{}");
  // The mark FF FE means UTF-16 with the low byte first, and it wins over the stated utf-8: 68 00
  // is h and E9 00 is é. The s suffix keeps the zero bytes in the string.
  EXPECT_EQ(DecodeText("\xFF\xFEh\0\xE9\0"s, "utf-8"), "hé");
  EXPECT_EQ(DecodeText("h\xE9", CharsetOf("text/plain; charset=\"iso-8859-1\"")), "hé");
  // After the mark a single byte is left, half of a UTF-16 unit.
  EXPECT_THROW(DecodeText("\xFF\xFEh"), std::runtime_error);
}

class LocaleApi : public HostTest {
 protected:
  LocaleApi() {
    container.BindSelf<RequestController>();
    container.BindSelf<LocaleRequestController>();
  }
  LocaleRequestController& Client() { return Resolve<LocaleRequestController>(); }
};

TEST_F(LocaleApi, DownloadsALanguageAndSaysWhichBuildAsks) {
  Publish("locales/en.bytes", "texts");
  // The body depends on the version: 2.0.0 sends no dev field, 2.3.0 adds dev=true, and 2.3.4 also
  // sends version=1 instead of 2.
  for (const auto& [version, body] : {std::pair{"2.0.0", "version=2&locale=en"},
                                      {"2.3.0", "dev=true&version=2&locale=en"},
                                      {"2.3.4", "dev=true&version=1&locale=en"}}) {
    VersionOrigin::SetStringVersion(version);
    EXPECT_EQ(Await(Client().GetLocaleAsync("en")), "texts");
    EXPECT_EQ(Requests().back().Body, body);
  }
  EXPECT_EQ(Client().GetLocale("en"), "texts");
  // A language that the host does not have gives an empty result, not an error.
  EXPECT_EQ(Client().GetLocale("xx"), std::nullopt);
  // Against 0 the published file counts as newer; against 99,999,999,999 it does not.
  EXPECT_TRUE(Await(Client().HasUpdate("en", 0)));
  EXPECT_FALSE(Await(Client().HasUpdate("en", 99'999'999'999)));
}

TEST_F(LocaleApi, AnythingButYesIsNoUpdate) {
  // The match is exact, so even a capitalised Yes counts as no update, like an empty, malformed or
  // failed reply.
  for (const HttpResponse& answer : {Ok(R"({"data":"Yes"})"), Ok(""), Ok("<html>"), HttpResponse{.Status = 500}}) {
    AnswerWith([answer](auto) { return answer; });
    EXPECT_FALSE(Await(Client().HasUpdate("en", 0))) << answer.Body;
  }
  EXPECT_TRUE(Logged("[REQUEST] response error url: " + host.Address() + "/brasswick/locale/api/v2/has-update <html>"));
}

TEST_F(LocaleApi, ALanguageLongerThanAnyIsRefused) {
  // Longer than other replies may be, as a whole language file is.
  const std::string language(2 << 20, 't');
  // 2 << 20 bytes are accepted and 5 << 20 are refused, by the waiting call and the blocking one
  // alike.
  AnswerWith([language](auto) { return Ok(language); });
  EXPECT_EQ(Await(Client().GetLocaleAsync("en")), language);
  EXPECT_EQ(Client().GetLocale("en"), language);

  AnswerWith([](auto) { return Ok(std::string(5 << 20, 't')); });
  EXPECT_THROW(Await(Client().GetLocaleAsync("en")), HttpRequestError);
  EXPECT_THROW(Client().GetLocale("en"), HttpRequestError);
}

TEST_F(LocaleApi, ALostConnectionFailsADownloadButNotACheck) {
  // Nothing listens on this port, so the connection is refused. A download has to report that,
  // while a check for updates just answers no.
  settings.ApiHost = "http://127.0.0.1:1";
  EXPECT_THROW(Await(Client().GetLocaleAsync("en")), HttpRequestError);
  EXPECT_FALSE(Await(Client().HasUpdate("en", 0)));
  // Being offline is not an error for a download: it gives an empty result.
  server.IsOnline = false;
  EXPECT_EQ(Await(Client().GetLocaleAsync("en")), std::nullopt);
}

TEST_F(LocaleApi, TheEngineTakesPathsUnderItsOwnAddress) {
  AnswerWith([](auto) { return Ok(R"({"status":3,"data":7})"); });
  const ApiRequest request{UniHttpClient(), "/stats", {{"a", "x y"}}};
  auto& engine = Resolve<RequestController>();
  // The path gains the prefix /brasswick/events. The multipart call sends an encoded form, a=x+y,
  // and the plain one sends the text a=x y.
  EXPECT_EQ(Await(engine.DoMultipartRequestWithResponse<int>(request))->data, 7);
  EXPECT_TRUE(Await(engine.StartTask([&] { return engine.DoRequest(request); })));
  EXPECT_EQ(Requests("/brasswick/events/stats").at(0).Body, "a=x+y");
  EXPECT_EQ(Requests("/brasswick/events/stats").at(1).Body, "a=x y");
}

}  // namespace
}  // namespace bw::Core
