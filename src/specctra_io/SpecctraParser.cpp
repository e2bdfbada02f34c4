/*
 * Reads Specctra design files through the block parser, keeping the id of the last token read in
 * FCurrentId. ExpectToken reads one token and adds an error to the report when it is not the one
 * asked for, and IsPcbFile uses it to check that the text opens with a parenthesis followed by the
 * pcb keyword.
 */
#include "specctra_io/SpecctraParser.h"

#include <stdexcept>

#include "report/ReportManager.h"

TSpecctraParser::TSpecctraParser(const std::string& fileName) { OpenFile(fileName); }

TSpecctraParser::TSpecctraParser(std::unique_ptr<TInputFile> input) { OpenInput(std::move(input)); }

void TSpecctraParser::OpenFile(const std::string& fileName) {
  OpenInput(std::make_unique<TInputFile>(fileName));
}

void TSpecctraParser::OpenInput(std::unique_ptr<TInputFile> input) {
  if (!input) throw std::invalid_argument("TSpecctraParser.OpenInput - no input");
  const std::string caption = "Loading DSN file " + CutText(input->FileName());
  TBlockParser::OpenInput(std::move(input), caption);
}

int32_t TSpecctraParser::NextToken() {
  FCurrentId = TBlockParser::NextToken();
  return FCurrentId;
}

int32_t TSpecctraParser::NextPinReference() {
  FCurrentId = TBlockParser::NextPinReference();
  return FCurrentId;
}

bool TSpecctraParser::ExpectToken(int32_t id) {
  if (NextToken() == id) return true;
  ReportUnexpected();
  return false;
}

void TSpecctraParser::ReportUnexpected() {
  // With no report attached, a mismatch passes silently, but ExpectToken still returns false.
  if (!Report()) return;
  Report()->AddError("Unexpected token <" + ReportedTokenText() + "> in line " +
                     std::to_string(static_cast<uint32_t>(Line())));
}

// Short-circuits: when the first token is not a parenthesis, pcb is never read and no error is
// reported.
bool TSpecctraParser::IsPcbFile() { return NextToken() == tkOpenParen && ExpectToken(tkPcb); }
