/*
 * Base of the objects parsed from a Specctra file. Each object hangs from an owner, reads the
 * owner's IO record until it makes its own copy, and takes its unit from the owner. Statements
 * most objects do not handle (rules, layer rules, properties, placement rules, autorouter
 * statements, unknown blocks) are loaded or skipped here, with FBlockDepth tracking parentheses.
 * Lookups of rules, nets and layers go up to the topmost owner. Lengths are converted with
 * warnings for bad units and ranges, and lists are exported member by member.
 */
#include "model/base/SpecctraObject.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include "common/NumberFormat.h"
#include "model/base/AutorouterStatements.h"
#include "model/base/SpecctraList.h"
#include "model/files/SpecctraFile.h"
#include "model/network/AbstractNetworkDescriptor.h"
#include "model/rules/RuleCollection.h"
#include "rtl/TranslationState.h"
#include "report/ReportManager.h"
#include "specctra_io/SpecctraParser.h"

TSpecctraObject::TSpecctraObject(TSpecctraObject* owner) : FOwner(owner), FIo(nullptr) {
  static const TIo none;
  // IO is shared with the owner, and the root shares one static default, until OwnIo copies it.
  FIo = owner ? owner->FIo : &none;
  // The unit is copied now; UnitKind also asks the owner later while this one has none.
  if (owner) FUnitKind = owner->FUnitKind;
  InitHostHandle();
}

TSpecctraObject::~TSpecctraObject() {
  // Only a copy made by OwnIo is deleted; shared IO belongs to the owner or is static.
  if (FOwnsIo) delete FIo;
}

TSpecctraObject::TIo& TSpecctraObject::OwnIo() {
  if (!FOwnsIo) {
    FIo = new TIo(*FIo);
    FOwnsIo = true;
  }
  // The cast only reaches the copy this object made above.
  return *const_cast<TIo*>(FIo);
}

const std::string& TSpecctraObject::Name() const {
  static const std::string none;
  return FName ? *FName : none;
}

void TSpecctraObject::SetName(std::string name) {
  // An empty name is kept as no string, so unnamed objects carry no allocation.
  if (name.empty()) FName.reset();
  else if (FName) *FName = std::move(name);
  else FName = std::make_unique<std::string>(std::move(name));
}

PcbHandle TSpecctraObject::GetBoardHandle() const {
  return FOwner ? FOwner->GetBoardHandle() : 0;
}

TSpecctraRuleCollection* TSpecctraObject::GetRuleCollection() {
  TSpecctraObject* top = TopObject();
  // The topmost owner's own version must answer; when this is the topmost owner, it has none and
  // raises.
  TSpecctraRuleCollection* collection = top != this ? top->GetRuleCollection() : nullptr;
  if (!collection) throw std::logic_error("Rule Collection must be initialized");
  return collection;
}

bool TSpecctraObject::LoadProperty() {
  SkipUnknownBlock();
  DecreaseDepth();
  return true;
}

bool TSpecctraObject::LoadRule() {
  const int32_t keyword = Parser()->CurrentId();
  TAbstractRuleScope* scope = GetRuleCollection()->ScopeFor(*this, keyword);
  if (!scope) {
    // Objects that carry no rules skip the block.
    SkipUnknownBlock();
    DecreaseDepth();
    return true;
  }
  // A "circuit" block is read by LoadCircuit, and every other rule block by LoadFromFile.
  const bool result =
      keyword == KeywordId("circuit") ? scope->LoadCircuit() : scope->LoadFromFile();
  DecreaseDepth();
  return result;
}

