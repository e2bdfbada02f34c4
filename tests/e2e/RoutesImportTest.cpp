// A router's answer read back into the board with pcbhost import-routes: the sessions an
// autorouter wrote for designs of the corpus, our own sessions of the corpus's routed designs
// read into boards imported without their wiring, and files the import must refuse.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "support/BoardDocumentForms.h"
#include "support/BuildPaths.h"
#include "support/CopperComparison.h"
#include "support/CorpusFolder.h"
#include "support/Pcbhost.h"
#include "support/RoutedCopper.h"

namespace {

using TJson = nlohmann::json;

// The pairs of corpus/sessions: each design with the session an autorouter wrote for it.
std::vector<std::filesystem::path> SessionPairs() {
  std::vector<std::filesystem::path> designs;
  const std::optional<std::filesystem::path> corpus = CorpusFolder();
  if (!corpus || !std::filesystem::is_directory(*corpus / "sessions")) return designs;
  for (const auto& entry : std::filesystem::directory_iterator(*corpus / "sessions"))
    if (entry.path().extension() == ".dsn" &&
        std::filesystem::exists(std::filesystem::path(entry.path()).replace_extension(".ses")))
      designs.push_back(entry.path());
  std::sort(designs.begin(), designs.end());
  return designs;
}

// Imports the design text as design.pcbdoc, reads the session text into it and exports the
// board's session again as ours.ses; answers the text of ours.ses.
std::string ImportSessionAndExport(TTempFolder& folder, const std::string& design,
                                   const std::string& session) {
  folder.Write("design.dsn", design);
  folder.Write("router.ses", session);
  const TProgramResult imported = RunPcbhost(folder, {"import", "design.dsn", "--quiet"});
  EXPECT_EQ(imported.ExitCode, 0) << imported.Describe();
  const TProgramResult read =
      RunPcbhost(folder, {"import-routes", "design.pcbdoc", "router.ses", "--quiet"});
  EXPECT_EQ(read.ExitCode, 0) << read.Describe();
  const TProgramResult exported =
      RunPcbhost(folder, {"export-session", "design.pcbdoc", "--out", "ours.ses", "--quiet"});
  EXPECT_EQ(exported.ExitCode, 0) << exported.Describe();
  return TTempFolder::Read(folder.Path("ours.ses"));
}

// A place's designator: its key up to the side.
std::string Designator(const TCopperItem& place) {
  return place.Key.substr(0, place.Key.rfind(' '));
}

void ExpectSameCopper(const TRoutedCopper& expected, const TRoutedCopper& actual) {
  ASSERT_GT(actual.SessionUnit, 0);
  const double tolerance = std::max(expected.SessionUnit, actual.SessionUnit);
  std::cout << "[ compared ] " << Counted(expected.Items) << "\n";
  const TCopperDifference difference = CompareCopper(expected.Items, actual.Items, tolerance);
  EXPECT_TRUE(difference.Missing.empty()) << "missing: " << Listed(difference.Missing);
  EXPECT_TRUE(difference.Extra.empty()) << "not expected: " << Listed(difference.Extra);
}

// The design text with its wiring section taken out.
std::string WithoutWiring(const std::string& design) {
  const std::size_t start = design.find("(wiring");
  if (start == std::string::npos) return design;
  int depth = 0;
  for (std::size_t at = start; at < design.size(); ++at) {
    if (design[at] == '(') ++depth;
    if (design[at] == ')' && --depth == 0) return design.substr(0, start) + design.substr(at + 1);
  }
  return design.substr(0, start);
}

}  // namespace

class RouterSession : public ::testing::TestWithParam<std::filesystem::path> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RouterSession);

// The board holds the session's places, wire segments and vias, and gives them back.
TEST_P(RouterSession, ComesBackAsTheRouterWroteIt) {
  const std::string session =
      TTempFolder::Read(std::filesystem::path(GetParam()).replace_extension(".ses").string());
  const std::string design = TTempFolder::Read(GetParam());
  TTempFolder folder;
  const std::string ours = ImportSessionAndExport(folder, design, session);
  // A router's session quotes names as the design it read does.
  const TRoutedCopper router = RoutedCopperOfSession(session, DeclaredQuote(design, '"'));
  TRoutedCopper given = RoutedCopperOfSession(ours);
  // Parts the router's session does not place (a logo, say) stay where the design put them.
  std::set<std::string> placed;
  for (const TCopperItem& item : router.Items)
    if (item.Kind == TCopperItem::EKind::Place) placed.insert(Designator(item));
  std::erase_if(given.Items, [&](const TCopperItem& item) {
    return item.Kind == TCopperItem::EKind::Place && !placed.contains(Designator(item));
  });
  ExpectSameCopper(router, given);
}

