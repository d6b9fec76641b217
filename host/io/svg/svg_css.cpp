// A small CSS reader: comments, rules, declarations, and selector matching on pugixml nodes.
#include "io/svg/svg_css.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "io/svg/svg_numbers.h"

namespace qv::host::io {

namespace {

// The cast to unsigned char keeps bytes above 0x7f from reaching std::tolower as negative values,
// which it does not accept.
std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string withoutComments(std::string_view css) {
  std::string out;
  for (std::size_t i = 0; i < css.size(); ++i) {
    if (css.compare(i, 2, "/*") == 0) {
      const auto end = css.find("*/", i + 2);
      if (end == std::string_view::npos) break;
      i = end + 1;
    } else {
      out += css[i];
    }
  }
  return out;
}

// Bytes of 0x80 and up count as name characters, so UTF-8 names in selectors are read whole.
bool isNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}

}  // namespace

// Splits at ';' and then at each item's first ':', so a value holding colons such as url(data:...)
// stays whole; items without a colon are skipped. "fill: RED !Important" gives name "fill", value
// "RED" and important set, with only the name lower-cased. A declaration with an empty name or
// value is dropped.
std::vector<Declaration> parseDeclarations(std::string_view text) {
  std::vector<Declaration> declarations;
  const std::string clean = withoutComments(text);
  std::string_view rest(clean);
  while (!rest.empty()) {
    const auto end = rest.find(';');
    const std::string_view item = rest.substr(0, end);
    // With no ';' left, the last item is taken and rest is emptied, which ends the loop.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    const auto colon = item.find(':');
    if (colon == std::string_view::npos) continue;
    Declaration d;
    d.name = lower(trim(item.substr(0, colon)));
    std::string_view value = trim(item.substr(colon + 1));
    // Only the last '!' is tested, and it counts only when nothing but "important" (any case,
    // spaces allowed) follows it.
    if (const auto bang = value.rfind('!');
        bang != std::string_view::npos && lower(trim(value.substr(bang + 1))) == "important") {
      d.important = true;
      value = trim(value.substr(0, bang));
    }
    d.value = std::string(value);
    if (!d.name.empty() && !d.value.empty()) declarations.push_back(std::move(d));
  }
  return declarations;
}

// "svg:rect" gives "rect"; a name with no colon is returned unchanged.
std::string_view localName(const pugi::xml_node& node) {
  const char* name = node.name();
  const char* colon = std::strchr(name, ':');
  return colon != nullptr ? std::string_view(colon + 1) : std::string_view(name);
}

