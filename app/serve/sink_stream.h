// An output stream into a streamed HTTP answer: what is written collects in a 64 KB buffer and
// goes to the connection a buffer at a time, not one small piece at a time. Once the
// connection refuses more (the person cancelled the download), the stream fails and later
// writes cost nothing. Touches only the answer it streams into.
#pragma once

#include <httplib.h>

#include <ostream>
#include <streambuf>
#include <vector>

namespace qv::app {

class SinkStream : public std::ostream {
 public:
  explicit SinkStream(httplib::DataSink& sink) : std::ostream(&buffer_), buffer_(sink) {}

 private:
  class Buffer : public std::streambuf {
   public:
    explicit Buffer(httplib::DataSink& sink) : sink_(sink), bytes_(64 * 1024) {
      setp(bytes_.data(), bytes_.data() + bytes_.size());
    }

   protected:
    int_type overflow(int_type c) override {
      if (!send()) return traits_type::eof();
      if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
      }
      return traits_type::not_eof(c);
    }
    int sync() override { return send() ? 0 : -1; }

   private:
    bool send() {
      const auto size = static_cast<std::size_t>(pptr() - pbase());
      setp(bytes_.data(), bytes_.data() + bytes_.size());
      return size == 0 || sink_.write(bytes_.data(), size);
    }
    httplib::DataSink& sink_;
    std::vector<char> bytes_;
  };
  Buffer buffer_;
};

}  // namespace qv::app
