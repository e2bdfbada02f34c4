// A value on cache lines of its own. Objects that different threads write at the same time
// (each its own) are kept in vectors of these, so that no two share a line: a line written by
// two cores moves between them on every write.
#pragma once

#include <cstddef>

// 64 bytes: the line of every x86-64 and most ARM cores (std::hardware_destructive_
// interference_size varies with compiler flags, which an ABI must not).
inline constexpr std::size_t kCacheLineBytes = 64;

template <class T>
struct alignas(kCacheLineBytes) TCacheLineAligned {
  T Value;
};
