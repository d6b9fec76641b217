// The path data grammar: commands, their implicit repeats, the reflected control points of the
// smooth commands, and the endpoint-to-centre conversion of arcs.
#include "io/svg/svg_path_data.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "io/svg/svg_numbers.h"

namespace qv::host::io {

namespace {

// The number of arguments each command takes, by upper-case letter. Z takes none and so gives 0,
// like any unknown letter.
int argumentCount(char command) {
  switch (command) {
    case 'M':
    case 'L':
    case 'T':
      return 2;
    case 'H':
    case 'V':
      return 1;
    case 'C':
      return 6;
    case 'S':
    case 'Q':
      return 4;
    case 'A':
      return 7;
    default:
      return 0;
  }
}

bool isCommand(char c) {
  switch (c) {
    case 'M':
    case 'm':
    case 'Z':
    case 'z':
    case 'L':
    case 'l':
    case 'H':
    case 'h':
    case 'V':
    case 'v':
    case 'C':
    case 'c':
    case 'S':
    case 's':
    case 'Q':
    case 'q':
    case 'T':
    case 't':
    case 'A':
    case 'a':
      return true;
    default:
      return false;
  }
}

class PathDataReader {
 public:
  PathDataReader(std::string_view data, PathWriter& out) : scanner_(data), out_(out) {}

  // Empty or all-space data writes nothing and counts as well formed. The last command letter is
  // remembered so that further numbers repeat it: "L1 2 3 4" draws two lines. An error offset is
  // where the failing command or repeat began.
  std::optional<std::size_t> read() {
    scanner_.skipSpace();
    if (scanner_.atEnd()) return std::nullopt;
    // Path data must open with a moveto.
    if (scanner_.peek() != 'M' && scanner_.peek() != 'm') return scanner_.position();
    char command = 0;
    while (!scanner_.atEnd()) {
      const std::size_t at = scanner_.position();
      if (isCommand(scanner_.peek())) {
        command = scanner_.peek();
        scanner_.advance();
      } else if (command == 0 || command == 'Z' || command == 'z') {
        return at;  // numbers where a command letter must come
      }
      if (!execute(command)) return at;
      // A moveto's extra pairs are linetos.
      if (command == 'M') command = 'L';
      if (command == 'm') command = 'l';
      scanner_.skipSeparator();
    }
    return std::nullopt;
  }

 private:
  bool execute(char command) {
    // In ASCII every lower-case letter sorts after every upper-case one, so this comparison
    // separates relative commands from absolute ones.
    const bool relative = command >= 'a';
    const char upper = static_cast<char>(relative ? command - ('a' - 'A') : command);
    if (upper == 'Z') {
      out_.close();
      // Z returns the pen to the subpath's start and resets the last control point there, so a
      // smooth command right after it reflects about the start itself.
      current_ = start_;
      lastControl_ = current_;
      closedSubpath_ = true;
      return true;
    }
    // All arguments are read before anything is written, so a command that is cut short leaves the
    // output as it was.
    double a[7] = {};
    const int count = argumentCount(upper);
    for (int i = 0; i < count; ++i) {
      scanner_.skipSeparator();
      bool ok = false;
      // Arguments 3 and 4 of an arc are its two flags.
      if (upper == 'A' && (i == 3 || i == 4)) {
        bool value = false;
        ok = scanner_.flag(value);
        a[i] = value ? 1 : 0;
      } else {
        ok = scanner_.number(a[i]);
      }
      if (!ok) return false;
    }
    // Drawing after a closepath starts a new subpath at the closed one's start.
    if (closedSubpath_ && upper != 'M') out_.moveTo(start_);
    closedSubpath_ = false;
    // Relative coordinates add to the current point. An 'm' opening the data is relative to (0,0),
    // so it acts as an absolute move.
    const Point origin = relative ? current_ : Point{};
    auto at = [&](int i) { return Point{origin.x + a[i], origin.y + a[i + 1]}; };
    switch (upper) {
      case 'M':
        current_ = start_ = at(0);
        out_.moveTo(current_);
        lastControl_ = current_;
        break;
      case 'L':
        lineTo(at(0));
        break;
      case 'H':
        // H and V take one coordinate and keep the other from the current point.
        lineTo({relative ? current_.x + a[0] : a[0], current_.y});
        break;
      case 'V':
        lineTo({current_.x, relative ? current_.y + a[0] : a[0]});
        break;
      case 'C':
        cubicTo(at(0), at(2), at(4), false);
        break;
      case 'S':
        cubicTo(reflected('C'), at(0), at(2), false);
        break;
      case 'Q':
        quadTo(at(0), at(2));
        break;
      case 'T':
        quadTo(reflected('Q'), at(0));
        break;
      case 'A': {
        const Point to = at(5);
        writeArc(current_, a[0], a[1], a[2], a[3] != 0, a[4] != 0, to, out_);
        current_ = to;
        lastControl_ = current_;
        // Recording 'A' makes a following S or T use the current point as its first control point,
        // as it does after any command of another family.
        lastKind_ = 'A';
        break;
      }
      default:
        return false;
    }
    return true;
  }

  // The reflection of the last control point when the last command was of the same family.
  Point reflected(char family) const {
    // Example: a current point (10,10) and a last control (6,8) give (14,12). A Q before an S, or
    // a C before a T, does not count, because they belong to different families.
    if (lastKind_ != family) return current_;
    return {2 * current_.x - lastControl_.x, 2 * current_.y - lastControl_.y};
  }

  void lineTo(Point p) {
    out_.lineTo(p);
    current_ = p;
    lastControl_ = p;
    // A line ends any smooth chain.
    lastKind_ = 'L';
  }

