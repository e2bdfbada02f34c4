/*
 * Collects the routing of each net on the host board and can remove it: tracks except the outline
 * tracks TPlaneOutlineEdges picks out, non-keepout polygons except traced solids, and all vias.
 * All net handles are gathered before any net is read, and the whole object list before anything
 * is deleted.
 */
#include "model/wiring/BoardRouting.h"

#include "model/wiring/PlaneOutlineEdges.h"
#include "model/wiring/RoutedTracks.h"
#include "rtl/PcbIteration.h"
#include "rtl/PcbObjectCalls.h"
#include "rtl/PcbPolygons.h"

namespace {

// The same objects the routes export writes for the net, split planes left out: they are the
// design's planes.
void AddNetRouting(PcbHandle hostNet, std::vector<PcbHandle>& objects) {
  const std::vector<TRoutedTrack> tracks = ReadNetTracks(hostNet);
  // The outline edges are found from the same track list, so the tracks are read only once.
  const TPlaneOutlineEdges outlines(hostNet, tracks);
  for (const TRoutedTrack& track : tracks)
    if (!outlines.IsOutlineTrack(track)) objects.push_back(track.Handle);
  ForEachPcbObject(hostNet, kPcbObjectPolygon, [&](PcbHandle handle) {
    if (outlines.IsTracedSolid(handle)) return;
    TPcbPolygon polygon(handle);
    polygon.Update(kPcbMessageRead);
    if (!polygon.GetKeepout()) objects.push_back(handle);
  });
  ForEachPcbObject(hostNet, kPcbObjectVia, [&](PcbHandle via) { objects.push_back(via); });
}

}  // namespace

std::vector<PcbHandle> BoardRoutingObjects(PcbHandle board) {
  std::vector<PcbHandle> nets;
  ForEachPcbObject(board, kPcbObjectNet, [&](PcbHandle net) { nets.push_back(net); });
  std::vector<PcbHandle> objects;
  for (const PcbHandle net : nets) AddNetRouting(net, objects);
  return objects;
}

std::size_t RemoveBoardRouting(PcbHandle board) {
  const std::vector<PcbHandle> objects = BoardRoutingObjects(board);
  for (const PcbHandle object : objects) {
    // Each object is taken out of the board's container before it is destroyed.
    DeletePcbObjectFromContainer(board, object);
    DestroyPcbObject(object);
  }
  return objects.size();
}
