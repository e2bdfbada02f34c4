// Wires read from a wiring section and written into a routed net.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "model/geometry/ShapeTestSupport.h"
#include "model/geometry/SpecctraPolyLineShape.h"
#include "model/library/SpecctraViaInstance.h"
#include "model/wiring/SpecctraWire.h"
#include "rtl/TranslationState.h"

namespace {

// The wire is destroyed before Top, because members are destroyed in reverse order. This matters
// because the wire is given Top as its parent.
struct TParsedWire {
  std::unique_ptr<TShapeTestTop> Top;
  std::unique_ptr<TSpecctraWire> Wire;
  bool Result = false;
  std::string Next;
};

// " NEXT" is appended after the text. If the token read after the load is NEXT, the wire consumed
// exactly its own parentheses, whether the load succeeded or not.
TParsedWire ParseWire(const std::string& text) {
  TParsedWire parsed;
  parsed.Top = std::make_unique<TShapeTestTop>(text + " NEXT");
  parsed.Top->EnterBlock();
  parsed.Wire = std::make_unique<TSpecctraWire>(parsed.Top.get());
  parsed.Result = parsed.Wire->LoadFromFile();
  parsed.Top->Lexer().NextToken();
  parsed.Next = parsed.Top->Lexer().TokenText();
  return parsed;
}

}  // namespace

TEST(SpecctraWire, ReadsEveryStatement) {
  // The single-quoted net name keeps its parentheses as part of the name, and 127 is the highest
  // turret the wire accepts.
  const TParsedWire parsed = ParseWire(
      "(wire (path TOP 10 0 0 100 0) (window (rect TOP 1 1 2 2)) (net 'Sig(1)') (shield GND) "
      "(supply) (type protect) (turret 127) (attr fanout) (connect (terminal pin U1-1) (terminal via)))");
  ASSERT_TRUE(parsed.Result) << ::testing::PrintToString(parsed.Top->Lines());
  EXPECT_EQ(parsed.Next, "NEXT");
  TSpecctraWire& wire = *parsed.Wire;
  ASSERT_NE(wire.PrimaryShape(), nullptr);
  EXPECT_EQ(wire.PrimaryShape()->Kind(), ePolyLine_Shape);
  ASSERT_NE(wire.Windows(), nullptr);
  EXPECT_EQ(wire.Windows()->Count(), 1);
  EXPECT_EQ(wire.NetName(), "Sig(1)");
  ASSERT_NE(wire.Connection(), nullptr) << "the connect statement is read, not skipped";
  EXPECT_EQ(wire.ShieldNet(), "GND");
  EXPECT_TRUE(wire.Supply());
  EXPECT_EQ(wire.Type(), wtProtect);
  EXPECT_FALSE(wire.ShapesRouted()) << "protected copper is kept from the router";
  EXPECT_EQ(wire.Turret(), 127);
}

// Only a missing type and the normal type leave the copper to the router; fix, route and protect
// all keep it fixed.
TEST(SpecctraWire, WireTypesDecideWhetherTheRouterMayMoveTheCopper) {
  const std::pair<const char*, bool> cases[] = {
      {"", true}, {"(type normal)", true}, {"(type fix)", false}, {"(type route)", false},
      {"(type protect)", false}};
  for (const auto& [type, routed] : cases) {
    SCOPED_TRACE(type);
    const TParsedWire parsed = ParseWire(std::string("(wire (path TOP 1 0 0 1 1) ") + type + ")");
    ASSERT_TRUE(parsed.Result);
    EXPECT_EQ(parsed.Wire->ShapesRouted(), routed);
  }
}

// The accepted range is 1..127. Values below it, above it, negative values and a non-number all
// throw range_error out of LoadFromFile instead of returning false.
TEST(SpecctraWire, TurretsOutsideTheRangeEndTheImport) {
  for (const char* turret : {"0", "128", "-2", "x"}) {
    SCOPED_TRACE(turret);
    EXPECT_THROW(ParseWire(std::string("(wire (turret ") + turret + "))"), std::range_error);
  }
  try {
    ParseWire("(wire (turret 128))");
  } catch (const std::range_error& error) {
    EXPECT_STREQ(error.what(), "128 is not within the valid range of 1..127");
  }
  // The lower bound 1 itself is accepted.
  EXPECT_TRUE(ParseWire("(wire (turret 1))").Result);
}

// A known statement with an unknown or missing value makes the load return false. The parser still
// ends at the wire's closing parenthesis, so NEXT follows.
TEST(SpecctraWire, UnknownValuesFailAndKeepTheBlockDepth) {
  for (const char* text : {"(wire (path TOP 1 0 0 1 1) (type other))", "(wire (attr test))",
                           "(wire (net))"}) {
    SCOPED_TRACE(text);
    const TParsedWire parsed = ParseWire(text);
    EXPECT_FALSE(parsed.Result);
    EXPECT_EQ(parsed.Next, "NEXT");
  }
  // A statement or a word the wire does not know is reported and passed over.
  for (const char* text :
       {"(wire (something 1))", "(wire (path TOP 1 0 0 1 1) (net A 1) (x (y)))"}) {
    SCOPED_TRACE(text);
    const TParsedWire parsed = ParseWire(text);
    EXPECT_TRUE(parsed.Result);
    EXPECT_EQ(parsed.Next, "NEXT");
  }
}

