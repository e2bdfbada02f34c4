/*
 * Reads the parser section of a design into fields and carries two parts of it through the board.
 * ExportToPcb stores the constants and a usable quote character as translator records;
 * ImportFromPcb reads them back and makes that quote character the one QuoteName uses;
 * ExportToFile writes them out as parser statements. Routes-include words are kept as bit flags.
 * Both LoadFromFile and ImportFromPcb append to the constants, so calling either twice keeps both
 * sets.
 */
#include "model/files/ParserDescriptor.h"

#include <algorithm>
#include <cstdlib>

#include "common/AsciiText.h"
#include "model/base/EmbeddedStorage.h"
#include "common/ParameterText.h"
#include "model/base/SpecctraText.h"
#include "rtl/PcbEmbedded.h"
#include "rtl/TranslationState.h"
#include "specctra_io/SpecctraParser.h"
#include "specctra_io/SpecctraWriter.h"

namespace {
// Type names of the two translator records; the import finds the records again by these names, so
// storing and reading must use the same ones.
constexpr std::string_view kConstantsType = "CONSTANTS";
// The quote character as its byte value, and whether blanks may sit in quoted names.
constexpr std::string_view kQuotingType = "Quoting";

// A quote character that a reader can tell from the text around it.
bool IsUsableQuoteChar(int code) { return code > ' ' && code < 127 && code != '(' && code != ')'; }
// Bits of the routes_include value; each word sets its own bit, so order and repeats of the words
// make no difference.
constexpr uint8_t kIncludeTestpoint = 1;
constexpr uint8_t kIncludeGuides = 2;
constexpr uint8_t kIncludeImageConductor = 4;
}  // namespace

// Any other token, off or a missing value included, reads as false; the value token is consumed
// either way.
bool TSpecctraParserDescriptor::ReadFlag() { return Parser()->NextToken() == tkOn; }

bool TSpecctraParserDescriptor::LoadFromFile() {
  SetBlockDepth(1);
  bool result = true;
  const bool loopResult = RunParseLoop([&](int32_t id) {
    TSpecctraParser& parser = *Parser();
    switch (id) {
      // An empty quote token gives 0, which ExportToFile treats as no declared quote and
      // StoreQuoting rejects as unusable.
      case KeywordId("string_quote"): {
        const std::string& text = parser.NextTokenText();
        FQuoteChar = text.empty() ? 0 : text[0];
        if (FQuoteChar != '"' && FQuoteChar != '$' && FQuoteChar != '\'')
          ReportWarning("Recommended quote chars are: '', \" , $.");
        return true;
      }
      case KeywordId("space_in_quoted_tokens"): FSpaceInQuotedTokens = ReadFlag(); return true;
      case KeywordId("host_cad"): FHostCad = parser.NextTokenText(); return true;
      case KeywordId("host_version"): FHostVersion = parser.NextTokenText(); return true;
      case KeywordId("constant"): {
        TNameValuePair constant;
        constant.Name = parser.NextTokenText();
        constant.Value = CutText(parser.NextTokenText());
        FConstants.push_back(std::move(constant));
        return true;
      }
      // A failure inside the statement is folded into the section result, while true still tells
      // the loop that the token was taken.
      case KeywordId("routes_include"): result = LoadRoutesInclude() && result; return true;
      case KeywordId("wires_include"): FWiresInclude = ReadFlag(); return true;
      case KeywordId("case_sensitive"): FCaseSensitive = ReadFlag(); return true;
      case KeywordId("via_rotate_first"): FViaRotateFirst = ReadFlag(); return true;
      case KeywordId("write_resolution"): LoadResolution(); return true;
      default: return false;
    }
  });
  return loopResult && result;
}

// (routes_include testpoint guides image_conductor): the words up to the closing parenthesis.
bool TSpecctraParserDescriptor::LoadRoutesInclude() {
  bool result = true;
  for (int32_t id = Parser()->NextToken(); id != tkCloseParen && !StopRequested();
       id = Parser()->NextToken()) {
    if (id == KeywordId("testpoint")) FRoutesInclude |= kIncludeTestpoint;
    else if (id == KeywordId("guides")) FRoutesInclude |= kIncludeGuides;
    else if (id == KeywordId("image_conductor")) FRoutesInclude |= kIncludeImageConductor;
    else {
      // An unknown word is reported and reading goes on, so the known words after it still set
      // their bits.
      Parser()->ReportUnexpected();
      result = false;
    }
  }
  // The "(" before routes_include was counted by the parse loop, and this loop consumed the
  // matching ")" itself; without this decrease the section loop would not end at the section's own
  // closing parenthesis.
  DecreaseDepth();
  return result;
}

