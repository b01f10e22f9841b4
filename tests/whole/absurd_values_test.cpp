// Absurd numbers in flight, from the host and from the other module: every named variable that the modules share, and
// every value of the simulated aircraft and its world, set to the largest and smallest numbers there are, to the first
// whole number past 32 bits and to a half. The modules carry on without a fault and, under the sanitizers, without
// undefined behaviour, and every display keeps each readout within its field.

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <tuple>
#include <variant>

#include "displays/palette.h"
#include "fixture/flight_deck.h"
#include "fixture/readouts.h"
#include "host/script/sim_values.h"
#include "platform/aircraft.h"
#include "platform/terrain.h"
#include "platform/traffic.h"
#include "support/text.h"

namespace k40 {
namespace {

constexpr double kAbsurdValues[] = {1e308, -1e308, 2147483648.0, 0.5};
constexpr const char* kTrafficValues[] = {"traffic1_distance", "traffic1_bearing", "traffic1_altitude",
                                          "traffic1_heading",  "traffic1_speed",   "traffic1_vertical_speed"};

bool WasTyped(std::string_view) { return false; }

constexpr LatLon kOverTacoma = {47.2, -122.4};

// Level at 280 kt.
void FlyLevel(FlightDeck& deck, LatLon position = kOverTacoma, double altitude_ft = 12000, double true_heading = 180) {
  deck.Start();
  deck.PutInFlight(position, altitude_ft, true_heading, 280);
}

class AbsurdValues : public FlightDeck, public testing::WithParamInterface<double> {
 protected:
  void Fly() {
    Start();
    Cdu("RTE KSEA 1L KPDX 1R 16L 2L DEP_ARR 1L 1L 2L 6R EXEC LEGS");
    PutInFlight({47.2, -122.4}, 12000, 180, 280);
    Set("sim.frozen", 0);
    Wait(2);
  }

  // Every display, each of its pages drawn once more, and the checks of the readouts.
  void ExpectEveryReadoutInItsField(const std::string& after) {
    Frames(2);
    EXPECT_EQ(simulator().system.fault_count(), 0) << after;
    EXPECT_THAT(test::UnfitReadouts(*this, WasTyped), testing::IsEmpty()) << after;
  }
};

TEST_P(AbsurdValues, InEveryNamedVariable) {
  Fly();
  std::vector<std::string> names;
  for (const auto& [name, value] : simulator().variables.All()) names.push_back(name);
  ASSERT_GT(names.size(), 100u);
  for (const std::string& name : names) Set(name, GetParam());
  Wait(3);
  ExpectEveryReadoutInItsField(Format("all %zu named variables set to %g", names.size(), GetParam()));
}

TEST_P(AbsurdValues, InEveryValueOfTheAircraftAndItsWorld) {
  Fly();
  std::vector<std::string> names;
  for (const std::string_view name : sim::SettableSimValues()) names.push_back("sim." + std::string(name));
  for (const char* name : kTrafficValues) names.push_back(Format("sim.%s", name));
  for (const std::string& name : names) {
    if (name == "sim.frozen" || name == "sim.paused" || name == "sim.rate") continue;
    Set(name, GetParam());
    Frames(2);
    ASSERT_EQ(simulator().system.fault_count(), 0) << name;
  }
  Wait(3);
  ExpectEveryReadoutInItsField(Format("every value of the aircraft set to %g", GetParam()));
}

// What a host reports is not bounded by the stand-in's script: the modules keep their readouts within their fields
// whatever it says. The aircraft is held still, so that the stand-in's own motion does not carry the value on.
TEST_F(FlightDeck, AReadoutOfAnAbsurdHostValueKeepsItsField) {
  using Plane = sim::AircraftState&;
  constexpr int kMost = std::numeric_limits<int>::max();
  const std::pair<const char*, void (*)(Plane)> kReports[] = {
      {"baro -1e308", [](Plane a) { a.switches.baro_hpa = -1e308; }},
      {"baro 1e308", [](Plane a) { a.switches.baro_hpa = 1e308; }},
      {"gross weight 1e308", [](Plane a) { a.loading.stations_lb[0] = 1e308; }},
      {"temperature 1e6", [](Plane a) { a.weather.isa_deviation = 1e6; }},
      {"temperature -1e308", [](Plane a) { a.weather.isa_deviation = -1e308; }},
      {"MCP speed", [](Plane a) { a.autopilot.speed_kt = kMost; }},
      {"MCP altitude", [](Plane a) { a.autopilot.altitude_ft = -kMost; }},
      {"rudder trim", [](Plane a) { a.controls.rudder_trim_rad = 1e308; }},
      {"ground speed", [](Plane a) { a.motion.north_kt = std::numeric_limits<double>::quiet_NaN(); }},
      {"pitch", [](Plane a) { a.motion.pitch = 1e308; }},
      {"bank", [](Plane a) { a.motion.bank = -1e308; }},
      {"heading", [](Plane a) { a.motion.heading = 1e308; }},
      {"altitude", [](Plane a) { a.motion.altitude_ft = 1e308; }},
      {"vertical speed", [](Plane a) { a.motion.climb_fpm = -1e308; }},
  };
  FlyLevel(*this);
  Wait(1);
  const sim::AircraftState sound = simulator().aircraft.With([](const sim::AircraftState& a) { return a; });
  for (const auto& [what, report] : kReports) {
    simulator().aircraft.Change([&](Plane a, sim::Scenery&) { report(a); });
    Wait(2);
    EXPECT_THAT(test::UnfitReadouts(*this, WasTyped), testing::IsEmpty()) << what;
    simulator().aircraft.Change([&](Plane a, sim::Scenery&) { a = sound; });
  }
}

// A host that reports one value of its choice for one reading, and the stand-in's for all the others. It notes which
// readings the modules take, so that a sweep can go through all of them.
class MisreportingHost final : public Aircraft, public Traffic, public Terrain {
 public:
  // What the modules may read: a token, a calculator expression, a number of each other aircraft, the ground.
  struct TrafficField {
    int index;  // in kTrafficFields
    auto operator<=>(const TrafficField&) const = default;
  };
  struct Ground {
    auto operator<=>(const Ground&) const = default;
  };
  using Reading = std::variant<Token, std::string, TrafficField, Ground>;

