// The host reports and takes radio frequencies and squawks as binary-coded decimal: a decimal digit in each 4 bits.
#pragma once

#include <cstdint>

namespace k40::sim {

constexpr std::uint32_t ToBcd(std::uint32_t number) {
  std::uint32_t bcd = 0;
  for (int shift = 0; number != 0; number /= 10, shift += 4) bcd |= number % 10 << shift;
  return bcd;
}

constexpr std::uint32_t FromBcd(std::uint32_t bcd) {
  std::uint32_t number = 0;
  for (std::uint32_t place = 1; bcd != 0; bcd >>= 4, place *= 10) number += (bcd & 0xF) * place;
  return number;
}

}  // namespace k40::sim
