// Plain path wires read from a routes or session file, held small until they are built: a
// router writes most of its copper as wires of one path each, and a wire object per track
// would cost many times the memory of the track.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/base/SpecctraValueTypes.h"

class TSpecctraObject;
class TSpecctraWire;

class TReadPaths {
public:
  // Takes the wire's path when the wire holds nothing else: one round path on the net's own
  // name, no window, turret, shield, supply or connection. Answers whether it took it.
  bool Take(TSpecctraWire& wire, std::string_view netName);
  std::size_t Count() const { return FPaths.size(); }
  // Builds each path on the board as a wire of the owner on the net, one wire at a time.
  void ExportToPcb(TSpecctraObject& owner, const std::string& netName) const;

private:
  struct TPath {
    double Width = 0;
    uint32_t FirstPoint = 0;
    uint32_t PointCount = 0;
    uint16_t Layer = 0;
    uint8_t Type = 0;
  };
  uint16_t LayerIndex(const std::string& name);

  std::vector<std::string> FLayers;
  std::vector<TPath> FPaths;
  std::vector<TVertex> FPoints;
};
