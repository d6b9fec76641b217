// Walks the element tree with what each element inherits (transform, style, viewport, the
// <use> elements being expanded), turning drawing elements into paths and groups, and the
// rest into pass-through fragments with a warning that says why.
#include "io/svg/svg_resolve.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <unordered_set>

#include "io/blend_modes.h"
#include "io/number_format.h"
#include "io/svg/fragment_svg.h"
#include "io/svg/render_policy.h"
#include "io/svg/svg_color.h"
#include "io/svg/svg_fragment.h"
#include "io/svg/svg_shapes.h"
#include "io/svg/svg_transform.h"

namespace qv::host::io {

namespace {

// Limits on nesting depth and on the number of art elements made, counting the copies that <use>
// expands. Past them, elements are left out with a warning.
constexpr int kMaxDepth = 256;
constexpr std::size_t kMaxElements = 250'000;

// Elements that draw nothing where they stand: definitions, metadata, animation, and text
// parts outside a text element.
bool isNonRendering(std::string_view name) {
  static const std::unordered_set<std::string_view> kNames{"altGlyph",
                                                           "altGlyphDef",
                                                           "altGlyphItem",
                                                           "clipPath",
                                                           "color-profile",
                                                           "cursor",
                                                           "defs",
                                                           "desc",
                                                           "discard",
                                                           "filter",
                                                           "font",
                                                           "font-face",
                                                           "font-face-format",
                                                           "font-face-name",
                                                           "font-face-src",
                                                           "font-face-uri",
                                                           "glyph",
                                                           "glyphRef",
                                                           "hkern",
                                                           "linearGradient",
                                                           "marker",
                                                           "mask",
                                                           "metadata",
                                                           "missing-glyph",
                                                           "mpath",
                                                           "pattern",
                                                           "radialGradient",
                                                           "script",
                                                           "set",
                                                           "stop",
                                                           "style",
                                                           "symbol",
                                                           "textPath",
                                                           "title",
                                                           "tref",
                                                           "tspan",
                                                           "view",
                                                           "vkern"};
  // Names starting with "fe" and followed by an upper-case letter are filter primitives such as
  // feFlood. A name like "fence" is not caught.
  return kNames.count(name) != 0 || name.starts_with("animate") ||
         (name.starts_with("fe") && name.size() > 2 &&
          std::isupper(static_cast<unsigned char>(name[2])));
}

bool isPaintServer(std::string_view name) {
  return name == "linearGradient" || name == "radialGradient" || name == "pattern";
}

// A number or a percentage as a fraction clamped to 0..1 (opacities).
AIReal unitValue(std::string_view text) {
  // An empty or unreadable value means fully opaque. "50%" gives 0.5, and "1.5" is clamped to 1.
  text = trim(text);
  if (text.empty()) return 1;
  const bool percent = text.ends_with('%');
  const auto value = parseNumber(percent ? text.substr(0, text.size() - 1) : text);
  if (!value) return 1;
  return static_cast<AIReal>(std::clamp(percent ? *value / 100 : *value, 0.0, 1.0));
}

AIRealPoint real(Point p) { return {static_cast<AIReal>(p.x), static_cast<AIReal>(p.y)}; }

// Gives the bounds of the subpaths in whatever space they are in. Each subpath is converted to the
// segment form that pathBounds reads, reusing one buffer.
Bounds boundsOf(const std::vector<Subpath>& subpaths) {
  Bounds bounds;
  std::vector<AIPathSegment> segments;
  for (const Subpath& subpath : subpaths) {
    segments.clear();
    for (const Segment& s : subpath.segments) {
      segments.push_back({real(s.p), real(s.in), real(s.out), s.corner});
    }
    bounds.add(pathBounds(segments, subpath.closed));
  }
  return bounds;
}

// What resolved art covers in root coordinates, strokes included.
Bounds coverage(const ResolvedArt& art) {
  Bounds bounds;
  // Pass-through art's bounds were measured or estimated when the art was made.
  if (art.kind == ResolvedArt::Kind::PassThrough) return art.elementBounds;
  if (art.kind == ResolvedArt::Kind::Path) {
    bounds = boundsOf(art.subpaths);
    // A stroke adds half its width on every side: a width of 4 grows the box by 2 each way. Joins
    // and caps that reach further are not counted.
    if (!bounds.empty && art.style.strokePaint) {
      const AIReal half = art.style.stroke.width / 2;
      bounds.add(AIRealPoint{bounds.rect.left - half, bounds.rect.bottom - half});
      bounds.add(AIRealPoint{bounds.rect.right + half, bounds.rect.top + half});
    }
    return bounds;
  }
  // A group covers the union of its children, and an empty group gives empty bounds.
  for (const ResolvedArt& child : art.children) bounds.add(coverage(child));
  return bounds;
}

bool inside(const Bounds& inner, const Bounds& outer) {
  const float slack = 1e-3f;
  // An empty inner box fits anywhere, but a non-empty one never fits an empty outer box. The slack
  // absorbs float rounding of frames that should coincide.
  return inner.empty || (!outer.empty && inner.rect.left >= outer.rect.left - slack &&
                         inner.rect.right <= outer.rect.right + slack &&
                         inner.rect.bottom >= outer.rect.bottom - slack &&
                         inner.rect.top <= outer.rect.top + slack);
}

// Clears ids at every level. It is used on the copies a <use> makes, so they do not repeat the
// referenced element's ids.
void clearIds(std::vector<ResolvedArt>& art) {
  for (ResolvedArt& a : art) {
    a.id.clear();
    clearIds(a.children);
  }
}

// Passed by value into each element, so changes made for one element reach its descendants but
// never its siblings.
struct Context {
  AIRealMatrix ctm = kIdentity;  // user space to root coordinates
  ComputedStyle style;           // of the element whose children are resolved
  LengthBase lengths;            // its viewport and font size
  int depth = 0;
  bool foreignNamespace = false;  // inside an element of another default namespace
  bool layerGroup = false;        // the element resolved in this context is a layer's group
  std::vector<pugi::xml_node_struct*> uses;  // targets of the <use> elements being expanded
};

struct Paint {
  bool on = false;
  AIColor color = noColor();
  AIReal alpha = 1;
  std::string server;  // gradient or pattern fragment
};

// Holds the counters shared across the whole walk (elements made, whether the limit warning was
// given) and the artboard size that measuring needs. run() sets that size before resolving any
// element.
class Resolver {
 public:
  Resolver(const SvgSource& source, FragmentMeasure measure) : source_(source), measure_(measure) {}

