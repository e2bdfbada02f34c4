// Board documents (.pcbdoc): the fields by the names readers of the document rely on, fields
// at zero left out and read back as zero, a save after a load gives the same document (also
// from a document written with every field), and documents that cannot be loaded are refused
// with one error naming the file and the problem, loading nothing and writing nothing.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "server/Board.h"
#include "server/BoardDocumentFile.h"
#include "standin/ServerTestSupport.h"
#include "support/BoardDocumentForms.h"
#include "support/BuildPaths.h"
#include "support/TempFolder.h"

namespace {

using namespace standin::api;
using TJson = nlohmann::ordered_json;
using board_document::AsVersion1;
using board_document::AsVersion2;
using board_document::RecordsOf;

// Copies the text's bytes into a value-initialised record, so the bytes past the length stay zero;
// Short("GND") gives length 3 and "GND". The length is cast to uint8_t and nothing is checked, so
// callers keep text within what result.text holds and 255 bytes at most.
PcbShortString Short(std::string_view text) {
  PcbShortString result{};
  result.length = static_cast<uint8_t>(text.size());
  std::memcpy(result.text, text.data(), text.size());
  return result;
}

// Every byte but zero, for names that must survive byte for byte.
std::string AllBytes() {
  // Bytes 1 to 255 in order, 255 bytes in all: exactly the most a short string's uint8_t length
  // can count.
  std::string bytes;
  for (int b = 1; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes;
}

// Fixture for every test below. TServerTest supplies the server calls, Model() and BoardOf();
// Folder is a temporary folder that every test saves and loads through.
class ServerDocument : public TServerTest {
protected:
  // A board with an object of every kind and values off their defaults.
  PcbHandle SampleBoard(const std::string& path) {
    // The board's file name is path, so SaveBoard(board) later writes to that path.
    const PcbHandle board = NewBoard(path);
    PcbBoardRecord boardRecord{};
    // Read, change, write: the fields not set here keep the values the new board started with.
    QueryBoard(kPcbMessageRead, board, &boardRecord);
    boardRecord.originX = 123;
    boardRecord.originY = -456;
    boardRecord.currentLayer = kBottomLayer;
    QueryBoard(kPcbMessageWrite, board, &boardRecord);
    PcbGerberOptionsRecord gerber{};
    // Only byte 3 is set; the document writes these bytes as hex, two digits a byte, and the first
    // test expects "000000AB".
    gerber.bytes[3] = 0xAB;
    QueryBoardGerberOptions(kPcbMessageWrite, board, &gerber);
    uint8_t plot = 5;
    // Plot layer 109 shows up at position 108 of the saved "plotLayers" list, which has 109
    // entries.
    QueryBoardOutputOptionsPlotLayers(kPcbMessageWrite, board, 109, &plot);
    // Puts layer 39 into the stack after the top layer. The stack that ran top to bottom now runs
    // top, 39, bottom; the first test checks both "next" links.
    InsertLayerInStack(board, 39, kTopLayer);
    PcbInternalPlaneRecord plane{};
    QueryInternalPlane(kPcbMessageRead, 39, board, &plane);
    plane.planeNet = Short("GND");
    QueryInternalPlane(kPcbMessageWrite, 39, board, &plane);
    int32_t pairs = 1;
    QueryBoardLayerPairsCount(kPcbMessageWrite, board, &pairs);
    PcbLayerPairRecord pair{kBottomLayer, kTopLayer, 1, 2};
    QueryBoardLayerPairAt(kPcbMessageWrite, board, 0, &pair);

    // Net added before the track and the pad so that both can refer to its handle.
    const PcbHandle net = AddNew(board, kPcbObjectNet);
    PcbNetRecord netRecord{};
    // A name of all 255 nonzero bytes. JSON writes bytes 1 to 127 in one byte each and bytes 128
    // to 255 in two, which is the 127 + 2 * 128 the first test counts.
    netRecord.name = Short(AllBytes());
    QueryNet(kPcbMessageWrite, net, &netRecord);

    const PcbHandle track = AddNew(board, kPcbObjectTrack);
    // The first field holds kPcbFlagKeepout together with 0x0010. The document gives the keepout
    // bit its own field, "keepout": true, and keeps the rest as "flags": 16. Judging by the field
    // names the test expects, the values 10, 20, 30, 40 are x1, y1, x2, y2 and 5 is the width.
    PcbTrackRecord trackRecord{kPcbFlagKeepout | 0x0010, 3, kTopLayer, net, 1, 99, 10, 20, 30, 40,
                               5, 6, 7, 8};
    QueryTrack(kPcbMessageWrite, track, &trackRecord);

    const PcbHandle component = AddNew(board, kPcbObjectComponent);
    PcbComponentRecord placed{};
    // A new component already has a designator text; its handle is read from the component and
    // that text is renamed to "U1".
    QueryComponent(kPcbMessageRead, component, &placed);
    PcbTextRecord designator{};
    QueryText(kPcbMessageRead, placed.designatorText, &designator);
    designator.text = {2, "U1"};
    QueryText(kPcbMessageWrite, placed.designatorText, &designator);
    const PcbHandle pad = AddNew(component, kPcbObjectPad);
    PcbPadRecord padRecord{};
    QueryPad(kPcbMessageRead, pad, &padRecord);
    // The pad is placed while the component is still where it started. The component write at the
    // end moves it: the offset (1000, 0) turned by 90 degrees becomes (0, 1000), so the document
    // shows the pad at (50000, 61000).
    padRecord.x = 1000;
    padRecord.topShape = kPadShapeRectangular;
    padRecord.topXSize = 600;
    padRecord.topYSize = 400;
    padRecord.name = {1, "1"};
    padRecord.net = net;
    QueryPad(kPcbMessageWrite, pad, &padRecord);
    uint8_t full = kPadStackFull;
    // Full stack mode, so that the per-layer shape, size and corner radius set on layer 5 are
    // saved as a "perLayer" entry.
    QueryPadStackMode(kPcbMessageWrite, pad, &full);
    SetPadShapeOnLayer(pad, 5, kPadShapeRoundedRectangle);
    SetPadSizeOnLayer(pad, 5, 300, 200);
    SetCRPctOnLayer(pad, 5, 25);
    const PcbHandle arc = AddNew(component, kPcbObjectArc);
    // An arc on kTopOverlay with radius 500, running from 0 to 90 degrees. After the component
    // turns by 90 degrees, the document shows 90 to 180.
    PcbArcRecord arcRecord{0, 0, kTopOverlay, 0, 0, 0, 0, 0, 500, 0.0, 90.0, 10, 0};
    QueryArc(kPcbMessageWrite, arc, &arcRecord);
    placed.x = 50000;
    placed.y = 60000;
    placed.rotation = 90;
    placed.footprint = Short("SOIC8");
    // Written last, so that the move and the turn of the component carry its pad and its arc with
    // it.
    QueryComponent(kPcbMessageWrite, component, &placed);

    const PcbHandle polygon = AddNew(board, kPcbObjectPolygon);
    static PcbPolygonRecord polygonRecord{};
    QueryPolygon(kPcbMessageRead, polygon, &polygonRecord);
    polygonRecord.layer = kBottomLayer;
    polygonRecord.pourStyle = 1;
    polygonRecord.outline.segmentCount = 3;
    polygonRecord.outline.segments[0] = {kPcbSegmentLine, 0, 0};
    // The arc segment starts at (100, 0). In the document it appears in "outline" as that point,
    // and again under "arcSegments" with index 1 and its angles.
    polygonRecord.outline.segments[1] = {kPcbSegmentArc, 100, 0, 50, 0, 50, 180.0, 360.0};
    polygonRecord.outline.segments[2] = {kPcbSegmentLine, 100, 100};
    QueryPolygon(kPcbMessageWrite, polygon, &polygonRecord);
    // The board's "boardOutline" field names this object's handle; the first test compares the
    // two.
    CreateBoardOutline(board);

    // A rule is created on its own and only joins the board through AddObjectToContainer. Rules
    // are saved in the order added, so FindObject(document, "rule", 1) finds the width rule.
    const PcbHandle rule = CreateRuleObject(kRuleRoutingLayers);
    PcbRoutingLayersRuleRecord layers{};
    layers.layers[31] = 2;
    QueryRuleRoutingLayersRule(kPcbMessageWrite, rule, &layers);
    PcbShortString ruleName = Short("Layers");
    QueryRuleExtEx(kPcbMessageWrite, rule, &ruleName);
    AddObjectToContainer(board, rule);
    const PcbHandle width = CreateRuleObject(kRuleWidth);
    PcbMaxMinWidthConstraintRecord widths{120000, 80000, 100000};
    QueryRuleMaxMinWidthConstraintExt(kPcbMessageWrite, width, &widths);
    AddObjectToContainer(board, width);

    // A class of kind 0. The document leaves "classKind" out because it is zero.
    const PcbHandle cls = AddNew(board, kPcbObjectClass);
    const PcbShortString member = Short("VCC");
    AddMemberToClass(cls, &member);
    const PcbHandle embedded = AddNew(board, kPcbObjectEmbedded);
    PcbEmbeddedRecord embeddedRecord{};
    embeddedRecord.name = Short("SpecctraIF");
    // Copies exactly the 6 bytes d, a, t, a, 0xE9, 0xFF, without the terminator. JSON writes the
    // last two as U+00E9 and U+00FF.
    std::memcpy(embeddedRecord.data, "data\xE9\xFF", 6);
    QueryEmbedded(kPcbMessageWrite, embedded, &embeddedRecord);
    // Values carried unchanged, off their zero defaults.
    PcbComponentExRecord extended{};
    // The last of 256 bytes; the document writes all 256 as 512 hex digits.
    extended.bytes[255] = 0x5A;
    QueryComponentEx(kPcbMessageWrite, component, &extended);
    PcbComponentSourceLinksRecord links{};
    links.links[7] = Short("link8");
    QueryComponentSourceLinks(kPcbMessageWrite, component, &links);
    const PcbHandle coordinate = AddNew(board, kPcbObjectCoordinate);
    PcbCoordinateRecord coordinateRecord{};
    // Record bytes 0 and 127 of 128. The hex text is therefore "01", then 252 zeros, then "FF".
    coordinateRecord.bytes[0] = 1;
    coordinateRecord.bytes[127] = 0xFF;
    QueryCoordinate(kPcbMessageWrite, coordinate, &coordinateRecord);
    const PcbHandle dimension = AddNew(board, kPcbObjectDimension);
    PcbDimensionReferenceRecord reference{};
    reference.bytes[63] = 63;
    References_At(kPcbMessageWrite, dimension, 0, &reference);
    PcbSubScopeRecord subScope{};
    subScope.text = Short("sub");
    subScope.reserved8 = -8;
    // The subscope is added under index 2; the document names the list "subScopes2".
    SetState_AddSubscope(width, 2, &subScope);
    PcbRuleExtRecord ext{};
    ext.sameNet = 1;
    ext.reserved1 = 9;
    QueryRuleExt(kPcbMessageWrite, width, &ext);
    // One object of each remaining kind, left at its defaults. The via is the one whose zero
    // fields are checked, and the fill is edited in the bad-document cases.
    for (const uint8_t kind : {kPcbObjectVia, kPcbObjectFill, kPcbObjectSplitPlane,
                               kPcbObjectFromTo, kPcbObjectManualFromTo,
                               kPcbObjectViolation, kPcbObjectEmbeddedBoard,
                               kPcbObjectComponentBody, kPcbObjectDifferentialPair})
      AddNew(board, kind);
    return board;
  }

  TTempFolder Folder;
};

// Parsed as ordered_json, so the keys keep the order they have in the file and the KeysOf checks
// can test that order.
TJson ReadJson(const std::string& path) { return TJson::parse(TTempFolder::Read(path)); }

// Walks the version 1 "objects" list, so a version 2 document must go through AsVersion1 first.
// The skip-th match counts from 0. The pointer is into document and stays valid only while
// document lives.
const TJson* FindObject(const TJson& document, const std::string& kindName, int skip = 0) {
  for (const TJson& object : document["objects"])
    if (object["kindName"] == kindName && skip-- == 0) return &object;
  return nullptr;
}

// The field's value; null when the document leaves it out (at zero).
TJson FieldOr(const TJson& object, const char* key) {
  // The result is a copy. An absent key gives a null JSON, so EXPECT_EQ(FieldOr(...), nullptr)
  // checks that the field was left out.
  const auto found = object.find(key);
  return found == object.end() ? TJson() : *found;
}

// At most the first count keys, in file order. A smaller object gives fewer keys, which then fail
// the comparison with the expected list.
std::vector<std::string> KeysOf(const TJson& object, std::size_t count) {
  std::vector<std::string> keys;
  for (auto it = object.begin(); it != object.end() && keys.size() < count; ++it)
    keys.push_back(it.key());
  return keys;
}

// Saves the sample board and checks names, order and values against what readers of the document
// expect.
TEST_F(ServerDocument, TheSavedDocumentNamesItsFieldsAsReadersExpect) {
  const PcbHandle board = SampleBoard(Folder.Path("sample.pcbdoc"));
  ASSERT_TRUE(SaveBoard(board)) << LastError();
  const TJson saved = ReadJson(Folder.Path("sample.pcbdoc"));
  EXPECT_EQ(KeysOf(saved, 6), (std::vector<std::string>{"format", "version", "board", "layers",
                                                        "layerPairs", "tables"}));
  EXPECT_EQ(saved["format"], "pcbdoc");
  EXPECT_EQ(saved["version"], 2);
  // The objects as records with their fields named, as the tables hold them.
  const TJson document = AsVersion1(saved);
  const TJson& boardFields = document["board"];
  EXPECT_EQ(KeysOf(boardFields, 5), (std::vector<std::string>{"fileName", "originX", "originY",
                                                              "unitMils", "currentLayer"}));
  EXPECT_EQ(boardFields["originY"], -456);
  EXPECT_EQ(boardFields["currentLayer"], kBottomLayer);
  EXPECT_EQ(boardFields["gerberOptions"], "000000AB");
  EXPECT_EQ(boardFields["plotLayers"].size(), 109u);
  EXPECT_EQ(boardFields["plotLayers"][108], 5);
  // Layer n is at position n - 1: layers[0] is the top layer, and layers[38] is layer 39, inserted
  // after it.
  ASSERT_EQ(document["layers"].size(), 82u);
  const TJson& top = document["layers"][0];
  EXPECT_EQ(KeysOf(top, 5), (std::vector<std::string>{"number", "name", "next",
                                                      "copperThickness", "dielectric"}))
      << "\"prev\" is 0: left out";
  EXPECT_EQ(top["next"], 39);
  EXPECT_EQ(document["layers"][38]["planeNet"], "GND");
  EXPECT_EQ(document["layers"][38]["next"], kBottomLayer);
  EXPECT_EQ(document["layerPairs"][0]["startLayer"], kTopLayer);

  // Every record starts with these four fields, in this order, whatever its kind.
  for (const TJson& object : document["objects"])
    EXPECT_EQ(KeysOf(object, 4),
              (std::vector<std::string>{"handle", "kind", "kindName", "container"}));
  const TJson* net = FindObject(document, "net");
  ASSERT_NE(net, nullptr);
  const TJson* track = FindObject(document, "track");
  ASSERT_NE(track, nullptr);
  EXPECT_EQ((*track)["kind"], kPcbObjectTrack);
  // Objects held directly by the board have container 0.
  EXPECT_EQ((*track)["container"], 0);
  EXPECT_EQ((*track)["net"], (*net)["handle"]);
  for (const auto& [name, value] : std::map<std::string, TJson>{
           {"x1", 10}, {"y1", 20}, {"x2", 30}, {"y2", 40}, {"width", 5}, {"layer", 1},
           {"routed", true}, {"keepout", true}, {"testPointTop", nullptr},
           {"testPointBottom", nullptr}, {"flags", 0x0010}, {"aux16", 3}, {"aux32", 99}})
    EXPECT_EQ(FieldOr(*track, name.c_str()), value) << name;
  const TJson* via = FindObject(document, "via");
  ASSERT_NE(via, nullptr);
  // Fields left at zero on a new via do not appear in the document at all.
  for (const char* zero : {"net", "x", "y", "diameter", "holeSize", "keepout", "flags"})
    EXPECT_EQ(FieldOr(*via, zero), nullptr) << "a new via's " << zero << " is 0: left out";

  const TJson* component = FindObject(document, "component");
  ASSERT_NE(component, nullptr);
  EXPECT_EQ((*component)["designator"], "U1");
  EXPECT_EQ((*component)["footprint"], "SOIC8");
  EXPECT_EQ((*component)["x"], 50000);
  EXPECT_EQ((*component)["rotation"], 90.0);
  EXPECT_EQ((*component)["layer"], kTopLayer);
  const TJson* pad = FindObject(document, "pad");
  ASSERT_NE(pad, nullptr);
  // The pad's container is the component's handle, because the pad was added to the component.
  EXPECT_EQ((*pad)["container"], (*component)["handle"]);
  EXPECT_EQ((*pad)["x"], 50000) << "board coordinates: turned by 90 degrees about the location";
  EXPECT_EQ((*pad)["y"], 61000);
  EXPECT_EQ((*pad)["rotation"], 90.0);
  EXPECT_EQ((*pad)["name"], "1");
  EXPECT_EQ((*pad)["stackMode"], kPadStackFull);
  EXPECT_EQ((*pad)["top"], (TJson{{"shape", 2}, {"x", 600}, {"y", 400}}));
  EXPECT_EQ((*pad)["perLayer"],
            TJson::parse(R"([{"layer":5,"shape":9,"x":300,"y":200,"cornerRadiusPercent":25}])"));
  const TJson* arc = FindObject(document, "arc");
  ASSERT_NE(arc, nullptr);
  EXPECT_EQ((*arc)["radius"], 500);
  EXPECT_EQ((*arc)["startAngle"], 90.0);
  EXPECT_EQ((*arc)["endAngle"], 180.0);
  const TJson* designator = FindObject(document, "text");
  ASSERT_NE(designator, nullptr);
  EXPECT_EQ((*designator)["text"], "U1");
  EXPECT_EQ((*designator)["layer"], kTopOverlay);

  const TJson* polygon = FindObject(document, "polygon");
  ASSERT_NE(polygon, nullptr);
  // Each segment gives its start point: (0,0), then (100,0) for the arc, then (100,100).
  EXPECT_EQ((*polygon)["outline"], TJson::parse("[[0,0],[100,0],[100,100]]"));
  EXPECT_EQ((*polygon)["arcSegments"][0]["index"], 1);
  EXPECT_EQ((*polygon)["arcSegments"][0]["endAngle"], 360.0);
  const TJson* outline = FindObject(document, "boardOutline");
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(boardFields["boardOutline"], (*outline)["handle"]);

  const TJson* layersRule = FindObject(document, "rule");
  ASSERT_NE(layersRule, nullptr);
  EXPECT_EQ((*layersRule)["ruleKind"], kRuleRoutingLayers);
  EXPECT_EQ((*layersRule)["name"], "Layers");
  // Nothing set a scope on this rule; "All" is what a new rule's first scope reads as.
  EXPECT_EQ((*layersRule)["scope1"], "All");
  // All 32 routing layer entries are written. Only entry 31 was set to 2.
  ASSERT_EQ((*layersRule)["values"]["layers"].size(), 32u);
  EXPECT_EQ((*layersRule)["values"]["layers"][31], 2);
  const TJson* widthRule = FindObject(document, "rule", 1);
  ASSERT_NE(widthRule, nullptr);
  EXPECT_EQ((*widthRule)["values"], (TJson{{"maximum", 120000}, {"minimum", 80000},
                                           {"preferred", 100000}}));
  const TJson* cls = FindObject(document, "class");
  ASSERT_NE(cls, nullptr);
  EXPECT_EQ((*cls)["members"], TJson::array({"VCC"}));
  EXPECT_EQ(FieldOr(*cls, "classKind"), nullptr) << "net classes are kind 0";
  const TJson* embedded = FindObject(document, "embedded");
  ASSERT_NE(embedded, nullptr);
  EXPECT_EQ((*embedded)["name"], "SpecctraIF");
  EXPECT_EQ((*embedded)["data"], "data\u00e9\u00ff");
  // 127 one-byte characters plus 128 two-byte characters make 383 bytes of UTF-8.
  EXPECT_EQ((*net)["name"].get<std::string>().size(), 127u + 2 * 128u) << "bytes as U+0001..U+00FF";
  EXPECT_EQ((*component)["extended"].get<std::string>().size(), 512u);
  EXPECT_EQ((*component)["sourceLinks"]["link8"], "link8");
  EXPECT_EQ((*FindObject(document, "coordinate"))["record"],
            "01" + std::string(252, '0') + "FF");
  EXPECT_EQ((*FindObject(document, "dimension"))["references"][0]["record"],
            std::string(126, '0') + "3F");
  EXPECT_EQ((*widthRule)["subScopes2"][0]["reserved8"], -8);
  EXPECT_EQ((*widthRule)["sameNet"], 1);
  EXPECT_EQ((*widthRule)["extReserved1"], 9);
}

// Handles are renumbered on load, and the file name is the document's own: both are
// replaced by what they stand for before documents are compared.
std::string Comparable(const std::string& text) {
  // Both documents go to version 1, so a tabled document and a listed one compare alike. fileName
  // is dropped because each copy lives at its own path.
  TJson document = AsVersion1(TJson::parse(text));
  document["board"].erase("fileName");
  // Maps each handle to its position among the objects, counting from 1. For handles 70, 72 and 75
  // that gives 1, 2 and 3, and a pad with container 72 then reads container 2.
  std::map<uint64_t, uint64_t> order;
  for (const TJson& object : document["objects"])
    order.emplace(object["handle"].get<uint64_t>(), order.size() + 1);
  const auto renumber = [&](TJson& object, const char* key) {
    // Zero means no object and is kept as it is. A nonzero handle that no object has makes
    // order.at throw, and the test fails.
    if (object.contains(key) && object[key].get<uint64_t>() != 0)
      object[key] = order.at(object[key].get<uint64_t>());
  };
  // Besides the records' own handles, these are the fields that refer to other objects, so each is
  // renumbered the same way.
  renumber(document["board"], "boardOutline");
  for (TJson& object : document["objects"]) {
    for (const char* key : {"handle", "container", "net"}) renumber(object, key);
    if (object["kindName"] == "component")
      for (const char* key : {"designatorText", "secondText"}) renumber(object, key);
  }
  // Fields compared by name: a table gives the fields it shares after the others.
  return nlohmann::json::parse(document.dump()).dump(1);
}

// Save, copy to b.pcbdoc, load and save again. Apart from handles, both documents must match.
TEST_F(ServerDocument, ASavedBoardLoadsAndSavesAsTheSameDocument) {
  const PcbHandle board = SampleBoard(Folder.Path("a.pcbdoc"));
  ASSERT_TRUE(SaveBoard(board)) << LastError();
  const std::string first = TTempFolder::Read(Folder.Path("a.pcbdoc"));
  Folder.Write("b.pcbdoc", first);
  const PcbHandle loaded = LoadBoard(Folder.Path("b.pcbdoc"));
  ASSERT_NE(loaded, 0u) << LastError();
  // A board that has just been loaded is not marked modified.
  EXPECT_FALSE(BoardOf(loaded).Modified());
  EXPECT_EQ(BoardOf(loaded).Index().Count(), BoardOf(board).Index().Count());
  ASSERT_TRUE(SaveBoard(loaded)) << LastError();
  const std::string second = TTempFolder::Read(Folder.Path("b.pcbdoc"));
  EXPECT_EQ(Comparable(second), Comparable(first));
  // The first record's handle differs, because loading hands out new handles; that is why
  // Comparable renumbers them.
  EXPECT_NE(RecordsOf(TJson::parse(second))[0]["handle"],
            RecordsOf(TJson::parse(first))[0]["handle"])
      << "new handles";

  // The loaded board behaves as the one saved: its component still carries its members.
  PcbHandle component = 0;
  // The only component of the loaded board, taken through an iterator that is destroyed right
  // after use.
  const PcbHandle iterator = CreateIterator(loaded, kPcbObjectComponent, kPcbIterateDefault, 0);
  component = GetFirstObject(iterator);
  DestroyIterator(iterator);
  PcbComponentRecord placed{};
  ASSERT_EQ(QueryComponent(kPcbMessageRead, component, &placed), kPcbOk);
  // Flips the component to the bottom at rotation 0. Its pad must follow, which shows that loading
  // kept the pad among the component's members.
  placed.layer = kBottomLayer;
  placed.rotation = 0;
  ASSERT_EQ(QueryComponent(kPcbMessageWrite, component, &placed), kPcbOk);
  // Renders the document without saving it, so b.pcbdoc on disk keeps what was loaded.
  const TJson document = AsVersion1(TJson::parse(BoardDocumentText(Model(), BoardOf(loaded))));
  const TJson* pad = FindObject(document, "pad");
  ASSERT_NE(pad, nullptr);
  // Mirrored about the component's own Y axis, the pad's offset (1000, 0) becomes (-1000, 0), so x
  // is 50000 - 1000 = 49000.
  EXPECT_EQ((*pad)["x"], 49000) << "mirrored about the component's own Y axis";
  EXPECT_EQ((*pad)["y"], 60000);
  EXPECT_EQ((*pad)["layer"], kMultiLayer);
}

// Objects of one kind share a table: a column only for a field some object has off zero,
// values every object shares given once, handles in runs; the table loads back as it was.
TEST_F(ServerDocument, ObjectsOfAKindShareOneTable) {
  const PcbHandle board = NewBoard(Folder.Path("tracks.pcbdoc"));
  const PcbHandle net = AddNew(board, kPcbObjectNet);
  // Three tracks share the layer and the width, differ in x1 and x2, and leave y1 and y2 at zero.
  // Track 1 has no net.
  for (int i = 0; i < 3; ++i) {
    const PcbHandle track = AddNew(board, kPcbObjectTrack);
    PcbTrackRecord record{};
    QueryTrack(kPcbMessageRead, track, &record);
    record.layer = kBottomLayer;
    record.width = 250;
    record.x1 = i * 1000;
    record.x2 = i * 1000 + 500;
    record.net = i == 1 ? 0 : net;
    QueryTrack(kPcbMessageWrite, track, &record);
    // Track handles s and s+1, the via s+2, then track s+3. The saved handle runs are therefore
    // [s, 2] and [s+3, 1].
    if (i == 1) AddNew(board, kPcbObjectVia);  // the next track's handle is not the next one
  }
  ASSERT_TRUE(SaveBoard(board)) << LastError();
  const std::string first = TTempFolder::Read(Folder.Path("tracks.pcbdoc"));
  const TJson saved = TJson::parse(first);
  const TJson* tracks = nullptr;
  for (const TJson& table : saved["tables"])
    if (table["kindName"] == "track") tracks = &table;
  ASSERT_NE(tracks, nullptr);
  EXPECT_EQ(KeysOf(*tracks, 7), (std::vector<std::string>{"kind", "kindName", "count", "handles",
                                                          "columns", "same", "rows"}));
  EXPECT_EQ((*tracks)["count"], 3);
  // s is read from the file, because handle values depend on what the model has handed out before.
  const uint64_t start = (*tracks)["handles"][0][0].get<uint64_t>();
  EXPECT_EQ((*tracks)["handles"], TJson::parse("[[" + std::to_string(start) + ",2],[" +
                                               std::to_string(start + 3) + ",1]]"));
  EXPECT_EQ((*tracks)["columns"], TJson::parse(R"(["net","x1","x2"])")) << "y1, y2: zero";
  // Layer and width are the same on all three tracks, so they are given once under "same" and get
  // no column. The board's bottom layer is written as 32.
  EXPECT_EQ((*tracks)["same"], TJson::parse(R"({"layer":32,"width":250})"));
  // Track 1 is the middle row: net 0, x1 1000, x2 1500, in the order of "columns".
  EXPECT_EQ((*tracks)["rows"][1], TJson::parse("[0,1000,1500]"));
  // The row must stand on its own line, with a comma after it because more rows follow.
  EXPECT_EQ(first.find("\n[0,1000,1500],\n") != std::string::npos, true) << "a row a line";

  // Folder.Write returns the path of the file it wrote, and the board is loaded from that file.
  const PcbHandle loaded = LoadBoard(Folder.Write("copy.pcbdoc", first));
  ASSERT_NE(loaded, 0u) << LastError();
  ASSERT_TRUE(SaveBoard(loaded)) << LastError();
  EXPECT_EQ(Comparable(TTempFolder::Read(Folder.Path("copy.pcbdoc"))), Comparable(first));
}

// The rows of a table may be formatted on several threads, a chunk of rows at a time: the
// document must be the one a single thread writes, whatever the chunks. The tracks make each
// chunk's survey count: a width all share but one late track, a flag only a late track sets
// (a column no earlier chunk found), a net of another board (written as none), and a layer all
// share; rules of two kinds name different fields.
TEST_F(ServerDocument, TheDocumentIsTheSameFormattedOnAnyNumberOfThreads) {
  const PcbHandle sample = SampleBoard(Folder.Path("sample.pcbdoc"));
  const PcbHandle board = NewBoard(Folder.Path("threads.pcbdoc"));
  const PcbHandle net = AddNew(board, kPcbObjectNet);
  const PcbHandle otherNet = AddNew(sample, kPcbObjectNet);
  // 40 tracks. Every third track has no net; track 25 takes the sample board's net; track 30 alone
  // has width 300; track 37 alone has the keepout flag.
  for (int i = 0; i < 40; ++i) {
    const PcbHandle track = AddNew(board, kPcbObjectTrack);
    PcbTrackRecord record{};
    QueryTrack(kPcbMessageRead, track, &record);
    record.layer = kBottomLayer;
    record.x1 = i * 100;
    record.x2 = i * 100 + 50;
    record.width = i == 30 ? 300 : 250;
    record.flags = i == 37 ? kPcbFlagKeepout : 0;
    record.net = i == 25 ? otherNet : i % 3 == 0 ? 0 : net;
    QueryTrack(kPcbMessageWrite, track, &record);
  }
  for (const char* name : {"R1", "R2", "C7"}) {
    const PcbHandle component = AddNew(board, kPcbObjectComponent);
    PcbComponentRecord placed{};
    QueryComponent(kPcbMessageRead, component, &placed);
    PcbTextRecord designator{};
    QueryText(kPcbMessageRead, placed.designatorText, &designator);
    designator.text = {};
    designator.text.length = static_cast<uint8_t>(std::strlen(name));
    std::memcpy(designator.text.text, name, designator.text.length);
    QueryText(kPcbMessageWrite, placed.designatorText, &designator);
  }
  // One thread, with chunks of 2^20 rows: every table here fits in one chunk, so this is the
  // single-thread document.
  const std::string single = BoardDocumentText(Model(), BoardOf(board), {1, std::size_t{1} << 20});
  const TJson document = TJson::parse(single);
  const TJson* tracks = nullptr;
  for (const TJson& table : document["tables"])
    if (table["kindName"] == "track") tracks = &table;
  ASSERT_NE(tracks, nullptr);
  EXPECT_EQ((*tracks)["columns"], TJson::parse(R"(["net","keepout","x1","x2","width"])"));
  EXPECT_EQ((*tracks)["same"], TJson::parse(R"({"layer":32})"));
  // Row 25: the other board's net is written as 0, then keepout false, x1 2500, x2 2550 and width
  // 250.
  EXPECT_EQ((*tracks)["rows"][25], TJson::parse("[0,false,2500,2550,250]")) << "another board's net";
  EXPECT_NE(single.find(R"("C7")"), std::string::npos) << "designators";

  // Pairs of thread count and rows per chunk. Chunks of 1, 7 rows that do not divide 40, more
  // threads than needed, and 4096, one chunk for everything.
  const std::vector<standin::TTableFormatting> formattings = {
      {2, 1}, {2, 2}, {2, 3}, {2, 7}, {3, 4}, {8, 1}, {2, 4096}};
  // The sample board takes part too, for its rules of two kinds that name different fields.
  for (const PcbHandle saved : {board, sample}) {
    const std::string reference =
        BoardDocumentText(Model(), BoardOf(saved), {1, std::size_t{1} << 20});
    for (const standin::TTableFormatting& formatting : formattings)
      EXPECT_EQ(BoardDocumentText(Model(), BoardOf(saved), formatting), reference)
          << formatting.Threads << " threads, chunks of " << formatting.ChunkRows << " rows";
    ASSERT_TRUE(SaveBoard(saved)) << LastError();
    // SaveBoard must write exactly the single-thread text to the board's file.
    EXPECT_EQ(TTempFolder::Read(BoardOf(saved).FileName()), reference) << "as saved";
  }
}

TEST_F(ServerDocument, AnEmptyFileIsAnEmptyBoard) {
  // A file of zero bytes loads as a new, empty board rather than being refused.
  const PcbHandle board = LoadBoard(Folder.Write("empty.pcbdoc", ""));
  ASSERT_NE(board, 0u) << LastError();
  EXPECT_EQ(BoardOf(board).Index().Count(), 0u);
  EXPECT_FALSE(BoardOf(board).Modified());
  PcbLayerRecord top{};
  QueryLayer(kPcbMessageRead, kTopLayer, board, &top);
  // The new board's stack runs from the top layer straight to the bottom layer.
  EXPECT_EQ(top.next, kBottomLayer);
}

// Each case changes a good document; loading it must fail with the problem named. The changes
// to objects are made to their records, and tried in both forms of the document.
TEST_F(ServerDocument, BadDocumentsAreRefusedWithoutLoadingOrWritingAnything) {
  // The sample board, saved once; every case below edits this text.
  const PcbHandle sample = SampleBoard(Folder.Path("good.pcbdoc"));
  ASSERT_TRUE(SaveBoard(sample));
  const std::string good = TTempFolder::Read(Folder.Path("good.pcbdoc"));
  // Parses the good document, applies the edit, and writes it out again with indent 1.
  const auto edited = [&](const std::function<void(TJson&)>& edit) {
    TJson document = TJson::parse(good);
    edit(document);
    return document.dump(1);
  };
  // The first record or table of that kind. If there is none, it throws, and the test fails on the
  // exception.
  const auto object = [](TJson& document, const char* kindName) -> TJson& {
    for (TJson& entry : document["objects"])
      if (entry["kindName"] == kindName) return entry;
    throw std::runtime_error("no such object");
  };
  const auto table = [](TJson& document, const char* kindName) -> TJson& {
    for (TJson& entry : document["tables"])
      if (entry["kindName"] == kindName) return entry;
    throw std::runtime_error("no such table");
  };
  struct TCase {
    std::string Name;
    std::string Text;
    const char* Problem;
  };
  // Each case holds a name for the trace, the file text, and a piece of text the error must
  // contain.
  std::vector<TCase> cases = {
      {"not JSON", "hello", "is not valid JSON"},
      {"cut short", good.substr(0, good.size() / 2), "is not valid JSON"},
      {"not an object", "[1, 2]", "no JSON object"},
      {"another format", edited([](TJson& d) { d["format"] = "sch"; }), "not a board document"},
      {"newer version", edited([](TJson& d) { d["version"] = 3; }), "newer version"},
      {"no version", edited([](TJson& d) { d.erase("version"); }), "\"version\" is missing"},
      {"81 layers", edited([](TJson& d) { d["layers"].erase(0); }), "must have 82 entries"},
      {"no tables", edited([](TJson& d) { d.erase("tables"); }), "\"tables\" is missing"},
      {"objects in version 2", edited([](TJson& d) { d["objects"] = TJson::array(); }),
       "\"objects\" does not belong to a version 2 document"},
      {"row shorter than the columns",
       edited([&](TJson& d) { table(d, "track")["rows"][0].erase(0); }), "cells for"},
      {"a column name fewer", edited([&](TJson& d) { table(d, "pad")["columns"].erase(0); }),
       "cells for"},
      {"fewer rows than the count",
       edited([&](TJson& d) {
         // The count grows by one and a handle run of length 1 is added, so handles and count
         // agree while one row is missing.
         TJson& pads = table(d, "pad");
         pads["count"] = pads["count"].get<int>() + 1;
         pads["handles"].push_back({999990, 1});
       }),
       "rows for a count of"},
      {"fewer handles than the count",
       edited([&](TJson& d) { table(d, "track")["handles"] = TJson::array(); }),
       "gives 0 handles for 1 rows"},
      {"handle run beyond 32 bits",
       edited([&](TJson& d) { table(d, "track")["handles"][0] = {4294967295LL, 2}; }),
       "outside the handles"},
      {"a field in the columns and in same",
       edited([&](TJson& d) { table(d, "via")["same"]["layer"] = 1; }), "given twice"},
      {"a column named handle",
       edited([&](TJson& d) { table(d, "track")["columns"][0] = "handle"; }), "given twice"},
      {"rows that are no list", edited([&](TJson& d) { table(d, "track")["rows"] = 5; }),
       "\"rows\" is not a list"},
      {"a column that is no name",
       edited([&](TJson& d) { table(d, "track")["columns"][0] = 1; }), "not a name"},
      {"a field two groups deep",
       edited([&](TJson& d) { table(d, "pad")["columns"][0] = "a.b.c"; }), "not a field name"},
      {"a table that is no object", edited([&](TJson& d) { d["tables"].push_back(1); }),
       "is not an object"},
  };
  // Changes to records, in version 1 and in version 2 form.
  const auto recordCase = [&](const char* name, const std::function<void(TJson&)>& edit,
                              const char* problem, bool alsoInTables = true) {
    // Every record case is tried as version 1. When alsoInTables is true, it is also tried after
    // conversion to version 2 tables.
    TJson records = AsVersion1(TJson::parse(good));
    edit(records);
    cases.push_back({std::string(name) + " (version 1)", records.dump(1), problem});
    if (alsoInTables) cases.push_back({std::string(name) + " (version 2)",
                                       AsVersion2(records).dump(1), problem});
  };
  recordCase("unknown kind", [&](TJson& d) { object(d, "fill")["kind"] = 23; },
             "field \"kind\" is not a kind of object (23)");
  recordCase("kind name of another kind", [&](TJson& d) { object(d, "fill")["kindName"] = "track"; },
             "does not name kind");
  // In tables, the handles and the kind belong to the table rather than to each row, so these
  // cases have only a version 1 form.
  recordCase("missing handle", [&](TJson& d) { object(d, "track").erase("handle"); },
             "(track): field \"handle\" is missing", false);
  recordCase("missing kind", [&](TJson& d) { object(d, "track").erase("kind"); },
             "field \"kind\" is missing", false);
  recordCase("text for a number", [&](TJson& d) { object(d, "track")["x1"] = "ten"; },
             "field \"x1\" is not an integer");
  recordCase("number out of range", [&](TJson& d) { object(d, "track")["x1"] = 1LL << 40; },
             "field \"x1\" is out of range");
  recordCase("layer beyond 82", [&](TJson& d) { object(d, "track")["layer"] = 83; },
             "field \"layer\" is out of range");
  recordCase("dangling container", [&](TJson& d) { object(d, "pad")["container"] = 999999; },
             "container 999999 is not a component");
  recordCase("a component holding a net",
             [&](TJson& d) { object(d, "net")["container"] = object(d, "component")["handle"]; },
             "a component cannot hold it");
  recordCase("dangling net", [&](TJson& d) { object(d, "track")["net"] = 999999; },
             "net 999999 is not a net");
  recordCase("net naming a track",
             [&](TJson& d) { object(d, "pad")["net"] = object(d, "track")["handle"]; },
             "is not a net");
  recordCase("handle used twice",
             [&](TJson& d) { object(d, "fill")["handle"] = object(d, "via")["handle"]; },
             "is used twice");
  recordCase("dangling designator",
             [&](TJson& d) { object(d, "component")["designatorText"] = 999999; },
             "text 999999 is not a text of the component");
  recordCase("dangling board outline", [](TJson& d) { d["board"]["boardOutline"] = 999999; },
             "\"boardOutline\" does not name the board outline");
  recordCase("component on a mid layer", [&](TJson& d) { object(d, "component")["layer"] = 5; },
             "neither TopLayer");
  recordCase("outline beyond its capacity",
             [&](TJson& d) {
               object(d, "polygon")["outline"] = TJson::array();
               // 5002 points, one more than the 5001 the error allows.
               for (int i = 0; i < 5002; ++i) object(d, "polygon")["outline"].push_back({i, i});
             },
             "more than 5001 points");
  recordCase("character beyond one byte", [&](TJson& d) { object(d, "net")["name"] = "\u0100"; },
             "beyond U+00FF");
  recordCase("name beyond 255 bytes",
             [&](TJson& d) { object(d, "net")["name"] = std::string(256, 'n'); },
             "longer than 255 bytes");
  recordCase("embedded data beyond 4095 bytes",
             [&](TJson& d) { object(d, "embedded")["data"] = std::string(4096, 'd'); },
             "longer than 4095 bytes");
  recordCase("no objects", [](TJson& d) { d.erase("objects"); }, "\"objects\" is missing", false);
  recordCase("rule of an unknown kind", [&](TJson& d) { object(d, "rule")["ruleKind"] = 60; },
             "field \"ruleKind\" is out of range");
  // The object count before any load attempt. A load that fails partway must not leave objects
  // behind.
  const std::size_t objects = Model().ObjectCount();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case overwrites the same bad.pcbdoc, so the folder holds only two files at the end.
    const std::string path = Folder.Write("bad.pcbdoc", c.Text);
    EXPECT_EQ(LoadBoard(path), 0u);
    const std::string error = LastError();
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(c.Problem), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
    EXPECT_EQ(TTempFolder::Read(path), c.Text) << "the file stays as it was";
    // No board is left registered under the bad file's name.
    EXPECT_EQ(standin::BoardHandleFromFileName(path), 0u) << "no document stays open";
    EXPECT_EQ(Model().ObjectCount(), objects) << "nothing half-loaded";
  }
  EXPECT_EQ(LoadBoard(Folder.Path("missing.pcbdoc")), 0u);
  EXPECT_NE(LastError().find(Folder.Path("missing.pcbdoc")), std::string::npos);
  // Neither the failed loads nor the missing file left any other file in the folder.
  EXPECT_EQ(Folder.FileNames(), (std::vector<std::string>{"bad.pcbdoc", "good.pcbdoc"}));
}

// Every prefix of a document that is cut before its end is refused cleanly.
TEST_F(ServerDocument, EveryTruncationOfADocumentIsRefused) {
  // A small board keeps the number of prefixes to try, and loads of them, modest.
  const PcbHandle board = NewBoard(Folder.Path("small.pcbdoc"));
  const PcbHandle component = AddNew(board, kPcbObjectComponent);
  AddNew(component, kPcbObjectPad);
  const PcbHandle rule = CreateRuleObject(kRuleClearance);
  AddObjectToContainer(board, rule);
  ASSERT_TRUE(SaveBoard(board));
  const std::string text = TTempFolder::Read(Folder.Path("small.pcbdoc"));
  // Prefixes end before the last '}', so each one is short of the full document. Length 0 is not
  // tried, because an empty file loads as an empty board.
  const std::size_t end = text.rfind('}');
  const std::size_t objects = Model().ObjectCount();
  // The first and last 200 lengths go one byte at a time, those in between 13 at a time. For end
  // 1000 that is 1 to 200, then 213, 226 and so on up to 811, then one by one to 1000.
  for (std::size_t length = 1; length <= end;
       length += length < 200 || end - length < 200 ? 1 : 13) {
    const std::string path = Folder.Write("cut.pcbdoc", text.substr(0, length));
    ASSERT_EQ(LoadBoard(path), 0u) << length;
  }
  EXPECT_EQ(Model().ObjectCount(), objects);
}

// A field the document leaves out is zero, also where a new board or object starts off with
// another value (the layers' copper thickness and dielectric).
TEST_F(ServerDocument, AFieldLeftOutReadsAsZeroNotAsTheDefault) {
  const PcbHandle board = NewBoard(Folder.Path("zero.pcbdoc"));
  PcbLayerRecord top{};
  QueryLayer(kPcbMessageRead, kTopLayer, board, &top);
  // The new board's top layer has a copper thickness other than zero, so leaving the field out
  // must be told apart from the default.
  ASSERT_NE(top.copperThickness, 0);
  top.copperThickness = 0;
  QueryLayer(kPcbMessageWrite, kTopLayer, board, &top);
  PcbDielectricRecord dielectric{};
  // Writes an all-zero dielectric record, which the document leaves out as one group.
  QueryLayerDielectric(kPcbMessageWrite, kTopLayer, board, &dielectric);
  ASSERT_TRUE(SaveBoard(board));
  const TJson document = ReadJson(Folder.Path("zero.pcbdoc"));
  EXPECT_EQ(FieldOr(document["layers"][0], "copperThickness"), nullptr);
  EXPECT_EQ(FieldOr(document["layers"][0], "dielectric"), nullptr) << "an all-zero group";
  CloseBoard(board);

  const PcbHandle loaded = LoadBoard(Folder.Path("zero.pcbdoc"));
  ASSERT_NE(loaded, 0u) << LastError();
  PcbLayerRecord read{};
  QueryLayer(kPcbMessageRead, kTopLayer, loaded, &read);
  EXPECT_EQ(read.copperThickness, 0);
  PcbDielectricRecord readDielectric{};
  QueryLayerDielectric(kPcbMessageRead, kTopLayer, loaded, &readDielectric);
  EXPECT_EQ(readDielectric.height, 0);
  EXPECT_EQ(readDielectric.dielectricConstant, 0.0);
  EXPECT_EQ(readDielectric.material.length, 0);
  PcbLayerRecord second{};
  QueryLayer(kPcbMessageRead, 2, loaded, &second);
  // Layer 2 keeps the copper thickness the new board gave it, 14000, written out and read back.
  EXPECT_EQ(second.copperThickness, 14000) << "the other layers as saved";
}

// The document as the writer would leave it: every field at zero left out (numbers, false,
// empty texts, all-zero lists and groups), list entries and the fields every entry has kept.
TJson WithoutZeros(const TJson& value, bool entry = false) {
  // The items of a list are never dropped. Objects inside a list are entries, and keep their
  // handle, kind, kindName and container even at zero.
  if (value.is_array()) {
    TJson list = TJson::array();
    for (const TJson& item : value) list.push_back(WithoutZeros(item, item.is_object()));
    return list;
  }
  if (!value.is_object()) return value;
  TJson object = TJson::object();
  for (auto member = value.begin(); member != value.end(); ++member) {
    // Members are cleaned first, so a group that only held zeros becomes empty and is left out as
    // well.
    const TJson kept = WithoutZeros(*member);
    const bool always = entry && (member.key() == "handle" || member.key() == "kind" ||
                                  member.key() == "kindName" || member.key() == "container");
    // The test treats as zero a number that is 0, false, an empty string, an empty list, group or
    // null, and a list that holds only numeric zeros. For an entry,
    // {"container":0,"x":0,"layers":[0,0]} becomes {"container":0}.
    const bool zero =
        kept == 0 || kept == false || kept == "" || kept.empty() ||
        (kept.is_array() && std::all_of(kept.begin(), kept.end(), [](const TJson& item) {
           return item.is_number() && item == 0;
         }));
    if (always || !zero) object[member.key()] = kept;
  }
  return object;
}

// Documents of this version written with every field (as earlier versions of the host did)
// still load, and saving the board gives the same document without its zeros.
TEST_F(ServerDocument, ADocumentWrittenWithEveryFieldLoads) {
  // A fixture in version 1 form that writes every field, zeros included.
  const std::string full = TTempFolder::Read(FixturesDir() + "/boards/written_in_full.pcbdoc");
  const PcbHandle board = LoadBoard(Folder.Write("full.pcbdoc", full));
  ASSERT_NE(board, 0u) << LastError();
  // Each record of the fixture becomes one object of the board.
  EXPECT_EQ(BoardOf(board).Index().Count(), TJson::parse(full)["objects"].size());
  ASSERT_TRUE(SaveBoard(board));
  const std::string compact = TTempFolder::Read(Folder.Path("full.pcbdoc"));
  // Dropping the zeros on save must make the document shorter.
  EXPECT_LT(compact.size(), full.size());
  EXPECT_EQ(Comparable(compact), Comparable(WithoutZeros(TJson::parse(full)).dump()));
}

// A document the host wrote in version 1 (the blinker example as imported then) loads, and
// saving it gives every object back in version 2, field by field and in the same order.
TEST_F(ServerDocument, AVersion1DocumentSavesAsVersion2WithEveryObjectAsItWas) {
  const std::string listed =
      TTempFolder::Read(FixturesDir() + "/boards/blinker_version1.pcbdoc");
  const PcbHandle board = LoadBoard(Folder.Write("blinker.pcbdoc", listed));
  ASSERT_NE(board, 0u) << LastError();
  ASSERT_TRUE(SaveBoard(board)) << LastError();
  const std::string tabled = TTempFolder::Read(Folder.Path("blinker.pcbdoc"));
  EXPECT_EQ(TJson::parse(tabled)["version"], 2);
  // Saving in version 2 keeps every object: as many records as the version 1 file listed.
  EXPECT_EQ(RecordsOf(TJson::parse(tabled)).size(), TJson::parse(listed)["objects"].size());
  EXPECT_EQ(Comparable(tabled), Comparable(listed));
  // Tables take less text than one record per object.
  EXPECT_LT(tabled.size(), listed.size());
}

// Byte strings of every byte, escapes and numbers at their limits come back as they were.
TEST_F(ServerDocument, NamesOfEveryByteAndExtremeNumbersSurviveASaveAndALoad) {
  const PcbHandle board = NewBoard(Folder.Path("bytes.pcbdoc"));
  const PcbHandle net = AddNew(board, kPcbObjectNet);
  PcbNetRecord netRecord{};
  // Quotes, a backslash, a tab and a newline that JSON must escape, followed by bytes 0x7F, 0x80
  // and 0xFF.
  netRecord.name = Short("\"quoted\" \\ back\tslash\n" + std::string("\x7F\x80\xFF", 3));
  QueryNet(kPcbMessageWrite, net, &netRecord);
  const PcbHandle track = AddNew(board, kPcbObjectTrack);
  // The values sit at their type limits: aux16 at UINT16_MAX, aux32 at UINT32_MAX, two reserved
  // fields at INT32_MIN and INT32_MAX, and coordinates of plus and minus two billion.
  PcbTrackRecord trackRecord{0, UINT16_MAX, kTopLayer, 0, 1, UINT32_MAX, -2000000000, 2000000000,
                             -1, 1, 5, -6, INT32_MIN, INT32_MAX};
  QueryTrack(kPcbMessageWrite, track, &trackRecord);
  const PcbHandle arc = AddNew(board, kPcbObjectArc);
  // Angles that come back equal only if the writer prints enough digits for the double to read
  // back exactly.
  PcbArcRecord arcRecord{0, 0, kTopLayer, 0, 0, 0, 0, 0, 500, 0.1, 123.45678901234567, 10, 0};
  QueryArc(kPcbMessageWrite, arc, &arcRecord);
  ASSERT_TRUE(SaveBoard(board));
  // The board is closed before the load, so every value checked below comes from the file.
  CloseBoard(board);
  const PcbHandle loaded = LoadBoard(Folder.Path("bytes.pcbdoc"));
  ASSERT_NE(loaded, 0u) << LastError();
  // The first object of a kind on the loaded board; the iterator is destroyed before the handle is
  // used.
  const auto first = [&](uint8_t kind) {
    const PcbHandle iterator = CreateIterator(loaded, kind, kPcbIterateDefault, 0);
    const PcbHandle found = GetFirstObject(iterator);
    DestroyIterator(iterator);
    return found;
  };
  PcbNetRecord readNet{};
  QueryNet(kPcbMessageRead, first(kPcbObjectNet), &readNet);
  EXPECT_EQ(std::string(readNet.name.text, readNet.name.length),
            std::string(netRecord.name.text, netRecord.name.length));
  PcbTrackRecord readTrack{};
  QueryTrack(kPcbMessageRead, first(kPcbObjectTrack), &readTrack);
  EXPECT_EQ(readTrack.aux16, UINT16_MAX);
  EXPECT_EQ(readTrack.aux32, UINT32_MAX);
  EXPECT_EQ(readTrack.x1, -2000000000);
  EXPECT_EQ(readTrack.y1, 2000000000);
  EXPECT_EQ(readTrack.x2, -1);
  EXPECT_EQ(readTrack.reserved1, -6);
  EXPECT_EQ(readTrack.reserved2, INT32_MIN);
  EXPECT_EQ(readTrack.reserved3, INT32_MAX);
  PcbArcRecord readArc{};
  QueryArc(kPcbMessageRead, first(kPcbObjectArc), &readArc);
  // Exact equality of doubles, so any rounding in writing or reading fails the test.
  EXPECT_EQ(readArc.startAngle, 0.1);
  EXPECT_EQ(readArc.endAngle, 123.45678901234567);
}

}  // namespace
