// The fields of a table's rows found by name, as the rows' records would give them, without
// building the records. A reader asks for a record's fields in the same order on every row of
// a table, naming them by string literals: the finder notes what each question in that order
// found on the first row, and on the rows after answers a question asked by the same name (at
// the same address) in the same place from its note, with no search. A question off the noted
// order is looked up afresh and noted from there on.
//
// A name that stands for a field of the record and for one of its groups at once (the record
// would hold it twice) cannot be answered from the row alone: the reader then reads the row's
// record, which the finder builds.
#pragma once

#include <cassert>
#include <cstdint>
#include <string>
#include <vector>

#include "common/JsonTree.h"
#include "common/RecordTable.h"

class TRowFieldFinder {
public:
  static constexpr uint32_t kRecord = 0;            // the record's own fields
  static constexpr uint32_t kNoGroup = UINT32_MAX;  // a group the record lacks

  // Starts on the rows of a table, once its first row is taken.
  void StartTable(const TRecordTable& table);
  // Starts on the table's next row, once taken.
  void StartRow();

  // The value of field `name` of `group` in the record (no value when the record has none).
  // False when the row alone cannot tell. Inline, as every field read comes here.
  bool Find(uint32_t group, const char* name, TJsonValue& value) {
    if (group == kNoGroup) {
      value = {};
      return true;
    }
    const TStep& step = Step(group, name);
    switch (step.Answer) {
      case TAnswer::Absent: value = {}; return true;
      case TAnswer::Cell: value = FTable->ValueOf(FTable->Fields()[step.Index]); return true;
      case TAnswer::Value: value = step.Value; return true;
      case TAnswer::Handle: value = FHandle.Root(); return true;
      case TAnswer::Group:
      case TAnswer::Unanswerable: break;
    }
    return false;
  }
  // The group of the record called `name` (kNoGroup when the record has none). False when the
  // row alone cannot tell.
  bool FindGroup(const char* name, uint32_t& group);
  // The record of the row, built whole.
  TJsonValue Record();

private:
  enum class TAnswer : uint8_t { Absent, Cell, Value, Handle, Group, Unanswerable };
  struct TStep {
    const char* Name = nullptr;
    uint32_t Group = 0;  // the group asked in; kNoGroup for a question about a group
    TAnswer Answer = TAnswer::Absent;
    uint32_t Index = 0;  // of the cell, or of the group found
    TJsonValue Value;    // of a field the table gives every row
    std::string Text;    // the name, to check that its address still names it
  };

  // The question's note when the same name was asked in the same place before; else the
  // answer looked up and noted in that place for the rows after.
  const TStep& Step(uint32_t group, const char* name) {
    const std::size_t at = FNext++;
    if (at < FSteps.size() && FSteps[at].Name == name && FSteps[at].Group == group) {
      assert(FSteps[at].Text == name && "a field name's text changed at its address");
      return FSteps[at];
    }
    return Note(at, group, name);
  }
  const TStep& Note(std::size_t at, uint32_t group, const char* name);
  TStep Resolve(uint32_t group, const char* name) const;
  TStep ResolveGroup(const char* name) const;
  bool IsGroupName(std::string_view name) const;
  bool IsRecordField(std::string_view name) const;

  const TRecordTable* FTable = nullptr;
  std::vector<std::string> FGroups;  // group g is FGroups[g - 1]
  std::vector<TStep> FSteps;
  std::size_t FNext = 0;  // the step the next question takes
  TJsonTree FHandle;      // the row's handle, as the record holds it
  TJsonTree FRecord;
  bool FRecordBuilt = false;
};
