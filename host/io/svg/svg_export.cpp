// Walks the layers and art tree, writing each art as the SVG element that shows it.
#include "io/svg/svg_export.h"

#include <cctype>
#include <pugixml.hpp>
#include <set>

#include "io/blend_modes.h"
#include "io/number_format.h"
#include "io/svg/envelope_drawing.h"
#include "io/svg/fragment_svg.h"
#include "io/svg/path_writer.h"
#include "io/svg/svg_color.h"
#include "io/svg/svg_definitions.h"
#include "io/svg/svg_fragment.h"
#include "io/svg/svg_numbers.h"
#include "io/svg/svg_transform.h"
#include "io/svg/xml_text.h"
#include "pica/atomic_file.h"

namespace qv::host::io {

namespace {

// Path data in absolute commands, y flipped back into SVG's downward axis.
class PathData final : public PathWriter {
 public:
  // The document height is needed to flip each y into SVG's downward axis.
  explicit PathData(AIReal height) : height_(height) {}
  void moveTo(Point p) override { points('M', {p}); }
  void lineTo(Point p) override { points('L', {p}); }
  void cubicTo(Point c1, Point c2, Point p) override { points('C', {c1, c2, p}); }
  void close() override { command('Z'); }
  // Decided on the numbers a reader will parse, in SVG's axes: the flip changes the magnitudes
  // the reader's tolerance scales with.
  bool readsAsOne(Point a, Point b) const override {
    return sameAnchor(asWritten(a), asWritten(b));
  }
  const std::string& text() const { return text_; }

 private:
  void command(char c) {
    if (!text_.empty()) text_ += ' ';
    text_ += c;
  }
  void points(char c, std::initializer_list<Point> list) {
    command(c);
    for (const Point& p : list) {
      text_ += ' ' + formatReal(static_cast<AIReal>(p.x)) + ' ' +
               formatFlippedY(static_cast<AIReal>(p.y), height_);
    }
  }
  // Round-trips each coordinate through the written text; if it does not parse back, the raw value
  // is used.
  Point asWritten(Point p) const {
    return {parseNumber(formatReal(static_cast<AIReal>(p.x))).value_or(p.x),
            parseNumber(formatFlippedY(static_cast<AIReal>(p.y), height_)).value_or(p.y)};
  }
  AIReal height_;
  std::string text_;
};

// Tag names other than these are written as data- attributes; these carry state themselves.
bool isReservedTag(std::string_view name) {
  return name == "layer" || name == "selected" || name == "locked" || name == "fill-color" ||
         name == "stroke-color";
}

bool isAttributeName(std::string_view name) {
  if (name.empty()) return false;
  for (const char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.')
      return false;
  }
  return true;
}

// Butt caps and miter joins never reach these, because writeStyle writes no attribute for them;
// any other value becomes square or bevel.
const char* capName(int16_t cap) { return cap == kAIRoundCap ? "round" : "square"; }
const char* joinName(int16_t join) { return join == kAIRoundJoin ? "round" : "bevel"; }

class Exporter {
 public:
  Exporter(const Document& document, std::vector<std::string>& warnings)
      : document_(document), warnings_(warnings) {}

  // The ids of all art are collected before anything is written, so a definition whose id clashes
  // with art is renamed. definitions_ points at a local and is valid only while run lasts. Each
  // layer becomes a g named by data-layer, with hidden layers given display none.
  std::string run() {
    pugi::xml_document xml;
    pugi::xml_node svg = begin(xml, {0, 0, document_.width(), document_.height()});
    std::set<std::string> ids;
    document_.forEach([&ids](const Art& art) {
      if (!art.id.empty()) ids.insert(art.id);
    });
    DefinitionWriter definitions(svg.child("defs"), std::move(ids));
    definitions_ = &definitions;

    for (const Layer& layer : document_.layers()) {
      pugi::xml_node g = svg.append_child("g");
      g.append_attribute("data-layer") = layer.name.c_str();
      if (!layer.visible) g.append_attribute("display") = "none";
      for (const Art* art : layer.art) write(*art, g, nullptr);
    }
    return finish(xml, svg);
  }

