// Statements a design's objects do not know: each is reported and passed over whole, and the
// image, placement, net, class or structure that holds it keeps everything else.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/files/SpecctraDesign.h"
#include "model/library/SpecctraCompImage.h"
#include "model/library/SpecctraComponentInstance.h"
#include "model/network/DsnNetworkDescriptor.h"
#include "model/network/SpecctraNet.h"
#include "model/network/SpecctraNetClass.h"
#include "report/ReportManager.h"
#include "rtl/TranslationState.h"
#include "specctra_io/SpecctraParser.h"

namespace {

// One statement placed into one slot of a small design.
struct TSlots {
  // Each slot's text is placed as it stands at one spot in DesignText. An empty slot leaves the
  // base design unchanged, so a case with no slots set is the control.
  std::string Structure, Image, Place, Net, Class, Network;
};

// Builds a design with image CONN of two pins, components J1 and J2, nets GND and VCC, class C
// over both nets, and a structure with a boundary and one keepout. Each slot lands after the known
// fields of its statement and before what follows. For example, Place goes after J1's "front 90",
// so J2's entry comes after the slot and shows that reading carried on past it.
std::string DesignText(const TSlots& s) {
  return "(pcb d (parser (string_quote \"))\n"
         "(structure (layer TOP (type signal)) " + s.Structure +
         " (boundary (rect pcb 0 0 1000 1000)) (keepout (rect TOP 10 10 20 20)))\n"
         "(library (image CONN " + s.Image + " (pin P1 1 0 0) (pin P1 2 100 0))\n"
         " (padstack P1 (shape (circle TOP 50))))\n"
         "(placement (component CONN (place J1 200 300 front 90 " + s.Place +
         ") (place J2 400 500 back 0)))\n"
         "(network " + s.Network + " (net GND " + s.Net +
         " (pins J1-1 J2-1)) (net VCC (pins J1-2 J2-2))\n"
         " (class C GND VCC " + s.Class + " (rule (width 7)))))\n";
}

// The design is parsed once, at construction, and keywords must be registered on the parser before
// LoadFromFile reads anything.
struct TDesignWithUnknowns {
  explicit TDesignWithUnknowns(const std::string& text)
      : parser(std::make_unique<TInputFile>("demo.dsn", text)), design(0, &parser, "demo.dsn") {
    RegisterKeywords(parser);
    design.LoadFromFile();
  }
  // rfind with a start position of 0 can only match at position 0, so this is a prefix test over
  // every report line.
  bool HasLineStarting(const std::string& start) {
    const auto& lines = design.ReportManager().Lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.rfind(start, 0) == 0; });
  }
  bool HasLineEnding(const std::string& end) {
    const auto& lines = design.ReportManager().Lines();
    // The size check comes first so that line.size() - end.size() cannot wrap around for a line
    // shorter than the suffix.
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.size() >= end.size() &&
             line.compare(line.size() - end.size(), end.size(), end) == 0;
    });
  }
  // A net that is not found gives an empty list, so a lost net fails the comparison with the
  // expected pins instead of dereferencing null.
  std::vector<std::string> NetPins(const char* name) {
    auto* net = static_cast<TSpecctraNet*>(design.FindNet(name));
    return net ? std::vector<std::string>(net->Pins().begin(), net->Pins().end())
               : std::vector<std::string>{};
  }
  // Gives nullptr when the network section is not a TSpecctraDsnNetworkDescriptor or has no class
  // list, so callers can ASSERT_NE before use.
  TSpecctraNetClass* NetClass(const char* name) {
    auto* network = dynamic_cast<TSpecctraDsnNetworkDescriptor*>(design.NetworkSection());
    const TSpecctraList* classes = network ? network->NetClasses() : nullptr;
    return classes ? static_cast<TSpecctraNetClass*>(classes->FindByName(name)) : nullptr;
  }
  TSpecctraParser parser;
  // Declared after parser because members are built in declaration order and the design's
  // constructor takes &parser.
  TSpecctraDesign design;
};

class UnknownStatementsTest : public ::testing::Test {
protected:
  // The translation state is shared across designs, so the board offset of one test must not reach
  // the next.
  void SetUp() override { ResetTranslationState(); }
  void TearDown() override { ResetTranslationState(); }
};

}  // namespace

