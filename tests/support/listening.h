/*
 * Lets a test run an HTTP server of its own on a free loopback port, in a separate thread, and
 * make a certificate for it with the openssl command. The constructor returns once the server is
 * running, so requests can follow at once.
 */
#pragma once

#include <httplib.h>

#include "support/game.h"
#include "support/process.h"

// Serves on loopback for as long as it lives.
class Listening {
 public:
  explicit Listening(httplib::Server& server)
      : port(server.bind_to_any_port("127.0.0.1")),
        server(server),
        thread([&server] { server.listen_after_bind(); }) {
    EXPECT_TRUE(Eventually([&] { return server.is_running(); }));
  }
  // Makes the listening call return, after which the thread, as the last member, is joined. The
  // server belongs to the caller and has to outlive this object.
  ~Listening() { server.stop(); }

  std::string Url(std::string_view path, std::string_view scheme = "http") const {
    return fmt::format("{}://127.0.0.1:{}{}", scheme, port, path);
  }

 private:
  int port;
  httplib::Server& server;
  std::jthread thread;
};

struct Certificate {
  // Signs itself, for 127.0.0.1.
  Certificate() {
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 -keyout '{}' -out '{}' 2>/dev/null",
        key, file);
    EXPECT_EQ(std::system(command.c_str()), 0);
  }

  // The folder and both paths are set before the constructor's body runs, which puts them into the
  // command. The folder has to stay in front of them.
  TempDir folder;
  std::string key = folder / "key.pem", file = folder / "certificate.pem";
};
