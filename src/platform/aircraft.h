#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace k40 {

// The simulated aircraft's values, in the host's raw units. Flags are 0 or 1.
enum class Token {
  // Clock
  TickCount = 1,  // 18 a second; still while paused
  LocalMinute = 4,
  LocalSecond = 5,
  UtcHour = 6,
  UtcMinute = 7,
  UtcYearDay = 8,  // 1 = 1 January
  UtcYear = 9,
  UtcWeekday = 744,  // 0 = Sunday
  TimeScale = 336,   // simulation rate x 256
  SimSeconds = 604,  // the modules' clock

  // Position and motion
  LatitudeScaled = 71,     // degrees north x 111130.555557
  LongitudeScaled = 72,    // degrees east, 0..360, x 781874935307.4
  HeightOverGround = 614,  // metres; 4.1 on the wheels
  WheelsOnGround = 60,
  PanelAirspeed = 61,       // indicated, kt
  OverspeedLimit = 63,      // kt x 128
  MachScaled = 64,          // Mach x 20480
  ClimbRateScaled = 65,     // m/s x 256, up positive
  ForwardSpeed = 551,       // over the ground along the nose, ft/s
  GroundSpeedMetric = 832,  // m/s
  ForwardAccel = 934,       // ft/s2
  PitchDown = 77,           // degrees, nose up negative
  BankLeftMain = 79,        // degrees, left positive
  BankLeft = 80,            // the same
  HeadingMag = 81,
  HeadingTrue = 86,
  TrackMagRad = 834,
  Variation = 82,          // degrees, east positive
  SlipBall = 69,           // +-127, positive to the right
  Sideslip = 790,          // rad, positive moving right of the nose
  StallMargin = 349,       // 13000 + 1000 x the degrees left to the stall
  LoadFactorScaled = 351,  // g x 624
  BalancePoint = 795,      // centre of gravity, fraction of the chord

  // Air
  BaroSetting = 75,       // hPa
  StaticTemp = 341,       // Celsius
  TotalTempScaled = 350,  // Celsius / 256
  WindKnots = 343,
  WindFrom = 344,     // degrees true
  IceLoad = 962,      // percent
  MinimumsOld = 615,  // ft; older hosts only

  // Radios. Frequencies are BCD without the leading 1: 0x2345 is 123.45 MHz.
  Vhf1Active = 23,
  Vhf1Standby = 617,
  Vhf2Active = 870,
  Vhf2Standby = 871,
  Nav1Tuned = 24,
  Nav2Tuned = 27,
  Nav1TrueRadial = 25,  // from the station; 16384 = 360 degrees
  Nav2TrueRadial = 28,
  Nav1Range = 31,  // NM; 0 without DME
  Nav2Range = 35,
  Nav1LateralNeedle = 40,   // +-127, positive when the course lies to the right
  Nav1VerticalNeedle = 41,  // +-127, positive above the path
  Nav1SetCourse = 45,
  Nav2SetCourse = 54,
  Nav1StationBits = 46,  // 0x80 localizer, 0x40 glideslope
  Nav2StationBits = 55,
  Nav1Reception = 49,  // 0 none, 1000 full
  Nav2Reception = 58,
  Nav1OffNose = 550,  // degrees to the station, right positive
  Nav2OffNose = 59,
  Adf1MainDigits = 16,   // BCD hundreds, tens and units of kHz
  Adf1ExtraDigits = 18,  // BCD 0x0T0t: thousands and tenths
  Adf1Reception = 20,
  Adf1OffNose = 39,
  MarkerPassed = 354,  // 0 none, 1 outer, 2 middle, 3 inner
  SquawkCode = 38,     // BCD

  // The host's own autopilot, and the windows of the mode control panel
  HostApOn = 103,
  HostHeadingHeld = 106,
  HostAltitudeHeld = 108,
  HostApproachHeld = 112,
  HostSpeedHeld = 115,
  HostMachHeld = 117,
  HostAtArmed = 123,
  DirectorOn = 792,
  DialledHeading = 107,
  DialledSpeed = 116,
  DialledMach = 118,
  DialledClimbRate = 120,  // ft/min

