/*
 * Turns the header's keyword tables into one ordered list of word and id pairs, built once, and
 * feeds that list to a block parser's keyword list.
 */
#include "specctra_io/SpecctraTokens.h"

#include "specctra_io/BlockParser.h"

namespace {

std::vector<TKeywordRegistration> BuildRegistrations() {
  std::vector<TKeywordRegistration> registrations;
  // Ids count from 1 and advance once per table position, so an alias shares its word's id, just
  // as KeywordId computes it.
  int32_t id = 1;
  for (const TKeywordSpelling& spelling : kSpecctraKeywords) {
    registrations.push_back({spelling.Word, id});
    if (!spelling.Alias.empty()) registrations.push_back({spelling.Alias, id});
    ++id;
  }
  id = kFirstClearanceTypeId;
  for (const std::string_view name : kClearanceTypeKeywords) {
    // An empty clearance name registers nothing but still uses up its id.
    if (!name.empty()) registrations.push_back({name, id});
    ++id;
  }
  registrations.push_back({"Area_Smd", KeywordId("area_smd")});
  registrations.push_back({"Via_Via", KeywordId("via_via")});
  id = kFirstAddedKeywordId;
  for (const std::string_view name : kAddedKeywords) registrations.push_back({name, id++});
  return registrations;
}

}  // namespace

const std::vector<TKeywordRegistration>& KeywordRegistrations() {
  // Built on the first call; the function-local static then keeps the list for the rest of the
  // run.
  static const std::vector<TKeywordRegistration> registrations = BuildRegistrations();
  return registrations;
}

void RegisterKeywords(TBlockParser& parser) {
  for (const TKeywordRegistration& registration : KeywordRegistrations())
    parser.AddKeyword(registration.Word, registration.Id);
}
