#include <latch>

#include "net/api/locale_request_controller.h"
#include "net/http/text_decoding.h"
#include "shell/version_origin.h"
#include "support/host_test.h"

namespace bw::Core {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

HttpResponse Ok(std::string body) { return {.Status = 200, .Body = std::move(body)}; }

class HttpThreads : public HostTest {
 protected:
  std::string Url(const std::string& path = "/x") const { return host.Address() + path; }
};

TEST_F(HttpThreads, PostsTextAsItIsAndFormsEncoded) {
  const UniHttpClient client;
  const UniResponse response = Await(client->StringPostAsync(Url(), "a=1&b=x y"));
  EXPECT_EQ(response.StatusCode, 404);
  EXPECT_FALSE(response.IsSuccessStatusCode);
  Await(client->BinaryPostAsync(Url(), {{"a", "1&2"}, {"b", "x y"}}));
  EXPECT_EQ(Requests().at(0).Body, "a=1&b=x y");
  EXPECT_EQ(Requests().at(1).Body, "a=1%262&b=x+y");
}

TEST_F(HttpThreads, TheBackEndsDisagreeOnWhatASuccessIs) {
  AnswerWith([](auto) { return HttpResponse{.Status = 204}; });
  EXPECT_TRUE(Await(ClassicHttpClient(transport).GetAsync(Url())).IsSuccessStatusCode);
  EXPECT_FALSE(Await(WebHttpClient(transport).GetAsync(Url())).IsSuccessStatusCode);
  EXPECT_EQ(Await(WebHttpClient(transport).GetAsync("http://127.0.0.1:1/")).StatusCode, 0);
}

TEST_F(HttpThreads, EachFailureHasItsOwnError) {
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

TEST_F(HttpThreads, ACertificateMustBeTrusted) {
  const auto certificate = folder.Path() / "host.pem";
  const SelfSignedServer secure(certificate, "hello");
  EXPECT_EQ(transport.Send({.Url = secure.Address()}, {}).Failure, HttpFailure::Connection);
  EXPECT_EQ(CurlTransport(certificate).Send({.Url = secure.Address()}, {}).Body, "hello");
}

TEST_F(HttpThreads, ANewClientResetsEveryonesTimeOut) {
  const UniHttpClient first;
  first->SetTimeout(4s);
  EXPECT_THROW(first->SetTimeout(0s), std::out_of_range);
  EXPECT_EQ(first->GetTimeout(), 4s);
  const UniHttpClient second;
  EXPECT_EQ(first->GetTimeout(), ClassicHttpClient::DefaultTimeout);
}

TEST_F(HttpThreads, TheBackEndServesNothingOutsideItsFolder) {
  Publish("projects/inside", "public");
  disk.Write(folder.Path() / "secret.bytes", "private");
  std::filesystem::create_symlink(folder.Path() / "secret.bytes", folder.Path() / "host/projects/link");
  Publish("locales/en.bytes", "texts");

  EXPECT_EQ(transport.Send({.Url = Url("/projects/inside")}, {}).Body, "public");
  for (const char* path : {"/projects/%2e%2e/%2e%2e/secret.bytes", "/projects/link", "/projects/"})
    EXPECT_EQ(transport.Send({.Url = Url(path)}, {}).Status, 404) << path;
  const HttpRequest locale{HttpMethod::Post, Url("/brasswick/locale/api/v2/get-locale"), "text/plain",
                           "locale=../../secret"};
  EXPECT_EQ(transport.Send(locale, {}).Status, 404);
}

TEST(TextDecoding, FollowsTheMarkBeforeTheCharset) {
  EXPECT_EQ(DecodeText("\xEF\xBB\xBF{}"), "{}");
  EXPECT_EQ(DecodeText("\xFF\xFEh\0\xE9\0"s, "utf-8"), "hé");
  EXPECT_EQ(DecodeText("h\xE9", CharsetOf("text/plain; charset=\"iso-8859-1\"")), "hé");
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
  for (const auto& [version, body] : {std::pair{"2.0.0", "version=2&locale=en"},
                                      {"2.3.0", "dev=true&version=2&locale=en"},
                                      {"2.3.4", "dev=true&version=1&locale=en"}}) {
    VersionOrigin::SetStringVersion(version);
    EXPECT_EQ(Await(Client().GetLocaleAsync("en")), "texts");
    EXPECT_EQ(Requests().back().Body, body);
  }
  EXPECT_EQ(Client().GetLocale("en"), "texts");
  EXPECT_EQ(Client().GetLocale("xx"), std::nullopt);
  EXPECT_TRUE(Await(Client().HasUpdate("en", 0)));
  EXPECT_FALSE(Await(Client().HasUpdate("en", 99'999'999'999)));
}

TEST_F(LocaleApi, AnythingButYesIsNoUpdate) {
  for (const HttpResponse& answer : {Ok(R"({"data":"Yes"})"), Ok(""), Ok("<html>"), HttpResponse{.Status = 500}}) {
    AnswerWith([answer](auto) { return answer; });
    EXPECT_FALSE(Await(Client().HasUpdate("en", 0))) << answer.Body;
  }
  EXPECT_TRUE(Logged("[REQUEST] response error url: " + host.Address() + "/brasswick/locale/api/v2/has-update <html>"));
}

TEST_F(LocaleApi, ALostConnectionFailsADownloadButNotACheck) {
  settings.ApiHost = "http://127.0.0.1:1";
  EXPECT_THROW(Await(Client().GetLocaleAsync("en")), HttpRequestError);
  EXPECT_FALSE(Await(Client().HasUpdate("en", 0)));
  server.IsOnline = false;
  EXPECT_EQ(Await(Client().GetLocaleAsync("en")), std::nullopt);
}

TEST_F(LocaleApi, TheEngineTakesPathsUnderItsOwnAddress) {
  AnswerWith([](auto) { return Ok(R"({"status":3,"data":7})"); });
  const ApiRequest request{UniHttpClient(), "/stats", {{"a", "x y"}}};
  auto& engine = Resolve<RequestController>();
  EXPECT_EQ(Await(engine.DoMultipartRequestWithResponse<int>(request))->data, 7);
  EXPECT_TRUE(Await(engine.StartTask([&] { return engine.DoRequest(request); })));
  EXPECT_EQ(Requests("/brasswick/events/stats").at(0).Body, "a=x+y");
  EXPECT_EQ(Requests("/brasswick/events/stats").at(1).Body, "a=x y");
}

}  // namespace
}  // namespace bw::Core
