// Messages are a four-byte tag, fixed fields in the machine's own byte order (both ends are
// the same program's build) and one length-prefixed body.
#include "io/render/render_protocol.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qv::host::io {

namespace {

constexpr std::string_view kRequestTag = "QVRQ";
constexpr std::string_view kReplyTag = "QVRP";
// Requests: tag, kind, background, width, height, body length.
constexpr std::size_t kRequestHead = 4 + 1 + 1 + 8 + 8 + 8;
// Replies: tag, ok, body length.
constexpr std::size_t kReplyHead = 4 + 1 + 8;
// Larger bodies are not messages of ours.
constexpr uint64_t kMaxBody = uint64_t{1} << 34;

template <typename T>
void put(std::string& out, T value) {
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  out.append(bytes, sizeof(T));
}

template <typename T>
T take(const char* at) {
  T value;
  std::memcpy(&value, at, sizeof(T));
  return value;
}

// Reads exactly `size` bytes; false at the end of the stream or on an error.
bool readExactly(int fd, char* into, std::size_t size) {
  while (size > 0) {
    const ssize_t got = ::read(fd, into, size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    into += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace

std::string encodeRequest(const RenderRequest& request) {
  std::string out(kRequestTag);
  put(out, static_cast<uint8_t>(request.kind));
  put(out, static_cast<uint8_t>(request.whiteBackground ? 1 : 0));
  put(out, request.width);
  put(out, request.height);
  put(out, static_cast<uint64_t>(request.svg.size()));
  out += request.svg;
  return out;
}

std::string encodeReply(const RenderReply& reply) {
  std::string out(kReplyTag);
  put(out, static_cast<uint8_t>(reply.ok ? 1 : 0));
  put(out, static_cast<uint64_t>(reply.payload.size()));
  out += reply.payload;
  return out;
}

std::optional<RenderReply> decodeReply(std::string_view buffer, std::size_t& used,
                                       bool& malformed) {
  malformed = false;
  if (buffer.size() < kReplyHead) return std::nullopt;
  const uint64_t size = take<uint64_t>(buffer.data() + 5);
  if (!buffer.starts_with(kReplyTag) || size > kMaxBody) {
    malformed = true;
    return std::nullopt;
  }
  if (buffer.size() - kReplyHead < size) return std::nullopt;
  RenderReply reply;
  reply.ok = buffer[4] != 0;
  reply.payload.assign(buffer.substr(kReplyHead, size));
  used = kReplyHead + size;
  return reply;
}

std::optional<RenderRequest> readRequest(int fd) {
  char head[kRequestHead];
  if (!readExactly(fd, head, sizeof head) || std::string_view(head, 4) != kRequestTag) {
    return std::nullopt;
  }
  RenderRequest request;
  const auto kind = static_cast<uint8_t>(head[4]);
  if (kind != static_cast<uint8_t>(RenderKind::Png) &&
      kind != static_cast<uint8_t>(RenderKind::Ink)) {
    return std::nullopt;
  }
  request.kind = static_cast<RenderKind>(kind);
  request.whiteBackground = head[5] != 0;
  request.width = take<double>(head + 6);
  request.height = take<double>(head + 14);
  const uint64_t size = take<uint64_t>(head + 22);
  if (size > kMaxBody) return std::nullopt;
  request.svg.resize(size);
  if (!readExactly(fd, request.svg.data(), request.svg.size())) return std::nullopt;
  return request;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // A send that fails rather than raising SIGPIPE when the other end has gone.
    const ssize_t wrote = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return true;
}

std::string encodeExtent(double x, double y, double width, double height) {
  std::string out;
  for (const double v : {x, y, width, height}) put(out, v);
  return out;
}

std::optional<std::array<double, 4>> decodeExtent(std::string_view payload) {
  if (payload.size() != 4 * sizeof(double)) return std::nullopt;
  std::array<double, 4> extent{};
  for (std::size_t i = 0; i < 4; ++i) extent[i] = take<double>(payload.data() + 8 * i);
  return extent;
}

}  // namespace qv::host::io
