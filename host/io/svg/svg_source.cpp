// Indexing a parsed SVG file: ids, style sheets, line starts, and computed styles on demand.
#include "io/svg/svg_source.h"

#include <algorithm>

namespace qv::host::io {

// Fills every index in one pre-order pass over the root element's subtree: line starts, the id
// map, and the CSS of each <style> element added to sheet_. sheet_ is declared before cascade_, so
// it is already constructed when cascade_ receives it.
SvgSource::SvgSource(const pugi::xml_document& xml, std::string_view text, std::string label,
                     std::vector<std::string>& warnings)
    : root_(xml.document_element()),
      text_(text),
      label_(std::move(label)),
      warnings_(warnings),
      cascade_(sheet_) {
  // lineStarts_[k] is the byte offset where line k + 1 begins; for the text "a\nb" it holds {0,
  // 2}.
  lineStarts_.push_back(0);
  for (std::size_t i = 0; i < text_.size(); ++i) {
    if (text_[i] == '\n') lineStarts_.push_back(i + 1);
  }
  for (pugi::xml_node node = root_; node;) {
    if (node.type() == pugi::node_element) {
      const char* id = node.attribute("id").value();
      // emplace leaves an existing entry in place, so with duplicate ids the first element in
      // document order is the one kept.
      if (*id != '\0') ids_.emplace(id, node);
      if (localName(node) == "style") {
        const std::string_view type = node.attribute("type").value();
        // Only a <style> with no type or type "text/css" is read; any other type is skipped.
        if (type.empty() || type == "text/css") {
          std::string css;
          for (const pugi::xml_node& part : node.children()) {
            // Text and CDATA children are joined, so a sheet split around a CDATA section is read
            // whole; comments and other child kinds contribute nothing.
            if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata)
              css += part.value();
          }
          sheet_.add(css, warnings_);
        }
      }
    }
    // Pre-order walk without recursion, so deep files cannot exhaust the stack.
    if (node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node && !node.next_sibling() && node != root_) node = node.parent();
    // Reaching root_ again means every descendant has been visited.
    if (!node || node == root_) break;
    node = node.next_sibling();
  }
}

pugi::xml_node SvgSource::byId(std::string_view id) const {
  const auto it = ids_.find(std::string(id));
  return it == ids_.end() ? pugi::xml_node() : it->second;
}

pugi::xml_node SvgSource::referenced(std::string_view reference) const {
  const std::string id = referenceId(reference);
  return id.empty() ? pugi::xml_node() : byId(id);
}

const ComputedStyle& SvgSource::computedAt(const pugi::xml_node& element) const {
  // From the nearest ancestor already computed down to the element, without recursion.
  std::vector<pugi::xml_node> path;
  // initial_ is the starting style when no ancestor of the element has been computed yet.
  const ComputedStyle* style = &initial_;
  for (pugi::xml_node node = element; node && node.type() == pugi::node_element;
       node = node.parent()) {
    // The memo is keyed by pugixml's internal node pointer, the identity every handle to the same
    // node shares.
    if (const auto it = computed_.find(node.internal_object()); it != computed_.end()) {
      style = &it->second;
      break;
    }
    path.push_back(node);
  }
  // path runs from the element upward, so walking it in reverse computes the outermost uncomputed
  // ancestor first; for element e in p in g with nothing memoized, g, p and e are computed in that
  // order, each from its parent's style.
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    ComputedStyle computed = computeStyle(*style, specified(*it), LengthBase{});
    // References into an unordered_map stay valid when it rehashes, so `style` and the references
    // handed out earlier remain usable after emplace.
    style = &computed_.emplace(it->internal_object(), std::move(computed)).first->second;
  }
  return *style;
}

std::size_t SvgSource::lineAt(std::ptrdiff_t offset) const {
  if (offset < 0) return 0;
  // upper_bound counts the line starts at or before the offset, which is the 1-based line; with
  // starts {0, 2}, offset 1 gives 1 and offset 2 gives 2.
  const auto it =
      std::upper_bound(lineStarts_.begin(), lineStarts_.end(), static_cast<std::size_t>(offset));
  return static_cast<std::size_t>(it - lineStarts_.begin());
}

std::string SvgSource::where(const pugi::xml_node& element) const {
  std::string text = label_;
  if (const std::size_t line = lineAt(element.offset_debug()); line > 0) {
    text += ":" + std::to_string(line);
  }
  text += ": <" + std::string(element.name());
  if (const char* id = element.attribute("id").value(); *id != '\0') {
    text += " id=\"" + std::string(id) + "\"";
  }
  return text + ">";
}

void SvgSource::warn(const pugi::xml_node& element, const std::string& reason) const {
  warnings_.push_back(where(element) + ": " + reason);
}

std::string referenceId(std::string_view reference) {
  std::string_view r = trim(reference);
  // For ` url( "#a" ) `: the text inside the parentheses is trimmed and its matching quotes
  // removed, leaving "#a", which gives "a"; a url( without ')' gives "".
  if (r.starts_with("url(")) {
    const auto close = r.find(')');
    if (close == std::string_view::npos) return "";
    r = trim(r.substr(4, close - 4));
    if (r.size() >= 2 && (r.front() == '"' || r.front() == '\'') && r.back() == r.front()) {
      r = trim(r.substr(1, r.size() - 2));
    }
  }
  if (!r.starts_with('#')) return "";
  return std::string(r.substr(1));
}

std::string_view hrefOf(const pugi::xml_node& element) {
  const pugi::xml_attribute href = element.attribute("href");
  // A present href attribute wins even when its value is empty.
  return href ? href.value() : element.attribute("xlink:href").value();
}

pugi::xml_attribute namespaceDeclaration(pugi::xml_node node, std::string_view prefix) {
  const std::string name = "xmlns:" + std::string(prefix);
  // The nearest element declaring the prefix wins; the walk stops at the first node that is not an
  // element.
  for (; node && node.type() == pugi::node_element; node = node.parent()) {
    if (const pugi::xml_attribute a = node.attribute(name.c_str())) return a;
  }
  return {};
}

bool containsOrIs(const pugi::xml_node& outer, pugi::xml_node inner) {
  for (; inner; inner = inner.parent()) {
    if (inner == outer) return true;
  }
  return false;
}

}  // namespace qv::host::io
