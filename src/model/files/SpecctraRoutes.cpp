/*
 * Routes and session files, both ways. ImportFromPcb fills the dimension, parser, structure,
 * library, network and test-point sections from the board, and ExportToFile writes them inside one
 * routes block. LoadRoutesStatement fills the same sections from text, and ExportToPcb then scales
 * the numbers by the resolution, removes the board's routing and builds the network's copper. The
 * session file adds a placement section around the routes block and moves the components first.
 */
#include "model/files/SpecctraRoutes.h"

#include <algorithm>

#include "model/library/RteLibraryDescriptor.h"
#include "model/network/RteNetworkDescriptor.h"
#include "model/wiring/BoardRouting.h"
#include "rtl/TranslationState.h"
#include "specctra_io/SpecctraParser.h"
#include "specctra_io/SpecctraWriter.h"

std::string BlanksToUnderscores(std::string name) {
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
}

std::string ChangeExtension(const std::string& name, const std::string& extension) {
  const std::size_t slash = name.rfind('/');
  const std::size_t dot = name.rfind('.');
  // A dot counts only after the last slash: "out/board.ses" gives "out/board.dsn", while in
  // "v1.2/board" the dot lies before the slash, so ".dsn" is simply appended, giving
  // "v1.2/board.dsn".
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? name.substr(0, dot) : name) + extension;
}

TSpecctraRoutes::TSpecctraRoutes(PcbHandle board, TSpecctraWriter* writer, std::string fileName,
                                 TSpecctraParser* parser)
    : TSpecctraFile(board, writer, parser, std::move(fileName)),
      FDimension(std::make_unique<TDimensionResolutionDescriptor>(this)),
      FTestpoints(std::make_unique<TSpecctraTestpointsDescriptor>(this)) {}

std::unique_ptr<TSpecctraAbstractStructureDescriptor> TSpecctraRoutes::CreateStructureSection() {
  return std::make_unique<TSpecctraRTEStructureDescriptor>(this);
}
std::unique_ptr<TSpecctraAbstractLibraryDescriptor> TSpecctraRoutes::CreateLibrarySection() {
  return std::make_unique<TSpecctraRteLibraryDescriptor>(this);
}
std::unique_ptr<TSpecctraFileSectionDescriptor> TSpecctraRoutes::CreateNetworkSection() {
  return std::make_unique<TSpecctraRteNetworkDescriptor>(this);
}

// The Ensure calls come before any section accessor, whose result is dereferenced without a test;
// the result is always true, since no section's own result is looked at.
bool TSpecctraRoutes::ImportFromPcb() {
  EnsureLibrarySection();
  EnsureNetworkSection();
  EnsureStructureSection();
  FDimension->ImportFromPcb();
  ParserSection().ImportFromPcb();
  StructureSection()->ImportFromPcb();
  LibrarySection()->ImportFromPcb();
  NetworkSection()->ImportFromPcb();
  FTestpoints->ImportFromPcb();
  return true;
}

bool TSpecctraRoutes::ExportToFile() {
  TSpecctraWriter& writer = *Writer();
  writer.WriteLine("(routes ", true);
  writer.IndentIn(1);
  FDimension->ExportToFile();
  ParserSection().ExportToFile();
  EnsureStructureSection();
  EnsureLibrarySection();
  EnsureNetworkSection();
  StructureSection()->ExportToFile();
  LibrarySection()->ExportToFile();
  NetworkSection()->ExportToFile();
  FTestpoints->ExportToFile();
  writer.IndentOut(1);
  writer.WriteLine(")", true);
  return true;
}

void TSpecctraRoutes::ReadBoardContext() {
  // The network section is made ready but not filled from the board: its contents are what the
  // file's network_out statement gives.
  EnsureLibrarySection();
  EnsureNetworkSection();
  EnsureStructureSection();
  ParserSection().ImportFromPcb();
  StructureSection()->ImportFromPcb();
  LibrarySection()->ImportFromPcb();
}

bool TSpecctraRoutes::LoadRoutesStatement(int32_t id, bool& result) {
  switch (id) {
    case KeywordId("resolution"):
      // LoadSection runs before result is tested, so each section is still read after an earlier
      // one failed; the return value only says whether the keyword was handled.
      result = LoadSection(*FDimension) && result;
      // The unit is set as soon as the resolution is read, ahead of every later statement of the
      // block.
      SetUnitKind(FDimension->Unit());
      return true;
    case KeywordId("parser"): result = LoadParserSection() && result; return true;
    case KeywordId("library_out"): result = LoadLibrarySection() && result; return true;
    case KeywordId("network_out"): result = LoadNetworkSection() && result; return true;
    case KeywordId("structure_out"):
    case KeywordId("test_points"):
      // The layers and test points are the board's own; the file's are not read back.
      SkipUnknownBlock();
      DecreaseDepth();
      return true;
    default: return false;
  }
}