  ResolvedSvg run() {
    const pugi::xml_node root = source_.root();
    ResolvedSvg result;
    const auto viewBox = parseViewBox(root.attribute("viewBox").value());
    // Lengths in % on the root's own width and height refer to its view box, or to 100 × 100 when
    // it has none.
    const LengthBase base{viewBox ? viewBox->width : 100, viewBox ? viewBox->height : 100, 16};
    auto size = [&](const char* name, Axis axis) -> std::optional<double> {
      const auto value = parseLength(root.attribute(name).value(), axis, base);
      // Zero, negative and unreadable sizes count as missing. Only a present value other than
      // "auto" earns a warning.
      if (value && *value > 0) return value;
      if (root.attribute(name) && std::string_view(root.attribute(name).value()) != "auto") {
        source_.warn(root, std::string(name) + " '" + root.attribute(name).value() +
                               "' is not a usable size; ignored");
      }
      return std::nullopt;
    };
    auto width = size("width", Axis::Horizontal);
    auto height = size("height", Axis::Vertical);
    if (viewBox) {
      // A missing side keeps the view box's proportions.
      if (!width) width = height ? *height * viewBox->width / viewBox->height : viewBox->width;
      if (!height) height = *width * viewBox->height / viewBox->width;
    }
    // Only a file with no view box and a missing side is unsized.
    const bool sized = width && height;
    if (!sized) {
      // Lengths in % refer to 100 x 100 until the art gives the size.
      width = width.value_or(100);
      height = height.value_or(100);
    }
    // A side made from the view box's proportions can still pass what the document holds.
    for (std::optional<double>* side : {&width, &height}) {
      if (**side > FLT_MAX) {
        source_.warn(root, "the view box makes the document larger than it can be; 100 used");
        *side = 100.0;
      }
    }
    // width_ and height_ must be set here, before any element, because pass-through measuring
    // reads them.
    width_ = result.width = static_cast<AIReal>(*width);
    height_ = result.height = static_cast<AIReal>(*height);

    Context ctx;
    // The view box maps onto the artboard, and the root's own transform is composed after it. This
    // is the opposite order to element(), which puts an element's transform before its parent's
    // matrix.
    if (viewBox) {
      ctx.ctm = viewBoxTransform(*viewBox, root.attribute("preserveAspectRatio").value(), *width,
                                 *height);
    }
    ctx.style = source_.computedAt(root);
    if (const auto transform = transformOf(root, ctx.style)) ctx.ctm = concat(ctx.ctm, *transform);
    // Children resolve % lengths against the view box, or against the size when there is no view
    // box.
    ctx.lengths = {viewBox ? viewBox->width : *width, viewBox ? viewBox->height : *height,
                   ctx.style.fontSize};

    // Consecutive non-layer elements share one unnamed layer. A layer group ends it, so a rect, a
    // layer and a circle give three layers.
    bool looseLayerOpen = false;
    for (const pugi::xml_node& child : root.children()) {
      if (child.type() != pugi::node_element) continue;
      if (isLayer(child)) {
        looseLayerOpen = false;
        std::vector<ResolvedArt> art;
        // The layer's group is the file's way of writing a layer, not a level of the art: it
        // counts towards neither the nesting nor the element limit, so art at a limit survives
        // a save.
        Context layerContext = ctx;
        --layerContext.depth;
        layerContext.layerGroup = true;
        // element() increments depth back to the root's level. layerGroup keeps this group out of
        // the element count, while its children still count.
        element(child, layerContext, art);
        // A layer group that was left out makes no layer.
        if (art.empty()) continue;
        ResolvedLayer& layer = result.layers.emplace_back();
        layer.name = layerName(child);
        ResolvedArt& group = art.front();
        // display:none on the layer group becomes the layer's visibility rather than a hidden
        // group.
        layer.visible = !group.hidden;
        group.hidden = false;
        // A layer has no opacity or blending of its own: a group inside it keeps them.
        if (group.kind == ResolvedArt::Kind::Group && group.opacity == 1 && group.blendMode == 0) {
          layer.art = std::move(group.children);
        } else {
          // Otherwise, for example for a layer group that became pass-through art or carries
          // opacity, the whole art stays inside the layer.
          layer.art = std::move(art);
        }
        continue;
      }
      if (!looseLayerOpen) result.layers.emplace_back();
      looseLayerOpen = true;
      element(child, ctx, result.layers.back().art);
    }
    // Drops unnamed layers left empty, such as a loose layer whose elements were all left out. A
    // named layer stays even when it is empty.
    std::erase_if(result.layers,
                  [](const ResolvedLayer& l) { return l.name.empty() && l.art.empty(); });
    // Runs after the erase, so empty unnamed layers get no wrapper.
    rootProperties(root, ctx.style, result.layers);
    if (!sized) {
      // Without a size the artboard reaches from the origin to the far corner of the art.
      Bounds art;
      for (const ResolvedLayer& layer : result.layers) {
        for (const ResolvedArt& a : layer.art) art.add(coverage(a));
      }
      if (!art.empty) {
        // Only sides the root gave no attribute for are replaced, each at least 1 point. Lengths
        // in % were already resolved against 100 × 100.
        if (!root.attribute("width")) result.width = std::max(1.0f, art.rect.right);
        if (!root.attribute("height")) result.height = std::max(1.0f, art.rect.top);
      }
      source_.warn(root, "has no usable width, height or viewBox; the artboard is " +
                             formatReal(result.width) + " x " + formatReal(result.height));
    }
    return result;
  }

