// The objects of a board by net and kind. Net handles are looked up in a table of pages indexed
// by the handle itself (nets are few and their handles close together), each net holding a
// set per kind it carries: a few kinds a net, searched in turn. No hashing per object filed.
// Objects come in on nets in no useful order (a pad, a wire, each on another net), so each
// filing would wait on memory a few times over; filings are held back in a small batch
// instead, and the batch filed in steps, each step bringing the memory of the next toward the
// cache for every filing before any waits on it. Every query and removal files the batch first.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/PcbApi.h"
#include "server/HandleSet.h"

namespace standin {

class TNetIndex {
public:
  TNetIndex() = default;
  TNetIndex(const TNetIndex&) = delete;
  TNetIndex& operator=(const TNetIndex&) = delete;

  void Insert(PcbHandle net, uint8_t kind, PcbHandle handle);
  void Erase(PcbHandle net, uint8_t kind, PcbHandle handle);
  // Null when the net never carried an object of the kind. Files what is held back: not to be
  // called by two threads at once.
  const THandleSet* Find(PcbHandle net, uint8_t kind) const;

private:
  struct TKindSet {
    uint8_t Kind = 0;
    THandleSet Handles;
  };
  using TNetSets = std::vector<TKindSet>;
  static constexpr unsigned kPageBits = 10;
  static constexpr std::size_t kSlotMask = (std::size_t{1} << kPageBits) - 1;
  using TPage = std::array<TNetSets, std::size_t{1} << kPageBits>;

  struct TFiling {
    PcbHandle Net = 0;
    PcbHandle Handle = 0;
    uint8_t Kind = 0;
  };
  static constexpr std::size_t kBatchSize = 256;

  const TNetSets* SetsOf(PcbHandle net) const;
  TNetSets& SetsToFill(PcbHandle net);
  THandleSet& SetToFill(PcbHandle net, uint8_t kind);
  void FileBatch();

  std::vector<std::unique_ptr<TPage>> FPages;
  std::array<TFiling, kBatchSize> FBatch;
  std::size_t FBatchCount = 0;
  // The set filled last: the primitives of a wire come one after another.
  PcbHandle FLastNet = 0;
  uint8_t FLastKind = 0;
  THandleSet* FLastSet = nullptr;
};

}  // namespace standin
