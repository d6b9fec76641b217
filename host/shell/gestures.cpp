// A gesture with a module's tool as the host drives it: mouse down opens the document's undo
// journal, each drag event is one step that is rolled back when the module answers it with an
// error, mouse up keeps the gesture as one step of the undo history, a cancel takes it all back.
// Touches the document's journal and the tracker state the suites report.
#include <new>

#include "AITool.h"
#include "shell/host.h"

namespace qv::host {

namespace {
AIToolHandle toolOf(ToolRegistry& tools, const PluginModule& module) {
  for (const Tool& tool : tools.tools()) {
    if (tool.owner == &module) return tool.handle;
  }
  return nullptr;
}
}  // namespace

SPErr Host::mouseDown(PluginModule& module, const DragEvent& event) {
  try {
    document_->beginGesture();
  } catch (const std::bad_alloc&) {
    return kSPOutOfMemoryError;  // no gesture: the module is not told of one
  }
  phase_ = GesturePhase::MouseDown;
  modifiers_ = event.modifiers;
  return sendTool(module, kSelectorAIToolMouseDown, event.point, event.pressure,
                  toolOf(tools_, module));
}

SPErr Host::mouseDrag(PluginModule& module, const DragEvent& event) {
  phase_ = GesturePhase::Drag;
  modifiers_ = event.modifiers;
  // A drag event the module answers with an error leaves the document as it was before it.
  document_->beginEvent();
  const SPErr error = sendTool(module, kSelectorAIToolMouseDrag, event.point, event.pressure,
                               toolOf(tools_, module));
  if (error != kNoErr) {
    document_->rollbackEvent();
  } else {
    document_->endEvent();
  }
  return error;
}

SPErr Host::mouseUp(PluginModule& module, const DragEvent& event) {
  return finishGesture(module, event, true);
}

SPErr Host::cancelGesture(PluginModule& module, const DragEvent& event) {
  return finishGesture(module, event, false);
}

SPErr Host::finishGesture(PluginModule& module, const DragEvent& event, bool keep) {
  phase_ = GesturePhase::MouseUp;
  modifiers_ = event.modifiers;
  // A cancelled gesture's mouse up lets the module go of what it holds as at any other; what
  // it changes then is journaled too, and taken back with the rest.
  const SPErr error =
      sendTool(module, kSelectorAIToolMouseUp, event.point, event.pressure, toolOf(tools_, module));
  if (!keep) document_->revertGesture();
  document_->endGesture();
  phase_ = GesturePhase::None;
  modifiers_ = 0;
  return error;
}

}  // namespace qv::host
