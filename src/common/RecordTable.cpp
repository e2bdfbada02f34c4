/*
 * Builds the records of a row table. Member collects the table's members: count, handle runs,
 * column names, the "same" object, and every other key as a plain head member. The first row or
 * Finish calls Prepare, which checks these and fixes the record's field order. For each row,
 * TakeRow keeps the cells and takes the next handle from the runs, and RecordOfRow writes the
 * record into a JSON tree. Finish then checks the row count.
 */
#include "common/RecordTable.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr uint64_t kLastHandle = std::numeric_limits<uint32_t>::max();

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

uint64_t WholeNumber(TJsonValue value, const char* what) {
  if (!value.IsUnsigned()) throw ERecordTable(std::string(what) + " is not a whole number");
  return value.Unsigned();
}

}  // namespace

// A fresh table resets every flag and counter, including the place in the handle runs.
void TRecordTable::Clear() { *this = TRecordTable(); }

void TRecordTable::Member(std::string_view key, TJsonValue value) {
  if (key == "count") {
    FCount = static_cast<std::size_t>(WholeNumber(value, "\"count\""));
    FHasCount = true;
  } else if (key == "handles") {
    ReadHandles(value);
  } else if (key == "columns") {
    ReadColumns(value);
  } else if (key == "same") {
    // Its value is kept whole; its members become fields only in Prepare.
    if (!value.IsObject()) throw ERecordTable("\"same\" is not an object");
    FSame = value;
  } else if (key == "rows") {
    // Rows are taken one by one through TakeRow, so a "rows" member given here whole is raised as
    // not a list.
    throw ERecordTable("\"rows\" is not a list");
  } else {
    // Any key this table does not know is copied into every record as it stands.
    FHead.emplace_back(std::string(key), value);
  }
}

void TRecordTable::ReadHandles(TJsonValue handles) {
  if (!handles.IsList()) throw ERecordTable("\"handles\" is not a list");
  FRuns.clear();
  for (const TJsonValue run : handles) {
    if (!run.IsList() || run.Size() != 2)
      throw ERecordTable("\"handles\" has an entry that is not [first handle, count]");
    const uint64_t first = WholeNumber(run.At(0), "a first handle");
    const uint64_t count = WholeNumber(run.At(1), "a count of handles");
    // This keeps every handle of a run within 1 to 2^32-1. For example, first 4294967295 with
    // count 1 is accepted and ends on the last handle; with count 2 it is rejected, since first >
    // 4294967294.
    if (first == 0 || count == 0 || count > kLastHandle || first > kLastHandle - count + 1)
      throw ERecordTable("\"handles\" has a run [" + std::to_string(first) + ", " +
                         std::to_string(count) + "] outside the handles 1 to " +
                         std::to_string(kLastHandle));
    FRuns.emplace_back(first, count);
  }
  FHasHandles = true;
}

void TRecordTable::ReadColumns(TJsonValue columns) {
  if (!columns.IsList()) throw ERecordTable("\"columns\" is not a list");
  FColumns.clear();
  for (const TJsonValue column : columns) {
    if (!column.IsText()) throw ERecordTable("\"columns\" has an entry that is not a name");
    FColumns.emplace_back(column.Text());
  }
  FHasColumns = true;
}

void TRecordTable::AddField(std::string_view path, std::size_t cell, TJsonValue same) {
  const std::size_t dot = path.find('.');
  TField field;
  if (dot == std::string_view::npos) {
    field.Name = path;
  } else {
    field.Group = path.substr(0, dot);
    field.Name = path.substr(dot + 1);
  }
  // "net" and "top.shape" pass; "", ".x", "x." and "a.b.c" raise.
  if (path.empty() || (dot != std::string_view::npos &&
                       (field.Group.empty() || field.Name.empty() ||
                        field.Name.find('.') != std::string::npos)))
    throw ERecordTable(Quoted(path) + " is not a field name (name or group.name)");
  // A head member is compared with the whole path, and a field with its group and name, so
  // "handle" can never be a field.
  const bool taken = path == "handle" ||
                     std::any_of(FHead.begin(), FHead.end(),
                                 [&](const auto& head) { return head.first == path; }) ||
                     std::any_of(FFields.begin(), FFields.end(), [&](const TField& other) {
                       return other.Group == field.Group && other.Name == field.Name;
                     });
  if (taken) throw ERecordTable("field " + Quoted(path) + " is given twice");
  field.Cell = cell;
  // Column fields get an empty value and so read their cell; for a "same" field, Cell stays 0 and
  // is never read.
  field.Same = same.Exists();
  field.Value = same;
  FFields.push_back(std::move(field));
}