bool TSpecctraRoutes::LoadFromFile() {
  bool result = true;
  const bool loopResult =
      RunTolerantParseLoop([&](int32_t id) { return LoadRoutesStatement(id, result); });
  return loopResult && result;
}

// The file's numbers count fractions of its resolution's unit while its copper is built.
bool TSpecctraRoutes::ExportToPcb() {
  SetUnitKind(FDimension->Unit());
  if (FDimension->Resolution() > 0) TranslationState().ResolutionScale = FDimension->Resolution();
  // The library is built before the old routing goes, and the network's wires and vias only after
  // it, so the new copper is never among what is removed.
  LibrarySection()->ExportToPcb();
  const std::size_t removed = RemoveBoardRouting(GetBoardHandle());
  ReportLine("Routing replaced: " + std::to_string(removed) + " tracks, polygons and vias removed.");
  NetworkSection()->ExportToPcb();
  // The scale lives in the shared translation state, so it is put back to 1.0 once this file's
  // copper is built.
  TranslationState().ResolutionScale = 1.0;
  return true;
}

void TSpecctraRoutes::Finish() {
  // A file opened only for reading may have no writer, so Save runs only when one exists.
  if (Writer()) Writer()->Save();
  TSpecctraFile::Finish();
}

TSpecctraSessionFile::TSpecctraSessionFile(PcbHandle board, TSpecctraWriter* writer,
                                           std::string fileName, TSpecctraParser* parser)
    : TSpecctraRoutes(board, writer, std::move(fileName), parser),
      FPlacement(std::make_unique<TOutComponentPlacementDescriptor>(this)) {}

bool TSpecctraSessionFile::ImportFromPcb() {
  const bool routes = TSpecctraRoutes::ImportFromPcb();
  return FPlacement->ImportFromPcb() && routes;
}

bool TSpecctraSessionFile::LoadFromFile() {
  TSpecctraParser& parser = *Parser();
  // The session's name runs up to the first statement.
  int32_t id = parser.NextToken();
  while (!StopRequested() && id != tkOpenParen && id != tkCloseParen) id = parser.NextToken();
  if (id == tkCloseParen) {
    SetBlockDepth(0);
    return true;
  }
  // Two levels: the session's block and the statement whose open parenthesis the name loop just
  // read.
  SetBlockDepth(2);
  bool result = true;
  bool blockOpened = true;
  while (BlockDepth() > 0 && !StopRequested()) {
    if (LoadSessionStatement(NextTokenId(), result)) blockOpened = false;
    else result = PassOverUnknown(blockOpened) && result;
  }
  return result;
}

bool TSpecctraSessionFile::LoadSessionStatement(int32_t id, bool& result) {
  switch (id) {
    case KeywordId("placement"): result = LoadSection(*FPlacement) && result; return true;
    case KeywordId("routes"):
      // The routes block is read into the same sections as a routes file's.
      result = TSpecctraRoutes::LoadFromFile() && result;
      return true;
    case KeywordId("base_design"):
    case KeywordId("was_is"):
      // The design's name and the router's pin swaps have no counterpart on the board.
      SkipUnknownBlock();
      DecreaseDepth();
      return true;
    default: return false;
  }
}

bool TSpecctraSessionFile::ExportToPcb() {
  // The placement sets its own resolution scale and leaves 1.0 behind; the routes' ExportToPcb
  // then sets the file's, so the components stand in their new places before wires and vias are
  // laid.
  FPlacement->ExportToPcb();
  return TSpecctraRoutes::ExportToPcb();
}

bool TSpecctraSessionFile::ExportToFile() {
  TSpecctraWriter& writer = *Writer();
  const std::string name = BlanksToUnderscores(FileName());
  writer.WriteLine("(session " + name, true);
  writer.IndentIn(2);
  // For "my board.ses" the heading names my_board.ses and the base design my_board.dsn.
  writer.WriteLine("(base_design " + ChangeExtension(name, ".dsn") + ")", true);
  writer.WriteLine("(placement ", true);
  writer.IndentIn(1);
  // The placement block carries its own resolution, which the placement reader takes in
  // LoadResolution.
  DimensionResolution().ExportToFile();
  FPlacement->ExportToFile();
  writer.IndentOut(1);
  writer.WriteLine(")", true);
  TSpecctraRoutes::ExportToFile();
  writer.IndentOut(2);
  writer.WriteLine(")", true);
  return true;
}
