// The aircraft's state as the host reports it, in plain units. Nothing is cached, each call is one query, except that a
// radio keeps the last setting it gave when the host reports one that no radio can hold.
// Side::Left is engine 1 or the first radio.
#pragma once

#include "interface/own_aircraft.h"
#include "platform/aircraft.h"
#include "platform/variables.h"
#include "support/numbers.h"
#include "support/side.h"

namespace k40::fbw {

// Air data, attitude and weight: knots, feet, degrees and pounds unless said.
// As the tape can show it.
inline double ReadIndicatedAirspeed() {
  return Plausible(ReadExpression("(A:AIRSPEED INDICATED, knots)"), 0, kHighestIndicatedKt, 0);
}
// As the altimeter shows it, within its drum's reach.
inline double ReadIndicatedAltitude() {
  return Plausible(ReadExpression("(A:INDICATED ALTITUDE, feet)"), kLowestAltimeterFt, kHighestAltimeterFt, 0);
}
inline double ReadVerticalSpeedFpm() {
  return LimitMagnitude(Plausible(ReadToken(Token::ClimbRateScaled) / 1.30048, -1e5, 1e5, 0), 1e5);
}
inline double ReadMach() { return ReadToken(Token::MachScaled) / 20480; }
inline double ReadPitchAttitude() { return Plausible(ReadToken(Token::PitchDown), -90, 90, 0); }  // nose up negative
inline double ReadBankAngle() { return Plausible(ReadToken(Token::BankLeft), -180, 180, 0); }     // left positive
inline double ReadAngleOfAttack() {                                                               // radians
  return Plausible(ReadExpression("(A:INCIDENCE ALPHA, Radians)"), -kPi, kPi, 0);
}
inline double ReadSideslipAngle() { return Plausible(ReadToken(Token::Sideslip), -kPi, kPi, 0); }  // radians
inline double ReadLongitudinalSpeed() { return ReadToken(Token::ForwardSpeed); }                   // feet a second
inline double ReadLongitudinalSpeedKnots() { return ReadLongitudinalSpeed() / 1.68781; }           // backwards negative
inline double ReadGroundSpeedMps() { return ReadToken(Token::GroundSpeedMetric); }
inline double ReadGroundSpeedFpm() { return ReadGroundSpeedMps() * kFeetPerMetre * 60; }
inline double ReadTrueHeading() { return Wrap360(Plausible(ReadToken(Token::HeadingTrue), -1e6, 1e6, 0)); }
inline double ReadMagneticTrackRad() { return ReadToken(Token::TrackMagRad); }  // what the track laws steer
inline double ReadMagneticTrack() { return Degrees(ReadMagneticTrackRad()); }
inline double ReadTotalWeight() { return Plausible(ReadExpression("(A:TOTAL WEIGHT,pounds)"), 0, 1e6, 0); }
inline double ReadBarometerPressureMbar() {
  return Plausible(ReadExpression("(A:BAROMETER PRESSURE, mbar)"), 100, 1100, 1013.25);
}
inline double ReadOutsideAirTemp() { return Plausible(ReadToken(Token::StaticTemp), -100, 100, 15); }  // Celsius
inline double ReadLoadFactor() { return ReadToken(Token::LoadFactorScaled) / 624; }                    // g
inline double ReadSpeedTrend() { return ReadToken(Token::ForwardAccel); }  // damps every speed loop
inline double ReadRotationVelocityBodyZ() { return ReadExpression("(A:ROTATION VELOCITY BODY Z, degree per second)"); }
inline double ReadRelativeWindVelocityBodyZ() {
  return ReadExpression("(A:RELATIVE WIND VELOCITY BODY Z, feet per second)");
}

// The references of the mode control panel, which the host keeps.
inline double ReadAutopilotAltitudeLock() {
  return Plausible(ReadExpression("(A:AUTOPILOT ALTITUDE LOCK VAR, feet)"), 0, 99'900, 0);
}
inline double ReadAutopilotVerticalHold() {
  return LimitMagnitude(ReadExpression("(A:AUTOPILOT VERTICAL HOLD VAR, feet/minute)"), 9900);
}
inline double ReadAutopilotHeadingLock() { return ReadToken(Token::DialledHeading); }
inline double ReadAutopilotAirspeedLock() { return ReadToken(Token::DialledSpeed); }
inline double ReadAutopilotMachLock() { return ReadToken(Token::DialledMach); }

// The first navigation receiver. The needles' full scale is 127.
inline double ReadNav1Course() { return ReadToken(Token::Nav1SetCourse); }
inline double ReadNav1LocalizerNeedle() { return ReadToken(Token::Nav1LateralNeedle); }    // course to the right +
inline double ReadNav1GlideslopeNeedle() { return ReadToken(Token::Nav1VerticalNeedle); }  // above the path +
inline double ReadNav1SignalStrength() { return ReadToken(Token::Nav1Reception); }
inline double ReadNav1RelativeBearing() { return ReadToken(Token::Nav1OffNose); }
inline double ReadNav1Distance() { return ReadToken(Token::Nav1Range); }  // NM; 0 without DME

// Engines and fuel.
enum class FuelSelector { Off = 0, LeftMain = 2, RightMain = 3, Centre = 6 };

inline double ReadThrustLever(Side engine) { return ReadSidedToken(engine, Token::Lever1, Token::Lever2); }  // 0..16383
inline double ReadReverser(Side engine) {
  return ReadSidedToken(engine, Token::Reverser1, Token::Reverser2);
}  // percent
inline bool IsEngineOnFire(Side engine) { return ReadSidedToken(engine, Token::Fire1, Token::Fire2) == 1; }
inline bool IsApuOnFire() { return ReadToken(Token::FireApu) == 1; }
inline bool IsEngineAntiIceOn(Side engine) { return ReadSidedToken(engine, Token::InletHeat1, Token::InletHeat2) > 0; }
inline bool IsWingAntiIceOn() { return ReadToken(Token::WingHeat) > 0; }
double ReadEngineFuelFlow(Side engine);  // pounds an hour
inline FuelSelector ReadEngineFuelSelector(Side engine) {
  return static_cast<FuelSelector>(Truncate(ReadSidedToken(engine, Token::Feed1, Token::Feed2)));
}
inline double ReadFuelTankCenterGallons() { return ReadExpression("(A:FUEL TANK CENTER QUANTITY, Gallons)"); }
inline double ReadFuelTankLeftMainGallons() { return ReadExpression("(A:FUEL TANK LEFT MAIN QUANTITY, Gallons)"); }
inline double ReadFuelTankRightMainGallons() { return ReadExpression("(A:FUEL TANK RIGHT MAIN QUANTITY, Gallons)"); }

// Controls, gear and doors. Positions run from 0 to 16383 unless said.
inline double ReadFlapsHandlePosition() { return ReadToken(Token::FlapDetentScaled); }
inline double ReadTrailingFlapAngle() { return ReadToken(Token::RearFlapAngle); }  // degrees
inline double ReadGearPosition() { return ReadToken(Token::GearLever); }
inline int ReadGearCenterPosition() {
  return Truncate(Plausible(ReadExpression("(A:GEAR CENTER POSITION,percent)"), 0, 100, 0));
}
inline bool ReadSpoilersArmed() { return ReadToken(Token::SpeedbrakeArmed) == 1; }
inline double ReadSpoilersHandlePosition() { return ReadToken(Token::SpeedbrakeLever); }
inline double ReadSpoilerDeflection(Side wing) { return ReadSidedToken(wing, Token::SpoilerLeft, Token::SpoilerRight); }
inline double ReadElevatorTrim() { return ReadToken(Token::StabAngle); }  // radians, nose up positive
inline double ReadBrake(Side side) { return ReadSidedToken(side, Token::BrakeLeft, Token::BrakeRight); }
inline bool IsParkingBrakeSet() { return ReadToken(Token::ParkBrake) != 0; }
inline int ReadAutobrakeSetting() { return Truncate(ReadToken(Token::AutobrakeStep)); }  // 0 RTO, 1 off, 2..5
inline bool IsStrobeOn() { return ReadToken(Token::StrobeOn) != 0; }

// The simulation.
inline double ReadTickCounter() { return ReadToken(Token::TickCount); }
inline double ReadSimulationRate() { return ReadToken(Token::TimeScale) / 256; }         // 1 is real time
inline int ReadTimeOfDay() { return Truncate(ReadExpression("(P:TIME OF DAY,enum)")); }  // 1 is day

// Radios.
double ReadComActiveMhz(Side radio);
double ReadComStandbyMhz(Side radio);
double ReadNav1ActiveMhz();
int ReadTransponderCode();

}  // namespace k40::fbw
