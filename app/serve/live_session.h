// One document open in the page, and what a person does to it there: select with the host's own
// tools, pick a plug-in tool, change its palette, drag, undo and redo, open and download, pick
// an About entry. Every action goes through the host as the platform would drive the modules;
// a request that cannot be carried out throws RequestError and leaves the document as it was.
// Not thread-safe: the server calls it under one lock.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/host_session.h"
#include "scene_stream.h"
#include "shell/control_change.h"

namespace qv::app {

// A request the session refuses: `status` is the HTTP status that says why (400 malformed,
// 404 unknown, 409 not now).
struct RequestError : std::runtime_error {
  RequestError(int code, const std::string& message) : std::runtime_error(message), status(code) {}
  int status;
};

// Cancel ends a drag with nothing kept (Escape).
enum class MousePhase { Down, Drag, Up, Cancel };

// A pointer position as the page sends it: SVG user units (y down), keys, pen pressure 0-255.
struct PointerInput {
  AIRealPoint point{};
  int32_t modifiers = 0;
  int32_t pressure = 0;
};

// Which set of anchor points or art a selection click or marquee changes.
enum class SelectionTool { Objects, Points };

class LiveSession {
 public:
  explicit LiveSession(HostSession session);
  // Shown with the next answer, once: what opening a drawing left out or changed.
  void noteOpenWarnings(const std::vector<std::string>& warnings);

  // The answer to every request: a message (docs/serve.md) of the page's state as JSON (the
  // document's size and undo depth, selection, tools, the current tool's palette, About
  // entries, seed) and the drawing's scene stream, under a version number that counts answers.
  // `whole`: all of it, for a page that starts or missed an answer; otherwise only what changed
  // since the last answer (the state's parts that differ, the scene's changed items). The
  // alerts shown since the last answer come with either.
  std::string answer(bool whole);

  // A click at `point` (SVG units): the art or anchor under it alone, or added or taken away
  // with `extend` (Shift); nothing there clears the selection unless extending.
  void clickSelect(SelectionTool tool, AIRealPoint point, bool extend);
  // A marquee from corner to corner (SVG units).
  void marqueeSelect(SelectionTool tool, AIRealPoint from, AIRealPoint to, bool extend);

  // Selects plug-in tool `number` (the host's tool number), deselecting the one before.
  void chooseTool(int32_t number);
  // Changes control `itemID` of the current tool's palette as a person would.
  void changeControl(int32_t itemID, const host::adm::ControlInput& input);
  // One pointer event of a drag with the current tool.
  void mouse(MousePhase phase, const PointerInput& input);
  // A drag the page left open (it lost the pointer, a key switched tools, the tab closed or
  // reloaded) is ended with a mouse up at its last point; nothing when no drag is open. Every
  // other action does this first.
  void endOpenDrag();

  void undo();
  void redo();
  // Replaces the document by SVG text; unreadable text changes nothing.
  void open(std::string_view svgText, std::string_view fileName = {});
  // The name downloads take ("drawing" until a file is opened): a file name's stem, with only
  // letters, digits, spaces and ._- kept.
  const std::string& name() const { return name_; }
  void setName(std::string_view fileName);
  void setSeed(uint32_t seed);
  // Picks entry `index` of the About menu (as listed in state()).
  void pickAbout(std::size_t index);

  // Why the page cannot keep `drawing` (more than kMaxSceneArt objects or kMaxSceneSegments
  // points); "" when it can.
  static std::string tooLargeForThePage(const host::Document& drawing);

  std::string svgText() const;
  std::string pngBytes() const;
  // The JSON dump written to `out` as it is made: a download of any size holds one art's text.
  void writeJson(std::ostream& out) const;
  // The host's drawing of the picture item in `slot` of `generation` (scene_stream.h) at
  // `scale` pixels per unit, as PNG bytes; 404 when that art is gone.
  std::string picturePng(uint32_t slot, uint32_t generation, double scale) const;
  // The PNG bytes of tool `number`'s icon; empty when it has none the page can show.
  std::string toolIcon(int32_t number) const;
  // The version of the last answer: a page holding another one is behind.
  uint64_t version() const { return version_; }

 private:
  host::Host& host() const { return *session_.host; }
  host::Document& document() const { return host().document(); }
  AIRealPoint toDocument(AIRealPoint svg) const;

  nlohmann::json takeAlerts();
  nlohmann::json currentToolNumber() const;

  // Everything but the selection, the alerts and the scene, each part as JSON.
  nlohmann::json stateParts();

  HostSession session_;
  SceneStream scene_;
  bool sceneReplaced_ = true;  // the next answer carries the whole scene
  uint64_t version_ = 0;
  std::map<std::string, std::string, std::less<>> sentParts_;  // as last answered
  std::size_t sentSelection_ = 0;                              // selectionHash, as last answered
  host::PluginModule* tool_ = nullptr;
  bool dragging_ = false;
  std::size_t historyAtDown_ = 0;     // undo steps when the drag under way began
  std::vector<std::string> notices_;  // shown with the next answer, once
  std::string name_ = "drawing";
  PointerInput last_{};  // the last pointer event of the drag under way
  uint32_t seed_;
  std::string moduleError_;  // a module's error answer, shown with the alerts
  std::size_t shown_ = 0;
};

}  // namespace qv::app
