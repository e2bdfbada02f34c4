/*
 * Reads a via statement and builds a host via from it during design import; for routes and session
 * export it reads a host via, chooses a library via padstack and writes a via statement. Parsing
 * takes the padstack name and then runs a tolerant statement loop, keeping the contact layers and
 * virtual pin name in FTexts, made on first write. ExportToPcb looks up the padstack facts, and
 * ExportWithPadstack creates the via in the owning image's component or on the board.
 * ImportHostVia fills the net, layers, diameter and position from the host via, ChoosePadstack
 * names a padstack, and ExportToFile writes the result. The wire-type helpers map keywords and
 * decide the routed state.
 */
#include "model/library/SpecctraViaInstance.h"

#include <memory>
#include <utility>

#include "common/NumberFormat.h"
#include "model/base/BoardHelpers.h"
#include "model/base/SpecctraText.h"
#include "model/base/SubnetNumber.h"
#include "model/files/SpecctraFile.h"
#include "model/geometry/ShapeHostLookups.h"
#include "model/geometry/ShapeOwner.h"
#include "model/library/SpecctraPadstack.h"
#include "model/library/ViaPlaneContacts.h"
#include "rtl/HostUnits.h"
#include "rtl/PcbObjectCalls.h"
#include "rtl/PcbVia.h"
#include "rtl/TranslationState.h"
#include "specctra_io/SpecctraParser.h"
#include "specctra_io/SpecctraWriter.h"

namespace {

constexpr std::string_view kInvalidPadstack = "INVALID_PADSTACK_REF";

}  // namespace

// An unknown keyword gives nullopt, which makes ReadTypeWord fail.
std::optional<uint8_t> WireTypeOfKeyword(int32_t id) {
  switch (id) {
    case KeywordId("fix"): return wtFixed;
    case KeywordId("route"): return wtRoute;
    case KeywordId("normal"): return wtNormal;
    case KeywordId("protect"): return wtProtect;
    // An autorouter's mark that its shoving leaves the wire alone: to the board a normal wire.
    case KeywordId("shove_fixed"): return wtNormal;
    default: return std::nullopt;
  }
}

// Fixed, route and protect wires are not routed; normal and any other value are.
bool WireTypeRouted(uint8_t type) {
  return type != wtFixed && type != wtRoute && type != wtProtect;
}

// ---- Parsing --------------------------------------------------------------------------------

bool TSpecctraViaInstance::LoadFromFile() {
  TSpecctraParser& parser = *Parser();
  bool result = true;
  // The padstack name must come right after the keyword. A parenthesis there is handled and fails,
  // but the statements are still read.
  const int32_t first = parser.NextToken();
  if (first == tkOpenParen || first == tkCloseParen)
    result = HandleToken() && false;
  else
    FPadstackName = parser.TokenText();
  bool afterNetName = false;  // the next token may be a subnet number
  // A statement the via does not know costs only itself.
  const bool loopResult = RunTolerantParseLoop([&](int32_t id) {
    // std::exchange clears the flag, so only the statement right after the net name is checked as
    // a subnet number. In net GND 2, the 2 is swallowed instead of being taken as the position.
    if (std::exchange(afterNetName, false) && IsSubnetNumber(parser)) return true;
    switch (id) {
      case tkOpenParen:
      case tkCloseParen: return false;
      case KeywordId("net"):
        afterNetName = ReadWord(FNetName);
        result = afterNetName && result;
        return true;
      case KeywordId("type"): result = ReadTypeWord() && result; return true;
      case KeywordId("via_number"):
        // Only the low 8 bits of the number are kept.
        FViaNumber = static_cast<uint8_t>(parser.ReadInteger());
        // A number that ends on a parenthesis gets that token handled and fails.
        if (parser.CurrentId() == tkOpenParen || parser.CurrentId() == tkCloseParen) {
          HandleToken();
          result = false;
        }
        return true;
      case KeywordId("contact"): result = ReadContacts() && result; return true;
      case KeywordId("attr"): result = ReadAttribute() && result; return true;
      case KeywordId("virtual_pin"): result = ReadVirtualPin() && result; return true;
      case KeywordId("supply"): FSupply = true; return true;
      default:
        // Only the first bare token starts the position; a second one goes back to the loop as
        // unknown.
        if (FPositionRead) return false;
        FPositionRead = true;
        if (!ReadPosition()) result = HandleToken() && false;
        return true;
    }
  });
  return loopResult && result;
}

