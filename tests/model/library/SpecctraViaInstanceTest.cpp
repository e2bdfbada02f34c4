// Vias read from a file and written back, and the choice of a library padstack for a host via.
#include <gtest/gtest.h>

#include <vector>

#include "model/geometry/ShapeTestSupport.h"
#include "model/library/SpecctraViaInstance.h"
#include "rtl/TranslationState.h"

namespace {

// Reads one via block from a token stream that holds the via text followed by the word NEXT, so
// each test can check both the loaded fields and that the via stopped right after its own closing
// parenthesis. The via tests cover every statement, a virtual pin block, malformed and unknown
// statements, and the written form. BestViaPadstack feeds plain facts to ChooseBestViaPadstack to
// check its order of preference.
struct TParsedVia {
  std::unique_ptr<TShapeTestTop> Top;
  std::unique_ptr<TSpecctraViaInstance> Via;
  bool Result = false;
  // The token read after the via's block: the via consumed exactly its own block.
  std::string Next;
};

TParsedVia ParseVia(const std::string& text) {
  TParsedVia parsed;
  // Top is made before Via, which is built with a pointer to it; the unique_ptrs keep both alive
  // inside the returned struct.
  parsed.Top = std::make_unique<TShapeTestTop>(text + " NEXT");
  parsed.Top->EnterBlock();
  parsed.Via = std::make_unique<TSpecctraViaInstance>(parsed.Top.get());
  parsed.Result = parsed.Via->LoadFromFile();
  parsed.Top->Lexer().NextToken();
  parsed.Next = parsed.Top->Lexer().TokenText();
  return parsed;
}

}  // namespace

TEST(SpecctraViaInstance, ReadsEveryStatement) {
  const TParsedVia parsed = ParseVia(
      "(via VIA20 100.5 -200 (net GND) (type protect) (via_number 300) (contact L1 L2) "
      "(attr virtual_pin VP1) (supply))");
  ASSERT_TRUE(parsed.Result);
  EXPECT_EQ(parsed.Next, "NEXT");
  const TSpecctraViaInstance& via = *parsed.Via;
  EXPECT_EQ(via.PadstackName(), "VIA20");
  EXPECT_EQ(via.Position().X, 100.5);
  EXPECT_EQ(via.Position().Y, -200);
  EXPECT_EQ(via.NetName(), "GND");
  EXPECT_EQ(via.Type(), wtProtect);
  // 300 is 256 + 44, so only 44 remains.
  EXPECT_EQ(via.ViaNumber(), 44) << "the low 8 bits of 300";
  // Each contact name is stored with a leading space, so two names read as " L1 L2".
  EXPECT_EQ(via.Contact(), " L1 L2");
  EXPECT_EQ(via.Attribute(), TSpecctraViaInstance::kAttrVirtualPin);
  EXPECT_EQ(via.VirtualPinName(), "VP1");
  EXPECT_TRUE(via.Supply());
}

TEST(SpecctraViaInstance, AVirtualPinBlockNamesTheViaAndMovesIt) {
  const TParsedVia parsed = ParseVia("(via V 1 2 (virtual_pin VP7 30 40 (net N)) (net S))");
  ASSERT_TRUE(parsed.Result);
  EXPECT_EQ(parsed.Next, "NEXT");
  EXPECT_EQ(parsed.Via->Name(), "VP7");
  EXPECT_EQ(parsed.Via->Position().X, 30);
  EXPECT_EQ(parsed.Via->Position().Y, 40);
  EXPECT_EQ(parsed.Via->NetName(), "S") << "the virtual pin's net is passed over";
}

TEST(SpecctraViaInstance, MalformedStatementsFailAndKeepTheBlockDepth) {
  // An unknown type or attr word, a net without a name, and a block where the coordinates belong
  // each fail the load, yet NEXT still follows, so the stream is left at the right depth.
  const char* cases[] = {
      "(via V 1 2 (type sometimes))", "(via V 1 2 (attr other))",
      "(via V 1 2 (net))",           "(via V (width 3) 1 2)",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    const TParsedVia parsed = ParseVia(text);
    EXPECT_FALSE(parsed.Result);
    EXPECT_EQ(parsed.Next, "NEXT");
  }
  // A word or a statement the via does not know is reported and passed over.
  for (const char* text : {"(via V 1 2 3)", "(via V 1 2 (net A) (x (y)) (net B))"}) {
    SCOPED_TRACE(text);
    const TParsedVia parsed = ParseVia(text);
    EXPECT_TRUE(parsed.Result);
    EXPECT_EQ(parsed.Next, "NEXT");
  }
}

