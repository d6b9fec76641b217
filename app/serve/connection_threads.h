// How the page server runs its connections: each on a thread of its own, up to a cap, so that
// many open or slow connections (idle keep-alives, a client trickling its headers) never leave
// a request waiting behind them; past the cap, connections wait in turn. Touches nothing but
// the threads it starts.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace qv::app {

class ConnectionThreads final : public httplib::TaskQueue {
 public:
  explicit ConnectionThreads(std::size_t cap) : cap_(cap) {}
  ~ConnectionThreads() override { shutdown(); }
  ConnectionThreads(const ConnectionThreads&) = delete;
  ConnectionThreads& operator=(const ConnectionThreads&) = delete;

  void enqueue(std::function<void()> connection) override {
    const std::lock_guard<std::mutex> hold(lock_);
    if (running_ < cap_) {
      ++running_;
      std::thread([this, first = std::move(connection)]() mutable {
        serve(std::move(first));
      }).detach();
    } else {
      waiting_.push_back(std::move(connection));
    }
  }

  // Waits for every connection under way and waiting to be served.
  void shutdown() override {
    std::unique_lock<std::mutex> hold(lock_);
    finished_.wait(hold, [this] { return running_ == 0; });
  }

 private:
  // Serves `connection`, then any that waited, until none is left.
  void serve(std::function<void()> connection) {
    for (;;) {
      connection();
      const std::lock_guard<std::mutex> hold(lock_);
      if (waiting_.empty()) {
        --running_;
        finished_.notify_all();
        return;
      }
      connection = std::move(waiting_.front());
      waiting_.pop_front();
    }
  }

  const std::size_t cap_;
  std::mutex lock_;
  std::condition_variable finished_;
  std::size_t running_ = 0;
  std::deque<std::function<void()>> waiting_;
};

}  // namespace qv::app