 private:
  // The root's own opacity, blending and display hold for all its art: a group in each layer
  // carries them. A clip, mask or filter on the root is not modelled.
  void rootProperties(const pugi::xml_node& root, const ComputedStyle& style,
                      std::vector<ResolvedLayer>& layers) const {
    ResolvedArt group;
    common(root, style, group);
    // The root's id and data- tags are not copied into the wrappers.
    group.id.clear();
    group.tags.clear();
    if (const std::string reason = unmodelled("svg", style); !reason.empty()) {
      source_.warn(root, reason + " on the root; ignored");
    }
    // With nothing to carry, the layers stay unwrapped.
    if (group.opacity == 1 && group.blendMode == 0 && !group.hidden) return;
    for (ResolvedLayer& layer : layers) {
      // Each layer gets its own copy of the wrapper, so a hidden or translucent root makes every
      // layer's art one hidden or translucent group.
      ResolvedArt wrapper = group;
      wrapper.children = std::move(layer.art);
      layer.art.clear();
      layer.art.push_back(std::move(wrapper));
    }
  }

  static bool isLayer(const pugi::xml_node& node) {
    // Any data-layer attribute marks a layer, even an empty one. The inkscape attribute needs
    // groupmode "layer".
    return localName(node) == "g" &&
           (std::string_view(node.attribute("inkscape:groupmode").value()) == "layer" ||
            node.attribute("data-layer"));
  }

  static std::string layerName(const pugi::xml_node& node) {
    // The first non-empty one of these names the layer. If none is set, the layer is unnamed but
    // still keeps its art.
    for (const char* name : {"data-layer", "inkscape:label", "id"}) {
      if (const char* value = node.attribute(name).value(); *value != '\0') return value;
    }
    return "";
  }

  std::optional<AIRealMatrix> transformOf(const pugi::xml_node& node, const ComputedStyle& style) {
    // Read from the computed style rather than the attribute. A transform that cannot be read is
    // warned about, and the element is drawn untransformed.
    const std::string_view text = trim(style.get("transform"));
    if (text.empty() || text == "none") return std::nullopt;
    const auto m = parseTransform(text);
    if (!m) source_.warn(node, "transform '" + std::string(text) + "' cannot be read; ignored");
    return m;
  }

  // The element's name when it is in the SVG namespace.
  std::optional<std::string_view> svgName(const pugi::xml_node& node, const Context& ctx) const {
    const std::string_view name = node.name();
    // A prefixed name is SVG only when its prefix is declared with the SVG namespace: "svg:rect"
    // under such a declaration gives "rect".
    if (const auto colon = name.find(':'); colon != std::string_view::npos) {
      const pugi::xml_attribute declared = namespaceDeclaration(node, name.substr(0, colon));
      if (!declared || std::string_view(declared.value()) != kSvgNamespace) return std::nullopt;
      return name.substr(colon + 1);
    }
    // An unprefixed name follows the default namespace set by the nearest xmlns above it.
    if (ctx.foreignNamespace) return std::nullopt;
    return name;
  }

  // Conditional processing as a renderer in English with no extensions would do it.
  static bool conditionsHold(const pugi::xml_node& node) {
    // Any requiredExtensions fails, as no extension is supported. A systemLanguage list such as
    // "fr, en-GB" holds, but an empty one does not.
    if (node.attribute("requiredExtensions")) return false;
    const pugi::xml_attribute languages = node.attribute("systemLanguage");
    if (!languages) return true;
    std::string_view rest = languages.value();
    while (!rest.empty()) {
      const auto comma = rest.find(',');
      const std::string_view language = trim(rest.substr(0, comma));
      if (language == "en" || language.starts_with("en-")) return true;
      if (comma == std::string_view::npos) break;
      rest = rest.substr(comma + 1);
    }
    return false;
  }

  double length(const pugi::xml_node& node, const char* name, Axis axis, const LengthBase& base,
                std::string_view fallback) const {
    const pugi::xml_attribute a = node.attribute(name);
    // An absent or "auto" attribute uses the fallback, and so does an unreadable one. If even the
    // fallback cannot be read, the result is 0.
    const std::string_view text = a && std::string_view(a.value()) != "auto" ? a.value() : fallback;
    return parseLength(text, axis, base).value_or(parseLength(fallback, axis, base).value_or(0));
  }

  void children(const pugi::xml_node& parent, const Context& ctx, std::vector<ResolvedArt>& out) {
    for (const pugi::xml_node& child : parent.children()) element(child, ctx, out);
  }