//   (layer_rule NAME ... (rule ...))
bool TSpecctraObject::LoadLayerRule() {
  TAbstractRuleScope* scope = GetRuleCollection()->ScopeFor(*this, KeywordId("layer_rule"));
  if (!scope) {
    SkipUnknownBlock();
    DecreaseDepth();
    return true;
  }
  TSpecctraParser& parser = *Parser();
  int32_t id = parser.NextToken();
  for (; id != tkOpenParen && id != tkCloseParen && !StopRequested(); id = parser.NextToken())
    scope->AddLayerName(parser.TokenText());
  // Layer names are read until a parenthesis; the statement is valid only when "(" is followed by
  // "rule".
  bool result = id == tkOpenParen && parser.ExpectToken(KeywordId("rule"));
  if (!result) {
    // No rule block: the rest of the statement is passed over.
    if (id == tkCloseParen) {
      parser.ReportUnexpected();
    } else if (id == tkOpenParen) {
      const int32_t current = parser.CurrentId();
      // Two blocks are open, the statement's and the one just opened, plus one when the token read
      // in place of "rule" opens another, and minus one when it closes the inner one. For example,
      // in "(layer_rule L1 (foo x))" the token is foo, so two blocks are skipped.
      const int open = 2 + (current == tkOpenParen ? 1 : 0) - (current == tkCloseParen ? 1 : 0);
      for (int i = 0; i < open; ++i) parser.SkipBlock();
    }
    DecreaseDepth();
    return false;
  }
  result = scope->LoadFromFile();
  // The statement ends after its rule block; anything more is reported and passed over.
  if (parser.NextToken() != tkCloseParen) {
    parser.ReportUnexpected();
    if (parser.CurrentId() == tkOpenParen) parser.SkipBlock();
    parser.SkipBlock();
    result = false;
  }
  DecreaseDepth();
  return result;
}

bool TSpecctraObject::LoadPlaceRule() {
  SkipUnknownBlock();
  DecreaseDepth();
  return true;
}

TSpecctraObject* TSpecctraObject::FindNet(std::string_view name) {
  const auto* file = dynamic_cast<const TSpecctraFile*>(TopObject());
  auto* network =
      file ? dynamic_cast<TSpecctraAbstractNetworkDescriptor*>(file->NetworkSection()) : nullptr;
  // Nets are looked up in the network section of the topmost file; the check against this keeps
  // the network from calling itself.
  return network && network != this ? network->FindNet(name) : nullptr;
}

TSpecctraObject* TSpecctraObject::FindLayer(std::string_view name) {
  TSpecctraObject* top = TopObject();
  return top != this ? top->FindLayer(name) : nullptr;
}

bool TSpecctraObject::LoadFromFile() {
  // Unlike the Load methods above, the default load leaves the block depth as it is.
  SkipUnknownBlock();
  return true;
}

TSpecctraUnit TSpecctraObject::UnitKind() {
  if (FUnitKind == uNone && FOwner) FUnitKind = FOwner->UnitKind();
  return FUnitKind;
}

TSpecctraObject* TSpecctraObject::TopObject() {
  TSpecctraObject* top = this;
  while (top->FOwner) top = top->FOwner;
  return top;
}

int32_t TSpecctraObject::NextTokenId() { return Parser() ? Parser()->NextToken() : tkUnknownWord; }

void TSpecctraObject::SkipUnknownBlock() {
  if (!Parser()) return;
  const int32_t firstLine = Parser()->Line();
  const std::string keyword = Parser()->ReportedTokenText();
  Parser()->SkipBlock();
  ReportWarning("Skipped block between lines: " + std::to_string(firstLine) + "-" +
                std::to_string(Parser()->Line()) + ", from keyword: " + keyword);
}

void TSpecctraObject::SkipBlockOncePerKind() {
  if (!Parser()) return;
  // The kinds reported are kept in the IO record, so that every object sharing it warns once per
  // kind.
  std::vector<int32_t>& reported = FIo->SkippedKinds;
  const int32_t kind = Parser()->CurrentId();
  if (std::find(reported.begin(), reported.end(), kind) != reported.end()) {
    Parser()->SkipBlock();
    return;
  }
  reported.push_back(kind);
  SkipUnknownBlock();
}

bool TSpecctraObject::PassOverAutorouterStatement() {
  if (!Parser() || !IsAutorouterStatement(Parser()->CurrentId())) return false;
  SkipBlockOncePerKind();
  // The statement's "(" was counted, and SkipBlock used up its ")".
  --FBlockDepth;
  return true;
}

bool TSpecctraObject::StopRequested() const {
  return !Parser() || Parser()->EndOfInput() || TranslationState().AbortParsing;
}

bool TSpecctraObject::HandleToken() {
  const int32_t id = Parser() ? Parser()->CurrentId() : tkUnknownWord;
  if (id == tkOpenParen) {
    ++FBlockDepth;
    return true;
  }
  if (id == tkCloseParen) {
    --FBlockDepth;
    return true;
  }
  if (Parser()) Parser()->ReportUnexpected();
  return false;
}