// The next token into the text; a parenthesis in its place is counted and fails.
bool TSpecctraViaInstance::ReadWord(std::string& text) {
  const int32_t id = Parser()->NextToken();
  if (id == tkOpenParen || id == tkCloseParen) return HandleToken() && false;
  text = Parser()->TokenText();
  return true;
}

// The current token is X; the next one Y.
bool TSpecctraViaInstance::ReadPosition() {
  TSpecctraParser& parser = *Parser();
  // X may already be stored when Y fails to parse.
  if (!parser.CurrentAsFloat(FPosition.X)) return false;
  parser.NextToken();
  return parser.CurrentAsFloat(FPosition.Y);
}

bool TSpecctraViaInstance::ReadTypeWord() {
  const int32_t id = Parser()->NextToken();
  if (const std::optional<uint8_t> type = WireTypeOfKeyword(id)) {
    FType = *type;
    return true;
  }
  return HandleToken() && false;
}

const std::string& TSpecctraViaInstance::VirtualPinName() const {
  static const std::string none;
  // A static empty string lets a reference be returned without creating FTexts.
  return FTexts ? FTexts->VirtualPinName : none;
}

const std::string& TSpecctraViaInstance::Contact() const {
  static const std::string none;
  return FTexts ? FTexts->Contact : none;
}

TSpecctraViaInstance::TTexts& TSpecctraViaInstance::Texts() {
  // FTexts is created on first write, so a via with no contact or virtual pin never gets one.
  if (!FTexts) FTexts = std::make_unique<TTexts>();
  return *FTexts;
}

bool TSpecctraViaInstance::ReadAttribute() {
  TSpecctraParser& parser = *Parser();
  switch (parser.NextToken()) {
    case KeywordId("test"): FAttribute = kAttrTest; return true;
    case KeywordId("fanout"): FAttribute = kAttrFanout; return true;
    case KeywordId("jumper"): FAttribute = kAttrJumper; return true;
    case KeywordId("virtual_pin"):
      FAttribute = kAttrVirtualPin;
      // Only the virtual_pin attribute reads a further word, its name.
      return ReadWord(Texts().VirtualPinName);
    default: return HandleToken() && false;
  }
}

// Every token up to the block's closing parenthesis names a layer the via touches.
bool TSpecctraViaInstance::ReadContacts() {
  TSpecctraParser& parser = *Parser();
  while (!StopRequested()) {
    // Each layer is appended with a leading space, so contact L1 L2 gives " L1 L2", and repeated
    // contact blocks add up. A stop request ends the read with false.
    if (parser.NextToken() == tkCloseParen) {
      DecreaseDepth();
      return true;
    }
    Texts().Contact += " " + parser.TokenText();
  }
  return false;
}

// (virtual_pin NAME x y (net N)), after its keyword: the name and position; the net is
// the via's own.
bool TSpecctraViaInstance::ReadVirtualPin() {
  TSpecctraParser& parser = *Parser();
  bool named = false;
  // nested counts inner blocks, and a closing parenthesis at depth 0 ends this one. For
  // virtual_pin VP1 10 20 (net A), the name is VP1 and the position (10, 20), and the net name is
  // skipped. Any number after the second is collected but not used.
  int32_t nested = 0;
  std::vector<double> numbers;
  while (!StopRequested()) {
    const int32_t id = parser.NextToken();
    if (id == tkCloseParen) {
      if (nested-- == 0) break;
    } else if (id == tkOpenParen) {
      ++nested;
    } else if (id == KeywordId("net") && nested > 0) {
      parser.NextToken();
    } else if (!named) {
      SetName(parser.TokenText());
      named = true;
    } else {
      double value = 0;
      // A token after the name that is not a number fails at once, before the depth is decreased.
      if (!parser.CurrentAsFloat(value)) return false;
      numbers.push_back(value);
      if (numbers.size() == 2) FPosition = {numbers[0], numbers[1]};
    }
  }
  DecreaseDepth();
  return true;
}

