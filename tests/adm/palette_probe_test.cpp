// The dialog manager with a module's own code: the palette probe makes its palette when its
// tool is selected, its procedures see what the front end changed, and its code stays loaded
// while it holds a dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AITool.h"
#include "adm/dialog_view.h"
#include "adm_fixture.h"
#include "shell/control_change.h"

namespace qv::test {
namespace {

// Drives the probe module through host selectors, so the module's own code makes the dialog and
// answers the changes.
class PaletteProbe : public HostTest {
 protected:
  // The module must start up before any tool selector is sent.
  host::PluginModule& start() {
    host::PluginModule& probe = load(paletteProbeFile());
    EXPECT_EQ(host().startup(probe), kNoErr);
    return probe;
  }
  // Returns the module's one dialog, or null if it has none or more than one, so making a second
  // palette fails the tests.
  ADMDialogRef select(host::PluginModule& probe) {
    EXPECT_EQ(host().sendTool(probe, kSelectorAISelectTool), kNoErr);
    const auto dialogs = host().dialogs().dialogsOf(&probe);
    return dialogs.size() == 1 ? dialogs.front() : nullptr;
  }
  // The text of item 312 holds the last line the probe's procedures wrote.
  std::string report(ADMDialogRef palette) {
    return host().dialogs().item(host().dialogs().itemWithId(palette, 312))->text;
  }
};

TEST_F(PaletteProbe, SelectingTheToolMakesThePaletteOnce) {
  host::PluginModule& probe = start();
  const ADMDialogRef palette = select(probe);
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(select(probe), palette) << "a second selection makes nothing";

  const auto view = host::adm::describeDialog(host().dialogs(), palette);
  EXPECT_EQ(view->dialog.title, "Palette probe");
  EXPECT_TRUE(view->dialog.visible);
  const ADMRect& b = view->dialog.bounds;
  // The template size was changed by init to 330 x 200, placed at 100,100.
  EXPECT_EQ((std::vector<int32_t>{b.left, b.top, b.right, b.bottom}),
            (std::vector<int32_t>{100, 100, 430, 300}))
      << "sized by its init procedure";
  std::vector<int32_t> ids;
  for (const auto& item : view->items) ids.push_back(item.item.id);
  EXPECT_EQ(ids, (std::vector<int32_t>{310, 20, 311, 21, 22, 23, 24, 312}));
  // Index 4 is popup 22, whose second entry starts selected.
  EXPECT_EQ(view->items[4].entries.size(), 3u);
  EXPECT_TRUE(view->items[4].entries[1].selected);
}

// The probe clamps like the host: Columns 70 becomes its maximum 10, and Scale 9 becomes 2.50.
// Each report reflects the value a person would see, read by the module's own procedure.
TEST_F(PaletteProbe, ItsProceduresSeeWhatAPersonChanged) {
  const ADMDialogRef palette = select(start());
  const struct {
    host::adm::ControlRef control;
    host::adm::ControlInput input;
    std::string report;
  } cases[] = {
      {"Columns", 7.0, "20: 7"},
      {"Columns", 70.0, "20: 10"},
      {"Scale", 9.0, "21: 2.50"},
      {22, std::string("Blue"), "22: 2 Blue"},
      {"Mirror", true, "23: on"},
      {"Reset", std::monostate{}, "24: after 20: 1"},  // its nested notification ran at once
  };
  for (const auto& c : cases) {
    const auto result = host::adm::changeControl(host(), palette, c.control, c.input);
    EXPECT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(report(palette), c.report);
  }
  // Checking Mirror hid the Scale row, so the change is refused.
  EXPECT_FALSE(host::adm::changeControl(host(), palette, "Scale", 1.0).ok())
      << "Mirror hid the Scale row";
  // One trace per case, plus one more for the nested report that Reset set off.
  EXPECT_EQ(traces().size(), std::size(cases) + 1) << "Reset traced its nested report too";
}

// Unloading frees the code only while the module holds no dialog. Once it holds one, the code
// stays, and a change to a control puts the module back in Running before its procedure runs.
TEST_F(PaletteProbe, AModuleThatHoldsADialogKeepsItsCodeWhenUnloaded) {
  host::PluginModule& probe = start();
  ASSERT_EQ(host().unload(probe), kNoErr);
  EXPECT_FALSE(host().codeIsLoaded(probe)) << "no dialog yet: the code goes";
  ASSERT_EQ(host().reload(probe), kNoErr);

  const ADMDialogRef palette = select(probe);
  ASSERT_EQ(host().unload(probe), kNoErr);
  EXPECT_TRUE(host().codeIsLoaded(probe)) << "the dialog's procedures point into the code";
  EXPECT_TRUE(host::adm::changeControl(host(), palette, "Columns", 5.0).ok());
  EXPECT_EQ(probe.state, host::ModuleState::Running) << "reloaded before its procedure ran";
  EXPECT_EQ(report(palette), "20: 5");
  EXPECT_EQ(select(probe), palette) << "the object kept its dialog";

  // Shutdown removes every dialog of the module, after which the old handle is refused.
  ASSERT_EQ(host().shutdown(probe), kNoErr);
  EXPECT_TRUE(host().dialogs().dialogsOf(&probe).empty()) << "its dialogs go with its object";
  EXPECT_FALSE(host::adm::changeControl(host(), palette, "Columns", 5.0).ok());
}

}  // namespace
}  // namespace qv::test
