// Writes the resource script: custom types first (bytes as the host reads them), then the
// standard forms of string lists, cursors and dialogs, each read back from the same table.
#include "windows_resources.h"

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace qv::tools {
namespace {

using host::ResourceKey;
using host::ResourceTable;

[[noreturn]] void fail(const ResourceKey& key, const std::string& what) {
  throw std::runtime_error(host::fourCCText(key.type) + " " + std::to_string(key.id) + ": " + what);
}

// A string literal of the resource language: quotes doubled, backslashes escaped. Text is
// UTF-8 (the script declares code page 65001); control characters have no place in it.
std::string quoted(const ResourceKey& key, std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
      fail(key, "text holds a control character");
    if (c == '"')
      out += "\"\"";
    else if (c == '\\')
      out += "\\\\";
    else
      out.push_back(c);
  }
  return out + "\"";
}

void putU16(std::string& out, std::uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}
void putU32(std::string& out, std::uint32_t value) {
  putU16(out, value & 0xFFFF);
  putU16(out, value >> 16);
}

// A monochrome .cur file: one image of XOR and AND masks, rows bottom-up. Transparent pixels
// are AND 1, black XOR 0 (palette entry 0), white XOR 1 (palette entry 1).
std::string cursorFile(const ResourceKey& key, const host::Cursor& cursor) {
  if (cursor.width > 256 || cursor.height > 256) fail(key, "larger than 256 pixels");
  const std::uint32_t rowBytes = (cursor.width + 31u) / 32u * 4u;
  const std::uint32_t maskBytes = rowBytes * cursor.height;
  const std::uint32_t imageBytes = 40 + 8 + 2 * maskBytes;
  std::string out;
  putU16(out, 0);                                         // reserved
  putU16(out, 2);                                         // a cursor
  putU16(out, 1);                                         // one image
  out.push_back(static_cast<char>(cursor.width & 0xFF));  // 256 is written as 0
  out.push_back(static_cast<char>(cursor.height & 0xFF));
  out.push_back(2);  // colours
  out.push_back(0);
  putU16(out, cursor.hotX);
  putU16(out, cursor.hotY);
  putU32(out, imageBytes);
  putU32(out, 6 + 16);
  // BITMAPINFOHEADER: the height counts both masks.
  putU32(out, 40);
  putU32(out, cursor.width);
  putU32(out, 2u * cursor.height);
  putU16(out, 1);
  putU16(out, 1);
  putU32(out, 0);
  putU32(out, 2 * maskBytes);
  putU32(out, 0);
  putU32(out, 0);
  putU32(out, 2);
  putU32(out, 0);
  putU32(out, 0x00000000);  // black
  putU32(out, 0x00FFFFFF);  // white
  std::string xorMask(maskBytes, '\0'), andMask(maskBytes, '\0');
  for (std::uint32_t y = 0; y < cursor.height; ++y) {
    const std::uint32_t row = (cursor.height - 1 - y) * rowBytes;
    for (std::uint32_t x = 0; x < cursor.width; ++x) {
      const std::uint8_t pixel = cursor.pixels[std::size_t{y} * cursor.width + x];
      const auto bit = static_cast<char>(0x80 >> (x % 8));
      if (pixel == 0) andMask[row + x / 8] = static_cast<char>(andMask[row + x / 8] | bit);
      if (pixel == 2) xorMask[row + x / 8] = static_cast<char>(xorMask[row + x / 8] | bit);
    }
  }
  return out + xorMask + andMask;
}

// The standard control statements: those with a text, and those without.
const std::map<std::string, std::pair<std::string, bool>>& controlStatements() {
  static const std::map<std::string, std::pair<std::string, bool>> kStatements = {
      {"defpushbutton", {"DEFPUSHBUTTON", true}},
      {"pushbutton", {"PUSHBUTTON", true}},
      {"ltext", {"LTEXT", true}},
      {"ctext", {"CTEXT", true}},
      {"rtext", {"RTEXT", true}},
      {"checkbox", {"CHECKBOX", true}},
      {"radiobutton", {"RADIOBUTTON", true}},
      {"groupbox", {"GROUPBOX", true}},
      {"autocheckbox", {"AUTOCHECKBOX", true}},
      {"autoradiobutton", {"AUTORADIOBUTTON", true}},
      {"edittext", {"EDITTEXT", false}},
      {"combobox", {"COMBOBOX", false}},
      {"listbox", {"LISTBOX", false}},
      {"scrollbar", {"SCROLLBAR", false}}};
  return kStatements;
}

std::string dialogStatement(const ResourceKey& key, const std::vector<std::uint8_t>& bytes) {
  const auto dialog = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (dialog.is_discarded() || !dialog.is_object()) fail(key, "is not a dialog description");
  try {
    const auto size = dialog.at("size");
    const auto position = dialog.value("position", nlohmann::json::array({0, 0}));
    const std::string style = dialog.at("style");
    std::string out =
        std::to_string(key.id) + " DIALOGEX " + std::to_string(position[0].get<int>()) + ", " +
        std::to_string(position[1].get<int>()) + ", " + std::to_string(size[0].get<int>()) + ", " +
        std::to_string(size[1].get<int>()) + "\nSTYLE " +
        (style == "modal" ? "DS_MODALFRAME | " : "") + "WS_POPUP | WS_CAPTION | WS_SYSMENU\n";
    if (style == "floating" || style == "tabbed-floating") out += "EXSTYLE WS_EX_TOOLWINDOW\n";
    if (dialog.contains("caption"))
      out += "CAPTION " + quoted(key, dialog["caption"].get<std::string>()) + "\n";
    const auto font = dialog.at("font");
    out += "FONT " + std::to_string(font[1].get<int>()) + ", " +
           quoted(key, font[0].get<std::string>()) + "\nBEGIN\n";
    for (const auto& item : dialog.at("items")) {
      const auto statement = controlStatements().find(item.at("kind").get<std::string>());
      if (statement == controlStatements().end()) fail(key, "unknown control kind");
      const auto rect = item.at("rect");
      out += "  " + statement->second.first + " ";
      if (statement->second.second) out += quoted(key, item.value("text", std::string())) + ", ";
      out += std::to_string(item.at("id").get<int>());
      for (int i = 0; i < 4; ++i) out += ", " + std::to_string(rect[i].get<int>());
      out += "\n";
    }
    return out + "END\n";
  } catch (const nlohmann::json::exception& e) {
    fail(key, std::string("malformed dialog description: ") + e.what());
  }
}

}  // namespace