// ---- Design import --------------------------------------------------------------------------

bool TSpecctraViaInstance::ExportToPcb() {
  // Without a library section the error is reported and nullopt is passed, so no via is made.
  if (!HasLibrarySection(*this)) {
    ReportError("Invalid library reference ponter returned during via padstack retrieval.");
    ExportWithPadstack(std::nullopt);
  } else {
    ReportPadsOnUnmappedLayers();
    ExportWithPadstack(FindViaPadstackFacts(*this, FPadstackName));
  }
  return true;
}

void TSpecctraViaInstance::ReportPadsOnUnmappedLayers() {
  auto* file = dynamic_cast<TSpecctraFile*>(TopObject());
  if (auto* padstack = file ? dynamic_cast<TSpecctraPadstack*>(file->FindPadstack(FPadstackName))
                            : nullptr)
    padstack->ReportPadsOnUnmappedLayers();
}

void TSpecctraViaInstance::ExportWithPadstack(const std::optional<TViaPadstackFacts>& padstack) {
  // A padstack that is no via padstack makes no via, silently.
  if (!padstack || !padstack->IsVia) return;
  const int32_t x = ToBoardX(FPosition.X);
  const int32_t y = ToBoardY(FPosition.Y);
  const std::string at = "(" + FormatNumber(x) + ", " + FormatNumber(y) + ")";
  // A spare padstack is accepted only when the via has a via number.
  if (padstack->IsSpare && FViaNumber == 0) {
    ReportWarning("Invalid padstack reference " + FPadstackName + " in via at position " + at +
                  ", skipped via translation.");
    return;
  }
  const PcbHandle handle = CreatePcbObject(kPcbObjectVia);
  // A failed creation returns without a report.
  if (!handle) return;
  TPcbVia via(handle);
  via.Update(kPcbMessageRead);
  via.SetX(x);
  via.SetY(y);
  // The hole size is the same host value for every via, whatever the padstack.
  via.SetHoleSize(kHostHoleSize);
  via.SetRoutedState(WireTypeRouted(FType) ? 1 : 0);
  std::string heldBack;
  if (padstack->HasGeometry) {
    via.SetStartLayer(padstack->TopLayer);
    via.SetEndLayer(padstack->BottomLayer);
    // While a wiring section with its own resolution is converted, lengths are divided by
    // that resolution; the padstack's diameter is no length of that section.
    const TTranslationState& state = TranslationState();
    // With ResolutionScale 0.5 in mode 0, a padstack diameter of 40 gives 20 before rounding to
    // host units.
    const double scale = state.TranslationMode == 0 ? state.ResolutionScale : 1.0;
    via.SetDiameter(RoundToHostUnits(padstack->Diameter * scale));
  } else {
    // Held-back messages are reported only after the via has been added, and an invalid net
    // message replaces one held back for the padstack.
    heldBack = "Unexpected error occured during padstack " + FPadstackName +
               " translation for via at position " + at;
  }
  // A via without a net is still created, with a warning.
  if (FNetName.empty()) {
    ReportWarning("Orphan via - no net assigned at position " + at);
  } else if (TSpecctraObject* net = FindNet(FNetName)) {
    via.SetNet(HostNetOfNet(*net));
  } else {
    heldBack = "Invalid net reference " + FNetName + " in via at position " + at +
               ", via will be translated with no net assigned.";
  }
  via.Update(kPcbMessageWrite);
  // A via the container refuses is destroyed; the held-back warning is reported either way.
  if (AddPcbObjectToContainer(ViaContainer(), handle) != kPcbOk) DestroyPcbObject(handle);
  if (!heldBack.empty()) ReportWarning(heldBack);
}

