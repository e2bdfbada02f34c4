/*
 * Reads a routes or session file into a board that was imported from a design.
 * ImportRoutesIntoBoard resets the shared translation state and checks the board for its stored
 * padstack list. It then opens the file, picks the file object from the first block, parses the
 * whole file, and only then builds on the board in one BuildOnBoard batch. Refusals throw
 * ERouteImportRefused with a reason, both before parsing and after a stopped or incomplete read.
 */
#include "plugin/RoutesImport.h"

#include <memory>

#include "model/base/EmbeddedStorage.h"
#include "model/files/SpecctraRoutes.h"
#include "model/library/AbstractLibraryDescriptor.h"
#include "plugin/DesignImport.h"
#include "plugin/HostPcbServer.h"
#include "report/ReportManager.h"
#include "rtl/PcbApiBinding.h"
#include "rtl/TranslationState.h"
#include "specctra_io/SpecctraParser.h"

namespace {

// The mode of the routes and session files, whose padstacks are the board's stored ones.
constexpr uint8_t kRoutesMode = 3;

// The command launcher shows the reason to the user.
[[noreturn]] void Refuse(const std::string& reason) { throw ERouteImportRefused(reason); }

// Any std::exception from opening the file becomes a refusal; Refuse never returns.
std::unique_ptr<TSpecctraParser> OpenRouteFile(const std::string& path) {
  try {
    auto parser = std::make_unique<TSpecctraParser>(path);
    RegisterKeywords(*parser);
    return parser;
  } catch (const std::exception& error) {
    Refuse(std::string("Cannot read the route file: ") + error.what());
  }
}

// The file object for the file's first statement: a session or routes block, else none.
std::unique_ptr<TSpecctraRoutes> RouteFileObject(TSpecctraParser& parser, PcbHandle board,
                                                 const std::string& path) {
  // Consumes the opening parenthesis and the keyword, so the file object parses from just after
  // the keyword. Anything else gives null, which the caller refuses.
  if (parser.NextToken() != tkOpenParen) return nullptr;
  const int32_t kind = parser.NextToken();
  if (kind == KeywordId("session"))
    return std::make_unique<TSpecctraSessionFile>(board, nullptr, path, &parser);
  if (kind == KeywordId("routes"))
    return std::make_unique<TSpecctraRoutes>(board, nullptr, path, &parser);
  return nullptr;
}

}  // namespace

void ImportRoutesIntoBoard(const std::string& path, PcbHandle board) {
  BindPcbApi();
  ResetTranslationState();
  TranslationState().ImportingDesign = false;
  TranslationState().TranslationMode = kRoutesMode;
  // Without the stored padstack list the file's padstacks cannot be matched, so the import is
  // refused before the file is opened.
  if (!FindTranslatorObject(board, kPadstackListType))
    Refuse(BoardFileName(board) + " was not imported from a design: without its translator "
           "data no routes can be read into it.");
  const std::unique_ptr<TSpecctraParser> parser = OpenRouteFile(path);
  const std::unique_ptr<TSpecctraRoutes> file = RouteFileObject(*parser, board, path);
  if (!file) Refuse(path + " is not a routes or session file.");
  SetReportEnabled(true);
  bool complete = false;
  file->TranslateAndFinish([&] {
    file->ReadBoardContext();
    // The quote character is set from TranslationState after ReadBoardContext and before any
    // parsing.
    parser->SetQuoteChar(TranslationState().QuoteChar);
    file->LoadFromFile();
    // Complete only when every block closed and the parser was not aborted. Otherwise nothing is
    // built on the board.
    complete = file->BlockDepth() <= 0 && !parser->Aborted();
    if (!complete) {
      file->ReportError("The file was not read to its end: nothing was imported.");
      return false;
    }
    // The file's text is freed before building, since the board needs only the parsed objects.
    parser->ReleaseInput();
    return BuildOnBoard(board, [&] { return file->ExportToPcb(); });
  });
  // An abort is reported first, before the incomplete-read refusal. complete starts false, so a
  // read that never reached its end is refused too.
  if (parser->Aborted()) Refuse("The route import was stopped: the board is left as it was.");
  if (!complete) Refuse(path + " ends before its last block closes: the board is left as it was.");
}