INSTANTIATE_TEST_SUITE_P(Corpus, RouterSession, ::testing::ValuesIn(SessionPairs()),
                         [](const auto& design) { return CorpusTestName(design.param); });

// The corpus's routed designs imported without their wiring take back the routing and the
// placement of the session exported from the routed board.
class RoutedDesignSession : public ::testing::TestWithParam<std::filesystem::path> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RoutedDesignSession);

TEST_P(RoutedDesignSession, ComesBackIntoTheUnroutedBoard) {
  const std::string design = TTempFolder::Read(GetParam().string());
  TTempFolder routed;
  routed.Write("routed.dsn", design);
  ASSERT_EQ(RunPcbhost(routed, {"import", "routed.dsn", "--quiet"}).ExitCode, 0);
  ASSERT_EQ(RunPcbhost(routed, {"export-session", "routed.pcbdoc", "--quiet"}).ExitCode, 0);
  const std::string session = TTempFolder::Read(routed.Path("routed.ses"));

  TTempFolder folder;
  const std::string ours = ImportSessionAndExport(folder, WithoutWiring(design), session);
  ExpectSameCopper(RoutedCopperOfSession(session), RoutedCopperOfSession(ours));
}

INSTANTIATE_TEST_SUITE_P(Corpus, RoutedDesignSession, ::testing::ValuesIn(RoutedCorpusDesigns()),
                         [](const auto& design) { return CorpusTestName(design.param); });

