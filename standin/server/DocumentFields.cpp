/*
 * Converts fixed-size byte fields to and from uppercase hex, and reads or writes the named fields
 * of a board document, with the reader turning each malformed value into an EBoardDocument error
 * that names where it was found. A TFieldReader works on a JSON object, or first on a table row
 * through a TRowFieldFinder, falling back to the whole record when the row lacks a field. Child
 * readers keep a pointer to their parent and a field name and position, so the error path is only
 * built when a failure is thrown. Missing fields mostly read as zero, false or empty.
 */
#include "server/DocumentFields.h"

#include <algorithm>

#include "common/AsciiText.h"

namespace standin {
namespace {

// Accepts upper and lower case letters; -1 marks any non-hex character so BytesOfHex can reject
// it.
int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char upper = AsciiUpper(c);
  if (upper >= 'A' && upper <= 'F') return upper - 'A' + 10;
  return -1;
}

// Plain ASCII text is its own bytes.
bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

// Trailing zero bytes are left out, so {0x1F, 0xA0, 0x00, 0x00} gives "1FA0"; BytesOfHex
// zero-fills the buffer first, so that text reads back as the same four bytes.
std::string HexOfBytes(const uint8_t* bytes, std::size_t size) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  while (size > 0 && bytes[size - 1] == 0) --size;
  std::string hex;
  hex.reserve(size * 2);
  for (std::size_t i = 0; i < size; ++i) {
    hex += kDigits[bytes[i] >> 4];
    hex += kDigits[bytes[i] & 0x0F];
  }
  return hex;
}

bool BytesOfHex(std::string_view hex, uint8_t* bytes, std::size_t size) {
  // Rejects an odd digit count or more bytes than the buffer holds; a shorter text is allowed
  // because the rest stays zero.
  if (hex.size() % 2 != 0 || hex.size() / 2 > size) return false;
  std::fill(bytes, bytes + size, uint8_t{0});
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexDigitValue(hex[i]);
    const int low = HexDigitValue(hex[i + 1]);
    // On a bad digit the bytes before it have already been written, so the buffer is only
    // meaningful when true is returned.
    if (high < 0 || low < 0) return false;
    bytes[i / 2] = static_cast<uint8_t>(high << 4 | low);
  }
  return true;
}

void TFieldWriter::operator()(const char* name, const std::vector<std::string>& texts) {
  // The ordinal advances before the empty check, so it counts fields that are left out as well as
  // written ones.
  ++FOrdinal;
  if (texts.empty()) return;
  if (!Start(name)) return;
  FJson.StartList();
  for (const std::string& text : texts) FJson.Bytes(text);
  FJson.EndList();
}

void TFieldWriter::BytesField(const char* name, std::string_view bytes) {
  ++FOrdinal;
  if (bytes.empty()) return;
  if (!Start(name)) return;
  FJson.Bytes(bytes);
}

TFieldReader::TFieldReader(TJsonValue object, std::string where)
    : FObject(object), FWhere(std::move(where)) {}

TFieldReader::TFieldReader(TJsonValue object, std::function<std::string()> where)
    : FObject(object), FWhereOf(std::move(where)) {}

TFieldReader::TFieldReader(TJsonValue object, const TFieldReader& parent, const char* field,
                           std::size_t position)
    : FObject(object), FParent(&parent), FField(field), FPosition(position) {}

// The list is cleared first, so a missing field leaves it empty rather than holding earlier
// contents; each entry is held to kShortStringMax bytes.
void TFieldReader::operator()(const char* name, std::vector<std::string>& texts) {
  const TJsonValue list = Value(name);
  texts.clear();
  if (!list.Exists()) return;
  if (!list.IsList()) ListFail(name, list);
  for (const TJsonValue entry : list) texts.push_back(TextOf(entry, name, kShortStringMax));
}

TFieldReader::TFieldReader(TRowFieldFinder& row, std::function<std::string()> where)
    : FRow(&row), FWhereOf(std::move(where)) {}

TFieldReader::TFieldReader(TRowFieldFinder& row, uint32_t group, const TFieldReader& parent,
                           const char* field)
    : FRow(&row), FRowGroup(group), FParent(&parent), FField(field) {}

TJsonValue TFieldReader::Value(const char* name) const {
  TJsonValue value;
  if (FRow) {
    // A row answers from its cells; on a miss the reader switches to the whole record for good,
    // and later lookups go straight to the JSON object.
    if (FRow->Find(FRowGroup, name, value)) return value;
    ReadRecord();
  }
  return FObject.Find(name, &FCursor);
}

void TFieldReader::ReadRecord() const {
  // Only the record's own reader asks what a row cannot answer: a group's fields always can.
  FObject = FRow->Record();
  FRow = nullptr;
}

