/*
 * Turns codes into display names and builds pieces of Specctra and query text: quoted names,
 * parenthesized and apostrophe-wrapped texts, joined conditions, hexadecimal handles and single
 * parameters of short parameter texts. Quoting follows the quote character of the translation
 * state unless a caller passes one.
 */
#include "model/base/SpecctraText.h"

#include <cstdio>

#include "common/AsciiText.h"
#include "rtl/Parameters.h"
#include "rtl/TranslationState.h"

std::string ShapeKindName(int kind) {
  switch (kind) {
    case 0: return "Filled Polygon Shape";
    case 1: return "Rectangular Shape";
    case 2: return "Circular Shape";
    case 3: return "Polyline Shape";
    case 4: return "Quarter Arc Shape";
    default: return "ERROR: Unknown Specctra shape type.";
  }
}

void SideName(int side, std::string& text) {
  switch (side) {
    case 0: text = "Front Side"; break;
    case 1: text = "Back Side"; break;
    case 2: text = "Both Sides"; break;
    default: break;
  }
}

bool IsGenericLayerName(std::string_view name) {
  return SameTextIgnoringCase(name, "SIGNAL") || SameTextIgnoringCase(name, "POWER") ||
         SameTextIgnoringCase(name, "PCB");
}

// Eight hex digits and the terminator fit in the buffer, so %X is never cut off; for example 255
// gives "FF" and 0 gives "0".
std::string HandleToHex(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", value);
  return text;
}

std::string GetShortParameter(std::string_view text, std::string_view name) {
  std::string value;
  GetParameterValue(CutText(text), name, value);
  return value;
}

// The text is cut again after the change, since setting a value can lengthen it past the short
// limit.
void SetShortParameter(std::string& text, std::string_view name, std::string_view value) {
  text = CutText(text);
  SetParameterValue(text, name, value);
  text = CutText(text);
}

std::string QuoteName(std::string_view name) {
  return QuoteName(name, TranslationState().QuoteChar);
}

std::string QuoteName(std::string_view name, char quoteChar) {
  // Bytes that end a word, besides the quote character itself.
  constexpr std::string_view kWordEnds = "() \t\r\n';";
  // With the apostrophe as quote: abc stays abc, a b becomes 'a b', it's becomes 'it\'s'; with a
  // double quote, it's becomes "it's" and the apostrophe needs no escape.
  if (!name.empty() && name.find_first_of(kWordEnds) == std::string_view::npos &&
      name.find(quoteChar) == std::string_view::npos)
    return std::string(name);
  std::string quoted(1, quoteChar);
  for (const char c : name) {
    if (c == quoteChar) quoted += '\\';
    quoted += c;
  }
  quoted += quoteChar;
  return quoted;
}

std::string Apostrophes(std::string_view text) { return "'" + std::string(text) + "'"; }
std::string Parenthesize(std::string_view text) { return "(" + std::string(text) + ")"; }
std::string ApostrophesInParentheses(std::string_view text) {
  return Parenthesize(Apostrophes(text));
}

// Lets a caller fold conditions starting from an empty text: ("", OR, A) gives A, then (A, OR, B)
// gives A OR B.
std::string JoinWith(std::string_view left, std::string_view op, std::string_view right) {
  if (left.empty()) return std::string(right);
  return std::string(left) + " " + std::string(op) + " " + std::string(right);
}
