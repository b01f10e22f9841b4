// The flap lever and flap load relief. The K40-8 has seven detents, the K40-9 and K40-10 have ten.
#pragma once

#include <optional>

namespace k40::fbw {

struct Flaps {
  int flap_lever_index = 0;       // detent, 0 up
  int flap_load_relief = 0;       // the detent whose extension is held back; 0 none
  bool flap_sound_latch = false;  // the lever's sound has played for its present position
};
inline Flaps flaps;

struct Airframe {
  int variant_code = 7;  // 8, 9 or 10 once the main module has recognised the aircraft
};
inline Airframe airframe;

inline bool HasSevenFlapDetents() { return airframe.variant_code == 8; }

int LastFlapDetent();

// The lever's position in degrees of flap.
int FlapLeverDegrees();

// The flap setting for which V2 is computed: at least 5, and none for a landing flap.
std::optional<int> TakeoffFlapSetting();

// Puts the lever on the detent at which the host's flaps stand, if they stand at one.
void TakeFlapLeverFromHost();

void UpdateFlaps();
void PublishFlapLever();

}  // namespace k40::fbw
