/*
 * Turns the host's tokens and expressions into the units that the cockpit works in: flags, packed
 * decimal digits, scaled angles and pressures. Small helpers do the decoding, and paired readings
 * pick their token by side. The readers ask the host afresh on each call; only the smoothed
 * airspeed carries a value from one call to the next.
 */
#include "common/sim_readers.h"

#include <array>
#include <cmath>

#include "common/true_readings.h"
#include "core/state.h"
#include "platform/aircraft.h"
#include "support/numbers.h"
#include "support/simulated_mean.h"
#include "support/start_values.h"
#include "support/text.h"

namespace k40::deck {
namespace {

constexpr int kLocalizerBit = 0x80;
constexpr int kGlideslopeBit = 0x40;
constexpr SimSeconds kCockpitDelay = 8_sim_s;
constexpr SimSeconds kSystemsSettling = 3_sim_s;  // the slowest: a hydraulic pump from rest to full pressure
constexpr int kPayloadStations = 20;
constexpr double kHighestMinimumsFt = 9999;  // as the MINS readout can show them

double smoothed_airspeed = 0;
[[maybe_unused]] const bool kept = start_values.Keep(smoothed_airspeed);

bool IsSet(double flag) { return Truncate(flag) != 0; }

// Reads each hexadecimal digit as a decimal one: 0x1030, which is 4144, becomes 1030. The mask
// keeps the lowest four digits.
int FromBcd(double digits) { return static_cast<int>(RebaseDigits(Truncate(digits) & 0xFFFF, 16, 10)); }

double SumOf(const std::array<Token, 4>& tokens) {
  double sum = 0;
  for (const Token token : tokens) sum += ReadToken(token);
  return sum;
}

}  // namespace

SimSeconds SecondsSinceFirstFrame() { return ReadSimTime() - module_state.first_frame_time; }
bool IsCockpitRunning() { return SecondsSinceFirstFrame() > kCockpitDelay; }
// More than 11 simulated seconds after the first frame: the cockpit's 8 and then 3 for the
// systems.
bool HaveSystemsSettled() { return SecondsSinceFirstFrame() > kCockpitDelay + kSystemsSettling; }

double ReadZuluHour() { return ReadToken(Token::UtcHour); }
double ReadZuluMinute() { return ReadToken(Token::UtcMinute); }

bool IsProbeHeatOn() { return IsSet(ReadToken(Token::ProbeHeatOn)); }

double ReadBankLeft() {
  return ReadTokenAsReported(module_state.host_sim_type == HostSimType::Older ? Token::BankLeft : Token::BankLeftMain);
}

// Call it once a frame, since a second call would move the filter on again. Over one eighteenth of
// a second it goes 0.3 of the way: from 200 with 210 reported, to 203.
double ReadSmoothedAirspeed(SimSeconds frame) {
  constexpr double kShareOfReportedPerEighteenth = 0.3;
  const double reported = ReadTokenAsReported(Token::PanelAirspeed);
  // The filter builds on its own last value, so a bad reading let in would linger, and a NaN would
  // never leave.
  if (!kTrueReadings.indicated_airspeed_kt.Holds(reported)) return smoothed_airspeed;
  smoothed_airspeed += (reported - smoothed_airspeed) * LagShare(kShareOfReportedPerEighteenth, frame);
  return smoothed_airspeed;
}

double ReadDecisionHeight() {
  if (!IsHostDetected()) return ReadToken(Token::MinimumsOld);
  return Truncate(Plausible(ReadExpression("(A:DECISION HEIGHT,FEET)"), 0, kHighestMinimumsFt, 0));
}

double ReadRudderTrim() { return ReadToken(Token::RudderTrimAngle); }

// The texts for stations 1 to 20 are built once, on the first call, and station 20 uses index 19.
// Another number has its text formatted on each call.
double ReadPayloadStation(int station) {
  // The zero fuel weight is worked out from all of them every two seconds.
  static const auto kExpressions = [] {
    std::array<std::string, kPayloadStations> expressions;
    for (int i = 0; i < kPayloadStations; ++i) expressions[i] = Format("(A:Payload Station Weight:%d,pounds)", i + 1);
    return expressions;
  }();
  if (station >= 1 && station <= kPayloadStations) return ReadExpression(kExpressions[station - 1]);
  return ReadExpression(Format("(A:Payload Station Weight:%d,pounds)", station));
}

double ReadPayloadWeight() {
  double pounds = 0;
  for (int station = 1; station <= kPayloadStations; ++station) pounds += ReadPayloadStation(station);
  return pounds;
}

double ReadEngineN2(Side engine) { return ReadSidedToken(engine, Token::Core1, Token::Core2); }
double ReadEngineCorrectedN2(Side engine) {
  return ReadSidedToken(engine, Token::CoreCorrected1, Token::CoreCorrected2);
}

double ReadOilTemperature(Side engine) {
  constexpr double kFreezingRankine = 491.69;
  // A reading of 671.69 is 180 above freezing and gives 100 Celsius.
  return (ReadSidedToken(engine, Token::OilHeat1, Token::OilHeat2) - kFreezingRankine) * 5 / 9;
}

double ReadOilPressure(Side engine) {
  constexpr double kSquareInchesPerSquareFoot = 144;
  return ReadSidedToken(engine, Token::OilPress1, Token::OilPress2) / kSquareInchesPerSquareFoot;
}

bool IsStarterEngaged(Side engine) { return IsSet(ReadSidedToken(engine, Token::Cranking1, Token::Cranking2)); }

double ReadTotalFuelFlow() {
  // The first engine's piston flow alone decides which set of four is summed; at zero the jet
  // flows are taken.
  if (ReadToken(Token::PistonFlow1) > 0) {
    return SumOf({Token::PistonFlow1, Token::PistonFlow2, Token::PistonFlow3, Token::PistonFlow4});
  }
  return SumOf({Token::JetFlow1, Token::JetFlow2, Token::JetFlow3, Token::JetFlow4});
}

// The station bits are tested one at a time, as several may be set: 192 holds both the localizer's
// 128 and the glideslope's 64.
bool IsNavLocalizer(Side receiver) {
  return (Truncate(ReadSidedToken(receiver, Token::Nav1StationBits, Token::Nav2StationBits)) & kLocalizerBit) != 0;
}

bool HasNav1Glideslope() { return (Truncate(ReadToken(Token::Nav1StationBits)) & kGlideslopeBit) != 0; }

double ReadNavBearing(Side receiver) {
  constexpr double kUnitsPerCircle = 16384;
  // The radial points away from the station, so half a circle is added to point towards it, and
  // the sum is wrapped: 12288 units are 270 degrees, then 450, then 90.
  return Wrap360(ReadSidedToken(receiver, Token::Nav1TrueRadial, Token::Nav2TrueRadial) * 360 / kUnitsPerCircle + 180);
}

int ReadNavFrequency(Side receiver) {
  constexpr int kImpliedHundredMhz = 10000;
  // The four digits leave out the leading 1 of the frequency: 1030 becomes 11030, for 110.30 MHz.
  return kImpliedHundredMhz + FromBcd(ReadSidedToken(receiver, Token::Nav1Tuned, Token::Nav2Tuned));
}

std::string ReadNavIdent(Side receiver) {
  return ReadExpressionText(receiver == Side::Left ? "(A:NAV IDENT:1,string)" : "(A:NAV IDENT:2,string)");
}

std::string ReadAdfIdent(Side receiver) {
  return ReadExpressionText(receiver == Side::Left ? "(A:ADF IDENT:1,string)" : "(A:ADF IDENT:2,string)");
}

double ReadAdfFrequency() {
  const int main_khz = FromBcd(ReadToken(Token::Adf1MainDigits));
  const int extra = FromBcd(ReadToken(Token::Adf1ExtraDigits));  // the hundreds digit stands for 1000 kHz
  // With main digits 250, an extra of 105 gives 1250.5 kHz and an extra of 5 gives 250.5. Dividing
  // by 10.0 rather than 10 keeps the tenths.
  return extra >= 100 ? main_khz + 1000 + (extra - 100) / 10.0 : main_khz + extra / 10.0;
}

}  // namespace k40::deck
