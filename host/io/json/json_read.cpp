// Reading a JSON dump back into a document. Every value is checked; the first problem stops
// the reading with its place in the dump.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "io/json/json_dump.h"
#include "io/json/json_names.h"
#include "io/read_file.h"

namespace qv::host::io {

namespace {

using Json = nlohmann::ordered_json;

// Thrown by Value::fail and caught in read(); its message already starts with the place in the
// dump.
struct DumpError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A value of the dump with the place it was found at.
class Value {
 public:
  // The place is the path from the root label, extended by operator[] and at(). For example,
  // "<json text>" becomes "<json text>.layers[0].art[2].style" as the reader descends. The
  // referenced Json must outlive the Value.
  Value(const Json& json, std::string place) : json_(json), place_(std::move(place)) {}

  [[noreturn]] void fail(const std::string& reason) const {
    throw DumpError(place_ + ": " + reason);
  }

  // Each missing key or non-object fails at once with the parent's place. Keys the reader never
  // asks for are ignored.
  Value operator[](const char* key) const {
    if (!json_.is_object()) fail("expected an object");
    const auto it = json_.find(key);
    if (it == json_.end()) fail(std::string("has no \"") + key + "\"");
    return Value(*it, place_ + "." + key);
  }
  bool has(const char* key) const { return json_.is_object() && json_.contains(key); }
  // Unchecked index: callers first call size(), which fails on a non-array, and loop only below
  // it.
  Value at(std::size_t i) const { return Value(json_[i], place_ + "[" + std::to_string(i) + "]"); }
  std::size_t size() const {
    if (!json_.is_array()) fail("expected an array");
    return json_.size();
  }

  // A number the document can hold: finite within single precision.
  AIReal real() const {
    // FLT_MAX bounds what AIReal can hold. For example, 1e39 is rejected here, while numbers
    // beyond double range never get this far because the parser refuses them.
    if (!json_.is_number()) fail("expected a number");
    const double value = json_.get<double>();
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) {
      fail("expected a number of at most 3.4e38, got " + json_.dump());
    }
    return static_cast<AIReal>(value);
  }
  // A length of the artboard: a number above 0.
  AIReal extent() const {
    const AIReal value = real();
    // Written as !(value > 0) so that 0 and negatives fail. Non-finite values were already
    // rejected by real().
    if (!(value > 0)) fail("expected a size above 0, got " + json_.dump());
    return value;
  }
  int integer() const {
    // Only JSON integers that fit in 32 bits pass. 4294967296 fails as too large, and -1 passes as
    // a signed integer. 2.0 fails because it is stored as a floating-point number.
    const bool fits =
        (json_.is_number_unsigned() && json_.get<uint64_t>() <= uint64_t{INT32_MAX}) ||
        (json_.is_number_integer() && !json_.is_number_unsigned() &&
         json_.get<int64_t>() >= INT32_MIN && json_.get<int64_t>() <= INT32_MAX);
    if (!fits) fail("expected a whole number, got " + json_.dump());
    return static_cast<int>(json_.get<int64_t>());
  }
  bool boolean() const {
    if (!json_.is_boolean()) fail("expected true or false");
    return json_.get<bool>();
  }
  std::string text() const {
    if (!json_.is_string()) fail("expected a string");
    return json_.get<std::string>();
  }
  int named(std::span<const NamedValue> names) const {
    const auto value = valueOf(names, json_);
    if (!value) fail("is not a known name");
    return *value;
  }
  AIRealPoint point() const {
    if (size() != 2) fail("expected two numbers");
    return {at(0).real(), at(1).real()};
  }
  const Json& json() const { return json_; }

