// The ground-proximity voice.
#pragma once

namespace k40::deck {

void PlayGpwsAlerts();
void PlayTerrainVoice();  // what the terrain look-ahead asked for
void PlayAltitudeCallouts();

// Arms the height call-outs again after a climb or a landing.
void RearmAltitudeCallouts();
// Whether every call of the final approach's heights will be said on the next descent through it.
bool AreFinalApproachCallsArmed();

}  // namespace k40::deck
