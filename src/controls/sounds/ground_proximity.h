// The ground-proximity voice.
#pragma once

namespace k40::deck {

void PlayGpwsAlerts();
void PlayTerrainVoice();  // what the terrain look-ahead asked for
void PlayAltitudeCallouts();

// Once a second: arms the height call-outs again after a climb or a landing.
void RearmAltitudeCallouts();

}  // namespace k40::deck