  MisreportingHost(Aircraft& aircraft, Traffic& traffic, Terrain& terrain)
      : aircraft_(aircraft), traffic_(traffic), terrain_(terrain) {}

  void Misreport(const Reading& reading, double value) {
    const std::scoped_lock lock(lock_);
    misreported_ = reading;
    value_ = value;
  }
  void ReportTruly() {
    const std::scoped_lock lock(lock_);
    misreported_.reset();
  }
  std::vector<Reading> Taken() {
    const std::scoped_lock lock(lock_);
    return {taken_.begin(), taken_.end()};
  }

  double Read(Token token) override {
    return Report(token, [&] { return aircraft_.Read(token); });
  }
  double Evaluate(std::string_view expression) override {
    return Report(std::string(expression), [&] { return aircraft_.Evaluate(expression); });
  }
  std::string EvaluateText(std::string_view expression) override { return aircraft_.EvaluateText(expression); }

  std::vector<OtherAircraft> Within(double radius_metres, int most) override {
    std::vector<OtherAircraft> others = traffic_.Within(radius_metres, most);
    for (int index = 0; index < Count(kTrafficFields); ++index) {
      const auto field = kTrafficFields[index];
      for (OtherAircraft& other : others) other.*field = Report(TrafficField{index}, [&] { return other.*field; });
    }
    return others;
  }
  bool HasPositionsOnly() override { return traffic_.HasPositionsOnly(); }

  double ElevationMetres(double latitude, double longitude) override {
    return Report(Ground{}, [&] { return terrain_.ElevationMetres(latitude, longitude); });
  }

  static constexpr double OtherAircraft::*kTrafficFields[] = {
      &OtherAircraft::latitude,     &OtherAircraft::longitude,       &OtherAircraft::altitude_ft,
      &OtherAircraft::true_heading, &OtherAircraft::ground_speed_kt, &OtherAircraft::climb_fpm};

