// The autoflight modes as the named variables ap_lat_mode, ap_vert_mode and at_mode number them.
#pragma once

namespace k40 {

enum class VertMode {
  None = 0,
  Alt = 1,
  VerticalSpeed = 2,
  Fpa = 3,
  FlchSpd = 4,
  VnavSpd = 5,  // as the armed mode: VNAV
  VnavPth = 6,
  GlideSlope = 10,
  Flare = 11,
  Toga = 12,
  GlidePath = 13,
};

enum class LatMode {
  None = 0,
  Att = 1,
  HdgHold = 2,
  HdgSel = 3,
  TrkHold = 4,
  TrkSel = 5,
  Lnav = 6,
  Loc = 7,
  Rollout = 8,
  Toga = 9,
  Fac = 10,
};

enum class AtMode {
  Off = 0,
  Spd = 2,
  Mach = 3,
  Idle = 4,
  ThrRef = 5,
  N1Hold = 6,
  Hold = 8,
  ThrDescending = 9,
  ThrClimbing = 10,
};

}  // namespace k40
