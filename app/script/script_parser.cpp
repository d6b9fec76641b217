// Reads qvhost scripts from JSON into Script, checking every value before anything runs.
// Touches nothing but the script file.
#include <cerrno>
#include <cfloat>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "ADMTypes.h"
#include "document/document.h"
#include "script.h"

namespace qv::app {

namespace {

using nlohmann::json;

// A fault in the script: the message says where.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& where, const std::string& what) {
  // Every check in the parser ends here; the throw unwinds the whole parse and parseScript turns
  // it into ScriptLoad::error, so a script either loads whole or not at all.
  throw ScriptError(where + ": " + what);
}

// A number the document can hold: finite within single precision.
AIReal number(const json& value, const std::string& where) {
  if (!value.is_number()) fail(where, "expected a number, got " + value.dump());
  const double number = value.get<double>();
  // Checked while still a double, so 1e39 is refused here instead of being narrowed; numbers
  // beyond double range never get this far because json::parse refuses them.
  if (!std::isfinite(number) || std::fabs(number) > FLT_MAX) {
    fail(where, "expected a finite number of at most 3.4e38, got " + value.dump());
  }
  return static_cast<AIReal>(number);
}

// A whole number from `low` to `high`, checked before it is narrowed.
int64_t whole(const json& value, int64_t low, int64_t high, const std::string& where) {
  // nlohmann::json reads a non-negative integer as unsigned and a negative one as signed, so each
  // kind is compared in its own type before narrowing; a value written as 3.0 is a float and is
  // refused, and 4294967296 fails the seed's uint32 range.
  const bool fits = (value.is_number_unsigned() && value.get<uint64_t>() <= uint64_t(high)) ||
                    (value.is_number_integer() && !value.is_number_unsigned() &&
                     value.get<int64_t>() >= low && value.get<int64_t>() <= high);
  if (!fits) {
    fail(where, "a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                    " expected, got " + value.dump());
  }
  return value.is_number_unsigned() ? static_cast<int64_t>(value.get<uint64_t>())
                                    : value.get<int64_t>();
}

// Refuses any key but `allowed`: a misspelt key would otherwise change the meaning silently.
void onlyKeys(const json& object, std::initializer_list<const char*> allowed,
              const std::string& where) {
  // Fails on the first key not in `allowed`, listing the allowed ones in the order given, e.g.
  // "unknown setting "evnts" (settings here: points, from, to, events, keys, pressure)".
  for (const auto& item : object.items()) {
    bool known = false;
    for (const char* key : allowed) known = known || item.key() == key;
    if (known) continue;
    std::string list;
    for (const char* key : allowed) list += std::string(list.empty() ? "" : ", ") + key;
    fail(where, "unknown setting \"" + item.key() + "\" (settings here: " + list + ")");
  }
}

AIRealPoint point(const json& value, const std::string& where) {
  // Exactly two elements, each passing the same finite check as any other number.
  if (!value.is_array() || value.size() != 2) fail(where, "expected [x, y], got " + value.dump());
  return {number(value[0], where), number(value[1], where)};
}

int32_t keys(const json& value, const std::string& where) {
  if (!value.is_array()) fail(where, "expected a list of keys like [\"shift\"]");
  int32_t modifiers = 0;
  for (const json& key : value) {
    // A key that is not text is shown in its JSON form, so [3] reports "unknown key 3".
    const std::string name = key.is_string() ? key.get<std::string>() : key.dump();
    if (name == "shift") {
      // The flags are OR'd, so naming a key twice is the same as naming it once.
      modifiers |= kADMShiftKeyModifier;
    } else if (name == "alt") {
      modifiers |= kADMAltKeyModifier;
    } else if (name == "ctrl") {
      modifiers |= kADMCtrlKeyModifier;
    } else {
      fail(where, "unknown key " + name + " (keys are shift, alt, ctrl)");
    }
  }
  return modifiers;
}

// Keys for every drag event: one list for all, or one list per event.
std::vector<int32_t> keysPerEvent(const json& drag, std::size_t events, const std::string& where) {
  std::vector<int32_t> result(events, 0);
  if (!drag.contains("keys")) return result;
  const json& value = drag["keys"];
  // A list whose first element is itself a list is read as one list per event, e.g. [["shift"],
  // []] for two events; an empty list falls through to the single-list case and gives no keys to
  // any event.
  if (value.is_array() && !value.empty() && value[0].is_array()) {
    // `events` counts the moves after the mouse down, so the per-event lists leave the mouse down
    // out.
    if (value.size() != events) {
      fail(where, "keys: " + std::to_string(value.size()) + " lists for " + std::to_string(events) +
                      " drag events");
    }
    for (std::size_t i = 0; i < events; ++i) result[i] = keys(value[i], where + " keys");
    return result;
  }
  // One list given once applies to every move event alike.
  std::fill(result.begin(), result.end(), keys(value, where + " keys"));
  return result;
}

std::vector<int32_t> pressurePerEvent(const json& drag, std::size_t events,
                                      const std::string& where) {
  std::vector<int32_t> result(events, 0);
  if (!drag.contains("pressure")) return result;
  auto one = [&](const json& value) {
    const AIReal p = number(value, where + " pressure");
    if (p < 0 || p > 255) fail(where + " pressure", "must be 0 to 255");
    // 0 to 255 is checked before the cast, which then truncates toward zero: 127.9 becomes 127.
    return static_cast<int32_t>(p);
  };
  const json& value = drag["pressure"];
  if (value.is_array()) {
    if (value.size() != events) fail(where, "pressure: one value per drag event expected");
    for (std::size_t i = 0; i < events; ++i) result[i] = one(value[i]);
  } else {
    std::fill(result.begin(), result.end(), one(value));
  }
  return result;
}

DragStep parseDrag(const json& drag, const std::string& where) {
  if (!drag.is_object()) fail(where, "expected {\"from\", \"to\", \"events\"} or {\"points\"}");
  std::vector<AIRealPoint> points;
  if (drag.contains("points")) {
    const json& list = drag["points"];
    // At least two points: the first is the mouse down, and there must be at least one move after
    // it.
    if (!list.is_array() || list.size() < 2) fail(where, "points: at least two points expected");
    for (const json& p : list) points.push_back(point(p, where + " points"));
  } else {
    if (!drag.contains("from") || !drag.contains("to")) fail(where, "needs from and to, or points");
    const AIRealPoint from = point(drag["from"], where + " from");
    const AIRealPoint to = point(drag["to"], where + " to");
    const AIReal count = drag.contains("events") ? number(drag["events"], where + " events") : 1;
    // The comparison with the int cast refuses fractions such as 2.5; the range check comes first
    // so the cast only sees values that fit an int.
    if (count < 1 || count > 100000 || count != static_cast<int>(count)) {
      fail(where + " events", "a whole number from 1 to 100000 expected");
    }
    const int events = static_cast<int>(count);
    points.push_back(from);
    // Evenly spaced points after `from`: from [0,0] to [10,0] with events 2 gives [0,0], [5,0],
    // [10,0], the last computed with t = 1.
    for (int k = 1; k <= events; ++k) {
      const AIReal t = static_cast<AIReal>(k) / static_cast<AIReal>(events);
      points.push_back({from.h + (to.h - from.h) * t, from.v + (to.v - from.v) * t});
    }
  }
  // Checked after the points are read, so a bad point is reported before an unknown key.
  onlyKeys(drag, {"points", "from", "to", "events", "keys", "pressure"}, where);
  const std::size_t events = points.size() - 1;
  const auto modifiers = keysPerEvent(drag, events, where);
  const auto pressure = pressurePerEvent(drag, events, where);
  DragStep step;
  // The mouse down carries no keys and the pressure of the first move; events is at least 1 here
  // since at least two points were required.
  step.events.push_back({points[0], 0, events > 0 ? pressure[0] : 0});
  for (std::size_t i = 0; i < events; ++i) {
    step.events.push_back({points[i + 1], modifiers[i], pressure[i]});
  }
  return step;
}

SelectStep parseSelect(const json& value, const std::string& where) {
  SelectStep step;
  // "none", like an empty list of ids, leaves the step with all false and no ids.
  if (value.is_string() && value.get<std::string>() == "all") {
    step.all = true;
  } else if (value.is_string() && value.get<std::string>() == "none") {
  } else if (value.is_array()) {
    for (const json& id : value) {
      if (!id.is_string()) fail(where, "ids are strings, got " + id.dump());
      step.ids.push_back(id.get<std::string>());
    }
  } else if (value.is_object() && value.contains("id") && value["id"].is_string()) {
    onlyKeys(value, {"id", "points"}, where);
    step.ids.push_back(value["id"].get<std::string>());
    if (value.contains("points")) {
      if (!value["points"].is_array()) fail(where, "points: a list of segment indexes expected");
      // An empty list is stored even when "points" is [], so an empty list (no points selected)
      // stays distinct from no "points" key (the whole path).
      step.points.emplace();
      for (const json& index : value["points"]) {
        step.points->push_back(static_cast<int>(
            whole(index, 0, std::numeric_limits<int32_t>::max(), where + " points")));
      }
    }
  } else {
    fail(where, "expected \"all\", \"none\", a list of ids, or {\"id\", \"points\"}");
  }
  return step;
}

SetStep parseSet(const json& value, const std::string& where) {
  if (!value.is_object() || !value.contains("control")) {
    fail(where, "expected {\"control\": label or item ID, \"value\": ...}");
  }
  onlyKeys(value, {"control", "value"}, where);
  SetStep step;
  const json& control = value["control"];
  // Only a JSON integer counts as an item ID; its text is kept in `control` as well, so messages
  // can name it either way, and 5.0 is refused by the last branch.
  if (control.is_number_integer()) {
    step.itemID = static_cast<int32_t>(
        whole(control, 0, std::numeric_limits<int32_t>::max(), where + " control"));
    step.control = std::to_string(*step.itemID);
  } else if (control.is_string()) {
    step.control = control.get<std::string>();
  } else {
    fail(where, "control: a label or an item ID expected");
  }
  // Without a value the control is pressed, as a person presses a push button.
  if (!value.contains("value")) return step;
  const json& v = value["value"];
  if (v.is_boolean()) {
    step.value = v.get<bool>();
  } else if (v.is_number()) {
    // Numbers take the same finite, single-precision check as coordinates before being widened
    // back to double.
    step.value = static_cast<double>(number(v, where + " value"));
  } else if (v.is_string()) {
    step.value = v.get<std::string>();
  } else {
    fail(where, "value: a number, true/false or a popup entry expected");
  }
  return step;
}

AIColor swatchColor(const json& value, const std::string& where) {
  auto components = [&](const char* key, std::size_t count) {
    const json& list = value[key];
    if (!list.is_array() || list.size() != count) {
      fail(where, std::string(key) + ": " + std::to_string(count) + " components expected");
    }
    std::vector<AIReal> result;
    for (const json& c : list) result.push_back(number(c, where + " " + key));
    return result;
  };
  // Unknown keys are refused first; among the colour keys the first present in the order gray,
  // rgb, cmyk, none wins, so {"gray": 0.5, "rgb": [...]} gives gray.
  onlyKeys(value, {"name", "gray", "rgb", "cmyk", "none"}, where);
  if (value.contains("gray")) return host::grayColor(number(value["gray"], where + " gray"));
  if (value.contains("rgb")) {
    const auto c = components("rgb", 3);
    return host::rgbColor(c[0], c[1], c[2]);
  }
  if (value.contains("cmyk")) {
    const auto c = components("cmyk", 4);
    return host::cmykColor(c[0], c[1], c[2], c[3]);
  }
  // Only the presence of "none" matters; its value is not read.
  if (value.contains("none")) return host::noColor();
  // fail never returns, so the function needs no return after it.
  fail(where, "a swatch has gray, rgb, cmyk or none");
}

Script parse(const json& root, const std::filesystem::path& folder) {
  if (!root.is_object()) fail("script", "a JSON object expected");
  Script script;
  script.folder = folder;
  // nlohmann::json keeps object keys sorted, so the top-level keys are handled in that order
  // rather than as written.
  for (const auto& [key, value] : root.items()) {
    if (key == "document") {
      if (value.is_string()) {
        // Taken from the script's folder; an absolute name replaces that folder, as
        // std::filesystem's operator/ does.
        script.svg = folder / value.get<std::string>();
      } else if (value.is_object() && value.contains("width") && value.contains("height")) {
        onlyKeys(value, {"width", "height"}, "document");
        script.width = number(value["width"], "document width");
        script.height = number(value["height"], "document height");
        // Both sides must lie in (0, 1000000]; a zero or negative size is refused.
        if (script.width <= 0 || script.height <= 0 || script.width > 1e6 || script.height > 1e6) {
          fail("document", "width and height must be positive (at most 1000000)");
        }
      } else {
        fail("document", "an SVG file name or {\"width\", \"height\"} expected");
      }
    } else if (key == "seed") {
      script.seed =
          static_cast<uint32_t>(whole(value, 0, std::numeric_limits<uint32_t>::max(), "seed"));
    } else if (key == "pressure") {
      if (!value.is_boolean()) fail("pressure", "true or false expected");
      script.pressure = value.get<bool>();
    } else if (key == "swatches") {
      if (!value.is_array()) fail("swatches", "a list expected");
      std::vector<Swatch> swatches;
      for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string where = "swatch " + std::to_string(i + 1);
        if (!value[i].is_object()) fail(where, "an object expected");
        // A swatch without a name gets an empty one.
        const json& name = value[i].contains("name") ? value[i]["name"] : json("");
        if (!name.is_string()) fail(where + " name", "a text expected, got " + name.dump());
        swatches.push_back({name.get<std::string>(), swatchColor(value[i], where)});
      }
      script.swatches = std::move(swatches);
    } else if (key == "steps") {
      if (!value.is_array()) fail("steps", "a list expected");
      // This counter hides the function number() for the rest of the steps branch.
      int number = 0;
      for (const json& entry : value) {
        ++number;
        // One key per step, e.g. {"drag": {...}}; the key names the step kind and its value is the
        // body.
        if (!entry.is_object() || entry.size() != 1) {
          fail("step " + std::to_string(number), "each step is an object with one key");
        }
        const std::string kind = entry.begin().key();
        const json& body = entry.begin().value();
        const std::string where = "step " + std::to_string(number) + " (" + kind + ")";
        if (kind == "select") {
          script.steps.emplace_back(parseSelect(body, where));
        } else if (kind == "tool") {
          if (!body.is_string()) fail(where, "a plug-in name expected");
          script.steps.emplace_back(ToolStep{body.get<std::string>()});
        } else if (kind == "set") {
          script.steps.emplace_back(parseSet(body, where));
        } else if (kind == "drag") {
          script.steps.emplace_back(parseDrag(body, where));
        } else if (kind == "undo") {
          // Only the literal true is accepted; false, 1 or {} are refused.
          if (body != json(true)) fail(where, "true expected (undoes the last gesture)");
          script.steps.emplace_back(UndoStep{});
        } else if (kind == "save") {
          // The extension check below is case-sensitive, so "out.SVG" is refused here too.
          if (!body.is_string() || body.get<std::string>().empty())
            fail(where, "a file name expected");
          const std::filesystem::path file = body.get<std::string>();
          const std::string extension = file.extension().string();
          if (extension != ".svg" && extension != ".png" && extension != ".json") {
            fail(where, "the file name must end in .svg, .png or .json");
          }
          script.steps.emplace_back(SaveStep{file});
        } else {
          fail("step " + std::to_string(number),
               "unknown step " + kind + " (steps are select, tool, set, drag, undo, save)");
        }
        // Kept parallel to `steps`, index for index, holding each step's 1-based position in the
        // list.
        script.stepLines.push_back(number);
      }
    } else {
      fail("script", "unknown key " + key);
    }
  }
  return script;
}

}  // namespace