 private:
  double Report(const Reading& reading, const auto& truly) {
    {
      const std::scoped_lock lock(lock_);
      taken_.insert(reading);
      if (misreported_ == reading) return value_;
    }
    return truly();
  }

  Aircraft& aircraft_;
  Traffic& traffic_;
  Terrain& terrain_;
  std::mutex lock_;
  std::set<Reading> taken_;
  std::optional<Reading> misreported_;
  double value_ = 0;
};

std::string NameOf(const MisreportingHost::Reading& reading) {
  if (const Token* token = std::get_if<Token>(&reading)) return Format("token %d", static_cast<int>(*token));
  if (const std::string* expression = std::get_if<std::string>(&reading)) return *expression;
  if (std::holds_alternative<MisreportingHost::Ground>(reading)) return "the ground's elevation";
  constexpr const char* kTrafficNames[] = {"latitude", "longitude", "altitude", "heading", "speed", "climb"};
  return Format("other aircraft's %s", kTrafficNames[std::get<MisreportingHost::TrafficField>(reading).index]);
}

// A value to report, and which third of the readings to sweep with it, so that each share stays short under the
// sanitizers.
constexpr int kShares = 3;
// Level at 280 kt, with the aircraft's readings through a host that gives them truly until a test has it misreport one.
std::unique_ptr<MisreportingHost> FlyOnAMisreportingHost(FlightDeck& deck, LatLon position = kOverTacoma,
                                                         double altitude_ft = 12000, double true_heading = 180) {
  FlyLevel(deck, position, altitude_ft, true_heading);
  sim::Simulator& simulator = deck.simulator();
  auto host = std::make_unique<MisreportingHost>(simulator.aircraft, simulator.traffic, simulator.relief);
  simulator.services.aircraft = host.get();
  deck.Wait(2);
  return host;
}

class AHostThatMisreports : public FlightDeck, public testing::WithParamInterface<std::tuple<double, int>> {};

// Whatever a host reports for anything that the modules read, in flight beside other traffic and with a route on the
// maps, no readout outgrows its field or spells a non-number, and every named variable stays a number.
TEST_P(AHostThatMisreports, KeepsEveryReadoutInItsField) {
  Start();
  Cdu("RTE KSEA 1L KPDX 1R 16L 2L DEP_ARR 1L 1L 2L 6R EXEC LEGS");
  PutInFlight({47.2, -122.4}, 12000, 180, 280);
  Set("sim.traffic1_distance", 5);
  Set("sim.traffic1_bearing", 30);
  Set("sim.traffic1_altitude", 12500);
  Set("sim.traffic1_heading", 90);
  Set("sim.traffic1_speed", 250);
  Set("ZX_AFT_Transponder_Knob", 4);  // TA/RA
  Set("ZX_MCP_L_TERR_Button", 1);
  sim::Simulator& simulator = this->simulator();
  MisreportingHost host(simulator.aircraft, simulator.traffic, simulator.relief);
  simulator.services.aircraft = &host;
  simulator.services.traffic = &host;
  simulator.services.terrain = &host;
  Wait(3);
  const std::vector<MisreportingHost::Reading> readings = host.Taken();
  ASSERT_GT(readings.size(), 150u);
  const auto taken = [&](auto kind) {
    using Kind = decltype(kind);
    return std::ranges::any_of(readings, [](const auto& reading) { return std::holds_alternative<Kind>(reading); });
  };
  ASSERT_TRUE(taken(MisreportingHost::TrafficField{}) && taken(MisreportingHost::Ground{}));
  const sim::AircraftState sound = simulator.aircraft.Snapshot();
  const auto [value, share] = GetParam();
  for (int index = share; index < Count(readings); index += kShares) {
    const MisreportingHost::Reading& reading = readings[index];
    host.Misreport(reading, value);
    Wait(2);
    const std::string what = Format("%s reported as %g", NameOf(reading).c_str(), value);
    ASSERT_EQ(simulator.system.fault_count(), 0) << what;
    EXPECT_THAT(test::UnfitReadouts(*this, WasTyped), testing::IsEmpty()) << what;
    host.ReportTruly();
    simulator.aircraft.Change([&](sim::AircraftState& a, sim::Scenery&) { a = sound; });
  }
}

// The amber letters that the PFD draws one by one, as its flags are written, in the order drawn.
std::string FlagLetters(FlightDeck& deck, std::string_view gauge) {
  const Color amber = deck::Amber();
  std::string letters;
  for (const sim::DrawnText& drawn : deck.pilot().Texts(gauge)) {
    const Color& color = drawn.color;
    if (drawn.text.size() == 1 && color.r == amber.r && color.g == amber.g && color.b == amber.b) letters += drawn.text;
  }
  return letters;
}

// A host that gives no number for the airspeed, the altitude or the climb rate has the PFD show that tape's or scale's
// flag in its place, and not a figure that looks right; once the host gives one again, the tape is back.
TEST_F(FlightDeck, APfdShowsTheFlagOfAnAirDataReadingThatTheHostLacks) {
  const auto host = FlyOnAMisreportingHost(*this);
  ASSERT_EQ(FlagLetters(*this, "du1"), "");
  const std::pair<MisreportingHost::Reading, const char*> kLacking[] = {
      {Token::PanelAirspeed, "SPD"},
      {std::string("(A:INDICATED ALTITUDE, feet)"), "ALT"},
      {Token::ClimbRateScaled, "VERT"},
  };
  for (const auto& [reading, flag] : kLacking) {
    host->Misreport(reading, std::numeric_limits<double>::quiet_NaN());
    Wait(1);
    EXPECT_EQ(FlagLetters(*this, "du1"), flag);
    host->ReportTruly();
    Wait(1);
    EXPECT_EQ(FlagLetters(*this, "du1"), "") << flag;
  }
}

// How many times a gauge shows a flag: as a word, or as its letters drawn one under another.
int FlagsShown(FlightDeck& deck, std::string_view gauge, std::string_view word) {
  const std::vector<sim::DrawnText> texts = deck.pilot().Texts(gauge);
  const auto spelt_from = [&](std::size_t first) {
    if (word.size() < 2 || first + word.size() > texts.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      if (texts[first + i].text != word.substr(i, 1)) return false;
    }
    return true;
  };
  int shown = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) shown += texts[i].text == word || spelt_from(i);
  return shown;
}

struct GaugeFlag {
  const char* gauge;
  const char* flag;
};
constexpr GaugeFlag kAttitudeFlags[] = {{"du1", "ATT"}, {"du1", "F/D"}, {"hud", "ATT"}, {"standby", "ATT"}};
// The PFD's heading is that of the map beneath it, which shows its track's flag.
constexpr GaugeFlag kHeadingFlags[] = {{"du1", "TRK"}, {"hud", "HDG"}, {"standby", "HDG"}};
constexpr GaugeFlag kSpeedFlags[] = {{"du1", "SPD"}, {"hud", "SPD"}, {"standby", "SPD"}};
constexpr GaugeFlag kAltitudeFlags[] = {{"du1", "ALT"}, {"hud", "ALT"}, {"standby", "ALT"}};
constexpr GaugeFlag kClimbFlags[] = {{"du1", "VERT"}, {"hud", "VERT"}};
constexpr GaugeFlag kEveryFlag[] = {{"du1", "ATT"},     {"du1", "F/D"},     {"du1", "TRK"},    {"du1", "SPD"},
                                    {"du1", "ALT"},     {"du1", "VERT"},    {"hud", "ATT"},    {"hud", "HDG"},
                                    {"hud", "SPD"},     {"hud", "ALT"},     {"hud", "VERT"},   {"standby", "ATT"},
                                    {"standby", "HDG"}, {"standby", "SPD"}, {"standby", "ALT"}};

// A reading that the aircraft's instruments could never truly give raises each instrument's flag in the place of the
// picture that it would otherwise draw, and one that is merely large is drawn; a true reading again takes the flags
// down. The aircraft flies level at 12000 ft and 280 kt, heading 180.
TEST_F(FlightDeck, AnUntrueHostReadingRaisesTheFlagOfEachInstrumentThatShowsIt) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kFpm = 1.30048;  // the climb rate's units a foot a minute
  struct Case {
    MisreportingHost::Reading reading;
    double value;
    std::span<const GaugeFlag> raised;
  };
  const Case kCases[] = {
      {Token::PitchDown, kNaN, kAttitudeFlags},
      {Token::PitchDown, -1e308, kAttitudeFlags},
      {Token::PitchDown, 91, kAttitudeFlags},
      {Token::PitchDown, -89, {}},  // nose up, but an attitude all the same
      {Token::BankLeftMain, kNaN, kAttitudeFlags},
      {Token::BankLeftMain, 1e308, kAttitudeFlags},
      {Token::BankLeftMain, -179, {}},
      {Token::HeadingMag, kNaN, kHeadingFlags},
      {Token::HeadingTrue, kNaN, kHeadingFlags},
      {Token::HeadingMag, 1e308, kHeadingFlags},
      {Token::PanelAirspeed, 1e308, kSpeedFlags},
      {Token::PanelAirspeed, 1000, kSpeedFlags},
      {Token::PanelAirspeed, 550, {}},
      {std::string("(A:INDICATED ALTITUDE, feet)"), 1e308, kAltitudeFlags},
      {std::string("(A:INDICATED ALTITUDE, feet)"), -1e308, kAltitudeFlags},
      {std::string("(A:INDICATED ALTITUDE, feet)"), 45000, {}},
      {Token::ClimbRateScaled, -1e308, kClimbFlags},
      {Token::ClimbRateScaled, 40000 * kFpm, kClimbFlags},
      {Token::ClimbRateScaled, -15000 * kFpm, {}},
  };
  const auto host = FlyOnAMisreportingHost(*this);
  std::map<std::string, int> sound;  // by gauge and flag
  const auto key = [](std::string_view gauge, std::string_view flag) {
    return Format("%s %s", gauge.data(), flag.data());
  };
  for (const auto& [gauge, flag] : kEveryFlag) sound[key(gauge, flag)] = FlagsShown(*this, gauge, flag);
  ASSERT_EQ(sound[key("hud", "HDG")], 1);  // the selected heading's
  for (const Case& report : kCases) {
    host->Misreport(report.reading, report.value);
    Wait(1);
    const std::string what = Format("%s reported as %g", NameOf(report.reading).c_str(), report.value);
    for (const auto& [gauge, flag] : kEveryFlag) {
      const bool raised = std::ranges::any_of(report.raised, [&](const GaugeFlag& shown) {
        return std::string_view(shown.gauge) == gauge && std::string_view(shown.flag) == flag;
      });
      EXPECT_EQ(FlagsShown(*this, gauge, flag), sound[key(gauge, flag)] + raised)
          << what << ": " << gauge << " " << flag;
    }
    host->ReportTruly();
    Wait(1);
    for (const auto& [gauge, flag] : kEveryFlag) {
      EXPECT_EQ(FlagsShown(*this, gauge, flag), sound[key(gauge, flag)])
          << what << ", then truly: " << gauge << " " << flag;
    }
  }
}

