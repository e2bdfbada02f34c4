// pcbhost import-routes, export-routes, export-session and embedded: one command of the
// plug-in on an open board, then the summary.
#include "app/TranslationVerbs.h"

#include <filesystem>
#include <iostream>

#include "app/ExitCodes.h"
#include "app/SessionSteps.h"
#include "app/TemporaryFile.h"
#include "client/TerminalText.h"
#include "common/SafeFile.h"

namespace pcbhost {
namespace {

// Shared by the route and session exports: checks the board is readable, resolves both paths,
// opens the board, runs the command with the board and output named, then saves and prints a
// summary listing the output. With no --out the output is the board path with the given extension,
// e.g. "rte" for ExportRoutesVerb.
int ExportVerb(const TExportOptions& options, const char* command, const char* outputName,
               const char* extension) {
  std::string error;
  if (!CanReadFile(options.Board, &error))
    return Fail("cannot read " + options.Board + ": " + error);
  const std::string board = AbsolutePathOf(options.Board);
  const std::string out =
      options.Out.empty() ? WithExtension(board, extension) : AbsolutePathOf(options.Out);
  THostSession session;
  if (!StartOnBoard(session, board, options.Quiet, &error)) return Fail(error);
  // The output's state is taken before the command runs and passed with the path to SaveAndCheck.
  const TFileState before(out);
  // Arguments are joined with "|", as in "PcbFileName=<board>|RteFileName=<out>".
  if (!session.RunCommand(command, "PcbFileName=" + board + "|" + outputName + "=" + out))
    return Fail(std::string("command ") + command + " failed on " + board);
  if (const int status = SaveAndCheck(session, out, before); status != kExitOk) return status;
  TTranslationSummary summary;
  summary.AddBoard(session.Control(), board);
  AddOpenedReports(session, summary);
  AddSavedFiles(session, summary);
  summary.AddWritten(out);
  summary.Print();
  return kExitOk;
}

// Lists the translator data into a temporary file and prints it on standard output, its line
// breaks made plain.
int PrintEmbeddedObjects(THostSession& session, const std::string& board) {
  TTemporaryFile listing("pcbhost-embedded-");
  // An empty path means the temporary file could not be made.
  if (listing.Path().empty()) return Fail("cannot create a temporary file for the listing");
  const TFileState before(listing.Path());
  // The listing goes to a file and is read back, since the command writes to a path rather than to
  // this process.
  if (!session.RunCommand("ViewEmbeddedObjects", "File=" + listing.Path()))
    return Fail("command ViewEmbeddedObjects failed on " + board);
  if (const int status = SaveAndCheck(session, listing.Path(), before); status != kExitOk)
    return status;
  std::string error;
  const auto text = ReadWholeFile(listing.Path(), &error);
  if (!text) return Fail("cannot read the listing: " + error);
  std::cout << standin::TerminalText(*text);
  std::cout.flush();
  return kExitOk;
}

// The board document copied whole to the path given (through a temporary file beside it, so
// that an earlier file there is replaced whole or not at all).
bool CopyBoardTo(const std::string& board, const std::string& out, std::string* error) {
  // The temporary file is made in the same folder as the target, so the final move replaces the
  // target in place.
  const std::string temporary = CreateTemporaryFileIn(FolderOfPath(out), ".pcbhost-copy-");
  if (temporary.empty()) {
    *error = "cannot create a file beside " + out;
    return false;
  }
  std::error_code failed;
  std::filesystem::copy_file(board, temporary, std::filesystem::copy_options::overwrite_existing,
                             failed);
  // Success needs both the copy and the move; a failed move has already set *error.
  if (!failed && MoveFileReplacing(temporary, out, error)) return true;
  if (failed) *error = failed.message();
  // Removal reuses the error_code, so a failure there neither throws nor changes the message
  // already set.
  std::filesystem::remove(temporary, failed);
  return false;
}

// The routes' report, the one the summary counts for --strict.
int RoutesReportErrors(THostSession& session, const std::string& routes) {
  const std::string report = WithExtension(routes, "rpt");
  // Only the report whose path equals the routes path with the "rpt" extension counts; if several
  // match, the last one read wins, and none gives 0.
  int errors = 0;
  for (const standin::TOpenedReport& opened : session.Control().OpenedReports())
    if (opened.Path == report) errors = opened.Counts.Errors;
  return errors;
}

}  // namespace

// The command shows its own line when it refuses the file; the board is then left as it was
// (and a copy made for --out removed).
int ImportRoutesVerb(const TImportRoutesOptions& options) {
  std::string error;
  // Both inputs are checked before any copy is made or board opened.
  for (const std::string& file : {options.Board, options.Routes})
    if (!CanReadFile(file, &error)) return Fail("cannot read " + file + ": " + error);
  const std::string routes = AbsolutePathOf(options.Routes);
  std::string board = AbsolutePathOf(options.Board);
  bool copied = false;
  // An --out that resolves to the board itself is treated as saving in place.
  if (!options.Out.empty() && AbsolutePathOf(options.Out) != board) {
    const std::string out = AbsolutePathOf(options.Out);
    // Only a file this run creates is marked for removal; an existing file already replaced by the
    // copy is left.
    copied = !FileExists(out);
    if (!CopyBoardTo(board, out, &error)) return Fail("cannot write " + out + ": " + error);
    board = out;
  }
  THostSession session;
  if (!StartOnBoard(session, board, options.Quiet, &error)) return Fail(error);
  if (!session.RunCommand("ImportSpecctraRouteFile",
                          "PcbFileName=" + board + "|RouteFileName=" + routes)) {
    if (copied) std::filesystem::remove(board);
    return kExitFailed;
  }
  // No output file is expected here; the board's own state is what SaveAndCheck is given.
  if (const int status = SaveAndCheck(session, "", TFileState(board)); status != kExitOk)
    return status;
  TTranslationSummary summary;
  summary.AddBoard(session.Control(), board);
  AddOpenedReports(session, summary);
  AddSavedFiles(session, summary);
  summary.Print();
  // The summary is printed first, so it still appears when --strict turns the run into a failure.
  if (options.Strict && RoutesReportErrors(session, routes) > 0)
    return Fail("the route import's report holds errors (--strict)");
  return kExitOk;
}

int ExportRoutesVerb(const TExportOptions& options) {
  return ExportVerb(options, "ExportSpecctraRouteFile", "RteFileName", "rte");
}

int ExportSessionVerb(const TExportOptions& options) {
  return ExportVerb(options, "ExportSpecctraSessionFile", "SesFileName", "ses");
}

int EmbeddedVerb(const TEmbeddedOptions& options) {
  std::string error;
  if (!CanReadFile(options.Board, &error))
    return Fail("cannot read " + options.Board + ": " + error);
  const std::string board = AbsolutePathOf(options.Board);
  THostSession session;
  // This verb has no quiet option, so the progress display is always drawn.
  if (!StartOnBoard(session, board, false, &error)) return Fail(error);
  // Without --delete or --out the listing is printed on standard output.
  if (!options.Delete && options.Out.empty()) return PrintEmbeddedObjects(session, board);
  // --delete wins over --out; it writes no file, so the output path stays empty and no written
  // file is added to the summary.
  const std::string out = options.Delete ? "" : AbsolutePathOf(options.Out);
  const TFileState before(out);
  const bool ran = options.Delete ? session.RunCommand("DeleteEmbeddedObjects", "")
                                  : session.RunCommand("ViewEmbeddedObjects", "File=" + out);
  if (!ran) return Fail("the embedded-object command failed on " + board);
  if (const int status = SaveAndCheck(session, out, before); status != kExitOk) return status;
  TTranslationSummary summary;
  summary.AddBoard(session.Control(), board);
  AddSavedFiles(session, summary);
  if (!out.empty()) summary.AddWritten(out);
  summary.Print();
  return kExitOk;
}

}  // namespace pcbhost
