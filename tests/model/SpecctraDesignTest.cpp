/*
 * Tests for loading a design file and for writing routes and session files. TDesignFromText wraps
 * a design built over an in-memory parser, and most checks search its report lines. Loading writes
 * to the shared translation state (abort flag, board offsets, scale), so the fixture resets it
 * before and after each test. The tests without the fixture reset it themselves. The
 * file-statement test reads real files from a temporary folder instead.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/files/SpecctraDesign.h"
#include "model/files/SpecctraRoutes.h"
#include "rtl/TranslationState.h"
#include "specctra_io/SpecctraParser.h"
#include "specctra_io/SpecctraWriter.h"
#include "support/TempFolder.h"

namespace {

// A design read from text, without a board.
struct TDesignFromText {
  // Keywords are registered in the body, before any LoadFromFile call reads tokens.
  explicit TDesignFromText(const std::string& text, const std::string& fileName = "demo.dsn")
      : parser(std::make_unique<TInputFile>(fileName, text)), design(0, &parser, fileName) {
    RegisterKeywords(parser);
  }
  const std::vector<std::string>& Lines() { return design.ReportManager().Lines(); }
  TSpecctraParser parser;
  TSpecctraDesign design;
};

class SpecctraDesignTest : public ::testing::Test {
protected:
  void SetUp() override { ResetTranslationState(); }
  void TearDown() override { ResetTranslationState(); }
};

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

TEST_F(SpecctraDesignTest, OnlyFilesOpeningWithPcbAreDesigns) {
  struct Case {
    const char* text;
    bool loads;
    const char* error;
  };
  // The first keyword matches without case, so PCB loads. A list opening with another keyword gets
  // the specific message. Text without an opening parenthesis, or with no text at all, gets the
  // plain one.
  const Case cases[] = {
      {"(PCB demo)", true, nullptr},
      {"(routes demo)", false, "ERROR: Not a valid DSN file. Expected <pcb> as second keyword."},
      {"pcb demo", false, "ERROR: Not a valid DSN file."},
      {"", false, "ERROR: Not a valid DSN file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TDesignFromText design(c.text);
    EXPECT_EQ(design.design.LoadFromFile(), c.loads);
    if (c.error) {
      EXPECT_TRUE(HasLine(design.Lines(), c.error));
    }
  }
}

TEST_F(SpecctraDesignTest, ReadsUnitsResolutionsAndSkipsWhatItDoesNotTranslate) {
  TDesignFromText design(
      "(pcb \"My Board\"\n"
      "  (parser (string_quote \") (host_cad \"Tool\") (constant A 1) (constant B two))\n"
      "  (resolution mil 10)\n"
      "  (colors (color 1 red))\n"
      "  (capacitance_resolution pfarad 5)\n"
      "  (floor_plan (cluster A))\n"
      ")\n");
  EXPECT_TRUE(design.design.LoadFromFile());
  EXPECT_EQ(design.design.UnitKind(), uMil) << "the resolution's unit while none is set";
  EXPECT_EQ(design.design.DimensionResolution().Resolution(), 10);
  const TSpecctraParserDescriptor& parser = design.design.ParserSection();
  EXPECT_EQ(parser.QuoteChar(), '"');
  EXPECT_EQ(parser.HostCad(), "Tool");
  ASSERT_EQ(parser.Constants().size(), 2u);
  // Constant values stay text: B keeps "two" as written.
  EXPECT_EQ(parser.Constants()[1].Name, "B");
  EXPECT_EQ(parser.Constants()[1].Value, "two");
  const auto& lines = design.Lines();
  // The colors note carries no ERROR or WARNING prefix.
  EXPECT_TRUE(HasLine(lines, "Custom color settings are not supported and not loaded."));
  EXPECT_TRUE(HasLine(lines, "WARNING: Skipped block between lines: 6-6, from keyword: FLOOR_PLAN"));
  EXPECT_EQ(design.design.ReportManager().ErrorCount(), 0);
}

TEST_F(SpecctraDesignTest, UnitStatementWinsOverTheResolutionUnit) {
  // The design's unit statement beats the mil of its resolution, while the structure keeps its own
  // unit apart.
  TDesignFromText design("(pcb d (resolution mil 10) (unit inch) (structure (unit mm)))");
  EXPECT_TRUE(design.design.LoadFromFile());
  EXPECT_EQ(design.design.UnitKind(), uInch);
  EXPECT_EQ(design.design.StructureSection()->UnitKind(), uMm);
}

TEST_F(SpecctraDesignTest, QuoteCharactersOtherThanTheUsualOnesAreWarnedAbout) {
  // Double quote, dollar and apostrophe pass silently; # is still taken as the quote character but
  // is warned about.
  for (const auto& [quote, warns] : std::vector<std::pair<std::string, bool>>{
           {"\"", false}, {"$", false}, {"'", false}, {"#", true}}) {
    SCOPED_TRACE(quote);
    TDesignFromText design("(pcb d (parser (string_quote " + quote + ")))");
    design.design.LoadFromFile();
    EXPECT_EQ(design.design.ParserSection().QuoteChar(), quote[0]);
    EXPECT_EQ(HasLine(design.Lines(), "WARNING: Recommended quote chars are: '', \" , $."), warns);
  }
}

TEST_F(SpecctraDesignTest, ViaStatementMarksSpareViasAndStopsOnOtherKeywords) {
  // V1 and V2 are ordinary names and spare marks V3; the unit after the via statement is still
  // read.
  TDesignFromText spare("(pcb d (structure (via V1 V2 (spare V3)) (unit mm)))");
  spare.design.LoadFromFile();
  const auto& names = spare.design.DsnStructure()->ViaPadstackNames();
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0].Name, "V1");
  EXPECT_FALSE(names[1].Spare);
  EXPECT_TRUE(names[2].Spare);
  EXPECT_EQ(spare.design.StructureSection()->UnitKind(), uMm) << "loading went on after it";

  // A fresh shared state, so the abort flag checked below can only come from this second load.
  ResetTranslationState();
  // An unknown keyword inside via is reported and sets the shared abort flag. Only V1 is kept, and
  // the structure's (unit mm) is never read.
  TDesignFromText other("(pcb d (structure (via V1 (other V2)) (unit mm)) (network))");
  other.design.LoadFromFile();
  EXPECT_TRUE(TranslationState().AbortParsing);
  EXPECT_EQ(other.design.DsnStructure()->ViaPadstackNames().size(), 1u);
  EXPECT_NE(other.design.StructureSection()->UnitKind(), uMm);
  EXPECT_TRUE(HasLine(other.Lines(), "ERROR: Unexpected token <OTHER> in line 1"));
}

TEST_F(SpecctraDesignTest, SmallDesignsAreOffsetToTheLowMarginWithAWarning) {
  // A structure without any extent: both offsets are expected at 20000000, along with the warning.
  TDesignFromText design("(pcb d (structure (unit mil)))");
  design.design.LoadFromFile();
  EXPECT_EQ(TranslationState().BoardOffsetX, 20000000);
  EXPECT_EQ(TranslationState().BoardOffsetY, 20000000);
  EXPECT_TRUE(HasLine(design.Lines(),
                      "WARNING: Board offseted to fit in Velor workspace. Please check current "
                      "board origin"));
}

TEST_F(SpecctraDesignTest, FileStatementsContinueInAnotherFileButNeverLoop) {
  TTempFolder folder;
  folder.Write("part.dsn", "(unit mm) (file 'main.dsn')");
  // main.dsn sets inch, then its file statement moves reading to part.dsn. part.dsn sets mm and
  // names main.dsn again; that second jump is refused with one error naming main.dsn. The (unit
  // mil) at the end of main.dsn is never reached.
  const std::string main = folder.Write("main.dsn", "(pcb d (unit inch) (file part.dsn) (unit mil))");
  TSpecctraParser parser(main);
  RegisterKeywords(parser);
  TSpecctraDesign design(0, &parser, main);
  EXPECT_TRUE(design.LoadFromFile());
  EXPECT_EQ(design.UnitKind(), uMm) << "the rest of main.dsn is not read after the file statement";
  EXPECT_EQ(design.ReportManager().ErrorCount(), 1);
  EXPECT_NE(design.ReportManager().Lines().back().find("main.dsn"), std::string::npos);

  const std::string missing = folder.Write("missing.dsn", "(pcb d (file nowhere.dsn))");
  TSpecctraParser parser2(missing);
  RegisterKeywords(parser2);
  TSpecctraDesign design2(0, &parser2, missing);
  // A file statement naming a file that does not exist throws instead of being reported.
  EXPECT_THROW(design2.LoadFromFile(), std::runtime_error);
}

TEST(SpecctraRoutes, RoutesFilesOpenWithTheResolutionAndTheSections) {
  ResetTranslationState();
  TSpecctraWriter writer("board.rte");
  TSpecctraRoutes routes(0, &writer, "board.rte");
  // Taken from an empty board after a reset, every section is written empty, and each keyword line
  // ends in a space and CRLF.
  routes.ImportFromPcb();
  EXPECT_TRUE(routes.ExportToFile());
  EXPECT_EQ(writer.Buffer(),
            "(routes \r\n"
            "  (resolution mm  100000)\r\n"
            "  (parser \r\n"
            "  )\r\n"
            "  (structure_out \r\n"
            "  )\r\n"
            "  (library_out \r\n"
            "  )\r\n"
            "  (network_out \r\n"
            "  )\r\n"
            ")\r\n");
  ResetTranslationState();
}

TEST(SpecctraRoutes, SessionsNameTheirFileAndBaseDesignWithUnderscores) {
  ResetTranslationState();
  TSpecctraWriter writer("my board.ses");
  // The session's name and base design are the full path with spaces turned into underscores, the
  // base design taking .dsn in place of .ses. rfind from 0 checks only the opening of the text.
  TSpecctraSessionFile session(0, &writer, "/tmp/my dir/my board.ses");
  session.ImportFromPcb();
  session.ExportToFile();
  const std::string& text = writer.Buffer();
  EXPECT_EQ(text.rfind("(session /tmp/my_dir/my_board.ses\r\n"
                       "    (base_design /tmp/my_dir/my_board.dsn)\r\n"
                       "    (placement \r\n"
                       "      (resolution mm  100000)\r\n"
                       "    )\r\n"
                       "    (routes \r\n",
                       0),
            0u)
      << text;
  EXPECT_EQ(text.substr(text.size() - 3), ")\r\n");
  ResetTranslationState();
}

// From-to terminals look components up in the placement read before the network.
TEST_F(SpecctraDesignTest, FindsThePlacedComponentsByDesignator) {
  TDesignFromText design(
      "(pcb d (placement (component DIP (place U1 0 0 front 0)))\n"
      "  (network (net A (pins U2-1) (fromto U1 U2-1))))");
  // FindComponent ignores case, so u1 finds U1, while U2 appears only as a pin and is never
  // placed. The fromto's bare U1 is warned about with its line, 2.
  design.design.LoadFromFile();
  EXPECT_NE(design.design.FindComponent("u1"), nullptr);
  EXPECT_EQ(design.design.FindComponent("U2"), nullptr);
  EXPECT_TRUE(HasLine(design.Lines(),
                      "WARNING: Component ref. not supported in from-to definition. Line: 2"));
}