TEST_F(UnknownStatementsTest, AnUnknownStatementCostsOnlyItself) {
  struct TCase {
    TSlots Slots;
    const char* Unexpected;  // the token named by the report's one error line
    const char* Skipped = nullptr;  // an autorouter statement: the keyword of its warning
  };
  // Cases with Unexpected expect exactly one error naming the token in upper case. Cases with
  // Skipped expect exactly one "Skipped block" warning. The bare subnet number "1" expects
  // neither.
  const TCase cases[] = {
      {{}, nullptr},
      {{.Image = "(outline_style (a (b c)) d)"}, "OUTLINE_STYLE"},
      {{.Net = "(type protect)"}, "PROTECT"},
      {{.Net = "(colour (red))"}, "COLOUR"},
      {{.Net = "x"}, "X"},
      // An autorouter's subnet number and statements.
      {{.Net = "1"}, nullptr},
      {{.Image = "(clearance_class boundary)"}, nullptr, "CLEARANCE_CLASS"},
      {{.Place = "(pin 16 (clearance_class x))"}, nullptr, "PIN"},
      {{.Class = "(clearance_class x)"}, nullptr, "CLEARANCE_CLASS"},
      {{.Class = "(via_rule default)"}, nullptr, "VIA_RULE"},
      {{.Structure = "(snap_angle fortyfive_degree)"}, nullptr, "SNAP_ANGLE"},
      {{.Structure = "(autoroute_settings (fanout off) (vias on))"}, nullptr,
       "AUTOROUTE_SETTINGS"},
  };
  for (const TCase& c : cases) {
    const std::string text = DesignText(c.Slots);
    SCOPED_TRACE(text);
    // SetUp runs once per test, not once per case, so the shared state is cleared here before each
    // case.
    ResetTranslationState();
    TDesignWithUnknowns d(text);
    EXPECT_EQ(d.design.ReportManager().ErrorCount(), c.Unexpected ? 1 : 0);
    if (c.Unexpected) {
      EXPECT_TRUE(d.HasLineStarting(std::string("ERROR: Unexpected token <") + c.Unexpected +
                                    "> in line "));
    }
    const auto& lines = d.design.ReportManager().Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                              return line.rfind("WARNING: Skipped block", 0) == 0;
                            }),
              c.Skipped ? 1 : 0);
    // The warning names its keyword at the end of the line, after ", from keyword: ".
    if (c.Skipped) EXPECT_TRUE(d.HasLineEnding(std::string(", from keyword: ") + c.Skipped));

    // The checks below cover what sits on both sides of every slot: CONN's two pins, J1's
    // coordinates and rotation, J2, both nets' pins, class C's members and the keepout after the
    // Structure slot.
    auto* image = dynamic_cast<TSpecctraCompImage*>(d.design.FindImage("CONN"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Pins().Count(), 2);
    auto* j1 = dynamic_cast<TSpecctraComponentInstance*>(d.design.FindComponent("J1"));
    ASSERT_NE(j1, nullptr);
    EXPECT_DOUBLE_EQ(j1->Position().Y, 300);
    EXPECT_DOUBLE_EQ(j1->Rotation(), 90);
    EXPECT_NE(d.design.FindComponent("J2"), nullptr) << "the next place entry is read";
    EXPECT_EQ(d.NetPins("GND"), (std::vector<std::string>{"J1-1", "J2-1"}));
    EXPECT_EQ(d.NetPins("VCC"), (std::vector<std::string>{"J1-2", "J2-2"}));
    TSpecctraNetClass* netClass = d.NetClass("C");
    ASSERT_NE(netClass, nullptr);
    EXPECT_EQ(netClass->MemberNames(), (std::vector<std::string>{"GND", "VCC"}));
    EXPECT_EQ(d.design.DsnStructure()->Keepouts().Count(), 1);
    // This is the offset the unchanged boundary gives; the next test expects the same number for
    // the same boundary.
    EXPECT_EQ(TranslationState().BoardOffsetX, 20000000) << "the board keeps its offset";
  }
}

// The board offset follows the boundary: a failed keepout leaves it, a failed boundary has none
// to give.
TEST_F(UnknownStatementsTest, TheBoardOffsetDependsOnTheBoundaryAlone) {
  struct TCase {
    const char* Structure;
    int32_t OffsetX;
  };
  // The first two cases break a keepout after or before a good boundary and keep the offset. The
  // third breaks the boundary itself, which leaves the offset at 0.
  const TCase cases[] = {
      {"(boundary (rect pcb 0 0 1000 1000)) (keepout (rect TOP 1 2))", 20000000},
      {"(keepout (polygon TOP 0 x)) (boundary (rect pcb 0 0 1000 1000))", 20000000},
      {"(boundary (rect pcb 0 0 1000))", 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Structure);
    ResetTranslationState();
    TDesignWithUnknowns d(std::string("(pcb d (structure (layer TOP (type signal)) ") +
                          c.Structure + "))");
    // A broken shape may report more than one line, so only a lower bound is checked.
    EXPECT_GE(d.design.ReportManager().ErrorCount(), 1);
    EXPECT_EQ(TranslationState().BoardOffsetX, c.OffsetX);
  }
}

// An autorouter's statements are passed over wherever they are, each kind reported once.
TEST_F(UnknownStatementsTest, AutorouterStatementsAreReportedOncePerKind) {
  // The kinds are repeated in several places, yet each kind is expected once, in order of first
  // appearance. SNAP_ANGLE comes from the structure, VIA and VIA_RULE from the Network slot, which
  // precedes net GND, and CLEARANCE_CLASS from GND's slot. The later copies, including those in
  // the class, add no warning.
  TDesignWithUnknowns d(DesignText(
      {.Structure = "(snap_angle fortyfive_degree) (snap_angle ninety_degree)",
       .Net = "1 (clearance_class a) (via_rule a)",
       .Class = "(clearance_class a) (via_rule a) (via_rule b)",
       .Network = "(via V1 P1 default) (via V2 P1 x) (via_rule default V1)"}));
  EXPECT_EQ(d.design.ReportManager().ErrorCount(), 0)
      << ::testing::PrintToString(d.design.ReportManager().Lines());
  std::vector<std::string> skipped;
  for (const std::string& line : d.design.ReportManager().Lines())
    if (line.rfind("WARNING: Skipped block", 0) == 0)
      skipped.push_back(line.substr(line.find("keyword: ") + 9));
  EXPECT_EQ(skipped,
            (std::vector<std::string>{"SNAP_ANGLE", "VIA", "VIA_RULE", "CLEARANCE_CLASS"}));
  EXPECT_EQ(d.NetPins("GND"), (std::vector<std::string>{"J1-1", "J2-1"}));
  ASSERT_NE(d.NetClass("C"), nullptr);
  EXPECT_EQ(d.NetClass("C")->MemberNames(), (std::vector<std::string>{"GND", "VCC"}));
}
