/*
 * Tests the block parser on small inputs through ParserOn and DescribeAllTokens. Token streams are
 * written as K for a keyword, W for a word, Q for a quoted string and S for the byte after
 * string_quote. The tests cover keyword ids and case, the string_quote switch, escapes, the
 * 255-byte token cut, line counting, end of input, the number and on/off readers, and the errors
 * they write to a TReportManager. Block skipping by tokens and by bytes is covered too. The parser
 * is read in order by NextToken, and PrevChar, CurChar, Line and EndOfInput describe the state
 * each read leaves behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/ReportManager.h"
#include "specctra_io/LexerTestSupport.h"

namespace {

// Name labels the SCOPED_TRACE output. Tokens is the expected description of the whole Input.
struct TTokenCase {
  const char* Name;
  std::string Input;
  std::string Tokens;
};

}  // namespace

// The cases share one table, so each input's expected description is checked in isolation under
// its name.
TEST(BlockParser, TokenStreams) {
  const std::vector<TTokenCase> cases = {
      {"keyword and word keep their letters", "(pcb board)", "( K:pcb W:board )"},
      {"x and y are keywords", "(x xy y)", "( K:x K:xy K:y )"},
      {"quoted name keeps its case", "(pcb 'My Board')\n", "( K:pcb Q:My Board )"},
      {"semicolon and apostrophe end words and vanish", "(a;b c'd)", "( W:a W:b W:c W:d )"},
      {"hyphen and plus stay in words", "(plus-pat +5V U2-14)", "( K:plus-pat W:+5V W:U2-14 )"},
      {"aliases and letter case", "(circ Circle CIRCLE direction poly F.Cu gnd Net-(C1-Pad1))",
       "( K:circ K:Circle K:CIRCLE K:direction K:poly W:F.Cu W:gnd W:Net- ( W:C1-Pad1 ) )"},
      {"QZ is a keyword from the start", "(qz)", "( K:qz )"},
      {"comment lines anywhere, LF only", "# first\n(pcb\n   # (skipped\n  w # kept\n)",
       "( K:pcb W:w W:# W:kept )"},
      {"comment lines with CR LF", "#a\r\n#b\r\n(w)", "( W:w )"},
      {"parenthesis after a word at the very end", "(a b)", "( W:a W:b )"},
      {"last byte of a word at the very end", "(a b", "( W:a W:b"},
      {"string_quote switches the quote character",
       "(parser (string_quote \")(host_cad \"a 'b' c\")) (n 'u v')",
       "( K:parser ( K:string_quote S:\" ) ( K:host_cad Q:a 'b' c ) ) ( W:n W: W:u W:v )"},
      {"string_quote takes any next byte", "(string_quote $) ($a b$)",
       "( K:string_quote S:$ ) ( Q:a b )"},
      {"escaped quote before a blank closes the string", "('a\\' b')", "( Q:a\\ W:b )"},
      {"escaped quote inside a string", "('it\\'s')", "( Q:it's )"},
      {"line breaks inside a string are kept", "('a\r\nb')", "( Q:a\r\nb )"},
      {"unterminated string runs to the end", "(w 'abc (y)", "( W:w Q:abc (y)"},
      {"unterminated block", "((a (b", "( ( W:a ( W:b"},
      {"empty quoted string", "(w '')", "( W:w Q: )"},
      {"blank marker byte", "(net a\037b)", "( K:net W:a~SP~b )"},
      {"blanks only", "   ", ""},
      {"empty input", "", ""},
  };
  // Each case gets a new parser from DescribeAllTokens. One case's string_quote switch therefore
  // cannot reach the next case.
  for (const TTokenCase& test : cases) {
    SCOPED_TRACE(test.Name);
    EXPECT_EQ(DescribeAllTokens(test.Input), test.Tokens);
  }
}

// The keyword id keeps the case of the text: "Structure" gets the same id as "structure", while
// TokenText returns it as written.
TEST(BlockParser, KeywordIdsAndFlags) {
  auto parser = ParserOn("(pcb Structure w 'on')");
  EXPECT_EQ(parser->NextToken(), tkOpenParen);
  EXPECT_TRUE(parser->IsKeyword());
  EXPECT_EQ(parser->NextToken(), 279);
  EXPECT_TRUE(parser->IsKeyword());
  EXPECT_EQ(parser->NextToken(), KeywordId("structure"));
  EXPECT_EQ(parser->TokenText(), "Structure");
  EXPECT_EQ(parser->NextToken(), tkUnknownWord);
  EXPECT_FALSE(parser->IsKeyword());
  EXPECT_EQ(parser->NextToken(), tkQuotedString);
  EXPECT_FALSE(parser->IsKeyword()) << "a quoted keyword is a string";
  EXPECT_TRUE(parser->IsTokenOn());
  EXPECT_EQ(parser->NextToken(), tkCloseParen);
  // LastTokenId is shared state outside the parser, and after each read it equals the parser's
  // CurrentId.
  EXPECT_EQ(LastTokenId, tkCloseParen);
  EXPECT_EQ(parser->CurrentId(), tkCloseParen);
}

// A tab is part of a word, but it ends a number, so "12\t34" reads as two integers.
TEST(BlockParser, TabStaysInWordsButEndsNumbers) {
  auto parser = ParserOn("a\tb 12\t34 1.5e-3)");
  EXPECT_EQ(parser->NextTokenText(), "a\tb");
  EXPECT_EQ(parser->ReadInteger(), 12);
  EXPECT_EQ(parser->ReadInteger(), 34);
  EXPECT_DOUBLE_EQ(parser->ReadFloat(), 0.0015);
  EXPECT_EQ(parser->NextToken(), tkCloseParen) << "the parenthesis glued to the number follows";
  EXPECT_FALSE(parser->NumberError());
}

TEST(BlockParser, LineCounting) {
  struct TCase {
    const char* Name;
    std::string Input;
    // Line is read after each NextToken, so a token followed by line breaks may already show the
    // next line.
    std::vector<int32_t> Lines;  // the line after each token
  };
  // "a\n  \nb" gives 1 then 3: the line holding only blanks still counts. A run of breaks with
  // nothing between them counts once.
  const std::vector<TCase> cases = {
      {"LF", "a\nb\nc", {1, 2, 3}},
      {"CR LF is one line break", "a\r\nb\r\nc", {1, 2, 3}},
      {"CR alone", "a\rb", {1, 2}},
      {"a run of line breaks counts once", "a\n\n\r\n\nb", {1, 2}},
      {"a line holding blanks counts", "a\n  \nb", {1, 3}},
      {"comment lines count", "#x\n#y\na", {3}},
      {"breaks inside strings do not count", "'a\nb' c", {1, 1}},
      {"blanks before the break", "a   \nb", {1, 2}},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Name);
    auto parser = ParserOn(test.Input);
    std::vector<int32_t> lines;
    for (std::size_t i = 0; i < test.Lines.size(); ++i) {
      parser->NextToken();
      lines.push_back(parser->Line());
    }
    EXPECT_EQ(lines, test.Lines);
  }
}

TEST(BlockParser, UnescapeRules) {
  struct TCase {
    const char* Raw;
    std::string Text;
  };
  // Under the apostrophe quote, \n and \N give a line feed, and both \t and \T give a vertical
  // tab.
  const std::vector<TCase> cases = {
      {"plain", "plain"},
      {"a\\nb\\Nc", "a\nb\nc"},
      {"\\f\\r\\t\\T", "\f\r\v\v"},
      {"a\\qb", "ab"},        // unknown escapes vanish
      {"a\\\\b", "a\\"},      // the b after a doubled backslash is read as an escape
      {"a\\\\nb", "a\\\nb"},  // the byte after a doubled backslash is an escape again
      {"a\\'b", "a'b"},
      {"a\\\"b", "ab"},    // the double quote is no escape under the apostrophe
      {"end\\", "end\\"},  // a backslash as the last byte is kept
      {"\\", "\\"},
      {"", ""},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Raw);
    EXPECT_EQ(TBlockParser::Unescape(test.Raw, '\''), test.Text);
  }
  EXPECT_EQ(TBlockParser::Unescape("a\\\"b", '"'), "a\"b");
}

TEST(BlockParser, QuotedStringEscapesInTheStream) {
  auto parser = ParserOn("('a\\nb\\tc\\\\d\\'e')");
  parser->NextToken();
  EXPECT_EQ(parser->NextToken(), tkQuotedString);
  // "\\\\d" gives one backslash, and the d after it is then read as an unknown escape and dropped,
  // so "c\\'e" follows.
  EXPECT_EQ(parser->TokenText(), "a\nb\vc\\'e");
  EXPECT_EQ(parser->NextToken(), tkCloseParen);
}

TEST(BlockParser, TokensAreCutAt255Bytes) {
  const std::string longWord(300, 'w');
  const std::string longText(300, 't');
  // Two blank-marker bytes inside a 100-byte word: each shows as "~SP~" in the token text.
  std::string markers(100, 'm');
  markers[60] = '\x1F';
  markers[62] = '\x1F';
  auto parser = ParserOn("(" + longWord + " '" + longText + "' " + std::string(253, 'p') + "\x1F" +
                         "qq " + markers + " next)");
  parser->NextToken();
  EXPECT_EQ(parser->NextTokenText(), std::string(255, 'w'));
  EXPECT_EQ(parser->NextTokenText(), std::string(255, 't'));
  // 253 bytes plus the marker's four-byte "~SP~" would make 257, so the cut at 255 leaves "~S".
  // The rest of that word is dropped.
  EXPECT_EQ(parser->NextTokenText(), std::string(253, 'p') + "~S");
  // 60 + 4 + 1 + 4 + 37 = 106 bytes stay under the cap, so the whole word comes back.
  EXPECT_EQ(parser->NextTokenText(), std::string(60, 'm') + "~SP~m~SP~" + std::string(37, 'm'));
  EXPECT_EQ(parser->NextTokenText(), "next");
  EXPECT_EQ(parser->NextToken(), tkCloseParen);
}

// Once the input is used up, every NextToken returns an empty unknown word, and the number readers
// return kEmptyNumberValue, so a caller loop never blocks.
TEST(BlockParser, TheEndOfInputGivesEmptyWordsForever) {
  auto parser = ParserOn("(w)\n");
  EXPECT_EQ(DescribeAllTokens(*parser), "( W:w )");
  EXPECT_TRUE(parser->EndOfInput());
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(parser->NextToken(), tkUnknownWord);
    EXPECT_EQ(parser->TokenText(), "");
  }
  EXPECT_EQ(parser->ReadInteger(), kEmptyNumberValue);
  EXPECT_EQ(parser->ReadFloat(), kEmptyNumberValue);
}

TEST(BlockParser, EndOfInputIsSetWhenTheLastByteIsRead) {
  // EndOfInput turns true only when the read takes the last byte, not when the next token would be
  // past the end.
  auto parser = ParserOn("(a )");
  parser->NextToken();
  parser->NextToken();
  EXPECT_FALSE(parser->EndOfInput());
  parser->NextToken();
  EXPECT_TRUE(parser->EndOfInput());

  // A word closed by the last byte has read it: the input has ended, yet the parenthesis
  // is still delivered.
  auto glued = ParserOn("(a)");
  glued->NextToken();
  glued->NextToken();
  EXPECT_TRUE(glued->EndOfInput());
  EXPECT_EQ(glued->NextToken(), tkCloseParen);

  // An empty input is at its end before any read.
  auto empty = ParserOn("");
  EXPECT_TRUE(empty->EndOfInput());
}

TEST(BlockParser, NumberReaders) {
  struct TCase {
    std::string Input;
    bool Integer;
    double Value;
    bool Error;
  };
  // The integer reader takes an x or 0x prefix for hex and the full signed 32-bit range. One past
  // the maximum is an error. The float reader refuses commas, hex, infinities, NaN and overflow.
  const std::vector<TCase> cases = {
      {"42", true, 42, false},
      {"-17", true, -17, false},
      {"+8", true, 8, false},
      {"x1F", true, 31, false},
      {"0x10", true, 16, false},
      {"-0XfF", true, -255, false},
      {"2147483647", true, 2147483647, false},
      {"-2147483648", true, -2147483648.0, false},
      {"2147483648", true, 0, true},
      {"99999999999999999999999", true, 0, true},
      {"1.5", true, 0, true},
      {"10mil", true, 0, true},
      {";", true, kEmptyNumberValue, true},
      {"", true, kEmptyNumberValue, true},
      {"1.25", false, 1.25, false},
      {"-.5", false, -0.5, false},
      {"+3", false, 3, false},
      {"2E3", false, 2000, false},
      {"1,5", false, 0, true},
      {"1e999", false, 0, true},
      {"inf", false, 0, true},
      {"-INF", false, 0, true},
      {"nan", false, 0, true},
      {"infinity", false, 0, true},
      {"0x10", false, 0, true},
      {"+-1", false, 0, true},
      {"", false, kEmptyNumberValue, true},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE((test.Integer ? "integer <" : "float <") + test.Input + ">");
    auto parser = ParserOn(test.Input);
    TReportManager report("numbers.dsn");
    parser->SetReport(&report);
    const double value = test.Integer ? parser->ReadInteger() : parser->ReadFloat();
    EXPECT_EQ(parser->NumberError(), test.Error);
    // An erroneous read is compared only when it returned kEmptyNumberValue. Other error values
    // are not part of the rule under test.
    if (!test.Error || value == kEmptyNumberValue) {
      EXPECT_DOUBLE_EQ(value, test.Value);
    }
    // Each failed read writes exactly one error to the report, and a good read writes none.
    EXPECT_EQ(report.ErrorCount(), test.Error ? 1 : 0);
  }
}

TEST(BlockParser, NumberErrorLines) {
  auto parser = ParserOn("\n\nabc 1.5.2 7");
  TReportManager report("numbers.dsn");
  parser->SetReport(&report);
  parser->ReadInteger();
  parser->ReadFloat();
  EXPECT_EQ(parser->ReadInteger(), 7);
  EXPECT_FALSE(parser->NumberError()) << "a good number clears the flag";
  EXPECT_EQ(report.Lines(),
            (std::vector<std::string>{"ERROR: Integer value expected <ABC> in line 2.",
                                      "ERROR: Floating point value expected <1.5.2> in line 2."}));
}

// The Current* conversions work on the token already read. They report errors but leave
// NumberError alone.
TEST(BlockParser, CurrentTokenConversions) {
  auto parser = ParserOn("12 'x' '' 2.5");
  TReportManager report("numbers.dsn");
  parser->SetReport(&report);
  int32_t integer = -1;
  double real = -1;

  parser->NextToken();
  EXPECT_TRUE(parser->CurrentAsInteger(integer));
  EXPECT_EQ(integer, 12);
  parser->NextToken();
  EXPECT_FALSE(parser->CurrentAsInteger(integer));
  // A failed conversion returns false and leaves the output variable as it was.
  EXPECT_EQ(integer, 12) << "a failed conversion keeps the value";
  EXPECT_FALSE(parser->CurrentAsFloat(real));
  EXPECT_EQ(real, -1);
  parser->NextToken();
  EXPECT_TRUE(parser->CurrentAsInteger(integer));
  EXPECT_EQ(integer, 0) << "an empty text is 0";
  parser->NextToken();
  EXPECT_TRUE(parser->CurrentAsFloat(real));
  EXPECT_EQ(real, 2.5);
  EXPECT_EQ(report.Lines(),
            (std::vector<std::string>{"ERROR: Integer value expected <x> in line 1.",
                                      "ERROR: Floating point value expected <x> in line 1."}));
  EXPECT_FALSE(parser->NumberError()) << "only the readers set the flag";
}

TEST(BlockParser, OnOffReaders) {
  // "On" and "ON" read true, "off" and "x" read false, and the quoted 'on' reads true as well.
  auto parser = ParserOn("On off ON x 'on'");
  EXPECT_TRUE(parser->ReadOnOff());
  EXPECT_FALSE(parser->ReadOnOff());
  EXPECT_TRUE(parser->ReadOnOff());
  EXPECT_TRUE(parser->IsTokenOn());
  EXPECT_FALSE(parser->ReadOnOff());
  EXPECT_FALSE(parser->IsTokenOn());
  EXPECT_TRUE(parser->ReadOnOff());
}

TEST(BlockParser, SkipBlockByTokens) {
  // SkipBlock starts after "(" and "a" and consumes tokens up to the matching close, stopping on
  // it. The quoted ')' is a string token here, not a parenthesis.
  auto parser = ParserOn("(a (b (c ')')) d) e");
  parser->NextToken();
  parser->NextToken();
  parser->SkipBlock();
  EXPECT_EQ(parser->CurrentId(), tkCloseParen);
  EXPECT_EQ(DescribeAllTokens(*parser), "W:e");
}

TEST(BlockParser, SkipBlockByBytes) {
  struct TCase {
    const char* Name;
    std::string Input;
    int Tokens;  // read before skipping
    std::string Rest;
  };
  // In byte mode a parenthesis inside a string counts. After "(", "rule" and "x", the bytes "(a
  // ')')" close twice, so the skip stops before "v".
  const std::vector<TCase> cases = {
      {"parentheses inside strings count", "(rule x (a ')') v) z", 3, "W:v ) W:z"},
      {"after an opening parenthesis the depth starts at 2", "((x) y) z", 2, "W:z"},
      {"after a word closed by a parenthesis", "(a b) c) d", 3, "W:c ) W:d"},
      {"after a closing parenthesis nothing is skipped", "(a b)) c", 4, ") W:c"},
      {"line ends and comments", "(a x\n (b\n\n) c\n) d", 2, "W:d"},
      {"unterminated", "(a (b", 2, ""},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Name);
    auto parser = ParserOn(test.Input);
    for (int i = 0; i < test.Tokens; ++i) parser->NextToken();
    parser->SkipBlockChars();
    // After every byte skip PrevChar is 0, so the next read starts clean.
    EXPECT_EQ(parser->PrevChar(), 0);
    EXPECT_EQ(DescribeAllTokens(*parser), test.Rest);
  }
}

TEST(BlockParser, SkipBlockByBytesCountsLines) {
  auto parser = ParserOn("(a x\n(b\n)\n)\nc");
  parser->NextToken();
  parser->NextToken();
  parser->NextToken();
  parser->SkipBlockChars();
  EXPECT_EQ(parser->Line(), 4);
  EXPECT_EQ(parser->NextTokenText(), "c");
  EXPECT_EQ(parser->Line(), 5);
}

// A word ended by a blank consumes the blank. A word ended by a parenthesis reads it and puts it
// back, so CurChar shows it twice.
TEST(BlockParser, PreviousAndCurrentByte) {
  auto parser = ParserOn("(ab cd)");
  parser->NextToken();
  EXPECT_EQ(parser->CurChar(), '(');
  parser->NextToken();  // "ab" and the blank after it
  EXPECT_EQ(parser->PrevChar(), 'b');
  EXPECT_EQ(parser->CurChar(), ' ');
  parser->NextToken();  // "cd", the parenthesis read and put back
  EXPECT_EQ(parser->PrevChar(), 'd');
  EXPECT_EQ(parser->CurChar(), ')');
  parser->NextToken();  // the parenthesis read again
  EXPECT_EQ(parser->PrevChar(), ')');
  EXPECT_EQ(parser->CurChar(), ')');
}

// AtLineEnd sees only blanks before the break. AtCommentLine sees leading blanks and then '#'.
TEST(BlockParser, LookAheads) {
  auto parser = ParserOn("a   \n  # c\nb");
  parser->NextToken();
  EXPECT_TRUE(parser->AtLineEnd());
  EXPECT_FALSE(parser->AtCommentLine());
  parser->SkipLine();
  EXPECT_FALSE(parser->AtLineEnd());
  EXPECT_TRUE(parser->AtCommentLine());
  parser->SkipLine();
  EXPECT_EQ(parser->Line(), 3);
  EXPECT_EQ(parser->NextTokenText(), "b");
}

// Lookup ignores case. AddKeyword of a name already in the list keeps the first id, while a new
// name gets the id given.
TEST(BlockParser, KeywordListIgnoresCaseAndKeepsTheFirst) {
  auto parser = ParserOn("");
  EXPECT_EQ(parser->LookupKeyword("qz"), 0);
  EXPECT_EQ(parser->LookupKeyword("Circle"), 49);
  EXPECT_EQ(parser->LookupKeyword("nonsense"), tkUnknownWord);
  parser->AddKeyword("Circle", 7);
  EXPECT_EQ(parser->LookupKeyword("CIRCLE"), 49);
  parser->AddKeyword("My_Word", 7);
  EXPECT_EQ(parser->LookupKeyword("my_word"), 7);
}

// LastTokenId still shows the switch from the first parser, yet a new parser reads "$" as part of
// words.
TEST(BlockParser, ANewParserDoesNotInheritAPendingQuoteSwitch) {
  auto first = ParserOn("(string_quote $)");
  first->NextToken();
  first->NextToken();
  ASSERT_EQ(LastTokenId, KeywordId("string_quote"));
  EXPECT_EQ(DescribeAllTokens("$a b$"), "W:$a W:b$");
}

// Reading until EndOfInput loses a token that was read together with the last byte. A trailing
// line break yields one more, empty text instead.
TEST(BlockParser, ReadingUntilTheEndOfInputAsTheTokenDumpDoes) {
  struct TCase {
    std::string Input;
    std::vector<std::string> Texts;
  };
  const std::vector<TCase> cases = {
      {"(pcb 'My Board')\r\n", {"(", "pcb", "My Board", ")", ""}},
      {"(pcb 'My Board')", {"(", "pcb", "My Board", ")"}},
      // The closing parenthesis read with the last word ends the input before it is delivered.
      {"(pcb board)", {"(", "pcb", "board"}},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Input);
    auto parser = ParserOn(test.Input);
    std::vector<std::string> texts;
    while (!parser->EndOfInput()) texts.push_back(parser->NextTokenText());
    EXPECT_EQ(texts, test.Texts);
  }
}
