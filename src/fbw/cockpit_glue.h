// Small links between cockpit controls, the host and the sounds. The server calls each on every frame.
#pragma once

namespace k40::fbw {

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