TJsonValue TFieldReader::Field(const char* name) const {
  const TJsonValue value = Value(name);
  if (!value.Exists()) Fail(name, "is missing");
  return value;
}

void TFieldReader::ListFail(const char* name, TJsonValue value) const {
  Fail(name, std::string("is not a list but ") + value.TypeName());
}

std::size_t TFieldReader::ListSize(const char* name) const {
  const TJsonValue list = Value(name);
  if (list.Exists() && !list.IsList()) ListFail(name, list);
  return list.Size();
}

TJsonValue TFieldReader::ListField(const char* name) const {
  const TJsonValue list = Field(name);
  if (!list.IsList()) ListFail(name, list);
  return list;
}

int64_t TFieldReader::Integer(const char* name, int64_t least, int64_t most) const {
  const TJsonValue value = Value(name);
  if (value.Exists()) return IntegerOf(value, name, least, most);
  // A missing field reads as 0 only when 0 lies within the range; with least = 1, for example,
  // absence is an error.
  if (least > 0 || most < 0) Fail(name, "is missing");
  return 0;
}

int64_t TFieldReader::IntegerOf(TJsonValue value, const char* name, int64_t least,
                                int64_t most) const {
  const auto range = [&] {
    return " (" + std::to_string(least) + " to " + std::to_string(most) + ")";
  };
  // An unsigned value is checked against most before the cast, so a number above the signed range
  // is refused rather than read as negative.
  if (value.IsUnsigned()) {
    const uint64_t number = value.Unsigned();
    if (number > static_cast<uint64_t>(most) || static_cast<int64_t>(number) < least)
      Fail(name, "is out of range" + range());
    return static_cast<int64_t>(number);
  }
  if (!value.IsInteger()) Fail(name, std::string("is not an integer but ") + value.TypeName());
  const int64_t number = value.Signed();
  if (number < least || number > most) Fail(name, "is out of range" + range());
  return number;
}

bool TFieldReader::Boolean(const char* name) const {
  const TJsonValue value = Value(name);
  if (!value.Exists()) return false;
  if (!value.IsBoolean())
    Fail(name, std::string("is not true or false but ") + value.TypeName());
  return value.Boolean();
}

double TFieldReader::Real(const char* name) const {
  const TJsonValue value = Value(name);
  return value.Exists() ? RealOf(value, name) : 0.0;
}

double TFieldReader::RealOf(TJsonValue value, const char* name) const {
  if (!value.IsNumber()) Fail(name, std::string("is not a number but ") + value.TypeName());
  const double number = value.Real();
  // Infinities and NaN are refused even when the JSON holds a number.
  if (!std::isfinite(number)) Fail(name, "is not a finite number");
  return number;
}

std::string TFieldReader::Text(const char* name, std::size_t capacity) const {
  const TJsonValue value = Value(name);
  return value.Exists() ? TextOf(value, name, capacity) : std::string();
}

std::string TFieldReader::TextOf(TJsonValue value, const char* name,
                                 std::size_t capacity) const {
  if (!value.IsText()) Fail(name, std::string("is not a text but ") + value.TypeName());
  const std::string_view text = value.Text();
  const bool ascii = IsAscii(text);
  // Non-ASCII text is converted back to bytes, then converted forward again to prove the round
  // trip is exact.
  std::string bytes = ascii ? std::string(text) : DocumentTextToBytes(text);
  // Only characters up to U+00FF are bytes; any other would not come back as it was.
  if (!ascii && BytesToDocumentText(bytes) != text) Fail(name, "holds a character beyond U+00FF");
  // The capacity is measured in bytes after conversion, not in characters of the JSON text.
  if (bytes.size() > capacity) Fail(name, "is longer than " + std::to_string(capacity) + " bytes");
  return bytes;
}

void TFieldReader::Fail(const char* field, const std::string& problem) const {
  Fail("field \"" + std::string(field) + "\" " + problem);
}

void TFieldReader::Fail(const std::string& problem) const {
  const std::string where = Where();
  // A reader with no location gives the bare problem.
  throw EBoardDocument(where.empty() ? problem : where + ": " + problem);
}

std::string TFieldReader::Where() const {
  if (!FParent) return FWhereOf ? FWhereOf() : FWhere;
  // Builds the path outward from the root, e.g. a parent at "objects[3]" with field "pads" and
  // position 1 gives "objects[3].pads[1]"; a root with no location gives just "pads[1]".
  std::string where = FParent->Where(FField);
  if (FPosition != kNoPosition) where += "[" + std::to_string(FPosition) + "]";
  return where;
}

std::string TFieldReader::Where(const char* field) const {
  const std::string where = Where();
  return where.empty() ? std::string(field) : where + "." + field;
}

}  // namespace standin