// The fields in the order of the columns, then those of "same", the fields of a group kept
// together where its first one stands.
void TRecordTable::Prepare() {
  if (FPrepared) return;
  if (!FHasCount) throw ERecordTable("\"count\" is missing");
  // A table of count 0 needs neither handles nor columns, and its empty runs then sum to 0.
  if (FCount > 0 && !FHasHandles) throw ERecordTable("\"handles\" is missing");
  if (FCount > 0 && !FHasColumns) throw ERecordTable("\"columns\" is missing");
  uint64_t handles = 0;
  for (const auto& run : FRuns) handles += run.second;
  if (handles != FCount)
    throw ERecordTable("\"handles\" gives " + std::to_string(handles) + " handles for " +
                       std::to_string(FCount) + " rows");
  // Columns come first, so a "same" member repeating a column raises as given twice.
  for (std::size_t i = 0; i < FColumns.size(); ++i) AddField(FColumns[i], i, {});
  for (const TJsonValue same : FSame) AddField(same.Key(), 0, same);
  std::vector<TField> ordered;
  ordered.reserve(FFields.size());
  std::vector<bool> placed(FFields.size(), false);
  // An ungrouped field is placed alone at its own position; a grouped one pulls in every later
  // field of its group. For example, columns "a.x", "b", "a.y" give the order a.x, a.y, b, so
  // RecordOfRow opens each group once.
  for (std::size_t i = 0; i < FFields.size(); ++i) {
    if (placed[i]) continue;
    for (std::size_t j = i; j < FFields.size(); ++j) {
      if (placed[j] || FFields[j].Group != FFields[i].Group || (j > i && FFields[i].Group.empty()))
        continue;
      placed[j] = true;
      ordered.push_back(FFields[j]);
    }
  }
  FFields = std::move(ordered);
  FPrepared = true;
}

// With runs [[10, 2], [40, 1]] the handles come out as 10, 11, 40. TakeRow's count check, together
// with the runs summing to the count in Prepare, keeps FRun inside the runs.
uint64_t TRecordTable::NextHandle() {
  const auto& [first, count] = FRuns[FRun];
  const uint64_t handle = first + FInRun;
  if (++FInRun == count) {
    ++FRun;
    FInRun = 0;
  }
  return handle;
}

TJsonValue TRecordTable::Record(TJsonValue row, TJsonTree& record) {
  TakeRow(row);
  return RecordOfRow(record);
}

void TRecordTable::TakeRow(TJsonValue row) {
  Prepare();
  // The row's name is made only for an error: rows are many.
  const auto where = [&] { return "row " + std::to_string(FRows); };
  // Too many rows are caught here, before the cells are looked at; FRows only rises once the row
  // has passed every check.
  if (FRows >= FCount)
    throw ERecordTable(where() + " is more than the table's count (" + std::to_string(FCount) +
                       ")");
  if (!row.IsList()) throw ERecordTable(where() + " is not a list");
  if (row.Size() != FColumns.size())
    throw ERecordTable(where() + " has " + std::to_string(row.Size()) + " cells for " +
                       std::to_string(FColumns.size()) + " columns");
  FCells.clear();
  for (const TJsonValue cell : row) FCells.push_back(cell);
  ++FRows;
  FRowHandle = NextHandle();
}

TJsonValue TRecordTable::RecordOfRow(TJsonTree& record) const {
  record.Clear();
  record.StartObject();
  record.Key("handle");
  record.Unsigned(FRowHandle);
  for (const auto& [key, value] : FHead) {
    record.Key(key);
    record.Copy(value);
  }
  // It points into FFields, which this const method never changes.
  const std::string* group = nullptr;  // the group object open in the record
  for (const TField& field : FFields) {
    const TJsonValue value = ValueOf(field);
    if (!value.Exists()) continue;
    // A group's object is opened at its first field that has a value and closed when a field of
    // another group, or an ungrouped field, follows. A group whose fields are all left out gets no
    // key at all, like "top" in a row whose top.shape cell is null.
    if (group && *group != field.Group) {
      record.EndContainer();
      group = nullptr;
    }
    if (!group && !field.Group.empty()) {
      record.Key(field.Group);
      record.StartObject();
      group = &field.Group;
    }
    record.Key(field.Name);
    record.Copy(value);
  }
  if (group) record.EndContainer();
  record.EndContainer();
  return record.Root();
}

void TRecordTable::Finish() {
  Prepare();
  // TakeRow already refuses rows past the count, so only a short table raises here.
  if (FRows != FCount)
    throw ERecordTable("has " + std::to_string(FRows) + " rows for a count of " +
                       std::to_string(FCount));
}