// Files the import refuses leave the board as it was, with one line and exit 1; names the
// board does not know are reported once each and the rest is read.
TEST(RoutesImport, BadFilesAndUnknownNames) {
  TTempFolder folder;
  folder.Write("board.dsn", TTempFolder::Read(FixturesDir() + "/kicad/two_layer.dsn"));
  ASSERT_EQ(RunPcbhost(folder, {"import", "board.dsn", "--quiet"}).ExitCode, 0);
  ASSERT_EQ(RunPcbhost(folder, {"export-session", "board.pcbdoc", "--quiet"}).ExitCode, 0);
  const std::string session = TTempFolder::Read(folder.Path("board.ses"));
  std::string unknown = session;
  unknown.replace(unknown.find("(net /gnd"), 9, "(net /nope");
  unknown.replace(unknown.find("(place C1 "), 10, "(place X9 ");
  const std::string board = TTempFolder::Read(folder.Path("board.pcbdoc"));

  const struct {
    const char* Name;
    std::string Text;
    int ExitCode;
    const char* Says;  // on standard error (refused) or in the report (read)
  } cases[] = {
      {"truncated", session.substr(0, session.size() / 2), 1, "ends before its last block closes"},
      {"a design", TTempFolder::Read(FixturesDir() + "/kicad/four_layer.dsn"), 1,
       "is not a routes or session file"},
      {"empty", "", 1, "is not a routes or session file"},
      {"unknown names", unknown, 0, "WARNING: Net /nope is not on the board"},
      {"unknown part", unknown, 0, "WARNING: Component X9 of the session is not on the board."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    folder.Write("board.pcbdoc", board);
    folder.Write("in.ses", c.Text);
    const TProgramResult result =
        RunPcbhost(folder, {"import-routes", "board.pcbdoc", "in.ses", "--quiet"});
    EXPECT_EQ(result.ExitCode, c.ExitCode) << result.Describe();
    if (c.ExitCode != 0) {
      EXPECT_EQ(result.ErrLines().size(), 1u) << result.Err;
      EXPECT_TRUE(Contains(result.Err, c.Says)) << result.Err;
      EXPECT_EQ(TTempFolder::Read(folder.Path("board.pcbdoc")), board) << "the board is untouched";
    } else {
      EXPECT_TRUE(Contains(TTempFolder::Read(folder.Path("in.rpt")), c.Says));
    }
  }

  // A board that holds no translator data of a design import is refused as well.
  folder.Write("board.pcbdoc", board);
  ASSERT_EQ(RunPcbhost(folder, {"embedded", "board.pcbdoc", "--delete"}).ExitCode, 0);
  const std::string bare = TTempFolder::Read(folder.Path("board.pcbdoc"));
  const TProgramResult refused =
      RunPcbhost(folder, {"import-routes", "board.pcbdoc", "board.ses", "--quiet"});
  EXPECT_EQ(refused.ExitCode, 1);
  EXPECT_TRUE(Contains(refused.Err, "was not imported from a design")) << refused.Err;
  EXPECT_EQ(TTempFolder::Read(folder.Path("board.pcbdoc")), bare);
}

// --out leaves the board in place and saves the routed one beside it.
TEST(RoutesImport, OutSavesElsewhere) {
  TTempFolder folder;
  const std::string design = TTempFolder::Read(FixturesDir() + "/kicad/two_layer.dsn");
  folder.Write("routed.dsn", design);
  const TProgramResult routed = RunPcbhost(folder, {"import", "routed.dsn", "--ses", "--quiet"});
  ASSERT_EQ(routed.ExitCode, 0) << routed.Describe();
  folder.Write("board.dsn", WithoutWiring(design));
  ASSERT_EQ(RunPcbhost(folder, {"import", "board.dsn", "--quiet"}).ExitCode, 0);
  const std::string board = TTempFolder::Read(folder.Path("board.pcbdoc"));
  const TProgramResult result = RunPcbhost(
      folder, {"import-routes", "board.pcbdoc", "routed.ses", "--out", "out.pcbdoc"});
  ASSERT_EQ(result.ExitCode, 0) << result.Describe();
  EXPECT_EQ(result.OutLines().front(), routed.OutLines().front()) << "the routed board's counts";
  EXPECT_TRUE(Contains(result.Out, "written: " + folder.Path("out.pcbdoc")));
  EXPECT_EQ(TTempFolder::Read(folder.Path("board.pcbdoc")), board);
}

// A place on the other side turns the part over: its pads follow it to the other copper side.
TEST(RoutesImport, APlaceOnTheOtherSideTurnsThePartOver) {
  TTempFolder folder;
  folder.Write("board.dsn", TTempFolder::Read(FixturesDir() + "/kicad/two_layer.dsn"));
  ASSERT_EQ(RunPcbhost(folder, {"import", "board.dsn", "--ses", "--quiet"}).ExitCode, 0);
  std::string session = TTempFolder::Read(folder.Path("board.ses"));
  const std::string back = "(place C1 12200000 -11200000 back 90)";
  ASSERT_NE(session.find(back), std::string::npos) << session;
  session.replace(session.find(back), back.size(), "(place C1 12000000 -11000000 front 90)");
  folder.Write("moved.ses", session);
  ASSERT_EQ(RunPcbhost(folder, {"import-routes", "board.pcbdoc", "moved.ses", "--quiet"}).ExitCode,
            0);

  const TJson board = board_document::AsVersion1(
      TJson::parse(TTempFolder::Read(folder.Path("board.pcbdoc"))));
  int64_t capacitor = 0;
  for (const TJson& object : board["objects"])
    if (object["kindName"] == "component" && object.value("designator", "") == "C1")
      capacitor = object["handle"].get<int64_t>();
  std::multiset<int> padLayers;
  for (const TJson& object : board["objects"])
    if (object["kindName"] == "pad" && object.value("container", int64_t{0}) == capacitor)
      padLayers.insert(object.value("layer", 0));
  EXPECT_EQ(padLayers, (std::multiset<int>{1, 1})) << "both pads on the top copper";
  const TProgramResult again =
      RunPcbhost(folder, {"export-session", "board.pcbdoc", "--out", "again.ses", "--quiet"});
  ASSERT_EQ(again.ExitCode, 0) << again.Describe();
  EXPECT_TRUE(Contains(TTempFolder::Read(folder.Path("again.ses")),
                       "(place C1 12000000 -11000000 front 90)"));
}