const char* stepName(const Step& step) {
  // The names follow the order of the Step variant's alternatives, which index() counts;
  // reordering one without the other mislabels steps.
  static constexpr const char* kNames[] = {"select", "tool", "set", "drag", "undo", "save"};
  return kNames[step.index()];
}

ScriptLoad parseScript(const std::string& text, const std::filesystem::path& folder) {
  ScriptLoad load;
  try {
    // json::parse throws json::exception on bad syntax before parse sees anything, so a syntax
    // error and a value error cannot both be reported.
    load.script = parse(json::parse(text), folder);
  } catch (const ScriptError& error) {
    load.error = error.what();
  } catch (const json::exception& error) {
    // Syntax errors, and numbers beyond double range, which the reader refuses as it reads.
    load.error = std::string("not valid JSON: ") + error.what();
  }
  return load;
}

ScriptLoad readScript(const std::filesystem::path& file) {
  std::error_code error;
  // Checked before opening because opening a folder as a file stream is not refused in a way this
  // code could report; a failure to stat only leaves `error` set and falls through to the open.
  if (std::filesystem::is_directory(file, error)) {
    return {std::nullopt, "cannot read " + file.string() + ": it is a folder, not a script"};
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return {std::nullopt, "cannot read " + file.string() + ": " + std::strerror(errno)};
  std::ostringstream text;
  text << in.rdbuf();
  // A script named without a folder is in the current one.
  ScriptLoad load = parseScript(text.str(), file.has_parent_path() ? file.parent_path() : ".");
  // The file name goes in front of the parser's "where: what", e.g. "demo.json: step 3 (drag)
  // events: ...".
  if (!load.script) load.error = file.string() + ": " + load.error;
  return load;
}

}  // namespace qv::app
