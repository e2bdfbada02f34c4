// Layers and the layer stack as read from design text: layer statements, filing (jumper
// layers in the stack, the first also the design's jumper layer), name lookups and the structure statements around them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/files/SpecctraDesign.h"
#include "rtl/TranslationState.h"
#include "specctra_io/SpecctraParser.h"

namespace {

// Each instance wraps the given structure text in a minimal design and loads it in the
// constructor. For example, "(layer L)" becomes "(pcb d (structure (layer L) (unit mm)))". The
// trailing unit statement is what ReadOnToTheEnd checks. The load result goes into loaded.
struct TLayerStackDesign {
  explicit TLayerStackDesign(const std::string& structure)
      : parser(std::make_unique<TInputFile>("layers.dsn",
                                            "(pcb d (structure " + structure + " (unit mm)))")),
        design(0, &parser, "layers.dsn") {
    // Keywords are registered on the parser before LoadFromFile, since the load reads through this
    // parser.
    RegisterKeywords(parser);
    loaded = design.LoadFromFile();
  }
  TSpecctraLayerStack& Stack() { return design.DsnStructure()->LayerStack(); }
  const std::vector<std::string>& Lines() { return design.ReportManager().Lines(); }
  // Matches whole report lines exactly, not substrings.
  bool Has(const std::string& line) {
    return std::find(Lines().begin(), Lines().end(), line) != Lines().end();
  }
  // The statement after the layers was still read in the structure.
  bool ReadOnToTheEnd() { return design.StructureSection()->UnitKind() == uMm; }

