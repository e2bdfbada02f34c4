/*
 * Imports the nets fixture with pcbhost's import verb, asking for routes and session files too,
 * then checks three results: the net and rule objects of the saved board, read through its
 * version-1 form, and the network_out block of each written file. NetworkOutBlock cuts that block
 * out of a CRLF text by its indent, so the expected text is written once with '%' marks and filled
 * in with each file's indent.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "support/BoardDocumentForms.h"
#include "support/BuildPaths.h"
#include "support/Pcbhost.h"

namespace {

using TJson = nlohmann::json;

// The (network_out ...) block of a routes or session text, from its line on.
std::string NetworkOutBlock(const std::string& text) {
  const std::size_t start = text.find("(network_out ");
  if (start == std::string::npos) return {};
  // The indent is the text between the line break before the block and its opening parenthesis; a
  // block four spaces in gives an end marker of CRLF, four spaces, ')' and CRLF.
  const std::size_t lineStart = text.rfind("\r\n", start);
  const std::string indent = text.substr(lineStart + 2, start - lineStart - 2);
  const std::size_t end = text.find("\r\n" + indent + ")\r\n", start);
  // The result stops before the CRLF of the closing line, so it ends with the last child's ')' and
  // not the block's own; a block with no closing line gives an empty string.
  return end == std::string::npos ? std::string{} : text.substr(start, end - start);
}

}  // namespace

TEST(NetworkImport, NetsReachTheBoardAndTheRoutesAndSessionFiles) {
  TTempFolder folder;
  folder.Write("nets.dsn", TTempFolder::Read(FixturesDir() + "/designs/nets.dsn"));
  const TProgramResult result = RunPcbhost(folder, {"import", "nets.dsn", "--rte", "--ses"});
  ASSERT_EQ(result.ExitCode, 0) << result.Describe();

  const TJson board = board_document::AsVersion1(
      TJson::parse(TTempFolder::Read(folder.Path("nets.pcbdoc"))));
  std::multiset<std::string> nets;
  std::multiset<std::string> rules;
  for (const TJson& object : board["objects"]) {
    if (object["kindName"] == "net") nets.insert(object["name"].get<std::string>());
    if (object["kindName"] == "rule")
      rules.insert(object.value("name", "") + " / " + object.value("scope1", ""));
  }
  // A multiset, so a net written twice into the board would also fail the check.
  EXPECT_EQ(nets, (std::multiset<std::string>{"CAN-L", "CLK", "GND", "lower_case", "Sig(1)"}))
      << "names keep their letters, quoted or not; the pair block adds no net";
  EXPECT_EQ(rules, (std::multiset<std::string>{"Don't route net CLK / InNet('CLK')"}));

  // Every host net is listed, in name order, as written; a name with a parenthesis is quoted
  // with the design's quote character.
  const std::string expected =
      "(network_out \r\n"
      "%(net CAN-L\r\n%)\r\n"
      "%(net CLK\r\n%)\r\n"
      "%(net GND\r\n%)\r\n"
      "%(net lower_case\r\n%)\r\n"
      "%(net \"Sig(1)\"\r\n%)";
  // Each file nests the block at its own depth: four spaces in the routes file, eight in the
  // session file.
  for (const auto& [file, indent] : {std::pair{"nets.rte", "    "}, std::pair{"nets.ses", "        "}}) {
    SCOPED_TRACE(file);
    std::string block = expected;
    // Every '%' becomes the file's indent, so each net's opening line and its closing ')' both
    // start at that depth.
    for (std::size_t at; (at = block.find('%')) != std::string::npos;) block.replace(at, 1, indent);
    EXPECT_EQ(NetworkOutBlock(TTempFolder::Read(folder.Path(file))), block);
  }
}
