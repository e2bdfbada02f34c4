/*
 * Looks at the current token without advancing; "12" counts, "1a" or an empty word do not.
 */
#include "model/base/SubnetNumber.h"

#include <algorithm>

#include "specctra_io/SpecctraParser.h"

bool IsSubnetNumber(const TSpecctraParser& parser) {
  if (parser.CurrentId() != tkUnknownWord) return false;
  const std::string_view text = parser.TokenText();
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
