// Routes of the page server. Each API call parses its body, runs the session's action under the
// lock and answers with what changed (LiveSession::answer), or with {"error": message} and a
// 4xx status.
#include "page_server.h"

#include <fmt/format.h>
#include <sys/socket.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <new>

#include "connection_threads.h"
#include "page_files.h"
#include "sink_stream.h"

namespace qv::app {

namespace {

using nlohmann::json;

// An SVG a person opens may be large; every other body is a few numbers.
constexpr std::size_t kMaxDocumentBytes = 64u << 20;
constexpr std::size_t kMaxRequestBytes = 64u << 10;
// Connections served at once (each on its own thread), and connections the system holds for
// the server before it accepts them.
constexpr std::size_t kMaxConnectionThreads = 512;
constexpr int kListenBacklog = 512;

// Content types of the API's answers. The charset parameter also keeps the server from
// compressing them: on loopback, compressing a drag event's answer costs far more than sending it.
const char* const kJsonType = "application/json; charset=utf-8";
const char* const kSvgType = "image/svg+xml; charset=utf-8";
// The answer message: a JSON header and the scene stream (docs/serve.md).
const char* const kAnswerType = "application/vnd.qvhost.answer";

const char* const kPagePolicy =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' blob: data:; "
    "connect-src 'self'; form-action 'none'; frame-ancestors 'none'; base-uri 'none'";

void answerError(httplib::Response& response, int status, const std::string& message) {
  response.status = status;
  // A message quoting the request (a path of any bytes) stays valid JSON.
  response.set_content(
      json{{"error", message}}.dump(-1, ' ', false, json::error_handler_t::replace), kJsonType);
}

json parseBody(const httplib::Request& request) {
  if (request.body.size() > kMaxRequestBytes) {
    throw RequestError(413,
                       fmt::format("the request body is larger than {} bytes", kMaxRequestBytes));
  }
  if (request.body.empty()) return json::object();
  try {
    json body = json::parse(request.body);
    if (!body.is_object()) throw RequestError(400, "the request body must be a JSON object");
    return body;
  } catch (const json::exception& error) {
    // Syntax errors, and numbers past a double's range (1e309).
    throw RequestError(400, std::string("the request body is not JSON: ") + error.what());
  }
}

double number(const json& body, const char* key) {
  const auto it = body.find(key);
  if (it == body.end() || !it->is_number() || !std::isfinite(it->get<double>())) {
    throw RequestError(400, fmt::format("\"{}\" must be a number", key));
  }
  return it->get<double>();
}

int32_t integer(const json& body, const char* key, int64_t min, int64_t max) {
  const auto it = body.find(key);
  if (it == body.end() || !it->is_number_integer() || it->get<int64_t>() < min ||
      it->get<int64_t>() > max) {
    throw RequestError(400,
                       fmt::format("\"{}\" must be a whole number from {} to {}", key, min, max));
  }
  return static_cast<int32_t>(it->get<int64_t>());
}

bool flag(const json& body, const char* key) {
  const auto it = body.find(key);
  if (it == body.end()) return false;
  if (!it->is_boolean()) throw RequestError(400, fmt::format("\"{}\" must be true or false", key));
  return it->get<bool>();
}

AIRealPoint point(const json& body, const char* key) {
  const auto it = body.find(key);
  if (it == body.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() ||
      !(*it)[1].is_number()) {
    throw RequestError(400, fmt::format("\"{}\" must be [x, y]", key));
  }
  const double x = (*it)[0].get<double>();
  const double y = (*it)[1].get<double>();
  if (!std::isfinite(x) || !std::isfinite(y)) {
    throw RequestError(400, fmt::format("\"{}\" must be two finite numbers", key));
  }
  return {static_cast<AIReal>(x), static_cast<AIReal>(y)};
}

SelectionTool selectionTool(const json& body) {
  const auto it = body.find("tool");
  if (it != body.end() && *it == "objects") return SelectionTool::Objects;
  if (it != body.end() && *it == "points") return SelectionTool::Points;
  throw RequestError(400, "\"tool\" must be \"objects\" or \"points\"");
}

MousePhase mousePhase(const json& body) {
  const auto it = body.find("phase");
  if (it != body.end() && *it == "down") return MousePhase::Down;
  if (it != body.end() && *it == "drag") return MousePhase::Drag;
  if (it != body.end() && *it == "up") return MousePhase::Up;
  if (it != body.end() && *it == "cancel") return MousePhase::Cancel;
  throw RequestError(400, "\"phase\" must be \"down\", \"drag\", \"up\" or \"cancel\"");
}

host::adm::ControlInput controlInput(const json& body) {
  const auto it = body.find("value");
  if (it == body.end() || it->is_null()) return std::monostate{};
  if (it->is_boolean()) return it->get<bool>();
  if (it->is_number()) return number(body, "value");
  if (it->is_string()) return it->get<std::string>();
  throw RequestError(400, "\"value\" must be a number, true or false, an entry's text or null");
}

}  // namespace

PageServer::PageServer(LiveSession& session) : session_(session) {
  server_.new_task_queue = [] { return new ConnectionThreads(kMaxConnectionThreads); };
  server_.set_socket_options([this](socket_t socket) {
    httplib::default_socket_options(socket);
    listening_ = socket;
  });
  // Other local sites may not embed or read what the server answers; no answer is sniffed
  // into another type.
  server_.set_default_headers(
      {{"X-Content-Type-Options", "nosniff"}, {"Cross-Origin-Resource-Policy", "same-origin"}});
  server_.set_payload_max_length(kMaxDocumentBytes);
  // Answers go out whole at once: with Nagle's algorithm a small answer can wait for the
  // page's delayed acknowledgement of the one before, some 40 ms on loopback.
  server_.set_tcp_nodelay(true);
  server_.set_pre_routing_handler(
      [this](const httplib::Request& request, httplib::Response& response) {
        return allowed(request, response) ? httplib::Server::HandlerResponse::Unhandled
                                          : httplib::Server::HandlerResponse::Handled;
      });
  addRoutes();
}

std::string PageServer::origin() const { return fmt::format("http://127.0.0.1:{}", port_); }

bool PageServer::allowed(const httplib::Request& request, httplib::Response& response) const {
  const std::string host = request.get_header_value("Host");
  if (host != fmt::format("127.0.0.1:{}", port_)) {
    if (request.method == "GET" && !request.path.starts_with("/api/")) {
      // A person who typed another name for this machine: a page that leads to the right one
      // (naming only the server's own address, never what the request said).
      response.status = 421;
      response.set_content(
          fmt::format("<!doctype html><meta charset=\"utf-8\"><title>qvhost</title>"
                      "<p>The page is at <a href=\"{0}/\">{0}/</a>.</p>",
                      origin()),
          "text/html; charset=utf-8");
      response.set_header("Content-Security-Policy", "default-src 'none'");
      return false;
    }
    answerError(response, 421,
                fmt::format("this server answers only requests to 127.0.0.1:{} (the request "
                            "named \"{}\")",
                            port_, host));
    return false;
  }
  if (request.method != "GET" && request.method != "HEAD" &&
      request.get_header_value("Origin") != origin()) {
    answerError(response, 403,
                fmt::format("changes are accepted only from the page at {}/", origin()));
    return false;
  }
  return true;
}

void PageServer::addRoutes() {
  // Runs `action` on the session under the lock; answers with what changed (everything for
  // a request that asks for the whole state), or the error.
  const auto answer = [this](std::function<void(const httplib::Request&)> action) {
    return [this, action](const httplib::Request& request, httplib::Response& response) {
      response.set_header("Cache-Control", "no-store");
      const std::lock_guard<std::mutex> hold(lock_);
      try {
        using Clock = std::chrono::steady_clock;
        using Milliseconds = std::chrono::duration<double, std::milli>;
        const Clock::time_point started = Clock::now();
        action(request);
        const Clock::time_point acted = Clock::now();
        response.set_content(session_.answer(request.method == "GET"), kAnswerType);
        // How long the host took, the modules' part and the answer's, for the page's latency
        // figures.
        response.set_header("Server-Timing",
                            fmt::format("host;dur={:.2f}, action;dur={:.2f}, answer;dur={:.2f}",
                                        Milliseconds(Clock::now() - started).count(),
                                        Milliseconds(acted - started).count(),
                                        Milliseconds(Clock::now() - acted).count()));
      } catch (const RequestError& error) {
        answerError(response, error.status, error.what());
      } catch (const std::bad_alloc&) {
        answerError(response, 507, "out of memory; the document is as it was");
      }
    };
  };
  // The same for an action on a JSON body.
  const auto api = [answer](std::function<void(const json& body)> action) {
    return answer([action](const httplib::Request& request) { action(parseBody(request)); });
  };
  // A file of the document, served for download.
  const auto download = [this](const char* extension, const char* type,
                               std::string (LiveSession::*make)() const) {
    return [this, extension, type, make](const httplib::Request&, httplib::Response& response) {
      const std::lock_guard<std::mutex> hold(lock_);
      try {
        response.set_content((session_.*make)(), type);
        response.set_header("Content-Disposition", fmt::format("attachment; filename=\"{}.{}\"",
                                                               session_.name(), extension));
        response.set_header("Cache-Control", "no-store");
      } catch (const RequestError& error) {
        answerError(response, error.status, error.what());
      }
    };
  };

  server_.Get("/api/state", api([](const json&) {}));
  // What a page asks every second to learn whether another tab changed something.
  server_.Get("/api/version", [this](const httplib::Request&, httplib::Response& response) {
    const std::lock_guard<std::mutex> hold(lock_);
    response.set_content(json{{"version", session_.version()}}.dump(), kJsonType);
    response.set_header("Cache-Control", "no-store");
  });
  server_.Get("/api/document.svg", download("svg", kSvgType, &LiveSession::svgText));
  server_.Get("/api/document.png", download("png", "image/png", &LiveSession::pngBytes));
  // The JSON dump is streamed: a drawing of many objects makes a dump of gigabytes.
  server_.Get("/api/document.json", [this](const httplib::Request&, httplib::Response& response) {
    {
      const std::lock_guard<std::mutex> hold(lock_);
      response.set_header("Content-Disposition",
                          fmt::format("attachment; filename=\"{}.json\"", session_.name()));
    }
    response.set_header("Cache-Control", "no-store");
    response.set_chunked_content_provider(kJsonType, [this](size_t, httplib::DataSink& sink) {
      const std::lock_guard<std::mutex> hold(lock_);
      SinkStream out(sink);
      session_.writeJson(out);
      out.flush();
      sink.done();
      return true;
    });
  });
  server_.Get(R"(/api/picture/(\d+)/(\d+)\.png)", [this](const httplib::Request& request,
                                                         httplib::Response& response) {
    const std::lock_guard<std::mutex> hold(lock_);
    try {
      const double scale =
          request.has_param("scale") ? std::atof(request.get_param_value("scale").c_str()) : 1;
      const auto id = [&request](std::size_t at) {
        const unsigned long long value = std::stoull(request.matches[at]);
        if (value > std::numeric_limits<uint32_t>::max()) throw std::out_of_range("art id");
        return static_cast<uint32_t>(value);
      };
      response.set_content(session_.picturePng(id(1), id(2), scale), "image/png");
      response.set_header("Cache-Control", "no-store");
    } catch (const RequestError& error) {
      answerError(response, error.status, error.what());
    } catch (const std::out_of_range&) {
      answerError(response, 404, "there is no such art");
    }
  });
  server_.Get(R"(/api/tools/(\d+)/icon\.png)", [this](const httplib::Request& request,
                                                      httplib::Response& response) {
    const std::lock_guard<std::mutex> hold(lock_);
    const std::string digits = request.matches[1];
    int32_t number = 0;
    const auto [end, failed] =
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
    const std::string bytes = failed == std::errc() && end == digits.data() + digits.size()
                                  ? session_.toolIcon(number)
                                  : std::string();
    if (bytes.empty()) return answerError(response, 404, "that tool has no icon");
    response.set_content(bytes, "image/png");
  });

  server_.Post("/api/select", api([this](const json& body) {
                 const SelectionTool tool = selectionTool(body);
                 const bool extend = flag(body, "extend");
                 if (body.contains("from")) {
                   session_.marqueeSelect(tool, point(body, "from"), point(body, "to"), extend);
                 } else {
                   session_.clickSelect(tool, point(body, "point"), extend);
                 }
               }));
  server_.Post(
      "/api/tool", api([this](const json& body) {
        session_.chooseTool(integer(body, "number", 0, std::numeric_limits<int32_t>::max()));
      }));
  server_.Post("/api/control", api([this](const json& body) {
                 session_.changeControl(integer(body, "item", std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max()),
                                        controlInput(body));
               }));
  server_.Post("/api/mouse", api([this](const json& body) {
                 PointerInput input;
                 const MousePhase phase = mousePhase(body);
                 input.point = point(body, "point");
                 if (body.contains("modifiers"))
                   input.modifiers = integer(body, "modifiers", 0, 0xFFFF);
                 if (body.contains("pressure"))
                   input.pressure = integer(body, "pressure", 0, kAIMaxToolPressure);
                 session_.mouse(phase, input);
               }));
  server_.Post("/api/end-drag", api([this](const json&) { session_.endOpenDrag(); }));
  server_.Post("/api/undo", api([this](const json&) { session_.undo(); }));
  server_.Post("/api/redo", api([this](const json&) { session_.redo(); }));
  server_.Post("/api/seed", api([this](const json& body) {
                 session_.setSeed(static_cast<uint32_t>(
                     integer(body, "seed", 0, std::numeric_limits<int32_t>::max())));
               }));
  server_.Post("/api/about", api([this](const json& body) {
                 session_.pickAbout(static_cast<std::size_t>(
                     integer(body, "index", 0, std::numeric_limits<int32_t>::max())));
               }));
  // The SVG text itself is the body.
  server_.Post("/api/open", answer([this](const httplib::Request& request) {
                 session_.open(request.body, request.get_param_value("name"));
               }));

  server_.Get(R"(/[^/]*)", [](const httplib::Request& request, httplib::Response& response) {
    const PageFile* file = findPageFile(request.path);
    if (file == nullptr) return answerError(response, 404, "no such page: " + request.path);
    response.set_content(file->bytes.data(), file->bytes.size(), file->type.data());
    response.set_header("Content-Security-Policy", kPagePolicy);
  });
  // What no route expected is the server's fault, said as such; the server keeps serving.
  server_.set_exception_handler(
      [](const httplib::Request&, httplib::Response& response, std::exception_ptr thrown) {
        std::string what = "unknown error";
        try {
          std::rethrow_exception(thrown);
        } catch (const std::exception& error) {
          what = error.what();
        } catch (...) {
        }
        answerError(response, 500, "the server failed: " + what);
      });
  server_.set_error_handler([](const httplib::Request&, httplib::Response& response) {
    if (response.body.empty()) {
      answerError(response, response.status,
                  response.status == 413 ? "the request body is too large"
                                         : fmt::format("request refused ({})", response.status));
    }
  });
}

std::string PageServer::bind(int port) {
  if (port < 0 || port > 65535) return fmt::format("port {} is out of range (0-65535)", port);
  if (port == 0) {
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ < 0) return "no free port on 127.0.0.1";
  } else if (server_.bind_to_port("127.0.0.1", port)) {
    port_ = port;
  } else {
    return fmt::format("cannot listen on 127.0.0.1:{} (in use?)", port);
  }
  // The library listens with a queue of 5; many connections at once need more.
  ::listen(listening_, kListenBacklog);
  return {};
}

void PageServer::run() { server_.listen_after_bind(); }

void PageServer::stop() { server_.stop(); }

}  // namespace qv::app
