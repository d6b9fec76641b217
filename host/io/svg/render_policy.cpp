// One walk over the fragment: each element's references are checked and its own parameters
// bounded, with the font size, scale and mid markers its ancestors in the fragment give it.
#include "io/svg/render_policy.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "io/svg/path_writer.h"
#include "io/svg/svg_css.h"
#include "io/svg/svg_numbers.h"
#include "io/svg/svg_path_data.h"
#include "io/svg/svg_source.h"
#include "io/svg/svg_transform.h"

namespace qv::host::io {

namespace {

// Appended to each reason a reference or an element is left out.
constexpr const char* kReadsNothing = ": a drawing reads nothing but itself";
// Where an element's text begins its size: what the renderer takes when nothing is said.
constexpr double kInitialFontSize = 12;

std::string quoted(std::string_view reference) {
  // A reference longer than 120 characters is cut there with an ellipsis inside the quotes, so a
  // long data: URI does not flood the report.
  constexpr std::size_t kShown = 120;
  return "\"" + std::string(reference.substr(0, kShown)) +
         (reference.size() > kShown ? "...\"" : "\"");
}

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char found) {
           return std::tolower(static_cast<unsigned char>(found)) == wanted;
         });
}

// CSS text with its escapes resolved, so that "u\72l(" reads as "url(". An escaped code point
// past ASCII becomes '?': only ASCII matters to what is looked for.
std::string plainCss(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // A backslash takes up to six hex digits: "\72" gives 0x72, 'r'. A single whitespace after a
    // hex escape belongs to the escape and is dropped. A backslash before a non-hex character
    // yields that character, and a backslash at the very end stays as it is.
    if (c == '\\' && i + 1 < text.size()) {
      std::size_t end = i + 1;
      while (end < text.size() && end - i <= 6 &&
             std::isxdigit(static_cast<unsigned char>(text[end])))
        ++end;
      if (end > i + 1) {
        unsigned code = 0;
        std::from_chars(text.data() + i + 1, text.data() + end, code, 16);
        // Every code point past ASCII collapses to '?', whatever its value.
        c = code < 128 ? static_cast<char>(code) : '?';
        if (end < text.size() && std::isspace(static_cast<unsigned char>(text[end]))) ++end;
        i = end - 1;
      } else {
        c = text[++i];
      }
    }
    out += c;
  }
  return out;
}

std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The first url() target in CSS text that is not part of the drawing.
std::optional<std::string> externalUrl(std::string_view css) {
  const std::string plain = plainCss(css);
  const std::string lower = lowerCase(plain);
  // The search runs on a lowercased copy, and the target is cut from `plain`. Lowering changes no
  // length, so positions in one line up with the other.
  for (auto at = lower.find("url("); at != std::string::npos; at = lower.find("url(", at + 4)) {
    std::string_view rest = trim(std::string_view(plain).substr(at + 4));
    std::string_view target;
    if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
      // A quoted target runs to the matching quote, or to the end when that quote is never closed.
      // An unquoted one runs to the first ')'.
      const auto close = rest.find(rest.front(), 1);
      target = rest.substr(1, close == std::string_view::npos ? rest.npos : close - 1);
    } else {
      target = rest.substr(0, rest.find(')'));
    }
    // Internal targets are skipped, so in "url(#a) url(b.svg)" the second one is returned.
    if (!isInternalReference(target)) return std::string(trim(target));
  }
  return std::nullopt;
}