  // `art` alone, without its own opacity and blending, in a file that shows `area`.
  std::string runArt(const Art& art, const std::array<AIReal, 4>& area) {
    pugi::xml_document xml;
    pugi::xml_node svg = begin(xml, area);
    std::set<std::string> ids;
    collectIds(art, ids);
    DefinitionWriter definitions(svg.child("defs"), std::move(ids));
    definitions_ = &definitions;
    bare_ = &art;
    write(art, svg, nullptr);
    return finish(xml, svg);
  }

 private:
  // `area` is x, y, width and height; width and height set both the size attributes and the
  // viewBox. An empty <defs> is added up front for the definition writer to fill.
  pugi::xml_node begin(pugi::xml_document& xml, const std::array<AIReal, 4>& area) {
    pugi::xml_node declaration = xml.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node svg = xml.append_child("svg");
    svg.append_attribute("xmlns") = kSvgNamespace;
    svg.append_attribute("xmlns:xlink") = kXlinkNamespace;
    svg.append_attribute("version") = "1.1";
    const std::string width = formatReal(area[2]);
    const std::string height = formatReal(area[3]);
    svg.append_attribute("width") = width.c_str();
    svg.append_attribute("height") = height.c_str();
    svg.append_attribute("viewBox") =
        (formatReal(area[0]) + " " + formatReal(area[1]) + " " + width + " " + height).c_str();
    svg.append_child("defs");
    return svg;
  }

  static std::string finish(pugi::xml_document& xml, pugi::xml_node svg) {
    // <defs> is removed when no definition was placed in it.
    if (!svg.child("defs").first_child()) svg.remove_child("defs");
    return printXml(xml, pugi::format_indent, "  ");
  }

  static void collectIds(const Art& art, std::set<std::string>& ids) {
    if (!art.id.empty()) ids.insert(art.id);
    for (const Art* child : art.children) collectIds(*child, ids);
  }

  std::string describe(const Art& art) const {
    return art.id.empty() ? "art of type " + std::to_string(art.type)
                          : "art '" + art.id.str() + "'";
  }
  void warn(const Art& art, const std::string& reason) {
    warnings_.push_back(describe(art) + ": " + reason);
  }

  // Checked in order: art carrying its own SVG element is passed through, then paths (path or
  // compound types, or any childless art with segments), then childless non-groups are left out
  // with a warning; everything else becomes a g.
  void write(const Art& art, pugi::xml_node parent, const EnvelopeGeometry* envelope) {
    if (!art.extras.get().element.empty()) return writePassThrough(art, parent, envelope);
    if (art.type == kPathArt || art.type == kCompoundPathArt ||
        (art.children.empty() && !art.segments.empty())) {
      return writePath(art, parent, envelope);
    }
    if (art.children.empty() && art.type != kGroupArt) {
      return warn(art, "has nothing an SVG file can show; left out");
    }
    pugi::xml_node g = parent.append_child("g");
    writeId(art, g);
    writeCommon(art, g);
    if (art.envelope) {
      // The shape only gives the warp its outline; what shows is the warped member. An
      // envelope inside another one is warped by both, as the outer geometry already holds.
      if (art.children.empty()) return;
      if (envelope != nullptr) return write(*art.children.front(), g, envelope);
      const EnvelopeGeometry geometry = envelopeGeometry(document_, art);
      return write(*art.children.front(), g, &geometry);
    }
    for (const Art* child : art.children) write(*child, g, envelope);
  }

  // Returns the warped segments the envelope geometry holds for this path, or the path's own
  // segments when there is no envelope or no entry.
  static const std::vector<AIPathSegment>& segmentsOf(const Art& path,
                                                      const EnvelopeGeometry* envelope) {
    if (envelope == nullptr) return path.segments;
    const auto it = envelope->find(&path);
    return it != envelope->end() ? it->second : path.segments;
  }

  // All compound members join one d attribute; a member that has children or its own SVG element
  // is left out with a warning. Style and common attributes come from the compound itself.
  void writePath(const Art& art, pugi::xml_node parent, const EnvelopeGeometry* envelope) {
    pugi::xml_node path = parent.append_child("path");
    writeId(art, path);
    PathData data(document_.height());
    if (art.type == kCompoundPathArt) {
      for (const Art* child : art.children) {
        if (child->children.empty() && child->extras.get().element.empty()) {
          walkSegments(segmentsOf(*child, envelope), child->closed, data);
        } else {
          warn(*child, "is not a path inside a compound path; left out");
        }
      }
    } else {
      walkSegments(segmentsOf(art, envelope), art.closed, data);
    }
    path.append_attribute("d") = data.text().c_str();
    writeStyle(art, path);
    writeCommon(art, path);
  }

