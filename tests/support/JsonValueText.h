// Compact JSON text of a value read by the board document's streaming reader, members in their
// order: what the tests compare when they check what a reader handed over.
#pragma once

#include <string>

#include "common/JsonRecordReader.h"

std::string JsonValueText(TJsonValue value);
