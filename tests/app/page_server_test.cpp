// The page's API against a real server on an ephemeral port, driven as the page drives it:
// selection by clicks and marquees, tools, palette changes, drags, undo and redo, opening and
// downloading. Every refused request must leave the document exactly as it was.
#include "serve/page_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <thread>

#include "fault_injection.h"
#include "process_environment.h"
#include "scene_reader.h"

namespace qv::app {
namespace {

using nlohmann::json;

// A square, a rectangle with a hole (even-odd), and an open stroke; SVG units, 400 x 300.
constexpr const char* kDrawing =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300">
  <rect id="square" x="40" y="40" width="40" height="40" fill="#d33"/>
  <path id="frame" d="M 200 40 L 300 40 L 300 140 L 200 140 Z M 220 60 L 280 60 L 280 120 L 220 120 Z"
        fill="#36c" fill-rule="evenodd"/>
  <path id="line" d="M 40 200 L 160 200" fill="none" stroke="#393" stroke-width="1"/>
</svg>)";

// Each test starts a host from the plug-ins folder and serves it on an ephemeral port from a
// thread. The client's requests carry the page's own Origin, and the three-object drawing is open
// before the test body runs.
class PageServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The server is built on `*session_`, and members are destroyed in reverse order of
    // declaration, so the session is destroyed after the server.
    session_ = std::make_unique<LiveSession>(startHost(QV_PLUGINS_DIR));
    server_ = std::make_unique<PageServer>(*session_);
    // Port 0 lets the system choose a free port; an empty string means the bind succeeded, and
    // `port()` reports the chosen one.
    ASSERT_EQ(server_->bind(0), "");
    // `run` serves until `stop`, so it gets its own thread while the test drives the client.
    thread_ = std::thread([this] { server_->run(); });
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
    // The server refuses requests without the page's origin (see the "no origin" case), so every
    // request from `client_` carries it by default.
    client_->set_default_headers({{"Origin", server_->origin()}});
    ASSERT_EQ(post("/api/open", kDrawing, "image/svg+xml").status, 200);
  }
  // `stop` must come before `join`, or the join would wait forever on a server still running; a
  // joinable `std::thread` that is destroyed also ends the program.
  void TearDown() override {
    server_->stop();
    thread_.join();
  }

  struct Answer {
    int status = 0;
    // Parsed without exceptions, so a body that is not JSON becomes a discarded value instead of
    // throwing.
    json body;          // the answer's JSON header, or the error
    std::string scene;  // the scene stream after the header
  };
  // An answer message: "QVA1", the header's length, the header, the scene stream; an error is
  // plain JSON.
  static Answer read(int status, const std::string& message) {
    // Anything not starting with "QVA1" is read whole as JSON with an empty scene; this covers
    // error answers.
    if (message.rfind("QVA1", 0) != 0) return {status, json::parse(message, nullptr, false), {}};
    uint32_t length = 0;
    // The 4-byte length at offset 4 is copied in host byte order; the header starts at byte 8 and
    // the scene stream follows it. For example, a 20-byte header puts the scene at byte 28.
    std::memcpy(&length, message.data() + 4, sizeof length);
    return {status, json::parse(message.substr(8, length), nullptr, false),
            message.substr(8 + length)};
  }
  Answer post(const std::string& path, const std::string& body,
              const char* type = "application/json") {
    const httplib::Result result = client_->Post(path.c_str(), body, type);
    // A transport failure gives status 0, which fails every status check.
    if (!result) return {};
    return read(result->status, result->body);
  }
  // Returns only the JSON header of the state answer, not its scene stream.
  json state() {
    const httplib::Result result = client_->Get("/api/state");
    return result ? read(result->status, result->body).body : json();
  }
  Answer post(const std::string& path, const json& body) { return post(path, body.dump()); }
  std::string get(const std::string& path) {
    const httplib::Result result = client_->Get(path.c_str());
    return result ? result->body : std::string();
  }
  json document() { return json::parse(get("/api/document.json")); }
  // The document's object count, as reported in a state or answer header.
  static std::size_t count(const json& state) { return state["document"]["objects"]; }
  // Reads the selected flag of each piece of art in the first layer of the document dump, in the
  // dump's order.
  std::vector<std::string> selectedIds() {
    std::vector<std::string> ids;
    const json drawing = document();
    for (const json& art : drawing["layers"][0]["art"]) {
      if (art["selected"]) ids.push_back(art["id"]);
    }
    return ids;
  }
  // The first point is the mouse down and the last the mouse up; only the drag events in between
  // carry `modifiers`.
  void drag(std::vector<std::array<double, 2>> points, int modifiers = 0) {
    ASSERT_EQ(post("/api/mouse", json{{"phase", "down"}, {"point", points.front()}}).status, 200);
    for (std::size_t i = 1; i < points.size(); ++i) {
      ASSERT_EQ(post("/api/mouse",
                     json{{"phase", "drag"}, {"point", points[i]}, {"modifiers", modifiers}})
                    .status,
                200);
    }
    ASSERT_EQ(post("/api/mouse", json{{"phase", "up"}, {"point", points.back()}}).status, 200);
  }
  // Tool numbers come from the state's tool list, matched by plug-in name; when none matches, the
  // test is marked failed and -1 is returned.
  int toolNumber(const std::string& plugin) {
    const json whole = state();
    for (const json& tool : whole["tools"]) {
      if (tool["plugin"] == plugin) return tool["number"];
    }
    ADD_FAILURE() << "no tool of " << plugin;
    return -1;
  }

  std::unique_ptr<LiveSession> session_;
  std::unique_ptr<PageServer> server_;
  std::thread thread_;
  std::unique_ptr<httplib::Client> client_;
};

