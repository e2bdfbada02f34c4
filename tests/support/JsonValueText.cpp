/*
 * Writes a value as compact JSON text, recursing into the entries of lists and objects.
 */
#include "support/JsonValueText.h"

std::string JsonValueText(TJsonValue value) {
  switch (value.Type()) {
    case TJsonType::Null: return "null";
    case TJsonType::Boolean: return value.Boolean() ? "true" : "false";
    case TJsonType::Signed: return std::to_string(value.Signed());
    case TJsonType::Unsigned: return std::to_string(value.Unsigned());
    // std::to_string writes six decimals, so 1.5 becomes "1.500000".
    case TJsonType::Real: return std::to_string(value.Real());
    case TJsonType::Text: return "\"" + std::string(value.Text()) + "\"";
    case TJsonType::List:
    case TJsonType::Object: {
      const bool object = value.Type() == TJsonType::Object;
      std::string text = object ? "{" : "[";
      for (const TJsonValue entry : value) {
        // Anything past the opening bracket means an entry is already written, so a comma goes
        // before each entry but the first.
        if (text.size() > 1) text += ",";
        if (object) text += "\"" + std::string(entry.Key()) + "\":";
        text += JsonValueText(entry);
      }
      return text + (object ? "}" : "]");
    }
  }
  return "?";
}
