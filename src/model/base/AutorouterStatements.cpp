/*
 * Lists the keywords of autorouter statements without a board counterpart, so that parse loops can
 * pass over them.
 */
#include "model/base/AutorouterStatements.h"

#include "specctra_io/SpecctraTokens.h"

bool IsAutorouterStatement(int32_t keywordId) {
  switch (keywordId) {
    case KeywordId("snap_angle"):
    case KeywordId("autoroute_settings"):
    case KeywordId("generated_by_freeroute"):
    case KeywordId("generated_by_freerouting"):
    case KeywordId("clearance_class"):
    case KeywordId("via_rule"): return true;
    default: return false;
  }
}
