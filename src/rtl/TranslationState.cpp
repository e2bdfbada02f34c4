/*
 * Holds the one process-wide translation state and the free-primitive flag; a reset restores every
 * state field's default but leaves the flag as it is.
 */
#include "rtl/TranslationState.h"

#include "rtl/HostUnits.h"

TTranslationState gTranslationState;

void ResetTranslationState() { TranslationState() = TTranslationState{}; }

void AddToBoardOffset(double x, double y) {
  TTranslationState& state = TranslationState();
  // The shift is rounded before it is added, so the stored offset only ever moves by a rounded
  // host value.
  state.BoardOffsetX = RoundToHostUnits(static_cast<double>(state.BoardOffsetX) + RoundToHostUnits(x));
  state.BoardOffsetY = RoundToHostUnits(static_cast<double>(state.BoardOffsetY) + RoundToHostUnits(y));
}

namespace {
bool gFreePrimitiveFlag = false;
}

bool FreePrimitiveFlag() { return gFreePrimitiveFlag; }
void SetFreePrimitiveFlag(bool set) { gFreePrimitiveFlag = set; }
