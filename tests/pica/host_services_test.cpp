// The host's own checks at the suite boundary: calls a module makes with bad handles or out of
// order are answered with codes and logged, never a crash; and the calls the host does not
// offer yet answer "not implemented".
#include <cstring>

#include "AIContext.h"
#include "AIHitTest.h"
#include "AISymbol.h"
#include "AIUnicodeString.h"
#include "host_fixture.h"

namespace qv::test {
namespace {

// Each test releases, by the same name and version, every suite it acquires through this helper.
class HostServicesTest : public HostTest {
 protected:
  template <typename Suite>
  const Suite* acquire(const char* name, int32_t version) {
    const void* suite = nullptr;
    EXPECT_EQ(host().basicSuite()->AcquireSuite(name, version, &suite), kSPNoError) << name;
    return static_cast<const Suite*>(suite);
  }
  // The misuse lines logged so far; the log is emptied so that TearDown sees none.
  std::size_t takeMisuse() { return host().takeMisuseLog().size(); }
};

TEST_F(HostServicesTest, EverySuiteOfBothTablesIsOffered) {
  // The same name may be offered at two versions, as ADM Basic Suite is at 10 and 2. The check
  // after the loop shows that a version outside this list is not offered.
  const std::pair<const char*, int32_t> suites[] = {
      {"SP Access Suite", 3},
      {"SP Plug-ins Suite", 4},
      {"AI Notifier Suite", 2},
      {"AI Context Suite", 4},
      {"ADM Basic Suite", 10},
      {"ADM Basic Suite", 2},
      {"AI Menu Suite", 9},
      {"AI Tool Suite", 10},
      {"AI Unicode String Suite", 6},
      {"AI Plugin Suite", 3},
      {"SP Blocks Suite", 2},
      {"AI Undo Suite", 4},
      {"AI Art Suite", 14},
      {"AI Swatch List Suite", 5},
      {"AI Real Math Suite", 1},
      {"AI Path Suite", 8},
      {"AI Matching Art Suite", 5},
      {"AI Path Style Suite", 10},
      {"AI Document Suite", 11},
      {"AI Layer Suite", 11},
      {"AI MdMemory Suite", 1},
      {"AI Document View Suite", 10},
      {"AI Shape Construction Suite", 4},
      {"AI Tag Suite", 2},
      {"AI Blend Style Suite", 3},
      {"AI Symbol Suite", 4},
      {"AI Mesh Suite", 3},
      {"AI Mesh Vertex Suite", 1},
      {"AI Hit Test Suite", 3},
      {"AI Random Suite", 3},
      {"AI Transform Art Suite", 1},
      {"AI Art Style Suite", 5},
      {"AI Envelope Suite", 1},
      {"ADM Icon Suite", 1},
      {"ADM Tracker Suite", 2},
      {"ADM Dialog Suite", 10},
      {"ADM Entry Suite", 2},
      {"ADM List Suite", 1},
      {"ADM Item Suite", 7},
  };
  for (const auto& [name, version] : suites) {
    EXPECT_TRUE(host().suites().offers(name, version)) << name << " " << version;
  }
  EXPECT_FALSE(host().suites().offers("AI Art Suite", 1014)) << "no other system's versions";
}

// The unfinished calls answer kSPUnimplementedError before looking at their arguments, even null
// ones.
TEST_F(HostServicesTest, CallsNotOfferedYetAnswerNotImplemented) {
  const auto* symbols = acquire<AISymbolSuite>("AI Symbol Suite", 4);
  int32_t count = -1;
  EXPECT_EQ(symbols->CountSymbolPatterns(&count), kSPUnimplementedError);
  const auto* hits = acquire<AIHitTestSuite>("AI Hit Test Suite", 3);
  EXPECT_EQ(hits->HitTest(nullptr, nullptr, 0, nullptr), kSPUnimplementedError);
  host().basicSuite()->ReleaseSuite("AI Symbol Suite", 4);
  host().basicSuite()->ReleaseSuite("AI Hit Test Suite", 3);
}

TEST_F(HostServicesTest, MisuseIsAnsweredAndLogged) {
  // The host never issued 0x1234 or the stack address as a handle. The art suite was never
  // acquired, so releasing it is out of order, and each call must answer with a code rather than
  // crash.
  const SPBasicSuite* basic = host().basicSuite();
  int local = 0;
  EXPECT_EQ(basic->FreeBlock(&local), kSPBadHandleError);
  EXPECT_EQ(basic->ReleaseSuite("AI Art Suite", 14), kSPMisuseError);
  const auto* context = acquire<AIAppContextSuite>("AI Context Suite", 4);
  EXPECT_EQ(context->PopAppContext(reinterpret_cast<AIAppContextHandle>(0x1234)), kSPMisuseError);
  const auto* strings = acquire<AIUnicodeStringSuite>("AI Unicode String Suite", 6);
  EXPECT_EQ(strings->Destroy(reinterpret_cast<AIUnicodeStringRef>(0x1234)), kSPBadHandleError);
  EXPECT_EQ(host().pickMenuItem(reinterpret_cast<AIMenuItemHandle>(0x1234)), kSPBadHandleError);
  // Besides checking the count, this empties the log so that TearDown finds no misuse left over.
  EXPECT_EQ(takeMisuse(), 4u);
  basic->ReleaseSuite("AI Context Suite", 4);
  basic->ReleaseSuite("AI Unicode String Suite", 6);
}

TEST_F(HostServicesTest, UnicodeStringsHoldUtf8WhateverTheModuleGave) {
  const auto* strings = acquire<AIUnicodeStringSuite>("AI Unicode String Suite", 6);
  // Text given as UTF-8 is kept as given. Platform text that is valid UTF-8 is also kept, while a
  // lone 0xE9 is read as Latin-1 and stored as C3 A9. Invalid bytes declared as UTF-8 give
  // kSPBadParameterError and leave the out-pointer null.
  const struct {
    const char* given;
    int32_t encoding;
    AIErr error;
    const char* held;
  } cases[] = {
      {"caf\xC3\xA9", kAIUTF8CharacterEncoding, kNoErr, "caf\xC3\xA9"},
      {"caf\xC3\xA9", kAIPlatformCharacterEncoding, kNoErr, "caf\xC3\xA9"},
      {"caf\xE9", kAIPlatformCharacterEncoding, kNoErr, "caf\xC3\xA9"},  // read as Latin-1
      {"caf\xE9", kAIUTF8CharacterEncoding, kSPBadParameterError, nullptr},
  };
  for (const auto& c : cases) {
    AIUnicodeStringRef string = nullptr;
    EXPECT_EQ(strings->Initialize(&string, c.given, std::strlen(c.given), c.encoding), c.error)
        << c.given;
    if (c.held == nullptr) {
      EXPECT_EQ(string, nullptr);
      continue;
    }
    const char* text = nullptr;
    std::size_t length = 0;
    ASSERT_EQ(strings->GetUTF8(string, &text, &length), kNoErr);
    EXPECT_EQ(std::string(text, length), c.held);
    strings->Destroy(string);
  }
  host().basicSuite()->ReleaseSuite("AI Unicode String Suite", 6);
}

TEST_F(HostServicesTest, BlocksAreCountedAndTheNthRequestFails) {
  const SPBasicSuite* basic = host().basicSuite();
  // Only the second allocation fails, so the counts show one live block, and after growing it, 64
  // bytes rather than 16 + 64.
  host().memory().failRequest(2);
  void* first = nullptr;
  void* second = nullptr;
  EXPECT_EQ(basic->AllocateBlock(16, &first), kSPNoError);
  EXPECT_EQ(basic->AllocateBlock(16, &second), kSPOutOfMemoryError);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(host().memory().blocks(nullptr), 1u);
  void* grown = nullptr;
  EXPECT_EQ(basic->ReallocateBlock(first, 64, &grown), kSPNoError);
  EXPECT_EQ(host().memory().bytes(nullptr), 64u);
  EXPECT_EQ(basic->FreeBlock(grown), kSPNoError);
  // The second free of the same block is refused, and it is the one misuse this test expects in
  // the log.
  EXPECT_EQ(basic->FreeBlock(grown), kSPBadHandleError) << "a double free is refused";
  EXPECT_EQ(takeMisuse(), 1u);
}

TEST_F(HostServicesTest, WithdrawnSuiteIsNotFound) {
  // The out-pointer is preset to a non-null value to show that a failed acquire writes null into
  // it.
  host().suites().withdraw("AI Menu Suite");
  const void* suite = reinterpret_cast<const void*>(0x1);
  EXPECT_EQ(host().basicSuite()->AcquireSuite("AI Menu Suite", 9, &suite), kSPSuiteNotFoundError);
  EXPECT_EQ(suite, nullptr);
  host().suites().restore("AI Menu Suite");
  EXPECT_EQ(host().basicSuite()->AcquireSuite("AI Menu Suite", 9, &suite), kSPNoError);
  EXPECT_NE(suite, nullptr);
  host().basicSuite()->ReleaseSuite("AI Menu Suite", 9);
}

}  // namespace
}  // namespace qv::test
