/*
 * Holds the routed nets in a name-sorted list. They are filled either from the board's host nets
 * or from a network_out block, and are then written out or built on the board. FindNet serves net
 * objects made on demand from a board-net map that is read only at the first lookup and cached by
 * name, with the last answer remembered.
 */
#include "model/network/RteNetworkDescriptor.h"

#include "model/base/BoardHelpers.h"
#include "model/network/SpecctraNet.h"
#include "model/wiring/RoutedNetContext.h"
#include "model/wiring/SpecctraRoutedNet.h"
#include "rtl/PcbIteration.h"
#include "rtl/PcbProgress.h"
#include "specctra_io/SpecctraParser.h"
#include "specctra_io/SpecctraWriter.h"

TSpecctraRteNetworkDescriptor::TSpecctraRteNetworkDescriptor(TSpecctraObject* owner)
    : TSpecctraAbstractNetworkDescriptor(owner),
      FRoutedNets(std::make_unique<TSpecctraList>(true)) {}

TSpecctraRteNetworkDescriptor::~TSpecctraRteNetworkDescriptor() = default;

TSpecctraRoutedNet& TSpecctraRteNetworkDescriptor::RoutedNetAt(int32_t index) const {
  return static_cast<TSpecctraRoutedNet&>(*FRoutedNets->ObjectAt(index));
}

// The host's progress bar advances by one step per net read.
bool TSpecctraRteNetworkDescriptor::ImportFromPcb() {
  // The context is made only once, so a second import reuses it.
  if (!FContext) FContext = std::make_unique<TRoutedNetContext>(*this);
  // The host nets are collected first so the progress total is known before any net is read.
  std::vector<PcbHandle> hostNets;
  ForEachPcbObject(GetBoardHandle(), kPcbObjectNet,
                   [&](PcbHandle hostNet) { hostNets.push_back(hostNet); });
  TPcbProgressTask progress("Reading the board's routing", static_cast<int64_t>(hostNets.size()));
  for (const PcbHandle hostNet : hostNets) {
    AddRoutedNet(hostNet);
    progress.Advance(1);
  }
  return true;
}

bool TSpecctraRteNetworkDescriptor::AddRoutedNet(PcbHandle hostNet) {
  auto routedNet = std::make_unique<TSpecctraRoutedNet>(this, hostNet, FContext.get());
  // A net whose import fails is discarded and not listed.
  if (!routedNet->ImportFromPcb()) return false;
  FRoutedNets->Add(std::move(routedNet));
  return true;
}

// The host's progress bar advances by one step per wire or via written, net by net.
bool TSpecctraRteNetworkDescriptor::ExportToFile() {
  TSpecctraWriter& writer = *Writer();
  writer.WriteLine("(network_out ", true);
  writer.IndentIn(1);
  int64_t objects = 0;
  // This first pass sums what each net will write, so the progress total matches the later
  // advances.
  for (int32_t i = 0; i < FRoutedNets->Count(); ++i)
    objects += RoutedNetAt(i).WrittenObjectCount();
  TPcbProgressTask progress("Writing " + writer.FileName(), objects);
  for (int32_t i = 0; i < FRoutedNets->Count(); ++i) {
    TSpecctraRoutedNet& net = RoutedNetAt(i);
    // A net that fails to write stops the remaining nets, yet the block is still closed and true
    // returned.
    if (!net.ExportToFile()) break;
    progress.Advance(net.WrittenObjectCount());
  }
  writer.IndentOut(1);
  writer.WriteLine(")", true);
  return true;
}

bool TSpecctraRteNetworkDescriptor::LoadFromFile() {
  bool result = true;
  const bool loopResult = RunTolerantParseLoop([&](int32_t id) {
    if (id != KeywordId("net")) return false;
    auto net = std::make_unique<TSpecctraRoutedNet>(this, 0);
    // A failed net is still listed, and loading goes on; its failure only joins the result.
    result = net->LoadFromFile() && result;
    DecreaseDepth();
    FRoutedNets->Add(std::move(net));
    return true;
  });
  return loopResult && result;
}

// The host's progress bar advances by one step per net built.
bool TSpecctraRteNetworkDescriptor::ExportToPcb() {
  TPcbProgressTask progress("Building the routing", FRoutedNets->Count());
  for (int32_t i = 0; i < FRoutedNets->Count(); ++i) {
    RoutedNetAt(i).ExportToPcb();
    progress.Advance(1);
  }
  return true;
}

void TSpecctraRteNetworkDescriptor::ReadBoardNets() {
  FBoardNetsRead = true;
  ForEachPcbObject(GetBoardHandle(), kPcbObjectNet, [&](PcbHandle hostNet) {
    // Emplace keeps the first of two board nets whose names differ only in letter case.
    FBoardNets.emplace(HostNetName(hostNet), hostNet);
  });
}

TSpecctraObject* TSpecctraRteNetworkDescriptor::FindNet(std::string_view name) {
  // The wires and vias of a net ask for it one after another, by the name they were given.
  if (FLastNet && name == FLastName) return FLastNet;
  TSpecctraObject* net = FindBoardNet(name);
  if (net) {
    FLastNet = net;
    FLastName = name;
  }
  return net;
}

TSpecctraObject* TSpecctraRteNetworkDescriptor::FindBoardNet(std::string_view name) {
  // An object already handed out is returned again, so each name yields one object.
  if (const auto handed = FNetObjects.find(name); handed != FNetObjects.end())
    return handed->second.get();
  if (!FBoardNetsRead) ReadBoardNets();
  const auto found = FBoardNets.find(name);
  if (found == FBoardNets.end()) return nullptr;
  auto net = std::make_unique<TSpecctraNet>(this);
  net->SetName(found->first);
  net->SetHostHandle(found->second);
  // The object is filed under the board's spelling; the case-insensitive map lets later lookups in
  // any case find it.
  return FNetObjects.emplace(found->first, std::move(net)).first->second.get();
}