  void element(const pugi::xml_node& node, const Context& parent, std::vector<ResolvedArt>& out) {
    if (node.type() != pugi::node_element) return;
    Context ctx = parent;
    // An xmlns on the element switches its subtree into or out of SVG.
    if (const pugi::xml_attribute ns = node.attribute("xmlns")) {
      ctx.foreignNamespace = std::string_view(ns.value()) != kSvgNamespace;
    }
    const auto name = svgName(node, ctx);
    // These checks come before the limits, so skipped elements neither warn nor count.
    if (!name || isNonRendering(*name) || !conditionsHold(node)) return;
    if (ctx.depth >= kMaxDepth) {
      source_.warn(node,
                   "is nested more than " + std::to_string(kMaxDepth) + " levels deep; left out");
      return;
    }
    ctx.layerGroup = false;
    // An element is counted even when it is later left out. The limit warning is given once per
    // import.
    if (!parent.layerGroup && ++elements_ > kMaxElements) {
      if (!expansionCut_) {
        expansionCut_ = true;
        source_.warn(node, "the file expands to more than " + std::to_string(kMaxElements) +
                               " elements; the rest is left out");
      }
      return;
    }
    ++ctx.depth;
    // Style is computed against the parent's lengths. The element's own attributes and its
    // children then use its computed font size.
    ctx.style = computeStyle(parent.style, source_.specified(node), parent.lengths);
    ctx.lengths.fontSize = ctx.style.fontSize;
    // The element's transform comes before its parent's matrix: it maps the element's user space
    // into the parent's.
    if (const auto transform = transformOf(node, ctx.style))
      ctx.ctm = concat(*transform, parent.ctm);

    ResolvedArt art;
    // Clip, mask, filter or markers turn any element, a group included, into pass-through art
    // before its kind is looked at.
    if (const std::string reason = unmodelled(*name, ctx.style); !reason.empty()) {
      source_.warn(node, reason + "; kept as pass-through art");
      art = passThrough(node, *name, ctx, parent, *name == "text" ? kTextFrameArt : kForeignArt);
    } else if (*name == "g" || *name == "a") {
      children(node, ctx, art.children);
    } else if (*name == "switch") {
      // Only the first child that is SVG, renders and passes its conditions is resolved. If that
      // child is then left out, the switch stays empty rather than trying the next one.
      for (const pugi::xml_node& child : node.children()) {
        const auto childName =
            child.type() == pugi::node_element ? svgName(child, ctx) : std::nullopt;
        if (!childName || isNonRendering(*childName) || !conditionsHold(child)) continue;
        element(child, ctx, art.children);
        break;
      }
    } else if (*name == "svg") {
      Context inner = ctx;
      Bounds frame;
      // A viewport without area draws nothing and leaves no art.
      if (!viewport(node, inner, frame)) return;
      children(node, inner, art.children);
      // The document has no clips: content the viewport would cut keeps it as pass-through.
      const std::string_view overflow = trim(ctx.style.get("overflow"));
      // An overflow left unset counts as clipping.
      if (overflow != "visible" && overflow != "auto" && !inside(coverage(art), frame)) {
        source_.warn(node,
                     "its content reaches outside its viewport, whose clip is not modelled; "
                     "kept as pass-through art");
        art = passThrough(node, *name, ctx, parent, kForeignArt);
      }
    } else if (*name == "use") {
      // use() and shape() return false once they have warned and the element leaves no art.
      if (!use(node, *name, ctx, parent, art)) return;
    } else if (isShapeElement(*name)) {
      if (!shape(node, *name, ctx, art)) return;
    } else if (*name == "image") {
      // An embedded data: image becomes raster art; one that refers elsewhere becomes placed art.
      const bool embedded = hrefOf(node).starts_with("data:");
      art = passThrough(node, *name, ctx, parent, embedded ? kRasterArt : kPlacedArt);
    } else if (*name == "text") {
      art = passThrough(node, *name, ctx, parent, kTextFrameArt);
    } else {
      source_.warn(node, *name == "foreignObject"
                             ? "holds content of another language; kept as pass-through art"
                             : "is not an element the host knows; kept as pass-through art");
      art = passThrough(node, *name, ctx, parent, kForeignArt);
    }
    // Pass-through art whose element the render policy left out (it said why).
    if (art.kind == ResolvedArt::Kind::PassThrough && art.element.empty()) return;
    common(node, ctx.style, art);
    if (*name == "g" && carriesOnlyATransform(node, art)) {
      // The group an export writes around an <svg> kept as pass-through, whose transform the
      // pass-through takes over: a group of its own would add a level on every save.
      ResolvedArt inner = std::move(art.children.front());
      art = std::move(inner);
    }
    out.push_back(std::move(art));
  }

  // A <g> with no attribute but a transform around one <svg> that became pass-through art, and
  // nothing of its own (no id, opacity, blending, visibility or tags from a style sheet).
  static bool carriesOnlyATransform(const pugi::xml_node& node, const ResolvedArt& art) {
    // The group must have exactly one attribute, named transform, and exactly one element child;
    // text between elements does not count.
    const pugi::xml_attribute only = node.first_attribute();
    if (!only || std::string_view(only.name()) != "transform" || only.next_attribute()) {
      return false;
    }
    pugi::xml_node wrapped;
    for (const pugi::xml_node& child : node.children()) {
      if (child.type() != pugi::node_element) continue;
      if (wrapped) return false;
      wrapped = child;
    }
    // The resolved art must also have become a single pass-through child rather than paths.
    const bool wrapsSvg = wrapped && localName(wrapped) == "svg" && art.children.size() == 1 &&
                          art.children.front().kind == ResolvedArt::Kind::PassThrough;
    return wrapsSvg && art.id.empty() && art.opacity == 1 && art.blendMode == 0 && !art.hidden &&
           !art.locked && !art.selected && art.tags.empty();
  }

