// `qvhost palette` as a person uses it: what it prints beside each control, picking a section
// with --tool, hidden controls only with --all (each with the entry that shows it), and clear
// refusals for a --tool that names no entry or several.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands.h"

namespace qv::app {
namespace {

// One row of the table. The what field labels failures. The plugin and options fields go to
// runPaletteCommand as they stand, and exitStatus is the status it must return. The printed and
// notPrinted entries are substrings looked for anywhere in the whole captured stdout, not whole
// lines. The error field is a substring looked for in stderr.
struct PaletteCase {
  const char* what;
  const char* plugin;
  PaletteOptions options;
  int exitStatus;
  std::vector<std::string> printed;     // on stdout
  std::vector<std::string> notPrinted;  // on stdout
  std::string error;                    // on stderr
};

// Each case runs the command once with both streams captured, so every case is checked against its
// own output only.
TEST(PaletteCommand, PrintsWhatAPersonSeesAndRefusesWhatNamesNoSection) {
  const PaletteCase cases[] = {
      {"first build: the Grid section",
       "QV17_Tessaly1",
       {},
       0,
       {"220 items, 181 of them hidden (--all lists them)",
        "item 20   spin edit   rect 190 10 250 30  label \"Columns / rows\"  value 10",
        "item 21   spin edit   rect 260 10 320 30  label \"Columns / rows\" (second value on the "
        "row: set it by ID)  value 10",
        "item 12   spin edit   rect 190 222 250 242  beside popup 10  value 2",
        "item 18   popup       rect 170 270 320 290  label none"},
       {"item 38 ", "  hidden"},
       ""},
      {"a tool by a word of its entry",
       "QV17_Tessaly1",
       {"spiral", false},
       0,
       {"title \"TESSALY1 - SPIRAL TOOL\"",
        "item 207  spin edit   rect 190 76 250 96  label \"Arms\""},
       {"item 20 ", "  hidden"},
       ""},
      {"a tool by its entry ID",
       "QV17_Tessaly1",
       {"6", false},
       0,
       {"title \"TESSALY1 - SCALEDOWN TOOL\""},
       {},
       ""},
      {"a tool by its entry's text",
       "QV17_Tessaly1",
       {" Tessaly1 - Paint plug-in", false},
       0,
       {"title \"TESSALY1 - PAINT TOOL\""},
       {},
       ""},
      {"every item, hidden ones with the entry that shows them",
       "QV17_Tessaly1",
       {"", true},
       0,
       {"220 items, in creation order:",
        "item 290  spin edit   rect 190 10 250 30  label \"Copies\"  value 70  range 2..300  "
        "decimals 0  hidden (shown by popup 19 entry 12 \" Tessaly1 - Background plug-in\")",
        "item 270  spin edit   rect 190 10 250 30  label \"Jitter (p)\""},
       {},
       ""},
      {"a tool named by no entry",
       "QV17_Tessaly1",
       {"scaledown", false},
       1,
       {},
       {"dialog"},
       "--tool \"scaledown\" matches no entry; the entries are:\n  popup 19 entry 0 \" Tessaly1 - "
       "Grid plug-in\""},
      {"a word of every entry",
       "QV17_Tessaly1",
       {"tessaly1", false},
       1,
       {},
       {"dialog"},
       "matches more than one entry"},
      {"a palette without sections",
       "QV17_Pivora",
       {"Direction", false},
       1,
       {},
       {"dialog"},
       "--tool: the palette has no popup that shows other controls"},
  };
  for (const PaletteCase& c : cases) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // The return value of runPaletteCommand is the command's exit status: 0 for a listing, 1 for
    // each refusal in the table.
    const int status = runPaletteCommand(QV_PLUGINS_DIR, c.plugin, c.options);
    // Flushing before GetCapturedStdout makes sure text still sitting in the stdio buffer lands in
    // the capture. Without it, a printed line could be missing and fail the search.
    std::fflush(stdout);
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The captured stderr goes into the failure message, so a wrong status also shows the refusal
    // text that caused it.
    EXPECT_EQ(status, c.exitStatus) << c.what << "\n" << err;
    for (const std::string& line : c.printed) {
      EXPECT_NE(out.find(line), std::string::npos) << c.what << ": no \"" << line << "\"";
    }
    // Entries such as "item 38 " end in a space, so they do not also match longer item numbers
    // such as "item 380".
    for (const std::string& text : c.notPrinted) {
      EXPECT_EQ(out.find(text), std::string::npos) << c.what << ": printed \"" << text << "\"";
    }
    // For the unmatched tool, the expected text spans the newline and the first entry listed after
    // it. This checks that the refusal lists the entries, not just that it refuses.
    EXPECT_NE(err.find(c.error), std::string::npos) << c.what << ": " << err;
  }
}

}  // namespace
}  // namespace qv::app
