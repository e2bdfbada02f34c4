/*
 * Writes one kind's objects as a single table entry of a JSON document, in two passes over the
 * same chunks of rows. Write first calls Survey, where each worker thread surveys its chunks into
 * a survey of its own; these are merged in chunk order and then decided. WriteHead then writes the
 * kind, the count, the runs of handles, the names of the cell columns and the shared values.
 * WriteRows formats the rows in turns across the threads into FChunkTexts, and one worker passes
 * the turn before to FDrain. The survey has to come first because both the head and the rows read
 * the decided columns.
 */
#include "server/ObjectTableWriter.h"

#include <algorithm>

#include "server/ObjectKinds.h"
#include "server/ParallelWork.h"

namespace standin {
namespace {

// Chunks written per turn of the threads: enough to keep them busy, few enough that the rows
// held apart from the document stay small.
constexpr std::size_t kChunksPerThread = 4;

}  // namespace

TObjectTableWriter::TObjectTableWriter(const TObjectReferences& references,
                                       std::function<bool(std::string_view)> drain,
                                       TTableFormatting formatting)
    : FDrain(std::move(drain)), FFormatting(formatting) {
  // Clamping both values to at least 1 keeps ChunkCount from dividing by zero and ensures
  // formatter 0 exists, which Survey uses for re-surveys.
  FFormatting.Threads = std::max<std::size_t>(FFormatting.Threads, 1);
  FFormatting.ChunkRows = std::max<std::size_t>(FFormatting.ChunkRows, 1);
  FFormatters.reserve(FFormatting.Threads);
  for (std::size_t thread = 0; thread < FFormatting.Threads; ++thread)
    FFormatters.push_back({TTableRowFormatter(references)});
}

std::size_t TObjectTableWriter::ChunkCount(TObjects objects) const {
  // This is ceiling division. For example, 10000 objects with ChunkRows 4096 give
  // (10000+4095)/4096 = 3 chunks, and an empty span gives 0.
  return (objects.size() + FFormatting.ChunkRows - 1) / FFormatting.ChunkRows;
}

TTableRowFormatter::TObjects TObjectTableWriter::Chunk(TObjects objects, std::size_t chunk) const {
  const std::size_t first = chunk * FFormatting.ChunkRows;
  // The chunk must be below ChunkCount(objects). The last chunk is shorter: chunk 2 of 10000 rows
  // starts at 8192 and takes min(4096, 1808) = 1808 rows.
  return objects.subspan(first, std::min(FFormatting.ChunkRows, objects.size() - first));
}

TTableColumns TObjectTableWriter::Survey(TObjects objects) {
  // There is one survey per chunk, and each is cache-line aligned, so that workers filling
  // neighbouring entries do not share a line.
  std::vector<TCacheLineAligned<TTableColumns>> surveys(ChunkCount(objects));
  RunInParallel(surveys.size(), FFormatting.Threads, [&](std::size_t chunk, std::size_t worker) {
    // Each worker uses only the formatter of its own index.
    FFormatters[worker].Value.Survey(Chunk(objects, chunk), surveys[chunk].Value);
  });
  TTableColumns columns;
  // Merging runs sequentially in chunk order, which makes the columns independent of the thread
  // count. When Merge refuses a chunk's survey, that chunk is surveyed again straight into the
  // merged columns on formatter 0, which is idle once the parallel pass has returned.
  for (std::size_t chunk = 0; chunk < surveys.size(); ++chunk) {
    if (chunk == 0)
      columns = std::move(surveys[0].Value);
    else if (!columns.Merge(surveys[chunk].Value))
      FFormatters[0].Value.Survey(Chunk(objects, chunk), columns);
    // Each chunk's survey is released once it has been merged.
    surveys[chunk].Value = {};
  }
  // Decide is given the total row count of the table.
  columns.Decide(objects.size());
  return columns;
}

void TObjectTableWriter::WriteHead(TJsonWriter& json, uint8_t kind, TObjects objects,
                                   const TTableColumns& columns) {
  json.Key("kind");
  json.Unsigned(kind);
  json.Key("kindName");
  json.Text(ObjectKindName(kind));
  json.Key("count");
  json.Unsigned(objects.size());
  // Objects made one after another have consecutive handles: [first handle, count] runs.
  json.Key("handles");
  json.StartList();
  // This builds runs of consecutive handles. For example, handles 10, 11 and 40 give
  // [[10,2],[40,1]], and no objects give an empty list.
  for (std::size_t i = 0; i < objects.size();) {
    std::size_t end = i + 1;
    while (end < objects.size() && objects[end]->Handle() == objects[end - 1]->Handle() + 1) ++end;
    json.StartList();
    json.Unsigned(objects[i]->Handle());
    json.Unsigned(end - i);
    json.EndList();
    i = end;
  }
  json.EndList();
  json.NewLine();
  json.Key("columns");
  json.StartList();
  // Only columns used as Cells are named here, in Order(); their position in this list is the
  // position of each row's cells.
  for (const std::size_t column : columns.Order())
    if (columns.Column(column).Use == TTableColumns::TUse::Cells)
      json.Text(columns.Column(column).Path);
  json.EndList();
  json.Key("same");
  json.StartObject();
  for (const std::size_t column : columns.Order()) {
    const TTableColumns::TColumn& found = columns.Column(column);
    if (found.Use != TTableColumns::TUse::Same) continue;
    json.Key(found.Path);
    // A Same column appears once, with its First value written as literal JSON rather than
    // repeated in every row.
    json.Literal(found.First);
  }
  json.EndObject();
}

bool TObjectTableWriter::WriteRows(TJsonWriter& json, TObjects objects,
                                   const TTableColumns& columns) {
  // Each thread finds the fields' columns in a copy of its own.
  std::vector<TCacheLineAligned<TTableColumns>> own(FFormatting.Threads, {columns});
  const std::size_t chunks = ChunkCount(objects);
  // With the default of 2 threads, a turn covers 8 chunks.
  const std::size_t perTurn = FFormatting.Threads * kChunksPerThread;
  // Two sets of chunk texts: while the rows of one turn are formatted, one thread takes those
  // of the turn before to the file.
  FChunkTexts.resize(2 * std::min(perTurn, chunks));
  bool drained = true;
  const auto drainTurn = [&](std::size_t set, std::size_t count) {
    // Before each chunk, anything the JSON writer has buffered, such as separators, is passed on
    // first, so the text leaves in document order. The first false from FDrain stops the remaining
    // chunks.
    for (std::size_t chunk = 0; chunk < count && drained; ++chunk) {
      drained = json.BufferSize() == 0 || FDrain(json.Buffer());
      json.Drained();
      drained = drained && FDrain(json.EntriesBeside(FChunkTexts[set * perTurn + chunk].Value));
    }
  };
  std::size_t waiting = 0, waitingSet = 0;
  for (std::size_t first = 0, turn = 0; first < chunks && drained; first += perTurn, ++turn) {
    const std::size_t count = std::min(perTurn, chunks - first);
    const std::size_t set = turn % 2;
    // There are count + 1 items. Item 0 drains the previous turn's set while the other items fill
    // the other set, so no text is overwritten while it is being drained. In the first turn
    // waiting is 0, so item 0 does nothing.
    RunInParallel(count + 1, FFormatting.Threads, [&](std::size_t item, std::size_t worker) {
      if (item == 0) return drainTurn(waitingSet, waiting);
      std::string& text = FChunkTexts[set * perTurn + item - 1].Value;
      // Clearing the string keeps the capacity it had from earlier turns.
      text.clear();
      FFormatters[worker].Value.Write(Chunk(objects, first + item - 1), own[worker].Value, text);
    });
    waiting = count;
    waitingSet = set;
  }
  // The last turn's texts are drained here, after all formatting has ended. If an earlier drain
  // failed, nothing more is written.
  drainTurn(waitingSet, waiting);
  return drained;
}

bool TObjectTableWriter::Write(TJsonWriter& json, uint8_t kind,
                               const std::vector<const TBoardObject*>& objects) {
  const TObjects all(objects);
  const TTableColumns columns = Survey(all);
  json.NewLine();
  json.StartObject();
  WriteHead(json, kind, all, columns);
  json.Key("rows");
  json.StartList();
  // On a failed drain this returns false with the list and the object still open.
  if (!WriteRows(json, all, columns)) return false;
  json.NewLine();
  json.EndList();
  json.EndObject();
  return true;
}

}  // namespace standin
