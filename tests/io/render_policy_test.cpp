// The render policy on fragments as the document keeps them: what makes the renderer read
// another file is left out, with a sentence naming it; what would make it spend without bound
// is lowered or left out; everything else passes untouched.
#include "io/svg/render_policy.h"

#include <gtest/gtest.h>

#include "io/svg/svg_fragment.h"
#include "io/svg/xml_text.h"

namespace qv::host::io {
namespace {

// mainLeftOut means the drawn element itself is removed. outerScale is passed to parseFragment as
// the scale applied by whatever draws the fragment.
struct PolicyCase {
  const char* name;
  const char* fragment;
  const char* change;  // a part of the one sentence expected, or "" for none
  const char* absent;  // text that must not be left in the fragment ("" for none)
  const char* kept;    // text that must still be there ("" for none)
  bool mainLeftOut = false;
  double outerScale = 1;
};

// Limits shown by the rows: numOctaves 1000000000 is lowered to 10 while 4 is kept, and a kernel
// of order 21 3 is left out while 20 is kept. The data scheme is accepted in capitals, a link's
// href is not a read, and CSS escapes count: "U\72 L" is read as "UrL". Font size is multiplied
// through: 1e9em at 10 gives 1e10, 100 at outer scale 1e4 gives 1e6, and scale(1e20) gives 1.2e21,
// consistent with a default size of 12. 48 at scale 4, that is 192, passes.
const PolicyCase kCases[] = {
    {"ImageFromAnotherFile", R"(<image href="/etc/passwd.png" width="5" height="5"/>)",
     R"(<image> reading "/etc/passwd.png" left out)", "passwd", "", true},
    {"ImageThroughAFileUrl", R"(<g><image xlink:href="file:///x/y.png"/><rect/></g>)",
     R"("file:///x/y.png" left out)", "<image", "<rect"},
    {"ImageBesideTheDrawing", R"(<g><image href=" pictures/a.png"/></g>)",
     R"("pictures/a.png" left out)", "<image", ""},
    {"ImageFromADataUriIsKept", R"(<image href="DATA:image/png;base64,AAAA"/>)", "", "",
     "DATA:image/png"},
    {"UseOfAnotherFile", R"(<g><use href="other.svg#shape"/></g>)", "other.svg#shape", "<use", ""},
    {"LocalUseIsKept", R"(<g><use href="#shape"/></g>)", "", "", R"(href="#shape")"},
    {"XIncludeUnderItsPrefix",
     R"(<text xmlns:xi="http://www.w3.org/2001/XInclude">A<xi:include href="/etc/hosts" parse="text"/></text>)",
     R"(XInclude of "/etc/hosts" left out)", "include", ">A<"},
    {"XIncludeAsTheDefaultNamespace",
     R"(<text>A<include xmlns="http://www.w3.org/2001/XInclude" href="/etc/hosts"/></text>)",
     "XInclude", "include", ""},
    {"FeImageOfAnotherFile", R"(<g><filter id="f"><feImage href="/x.png"/><feBlend/></filter></g>)",
     "<feImage>", "feImage", "feBlend"},
    {"ClipPathAttributeIntoAnotherFile", R"~(<rect clip-path="url(other.svg#c)" width="1"/>)~",
     R"(clip-path from "other.svg#c" left out)", "clip-path", "width"},
    {"MarkerInTheStyleAttribute",
     R"~(<path d="M0 0L1 1" style="stroke:red;marker-start:url('/x.svg#m')"/>)~",
     R"(marker-start from "/x.svg#m")", "marker-start", "stroke:red"},
    {"UrlWithCssEscapesAndCapitals", R"~(<rect style="fill: U\72 L(/Secret/Paint.svg#g)"/>)~",
     R"(fill from "/Secret/Paint.svg#g")", "Secret", ""},
    {"LocalUrlIsKept", R"~(<rect style="fill:url(#g)" mask="url( '#m' )"/>)~", "", "", "url(#g)"},
    {"GradientInheritingFromAnotherFile",
     R"(<linearGradient href="x.svg#g"><stop/></linearGradient>)", R"(link to "x.svg#g")", "x.svg",
     "<stop"},
    {"LinkIsNotARead", R"(<a href="https://example.org/"><rect/></a>)", "", "",
     "https://example.org/"},
    {"StyleSheetThatImports", R"(<g><style>@IMPORT "/x.css";</style><rect/></g>)",
     "imports another file", "<style", "<rect"},
    {"StyleSheetWithAFileUrl", R"~(<g><style><![CDATA[rect{fill:url(/p.svg#g)}]]></style></g>)~",
     R"(reads "/p.svg#g")", "<style", ""},
    {"XmlBaseIsDropped", R"(<g xml:base="/etc/"><rect/></g>)", "", "xml:base", "<rect"},
    {"NoiseOctavesLowered", R"(<filter><feTurbulence numOctaves="1000000000"/></filter>)",
     "numOctaves 1000000000 lowered to 10", "1000000000", R"(numOctaves="10")"},
    {"LargeConvolutionKernel",
     R"(<filter><feConvolveMatrix order="21 3"/><feOffset dx="1"/></filter>)",
     "feConvolveMatrix of order 21 3 left out", "feConvolveMatrix", "feOffset"},
    {"SmallConvolutionKernelKept", R"(<filter><feConvolveMatrix order="20"/></filter>)", "", "",
     "feConvolveMatrix"},
    {"FewOctavesKept", R"(<filter><feTurbulence numOctaves="4"/></filter>)", "", "",
     R"(numOctaves="4")"},
    {"HugeFontSize", R"(<text font-size="1e10">hi</text>)", "font size of 1e+10", "hi", "", true},
    {"HugeFontSizeOfATspanInEm",
     R"(<text font-size="10">a<tspan style="font-size:1e9em">b</tspan></text>)",
     "<tspan> in a font size of 1e+10", "tspan", ">a<"},
    {"HugeFontSizeInTheShorthand", R"(<text style="font: bold 2e6px/1 serif">hi</text>)",
     "font size of 2e+06", "hi", "", true},
    {"TextUnderAHugeScale", R"~(<g transform="scale(1e20)"><text>big</text></g>)~",
     "1.2e+21 on the drawing", "big", "<g"},
    {"TextEnlargedByWhatDrawsIt", R"(<text font-size="100">hi</text>)", "1e+06 on the drawing",
     "hi", "", true, 1e4},
    {"OrdinaryTextKept", R"~(<text font-size="48" transform="scale(4)">hi</text>)~", "", "",
     ">hi<"},
};

class RenderPolicy : public ::testing::TestWithParam<PolicyCase> {};

TEST_P(RenderPolicy, LeavesOutOrBoundsWhatItMust) {
  const PolicyCase& c = GetParam();
  // A definition is appended after every fragment. It must survive the policy and must never be
  // taken as the drawn element.
  const std::string text = std::string(c.fragment) + R"(<rect id="definition"/>)";
  ParsedFragment fragment;
  ASSERT_TRUE(parseFragment(text, fragment, c.outerScale));
  std::string changes;
  for (const std::string& change : fragment.leftOut) changes += change + "\n";
  // An empty `change` means no sentence may be produced. Otherwise exactly one sentence must
  // contain it.
  if (*c.change == '\0') {
    EXPECT_TRUE(fragment.leftOut.empty()) << changes;
  } else {
    ASSERT_EQ(fragment.leftOut.size(), 1u) << changes;
    EXPECT_NE(changes.find(c.change), std::string::npos) << changes;
  }
  // `main` is null exactly when the case expects the drawn element to be left out.
  EXPECT_EQ(!fragment.main, c.mainLeftOut);
  // The definition after the drawn element is never taken for it.
  if (fragment.main) {
    EXPECT_STRNE(fragment.main.attribute("id").value(), "definition");
  }
  // Raw printing keeps the substring checks below independent of indentation.
  const std::string after = printXml(fragment.xml, pugi::format_raw);
  if (*c.absent != '\0') {
    EXPECT_EQ(after.find(c.absent), std::string::npos) << after;
  }
  if (*c.kept != '\0') {
    EXPECT_NE(after.find(c.kept), std::string::npos) << after;
  }
  EXPECT_NE(after.find(R"(id="definition")"), std::string::npos) << after;
}

// Each test is named after its case, so case names must be distinct valid identifiers.
INSTANTIATE_TEST_SUITE_P(Fragments, RenderPolicy, ::testing::ValuesIn(kCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// `many` has kMaxMidMarkers + 1 line commands after its moveto. The inherited marker-mid is turned
// off on that path alone by writing "marker-mid:none" into its style, with one sentence. The
// three-point path gets no style and no sentence.
TEST(RenderPolicyMarkers, MidMarkersOnAHugePathAreTurnedOffAndFewAreKept) {
  std::string many = "M0 0";
  for (std::size_t i = 0; i <= kMaxMidMarkers; ++i) many += " L" + std::to_string(i) + " 1";
  for (const auto& [data, turnedOff] :
       {std::pair{many, true}, std::pair{std::string("M0 0 L1 1 L2 0"), false}}) {
    ParsedFragment fragment;
    ASSERT_TRUE(parseFragment(R"~(<g style="marker-mid:url(#m)"><path d=")~" + data + R"("/></g>)",
                              fragment));
    const std::string style = fragment.main.child("path").attribute("style").value();
    EXPECT_EQ(style == "marker-mid:none", turnedOff) << style;
    EXPECT_EQ(fragment.leftOut.size(), turnedOff ? 1u : 0u);
  }
}

// A reference is internal only when it is a fragment id, leading spaces allowed, or a data: URI in
// any letter case with its colon. Relative and absolute paths, other schemes, protocol-relative
// "//x", a bare "data" and the empty string all count as outside.
TEST(RenderPolicyReferences, OnlyFragmentIdsAndDataUrisArePartOfTheDrawing) {
  for (const char* inside : {"#a", "  #a", "data:,x", "Data:image/png;base64,AA"}) {
    EXPECT_TRUE(isInternalReference(inside)) << inside;
  }
  for (const char* outside : {"a.png", "/a.png", "file:///a.png", "http://x/a.png", "", "//x",
                              "data", "jar:file:/a!/b"}) {
    EXPECT_FALSE(isInternalReference(outside)) << outside;
  }
}

}  // namespace
}  // namespace qv::host::io
