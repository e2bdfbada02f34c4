/*
 * Reads a whole DSN design and builds the board from it. The constructor makes the resolution and
 * placement sections and records the design file's canonical path; LoadFromFile checks the opening
 * "(pcb", passes over the design name and hands each top-level statement to a section loader until
 * the outer block closes, the input ends, the parser aborts or a file statement leads back. File
 * statements switch the parser to another file, and the set of canonical paths already read stops
 * a cycle. ExportToPcb clears old translator records, then exports the sections in a fixed order,
 * reporting each one that is missing.
 */
#include "model/files/SpecctraDesign.h"

#include <climits>
#include <cstdlib>

#include "common/SafeFile.h"
#include "model/base/EmbeddedStorage.h"
#include "model/library/DsnLibraryDescriptor.h"
#include "model/network/DsnNetworkDescriptor.h"
#include "rtl/TranslationState.h"
#include "rtl/PcbProgress.h"
#include "specctra_io/SpecctraParser.h"

namespace {

// The path made absolute and free of "." and ".." parts, so that one file has one name.
std::string CanonicalPath(const std::string& path) {
  // When realpath fails, for a file that does not exist for example, the path comes back
  // unchanged, so two spellings of a missing file count as two files.
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

}  // namespace

TSpecctraDesign::TSpecctraDesign(PcbHandle board, TSpecctraParser* parser, std::string fileName)
    : TSpecctraFile(board, nullptr, parser, std::move(fileName)),
      FCapacitance(std::make_unique<TCapacitanceResolutionDescriptor>(this)),
      FConductance(std::make_unique<TConductanceResolutionDescriptor>(this)),
      FCurrent(std::make_unique<TCurrentResolutionDescriptor>(this)),
      FInductance(std::make_unique<TInductanceResolutionDescriptor>(this)),
      FResistance(std::make_unique<TResistanceResolutionDescriptor>(this)),
      FDimension(std::make_unique<TDimensionResolutionDescriptor>(this)),
      FVoltage(std::make_unique<TVoltageResolutionDescriptor>(this)),
      FTime(std::make_unique<TTimeResolutionDescriptor>(this)),
      FPlacement(std::make_unique<TSpecctraPlacementDescriptor>(this)) {
  EnsureStructureSection();
  // The design's own file is recorded first, so a file statement that names it again is caught as
  // a loop.
  FFilesRead.insert(CanonicalPath(FileName()));
}

// These overrides let the shared file code create the DSN kinds of each section, each made with
// this design as owner.
std::unique_ptr<TSpecctraAbstractStructureDescriptor> TSpecctraDesign::CreateStructureSection() {
  return std::make_unique<TSpecctraDSNStructureDescriptor>(this);
}
std::unique_ptr<TSpecctraAbstractLibraryDescriptor> TSpecctraDesign::CreateLibrarySection() {
  return std::make_unique<TSpecctraDSNLibraryDescriptor>(this);
}
std::unique_ptr<TSpecctraFileSectionDescriptor> TSpecctraDesign::CreateNetworkSection() {
  return std::make_unique<TSpecctraDsnNetworkDescriptor>(this);
}

// Components are looked up among the placement instances; without a placement section none is
// found.
TSpecctraObject* TSpecctraDesign::FindComponent(std::string_view name) {
  return FPlacement ? FPlacement->Instances().FindByName(name) : nullptr;
}

// The cast matches CreateStructureSection above, which makes a TSpecctraDSNStructureDescriptor.
TSpecctraDSNStructureDescriptor* TSpecctraDesign::DsnStructure() {
  return static_cast<TSpecctraDSNStructureDescriptor*>(StructureSection());
}

// Consumes the first two tokens, "(" and pcb, and names in its message which of the two was
// missing.
bool TSpecctraDesign::CheckFileStart() {
  TSpecctraParser& parser = *Parser();
  if (parser.NextToken() != tkOpenParen) {
    ReportError("Not a valid DSN file.");
    return false;
  }
  if (!parser.ExpectToken(tkPcb)) {
    ReportError("Not a valid DSN file. Expected <pcb> as second keyword.");
    return false;
  }
  return true;
}

bool TSpecctraDesign::LoadFromFile() {
  if (!Parser() || !CheckFileStart()) return false;
  TSpecctraParser& parser = *Parser();
  // The design's name runs up to the first statement.
  while (!parser.EndOfInput() && parser.NextToken() != tkOpenParen) {
  }
  // Depth 2 counts the outer (pcb block and the statement opened by the "(" that ended the name;
  // the first LoadStatement gets that statement's keyword, and the loop ends when the outer ")"
  // brings the depth to 0.
  SetBlockDepth(2);
  // FStopped is set only by a file statement that leads back; reading then ends at once, and the
  // answer stays true, so such problems show only in the report.
  while (!parser.EndOfInput() && !parser.Aborted() && BlockDepth() > 0 && !FStopped)
    LoadStatement(parser.NextToken());
  return true;
}

void TSpecctraDesign::LoadStatement(int32_t id) {
  TSpecctraParser& parser = *Parser();
  switch (id) {
    case KeywordId("parser"): LoadParserSection(); break;
    case KeywordId("resolution"):
      LoadResolutionStatement(*FDimension);
      // A resolution gives the design its unit only when no unit statement came first: (unit mm)
      // then (resolution mil 1000) keeps mm, and a later unit statement replaces the resolution's
      // unit.
      if (UnitKind() == uNone) SetUnitKind(FDimension->Unit());
      break;
    case KeywordId("unit"): SetUnitKind(UnitFromToken(*this, parser.NextToken())); break;
    case KeywordId("structure"): LoadStructureSection(); break;
    case KeywordId("library"): LoadLibrarySection(); break;
    case KeywordId("network"): LoadNetworkSection(); break;
    case KeywordId("placement"): LoadOptionalSection(FPlacement); break;
    case KeywordId("floor_plan"): LoadOptionalSection(FFloorPlan); break;
    case KeywordId("part_library"): LoadOptionalSection(FPartLibrary); break;
    case KeywordId("wiring"): LoadOptionalSection(FWiring); break;
    case KeywordId("capacitance_resolution"): LoadResolutionStatement(*FCapacitance); break;
    case KeywordId("conductance_resolution"): LoadResolutionStatement(*FConductance); break;
    case KeywordId("current_resolution"): LoadResolutionStatement(*FCurrent); break;
    case KeywordId("inductance_resolution"): LoadResolutionStatement(*FInductance); break;
    case KeywordId("resistance_resolution"): LoadResolutionStatement(*FResistance); break;
    case KeywordId("time_resolution"): LoadResolutionStatement(*FTime); break;
    case KeywordId("voltage_resolution"): LoadResolutionStatement(*FVoltage); break;
    case KeywordId("colors"):
      ReportLine("Custom color settings are not supported and not loaded.");
      SkipUnknownBlock();
      // The depth is lowered here for the skipped colors block, keeping the design loop in step
      // with its closing parenthesis.
      DecreaseDepth();
      break;
    case KeywordId("file"): FStopped = !ContinueWithFile(); break;
    // Parentheses arrive here and change the depth: "(" opens the next statement, ")" closes one;
    // any other word is reported as unexpected and reading goes on.
    default: HandleToken(); break;
  }
}

// Constants, board offset and padstacks of an earlier import would otherwise sit beside this
// import's records, and an export would read the old ones. Via-tag chunks are no translator
// data objects and stay.
void TSpecctraDesign::RemoveOldTranslatorData() {
  const PcbHandle board = GetBoardHandle();
  // The warning comes before the deletion, since afterwards the padstack record can no longer be
  // found.
  if (FindTranslatorObject(board, kPadstackListType))
    ReportWarning("Board  already contains padstack definitions which will be deleted.");
  DeleteTranslatorData(board);
}

void TSpecctraDesign::LoadResolutionStatement(TResolutionDescriptor& resolution) {
  LoadSection(resolution);
}

template <class Section>
void TSpecctraDesign::LoadOptionalSection(std::unique_ptr<Section>& section) {
  // A section is created on its first statement and reused for later ones, so two placement
  // statements load into one object.
  if (!section) section = std::make_unique<Section>(this);
  LoadSection(*section);
}

bool TSpecctraDesign::ContinueWithFile() {
  TSpecctraParser& parser = *Parser();
  std::string name = parser.NextTokenText();
  // A relative name is taken from the folder of the file being read; names are matched ignoring
  // letter case throughout a design, so the file is found ignoring letter case too.
  if (!name.empty() && name[0] != '/') {
    // The folder is the one of the file the parser is reading now, so a nested file statement is
    // resolved against its own file rather than the design's.
    const std::string folder = FolderOfPath(parser.Input() ? parser.Input()->FileName() : FileName());
    const std::string found = FindFileIgnoringCase(folder, name);
    // With no match ignoring case, the name is joined to the folder as written: folder /d and
    // rules.dsn give /d/rules.dsn.
    name = found.empty() ? folder + "/" + name : found;
  }
  const std::string canonical = CanonicalPath(name);
  // insert answers false for a canonical path already in the set, which catches a file reaching
  // itself directly or through others; paths are only added, so the same file named twice in a row
  // is refused as well.
  if (!FFilesRead.insert(canonical).second) {
    ReportError("The file statement in line " + std::to_string(parser.Line()) + " leads back to " +
                name + ", which is already being read; the design is read no further.");
    return false;
  }
  parser.OpenFile(name);
  return true;
}

bool TSpecctraDesign::ExportToPcb() {
  // Old records go first; deleting them after the parser section ran would also remove the quoting
  // and constants it just stored.
  RemoveOldTranslatorData();
  ParserSection().ExportToPcb();
  if (StructureSection()) StructureSection()->ExportToPcb();
  else ReportError("Structure not loaded, can't export to PCB.");
  if (NetworkSection()) NetworkSection()->ExportToPcb();
  else ReportError("Netlist not loaded, can't export to PCB.");
  if (LibrarySection()) LibrarySection()->ExportToPcb();
  else ReportError("Library not loaded, can't export to PCB.");
  if (FPlacement) FPlacement->ExportToPcb();
  else ReportError("Placement section not loaded, can't export to PCB.");
  // The rule collection is exported with no presence check, unlike the sections above.
  GetRuleCollection()->ExportToPcb();
  if (FWiring) FWiring->ExportToPcb();
  // Missing sections are reported, yet the answer is true regardless, so callers learn of them
  // only from the report.
  PcbProgressFinish();
  return true;
}
