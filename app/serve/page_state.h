// The parts of the page's state that describe the host rather than change it: the tool
// palette's buttons, the current tool's options palette as the dialog manager holds it, the
// selection's outlines and anchor points. Reads the host only.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "shell/host.h"

namespace qv::app {

// Every plug-in tool: number, name, title, tooltip, its module and whether it has an icon.
nlohmann::json toolsJson(host::Host& host);

// The first dialog `module` holds, with every visible item at its rectangle: kind, text, the
// label a person reads, enabled state and value (a spin edit's range and decimals, a popup's
// entries); null when the module has none.
nlohmann::json paletteJson(const host::Host& host, const host::PluginModule* module);

// Selected top-level art as outlines ([x, y, width, height] in SVG units), and the anchors of
// selected paths with their selection state, at most `maxAnchors` of them.
nlohmann::json selectionJson(const host::Document& document, std::size_t maxAnchors);
// A hash of what selectionJson gives, made without building it: whether the selection the page
// shows changed, at a fraction of the cost when selected paths have many anchors.
std::size_t selectionHash(const host::Document& document, std::size_t maxAnchors);

}  // namespace qv::app
