// The tags of the archive format that stand where an object or a class is expected.
#pragma once

#include <cstdint>

namespace archive_tags {

inline constexpr std::uint16_t kNullTag = 0;           // no object
inline constexpr std::uint16_t kNewClassTag = 0xFFFF;  // a class named for the first time follows
inline constexpr std::uint16_t kClassTag = 0x8000;     // set on the index of a class read before
inline constexpr std::uint16_t kBigObjectTag = 0x7FFF; // a 32-bit index follows
inline constexpr std::uint32_t kBigClassTag = 0x80000000;

} // namespace archive_tags