  // Why the document cannot hold the element as paths and groups, or "".
  static std::string unmodelled(std::string_view name, const ComputedStyle& style) {
    for (const char* property : {"clip-path", "mask", "filter"}) {
      const std::string_view value = trim(style.get(property));
      if (!value.empty() && value != "none") return std::string(property) + " is not modelled";
    }
    // Markers only matter on these elements, so a marker property on a rect or circle is not a
    // reason.
    if (name == "path" || name == "line" || name == "polyline" || name == "polygon") {
      for (const char* property : {"marker", "marker-start", "marker-mid", "marker-end"}) {
        const std::string_view value = trim(style.get(property));
        if (!value.empty() && value != "none") return "markers are not modelled";
      }
    }
    return "";
  }

  // What every element carries: id, data- attributes, opacity, blending, display.
  void common(const pugi::xml_node& node, const ComputedStyle& style, ResolvedArt& art) const {
    art.id = node.attribute("id").value();
    for (const pugi::xml_attribute& a : node.attributes()) {
      const std::string_view name = a.name();
      if (!name.starts_with("data-")) continue;
      const std::string key(name.substr(5));
      // Any value but "false", the empty one included, turns selected or locked on.
      const bool on = std::string_view(a.value()) != "false";
      if (key == "selected") {
        art.selected = on;
      } else if (key == "locked") {
        art.locked = on;
      } else if (key != "layer" && key != "fill-color" && key != "stroke-color") {
        art.tags[key] = a.value();
      }
    }
    // Multiplied, not set: shape() has already put the paint's own opacity here, so fill-opacity
    // 0.5 with opacity 0.5 gives 0.25.
    art.opacity *= unitValue(style.get("opacity"));
    if (const std::string_view blend = trim(style.get("mix-blend-mode")); !blend.empty()) {
      const auto* it = std::find(std::begin(kBlendModeNames), std::end(kBlendModeNames), blend);
      if (it == std::end(kBlendModeNames)) {
        source_.warn(node, "mix-blend-mode '" + std::string(blend) +
                               "' is not one of the sixteen; normal is used");
      } else {
        // The mode is stored as the name's index in kBlendModeNames. An unknown name leaves the
        // value as it was.
        art.blendMode = static_cast<int32_t>(it - std::begin(kBlendModeNames));
      }
    }
    // display:none hides the art but keeps it. visibility is only honoured on shapes.
    if (trim(style.get("display")) == "none") art.hidden = true;
  }

  // Moves ctx into the viewport of a nested <svg> and gives the viewport's frame in root
  // coordinates. False when it has no area and so draws nothing.
  bool viewport(const pugi::xml_node& node, Context& ctx, Bounds& frame) const {
    const LengthBase& base = ctx.lengths;
    // The frame's four corners go through the parent's matrix before ctx moves, so a rotated
    // viewport gives the box around its rotated corners.
    const double x = length(node, "x", Axis::Horizontal, base, "0");
    const double y = length(node, "y", Axis::Vertical, base, "0");
    const double w = length(node, "width", Axis::Horizontal, base, "100%");
    const double h = length(node, "height", Axis::Vertical, base, "100%");
    if (!(w > 0) || !(h > 0)) {
      source_.warn(node, "has a viewport without area; left out");
      return false;
    }
    for (const double cx : {x, x + w}) {
      for (const double cy : {y, y + h}) {
        frame.add(apply(ctx.ctm, {static_cast<AIReal>(cx), static_cast<AIReal>(cy)}));
      }
    }
    // The viewport's offset is applied first, and the view box mapping is then put before it. The
    // view box therefore maps into the viewport, and the viewport sits at (x, y).
    ctx.ctm = concat(translation(static_cast<AIReal>(x), static_cast<AIReal>(y)), ctx.ctm);
    if (const auto box = parseViewBox(node.attribute("viewBox").value())) {
      ctx.ctm = concat(viewBoxTransform(*box, node.attribute("preserveAspectRatio").value(), w, h),
                       ctx.ctm);
      // Inner lengths in % refer to the view box when there is one, and to the viewport's own size
      // otherwise.
      ctx.lengths.viewportWidth = box->width;
      ctx.lengths.viewportHeight = box->height;
    } else {
      ctx.lengths.viewportWidth = w;
      ctx.lengths.viewportHeight = h;
    }
    return true;
  }

