// Small links between cockpit controls, the host and the sounds. The server calls each on every frame.
#pragma once

namespace k40::fbw {

// Positions of auto_brake_switch; 2 to 5 are the landing settings and 6 is MAX.
inline constexpr int kAutobrakeRto = -1;
inline constexpr int kAutobrakeOff = 0;
inline constexpr int kAutobrakeDisarm = 1;

// States of ZX_altn_gear_extend.
inline constexpr int kAltnGearOff = 0;
inline constexpr int kAltnGearSelected = 1;
inline constexpr int kAltnGearExtended = 2;

struct Autobrake {
  bool autobrake_landing_active = false;  // a landing setting was selected above 80 kt, and the aircraft still rolls
};
inline Autobrake autobrake;

void PlayRequestedSound();
void SynchroniseAutobrake();
void HoldDynamicLighting();
void ExtendAlternateGear();
void ResetLawsWhileSlewing();
void RearmCallouts();
void UpdateAudioReceivers();
void MuteAudioReceivers();

}  // namespace k40::fbw