std::string_view localPart(std::string_view name) {
  const auto colon = name.find(':');
  // Drops everything up to the first colon, so "xlink:href" and "href" both read as "href",
  // whatever the prefix.
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// A font size relative to the inherited one; nothing for a value that is not a size.
std::optional<double> fontSize(std::string_view value, double inherited) {
  value = trim(value);
  double amount = 0;
  // from_chars accepts a leading '-' but not '+', and every branch below takes the magnitude. With
  // 12 inherited, "2em" gives 24, "18pt" gives 24, "50%" gives 6 and "1ex" gives 6.
  const auto [end, failed] = std::from_chars(value.data(), value.data() + value.size(), amount);
  if (failed != std::errc()) {
    if (value == "larger") return inherited * 1.2;
    return std::nullopt;  // keywords and inherit: no larger than the inherited size
  }
  // The unit has its escapes resolved and is lowercased, so "PX" and "p\78" both match "px".
  const std::string unit =
      lowerCase(plainCss(std::string_view(end, value.data() + value.size() - end)));
  static const std::pair<const char*, double> kAbsolute[] = {
      {"", 1},           {"px", 1},         {"pt", 4.0 / 3}, {"pc", 16},
      {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96},      {"q", 96 / 101.6}};
  // The empty unit comes first in the table, so a bare number is taken as pixels.
  for (const auto& [name, factor] : kAbsolute) {
    if (unit == name) return std::fabs(amount) * factor;
  }
  if (unit == "em" || unit == "rem") return std::fabs(amount) * inherited;
  if (unit == "ex" || unit == "ch") return std::fabs(amount) * inherited / 2;
  if (unit == "%") return std::fabs(amount) * inherited / 100;
  return std::nullopt;
}

// The size a font shorthand sets ("bold 12px/1.2 serif"), if any.
std::optional<double> shorthandFontSize(std::string_view value, double inherited) {
  // Tokens split on whitespace and each is cut at '/'. The first one that starts with a digit or
  // '.' and parses as a size wins: in "bold 12px/1.2 serif", "12px" gives 12.
  for (std::string_view rest = trim(value); !rest.empty(); rest = trim(rest)) {
    const auto space = rest.find_first_of(" \t\r\n");
    std::string_view token = rest.substr(0, space);
    token = token.substr(0, token.find('/'));
    if (!token.empty() &&
        (std::isdigit(static_cast<unsigned char>(token.front())) || token.front() == '.')) {
      if (auto size = fontSize(token, inherited)) return size;
    }
    if (space == std::string_view::npos) break;
    rest = rest.substr(space);
  }
  return std::nullopt;
}

class VertexCounter final : public PathWriter {
 public:
  // Every move, line and cubic command counts as one vertex; close adds none.
  void moveTo(Point) override { ++count; }
  void lineTo(Point) override { ++count; }
  void cubicTo(Point, Point, Point) override { ++count; }
  void close() override {}
  std::size_t count = 0;
};

std::size_t vertexCount(const pugi::xml_node& element) {
  const std::string_view name = localPart(element.name());
  if (name == "path") {
    VertexCounter counter;
    readPathData(element.attribute("d").value(), counter);
    return counter.count;
  }
  if (name == "polyline" || name == "polygon") {
    // Coordinates come in pairs: "0,0 10,0 10,10" holds six numbers, so three vertices. A list
    // that does not parse counts none.
    const auto numbers = parseNumberList(element.attribute("points").value());
    return numbers ? numbers->size() / 2 : 0;
  }
  return 0;
}

bool isTextContent(std::string_view name) {
  return name == "text" || name == "tspan" || name == "textPath" || name == "tref" ||
         name == "altGlyph";
}

// Elements whose reference to another file is their whole content; on others (paint servers
// and filters take attributes from the element they name) only the reference goes.
bool drawsWhatItNames(std::string_view name) {
  return name != "linearGradient" && name != "radialGradient" && name != "pattern" &&
         name != "filter";
}

// Passed to visit by value, so what one element sets reaches its descendants and never its
// siblings.
struct Scope {
  double fontSize = kInitialFontSize;
  double scale = 1;
  bool midMarkers = false;
};

class PolicyWalk {
 public:
  explicit PolicyWalk(RenderPolicyReport& report) : report_(report) {}

  // False when `element` is to be left out; its children are then not visited.
  bool visit(pugi::xml_node element, Scope scope) {
    // Names are matched with their prefix dropped, so "xi:include" and "include" are treated
    // alike.
    const std::string_view name = localPart(element.name());
    if (name == "include") {
      return leaveOut("XInclude of " + quoted(hrefOf(element)) + " left out" + kReadsNothing);
    }
    // A <style> element returns here, so its reference and size checks below are skipped and its
    // children are not visited.
    if (name == "style") return checkStyleSheet(element);
    if (!checkReferences(element, name)) return false;
    if (name == "feTurbulence") boundOctaves(element);
    if (name == "feConvolveMatrix") {
      const auto order = parseNumberList(element.attribute("order").value());
      // Only the first and last numbers are compared; a single order value is both.
      if (order && !order->empty() &&
          (order->front() > kMaxKernelOrder || order->back() > kMaxKernelOrder)) {
        return leaveOut("feConvolveMatrix of order " +
                        std::string(element.attribute("order").value()) +
                        " left out (the renderer takes kernels up to " +
                        std::to_string(kMaxKernelOrder) + " a side)");
      }
    }

    const std::vector<Declaration> style = parseDeclarations(element.attribute("style").value());
    // The last declaration of a property in the style attribute wins; otherwise the presentation
    // attribute is used, and a missing one reads as empty.
    auto property = [&element, &style](std::string_view wanted) -> std::string_view {
      for (auto it = style.rbegin(); it != style.rend(); ++it) {
        if (it->name == wanted) return it->value;
      }
      return element.attribute(std::string(wanted).c_str()).value();
    };
    // Scale multiplies down the tree. An outer scale of 2 under transform="scale(3)" gives 6. A
    // transform that does not parse leaves the scale unchanged.
    if (const auto m = parseTransform(element.attribute("transform").value())) {
      scope.scale *= largerScale(*m);
    }
    const std::string_view shorthand = property("font");
    // font-size wins over the font shorthand; when neither gives a size, the inherited one stays.
    if (const auto size = fontSize(property("font-size"), scope.fontSize)) {
      scope.fontSize = *size;
    } else if (const auto fromShorthand = shorthandFontSize(shorthand, scope.fontSize)) {
      scope.fontSize = *fromShorthand;
    }
    // Both the size as written and the size after every enclosing scale are bounded. Size 10 under
    // a scale of 1000 stands at 10000 on the drawing.
    if (isTextContent(name) &&
        (scope.fontSize > kMaxOwnTextSize || scope.fontSize * scope.scale > kMaxTextSize)) {
      return leaveOut("<" + std::string(name) + "> in a font size of " + number(scope.fontSize) +
                      " (" + number(scope.fontSize * scope.scale) +
                      " on the drawing) left out: text is drawn up to a size of " +
                      number(kMaxTextSize));
    }
    // marker is read before marker-mid, so a marker-mid of "none" turns mid markers off even after
    // marker turned them on. "inherit" or an empty value keeps what the ancestors gave.
    for (const std::string_view marker : {property("marker"), property("marker-mid")}) {
      const std::string_view value = trim(marker);
      if (!value.empty() && value != "none" && value != "inherit") scope.midMarkers = true;
      if (value == "none") scope.midMarkers = false;
    }
    if (scope.midMarkers) boundMarkers(element);

    // The next sibling is taken before the visit, because removing `child` cuts its link to the
    // next one.
    for (pugi::xml_node child = element.first_child(); child;) {
      const pugi::xml_node next = child.next_sibling();
      if (child.type() == pugi::node_element && !visit(child, scope)) element.remove_child(child);
      child = next;
    }
    return true;
  }

 private:
  bool leaveOut(std::string change) {
    report_.changes.push_back(std::move(change));
    return false;
  }

  bool checkStyleSheet(const pugi::xml_node& element) {
    std::string css;
    for (const pugi::xml_node& part : element.children()) {
      // Only text and CDATA children make up the sheet; comments and other nodes are ignored.
      if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata) css += part.value();
    }
    // Escapes are resolved and case is folded first, so "@IM\70 ort" is caught as well.
    if (lowerCase(plainCss(css)).find("@import") != std::string::npos) {
      return leaveOut("a style sheet that imports another file left out" +
                      std::string(kReadsNothing));
    }
    if (const auto url = externalUrl(css)) {
      return leaveOut("a style sheet that reads " + quoted(*url) + " left out" + kReadsNothing);
    }
    return true;
  }

  bool checkReferences(pugi::xml_node element, std::string_view name) {
    for (pugi::xml_attribute a = element.first_attribute(); a;) {
      // Taken before this attribute may be removed.
      const pugi::xml_attribute next = a.next_attribute();
      const std::string_view attribute = a.name();
      const std::string_view value = a.value();
      // xml:base is removed whatever its value.
      if (attribute == "xml:base") {
        element.remove_attribute(a);
      } else if (localPart(attribute) == "href" && !isInternalReference(value)) {
        if (name == "a") {
          // A link is followed by a person, never read by the renderer.
        } else if (drawsWhatItNames(name)) {
          return leaveOut("<" + std::string(name) + "> reading " + quoted(trim(value)) +
                          " left out" + kReadsNothing +
                          (name == "image" ? " (images only from data: URIs)" : ""));
        } else {
          report_.changes.push_back("its link to " + quoted(trim(value)) + " left out" +
                                    kReadsNothing);
          element.remove_attribute(a);
        }
      } else if (attribute == "style") {
        checkStyleAttribute(a);
      } else if (const auto url = externalUrl(value)) {
        report_.changes.push_back("its " + std::string(attribute) + " from " + quoted(*url) +
                                  " left out" + kReadsNothing);
        element.remove_attribute(a);
      }
      a = next;
    }
    // Reaching the end means the element itself stays, whatever attributes were taken from it.
    return true;
  }

  void checkStyleAttribute(pugi::xml_attribute style) {
    std::vector<Declaration> declarations = parseDeclarations(style.value());
    const auto external = [this](const Declaration& d) {
      const auto url = externalUrl(d.value);
      if (url) {
        report_.changes.push_back("its " + d.name + " from " + quoted(*url) + " left out" +
                                  kReadsNothing);
      }
      return url.has_value();
    };
    // The predicate reports each declaration it drops. When nothing is dropped, the attribute
    // keeps its exact original text.
    const auto kept = std::remove_if(declarations.begin(), declarations.end(), external);
    if (kept == declarations.end()) return;
    declarations.erase(kept, declarations.end());
    std::string text;
    for (const Declaration& d : declarations) {
      // Rebuilt as name:value pairs joined by ';', with !important put back. Any other formatting
      // of the original is not kept.
      text +=
          (text.empty() ? "" : ";") + d.name + ":" + d.value + (d.important ? " !important" : "");
    }
    style = text.c_str();
  }

  void boundOctaves(pugi::xml_node element) {
    pugi::xml_attribute octaves = element.attribute("numOctaves");
    const auto value = parseNumber(octaves.value());
    // A missing attribute, a value that does not parse, or one within the bound is left alone.
    if (!octaves || !value || *value <= kMaxNoiseOctaves) return;
    report_.changes.push_back("feTurbulence numOctaves " + std::string(octaves.value()) +
                              " lowered to " + std::to_string(kMaxNoiseOctaves) +
                              " (further octaves change no pixel)");
    octaves = kMaxNoiseOctaves;
  }

  void boundMarkers(pugi::xml_node element) {
    const std::size_t vertices = vertexCount(element);
    // Only elements with more than kMaxMidMarkers vertices are changed; paths, polylines and
    // polygons are the only ones counted.
    if (vertices <= kMaxMidMarkers) return;
    report_.changes.push_back("its mid markers on " + std::to_string(vertices) +
                              " vertices left out (at most " + std::to_string(kMaxMidMarkers) +
                              " are drawn)");
    // Last in the style attribute, which wins over the rest of it and over attributes.
    pugi::xml_attribute style = element.attribute("style");
    // An element with no style attribute gets one, holding only the override.
    if (!style) style = element.append_attribute("style");
    const std::string text = style.value();
    style = (text.empty() ? std::string("marker-mid:none") : text + ";marker-mid:none").c_str();
  }

  RenderPolicyReport& report_;
};

}  // namespace

bool isInternalReference(std::string_view reference) {
  // Surrounding whitespace is ignored, and so is the case of "data:".
  reference = trim(reference);
  return reference.starts_with('#') || startsWithNoCase(reference, "data:");
}

RenderPolicyReport applyRenderPolicy(pugi::xml_node top, double outerScale) {
  RenderPolicyReport report;
  PolicyWalk walk(report);
  Scope scope;
  // The scale the fragment is drawn at outside the fragment starts off every element's scale.
  scope.scale = outerScale;
  bool first = true;
  for (pugi::xml_node element = top.first_child(); element;) {
    const pugi::xml_node next = element.next_sibling();
    // Text, comments and other nodes at the top are skipped and never count as the first element.
    if (element.type() == pugi::node_element) {
      if (!walk.visit(element, scope)) {
        top.remove_child(element);
        if (first) report.firstLeftOut = true;
      }
      // Cleared after the first element whether it was kept or removed, so firstLeftOut tells of
      // that one element only.
      first = false;
    }
    element = next;
  }
  return report;
}

}  // namespace qv::host::io
