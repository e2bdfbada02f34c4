#include "server/NetIndex.h"

#include <span>

namespace standin {

const TNetIndex::TNetSets* TNetIndex::SetsOf(PcbHandle net) const {
  const std::size_t page = net >> kPageBits;
  return page < FPages.size() && FPages[page] ? &(*FPages[page])[net & kSlotMask] : nullptr;
}

TNetIndex::TNetSets& TNetIndex::SetsToFill(PcbHandle net) {
  const std::size_t page = net >> kPageBits;
  if (page >= FPages.size()) FPages.resize(page + 1);
  if (!FPages[page]) FPages[page] = std::make_unique<TPage>();
  return (*FPages[page])[net & kSlotMask];
}

THandleSet& TNetIndex::SetToFill(PcbHandle net, uint8_t kind) {
  if (net == FLastNet && kind == FLastKind && FLastSet) return *FLastSet;
  TNetSets& sets = SetsToFill(net);
  THandleSet* found = nullptr;
  for (TKindSet& set : sets)
    if (set.Kind == kind) found = &set.Handles;
  if (!found) {
    sets.push_back({kind, {}});  // may move the net's other sets: the set kept last is replaced
    found = &sets.back().Handles;
  }
  FLastNet = net;
  FLastKind = kind;
  FLastSet = found;
  return *found;
}

void TNetIndex::Insert(PcbHandle net, uint8_t kind, PcbHandle handle) {
  // The set filled last is at hand: the primitives of a wire come one after another.
  if (FBatchCount == 0 && net == FLastNet && kind == FLastKind && FLastSet)
    return static_cast<void>(FLastSet->Insert(handle));
  FBatch[FBatchCount++] = {net, handle, kind};
  if (FBatchCount == kBatchSize) FileBatch();
}

// Each step reads what the one before brought in and asks for what the next reads: the net's
// entry, its kinds' sets, the set's last block, that block's end.
void TNetIndex::FileBatch() {
  const std::span<const TFiling> batch(FBatch.data(), FBatchCount);
  for (const TFiling& filing : batch) __builtin_prefetch(&SetsToFill(filing.Net));
  for (const TFiling& filing : batch) __builtin_prefetch(SetsToFill(filing.Net).data());
  for (const TFiling& filing : batch) SetToFill(filing.Net, filing.Kind).PrefetchAppend(0);
  for (const TFiling& filing : batch) SetToFill(filing.Net, filing.Kind).PrefetchAppend(1);
  for (const TFiling& filing : batch) SetToFill(filing.Net, filing.Kind).Insert(filing.Handle);
  FBatchCount = 0;
}

void TNetIndex::Erase(PcbHandle net, uint8_t kind, PcbHandle handle) {
  if (FBatchCount > 0) FileBatch();
  const std::size_t page = net >> kPageBits;
  if (page >= FPages.size() || !FPages[page]) return;
  for (TKindSet& set : (*FPages[page])[net & kSlotMask])
    if (set.Kind == kind) set.Handles.Erase(handle);
}

const THandleSet* TNetIndex::Find(PcbHandle net, uint8_t kind) const {
  // Filing what is held back changes no answer, only where the index keeps it.
  if (FBatchCount > 0) const_cast<TNetIndex*>(this)->FileBatch();
  if (const TNetSets* sets = SetsOf(net))
    for (const TKindSet& set : *sets)
      if (set.Kind == kind) return &set.Handles;
  return nullptr;
}

}  // namespace standin
