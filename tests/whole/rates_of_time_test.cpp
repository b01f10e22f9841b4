// The demonstration flown with time faster from 10,000 ft in the climb: the approach and the landing come out as at
// real time, on every aircraft.

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "controls/state/cabin.h"
#include "controls/state/electrical.h"
#include "displays/instruments/state.h"
#include "fixture/flight_deck.h"
#include "host/world/earth.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/units.h"

namespace k40 {
namespace {

constexpr double kRateFromFt = 10000;
constexpr double kApproachBelowFt = 1500;
constexpr double kHalfRunwayWidthFt = 75;
// Measured at most 0.69 degrees below 1500 ft and 208 ft a minute on every aircraft at 1x, 2x and 4x: the limits leave
// twice the bank and 90 ft a minute over that.
constexpr double kLargestBankOnTheLocalizer = 1.5;
constexpr double kFirmestTouchdownFpm = 300;

using Flight = std::tuple<int, sim::EngineFamily, double>;

class DemonstrationAtRate : public FlightDeck, public testing::WithParamInterface<Flight> {
 protected:
  struct Seen {
    bool rate_set = false;
    double largest_bank = 0;  // on the approach, below 1,500 ft
    std::optional<LatLon> stopped_at;
  };

  const sim::Runway& Landing() { return *simulator().aircraft.scenery().FindAirport("KPDX")->FindRunway("28L"); }

  // Feet beyond the threshold, and right of the centreline.
  std::pair<double, double> PlaceOnRunway(LatLon here) {
    const double feet = sim::DistanceNm(Landing().threshold, here) * kFeetPerNm;
    const double angle = sim::TrueBearing(Landing().threshold, here) - Landing().true_course;
    return {feet * CosDeg(angle), feet * SinDeg(angle)};
  }

