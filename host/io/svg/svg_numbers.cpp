// SVG's number grammar and CSS length units (96 user units to the inch).
#include "io/svg/svg_numbers.h"

#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>

namespace qv::host::io {

namespace {
// Unlike std::isspace, vertical tab does not count here, and the locale plays no part.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

// Strips that white space from both ends, so text that is all spaces becomes empty.
std::string_view trim(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

void NumberScanner::skipSpace() {
  while (position_ < text_.size() && isSpace(text_[position_])) ++position_;
}

// So "1,2", "1 , 2" and "1 2" all separate two numbers, while in "1,,2" the second comma is left
// for number() to refuse.
void NumberScanner::skipSeparator() {
  skipSpace();
  if (peek() == ',') {
    ++position_;
    skipSpace();
  }
}

bool NumberScanner::atEnd() {
  skipSpace();
  return position_ >= text_.size();
}

// The sign is read here and applied afterwards because from_chars takes no leading '+'. "1.5.5"
// reads as 1.5 and leaves ".5" for the next call, as compact path data needs. A refusal before
// from_chars leaves the position where it was.
bool NumberScanner::number(double& value) {
  std::size_t at = position_;
  const bool negative = at < text_.size() && text_[at] == '-';
  if (at < text_.size() && (text_[at] == '+' || text_[at] == '-')) ++at;
  // from_chars would also take "inf" and "nan"; SVG numbers start with a digit or a point.
  if (at >= text_.size() || !(isDigit(text_[at]) || text_[at] == '.')) return false;
  // A lone point, as in "." or ".e2", is not a number.
  if (text_[at] == '.' && (at + 1 >= text_.size() || !isDigit(text_[at + 1]))) return false;
  double magnitude = 0;
  const char* begin = text_.data() + at;
  const auto [end, error] = std::from_chars(begin, text_.data() + text_.size(), magnitude);
  if (error == std::errc::result_out_of_range) return false;
  if (error != std::errc()) return false;
  value = negative ? -magnitude : magnitude;
  position_ = static_cast<std::size_t>(end - text_.data());
  // The document holds single precision: a larger number would become infinity there, so it
  // is no more a number than "inf" is.
  return std::isfinite(value) && std::fabs(value) <= FLT_MAX;
}

// Exactly one character is consumed, so flags written together are read one by one: in "A10 10 0
// 0110 10" the flags are 0 and 1, and the end point is (10, 10).
bool NumberScanner::flag(bool& value) {
  const char c = peek();
  if (c != '0' && c != '1') return false;
  value = c == '1';
  ++position_;
  return true;
}

std::optional<double> parseNumber(std::string_view text) {
  NumberScanner scanner(text);
  double value = 0;
  scanner.skipSpace();
  if (!scanner.number(value) || !scanner.atEnd()) return std::nullopt;
  return value;
}

// A trailing comma is accepted ("1,2," gives 1 and 2) but a leading one is not. An empty or
// all-space text gives an empty list, not nothing.
std::optional<std::vector<double>> parseNumberList(std::string_view text) {
  NumberScanner scanner(text);
  std::vector<double> values;
  scanner.skipSpace();
  while (!scanner.atEnd()) {
    double value = 0;
    if (!scanner.number(value)) return std::nullopt;
    values.push_back(value);
    scanner.skipSeparator();
  }
  return values;
}

// The unit must follow the number directly: "12 px" keeps " px" as its unit and is refused. Units
// match case-insensitively. Example: "12pt" gives 12 × 96/72 = 16 user units.
std::optional<double> parseLength(std::string_view text, Axis axis, const LengthBase& base) {
  NumberScanner scanner(trim(text));
  double value = 0;
  if (!scanner.number(value)) return std::nullopt;
  std::string unit(scanner.rest());
  for (char& c : unit) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  double factor = 0;
  if (unit.empty() || unit == "px") {
    factor = 1;
  } else if (unit == "pt") {
    factor = 96.0 / 72.0;
  } else if (unit == "pc") {
    factor = 16.0;
  } else if (unit == "mm") {
    factor = 96.0 / 25.4;
  } else if (unit == "cm") {
    factor = 96.0 / 2.54;
  } else if (unit == "in") {
    factor = 96.0;
  } else if (unit == "em") {
    factor = base.fontSize;
  } else if (unit == "ex") {
    factor = base.fontSize / 2;
  } else if (unit == "%") {
    // For Other, the diagonal is divided by √2. A 300 × 400 viewport gives sqrt((90000 + 160000) /
    // 2) ≈ 353.6, so "10%" is about 35.4.
    const double w = base.viewportWidth, h = base.viewportHeight;
    factor = (axis == Axis::Horizontal ? w
              : axis == Axis::Vertical ? h
                                       : std::sqrt((w * w + h * h) / 2)) /
             100;
  } else {
    return std::nullopt;
  }
  const double length = value * factor;
  // A length the unit takes past single precision is refused like any unusable length.
  if (!std::isfinite(length) || std::fabs(length) > FLT_MAX) return std::nullopt;
  return length;
}

}  // namespace qv::host::io