// The cases run in order on one selection, so each expects the result of the ones before: the
// second adds the frame to the square, and the third removes the square again.
TEST_F(PageServerTest, ClicksAndMarqueesSelectWhatCairoSeesUnderThePointer) {
  struct Case {
    const char* what;
    json request;
    std::vector<std::string> selected;
  };
  // The frame's hole is the inner square from 220,60 to 280,120, which even-odd leaves unfilled,
  // so 250,90 hits nothing. The line runs along y = 200 from x = 40 to 160, so 100,203 is 3 units
  // off it and 170,200 is 10 units past its end. The marquee from 0,70 to 50,210 overlaps the
  // square's corner and the line's start, but not the frame.
  const Case cases[] = {
      {"inside the square", {{"point", {60, 60}}}, {"square"}},
      {"Shift adds the frame's ring",
       {{"point", {205, 50}}, {"extend", true}},
       {"square", "frame"}},
      {"Shift again takes the square away", {{"point", {60, 60}}, {"extend", true}}, {"frame"}},
      {"the frame's hole is not the frame", {{"point", {250, 90}}}, {}},
      {"a thin line within the pick distance", {{"point", {100, 203}}}, {"line"}},
      {"past the line's end", {{"point", {170, 200}}}, {}},
      {"a marquee touching the square and the line",
       {{"from", {0, 70}}, {"to", {50, 210}}},
       {"square", "line"}},
  };
  for (const Case& c : cases) {
    json request = c.request;
    // Every case uses the object selection tool.
    request["tool"] = "objects";
    ASSERT_EQ(post("/api/select", request).status, 200) << c.what;
    EXPECT_EQ(selectedIds(), c.selected) << c.what;
  }
}