  // Engines
  Lever1 = 128,  // 0 idle..16383, negative in reverse
  Lever2 = 163,
  Burning1 = 560,
  Burning2 = 570,
  Cranking1 = 563,
  Cranking2 = 573,
  Fan1 = 624,  // N1, percent
  Fan2 = 643,
  FanCorrected1 = 626,
  FanCorrected2 = 645,
  Core1 = 625,  // N2, percent
  Core2 = 644,
  CoreCorrected1 = 627,
  CoreCorrected2 = 646,
  OilHeat1 = 561,  // Celsius x 1.8 + 491.69
  OilHeat2 = 571,
  OilPress1 = 562,  // psi x 144
  OilPress2 = 572,
  ExhaustHeat1 = 567,  // as the oil's
  ExhaustHeat2 = 577,
  Reverser1 = 641,  // percent; exactly 0 when stowed
  Reverser2 = 660,
  JetFlow1 = 638,  // lb/h
  JetFlow2 = 657,
  JetFlow3 = 676,
  JetFlow4 = 695,
  PistonFlow1 = 421,
  PistonFlow2 = 460,
  PistonFlow3 = 499,
  PistonFlow4 = 538,
  Fire1 = 887,
  Fire2 = 888,
  FireApu = 980,
  InletHeat1 = 883,
  InletHeat2 = 884,
  WingHeat = 905,

  // Fuel. A fill is the tank's fraction x 8388608; sizes are US gallons.
  CentreFill = 289,
  CentreSize = 290,
  LeftMainFill = 291,
  LeftMainSize = 292,
  LeftExtraFill1 = 293,
  LeftExtraSize1 = 294,
  LeftExtraFill2 = 295,
  LeftExtraSize2 = 296,
  RightMainFill = 297,
  RightMainSize = 298,
  RightExtraFill1 = 299,
  RightExtraSize1 = 300,
  RightExtraFill2 = 301,
  RightExtraSize2 = 302,
  FuelDensity = 306,  // lb/gal
  Feed1 = 307,        // 0 off, 2 left, 3 right, 6 centre
  Feed2 = 906,

  // Surfaces, gear and brakes; 0..16383 unless stated
  BrakeLeft = 320,
  BrakeRight = 321,
  ParkBrake = 323,        // 0 or 32767
  AutobrakeStep = 743,    // 0 RTO, 1 off, 2..5
  SpeedbrakeArmed = 324,  // flag
  SpeedbrakeLever = 325,
  SpoilerLeft = 326,
  SpoilerRight = 327,
  FlapDetentScaled = 328,  // commanded detent x 16384 / 7 (K40-8) or / 9
  RearFlapAngle = 907,     // degrees
  GearLever = 331,
  GearLegA = 332,
  GearLegB = 333,
  GearLegC = 334,
  StabAngle = 783,    // rad, nose up positive
  RudderAngle = 786,  // rad, left negative
  RudderTrimAngle = 787,

  // Switches
  BatteryOn = 364,
  ProbeHeatOn = 13,
  StrobeOn = 11,
  BeaconOn = 368,
  TaxiLightOn = 369,
  NavLightOn = 619,
  LogoLightOn = 620,
  WingLightOn = 621,
};

// What each token can be, in its raw units: a report beyond is held to the nearer end, and a non-number reads
// `otherwise`, which is itself a non-number where the readout has a form of its own for a reading that it lacks.
struct TokenRange {
  double lowest;
  double highest;
  double otherwise;
};

