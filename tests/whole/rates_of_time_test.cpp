// The demonstration flown with time faster from 10,000 ft in the climb: the approach and the landing come out as at
// real time, on every aircraft.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "common/config.h"
#include "common/flight_data.h"
#include "controls/state/cabin.h"
#include "controls/state/efis.h"
#include "controls/state/electrical.h"
#include "displays/instruments/state.h"
#include "fixture/flight_deck.h"
#include "fixture/on_runway.h"
#include "fmc/guidance_state.h"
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
  const auto [along, across] = test::PlaceOnRunway(Landing(), *seen.stopped_at);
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

// What a system does over simulated time, at 1x, 4x and 16x and at 4x on a host of 6 frames a second: what stands for
// the aircraft moves as much in a simulated minute at every rate and frame rate. A system with an end instead of a
// reading is timed from `begin`, made at the rate, to its end, in simulated seconds.
struct TimedSystem {
  const char* name;
  void (*prepare)(test::Rig& rig);
  double (*reading)(test::Rig& rig);
  double simulated_seconds = 192;  // watched for so long
  void (*begin)(test::Rig& rig) = nullptr;
  bool (*ended)(test::Rig& rig) = nullptr;
  double by_hand_seconds = 0;        // to the end, from the system's own figures, where it has them
  bool heard_once_a_second = false;  // its end is heard at a pass once a real second, which is `rate` simulated ones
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

void BatteryOnlyAndApuOn(test::Rig& rig) {
  BatteryOnly(rig);
  rig.Run("wait 10\nclick OVERHEAD 457 1131 right");
}

// The selector springs back from START in half a second, and the APU runs up to 102 % in a minute.
void TurnApuToStart(test::Rig& rig) { rig.Run("click OVERHEAD 457 1131 right"); }
bool ApuAtPower(test::Rig&) { return deck::apu.apu_pwr_avail; }
constexpr double kApuStartSeconds = 0.5 + 60;

// From 102 % it runs down at 2.7 % a second, dwells up to 30 s between 81 and 80 % (from where it passed 81), and runs
// down at 2.7 % a second again.
void TurnApuOff(test::Rig& rig) { rig.Run("click OVERHEAD 457 1131"); }
bool ApuStopped(test::Rig&) { return deck::apu.apu_rpm == 0; }
constexpr double kApuRunDownSeconds = (102.1 - 81) / 2.7 + 30 + 80 / 2.7;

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
    {"fuel balance, lb", PrepareFuelBalance, LeftFuel},
    {"APU burn, lb", StartApu, LeftFuel},
    {"battery charge, V", BatteryOnly, [](test::Rig&) { return deck::electrical.battery_charge; }},
    // A degree a minute: three in 210 s.
    {"cabin temperature, F", PacksOffInTheCold, [](test::Rig&) { return 1.0 * deck::air.cabin_temp; }, 210},
    {"APU start to power, s", BatteryOnlyAndApuOn, nullptr, 120, TurnApuToStart, ApuAtPower, kApuStartSeconds},
    {"APU off to stopped, s", StartApu, nullptr, 120, TurnApuOff, ApuStopped, kApuRunDownSeconds},
    {"engine start, s", StartApu, nullptr, 120, StartLeftEngine, LeftCoreAtIdle},
    {"hydraulic pump after the start, s", StartApu, nullptr, 400, BothEnginesRunning, HydraulicPumpStopped, 0, true},
};

struct HostAt {
  double rate;
  int frames_per_second;
};
constexpr HostAt kRealTime = {1, kTicksPerSecond};
constexpr HostAt kOtherHosts[] = {{4, kTicksPerSecond}, {16, kTicksPerSecond}, {4, 6}};

class RatesOfTime : public FlightDeck {
 protected:
  void StartAt(HostAt host) {
    if (IsStarted()) simulator().Unload();
    StartCold();
    Set("sim.frozen", 0);
    Run(Format("frames-per-second %d", host.frames_per_second));
  }

