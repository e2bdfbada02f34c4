// The routing of a board as the routes and session files carry it: each net's tracks and
// copper polygons (not the outlines traced around planes and keepouts, nor the planes
// themselves) and its vias. Reading a router's answer replaces it.
#pragma once

#include <vector>

#include "host/PcbApi.h"

// The host objects of the board's routing.
std::vector<PcbHandle> BoardRoutingObjects(PcbHandle board);
// Takes the board's routing off the board; answers how many objects it removed.
std::size_t RemoveBoardRouting(PcbHandle board);
