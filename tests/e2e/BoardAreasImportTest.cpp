// The board's areas through pcbhost: outline, keepouts and planes of a design in the saved
// board document.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <vector>

#include "support/BoardDocumentForms.h"
#include "support/BuildPaths.h"
#include "support/Pcbhost.h"

namespace {

using TJson = nlohmann::json;

// The document's objects of one kind.
std::vector<TJson> ObjectsOf(const TJson& document, const std::string& kindName) {
  // Objects are kept in the document's order, which the indexed checks below rely on.
  std::vector<TJson> found;
  for (const TJson& object : document["objects"])
    if (object["kindName"] == kindName) found.push_back(object);
  return found;
}

// Converts mil coordinates to host units at 10000 units per mil, offset by 20,000,000. For
// example, (2000, 1000) becomes [40000000, 30000000].
TJson Points(std::initializer_list<std::pair<int, int>> mils) {
  TJson points = TJson::array();
  for (const auto& [x, y] : mils) points.push_back({20000000 + x * 10000, 20000000 + y * 10000});
  return points;
}

}  // namespace

TEST(BoardAreasImport, OutlineKeepoutsAndPlanesReachTheBoardDocument) {
  TTempFolder folder;
  folder.Write("board_areas.dsn", TTempFolder::Read(FixturesDir() + "/designs/board_areas.dsn"));
  const TProgramResult import = RunPcbhost(folder, {"import", "board_areas.dsn"});
  ASSERT_EQ(import.ExitCode, 0) << import.Describe();
  EXPECT_TRUE(Contains(import.Out, "(0 errors, ")) << import.Out;
  // The saved board is read in its version 1 form, whose "objects" list ObjectsOf walks.
  const TJson board = board_document::AsVersion1(
      TJson::parse(TTempFolder::Read(folder.Path("board_areas.pcbdoc"))));

  const auto outlines = ObjectsOf(board, "boardOutline");
  ASSERT_EQ(outlines.size(), 1u);
  EXPECT_EQ(outlines[0]["outline"], Points({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}}));

  std::vector<TJson> keepoutTracks, outlineTracks;
  for (const TJson& track : ObjectsOf(board, "track")) {
    // A track can fall into both lists. Here the keepout tracks are on layer 1, and the layer 56
    // tracks are counted on their own.
    if (track.value("keepout", false)) keepoutTracks.push_back(track);
    if (track.value("layer", 0) == 56) outlineTracks.push_back(track);
  }
  ASSERT_EQ(keepoutTracks.size(), 4u);
  EXPECT_EQ(keepoutTracks[0]["layer"], 1);
  // A zero width is left out of the record, so the test reads it with a default of 0.
  EXPECT_EQ(keepoutTracks[0].value("width", 0), 0) << "left out at zero";
  // The third keepout track starts at (300, 200) mil.
  EXPECT_EQ(keepoutTracks[2]["x1"], 20000000 + 300 * 10000);
  EXPECT_EQ(keepoutTracks[2]["y1"], 20000000 + 200 * 10000);
  EXPECT_EQ(outlineTracks.size(), 4u) << "the pcb path is drawn once";

  const auto regions = ObjectsOf(board, "region");
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_EQ(regions[0]["layer"], 56);
  EXPECT_EQ(regions[0]["keepout"], true);
  // The region's outline repeats its first point at the end, whereas the board outline above does
  // not.
  EXPECT_EQ(regions[0]["outline"],
            Points({{500, 500}, {700, 500}, {700, 700}, {500, 700}, {500, 500}}));

  const auto nets = ObjectsOf(board, "net");
  ASSERT_EQ(nets.size(), 1u);
  const auto planes = ObjectsOf(board, "splitPlane");
  ASSERT_EQ(planes.size(), 2u) << "the plane statement and the fill of the power layer";
  for (const TJson& plane : planes) {
    EXPECT_EQ(plane["layer"], 39);
    // Each plane refers to the single net by its handle.
    EXPECT_EQ(plane["net"], nets[0]["handle"]);
  }
  EXPECT_EQ(planes[0]["outline"], Points({{50, 50}, {1950, 50}, {1950, 950}, {50, 950}}));
  // The second plane, the fill of the power layer, takes the board outline as its own.
  EXPECT_EQ(planes[1]["outline"], outlines[0]["outline"]);
}
