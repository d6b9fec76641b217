// Reading the file, parsing the XML, and converting the resolved art into the document.
#include "io/svg/svg_import.h"

#include "io/read_file.h"
#include "io/svg/svg_resolve.h"
#include "io/svg/xml_entities.h"
#include "pica/text_encoding.h"

namespace qv::host::io {

namespace {

// Builds document art from the resolved layers, turning the resolved y-down coordinates into the
// document's y-up ones by subtracting from the document height. Paths, compound paths,
// pass-through elements and groups are created with `create` under a `Container` that names either
// a layer or a parent art.
class Converter {
 public:
  explicit Converter(Document& document) : document_(document) {}

  void layers(const std::vector<ResolvedLayer>& layers) {
    // The first resolved layer reuses the document's existing first layer. Each later one is a new
    // layer inserted with kPlaceAboveAll.
    for (std::size_t i = 0; i < layers.size(); ++i) {
      const AILayerHandle handle = i == 0 ? document_.layers().front().handle
                                          : document_.insertLayer(nullptr, kPlaceAboveAll);
      Layer& layer = *document_.layer(handle);
      // An empty resolved name leaves the layer's existing name in place.
      if (!layers[i].name.empty()) layer.name = layers[i].name;
      layer.visible = layers[i].visible;
      for (const ResolvedArt& art : layers[i].art) add(art, Container{handle, nullptr});
    }
  }

 private:
  // v = height - y, rounded to the document's floats only here.
  AIReal flipped(double y) const {
    // The subtraction is done in double and only the result is narrowed. For example, with height
    // 792 and y 100 the result is 692.
    return static_cast<AIReal>(static_cast<double>(document_.height()) - y);
  }
  AIRealPoint flipped(Point p) const { return {static_cast<AIReal>(p.x), flipped(p.y)}; }

  void setSegments(Art& art, const Subpath& subpath) const {
    art.segments.clear();
    for (const Segment& s : subpath.segments) {
      art.segments.push_back({flipped(s.p), flipped(s.in), flipped(s.out), s.corner});
    }
    // One selection entry per segment, all unselected, so the two vectors stay the same length.
    art.segmentSelection.assign(art.segments.size(), kSegmentNotSelected);
    art.closed = subpath.closed;
  }

  static void setStyle(Art& art, const ResolvedArt& from) {
    art.style = from.style;
    // Extras are edited only when a paint fragment exists, so art without gradient or pattern
    // paint leaves them untouched.
    if (!from.fillPaint.empty()) art.extras.edit().fillPaint = from.fillPaint;
    if (!from.strokePaint.empty()) art.extras.edit().strokePaint = from.strokePaint;
  }

  void add(const ResolvedArt& from, const Container& where) {
    // More than one subpath makes a compound path and exactly one makes a plain path. Pass-through
    // art takes the type the resolver chose, and anything else is a group.
    int16_t type = kGroupArt;
    if (from.kind == ResolvedArt::Kind::Path) {
      type = from.subpaths.size() > 1 ? kCompoundPathArt : kPathArt;
    } else if (from.kind == ResolvedArt::Kind::PassThrough) {
      type = from.passThroughType;
    }
    Art& art = document_.create(type, where);
    art.id = from.id;
    art.opacity = from.opacity;
    art.blendMode = from.blendMode;
    art.hidden = from.hidden;
    art.locked = from.locked;
    for (const auto& [name, value] : from.tags) art.tags[name] = value;
    switch (from.kind) {
      case ResolvedArt::Kind::Path:
        setStyle(art, from);
        if (type == kPathArt) {
          setSegments(art, from.subpaths.front());
          break;
        }
        // Each subpath of a compound path is a path of its own with the compound's style.
        for (const Subpath& subpath : from.subpaths) {
          Art& child = document_.create(kPathArt, Container{nullptr, &art});
          setStyle(child, from);
          setSegments(child, subpath);
        }
        break;
      case ResolvedArt::Kind::PassThrough:
        art.extras.edit().element = from.element;
        if (!from.elementBounds.empty) {
          const AIRealRect& r = from.elementBounds.rect;
          // Flipping reverses vertical order, so the source bottom becomes the new top. For
          // example, with height 100, bottom 10 and top 30 become top 90 and bottom 70.
          art.extras.edit().elementBounds = {r.left, flipped(r.bottom), r.right, flipped(r.top)};
        }
        break;
      case ResolvedArt::Kind::Group:
        for (const ResolvedArt& child : from.children) add(child, Container{nullptr, &art});
        break;
    }
    // Selection is applied after the art's children have been created.
    if (from.selected) document_.select(art, true);
  }

  Document& document_;
};

ImportResult import(std::string text, const std::string& label, FragmentMeasure measure) {
  ImportResult result;
  // Expansion failure is only a warning; parsing goes on with the entities unexpanded.
  if (!expandInternalEntities(text)) {
    result.warnings.push_back(label +
                              ": the document type's entities expand too far; left as they are");
  }
  // Text that is not UTF-8 and declares no other encoding is most likely Latin-1 from an older
  // tool; read that way, every name and text in the document is valid UTF-8.
  // The same for an encoding the reader does not know (windows-1251, ...): its bytes would
  // otherwise pass through as they are and make every file written from it invalid.
  pugi::xml_encoding encoding = pugi::encoding_auto;
  const std::string declared = declaredEncoding(text);
  // These are prefix or exact tests on the declared name; encodings listed here skip the UTF-8
  // check below.
  const bool readable = declared.rfind("utf-16", 0) == 0 || declared.rfind("utf-32", 0) == 0 ||
                        declared == "iso-8859-1" || declared == "latin1";
  // For example, bytes that are not UTF-8 under a declared "windows-1251" are read as Latin-1, and
  // the warning names "windows-1251". With no declaration or "utf-8", the warning omits the
  // encoding.
  if (!readable && !validUtf8(text)) {
    encoding = pugi::encoding_latin1;
    result.warnings.push_back(label + ": not valid UTF-8" +
                              (declared.empty() || declared == "utf-8"
                                   ? std::string()
                                   : " and '" + declared + "' cannot be read") +
                              "; read as Latin-1");
  }
  pugi::xml_document xml;
  const pugi::xml_parse_result parsed = xml.load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata, encoding);
  // Built before the parse check so that lineAt can turn the failure offset into a line number for
  // the error.
  const SvgSource source(xml, text, label, result.warnings);
  if (!parsed) {
    result.error = label + ":" + std::to_string(source.lineAt(parsed.offset)) +
                   ": malformed XML: " + parsed.description();
    return result;
  }
  const pugi::xml_node root = xml.document_element();
  // Comparing the local name accepts a prefixed root element such as svg:svg.
  if (localName(root) != "svg") {
    result.error = label + ": the root element is <" + root.name() + ">, not <svg>";
    return result;
  }
  const ResolvedSvg resolved = resolveSvg(source, measure);
  // The document must exist with its height before conversion, because flipped reads that height.
  result.document = std::make_unique<Document>(resolved.width, resolved.height);
  Converter(*result.document).layers(resolved.layers);
  return result;
}

}  // namespace

ImportResult readSvgFile(const std::filesystem::path& file, FragmentMeasure measure) {
  std::string text;
  // A read failure returns its error without parsing.
  if (std::string error = readFile(file, text); !error.empty()) {
    ImportResult result;
    result.error = std::move(error);
    return result;
  }
  return import(std::move(text), file.string(), measure);
}

ImportResult readSvgText(std::string_view text, FragmentMeasure measure) {
  // The label stands where a file name would in warnings and errors.
  return import(std::string(text), "<svg text>", measure);
}

}  // namespace qv::host::io