  void Watch(Seen& seen, double rate) {
    if (!seen.rate_set && Get("sim.altitude") > kRateFromFt) {
      Set("sim.rate", rate);
      seen.rate_set = true;
    }
    if (!seen.rate_set) return;
    if (!Get("sim.on_ground") && Get("sim.radio_altitude") < kApproachBelowFt) {
      seen.largest_bank = std::max(seen.largest_bank, std::abs(Get("sim.bank")));
    }
    if (Get("sim.on_ground") && Get("sim.ground_speed") == 0 && !seen.stopped_at) {
      seen.stopped_at = LatLon{Get("sim.latitude"), Get("sim.longitude")};
    }
  }
};

TEST_P(DemonstrationAtRate, LandsAsAtRealTime) {
  const auto [variant, engines, rate] = GetParam();
  options.variant = variant;
  options.engines = engines;
  StartCold();
  Set("sim.frozen", 0);
  Seen seen;
  pilot().after_tick = [&] { Watch(seen, rate); };
  try {
    Run("include seattle-portland.flight");
  } catch (const std::exception& failed) {
    ADD_FAILURE() << failed.what();
  }
  pilot().after_tick = nullptr;

  RecordProperty("largest_bank_below_1500_ft", Format("%.2f", seen.largest_bank));
  RecordProperty("touchdown_fpm", Format("%.0f", Get("sim.touchdown_rate")));
  EXPECT_TRUE(seen.rate_set);
  EXPECT_LT(seen.largest_bank, kLargestBankOnTheLocalizer);
  EXPECT_LT(Get("sim.touchdown_rate"), kFirmestTouchdownFpm);
  ASSERT_TRUE(seen.stopped_at);
  const auto [along, across] = PlaceOnRunway(*seen.stopped_at);
  RecordProperty("stopped_ft_along", Format("%.0f", along));
  RecordProperty("stopped_ft_across", Format("%.0f", across));
  EXPECT_GT(along, 0);
  EXPECT_LT(along, Landing().length_ft);
  EXPECT_LT(std::abs(across), kHalfRunwayWidthFt);
}

std::string FlightName(const testing::TestParamInfo<Flight>& info) {
  const auto [variant, engines, rate] = info.param;
  return Format("%s%dAt%gx", engines == sim::EngineFamily::Arvon ? "Arvon" : "Morland", variant, rate);
}

INSTANTIATE_TEST_SUITE_P(, DemonstrationAtRate,
                         testing::Combine(testing::Values(8, 9, 10),
                                          testing::Values(sim::EngineFamily::Arvon, sim::EngineFamily::Morland),
                                          testing::Values(1.0, 2.0, 4.0)),
                         FlightName);

// What a system does over time, at 1x, 4x and 16x. A flow that the modules multiply by the rate moves as much in a
// simulated minute at every rate; a change that they count in frames takes as many frames, and so the rate's
// multiple of the simulated time, as the host's frames do. A system with an end instead of a reading is timed from
// `begin`, made at the rate, to its end: in simulated seconds or in frames, as it keeps them.
enum class Keeps { SimulatedTime, Frames };

struct TimedSystem {
  const char* name;
  Keeps keeps;
  void (*prepare)(test::Rig& rig);
  double (*reading)(test::Rig& rig);
  int real_seconds = 48;  // watched for the frames of this many seconds of real time
  void (*begin)(test::Rig& rig) = nullptr;
  bool (*ended)(test::Rig& rig) = nullptr;
};

double LeftFuel(test::Rig& rig) { return rig.Get("sim.fuel_left"); }

void PrepareFuelBalance(test::Rig& rig) {
  rig.Set("sim.fuel_center", 0);
  rig.Set("sim.fuel_left", 20000);
  rig.Set("sim.fuel_right", 16000);
  rig.Set("ZX_OH_CNTRPUMP_L_Button", 0);
  rig.Set("ZX_OH_CNTRPUMP_R_Button", 0);
  rig.Set("ZX_OH_FUEL_BALANCE_Button", 1);
}

void StartApu(test::Rig& rig) {
  rig.Run("include parts/power-up.flight");
  rig.Set("sim.fuel_left", 20000);
}

void BatteryOnly(test::Rig& rig) { rig.Run("click OVERHEAD 328 1105"); }

void BatteryOnlyThenApuStart(test::Rig& rig) {
  BatteryOnly(rig);
  rig.Run("wait 10\nclick OVERHEAD 457 1131 right\nwait 3\nclick OVERHEAD 457 1131 right");
}

void PacksOffInTheCold(test::Rig& rig) {
  StartApu(rig);
  rig.Set("sim.temperature", -20);
  rig.Set("ZX_OH_AC_LPACK_Button", 0);
  rig.Set("ZX_OH_AC_RPACK_Button", 0);
}

// The knob to START with the fuel control at RUN: the starter turns the core at 1.6 % N2 a second to 24 %, where it
// sustains itself alight, and it runs up at 2.2 % a second to its idle of 68 %, in about 35 simulated seconds.
void StartLeftEngine(test::Rig& rig) { rig.Run("click ENG_START 86 303\nclick ENG_START 40 380"); }
bool LeftCoreAtIdle(test::Rig& rig) { return rig.Get("sim.n2_left") >= 67.5; }

// With both engines running, the cabin's hydraulic pump runs for three minutes and is then heard to stop.
void BothEnginesRunning(test::Rig& rig) {
  rig.Forget();
  rig.Set("sim.engine_left", 1);
  rig.Set("sim.engine_right", 1);
}
bool HydraulicPumpStopped(test::Rig& rig) { return rig.Heard("Cabin Hydraulic Pump Shutdown"); }

constexpr TimedSystem kTimedSystems[] = {
    {"fuel balance, lb", Keeps::SimulatedTime, PrepareFuelBalance, LeftFuel},
    {"APU burn, lb", Keeps::SimulatedTime, StartApu, LeftFuel},
    {"APU start, rpm", Keeps::Frames, BatteryOnlyThenApuStart, [](test::Rig&) { return deck::apu.apu_rpm; }},
    {"battery charge, V", Keeps::Frames, BatteryOnly, [](test::Rig&) { return deck::electrical.battery_charge; }},
    {"cabin temperature, F", Keeps::Frames, PacksOffInTheCold, [](test::Rig&) { return 1.0 * deck::air.cabin_temp; },
     180},
    {"engine start, s", Keeps::SimulatedTime, StartApu, nullptr, 120, StartLeftEngine, LeftCoreAtIdle},
    {"hydraulic pump after the start, s", Keeps::SimulatedTime, StartApu, nullptr, 400, BothEnginesRunning,
     HydraulicPumpStopped},
};

constexpr double kRates[] = {1, 4, 16};

class RatesOfTime : public FlightDeck {
 protected:
  // The change over the frames of so many seconds of real time, which at 4x are four times as many simulated seconds.
  // A flow is watched over as many simulated seconds at every rate, a whole number of cycles of frames.
  double ChangeAtRate(const TimedSystem& system, double rate) {
    if (IsStarted()) simulator().Unload();
    StartCold();
    Set("sim.frozen", 0);
    system.prepare(*this);
    Set("sim.rate", rate);
    Frames(36);
    if (system.ended) return TimeToEnd(system, rate);
    const double before = system.reading(*this);
    const int watched_frames = kTicksPerSecond * system.real_seconds;
    const int frames = system.keeps == Keeps::Frames ? watched_frames : static_cast<int>(watched_frames * 4 / rate);
    Frames(frames);
    const double change = system.reading(*this) - before;
    if (system.keeps == Keeps::Frames) return change;
    return change / (frames * rate / kTicksPerSecond) * 60;  // a simulated minute
  }