std::vector<GeneratedFile> windowsResourceScript(const ResourceTable& table,
                                                 const std::string& sourceName) {
  // The script comes first; its data files are added behind it as it names them.
  std::vector<GeneratedFile> files(1);
  files[0].name = "resources.rc";
  std::string script =
      "// Generated by qvrc from " + sourceName +
      "; do not edit.\n#pragma code_page(65001)\n"
      "#include <windows.h>\n\n// The resources as the host reads them, one custom type each.\n";
  for (const ResourceKey& key : table.keys()) {
    const std::string type = host::windowsTypeName(key.type);
    const std::string data = type + "-" + std::to_string(key.id) + ".bin";
    const auto* bytes = table.find(key.type, key.id);
    files.push_back({data, std::string(bytes->begin(), bytes->end())});
    script += std::to_string(key.id) + " " + type + " \"" + data + "\"\n";
  }

  std::set<std::int32_t> stringIds;
  for (const ResourceKey& key : table.keys()) {
    if (key.type == host::kResourceTypeStringList) {
      const auto strings = table.stringList(key.id);
      if (!strings) fail(key, "is not a string list");
      script += "\n// String list " + std::to_string(key.id) + ": string i has ID " +
                std::to_string(key.id) + " + i.\nSTRINGTABLE\nBEGIN\n";
      for (std::size_t i = 0; i < strings->size(); ++i) {
        const std::int64_t id = std::int64_t{key.id} + static_cast<std::int64_t>(i);
        if (id > 0xFFFF || !stringIds.insert(static_cast<std::int32_t>(id)).second) {
          fail(key, "string " + std::to_string(i) + " has no string ID of its own");
        }
        script += "  " + std::to_string(id) + ", " + quoted(key, (*strings)[i]) + "\n";
      }
      script += "END\n";
    } else if (key.type == host::kResourceTypeCursor) {
      const auto cursor = host::decodeCursor(*table.find(key.type, key.id));
      if (!cursor) fail(key, "is not a cursor");
      const std::string name = "cursor-" + std::to_string(key.id) + ".cur";
      files.push_back({name, cursorFile(key, *cursor)});
      script += "\n" + std::to_string(key.id) + " CURSOR \"" + name + "\"\n";
    } else if (key.type == host::kResourceTypeDialog) {
      script += "\n" + dialogStatement(key, *table.find(key.type, key.id));
    }
  }
  files[0].contents = std::move(script);
  return files;
}

}  // namespace qv::tools
