// A table of records: many records of one form written as rows of cells under one list of
// column names, as a board document keeps the objects of each kind:
//
//   {"kind": 4, "kindName": "track", "count": 3, "handles": [[10, 2], [40, 1]],
//    "columns": ["layer", "net", "x1", "top.shape"], "same": {"routed": true},
//    "rows": [[1, 7, 0, 2], [1, 7, 500, 1], [32, 0, 900, null]]}
//
// Row i is the record {"handle", the table's other plain members ("kind", "kindName"), then
// its fields}: the handles run from each run's first handle for its count; a field is the
// cell of its column, or the value "same" gives every row; "group.field" names a field of the
// nested object "group". A cell at its zero value (null, false, 0, "", [] or {}) stands for a
// field left out, so that a record reads exactly as the record list of an older document held
// it. Rows carry no names and columns at zero everywhere are left out, which makes the table a
// fraction of the size of a list of records.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/JsonTree.h"

// A table that is not of the form above; the text says what is wrong.
class ERecordTable : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A cell (or shared value) at its zero value, which stands for a field left out.
inline bool IsLeftOutCell(TJsonValue value) {
  switch (value.Type()) {
    case TJsonType::Null: return true;
    case TJsonType::Boolean: return !value.Boolean();
    case TJsonType::Signed: return value.Signed() == 0;
    case TJsonType::Unsigned: return value.Unsigned() == 0;
    case TJsonType::Real: return value.Real() == 0;
    case TJsonType::Text: return value.Text().empty();
    case TJsonType::List:
    case TJsonType::Object: return value.Size() == 0;
  }
  return false;
}

class TRecordTable {
public:
  // Forgets the table read before.
  void Clear();
  // Takes a member of the table as it is read (all but its rows). Raises ERecordTable when a
  // member the rows rely on is not of its form.
  void Member(std::string_view key, TJsonValue value);
  // Builds the record of the next row into `record`: TakeRow, then RecordOfRow.
  TJsonValue Record(TJsonValue row, TJsonTree& record);
  // Takes the next row: its cells and its handle. Raises ERecordTable when the row does not
  // fit the columns, or rows come before the members that describe them or past the count.
  void TakeRow(TJsonValue row);
  // Builds the record of the row taken into `record`.
  TJsonValue RecordOfRow(TJsonTree& record) const;
  // At the end of the table: raises ERecordTable when it held fewer rows than its count.
  void Finish();

  std::size_t Count() const { return FCount; }

  // One field of a record, in the order records hold them.
  struct TField {
    std::string Group;  // empty for a field of the record itself
    std::string Name;
    std::size_t Cell = 0;
    bool Same = false;
    TJsonValue Value;  // of a field given by "same"
  };
  // What a record is made of, once a row is taken: its handle, the table's plain members, and
  // its fields, whose values ValueOf gives (no value for a field the record leaves out).
  uint64_t RowHandle() const { return FRowHandle; }
  const std::vector<std::pair<std::string, TJsonValue>>& Head() const { return FHead; }
  const std::vector<TField>& Fields() const { return FFields; }
  TJsonValue ValueOf(const TField& field) const {
    const TJsonValue value = field.Same ? field.Value : FCells[field.Cell];
    return IsLeftOutCell(value) ? TJsonValue() : value;
  }

private:

  void ReadHandles(TJsonValue handles);
  void ReadColumns(TJsonValue columns);
  void Prepare();
  void AddField(std::string_view path, std::size_t cell, TJsonValue same);
  uint64_t NextHandle();

  std::vector<std::pair<std::string, TJsonValue>> FHead;
  std::vector<std::pair<uint64_t, uint64_t>> FRuns;  // first handle, count
  std::vector<std::string> FColumns;
  TJsonValue FSame;
  bool FHasCount = false, FHasHandles = false, FHasColumns = false, FPrepared = false;
  std::size_t FCount = 0;
  std::size_t FRows = 0;
  std::size_t FRun = 0;
  uint64_t FInRun = 0;
  uint64_t FRowHandle = 0;
  std::vector<TField> FFields;
  std::vector<TJsonValue> FCells;
};
