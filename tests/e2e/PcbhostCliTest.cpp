// The pcbhost command line as a user meets it: verbs, exit statuses, error lines, and the
// host's own services (dialogs, confirmations, messages, documents, quitting) seen through
// the plug-in's commands.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/BuildPaths.h"
#include "support/Pcbhost.h"
#include "support/ProcessRunner.h"
#include "support/TempFolder.h"

namespace {

// The lines pcbhost itself wrote as errors (the host's prompts and messages are not errors).
std::vector<std::string> ErrorLines(const TProgramResult& result) {
  std::vector<std::string> errors;
  // Only lines that start with the 'pcbhost: ' prefix are kept, in their order, so prompts and
  // message boxes echoed on standard error are left out.
  for (const std::string& line : result.ErrLines())
    if (line.starts_with("pcbhost: ")) errors.push_back(line);
  return errors;
}

// A one-line design whose quoted board name the tokens test expects back as a single unquoted
// token.
constexpr const char* kSmallDesign = "(pcb 'My Board')\n";

TEST(PcbhostCli, UsageErrorsExitWithTwoAndOneLine) {
  TTempFolder folder;
  // Each case is a mistake in the command line itself: no verb, an unknown verb, run without a
  // command, --yes together with --no, --answer without its value, and tokens or can-import with
  // no file or too many.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"frobnicate"},
      {"run"},
      {"run", "Mode=0", "DebugParseDSN"},
      {"run", "DebugParseDSN", "--yes", "--no"},
      {"run", "DebugParseDSN", "--answer"},
      {"tokens"},
      {"tokens", "a.dsn", "b.dsn"},
      {"can-import"},
  };
  for (const auto& arguments : cases) {
    std::string joined;
    for (const auto& argument : arguments) joined += argument + " ";
    // Each argument is followed by a space in the trace, so a failing case shows its exact command
    // line.
    SCOPED_TRACE("pcbhost " + joined);
    const TProgramResult result = RunPcbhost(folder, arguments);
    EXPECT_EQ(result.ExitCode, 2) << result.Describe();
    // Exactly one line on standard error, and it is a 'pcbhost: ' line, so no prompt or second
    // message comes with a usage error.
    EXPECT_EQ(result.ErrLines().size(), 1u) << result.Describe();
    EXPECT_EQ(ErrorLines(result).size(), 1u) << result.Describe();
    EXPECT_EQ(result.Out, "");
  }
}

TEST(PcbhostCli, UnknownVerbsAndTheVersionAreAnsweredAsSuch) {
  TTempFolder folder;
  // 'Import' shows that verbs are matched with their case; '-x' shows that an option in the verb's
  // place is reported the same way.
  for (const char* verb : {"bogus", "Import", "-x"}) {
    SCOPED_TRACE(verb);
    const TProgramResult unknown = RunPcbhost(folder, {verb, "x.dsn"});
    EXPECT_EQ(unknown.ExitCode, 2) << unknown.Describe();
    ASSERT_EQ(unknown.ErrLines().size(), 1u) << unknown.Describe();
    // The error quotes the verb in single quotes and points the user at --help.
    EXPECT_TRUE(Contains(unknown.Err, std::string("'") + verb + "'")) << unknown.Err;
    EXPECT_TRUE(Contains(unknown.Err, "--help")) << unknown.Err;
  }
  const TProgramResult version = RunPcbhost(folder, {"--version"});
  EXPECT_EQ(version.ExitCode, 0) << version.Describe();
  // The program name and the project version go to standard output, with nothing on standard
  // error.
  EXPECT_EQ(version.Out, "pcbhost " + ProjectVersionText() + "\n");
  EXPECT_EQ(version.Err, "");
}