TEST_F(PageServerTest, DirectSelectionPicksAnchorsOfSelectedPathsOnly) {
  // The third element of each anchor entry in the state is read as that anchor's selected flag.
  const auto anchors = [this] {
    std::vector<bool> on;
    const json whole = state();
    for (const json& anchor : whole["selection"]["anchors"]) {
      on.push_back(anchor[2]);
    }
    return on;
  };
  // A point click with no path selected shows no anchors at all.
  ASSERT_EQ(post("/api/select", json{{"tool", "points"}, {"point", {40, 40}}}).status, 200);
  EXPECT_TRUE(anchors().empty()) << "no path is selected yet";
  ASSERT_EQ(post("/api/select", json{{"tool", "objects"}, {"point", {60, 60}}}).status, 200);
  // Selecting the square as an object lists its four anchors, all selected.
  EXPECT_EQ(anchors(), std::vector<bool>(4, true));
  // 41,42 is next to the corner at 40,40, which is the first anchor, and a plain click keeps only
  // that one.
  ASSERT_EQ(post("/api/select", json{{"tool", "points"}, {"point", {41, 42}}}).status, 200);
  EXPECT_EQ(anchors(), (std::vector<bool>{true, false, false, false}));
  // With extend, the corner at 80,80, the third anchor, is added to the first.
  ASSERT_EQ(
      post("/api/select", json{{"tool", "points"}, {"point", {80, 80}}, {"extend", true}}).status,
      200);
  EXPECT_EQ(anchors(), (std::vector<bool>{true, false, true, false}));
  // A marquee from 70,30 to 90,50 encloses only the corner at 80,40, the second anchor; without
  // extend it replaces the earlier selection.
  ASSERT_EQ(
      post("/api/select", json{{"tool", "points"}, {"from", {70, 30}}, {"to", {90, 50}}}).status,
      200);
  EXPECT_EQ(anchors(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(PageServerTest, AGridDragThroughThePaletteIsOneStepThatUndoesAndRedoes) {
  ASSERT_EQ(post("/api/select", json{{"tool", "objects"}, {"point", {60, 60}}}).status, 200);
  // Choosing the tool answers with its palette, so the title can be checked without another
  // request.
  const Answer chosen = post("/api/tool", json{{"number", toolNumber("QV17_Tessaly1")}});
  ASSERT_EQ(chosen.status, 200);
  EXPECT_EQ(chosen.body["palette"]["title"], "TESSALY1 - GRID TOOL");
  // Items 20 and 21 are set to 3 and 2; per the count checked below, the grid they make has six
  // cells.
  ASSERT_EQ(post("/api/control", json{{"item", 20}, {"value", 3}}).status, 200);
  const Answer set = post("/api/control", json{{"item", 21}, {"value", 2}});
  ASSERT_EQ(set.status, 200);
  for (const json& item : set.body["palette"]["items"]) {
    if (item["id"] == 21) {
      EXPECT_EQ(item["value"], 2);
    }
  }
  // Taken after the palette changes, so this is exactly what one undo of the drag must restore.
  const json before = document();
  const std::size_t objects = count(state());
  drag({{60, 60}, {100, 80}, {160, 120}});
  // One undo takes back the whole drag, down to up, leaving exactly one step to redo.
  const Answer state = post("/api/undo", json::object());
  ASSERT_EQ(state.status, 200);
  EXPECT_EQ(document(), before);
  EXPECT_EQ(state.body["document"]["redo"], 1);
  const Answer redone = post("/api/redo", json::object());
  ASSERT_EQ(redone.status, 200);
  // Six cells: the square keeps one and the other five are new copies.
  EXPECT_EQ(count(redone.body), objects + 5) << "a 3 x 2 grid: the square and five copies";
  // The redo answer's scene stream carries just the five restored copies.
  EXPECT_EQ(test::readScene(redone.scene).items.size(), 5u) << "the five copies come back";
}

TEST_F(PageServerTest, AnswersCarryWhatChangedUnderConsecutiveVersions) {
  ASSERT_EQ(post("/api/select", json{{"tool", "objects"}, {"point", {60, 60}}}).status, 200);
  ASSERT_EQ(post("/api/tool", json{{"number", toolNumber("QV17_Tessaly1")}}).status, 200);
  ASSERT_EQ(post("/api/control", json{{"item", 20}, {"value", 3}}).status, 200);
  ASSERT_EQ(post("/api/control", json{{"item", 21}, {"value", 2}}).status, 200);

  const Answer down = post("/api/mouse", json{{"phase", "down"}, {"point", {60, 60}}});
  ASSERT_EQ(down.status, 200);
  // Answers carry only state that changed, and a mouse down does not change the palette.
  EXPECT_FALSE(down.body.contains("palette")) << "state that did not change is not sent";
  std::vector<Answer> events;
  for (const double x : {100.0, 130.0, 160.0}) {
    events.push_back(post("/api/mouse", json{{"phase", "drag"}, {"point", {x, 100}}}));
    ASSERT_EQ(events.back().status, 200);
  }
  // The version chain starts at the mouse down's `to`; each drag answer's `from` must equal the
  // `to` before it.
  uint64_t version = down.body["version"]["to"];
  for (const Answer& event : events) {
    EXPECT_EQ(event.body["version"]["from"], version) << "each answer follows the one before";
    version = event.body["version"]["to"];
    const test::SceneRead scene = test::readScene(event.scene);
    EXPECT_FALSE(scene.full);
    EXPECT_FALSE(scene.layers.has_value());
    EXPECT_EQ(scene.items.size(), 5u)
        << "the event's five copies, not the whole drawing, nor the square the grid starts "
           "from, which the tool places again as it was";
    // The header states the exact byte length of the scene stream that follows it.
    EXPECT_EQ(event.body["scene"]["bytes"], event.scene.size());
  }
  // A refused request changes nothing, the version included.
  EXPECT_EQ(post("/api/mouse", json{{"phase", "hover"}, {"point", {160, 100}}}).status, 400);
  const Answer up = post("/api/mouse", json{{"phase", "up"}, {"point", {160, 100}}});
  EXPECT_EQ(up.body["version"]["from"], version);

  // A page that missed an answer asks for the whole state: every item, under the version the
  // last answer made (catching up makes no one else fall behind).
  const httplib::Result whole = client_->Get("/api/state");
  // The whole state has no `from`, since it replaces whatever the page held; its `to` is the
  // version the last answer made.
  ASSERT_TRUE(whole);
  const Answer all = read(whole->status, whole->body);
  EXPECT_FALSE(all.body["version"].contains("from"));
  EXPECT_EQ(all.body["version"]["to"], up.body["version"]["to"]);
  EXPECT_EQ(json::parse(get("/api/version"))["version"], up.body["version"]["to"]);
  EXPECT_TRUE(all.body.contains("palette"));
  const test::SceneRead scene = test::readScene(all.scene);
  EXPECT_TRUE(scene.full);
  // The frame's compound path is counted together with its two subpaths, but only the compound
  // becomes a scene item; here that is 2 fewer items than objects.
  EXPECT_EQ(scene.items.size(), count(all.body) - 2)
      << "every object, but the frame's two subpaths, which the frame's compound path draws";
}

// A gradient fill is sent as a Picture item that the page fetches as a PNG, not as shapes the page
// draws.
TEST_F(PageServerTest, ArtThePageCannotDrawComesAsTheHostsPicture) {
  const std::string gradient =
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
  <linearGradient id="g"><stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#00f"/></linearGradient>
  <rect x="10" y="20" width="40" height="30" fill="url(#g)"/></svg>)svg";
  ASSERT_EQ(post("/api/open", gradient, "image/svg+xml").status, 200);
  const httplib::Result whole = client_->Get("/api/state");
  ASSERT_TRUE(whole);
  const test::SceneRead scene = test::readScene(read(whole->status, whole->body).scene);
  ASSERT_EQ(scene.items.size(), 1u);
  const test::SceneRecord& picture = scene.items.front();
  ASSERT_EQ(picture.kind, app::SceneItemKind::Picture);
  // The rect from 10,20, 40 by 30, grown by 2 units on each side, gives 8,18 and 44 by 34.
  EXPECT_EQ(picture.area, (std::array<float, 4>{8, 18, 44, 34})) << "the rect and two units";
  const std::string path = "/api/picture/" + std::to_string(picture.slot) + "/" +
                           std::to_string(picture.generation) + ".png";
  const httplib::Result png = client_->Get((path + "?scale=2").c_str());
  ASSERT_TRUE(png);
  ASSERT_EQ(png->status, 200) << png->body;
  ASSERT_EQ(png->body.substr(1, 3), "PNG");
  // Reads a big-endian 32-bit number; in a PNG the IHDR width is at byte 16 and the height at byte
  // 20, after the 8-byte signature, the chunk length and the chunk type.
  const auto be32 = [&](std::size_t at) {
    const auto byte = [&](std::size_t i) {
      return static_cast<uint32_t>(static_cast<uint8_t>(png->body[i]));
    };
    return byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
  };
  // At scale 2, the 44 by 34 area is 88 by 68 pixels.
  EXPECT_EQ(be32(16), 88u) << "twice the area's width in pixels";
  EXPECT_EQ(be32(20), 68u);
  // Refused with a 4xx: a generation one past the current one, a slot beyond 64 bits, a slot that
  // matches only in its low 32 bits, and a negative or NaN scale.
  for (const std::string& wrong : std::vector<std::string>{
           "/api/picture/" + std::to_string(picture.slot) + "/" +
               std::to_string(picture.generation + 1) + ".png",
           "/api/picture/99999999999999999999/0.png",
           "/api/picture/" + std::to_string(picture.slot + (uint64_t{1} << 32)) + "/" +
               std::to_string(picture.generation) + ".png",
           path + "?scale=-1", path + "?scale=nan"}) {
    const httplib::Result refused = client_->Get(wrong.c_str());
    ASSERT_TRUE(refused) << wrong;
    EXPECT_GE(refused->status, 400) << wrong;
    EXPECT_LT(refused->status, 500) << wrong;
  }
}

TEST_F(PageServerTest, ADrawingTooLargeForThePageIsRefusedAndTheOldOneStays) {
  const json before = document();
  std::string huge =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><path d="M0 0)";
  // Each repetition adds two segments, so `kMaxSceneSegments / 2 + 1` repetitions give at least
  // one segment more than the limit; with a limit of 10, that is 6 repetitions and 12 segments.
  for (std::size_t i = 0; i < kMaxSceneSegments / 2 + 1; ++i) huge += " L1 1 L2 0";
  huge += R"("/></svg>)";
  const Answer refused = post("/api/open", huge, "image/svg+xml");
  EXPECT_EQ(refused.status, 413);
  EXPECT_NE(refused.body.value("error", "").find("too large for the page"), std::string::npos)
      << refused.body;
  // The refused open leaves the previous drawing in place, unchanged.
  EXPECT_EQ(document(), before);
}

TEST_F(PageServerTest, RefusedRequestsSayWhyAndChangeNothing) {
  // A selection first, so an accepted request would have something to change and the final
  // comparison means something.
  ASSERT_EQ(post("/api/select", json{{"tool", "objects"}, {"point", {60, 60}}}).status, 200);
  const json before = document();
  struct Case {
    const char* what;
    std::string path;
    std::string body;
    httplib::Headers headers;
    int status;
    const char* message;
  };
  // Needed to build a Host header naming this server's port under another host name.
  const std::string port = std::to_string(server_->port());
  // The cases cover the checks on host, origin, JSON shape, tool state, selection arguments, body
  // size, About entries and history, each with its expected status and error text.
  const Case cases[] = {
      {"another host name",
       "/api/undo",
       "{}",
       {{"Host", "localhost:" + port}},
       421,
       "only requests to 127.0.0.1"},
      {"no origin", "/api/undo", "{}", {{"Origin", ""}}, 403, "only from the page"},
      {"another site",
       "/api/tool",
       R"({"number": 0})",
       {{"Origin", "http://evil.example"}},
       403,
       "only from the page"},
      {"malformed JSON", "/api/tool", "{number", {}, 400, "not JSON"},
      {"not an object", "/api/tool", "[1]", {}, 400, "must be a JSON object"},
      {"an unknown tool", "/api/tool", R"({"number": 99})", {}, 404, "no tool 99"},
      {"no tool yet", "/api/control", R"({"item": 20, "value": 3})", {}, 409, "no tool"},
      {"a drag before a tool",
       "/api/mouse",
       R"({"phase": "drag", "point": [1, 2]})",
       {},
       409,
       "no tool"},
      {"a point that is no point",
       "/api/select",
       R"({"tool": "objects", "point": [1]})",
       {},
       400,
       "[x, y]"},
      {"an unknown selection tool",
       "/api/select",
       R"({"tool": "lasso", "point": [1, 2]})",
       {},
       400,
       "\"objects\" or \"points\""},
      {"an unreadable SVG", "/api/open", "<svg><rect></svg", {}, 400, "malformed XML"},
      {"a body over the limit", "/api/seed", std::string(70000, ' '), {}, 413, "larger than"},
      {"an About entry that is not there",
       "/api/about",
       R"({"index": 40})",
       {},
       404,
       "no entry 40"},
      {"nothing to redo", "/api/redo", "{}", {}, 409, "nothing to redo"},
      {"an unknown page", "/api/nothing", "{}", {}, 404, ""},
      {"a number past a double's range",
       "/api/select",
       R"({"tool": "objects", "point": [1e309, 0]})",
       {},
       400,
       "not JSON"},
  };
  for (const Case& c : cases) {
    // Each case starts from the page's Origin; a case header replaces the default, and an empty
    // value removes it, which is how "no origin" is sent.
    httplib::Headers headers = {{"Origin", server_->origin()}};
    for (const auto& [key, value] : c.headers) {
      headers.erase(key);
      if (!value.empty()) headers.emplace(key, value);
    }
    // Only `/api/open` takes an SVG body; every other path takes JSON.
    const char* type = c.path == "/api/open" ? "image/svg+xml" : "application/json";
    // A fresh client has no default headers, so the headers built above are the only ones sent.
    httplib::Client plain("127.0.0.1", server_->port());
    const httplib::Result result = plain.Post(c.path.c_str(), headers, c.body, type);
    ASSERT_TRUE(result) << c.what;
    EXPECT_EQ(result->status, c.status) << c.what << ": " << result->body;
    const json body = json::parse(result->body, nullptr, false);
    // Every refusal is a JSON object with an `error` text, and an empty `message` matches any
    // text.
    ASSERT_TRUE(body.is_object() && body.contains("error")) << c.what << ": " << result->body;
    EXPECT_NE(body["error"].get<std::string>().find(c.message), std::string::npos)
        << c.what << ": " << body["error"];
  }
  // GET refusals: a tool number past 64 bits, a path whose percent-escapes are not valid UTF-8,
  // and a picture slot that holds nothing; each gets a 404 with a JSON error.
  for (const auto& [path, status] :
       {std::pair{"/api/tools/99999999999999999999/icon.png", 404}, std::pair{"/%ff%fe", 404},
        std::pair{"/api/picture/1/2.png", 404}}) {
    const httplib::Result result = client_->Get(path);
    ASSERT_TRUE(result) << path;
    EXPECT_EQ(result->status, status) << path << ": " << result->body;
    EXPECT_TRUE(json::parse(result->body, nullptr, false).contains("error")) << result->body;
  }
  // No refused request in either list changed the document.
  EXPECT_EQ(document(), before);

  // With a tool: what only makes sense inside a drag.
  ASSERT_EQ(post("/api/tool", json{{"number", toolNumber("QV17_Tessaly1")}}).status, 200);
  // The baseline is taken after the tool is chosen, so only the refused tool requests below are
  // compared against it.
  const json chosen = document();
  struct ToolCase {
    const char* what;
    std::string path;
    json body;
    int status;
    const char* message;
  };
  // These need a chosen tool: drag or up before a down, an unknown phase, a pressure of 300, an
  // unknown control, a tick sent to a spin edit, and hidden control 207.
  const ToolCase toolCases[] = {
      {"a drag without a mouse down",
       "/api/mouse",
       {{"phase", "drag"}, {"point", {1, 2}}},
       409,
       "starts with a mouse down"},
      {"a mouse up without a mouse down",
       "/api/mouse",
       {{"phase", "up"}, {"point", {1, 2}}},
       409,
       "starts with a mouse down"},
      {"an unknown phase", "/api/mouse", {{"phase", "hover"}, {"point", {1, 2}}}, 400, "phase"},
      {"pressure out of range",
       "/api/mouse",
       {{"phase", "down"}, {"point", {1, 2}}, {"pressure", 300}},
       400,
       "pressure"},
      {"an unknown control", "/api/control", {{"item", 9999}, {"value", 1}}, 404, "9999"},
      {"a tick for a spin edit", "/api/control", {{"item", 20}, {"value", true}}, 400, ""},
      {"a hidden control", "/api/control", {{"item", 207}, {"value", 3}}, 400, "hidden"},
  };
  for (const ToolCase& c : toolCases) {
    const Answer answer = post(c.path, c.body);
    EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.body;
    EXPECT_NE(answer.body.value("error", "").find(c.message), std::string::npos)
        << c.what << ": " << answer.body;
  }
  EXPECT_EQ(document(), chosen);
}

// Each request in `next` must first end an open drag at its last point, then do its own work.
TEST_F(PageServerTest, ADragLeftOpenIsEndedAtItsLastPointByWhateverComesNext) {
  ASSERT_EQ(post("/api/select", json{{"tool", "objects"}, {"point", {60, 60}}}).status, 200);
  ASSERT_EQ(post("/api/tool", json{{"number", toolNumber("QV17_Tessaly1")}}).status, 200);
  // The object count before any drag, which each round must return to.
  const std::size_t before = count(state());
  // The page lost the pointer (a key switched tools, the tab closed) before its mouse up; each
  // of these ends the drag first, then does what it asks.
  const std::pair<const char*, std::string> next[] = {
      {"/api/tool", json{{"number", 0}}.dump()},
      {"/api/select", json{{"tool", "objects"}, {"point", {250, 90}}}.dump()},
      {"/api/undo", "{}"},
      {"/api/open", kDrawing},
  };
  for (const auto& [path, body] : next) {
    SCOPED_TRACE(path);
    // Each round selects the square and chooses the tool again, because the previous round's
    // request may have changed the tool, the selection or the whole drawing.
    ASSERT_EQ(post("/api/select", json{{"tool", "objects"}, {"point", {60, 60}}}).status, 200);
    ASSERT_EQ(post("/api/tool", json{{"number", toolNumber("QV17_Tessaly1")}}).status, 200);
    ASSERT_EQ(post("/api/mouse", json{{"phase", "down"}, {"point", {60, 60}}}).status, 200);
    const Answer dragged = post("/api/mouse", json{{"phase", "drag"}, {"point", {200, 200}}});
    ASSERT_EQ(dragged.status, 200);
    // The open drag has already added copies before the next request arrives.
    ASSERT_GT(count(state()), before);
    const Answer answer =
        path == std::string("/api/open") ? post(path, body, "image/svg+xml") : post(path, body);
    EXPECT_EQ(answer.status, 200) << answer.body;
    // Defaults to true, so a missing `dragging` field fails the check.
    EXPECT_FALSE(state()["document"].value("dragging", true));
    // After a tool switch or a selection, the ended drag is kept as one undoable step. Undo itself
    // takes the drag back, and opening replaces the drawing with one of the same size, so those
    // two reach the old count without an extra undo.
    if (path == std::string("/api/tool") || path == std::string("/api/select")) {
      // The drag's copies stay, as one step that undo takes back.
      EXPECT_GT(count(state()), before);
      ASSERT_EQ(post("/api/undo", json::object()).status, 200);
    }
    EXPECT_EQ(count(state()), before);
  }
}

// Cancelling rolls back every copy the drag made without adding an undo or redo step.
TEST_F(PageServerTest, ACancelledDragLeavesTheDocumentAndItsHistoryAsTheyWere) {
  ASSERT_EQ(post("/api/select", json{{"tool", "objects"}, {"point", {60, 60}}}).status, 200);
  ASSERT_EQ(post("/api/tool", json{{"number", toolNumber("QV17_Tessaly1")}}).status, 200);
  const json before = document();
  const json counts = state()["document"];
  ASSERT_EQ(post("/api/mouse", json{{"phase", "down"}, {"point", {60, 60}}}).status, 200);
  for (const double x : {100.0, 200.0, 300.0}) {
    ASSERT_EQ(post("/api/mouse", json{{"phase", "drag"}, {"point", {x, 200}}}).status, 200);
  }
  // Confirms the drag had made copies before the cancel, so the comparisons afterward test a real
  // rollback.
  ASSERT_GT(count(state()), counts["objects"].get<std::size_t>());
  const Answer cancelled = post("/api/mouse", json{{"phase", "cancel"}, {"point", {300, 200}}});
  EXPECT_EQ(cancelled.status, 200) << cancelled.body;
  EXPECT_EQ(document(), before);
  const json after = state()["document"];
  EXPECT_EQ(after["undo"], counts["undo"]);
  EXPECT_EQ(after["redo"], counts["redo"]);
  EXPECT_FALSE(after["dragging"].get<bool>());
  // A page that loads or leaves ends any drag left open; with none open it changes nothing.
  EXPECT_EQ(post("/api/end-drag", json::object()).status, 200);
  EXPECT_EQ(document(), before);
}

TEST_F(PageServerTest, WhatOpeningLeftOutAndADragThatMadeNothingAreSaid) {
  // Collects the text of each notice alert, one per line; an answer with no `alerts` field gives
  // an empty string.
  const auto notices = [](const Answer& answer) {
    std::string text;
    for (const json& alert : answer.body.value("alerts", json::array())) {
      if (alert["kind"] == "notice") text += alert["text"].get<std::string>() + "\n";
    }
    return text;
  };
  // The zero-width rect is what opening leaves out and warns about.
  const Answer opened = post("/api/open",
                             R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
                                  <rect width="0" height="5"/><rect id="kept" width="9" height="9"/></svg>)",
                             "image/svg+xml");
  ASSERT_EQ(opened.status, 200);
  EXPECT_NE(notices(opened).find("The drawing opened with 1 warning:"), std::string::npos)
      << opened.body;
  // Said once.
  EXPECT_EQ(notices(post("/api/seed", json{{"seed", 3}})), "");

  // The new drawing has nothing selected, so the drag that follows makes nothing, and its mouse up
  // says why.
  ASSERT_EQ(post("/api/tool", json{{"number", toolNumber("QV17_Tessaly1")}}).status, 200);
  ASSERT_EQ(post("/api/mouse", json{{"phase", "down"}, {"point", {60, 60}}}).status, 200);
  ASSERT_EQ(post("/api/mouse", json{{"phase", "drag"}, {"point", {80, 80}}}).status, 200);
  const Answer up = post("/api/mouse", json{{"phase", "up"}, {"point", {80, 80}}});
  EXPECT_NE(notices(up).find("changed nothing: nothing is selected"), std::string::npos) << up.body;
}