// Reads compound parts left to right: an optional tag or '*', then any run of #id (+100), .class,
// [attribute] and :first-child (+10 each), with +1 for a tag. "g > rect.a" gives parts g and
// rect.a joined by '>', specificity 1 + 1 + 10 = 12. Specificity adds to what `selector` holds
// already, so callers pass a fresh one.
bool StyleSheet::parseSelector(std::string_view text, Selector& selector) {
  text = trim(text);
  std::size_t i = 0;
  auto name = [&]() {
    const std::size_t start = i;
    while (i < text.size() && isNameChar(text[i])) ++i;
    return std::string(text.substr(start, i - start));
  };
  char combinator = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '>' || text[i] == '\t' || text[i] == '\n') {
      while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
      // A '>' after spaces overrides the descendant combinator those spaces began.
      if (i < text.size() && text[i] == '>') {
        combinator = '>';
        ++i;
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
      } else if (combinator == 0) {
        combinator = ' ';
      }
      continue;
    }
    Simple simple;
    bool any = false;
    if (text[i] == '*') {
      ++i;
      any = true;
    } else if (isNameChar(text[i])) {
      simple.tag = name();
      any = true;
    }
    while (i < text.size()) {
      const char c = text[i];
      if (c == '#' || c == '.') {
        ++i;
        const std::string value = name();
        // "#" or "." with no name after it rejects the whole selector.
        if (value.empty()) return false;
        if (c == '#') {
          simple.id = value;
          selector.specificity += 100;
        } else {
          simple.classes.push_back(value);
          selector.specificity += 10;
        }
      } else if (c == '[') {
        const auto close = text.find(']', i);
        if (close == std::string_view::npos) return false;
        const std::string_view inside = text.substr(i + 1, close - i - 1);
        Simple::Attribute attribute;
        if (const auto eq = inside.find('='); eq != std::string_view::npos) {
          // Operators such as ~= or ^= are rejected rather than read as plain equality.
          if (eq > 0 && std::strchr("~|^$*", inside[eq - 1]) != nullptr) return false;
          attribute.name = std::string(trim(inside.substr(0, eq)));
          std::string_view value = trim(inside.substr(eq + 1));
          // A leading quote drops the first and last characters of the value.
          if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) {
            value = value.substr(1, value.size() - 2);
          }
          attribute.value = std::string(value);
          attribute.hasValue = true;
        } else {
          attribute.name = std::string(trim(inside));
        }
        simple.attributes.push_back(std::move(attribute));
        selector.specificity += 10;
        i = close + 1;
      } else if (text.substr(i).starts_with(":first-child")) {
        simple.firstChild = true;
        selector.specificity += 10;
        i += std::strlen(":first-child");
      } else {
        break;
      }
      any = true;
    }
    if (!any) return false;  // a character no supported selector uses
    if (!simple.tag.empty()) selector.specificity += 1;
    if (!selector.parts.empty()) selector.combinators.push_back(combinator == 0 ? ' ' : combinator);
    combinator = 0;
    selector.parts.push_back(std::move(simple));
  }
  // Fails on empty text and on a trailing combinator such as "g >".
  return !selector.parts.empty() && combinator == 0;
}