 private:
  // Held by reference, so copying a Value never copies the JSON beneath it.
  const Json& json_;
  std::string place_;
};

AIColor color(const Value& v) {
  AIColor c{};
  c.kind = static_cast<int16_t>(v["kind"].named(colorKindNames()));
  // Only the fields of the chosen kind are required. "none", or an integer kind outside the table,
  // reads no channel and leaves the zeroed colour.
  switch (c.kind) {
    case kGrayColor:
      c.c.g.gray = v["gray"].real();
      break;
    case kFourColor:
      c.c.f = {v["cyan"].real(), v["magenta"].real(), v["yellow"].real(), v["black"].real()};
      break;
    case kThreeColor:
      c.c.rgb = {v["red"].real(), v["green"].real(), v["blue"].real()};
      break;
    case kPattern:
    case kCustomColor:
    case kGradient:
      c.c.other.tint = v["tint"].real();
      break;
    default:
      break;
  }
  return c;
}

AIPathStyle style(const Value& v) {
  AIPathStyle s{};
  const Value fill = v["fill"], stroke = v["stroke"];
  s.fillPaint = fill["paint"].boolean();
  s.fill.color = color(fill["color"]);
  s.fill.overprint = fill["overprint"].boolean();
  s.strokePaint = stroke["paint"].boolean();
  s.stroke.color = color(stroke["color"]);
  s.stroke.overprint = stroke["overprint"].boolean();
  s.stroke.width = stroke["width"].real();
  s.stroke.cap = static_cast<int16_t>(stroke["cap"].named(capNames()));
  s.stroke.join = static_cast<int16_t>(stroke["join"].named(joinNames()));
  s.stroke.miterLimit = stroke["miterLimit"].real();
  const Value dash = stroke["dash"];
  s.stroke.dash.offset = dash["offset"].real();
  const Value array = dash["array"];
  // Checked before anything is copied, so the dash array can never be written past
  // kMaxDashComponents.
  if (array.size() > kMaxDashComponents)
    array.fail("has more than " + std::to_string(kMaxDashComponents) + " lengths");
  s.stroke.dash.length = static_cast<int16_t>(array.size());
  for (std::size_t i = 0; i < array.size(); ++i) s.stroke.dash.array[i] = array.at(i).real();
  s.evenodd = v["evenodd"].boolean();
  s.clip = v["clip"].boolean();
  s.lockClip = v["lockClip"].boolean();
  s.resolution = v["resolution"].real();
  return s;
}

class Reader {
 public:
  // Bounds the recursion of art() on nested children. Top-level art is depth 0, and a child at
  // depth 257 fails.
  static constexpr int kMaxDepth = 256;

  explicit Reader(Document& document) : document_(document) {}

  void art(const Value& v, const Container& where, int depth = 0) {
    if (depth > kMaxDepth) v.fail("nests deeper than " + std::to_string(kMaxDepth) + " levels");
    // The art is created in the document before its fields are read, so a failure leaves it half
    // filled. read() then drops the whole document, because result.document is set only after
    // every step succeeds.
    Art& a = document_.create(static_cast<int16_t>(v["type"].named(artTypeNames())), where);
    a.id = v["id"].text();
    document_.setSelected(a, v["selected"].boolean());
    a.locked = v["locked"].boolean();
    a.hidden = v["hidden"].boolean();
    a.opacity = v["opacity"].real();
    a.blendMode = v["blendMode"].named(blendModeNames());
    const Value tags = v["tags"];
    if (!tags.json().is_object()) tags.fail("expected an object");
    for (const auto& [name, value] : tags.json().items()) {
      a.tags[name] = Value(value, "tags." + name).text();
    }
    // "closed" is required only when segments are present. segmentSelection grows in step with
    // segments, one entry per segment at the same index.
    if (v.has("segments")) {
      a.closed = v["closed"].boolean();
      const Value segments = v["segments"];
      for (std::size_t i = 0; i < segments.size(); ++i) {
        const Value s = segments.at(i);
        a.segments.push_back({s["p"].point(), s["in"].point(), s["out"].point(),
                              static_cast<AIBoolean>(s["corner"].boolean())});
        a.segmentSelection.push_back(static_cast<int16_t>(s["selection"].integer()));
      }
    }
    if (v.has("style")) a.style = style(v["style"]);
    if (v.has("fillPaint")) a.extras.edit().fillPaint = v["fillPaint"].text();
    if (v.has("strokePaint")) a.extras.edit().strokePaint = v["strokePaint"].text();
    // An element brings two required companions: elementBounds with exactly four numbers and
    // matrix with exactly six.
    if (v.has("element")) {
      ArtExtras& extras = a.extras.edit();
      extras.element = v["element"].text();
      const Value b = v["elementBounds"];
      if (b.size() != 4) b.fail("expected four numbers");
      extras.elementBounds = {b.at(0).real(), b.at(1).real(), b.at(2).real(), b.at(3).real()};
      const Value m = v["matrix"];
      if (m.size() != 6) m.fail("expected six numbers");
      extras.matrix = {m.at(0).real(), m.at(1).real(), m.at(2).real(),
                       m.at(3).real(), m.at(4).real(), m.at(5).real()};
    }
    if (v.has("envelope")) a.envelope = v["envelope"].boolean();
    if (v.has("warp")) {
      const Value w = v["warp"];
      a.extras.edit().warp = {w["style"].integer(), w["bend"].real(), w["horizontal"].real(),
                              w["vertical"].real(), w["rotate"].boolean()};
    }
    if (v.has("children")) {
      const Value children = v["children"];
      for (std::size_t i = 0; i < children.size(); ++i) {
        // Children are created inside the art just made, one level deeper.
        art(children.at(i), Container{nullptr, &a}, depth + 1);
      }
    }
  }

