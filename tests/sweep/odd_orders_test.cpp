// Orders of messages a host may send that the random sequences found faults in, each kept as a
// case for both modules: a gesture cut short by Shutdown or by Unload (with the code unloaded
// and loaded again), and drags and mouse ups with no mouse down before them.
#include <functional>

#include "art_builders.h"
#include "host_fixture.h"
#include "io/json/json_dump.h"

namespace qv::test {
namespace {

class OddOrderTest : public HostTest {
 protected:
  host::PluginModule& start(const char* name) {
    host::PluginModule& module = loadPlugin(name);
    EXPECT_EQ(host().startup(module), kNoErr);
    host::Document& doc = host().document();
    doc.select(addSquare(doc, 100, 100, 20), true);
    doc.select(addCompound(doc, {140, 170}, 100, 20), true);
    EXPECT_EQ(host().sendTool(module, kSelectorAISelectTool), kNoErr);
    return module;
  }
  static host::DragEvent at(AIReal h, AIReal v) { return {{h, v}, 0, 0}; }
};

TEST_F(OddOrderTest, AGestureCutShortGivesItsSnapshotBack) {
  struct Case {
    const char* what;
    std::function<void(host::Host&, host::PluginModule&)> cut;
  };
  const Case cases[] = {
      {"shutdown before the mouse up",
       [](host::Host& host, host::PluginModule& module) { host.shutdown(module); }},
      {"unload (the code goes) and reload before the mouse up, then shutdown",
       [](host::Host& host, host::PluginModule& module) {
         EXPECT_EQ(host.unload(module), kNoErr);
         EXPECT_EQ(host.reload(module), kNoErr);
         host.shutdown(module);
       }},
      {"unload before the mouse up, then shutdown",
       [](host::Host& host, host::PluginModule& module) {
         EXPECT_EQ(host.unload(module), kNoErr);
         host.shutdown(module);
       }},
  };
  for (const char* name : {kTessaly1, kPivora}) {
    for (const Case& c : cases) {
      makeHost();
      host::PluginModule& module = start(name);
      ASSERT_EQ(host().mouseDown(module, at(100, 100)), kNoErr);
      ASSERT_EQ(host().mouseDrag(module, at(150, 140)), kNoErr);
      ASSERT_EQ(host().holdings(module).handles, 1u) << name << ": the snapshot is held";
      c.cut(host(), module);
      EXPECT_TRUE(host().holdings(module).empty()) << name << ", " << c.what;
    }
  }
}

TEST_F(OddOrderTest, DragsAndMouseUpsWithoutAMouseDownMakeNothing) {
  for (const char* name : {kTessaly1, kPivora}) {
    SCOPED_TRACE(name);
    makeHost();
    host::PluginModule& module = start(name);
    // A whole gesture first, so that the tool has the counts of a snapshot it gave back.
    ASSERT_EQ(host().mouseDown(module, at(100, 100)), kNoErr);
    ASSERT_EQ(host().mouseDrag(module, at(150, 140)), kNoErr);
    ASSERT_EQ(host().mouseUp(module, at(150, 140)), kNoErr);
    const std::string after = host::io::dumpJsonText(host().document());
    EXPECT_EQ(host().mouseDrag(module, at(200, 180)), kNoErr);
    EXPECT_EQ(host().mouseUp(module, at(200, 180)), kNoErr);
    EXPECT_EQ(host::io::dumpJsonText(host().document()), after);
    // Restarted modules too.
    host().shutdown(module);
    ASSERT_EQ(host().startup(module), kNoErr);
    EXPECT_EQ(host().mouseDrag(module, at(220, 200)), kNoErr);
    EXPECT_EQ(host::io::dumpJsonText(host().document()), after);
  }
}

}  // namespace
}  // namespace qv::test
