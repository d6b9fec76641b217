// Renderer processes are started with posix_spawn (safe in the threaded page server), talk
// over a socket pair, and send their standard error to a pipe the host reads, so that the
// reason a renderer ended (a panic, an allocation that failed) reaches the user. Idle ones are
// kept for the next request: starting one costs more than most requests.
#include "io/render/renderer_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace qv::host::io {

namespace {

// What a renderer wrote to standard error last, kept to explain its end.
constexpr std::size_t kErrorTail = 2048;
// Idle renderers kept for later requests.
constexpr std::size_t kIdleKept = 2;

std::filesystem::path rendererProgram() {
  if (const char* named = std::getenv("QVHOST_RENDERER"); named != nullptr && *named != '\0') {
    return named;
  }
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "qvrender";
}

struct Worker {
  pid_t pid = -1;
  int socket = -1;
  int errors = -1;  // the read end of its standard error
  std::string program;
  long long memoryMb = 0;
  std::string errorTail;

  Worker() = default;
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  ~Worker() {
    if (socket >= 0) ::close(socket);
    if (errors >= 0) ::close(errors);
    if (pid > 0) {
      ::kill(pid, SIGKILL);
      reap();
    }
  }

  // Waits for the process to end; its wait status, or -1.
  int reap() {
    int status = -1;
    while (pid > 0 && ::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    pid = -1;
    return status;
  }

  // Reads what is waiting on its standard error; at its end the pipe is closed, so that
  // waiting on it stops.
  void drainErrors() {
    char chunk[4096];
    while (errors >= 0) {
      const ssize_t got = ::read(errors, chunk, sizeof chunk);
      if (got == 0) {
        ::close(errors);
        errors = -1;
      }
      if (got <= 0) return;
      errorTail.append(chunk, static_cast<std::size_t>(got));
      if (errorTail.size() > kErrorTail) errorTail.erase(0, errorTail.size() - kErrorTail);
    }
  }
};

std::string systemError(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

std::unique_ptr<Worker> startWorker(const std::string& program, long long memoryMb,
                                    std::string& error) {
  int pair[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
    error = systemError("cannot make the renderer's socket");
    return nullptr;
  }
  int errorPipe[2];
  if (::pipe2(errorPipe, O_CLOEXEC) != 0) {
    error = systemError("cannot make the renderer's pipe");
    ::close(pair[0]);
    ::close(pair[1]);
    return nullptr;
  }
  auto worker = std::make_unique<Worker>();
  worker->socket = pair[0];
  worker->errors = errorPipe[0];
  worker->program = program;
  worker->memoryMb = memoryMb;
  ::fcntl(worker->errors, F_SETFL, O_NONBLOCK);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pair[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pair[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errorPipe[1], STDERR_FILENO);
  // Nothing else the host holds open (the page's connections, files being written) reaches it.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  const std::string memory = std::to_string(memoryMb);
  char* const arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>("--memory-mb"),
                             const_cast<char*>(memory.c_str()), nullptr};
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pair[1]);
  ::close(errorPipe[1]);
  if (failed != 0) {
    error = "cannot start the renderer '" + program + "': " + std::strerror(failed);
    return nullptr;
  }
  worker->pid = pid;
  return worker;
}

class WorkerPool {
 public:
  // An idle renderer of that program and memory limit, else a new one.
  std::unique_ptr<Worker> take(const std::string& program, long long memoryMb, bool& fresh,
                               std::string& error) {
    {
      const std::lock_guard<std::mutex> hold(lock_);
      while (!idle_.empty()) {
        std::unique_ptr<Worker> worker = std::move(idle_.back());
        idle_.pop_back();
        if (worker->program == program && worker->memoryMb == memoryMb) {
          fresh = false;
          return worker;
        }
      }
    }
    fresh = true;
    return startWorker(program, memoryMb, error);
  }

  void giveBack(std::unique_ptr<Worker> worker) {
    worker->errorTail.clear();
    const std::lock_guard<std::mutex> hold(lock_);
    if (idle_.size() < kIdleKept) idle_.push_back(std::move(worker));
  }