PcbHandle TSpecctraViaInstance::ViaContainer() const {
  const auto* owner = dynamic_cast<const TShapeOwner*>(Owner());
  // A via inside an image goes into the component that the image's ExportToPcb left in the image's
  // host handle.
  if (owner && owner->ShapeOwnerKind() == TShapeOwnerKind::eImage) return Owner()->HostHandle();
  return GetBoardHandle();
}

// ---- Routes and session export --------------------------------------------------------------

bool TSpecctraViaInstance::ImportFromPcb() {
  // The plane contacts are collected from the board again on each call.
  const TViaPlaneContacts planes(GetBoardHandle());
  const std::optional<std::vector<TViaPadstackFacts>> padstacks = LibraryViaPadstacks(*this);
  // Without a library the list is empty and hasLibrary is false, and ChoosePadstack reports the
  // error.
  ImportHostVia(planes, padstacks ? *padstacks : std::vector<TViaPadstackFacts>{},
                padstacks.has_value());
  return true;
}

void TSpecctraViaInstance::ImportHostVia(const TViaPlaneContacts& planes,
                                         std::span<const TViaPadstackFacts> padstacks,
                                         bool hasLibrary) {
  TPcbVia via(HostHandle());
  via.Update(kPcbMessageRead);
  // A via without a net gets an empty name and no contact.
  FNetName = via.GetNet() ? HostNetName(via.GetNet()) : std::string();
  std::string contact = FNetName.empty() ? std::string() : planes.ContactsOf(FNetName);
  // The contact is stored when it is non-empty or FTexts already exists, so a stale contact is
  // cleared without creating FTexts for nothing.
  if (!contact.empty() || FTexts) Texts().Contact = std::move(contact);
  FHostLow = via.GetStartLayer();
  FHostHigh = via.GetEndLayer();
  FHostSize = via.GetDiameter();
  // Every host via is read as a normal wire.
  FType = wtNormal;
  // The position stays in host units; ExportToFile rounds and converts it.
  FPosition = {static_cast<double>(via.GetX()), static_cast<double>(via.GetY())};
  ChoosePadstack(padstacks, hasLibrary);
}

void TSpecctraViaInstance::ChoosePadstack(std::span<const TViaPadstackFacts> padstacks,
                                          bool hasLibrary) {
  const TViaPadstackFacts* best = nullptr;
  if (!hasLibrary)
    ReportError("Invalid library reference ponter returned during best via padstack retrieval.");
  else
    best = ChooseBestViaPadstack(padstacks, FHostLow, FHostHigh, FHostSize, FViaNumber != 0);
  if (best) {
    FPadstackName = best->Name;
  } else if (FViaNumber != 0) {
    FPadstackName = kInvalidPadstack;
    const bool mils = BoardUnitIsMils();
    ReportError("Invalid padstack reference for via at position X:" +
                CoordToUnitText(RoundToHostUnits(FPosition.X), mils) +
                ", Y:" + CoordToUnitText(RoundToHostUnits(FPosition.Y), mils) + ".");
  }
}

bool TSpecctraViaInstance::ExportToFile() {
  TSpecctraWriter& writer = *Writer();
  // The position is rounded to host units before conversion to file coordinates. For padstack V1,
  // via number 3 and contact " L1 L2", the line ends in (via_number 3)(contact  L1 L2)).
  std::string text = "(via " + QuoteName(FPadstackName) + " " +
                     FormatNumber(ToSpecctraX(RoundToHostUnits(FPosition.X))) + " " +
                     FormatNumber(ToSpecctraY(RoundToHostUnits(FPosition.Y))) + " ";
  if (FViaNumber != 0) text += "(via_number " + std::to_string(FViaNumber) + ")";
  if (!Contact().empty()) text += "(contact " + Contact() + ")";
  writer.WriteLine(text + ")", true);
  return true;
}
