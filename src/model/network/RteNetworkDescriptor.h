// The network section of routes and session files: one routed net per host net of the board,
// written as the (network_out ...) block; read back from such a block, the routed nets build
// their copper on the host nets of their names.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "common/AsciiText.h"

#include "model/base/SpecctraList.h"
#include "model/network/AbstractNetworkDescriptor.h"

struct TRoutedNetContext;
class TSpecctraRoutedNet;

class TSpecctraRteNetworkDescriptor : public TSpecctraAbstractNetworkDescriptor {
public:
  explicit TSpecctraRteNetworkDescriptor(TSpecctraObject* owner);
  ~TSpecctraRteNetworkDescriptor() override;
  std::string_view ClassName() const override { return "TSpecctraRteNetworkDescriptor"; }

  // Adds a routed net for every host net of the board; the stored via tags, plane layers
  // and library padstacks are read once for all of them.
  bool ImportFromPcb() override;
  // (network_out (net ...) ...) with the routed nets in name order.
  bool ExportToFile() override;
  bool AddRoutedNet(PcbHandle hostNet) override;
  //   (network_out (net NAME (wire ...) (via ...)) ...)
  bool LoadFromFile() override;
  // Every routed net read builds its wires and vias on the board.
  bool ExportToPcb() override;
  // The net of the board of that name (letter case ignored), as a net object whose host net
  // is the board's; nil when the board has none.
  TSpecctraObject* FindNet(std::string_view name) override;

  const TSpecctraList& RoutedNets() const { return *FRoutedNets; }

private:
  TSpecctraRoutedNet& RoutedNetAt(int32_t index) const;

  void ReadBoardNets();
  TSpecctraObject* FindBoardNet(std::string_view name);

  std::unique_ptr<TSpecctraList> FRoutedNets;
  std::unique_ptr<TRoutedNetContext> FContext;
  // The board's nets by name, read at the first lookup, with the net objects handed out.
  std::map<std::string, PcbHandle, TLessIgnoringCase> FBoardNets;
  std::map<std::string, std::unique_ptr<TSpecctraObject>, TLessIgnoringCase> FNetObjects;
  bool FBoardNetsRead = false;
  TSpecctraObject* FLastNet = nullptr;
  std::string FLastName;
};