  // A paint server's SVG goes first: when it parses and has a main element, it is placed in <defs>
  // and referenced by url(#id). A server that parses with no main element falls back to the colour
  // without a warning. Unpainted or none gives "none"; other kinds go through hexColor.
  void writePaint(const Art& art, pugi::xml_node node, const char* property, bool painted,
                  const AIColor& color, const std::string& server) {
    if (!server.empty()) {
      ParsedFragment fragment;
      const bool read = parseFragment(server, fragment);
      for (const std::string& change : fragment.leftOut)
        warn(art, property + (" paint: " + change));
      if (read && fragment.main) {
        const std::string id = definitions_->placePaint(fragment);
        node.append_attribute(property) = ("url(#" + id + ")").c_str();
        return;
      }
      if (!read)
        warn(art, std::string(property) + " paint's SVG cannot be read; its colour is used");
    }
    if (!painted || color.kind == kNoneColor) {
      node.append_attribute(property) = "none";
      return;
    }
    if (color.kind != kGrayColor && color.kind != kFourColor && color.kind != kThreeColor) {
      warn(art, std::string(property) + " is a colour kind without SVG paint; drawn black");
    }
    node.append_attribute(property) = hexColor(color).c_str();
    // The exact colour text is added only when the hex value does not read back as this colour,
    // for example a gray or CMYK colour, or RGB not in whole steps of 1/255.
    if (!hexKeepsColor(color) && !exactColorText(color).empty()) {
      const std::string exact = "data-" + std::string(property) + "-color";
      node.append_attribute(exact.c_str()) = exactColorText(color).c_str();
    }
  }

  // Width 1, butt cap, miter join and miter limit 4 are SVG's own initial values, so they are left
  // unwritten.
  void writeStyle(const Art& art, pugi::xml_node node) {
    const AIPathStyle& style = art.style;
    writePaint(art, node, "fill", style.fillPaint, style.fill.color, art.extras.get().fillPaint);
    if (style.evenodd) node.append_attribute("fill-rule") = "evenodd";
    writePaint(art, node, "stroke", style.strokePaint, style.stroke.color,
               art.extras.get().strokePaint);
    const AIStrokeStyle& stroke = style.stroke;
    if (stroke.width != 1) node.append_attribute("stroke-width") = formatReal(stroke.width).c_str();
    if (stroke.cap != kAIButtCap) node.append_attribute("stroke-linecap") = capName(stroke.cap);
    if (stroke.join != kAIMiterJoin)
      node.append_attribute("stroke-linejoin") = joinName(stroke.join);
    if (stroke.miterLimit != 4) {
      node.append_attribute("stroke-miterlimit") = formatReal(stroke.miterLimit).c_str();
    }
    if (stroke.dash.length > 0) {
      std::string dashes;
      // No more than kMaxDashComponents dash entries are written, whatever length claims.
      const int count = std::min<int>(stroke.dash.length, kMaxDashComponents);
      for (int i = 0; i < count; ++i) {
        dashes += (i > 0 ? "," : "") + formatReal(stroke.dash.array[i]);
      }
      node.append_attribute("stroke-dasharray") = dashes.c_str();
      if (stroke.dash.offset != 0) {
        node.append_attribute("stroke-dashoffset") = formatReal(stroke.dash.offset).c_str();
      }
    }
  }

  // The first art with an id keeps it; later art with the same id is written without one, with a
  // warning.
  void writeId(const Art& art, pugi::xml_node node) {
    if (art.id.empty()) return;
    if (!writtenIds_.insert(art.id).second) {
      return warn(art, "has the id of art written before; written without it");
    }
    node.append_attribute("id") = art.id.c_str();
  }