bool TSpecctraObject::PassOverUnknown(bool& blockOpened) {
  const bool opensStatement = blockOpened;
  const int32_t id = Parser() ? Parser()->CurrentId() : tkUnknownWord;
  // blockOpened tells the next call whether the token it sees is the first one after a "(", so the
  // keyword of a statement.
  blockOpened = id == tkOpenParen;
  if (id == tkOpenParen || id == tkCloseParen) return HandleToken();
  if (!Parser()) return true;
  // For example, "(snap_angle ...)": the "(" raises the depth, and on the next call snap_angle is
  // passed over with one warning.
  if (opensStatement && PassOverAutorouterStatement()) return true;
  Parser()->ReportUnexpected();
  // A stray word inside a statement is only reported; an unknown statement keyword has its whole
  // block skipped and the depth restored.
  if (opensStatement) {
    // The statement's block ends with its own closing parenthesis.
    Parser()->SkipBlock();
    --FBlockDepth;
  }
  return true;
}

bool TSpecctraObject::HandleUnhandledToken(bool& blockOpened) {
  const bool opensStatement = blockOpened;
  blockOpened = Parser() && Parser()->CurrentId() == tkOpenParen;
  if (opensStatement && PassOverAutorouterStatement()) return true;
  // Unlike PassOverUnknown, a word that is not a parenthesis is reported and yields false.
  return HandleToken();
}

void TSpecctraObject::ReportError(std::string_view text) const {
  if (Report()) Report()->AddError(text);
}

void TSpecctraObject::ReportWarning(std::string_view text) const {
  if (Report()) Report()->AddWarning(text);
}

void TSpecctraObject::ReportLine(std::string_view text) const {
  if (Report()) Report()->AddLine(text);
}

TBoardLength TSpecctraObject::Checked(TBoardLength length, double value) {
  if (length.UnknownUnit)
    ReportWarning("Unknown dimension unit type, assuming mils. " + std::string(ClassName()));
  if (length.Saturated)
    ReportError("Value " + FormatNumber(value) + " is outside the board's coordinate range.");
  // The converted value is returned even when a warning or error was reported.
  return length;
}

int32_t TSpecctraObject::ToBoardLength(double value) {
  return Checked(::ToBoardLength(UnitKind(), value), value).Value;
}

int32_t TSpecctraObject::ToBoardX(double value) {
  return Checked(::ToBoardX(UnitKind(), value), value).Value;
}

int32_t TSpecctraObject::ToBoardY(double value) {
  return Checked(::ToBoardY(UnitKind(), value), value).Value;
}

// The way back needs no unit, so these only forward.
double TSpecctraObject::ToSpecctraLength(int32_t value) { return ::ToSpecctraLength(value); }
double TSpecctraObject::ToSpecctraX(int32_t value) { return ::ToSpecctraX(value); }
double TSpecctraObject::ToSpecctraY(int32_t value) { return ::ToSpecctraY(value); }

namespace {

// "wire 3" or "keepout K1": the object's kind without the class prefix, then its name, or its
// position in its list (from 1) when it has none.
std::string DroppedMemberText(const TSpecctraObject& member, int32_t index) {
  std::string kind(member.ClassName());
  // "TSpecctra" is 9 letters: an unnamed TSpecctraWire at index 2 gives "wire 3".
  if (kind.starts_with("TSpecctra")) kind.erase(0, 9);
  for (char& letter : kind) letter = static_cast<char>(std::tolower(letter));
  return kind + " " + (member.Name().empty() ? std::to_string(index + 1) : member.Name());
}

}  // namespace

// Every member is exported; one that fails is reported as dropped and the next goes on.
bool TSpecctraObject::ExportAllToPcb(TSpecctraList* list) {
  // A missing list counts as a failure.
  if (!list) return false;
  bool result = true;
  for (int32_t i = 0; i < list->Count(); ++i) {
    const TSpecctraObject& member = *list->ObjectAt(i);
    if (list->ObjectAt(i)->ExportToPcb()) continue;
    result = false;
    member.ReportWarning("Dropped " + DroppedMemberText(member, i) +
                         ": it could not be created on the board.");
  }
  return result;
}

bool TSpecctraObject::ExportAllToFile(TSpecctraList* list) {
  if (!list) return false;
  bool result = true;
  // Unlike ExportAllToPcb, this stops at the first member that fails.
  for (int32_t i = 0; i < list->Count() && result; ++i) result = list->ObjectAt(i)->ExportToFile();
  return result;
}
