// The check that decides whether a module is a plug-in the host can load: its PIPL 16000 read
// and held to the one layout accepted. Pure.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "resource_codec.h"

namespace qv::host {

// What the PIPL 16000 of a module says about it.
struct PluginProperties {
  std::string kind;
  std::int32_t interfaceVersion;
  std::string entryPoint;
  std::string name;
};
struct PiplResult {
  std::optional<PluginProperties> properties;
  std::string error;
};
// Checks the PIPL 16000 and extracts its properties. Only the one layout we accept passes: a
// leading 1, list version 0, four properties of vendor 'ADBE' and property ID 0 with the keys
// kind, ivrs, wx86 and pinm, kind 'SPEA', interface version 2, NUL-terminated entry point and
// non-empty NUL-terminated name, every length a multiple of 4 inside the data and no bytes left
// over. The error names the first problem found, e.g. "PIPL kind is 'SPEX', expected 'SPEA'".
PiplResult readPluginProperties(const ResourceTable& table);

}  // namespace qv::host
