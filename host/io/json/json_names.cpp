// Name tables for the JSON dump.
#include "io/json/json_names.h"

#include <array>

#include "AITypes.h"
#include "io/blend_modes.h"

namespace qv::host::io {

namespace {
// Each table pairs a numbered kind with its dump name. nameOf and valueOf both search linearly and
// take the first match, so names in one table must stay distinct for a dump to read back to the
// same value. "round" can appear both here and in kJoins because those are separate tables.
constexpr std::array<NamedValue, 16> kArtTypes{{{kUnknownArt, "unknown"},
                                                {kGroupArt, "group"},
                                                {kPathArt, "path"},
                                                {kCompoundPathArt, "compoundPath"},
                                                {kTextArtUnsupported, "textUnsupported"},
                                                {kTextPathArtUnsupported, "textPathUnsupported"},
                                                {kTextRunArtUnsupported, "textRunUnsupported"},
                                                {kPlacedArt, "placed"},
                                                {kMysteryPathArt, "mysteryPath"},
                                                {kRasterArt, "raster"},
                                                {kPluginArt, "plugin"},
                                                {kMeshArt, "mesh"},
                                                {kTextFrameArt, "textFrame"},
                                                {kSymbolArt, "symbol"},
                                                {kForeignArt, "foreign"},
                                                {kLegacyTextArt, "legacyText"}}};
// json_read's color() switches on the value this table gives back to decide which channel fields
// it reads, such as "cyan" through "black" for "cmyk".
constexpr std::array<NamedValue, 7> kColorKinds{{{kGrayColor, "gray"},
                                                 {kFourColor, "cmyk"},
                                                 {kPattern, "pattern"},
                                                 {kCustomColor, "custom"},
                                                 {kGradient, "gradient"},
                                                 {kThreeColor, "rgb"},
                                                 {kNoneColor, "none"}}};
constexpr std::array<NamedValue, 3> kCaps{
    {{kAIButtCap, "butt"}, {kAIRoundCap, "round"}, {kAIProjectingCap, "square"}}};
constexpr std::array<NamedValue, 3> kJoins{
    {{kAIMiterJoin, "miter"}, {kAIRoundJoin, "round"}, {kAIBevelJoin, "bevel"}}};
}  // namespace

std::span<const NamedValue> artTypeNames() { return kArtTypes; }
std::span<const NamedValue> colorKindNames() { return kColorKinds; }
std::span<const NamedValue> capNames() { return kCaps; }
std::span<const NamedValue> joinNames() { return kJoins; }
// Built once, on the first call, as a function-local static. Each entry's value is its index, so
// blend mode i is named kBlendModeNames[i].
std::span<const NamedValue> blendModeNames() {
  static const auto names = [] {
    std::array<NamedValue, kBlendModeCount> table{};
    for (int i = 0; i < kBlendModeCount; ++i)
      table[static_cast<std::size_t>(i)] = {i, kBlendModeNames[i]};
    return table;
  }();
  return names;
}

// A value missing from the table is written as the bare number rather than failing. For example,
// an art type outside kArtTypes dumps as its integer, which valueOf then accepts on reading.
nlohmann::ordered_json nameOf(std::span<const NamedValue> names, int value) {
  for (const NamedValue& n : names) {
    if (n.value == value) return std::string(n.name);
  }
  return value;
}

std::optional<int> valueOf(std::span<const NamedValue> names, const nlohmann::ordered_json& json) {
  // Any integer is accepted, even one absent from the table, which mirrors nameOf writing unnamed
  // values as numbers. Strings are matched exactly against the table's names.
  if (json.is_number_integer()) return json.get<int>();
  if (!json.is_string()) return std::nullopt;
  const std::string& name = json.get_ref<const std::string&>();
  for (const NamedValue& n : names) {
    if (n.name == name) return n.value;
  }
  return std::nullopt;
}

}  // namespace qv::host::io