constexpr TokenRange RangeOf(Token token) {
  constexpr double kAxis = 16384;       // a lever's or a surface's full travel
  constexpr double kCode = 1e9;         // a word, a code or a flag is kept as it is, within a whole number's reach
  constexpr double kWord = 0xFFFF;      // four BCD digits, or a word of bits
  constexpr double kRankine0 = 491.69;  // 0 degrees Celsius
  constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();  // shown as missing
  constexpr double kMostSeconds = 1e12;                                  // far beyond any session
  constexpr double kFastestKnots = 2000;                                 // any speed readout's reach
  constexpr double kLargestTankGallons = 100'000;                        // more than any airliner's tank
  constexpr double kMostPoundsAnHour = 100'000;                          // more than any engine burns
  constexpr double kFullTank = 8388608;                                  // a full tank's fill
  constexpr double kRightAngle = 3.14159265358979323846 / 2;             // radians; no surface turns so far
  switch (token) {
    case Token::TickCount: return {0, kMostSeconds * 18, 0};
    case Token::LocalMinute:
    case Token::LocalSecond:
    case Token::UtcMinute: return {0, 59, 0};
    case Token::UtcHour: return {0, 23, 0};
    case Token::UtcYearDay: return {1, 366, 1};
    case Token::UtcYear: return {1900, 9999, 2000};
    case Token::UtcWeekday: return {0, 6, 0};
    case Token::TimeScale: return {0, 128 * 256, 256};
    case Token::SimSeconds: return {0, kMostSeconds, 0};

    case Token::LatitudeScaled: return {-90 * 111130.555557, 90 * 111130.555557, 0};
    case Token::LongitudeScaled: return {-180 * 781874935307.4, 360 * 781874935307.4, 0};
    case Token::HeightOverGround: return {-1000, 40'000, 40'000};  // none: beyond any radio altimeter's reach
    case Token::PanelAirspeed: return {0, 999, kNoValue};          // as the tape can show it
    case Token::OverspeedLimit: return {0, 999 * 128, 999 * 128};
    case Token::MachScaled: return {-10 * 20480, 10 * 20480, 0};
    case Token::ClimbRateScaled: return {-100'000 * 1.30048, 100'000 * 1.30048, kNoValue};
    case Token::ForwardSpeed: return {-kFastestKnots * 1.68781, kFastestKnots * 1.68781, 0};
    case Token::GroundSpeedMetric: return {0, kFastestKnots * 1852 / 3600, 0};
    case Token::ForwardAccel: return {-1000, 1000, 0};
    case Token::PitchDown: return {-90, 90, 0};
    case Token::BankLeftMain:
    case Token::BankLeft:
    case Token::Variation: return {-180, 180, 0};
    case Token::HeadingMag:
    case Token::HeadingTrue:
    case Token::WindFrom:
    case Token::Nav1SetCourse:
    case Token::Nav2SetCourse:
    case Token::DialledHeading: return {0, 360, 0};
    case Token::TrackMagRad: return {0, 2 * 3.14159265358979323846, 0};
    case Token::SlipBall:
    case Token::Nav1LateralNeedle:
    case Token::Nav1VerticalNeedle: return {-127, 127, 0};
    case Token::Sideslip: return {-3.14159265358979323846, 3.14159265358979323846, 0};
    case Token::StallMargin: return {0, 32767, 32767};
    case Token::LoadFactorScaled: return {-20 * 624, 20 * 624, 624};
    case Token::BalancePoint: return {-1, 2, 0.25};

    case Token::BaroSetting: return {850, 1100, 1013.25};
    case Token::StaticTemp: return {-100, 100, 15};
    case Token::TotalTempScaled: return {-100 / 256.0, 100 / 256.0, 15 / 256.0};
    case Token::WindKnots: return {0, 500, 0};
    case Token::IceLoad:
    case Token::Reverser1:
    case Token::Reverser2: return {0, 100, 0};
    case Token::MinimumsOld: return {0, 9999, 0};

    // A radio word that no radio can be set to is refused by its reader, which keeps the setting that it had.
    case Token::Vhf1Active:
    case Token::Vhf1Standby:
    case Token::Vhf2Active:
    case Token::Vhf2Standby:
    case Token::Nav1Tuned:
    case Token::Nav2Tuned:
    case Token::Adf1MainDigits:
    case Token::Adf1ExtraDigits:
    case Token::SquawkCode: return {-kCode, kCode, kWord};
    case Token::Nav1StationBits:
    case Token::Nav2StationBits:
    case Token::MarkerPassed:
    case Token::Feed1:
    case Token::Feed2: return {-kCode, kCode, 0};
    case Token::Nav1TrueRadial:
    case Token::Nav2TrueRadial: return {0, 16384, 0};
    case Token::Nav1Range:
    case Token::Nav2Range: return {0, 999, 0};
    case Token::Nav1Reception:
    case Token::Nav2Reception:
    case Token::Adf1Reception: return {0, 1000, 0};
    case Token::Nav1OffNose:
    case Token::Nav2OffNose:
    case Token::Adf1OffNose: return {-360, 360, 0};

    case Token::DialledSpeed: return {0, 999, 0};
    case Token::DialledMach: return {0, 0.99, 0};
    case Token::DialledClimbRate: return {-9900, 9900, 0};

    case Token::Lever1:
    case Token::Lever2: return {-kAxis, kAxis, 0};
    case Token::Fan1:
    case Token::Fan2:
    case Token::FanCorrected1:
    case Token::FanCorrected2:
    case Token::Core1:
    case Token::Core2:
    case Token::CoreCorrected1:
    case Token::CoreCorrected2: return {0, 150, 0};
    case Token::OilHeat1:
    case Token::OilHeat2: return {kRankine0 - 180, kRankine0 + 900, kRankine0 + 27};
    case Token::ExhaustHeat1:
    case Token::ExhaustHeat2: return {kRankine0 - 180, kRankine0 + 3600, kRankine0 + 27};
    case Token::OilPress1:
    case Token::OilPress2: return {0, 500 * 144, 0};
    case Token::JetFlow1:
    case Token::JetFlow2:
    case Token::JetFlow3:
    case Token::JetFlow4:
    case Token::PistonFlow1:
    case Token::PistonFlow2:
    case Token::PistonFlow3:
    case Token::PistonFlow4: return {0, kMostPoundsAnHour, 0};

    case Token::CentreFill:
    case Token::LeftMainFill:
    case Token::LeftExtraFill1:
    case Token::LeftExtraFill2:
    case Token::RightMainFill:
    case Token::RightExtraFill1:
    case Token::RightExtraFill2: return {0, kFullTank, 0};
    case Token::CentreSize:
    case Token::LeftMainSize:
    case Token::LeftExtraSize1:
    case Token::LeftExtraSize2:
    case Token::RightMainSize:
    case Token::RightExtraSize1:
    case Token::RightExtraSize2: return {0, kLargestTankGallons, 0};
    case Token::FuelDensity: return {0, 10, 0};  // none: 0

    case Token::BrakeLeft:
    case Token::BrakeRight:
    case Token::SpeedbrakeLever:
    case Token::SpoilerLeft:
    case Token::SpoilerRight:
    case Token::FlapDetentScaled:
    case Token::GearLever:
    case Token::GearLegA:
    case Token::GearLegB:
    case Token::GearLegC: return {0, kAxis, 0};
    case Token::ParkBrake: return {0, 32767, 0};
    case Token::AutobrakeStep: return {-kCode, kCode, 1};
    case Token::RearFlapAngle: return {-90, 90, 0};
    case Token::StabAngle:
    case Token::RudderAngle: return {-kRightAngle, kRightAngle, 0};
    case Token::RudderTrimAngle: return {-kRightAngle, kRightAngle, kNoValue};

    case Token::WheelsOnGround:
    case Token::HostApOn:
    case Token::HostHeadingHeld:
    case Token::HostAltitudeHeld:
    case Token::HostApproachHeld:
    case Token::HostSpeedHeld:
    case Token::HostMachHeld:
    case Token::HostAtArmed:
    case Token::DirectorOn:
    case Token::Burning1:
    case Token::Burning2:
    case Token::Cranking1:
    case Token::Cranking2:
    case Token::Fire1:
    case Token::Fire2:
    case Token::FireApu:
    case Token::InletHeat1:
    case Token::InletHeat2:
    case Token::WingHeat:
    case Token::SpeedbrakeArmed:
    case Token::BatteryOn:
    case Token::ProbeHeatOn:
    case Token::StrobeOn:
    case Token::BeaconOn:
    case Token::TaxiLightOn:
    case Token::NavLightOn:
    case Token::LogoLightOn:
    case Token::WingLightOn: return {-kCode, kCode, 0};
  }
  return {0, 0, 0};  // no such token
}

