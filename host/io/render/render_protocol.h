// What the host and its renderer process (qvrender) say to each other over one socket: a
// request to draw SVG text as a PNG image or to measure what it draws, and the reply. Pure
// encoding, plus the blocking reads and writes the renderer itself uses; no policy.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv::host::io {

enum class RenderKind : uint8_t {
  Png = 1,  // the SVG drawn on an image of width x height pixels, as PNG bytes
  Ink = 2,  // the extent of what the SVG draws on a viewport of width x height
};

struct RenderRequest {
  RenderKind kind = RenderKind::Png;
  double width = 0;
  double height = 0;
  bool whiteBackground = false;
  std::string svg;
};

struct RenderReply {
  bool ok = false;
  // The PNG file's bytes; for Ink, the extent as four doubles (x, y, width, height), none when
  // nothing is drawn; the reason when not ok.
  std::string payload;
};

std::string encodeRequest(const RenderRequest& request);
std::string encodeReply(const RenderReply& reply);

// A whole reply at the front of `buffer`, with `used` set to its length; nothing while the
// reply is incomplete or when the bytes are not a reply (`malformed` set).
std::optional<RenderReply> decodeReply(std::string_view buffer, std::size_t& used, bool& malformed);

// Reads one request from `fd`, blocking; nothing at the end of the stream or on bytes that are
// not a request.
std::optional<RenderRequest> readRequest(int fd);
// Writes all of `bytes` to the socket `fd` (either end's); false when the other end has gone,
// never SIGPIPE.
bool writeAll(int fd, std::string_view bytes);

// The four doubles of an Ink reply.
std::string encodeExtent(double x, double y, double width, double height);
std::optional<std::array<double, 4>> decodeExtent(std::string_view payload);

}  // namespace qv::host::io
