// Files built to break the readers and writers, each named after what broke: text that is not
// UTF-8, numbers beyond what the document holds, artboards of no size. Every case ends with a
// clear error or a warning and a fallback; none aborts, and nothing the host writes is a file
// it cannot read back.
#include <gtest/gtest.h>

#include <cmath>

#include "io/import.h"
#include "io/json/json_dump.h"
#include "io/svg/svg_export.h"
#include "pica/text_encoding.h"

namespace qv::test {
namespace {

namespace io = host::io;

bool mentions(const std::vector<std::string>& warnings, const std::string& what) {
  for (const std::string& warning : warnings) {
    if (warning.find(what) != std::string::npos) return true;
  }
  return false;
}

TEST(HostileInput, TextThatIsNotUtf8IsReadAsLatin1AndSavesInEveryFormat) {
  const std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
      "<rect id=\"caf\xE9\" width=\"5\" height=\"5\"/></svg>";
  const io::ImportResult result = io::importSvgText(svg);
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_TRUE(mentions(result.warnings, "not valid UTF-8; read as Latin-1"));
  const std::string json = io::dumpJsonText(*result.document);
  EXPECT_TRUE(host::validUtf8(json));
  EXPECT_NE(json.find("caf\xC3\xA9"), std::string::npos) << "the id is \"café\"";
  const std::string written = io::exportSvgText(*result.document).text;
  EXPECT_TRUE(host::validUtf8(written));
  EXPECT_TRUE(io::importJsonText(json).ok());
}

TEST(HostileInput, Utf8ValidationTable) {
  const std::pair<std::string, bool> cases[] = {
      {"plain", true},         {"caf\xC3\xA9", true},
      {"\xE2\x82\xAC", true},  {"\xF0\x9F\x98\x80", true},
      {"caf\xE9", false},      {"\xC0\xAF", false},  // overlong
      {"\xED\xA0\x80", false}, {"\xF4\x90\x80\x80", false},
      {"\xE2\x82", false},
  };
  for (const auto& [text, valid] : cases) EXPECT_EQ(host::validUtf8(text), valid) << text;
  EXPECT_EQ(host::utf8OrLatin1("caf\xC3\xA9"), "caf\xC3\xA9") << "UTF-8 stays as it is";
  EXPECT_EQ(host::utf8OrLatin1("caf\xE9 \xFF"), "caf\xC3\xA9 \xC3\xBF");
  EXPECT_EQ(host::declaredEncoding("<?xml version=\"1.0\" encoding='ISO-8859-1'?><svg/>"),
            "iso-8859-1");
  EXPECT_EQ(host::declaredEncoding("<svg/>"), "");
}

TEST(HostileInput, SvgSizesBeyondSinglePrecisionFallBackWithAWarning) {
  const char* cases[] = {"width=\"1e39\" height=\"10\"", "width=\"1e38in\" height=\"10\"",
                         "width=\"inf\" height=\"10\""};
  for (const char* size : cases) {
    const io::ImportResult result =
        io::importSvgText(std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" ") + size + "/>");
    ASSERT_TRUE(result.ok()) << size << ": " << result.error;
    EXPECT_TRUE(mentions(result.warnings, "is not a usable size")) << size;
    EXPECT_TRUE(std::isfinite(result.document->width()) && result.document->width() > 0) << size;
    const std::string json = io::dumpJsonText(*result.document);
    EXPECT_TRUE(io::importJsonText(json).ok()) << size << ": what the host wrote reads back";
  }
  // A path coordinate beyond single precision ends the path data there, like "inf".
  const io::ImportResult path = io::importSvgText(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9\" height=\"9\">"
      "<path d=\"M 0 0 L 5 5 L 1e39 0\"/></svg>");
  ASSERT_TRUE(path.ok()) << path.error;
  EXPECT_TRUE(io::importJsonText(io::dumpJsonText(*path.document)).ok());
}

TEST(HostileInput, JsonDocumentsWithNumbersTheDocumentCannotHoldAreRefused) {
  auto document = [](const std::string& width, const std::string& extra = "") {
    return R"({"format": "qv-document", "version": 1, "artboard": {"width": )" + width +
           R"(, "height": 10}, "currentLayer": 0, "layers": [], "swatches": [])" + extra + "}";
  };
  const std::pair<std::string, const char*> cases[] = {
      {document("1e400"), "not JSON"},
      {document("1e39"), "artboard.width: expected a number of at most 3.4e38"},
      {document("-5"), "artboard.width: expected a size above 0"},
      {document("0"), "artboard.width: expected a size above 0"},
      {R"({"format": "qv-document", "version": 4294967297})", "version: expected a whole number"},
      {"{\"format\": \"caf\xE9\"}", "not JSON"},
  };
  for (const auto& [text, expected] : cases) {
    const io::ImportResult result = io::importJsonText(text);
    EXPECT_FALSE(result.ok()) << text;
    EXPECT_EQ(result.document, nullptr);
    EXPECT_NE(result.error.find(expected), std::string::npos)
        << text << "\n  gave " << result.error;
  }
}

// Descendant selectors over deep nesting used to be matched by trying every way of placing
// the parts, which does not finish for 16 parts over 32 groups.
TEST(HostileInput, DeepDescendantSelectorsMatchInReasonableTime) {
  std::string groups, ends;
  for (int i = 0; i < 32; ++i) groups += "<g>", ends += "</g>";
  std::string gs;
  for (int i = 0; i < 16; ++i) gs += "g ";
  struct Case {
    std::string selector;
    bool red;
  };
  const Case cases[] = {{gs + "rect", true}, {"x " + gs + "rect", false}, {gs + "> rect", true}};
  for (const Case& c : cases) {
    const io::ImportResult result = io::importSvgText(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><style>" +
        c.selector + " { fill: #ff0000 }</style>" + groups +
        "<rect id=\"r\" width=\"5\" height=\"5\" fill=\"#0000ff\"/>" + ends + "</svg>");
    ASSERT_TRUE(result.ok()) << result.error;
    bool red = false;
    result.document->forEach([&](const host::Art& art) {
      if (art.id == "r") red = art.style.fill.color.c.rgb.red == 1;
    });
    EXPECT_EQ(red, c.red) << c.selector;
  }
}

// A long text used to be laid out by the renderer just to measure it, for minutes.
TEST(HostileInput, AVeryLongTextIsKeptWholeWithoutBeingMeasured) {
  const std::string text(100000, 'A');
  const io::ImportResult result = io::importSvgText(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
      "<text id=\"t\" x=\"1\" y=\"5\">" +
      text + "</text></svg>");
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_TRUE(mentions(result.warnings, "is too long to measure"));
  bool kept = false;
  result.document->forEach([&](const host::Art& art) {
    if (art.extras.get().element.str().find(text) != std::string::npos) kept = true;
  });
  EXPECT_TRUE(kept) << "the text is passed through whole";
}

// Open -> save -> open -> save gives the same bytes, for files whose second save used to differ.
TEST(HostileInput, TheHostsOwnSvgSavesAgainByteForByte) {
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" ";
  // 62,500 uses of a four-rectangle group: one element past the expansion limit.
  std::string fanOut = svg + "width=\"100\" height=\"100\"><defs><g id=\"a\">";
  for (int i = 0; i < 4; ++i) fanOut += "<rect width=\"1\" height=\"1\"/>";
  fanOut += "</g></defs>";
  for (int i = 0; i < 62'500; ++i) fanOut += "<use href=\"#a\"/>";
  fanOut += "</svg>";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"an <svg> kept as pass-through under a transform",
       svg + "width=\"100\" height=\"100\"><g transform=\"translate(10 20)\"><svg width=\"20\" "
             "height=\"20\" viewBox=\"0 0 10 10\"><rect width=\"30\" "
             "height=\"30\"/></svg></g></svg>"},
      // The end anchor lies a reader's tolerance from the start only in SVG's flipped axes,
      // where the coordinates are larger.
      {"a closed path whose end anchor nearly repeats its start",
       svg + "width=\"10\" height=\"1000\"><path transform=\"translate(0 999)\" "
             "d=\"M 1 0.5 L 5 -9 L 8 0 L 1.0005 0.5 Z\"/></svg>"},
      {"a <use> fan-out cut at the expansion limit", fanOut},
  };
  for (const auto& c : cases) {
    const io::ImportResult first = io::importSvgText(c.text);
    ASSERT_TRUE(first.ok()) << c.what << ": " << first.error;
    const std::string saved = io::exportSvgText(*first.document).text;
    const io::ImportResult again = io::importSvgText(saved);
    ASSERT_TRUE(again.ok()) << c.what << ": " << again.error;
    EXPECT_FALSE(mentions(again.warnings, "expands to more than")) << c.what;
    EXPECT_TRUE(io::exportSvgText(*again.document).text == saved) << c.what;
  }
}

}  // namespace
}  // namespace qv::test