class Aircraft {
 public:
  // An unknown token reads 0.
  virtual double Read(Token token) = 0;
  // A single calculator read such as "(A:AIRSPEED TRUE, knots)". An unknown one gives 0, or an empty text.
  virtual double Evaluate(std::string_view expression) = 0;
  virtual std::string EvaluateText(std::string_view expression) = 0;

 protected:
  ~Aircraft() = default;
};

// While a module's frame runs, the aircraft moves only by what the module itself asks of the host, so a value that
// several parts of the frame read is asked of the host once. Outside a frame each read goes to the host.
class AircraftReadings {
 public:
  // For the length of a frame. The host runs one module's frame at a time, holding every module's state lock.
  class Frame {
   public:
    Frame();
    ~Frame();
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
  };

  double Read(Token token) {
    const auto index = static_cast<unsigned>(token);
    if (frames_ == 0 || index >= kTokens) return host->aircraft->Read(token);
    if (read_in_[index] != generation_) {
      values_[index] = host->aircraft->Read(token);
      read_in_[index] = generation_;
    }
    return values_[index];
  }

  // Only the aircraft's own values are kept: a read of a named variable through the calculator would miss the
  // module's own writes.
  double Evaluate(std::string_view expression) {
    if (frames_ == 0 || !expression.starts_with("(A:")) return host->aircraft->Evaluate(expression);
    Expression* kept = Place(expression);
    if (!kept) return host->aircraft->Evaluate(expression);
    if (kept->read_in != generation_) {
      kept->value = host->aircraft->Evaluate(expression);
      kept->read_in = generation_;
    }
    return kept->value;
  }