// The lines of a help section ("Positionals:", "Options:", "Subcommands:") up to the next.
std::vector<std::string> HelpSection(const std::string& help, const std::string& title) {
  std::vector<std::string> lines;
  bool inside = false;
  for (const std::string& line : SplitLines(help)) {
    // A line with no leading space is a section title and turns 'inside' on only for the requested
    // one; inside, only lines whose third character is not a space are kept, so an entry indented
    // two spaces counts while a wrapped line indented further is skipped. Empty lines are skipped
    // and do not end the section.
    if (!line.empty() && line[0] != ' ') inside = line == title;
    else if (inside && line.size() > 2 && line[2] != ' ') lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  // Splits on any run of whitespace, so the column gaps of help output vanish.
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The README's usage lines of one verb: those that begin "pcbhost VERB " and the indented
// lines that continue them.
std::string ReadmeUsage(const std::string& readme, const std::string& verb) {
  std::string usage;
  bool inside = false;
  for (const std::string& line : SplitLines(readme)) {
    // A 'pcbhost ' line starts a usage only if the verb is followed by a space, so asking for
    // 'import' does not take the 'pcbhost import-routes ...' lines.
    if (line.starts_with("pcbhost ")) inside = line.starts_with("pcbhost " + verb + " ");
    else if (!line.starts_with("   ")) inside = false;
    if (inside) usage += line + "\n";
  }
  return usage;
}

// Every verb's help describes each argument and names each value, and the README's usage
// section shows the same arguments and options, values named alike.
TEST(PcbhostCli, HelpDescribesEveryArgumentAndTheReadmeMatchesIt) {
  TTempFolder folder;
  const std::string readme = TTempFolder::Read(SourceDir() + "/README.md");
  const TProgramResult top = RunPcbhost(folder, {"--help"});
  ASSERT_EQ(top.ExitCode, 0) << top.Describe();
  // --version is not a verb, so the README is checked for it separately.
  EXPECT_TRUE(Contains(readme, "pcbhost --version"));
  const std::vector<std::string> verbs = HelpSection(top.Out, "Subcommands:");
  // The nine verbs checked here are a floor; the loop runs over every verb the top-level help
  // lists.
  ASSERT_GE(verbs.size(), 9u) << top.Out;
  for (const std::string& entry : verbs) {
    // The first word of a Subcommands entry is the verb's name.
    const std::string verb = Words(entry).at(0);
    SCOPED_TRACE(verb);
    const TProgramResult help = RunPcbhost(folder, {verb, "--help"});
    ASSERT_EQ(help.ExitCode, 0) << help.Describe();
    // A value shown only as TEXT counts as unnamed.
    EXPECT_FALSE(Contains(help.Out, " TEXT")) << help.Out;
    const std::string usage = ReadmeUsage(readme, verb);
    ASSERT_FALSE(usage.empty()) << "README shows no usage of " << verb;
    for (const std::string& line : HelpSection(help.Out, "Positionals:")) {
      const std::vector<std::string> words = Words(line);
      // A line of two words or fewer is taken as a positional with no description.
      EXPECT_GT(words.size(), 2u) << "no description: " << line;
      // The leading space makes the name match as the start of a word in the usage.
      EXPECT_TRUE(Contains(usage, " " + words[0])) << usage;
    }
    for (const std::string& line : HelpSection(help.Out, "Options:")) {
      const std::vector<std::string> words = Words(line);
      // The help option is left out, since the usage lines do not show it.
      if (words[0].starts_with("-h,")) continue;
      std::string shown = words[0];
      // The second word is a value name when it starts with a capital letter or '[' and is not
      // 'Excludes:'; for example '--out FILE Where to write' must appear as '--out FILE', while
      // '--yes Excludes: --no' must appear as '--yes'.
      const bool takesValue = words.size() > 1 && words[1] != "Excludes:" &&
                              (std::isupper(static_cast<unsigned char>(words[1][0])) ||
                               words[1][0] == '[');
      if (takesValue) shown += " " + words[1];
      EXPECT_TRUE(Contains(usage, shown)) << shown << " is not in\n" << usage;
    }
  }
}

TEST(PcbhostCli, FileVerbsOnAMissingFileSayItInOneLine) {
  TTempFolder folder;
  for (const char* verb :
       {"import", "export-routes", "export-session", "info", "render", "embedded", "tokens"}) {
    SCOPED_TRACE(verb);
    const TProgramResult result = RunPcbhost(folder, {verb, "missing.file"});
    // A missing input is status 1 with one line naming the file; status 2 is kept for usage
    // errors.
    EXPECT_EQ(result.ExitCode, 1) << result.Describe();
    ASSERT_EQ(result.ErrLines().size(), 1u) << result.Describe();
    EXPECT_TRUE(Contains(result.Err, "missing.file"));
  }
}

TEST(PcbhostCli, AMissingOrBrokenPluginIsOneErrorLine) {
  TTempFolder folder;
  struct TCase {
    std::string Plugin;
    std::string Reason;
  };
  const std::vector<TCase> cases = {
      {folder.Path("nowhere/libspecctraif.so"), "cannot load the plug-in"},
      // A real library, but not a plug-in.
      {BinDir() + "/libkelvane.so", "has no ServerFactory"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Plugin);
    TProgramRun run;
    // The program is started with RunProgram so the environment can carry PCBHOST_PLUGIN, the
    // library to load instead of the plug-in.
    run.Arguments = {BinDir() + "/pcbhost", "run", "DebugParseDSN"};
    run.WorkingFolder = folder.Root();
    run.Environment = {{"PCBHOST_PLUGIN", c.Plugin}};
    const TProgramResult result = RunProgram(run);
    EXPECT_EQ(result.ExitCode, 1) << result.Describe();
    ASSERT_EQ(result.ErrLines().size(), 1u) << result.Describe();
    // Each failure gives status 1 and a single line with its own reason.
    EXPECT_TRUE(Contains(result.Err, c.Reason)) << result.Err;
  }
}

TEST(PcbhostCli, TokensRefusesADesignItCannotRead) {
  TTempFolder folder;
  // A folder named like a design must be refused just as a missing file is.
  std::filesystem::create_directory(folder.Path("folder.dsn"));
  std::vector<std::string> designs = {"missing.dsn", "folder.dsn"};
  // Root can read a file whose mode is 0, so the locked design is tried only when not running as
  // root.
  if (::geteuid() != 0) {
    ::chmod(folder.Write("locked.dsn", kSmallDesign).c_str(), 0);
    designs.push_back("locked.dsn");
  }
  for (const std::string& design : designs) {
    SCOPED_TRACE(design);
    const TProgramResult result = RunPcbhost(folder, {"tokens", design});
    EXPECT_EQ(result.ExitCode, 1) << result.Describe();
    ASSERT_EQ(result.ErrLines().size(), 1u) << result.Describe();
    EXPECT_TRUE(Contains(result.Err, design));
  }
  const auto names = folder.FileNames();
  // A refused design leaves no .prs dump anywhere in the folder.
  EXPECT_EQ(std::count_if(names.begin(), names.end(),
                          [](const std::string& name) { return name.ends_with(".prs"); }),
            0);
}

// Needs the plug-in's DebugParseDSN.
TEST(PcbhostCli, TokensWritesOneTokenPerLineBesideTheDesign) {
  TTempFolder folder;
  std::filesystem::create_directory(folder.Path("My Designs"));
  // The folder name holds a space, and the dump must still land next to the design inside it.
  folder.Write("My Designs/board.dsn", kSmallDesign);
  // A dump left from an earlier run is replaced, not taken for the new one.
  folder.Write("My Designs/board.prs", "stale\r\n");
  const TProgramResult result = RunPcbhost(folder, {"tokens", "My Designs/board.dsn"});
  ASSERT_EQ(result.ExitCode, 0) << result.Describe();
  const std::string dump = folder.Path("My Designs/board.prs");
  // Each token sits on its own CRLF line; the quoted board name comes out as one token without its
  // quotes, and an empty line ends the dump.
  EXPECT_EQ(TTempFolder::Read(dump), "(\r\npcb\r\nMy Board\r\n)\r\n\r\n");
  // The reported path is canonical, so it is compared with the canonical form of the dump's path.
  EXPECT_EQ(result.Out, "written: " + std::filesystem::canonical(dump).string() + "\n");
  EXPECT_TRUE(ErrorLines(result).empty()) << result.Err;
  // Standard error is not a terminal here: no progress bar.
  EXPECT_FALSE(Contains(result.Err, "\r")) << result.Err;
  EXPECT_FALSE(Contains(result.Err, "\033")) << result.Err;
}

// Needs the plug-in's DebugParseDSN.
TEST(PcbhostCli, TokensFailsWhenTheDumpCannotBeWritten) {
  TTempFolder folder;
  folder.Write("board.dsn", kSmallDesign);
  // A folder where the dump should go makes the write fail.
  std::filesystem::create_directory(folder.Path("board.prs"));
  const TProgramResult result = RunPcbhost(folder, {"tokens", "board.dsn"});
  EXPECT_EQ(result.ExitCode, 1) << result.Describe();
  EXPECT_EQ(ErrorLines(result).size(), 1u) << result.Describe();
  // Nothing is reported as written when the dump fails.
  EXPECT_EQ(result.Out, "");
}

// Needs the plug-in's importer interface.
TEST(PcbhostCli, CanImportAnswersYesForPcbDesignsOnly) {
  TTempFolder folder;
  struct TCase {
    std::string File;
    std::string Contents;
    std::string Answer;
  };
  // The answer depends on both the file name and the contents: a pcb keyword in either case in a
  // .dsn or .rte file gives yes, while a routes file, a .txt name, an empty file or a missing one
  // gives no.
  const std::vector<TCase> cases = {
      {"board.dsn", "(pcb board)\n", "yes"},
      {"CAPS.DSN", "(PCB board)\n", "yes"},
      {"routed.rte", "(pcb board)\n", "yes"},
      {"routes.dsn", "(routes board)\n", "no"},
      {"notes.txt", "(pcb board)\n", "no"},
      {"empty.dsn", "", "no"},
      {"missing.dsn", "", "no"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.File);
    // Only missing.dsn is left unwritten; empty.dsn is written with no text.
    if (c.File != "missing.dsn") folder.Write(c.File, c.Contents);
    const TProgramResult result = RunPcbhost(folder, {"can-import", c.File});
    // Even a missing file is answered no with status 0, unlike the other file verbs.
    EXPECT_EQ(result.ExitCode, 0) << result.Describe();
    EXPECT_EQ(result.Out, c.Answer + "\n") << result.Describe();
  }
}

// Needs the plug-in's DebugParseDSN.
TEST(PcbhostCli, RunAnswersFileDialogsInOrderAndCancelsTheRest) {
  TTempFolder folder;
  folder.Write("first.dsn", kSmallDesign);
  folder.Write("second.dsn", "(pcb second)\n");
  // Three runs of the command but two answers: the dialogs take --answer values in order, so the
  // first run reads first.dsn, the second reads second.dsn and the third gets none.
  const TProgramResult result =
      RunPcbhost(folder, {"run", "DebugParseDSN", "DebugParseDSN", "DebugParseDSN", "--answer",
                          "first.dsn", "--answer", "second.dsn"});
  ASSERT_EQ(result.ExitCode, 0) << result.Describe();
  // Each dump is written next to its own design, with the .prs extension.
  EXPECT_TRUE(Contains(TTempFolder::Read(folder.Path("first.prs")), "My Board"));
  EXPECT_TRUE(Contains(TTempFolder::Read(folder.Path("second.prs")), "second"));
  // Every dialog's prompt is shown; the third had no answer and standard input is no terminal.
  const std::vector<std::string> lines = result.ErrLines();
  const auto prompts = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.starts_with("Import Specctra Design File");
  });
  EXPECT_EQ(prompts, 3) << result.Err;
  // The answer is echoed on standard error as its full path in the test folder.
  EXPECT_TRUE(Contains(result.Err, folder.Path("first.dsn"))) << result.Err;
  // The third dialog, with no answer left, is reported as cancelled.
  EXPECT_TRUE(Contains(result.Err, "cancelled")) << result.Err;
}

