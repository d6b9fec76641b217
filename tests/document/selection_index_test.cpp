// The numbers that order art within a list, and the document's index of selected art: art
// inserted anywhere keeps the numbers rising in paint order, and the selection read from the
// index is the selected art of a walk of the whole document, in the same order, whatever
// selecting, moving, copying, disposing and undo did before.
#include <functional>
#include <random>

#include "document_fixture.h"

namespace qv::test {
namespace {

class SelectionIndexTest : public DocumentTest {
 protected:
  // Whether the numbers of `list` and of every list inside it rise from bottom to top.
  static bool numbersRise(const host::ArtList& list) {
    const host::Art* below = nullptr;
    for (const host::Art* art : list) {
      if (below != nullptr && below->order >= art->order) return false;
      if (!numbersRise(art->children)) return false;
      below = art;
    }
    return true;
  }

  // The selected art of a walk of the whole document.
  std::vector<AIArtHandle> walkedSelection() {
    std::vector<AIArtHandle> handles;
    doc().forEach([&handles](const host::Art& art) {
      if (art.selected) handles.push_back(art.handle);
    });
    return handles;
  }

  std::vector<AIArtHandle> indexedSelection() {
    std::vector<AIArtHandle> handles;
    for (const host::Art* art : doc().selection()) handles.push_back(art->handle);
    return handles;
  }
};

TEST_F(SelectionIndexTest, NumbersRiseInPaintOrderWhereverArtIsInserted) {
  struct Case {
    const char* what;
    int16_t paintOrder;
    // The art to place relative to, from the three first art and the art made so far.
    std::function<host::Art*(const std::vector<host::Art*>& made, std::mt19937& random)> prep;
  };
  const auto none = [](const std::vector<host::Art*>&, std::mt19937&) -> host::Art* {
    return nullptr;
  };
  const auto first = [](const std::vector<host::Art*>& made, std::mt19937&) { return made[0]; };
  const Case cases[] = {
      {"on top each time", kPlaceAboveAll, none},
      {"at the bottom each time", kPlaceBelowAll, none},
      {"directly above the same art", kPlaceAbove, first},
      {"directly below the same art", kPlaceBelow, first},
      {"above the art made last", kPlaceAbove,
       [](const std::vector<host::Art*>& made, std::mt19937&) { return made.back(); }},
      {"below anything made so far", kPlaceBelow,
       [](const std::vector<host::Art*>& made, std::mt19937& random) {
         return made[std::uniform_int_distribution<std::size_t>(0, made.size() - 1)(random)];
       }},
  };
  constexpr int kCopies = 3000;
  for (const Case& c : cases) {
    freshDocument();
    std::mt19937 random(7);
    std::vector<host::Art*> made{&square(0, 0, 10), &square(20, 0, 10), &square(40, 0, 10)};
    for (int i = 0; i < kCopies; ++i) {
      host::Art* copy = doc().duplicate(*made[0], c.paintOrder, c.prep(made, random));
      ASSERT_NE(copy, nullptr) << c.what;
      made.push_back(copy);
    }
    const host::ArtList& list = doc().layers().front().art;
    EXPECT_EQ(list.size(), made.size()) << c.what;
    EXPECT_TRUE(numbersRise(list)) << c.what;
  }
}

TEST_F(SelectionIndexTest, SelectionIsTheSelectedArtOfTheWalk) {
  // Random edits through the document, each followed by the comparison. Selection is not
  // journaled, so undo brings back the selection state of the content it restores: art
  // deselected after a change comes back selected.
  for (const unsigned seed : {1u, 2u, 3u}) {
    freshDocument();
    std::mt19937 random(seed);
    for (int i = 0; i < 6; ++i) square(static_cast<AIReal>(20 * i), 0, 10);
    doc().select(compound(3), true);
    const auto pick = [&]() -> host::Art* {
      std::vector<host::Art*> live;
      doc().forEach(
          [&live](const host::Art& art) { live.push_back(const_cast<host::Art*>(&art)); });
      if (live.empty()) return nullptr;
      return live[std::uniform_int_distribution<std::size_t>(0, live.size() - 1)(random)];
    };
    constexpr AIRealMatrix kShift{1, 0, 0, 1, 5, 5};
    for (int step = 0; step < 400; ++step) {
      const int action = std::uniform_int_distribution<int>(0, 11)(random);
      host::Art* art = pick();
      host::Art* other = pick();
      if (art == nullptr) {
        square(0, 0, 10);
        continue;
      }
      switch (action) {
        case 0:
        case 1:
          doc().select(*art, action == 0);
          break;
        case 2:
          doc().setSelected(*art, !art->selected);
          break;
        case 3:
          doc().reorder(*art, kPlaceAbove, other);
          break;
        case 4:
          doc().duplicate(*art, kPlaceBelow, other);
          break;
        case 5:
          if (art->container.art == nullptr) doc().dispose(*art);
          break;
        case 6:
          doc().setCurrentLayer(doc().insertLayer(doc().currentLayer(), kPlaceBelow));
          square(0, 0, 10);
          break;
        case 7:
          doc().beginGesture();
          doc().transform(*art, kShift, 1, 0);
          doc().select(*art, false);
          doc().duplicate(*art, kPlaceAboveAll, nullptr);
          if (other != nullptr && other != art) doc().select(*other, true);
          if (std::uniform_int_distribution<int>(0, 1)(random) == 0) doc().revertGesture();
          doc().endGesture();
          break;
        case 8:
          doc().undoLastStep();
          break;
        case 9:
          doc().redoLastStep();
          break;
        case 10:
          doc().deselectAll();
          break;
        default:
          doc().select(*art, true);
          break;
      }
      ASSERT_EQ(indexedSelection(), walkedSelection()) << "seed " << seed << " step " << step;
    }
  }
}

}  // namespace
}  // namespace qv::test
