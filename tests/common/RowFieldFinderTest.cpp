// A table's rows read field by field without their records: every question gets the answer
// the row's record gives, on every row, whether the questions come in the order noted on the
// first row or not; a name that is a field and a group at once is left to the record.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/JsonRecordReader.h"
#include "common/RecordTable.h"
#include "common/RowFieldFinder.h"
#include "support/JsonValueText.h"

namespace {

// The value, or "-" where the row has none.
std::string Dump(TJsonValue value) { return value.Exists() ? JsonValueText(value) : "-"; }

// A question: a field of the record (group empty) or of one of its groups.
using TQuestion = std::pair<const char*, const char*>;

// What the finder answers, and what the row's record holds, for each question on each row.
struct TAnswers {
  std::vector<std::string> Found;
  std::vector<std::string> Expected;
  int FromRecord = 0;  // questions the row could not answer alone
};

TAnswers AskEveryRow(const std::string& table, const std::vector<TQuestion>& first,
                     const std::vector<TQuestion>& later) {
  TAnswers answers;
  TJsonRecordReader reader("objects", "tables");
  TRecordTable records;
  TRowFieldFinder finder;
  TJsonTree record;
  TJsonRecordHandlers handlers;
  handlers.TableMember = [&](std::string_view key, TJsonValue value, std::size_t) {
    records.Member(key, value);
  };
  handlers.Row = [&](TJsonValue row, std::size_t, std::size_t index) {
    records.TakeRow(row);
    index == 0 ? finder.StartTable(records) : finder.StartRow();
    const TJsonValue whole = records.RecordOfRow(record);
    for (const auto& [group, name] : index == 0 ? first : later) {
      const TJsonValue expected =
          *group ? whole.Find(group).Find(name) : whole.Find(name);
      answers.Expected.push_back(Dump(expected));
      uint32_t found = TRowFieldFinder::kRecord;
      TJsonValue value;
      if (*group && !finder.FindGroup(group, found)) {
        ++answers.FromRecord;
        value = finder.Record().Find(group).Find(name);
      } else if (!finder.Find(found, name, value)) {
        ++answers.FromRecord;
        value = finder.Record().Find(name);
      }
      answers.Found.push_back(Dump(value));
    }
  };
  reader.ReadText(R"({"tables": [)" + table + "]}", handlers);
  return answers;
}

TEST(RowFieldFinder, EveryRowAnswersAsItsRecord) {
  const std::string table = R"({"kind": 4, "kindName": "track", "count": 3,
      "handles": [[10, 2], [40, 1]], "columns": ["layer", "top.x", "net", "top.y", "list"],
      "same": {"width": 5, "top.shape": 1, "zero": 0},
      "rows": [[1, 600, 7, 0, [1, 2]], [32, null, 0, 400, []], [0, 0, null, 3, [[]]]]})";
  const std::vector<TQuestion> inOrder = {
      {"", "handle"}, {"", "kind"}, {"", "kindName"}, {"", "layer"}, {"top", "x"},
      {"top", "y"},   {"top", "shape"}, {"top", "none"}, {"bottom", "x"}, {"", "net"},
      {"", "list"},   {"", "width"}, {"", "zero"}, {"", "missing"}, {"", "top"}};
  std::vector<TQuestion> reordered(inOrder.rbegin(), inOrder.rend());
  reordered.insert(reordered.begin() + 3, {"", "extra"});
  for (const auto& later : {inOrder, reordered}) {
    const TAnswers answers = AskEveryRow(table, inOrder, later);
    EXPECT_EQ(answers.Found, answers.Expected);
    EXPECT_EQ(answers.FromRecord, 3) << "\"top\" is a group: asked as a field, the record tells";
  }
  // The answers are not all empty: handles, cells, shared values and groups come through.
  const TAnswers answers = AskEveryRow(table, inOrder, inOrder);
  EXPECT_EQ(std::vector<std::string>(answers.Found.begin(), answers.Found.begin() + 9),
            (std::vector<std::string>{"10", "4", "\"track\"", "1", "600", "-", "1", "-", "-"}));
  EXPECT_EQ(answers.Found[15 + 4], "-") << "a cell at zero is a field left out";
  EXPECT_EQ(answers.Found[30], "40") << "the third row's handle starts the second run";
}

// "top" is a column of its own and the group of "top.x": the record holds it twice, and the
// reader must see the record as it is.
TEST(RowFieldFinder, ANameThatIsAFieldAndAGroupIsLeftToTheRecord) {
  const std::string table = R"({"count": 1, "handles": [[1, 1]], "columns": ["top", "top.x"],
      "rows": [[5, 6]]})";
  const TAnswers answers = AskEveryRow(table, {{"", "top"}, {"top", "x"}}, {});
  EXPECT_EQ(answers.Found, (std::vector<std::string>{"5", "-"}));
  EXPECT_EQ(answers.Found, answers.Expected);
  EXPECT_EQ(answers.FromRecord, 2);
}

}  // namespace