  // Simulated seconds or frames, the begin's own included, or none when it has not ended within the row's seconds of
  // real time.
  double TimeToEnd(const TimedSystem& system, double rate) {
    const double from = Get("sim.seconds");
    system.begin(*this);
    for (int frames = 0; !system.ended(*this); ++frames) {
      if (frames == kTicksPerSecond * system.real_seconds) return 0;
      Frames(1);
    }
    const double seconds = Get("sim.seconds") - from;
    return system.keeps == Keeps::Frames ? seconds / rate * kTicksPerSecond : seconds;
  }
};

TEST_F(RatesOfTime, FlowsKeepTheSimulatedMinuteAndCountsKeepTheFrames) {
  for (const TimedSystem& system : kTimedSystems) {
    const double at_real_time = ChangeAtRate(system, 1);
    ASSERT_GT(std::abs(at_real_time), 0) << system.name;
    for (const double rate : kRates) {
      const double change = rate == 1 ? at_real_time : ChangeAtRate(system, rate);
      RecordProperty(Format("%s at %gx", system.name, rate), Format("%.2f", change));
      // A time to an end is seen only at a frame, which at 16x covers 0.9 simulated seconds.
      const double frame = system.keeps == Keeps::Frames ? 1 : rate / kTicksPerSecond;
      const double allowed = std::max(0.02 * std::abs(at_real_time), system.ended ? frame : 0);
      EXPECT_NEAR(change, at_real_time, allowed) << system.name << " at " << rate << "x";
    }
  }
}

// The four-times scenario's flight from its takeoff roll at the rates and on the slow hosts that users fly it, against
// the same flight at real time: the speed limits after flaps up, the stabiliser trim in the cruise, and the crew
// alerts, watched on every frame.
struct Host {
  double rate;
  int frames_per_second;
};
constexpr Host kFasterOrSlower[] = {{4, 18}, {8, 18}, {16, 18}, {4, 9}, {4, 6}};

constexpr double kAfterFlapsUpSeconds = 40;
constexpr double kCruiseFt = 19000;
constexpr double kLevelForSeconds = 120;

class ScenarioAtRate : public FlightDeck {
 protected:
  struct Seen {
    std::set<std::string> alerts;  // warnings and cautions
    double flaps_up_at = -1;       // simulated seconds
    double v_mo = 0;               // knots, 40 s after flaps up
    double v_a = 0;
    double level_at = -1;
    double cruise_trim = 0;      // units, two minutes after levelling off
    double cruise_cabin_ft = 0;  // at the same time
    double hottest_brake = 0;    // the first wheel's indication, after the touchdown
  };