// Needs the plug-in's ImportSpecctraDesignFile (its prompt for a missing design).
TEST(PcbhostCli, ConfirmationsTakeYesOrNoAndOtherwiseNo) {
  struct TCase {
    std::vector<std::string> Options;
    std::string Answer;
  };
  // With neither --yes nor --no the confirmation is answered No.
  const std::vector<TCase> cases = {
      {{"--yes"}, "-> Yes"},
      {{"--no"}, "-> No"},
      {{}, "-> No"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Answer + (c.Options.empty() ? " (no option)" : " (" + c.Options[0] + ")"));
    // A fresh folder for each case, so the empty-folder check below covers only this run.
    TTempFolder folder;
    // gone.dsn is never written, so the command reaches its prompt about a missing design.
    std::vector<std::string> arguments = {"run", "ImportSpecctraDesignFile", "DsnFile=gone.dsn"};
    arguments.insert(arguments.end(), c.Options.begin(), c.Options.end());
    const TProgramResult result = RunPcbhost(folder, arguments);
    EXPECT_EQ(result.ExitCode, 0) << result.Describe();
    EXPECT_TRUE(Contains(result.Err, "doesn't exist")) << result.Err;
    EXPECT_TRUE(Contains(result.Err, c.Answer)) << result.Err;
    // Only Yes goes on to the file dialog (which, without an answer, is cancelled).
    EXPECT_EQ(Contains(result.Err, "Import Specctra Design File"), c.Answer == "-> Yes")
        << result.Err;
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{}) << "nothing is written";
  }
}