 private:
  std::mutex lock_;
  std::vector<std::unique_ptr<Worker>> idle_;
};

// Kept for the life of the process; the renderers end when it does (their socket closes).
WorkerPool& pool() {
  static WorkerPool* const instance = new WorkerPool;
  return *instance;
}

// The last line a renderer wrote before it ended, to quote.
std::string lastLine(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
    text.remove_suffix(1);
  }
  const auto newline = text.find_last_of('\n');
  if (newline != std::string_view::npos) text.remove_prefix(newline + 1);
  return std::string(text.substr(0, 300));
}

// Why a renderer ended, from its wait status and what it wrote last.
std::string describeEnd(Worker& worker, int status) {
  worker.drainErrors();
  const std::string said = lastLine(worker.errorTail);
  const bool memory = said.find("memory allocation") != std::string::npos ||
                      said.find("out of memory") != std::string::npos ||
                      said.find("failed to allocate") != std::string::npos ||
                      said.find("bad_alloc") != std::string::npos;
  std::string how;
  if (memory) {
    how = "ran out of memory (it may use " + std::to_string(worker.memoryMb) +
          " MB; QVHOST_RENDER_MEMORY sets more)";
  } else if (status >= 0 && WIFSIGNALED(status)) {
    const int signal = WTERMSIG(status);
    how = signal == SIGABRT   ? "aborted"
          : signal == SIGSEGV ? "crashed (segmentation fault)"
                              : std::string("ended by signal ") + ::strsignal(signal);
  } else if (status >= 0 && WIFEXITED(status)) {
    how = "ended with exit status " + std::to_string(WEXITSTATUS(status));
  } else {
    how = "ended";
  }
  return "the renderer " + how + (said.empty() || memory ? "" : " (" + said + ")");
}

std::string formatSeconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", seconds);
  return text;
}

// One request on one renderer: the reply, or why there is none (the renderer then stopped).
// `unsent` tells that the renderer had ended before the request reached it.
std::optional<RenderReply> exchange(Worker& worker, std::string_view message,
                                    const RendererLimits& limits, std::string& error,
                                    bool& unsent) {
  unsent = !writeAll(worker.socket, message);
  if (unsent) {
    error = describeEnd(worker, worker.reap());
    return std::nullopt;
  }
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline =
      Clock::now() +
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limits.seconds));
  std::string received;
  char chunk[65536];
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
      ::kill(worker.pid, SIGKILL);
      worker.reap();
      error = "the renderer took longer than " + formatSeconds(limits.seconds) +
              " s and was stopped (QVHOST_RENDER_SECONDS sets more)";
      return std::nullopt;
    }
    pollfd watched[2] = {{worker.socket, POLLIN, 0}, {worker.errors, POLLIN, 0}};
    const int ready = ::poll(watched, 2, static_cast<int>(std::min<long long>(left.count(), 1000)));
    if (ready < 0 && errno != EINTR) {
      error = systemError("cannot wait for the renderer");
      return std::nullopt;
    }
    if (watched[1].revents != 0) worker.drainErrors();
    if (watched[0].revents == 0) continue;
    const ssize_t got = ::recv(worker.socket, chunk, sizeof chunk, 0);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got <= 0) {
      error = describeEnd(worker, worker.reap());
      return std::nullopt;
    }
    received.append(chunk, static_cast<std::size_t>(got));
    std::size_t used = 0;
    bool malformed = false;
    if (auto reply = decodeReply(received, used, malformed)) return reply;
    if (malformed) {
      ::kill(worker.pid, SIGKILL);
      worker.reap();
      error = "the renderer answered with bytes that are not a reply";
      return std::nullopt;
    }
  }
}

double positiveNumber(const char* name, double fallback, std::string& error) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  if (*end != '\0' || !(value > 0) || value > 1e9) {
    error = std::string(name) + "='" + text + "' is not a positive number";
    return fallback;
  }
  return value;
}

}  // namespace

RendererLimits rendererLimits(std::string& error) {
  RendererLimits limits;
  limits.memoryMb = static_cast<long long>(std::ceil(
      positiveNumber("QVHOST_RENDER_MEMORY", static_cast<double>(limits.memoryMb), error)));
  limits.seconds = positiveNumber("QVHOST_RENDER_SECONDS", limits.seconds, error);
  return limits;
}

RenderReply askRenderer(const RenderRequest& request) {
  std::string error;
  const RendererLimits limits = rendererLimits(error);
  if (!error.empty()) return {false, error};
  const std::string program = rendererProgram().string();
  const std::string message = encodeRequest(request);
  // A renderer kept idle may have ended meanwhile (it is then found at the send); one fresh
  // one is tried after it.
  for (int attempt = 0; attempt < 2; ++attempt) {
    bool fresh = false;
    std::unique_ptr<Worker> worker = pool().take(program, limits.memoryMb, fresh, error);
    if (!worker) return {false, error};
    bool unsent = false;
    if (auto reply = exchange(*worker, message, limits, error, unsent)) {
      pool().giveBack(std::move(worker));
      return std::move(*reply);
    }
    if (fresh || !unsent) break;
  }
  return {false, error};
}

}  // namespace qv::host::io
