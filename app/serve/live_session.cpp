// The page's actions on the host. Each checks what it is given before touching anything, so a
// refused request leaves the document, the selection and the tool as they were.
#include "live_session.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <new>

#include "hit_test.h"
#include "io/import.h"
#include "io/json/json_dump.h"
#include "io/png/png_export.h"
#include "io/svg/svg_export.h"
#include "page_state.h"
#include "pica/error_text.h"

namespace qv::app {

namespace {

using nlohmann::json;

// How far from a line or an anchor (in points) a click still picks it.
constexpr double kPickTolerance = 4;
// Anchor points the page is sent to draw; more are left out (the selection keeps them).
constexpr std::size_t kMaxAnchorsShown = 20000;

// segmentSelection may be shorter than the segment list. It is first grown, with new entries
// following the path's own selected state, so the write at `index` stays in range.
void selectAnchor(host::Art& path, std::size_t index, bool selected) {
  if (path.segmentSelection.size() < path.segments.size()) {
    path.segmentSelection.resize(path.segments.size(),
                                 path.selected ? kSegmentPointSelected : kSegmentNotSelected);
  }
  path.segmentSelection[index] = selected ? kSegmentPointSelected : kSegmentNotSelected;
}

// Clears the anchor marks of each path that forEachSelectedPath visits. The paths themselves stay
// selected.
void clearAnchors(const host::Document& document) {
  forEachSelectedPath(document, [](host::Art& path) {
    path.segmentSelection.assign(path.segments.size(), int16_t{kSegmentNotSelected});
  });
}

}  // namespace

// The scene starts following the host's document so that later answers can send changes relative
// to it.
LiveSession::LiveSession(HostSession session)
    : session_(std::move(session)), seed_(session_.host->options().seed) {
  scene_.follow(document());
}

// NaN and infinite coordinates are refused with 400 before v is flipped against the document
// height.
AIRealPoint LiveSession::toDocument(AIRealPoint svg) const {
  if (!std::isfinite(svg.h) || !std::isfinite(svg.v)) {
    throw RequestError(400, "the point must be two finite numbers");
  }
  return {svg.h, document().height() - svg.v};
}

// Actions outside a drag first finish any drag left open, replaying the last pointer input as a
// mouse up, so a tool never sees another action in the middle of its gesture.
void LiveSession::endOpenDrag() {
  if (dragging_) mouse(MousePhase::Up, last_);
}

// Collects the front-end events not yet sent, skipping cursor events. It then adds the pending
// module error and the queued notices, and clears both so that each reaches the page only once.
json LiveSession::takeAlerts() {
  json alerts = json::array();
  const auto& events = host().frontEnd();
  for (; shown_ < events.size(); ++shown_) {
    const host::FrontEndEvent& event = events[shown_];
    if (event.kind == host::FrontEndKind::Cursor) continue;
    alerts.push_back({{"kind", event.kind == host::FrontEndKind::ErrorAlert ? "error" : "about"},
                      {"plugin", event.module != nullptr ? event.module->name() : "qvhost"},
                      {"title", event.title},
                      {"text", event.text}});
  }
  if (!moduleError_.empty()) {
    alerts.push_back(
        {{"kind", "error"}, {"plugin", "qvhost"}, {"title", ""}, {"text", moduleError_}});
    moduleError_.clear();
  }
  for (std::string& notice : notices_) {
    alerts.push_back(
        {{"kind", "notice"}, {"plugin", "qvhost"}, {"title", ""}, {"text", std::move(notice)}});
  }
  notices_.clear();
  return alerts;
}

// The number of the first tool owned by the chosen module, or JSON null when no tool is chosen or
// none matches.
json LiveSession::currentToolNumber() const {
  for (const host::Tool& tool : host().tools().tools()) {
    if (tool_ != nullptr && tool.owner == tool_) return tool.number;
  }
  return nullptr;
}

// Each top-level key is one part of the page state. answer compares the dump of each part with
// what it last sent.
json LiveSession::stateParts() {
  const host::Document& doc = document();
  json about = json::array();
  for (AIMenuItemHandle entry : host().menus().entriesUnder(kAboutMenuGroup)) {
    const host::MenuItem* item = host().menus().item(entry);
    about.push_back({{"text", item->text},
                     {"plugin", item->owner != nullptr ? item->owner->name() : "qvhost"}});
  }
  return {{"document",
           {{"width", doc.width()},
            {"height", doc.height()},
            {"objects", doc.artCount()},
            {"undo", doc.historySize()},
            {"redo", doc.redoSize()},
            {"dragging", dragging_},
            {"name", name_}}},
          {"tools", toolsJson(host())},
          {"tool", currentToolNumber()},
          {"palette", paletteJson(host(), tool_)},
          {"about", std::move(about)},
          {"seed", seed_},
          {"pressure", host().options().systemHasPressure}};
}

// One reply holds a header JSON with the version, the parts that changed, the selection when it
// changed, the alerts and the scene's size, followed by the scene bytes. With `whole`, everything
// is sent and the version does not advance.
std::string LiveSession::answer(bool whole) {
  json header = json::object();
  // Each answer after an action is a new version. The whole state is the state of the
  // version the last answer made (nothing changes between answers), so it makes none: tabs that
  // take it to catch up never make each other fall behind.
  const uint64_t from = version_;
  if (!whole) ++version_;
  header["version"] = whole ? json{{"to", version_}} : json{{"from", from}, {"to", version_}};
  json parts = stateParts();
  for (auto& [key, value] : parts.items()) {
    std::string text = value.dump();
    // sentParts_ keeps the last dump sent for each key. A part is sent again when `whole` is set,
    // when its text differs, or when it is the document part, which goes out every time.
    auto sent = sentParts_.find(key);
    if (sent == sentParts_.end()) sent = sentParts_.emplace(key, std::string()).first;
    if (whole || key == "document" || sent->second != text) {
      header[key] = std::move(value);
      sent->second = std::move(text);
    }
  }
  // The selection, only when it changed: selected paths can have many thousands of anchors.
  const std::size_t selection = selectionHash(document(), kMaxAnchorsShown);
  if (whole || selection != sentSelection_) {
    header["selection"] = selectionJson(document(), kMaxAnchorsShown);
    sentSelection_ = selection;
  }
  header["alerts"] = takeAlerts();
  // After open, the first answer carries the full scene; sceneReplaced_ is cleared once that
  // answer is built.
  bool full = whole || sceneReplaced_;
  std::string scene = full ? scene_.full(document()) : scene_.changes(document(), full);
  sceneReplaced_ = false;
  header["scene"] = {{"full", full}, {"bytes", scene.size()}};

  std::string message = "QVA1";
  std::string text = header.dump();
  // Pads the header with spaces to a multiple of four bytes. Example: a 10-byte header gains 2
  // spaces, while a 12-byte header gains none. Trailing spaces do not change how the JSON parses.
  text.append((4 - text.size() % 4) % 4, ' ');
  const auto length = static_cast<uint32_t>(text.size());
  // The length is written as four raw bytes in the machine's byte order, right after the four-byte
  // tag. The scene therefore starts at byte 8 plus that length.
  message.append(reinterpret_cast<const char*>(&length), sizeof length);
  message += text;
  message += scene;
  return message;
}

// With `extend`, the click toggles the art or anchor it hits. Without it, the selection is cleared
// first and the hit is then selected, so a click on empty space leaves nothing selected.
void LiveSession::clickSelect(SelectionTool tool, AIRealPoint point, bool extend) {
  endOpenDrag();
  const AIRealPoint at = toDocument(point);
  host::Document& doc = document();
  if (tool == SelectionTool::Objects) {
    host::Art* art = topArtAt(doc, at, kPickTolerance);
    if (!extend) doc.deselectAll();
    if (art != nullptr) doc.select(*art, extend ? !art->selected : true);
    return;
  }
  const std::optional<AnchorRef> anchor = anchorAt(doc, at, kPickTolerance);
  if (!extend) clearAnchors(doc);
  if (anchor) {
    const bool on = anchor->path->segmentSelected(anchor->index) == kSegmentPointSelected;
    selectAnchor(*anchor->path, anchor->index, extend ? !on : true);
  }
}

void LiveSession::marqueeSelect(SelectionTool tool, AIRealPoint from, AIRealPoint to, bool extend) {
  endOpenDrag();
  const AIRealPoint a = toDocument(from);
  const AIRealPoint b = toDocument(to);
  // The rectangle is left, top, right, bottom, with top the larger v, as inRect and meets expect.
  // The two corners may be given in either order.
  const AIRealRect rect{std::min(a.h, b.h), std::max(a.v, b.v), std::max(a.h, b.h),
                        std::min(a.v, b.v)};
  host::Document& doc = document();
  if (tool == SelectionTool::Objects) {
    const std::vector<host::Art*> found = topArtMeeting(doc, rect);
    if (!extend) doc.deselectAll();
    for (host::Art* art : found) doc.select(*art, true);
    return;
  }
  const std::vector<AnchorRef> found = anchorsIn(doc, rect);
  if (!extend) clearAnchors(doc);
  for (const AnchorRef& anchor : found) selectAnchor(*anchor.path, anchor.index, true);
}

// Finds the tool by number, then its owner among the modules by name. A failing answer to the
// select message does not undo the switch; it is kept for the next answer's alerts.
void LiveSession::chooseTool(int32_t number) {
  endOpenDrag();
  const auto& tools = host().tools().tools();
  const auto it = std::find_if(tools.begin(), tools.end(),
                               [number](const host::Tool& t) { return t.number == number; });
  if (it == tools.end()) throw RequestError(404, fmt::format("there is no tool {}", number));
  host::PluginModule* module = host().find(it->owner->name());
  if (module == nullptr || module->state != host::ModuleState::Running) {
    throw RequestError(409, it->owner->name() + " is not running");
  }
  if (tool_ != nullptr && tool_ != module) host().sendTool(*tool_, kSelectorAIDeselectTool);
  tool_ = module;
  const SPErr error = host().sendTool(*module, kSelectorAISelectTool);
  if (error != kNoErr) {
    moduleError_ =
        fmt::format("{} answered {} when selected", module->name(), host::describeError(error));
  }
}

void LiveSession::changeControl(int32_t itemID, const host::adm::ControlInput& input) {
  if (tool_ == nullptr) throw RequestError(409, "no tool is selected");
  const auto dialogs = host().dialogs().dialogsOf(tool_);
  if (dialogs.empty()) throw RequestError(409, tool_->name() + " has no options palette");
  const host::adm::ChangeResult result =
      host::adm::changeControl(host(), dialogs.front(), itemID, input);
  // A failure maps to 404 when no item matched, and to 400 otherwise.
  if (!result.ok()) {
    throw RequestError(result.item == nullptr ? 404 : 400, result.error);
  }
}

// Pressure and the point are checked before any state changes. Drag, up and cancel need a drag
// under way, and a down first ends any drag still open.
void LiveSession::mouse(MousePhase phase, const PointerInput& input) {
  if (tool_ == nullptr) throw RequestError(409, "no tool is selected");
  if (input.pressure < 0 || input.pressure > kAIMaxToolPressure) {
    throw RequestError(400, "pressure must be 0 to 255");
  }
  const host::DragEvent event{toDocument(input.point), input.modifiers,
                              static_cast<AIToolPressure>(input.pressure)};
  if (phase != MousePhase::Down && !dragging_) {
    throw RequestError(409, "no drag is under way: a drag starts with a mouse down");
  }
  if (phase == MousePhase::Down) endOpenDrag();
  SPErr error = kNoErr;
  const char* what = "";
  switch (phase) {
    case MousePhase::Down:
      dragging_ = true;
      // The history size at the mouse down lets the mouse up tell whether the gesture recorded
      // anything.
      historyAtDown_ = document().historySize();
      what = "mouse down";
      error = host().mouseDown(*tool_, event);
      break;
    case MousePhase::Drag:
      what = "a drag event";
      error = host().mouseDrag(*tool_, event);
      break;
    case MousePhase::Up:
      // dragging_ is cleared before mouseUp is sent, so even a failing up ends the drag for the
      // page.
      dragging_ = false;
      what = "mouse up";
      error = host().mouseUp(*tool_, event);
      if (error == kNoErr && document().historySize() == historyAtDown_) {
        // A gesture that made nothing says so, and why when it can tell.
        notices_.push_back(document().selection().empty()
                               ? "The drag changed nothing: nothing is selected. Select art "
                                 "with the selection tool (V) first."
                               : fmt::format("The drag changed nothing ({} with this selection "
                                             "and these options).",
                                             tool_->name()));
      }
      break;
    case MousePhase::Cancel:
      dragging_ = false;
      what = "a cancelled drag";
      error = host().cancelGesture(*tool_, event);
      break;
  }
  // last_ is what endOpenDrag replays as the mouse up.
  last_ = input;
  if (error != kNoErr) {
    moduleError_ =
        fmt::format("{} answered {} at {}", tool_->name(), host::describeError(error), what);
  }
}

void LiveSession::undo() {
  endOpenDrag();
  if (!document().undoLastStep()) throw RequestError(409, "there is nothing to undo");
}

void LiveSession::redo() {
  endOpenDrag();
  if (!document().redoLastStep()) throw RequestError(409, "there is nothing to redo");
}

// Keeps only the letters, digits, spaces, dots, underscores and hyphens of the file's stem. An
// empty result or one longer than 120 characters becomes "drawing". Example: "my/plan (v2).svg"
// has the stem "plan (v2)", which becomes "plan v2".
void LiveSession::setName(std::string_view fileName) {
  std::string stem = std::filesystem::path(fileName).stem().string();
  std::erase_if(stem, [](char c) {
    return !(std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '.' || c == '_' ||
             c == '-');
  });
  name_ = stem.empty() || stem.size() > 120 ? "drawing" : stem;
}

// The new drawing is parsed and size-checked before the host's document is replaced, so a refused
// open keeps the current drawing, its name and its scene.
void LiveSession::open(std::string_view svgText, std::string_view fileName) {
  endOpenDrag();
  host::io::ImportResult result;
  try {
    result = host::io::importSvgText(svgText);
  } catch (const std::bad_alloc&) {
    throw RequestError(413, "the drawing is too large to open (out of memory)");
  }
  if (!result.ok()) throw RequestError(400, result.error);
  // Drawings that exceed the scene's object or point limits are refused with 413.
  if (const std::string refused = tooLargeForThePage(*result.document); !refused.empty()) {
    throw RequestError(413, refused);
  }
  host().setDocument(std::move(result.document));
  setName(fileName);
  noteOpenWarnings(result.warnings);
  scene_.follow(document());
  sceneReplaced_ = true;
  // The old drawing's memory goes back to the system, not only to the allocator.
  malloc_trim(0);
}

// Example: with 7 warnings the notice lists the first 5 and then "… and 2 more".
void LiveSession::noteOpenWarnings(const std::vector<std::string>& warnings) {
  if (warnings.empty()) return;
  // The first few in full; the terminal of `qvhost run` shows them all.
  constexpr std::size_t kShown = 5;
  std::string text = fmt::format("The drawing opened with {} warning{}:", warnings.size(),
                                 warnings.size() == 1 ? "" : "s");
  for (std::size_t i = 0; i < warnings.size() && i < kShown; ++i) text += "\n" + warnings[i];
  if (warnings.size() > kShown) text += fmt::format("\n… and {} more", warnings.size() - kShown);
  notices_.push_back(std::move(text));
}

// Counts every art that forEach visits and sums their segments. The text is empty when both totals
// are within the page's limits.
std::string LiveSession::tooLargeForThePage(const host::Document& drawing) {
  std::size_t art = 0;
  std::size_t segments = 0;
  drawing.forEach([&](const host::Art& a) {
    ++art;
    segments += a.segments.size();
  });
  if (art <= kMaxSceneArt && segments <= kMaxSceneSegments) return {};
  return fmt::format(
      "the drawing is too large for the page: {} objects and {} points (the page keeps at most "
      "{} objects and {} points); nothing was opened",
      art, segments, kMaxSceneArt, kMaxSceneSegments);
}

// Sets both the seed reported to the page and the seed of the host's random generator.
void LiveSession::setSeed(uint32_t seed) {
  seed_ = seed;
  host().seedRandom(seed);
}

// The index counts entries in the order entriesUnder returns them, which is the order stateParts
// lists them in.
void LiveSession::pickAbout(std::size_t index) {
  endOpenDrag();
  const std::vector<AIMenuItemHandle> entries = host().menus().entriesUnder(kAboutMenuGroup);
  if (index >= entries.size()) {
    throw RequestError(404, fmt::format("the About menu has no entry {}", index));
  }
  const SPErr error = host().pickMenuItem(entries[index]);
  if (error != kNoErr) {
    moduleError_ = fmt::format("the About entry answered {}", host::describeError(error));
  }
}

std::string LiveSession::svgText() const { return host::io::exportSvgText(document()).text; }

std::string LiveSession::pngBytes() const {
  host::io::PngImage image = host::io::renderPng(document(), {1, true});
  if (!image.error.empty()) throw RequestError(409, "no PNG can be made: " + image.error);
  return std::move(image.bytes);
}

void LiveSession::writeJson(std::ostream& out) const { host::io::writeJson(out, document()); }

std::string LiveSession::picturePng(uint32_t slot, uint32_t generation, double scale) const {
  // A handle whose slot and generation no longer match any art gives 404.
  const host::Art* art = document().find(host::ArtStore::handleFor(slot, generation));
  if (art == nullptr)
    throw RequestError(404, fmt::format("there is no art {}/{}", slot, generation));
  const std::array<AIReal, 4> area = pictureArea(document(), *art);
  if (!(scale > 0) || !std::isfinite(scale)) throw RequestError(400, "the scale must be above 0");
  if (!(area[2] > 0 && area[3] > 0)) throw RequestError(404, "that art covers nothing");
  // At least a pixel a side, and at most 4096: a picture shown larger is scaled up.
  scale = std::max({scale, 1.0 / area[2], 1.0 / area[3]});
  scale = std::min(scale, 4096 / std::max<double>(area[2], area[3]));
  host::io::PngImage image = host::io::renderArtPng(document(), *art, area, scale);
  if (!image.error.empty()) throw RequestError(409, "no picture can be made: " + image.error);
  return std::move(image.bytes);
}

// Empty when no tool has that number, its icon is not found, or the icon is not a PNG.
std::string LiveSession::toolIcon(int32_t number) const {
  for (const host::Tool& tool : host().tools().tools()) {
    if (tool.number != number) continue;
    const host::Icon* icon = host().icons().find(tool.icon);
    if (icon == nullptr || icon->type != kADMPNGIconType) return {};
    return {icon->bytes.begin(), icon->bytes.end()};
  }
  return {};
}

}  // namespace qv::app