  // Opacity, blending, visibility, selection, lock and tags.
  void writeCommon(const Art& art, pugi::xml_node node) {
    if (&art != bare_) writeCompositing(art, node);
    if (art.hidden) node.append_attribute("display") = "none";
    if (art.selected) node.append_attribute("data-selected") = "true";
    if (art.locked) node.append_attribute("data-locked") = "true";
    // A tag is written only when its name is neither reserved nor made of characters outside
    // letters, digits, '-', '_' and '.'.
    for (const auto& [name, value] : art.tags) {
      if (isReservedTag(name) || !isAttributeName(name)) {
        warn(art, "tag '" + name + "' cannot be a data- attribute; left out of the file");
        continue;
      }
      node.append_attribute(("data-" + name).c_str()) = value.c_str();
    }
  }

  // Mode 0 writes nothing; modes 1 to kBlendModeCount - 1 are appended to any existing style as
  // mix-blend-mode using their name from the table; any other value, negative included, is warned
  // about and left out.
  void writeCompositing(const Art& art, pugi::xml_node node) {
    if (art.opacity != 1) node.append_attribute("opacity") = formatReal(art.opacity).c_str();
    if (art.blendMode > 0 && art.blendMode < kBlendModeCount) {
      const std::string blend = std::string("mix-blend-mode:") + kBlendModeNames[art.blendMode];
      pugi::xml_attribute style = node.attribute("style");
      if (!style) style = node.append_attribute("style");
      const std::string existing = style.value();
      style = (existing.empty() ? blend : existing + ";" + blend).c_str();
    } else if (art.blendMode != 0) {
      warn(art, "has blending mode " + std::to_string(art.blendMode) +
                    ", which is none of the sixteen; drawn normal");
    }
  }

  // The fragment's own id is dropped and the art's id is put first if it has not been written yet.
  // The fragment's definitions are placed before main is copied, so the copy carries the renamed
  // references.
  void writePassThrough(const Art& art, pugi::xml_node parent, const EnvelopeGeometry* envelope) {
    ParsedFragment fragment;
    const AIRealMatrix& matrix = art.extras.get().matrix;
    if (!parseFragment(art.extras.get().element, fragment, largerScale(matrix)))
      return warn(art, "its SVG cannot be read; left out");
    for (const std::string& change : fragment.leftOut) warn(art, change);
    if (!fragment.main) return;
    if (envelope != nullptr) warn(art, "is pass-through art inside an envelope; drawn unwarped");
    definitions_->placeDefinitions(fragment);
    pugi::xml_node main = parent.append_copy(fragment.main);
    main.remove_attribute("id");
    if (!art.id.empty() && writtenIds_.insert(art.id).second) {
      main.prepend_attribute("id") = art.id.c_str();
    }
    if (!isIdentity(matrix)) {
      // The host's matrix works in document coordinates; in the file it is flipped.
      const AIRealMatrix flip{1, 0, 0, -1, 0, document_.height()};
      // Wrapping the matrix between y flips about the document height makes it act in the file's
      // axes; it is put before any existing transform, so it is applied last.
      const std::string flipped = formatMatrix(concat(concat(flip, matrix), flip));
      pugi::xml_attribute transform = main.attribute("transform");
      if (!transform) transform = main.append_attribute("transform");
      const std::string existing = transform.value();
      transform = (existing.empty() ? flipped : flipped + " " + existing).c_str();
    }
    writeCommon(art, main);
  }

  const Document& document_;
  std::vector<std::string>& warnings_;
  DefinitionWriter* definitions_ = nullptr;
  std::set<std::string> writtenIds_;
  const Art* bare_ = nullptr;  // written without its opacity and blending
};

}  // namespace

// Warnings gathered during export are returned beside the text.
SvgText exportSvgText(const Document& document) {
  SvgText result;
  result.text = Exporter(document, result.warnings).run();
  return result;
}

// Warnings from a single-art export are discarded.
std::string exportArtSvgText(const Document& document, const Art& art,
                             const std::array<AIReal, 4>& area) {
  std::vector<std::string> warnings;
  return Exporter(document, warnings).runArt(art, area);
}

// The text is built whole first, so a write error leaves the warnings intact in the result.
IoResult exportSvg(const Document& document, const std::filesystem::path& file) {
  SvgText svg = exportSvgText(document);
  IoResult result;
  result.warnings = std::move(svg.warnings);
  result.error = writeWholeFile(file, svg.text);
  return result;
}

}  // namespace qv::host::io
