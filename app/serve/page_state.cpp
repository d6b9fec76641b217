// Builds the JSON the page draws the toolbox, the options palette and the selection from.
#include "page_state.h"

#include "adm/control_lookup.h"
#include "adm/dialog_view.h"
#include "hit_test.h"

namespace qv::app {

namespace {

using nlohmann::json;

// A dialog rectangle as [left, top, right, bottom], copied without any flip of axes.
json rectJson(const ADMRect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

// Every item gets these shared fields first. The switch below adds a value only for kinds that
// hold one, so a label or a push button carries none.
json itemJson(const host::adm::ItemView& view) {
  const host::adm::Item& item = view.item;
  json out = {{"id", item.id},
              {"kind", host::adm::kindName(item.kind)},
              {"rect", rectJson(item.rect)},
              {"text", item.text},
              {"label", view.label},
              {"enabled", item.enabled}};
  switch (item.kind) {
    case host::adm::ItemKind::SpinEdit:
      out["value"] = item.number.value();
      out["min"] = item.number.min();
      out["max"] = item.number.max();
      out["precision"] = item.precision;
      break;
    case host::adm::ItemKind::CheckBox:
      out["value"] = item.checked;
      break;
    // A popup's value is the id of its selected entry. It is null when no entry is selected, and
    // the last selected one when several are.
    case host::adm::ItemKind::Popup: {
      json entries = json::array();
      out["value"] = nullptr;
      for (const host::adm::EntryView& entry : view.entries) {
        entries.push_back({{"id", entry.id}, {"text", entry.text}});
        if (entry.selected) out["value"] = entry.id;
      }
      out["entries"] = std::move(entries);
      break;
    }
    case host::adm::ItemKind::Label:
    case host::adm::ItemKind::PushButton:
      break;
  }
  return out;
}

}  // namespace

json toolsJson(host::Host& host) {
  json tools = json::array();
  // Every tool is listed, whether or not its icon is found. "icon" is true only for a found PNG
  // icon, and a tool without an owner gets an empty plug-in name.
  for (const host::Tool& tool : host.tools().tools()) {
    const host::Icon* icon = host.icons().find(tool.icon);
    tools.push_back({{"number", tool.number},
                     {"name", tool.name},
                     {"title", tool.title},
                     {"tooltip", tool.tooltip},
                     {"plugin", tool.owner != nullptr ? tool.owner->name() : ""},
                     {"icon", icon != nullptr && icon->type == kADMPNGIconType}});
  }
  return tools;
}

json paletteJson(const host::Host& host, const host::PluginModule* module) {
  // Each lookup that finds nothing returns null: no module, a module without dialogs, or a dialog
  // the view cannot be built for. Only the module's first dialog is shown.
  if (module == nullptr) return nullptr;
  const auto dialogs = host.dialogs().dialogsOf(module);
  if (dialogs.empty()) return nullptr;
  const std::optional<host::adm::DialogView> view =
      host::adm::describeDialog(host.dialogs(), dialogs.front());
  if (!view) return nullptr;
  json items = json::array();
  for (const host::adm::ItemView& item : view->items) {
    // Hidden items are dropped here, while the dialog's own visibility is still reported below.
    if (item.item.visible) items.push_back(itemJson(item));
  }
  return {{"title", view->dialog.title},
          {"bounds", rectJson(view->dialog.bounds)},
          {"visible", view->dialog.visible},
          {"items", std::move(items)}};
}

namespace {

// Calls `outline(x, y, width, height)` for each selected top-level art and `anchor(x, y,
// selected)` for the anchors of selected paths, at most `maxAnchors`; SVG units.
template <typename Outline, typename Anchor>
void visitSelection(const host::Document& document, std::size_t maxAnchors, Outline outline,
                    Anchor anchor) {
  // Document y grows upward and SVG y grows downward. So y is the height minus the top edge, and
  // the box's height is top minus bottom. In a 100-unit document, left 10, top 80, right 30,
  // bottom 60 gives [10, 20, 20, 20].
  const AIReal height = document.height();
  for (const host::Layer& layer : document.layers()) {
    for (const host::Art* art : layer.art) {
      if (!art->selected) continue;
      const host::Bounds bounds = document.bounds(*art);
      if (bounds.empty) continue;
      const AIRealRect& r = bounds.rect;
      outline(r.left, height - r.top, r.right - r.left, r.top - r.bottom);
    }
  }
  // The count is shared by all selected paths. Once it reaches maxAnchors, later paths are still
  // visited but add nothing.
  std::size_t anchors = 0;
  forEachSelectedPath(document, [&](const host::Art& path) {
    for (std::size_t i = 0; i < path.segments.size() && anchors < maxAnchors; ++i, ++anchors) {
      const AIRealPoint p = path.segments[i].p;
      // An anchor counts as selected only when its point itself is selected, tested by equality
      // with kSegmentPointSelected.
      anchor(p.h, height - p.v, path.segmentSelected(i) == kSegmentPointSelected);
    }
  });
}

}  // namespace

json selectionJson(const host::Document& document, std::size_t maxAnchors) {
  json outlines = json::array();
  json anchors = json::array();
  visitSelection(
      document, maxAnchors,
      [&](AIReal x, AIReal y, AIReal w, AIReal h) {
        outlines.push_back({x, y, w, h});
      },
      [&](AIReal x, AIReal y, bool on) {
        anchors.push_back({x, y, on});
      });
  return {{"outlines", std::move(outlines)}, {"anchors", std::move(anchors)}};
}

std::size_t selectionHash(const host::Document& document, std::size_t maxAnchors) {
  // FNV-1a's 64-bit offset basis and prime, applied to std::hash of each value rather than to raw
  // bytes.
  std::size_t hash = 0xcbf29ce484222325ull;
  const auto mix = [&hash](float v) { hash = (hash ^ std::hash<float>{}(v)) * 0x100000001b3ull; };
  visitSelection(
      document, maxAnchors,
      [&](AIReal x, AIReal y, AIReal w, AIReal h) {
        // A marker before each outline, so outline numbers and anchor numbers enter the hash as
        // distinguishable sequences.
        mix(1e30f);
        for (const AIReal v : {x, y, w, h}) mix(v);
      },
      [&](AIReal x, AIReal y, bool on) {
        mix(x);
        mix(y);
        // The selection flag enters as 0 or 1, so selecting or deselecting an anchor changes the
        // hash.
        mix(on ? 1 : 0);
      });
  return hash;
}

}  // namespace qv::app
