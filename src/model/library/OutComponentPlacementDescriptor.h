// The placement of a session file: every host component of the board, grouped by footprint,
// written as one (component footprint (place designator x y side rotation)...) block per
// footprint.
#pragma once

#include <map>
#include <vector>
#include <string>

#include "common/AsciiText.h"
#include "model/base/SpecctraObject.h"

// One host component as the session writes it.
struct TCompInstancePlacementInfo {
  std::string Designator;
  // Host coordinates of the component origin.
  double X = 0;
  double Y = 0;
  // Not on the top layer.
  bool Back = false;
  // Degrees, as the host holds it.
  double Rotation = 0;
};

class TOutComponentPlacementDescriptor : public TSpecctraObject {
public:
  using TSpecctraObject::TSpecctraObject;
  std::string_view ClassName() const override { return "TOutComponentPlacementDescriptor"; }

  // Every host component of the board; always true.
  bool ImportFromPcb() override;
  // Footprints in name order, each with its components in designator order; always true.
  bool ExportToFile() override;

  void AddHostComponent(PcbHandle handle);
  void AddPlacement(const std::string& footprint, TCompInstancePlacementInfo info);

  //   (placement (resolution UNIT n) (component IMAGE (place REF x y side rotation ...)) ...),
  //   after the keyword placement.
  bool LoadFromFile() override;
  // Moves, turns and turns over each board component a place names (its pads follow); a
  // designator the board does not have is reported. Always true.
  bool ExportToPcb() override;

private:
  bool LoadResolution();
  bool LoadComponent();
  bool LoadPlace();
  void PlaceComponent(PcbHandle component, const TCompInstancePlacementInfo& place);

  // The place statements read, their positions in the numbers of the placement's resolution.
  std::vector<TCompInstancePlacementInfo> FReadPlaces;
  double FResolution = 0;

  // Designator -> placement, duplicates kept in the order they came.
  using TDesignators = std::multimap<std::string, TCompInstancePlacementInfo, TLessIgnoringCase>;
  std::map<std::string, TDesignators, TLessIgnoringCase> FFootprints;
};
