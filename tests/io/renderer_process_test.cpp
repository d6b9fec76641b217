// The renderer in its own process: a renderer that aborts, runs past its time or out of
// memory costs the drawing at hand an error that says so, never the host, and the next
// drawing is made by a fresh renderer. The SVG here goes to the renderer as it is, past the
// policy that keeps such drawings out of documents.
#include <gtest/gtest.h>

#include <string>

#include "io/import.h"
#include "io/png/png_export.h"
#include "process_environment.h"

namespace qv::host::io {
namespace {

using test::ScopedVariable;

std::string svg(const std::string& body, int size = 50) {
  const std::string side = std::to_string(size);
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + side + R"(" height=")" + side +
         R"(">)" + body + "</svg>";
}

const std::string kSquare = svg(R"(<rect width="20" height="20" fill="red"/>)");

void expectDrawn(const PngImage& image) {
  EXPECT_EQ(image.error, "");
  EXPECT_EQ(image.bytes.substr(1, 3), "PNG");
}

TEST(RendererProcess, ARendererThatAbortsIsAnErrorAndTheNextDrawingIsMade) {
  // librsvg panics on a font size its text layout cannot hold.
  const PngImage crashed =
      renderSvgPng(svg(R"(<text y="20" font-size="1e10">hi</text>)"), 50, 50, false);
  EXPECT_TRUE(crashed.bytes.empty());
  EXPECT_NE(crashed.error.find("the renderer aborted"), std::string::npos) << crashed.error;
  expectDrawn(renderSvgPng(kSquare, 50, 50, false));
}

TEST(RendererProcess, ARendererPastItsTimeIsStoppedAndTheNextDrawingIsMade) {
  {
    const ScopedVariable seconds("QVHOST_RENDER_SECONDS", "0.5");
    const PngImage slow = renderSvgPng(svg(R"~(<filter id="n" x="0" y="0" width="1" height="1">
                 <feTurbulence baseFrequency="0.01" numOctaves="5000"/></filter>
               <rect width="2000" height="2000" filter="url(#n)"/>)~",
                                           2000),
                                       2000, 2000, false);
    EXPECT_TRUE(slow.bytes.empty());
    EXPECT_NE(slow.error.find("took longer than 0.5 s and was stopped"), std::string::npos)
        << slow.error;
  }
  expectDrawn(renderSvgPng(kSquare, 50, 50, false));
}

TEST(RendererProcess, ARendererOutOfMemoryIsAnErrorAndTheNextDrawingIsMade) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer builds run the renderer without a memory cap";
#endif
  {
    const ScopedVariable memory("QVHOST_RENDER_MEMORY", "100");
    // 20,000 small paths: the text fits, the renderer's tree of them does not.
    std::string paths;
    for (int i = 0; i < 20000; ++i) {
      paths += "<path d=\"M" + std::to_string(i % 1000) + " " + std::to_string(i / 20) +
               " l10 0 l0 10 z\" fill=\"#" + std::to_string(100000 + i % 800000) + "\"/>";
    }
    const PngImage large = renderSvgPng(svg(paths, 1000), 1000, 1000, false);
    EXPECT_TRUE(large.bytes.empty());
    EXPECT_NE(large.error.find("the renderer ran out of memory (it may use 100 MB"),
              std::string::npos)
        << large.error;
  }
  expectDrawn(renderSvgPng(kSquare, 50, 50, false));
}

TEST(RendererProcess, SettingsThatCannotBeUsedAreErrorsThatNameThem) {
  const struct {
    const char* variable;
    const char* value;
    const char* error;
  } cases[] = {
      {"QVHOST_RENDER_SECONDS", "soon", "QVHOST_RENDER_SECONDS='soon' is not a positive number"},
      {"QVHOST_RENDER_MEMORY", "-5", "QVHOST_RENDER_MEMORY='-5' is not a positive number"},
      {"QVHOST_RENDERER", "/nonexistent/qvrender",
       "cannot start the renderer '/nonexistent/qvrender'"},
  };
  for (const auto& c : cases) {
    const ScopedVariable set(c.variable, c.value);
    const PngImage image = renderSvgPng(kSquare, 50, 50, false);
    EXPECT_TRUE(image.bytes.empty()) << c.variable;
    EXPECT_NE(image.error.find(c.error), std::string::npos) << image.error;
  }
  expectDrawn(renderSvgPng(kSquare, 50, 50, false));
}

TEST(RendererProcess, ArtTheRendererCannotMeasureIsKeptAtItsPlaceWithAWarning) {
  const ScopedVariable missing("QVHOST_RENDERER", "/nonexistent/qvrender");
  const ImportResult result = importSvgText(svg(R"(<text id="label" x="10" y="30">Hello</text>)"));
  ASSERT_TRUE(result.ok()) << result.error;
  ASSERT_EQ(result.warnings.size(), 1u);
  EXPECT_NE(result.warnings[0].find("cannot be measured: cannot start the renderer"),
            std::string::npos)
      << result.warnings[0];
}

}  // namespace
}  // namespace qv::host::io
