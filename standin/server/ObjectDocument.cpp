/*
 * Reads and writes one board object as a document record. WriteObjectFields writes the container,
 * a component's designator, the common fields, then the kind's own fields. ReadObjectEntry and
 * ReadObjectRow both hand ReadObject a maker of readers, one over a JSON object and one over a
 * table row, so both forms are checked the same way. ReadObject checks the kind, builds the
 * object, then fills the common fields before the kind's own.
 */
#include "server/ObjectDocument.h"

#include "server/ObjectFactory.h"
#include "server/ObjectKinds.h"
#include "server/RuleObject.h"

namespace standin {
namespace {

template <class V, class C>
void CommonObjectFields(V& v, C& c) {
  v("layer", AsLayer(c.Layer));
  v("net", c.Net);
  v("routed", AsSwitch(c.RoutedState));
  v("keepout", AsFlag(c.Flags, kPcbFlagKeepout));
  v("testPointTop", AsFlag(c.Flags, kPcbFlagTestPointTop));
  v("testPointBottom", AsFlag(c.Flags, kPcbFlagTestPointBottom));
  // Reading "flags" keeps the bits in kNamedFlagBits as the lines above set them and takes the
  // rest from the document, so this must follow those lines.
  v("flags", AsOtherFlags(c.Flags, kNamedFlagBits));
  v("aux16", c.Aux16);
  v("aux32", c.Aux32);
  v("bitField2", c.BitField2);
  v("bitField3", c.BitField3);
}

std::unique_ptr<TBoardObject> NewObjectOfEntry(TFieldReader& reader, uint8_t kind) {
  if (kind != kPcbObjectRule) return NewBoardObject(kind);
  // A rule object needs its rule kind before it exists, so that field is read first, in the range
  // 0 to kRuleKindCount - 1.
  const auto ruleKind = static_cast<uint8_t>(reader.Integer("ruleKind", 0, kRuleKindCount - 1));
  return std::make_unique<TRuleObject>(ruleKind);
}

}  // namespace

void WriteObjectFields(TFieldWriter& writer, const TObjectReferences& references,
                       const TBoardObject& object) {
  // In object mode the container is written even at 0; in row mode it is left out at 0, as any
  // field.
  writer.Always("container", object.ComponentHandle());
  if (object.Kind() == kPcbObjectComponent) {
    const std::string_view designator = references.DesignatorOf(object);
    writer("designator", AsText(designator, 0));
  }
  TCommonFields common = object.Common();
  // The object is not changed. A net not on the board becomes 0, which the writer then leaves out.
  if (common.Net != 0 && !references.IsNetOnBoard(common.Net)) common.Net = 0;
  CommonObjectFields(writer, common);
  object.WriteFields(writer);
}

std::string TLoadedObject::Where() const {
  std::string where = Table == kNotInATable ? "objects[" + std::to_string(Index) + "]"
                                            : "tables[" + std::to_string(Table) + "].rows[" +
                                                  std::to_string(Index) + "]";
  if (Object) where += " (" + std::string(ObjectKindName(Object->Kind())) + ")";
  return where;
}

namespace {

// Reads the object's fields through the readers reader(where) makes, one for its kind and
// one for the rest.
template <class MakeReader>
TLoadedObject ReadObject(TLoadedObject loaded, MakeReader&& makeReader) {
  // The entry's place is only spelled out for an error: most entries never need it.
  TFieldReader head = makeReader([&loaded] { return loaded.Where(); });
  // This makes "kind" required. Integer alone would read an absent kind as 0, which is in range.
  head.Field("kind");
  const auto kind = static_cast<uint8_t>(head.Integer("kind", 0, 255));
  const std::string_view kindName = ObjectKindName(kind);
  if (kindName.empty()) head.Fail("kind", "is not a kind of object (" + std::to_string(kind) + ")");
  if (head.TextOf(head.Field("kindName"), "kindName", 64) != kindName)
    head.Fail("kindName", "does not name kind " + std::to_string(kind) + " (" +
                              std::string(kindName) + ")");
  const struct {
    const TLoadedObject& Loaded;
    std::string_view KindName;
  } place{loaded, kindName};
  TFieldReader reader = makeReader([&place] {
    if (place.Loaded.Object) return place.Loaded.Where();  // names the kind itself
    return place.Loaded.Where() + " (" + std::string(place.KindName) + ")";
  });
  // A least of 1 makes an absent handle an error, since it would read as 0.
  loaded.Handle = static_cast<PcbHandle>(reader.Integer("handle", 1, UINT32_MAX));
  loaded.Container = static_cast<PcbHandle>(reader.Integer("container", 0, UINT32_MAX));
  // The designator is only checked against kPcbEmbeddedDataSize bytes. Its text is dropped here.
  if (kind == kPcbObjectComponent) reader.Text("designator", kPcbEmbeddedDataSize);
  loaded.Object = NewObjectOfEntry(reader, kind);
  CommonObjectFields(reader, loaded.Object->Common());
  loaded.Object->ReadFields(reader);
  return loaded;
}

TLoadedObject PlacedObject(std::size_t index, std::size_t table) {
  TLoadedObject loaded;
  loaded.Index = static_cast<uint32_t>(index);
  loaded.Table = static_cast<uint32_t>(table);
  return loaded;
}

}  // namespace

TLoadedObject ReadObjectEntry(TJsonValue entry, std::size_t index, std::size_t table) {
  TLoadedObject loaded = PlacedObject(index, table);
  // The error has only the place, with no kind, e.g. "objects[3]: is not an object".
  if (!entry.IsObject()) throw EBoardDocument(loaded.Where() + ": is not an object");
  return ReadObject(std::move(loaded), [entry](std::function<std::string()> where) {
    return TFieldReader(entry, std::move(where));
  });
}

TLoadedObject ReadObjectRow(TRowFieldFinder& row, std::size_t index, std::size_t table) {
  return ReadObject(PlacedObject(index, table), [&row](std::function<std::string()> where) {
    return TFieldReader(row, std::move(where));
  });
}

}  // namespace standin
