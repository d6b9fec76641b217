// The local web server of `qvhost serve`: the page's files and a small JSON API over one
// LiveSession, on 127.0.0.1 only. It answers only requests that name that address as their
// Host, and changes nothing for a request whose Origin is not its own page (other sites cannot
// reach the document through the user's browser); bodies are limited in size. Connections are
// served at once, each on its own thread; requests act on the session one at a time.
#pragma once

#include <httplib.h>

#include <mutex>
#include <string>

#include "live_session.h"

namespace qv::app {

class PageServer {
 public:
  explicit PageServer(LiveSession& session);
  PageServer(const PageServer&) = delete;
  PageServer& operator=(const PageServer&) = delete;

  // Binds 127.0.0.1:`port` (0: any free port); "" on success, else why not.
  std::string bind(int port);
  int port() const { return port_; }
  // "http://127.0.0.1:PORT"
  std::string origin() const;
  // Serves until stop() (from another thread).
  void run();
  void stop();

 private:
  void addRoutes();
  bool allowed(const httplib::Request& request, httplib::Response& response) const;

  LiveSession& session_;
  httplib::Server server_;
  std::mutex lock_;
  int port_ = 0;
  socket_t listening_ = INVALID_SOCKET;
};

}  // namespace qv::app