// The same from the host's own state: an aircraft whose pitch, bank or heading is no number, as a host's may become,
// has each of the three displays flag it, and once the state is sound again the flags go.
TEST_F(FlightDeck, AnAttitudeOrHeadingThatIsNoNumberIsFlaggedOnEveryDisplay) {
  using Plane = sim::AircraftState&;
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const std::tuple<const char*, void (*)(Plane), std::span<const GaugeFlag>> kStates[] = {
      {"pitch", [](Plane a) { a.motion.pitch = kNaN; }, kAttitudeFlags},
      {"bank", [](Plane a) { a.motion.bank = kNaN; }, kAttitudeFlags},
      {"heading", [](Plane a) { a.motion.heading = kNaN; }, kHeadingFlags},
  };
  FlyLevel(*this);
  Wait(1);
  const sim::AircraftState sound = simulator().aircraft.With([](const sim::AircraftState& a) { return a; });
  for (const auto& [what, state, flags] : kStates) {
    std::vector<int> before;
    for (const auto& [gauge, flag] : flags) before.push_back(FlagsShown(*this, gauge, flag));
    simulator().aircraft.Change([&](Plane a, sim::Scenery&) { state(a); });
    Wait(1);
    for (std::size_t i = 0; i < flags.size(); ++i) {
      EXPECT_EQ(FlagsShown(*this, flags[i].gauge, flags[i].flag), before[i] + 1) << what << ": " << flags[i].gauge;
    }
    simulator().aircraft.Change([&](Plane a, sim::Scenery&) { a = sound; });
    Wait(1);
    for (std::size_t i = 0; i < flags.size(); ++i) {
      EXPECT_EQ(FlagsShown(*this, flags[i].gauge, flags[i].flag), before[i])
          << what << ", then sound: " << flags[i].gauge;
    }
  }
}

