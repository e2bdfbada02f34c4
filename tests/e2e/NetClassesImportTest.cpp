/*
 * Imports the classes.dsn fixture through pcbhost, then checks the saved board, the report and the
 * info output. The board is read through board_document::AsVersion1. It is checked for classes
 * with their members, for rules scoped by class, and for grid settings. The report must carry the
 * from-to warning, and info must list the classes in both JSON and text forms.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "support/BoardDocumentForms.h"
#include "support/BuildPaths.h"
#include "support/Pcbhost.h"

namespace {

using TJson = nlohmann::json;

// The defaulted == compares name, kind and members in order, so comparing vectors of entries
// checks class order and member order too.
struct TClassEntry {
  std::string Name;
  int ClassKind;
  std::vector<std::string> Members;
  bool operator==(const TClassEntry&) const = default;
};

}  // namespace

// Net classes, from-to groups and group sets reach the board as classes with their members,
// their rules with the class scopes; the grids reach the board's grid settings; info lists
// the classes.
TEST(NetClassesImport, ClassesAndGridsReachTheBoardAndInfoListsThem) {
  TTempFolder folder;
  folder.Write("classes.dsn", TTempFolder::Read(FixturesDir() + "/designs/classes.dsn"));
  const TProgramResult result = RunPcbhost(folder, {"import", "classes.dsn"});
  ASSERT_EQ(result.ExitCode, 0) << result.Describe();

  const TJson board = board_document::AsVersion1(
      TJson::parse(TTempFolder::Read(folder.Path("classes.pcbdoc"))));
  std::vector<TClassEntry> classes;
  for (const TJson& object : board["objects"])
    if (object["kindName"] == "class")
      classes.push_back({object.value("name", ""), object.value("classKind", 0),
                         object.value("members", std::vector<std::string>())});
  // Classes appear in document order. ALL holds only G1's pairs, while its G9 reference is
  // reported as invalid.
  const std::vector<TClassEntry> expected = {
      {"PWR", 0, {"VCC", "GND"}},
      {"BUS", 0, {"D0", "D1"}},
      {"G1", 2, {"U1-1:U2-1", "U1-2:U2-2"}},
      {"ALL", 2, {"U1-1:U2-1", "U1-2:U2-2"}},
  };
  EXPECT_EQ(classes, expected);

  // The rules of a class and of a class pair take their scopes from them.
  std::vector<std::string> rules;
  for (const TJson& object : board["objects"])
    if (object["kindName"] == "rule")
      rules.push_back(object.value("name", "") + " / " + object.value("scope1", "") + " / " +
                      object.value("scope2", ""));
  // The names are exact, including the trailing space that ends the clearance rule's name. A
  // single-class rule gets All as its second scope.
  EXPECT_EQ(rules, (std::vector<std::string>{
                       "Width PWR / InNetClass('PWR') / All",
                       "Clearance PWR BUS  / InNetClass('PWR') / InNetClass('BUS')"}));

  const TJson& grids = board["board"]["grids"];
  // Grid values are stored as doubles, and they are compared as doubles.
  EXPECT_EQ(grids["viaGrid"], 50000.0);
  EXPECT_EQ(grids["wireGrid"], 20000.0);
  EXPECT_EQ(grids["placeGridX"], 250000.0);
  EXPECT_EQ(grids["placeGridY"], 250000.0);
  EXPECT_EQ(grids["unitMils"], 1.0);

  const std::string report = TTempFolder::Read(folder.Path("classes.rpt"));
  EXPECT_NE(report.find("WARNING: Invalid from-to class reference <G9> in from-to supper class "
                        "<ALL>"),
            std::string::npos);
  // Neither keyword may appear in a skip notice, which shows both sections were read.
  EXPECT_EQ(report.find("from keyword: CLASS"), std::string::npos) << "classes are not skipped";
  EXPECT_EQ(report.find("from keyword: GRID"), std::string::npos);

  const TProgramResult info = RunPcbhost(folder, {"info", "classes.pcbdoc", "--json"});
  ASSERT_EQ(info.ExitCode, 0) << info.Describe();
  // The JSON list keeps the board's class order, and it names the kinds "nets" and "from-tos".
  const TJson listed = TJson::parse(info.Out)["classes"];
  ASSERT_EQ(listed.size(), 4u);
  EXPECT_EQ(listed[0], (TJson{{"name", "PWR"}, {"kind", "nets"}, {"members", {"VCC", "GND"}}}));
  EXPECT_EQ(listed[3]["kind"], "from-tos");
  const TProgramResult text = RunPcbhost(folder, {"info", "classes.pcbdoc"});
  // The text form prints a count line first. Each class follows, indented two spaces, with its
  // kind in parentheses and its members separated by spaces.
  EXPECT_NE(text.Out.find("classes: 4\n  PWR (nets): VCC GND\n  BUS (nets): D0 D1\n"),
            std::string::npos)
      << text.Out;
}