  bool use(const pugi::xml_node& node, std::string_view name, Context& ctx, const Context& parent,
           ResolvedArt& art) {
    const std::string_view href = hrefOf(node);
    const pugi::xml_node target = source_.referenced(href);
    if (!target) {
      // A reference to another file is left out. An internal reference not starting with '#' is
      // kept whole as pass-through art. A '#' reference that names nothing is left out.
      if (!isInternalReference(href)) {
        source_.warn(node, "reads " + std::string(href) +
                               ", another file; left out: a drawing reads nothing but itself");
        return false;
      }
      if (!trim(href).starts_with('#')) {
        source_.warn(node, "refers to a data: URI; kept as pass-through art");
        art = passThrough(node, name, ctx, parent, kForeignArt);
        return true;
      }
      source_.warn(node, href.empty() ? "refers to nothing; left out"
                                      : "refers to " + std::string(href) +
                                            ", which the file does not have; left out");
      return false;
    }
    // A target that contains this <use> would expand itself, and a target already on the chain
    // being expanded would loop. Because ctx is this element's own copy, a target leaves the chain
    // when its expansion returns, so two sibling uses of one target are not a cycle.
    if (containsOrIs(target, node) ||
        std::find(ctx.uses.begin(), ctx.uses.end(), target.internal_object()) != ctx.uses.end()) {
      source_.warn(node, "refers to itself through " + std::string(href) + "; left out");
      return false;
    }
    ctx.uses.push_back(target.internal_object());
    const double x = length(node, "x", Axis::Horizontal, ctx.lengths, "0");
    const double y = length(node, "y", Axis::Vertical, ctx.lengths, "0");
    // The x and y offset sits inside the <use>'s own transform, which ctx.ctm already holds.
    ctx.ctm = concat(translation(static_cast<AIReal>(x), static_cast<AIReal>(y)), ctx.ctm);
    // A symbol is non-rendering, so element() would skip it. Its children are therefore resolved
    // directly, with its style computed on top of the <use>'s.
    if (localName(target) == "symbol") {
      Context inner = ctx;
      inner.style = computeStyle(ctx.style, source_.specified(target), ctx.lengths);
      inner.lengths.fontSize = inner.style.fontSize;
      if (!symbolViewport(node, target, inner)) return false;
      children(target, inner, art.children);
    } else {
      // Any other target is resolved as if it were the <use>'s child, so it inherits the <use>'s
      // style rather than its own parent's.
      element(target, ctx, art.children);
    }
    clearIds(art.children);
    return true;
  }

  // The viewport a <use> shows a symbol in: the <use>'s size, else the symbol's own.
  bool symbolViewport(const pugi::xml_node& useNode, const pugi::xml_node& symbol,
                      Context& ctx) const {
    const LengthBase& base = ctx.lengths;
    auto side = [&](const char* name, Axis axis) {
      // Each side comes from the <use> when it has the attribute, else from the symbol, else 100%.
      const pugi::xml_node from = useNode.attribute(name) ? useNode : symbol;
      return length(from, name, axis, base, "100%");
    };
    const double w = side("width", Axis::Horizontal), h = side("height", Axis::Vertical);
    if (!(w > 0) || !(h > 0)) {
      source_.warn(useNode, "shows a symbol in a viewport without area; left out");
      return false;
    }
    // Without a view box, the symbol's content is not scaled and % lengths keep the outer
    // viewport.
    if (const auto box = parseViewBox(symbol.attribute("viewBox").value())) {
      ctx.ctm = concat(
          viewBoxTransform(*box, symbol.attribute("preserveAspectRatio").value(), w, h), ctx.ctm);
      ctx.lengths.viewportWidth = box->width;
      ctx.lengths.viewportHeight = box->height;
    }
    return true;
  }

  bool shape(const pugi::xml_node& node, std::string_view name, const Context& ctx,
             ResolvedArt& art) {
    std::string problem;
    // problem is set when the shape could be read only in part, or not at all.
    art.subpaths = shapeSubpaths(node, name, ctx.lengths, problem);
    if (art.subpaths.empty()) {
      source_.warn(node, (problem.empty() ? std::string("draws nothing") : problem) + "; left out");
      return false;
    }
    if (!problem.empty()) source_.warn(node, problem + "; drawn up to there");
    // Both the bounds before the transform and the transformed ones are passed to the paint
    // servers.
    const Bounds local = boundsOf(art.subpaths);
    transformSubpaths(art.subpaths, ctx.ctm);
    const Bounds root = boundsOf(art.subpaths);
    // The transformed bounds must be finite for the shape to be kept.
    if (!root.empty && !(finite(AIRealPoint{root.rect.left, root.rect.bottom}) &&
                         finite(AIRealPoint{root.rect.right, root.rect.top}))) {
      source_.warn(node, "has coordinates beyond what the document holds; left out");
      return false;
    }
    art.kind = ResolvedArt::Kind::Path;
    const Paint fill = paint(node, ctx, "fill", local, root);
    const Paint stroke = paint(node, ctx, "stroke", local, root);
    pathStyle(node, ctx, fill, stroke, art);
    if (fill.on && stroke.on && fill.alpha != stroke.alpha) {
      // One art has one opacity: a filled and a stroked copy in a group keep both.
      source_.warn(node,
                   "fill and stroke have different opacities; kept as a group of a filled "
                   "and a stroked path");
      // Example: fill-opacity 0.5 with an opaque stroke gives a group holding a fill-only path at
      // 0.5 and a stroke-only path at 1.
      ResolvedArt filled = art, stroked = std::move(art);
      filled.style.strokePaint = false;
      filled.strokePaint.clear();
      filled.opacity = fill.alpha;
      stroked.style.fillPaint = false;
      stroked.fillPaint.clear();
      stroked.opacity = stroke.alpha;
      art = ResolvedArt{};
      art.children.push_back(std::move(filled));
      art.children.push_back(std::move(stroked));
      elements_ += 2;  // a save writes each of the three as an element
    }
    const std::string_view visibility = trim(ctx.style.get("visibility"));
    // Visibility hides the art, the split group included.
    if (visibility == "hidden" || visibility == "collapse") art.hidden = true;
    return true;
  }