  // The change in a simulated minute, or the simulated seconds to the end.
  double ChangeAtRate(const TimedSystem& system, HostAt host) {
    StartAt(host);
    system.prepare(*this);
    Set("sim.rate", host.rate);
    Frames(6);
    if (system.ended) return TimeToEnd(system);
    const double before = system.reading(*this);
    const double from = Get("sim.seconds");
    Wait(system.simulated_seconds);
    return (system.reading(*this) - before) / (Get("sim.seconds") - from) * 60;
  }

  // The begin's own frame included; none when it has not ended within the row's seconds.
  double TimeToEnd(const TimedSystem& system) {
    const double from = Get("sim.seconds");
    system.begin(*this);
    if (!WaitUntil([&] { return system.ended(*this); }, system.simulated_seconds)) return 0;
    return Get("sim.seconds") - from;
  }
};

TEST_F(RatesOfTime, SystemsKeepTheSimulatedMinute) {
  for (const TimedSystem& system : kTimedSystems) {
    const double at_real_time = ChangeAtRate(system, kRealTime);
    ASSERT_GT(std::abs(at_real_time), 0) << system.name;
    RecordProperty(Format("%s at 1x", system.name), Format("%.2f", at_real_time));
    if (system.by_hand_seconds > 0) {
      EXPECT_NEAR(at_real_time, system.by_hand_seconds, 0.1 * system.by_hand_seconds) << system.name;
    }
    for (const HostAt host : kOtherHosts) {
      const std::string name = Format("%s at %gx on %d frames", system.name, host.rate, host.frames_per_second);
      const double change = ChangeAtRate(system, host);
      RecordProperty(name, Format("%.2f", change));
      // An end is seen only at a frame, which at 16x covers 0.9 simulated seconds.
      const double seen_within = system.heard_once_a_second ? host.rate : host.rate / host.frames_per_second;
      const double allowed = std::max(0.02 * std::abs(at_real_time), system.ended ? seen_within : 0);
      EXPECT_NEAR(change, at_real_time, allowed) << name;
    }
  }
}

// Main tanks 3,000 and 2,980 gallons, the balance selected: the transfer stops where the tanks are within 10 gallons,
// not beyond, and with the FAULT lamp out, at every rate.
TEST_F(RatesOfTime, FuelBalancingStopsAtTheBalance) {
  constexpr double kPoundsPerGallon = 6.7;
  const auto gallons_apart = [this] { return (Get("sim.fuel_left") - Get("sim.fuel_right")) / kPoundsPerGallon; };
  for (const HostAt host : {kRealTime, kOtherHosts[0], kOtherHosts[1], kOtherHosts[2]}) {
    const std::string name = Format("%gx on %d frames", host.rate, host.frames_per_second);
    StartAt(host);
    PrepareFuelBalance(*this);
    Set("sim.fuel_left", 3000 * kPoundsPerGallon);
    Set("sim.fuel_right", 2980 * kPoundsPerGallon);
    Set("sim.rate", host.rate);
    Wait(60);
    EXPECT_NEAR(gallons_apart(), 10, 0.05) << name;
    EXPECT_EQ(Get("ZX_OH_Annun_FBB_FAULT"), 0) << name;
  }
}

// An engine starting burns far more on the host than it would, and what is too much goes back to the tank as the
// host burns it: the fuel on board never rises on the ground, at any rate.
TEST_F(RatesOfTime, TheStartFuelReturnNeverRaisesTheFuelOnBoard) {
  const auto on_board = [this] { return Get("sim.fuel_left") + Get("sim.fuel_center") + Get("sim.fuel_right"); };
  for (const HostAt host : {kRealTime, kOtherHosts[1], kOtherHosts[2]}) {
    StartAt(host);
    StartApu(*this);
    Set("sim.rate", host.rate);
    StartLeftEngine(*this);
    double least = on_board();
    double largest_rise = 0;
    pilot().after_tick = [&] {
      largest_rise = std::max(largest_rise, on_board() - least);
      least = std::min(least, on_board());
    };
    Wait(60);
    pilot().after_tick = nullptr;
    EXPECT_LT(largest_rise, 0.5) << host.rate << "x on " << host.frames_per_second << " frames";
  }
}

