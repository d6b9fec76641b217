// The Windows form of a module's resources: a resource script for windres and the data files
// it names. Every resource goes in a custom type named by its four-character code, with the
// bytes the host reads on every platform; string lists, cursors and dialogs are also written in
// the standard forms Windows itself reads (STRINGTABLE, CURSOR, DIALOGEX). Pure: builds texts.
#pragma once

#include <string>
#include <vector>

#include "pica/resource_codec.h"

namespace qv::tools {

struct GeneratedFile {
  std::string name;      // a plain file name, beside the script
  std::string contents;  // bytes
};

// The script first ("resources.rc"), then its data files. Throws std::runtime_error naming the
// resource when one cannot be written in Windows form (a string list whose string IDs collide
// with another's, a text with control characters, a malformed cursor or dialog).
std::vector<GeneratedFile> windowsResourceScript(const host::ResourceTable& table,
                                                 const std::string& sourceName);

}  // namespace qv::tools