TEST_F(PageServerTest, AnswersAreForThisPageOnly) {
  // The page, a script, an API answer, a download and a 404 all carry the same two headers.
  for (const char* path : {"/", "/app.js", "/api/state", "/api/document.png", "/api/nothing"}) {
    const httplib::Result result = client_->Get(path);
    ASSERT_TRUE(result) << path;
    EXPECT_EQ(result->get_header_value("X-Content-Type-Options"), "nosniff") << path;
    EXPECT_EQ(result->get_header_value("Cross-Origin-Resource-Policy"), "same-origin") << path;
  }
  // Another name for this machine: a page that leads to the right address, naming only it.
  httplib::Client other("127.0.0.1", server_->port());
  const httplib::Result page =
      other.Get("/", {{"Host", "localhost:" + std::to_string(server_->port())}});
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 421);
  // The 421 answer is an HTML page whose link points to the server's own origin and never repeats
  // the host name it was asked under.
  EXPECT_EQ(page->get_header_value("Content-Type").rfind("text/html", 0), 0u);
  EXPECT_NE(page->body.find("href=\"" + server_->origin() + "/\""), std::string::npos)
      << page->body;
  EXPECT_EQ(page->body.find("localhost"), std::string::npos) << page->body;
}

// Two hundred keep-alive connections at once, each allowed 20 seconds to read, must all get 200.
TEST_F(PageServerTest, ManyConnectionsAtOnceAreAllAnswered) {
  // Each client keeps its connection open after its answer, as a browser does.
  constexpr int kClients = 200;
  // All clients are created before any thread starts, and each thread writes only its own slot in
  // `statuses`.
  std::vector<std::unique_ptr<httplib::Client>> clients;
  std::vector<int> statuses(kClients, 0);
  std::vector<std::thread> threads;
  for (int i = 0; i < kClients; ++i) {
    clients.push_back(std::make_unique<httplib::Client>("127.0.0.1", server_->port()));
    clients.back()->set_keep_alive(true);
    clients.back()->set_read_timeout(20);
  }
  for (int i = 0; i < kClients; ++i) {
    threads.emplace_back([&, i] {
      const httplib::Result result = clients[i]->Get("/api/state");
      // A failed request is recorded as -1, so it cannot be counted as a 200.
      statuses[i] = result ? result->status : -1;
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 200), kClients);
}

TEST_F(PageServerTest, SlowConnectionsDoNotHoldUpOthers) {
  // 120 connections that send half a request and then nothing.
  std::vector<int> slow;
  // Each raw socket sends the request line and only the start of its Host header, then nothing
  // more, and stays open.
  for (int i = 0; i < 120; ++i) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(server_->port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::string half = "GET /api/state HTTP/1.1\r\nHost: 127.0.0.1:";
    // MSG_NOSIGNAL makes a send to a closed connection return an error instead of raising SIGPIPE.
    ASSERT_EQ(::send(socket, half.data(), half.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(half.size()));
    slow.push_back(socket);
  }
  // With the slow sockets open, a normal request must still be answered within its 3-second read
  // timeout.
  httplib::Client normal("127.0.0.1", server_->port());
  normal.set_read_timeout(3);
  const httplib::Result result = normal.Get("/api/state");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 200);
  // The slow sockets close only after the check, so they are open for the whole request.
  for (const int socket : slow) ::close(socket);
}

// A drag event whose module call fails is rolled back and reported as an error alert, and the next
// event works.
TEST_F(PageServerTest, AModuleErrorIsShownAsAnAlertAndTheServerKeepsServing) {
  ASSERT_EQ(post("/api/select", json{{"tool", "objects"}, {"point", {60, 60}}}).status, 200);
  ASSERT_EQ(post("/api/tool", json{{"number", toolNumber("QV17_Tessaly1")}}).status, 200);
  // The drag is opened before `before` is taken, so the snapshot holds only the mouse down's
  // result.
  ASSERT_EQ(post("/api/mouse", json{{"phase", "down"}, {"point", {60, 60}}}).status, 200);
  const json before = document();
  Answer failed;
  {
    // The failure lasts only as long as this object, so only the one drag inside the block meets
    // the FAIL result from GetDocumentSize.
    const test::InjectedFailure failure("AI Document Suite", "GetDocumentSize",
                                        QV_FOURCC('F', 'A', 'I', 'L'));
    failed = post("/api/mouse", json{{"phase", "drag"}, {"point", {160, 120}}});
  }
  ASSERT_EQ(failed.status, 200);
  ASSERT_FALSE(failed.body["alerts"].empty());
  EXPECT_EQ(failed.body["alerts"].back()["kind"], "error");
  EXPECT_EQ(document(), before) << "the failed event is rolled back";
  const Answer next = post("/api/mouse", json{{"phase", "drag"}, {"point", {160, 120}}});
  ASSERT_EQ(next.status, 200);
  // The same drag retried outside the block makes copies that the failed one did not.
  EXPECT_GT(count(next.body), count(failed.body)) << "the next event works";
  // The error alert came with the failed answer and is not sent again.
  EXPECT_TRUE(next.body["alerts"].empty()) << "each alert is shown once";
  ASSERT_EQ(post("/api/mouse", json{{"phase", "up"}, {"point", {160, 120}}}).status, 200);
}

TEST_F(PageServerTest, ThePageAndTheDownloadsAreServed) {
  const httplib::Result page = client_->Get("/");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_NE(page->body.find("/app.js"), std::string::npos);
  // The page's Content-Security-Policy starts from allowing nothing.
  EXPECT_NE(page->get_header_value("Content-Security-Policy").find("default-src 'none'"),
            std::string::npos);
  for (const char* file : {"/app.js", "/app.css"}) {
    const httplib::Result result = client_->Get(file);
    ASSERT_TRUE(result) << file;
    EXPECT_EQ(result->status, 200) << file;
  }
  // Each download is checked by its start: an XML declaration, the PNG signature, and the dump's
  // format name.
  EXPECT_EQ(get("/api/document.svg").rfind("<?xml", 0), 0u);
  EXPECT_EQ(get("/api/document.png").substr(1, 3), "PNG");
  EXPECT_EQ(document()["format"], "qv-document");
  // The dump is streamed (a large drawing's is gigabytes), named after the drawing.
  const httplib::Result dump = client_->Get("/api/document.json");
  ASSERT_TRUE(dump);
  // The JSON dump comes chunked, as an attachment named after the drawing; its body ends with a
  // closing brace and a newline.
  EXPECT_EQ(dump->get_header_value("Transfer-Encoding"), "chunked");
  EXPECT_EQ(dump->get_header_value("Content-Disposition"), "attachment; filename=\"drawing.json\"");
  EXPECT_EQ(dump->body.substr(dump->body.size() - 2), "}\n");
  const httplib::Result icon = client_->Get(
      ("/api/tools/" + std::to_string(toolNumber("QV17_Pivora")) + "/icon.png").c_str());
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->get_header_value("Content-Type"), "image/png");
}

