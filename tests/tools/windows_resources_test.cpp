// The Windows form of a module's resources: the resource script names every resource in its
// custom type with the bytes given, writes texts as the resource language reads them, and
// refuses what it cannot write; the cursor file holds the pixels in its two masks.
#include "windows_resources.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qv::test {
namespace {

using host::ResourceTable;

// Finds a generated file by exact name. On a miss it records a failure and returns null.
const tools::GeneratedFile* fileNamed(const std::vector<tools::GeneratedFile>& files,
                                      const std::string& name) {
  for (const auto& file : files) {
    if (file.name == name) return &file;
  }
  ADD_FAILURE() << "no file " << name;
  return nullptr;
}

// The script names a custom resource by ID and type tag and writes its bytes to a file named
// tag-ID.bin. The string list's tag appears as STR_, and its strings also enter the script's
// string table, one ID each counting up from the list's own ID.
TEST(WindowsResources, EveryResourceKeepsItsBytesInItsCustomType) {
  ResourceTable table;
  table.set(host::kResourceTypePipl, 16000, {1, 2, 3});
  table.setStringList(16100, {"Tool \"one\" C:\\path", "caf\xC3\xA9"});
  const auto files = tools::windowsResourceScript(table, "resources.json");
  // The script is the first of the returned files.
  ASSERT_EQ(files.front().name, "resources.rc");
  const std::string& script = files.front().contents;
  EXPECT_NE(script.find("16000 PIPL \"PIPL-16000.bin\""), std::string::npos) << script;
  EXPECT_NE(script.find("16100 STR_ \"STR_-16100.bin\""), std::string::npos) << script;
  EXPECT_EQ(fileNamed(files, "PIPL-16000.bin")->contents, std::string("\x01\x02\x03", 3));
  EXPECT_EQ(fileNamed(files, "STR_-16100.bin")->contents,
            std::string(table.find(host::kResourceTypeStringList, 16100)->begin(),
                        table.find(host::kResourceTypeStringList, 16100)->end()));
  // Quotes doubled, backslashes escaped, UTF-8 as it is (the script declares code page 65001).
  EXPECT_NE(script.find("  16100, \"Tool \"\"one\"\" C:\\\\path\""), std::string::npos) << script;
  // The list's second string takes ID 16101.
  EXPECT_NE(script.find("  16101, \"caf\xC3\xA9\""), std::string::npos) << script;
}

// Each table holds one thing the script cannot express, and the error must begin with the
// resource's type and ID. The two strings of list 16100 take IDs 16100 and 16101, so list 16101's
// first string finds its ID taken. Two bytes are not a cursor, and slider is not a control kind
// the script writes.
TEST(WindowsResources, WhatTheScriptCannotHoldIsRefusedNamingTheResource) {
  struct Case {
    const char* name;
    ResourceTable table;
    const char* message;
  };
  std::vector<Case> cases;
  {
    ResourceTable table;
    table.setStringList(16100, {"a", "b"});
    table.setStringList(16101, {"c"});
    cases.push_back({"overlapping string IDs", table, "STR# 16101: string 0 has no string ID"});
  }
  {
    ResourceTable table;
    table.setStringList(16100, {"two\nlines"});
    cases.push_back({"a control character", table, "STR# 16100: text holds a control character"});
  }
  {
    ResourceTable table;
    table.set(host::kResourceTypeCursor, 16001, {1, 0});
    cases.push_back({"a malformed cursor", table, "CURS 16001: is not a cursor"});
  }
  {
    ResourceTable table;
    const std::string text = R"({"size": [10, 10], "style": "modal", "font": ["A", 8],
                                 "items": [{"kind": "slider", "id": 1, "rect": [0, 0, 1, 1]}]})";
    table.set(host::kResourceTypeDialog, 16201, {text.begin(), text.end()});
    cases.push_back({"an unknown control", table, "DLOG 16201: unknown control kind"});
  }
  // A return counts as a failure. Only std::runtime_error is caught, and starts_with lets the
  // message add detail after its prefix.
  for (const Case& c : cases) {
    try {
      tools::windowsResourceScript(c.table, "resources.json");
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with(c.message)) << c.name << ": " << e.what();
    }
  }
}

// A floating dialog becomes a popup with caption and system menu plus the tool-window extended
// style. FONT gives the size before the face, and the static text keeps ID −1.
TEST(WindowsResources, ADialogBecomesADialogexWithItsControls) {
  ResourceTable table;
  const std::string text =
      R"({"caption": "Grid", "size": [100, 50], "style": "floating", "font": ["MS Sans Serif", 8],
          "items": [{"kind": "ltext", "id": -1, "text": "Rows", "rect": [1, 2, 30, 10]},
                    {"kind": "edittext", "id": 7, "rect": [40, 2, 20, 10]}]})";
  table.set(host::kResourceTypeDialog, 16201, {text.begin(), text.end()});
  const std::string script = tools::windowsResourceScript(table, "r.json").front().contents;
  EXPECT_NE(
      script.find("16201 DIALOGEX 0, 0, 100, 50\nSTYLE WS_POPUP | WS_CAPTION | WS_SYSMENU\n"
                  "EXSTYLE WS_EX_TOOLWINDOW\nCAPTION \"Grid\"\nFONT 8, \"MS Sans Serif\"\n"
                  "BEGIN\n  LTEXT \"Rows\", -1, 1, 2, 30, 10\n  EDITTEXT 7, 40, 2, 20, 10\nEND\n"),
      std::string::npos)
      << script;
}

TEST(WindowsResources, ACursorFileHoldsEachPixelInItsMasks) {
  // 2 x 2: transparent, black / white, black; hot spot (1, 0).
  ResourceTable table;
  table.set(host::kResourceTypeCursor, 16001, {2, 0, 2, 0, 1, 0, 0, 0, 0, 1, 2, 1});
  const auto files = tools::windowsResourceScript(table, "r.json");
  const std::string& cur = fileNamed(files, "cursor-16001.cur")->contents;
  // The file is a 6-byte header, one 16-byte directory entry, a 40-byte bitmap header and an
  // 8-byte two-colour palette, then XOR and AND masks of two rows each padded to 4 bytes.
  ASSERT_EQ(cur.size(), 6u + 16 + 40 + 8 + 2 * 8);  // one 4-byte row per pixel row, two masks
  // Offset 2 holds the file type, 2 for a cursor. The directory entry starts at 6 with its width
  // byte, and the hot spot x sits at entry offset 4.
  EXPECT_EQ(cur[2], 2) << "a cursor";
  EXPECT_EQ(cur[6], 2) << "width";
  EXPECT_EQ(cur[10], 1) << "hot spot x";
  // The XOR mask follows the palette, and the AND mask follows the XOR mask's 8 bytes.
  const std::size_t xorMask = 6 + 16 + 40 + 8, andMask = xorMask + 8;
  // Rows bottom-up: the file's first row is the cursor's second (white, black).
  EXPECT_EQ(static_cast<unsigned char>(cur[xorMask]), 0x80) << "white is XOR 1";
  EXPECT_EQ(static_cast<unsigned char>(cur[andMask]), 0x00);
  // The file's second row is the cursor's first: transparent sets the AND bit, and black sets
  // neither bit.
  EXPECT_EQ(static_cast<unsigned char>(cur[xorMask + 4]), 0x00);
  EXPECT_EQ(static_cast<unsigned char>(cur[andMask + 4]), 0x80) << "transparent is AND 1";
}

}  // namespace
}  // namespace qv::test