// Quoting is stored before the early return, so it is kept even for a design without constants.
bool TSpecctraParserDescriptor::ExportToPcb() {
  StoreQuoting();
  if (FConstants.empty()) return true;
  TParameterPairs description;
  // Each constant becomes a parameter C0, C1, ... holding name and value joined by a carriage
  // return: constant WIDTH 10 at index 0 gives C0 = WIDTH\r10. CONSTCOUNT in the record's name
  // tells LoadConstants how many entries to look for.
  for (std::size_t i = 0; i < FConstants.size(); ++i)
    description.emplace_back("C" + std::to_string(i),
                             FConstants[i].Name + "\r" + FConstants[i].Value);
  StoreTranslatorRecord(GetBoardHandle(), kConstantsType,
                        {{"CONSTCOUNT", std::to_string(FConstants.size())}}, description);
  return true;
}

void TSpecctraParserDescriptor::StoreQuoting() const {
  // The char is widened through unsigned char so the stored code runs from 0 to 255; an apostrophe
  // is stored as QUOTE=39. No record is written for 0, a blank, a parenthesis or a control byte.
  if (!IsUsableQuoteChar(static_cast<unsigned char>(FQuoteChar))) return;
  StoreTranslatorRecord(GetBoardHandle(), kQuotingType, {},
                        {{"QUOTE", std::to_string(static_cast<unsigned char>(FQuoteChar))},
                         {"SPACES", FSpaceInQuotedTokens ? "1" : "0"}});
}

bool TSpecctraParserDescriptor::ImportFromPcb() {
  LoadQuoting();
  LoadConstants();
  return true;
}

// A board without the record (imported before it was kept, or not from a design) keeps the
// apostrophe and declares nothing.
void TSpecctraParserDescriptor::LoadQuoting() {
  const PcbHandle record = FindTranslatorObject(GetBoardHandle(), kQuotingType);
  if (!record) return;
  TPcbEmbedded embedded(record);
  embedded.Update(kPcbMessageRead);
  const TParameterList description = ParseParameters(embedded.GetData());
  const TParameter* quote = FindParameter(description, "QUOTE");
  // A missing QUOTE parameter and a text atoi cannot read both give 0, which fails the check below
  // with one error and leaves the quote character as it was.
  const int code = quote ? std::atoi(quote->Value.c_str()) : 0;
  if (!IsUsableQuoteChar(code)) {
    ReportError("Error reading stored quote character from PCB design.");
    return;
  }
  FQuoteChar = static_cast<char>(code);
  const TParameter* spaces = FindParameter(description, "SPACES");
  // Only the exact value "1" turns blanks on; any other value or a missing parameter reads as off.
  FSpaceInQuotedTokens = spaces && spaces->Value == "1";
  // From here on, QuoteName without a quote argument uses the design's character for every name
  // written.
  TranslationState().QuoteChar = FQuoteChar;
}

void TSpecctraParserDescriptor::LoadConstants() {
  const PcbHandle record = FindTranslatorObject(GetBoardHandle(), kConstantsType);
  if (!record) return;
  TPcbEmbedded embedded(record);
  embedded.Update(kPcbMessageRead);
  // The count lives in the record's name and the entries in its data; a missing or non-numeric
  // count gives 0, and then nothing is read.
  const int storedCount = std::atoi(GetShortParameter(embedded.GetName(), "CONSTCOUNT").c_str());
  const TParameterList description = ParseParameters(embedded.GetData());
  // A count beyond the stored entries cannot be read; it costs one error, not one per entry.
  const int count = std::min(storedCount, static_cast<int>(description.size()));
  // Example: CONSTCOUNT 3 with two stored entries gives count 2, one error here, then lookups of
  // C0 and C1 only.
  if (storedCount > count) ReportError("Error reading stored constant from PCB design.");
  for (int i = 0; i < count; ++i) {
    const TParameter* found = FindParameter(description, "C" + std::to_string(i));
    const std::string stored = found ? found->Value : std::string();
    const std::size_t cr = stored.find('\r');
    const std::string name = stored.substr(0, cr);
    const std::string value = cr == std::string::npos ? "" : stored.substr(cr + 1);
    // An entry without a carriage return, or with nothing on one side of it, is reported and
    // skipped, so one bad entry does not stop the rest.
    if (name.empty() || value.empty()) {
      ReportError("Error reading stored constant from PCB design.");
      continue;
    }
    FConstants.push_back({name, CutText(value)});
  }
}

bool TSpecctraParserDescriptor::ExportToFile() {
  TSpecctraWriter& writer = *Writer();
  writer.WriteLine("(parser ", true);
  writer.IndentIn(1);
  // Without a declared quote character neither quoting statement is written, and a blank setting
  // alone is never written.
  if (FQuoteChar != 0) {
    writer.WriteLine(std::string("(string_quote ") + FQuoteChar + ")", true);
    if (FSpaceInQuotedTokens) writer.WriteLine("(space_in_quoted_tokens on)", true);
  }
  // Name and value are quoted with the translation state's character, which after ImportFromPcb is
  // the one written in string_quote above.
  for (const TNameValuePair& constant : FConstants)
    writer.WriteLine("(constant " + QuoteName(constant.Name) + " " + QuoteName(constant.Value) + ")",
                     true);
  writer.IndentOut(1);
  writer.WriteLine(")", true);
  return true;
}