// Needs the plug-in's ViewEmbeddedObjects.
TEST(PcbhostCli, MessageBoxesPrintCaptionAndTextAndTheOpenBoardIsCurrent) {
  TTempFolder folder;
  const std::string noBoard = "Information: This document is not a PCB document.";
  const TProgramResult without = RunPcbhost(folder, {"run", "ViewEmbeddedObjects"});
  EXPECT_EQ(without.ExitCode, 0) << without.Describe();
  // With no --open, no board is current and the message box prints its caption and text on one
  // line.
  EXPECT_TRUE(Contains(without.Err, noBoard)) << without.Err;

  folder.Write("empty.pcbdoc", "");
  // An empty file opened with --open becomes the current board, so the not-a-PCB message must not
  // appear.
  const TProgramResult with =
      RunPcbhost(folder, {"run", "ViewEmbeddedObjects", "--open", "empty.pcbdoc"});
  EXPECT_EQ(with.ExitCode, 0) << with.Describe();
  EXPECT_FALSE(Contains(with.Err, noBoard)) << with.Err;
  EXPECT_EQ(TTempFolder::Read(folder.Path("empty.pcbdoc")), "")
      << "an unmodified document is not saved";
}

TEST(PcbhostCli, OpeningAMissingOrUnknownDocumentFails) {
  TTempFolder folder;
  folder.Write("notes.xyz", "x");
  // One document that does not exist and one whose extension the host does not open.
  for (const char* document : {"missing.pcbdoc", "notes.xyz"}) {
    SCOPED_TRACE(document);
    const TProgramResult result =
        RunPcbhost(folder, {"run", "ViewEmbeddedObjects", "--open", document});
    EXPECT_EQ(result.ExitCode, 1) << result.Describe();
    ASSERT_EQ(ErrorLines(result).size(), 1u) << result.Describe();
    // The single error line names the document that failed to open.
    EXPECT_TRUE(Contains(ErrorLines(result)[0], document));
    EXPECT_FALSE(Contains(result.Err, "This document is not a PCB document"))
        << "no command runs after a failed open";
  }
}

// Needs the plug-in's ReturnToHostPCB and DebugParseDSN.
TEST(PcbhostCli, QuitEndsTheSessionAfterTheCommandWithoutSaving) {
  TTempFolder folder;
  folder.Write("board.pcbdoc", "");
  folder.Write("design.dsn", kSmallDesign);
  // Quit=True makes ReturnToHostPCB end the session, so the later DebugParseDSN and its dialog
  // answer are never used.
  const TProgramResult result =
      RunPcbhost(folder, {"run", "ReturnToHostPCB", "Quit=True", "DebugParseDSN", "--open",
                          "board.pcbdoc", "--answer", "design.dsn"});
  EXPECT_EQ(result.ExitCode, 0) << result.Describe();
  EXPECT_FALSE(std::filesystem::exists(folder.Path("design.prs")))
      << "the command after the quit does not run";
  // The open board, left empty, is not saved when the session quits.
  EXPECT_EQ(TTempFolder::Read(folder.Path("board.pcbdoc")), "");
}

}  // namespace