// Paused at 16x, the host's tick standing still while its gauges are called for ten real seconds: the APU running
// down, the balance's transfer, the cabin's drift and the chronometer stand as they were, and go on after the pause.
TEST_F(RatesOfTime, NothingOfTheAircraftMovesWhilePaused) {
  struct Readings {
    double apu_rpm, fuel_left, fuel_right;
    int cabin_f;
    double chronometer_s;
  };
  const auto read = [this] {
    return Readings{deck::apu.apu_rpm, Get("sim.fuel_left"), Get("sim.fuel_right"), deck::air.cabin_temp,
                    deck::sim_clock.et_minutes * 60 + deck::sim_clock.et_seconds.value};
  };
  StartAt({16, kTicksPerSecond});
  PacksOffInTheCold(*this);
  PrepareFuelBalance(*this);
  deck::glareshield.capt_mcp_clock_mode = deck::ClockMode::Running;
  Set("sim.rate", 16);
  TurnApuOff(*this);
  Frames(kTicksPerSecond);

  const Readings before = read();
  Set("sim.paused", 1);
  Frames(10 * kTicksPerSecond);
  const Readings paused = read();
  Set("sim.paused", 0);
  EXPECT_EQ(paused.apu_rpm, before.apu_rpm);
  EXPECT_EQ(paused.fuel_left, before.fuel_left);
  EXPECT_EQ(paused.fuel_right, before.fuel_right);
  EXPECT_EQ(paused.cabin_f, before.cabin_f);
  EXPECT_EQ(paused.chronometer_s, before.chronometer_s);

  // Ten real seconds more at 16x move each of them.
  Frames(10 * kTicksPerSecond);
  const Readings after = read();
  EXPECT_LT(after.apu_rpm, before.apu_rpm);
  EXPECT_LT(after.fuel_left, before.fuel_left);
  EXPECT_GT(after.fuel_right, before.fuel_right);
  EXPECT_NE(after.cabin_f, before.cabin_f);
  EXPECT_NEAR(after.chronometer_s - before.chronometer_s, 160, 1);
}

// The four-times scenario's flight from its takeoff roll at the rates and on the slow hosts that users fly it, against
// the same flight at real time: the speed limits after flaps up, the stabiliser trim in the cruise, and the crew
// alerts, watched on every frame.
struct Host {
  double rate;
  int frames_per_second;
};
constexpr Host kFasterOrSlower[] = {{4, 18}, {8, 18}, {16, 18}, {4, 9}, {4, 6}};

