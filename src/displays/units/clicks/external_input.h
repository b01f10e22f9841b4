#pragma once

#include <cstdint>

namespace k40::deck {

// The remote viewer's input record, as it lies in shared memory.
struct CduEventData {
  std::int32_t device = 0;  // 0 captain's CDU, 1 first officer's CDU, 2 captain's EFB
  std::int32_t action = 0;  // 0 key, 2 click
  std::int32_t key_code = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
};
static_assert(sizeof(CduEventData) == 20);

// Acts on one record, which the caller has copied out of the shared memory.
void ProcessExternalInput(const CduEventData& event);

}  // namespace k40::deck