// The Mach readout of a host that gives no true Mach is blank, and a steep but true climb rate shows on the head-up
// display no more than the PFD's readout can.
TEST_F(FlightDeck, TheReadoutsOfAnUntrueMachAndASteepClimbShowNoMoreThanCanBeTrue) {
  const auto host = FlyOnAMisreportingHost(*this, {39.8, -104.7}, 35000, 90);  // about Mach .83
  const auto mach_shown = [&](std::string_view gauge) {
    for (const sim::DrawnText& drawn : pilot().Texts(gauge)) {
      if (drawn.text.size() == 4 && drawn.text[0] == '.' && drawn.text[1] == '8') return true;
    }
    return false;
  };
  ASSERT_TRUE(mach_shown("du1") && mach_shown("hud"));
  host->Misreport(Token::MachScaled, 1e308);
  Wait(1);
  EXPECT_FALSE(mach_shown("du1"));
  EXPECT_FALSE(mach_shown("hud"));
  EXPECT_FALSE(Shows("du1", "10.000"));
  EXPECT_FALSE(Shows("hud", "10.000"));
  host->ReportTruly();
  Wait(1);
  EXPECT_TRUE(mach_shown("du1") && mach_shown("hud"));

  host->Misreport(Token::ClimbRateScaled, -15000 * 1.30048);
  Wait(1);
  EXPECT_TRUE(Shows("hud", "-9900VS"));
  EXPECT_TRUE(Shows("du1", "9900"));
}