// The first line that the flight log wrote for each phase of the flight.
struct LoggedPhase {
  int seconds;  // of flight time
  double altitude_ft;
};
std::map<std::string, LoggedPhase> LoggedPhases(const std::string& log) {
  std::map<std::string, LoggedPhase> phases;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    int hours = 0, minutes = 0, seconds = 0;
    char segment[16] = {};
    char waypoint[16] = {};
    double ground_speed = 0, true_airspeed = 0, vertical_speed = 0, altitude = 0;
    if (std::sscanf(line.c_str(), "%d:%d:%d %15s %15s %lf %lf %lf %lf", &hours, &minutes, &seconds, segment, waypoint,
                    &ground_speed, &true_airspeed, &vertical_speed, &altitude) != 9) {
      continue;
    }
    phases.try_emplace(segment, LoggedPhase{hours * 3600 + minutes * 60 + seconds, altitude});
  }
  return phases;
}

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
    double cruise_trim = 0;           // units, two minutes after levelling off
    double cruise_cabin_ft = 0;       // at the same time
    double hottest_brake = 0;         // the first wheel's indication, after the touchdown
    double flight_seconds = 0;        // of the flight log, at the end
    bool elapsed_time_shown = false;  // as ELAPSED TIME, hours and minutes, on the auxiliary display
    std::map<std::string, LoggedPhase> log;
  };

  Seen Fly(Host host) {
    if (IsStarted()) simulator().Unload();
    StartCold();
    Set("sim.frozen", 0);
    deck::config.LogFlightPlan = true;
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
    seen.flight_seconds = deck::flight_log.fltsecs.value;
    const int minutes = Truncate(seen.flight_seconds / 60);
    seen.elapsed_time_shown = Shows("du1", Format("%02d:%02d", minutes / 60, minutes % 60));
    seen.log = LoggedPhases(FileText("Veltrane/ZXK40/fpl.log"));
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
  // The flight takes about half an hour, and its log has a line for each phase from the takeoff to the landing.
  EXPECT_GT(real_time.flight_seconds, 20 * 60);
  EXPECT_TRUE(real_time.elapsed_time_shown);
  for (const char* phase : {"Takeoff", "Climb", "Cruise", "Descent", "Approach", "Landing"})
    EXPECT_TRUE(real_time.log.contains(phase)) << phase;
  if (real_time.log.contains("Takeoff")) {
    EXPECT_LT(real_time.log.at("Takeoff").altitude_ft, 1500);
  }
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
    EXPECT_NEAR(seen.hottest_brake, real_time.hottest_brake, 0.1 * real_time.hottest_brake) << name;
    for (const std::string& alert : seen.alerts)
      EXPECT_TRUE(real_time.alerts.contains(alert)) << alert << " at " << name;
    RecordProperty("flight time at " + name, Format("%.0f", seen.flight_seconds));
    EXPECT_NEAR(seen.flight_seconds, real_time.flight_seconds, 60) << name;
    EXPECT_TRUE(seen.elapsed_time_shown) << name;
    for (const auto& [phase, at_real_time] : real_time.log) {
      ASSERT_TRUE(seen.log.contains(phase)) << phase << " at " << name;
      RecordProperty(Format("%s logged at %s", phase.c_str(), name.c_str()),
                     Format("%d s, %.0f ft", seen.log.at(phase).seconds, seen.log.at(phase).altitude_ft));
    }
    // The cruise begins where the climb first flattens, which a faster flight may do for a moment at 10,000 ft.
    for (const char* phase : {"Takeoff", "Descent", "Approach", "Landing"}) {
      if (!real_time.log.contains(phase)) continue;
      EXPECT_NEAR(seen.log.at(phase).seconds, real_time.log.at(phase).seconds, 60) << phase << " at " << name;
    }
    if (seen.log.contains("Takeoff")) {
      EXPECT_LT(seen.log.at("Takeoff").altitude_ft, 1500) << name;
    }
  }
}

// The route executed with time running sixteen times as fast: the flight log starts all the same.
TEST_F(RatesOfTime, ExecutingARouteAtSixteenTimesStartsTheFlightLog) {
  StartAt({16, kTicksPerSecond});
  deck::config.LogFlightPlan = true;
  Run("include parts/power-up.flight");
  Set("sim.rate", 16);
  Run("cdu capt 6R KSEA 2L 6R\nexpect-text du5 \"RTE 1\"\ncdu capt KSEA 1L KPDX 1R 16L 2L ZX123 2R\n"
      "cdu capt DEP_ARR 1L 1L 2L 6R NEXT\nexpect-text du5 \"PUGET1.ALDER\"\ncdu capt J1 3L BTG 3R DEP_ARR 2R\n"
      "expect-text du5 \"KPDX ARRIVALS\"\ncdu capt 1L 1R\nexpect-text du5 \"WASHO\"\ncdu capt 2R RTE 6R\n"
      "cdu capt 6R 10 4L 190 1R 80 2R 6R 6R\nexpect-text du5 \"TAKEOFF REF\"\nwait 2\n"
      "cdu capt 5 1L 28 3L EXEC LEGS\nexpect zx_fpln_active == 1 within 60");
  const std::string log = FileText("Veltrane/ZXK40/fpl.log");
  EXPECT_THAT(log, testing::HasSubstr("FlightPlan=KSEA-KPDX"));
  EXPECT_TRUE(LoggedPhases(log).contains("InitLoad")) << log;
}

}  // namespace
}  // namespace k40
