/*
 * Loads the padstacks that the design import stored as embedded board objects back into the
 * library, writes them as a library_out block, and stores padstacks read from a routes or session
 * file back into the board. ImportFromPcb finds the translator's padstack list record and reads
 * its PDC count, and LoadStoredPadstacks then walks the board's embedded objects for padstack
 * records. LoadFromFile adds the padstacks the library did not yet hold and also lists them in
 * FJoined. ExportToPcb stores only those FJoined padstacks, after the stored ones, so it has
 * nothing to do unless LoadFromFile has run first.
 */
#include "model/library/RteLibraryDescriptor.h"

#include "common/AsciiText.h"
#include "model/base/EmbeddedStorage.h"
#include "model/base/SpecctraText.h"
#include "model/library/ViaPadstackFacts.h"
#include "model/library/ViaStyleRule.h"
#include "rtl/HostClient.h"
#include "rtl/Parameters.h"
#include "rtl/PcbEmbedded.h"
#include "rtl/PcbIteration.h"
#include "rtl/TranslationState.h"
#include "specctra_io/NumberParsing.h"
#include "specctra_io/SpecctraParser.h"
#include "specctra_io/SpecctraWriter.h"

namespace {

// The stored index of a padstack record; nothing for any other embedded object.
std::optional<int32_t> StoredPadstackIndex(const std::string& name) {
  // A name counts only when both its Server and Type parameters match, case ignored; its IDX
  // parameter is then parsed, and that parse alone decides whether an index comes back.
  if (!SameTextIgnoringCase(GetShortParameter(name, "Server"), kTranslatorServer) ||
      !SameTextIgnoringCase(GetShortParameter(name, "Type"), kPadstackRecordType))
    return std::nullopt;
  return ParseSpecctraInteger(GetShortParameter(name, "IDX"));
}

}  // namespace

bool TSpecctraRteLibraryDescriptor::ImportFromPcb() {
  const PcbHandle board = GetBoardHandle();
  const PcbHandle list = FindTranslatorObject(board, kPadstackListType);
  // Without a list record there is nothing stored to load. The message is shown only outside a
  // design import, and true lets the rest of the translation go on.
  if (!list) {
    if (!TranslationState().ImportingDesign)
      HostShowMessage(host::TMessageKind::Information, "Information",
                      "You can export routes only for pcb files previously imported as design "
                      "files.");
    return true;
  }
  TPcbEmbedded record(list);
  record.Update(kPcbMessageRead);
  std::string text;
  std::optional<int32_t> count;
  if (GetParameterValue(record.GetData(), "PDC", text)) count = ParseSpecctraInteger(text);
  // A PDC that is missing or does not parse leaves the stored records unusable, so the translator
  // data is removed from the board; the result is still true.
  if (!count) {
    ReportError("ERROR: Cannot read info on number of stored padstack defs.");
    DeleteTranslatorData(board);
    return true;
  }
  LoadStoredPadstacks(*count);
  return true;
}

void TSpecctraRteLibraryDescriptor::LoadStoredPadstacks(int32_t count) {
  int32_t loads = 0;
  ForEachPcbObject(GetBoardHandle(), kPcbObjectEmbedded, [&](PcbHandle handle) {
    TPcbEmbedded object(handle);
    object.Update(kPcbMessageRead);
    const std::string name = object.GetName();
    const std::optional<int32_t> index = StoredPadstackIndex(name);
    if (!index) return;
    // With count 3, IDX 0, 1 and 2 load, while IDX 3 or -1 is reported, skipped and not counted.
    if (*index < 0 || *index >= count) {
      ReportError("Padstack index out of range: (" + std::to_string(count) + ") (" + name + ").");
      return;
    }
    auto padstack = std::make_unique<TSpecctraPadstack>(this);
    // A padstack that fails to load is kept apart but still counts as a load, so the check after
    // the walk reports only records that were never found or were out of range.
    if (padstack->LoadFromEmbedded(handle))
      AddPadstack(std::move(padstack));
    else
      KeepFailedPadstack(std::move(padstack));
    ++loads;
  });
  // Only a shortfall is reported; two records with the same index both load and can push loads
  // above count without a message.
  if (loads < count)
    ReportError("Cannot load all stored padstacks (S: " + std::to_string(count) +
                ") (L: " + std::to_string(loads) + ").");
}

bool TSpecctraRteLibraryDescriptor::ExportToFile() {
  TSpecctraWriter& writer = *Writer();
  writer.WriteLine("(library_out ", true);
  writer.IndentIn(1);
  // The first padstack whose export fails stops the loop, but the closing parenthesis is still
  // written and true returned.
  for (int32_t i = 0; i < PadstackCount(); ++i)
    if (!PadstackAt(i)->ExportToFile()) break;
  writer.IndentOut(1);
  writer.WriteLine(")", true);
  return true;
}

bool TSpecctraRteLibraryDescriptor::LoadFromFile() {
  bool result = true;
  const bool loopResult = RunTolerantParseLoop([&](int32_t id) {
    // Any keyword other than padstack is left to the tolerant loop; a failing padstack only clears
    // result, and later ones still parse.
    if (id != KeywordId("padstack")) return false;
    auto padstack = std::make_unique<TSpecctraPadstack>(this);
    const bool loaded = padstack->LoadFromFile();
    DecreaseDepth();
    result = loaded && result;
    // A padstack that failed, or whose name the library already holds, is dropped when the lambda
    // ends; the held one stays as stored.
    if (!loaded || FindPadstack(padstack->Name())) return true;
    padstack->SetViaMarks(true, false);
    // The raw pointer is taken before ownership moves into the library, so FJoined points at
    // objects the library owns.
    FJoined.push_back(padstack.get());
    AddPadstack(std::move(padstack));
    return true;
  });
  return loopResult && result;
}

bool TSpecctraRteLibraryDescriptor::ExportToPcb() {
  if (FJoined.empty()) return true;
  const PcbHandle board = GetBoardHandle();
  const PcbHandle list = FindTranslatorObject(board, kPadstackListType);
  if (!list) return true;
  TPcbEmbedded record(list);
  record.Update(kPcbMessageRead);
  std::string data = record.GetData();
  std::string text;
  int32_t stored = 0;
  // A missing or unparsable PDC counts as 0 stored padstacks.
  if (GetParameterValue(data, "PDC", text)) stored = ParseSpecctraInteger(text).value_or(0);
  for (TSpecctraPadstack* padstack : FJoined) {
    // The running count is the index the next padstack is stored under. With PDC 4 and two joined
    // padstacks, they get 4 and 5 and PDC becomes 6; a failed store uses no index.
    if (!padstack->StoreToEmbedded(stored)) continue;
    ++stored;
    const std::optional<TViaPadstackFacts> facts = ViaPadstackFactsOf(padstack);
    if (facts && facts->HasGeometry) CreateViaStyleRule(board, *facts, "PCB", "");
  }
  // The new count is written into the record's data, and the record written, only once after all
  // stores.
  SetParameterValue(data, "PDC", std::to_string(stored));
  record.SetData(data);
  record.Update(kPcbMessageWrite);
  return true;
}
