// Wrapping one fragment into an <svg> document.
#include "io/svg/fragment_svg.h"

#include "io/number_format.h"
#include "io/svg/svg_fragment.h"
#include "io/svg/xml_text.h"

namespace qv::host::io {

std::optional<std::string> standaloneSvg(std::string_view fragment, AIReal width, AIReal height) {
  ParsedFragment parsed;
  // A fragment parseFragment rejects gives nothing rather than a partial document.
  if (!parseFragment(fragment, parsed)) return std::nullopt;
  pugi::xml_document xml;
  pugi::xml_node svg = xml.append_child("svg");
  svg.append_attribute("xmlns") = kSvgNamespace;
  svg.append_attribute("xmlns:xlink") = kXlinkNamespace;
  // Width, height and the viewBox share the same numbers, so one user unit maps to one pixel.
  svg.append_attribute("width") = formatReal(width).c_str();
  svg.append_attribute("height") = formatReal(height).c_str();
  svg.append_attribute("viewBox") = ("0 0 " + formatReal(width) + " " + formatReal(height)).c_str();
  if (!parsed.definitions.empty()) {
    pugi::xml_node defs = svg.append_child("defs");
    // All the fragment's definitions go into one <defs> ahead of the drawn element, where
    // references by id find them.
    for (const pugi::xml_node& definition : parsed.definitions) defs.append_copy(definition);
  }
  svg.append_copy(parsed.main);
  // Raw format adds no indentation or line breaks.
  return printXml(xml, pugi::format_raw);
}

}  // namespace qv::host::io
