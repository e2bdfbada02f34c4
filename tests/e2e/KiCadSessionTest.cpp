// Designs exported by KiCad through an import and a session export, as KiCad reads the session
// back: names spelled as in the design, quoted with the design's quote character where they
// need it, the quoting declared in the parser section, no empty block KiCad's grammar lacks,
// and every place, wire and via of the design given back.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

#include "support/BoardDocumentForms.h"
#include "support/BuildPaths.h"
#include "support/CopperComparison.h"
#include "support/Pcbhost.h"
#include "support/RoutedCopper.h"

namespace {

using TJson = nlohmann::json;

struct TImported {
  TTempFolder Folder;
  std::string Session;
  std::set<std::string> BoardNames;  // "net NAME", "component NAME", "layer NAME"
};

// Imports the design text and exports its session; the board's names are read from its
// document.
void ImportAndExport(const std::string& design, TImported& imported) {
  imported.Folder.Write("design.dsn", design);
  const TProgramResult import = RunPcbhost(imported.Folder, {"import", "design.dsn"});
  ASSERT_EQ(import.ExitCode, 0) << import.Describe();
  const TProgramResult session = RunPcbhost(imported.Folder, {"export-session", "design.pcbdoc"});
  ASSERT_EQ(session.ExitCode, 0) << session.Describe();
  imported.Session = TTempFolder::Read(imported.Folder.Path("design.ses"));

  const TJson board = board_document::AsVersion1(
      TJson::parse(TTempFolder::Read(imported.Folder.Path("design.pcbdoc"))));
  for (const TJson& object : board["objects"]) {
    if (object["kindName"] == "net") imported.BoardNames.insert("net " + object.value("name", ""));
    if (object["kindName"] == "component")
      imported.BoardNames.insert("component " + object.value("designator", ""));
  }
  for (const TJson& layer : board["layers"])
    imported.BoardNames.insert("layer " + layer.value("name", ""));
}

std::string KiCadDesign(const std::string& name) {
  return TTempFolder::Read(FixturesDir() + "/kicad/" + name);
}

}  // namespace

TEST(KiCadSession, NamesComeBackAsTheDesignSpellsAndQuotesThem) {
  const struct {
    const char* Design;
    std::vector<std::string> SessionParts;
    std::vector<std::string> BoardNames;
  } cases[] = {
      {"two_layer.dsn",
       {"(net \"Net-(C1-Pad1)\"\r\n", "(net /gnd\r\n", "(net /vin\r\n", "(path F.Cu ",
        "(path B.Cu ", "(via Via[0-1]_800:400_um ", "(component fixture:C_0805\r\n",
        "(place C1 ", "(place J1 "},
       {"net Net-(C1-Pad1)", "net /gnd", "net /vin", "component C1", "component R1",
        "component J1", "layer F.Cu", "layer B.Cu"}},
      {"four_layer.dsn",
       {"(net \"Net-(D1-Pad2)\"\r\n", "(net /clk\r\n", "(path In1.Cu ", "(place D1 ",
        "(component fixture:SOT-23\r\n"},
       {"net Net-(D1-Pad2)", "net /clk", "net /spare", "component U1", "component D1",
        "layer In1.Cu", "layer In2.Cu"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Design);
    const std::string design = KiCadDesign(c.Design);
    TImported imported;
    ImportAndExport(design, imported);
    if (HasFatalFailure()) return;
    const std::string& session = imported.Session;
    const std::size_t parser = session.find("(parser \r\n");
    ASSERT_NE(parser, std::string::npos) << session;
    EXPECT_EQ(session.find("(string_quote \")\r\n"), session.find("(", parser + 1)) << session;
    EXPECT_TRUE(Contains(session, "(space_in_quoted_tokens on)\r\n")) << session;
    EXPECT_FALSE(Contains(session, "test_points")) << "a board without test points writes none";
    EXPECT_FALSE(Contains(session, "'")) << "no name is quoted with the apostrophe";
    for (const std::string& part : c.SessionParts) EXPECT_TRUE(Contains(session, part)) << part;
    for (const std::string& name : c.BoardNames)
      EXPECT_EQ(imported.BoardNames.count(name), 1u) << name;

    // Every place, wire segment and via of the design, with names compared exactly.
    const TRoutedCopper routed = RoutedCopperOfDesign(design);
    const TRoutedCopper written = RoutedCopperOfSession(session);
    ASSERT_GT(written.SessionUnit, 0);
    const TCopperDifference difference =
        CompareCopper(routed.Items, written.Items, written.SessionUnit);
    EXPECT_TRUE(difference.Missing.empty()) << "missing: " << Listed(difference.Missing);
    EXPECT_TRUE(difference.Extra.empty()) << "not in the design: " << Listed(difference.Extra);
  }
}

// A design that declares no quote character gets the apostrophe, and its session declares none.
TEST(KiCadSession, WithoutAQuoteCharacterNamesTakeTheApostrophe) {
  std::string design = KiCadDesign("two_layer.dsn");
  for (const std::string line : {"    (string_quote \")\n", "    (space_in_quoted_tokens on)\n",
                                 "    (host_cad \"KiCad's Pcbnew\")\n"}) {
    const std::size_t at = design.find(line);
    ASSERT_NE(at, std::string::npos) << line;
    design.erase(at, line.size());
  }
  for (char& c : design)
    if (c == '"') c = '\'';
  TImported imported;
  ImportAndExport(design, imported);
  if (HasFatalFailure()) return;
  const std::string& session = imported.Session;
  EXPECT_FALSE(Contains(session, "string_quote")) << session;
  EXPECT_TRUE(Contains(session, "(net 'Net-(C1-Pad1)'\r\n")) << session;
  EXPECT_TRUE(Contains(session, "(path F.Cu ")) << session;
  EXPECT_EQ(imported.BoardNames.count("net Net-(C1-Pad1)"), 1u);
}
