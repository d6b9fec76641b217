// Writing the document as JSON. A key is left out only where reading falls back to exactly
// the value a new art has, so that a dump read back dumps the same.
#include "io/json/json_dump.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>

#include "io/json/json_names.h"
#include "io/number_format.h"
#include "io/svg/svg_transform.h"
#include "pica/atomic_file.h"

namespace qv::host::io {

namespace {

using Json = nlohmann::ordered_json;

// A float as the double whose shortest text is the float's shortest text ("0.1", not
// "0.10000000149011612"); reading it back as a float gives the same float.
Json real(AIReal value) {
  // For example, a float near 0.1 formats as "0.1" and parses here as the double 0.1, which the
  // JSON library then prints as 0.1 again.
  const std::string text = formatReal(value);
  double read = 0;
  std::from_chars(text.data(), text.data() + text.size(), read);
  return read;
}

// A point is a two-element array, horizontal first.
Json point(AIRealPoint p) { return Json::array({real(p.h), real(p.v)}); }

// The kind is always written, and then only the fields that kind uses; any other kind gets the
// kind alone.
Json color(const AIColor& c) {
  Json json;
  json["kind"] = nameOf(colorKindNames(), c.kind);
  switch (c.kind) {
    case kGrayColor:
      json["gray"] = real(c.c.g.gray);
      break;
    case kFourColor:
      json["cyan"] = real(c.c.f.cyan);
      json["magenta"] = real(c.c.f.magenta);
      json["yellow"] = real(c.c.f.yellow);
      json["black"] = real(c.c.f.black);
      break;
    case kThreeColor:
      json["red"] = real(c.c.rgb.red);
      json["green"] = real(c.c.rgb.green);
      json["blue"] = real(c.c.rgb.blue);
      break;
    case kPattern:
    case kCustomColor:
    case kGradient:
      json["tint"] = real(c.c.other.tint);
      break;
    default:
      break;
  }
  return json;
}

Json style(const AIPathStyle& s) {
  Json dash = Json::array();
  // The count is capped at kMaxDashComponents, so a larger stored length never reads past the
  // array; a length of zero or less gives an empty array.
  for (int i = 0; i < std::min<int>(s.stroke.dash.length, kMaxDashComponents); ++i) {
    dash.push_back(real(s.stroke.dash.array[i]));
  }
  // Every style field is written, and the flags are written as booleans, so two styles compare
  // equal as JSON exactly when all of these values match.
  return {
      {"fill",
       {{"paint", s.fillPaint != 0},
        {"color", color(s.fill.color)},
        {"overprint", s.fill.overprint != 0}}},
      {"stroke",
       {{"paint", s.strokePaint != 0},
        {"color", color(s.stroke.color)},
        {"overprint", s.stroke.overprint != 0},
        {"width", real(s.stroke.width)},
        {"cap", nameOf(capNames(), s.stroke.cap)},
        {"join", nameOf(joinNames(), s.stroke.join)},
        {"miterLimit", real(s.stroke.miterLimit)},
        {"dash", {{"offset", real(s.stroke.dash.offset)}, {"array", dash}}}}},
      {"evenodd", s.evenodd != 0},
      {"clip", s.clip != 0},
      {"lockClip", s.lockClip != 0},
      {"resolution", real(s.resolution)},
  };
}

// A warp counts as default only when every field is zero or false, the state a new art has; only
// then can its key be left out.
bool isDefaultWarp(const Warp& w) {
  return w.style == 0 && w.bend == 0 && w.horizontal == 0 && w.vertical == 0 && !w.rotate;
}

// One art with or without its children (which come last).
Json art(const Art& a, bool withChildren = true) {
  // The default style's JSON is built once, on the first call, and is reused for every later art
  // to decide whether its style can be left out.
  static const Json kDefaultStyle = style(defaultPathStyle());
  Json json;
  json["type"] = nameOf(artTypeNames(), a.type);
  json["id"] = a.id;
  json["selected"] = static_cast<bool>(a.selected);
  json["locked"] = a.locked;
  json["hidden"] = a.hidden;
  json["opacity"] = real(a.opacity);
  json["blendMode"] = nameOf(blendModeNames(), a.blendMode);
  Json tags = Json::object();
  for (const auto& [name, value] : a.tags) tags[name] = value;
  json["tags"] = std::move(tags);
  // Segments are written for path art and also for any other art that carries segments or a closed
  // flag, so that such data survives a round trip.
  if (a.type == kPathArt || !a.segments.empty() || a.closed) {
    json["closed"] = a.closed;
    Json segments = Json::array();
    for (std::size_t i = 0; i < a.segments.size(); ++i) {
      const AIPathSegment& s = a.segments[i];
      // Each segment's selection is stored as the integer that segmentSelected returns.
      const int selection = a.segmentSelected(i);
      segments.push_back({{"p", point(s.p)},
                          {"in", point(s.in)},
                          {"out", point(s.out)},
                          {"corner", s.corner != 0},
                          {"selection", selection}});
    }
    json["segments"] = std::move(segments);
  }
  // Path and compound path art always get a style; other art gets one only when its style differs
  // from the default.
  if (Json s = style(a.style);
      a.type == kPathArt || a.type == kCompoundPathArt || s != kDefaultStyle) {
    json["style"] = std::move(s);
  }
  const ArtExtras& extras = a.extras.get();
  if (!extras.fillPaint.empty()) json["fillPaint"] = extras.fillPaint;
  if (!extras.strokePaint.empty()) json["strokePaint"] = extras.strokePaint;
  const AIRealRect& b = extras.elementBounds;
  // The element text, its bounds and its matrix are written together as soon as any one of them
  // differs from its empty, zero or identity value.
  if (!extras.element.empty() || b.left != 0 || b.top != 0 || b.right != 0 || b.bottom != 0 ||
      !isIdentity(extras.matrix)) {
    json["element"] = extras.element;
    json["elementBounds"] = Json::array({real(b.left), real(b.top), real(b.right), real(b.bottom)});
    const AIRealMatrix& m = extras.matrix;
    json["matrix"] =
        Json::array({real(m.a), real(m.b), real(m.c), real(m.d), real(m.tx), real(m.ty)});
  }
  // An envelope always writes its warp, even a default one; other art writes its warp only when it
  // is not the default.
  if (a.envelope) json["envelope"] = true;
  const Warp& warp = extras.warp;
  if (a.envelope || !isDefaultWarp(warp)) {
    json["warp"] = {{"style", warp.style},
                    {"bend", real(warp.bend)},
                    {"horizontal", real(warp.horizontal)},
                    {"vertical", real(warp.vertical)},
                    {"rotate", warp.rotate}};
  }
  // With withChildren false, children are left to the caller, which is how writeArt streams them.
  if (withChildren && !a.children.empty()) {
    Json children = Json::array();
    for (const Art* child : a.children) children.push_back(art(*child));
    json["children"] = std::move(children);
  }
  return json;
}

}  // namespace

// Builds the whole tree in memory. currentLayer stays 0 when no layer's handle matches the current
// layer.
nlohmann::ordered_json dumpJson(const Document& document) {
  Json json;
  json["format"] = "qv-document";
  json["version"] = 1;
  json["artboard"] = {{"width", real(document.width())}, {"height", real(document.height())}};
  Json layers = Json::array();
  int current = 0;
  for (std::size_t i = 0; i < document.layers().size(); ++i) {
    const Layer& layer = document.layers()[i];
    if (layer.handle == document.currentLayer()) current = static_cast<int>(i);
    Json items = Json::array();
    for (const Art* a : layer.art) items.push_back(art(*a));
    layers.push_back({{"name", layer.name}, {"visible", layer.visible}, {"art", std::move(items)}});
  }
  json["currentLayer"] = current;
  json["layers"] = std::move(layers);
  Json swatches = Json::array();
  for (const Swatch& swatch : document.swatches()) {
    swatches.push_back({{"name", swatch.name}, {"color", color(swatch.color)}});
  }
  json["swatches"] = std::move(swatches);
  return json;
}

namespace {

// Text of the library's dump: two spaces a level, any byte that is not UTF-8 replaced.
std::string dumpText(const Json& json) {
  // Indent 2 with spaces; ensure_ascii is false, so UTF-8 text is written as it is.
  return json.dump(2, ' ', false, Json::error_handler_t::replace);
}

std::string pad(int indent) { return std::string(static_cast<std::size_t>(indent), ' '); }

// A dump of its own written `indent` spaces deep, as the whole document's dump would show it.
void writeNested(std::ostream& out, const std::string& text, int indent) {
  const std::string padding = pad(indent);
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos;
       start = end + 1, end = text.find('\n', start)) {
    out.write(text.data() + start, static_cast<std::streamsize>(end + 1 - start));
    out << padding;
  }
  out.write(text.data() + start, static_cast<std::streamsize>(text.size() - start));
}

// One art at `indent`, its children streamed one by one so that only one art's text is ever
// held, however large the tree.
void writeArt(std::ostream& out, const Art& a, int indent) {
  std::string text = dumpText(art(a, false));
  if (a.children.empty()) return writeNested(out, text, indent);
  // An art's object always has keys such as "type", so the library's dump always ends in a newline
  // and a brace; cutting those two characters lets "children" be appended as the last key, where
  // art() puts it.
  text.resize(text.size() - 2);  // the closing "\n}": the children come before it
  writeNested(out, text, indent);
  out << ",\n" << pad(indent + 2) << "\"children\": [\n";
  for (const Art* child : a.children) {
    // A comma is written before every child except the first.
    if (child != a.children.front()) out << ",\n";
    out << pad(indent + 4);
    writeArt(out, *child, indent + 4);
  }
  // Closes the array and then the object at the indentation the library's own dump would use.
  out << "\n" << pad(indent + 2) << "]\n" << pad(indent) << "}";
}

// The same text as dumpJson(document) dumped with two spaces, written as it is made.
void writeDocument(std::ostream& out, const Document& document) {
  // Written by hand, with the same keys in the same order as dumpJson, so the two texts match.
  out << "{\n  \"format\": \"qv-document\",\n  \"version\": 1,\n  \"artboard\": ";
  const Json artboard = {{"width", real(document.width())}, {"height", real(document.height())}};
  writeNested(out, dumpText(artboard), 2);
  // Found before the layers are written because currentLayer comes before them; as in dumpJson, it
  // is 0 when nothing matches.
  int current = 0;
  for (std::size_t i = 0; i < document.layers().size(); ++i) {
    if (document.layers()[i].handle == document.currentLayer()) current = static_cast<int>(i);
  }
  out << ",\n  \"currentLayer\": " << current << ",\n  \"layers\": ";
  // An empty array is written "[]", as the library prints it.
  if (document.layers().empty()) out << "[]";
  for (std::size_t i = 0; i < document.layers().size(); ++i) {
    const Layer& layer = document.layers()[i];
    // The name goes through the library so that it is quoted and escaped, with bad UTF-8 replaced
    // just as dumpText replaces it.
    out << (i == 0 ? "[\n" : ",\n") << "    {\n      \"name\": "
        << Json(layer.name).dump(-1, ' ', false, Json::error_handler_t::replace)
        << ",\n      \"visible\": " << (layer.visible ? "true" : "false") << ",\n      \"art\": ";
    if (layer.art.empty()) out << "[]";
    for (const Art* a : layer.art) {
      out << (a == layer.art.front() ? "[\n" : ",\n") << pad(8);
      writeArt(out, *a, 8);
    }
    if (!layer.art.empty()) out << "\n      ]";
    out << "\n    }";
  }
  if (!document.layers().empty()) out << "\n  ]";
  Json swatches = Json::array();
  for (const Swatch& swatch : document.swatches()) {
    swatches.push_back({{"name", swatch.name}, {"color", color(swatch.color)}});
  }
  out << ",\n  \"swatches\": ";
  // The swatch list is small, so it is built and dumped whole.
  writeNested(out, dumpText(swatches), 2);
  out << "\n}\n";
}

}  // namespace

// Collects the streamed text in memory.
std::string dumpJsonText(const Document& document) {
  std::ostringstream out;
  writeDocument(out, document);
  return out.str();
}

void writeJson(std::ostream& out, const Document& document) { writeDocument(out, document); }

IoResult exportJson(const Document& document, const std::filesystem::path& file) {
  IoResult result;
  // The lambda writes to a temporary path and returns an empty string on success or an error
  // message; the result of writeFileAtomically is stored as the result's error.
  result.error = writeFileAtomically(file, [&document](const std::filesystem::path& temporary) {
    std::ofstream out(temporary, std::ios::binary);
    if (!out) return std::string(std::strerror(errno));
    // With badbit set, a write that fails throws at once and stops writing; its message becomes
    // the error.
    out.exceptions(std::ios::badbit);
    try {
      writeDocument(out, document);
      out.close();
    } catch (const std::exception& error) {
      return std::string(error.what());
    }
    // Closing can still fail, and that failure shows in the stream state, so the state is checked
    // after close.
    return out ? std::string() : std::string(std::strerror(errno));
  });
  return result;
}

}  // namespace qv::host::io
