// Drawings aimed at the renderer, run as a person runs them (`qvhost run` scripts that open
// the drawing and save it in every format): nothing outside the drawing is ever opened, and
// what would abort, hang or blow up the renderer is left out or bounded with a warning that
// names it, while the rest is saved.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "process_environment.h"
#include "script/script_runner.h"

namespace qv::app {
namespace {

// Each test gets its own scratch folder, named after the test, holding the drawing, the side files
// it points at and an `out` folder for the saves; SetUp empties it first and TearDown removes it.
class HostileDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("qv-hostile-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Removing first clears anything left by an earlier run of the same test that stopped before
    // TearDown, so an old `out.png` cannot pass for a new one.
    std::filesystem::remove_all(folder_);
    // `run` saves into `folder_ / "out"` and `saved` reads from there, so that subfolder must
    // exist before any script runs.
    std::filesystem::create_directories(folder_ / "out");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  void write(const std::string& name, const std::string& text) {
    // Written in binary mode so the text reaches the file byte for byte.
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  // Opens `drawing.svg` holding `body` and saves it as SVG, JSON and PNG (or as `saves`).
  RunOutcome run(
      const std::string& body, int size = 200,
      const char* saves = R"~({"save": "out.svg"}, {"save": "out.json"}, {"save": "out.png"})~") {
    // The one number sets both the width and the height, so the default drawing is 200 by 200
    // units.
    const std::string side = std::to_string(size);
    // The root declares the SVG, xlink and XInclude namespaces, so a body can use `xlink:href` and
    // `xi:include` without declaring them itself.
    write("drawing.svg",
          R"~(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )~"
          R"~(xmlns:xi="http://www.w3.org/2001/XInclude" width=")~" +
              side + R"~(" height=")~" + side + R"~(">)~" + body + "</svg>");
    // The script names `drawing.svg` relative to `folder_`, and its steps are the `saves` text
    // placed inside the steps array, so `saves` must be comma-separated JSON objects.
    const ScriptLoad load = parseScript(
        R"~({"document": "drawing.svg", "steps": [)~" + std::string(saves) + "]}", folder_);
    EXPECT_TRUE(load.script.has_value()) << load.error;
    // A script that does not parse is already a test failure; returning a default outcome lets the
    // caller's `ASSERT_TRUE(outcome.ok)` stop the test.
    if (!load.script) return {};
    std::ostringstream out, err;
    // Standard output is dropped; standard error is kept in `log_` because the left-out and
    // bounded warnings are written there.
    RunOutcome outcome = runScript(*load.script, QV_PLUGINS_DIR, folder_ / "out", out, err);
    log_ = err.str();
    return outcome;
  }
  // If the save is missing, the stream fails and the iterator pair reads nothing, so the result is
  // an empty string and the "PNG" checks fail.
  std::string saved(const std::string& name) {
    std::ifstream in(folder_ / "out" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path folder_;
  // Holds the warnings of the most recent `run` only; each run replaces it.
  std::string log_;
};

// Every way of naming the side folder goes into one drawing, so a single open and save must
// withstand all of them together.
TEST_F(HostileDrawingTest, NothingOutsideTheDrawingIsOpenedWhateverItNames) {
  const std::filesystem::path side = folder_ / "side";
  std::filesystem::create_directories(side);
  std::ofstream(side / "secret.txt") << "SECRET";
  std::ofstream(side / "picture.png") << "not read";
  std::ofstream(side / "parts.svg")
      << R"~(<svg xmlns="http://www.w3.org/2000/svg"><rect id="r" width="9" height="9"/>)~"
         R"~(<clipPath id="c"><rect width="5" height="5"/></clipPath></svg>)~";
  std::ofstream(side / "sheet.css") << "rect { fill: red }";
  const std::string s = side.string();
  const struct {
    const char* way;
    std::string element;
  } ways[] = {
      {"XInclude", R"~(<text x="5" y="20">A<xi:include href=")~" + s +
                       R"~(/secret.txt" parse="text"/></text>)~"},
      {"XInclude as the default namespace",
       R"~(<text x="5" y="40">B<include xmlns="http://www.w3.org/2001/XInclude" href=")~" + s +
           R"~(/secret.txt" parse="text"/></text>)~"},
      {"use", R"~(<use href=")~" + s + R"~(/parts.svg#r"/>)~"},
      {"marker-start", R"~(<path d="M5 50 L90 50" stroke="black" marker-start="url()~" + s +
                           R"~(/parts.svg#r)"/>)~"},
      {"clip-path", R"~(<rect x="5" y="60" width="20" height="20" clip-path="url(file://)~" + s +
                        R"~(/parts.svg#c)"/>)~"},
      {"feImage",
       R"~(<filter id="f"><feImage href=")~" + s +
           R"~(/picture.png"/></filter><rect y="90" width="9" height="9" filter="url(#f)"/>)~"},
      {"image by path",
       R"~(<image y="100" width="9" height="9" href=")~" + s + R"~(/picture.png"/>)~"},
      {"image by file URL",
       R"~(<image y="110" width="9" height="9" xlink:href="file://)~" + s + R"~(/picture.png"/>)~"},
      {"image beside the drawing",
       R"~(<image y="120" width="9" height="9" href="side/picture.png"/>)~"},
      {"escaped url",
       R"~(<rect y="130" width="9" height="9" filter="u\72 l()~" + s + R"~(/parts.svg#r)"/>)~"},
      {"style sheet", R"~(<style>@import url(")~" + s + R"~(/sheet.css");</style>)~"},
  };
  // One element per line, in the order of `ways`.
  std::string body;
  for (const auto& way : ways) body += way.element + "\n";
  // The watch is set up only after the side files are written, so those writes are not what it
  // reports.
  const test::OpenWatch watch(side);
  ASSERT_TRUE(watch.ready());
  const RunOutcome outcome = run(body);
  ASSERT_TRUE(outcome.ok) << outcome.error;
  // An empty report means nothing in the side folder was opened during the run.
  EXPECT_EQ(watch.opened(), "");
  // Nothing the drawing names outside itself is kept to be read later.
  for (const char* name : {"out.svg", "out.json"}) {
    // The side folder's name followed by a slash must not appear in the saved SVG or JSON, so no
    // reference to those files survives for a later reader.
    EXPECT_EQ(saved(name).find(side.filename().string() + "/"), std::string::npos) << name;
  }
  // Bytes 1 to 3 of every PNG file are the letters "PNG", following the first signature byte.
  EXPECT_EQ(saved("out.png").substr(1, 3), "PNG");
  // The warnings name what was left out as the drawing wrote it: the absolute path for the
  // XInclude and the relative one for the image beside the drawing.
  EXPECT_NE(log_.find("XInclude of \"" + s + "/secret.txt\" left out"), std::string::npos) << log_;
  EXPECT_NE(log_.find("\"side/picture.png\" left out"), std::string::npos) << log_;
}

TEST_F(HostileDrawingTest, WhatWouldAbortHangOrBlowUpTheRendererIsBoundedWithAWarning) {
  // A named pipe beside the drawing; opening it to read blocks until a writer appears, so
  // following the `pipe.png` reference would hang.
  ASSERT_EQ(mkfifo((folder_ / "pipe.png").c_str(), 0600), 0);
  // `M0 0` plus 100,000 `L` commands gives the 100,001 vertices named in the warning; x cycles
  // through 0 to 199 and y climbs to 199.
  std::string vertices = "M0 0";
  for (int i = 0; i < 100000; ++i) {
    vertices += " L" + std::to_string(i % 200) + " " + std::to_string(i / 500);
  }
  std::string kernel;
  // An order-30 matrix needs 30 x 30 = 900 entries.
  for (int i = 0; i < 30 * 30; ++i) kernel += " 1";
  std::string scaledTexts;
  for (int i = 0; i < 16; ++i) {
    scaledTexts +=
        R"~(<g transform="scale(1e20)"><text y=")~" + std::to_string(i) + R"~(">t</text></g>)~";
  }
  // `1 << 20` is 1,048,576 bytes of font-family on one group, inherited by 200 texts; copied into
  // each, the saved SVG would pass 200 megabytes.
  std::string inheritedTexts = R"~(<g font-family=")~" + std::string(1 << 20, 'F') + R"~(">)~";
  for (int i = 0; i < 200; ++i) inheritedTexts += R"~(<text y="10">t</text>)~";
  inheritedTexts += "</g>";
  const struct {
    const char* name;
    std::string body;
    const char* warning;
    // The default of SIZE_MAX puts no limit on the saved SVG's size; only the inherited
    // font-family case sets one (100,000 bytes).
    std::size_t largestSvg = SIZE_MAX;
  } cases[] = {
      {"an image of /dev/zero", R"~(<image href="/dev/zero"/>)~", R"~("/dev/zero" left out)~"},
      {"an image of /dev/urandom with a size",
       R"~(<image href="/dev/urandom" width="9" height="9"/>)~", R"~("/dev/urandom" left out)~"},
      {"an XInclude of /dev/zero", R"~(<text>x<xi:include href="/dev/zero" parse="text"/></text>)~",
       R"~(XInclude of "/dev/zero" left out)~"},
      {"a FIFO beside the drawing", R"~(<image href="pipe.png" width="9" height="9"/>)~",
       R"~("pipe.png" left out)~"},
      {"a huge font size", R"~(<text y="20" font-size="1e10">hi</text>)~", "font size of 1e+10"},
      {"a huge font size in em", R"~(<text y="20"><tspan font-size="1e10em">hi</tspan></text>)~",
       "<tspan> in a font size of"},
      {"a billion noise octaves",
       R"~(<filter id="n"><feTurbulence baseFrequency="0.05" numOctaves="1000000000"/></filter>
           <rect width="200" height="200" filter="url(#n)"/>)~",
       "numOctaves 1000000000 lowered to 10"},
      {"a convolution kernel of 30 a side",
       R"~(<filter id="k"><feConvolveMatrix order="30" kernelMatrix=")~" + kernel +
           R"~("/></filter><rect width="200" height="200" filter="url(#k)"/>)~",
       "feConvolveMatrix of order 30 left out"},
      {"mid markers on 100,000 vertices",
       R"~(<marker id="m"><circle r="1"/></marker><path d=")~" + vertices +
           R"~(" stroke="black" fill="none" marker-mid="url(#m)"/>)~",
       "mid markers on 100001 vertices left out"},
      {"text under scale(1e20)", scaledTexts, "1.2e+21 on the drawing"},
      {"a megabyte of inherited font-family", inheritedTexts,
       "inherits a font-family of 1048576 bytes, too long to copy into each element", 100000},
  };
  // Each case is its own run and overwrites the same `out.*` files, so every check reads that
  // case's saves.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RunOutcome outcome = run(c.body);
    ASSERT_TRUE(outcome.ok) << outcome.error;
    // Only the first 2,000 characters of the log are printed on failure, since the warnings can be
    // long.
    EXPECT_NE(log_.find(c.warning), std::string::npos) << log_.substr(0, 2000);
    EXPECT_EQ(saved("out.png").substr(1, 3), "PNG");
    EXPECT_LE(saved("out.svg").size(), c.largestSvg);
  }
}

// Checks that drawings the SVG reader accepts, very deep nesting and a very long path, are also
// drawn to PNG rather than refused by the renderer.
TEST_F(HostileDrawingTest, WhatTheReaderAcceptsThePngExportDraws) {
  std::string deep;
  for (int i = 0; i < 256; ++i) deep += "<g>";
  deep += R"~(<rect width="50" height="50" fill="red"/>)~";
  for (int i = 0; i < 256; ++i) deep += "</g>";
  // Its path data as saved passes ten megabytes, the XML reader's default limit on one value.
  std::string spiral = R"~(<path fill="none" stroke="blue" d="M500 500)~";
  for (int i = 0; i < 250000; ++i) {
    // Angle and radius grow together, so the path spirals outward: the radius runs from 100 to 100
    // + 249,999 x 0.0012, about 400, which keeps every point between 100 and 900 on the 1000-unit
    // drawing used below.
    const double turn = i * 0.0012, radius = 100 + i * 0.0012;
    spiral += " L" + std::to_string(500 + radius * std::cos(turn)) + " " +
              std::to_string(500 + radius * std::sin(turn));
  }
  spiral += R"~("/>)~";
  for (const auto& [name, body] :
       {std::pair{"256 nested groups", deep}, std::pair{"a path of 250,000 segments", spiral}}) {
    SCOPED_TRACE(name);
    // Only the PNG is saved, on a 1000-unit square large enough to hold the spiral.
    const RunOutcome outcome = run(body, 1000, R"~({"save": "out.png"})~");
    ASSERT_TRUE(outcome.ok) << outcome.error;
    EXPECT_EQ(saved("out.png").substr(1, 3), "PNG");
  }
}

}  // namespace
}  // namespace qv::app
