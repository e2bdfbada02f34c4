/*
 * Runs every design in the corpus through the rule loader. For each design it checks that no
 * skipped-block warning names a rule keyword. A design with "(rule" inside its structure must also
 * end up with board-wide rules. The test is skipped on an empty corpus and fails unless at least
 * one design had such rules.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "model/rules/RuleTestSupport.h"
#include "support/CorpusFolder.h"
#include "support/TempFolder.h"

// Real designs: their rule, circuit and layer_rule blocks are read, never skipped, and a
// structure with rule blocks yields board-wide rules.
TEST(RulesCorpus, RuleBlocksOfRealDesignsAreRead) {
  const std::vector<std::filesystem::path> designs = CorpusDesigns();
  if (designs.empty()) GTEST_SKIP() << "no design corpus";
  const std::set<std::string> ruleKeywords = {"RULE", "CIRCUIT", "LAYER_RULE", "CLEARANCE",
                                              "CLEAR", "WIDTH"};
  int designsWithRules = 0;
  for (const std::filesystem::path& design : designs) {
    SCOPED_TRACE(design.filename().string());
    TSpecctraParser check(design.string());
    RegisterKeywords(check);
    if (!check.IsPcbFile()) continue;  // the corpus also holds a file that is no design
    const std::string content = TTempFolder::Read(design.string());
    TRuleText text(content);
    EXPECT_TRUE(text.LoadDesign());
    for (const std::string& line : text.Lines()) {
      const std::size_t at = line.find("from keyword: ");
      // The skipped keyword follows "from keyword: ", and 14 is that marker's length. A warning
      // ending "from keyword: VIA_AT_SMD" yields "VIA_AT_SMD".
      if (line.rfind("WARNING: Skipped block", 0) == 0 && at != std::string::npos) {
        EXPECT_EQ(ruleKeywords.count(line.substr(at + 14)), 0u) << line;
      }
    }
    const std::size_t structure = content.find("(structure");
    const std::size_t rule = content.find("(rule", structure);
    // A design without "(library" gives npos here, which no position exceeds, so its rule still
    // counts.
    if (structure == std::string::npos || rule == std::string::npos ||
        rule > content.find("(library"))
      continue;
    ++designsWithRules;
    EXPECT_FALSE(text.Rules().RulesOfScopeKind(1).empty()) << "the board-wide rules were kept";
  }
  EXPECT_GT(designsWithRules, 0);
}