  void layers(const Value& v) {
    const Value layers = v["layers"];
    if (layers.size() == 0) layers.fail("a document has at least one layer");
    std::vector<AILayerHandle> handles;
    for (std::size_t i = 0; i < layers.size(); ++i) {
      const Value l = layers.at(i);
      // The Document constructor already provides one layer, so the first dump layer reuses it.
      // Each later one is inserted with kPlaceAboveAll.
      const AILayerHandle handle = i == 0 ? document_.layers().front().handle
                                          : document_.insertLayer(nullptr, kPlaceAboveAll);
      handles.push_back(handle);
      Layer& layer = *document_.layer(handle);
      layer.name = l["name"].text();
      layer.visible = l["visible"].boolean();
      const Value items = l["art"];
      for (std::size_t j = 0; j < items.size(); ++j) art(items.at(j), Container{handle, nullptr});
    }
    // Handles are collected in dump order, so this index refers to the dump's layer list. For
    // example, currentLayer 2 with two layers fails as "is not a layer".
    const Value current = v["currentLayer"];
    const int index = current.integer();
    if (index < 0 || static_cast<std::size_t>(index) >= handles.size())
      current.fail("is not a layer");
    document_.setCurrentLayer(handles[static_cast<std::size_t>(index)]);
  }

  void swatches(const Value& v) {
    const Value list = v["swatches"];
    std::vector<Swatch> swatches;
    for (std::size_t i = 0; i < list.size(); ++i) {
      swatches.push_back({list.at(i)["name"].text(), color(list.at(i)["color"])});
    }
    // Replaces whatever swatches the new document started with.
    document_.swatches() = std::move(swatches);
  }

 private:
  Document& document_;
};

ImportResult read(std::string_view text, const std::string& label) {
  ImportResult result;
  Json json;
  try {
    // Parse failures get their own "not JSON" message, separate from the structural errors below.
    json = Json::parse(text);
  } catch (const Json::exception& error) {
    // Syntax, invalid UTF-8, and numbers beyond double range, which the parser refuses.
    result.error = label + ": not JSON: " + error.what();
    return result;
  }
  try {
    const Value root(json, label);
    // Format and version are checked before the document is built from the artboard size.
    if (root["format"].text() != "qv-document") root["format"].fail("is not \"qv-document\"");
    if (root["version"].integer() != 1) root["version"].fail("is not 1");
    const Value artboard = root["artboard"];
    auto document =
        std::make_unique<Document>(artboard["width"].extent(), artboard["height"].extent());
    Reader reader(*document);
    // Layers are read before swatches, so the first problem in the dump's layers is the one
    // reported.
    reader.layers(root);
    reader.swatches(root);
    result.document = std::move(document);
  } catch (const DumpError& error) {
    result.error = error.what();
  } catch (const Json::exception& error) {
    result.error = label + ": " + error.what();
  }
  return result;
}

}  // namespace

ImportResult importJsonText(std::string_view text) { return read(text, "<json text>"); }

// Unlike importJsonText, errors here start with the file's path.
ImportResult importJson(const std::filesystem::path& file) {
  std::string text;
  if (std::string error = readFile(file, text); !error.empty()) {
    ImportResult result;
    result.error = std::move(error);
    return result;
  }
  return read(text, file.string());
}

}  // namespace qv::host::io