TEST(SpecctraViaInstance, WritesPadstackPositionNumberAndContacts) {
  ResetTranslationState();
  struct TCase {
    const char* Via;
    const char* Written;
  };
  // Lines end in CR LF. Without a number a space stands before the closing parenthesis. Net and
  // type are not written. A quoted name keeps its quotes, and the stored leading space of the
  // contact gives two spaces after contact.
  const TCase cases[] = {
      {"(via VIA20 100 200)", "(via VIA20 100 200 )\r\n"},
      {"(via VIA20 100 200 (via_number 300))", "(via VIA20 100 200 (via_number 44))\r\n"},
      {"(via 'V 1' 1 2 (contact P1 P3) (net X) (type fix))",
       "(via 'V 1' 1 2 (contact  P1 P3))\r\n"},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Via);
    const TParsedVia parsed = ParseVia(test.Via);
    ASSERT_TRUE(parsed.Result) << ::testing::PrintToString(parsed.Top->Lines());
    parsed.Via->ExportToFile();
    EXPECT_EQ(parsed.Top->Written(), test.Written);
  }
}

namespace {

TViaPadstackFacts ViaPadstack(std::string name, int32_t diameter, bool spare = false,
                              PcbLayerNumber top = kTopLayer,
                              PcbLayerNumber bottom = kBottomLayer) {
  // Both boolean flags other than spare are set true, and the default layers make a through via
  // from top to bottom.
  return {std::move(name), true, spare, true, top, bottom, diameter};
}

const char* Chosen(const std::vector<TViaPadstackFacts>& padstacks, int32_t size,
                   bool allowSpare = false) {
  const TViaPadstackFacts* best =
      ChooseBestViaPadstack(padstacks, kBottomLayer, kTopLayer, size, allowSpare);
  return best ? best->Name.c_str() : "none";
}

}  // namespace

TEST(BestViaPadstack, ExactElseClosestSmallerElseFirstOnTheSpan) {
  constexpr int32_t kMil = 10000;
  const std::vector<TViaPadstackFacts> sizes = {ViaPadstack("V50", 50 * kMil),
                                                ViaPadstack("V36", 36 * kMil),
                                                ViaPadstack("V30", 30 * kMil)};
  // With no 40 mil padstack, 36 is the closest below 40 and beats 30; 50 lies above and is not
  // taken while a smaller one exists.
  EXPECT_STREQ(Chosen(sizes, 40 * kMil), "V36");
  std::vector<TViaPadstackFacts> withExact = sizes;
  withExact.push_back(ViaPadstack("V40", 40 * kMil));
  EXPECT_STREQ(Chosen(withExact, 40 * kMil), "V40");
  EXPECT_STREQ(Chosen({ViaPadstack("V50", 50 * kMil), ViaPadstack("V60", 60 * kMil)}, 40 * kMil),
               "V50")
      << "only larger ones: the first";

  TViaPadstackFacts notVia = ViaPadstack("PAD", 40 * kMil);
  notVia.IsVia = false;
  TViaPadstackFacts noGeometry = ViaPadstack("BAD", 40 * kMil);
  noGeometry.HasGeometry = false;
  const std::vector<TViaPadstackFacts> passedOver = {
      notVia, noGeometry, ViaPadstack("BURIED", 40 * kMil, false, 2, kBottomLayer),
      ViaPadstack("SPARE", 40 * kMil, true)};
  EXPECT_STREQ(Chosen(passedOver, 40 * kMil), "none");
  EXPECT_STREQ(Chosen(passedOver, 40 * kMil, true), "SPARE") << "spare with a via number";
}

// An autorouter's via: a subnet number after the net, a clearance class.
TEST(SpecctraViaInstance, ReadsAnAutoroutersVia) {
  // A number after the net name and a clearance_class block are accepted in either order, and no
  // error is logged.
  for (const char* text : {"(via V 10 20 (net N 1) (clearance_class default))",
                           "(via V 10 20 (clearance_class kicad_default) (net N 12))"}) {
    SCOPED_TRACE(text);
    const TParsedVia parsed = ParseVia(text);
    ASSERT_TRUE(parsed.Result);
    EXPECT_EQ(parsed.Next, "NEXT");
    EXPECT_EQ(parsed.Top->ErrorCount(), 0) << ::testing::PrintToString(parsed.Top->Lines());
    EXPECT_EQ(parsed.Via->NetName(), "N");
    EXPECT_EQ(parsed.Via->Position().X, 10);
    EXPECT_EQ(parsed.Via->Position().Y, 20);
  }
}