  std::optional<Paint> paintValue(const pugi::xml_node& node, const Context& ctx,
                                  std::string_view property, std::string_view value,
                                  const Bounds& local, const Bounds& root) {
    value = trim(value);
    Paint paint;
    // These paint nothing; context paints are treated like none.
    if (value == "none" || value == "context-fill" || value == "context-stroke") return paint;
    if (value.starts_with("url(")) {
      const auto close = value.find(')');
      // Splits "url(#g) red" into the reference "url(#g)" and the fallback "red". An unclosed url(
      // has no fallback.
      const std::string_view reference =
          value.substr(0, close == std::string_view::npos ? value.size() : close + 1);
      const std::string_view fallback =
          close == std::string_view::npos ? "" : trim(value.substr(close + 1));
      const pugi::xml_node server = source_.referenced(reference);
      if (server && isPaintServer(localName(server))) {
        // A paint without area (an object bounding box of a line) draws the fallback, if any.
        if (const auto fragment =
                paintServerFragment(source_, server, ctx.ctm, local, root, ctx.lengths)) {
          paint.on = true;
          // The colour is a placeholder; the server fragment carries the real paint.
          paint.color = rgbColor(0, 0, 0);
          paint.server = *fragment;
          return paint;
        }
      } else {
        source_.warn(node, std::string(property) + " refers to " + std::string(reference) +
                               ", which is not a gradient or pattern of the file; " +
                               (fallback.empty() ? "not painted" : "its fallback is used"));
      }
      // A fallback is tried once and is never another url(), so this recursion goes at most one
      // level deep.
      if (fallback.empty() || fallback.starts_with("url(")) return paint;
      return paintValue(node, ctx, property, fallback, local, root);
    }
    if (value == "currentColor") {
      value = trim(ctx.style.get("color"));
      // currentColor takes the color property, or black when that is unset or is itself
      // currentColor.
      if (value.empty() || value == "currentColor") value = "black";
    }
    // An icc-color() part is dropped: "#f00 icc-color(p, 1)" reads as "#f00".
    if (const auto icc = value.find("icc-color("); icc != std::string_view::npos)
      value = trim(value.substr(0, icc));
    const auto color = parseCssColor(value);
    // Only an unreadable colour gives nothing, and paint() answers that with the default.
    if (!color) return std::nullopt;
    paint.on = true;
    paint.color = color->color;
    paint.alpha = color->alpha;
    return paint;
  }

  Paint paint(const pugi::xml_node& node, const Context& ctx, const std::string& property,
              const Bounds& local, const Bounds& root) {
    const bool fill = property == "fill";
    std::string_view value = ctx.style.get(property);
    // An unset fill is black and an unset stroke is none.
    if (value.empty()) value = fill ? "black" : "none";
    auto paint = paintValue(node, ctx, property, value, local, root);
    if (!paint) {
      source_.warn(node, property + " '" + std::string(value) + "' is not a paint; " +
                             (fill ? "black" : "none") + " is used");
      paint = paintValue(node, ctx, property, fill ? "black" : "none", local, root);
    }
    // The colour's own alpha and the -opacity property multiply: an alpha of 0.5 with fill-opacity
    // 0.5 gives 0.25.
    paint->alpha *= unitValue(ctx.style.get(property + "-opacity"));
    // The exact colour written beside the sRGB one, unless the sRGB one was changed since.
    const std::string exactName = "data-" + property + "-color";
    if (paint->on && paint->server.empty()) {
      if (const auto exact = parseExactColor(node.attribute(exactName.c_str()).value());
          exact && hexColor(*exact) == hexColor(paint->color)) {
        paint->color = *exact;
      }
    }
    // A fully transparent paint is switched off, so it neither splits the shape nor widens its
    // coverage.
    if (paint->alpha == 0) *paint = Paint{};
    return *paint;
  }

  void pathStyle(const pugi::xml_node& node, const Context& ctx, const Paint& fill,
                 const Paint& stroke, ResolvedArt& art) {
    AIPathStyle& style = art.style;
    style.fillPaint = fill.on;
    style.fill.color = fill.color;
    art.fillPaint = fill.server;
    style.strokePaint = stroke.on;
    style.stroke.color = stroke.color;
    art.strokePaint = stroke.server;
    style.evenodd = trim(ctx.style.get("fill-rule")) == "evenodd";
    // A paint's own opacity becomes the art's (shape() splits art whose two paints differ).
    art.opacity = fill.on ? fill.alpha : stroke.on ? stroke.alpha : 1;

    // sqrt|det| is the matrix's mean scale: scale(2, 8) has determinant 16, so strokes are scaled
    // by 4.
    const double scale = std::sqrt(std::fabs(static_cast<double>(ctx.ctm.a) * ctx.ctm.d -
                                             static_cast<double>(ctx.ctm.b) * ctx.ctm.c));
    auto strokeLength = [&](std::string_view text) -> std::optional<double> {
      const auto value = parseLength(trim(text), Axis::Other, ctx.lengths);
      if (!value) return std::nullopt;
      return *value * scale;
    };
    if (const auto width = strokeLength(ctx.style.get("stroke-width")); width && *width >= 0) {
      style.stroke.width = static_cast<AIReal>(*width);
    } else {
      // An unreadable or negative width falls back to 1 user unit, scaled.
      style.stroke.width = static_cast<AIReal>(scale);
    }
    const std::string_view cap = trim(ctx.style.get("stroke-linecap"));
    style.stroke.cap = cap == "round"    ? kAIRoundCap
                       : cap == "square" ? kAIProjectingCap
                                         : kAIButtCap;
    const std::string_view join = trim(ctx.style.get("stroke-linejoin"));
    style.stroke.join = join == "round"   ? kAIRoundJoin
                        : join == "bevel" ? kAIBevelJoin
                                          : kAIMiterJoin;
    const auto miter = parseNumber(ctx.style.get("stroke-miterlimit"));
    // A miter limit below 1, or one that cannot be read, becomes 4.
    style.stroke.miterLimit = miter && *miter >= 1 ? static_cast<AIReal>(*miter) : 4;
    dash(node, ctx, scale, style.stroke.dash);
  }