  void cubicTo(Point c1, Point c2, Point p, bool fromQuad) {
    out_.cubicTo(c1, c2, p);
    current_ = p;
    // For a quadratic, the cubic's c2 is not the point to reflect; quadTo stores the quadratic
    // control afterwards.
    if (!fromQuad) lastControl_ = c2;
    lastKind_ = fromQuad ? 'Q' : 'C';
  }

  void quadTo(Point q, Point p) {
    // Degree elevation: each cubic control lies two thirds of the way from an end point towards
    // the quadratic control. Going from (0,0) with control (3,3) to (6,0) gives (2,2) and (4,2).
    const Point c1{current_.x + 2.0 / 3 * (q.x - current_.x),
                   current_.y + 2.0 / 3 * (q.y - current_.y)};
    const Point c2{p.x + 2.0 / 3 * (q.x - p.x), p.y + 2.0 / 3 * (q.y - p.y)};
    cubicTo(c1, c2, p, true);
    lastControl_ = q;
  }

  NumberScanner scanner_;
  PathWriter& out_;
  Point current_, start_, lastControl_;
  char lastKind_ = 0;
  bool closedSubpath_ = false;
};

}  // namespace

std::optional<std::size_t> readPathData(std::string_view data, PathWriter& out) {
  return PathDataReader(data, out).read();
}

void writeArc(Point from, double rx, double ry, double xAxisRotationDegrees, bool largeArc,
              bool sweep, Point to, PathWriter& out) {
  const double x1 = from.x, y1 = from.y, x2 = to.x, y2 = to.y;
  // Coincident end points draw nothing. This also keeps the denominator below from being zero,
  // because x1p and y1p are both zero only when the end points agree.
  if (x1 == x2 && y1 == y2) return;
  rx = std::fabs(rx);
  ry = std::fabs(ry);
  // A zero radius is drawn as a straight line.
  if (rx == 0 || ry == 0) return out.lineTo(to);
  const double phi = xAxisRotationDegrees * std::numbers::pi / 180;
  const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
  // The end points in the ellipse's frame, centred between them.
  const double dx = (x1 - x2) / 2, dy = (y1 - y2) / 2;
  const double x1p = cosPhi * dx + sinPhi * dy;
  const double y1p = -sinPhi * dx + cosPhi * dy;
  // Radii too small to reach are scaled up just enough.
  const double lambda = (x1p * x1p) / (rx * rx) + (y1p * y1p) / (ry * ry);
  // Example: (0,0) to (10,0) with rx = ry = 1 gives x1p = -5, y1p = 0 and lambda = 25. Both radii
  // become 5, and the centre falls on the midpoint (5,0).
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  const double numerator = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p;
  const double denominator = rx * rx * y1p * y1p + ry * ry * x1p * x1p;
  // Rounding can leave the ratio slightly below zero after the radii were scaled to reach exactly,
  // so it is taken as zero.
  double factor = std::sqrt(std::max(0.0, numerator / denominator));
  // Of the two possible centres, this sign picks the one whose arc has the requested size and
  // direction.
  if (largeArc == sweep) factor = -factor;
  const double cxp = factor * rx * y1p / ry;
  const double cyp = -factor * ry * x1p / rx;
  const double cx = cosPhi * cxp - sinPhi * cyp + (x1 + x2) / 2;
  const double cy = sinPhi * cxp + cosPhi * cyp + (y1 + y2) / 2;

  auto angle = [](double ux, double uy, double vx, double vy) {
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
  };
  // theta1 is the start angle in the unit-circle frame, and delta is the signed sweep to the end
  // point.
  const double theta1 = angle(1, 0, (x1p - cxp) / rx, (y1p - cyp) / ry);
  double delta = angle((x1p - cxp) / rx, (y1p - cyp) / ry, (-x1p - cxp) / rx, (-y1p - cyp) / ry);
  // The sweep flag fixes delta's sign: set means increasing angle and clear means decreasing, each
  // within one full turn.
  if (!sweep && delta > 0) delta -= 2 * std::numbers::pi;
  if (sweep && delta < 0) delta += 2 * std::numbers::pi;

  // Each piece covers at most a quarter turn. The 1e-9 keeps an exact quarter or half turn from
  // gaining an extra piece through rounding: delta = π gives 2 pieces.
  const int pieces =
      std::max(1, static_cast<int>(std::ceil(std::fabs(delta) / (std::numbers::pi / 2) - 1e-9)));
  const double step = delta / pieces;
  // The handle length for a cubic approximating a circular arc of angle step, in the unit-circle
  // frame before scaling by the radii. For a quarter turn, k ≈ 0.5523.
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  // Maps a point on the axis-aligned ellipse centred at the origin onto the rotated ellipse around
  // (cx, cy).
  auto frame = [&](double ex, double ey) {
    return Point{cosPhi * ex - sinPhi * ey + cx, sinPhi * ex + cosPhi * ey + cy};
  };
  for (int i = 0; i < pieces; ++i) {
    const double t1 = theta1 + i * step, t2 = t1 + step;
    const double c1x = rx * (std::cos(t1) - k * std::sin(t1));
    const double c1y = ry * (std::sin(t1) + k * std::cos(t1));
    const double c2x = rx * (std::cos(t2) + k * std::sin(t2));
    const double c2y = ry * (std::sin(t2) - k * std::cos(t2));
    // The last piece ends exactly on the requested end point.
    const Point end = i + 1 == pieces ? to : frame(rx * std::cos(t2), ry * std::sin(t2));
    out.cubicTo(frame(c1x, c1y), frame(c2x, c2y), end);
  }
}

}  // namespace qv::host::io
