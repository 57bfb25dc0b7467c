#include <future>

#include "services/http/curl_http_client.h"
#include "services/http/url_escape.h"
#include "support/listening.h"

using namespace testing;

namespace {

struct Http : Test {
  HttpResponse Fetch(HttpRequest request) {
    const auto reply = Services::Get<HttpClient>().Start(std::move(request));
    EXPECT_FALSE(*reply);
    EXPECT_TRUE(Eventually([&] {
      game.Frames();
      return reply->has_value();
    }));
    return reply->value();
  }

  Game game{{.boots = false}};
};

TEST_F(Http, GetsAndPostsAndEveryBadReplyIsAFailureWithoutABody) {
  httplib::Server server;
  std::promise<void> release;
  server.Get("/big",
             [](const auto&, auto& reply) { reply.set_content(std::string(100, 'x'), "text/plain"); });
  server.Post("/echo",
              [](const auto& request, auto& reply) { reply.set_content(request.body, "text/plain"); });
  server.Get("/moved", [](const auto&, auto& reply) { reply.set_redirect("/big"); });
  server.Get("/slow", [&](const auto&, auto&) { release.get_future().wait(); });
  server.Get("/cut", [](const auto&, auto& reply) {
    reply.set_content_provider(100, "text/plain", [](size_t, size_t, auto& sink) {
      sink.write("abc", 3);
      return false;
    });
  });
  const Listening site(server);
  const OnScopeExit wake([&] { release.set_value(); });

  EXPECT_THAT(Fetch({.url = site.Url("/big"), .maxReplyBytes = 100}).body, SizeIs(100));
  EXPECT_EQ(Fetch({site.Url("/echo"), "a=1"}).body, "a=1");
  const HttpRequest failing[] = {{.url = site.Url("/big"), .maxReplyBytes = 99},
                                 {site.Url("/missing")},
                                 {site.Url("/moved")},
                                 {site.Url("/cut")},
                                 {.url = site.Url("/slow"), .timeoutSeconds = 0.2f}};
  for (const HttpRequest& request : failing) {
    const HttpResponse response = Fetch(request);
    EXPECT_FALSE(response.Succeeded()) << request.url;
    EXPECT_EQ(response.body, "");
  }
}

TEST_F(Http, ACertificateMustBeTrusted) {
  const Certificate certificate;
  httplib::SSLServer server(certificate.file.c_str(), certificate.key.c_str());
  server.Get("/", [](const auto&, auto& reply) { reply.set_content("hello", "text/plain"); });
  const Listening site(server);

  EXPECT_THAT(Fetch({site.Url("/", "https")}).error, HasSubstr("certificate"));
  Game::Service<HttpClient, CurlHttpClient>().caFile = certificate.file;
  EXPECT_EQ(Fetch({site.Url("/", "https")}).body, "hello");
}

TEST_F(Http, PlainRequestsGoToLoopbackOnly) {
  for (const char* url : {"https://a.test/", "http://localhost:8/", "http://127.0.0.2/", "http://[::1]:8/"}) {
    EXPECT_TRUE(CurlHttpClient::IsAllowed(url)) << url;
  }
  for (const char* url : {"http://a.test/", "http://127.0.0.1.a.test/", "http://localhost@a.test/",
                          "http://a.test#@localhost/", "file:///etc/passwd", "localhost", ""}) {
    EXPECT_THAT(Fetch({url}).error, HasSubstr("neither HTTPS nor loopback")) << url;
  }
}

TEST(UrlEscape, GoesThereAndBackAndLeavesBrokenEscapesAlone) {
  EXPECT_EQ(EscapeUrl("a b:/+ñ(*)~"), "a+b%3a%2f%2b%c3%b1(*)~");
  EXPECT_EQ(UnescapeUrl("a+b%3A%2f%2b%c3%b1"), "a b:/+ñ");
  EXPECT_EQ(UnescapeUrl("%zz%-1%4"), "%zz%-1%4");
}

}  // namespace
