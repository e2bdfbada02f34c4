/*
 * Converts lengths between Specctra units and the host's integer board units, where one mil is
 * 10000 host units. The resolution scale and the board offsets come from the translation state.
 * Reading divides by the scale and then adds the offset; writing subtracts the offset, multiplies
 * by the scale and rounds half to even. Each result read carries flags for an unknown unit and for
 * a value that had to be saturated.
 */
#include "specctra_io/SpecctraUnits.h"

#include "common/NumberFormat.h"
#include "rtl/TranslationState.h"
#include "rtl/HostUnits.h"

namespace {

// The flag is rounded into a variable of its own, not into the result: a byte stored into the
// result and the result then read whole stalls the load until the store is done.
TBoardLength FromHostUnits(double hostUnits, bool unknownUnit) {
  bool saturated = false;
  // RoundToHostUnits sets saturated when it clamps the value, and that flag becomes the result's
  // Saturated.
  const int32_t value = RoundToHostUnits(hostUnits, &saturated);
  return {value, unknownUnit, saturated};
}

TBoardLength Offset(TBoardLength length, int32_t offset) {
  bool saturated = false;
  length.Value = RoundToHostUnits(static_cast<double>(length.Value) + offset, &saturated);
  // Or'ed, so that a saturation met in the conversion is not cleared by an offset that fits.
  length.Saturated = length.Saturated || saturated;
  return length;
}

TBoardLength FromMils(double mils, bool unknownUnit = false) {
  return FromHostUnits(mils * 10000, unknownUnit);
}
TBoardLength FromMillimetres(double millimetres) {
  // One mil is 0.0254 mm, so 1 mm gives 10000 / 0.0254, about 393701 host units.
  return FromHostUnits(millimetres * 10000 / 0.0254, false);
}

}  // namespace

TBoardLength ToBoardLength(TSpecctraUnit unit, double value) {
  const double scale = TranslationState().ResolutionScale;
  switch (unit) {
    // With scale 1, 2 inches is 2000 mils, which gives 20000000 host units.
    case uInch: return FromMils(value * 1000 / scale);
    case uMil: return FromMils(value / scale);
    case uCm: return FromMillimetres(value * 10 / scale);
    case uMm: return FromMillimetres(value / scale);
    case uUm: return FromMillimetres(value / 1000 / scale);
    // Any other unit is read as mils, and the result is flagged as having an unknown unit.
    default: return FromMils(value / scale, true);
  }
}

TBoardLength ToBoardX(TSpecctraUnit unit, double value) {
  return Offset(ToBoardLength(unit, value), TranslationState().BoardOffsetX);
}

TBoardLength ToBoardY(TSpecctraUnit unit, double value) {
  return Offset(ToBoardLength(unit, value), TranslationState().BoardOffsetY);
}

double ToSpecctraLength(int32_t hostValue) {
  return RoundHalfEven(hostValue * TranslationState().ResolutionScale);
}

double ToSpecctraX(int32_t x) {
  return RoundHalfEven((static_cast<double>(x) - TranslationState().BoardOffsetX) *
                       TranslationState().ResolutionScale);
}

double ToSpecctraY(int32_t y) {
  return RoundHalfEven((static_cast<double>(y) - TranslationState().BoardOffsetY) *
                       TranslationState().ResolutionScale);
}

double UnitsPerInch(TSpecctraUnit unit) {
  switch (unit) {
    case uInch: return 1;
    case uCm: return 2.54;
    case uMm: return 25.4;
    case uUm: return 25400;
    // Mils, and every unit not listed above, count 1000 to the inch.
    default: return 1000;
  }
}
