/*
 * Answers a reader's questions for fields by name against the row of a record table, without
 * building the record. StartTable collects the group names and clears the notes. StartRow rewinds
 * to the first question and rebuilds the handle. Each question passes through Step, which reuses
 * the note at the same place or calls Note, which resolves afresh. Resolve covers record and group
 * fields, and ResolveGroup covers groups. When the answer is unclear, the caller falls back to
 * Record.
 */
#include "common/RowFieldFinder.h"

#include <algorithm>

void TRowFieldFinder::StartTable(const TRecordTable& table) {
  FTable = &table;
  FGroups.clear();
  for (const TRecordTable::TField& field : table.Fields())
    if (!field.Group.empty() && !IsGroupName(field.Group)) FGroups.push_back(field.Group);
  // The notes belong to the previous table's fields and cell positions.
  FSteps.clear();
  StartRow();
}

void TRowFieldFinder::StartRow() {
  FNext = 0;
  FRecordBuilt = false;
  FHandle.Clear();
  // Rebuilt each row so a handle question needs no record.
  FHandle.Unsigned(FTable->RowHandle());
}

bool TRowFieldFinder::FindGroup(const char* name, uint32_t& group) {
  const TStep& step = Step(kNoGroup, name);
  if (step.Answer == TAnswer::Unanswerable) return false;
  // A name that the record has neither as a group nor as one of its own members answers true with
  // kNoGroup.
  group = step.Answer == TAnswer::Group ? step.Index : kNoGroup;
  return true;
}

TJsonValue TRowFieldFinder::Record() {
  // Built at most once per row; StartRow clears the flag.
  if (!FRecordBuilt) FTable->RecordOfRow(FRecord);
  FRecordBuilt = true;
  return FRecord.Root();
}

const TRowFieldFinder::TStep& TRowFieldFinder::Note(std::size_t at, uint32_t group,
                                                    const char* name) {
  // Notes from this place on are dropped, because the questions after an off-order one are likely
  // off too; each is noted again as it is asked.
  FSteps.resize(std::min(FSteps.size(), at));
  FSteps.push_back(group == kNoGroup ? ResolveGroup(name) : Resolve(group, name));
  return FSteps.back();
}

TRowFieldFinder::TStep TRowFieldFinder::Resolve(uint32_t group, const char* name) const {
  TStep step{name, group, TAnswer::Absent, 0, {}, name};
  const std::string_view wanted(name);
  // A name that is both a group and a record field: the record would hold it twice, so only the
  // built record can tell.
  if (group == kRecord && IsGroupName(wanted)) {
    step.Answer = TAnswer::Unanswerable;
    return step;
  }
  if (group == kRecord && wanted == "handle") {
    step.Answer = TAnswer::Handle;
    return step;
  }
  if (group == kRecord) {
    for (const auto& [key, value] : FTable->Head()) {
      if (key != wanted) continue;
      step.Answer = TAnswer::Value;
      step.Value = value;
      return step;
    }
  }
  const std::string_view groupName = group == kRecord ? std::string_view() : FGroups[group - 1];
  const std::vector<TRecordTable::TField>& fields = FTable->Fields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].Group != groupName || fields[i].Name != wanted) continue;
    step.Index = static_cast<uint32_t>(i);
    // A "same" value is the same in every row, so it is looked up once here; if left out, the
    // field is Absent in every row.
    step.Value = fields[i].Same ? FTable->ValueOf(fields[i]) : TJsonValue();
    step.Answer = !fields[i].Same ? TAnswer::Cell
                  : step.Value.Exists() ? TAnswer::Value
                                        : TAnswer::Absent;
    return step;
  }
  return step;
}

TRowFieldFinder::TStep TRowFieldFinder::ResolveGroup(const char* name) const {
  TStep step{name, kNoGroup, TAnswer::Absent, 0, {}, name};
  const std::string_view wanted(name);
  // Any name the record holds as its own member is left to the record, whether or not it is also a
  // group.
  if (IsRecordField(wanted)) {
    step.Answer = TAnswer::Unanswerable;
    return step;
  }
  const auto found = std::find(FGroups.begin(), FGroups.end(), wanted);
  if (found != FGroups.end()) {
    step.Answer = TAnswer::Group;
    step.Index = static_cast<uint32_t>(found - FGroups.begin()) + 1;
  }
  return step;
}

bool TRowFieldFinder::IsGroupName(std::string_view name) const {
  return std::find(FGroups.begin(), FGroups.end(), name) != FGroups.end();
}

// A member of the record itself: its handle, a plain member of the table, or a field of its own.
bool TRowFieldFinder::IsRecordField(std::string_view name) const {
  if (name == "handle") return true;
  for (const auto& head : FTable->Head())
    if (head.first == name) return true;
  for (const TRecordTable::TField& field : FTable->Fields())
    if (field.Group.empty() && field.Name == name) return true;
  return false;
}