TEST_F(PageServerTest, ThePngDownloadReadsOnlyTheDrawingAndAFailingRendererIsARefusal) {
  // The side folder sits in the shared temp folder under a fixed name, so it is emptied before use
  // and removed after the first part.
  const std::filesystem::path side = std::filesystem::temp_directory_path() / "qv-page-side";
  std::filesystem::remove_all(side);
  std::filesystem::create_directories(side);
  std::ofstream(side / "picture.png") << "not read";
  std::ofstream(side / "notes.txt") << "not read";
  const std::string s = side.string();
  // The drawing references a picture and a text file in the side folder; opening it must still
  // succeed.
  ASSERT_EQ(post("/api/open",
                 R"~(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
                       <image width="50" height="50" href=")~" +
                     s + R"~(/picture.png"/>
                       <text y="80">A<include xmlns="http://www.w3.org/2001/XInclude" href=")~" +
                     s + R"~(/notes.txt" parse="text"/></text>
                       <rect id="kept" width="10" height="10"/></svg>)~",
                 "image/svg+xml")
                .status,
            200);
  // The watch is set up after the open, so it covers only the PNG download.
  const test::OpenWatch watch(side);
  ASSERT_TRUE(watch.ready());
  const httplib::Result png = client_->Get("/api/document.png");
  ASSERT_TRUE(png);
  EXPECT_EQ(png->status, 200);
  EXPECT_EQ(png->body.substr(1, 3), "PNG");
  // Rendering the download opened nothing in the side folder.
  EXPECT_EQ(watch.opened(), "");
  std::filesystem::remove_all(side);

  // The dump before the refusal, to show that a failed render leaves the document as it was.
  const std::string before = get("/api/document.json");
  {
    // For this block only, QVHOST_RENDERER names a program that does not exist, so the download
    // cannot start a renderer.
    const test::ScopedVariable missing("QVHOST_RENDERER", "/nonexistent/qvrender");
    const httplib::Result refused = client_->Get("/api/document.png");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 409);
    EXPECT_NE(refused->body.find("cannot start the renderer"), std::string::npos) << refused->body;
  }
  EXPECT_EQ(get("/api/document.json"), before);
  // Once the variable is restored, the PNG download works again.
  EXPECT_EQ(get("/api/document.png").substr(1, 3), "PNG");
}

}  // namespace
}  // namespace qv::app
