#pragma once

#include <string>

#include "interface/own_aircraft.h"
#include "support/clocks.h"
#include "support/side.h"

// Readings of the host that need a conversion or come in pairs; the rest are read with ReadToken. Nothing is cached.
// Side::Left is engine 1 or the first receiver.
namespace k40::deck {

SimSeconds SecondsSinceFirstFrame();
// The cockpit's controls, systems and sounds start to run some seconds after the first frame, once the deferred
// start-up has set the switches; their power, pressures and lamps take a little longer to come up.
bool IsCockpitRunning();
bool HaveSystemsSettled();
double ReadZuluHour();
double ReadZuluMinute();

bool IsProbeHeatOn();
double ReadBankLeft();  // degrees, left wing down positive; as reported, to be judged
// Kt indicated, through a low-pass filter that each call moves on by the frame's simulated time; an untrue reading
// leaves it where it was.
double ReadSmoothedAirspeed(SimSeconds frame);
double ReadDecisionHeight();  // ft
double ReadRudderTrim();      // radians, left negative
double ReadPayloadWeight();   // lb

double ReadPayloadStation(int station);  // lb, at station 1 to 5

double ReadEngineN2(Side engine);  // percent
double ReadEngineCorrectedN2(Side engine);
double ReadOilTemperature(Side engine);  // Celsius
double ReadOilPressure(Side engine);     // psi
bool IsStarterEngaged(Side engine);
double ReadTotalFuelFlow();  // lb/h

bool IsNavLocalizer(Side receiver);
bool HasNav1Glideslope();
double ReadNavBearing(Side receiver);  // degrees true, to the station
int ReadNavFrequency(Side receiver);   // hundredths of a MHz
std::string ReadNavIdent(Side receiver);
std::string ReadAdfIdent(Side receiver);
double ReadAdfFrequency();  // kHz, first receiver

}  // namespace k40::deck