INSTANTIATE_TEST_SUITE_P(WholeDeck, AHostThatMisreports,
                         testing::Combine(testing::Values(1e308, -1e308, std::numeric_limits<double>::quiet_NaN()),
                                          testing::Range(0, kShares)),
                         [](const auto& info) {
                           const double value = std::get<0>(info.param);
                           const char* name = value > 0 ? "Largest" : value < 0 ? "Smallest" : "NaN";
                           return Format("%s%d", name, std::get<1>(info.param) + 1);
                         });

// The same check for what comes in from a stored plan: no readout shows more than the crew could have entered.
TEST_F(FlightDeck, AReadoutOfAnAbsurdPlanFileKeepsItsField) {
  const std::string ident(300, 'W');
  PutFile("Veltrane/ZXK40/FlightPlans/LONGID.RTE", "CruiseAlt=99999999999\n[FlightPlan]\nKSEA 47.449 -122.309 APT\n" +
                                                       ident + " 46.97 -122.90 WPT\nKPDX 45.589 -122.597 APT\n");
  Start();
  Cdu("RTE LONGID 3R LEGS");
  ASSERT_TRUE(Shows("du5", "WWWWWWWW"));
  EXPECT_FALSE(Shows("du5", "WWWWWWWWW"));
  Cdu("RTE NEXT");
  EXPECT_THAT(test::UnfitReadouts(*this, WasTyped), testing::IsEmpty());
  Cdu("INIT_REF 6L 3L");
  EXPECT_THAT(test::UnfitReadouts(*this, WasTyped), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(WholeDeck, AbsurdValues, testing::ValuesIn(kAbsurdValues), [](const auto& info) {
  return std::string(info.index == 0 ? "Largest" : info.index == 1 ? "Smallest" : info.index == 2 ? "PastInt" : "Half");
});

}  // namespace
}  // namespace k40
