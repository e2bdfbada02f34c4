/*
 * Nets share one run-wide pin map from the translation state: they claim pins as they load, and
 * the first claim stands. Releasing removes only entries that still point at the releasing net, or
 * every entry of one owning network in a single pass.
 */
#include "model/network/PinNets.h"

#include "model/network/SpecctraNet.h"
#include "rtl/TranslationState.h"

TSpecctraNet* PinNetOf(std::string_view pin) {
  TSpecctraObject* const* net = TranslationState().PinNets.Find(pin);
  return net ? static_cast<TSpecctraNet*>(*net) : nullptr;
}

void PrefetchPinNets(std::span<const std::string> pins) {
  const auto& pinNets = TranslationState().PinNets;
  for (const std::string& pin : pins) pinNets.Prefetch(pin, 0);
  for (const std::string& pin : pins) pinNets.Prefetch(pin, 1);
}

int PinRole(const TSpecctraNet& net, std::string_view pin) {
  // Source is checked first, so a pin in both the source and load lists gets 2.
  if (net.ListHolds(TNetPinList::Source, pin)) return 2;
  if (net.ListHolds(TNetPinList::Load, pin)) return 0;
  if (net.ListHolds(TNetPinList::Terminator, pin)) return 1;
  return 0;
}

bool ClaimPinForNet(std::string_view pin, TSpecctraNet& net) {
  // TryEmplace leaves an existing entry alone, so a pin listed by two nets stays with the first.
  return TranslationState().PinNets.TryEmplace(pin, &net);
}

void ClaimPinsForNet(std::span<const std::string> pins, TSpecctraNet& net) {
  PrefetchPinNets(pins);
  for (const std::string& pin : pins) ClaimPinForNet(pin, net);
}

void ReleasePinOfNet(std::string_view pin, const TSpecctraNet& net) {
  TranslationState().PinNets.EraseIfValue(pin, const_cast<TSpecctraNet*>(&net));
}

void ReleasePinsOfNetwork(const TSpecctraObject& network) {
  TranslationState().PinNets.EraseValuesIf(
      [&](const TSpecctraObject* net) { return net->Owner() == &network; });
}