// Comments go first. Statement @-rules are skipped to their ';', block @-rules to their matching
// '}'. An ordinary rule's body runs to the first '}' after its '{'. Each comma-separated selector
// becomes its own Rule with a copy of the declarations, numbered in source order: "a, b:hover
// {fill:red}" adds a rule for a and warns about b:hover. An empty piece, as after a trailing
// comma, is dropped without a warning.
void StyleSheet::add(std::string_view css, std::vector<std::string>& warnings) {
  const std::string clean = withoutComments(css);
  std::string_view rest(clean);
  while (true) {
    rest = trim(rest);
    if (rest.empty()) break;
    if (rest.front() == '@') {
      // An @-rule ends at its semicolon or with its block.
      const auto semicolon = rest.find(';'), brace = rest.find('{');
      if (brace == std::string_view::npos ||
          (semicolon != std::string_view::npos && semicolon < brace)) {
        // An @-rule with neither ';' nor '{' ends the reading of this sheet.
        if (semicolon == std::string_view::npos) break;
        rest = rest.substr(semicolon + 1);
        continue;
      }
      // Counting depth skips nested blocks such as the rules inside @media; an unbalanced block
      // swallows the rest of the text.
      int depth = 0;
      std::size_t i = brace;
      for (; i < rest.size(); ++i) {
        if (rest[i] == '{') ++depth;
        if (rest[i] == '}' && --depth == 0) break;
      }
      rest = i < rest.size() ? rest.substr(i + 1) : std::string_view();
      continue;
    }
    const auto open = rest.find('{');
    // Text with no '{' left holds no rule and is ignored.
    if (open == std::string_view::npos) break;
    const auto close = rest.find('}', open);
    const std::string_view selectors = rest.substr(0, open);
    const std::string_view body = rest.substr(
        open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
    rest = close == std::string_view::npos ? std::string_view() : rest.substr(close + 1);
    const auto declarations = parseDeclarations(body);
    std::string_view list = selectors;
    while (true) {
      const auto comma = list.find(',');
      const std::string_view one = trim(list.substr(0, comma));
      Rule rule;
      if (parseSelector(one, rule.selector)) {
        rule.declarations = declarations;
        rule.order = rules_.size();
        rules_.push_back(std::move(rule));
      } else if (!one.empty()) {
        warnings.push_back("style sheet: selector '" + std::string(one) +
                           "' is not supported; its rule is left out");
      }
      if (comma == std::string_view::npos) break;
      list = list.substr(comma + 1);
    }
  }
}

// Tags compare by local name, so a prefixed element matches too. The class attribute is padded
// with spaces and its whitespace turned into spaces, so a search for " b " finds whole tokens:
// class="a\tb" matches .b but not .ab. An attribute test needs the attribute present, and with a
// value an exact string match.
bool StyleSheet::matches(const Simple& simple, const pugi::xml_node& element) {
  if (!simple.tag.empty() && localName(element) != simple.tag) return false;
  if (!simple.id.empty() && simple.id != element.attribute("id").value()) return false;
  if (!simple.classes.empty()) {
    std::string classes = std::string(" ") + element.attribute("class").value() + " ";
    std::replace_if(
        classes.begin(), classes.end(),
        [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }, ' ');
    for (const std::string& c : simple.classes) {
      if (classes.find(" " + c + " ") == std::string::npos) return false;
    }
  }
  for (const auto& attribute : simple.attributes) {
    const pugi::xml_attribute a = element.attribute(attribute.name.c_str());
    if (!a) return false;
    if (attribute.hasValue && attribute.value != a.value()) return false;
  }
  // Only element siblings count, so text or comments before the element still leave it a first
  // child.
  if (simple.firstChild) {
    for (pugi::xml_node before = element.previous_sibling(); before;
         before = before.previous_sibling()) {
      if (before.type() == pugi::node_element) return false;
    }
  }
  return true;
}

// Matches right to left: `part` is tested on `element`, and on success part - 1 is sought among
// its ancestors, every one upward for a descendant combinator, only the parent for '>'. The walk
// stops at the document node, which is not an element. For "g rect" on a rect inside a g, rect
// matches part 1 and then g matches part 0.
bool StyleSheet::matches(const Selector& selector, std::size_t part, const pugi::xml_node& element,
                         Failures& failed) {
  // Each (part, element) pair is worked out once: descendant combinators would otherwise try
  // the same ancestors again for every way of matching the parts below them, exponentially.
  const void* key = element.internal_object();
  if (failed[part].contains(key)) return false;
  bool found = false;
  if (matches(selector.parts[part], element)) {
    found = part == 0;
    // combinators[part - 1] sits between parts part - 1 and part.
    const char combinator = part == 0 ? 0 : selector.combinators[part - 1];
    for (pugi::xml_node up = element.parent();
         !found && part > 0 && up && up.type() == pugi::node_element; up = up.parent()) {
      found = matches(selector, part - 1, up, failed);
      if (combinator == '>') break;
    }
  }
  // Failures are recorded whether the compound itself failed or no ancestor could satisfy the
  // parts before it.
  if (!found) failed[part].insert(key);
  return found;
}

// Each rule gets a fresh failure memo, because the memo's keys hold only for one selector. The
// stable sort keeps source order among equal specificities, so later rules come later and win when
// applied in order. The returned pointers point into this sheet's rules.
std::vector<const Declaration*> StyleSheet::matching(const pugi::xml_node& element) const {
  std::vector<const Rule*> matched;
  for (const Rule& rule : rules_) {
    Failures failed(rule.selector.parts.size());
    // Starts at the last part, the one the element itself must match; parseSelector never keeps a
    // selector with no parts.
    if (matches(rule.selector, rule.selector.parts.size() - 1, element, failed)) {
      matched.push_back(&rule);
    }
  }
  std::stable_sort(matched.begin(), matched.end(), [](const Rule* a, const Rule* b) {
    return a->selector.specificity < b->selector.specificity;
  });
  std::vector<const Declaration*> declarations;
  for (const Rule* rule : matched) {
    for (const Declaration& d : rule->declarations) declarations.push_back(&d);
  }
  return declarations;
}

}  // namespace qv::host::io
