/*
 * Parses the pcbhost command line with CLI11 into one of its verbs and runs it. Each Add function
 * declares a subcommand, binds its arguments to an options object owned by RunCommandLine, and
 * sets a callback. CLI11 runs only the callback of the subcommand that was parsed, and that
 * callback stores the verb's work in a shared std::function. The work runs after parsing succeeds,
 * still inside RunCommandLine, so the options captured by reference are alive. Help, version and
 * parse errors never run a verb.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>

#include "app/ErrorLine.h"
#include "app/ExitCodes.h"
#include "app/TranslationVerbs.h"
#include "app/Verbs.h"

namespace pcbhost {
namespace {

std::string AbsolutePath(const std::string& path) {
  // An empty path stays empty: an empty --answer means cancelling the dialog, and absolute would
  // turn it into the current directory.
  if (path.empty()) return path;
  return std::filesystem::absolute(path).lexically_normal().string();
}

// Shared by every verb that takes --quiet, so the help reads the same everywhere.
constexpr const char* kQuietHelp = "draw no progress bar on the terminal";

void AddRunVerb(CLI::App& app, TRunOptions& options, std::function<int()>& verb) {
  CLI::App* run = app.add_subcommand("run", "run plug-in commands by name in one host session");
  // Required, so run with no command names is a parse error.
  run->add_option("COMMAND", options.Items,
                  "plug-in commands by name, each followed by its Name=Value parameters")
      ->type_name("")
      ->required();
  // allow_extra_args(false) limits each --open to one value, so several documents need --open
  // repeated.
  run->add_option("--open", options.Documents, "open a document first (the last is current)")
      ->type_name("DOC")
      ->allow_extra_args(false);
  run->add_option("--answer", options.Session.Answers,
                  "answer the next file dialog with PATH (empty: cancel it)")
      ->type_name("PATH")
      ->allow_extra_args(false);
  using standin::TConfirmAnswer;
  auto* yes = run->add_flag_callback(
      "--yes", [&options] { options.Session.Confirm = TConfirmAnswer::Yes; },
      "answer every confirmation Yes");
  auto* no = run->add_flag_callback(
      "--no", [&options] { options.Session.Confirm = TConfirmAnswer::No; },
      "answer every confirmation No");
  // Giving both --yes and --no is a parse error instead of the later flag winning.
  yes->excludes(no);
  run->add_flag_callback(
      "--no-save", [&options] { options.Save = false; },
      "do not save modified documents at the end");
  run->add_flag("--quiet", options.Session.Quiet, kQuietHelp);
  // Runs only when run was on the command line; the paths are made absolute against the directory
  // current at parse time.
  run->callback([&options, &verb] {
    for (std::string& answer : options.Session.Answers) answer = AbsolutePath(answer);
    for (std::string& document : options.Documents) document = AbsolutePath(document);
    // Captures the options by reference; they live in RunCommandLine's frame, which outlasts the
    // call of verb.
    verb = [&options] { return RunVerb(options); };
  });
}

// A positional argument: its name stands for its value in the help.
CLI::Option* AddPositional(CLI::App& command, const char* name, std::string& value,
                           const char* description) {
  // An empty type name keeps the help from printing a type after the argument's name, and required
  // makes a missing argument a parse error.
  return command.add_option(name, value, description)->type_name("")->required();
}

void AddFileVerb(CLI::App& app, const char* name, const char* description, const char* argument,
                 const char* argumentDescription, std::string& file,
                 std::function<int(const std::string&)> body, std::function<int()>& verb) {
  CLI::App* command = app.add_subcommand(name, description);
  AddPositional(*command, argument, file, argumentDescription);
  // body is copied into both closures while file is bound by reference, so the verb reads the
  // value CLI11 stored during parsing.
  command->callback([&file, &verb, body] { verb = [&file, body] { return body(file); }; });
}

struct TBoardOptions {
  std::string Board;
  std::string Out;
  bool Json = false;
};

// info and render share one TBoardOptions; only one subcommand is allowed per call, so they never
// compete for its fields.
void AddInfoVerb(CLI::App& app, TBoardOptions& options, std::function<int()>& verb) {
  CLI::App* info = app.add_subcommand("info", "summarize a board document");
  AddPositional(*info, "BOARD", options.Board, "the board document (.pcbdoc)");
  info->add_flag("--json", options.Json, "print the summary as JSON");
  info->callback([&options, &verb] {
    verb = [&options] { return InfoVerb(options.Board, options.Json); };
  });
}

void AddRenderVerb(CLI::App& app, TBoardOptions& options, std::function<int()>& verb) {
  CLI::App* render = app.add_subcommand("render", "draw a board document as SVG");
  AddPositional(*render, "BOARD", options.Board, "the board document (.pcbdoc)");
  render->add_option("--out", options.Out, "the picture (default: BOARD with extension svg)")
      ->type_name("FILE")
      ->allow_extra_args(false);
  render->callback([&options, &verb] {
    verb = [&options] { return RenderVerb(options.Board, options.Out); };
  });
}

// An option that may stand alone ("--rte") or with a value ("--rte FILE").
CLI::Option* AddOptionalValue(CLI::App& command, const char* name, std::string& value,
                              const char* description) {
  // expected(0, 1) accepts the option with no value or with one, and allow_extra_args(false) holds
  // it to at most that one.
  return command.add_option(name, value, description)
      ->expected(0, 1)
      ->type_name("[FILE]")
      ->allow_extra_args(false);
}

// Copies an optional-value option into its optional: absent, present, or present with value.
void TakeOptionalValue(const CLI::Option* option, const std::string& value,
                       std::optional<std::string>& target) {
  // count() tells a bare option from an absent one: absent leaves target empty, while present sets
  // it even when no value followed, so the verb can fall back to its default place.
  if (option->count() > 0) target = value;
}

struct TImportCommandLine {
  TImportOptions Options;
  // Strings bound to the optional-value options; the callback copies them into the optional fields
  // of Options.
  std::string Routes, Session, Svg;
};

void AddImportVerb(CLI::App& app, TImportCommandLine& line, std::function<int()>& verb) {
  CLI::App* import = app.add_subcommand("import", "import a Specctra design into a new board document");
  TImportOptions& options = line.Options;
  AddPositional(*import, "DESIGN", options.Design, "the design file (.dsn)");
  CLI::Option* out = import->add_option("--out", options.Out,
                                        "save the board as this document (default: DESIGN with "
                                        "extension pcbdoc)")
                         ->type_name("BOARD")
                         ->allow_extra_args(false);
  CLI::Option* rte = AddOptionalValue(*import, "--rte", line.Routes,
                                      "write the routes file too (default: beside the design)");
  CLI::Option* ses = AddOptionalValue(*import, "--ses", line.Session,
                                      "write the session file too (default: beside the design)");
  CLI::Option* merge =
      import->add_option("--merge", options.Merge, "import into this existing board document")
          ->type_name("BOARD")
          ->allow_extra_args(false);
  CLI::Option* force =
      import->add_flag("--force", options.Force, "replace the board document when it exists");
  CLI::Option* project = import->add_flag(
      "--project", options.Project, "import into a new project folder beside the design");
  import->add_flag("--autoroute", options.AutoRoute, "start the router after the import");
  CLI::Option* svg = AddOptionalValue(*import, "--svg", line.Svg,
                                      "draw the imported board (default: beside the board)");
  import->add_flag("--strict", options.Strict,
                   "exit with 1 when the import's report holds an error (the board is saved)");
  import->add_flag("--quiet", options.Quiet, kQuietHelp);
  // --merge works on an existing board, so it cannot be combined with --out or --force, and
  // --project likewise excludes --out, --merge and --force; CLI11 reports any such pair as a parse
  // error.
  merge->excludes(out)->excludes(force);
  project->excludes(out)->excludes(merge)->excludes(force);
  import->callback([&line, &verb, rte, ses, svg] {
    // Runs after parsing, when each option's count is final, so the optionals can only be filled
    // here.
    TakeOptionalValue(rte, line.Routes, line.Options.Routes);
    TakeOptionalValue(ses, line.Session, line.Options.Session);
    TakeOptionalValue(svg, line.Svg, line.Options.Svg);
    // The verb reads line.Options by reference, so it sees the optionals just filled.
    verb = [&line] { return ImportVerb(line.Options); };
  });
}

void AddExportVerb(CLI::App& app, const char* name, const char* description,
                   TExportOptions& options, int (*body)(const TExportOptions&),
                   std::function<int()>& verb) {
  CLI::App* command = app.add_subcommand(name, description);
  AddPositional(*command, "BOARD", options.Board, "the board document (.pcbdoc)");
  command->add_option("--out", options.Out, "the file to write (default: BOARD's name)")
      ->type_name("FILE")
      ->allow_extra_args(false);
  command->add_flag("--quiet", options.Quiet, kQuietHelp);
  // body is a plain function pointer chosen per subcommand, so export-routes and export-session
  // share this code while each reads its own options object.
  command->callback([&options, &verb, body] { verb = [&options, body] { return body(options); }; });
}

void AddImportRoutesVerb(CLI::App& app, TImportRoutesOptions& options,
                         std::function<int()>& verb) {
  CLI::App* command = app.add_subcommand(
      "import-routes", "read a routes (.rte) or session (.ses) file into a board");
  AddPositional(*command, "BOARD", options.Board, "the board document (.pcbdoc)");
  AddPositional(*command, "FILE", options.Routes, "the routes or session file");
  command->add_option("--out", options.Out, "save the board here (default: in place)")
      ->type_name("BOARD")
      ->allow_extra_args(false);
  command->add_flag("--strict", options.Strict, "exit with 1 when the report holds errors");
  command->add_flag("--quiet", options.Quiet, kQuietHelp);
  command->callback([&options, &verb] { verb = [&options] { return ImportRoutesVerb(options); }; });
}

void AddEmbeddedVerb(CLI::App& app, TEmbeddedOptions& options, std::function<int()>& verb) {
  CLI::App* command = app.add_subcommand("embedded", "list or delete the translator data of a board");
  AddPositional(*command, "BOARD", options.Board, "the board document (.pcbdoc)");
  CLI::Option* out =
      command->add_option("--out", options.Out, "write the list to this file (default: print it)")
          ->type_name("FILE")
          ->allow_extra_args(false);
  // --delete prints no list, so combining it with --out is a parse error.
  command->add_flag("--delete", options.Delete, "delete the translator data")->excludes(out);
  command->callback([&options, &verb] { verb = [&options] { return EmbeddedVerb(options); }; });
}

// The usage error's line. A first argument that is no verb is named itself: the options
// before a verb (--help, --version) end the parse before an error can arise.
std::string UsageError(CLI::App& app, int argc, char** argv, const CLI::ParseError& error) {
  const std::string help = "; run pcbhost --help for the commands";
  // With no arguments at all, CLI11 fails on the missing subcommand, and this message says so.
  if (argc < 2) return "a command is required" + help;
  const std::string first = argv[1];
  // For example, "pcbhost --frobnicate" gives "unknown option '--frobnicate'; run pcbhost --help
  // for the commands".
  if (first.starts_with("-")) return "unknown option '" + first + "'" + help;
  // A known verb means the error came from that verb's own arguments, such as "pcbhost info"
  // without BOARD, so CLI11's message is passed on unchanged.
  for (const CLI::App* verb : app.get_subcommands([](const CLI::App*) { return true; }))
    if (verb->check_name(first)) return error.what();
  // Otherwise the first word names no verb: "pcbhost draw x" gives "unknown command 'draw'".
  return "unknown command '" + first + "'" + help;
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
  CLI::App app{"pcbhost: a small PCB host that runs the Specctra plug-in's commands"};
  app.name("pcbhost");
  // Exactly one verb per call: none, or a second verb on the line, is a parse error.
  app.require_subcommand(1);
  app.set_version_flag("--version", "pcbhost " PCBHOST_VERSION, "print the version and exit");

  // Stays empty unless the callback of a parsed subcommand fills it.
  std::function<int()> verb;
  TRunOptions runOptions;
  std::string design;
  std::string importFile;
  AddRunVerb(app, runOptions, verb);
  AddFileVerb(app, "tokens", "dump the tokens of a design to DESIGN.prs beside it", "DESIGN",
              "the design file (.dsn)", design, TokensVerb, verb);
  AddFileVerb(app, "can-import", "ask the plug-in whether it can import FILE (yes or no)", "FILE",
              "the file to check", importFile, CanImportVerb, verb);
  TBoardOptions boardOptions;
  AddInfoVerb(app, boardOptions, verb);
  AddRenderVerb(app, boardOptions, verb);
  TImportCommandLine importLine;
  AddImportVerb(app, importLine, verb);
  TImportRoutesOptions importRoutesOptions;
  AddImportRoutesVerb(app, importRoutesOptions, verb);
  // Separate objects for the two export verbs, since AddExportVerb binds each subcommand to its
  // own options.
  TExportOptions routesOptions, sessionOptions;
  AddExportVerb(app, "export-routes", "write a board's routes file (.rte)", routesOptions,
                ExportRoutesVerb, verb);
  AddExportVerb(app, "export-session", "write a board's session file (.ses)", sessionOptions,
                ExportSessionVerb, verb);
  TEmbeddedOptions embeddedOptions;
  AddEmbeddedVerb(app, embeddedOptions, verb);

  // CLI11 signals help and version as exceptions derived from ParseError, so they are caught
  // before it. app.exit prints the help or version and returns its exit code, while real errors
  // get the one-line message and kExitUsage.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  } catch (const CLI::CallForAllHelp& help) {
    return app.exit(help);
  } catch (const CLI::CallForVersion& version) {
    return app.exit(version);
  } catch (const CLI::ParseError& error) {
    PrintError(UsageError(app, argc, argv, error));
    return kExitUsage;
  }
  // An empty verb returns the usage code instead of being called.
  return verb ? verb() : kExitUsage;
}

}  // namespace pcbhost
