// A host in the middle of a copy-tool gesture, for the drag-event benchmarks: the copy tool's
// module loaded and its tool selected, the palette set as a person sets it, `objects` selected
// closed 16-point paths in a block, and a mouse down; each drag() is one drag event to the
// other of two end points, so that an event without a trail undoes the one before it.
#pragma once

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "AIArt.h"
#include "shell/control_change.h"
#include "shell/host.h"
#include "suites/all_suites.h"

namespace qv::bench {

constexpr int kSegments = 16;
// Bytes one member writes: a new art record with its segments and their selection states,
// then the transform rewrites the segments.
constexpr int64_t kMemberBytes =
    sizeof(qv::host::Art) + kSegments * (2 * sizeof(AIPathSegment) + sizeof(int16_t));

using PaletteSettings =
    std::vector<std::pair<qv::host::adm::ControlRef, qv::host::adm::ControlInput>>;

// The common options at their off values: nothing restyles a member, keeps earlier events'
// copies or skips events (all off by default; set so that a changed default cannot change
// what is measured).
inline const PaletteSettings& stylingOff() {
  static const PaletteSettings settings = {
      {"Fill color - Ignore", std::string(" Fill color - Ignore")},
      {"Stroke color - Ignore", std::string(" Stroke color - Ignore")},
      {"Pattern / tile - Ignore", std::string(" Pattern / tile - Ignore")},
      {"Scaling line width - ignore", std::string(" Scaling line width - ignore")},
      {"Place above", std::string(" Place above")},
      {"Slowdown", 0.0},
      {"Layer", false},
      {"Blend [R]", false},
      {"Opacity [R]", false},
      {"Pressure", false},
      {"Width [R]", false},
  };
  return settings;
}

// What each selected object is: a path, or a compound path of two such paths (the host then
// lists the compound path and both its paths as selected).
enum class Objects { Paths, CompoundPaths };

class ToolGesture {
 public:
  // `unselected` more paths lie below the selected objects in the same layer.
  ToolGesture(benchmark::State& state, const PaletteSettings& palette, int objects,
              Objects kind = Objects::Paths, int unselected = 0)
      : objects_(objects),
        kind_(kind),
        unselected_(unselected),
        host_(qv::host::registerAllSuites) {
    const qv::host::LoadResult load = host_.loadModule(QV_PLUGINS_DIR "/QV17_Tessaly1.so");
    if (load.module == nullptr) {
      state.SkipWithError(("cannot load the copy tool: " + load.error).c_str());
      return;
    }
    module_ = load.module;
    host_.startAll();
    addPaths();
    if (host_.sendTool(*module_, kSelectorAISelectTool) != kNoErr) {
      state.SkipWithError("selecting the tool failed");
      return;
    }
    const auto dialogs = host_.dialogs().dialogsOf(module_);
    if (dialogs.empty()) {
      state.SkipWithError("the tool made no palette");
      return;
    }
    for (const PaletteSettings* settings : {&stylingOff(), &palette}) {
      for (const auto& [control, input] : *settings) {
        const auto result = qv::host::adm::changeControl(host_, dialogs.front(), control, input);
        if (!result.ok()) {
          state.SkipWithError(result.error.c_str());
          return;
        }
      }
    }
    ready_ = mouseDown() == kNoErr;
    if (!ready_) state.SkipWithError("mouse down failed");
  }
  ~ToolGesture() {
    if (ready_) mouseUp();
  }
  ToolGesture(const ToolGesture&) = delete;
  ToolGesture& operator=(const ToolGesture&) = delete;

  bool ready() const { return ready_; }
  SPErr mouseDown() { return host_.mouseDown(*module_, {kStart}); }
  SPErr mouseUp() { return host_.mouseUp(*module_, {far_ ? kFar : kNear}); }
  // One drag event, to the other end point than the last one.
  SPErr drag() {
    far_ = !far_;
    return host_.mouseDrag(*module_, {far_ ? kFar : kNear});
  }
  // Takes back the last gesture, as the host's undo does.
  bool undo() { return host_.document().undoLastStep(); }
  std::size_t artCount() {
    std::size_t count = 0;
    host_.document().forEach([&count](const qv::host::Art&) { ++count; });
    return count;
  }

 private:
  static constexpr AIRealPoint kStart{50, 50};
  static constexpr AIRealPoint kNear{450, 420};
  static constexpr AIRealPoint kFar{480, 460};

  // Closed 16-point paths of radius 8 (a compound path: with a second of radius 4 inside),
  // ten to a row 20 apart, all selected.
  void addPaths() {
    qv::host::Document& document = host_.document();
    for (int k = 0; k < unselected_; ++k) addCircle({-100, -100}, 8, {});
    for (int k = 0; k < objects_; ++k) {
      const AIRealPoint centre{static_cast<AIReal>(20 + 20 * (k % 10)),
                               static_cast<AIReal>(20 + 20 * (k / 10))};
      if (kind_ == Objects::Paths) {
        document.select(addCircle(centre, 8, {}), true);
        continue;
      }
      qv::host::Art& compound = document.create(kCompoundPathArt);
      for (const AIReal radius : {8.0f, 4.0f}) {
        addCircle(centre, radius, qv::host::Container{nullptr, &compound});
      }
      document.select(compound, true);
    }
  }
  qv::host::Art& addCircle(AIRealPoint centre, AIReal radius, qv::host::Container where) {
    qv::host::Art& path = host_.document().create(kPathArt, where);
    for (int i = 0; i < kSegments; ++i) {
      const double angle = 2 * M_PI * i / kSegments;
      const AIRealPoint p{centre.h + static_cast<AIReal>(radius * std::cos(angle)),
                          centre.v + static_cast<AIReal>(radius * std::sin(angle))};
      path.segments.push_back({p, p, p, true});
    }
    path.segmentSelection.assign(kSegments, kSegmentNotSelected);
    path.closed = true;
    return path;
  }

  int objects_;
  Objects kind_;
  int unselected_;
  qv::host::Host host_;
  qv::host::PluginModule* module_ = nullptr;
  bool ready_ = false;
  bool far_ = false;
};

}  // namespace qv::bench