  // The parser must stay declared before the design: members are built in declaration order, and
  // the design is given &parser in the constructor.
  TSpecctraParser parser;
  TSpecctraDesign design;
  bool loaded = false;
};

// Collects layer names by index 0..LayerCount()-1, so they come out in stack order. An empty stack
// gives an empty vector.
std::vector<std::string> Names(const TSpecctraLayerStack& stack) {
  std::vector<std::string> names;
  for (int32_t i = 0; i < stack.LayerCount(); ++i) names.push_back(stack.LayerAt(i)->Name());
  return names;
}

// The global translation state is reset before and after each test, so one test's design cannot
// leave state behind for the next.
class SpecctraLayerStackTest : public ::testing::Test {
protected:
  void SetUp() override { ResetTranslationState(); }
  void TearDown() override { ResetTranslationState(); }
};

// Each case is a single-layer structure. A bare layer defaults to signal kind, no direction, cost
// 0 with cost type way, and no plane nets. An unknown direction word such as sideways maps to
// ldOther without an error. Cost words map to the named cost constants. A nested (type length)
// sets the cost type.
TEST_F(SpecctraLayerStackTest, LayerStatementsSetKindDirectionCostAndPlaneNets) {
  struct Case {
    const char* layer;
    uint8_t kind;
    uint8_t direction;
    int32_t cost;
    uint8_t costType;
    std::vector<std::string> nets;
  };
  const Case cases[] = {
      {"(layer L)", lkSignal, ldNone, 0, lcWay, {}},
      {"(layer L (type power) (use_net GND '+5 V'))", lkPower, ldNone, 0, lcWay, {"GND", "+5 V"}},
      {"(layer L (type mixed) (direction vertical))", lkMixed, ldVertical, 0, lcWay, {}},
      {"(layer L (direction orthogonal))", lkSignal, ldOrthogonal, 0, lcWay, {}},
      {"(layer L (direction positive_diagonal))", lkSignal, ldPositiveDiagonal, 0, lcWay, {}},
      {"(layer L (direction negative_diagonal))", lkSignal, ldNegativeDiagonal, 0, lcWay, {}},
      {"(layer L (direction diagonal))", lkSignal, ldDiagonal, 0, lcWay, {}},
      {"(layer L (direction sideways))", lkSignal, ldOther, 0, lcWay, {}},
      {"(layer L (cost 3))", lkSignal, ldNone, 3, lcWay, {}},
      {"(layer L (cost -7 (type length)))", lkSignal, ldNone, -7, lcLength, {}},
      {"(layer L (cost high (type way)))", lkSignal, ldNone, kLayerCostHigh, lcWay, {}},
      {"(layer L (cost forbidden))", lkSignal, ldNone, kLayerCostForbidden, lcWay, {}},
      {"(layer L (cost free))", lkSignal, ldNone, kLayerCostFree, lcWay, {}},
      {"(layer L (cost medium))", lkSignal, ldNone, kLayerCostMedium, lcWay, {}},
      {"(layer L (cost low))", lkSignal, ldNone, kLayerCostLow, lcWay, {}},
      {"(layer L (use_net) (property (index 1)) (type signal))", lkSignal, ldNone, 0, lcWay, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    TLayerStackDesign design(c.layer);
    ASSERT_EQ(design.Stack().LayerCount(), 1);
    const TSpecctraLayer& layer = *design.Stack().FirstLayer();
    EXPECT_EQ(layer.Name(), "L");
    EXPECT_EQ(layer.Kind(), c.kind);
    EXPECT_EQ(layer.Direction(), c.direction);
    EXPECT_EQ(layer.Cost(), c.cost);
    EXPECT_EQ(layer.CostType(), c.costType);
    EXPECT_EQ(layer.PlaneNets(), c.nets);
    // The design here is built with 0 in the board position, so no layer is mapped to a host
    // layer.
    EXPECT_EQ(layer.HostLayerId(), 0) << "mapped only when the stack is built on a board";
    EXPECT_EQ(design.design.ReportManager().ErrorCount(), 0);
    // The (unit mm) after the layer was still read, so parsing did not stop inside the layer.
    EXPECT_TRUE(design.ReadOnToTheEnd());
  }
}

// A mixed layer is both routable and plane-carrying, yet its KindName is SIGNAL. A power layer
// carries a plane but is not routable. The untyped B counts as signal. First and last follow
// position in the stack.
TEST_F(SpecctraLayerStackTest, PredicatesFollowTheKind) {
  TLayerStackDesign design(
      "(layer S (type signal)) (layer P (type power)) (layer M (type mixed)) (layer B)");
  ASSERT_EQ(design.Stack().LayerCount(), 4);
  struct Expected {
    bool routable, plane, first, last;
    const char* kindName;
  };
  const Expected expected[] = {{true, false, true, false, "SIGNAL"},
                               {false, true, false, false, "POWER"},
                               {true, true, false, false, "SIGNAL"},
                               {true, false, false, true, "SIGNAL"}};
  for (int32_t i = 0; i < 4; ++i) {
    const TSpecctraLayer& layer = *design.Stack().LayerAt(i);
    SCOPED_TRACE(layer.Name());
    EXPECT_EQ(layer.IsRoutable(), expected[i].routable);
    EXPECT_EQ(layer.CarriesPlane(), expected[i].plane);
    EXPECT_EQ(layer.IsFirstLayer(), expected[i].first);
    EXPECT_EQ(layer.IsLastLayer(), expected[i].last);
    EXPECT_EQ(layer.KindName(), expected[i].kindName);
  }
  // Indexes past either end give nullptr rather than failing.
  EXPECT_EQ(design.Stack().LayerAt(4), nullptr);
  EXPECT_EQ(design.Stack().LayerAt(-1), nullptr);

  // A layer built with no owner has no stack to be first in, so asking its position throws
  // logic_error.
  TSpecctraLayer orphan(nullptr);
  EXPECT_THROW(orphan.IsFirstLayer(), std::logic_error);
}

// Jumper layers stay copper in their place of the stack (some designs mark their front copper
// as the jumper layer); only the first is the design's jumper layer.
TEST_F(SpecctraLayerStackTest, JumperLayersStayInTheStackAndTheFirstIsTheJumperLayer) {
  TLayerStackDesign design(
      "(layer TOP) (layer J1 (type jumper)) (layer J2 (type jumper)) (layer BOTTOM)");
  // Both jumper layers keep their order among the copper layers.
  EXPECT_EQ(Names(design.Stack()), (std::vector<std::string>{"TOP", "J1", "J2", "BOTTOM"}));
  ASSERT_NE(design.Stack().JumperLayer(), nullptr);
  EXPECT_EQ(design.Stack().JumperLayer(), design.Stack().LayerAt(1));
  // Name lookup ignores case: "j1" finds J1, which is the design's jumper layer.
  EXPECT_EQ(design.Stack().FindLayer("j1"), design.Stack().JumperLayer());
  EXPECT_EQ(design.Stack().FindLayer("J2"), design.Stack().LayerAt(2));
  for (const char* name : {"J1", "J2"}) {
    EXPECT_TRUE(design.Stack().FindLayer(name)->IsRoutable()) << name;
    EXPECT_EQ(design.Stack().FindLayer(name)->KindName(), "SIGNAL") << name;
  }

  // A jumper layer may also be the front copper. The "front layer" alias then resolves to it, like
  // any first layer.
  TLayerStackDesign front("(layer F.Cu (type jumper)) (layer B.Cu (type signal))");
  EXPECT_EQ(front.Stack().FirstLayer(), front.Stack().JumperLayer());
  EXPECT_EQ(front.Stack().FindLayer("front layer")->Name(), "F.Cu");
  // The two-jumper design reports the warning exactly once, not once per extra jumper layer.
  EXPECT_EQ(std::count(design.Lines().begin(), design.Lines().end(),
                       "WARNING: Multiple jumper layers are not allowed, only first one will be "
                       "used."),
            1);
}

TEST_F(SpecctraLayerStackTest, AnUnknownTypeWordMakesAJumperLayerAndIsReported) {
  // The unknown type word is reported upper-cased, with its line number, and the layer still takes
  // its stack position as the jumper layer.
  TLayerStackDesign design("(layer TOP) (layer ODD (type sideways)) (layer BOTTOM)");
  EXPECT_EQ(Names(design.Stack()), (std::vector<std::string>{"TOP", "ODD", "BOTTOM"}));
  ASSERT_NE(design.Stack().JumperLayer(), nullptr);
  EXPECT_EQ(design.Stack().JumperLayer()->Name(), "ODD");
  EXPECT_TRUE(design.Has(
      "WARNING: Unknown type <SIDEWAYS> of layer ODD in line 1, taken as a jumper layer."));
}

TEST_F(SpecctraLayerStackTest, FindLayerKnowsFrontAndBackAndIgnoresCase) {
  TLayerStackDesign one("(layer Only)");
  EXPECT_EQ(one.Stack().FindLayer("front layer"), one.Stack().FirstLayer());
  // "back layer" needs at least two layers; with one, the only layer is front only.
  EXPECT_EQ(one.Stack().FindLayer("back layer"), nullptr) << "one layer has no back";

  // The duplicate name Bottom keeps both layers in the stack. The second is the last layer, so
  // "BACK LAYER" finds index 2, while a name lookup finds the first Bottom.
  TLayerStackDesign two("(layer 'Top Copper') (layer Bottom) (layer Bottom (type power))");
  TSpecctraLayerStack& stack = two.Stack();
  EXPECT_EQ(stack.FindLayer("BACK LAYER"), stack.LayerAt(2));
  EXPECT_EQ(stack.FindLayer("top copper"), stack.LayerAt(0));
  EXPECT_EQ(stack.FindLayer("BOTTOM"), stack.LayerAt(1)) << "the first of a name is filed";
  EXPECT_EQ(stack.FindLayer("Nowhere"), nullptr);
  // Any object of the design finds layers through its file.
  EXPECT_EQ(two.design.DsnStructure()->FindLayer("front layer"), stack.FirstLayer());
  // A layer's own FindLayer reaches the same stack as the structure's.
  EXPECT_EQ(stack.LayerAt(1)->FindLayer("top COPPER"), stack.FirstLayer());

  // A structure with no layer statements leaves the stack empty, so every lookup, aliases
  // included, gives nullptr.
  TLayerStackDesign none("(rule (width 1))");
  EXPECT_EQ(none.Stack().FindLayer("J"), nullptr) << "no lookups while the list is empty";
  EXPECT_EQ(none.Stack().FindLayer("front layer"), nullptr);
}

// Every case reports at least one error and still reads on to (unit mm). Only the bad cost keeps
// its layer. The other faults drop the layer they are in, and the following layer B is still read.
TEST_F(SpecctraLayerStackTest, MalformedLayersEndAtTheirOwnParenthesis) {
  struct Case {
    const char* text;
    std::vector<std::string> kept;
  };
  const Case cases[] = {
      // A layer with an unexpected statement is dropped, the next one still read.
      {"(layer A (colour red)) (layer B)", {"B"}},
      {"(layer) (layer B)", {"B"}},
      {"(layer (type power)) (layer B)", {"B"}},
      {"(layer A (type)) (layer B)", {"B"}},
      {"(layer A (direction)) (layer B)", {"B"}},
      // A bad cost costs its report line, not the layer.
      {"(layer A (cost much (type far) (x))) (layer B)", {"A", "B"}},
      {"(layer A (use_net N1 (x N2))) (layer B)", {"B"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TLayerStackDesign design(c.text);
    EXPECT_EQ(Names(design.Stack()), c.kept);
    EXPECT_GT(design.design.ReportManager().ErrorCount(), 0);
    EXPECT_TRUE(design.ReadOnToTheEnd());
  }
}

// Pairs are kept only with two names and a weight. (layer_pair A B) lacks a weight and (layer_pair
// A (x) B 1) has a list in place of a name, so both are rejected. The unknown (other 1 (2)) is
// passed over. 1e1 reads as 10, so three pairs remain: TOP/IN1, IN1/BOTTOM and C/D.
TEST_F(SpecctraLayerStackTest, LayerNoiseWeightsAreKeptAndBadPairsReported) {
  TLayerStackDesign design(
      "(layer_noise_weight (layer_pair TOP IN1 0.5) (layer_pair IN1 BOTTOM 2) (layer_pair A B)"
      " (layer_pair A (x) B 1) (other 1 (2)) (layer_pair C D 1e1)) (layer TOP)");
  const auto& pairs = design.design.DsnStructure()->LayerNoiseWeights();
  ASSERT_EQ(pairs.size(), 3u);
  EXPECT_EQ(pairs[0].Layer1, "TOP");
  EXPECT_EQ(pairs[0].Layer2, "IN1");
  EXPECT_DOUBLE_EQ(pairs[0].Weight, 0.5);
  EXPECT_DOUBLE_EQ(pairs[1].Weight, 2);
  EXPECT_EQ(pairs[2].Layer1, "C");
  EXPECT_DOUBLE_EQ(pairs[2].Weight, 10);
  EXPECT_TRUE(design.Has("ERROR: Layer pair in line 1 needs two layer names and a weight."));
  EXPECT_EQ(Names(design.Stack()), (std::vector<std::string>{"TOP"}));
  EXPECT_TRUE(design.ReadOnToTheEnd());
}

// Every prefix of the text, from empty to full, is placed before " (unit mm)))". The parser
// therefore meets unbalanced input cut at every character, and must never file more than the one
// layer.
TEST_F(SpecctraLayerStackTest, EveryCutOfALayerStatementEndsCleanly) {
  const std::string full =
      "(layer_noise_weight (layer_pair TOP IN1 0.5)) (layer TOP (type mixed) (direction "
      "vertical) (cost 3 (type length)) (use_net GND VCC) (property (index 1)))";
  for (std::size_t length = 0; length <= full.size(); ++length) {
    SCOPED_TRACE(full.substr(0, length));
    // The fixture resets only around the whole test, so each prefix resets the state itself.
    ResetTranslationState();
    TLayerStackDesign design(full.substr(0, length));
    EXPECT_LE(design.Stack().LayerCount(), 1);
  }
}

}  // namespace