  // After anything that may move the aircraft: a key event, an event sent to it, a quantity or a position set.
  void Forget() {
    if (++generation_ != 0) return;
    read_in_.fill(0);
    for (Expression& expression : expressions_) expression.read_in = 0;
    generation_ = 1;
  }

 private:
  static constexpr unsigned kTokens = 1024;        // above every token
  static constexpr std::size_t kExpressions = 64;  // the aircraft's values that a module reads by their text

  struct Expression {
    std::string text;
    std::uint32_t read_in = 0;
    double value = 0;
  };

  // The expression's place, taken on its first read; null once every place is taken by others.
  Expression* Place(std::string_view text) {
    for (std::size_t i = 0; i < expressions_used_; ++i) {
      if (expressions_[i].text == text) return &expressions_[i];
    }
    if (expressions_used_ == kExpressions) return nullptr;
    Expression& place = expressions_[expressions_used_++];
    place.text = text;
    return &place;
  }

  int frames_ = 0;
  std::uint32_t generation_ = 1;
  std::array<std::uint32_t, kTokens> read_in_{};
  std::array<double, kTokens> values_{};
  std::array<Expression, kExpressions> expressions_{};
  std::size_t expressions_used_ = 0;
};
inline AircraftReadings aircraft_readings;

inline AircraftReadings::Frame::Frame() {
  if (aircraft_readings.frames_++ == 0) aircraft_readings.Forget();
}
inline AircraftReadings::Frame::~Frame() { --aircraft_readings.frames_; }

// Whatever the host reports, held to what the token can be.
inline double ReadToken(Token token) {
  const double reported = aircraft_readings.Read(token);
  const TokenRange range = RangeOf(token);
  if (reported >= range.lowest) return reported <= range.highest ? reported : range.highest;
  return reported < range.lowest ? range.lowest : range.otherwise;
}
// Whatever the host reports, for a reader that judges what it could truly be.
inline double ReadTokenAsReported(Token token) { return aircraft_readings.Read(token); }
inline bool ReadFlag(Token token) { return ReadToken(token) != 0; }
inline double ReadExpression(std::string_view expression) { return aircraft_readings.Evaluate(expression); }
inline std::string ReadExpressionText(std::string_view expression) { return host->aircraft->EvaluateText(expression); }

}  // namespace k40