// wtNone and wtNormal write no type line; route and protect write one line indented six spaces.
// Every line ends in CR LF and each vertex is on its own indented line. For wtRoute the text is
// "(wire (path TOP 10", "0 0 ", "100 50 ", ")", "(type route)", ")".
TEST(SpecctraWire, WritesItsPathAndTypesOtherThanNormal) {
  ResetTranslationState();
  for (const auto& [type, line] :
       {std::pair{wtNone, ""}, std::pair{wtNormal, ""}, std::pair{wtRoute, "(type route)\r\n"},
        std::pair{wtProtect, "(type protect)\r\n"}}) {
    SCOPED_TRACE(static_cast<int>(type));
    TShapeTestTop top;
    TSpecctraWire wire(&top);
    auto path = std::make_unique<TSpecctraPolyLineShape>(&wire);
    path->SetLayerName("TOP");
    path->SetWidth(10);
    // The vertices are added through the wire after the path shape is handed over, and they end up
    // in that path.
    wire.AddShape(std::move(path));
    wire.AddWireVertex(0, 0);
    wire.AddWireVertex(100, 50);
    wire.SetType(type);
    wire.ExportToFile();
    EXPECT_EQ(top.Written(), std::string("(wire (path TOP 10\r\n      0 0 \r\n      100 50 \r\n"
                                         "      )\r\n") +
                                 (*line ? "      " + std::string(line) : "") + ")\r\n");
  }
}

// An autorouter's wire: a polyline path, a subnet number, a clearance class, shove_fixed.
TEST(SpecctraWire, ReadsAnAutoroutersWire) {
  // The numbers after the width come in fours, x1 y1 x2 y2, and each four is a line. The vertices
  // are where each line crosses the one before it. In the first case, x=0 meets y=0 at (0,0), y=0
  // meets y=x-10 at (10,0), and that line meets y=10 at (20,10).
  struct TCase {
    const char* Text;
    std::vector<double> Vertices;  // x y of each
    const char* Warning;           // the one report line, or nil
  };
  // In the third case, y=5 runs parallel to y=0 and is left out, so x=9 crosses y=0 at (9,0). In
  // the fourth, the trailing "1 2" is only half a line and is left out.
  const TCase cases[] = {
      {"(wire (polyline_path TOP 5 0 0 0 1  0 0 10 0  10 0 20 10  20 10 21 10) (net N 1) "
       "(clearance_class default) (type shove_fixed))",
       {0, 0, 10, 0, 20, 10}, nullptr},
      {"(wire (polyline_path TOP 5 0 0 0 1  0 0 1 0  9 9 9 8) (net N))", {0, 0, 9, 0}, nullptr},
      {"(wire (polyline_path TOP 5 0 0 0 1  0 0 1 0  0 5 1 5  9 9 9 8) (net N))",
       {0, 0, 9, 0},
       "WARNING: Polyline path on layer TOP in line 1: 1 of its lines meet the line before them "
       "nowhere; they were left out."},
      {"(wire (polyline_path TOP 5 0 0 0 1  0 0 1 0  9 9 9 8  1 2) (net N))", {0, 0, 9, 0},
       "WARNING: Polyline path on layer TOP in line 1: its last point makes no line; it was left "
       "out."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    const TParsedWire parsed = ParseWire(c.Text);
    ASSERT_TRUE(parsed.Result);
    EXPECT_EQ(parsed.Next, "NEXT");
    // Dropped lines are warnings only; none of these inputs may raise an error.
    EXPECT_EQ(parsed.Top->ErrorCount(), 0) << ::testing::PrintToString(parsed.Top->Lines());
    if (c.Warning) {
      EXPECT_TRUE(parsed.Top->HasLine(c.Warning)) << ::testing::PrintToString(parsed.Top->Lines());
    }
    EXPECT_EQ(parsed.Wire->NetName(), "N");
    EXPECT_TRUE(parsed.Wire->ShapesRouted()) << "shove_fixed copper is normal copper";
    const TSpecctraAbstractGeometryShape* path = parsed.Wire->PrimaryShape();
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->Kind(), ePolyLine_Shape);
    EXPECT_EQ(path->LayerName(), "TOP");
    std::vector<double> vertices;
    for (const TVertex& vertex : path->Vertices()) {
      vertices.push_back(vertex.X);
      vertices.push_back(vertex.Y);
    }
    EXPECT_EQ(vertices, c.Vertices);
  }
}