  Seen Fly(Host host) {
    if (IsStarted()) simulator().Unload();
    StartCold();
    Set("sim.frozen", 0);
    Run("include parts/seattle-portland-preparation.flight");
    Run(Format("frames-per-second %d", host.frames_per_second));
    Set("sim.rate", host.rate);
    Seen seen;
    bool flaps_out = false;
    pilot().after_tick = [&] { Watch(seen, flaps_out); };
    try {
      Run("include parts/seattle-portland-climb.flight\ninclude parts/seattle-portland-arrival.flight\n"
          "include parts/autoland.flight");
    } catch (const std::exception& failed) {
      ADD_FAILURE() << "at " << host.rate << "x and " << host.frames_per_second << " frames: " << failed.what();
    }
    pilot().after_tick = nullptr;
    return seen;
  }

  void Watch(Seen& seen, bool& flaps_out) {
    for (const auto* list : {&deck::crew_alerts.eicas_warnings, &deck::crew_alerts.eicas_cautions}) {
      for (const deck::EicasMessage& message : *list) seen.alerts.insert(message.text);
    }
    const double now = Get("sim.seconds");
    if (Get("sim.flap_detent") > 0) flaps_out = true;
    if (flaps_out && seen.flaps_up_at < 0 && Get("sim.flap_detent") == 0 && !Get("sim.on_ground")) {
      seen.flaps_up_at = now;
    }
    if (seen.flaps_up_at >= 0 && seen.v_mo == 0 && now - seen.flaps_up_at >= kAfterFlapsUpSeconds) {
      seen.v_mo = Get("ZX_V_MO");
      seen.v_a = Get("ZX_V_A");
    }
    if (seen.level_at < 0 && Get("sim.altitude") > kCruiseFt - 50) seen.level_at = now;
    if (seen.level_at >= 0 && seen.cruise_trim == 0 && now - seen.level_at >= kLevelForSeconds) {
      seen.cruise_trim = Get("elev_trim_ind");
      seen.cruise_cabin_ft = Get("zx_cabin_alt");
    }
    if (seen.level_at >= 0 && Get("sim.on_ground")) {
      seen.hottest_brake = std::max(seen.hottest_brake, Get("ZX_Brake_Temp1"));
    }
  }
};

TEST_F(ScenarioAtRate, KeepsTheSpeedLimitsTrimAndAlertsOfRealTime) {
  const Seen real_time = Fly({1, kTicksPerSecond});
  ASSERT_GT(real_time.v_mo, 0);
  ASSERT_NE(real_time.cruise_trim, 0);
  RecordProperty("v_mo_at_1x", Format("%.1f", real_time.v_mo));
  RecordProperty("v_a_at_1x", Format("%.1f", real_time.v_a));
  RecordProperty("trim_at_1x", Format("%.2f", real_time.cruise_trim));
  RecordProperty("cabin_at_1x", Format("%.0f", real_time.cruise_cabin_ft));
  RecordProperty("brake_at_1x", Format("%.2f", real_time.hottest_brake));
  for (const Host host : kFasterOrSlower) {
    const std::string name = Format("%gx at %d frames", host.rate, host.frames_per_second);
    const Seen seen = Fly(host);
    RecordProperty("v_mo at " + name, Format("%.1f", seen.v_mo));
    RecordProperty("v_a at " + name, Format("%.1f", seen.v_a));
    RecordProperty("trim at " + name, Format("%.2f", seen.cruise_trim));
    RecordProperty("cabin at " + name, Format("%.0f", seen.cruise_cabin_ft));
    RecordProperty("brake at " + name, Format("%.2f", seen.hottest_brake));
    EXPECT_NEAR(seen.v_mo, real_time.v_mo, 5) << name;
    EXPECT_NEAR(seen.v_a, real_time.v_a, 5) << name;
    EXPECT_NEAR(seen.cruise_trim, real_time.cruise_trim, 0.3) << name;
    EXPECT_NEAR(seen.cruise_cabin_ft, real_time.cruise_cabin_ft, 200) << name;
    EXPECT_NEAR(seen.hottest_brake, real_time.hottest_brake, 0.2 * real_time.hottest_brake) << name;
    for (const std::string& alert : seen.alerts)
      EXPECT_TRUE(real_time.alerts.contains(alert)) << alert << " at " << name;
  }
}

}  // namespace
}  // namespace k40
