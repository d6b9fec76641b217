// Which names are properties, which are inherited, and how values are combined.
#include "io/svg/svg_cascade.h"

#include <algorithm>
#include <array>

#include "io/number_format.h"

namespace qv::host::io {

namespace {

// Sorted for binary search.
constexpr std::array<std::string_view, 48> kInherited{"clip-rule",
                                                      "color",
                                                      "color-interpolation",
                                                      "color-interpolation-filters",
                                                      "color-profile",
                                                      "color-rendering",
                                                      "cursor",
                                                      "direction",
                                                      "dominant-baseline",
                                                      "fill",
                                                      "fill-opacity",
                                                      "fill-rule",
                                                      "font",
                                                      "font-family",
                                                      "font-feature-settings",
                                                      "font-kerning",
                                                      "font-size",
                                                      "font-size-adjust",
                                                      "font-stretch",
                                                      "font-style",
                                                      "font-variant",
                                                      "font-weight",
                                                      "glyph-orientation-horizontal",
                                                      "glyph-orientation-vertical",
                                                      "image-rendering",
                                                      "kerning",
                                                      "letter-spacing",
                                                      "marker",
                                                      "marker-end",
                                                      "marker-mid",
                                                      "marker-start",
                                                      "paint-order",
                                                      "pointer-events",
                                                      "shape-rendering",
                                                      "stroke",
                                                      "stroke-dasharray",
                                                      "stroke-dashoffset",
                                                      "stroke-linecap",
                                                      "stroke-linejoin",
                                                      "stroke-miterlimit",
                                                      "stroke-opacity",
                                                      "stroke-width",
                                                      "text-anchor",
                                                      "text-rendering",
                                                      "visibility",
                                                      "white-space",
                                                      "word-spacing",
                                                      "writing-mode"};

constexpr std::array<std::string_view, 24> kOwn{"alignment-baseline",
                                                "baseline-shift",
                                                "clip",
                                                "clip-path",
                                                "display",
                                                "enable-background",
                                                "filter",
                                                "flood-color",
                                                "flood-opacity",
                                                "isolation",
                                                "lighting-color",
                                                "mask",
                                                "mask-type",
                                                "mix-blend-mode",
                                                "opacity",
                                                "overflow",
                                                "stop-color",
                                                "stop-opacity",
                                                "text-decoration",
                                                "transform",
                                                "transform-box",
                                                "transform-origin",
                                                "unicode-bidi",
                                                "vector-effect"};

// Both kInherited and kOwn must stay in ascending order, because std::binary_search on an unsorted
// array can miss names that are present.
bool contains(const auto& sorted, std::string_view name) {
  return std::binary_search(sorted.begin(), sorted.end(), name);
}

// Turns one font-size value into user units against the parent's computed size. Anything it cannot
// read falls back to the parent's size, so a bad value never changes the size.
double fontSizeOf(std::string_view value, double parentSize, const LengthBase& base) {
  static constexpr std::array<std::pair<std::string_view, double>, 7> kKeywords{{{"xx-small", 9},
                                                                                 {"x-small", 10},
                                                                                 {"small", 13},
                                                                                 {"medium", 16},
                                                                                 {"large", 18},
                                                                                 {"x-large", 24},
                                                                                 {"xx-large", 32}}};
  // Absolute keywords ignore the parent, e.g. "large" is 18 whether the parent is 10 or 40.
  for (const auto& [keyword, size] : kKeywords) {
    if (value == keyword) return size;
  }
  // Relative keywords scale by 1.2 each step, e.g. a parent of 20 gives 24 for "larger" and about
  // 16.67 for "smaller".
  if (value == "larger") return parentSize * 1.2;
  if (value == "smaller") return parentSize / 1.2;
  // The copy gets the parent's size so that parseLength reads font-relative units against the
  // parent rather than against the element being computed.
  LengthBase relative = base;
  relative.fontSize = parentSize;
  // Percentages are handled here, not by parseLength, so they are taken of the parent's font size,
  // e.g. "150%" under 16 gives 24. An unreadable number such as "x%" keeps 16.
  if (value.ends_with('%')) {
    const auto percent = parseNumber(value.substr(0, value.size() - 1));
    return percent ? parentSize * *percent / 100 : parentSize;
  }
  const auto size = parseLength(value, Axis::Other, relative);
  // A negative or unparsable length keeps the parent's size, so "-4px" under 16 stays 16.
  return size && *size >= 0 ? *size : parentSize;
}

}  // namespace

// A name in kOwn returns false here; ComputedStyle::get and computeStyle use this answer to choose
// between their two maps.
bool isInheritedProperty(std::string_view name) { return contains(kInherited, name); }

bool isPresentationProperty(std::string_view name) {
  return contains(kInherited, name) || contains(kOwn, name);
}

// A non-inherited name looks only in `own`. The returned view points into this style's map and is
// valid only while the style lives and that entry is unchanged.
std::string_view ComputedStyle::get(std::string_view name) const {
  const Properties& map = isInheritedProperty(name) ? inherited : own;
  const auto it = map.find(name);
  return it == map.end() ? std::string_view() : std::string_view(it->second);
}

// Later sources overwrite earlier ones in `values`: attributes, then sheet rules in the order
// `matching` returns them, then the style attribute, then all important declarations.
Properties Cascade::specified(const pugi::xml_node& element) const {
  Properties values;
  for (const pugi::xml_attribute& a : element.attributes()) {
    // Attribute values are trimmed so that, e.g., fill=" red " is stored as "red". Non-property
    // attributes such as id or d are skipped.
    if (isPresentationProperty(a.name())) values[a.name()] = std::string(trim(a.value()));
  }
  // These are properties only style sheets and style attributes set.
  values.erase("mix-blend-mode");
  values.erase("isolation");
  // Important declarations are held back and applied after everything else, so an important sheet
  // rule beats a plain style attribute. Among important ones the later wins, so the style
  // attribute's beat the sheet's.
  std::vector<Declaration> important;
  auto apply = [&](const Declaration& d) {
    // Declarations for names that are not properties, e.g. "foo:1" in a style attribute, are
    // dropped.
    if (!isPresentationProperty(d.name)) return;
    if (d.important) {
      important.push_back(d);
    } else {
      values[d.name] = d.value;
    }
  };
  // An empty sheet skips the matching call altogether.
  if (!sheet_.empty()) {
    for (const Declaration* d : sheet_.matching(element)) apply(*d);
  }
  for (const Declaration& d : parseDeclarations(element.attribute("style").value())) apply(d);
  for (const Declaration& d : important) values[d.name] = d.value;
  return values;
}

// Starts from a copy of the parent's inherited map and font size and overlays the specified
// values. A name absent from `specified` therefore keeps the parent's value if it inherits and is
// absent if it does not.
ComputedStyle computeStyle(const ComputedStyle& parent, const Properties& specified,
                           const LengthBase& base) {
  ComputedStyle style;
  style.inherited = parent.inherited;
  style.fontSize = parent.fontSize;
  for (const auto& [name, value] : specified) {
    // "inherit" on an inherited property needs no action, since the parent's value was already
    // copied above. On any other property it copies the parent's own value, or leaves the property
    // unset when the parent has none.
    if (value == "inherit") {
      if (!isInheritedProperty(name)) {
        if (const auto it = parent.own.find(name); it != parent.own.end())
          style.own[name] = it->second;
      }
      continue;
    }
    // font-size is stored as the computed number with "px" (e.g. "2em" under 16 would be kept as
    // formatDouble of the result plus "px"), so children inherit an absolute value and not the
    // relative text.
    if (name == "font-size") {
      style.fontSize = fontSizeOf(value, parent.fontSize, base);
      style.inherited[name] = formatDouble(style.fontSize) + "px";
    } else if (isInheritedProperty(name)) {
      style.inherited[name] = value;
    } else {
      style.own[name] = value;
    }
  }
  return style;
}

// Serialises in std::map order, so names come out sorted and a separator goes only between pairs.
// {fill: red, opacity: 0.5} gives "fill:red;opacity:0.5", and an empty map gives "".
std::string formatDeclarations(const Properties& properties) {
  std::string text;
  for (const auto& [name, value] : properties) {
    if (!text.empty()) text += ';';
    text += name + ":" + value;
  }
  return text;
}

}  // namespace qv::host::io