  void dash(const pugi::xml_node& node, const Context& ctx, double scale, AIDashStyle& dash) {
    dash = {};
    std::string list(trim(ctx.style.get("stroke-dasharray")));
    if (list.empty() || list == "none") return;
    // Commas become spaces, so "5,3 2" and "5 3 2" read alike; each item may carry a unit.
    std::replace(list.begin(), list.end(), ',', ' ');
    std::vector<double> lengths;
    std::string_view rest = list;
    while (!(rest = trim(rest)).empty()) {
      const auto space = rest.find_first_of(" \t\n\r");
      const auto value = parseLength(rest.substr(0, space), Axis::Other, ctx.lengths);
      // One unreadable or negative length makes the whole stroke solid.
      if (!value || *value < 0) {
        source_.warn(node, "stroke-dasharray '" + list + "' cannot be read; drawn solid");
        return;
      }
      lengths.push_back(*value * scale);
      rest = space == std::string_view::npos ? std::string_view() : rest.substr(space);
    }
    double total = 0;
    for (double v : lengths) total += v;
    // Lengths that add up to zero draw solid.
    if (total <= 0) return;
    // An odd list is repeated to make it even: 5 3 2 becomes 5 3 2 5 3 2.
    if (lengths.size() % 2 == 1) lengths.insert(lengths.end(), lengths.begin(), lengths.end());
    // The doubling can push a list past the limit, which then truncates it.
    if (lengths.size() > kMaxDashComponents) {
      source_.warn(node, "stroke-dasharray has " + std::to_string(lengths.size()) +
                             " lengths; the first " + std::to_string(kMaxDashComponents) +
                             " are kept");
      lengths.resize(kMaxDashComponents);
    }
    dash.length = static_cast<int16_t>(lengths.size());
    for (std::size_t i = 0; i < lengths.size(); ++i)
      dash.array[i] = static_cast<AIReal>(lengths[i]);
    const auto offset =
        parseLength(trim(ctx.style.get("stroke-dashoffset")), Axis::Other, ctx.lengths);
    // An unreadable offset is 0. Like the lengths, it is scaled into root units.
    dash.offset = static_cast<AIReal>(offset.value_or(0) * scale);
  }

  ResolvedArt passThrough(const pugi::xml_node& node, std::string_view name, const Context& ctx,
                          const Context& parent, int16_t type) {
    ResolvedArt art;
    art.kind = ResolvedArt::Kind::PassThrough;
    art.passThroughType = type;
    // The fragment carries the combined matrix and the parent's style, so it draws where the
    // element did. An empty fragment means the render policy left the element out.
    art.element = passThroughFragment(source_, node, ctx.ctm, parent.style);
    if (art.element.empty()) return art;
    const pugi::xml_attribute w = node.attribute("width"), h = node.attribute("height");
    // An image needs both width and height to be framed without measuring.
    if (name == "image" && w && h) {
      // An image's frame is known without drawing it.
      const double x = length(node, "x", Axis::Horizontal, ctx.lengths, "0");
      const double y = length(node, "y", Axis::Vertical, ctx.lengths, "0");
      const double width = length(node, "width", Axis::Horizontal, ctx.lengths, "0");
      const double height = length(node, "height", Axis::Vertical, ctx.lengths, "0");
      for (const double cx : {x, x + width}) {
        for (const double cy : {y, y + height}) {
          art.elementBounds.add(apply(ctx.ctm, {static_cast<AIReal>(cx), static_cast<AIReal>(cy)}));
        }
      }
    } else {
      // Laying out a very long text takes the renderer minutes: it is not measured. The
      // element is kept whole either way, and its place stands for its bounds.
      MeasuredFragment measured;
      if (art.element.size() > kMaxMeasuredFragment) {
        measured.failure =
            "it is too long to measure (" + std::to_string(art.element.size()) + " bytes)";
      } else {
        // The measure renders against the artboard size set in run().
        measured = measure_(art.element, width_, height_);
      }
      art.elementBounds = measured.bounds;
      if (!measured.failure.empty()) {
        source_.warn(node, "cannot be measured: " + measured.failure +
                               "; its bounds are taken as its starting point");
        // The transformed (x, y) point is added to whatever bounds the measure returned.
        const double x = length(node, "x", Axis::Horizontal, ctx.lengths, "0");
        const double y = length(node, "y", Axis::Vertical, ctx.lengths, "0");
        art.elementBounds.add(apply(ctx.ctm, {static_cast<AIReal>(x), static_cast<AIReal>(y)}));
      }
    }
    return art;
  }

  // Pass-through elements longer than this are not laid out by the renderer to be measured.
  static constexpr std::size_t kMaxMeasuredFragment = 16 * 1024;

  const SvgSource& source_;
  FragmentMeasure measure_;
  // The artboard size passed to the measure, set once by run().
  AIReal width_ = 0;
  AIReal height_ = 0;
  std::size_t elements_ = 0;  // art made so far, towards kMaxElements
  // Makes the element-limit warning appear only once.
  bool expansionCut_ = false;
};

}  // namespace

// A fresh Resolver per call, so the element count and the limit warning start anew.
ResolvedSvg resolveSvg(const SvgSource& source, FragmentMeasure measure) {
  return Resolver(source, measure).run();
}

}  // namespace qv::host::io
