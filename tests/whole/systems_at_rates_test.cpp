// What the aircraft's systems do in its own time, at 16x and on a busy host as at real time: the brakes heat as much in
// a rejected takeoff, the cabin pressurises through a frame of 16 seconds, the outflow valves follow the takeoff roll,
// the stabiliser trim scale comes back after the gear and leaves the EICAS a minute after lift-off, the reversers show
// deployed within a few simulated seconds of the levers, the EICAS follows each engine as it spools into reverse and
// out, the V2 mark leaves the PFD as soon after the flaps come up, the flaps follow the lever, VNAV SPD shows with its
// speed as soon after its capture in the climb-out, where the elevator swings no more than at real time, the TO/GA bar
// climbs from 20 ft, the takeoff's levers stand at real time's mean over each frame and the roll gathers its speed, the
// takeoff's thrust modes, HOLD at 80 kt, and the climb's thrust limit come and show as at real time, the levers come
// down to the climb's thrust, the automatic landing shows its modes, works the yoke, trims the flare, retards the
// levers and touches down at real time's attitude and sink as it flies, the displays and lamps come up with the power,
// the tuning panels count their power-up after the APU's power, the master caution goes out with the engines' start,
// the engines' shutdown works the EICAS list off at real time's pace, the parking brake lets go as the power is lost
// and as long after a cold start, the engines feed from the centre as soon after its pumps deliver, RTO disarms as soon
// after the lift-off, the alternate gear extends as soon as at real time, the ground power comes out as the aircraft
// moves, the pack switches and those of the other panels that work the aircraft take effect as soon as at real time,
// the crew oxygen test takes as much for each second held, a fire test runs once and as long on a busy host, the
// takeoff's flag follows the roll, the receivers retune as the aircraft climbs away, the fans come to rest after a
// stop, the route's heading on the roll is aimed from where each frame left the aircraft and goes out at real time's
// moments, the hold takes the heading over at its fix without a step and turns into its entry at real time's moment,
// VNAV PTH selects the flaps' manoeuvre speed as real time does,
// the flap marks come up on the runway at the moment after the touchdown, the PFD's selected speed takes the speed
// window's Mach within a simulated second and goes from the cruise's Mach to the descent's knots at the top of descent,
// the autothrottle's disconnect caution comes as soon after the disconnect, a speed window set below the least is
// raised to it as soon after, the crew's altitude reminder comes up as soon after the altitude in the climb, TCAS gives
// its traffic and resolution advisories as soon as at real time, the cabin's pressure and the speed limits that the
// displays show stay as fresh in flight time as at real time, the terrain ahead is called as far from the ground
// as at real time, the PFD and the HUD flash the decision height, M.4 and 2,500 ft, the ground proximity takes the
// takeoff climb as over and the APU is asked to start after an engine's loss as soon after their cues, an engine is
// taken as running as soon after its N2, the gross weight is taken as often as at real time, the APU fire, the doors,
// the disengage bar, the fuel control, the probes' heat, the flap speeds' row and the wheel chocks follow their causes
// and the height calls are armed again after a go-around as soon as at real time, and what is kept from the flight,
// the V/S and speed windows, the flight bag's thrust and the spoilers' bias, is set back as soon after.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/flight_data.h"
#include "common/readings.h"
#include "common/sim_readers.h"
#include "controls/sounds/ground_proximity.h"
#include "controls/state/autoflight.h"
#include "controls/state/cabin.h"
#include "controls/state/electrical.h"
#include "controls/state/engines.h"
#include "controls/state/flight_phase.h"
#include "controls/state/hydraulics.h"
#include "controls/state/radios.h"
#include "datalink/reminders.h"
#include "datalink/state.h"
#include "displays/nd/state.h"
#include "fbw/autoflight/state.h"
#include "fbw/laws/state.h"
#include "fixture/flight_deck.h"
#include "fmc/execution.h"
#include "fmc/guidance_state.h"
#include "fmc/performance/tables.h"
#include "route/editing/legs.h"
#include "route/state.h"
#include "support/text.h"

namespace k40 {
namespace {

struct Host {
  double rate;
  int frames_per_second;

  friend bool operator==(const Host&, const Host&) = default;
};

void PrintTo(const Host& host, std::ostream* out) {
  *out << host.rate << "x on " << host.frames_per_second << " frames";
}

constexpr Host kRealTime{1, 18};
constexpr Color kGreen{0x00, 0xfa, 0x00};  // the EICAS's
constexpr Host kFaster[] = {{16, 18}, {4, 6}};
constexpr Color kAmber{0xe9, 0xb7, 0x3e};         // the EICAS's cautions
constexpr Color kRouteMagenta{0xff, 0x13, 0xd5};  // the map's active route
constexpr Host kEveryHost[] = {kRealTime, {16, 18}, {4, 6}};

// A frame's length in flight time.
double FrameSeconds(Host host) { return host.rate / host.frames_per_second; }
// How much farther ahead the route's aim point lies on the host, while time runs at 4x, 8x or 16x.
double AimLeadNm(Host host) { return host.rate == 16 ? 3 : host.rate == 8 ? 2 : host.rate == 4 ? 1 : 0; }
constexpr int kAlt = 1;         // ap_vert_mode
constexpr int kVnavSpd = 5;     // ap_vert_mode
constexpr int kIdleThrust = 4;  // at_mode
constexpr int kLoc = 7;         // ap_lat_mode

// The EICAS's N1 and fuel flow of both engines in a frame.
struct EngineReadings {
  double seconds;  // since the first key
  double n1_left, n1_right, flow_left, flow_right;
};

class SystemsAtRate : public FlightDeck {
 protected:
  bool Draws(std::string_view gauge, std::string_view text, Color color) {
    return std::ranges::any_of(pilot().Texts(gauge),
                               [&](const sim::DrawnText& drawn) { return drawn.text == text && drawn.color == color; });
  }

  // The modules loaded afresh, cold and dark or on 16L with the engines running, and time running.
  void StartAfresh(bool cold) {
    if (IsStarted()) simulator().Unload();
    cold ? StartCold() : Start();
    Set("sim.frozen", 0);
  }

  // Cold and dark, at the rate and on the host.
  void StartColdAt(Host host) {
    StartAfresh(true);
    AtRate(host);
  }

  // The battery, then the APU to its power.
  void PowerUp(Host host) {
    StartColdAt(host);
    Run("include parts/power-up.flight");
  }

  // Cold and dark, `script` flown at real time, then at the rate and on the host.
  void FlyThenAtRate(std::string_view script, Host host) {
    StartAfresh(true);
    Run(script);
    AtRate(host);
  }

  // On 16L with the engines running, `script` flown at real time, then at the rate and on the host.
  void StartedThenAtRate(std::string_view script, Host host) {
    StartAfresh(false);
    Run(script);
    AtRate(host);
  }

  // Flown round the circuit onto the ILS to 16L and below 500 ft, then at the rate and on the host.
  void OnFinalThenAtRate(Host host) {
    StartedThenAtRate("include parts/circuit-to-final.flight\nexpect sim.radio_altitude < 500 within 120", host);
  }

  // Level heading south over the Sound, then at the rate and on the host.
  void InFlightAtRate(Host host, double altitude_ft, double airspeed_kt) {
    StartAfresh(false);
    PutInFlight({47.2, -122.4}, altitude_ft, 180, airspeed_kt);
    Wait(2);
    AtRate(host);
  }

  // Ready for the takeoff on 16L, then at the rate and on the host.
  void PrepareForTakeoff(Host host) { FlyThenAtRate("include parts/seattle-portland-preparation.flight", host); }

  void AtRate(Host host) {
    simulator().SetFramesPerSecond(host.frames_per_second);
    Set("sim.rate", host.rate);
  }

  // The levers by hand with the autothrottle off and the autobrake on RTO, closed at 100 kt, to a stop.
  void RejectTakeoff(Host host) {
    PrepareForTakeoff(host);
    Run("set at_armed_left 0\nset at_armed_right 0\nset auto_brake_switch -1\nwait 2\n"
        "event PARKING_BRAKES\nevent THROTTLE_SET 15000\nexpect sim.airspeed > 100 within 60\n"
        "event AXIS_THROTTLE_SET -16383\nexpect sim.ground_speed < 1 within 90");
  }

  // The hottest reading once the aircraft has stopped.
  double BrakeAfterRejectedTakeoff(Host host) {
    RejectTakeoff(host);
    return Get("ZX_Brake_Temp1");
  }

  // The outflow valves' opening, aft and forward, in a rejected takeoff with RTO by hand: read at the moments where
  // every host's frame ends, every 48 eighteenths of a simulated second, and the pilot's inputs at those moments: the
  // brake released at the first, full thrust at the second, the levers closed at the eighth, at 100 kt.
  std::vector<std::pair<double, double>> ValvesInARejectedTakeoff(Host host) {
    constexpr double kMomentSeconds = 8.0 / 3;
    if (IsStarted()) simulator().Unload();
    StartCold();
    Set("sim.frozen", 0);
    Run("include parts/seattle-portland-preparation.flight\nset auto_brake_switch -1\nset at_armed_left 0\n"
        "set at_armed_right 0\nwait 2");
    AtRate(host);
    const double start = Get("sim.seconds");
    const std::pair<int, const char*> inputs[] = {
        {0, "event PARKING_BRAKES"}, {1, "event THROTTLE_SET 15000"}, {8, "event AXIS_THROTTLE_SET -16383"}};
    std::vector<std::pair<double, double>> open;
    for (int moment = 0; moment <= 12; ++moment) {
      while (Get("sim.seconds") - start < moment * kMomentSeconds - 1e-6) pilot().Frames(1);
      open.emplace_back(Get("zx_cabin_aft_ofv"), Get("zx_cabin_fwd_ofv"));
      for (const auto& [at, input] : inputs)
        if (at == moment) Run(input);
    }
    return open;
  }

  // What the crew sees of an automatic landing on 28L at Portland, flown at the rate from the glide slope's capture.
  struct Autoland {
    double flare_shown_ft = -1;       // as the PFD first shows FLARE active
    double radio_green_left_ft = -1;  // as the PFD's minimums stop showing RADIO in green below 500 ft
    double idle_after_touchdown_s = -1;
    double rollout_yoke = 0;                 // ZX_Yoke_Y, the mean on the rollout: below 100 pushed
    double modes_after_letting_go_s = -1;    // from the autopilot letting go at 60 kt to the PFD's modes blank
    double to_after_letting_go_s = -1;       // to the EICAS's thrust limit TO
    double trim_at_touchdown = 0;            // elev_trim_ind in the first frame on the ground
    double pitch_at_touchdown = 0;           // degrees nose up, in the first frame on the ground
    double sink_before_touchdown = 0;        // ft/min, in the last frame in the air
    bool speedbrake_at_touchdown = false;    // the lever up in the first frame on the ground
    std::array<double, 8> hottest_brakes{};  // ZX_Brake_Temp1 to 8, the highest on the ground
    double idle_at_s = -1;                   // simulated seconds, as the autothrottle goes to IDLE
    double idle_lever_after_s = -1;          // from then to the levers at idle
    // Simulated seconds and the lever's share of travel that the aircraft flies from then to the next frame, below
    // 100 ft in the air.
    std::vector<std::pair<double, double>> levers_below_100_ft;
  };

  // From the glide slope's capture, and at the rate after `on_final`: a later start puts the flare elsewhere in the
  // host's frames.
  Autoland FlyTheAutoland(Host host, const std::string& on_final = "") {
    if (IsStarted()) simulator().Unload();
    StartCold();
    Set("sim.frozen", 0);
    Run("include parts/seattle-portland-preparation.flight\ninclude parts/seattle-portland-climb.flight\n"
        "include parts/seattle-portland-arrival.flight\n" +
        on_final);
    AtRate(host);
    Autoland seen;
    std::optional<double> touchdown_at, let_go_at;
    double yoke_sum = 0;
    int yoke_frames = 0;
    const auto green = [&](const char* gauge, const char* text) {
      for (const sim::DrawnText& drawn : pilot().Texts(gauge))
        if (drawn.text == text && drawn.color == kGreen) return true;
      return false;
    };
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds");
      const double height = Get("sim.radio_altitude");
      const bool rolling_out = Get("sim.on_ground") == 1 && Get("ZX_ap_master_l") == 1;
      if (seen.flare_shown_ft < 0 && green("du1", "FLARE")) seen.flare_shown_ft = height;
      if (seen.radio_green_left_ft < 0 && height < 500 && !green("du1", "RADIO")) seen.radio_green_left_ft = height;
      const double lever = Get("sim.lever_left");
      if (seen.idle_at_s < 0 && Get("at_mode") == kIdleThrust) seen.idle_at_s = now;
      if (seen.idle_at_s >= 0 && seen.idle_lever_after_s < 0 && lever == 0)
        seen.idle_lever_after_s = now - seen.idle_at_s;
      if (!touchdown_at && height < 100) seen.levers_below_100_ft.emplace_back(now, lever);
      if (!touchdown_at && Get("sim.on_ground") == 0) seen.sink_before_touchdown = -Get("sim.vertical_speed");
      if (!touchdown_at && Get("sim.on_ground") == 1) {
        touchdown_at = now;
        seen.trim_at_touchdown = Get("elev_trim_ind");
        seen.pitch_at_touchdown = Get("sim.pitch");
        seen.speedbrake_at_touchdown = Get("sim.speedbrake") == 1;
      }
      for (int wheel = 0; touchdown_at && wheel < 8; ++wheel) {
        double& hottest = seen.hottest_brakes[wheel];
        hottest = std::max(hottest, Get(Format("ZX_Brake_Temp%d", wheel + 1)));
      }
      if (touchdown_at && seen.idle_after_touchdown_s < 0 && !FindText("du1", "IDLE")) {
        seen.idle_after_touchdown_s = now - *touchdown_at;
      }
      if (rolling_out) {
        yoke_sum += Get("ZX_Yoke_Y");
        ++yoke_frames;
      }
      if (touchdown_at && !let_go_at && Get("ZX_ap_master_l") == 0) let_go_at = now;
      if (!let_go_at) return;
      if (seen.modes_after_letting_go_s < 0 && !FindText("du1", "ROLLOUT") && !FindText("du1", "FLARE")) {
        seen.modes_after_letting_go_s = now - *let_go_at;
      }
      if (seen.to_after_letting_go_s < 0 && green("du2", "TO")) seen.to_after_letting_go_s = now - *let_go_at;
    };
    Run("include parts/autoland.flight\nwait 20");
    pilot().after_tick = nullptr;
    seen.rollout_yoke = yoke_frames > 0 ? yoke_sum / yoke_frames : 100;
    return seen;
  }

  // The automatic landing as FlyTheAutoland flies it, with `on_final` given before the change of rate: another final
  // speed puts the touchdown elsewhere between the moments at which the aircraft's climb or descent is judged.
  struct FlapMarksAfterTouchdown {
    double touchdown_at = 0;         // simulated seconds, where the wheels meet the runway within their frame
    std::optional<double> marks_at;  // the first frame with the climb's marks on both PFDs and the HUD
    bool marks_in_the_air = false;   // any of them drawn before the touchdown
  };

  FlapMarksAfterTouchdown LandOnFinal(Host host, const std::string& on_final) {
    if (IsStarted()) simulator().Unload();
    StartCold();
    Set("sim.frozen", 0);
    Run("include parts/seattle-portland-preparation.flight\ninclude parts/seattle-portland-climb.flight\n"
        "include parts/seattle-portland-arrival.flight\n" +
        on_final);
    AtRate(host);
    FlapMarksAfterTouchdown seen;
    std::optional<double> on_ground_at;
    double height_ft = 0, sink_fpm = 0, last_airborne_at = 0;
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds");
      // The flaps at 30: descending, the PFDs draw UP alone and the HUD none; climbing, both draw 1, 5 and 15 and the
      // HUD UP.
      const bool marks = Draws("du1", "15") && Draws("du1", "5") && Draws("du1", "1") && Draws("du4", "15") &&
                         Draws("du4", "5") && Draws("du4", "1") && Draws("hud", "UP");
      if (!on_ground_at && Get("sim.on_ground") == 0) {
        last_airborne_at = now;
        height_ft = Get("sim.radio_altitude");
        sink_fpm = -Get("sim.vertical_speed");
        if (marks && height_ft < 50) seen.marks_in_the_air = true;
      } else if (!on_ground_at) {
        on_ground_at = now;
        seen.touchdown_at = std::min(now, last_airborne_at + height_ft / std::max(sink_fpm, 1.0) * 60);
      }
      if (on_ground_at && marks && !seen.marks_at) seen.marks_at = now;
    };
    Run("include parts/autoland.flight");
    pilot().after_tick = nullptr;
    return seen;
  }

  bool Draws(std::string_view gauge, std::string_view text) {
    return std::ranges::any_of(pilot().Texts(gauge), [&](const sim::DrawnText& drawn) { return drawn.text == text; });
  }

  // Simulated seconds of the takeoff from 16L by hand, the autopilot on above 400 ft.
  struct ClimbOut {
    std::optional<double> vnav_captured;  // by the autopilot
    std::optional<double> vnav_shown;     // on the captain's PFD, with the speed that the flight management sets
    std::optional<double> autopilot_on;
    std::vector<std::pair<double, double>> pitch;     // simulated seconds and degrees nose up, on every frame
    std::vector<std::pair<double, double>> elevator;  // simulated seconds and ZX_elevator_left, on every frame
  };

  ClimbOut FlyTheClimbOut(Host host) {
    PrepareForTakeoff(host);
    ClimbOut seen;
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds");
      const auto note = [now](std::optional<double>& at, bool holds) {
        if (holds && !at) at = now;
      };
      note(seen.vnav_captured, Get("ap_vert_mode") == kVnavSpd);
      note(seen.vnav_shown, seen.vnav_captured && Draws("du1", "VNAV SPD") && Get("vnav_spd") > 0);
      note(seen.autopilot_on, Get("ZX_ap_master_l") == 1);
      seen.pitch.emplace_back(now, Get("sim.pitch"));
      seen.elevator.emplace_back(now, Get("ZX_elevator_left"));
    };
    Run("include parts/takeoff-roll.flight");
    pilot().after_tick = nullptr;
    return seen;
  }

  // The brake released, and TO/GA a moment later, late by `late` ticks; `each_frame` is called with the simulated
  // seconds since the brake's release, for `seconds`.
  void FlyTheRoll(Host host, int late, double seconds, const std::function<void(double)>& each_frame) {
    constexpr double kMomentSeconds = 8.0 / 3;
    PrepareForTakeoff(host);
    const double start = Get("sim.seconds");
    pilot().after_tick = [&] { each_frame(Get("sim.seconds") - start); };
    const auto fly_until = [&](double at) {
      while (Get("sim.seconds") - start < at - 1e-6) pilot().Frames(1);
    };
    Run("event PARKING_BRAKES");
    fly_until(kMomentSeconds + late / 18.0);
    Run("event GoAroundKey");
    fly_until(seconds);
    pilot().after_tick = nullptr;
  }

  using Inputs = std::vector<std::pair<int, std::string>>;  // moments, and what the pilot does at each
  void FlyTheTakeoffAtMoments(Host host, int late, double seconds, const std::function<bool(double)>& each_frame,
                              const Inputs& later = {});

  // The bank on every frame of that takeoff, the autopilot on LNAV: the route's next leg is met at 91 s, and the wings
  // roll to it. `later` inputs after the autopilot's, and flown to 112 s.
  std::vector<std::pair<double, double>> BankInTheClimbOut(Host host, const Inputs& later) {
    constexpr double kFlownS = 112;
    std::vector<std::pair<double, double>> bank;
    FlyTheTakeoffAtMoments(
        host, 0, kFlownS,
        [&](double now) {
          bank.emplace_back(now, Get("sim.bank"));
          return true;
        },
        later);
    return bank;
  }

  // A go-around on the autopilot from the ILS to 16L: TO/GA at the third moment where every host's frame ends (8 s),
  // given `late` ticks after it, and the airspeed read at each such moment after it up to 32 s; the lowest altitude
  // on every frame.
  struct GoneAround {
    double lowest_ft = 1e9;
    std::vector<double> speeds;
  };
  GoneAround FlyTheGoAround(Host host, int late) {
    constexpr double kMomentSeconds = 8.0 / 3;
    constexpr int kKeyMoment = 3;
    constexpr int kLastMoment = 12;
    OnFinalThenAtRate(host);
    const double start = Get("sim.seconds");
    GoneAround seen;
    const auto fly_until = [&](double at) {
      while (Get("sim.seconds") - start < at - 1e-6) pilot().Frames(1);
    };
    fly_until(kKeyMoment * kMomentSeconds + late / 18.0);
    Run("event GoAroundKey");
    pilot().after_tick = [&] { seen.lowest_ft = std::min(seen.lowest_ft, Get("sim.altitude")); };
    for (int moment = kKeyMoment + 1; moment <= kLastMoment; ++moment) {
      fly_until(moment * kMomentSeconds);
      seen.speeds.push_back(Get("sim.airspeed"));
    }
    pilot().after_tick = nullptr;
    return seen;
  }

  // The same go-around on to the level-off at the MCP's 3,500 ft: the gear up at the ninth moment (24 s), and the yoke
  // on every frame from there until `after_capture_s` past the first frame that flies ALT, with that frame's moment.
  struct LevelOff {
    double captured_s = 0;                         // since the start
    std::vector<std::pair<double, double>> yokes;  // seconds since the start and ZX_Yoke_Y
  };
  LevelOff FlyTheGoAroundToItsLevelOff(Host host, int late, double after_capture_s) {
    constexpr double kMomentSeconds = 8.0 / 3;
    OnFinalThenAtRate(host);
    const double start = Get("sim.seconds");
    const auto since_start = [&] { return Get("sim.seconds") - start; };
    const auto fly_until = [&](double at) {
      while (since_start() < at - 1e-6) pilot().Frames(1);
    };
    fly_until(3 * kMomentSeconds + late / 18.0);
    Run("event GoAroundKey");
    fly_until(9 * kMomentSeconds);
    Run("event GEAR_UP");
    LevelOff seen;
    std::optional<double> captured;
    while (!captured || since_start() < *captured + after_capture_s - 1e-6) {
      pilot().Frames(1);
      seen.yokes.emplace_back(since_start(), Get("ZX_Yoke_Y"));
      if (!captured && Get("ap_vert_mode") == kAlt) captured = since_start();
      if (since_start() > 150) break;
    }
    seen.captured_s = captured.value_or(0);
    return seen;
  }

  // The EICAS's readings of both engines, frame by frame, as the pilot pulls the levers into reverse a key at a time
  // and then back to idle, on the ground with the brake set. The keys come the same simulated time apart at every
  // rate, as they would at real time, so that the engines spool along the same path: a key every three frames at 16x,
  // four at 4x on 6 frames, 48 at real time.
  std::vector<EngineReadings> SpoolIntoReverseAndOut(Host host) {
    constexpr int kKeys = 5;
    constexpr double kKeyEverySeconds = 8.0 / 3;
    if (IsStarted()) simulator().Unload();
    Start();
    Set("sim.frozen", 0);
    AtRate(host);
    Run("wait 3");
    const double frame_s = host.rate / host.frames_per_second;
    const double first_key_at = Get("sim.seconds");
    std::vector<EngineReadings> readings;
    pilot().after_tick = [&] {
      readings.push_back({Get("sim.seconds") - first_key_at, Get("ZX_Eng1_N1_calc"), Get("ZX_Eng2_N1_calc"),
                          Get("zx_eng1_fuel_flow"), Get("zx_eng2_fuel_flow")});
    };
    // Each key takes its three frames; the rest of its time is waited out.
    const std::string rest = Format("\nwait %.4f", kKeyEverySeconds - 3 * frame_s);
    const std::string settle = Format("\nwait %.4f", 4 * kKeyEverySeconds);
    for (int key = 0; key < kKeys; ++key) Run("event THROTTLE_DECR" + rest);
    Run(settle + "\nevent AXIS_THROTTLE_SET -16383" + rest + settle);
    pilot().after_tick = nullptr;
    return readings;
  }
};

// A rejected takeoff with the pilot's inputs at the same simulated moments at every rate: the brake released and the
// levers set together, and closed 336 ticks later (18.7 s, a whole number of frames on each host) at about 100 kt.
// Each input reaches the engines in the frame after it, so the aircraft flies no frame more on the old levers: on the
// roll it gains some 5.6 kt a second at 100 kt (96 to 101.5 kt over the last second at real time), so a 16x frame
// flown on the old levers would be 5 kt, where one real-time tick is 0.3. The speed is read once a frame, which at 16x
// can miss the top, so the peak is held to 1x's from above.
struct Rejection {
  double closed_at_kt = 0;
  double peak_kt = 0;
  std::array<double, 8> brakes{};
};

TEST_F(SystemsAtRate, ARejectedTakeoffReachesTheSpeedsAndBrakeTemperaturesOfRealTime) {
  constexpr int kClosedAfterTicks = 336;
  constexpr double kOneTickKt = 5.6 / 18;
  const auto reject = [&](Host host) {
    PrepareForTakeoff(host);
    Run("set at_armed_left 0\nset at_armed_right 0\nset auto_brake_switch -1\nwait 2");
    simulator().events.PilotControl("PARKING_BRAKES", 0);
    simulator().events.PilotControl("THROTTLE_SET", 15000);
    Frames(kClosedAfterTicks / (simulator().ticks_per_frame() * static_cast<int>(host.rate)));
    Rejection seen{.closed_at_kt = Get("sim.airspeed"), .peak_kt = Get("sim.airspeed")};
    simulator().events.PilotControl("AXIS_THROTTLE_SET", -16383);
    pilot().after_tick = [&] { seen.peak_kt = std::max(seen.peak_kt, Get("sim.airspeed")); };
    Run("expect sim.ground_speed < 1 within 90");
    pilot().after_tick = nullptr;
    for (int wheel = 0; wheel < 8; ++wheel) seen.brakes[wheel] = Get(Format("ZX_Brake_Temp%d", wheel + 1));
    RecordProperty(
        Format("at_%gx_%d_fps", host.rate, host.frames_per_second),
        Format("closed at %.2f kt, peak %.2f kt, brake 1 %.4f", seen.closed_at_kt, seen.peak_kt, seen.brakes[0]));
    return seen;
  };
  const Rejection real_time = reject(kRealTime);
  ASSERT_NEAR(real_time.closed_at_kt, 100, 5);
  for (const Host host : kFaster) {
    const Rejection seen = reject(host);
    EXPECT_NEAR(seen.closed_at_kt, real_time.closed_at_kt, kOneTickKt) << testing::PrintToString(host);
    EXPECT_LE(seen.peak_kt, real_time.peak_kt + kOneTickKt) << testing::PrintToString(host);
    for (int wheel = 0; wheel < 8; ++wheel) {
      EXPECT_NEAR(seen.brakes[wheel], real_time.brakes[wheel], 0.03 * real_time.brakes[wheel])
          << testing::PrintToString(host) << ", brake " << wheel + 1;
    }
  }
}

TEST_F(SystemsAtRate, ARejectedTakeoffHeatsTheBrakesAsAtRealTime) {
  const double real_time = BrakeAfterRejectedTakeoff(kRealTime);
  // 100 kt to a stop on RTO: the wheels' reading rises from 0.15 at 15 C to about 1.
  EXPECT_GT(real_time, 0.8);
  for (const Host host : kFaster) {
    const double heated = BrakeAfterRejectedTakeoff(host);
    RecordProperty(Format("brake_at_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.3f", heated));
    EXPECT_NEAR(heated, real_time, 0.1 * real_time) << testing::PrintToString(host);
  }
}

// The engines' fans windmill in the wind of the roll, following a tenth of it in feet a second by 0.1 a simulated
// second, and come to rest once the aircraft has stopped: the 2.7 they show at the stop are gone some 27 s later. At
// 16x a frame's travel, 16/180, was also the band within which they rested, and they kept turning at 0.089 for good.
TEST_F(SystemsAtRate, TheFansComeToRestAfterARejectedTakeoff) {
  constexpr double kStill = 0.1 / 18;  // the band at real time: an eighteenth of a simulated second's travel
  for (const Host host : kEveryHost) {
    RejectTakeoff(host);
    const double at_the_stop = Get("airspeed_windmilling");
    Run("wait 40");
    RecordProperty(Format("at_%gx_%d_fps", host.rate, host.frames_per_second),
                   Format("%.4f at the stop, %.4f 40 s on", at_the_stop, Get("airspeed_windmilling")));
    EXPECT_GT(at_the_stop, 2) << testing::PrintToString(host);
    EXPECT_LE(std::abs(Get("airspeed_windmilling")), kStill) << testing::PrintToString(host);
  }
}

// On the takeoff roll a few metres off the runway's track the route's heading aims at a point a hundredth of a mile
// ahead per knot of true airspeed, and 1 NM farther at 4x and 3 NM at 16x, so it swings towards the track as the
// aircraft gathers speed: at real time some 1.5 degrees between 3 and 15 kt. Worked back from the heading, the
// cross-track error and the speed of one frame, the leg's track comes out the same on every frame only if the heading
// published there was aimed from where that frame left the aircraft; one aimed a 4x-on-6 frame earlier is some 0.5
// degrees off at 7 kt. Every host puts its heading out once a simulated second, read where it changes.
TEST_F(SystemsAtRate, TheRouteHeadingOnTheRollAimsFromWhereItsFrameLeftTheAircraft) {
  constexpr double kLegTrackKept = 0.02;  // degrees
  constexpr double kRightOfTrack = 2;     // xtk_err_dir
  std::optional<double> first_track;
  for (const Host host : kEveryHost) {
    const double lead_nm = AimLeadNm(host);
    PrepareForTakeoff(host);
    Run("set at_armed_left 0\nset at_armed_right 0\nset auto_brake_switch -1\nwait 2");
    double lowest = INFINITY, highest = -INFINITY, heading_before = NAN;
    int frames = 0;
    pilot().after_tick = [&] {
      const double heading = Get("lnav_hdg"), knots = Get("sim.true_airspeed");
      const bool published = heading != heading_before;
      heading_before = heading;
      if (!published || knots < 3 || knots > 60) return;
      const double aim_deg = std::atan(Get("xtk_err_dist") / (knots / 100 + lead_nm)) * 180 / std::numbers::pi;
      const double track = heading + (Get("xtk_err_dir") == kRightOfTrack ? aim_deg : -aim_deg);
      lowest = std::min(lowest, track);
      highest = std::max(highest, track);
      ++frames;
    };
    Run("event PARKING_BRAKES\nevent THROTTLE_SET 15000\nexpect sim.true_airspeed > 60 within 60");
    pilot().after_tick = nullptr;
    RecordProperty(Format("at_%gx_%d_fps", host.rate, host.frames_per_second),
                   Format("leg track %.4f to %.4f over %d frames", lowest, highest, frames));
    ASSERT_GE(frames, 5) << testing::PrintToString(host);
    if (!first_track) first_track = lowest;
    EXPECT_NEAR(lowest, *first_track, kLegTrackKept) << testing::PrintToString(host);
    EXPECT_NEAR(highest, *first_track, kLegTrackKept) << testing::PrintToString(host);
  }
}

// Real time puts the route's heading out once a simulated second, on the moments at which its systems pass falls; on
// the takeoff roll the heading swings towards the track and changes at each of them. A faster host puts it out at the
// same moments of the flight, in the frame that holds one: a heading sent fresher than real time's flies the route
// differently. At 2x on 3 frames it changed on every frame of two thirds of a second, a third of which hold none.
TEST_F(SystemsAtRate, TheRouteHeadingGoesOutAtRealTimesMoments) {
  std::optional<long> moment_phase;  // eighteenths of a simulated second past the whole second, as at real time
  for (const Host host : {kRealTime, Host{16, 18}, Host{4, 6}, Host{2, 3}}) {
    SCOPED_TRACE(testing::PrintToString(host));
    const long frame_eighteenths = std::lround(FrameSeconds(host) * 18);
    PrepareForTakeoff(host);
    Run("set at_armed_left 0\nset at_armed_right 0\nset auto_brake_switch -1\nwait 2");
    double heading_before = Get("lnav_hdg");
    int changes = 0, off_moments = 0;
    pilot().after_tick = [&] {
      const double heading = Get("lnav_hdg");
      if (heading == std::exchange(heading_before, heading)) return;
      const long now = std::lround(Get("sim.seconds") * 18);
      if (!moment_phase) moment_phase = now % 18;
      ++changes;
      if ((now - *moment_phase) % 18 >= frame_eighteenths) ++off_moments;
    };
    Run("event PARKING_BRAKES\nevent THROTTLE_SET 15000\nexpect sim.true_airspeed > 60 within 60");
    pilot().after_tick = nullptr;
    RecordProperty(Format("changes_%gx_%d_fps", host.rate, host.frames_per_second),
                   Format("%d, %d off real time's moments", changes, off_moments));
    EXPECT_GE(changes, 8);
    EXPECT_EQ(off_moments, 0);
  }
}

// The frame in which the crew sets 16x on a host of one frame a second covers 16 simulated seconds, after which time is
// brought back; the cabin lives through all of them. At FL350 with the packs on, the differential pressure rises by
// 0.1 psi a simulated second from the reposition: 6.2 psi 62 s after it, at 1x and through the long frame alike.
TEST_F(SystemsAtRate, TheCabinPressurisesThroughTheFrameInWhichTheRateIsRaised) {
  for (const Host host : {kRealTime, Host{16, 1}}) {
    if (IsStarted()) simulator().Unload();
    Start();
    Run("set sim.altitude 35000\nset sim.airspeed 280\nset sim.vertical_speed 0\nset sim.gear 0\nwait 2");
    AtRate(host);
    Run("wait 60");
    EXPECT_NEAR(Get("zx_cabin_dp"), 6.2, 0.05) << testing::PrintToString(host);
  }
}

// The valves close from 80 kt in the takeoff roll and open again as the aircraft slows through it: at 16x and at 4x on
// 6 frames it passes 80 kt inside a frame, and the valves turn at that moment within it. Up to the levers' closing the
// aircraft runs as at real time and so do the valves; after it, the aircraft at the rate is a few tenths of a knot
// faster and slows through 80 kt up to a fifth of a second later, 2 % of the valves' travel.
TEST_F(SystemsAtRate, TheOutflowValvesFollowTheTakeoffRollAsAtRealTime) {
  const auto real_time = ValvesInARejectedTakeoff(kRealTime);
  EXPECT_LT(real_time[7].first, 95);                        // closing, at 18.7 s
  EXPECT_GT(real_time[12].first, real_time[9].first + 20);  // opening, from 24 to 32 s
  for (const Host host : kFaster) {
    const auto at_rate = ValvesInARejectedTakeoff(host);
    for (size_t moment = 0; moment < real_time.size(); ++moment) {
      SCOPED_TRACE(Format("%s, at %.1f s", testing::PrintToString(host).c_str(), moment * 8.0 / 3));
      const double within = moment <= 8 ? 0.1 : 2;
      EXPECT_NEAR(at_rate[moment].first, real_time[moment].first, within);
      EXPECT_NEAR(at_rate[moment].second, real_time[moment].second, within);
    }
  }
}

TEST_F(SystemsAtRate, TheTrimScaleLeavesTheEicasInTheClimbAt16x) {
  PrepareForTakeoff({16, 18});
  Run("include parts/takeoff-roll.flight\nexpect sim.altitude > 5000 within 300");
  bool shown_above_5000 = false;
  pilot().after_tick = [&] {
    for (const sim::DrawnText& drawn : pilot().Texts("du2")) shown_above_5000 |= drawn.text == "NU";
  };
  Run("expect sim.altitude > 12000 within 400");
  pilot().after_tick = nullptr;
  EXPECT_FALSE(shown_above_5000);
}

// After lift-off the stabiliser's scale gives way to the gear: it goes with the hatched box, comes back ten seconds
// of flight after the box turns to UP, and leaves a minute of flight after lift-off. UP stays ten of the crew's
// seconds, 160 of flight at 16x, over which the scale comes and goes as it does at real time.
TEST_F(SystemsAtRate, TheTrimScaleComesBackAfterTheGearAsAtRealTime) {
  constexpr Color kEicasWhite{0xde, 0xe6, 0xe9};
  for (const Host host : kEveryHost) {
    SCOPED_TRACE(testing::PrintToString(host));
    PrepareForTakeoff(host);
    std::optional<double> lift_off_at, up_at, back_at, gone_at;
    bool hidden_in_the_air = false;
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds");
      if (!lift_off_at && Get("sim.on_ground") == 0) lift_off_at = now;
      if (!lift_off_at) return;
      if (!up_at && Draws("du2", "UP", kEicasWhite)) up_at = now;
      const bool scale = Draws("du2", "NU", kEicasWhite);
      hidden_in_the_air |= !scale;
      if (!back_at && up_at && hidden_in_the_air && scale) back_at = now;
      if (back_at && !gone_at && !scale) gone_at = now;
    };
    Run("include parts/takeoff-roll.flight");
    pilot().after_tick = nullptr;
    ASSERT_TRUE(lift_off_at && up_at && back_at && gone_at);
    RecordProperty(
        Format("scale_at_%gx_%d_fps", host.rate, host.frames_per_second),
        Format("back %.2f s after UP, gone %.2f s after lift-off", *back_at - *up_at, *gone_at - *lift_off_at));
    const double frame_s = FrameSeconds(host) + 1e-6;
    EXPECT_NEAR(*back_at - *up_at, 10, frame_s);
    EXPECT_NEAR(*gone_at - *lift_off_at, 60, frame_s);
  }
}

// TO/GA flies its speed on the elevator, as VNAV SPD does, and at every rate the go-around sinks and gathers speed as
// at real time: there the aircraft sinks some 110 ft below the key and gains 14 kt in the 16 s after it. At its steps
// after the laws, at 16x its command waited a frame for the laws and was held over the next: the nose came up late,
// and the aircraft sank 27 ft lower and came up to 4.2 kt faster than real time (11 ft and 1.8 kt at 4x on 6 frames).
// Real time takes the key its frame less a tick late, so that the modules' step sees it on the same tick.
TEST_F(SystemsAtRate, AGoAroundSinksAndGathersSpeedAsAtRealTime) {
  constexpr double kWithinKnots = 1;
  constexpr double kWithinFeet = 5;
  for (const Host host : kFaster) {
    const int late = static_cast<int>(host.rate * 18 / host.frames_per_second) - 1;
    const GoneAround real_time = FlyTheGoAround(kRealTime, late);
    const GoneAround fast = FlyTheGoAround(host, 0);
    ASSERT_EQ(fast.speeds.size(), real_time.speeds.size());
    double speed_off = 0;
    for (std::size_t moment = 0; moment < fast.speeds.size(); ++moment)
      speed_off = std::max(speed_off, std::abs(fast.speeds[moment] - real_time.speeds[moment]));
    RecordProperty(Format("speed_off_knots_%gx", host.rate), Format("%.2f", speed_off));
    RecordProperty(Format("lowest_off_ft_%gx", host.rate), Format("%.1f", fast.lowest_ft - real_time.lowest_ft));
    EXPECT_LT(speed_off, kWithinKnots) << testing::PrintToString(host);
    EXPECT_NEAR(fast.lowest_ft, real_time.lowest_ft, kWithinFeet) << testing::PrintToString(host);
  }
}

// The climb comes onto 3,500 ft in ALT as at real time, where the yoke goes from 100 to some 80 in the 1.5 s after the
// capture and back to 99 over the next 12 s. Each frame's yoke is the elevator that the host flew over the frame, and
// real time flies the same simulated time tick by tick: past the first frame after the capture, into which real
// time's capture falls somewhere, the held yoke stands within 3 of real time's mean over the same time. Flown after
// the laws, ALT's command of one frame waited a frame for the laws and was held over the next: the yoke trailed real
// time's, 4.8 from its mean at 16x and 6.7 at 4x on 6 frames. Real time takes the key its frame less a tick late, so
// that the modules' step sees it on the same tick.
TEST_F(SystemsAtRate, TheLevelOffAfterAGoAroundPushesTheYokeAsAtRealTime) {
  constexpr double kAfterCaptureSeconds = 10;
  constexpr double kWithinYoke = 3;
  for (const Host host : kFaster) {
    const int late = static_cast<int>(host.rate * 18 / host.frames_per_second) - 1;
    const LevelOff real_time = FlyTheGoAroundToItsLevelOff(kRealTime, late, kAfterCaptureSeconds + 2);
    const LevelOff fast = FlyTheGoAroundToItsLevelOff(host, 0, kAfterCaptureSeconds);
    ASSERT_GT(fast.captured_s, 0) << testing::PrintToString(host);
    ASSERT_NEAR(fast.captured_s, real_time.captured_s, FrameSeconds(host)) << testing::PrintToString(host);
    double worst = 0;
    double worst_at = 0;
    for (std::size_t frame = 1; frame < fast.yokes.size(); ++frame) {
      const double from = fast.yokes[frame - 1].first;
      const auto [to, held] = fast.yokes[frame];
      if (from < fast.captured_s + FrameSeconds(host) - 1e-6) continue;  // real time's capture falls in the first
      double sum = 0;
      int ticks = 0;
      for (const auto& [at, yoke] : real_time.yokes) {
        if (at <= from + 1e-6 || at > to + 1e-6) continue;
        sum += yoke;
        ++ticks;
      }
      ASSERT_GT(ticks, 0) << to;
      if (const double off = std::abs(held - sum / ticks); off > worst) {
        worst = off;
        worst_at = to;
      }
    }
    EXPECT_LE(worst, kWithinYoke) << testing::PrintToString(host) << " at " << worst_at << " s";
  }
}

TEST_F(SystemsAtRate, TheReversersShowDeployedWithinFiveSecondsAt16x) {
  Start();
  Set("sim.frozen", 0);
  AtRate({16, 18});
  Run("wait 3");
  const double moved_at = Get("sim.seconds");
  std::optional<double> amber_at, green_at;
  pilot().after_tick = [&] {
    const auto reverse = FindText("du2", "REV");
    if (!reverse) return;
    std::optional<double>& seen = reverse->color == kGreen ? green_at : amber_at;
    if (!seen) seen = Get("sim.seconds") - moved_at;
  };
  Run("event THROTTLE_DECR\nevent THROTTLE_DECR\nevent THROTTLE_DECR\nwait 20");
  pilot().after_tick = nullptr;
  ASSERT_TRUE(green_at);
  RecordProperty("green_after_s", Format("%.1f", *green_at));
  EXPECT_TRUE(amber_at && *amber_at < *green_at);
  EXPECT_LE(*green_at, 5);
}

// The modes, the minimums and the thrust limit are the second module's and the flight's, which the displays take: at
// 16x, taken once a real second, the PFD showed G/S through the first 8 s of the flare, RADIO in green 10 s below the
// minimums, IDLE on the rollout and FLARE and ROLLOUT 12 s after the autopilot let go, and the EICAS GA where real time
// shows TO; the yoke stood at neutral through the rollout, where real time pushes it to 60 to 80. At 16x the stabiliser
// touched down trimmed to 4.418 units where real time reads 4.379: the frame in which its wait ran out trimmed whole.
TEST_F(SystemsAtRate, TheAutolandShowsItsModesAndPushesTheYokeAsAtRealTime) {
  const Autoland real_time = FlyTheAutoland(kRealTime);
  // At real time the flare shows in the air, the minimums at 200 ft turn amber 10 ft above them or within the
  // second's descent after, the rollout is flown pushed, and the autothrottle ends as the wheels touch.
  ASSERT_GT(real_time.flare_shown_ft, 40);
  EXPECT_NEAR(real_time.radio_green_left_ft, 203, 10);
  EXPECT_LT(real_time.idle_after_touchdown_s, 1);
  EXPECT_LT(real_time.rollout_yoke, 90);
  RecordProperty("flare_shown_at_1x_ft", Format("%.0f", real_time.flare_shown_ft));
  RecordProperty("radio_green_left_at_1x_ft", Format("%.0f", real_time.radio_green_left_ft));
  RecordProperty("rollout_yoke_at_1x", Format("%.1f", real_time.rollout_yoke));
  RecordProperty("modes_blank_at_1x_s", Format("%.1f", real_time.modes_after_letting_go_s));
  RecordProperty("thrust_limit_to_at_1x_s", Format("%.1f", real_time.to_after_letting_go_s));
  RecordProperty("trim_at_touchdown_at_1x", Format("%.3f", real_time.trim_at_touchdown));
  ASSERT_GE(real_time.modes_after_letting_go_s, 0);
  ASSERT_GE(real_time.to_after_letting_go_s, 0);
  for (const Host host : kFaster) {
    const Autoland fast = FlyTheAutoland(host);
    const std::string name = testing::PrintToString(host);
    // A frame's descent, 12 ft at 16x, and a second's, which the displays may take to show what the modes do.
    constexpr double kFrameAndASecondFt = 25;
    const double frame_s = host.rate / host.frames_per_second;
    const std::string at = Format("at_%gx_%d_fps", host.rate, host.frames_per_second);
    RecordProperty("flare_shown_" + at + "_ft", Format("%.0f", fast.flare_shown_ft));
    RecordProperty("radio_green_left_" + at + "_ft", Format("%.0f", fast.radio_green_left_ft));
    RecordProperty("rollout_yoke_" + at, Format("%.1f", fast.rollout_yoke));
    RecordProperty("modes_blank_" + at + "_s", Format("%.1f", fast.modes_after_letting_go_s));
    RecordProperty("thrust_limit_to_" + at + "_s", Format("%.1f", fast.to_after_letting_go_s));
    RecordProperty("trim_at_touchdown_" + at, Format("%.3f", fast.trim_at_touchdown));
    EXPECT_NEAR(fast.flare_shown_ft, real_time.flare_shown_ft, kFrameAndASecondFt) << name;
    EXPECT_NEAR(fast.radio_green_left_ft, real_time.radio_green_left_ft, kFrameAndASecondFt) << name;
    EXPECT_LE(fast.idle_after_touchdown_s, frame_s + 1) << name;
    EXPECT_NEAR(fast.rollout_yoke, real_time.rollout_yoke, 5) << name;
    EXPECT_NEAR(fast.modes_after_letting_go_s, real_time.modes_after_letting_go_s, frame_s + 1) << name;
    EXPECT_NEAR(fast.to_after_letting_go_s, real_time.to_after_letting_go_s, frame_s + 1) << name;
    // The flare is trimmed as far as at real time: within half of the trim's travel in a frame of 16x. While FLARE's
    // lower rate above 3 degrees nose up began up to a frame late, the flare at 4x on 6 frames floated some 0.7 s
    // longer and the trim ran on with the elevator: 4.427 against real time's 4.379.
    EXPECT_NEAR(fast.trim_at_touchdown, real_time.trim_at_touchdown, 0.015) << name;
  }
}

// The brakes after the automatic landing, the hottest reading of each wheel. The autobrake holds its deceleration, and
// the ground spoilers come out on the first frame that finds the wheels on the ground; until they are out, the
// autobrake makes up their drag and the brakes take more of the stop. At 16x that frame ends up to 0.89 s after the
// touchdown, where real time's watch, twice a cycle, comes 0 to 0.5 s after it. With the spoilers held back by 0, 0.5
// and 0.89 s at real time the hottest wheel reads 1.355, 1.384 and 1.425, against 1.368 as flown (0.22 s), and at 16x
// with the spoilers out as the wheels touch 1.356: wherever in a long frame the wheels touch, the brakes read within 5
// % of real time. Spoilers a frame later than that (1.66 s) read 1.515, and a heat sampled once a cycle 1.679 at 16x.
// On frames of 12 ticks the glide slope's capture, flown 0.1 to 0.2 kt faster, leaves the aircraft 18 ft farther down
// the beam and a foot lower, and the wheels touch 0.39 s before real time's and 0.75 kt faster, 0.5 s before the frame
// that finds them there: the hottest wheel reads 1.400 at 2x on 3 frames and 1.395 at 4x on 6, of which the spoilers
// make 0.016 (real time with them out 0.44 s after the touchdown reads 1.384) and the faster touchdown most of the
// rest. The heat over a frame is not what departs: real time's own braking, summed over frames of 12 ticks wherever
// they fall, comes within 0.3 % of its sum over the ticks.
// FLARE asks the pitch law for a rate of pitch, and the law flies it over each frame as real time's runs would: at 16x
// the wheels touch at real time's attitude and sink. While the law's measure of the pitch rate closed no more than
// three quarters of its way in a frame and its sum took a frame's error for the whole frame, the 16x flare touched down
// at 4.88 degrees and 130 ft/min, against real time's 4.62 and 153. At 4x on 6 frames the flare still floats a little
// (4.98 degrees, 113 ft/min) while FLARE's lower rate above 3 degrees nose up began up to a frame late.
TEST_F(SystemsAtRate, TheAutolandTouchesDownAtTheAttitudeAndSinkOfRealTime) {
  struct Within {
    Host host;
    double pitch_deg;
    double sink_fpm;
  };
  constexpr Within kWithin[] = {{kFaster[0], 0.15, 20}, {kFaster[1], 0.15, 20}};
  const Autoland real_time = FlyTheAutoland(kRealTime);
  RecordProperty("pitch_at_touchdown_at_1x", Format("%.2f", real_time.pitch_at_touchdown));
  RecordProperty("sink_at_touchdown_at_1x", Format("%.0f", real_time.sink_before_touchdown));
  for (const Within& within : kWithin) {
    SCOPED_TRACE(testing::PrintToString(within.host));
    const Autoland fast = FlyTheAutoland(within.host);
    const std::string at = Format("at_%gx_%d_fps", within.host.rate, within.host.frames_per_second);
    RecordProperty("pitch_at_touchdown_" + at, Format("%.2f", fast.pitch_at_touchdown));
    RecordProperty("sink_at_touchdown_" + at, Format("%.0f", fast.sink_before_touchdown));
    EXPECT_NEAR(fast.pitch_at_touchdown, real_time.pitch_at_touchdown, within.pitch_deg);
    EXPECT_NEAR(fast.sink_before_touchdown, real_time.sink_before_touchdown, within.sink_fpm);
  }
}

TEST_F(SystemsAtRate, TheAutolandHeatsTheBrakesAsAtRealTime) {
  constexpr double kWhereverTheWheelsTouch = 0.05;
  const Autoland real_time = FlyTheAutoland(kRealTime);
  // From 0.15 at 15 C before the touchdown.
  ASSERT_GT(real_time.hottest_brakes[0], 1.2);
  RecordProperty("brake_1_at_1x", Format("%.4f", real_time.hottest_brakes[0]));
  for (const Host host : kFaster) {
    const Autoland fast = FlyTheAutoland(host);
    const std::string name = testing::PrintToString(host);
    RecordProperty(Format("brake_1_at_%gx_%d_fps", host.rate, host.frames_per_second),
                   Format("%.4f", fast.hottest_brakes[0]));
    EXPECT_TRUE(fast.speedbrake_at_touchdown) << name;
    for (int wheel = 0; wheel < 8; ++wheel) {
      EXPECT_NEAR(fast.hottest_brakes[wheel], real_time.hottest_brakes[wheel],
                  kWhereverTheWheelsTouch * real_time.hottest_brakes[wheel])
          << name << ", brake " << wheel + 1;
    }
  }
}

// The lever's share of travel times the seconds that the aircraft flew it from `from` on, each frame's lever standing
// over the frame that follows it.
double LeverSecondsFrom(const std::vector<std::pair<double, double>>& levers, double from, double frame_s) {
  double sum = 0;
  for (const auto& [at, lever] : levers) sum += lever * std::max(at + frame_s - std::max(at, from), 0.0);
  return sum;
}

// IDLE takes the levers from the approach's thrust to idle 500 units a run at four runs a second, 2.5 s of the flare at
// real time. At its steps alone, a step at 16x on a host that keeps up stood for 16 runs: flown on from the glide
// slope, the levers went to idle in the frame that entered IDLE (0 s, and 0.02 of real time's 0.44 lever-seconds), the
// engines spooled down 1.3 s ahead of real time's, and the wheels touched 1.1 s earlier and sinking at 202 ft/min
// against 153. Every frame's levers now stand at real time's mean over the frame they are held for.
TEST_F(SystemsAtRate, TheRetardTakesTheLeversToIdleAsAtRealTime) {
  constexpr double kOnTheGlideSlope = 15;  // seconds after the capture, where the rate begins
  // Real time's first run comes up to one of its steps (5 ticks) after IDLE, with the levers at a third of travel.
  constexpr double kRealTimesStepS = 5.0 / 18;
  constexpr double kLeverSecondsWithin = kRealTimesStepS / 3;
  const std::string on_final = Format("wait %g", kOnTheGlideSlope);
  const Autoland real_time = FlyTheAutoland(kRealTime, on_final);
  ASSERT_GT(real_time.idle_lever_after_s, 2);
  // From real time's IDLE on, in both flights.
  const double from = real_time.idle_at_s;
  const double real_time_lever_s = LeverSecondsFrom(real_time.levers_below_100_ft, from, FrameSeconds(kRealTime));
  RecordProperty("idle_lever_after_at_1x_s", Format("%.2f", real_time.idle_lever_after_s));
  RecordProperty("retard_lever_at_1x_s", Format("%.3f", real_time_lever_s));
  for (const Host host : kFaster) {
    SCOPED_TRACE(testing::PrintToString(host));
    const Autoland fast = FlyTheAutoland(host, on_final);
    const double lever_s = LeverSecondsFrom(fast.levers_below_100_ft, from, FrameSeconds(host));
    const std::string at = Format("at_%gx_%d_fps", host.rate, host.frames_per_second);
    RecordProperty("idle_lever_after_" + at + "_s", Format("%.2f", fast.idle_lever_after_s));
    RecordProperty("retard_lever_" + at + "_s", Format("%.3f", lever_s));
    EXPECT_NEAR(fast.idle_lever_after_s, real_time.idle_lever_after_s, FrameSeconds(host) + kRealTimesStepS);
    EXPECT_NEAR(lever_s, real_time_lever_s, kLeverSecondsWithin);
  }
}

// What real time reads from `from` to `to` seconds after the first key: its lowest and highest.
std::pair<EngineReadings, EngineReadings> RealTimeBetween(const std::vector<EngineReadings>& real_time, double from,
                                                          double to) {
  EngineReadings low{from, INFINITY, INFINITY, INFINITY, INFINITY};
  EngineReadings high{to, -INFINITY, -INFINITY, -INFINITY, -INFINITY};
  for (const EngineReadings& r : real_time) {
    if (r.seconds < from - 1e-6 || r.seconds > to + 1e-6) continue;
    low = {from, std::min(low.n1_left, r.n1_left), std::min(low.n1_right, r.n1_right),
           std::min(low.flow_left, r.flow_left), std::min(low.flow_right, r.flow_right)};
    high = {to, std::max(high.n1_left, r.n1_left), std::max(high.n1_right, r.n1_right),
            std::max(high.flow_left, r.flow_left), std::max(high.flow_right, r.flow_right)};
  }
  return {low, high};
}

double Outside(double value, double low, double high) { return std::max({0.0, value - high, low - value}); }

constexpr double kRealTimeTickS = 1.0 / 18;

TEST_F(SystemsAtRate, TheEicasFollowsBothEnginesIntoReverseAndOutAsAtRealTime) {
  const std::vector<EngineReadings> real_time = SpoolIntoReverseAndOut(kRealTime);
  // Into reverse the engines spool from idle, 21.5 % N1, to some 34 %, and back.
  const auto [idle, reverse] = RealTimeBetween(real_time, 0, 30);
  ASSERT_LT(idle.n1_left, 22);
  ASSERT_GT(reverse.n1_left, 33);
  for (const Host host : kFaster) {
    const double frame_s = host.rate / host.frames_per_second;
    double worst_n1 = 0, worst_flow = 0, worst_at = 0;
    for (const EngineReadings& r : SpoolIntoReverseAndOut(host)) {
      // The lever reaches the engines in the frame after the key at every rate, but the module reads them once a
      // frame, so a reading at the rate may stand for any moment of its frame; and where the engine steps to idle, it
      // may come a real-time tick before real time's. Real time's readings from a frame before the moment to a tick
      // after it.
      const auto [low, high] = RealTimeBetween(real_time, r.seconds - frame_s, r.seconds + kRealTimeTickS);
      if (!std::isfinite(low.n1_left)) continue;
      const double n1 =
          std::max(Outside(r.n1_left, low.n1_left, high.n1_left), Outside(r.n1_right, low.n1_right, high.n1_right));
      const double flow = std::max(Outside(r.flow_left, low.flow_left, high.flow_left),
                                   Outside(r.flow_right, low.flow_right, high.flow_right));
      if (n1 > worst_n1) {
        worst_n1 = n1;
        worst_at = r.seconds;
      }
      worst_flow = std::max(worst_flow, flow);
    }
    const std::string name = Format("%gx_%d_fps", host.rate, host.frames_per_second);
    RecordProperty("n1_off_at_" + name, Format("%.2f at %.1f s", worst_n1, worst_at));
    RecordProperty("fuel_flow_off_at_" + name, Format("%.0f", worst_flow));
    // Percent N1, and pounds an hour: the engines move some 3 % N1 and 200 lb/h a second as they spool.
    EXPECT_LT(worst_n1, 0.3) << testing::PrintToString(host) << " at " << worst_at << " s";
    EXPECT_LT(worst_flow, 20) << testing::PrintToString(host);
  }
}

// The V2 mark stays on the PFD's tape until the takeoff is over, here with the flaps up, which is looked at every
// three simulated seconds: as many after the handle at 16x and on a busy host as at real time, and not every three
// real seconds, 48 of flight at 16x.
TEST_F(SystemsAtRate, TheV2MarkLeavesTheTapeAsManySecondsAfterTheFlapsAsAtRealTime) {
  constexpr double kLookedAtEveryS = 3;
  for (const Host host : {kRealTime, kFaster[0], kFaster[1]}) {
    PrepareForTakeoff(host);
    std::optional<double> flaps_up_at, gone_at;
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds");
      if (!flaps_up_at && Get("ZX_Flaps_Handle_Index") == 0 && !Get("sim.on_ground")) flaps_up_at = now;
      const auto texts = pilot().Texts("du1");
      const bool shown = std::ranges::any_of(texts, [](const sim::DrawnText& drawn) { return drawn.text == "V2"; });
      if (flaps_up_at && !gone_at && !shown) gone_at = now;
    };
    Run("include parts/takeoff-roll.flight\nwait 60");
    pilot().after_tick = nullptr;
    ASSERT_TRUE(flaps_up_at && gone_at) << testing::PrintToString(host);
    const double after_s = *gone_at - *flaps_up_at;
    RecordProperty(Format("v2_gone_after_flaps_at_%gx_%d_fps", host.rate, host.frames_per_second),
                   Format("%.2f", after_s));
    EXPECT_LE(after_s, kLookedAtEveryS + host.rate / host.frames_per_second) << testing::PrintToString(host);
  }
}

// The flaps follow the crew's lever three times a real second at real time, and within a frame or two when time runs
// faster: a third of a 16x cycle is over five seconds of flight. The lever is moved at each frame of the cycle's third.
TEST_F(SystemsAtRate, TheFlapHandleMovesWithTheLeverAsAtRealTime) {
  constexpr double kLeverReadWithinS = 1.0 / 3;
  constexpr int kFramesOfACycleThird = 6;
  for (const Host host : {kRealTime, kFaster[0], kFaster[1]}) {
    SCOPED_TRACE(testing::PrintToString(host));
    if (IsStarted()) simulator().Unload();
    Start();
    Set("sim.frozen", 0);
    AtRate(host);
    Run("wait 3");
    double slowest = 0;
    for (int offset = 0; offset < kFramesOfACycleThird; ++offset) {
      Frames(offset);
      const double detent = Get("sim.flap_detent");
      const double moved_from = Get("sim.seconds");
      std::optional<double> moved_after;
      pilot().after_tick = [&] {
        if (!moved_after && Get("sim.flap_detent") != detent) moved_after = Get("sim.seconds") - moved_from;
      };
      Run(offset % 2 == 0 ? "event FLAPS_INCR\nwait 10" : "event FLAPS_DECR\nwait 10");
      pilot().after_tick = nullptr;
      ASSERT_TRUE(moved_after) << offset;
      slowest = std::max(slowest, *moved_after);
    }
    RecordProperty(Format("flaps_after_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.2f", slowest));
    EXPECT_LE(slowest, kLeverReadWithinS + 2 * host.rate / host.frames_per_second);
  }
}

// The flight management takes the autopilot's modes at least once a simulated second, and sends the speed that VNAV
// SPD then flies with the next: at real time those passes come once a second, and at 16x they came once a real second,
// sixteen of flight.
TEST_F(SystemsAtRate, TheClimbOutShowsVnavSpdWithItsSpeedAsAtRealTime) {
  constexpr double kModesWithinS = 2;
  for (const Host host : {kRealTime, kFaster[0], kFaster[1]}) {
    SCOPED_TRACE(testing::PrintToString(host));
    const ClimbOut seen = FlyTheClimbOut(host);
    ASSERT_TRUE(seen.vnav_captured && seen.vnav_shown);
    const double frame = host.rate / host.frames_per_second;
    RecordProperty(Format("vnav_shown_after_%gx_%d_fps", host.rate, host.frames_per_second),
                   Format("%.2f", *seen.vnav_shown - *seen.vnav_captured));
    EXPECT_LE(*seen.vnav_shown - *seen.vnav_captured, kModesWithinS + frame);
  }
}

// The autopilot engaged in the climb-out on LNAV rolls the wings onto the route's heading, 2.5 degrees to the left, and
// out again: at real time to 4.1 degrees of bank. At 16x the roll modes work out the aileron on every frame, as they do
// every other eighteenth of a second at real time; at their steps alone they held it over two frames, 1.8 simulated
// seconds, and the wings went on to 5.8 degrees. The frames of 16x, and of 4x on 6 frames a second, still hold the
// aileron longer than real time does. Where the route's aim point lies farther ahead (1 NM at 4x, 3 NM at 16x) the
// heading closes on the track more gently and the wings roll less far than at real time, by as much as a degree at
// 16x: there only rolling further than real time is a fault.
TEST_F(SystemsAtRate, TheAutopilotRollsOntoTheRouteAfterTheTakeoffAsAtRealTime) {
  constexpr double kWatchedSeconds = 20;  // simulated, from the engagement
  constexpr double kBankWithin = 0.8;     // degrees
  std::optional<double> real_time;
  for (const Host host : kEveryHost) {
    SCOPED_TRACE(testing::PrintToString(host));
    PrepareForTakeoff(host);
    std::optional<double> engaged_at;
    double largest = 0;
    pilot().after_tick = [&] {
      if (!engaged_at && Get("ZX_ap_master_l") == 1) engaged_at = Get("sim.seconds");
      if (engaged_at && Get("sim.seconds") - *engaged_at <= kWatchedSeconds)
        largest = std::max(largest, std::abs(Get("sim.bank")));
    };
    Run("include parts/takeoff-roll.flight");
    pilot().after_tick = nullptr;
    ASSERT_TRUE(engaged_at);
    RecordProperty(Format("largest_bank_at_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.2f", largest));
    if (!real_time) real_time = largest;
    if (AimLeadNm(host) > 0)
      EXPECT_LE(largest, *real_time + kBankWithin);
    else
      EXPECT_NEAR(largest, *real_time, kBankWithin);
  }
}

// After the roll onto the route's next leg the wings come back towards level as at real time, and from HDG HOLD pressed
// in that turn they roll level and stay there. Real time rolls out of the 4.3 degrees of the turn smoothly and rolls
// level with HDG HOLD to 0.37 degrees the other way. The autopilot damps a turn by the heading's rate, which over a
// long frame was the mean over the frame, half a frame behind: the bank swung back by 0.23 degrees at 16x and 0.20 at
// 4x on 6 frames once it had come down from the turn. HDG HOLD worked out its aileron every third step, at 16x every
// third frame, and rolled on through level to 1.4 degrees the other way, taking 15 s to come back.
TEST_F(SystemsAtRate, TheAutopilotRollsOutOfATurnAsAtRealTime) {
  constexpr double kTurnFrom = 91, kTurnTo = 112;  // simulated seconds from the brake release
  constexpr double kHeldWithin = 15;               // simulated seconds after the wings are first within 2 degrees
  constexpr double kSwingWithin = 0.17;            // degrees of bank, of real time's
  constexpr double kOtherWayWithin = 0.4;
  const std::pair<int, std::string> hold = {35, "click AP_MCP 428 168"};  // HDG HOLD, at 93.3 s
  // From the largest bank of the turn on, the most that it rises again past its least since.
  const auto swing_back = [&](const std::vector<std::pair<double, double>>& bank) {
    double peak = 0, least = 0, rise = 0;
    for (const auto& [at, degrees] : bank) {
      if (at < kTurnFrom || at > kTurnTo) continue;
      if (std::abs(degrees) > peak) peak = least = std::abs(degrees), rise = 0;
      least = std::min(least, std::abs(degrees));
      rise = std::max(rise, std::abs(degrees) - least);
    }
    return rise;
  };
  // The most that the wings roll the other way once they first come within 2 degrees of level, rolling out of the
  // turn to the right.
  const auto other_way = [&](const std::vector<std::pair<double, double>>& bank) {
    std::optional<double> level_at;
    double most = 0;
    for (const auto& [at, degrees] : bank) {
      if (at < kTurnFrom + 2) continue;
      if (!level_at && degrees < 2) level_at = at;
      if (level_at && at <= *level_at + kHeldWithin) most = std::max(most, -degrees);
    }
    return most;
  };
  std::optional<double> real_swing, real_other_way;
  for (const Host host : kEveryHost) {
    SCOPED_TRACE(testing::PrintToString(host));
    const double swing = swing_back(BankInTheClimbOut(host, {}));
    const double rolled_past = other_way(BankInTheClimbOut(host, {hold}));
    RecordProperty(Format("swing_back_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.2f", swing));
    RecordProperty(Format("past_level_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.2f", rolled_past));
    if (!real_swing) real_swing = swing, real_other_way = rolled_past;
    EXPECT_NEAR(swing, *real_swing, kSwingWithin);
    EXPECT_NEAR(rolled_past, *real_other_way, kOtherWayWithin);
  }
}

// Engaged on LNAV in the climb-out, the autopilot swings the wheel to 79 and back to 112 and 99 as it rolls the wings
// onto the route, and on a host of long frames it does so at the same moments as at real time, compared with real time
// given the click on the ticks on which the host's step sees it. The hosts are slow ones that fly the route as real
// time does: at 4x, 8x and 16x LNAV aims farther ahead, and rolls less. Over a long frame the roll servo worked its
// aileron out for the bank at the end of the frame before, which by the frame's middle is half a frame old: at 2x on 3
// frames the wheel went 4.2 from real time's, and now 2.8 (1x on 3 frames 0.9, now 1.1).
TEST_F(SystemsAtRate, TheWheelRollsOntoTheRouteAfterTheEngagementAsAtRealTime) {
  constexpr double kFromS = 53, kToS = 68;  // from the click on the autopilot
  constexpr double kWheelWithin = 3.5;      // of the wheel's travel, in percent
  for (const Host host : {Host{2, 3}, Host{1, 3}}) {
    SCOPED_TRACE(testing::PrintToString(host));
    const int frame_ticks = static_cast<int>(std::lround(FrameSeconds(host) * 18));
    std::map<long, double> real_time;  // the wheel at the moments where the host's frames end
    FlyTheTakeoffAtMoments(kRealTime, frame_ticks - 1, kToS, [&](double now) {
      if (now >= kFromS && std::lround(now * 18) % frame_ticks == 0)
        real_time[std::lround(now * 18)] = Get("ZX_Yoke_X");
      return true;
    });
    double off = 0, least = 100, most = 100;
    int compared = 0;
    FlyTheTakeoffAtMoments(host, 0, kToS, [&](double now) {
      const auto seen = real_time.find(std::lround(now * 18));
      if (now < kFromS || seen == real_time.end()) return true;
      off = std::max(off, std::abs(Get("ZX_Yoke_X") - seen->second));
      least = std::min(least, Get("ZX_Yoke_X"));
      most = std::max(most, Get("ZX_Yoke_X"));
      ++compared;
      return true;
    });
    RecordProperty(Format("wheel_off_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.2f", off));
    EXPECT_GT(compared, 10);
    EXPECT_LT(least, 85);  // the wheel was turned
    EXPECT_GT(most, 105);  // and came back
    EXPECT_LE(off, kWheelWithin);
  }
}

// On the circuit's base leg the autopilot turns towards the ILS to 16L on HDG SEL and captures the localizer. The
// law's mean of the needle over a second fills from the capture on, and at real time the wheel goes to 11 % of its
// travel as the wings roll onto the beam, to 6.6 degrees in the 15 s after. A long frame carried on the change of that
// mean from the frame before, where it was filling rather than following the needle, and the bank command stood at its
// limit: the wheel went to 53 % at 2x on 3 frames and at 4x on 6, and to 55 % at 16x, and the bank kicked to 4.3
// degrees in one frame and fell back by 2. The wheel's peak bounds such a kick from above. From below it is no measure:
// the pilot's inputs on the base leg take a frame each, so at 16x the turn to the intercept heading comes 5 s later and
// the beam is met farther out, and the roll-in is flown over frames of 0.9 s, each holding one place of the wheel
// (at most 5.6 % at 16x). There the wings roll onto the beam as far as at real time, which the largest bank shows.
TEST_F(SystemsAtRate, TheLocalizerCaptureTurnsTheWheelAsAtRealTime) {
  constexpr double kWatchedSeconds = 15;  // simulated, from the capture
  constexpr double kWheelWithin = 4;      // of the wheel's travel, in percent
  constexpr double kBankWithinDeg = 1;
  std::optional<double> real_wheel, real_bank;
  for (const Host host : {kRealTime, Host{16, 18}, Host{4, 6}, Host{2, 3}}) {
    SCOPED_TRACE(testing::PrintToString(host));
    StartedThenAtRate("", host);
    std::optional<double> captured_at;
    double wheel = 0;  // the wheel's farthest from its middle, in percent of its travel
    double bank = 0;   // the largest bank, in degrees
    pilot().after_tick = [&] {
      if (!captured_at && Get("ap_lat_mode") == kLoc) captured_at = Get("sim.seconds");
      if (!captured_at || Get("sim.seconds") - *captured_at > kWatchedSeconds) return;
      wheel = std::max(wheel, std::abs(Get("ZX_Yoke_X") - 100));
      bank = std::max(bank, std::abs(Get("sim.bank")));
    };
    Run("include parts/circuit-to-final.flight");
    pilot().after_tick = nullptr;
    ASSERT_TRUE(captured_at);
    RecordProperty(Format("largest_wheel_at_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.2f", wheel));
    RecordProperty(Format("largest_bank_at_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.2f", bank));
    if (!real_wheel) real_wheel = wheel, real_bank = bank;
    EXPECT_LE(wheel, *real_wheel + kWheelWithin);
    EXPECT_NEAR(bank, *real_bank, kBankWithinDeg);
  }
}

// VNAV SPD flies the climb's speed on the elevator, and on the autopilot it settles in pitch within seconds as at real
// time, which from 7 to 14 s after the autopilot went on holds the pitch within 0.4 degrees. At long frames its command
// used to wait a frame for the laws and was then held over the next as well, at 16x 2.7 simulated seconds from the
// speed read to the elevator's last frame: there the climb porpoised by 2.6 degrees at 16x and 1.2 at 4x on 6 frames.
TEST_F(SystemsAtRate, TheClimbInVnavSpdSettlesInPitchAsAtRealTime) {
  constexpr double kSettledWithinDeg = 0.6;
  for (const Host host : kEveryHost) {
    SCOPED_TRACE(testing::PrintToString(host));
    const ClimbOut seen = FlyTheClimbOut(host);
    ASSERT_TRUE(seen.autopilot_on);
    double least = 90, most = -90;
    for (const auto& [at, pitch] : seen.pitch) {
      if (at < *seen.autopilot_on + 7 || at > *seen.autopilot_on + 14) continue;
      least = std::min(least, pitch);
      most = std::max(most, pitch);
    }
    RecordProperty(Format("pitch_swing_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.2f", most - least));
    EXPECT_LE(most - least, kSettledWithinDeg);
  }
}

// How far a value swings about its mean of the 4 simulated seconds around each frame, rms over the frames from `from`
// to `to`: a steady value, or one that moves smoothly, gives little, and a swing of a few seconds' period all its size.
double SwingAboutItsMean(const std::vector<std::pair<double, double>>& samples, double from, double to) {
  constexpr double kAroundS = 2;
  double squares = 0;
  int frames = 0;
  for (const auto& [at, value] : samples) {
    if (at < from || at > to) continue;
    double sum = 0;
    int around = 0;
    for (const auto& [near_at, near_value] : samples) {
      if (std::abs(near_at - at) > kAroundS) continue;
      sum += near_value;
      ++around;
    }
    squares += std::pow(value - sum / around, 2);
    ++frames;
  }
  return frames == 0 ? 0 : std::sqrt(squares / frames);
}

// FLCH flies the selected speed on the elevator as VNAV SPD does: through 7,000 ft in the climb, with 280 kt selected
// over the 250 it held, the yoke pushes over and then settles, from 15 s after the selection on swinging about its mean
// of 4 s by 0.23 at real time. At long frames its command used to wait a frame for the laws and was then held over the
// next as well: at 16x, where a frame passes one of its steps, two frames, and the climb rang, the yoke swinging by
// 1.39 (0.29 at 4x on 6 frames, 0.26 at 2x on 3).
TEST_F(SystemsAtRate, TheClimbInFlchSettlesOnTheElevatorAsAtRealTime) {
  constexpr double kSwingWithin = 0.6;
  for (const Host host : {kRealTime, Host{16, 18}, Host{4, 6}, Host{2, 3}}) {
    SCOPED_TRACE(testing::PrintToString(host));
    FlyThenAtRate(
        "include parts/seattle-portland-preparation.flight\ninclude parts/takeoff-roll.flight\n"
        "expect sim.altitude > 7000 within 300\nevent DialAltitude 15000\nevent FlchKey\n"
        "expect ap_vert_mode == 4 within 2\nwait 10",
        host);
    const double start = Get("sim.seconds");
    std::vector<std::pair<double, double>> yoke;
    pilot().after_tick = [&] { yoke.emplace_back(Get("sim.seconds") - start, Get("ZX_Yoke_Y")); };
    Run("event DialSpeed 280\nwait 120");
    pilot().after_tick = nullptr;
    const double swing = SwingAboutItsMean(yoke, 15, 115);
    RecordProperty(Format("yoke_swing_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.3f", swing));
    EXPECT_LE(swing, kSwingWithin);
  }
}

// VNAV SPD climbs through 10,000 ft some 65 s after 7,000 ft, and its speed steps from 250 to 316 kt: at real time the
// new speed is copied in the tick that the guidance goes out, taken into the window in the next, 65.83 s, and the
// command goes to its limit there; the yoke leaves 100 at 65.94 s and comes down to 81 by 66.7 s. When time runs
// faster the frame whose work is held over that moment flies the speed before it up to there and the new one after:
// flown at the new speed over all of its held time, at 4x on 6 frames and 2x on 3 the frame held from 65.33 s took it
// up 0.5 s early, the yoke stood at 81.6 at 66.0 s against real time's 97.5, and the climb flew 24 ft lower to 100 s;
// at 16x a tick early, 78.2 at 66.67 s against 81.7. On 3 frames a second at 1x, where each frame's reading of the
// speed's trend damps the law as real time's readings do, the speed must follow real time's through the acceleration
// and the capture of 316 kt: damped by the trend's mean over the last second, half a second behind, it ran on to
// 0.17 kt fast of real time's, the capture pitched up early for it and the climb stood 8 ft higher from 115 s, and the
// cabin's rate, a tenth of the climb's, showed a step of 10 ft/min apart.
// The pitch law flies the step as real time's runs do: none in the frame whose work is held over the take-up, and
// from the take-up on in the runs of its held time. Taken as a step at that frame's end, it went into the frame's sum
// and moved the elevator at once: the yoke held over that time stood 6.8 below real time's mean over it at 4x on 6
// frames and 11.5 below at 16x, and the climb lost 12.6 and 14.4 ft and ran 0.52 and 0.57 kt fast of the height and
// speed that each host came to the step with. The yoke is compared, each frame, with real time's mean over the ticks
// that the host held it for; the height and the speed where the host's frames end, over the 30 s and the minute after
// the step, from what they stood apart by as the step's frame began.
TEST_F(SystemsAtRate, TheClimbsNewSpeedAt10000FtIsTakenUpAtRealTimesMoment) {
  constexpr double kStepFromS = 65;
  constexpr double kYokeFromS = 65, kYokeToS = 68;
  constexpr double kHeightFromS = 70, kHeightToS = 100;
  constexpr double kSpeedFromS = 70, kSpeedToS = 125;
  // Units: the frame after the step's, at 12 runs, moves once from the frame end's error, where real time's runs move
  // on as the aircraft answers, and stands 4.5 below real time's mean.
  constexpr double kYokeWithin = 5;
  constexpr double kHeightWithinFt = 12;  // half the height that the early push lost
  constexpr double kHeightAddedWithinFt = 3;
  constexpr double kSpeedAddedWithinKt = 0.15;
  // Half of what the lagging trend let the speed run on at 1x on 3. Frames longer than half a second still damp by the
  // second's mean, and their speed departs by up to 0.7 kt: there only what the step adds is held.
  constexpr double kSpeedWithinKt = 0.08;
  constexpr double kSpeedNotHeld = std::numeric_limits<double>::infinity();
  struct Climb {
    std::map<double, double> yoke;  // at each frame's end, since 7,000 ft
    std::map<double, double> ft;
    std::map<double, double> knots;
  };
  const auto fly = [this](Host host) {
    FlyThenAtRate(
        "include parts/seattle-portland-preparation.flight\ninclude parts/takeoff-roll.flight\n"
        "expect sim.altitude > 7000 within 300",
        host);
    const double start = Get("sim.seconds");
    Climb seen;
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds") - start;
      seen.yoke[now] = Get("ZX_Yoke_Y");
      seen.ft[now] = Get("sim.altitude");
      seen.knots[now] = Get("sim.airspeed");
    };
    Run(Format("wait %g", kSpeedToS + 1));
    pilot().after_tick = nullptr;
    return seen;
  };
  // Real time's value at the moment `at`, if it has one.
  const auto at_real_time = [](const std::map<double, double>& real_time, double at) -> std::optional<double> {
    const auto same = real_time.lower_bound(at - 1e-3);
    if (same == real_time.end() || std::abs(same->first - at) >= 1e-3) return std::nullopt;
    return same->second;
  };
  // The most that `fast` departs from `real_time` at its frames' ends between `from` and `to`, less what it departed by
  // at `since`.
  const auto furthest = [&](const std::map<double, double>& fast, const std::map<double, double>& real_time,
                            double from, double to, double since = -1) {
    double offset = 0;
    if (since >= 0) {
      const auto begun = std::prev(fast.upper_bound(since));
      offset = begun->second - at_real_time(real_time, begun->first).value_or(begun->second);
    }
    double most = 0;
    for (const auto& [at, value] : fast) {
      const std::optional<double> same = at_real_time(real_time, at);
      if (at >= from && at <= to && same) most = std::max(most, std::abs(value - *same - offset));
    }
    return most;
  };
  // The most that the yoke held over each frame departs from real time's mean over the ticks that it was held for: the
  // frame that ends at a moment shows what the frame before sent.
  const auto furthest_held = [](const std::map<double, double>& fast, const std::map<double, double>& real_time,
                                double from, double to) {
    double most = 0;
    for (auto frame = std::next(fast.begin()); frame != fast.end(); ++frame) {
      if (frame->first < from || frame->first > to) continue;
      double sum = 0;
      int ticks = 0;
      for (auto tick = real_time.upper_bound(std::prev(frame)->first + 1e-3);
           tick != real_time.end() && tick->first < frame->first + 1e-3; ++tick, ++ticks)
        sum += tick->second;
      if (ticks > 0) most = std::max(most, std::abs(frame->second - sum / ticks));
    }
    return most;
  };
  const Climb real_time = fly(kRealTime);
  struct Case {
    Host host;
    double speed_within_kt;
  };
  for (const auto& [host, speed_within_kt] : {Case{{16, 18}, kSpeedNotHeld}, Case{{4, 6}, kSpeedNotHeld},
                                              Case{{2, 3}, kSpeedNotHeld}, Case{{1, 3}, kSpeedWithinKt}}) {
    const std::string name = Format("%gx_%d_fps", host.rate, host.frames_per_second);
    const Climb fast = fly(host);
    const double yoke = furthest_held(fast.yoke, real_time.yoke, kYokeFromS, kYokeToS);
    const double ft = furthest(fast.ft, real_time.ft, kHeightFromS, kHeightToS);
    const double ft_added = furthest(fast.ft, real_time.ft, kHeightFromS, kHeightToS, kStepFromS);
    const double kt = furthest(fast.knots, real_time.knots, kSpeedFromS, kSpeedToS);
    const double kt_added = furthest(fast.knots, real_time.knots, kSpeedFromS, kSpeedToS, kStepFromS);
    RecordProperty("held_yoke_from_real_time_" + name, Format("%.2f", yoke));
    RecordProperty("height_from_real_time_ft_" + name, Format("%.1f", ft));
    RecordProperty("height_added_by_the_step_ft_" + name, Format("%.1f", ft_added));
    RecordProperty("speed_from_real_time_kt_" + name, Format("%.3f", kt));
    RecordProperty("speed_added_by_the_step_kt_" + name, Format("%.3f", kt_added));
    EXPECT_LE(yoke, kYokeWithin) << name;
    EXPECT_LE(ft, kHeightWithinFt) << name;
    EXPECT_LE(ft_added, kHeightAddedWithinFt) << name;
    EXPECT_LE(kt, speed_within_kt) << name;
    EXPECT_LE(kt_added, kSpeedAddedWithinKt) << name;
  }
}

// Once the autopilot has taken the climb-out from the pilot, the pitch law settles it on the elevator, which from 8 to
// 18 s after the engagement swings about as much as at real time. While the law's measure of the pitch rate closed no
// more than three quarters of its way in a frame, and its sum took a frame's error for the whole frame, at 4x on 6
// frames the elevator went on swinging on a 4 s period, 295 to 310 where real time settles within 298 to 305.
TEST_F(SystemsAtRate, TheElevatorSwingsNoMoreThanAtRealTimeInTheClimbOut) {
  constexpr double kFromS = 8, kToS = 18;  // after the engagement
  constexpr double kShareOfRealTime = 1.3;
  std::optional<double> real_time;
  for (const Host host : kEveryHost) {
    SCOPED_TRACE(testing::PrintToString(host));
    const ClimbOut seen = FlyTheClimbOut(host);
    ASSERT_TRUE(seen.autopilot_on);
    const double swing = SwingAboutItsMean(seen.elevator, *seen.autopilot_on + kFromS, *seen.autopilot_on + kToS);
    RecordProperty(Format("elevator_swing_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.2f", swing));
    if (!real_time) real_time = swing;
    EXPECT_LE(swing, *real_time * kShareOfRealTime);
  }
}

// The takeoff by hand with the pilot's inputs at the same simulated moments at every rate, where every host's frame
// ends (48 eighteenths apart): the brake and TO/GA, the pull and its release, the gear, the autopilot. A host flies an
// input through its step from the end of the frame in which it comes; `late` holds each input from TO/GA on back by
// that many eighteenths, so that at real time the step sees it on the same tick as on a host whose frames are one
// longer. The brake goes to the aircraft from the handler, at its moment on every host. Calls `each_frame` with the
// simulated seconds since the brake's release, until it returns false or for `seconds`.
void SystemsAtRate::FlyTheTakeoffAtMoments(Host host, int late, double seconds,
                                           const std::function<bool(double)>& each_frame, const Inputs& later) {
  constexpr double kMomentSeconds = 8.0 / 3;
  constexpr int kTogaMoment = 1;
  const std::pair<int, const char*> inputs[] = {{0, "event PARKING_BRAKES"},
                                                {kTogaMoment, "event GoAroundKey"},
                                                {14, "event AXIS_ELEVATOR_SET -11000"},
                                                {16, "event AXIS_ELEVATOR_SET 0"},
                                                {17, "event GEAR_UP"},
                                                {20, "click AP_MCP 37 52"}};
  PrepareForTakeoff(host);
  const double start = Get("sim.seconds");
  bool going_on = true;
  pilot().after_tick = [&] { going_on = going_on && each_frame(Get("sim.seconds") - start); };
  const auto fly_until = [&](double at) {
    while (going_on && Get("sim.seconds") - start < at - 1e-6) pilot().Frames(1);
  };
  for (const auto& [moment, input] : inputs) {
    fly_until(moment * kMomentSeconds + (moment >= kTogaMoment ? late / 18.0 : 0));
    Run(input);
  }
  for (const auto& [moment, input] : later) {
    fly_until(moment * kMomentSeconds + late / 18.0);
    Run(input);
  }
  fly_until(seconds);
  pilot().after_tick = nullptr;
}

// Level at FL190 on J1 the route turns at BTG, and the autopilot rolls into the turn one tick after the heading for
// the next leg goes out, as the second module takes it up at its copy. On a host at real time on 3 frames a second a
// frame may stand for no copy step: the heading sent in the frame before then waited for the copy of the frame after,
// and the roll began up to 0.83 s after real time's. The slow host is flown at each phase of its frames on the steps.
// When time runs faster the new leg's heading goes out in the frame whose work is held over real time's moment for it:
// the frame that passed BTG in real time's time but ended before that moment sent nothing, the next one sent it, and
// at 4x on 6 and 2x on 3 frames the roll began at 1198.667 s against real time's 1197.778 s.
TEST_F(SystemsAtRate, TheClimbsTurnAtAWaypointRollsAsSoonAsAtRealTime) {
  constexpr const char* kToTheClimb =
      "include parts/seattle-portland-preparation.flight\n"
      "include parts/takeoff-roll.flight\nexpect sim.altitude > 7000 within 300";
  constexpr double kLevelForS = 30;  // the wings level on J1 before the turn
  constexpr double kNewLegDeg = 20;  // the route's heading off J1's for the leg after BTG
  struct Turn {
    std::optional<double> rolled_at, new_leg_at;  // the roll's start, and the new leg's heading as the module sent it
  };
  const auto turn = [this](Host host, int phase_ticks) {
    FlyThenAtRate(kToTheClimb, Host{1, 18});
    pilot().Frames(phase_ticks);
    AtRate(host);
    std::optional<double> level_from, on_j1;
    Turn seen;
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds"), bank = std::abs(Get("sim.bank"));
      if (seen.rolled_at || Get("sim.altitude") < 18900) return;
      const double heading = Get("lnav_hdg");
      if (!on_j1) on_j1 = heading;
      if (!seen.new_leg_at && std::abs(heading - *on_j1) > kNewLegDeg) seen.new_leg_at = now;
      if (bank > 1) {
        if (level_from && now - *level_from > kLevelForS) seen.rolled_at = now;
        level_from.reset();
      } else if (!level_from) {
        level_from = now;
      }
    };
    Run("expect sim.altitude > 18950 within 800\nexpect sim.heading < 150 within 700\n"
        "expect sim.heading < 100 within 120");
    pilot().after_tick = nullptr;
    return seen;
  };
  const Turn real_time = turn(kRealTime, 0);
  ASSERT_TRUE(real_time.rolled_at && real_time.new_leg_at);
  const std::pair<Host, int> kCases[] = {{{16, 18}, 0}, {{4, 6}, 0}, {{2, 3}, 0}, {{1, 3}, 0}, {{1, 3}, 1},
                                         {{1, 3}, 2},   {{1, 3}, 3}, {{1, 3}, 4}, {{1, 3}, 5}};
  for (const auto& [host, phase] : kCases) {
    SCOPED_TRACE(testing::PrintToString(host) + Format(" phase %d", phase));
    const Turn at = turn(host, phase);
    ASSERT_TRUE(at.rolled_at && at.new_leg_at);
    RecordProperty(Format("roll_%gx_%d_fps_phase_%d", host.rate, host.frames_per_second, phase),
                   Format("%.3f s against %.3f, new leg's heading sent at %.3f s against %.3f", *at.rolled_at,
                          *real_time.rolled_at, *at.new_leg_at, *real_time.new_leg_at));
    EXPECT_LE(*at.rolled_at, *real_time.rolled_at + FrameSeconds(host) + 1e-3);
    if (host.rate == 1) continue;
    // Sent at the end of the frame whose held time holds real time's sending.
    EXPECT_LE(*at.new_leg_at, *real_time.new_leg_at + 1e-3);
    EXPECT_GT(*at.new_leg_at, *real_time.new_leg_at - FrameSeconds(host) + 1e-3);
  }
}

// Climbing through 7,000 ft on the route, turned off it on HDG SEL and then LNAV pressed, 2.8 to 2.9 NM from the route:
// the armed LNAV is captured at the cycle's first step, once a real second, and rolls the wings back towards the route
// from there, compared with real time given the keys on the ticks on which the host's step sees them. When time runs
// faster the frame that captures LNAV holds its aileron over time that reaches real time's capture some way in: flown
// as LNAV over the whole of it, the wings rolled 5 degrees onto the route 0.57 s before real time at 4x on 6 frames and
// at 2x on 3 (0.19 s now); at 16x 0.03 s after it (0.14 s now).
TEST_F(SystemsAtRate, LnavCapturedOffTheRouteRollsAsSoonAsAtRealTime) {
  constexpr const char* kToTheClimb =
      "include parts/seattle-portland-preparation.flight\n"
      "include parts/takeoff-roll.flight\nexpect sim.altitude > 7000 within 300";
  constexpr double kMomentSeconds = 8.0 / 3;  // where every host's frame ends
  constexpr double kLnavAtS = 24 * kMomentSeconds;
  constexpr double kRolledDeg = 5;  // from the bank at the key
  const auto rolled_after = [this](Host host, int late) {
    FlyThenAtRate(kToTheClimb, host);
    const double start = Get("sim.seconds");
    const auto fly_until = [&](double at) {
      while (Get("sim.seconds") - start < at - 1e-6) pilot().Frames(1);
    };
    fly_until(kMomentSeconds + late / 18.0);
    Run("event DialHeading 240\nevent HeadingSelectKey");
    fly_until(kLnavAtS + late / 18.0);
    const double level_bank = Get("sim.bank");
    Run("event LnavKey");
    std::optional<double> rolled_at;
    double before_s = Get("sim.seconds") - start, before_off = 0;
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds") - start, off = std::abs(Get("sim.bank") - level_bank);
      if (!rolled_at && off >= kRolledDeg) {
        rolled_at = before_s + (kRolledDeg - before_off) / (off - before_off) * (now - before_s) - kLnavAtS;
      }
      before_s = now;
      before_off = off;
    };
    fly_until(kLnavAtS + 15);
    pilot().after_tick = nullptr;
    EXPECT_EQ(Get("ap_lat_mode"), 6);
    return rolled_at;
  };
  for (const Host host : {Host{16, 18}, Host{4, 6}, Host{2, 3}}) {
    SCOPED_TRACE(testing::PrintToString(host));
    const int frame_ticks = static_cast<int>(std::lround(FrameSeconds(host) * 18));
    const std::optional<double> real_time = rolled_after(kRealTime, frame_ticks - 1);
    const std::optional<double> at = rolled_after(host, 0);
    ASSERT_TRUE(real_time && at);
    RecordProperty(Format("rolled_%gx_%d_fps", host.rate, host.frames_per_second),
                   Format("%.3f s against %.3f", *at, *real_time));
    EXPECT_NEAR(*at, *real_time, 0.2);
  }
}

// The route's heading by the moment it was sent for, from the climb's level-off at FL190 through the turn at BTG
// (36 degrees) onto J1, the rate set `phase_ticks` after the level-off; and real time's last moment before the turn.
using HeadingsSent = std::map<double, double>;
class RouteHeadingAtBtg : public SystemsAtRate {
 protected:
  HeadingsSent HeadingsSentThroughBtg(Host host, int phase_ticks) {
    FlyThenAtRate(
        "include parts/seattle-portland-preparation.flight\n"
        "include parts/takeoff-roll.flight\nexpect sim.altitude > 18900 within 1100",
        kRealTime);
    pilot().Frames(phase_ticks);
    AtRate(host);
    HeadingsSent sent;
    pilot().after_tick = [&] {
      const double moment = Get("lnav_hdg_moment");
      if (moment >= 0) sent.emplace(moment, Get("lnav_hdg"));
    };
    Run("expect sim.heading < 150 within 700\nwait 5");
    pilot().after_tick = nullptr;
    return sent;
  }

  static std::optional<double> LastMomentBeforeTheTurn(const HeadingsSent& sent) {
    constexpr double kPassageJumpDeg = 20;
    for (auto it = sent.begin(); std::next(it) != sent.end(); ++it) {
      if (std::abs(std::next(it)->second - it->second) > kPassageJumpDeg) return it->first;
    }
    return std::nullopt;
  }

  // Each heading that the host sent within a few seconds of the passage, flown from the phase, beside real time's for
  // the same moment: `check` is given both and whether the moment came before the passage.
  template <typename Check>
  void CompareNearThePassage(const HeadingsSent& real_time, Host host, int phase_ticks, Check check) {
    constexpr double kWithinS = 3;
    SCOPED_TRACE(testing::PrintToString(host) + Format(" phase %d", phase_ticks));
    const std::optional<double> passed_after = LastMomentBeforeTheTurn(real_time);
    ASSERT_TRUE(passed_after);
    for (const auto& [moment, heading] : HeadingsSentThroughBtg(host, phase_ticks)) {
      if (std::abs(moment - *passed_after) > kWithinS) continue;
      const auto real = real_time.lower_bound(moment - 0.03);
      if (real == real_time.end() || real->first > moment + 0.03) continue;
      RecordProperty(Format("hdg_%gx_%d_fps_phase_%d_at_%.3f", host.rate, host.frames_per_second, phase_ticks, moment),
                     Format("%.2f against %.2f", heading, real->second));
      check(heading, real->second, moment <= *passed_after + 0.03, Format("sent for %.3f s", moment));
    }
  }
};

// Real time passes BTG at a guidance step between two of the route heading's publications, and sends the leg's heading
// before it for the first and the new leg's for the second. A long frame that holds both the first moment and the
// passage sends, for that moment, what real time had then; the second module takes the heading up at real time's copy
// after the moment it comes for, and a new leg's heading sent for a moment before the passage turned the wings early.
TEST_F(RouteHeadingAtBtg, TheRouteHeadingSentBeforeAWaypointsPassageIsTheLegsBefore) {
  constexpr double kSameLegsDeg = 1;  // on the leg before the passage
  // The new leg's heading, with the aim point farther ahead, is 4 degrees off real time's at 4x and 10 at 16x.
  constexpr double kNewLegsDeg = 15;
  const HeadingsSent real_time = HeadingsSentThroughBtg(kRealTime, 0);
  const std::pair<Host, int> kCases[] = {{{16, 18}, 0}, {{16, 18}, 4}, {{16, 18}, 8}, {{16, 18}, 12}, {{4, 6}, 0},
                                         {{4, 6}, 4},   {{4, 6}, 8},   {{2, 3}, 0},   {{2, 3}, 4},    {{2, 3}, 8}};
  for (const auto& [host, phase] : kCases) {
    CompareNearThePassage(real_time, host, phase, [&](double heading, double real, bool before, const std::string& at) {
      EXPECT_NEAR(heading, real, before ? kSameLegsDeg : kNewLegsDeg) << at;
    });
  }
}

// Real time measures the new leg from the waypoint at its step that passes it, and from the end of the turn that the
// map shows at the waypoint from its next step on, a few ticks later and before the heading's next publication. A long
// frame that passes the waypoint and holds that publication steps the guidance once: measured from the waypoint, the
// new leg's first heading at 2x on 3 frames stood 1.4 degrees below real time's on the approach's turn at 259 s, and
// the wings rolled less far into the turn. Without the aim point farther ahead, every phase of the frame sends the new
// leg's headings that real time sends, to what the aircraft's own few feet elsewhere make of them (0.3 degrees).
TEST_F(RouteHeadingAtBtg, ALongFrameMeasuresTheNewLegFromTheTurnsEnd) {
  constexpr double kSameDeg = 0.5;
  const HeadingsSent real_time = HeadingsSentThroughBtg(kRealTime, 0);
  for (const Host host : {Host{2, 3}, Host{1, 3}}) {
    const int frame_ticks = static_cast<int>(std::lround(FrameSeconds(host) * 18));
    for (int phase = 0; phase < frame_ticks; phase += 2) {
      CompareNearThePassage(real_time, host, phase, [&](double heading, double real, bool, const std::string& at) {
        EXPECT_NEAR(heading, real, kSameDeg) << at;
      });
    }
  }
}

// On the autopilot the stabiliser trims once the elevator has stood out of its dead band on one side for 5 simulated
// seconds. After the engagement the autopilot's first corrections swing the elevator either side of neutral, and at
// real time the trim starts some 22 s after the engagement, once they have died down. At long frames the elevator is
// moved once a frame, and goes from one side to the other between two frames without being seen within the band: the
// hold ran on, and the trim started 7 s after the engagement at 16x and 2 s after it at 4x on 6 frames. A frame in
// which the elevator left the band counted whole, and at 16x the trim started 17.8 s after the engagement where real
// time's starts 22.3 s after it. At 16x the aircraft is a little higher than at real time and reduces its thrust half a
// second earlier, and its elevator stays a few units out of the band where real time's comes back within it: the trim
// still starts some 3.7 s earlier. Where the route's aim point lies farther ahead the wings roll less onto the route,
// and the elevator's swing after the engagement, which the trim waits out, changes with the roll: with 3 NM at 16x the
// trim starts 4.6 s before real time's, 2.8 s before it without the lead.
TEST_F(SystemsAtRate, TheAutopilotTrimsTheClimbOutAsAtRealTime) {
  constexpr double kTrimWithinS = 3.5;          // of real time's, beside the frame
  constexpr double kTrimWithinPerLeadNm = 0.5;  // seconds sooner for each NM of the aim point's lead
  std::optional<double> real_time;
  for (const Host host : kEveryHost) {
    SCOPED_TRACE(testing::PrintToString(host));
    std::optional<double> engaged_at, trimmed_at;
    const double takeoff_trim = 4.25;  // elev_trim_ind as prepared
    FlyTheTakeoffAtMoments(host, 0, 120, [&](double now) {
      if (!engaged_at && Get("ZX_ap_master_l") == 1) engaged_at = now;
      if (engaged_at && std::abs(Get("elev_trim_ind") - takeoff_trim) > 0.01) trimmed_at = now;
      return !trimmed_at;
    });
    ASSERT_TRUE(engaged_at && trimmed_at);
    const double after = *trimmed_at - *engaged_at;
    RecordProperty(Format("trim_after_engagement_%gx_%d_fps", host.rate, host.frames_per_second),
                   Format("%.2f", after));
    if (!real_time) real_time = after;
    EXPECT_NEAR(after, *real_time, kTrimWithinS + FrameSeconds(host) + kTrimWithinPerLeadNm * AimLeadNm(host));
  }
}

// After VNAV SPD's capture at 400 ft the initial climb speed is selected, and at the acceleration height the climb
// speed; the autopilot flies the speed in between on the elevator, its sum taking the speed error over the time flown.
// A selection goes into the speed window at the end of a frame, and the frame that selected the initial climb speed
// took all its time at the new speed's error: its sum fell 858 at 16x where real time's falls 47 in the run that
// selects it. From the engagement the aircraft slowed faster than at real time, and reached the acceleration height
// 0.86 kt slow at 16x and 0.71 kt slow at 4x on 6 frames.
TEST_F(SystemsAtRate, TheAutopilotReachesTheAccelerationHeightAtTheSpeedOfRealTime) {
  constexpr double kWithinKt = 0.5;
  constexpr double kWithinS = 0.2;  // beside the frame
  struct Reached {
    double at = 0, airspeed = 0;
  };
  const auto climb_speed_selected = [this](Host host, int late) {
    std::optional<Reached> reached;
    bool engaged = false;
    FlyTheTakeoffAtMoments(host, late, 90, [&](double now) {
      engaged = engaged || Get("ZX_ap_master_l") == 1;
      if (engaged && Get("sim.mcp_speed") > 200) reached = Reached{now, Get("sim.airspeed")};
      return !reached;
    });
    return reached;
  };
  for (const Host host : kFaster) {
    SCOPED_TRACE(testing::PrintToString(host));
    const auto real_time = climb_speed_selected(kRealTime, static_cast<int>(std::lround(FrameSeconds(host) * 18)) - 1);
    const auto at_rate = climb_speed_selected(host, 0);
    ASSERT_TRUE(real_time && at_rate);
    RecordProperty(Format("acceleration_height_off_%gx_%d_fps", host.rate, host.frames_per_second),
                   Format("%.2f s, %.2f kt", at_rate->at - real_time->at, at_rate->airspeed - real_time->airspeed));
    EXPECT_NEAR(at_rate->airspeed, real_time->airspeed, kWithinKt);
    EXPECT_NEAR(at_rate->at, real_time->at, FrameSeconds(host) + kWithinS);
  }
}

// The mean angle of attack is the incidence over the last simulated second. A frame reads the incidence once, at its
// end; taken as standing for the whole frame, the mean at 16x was the last frame's reading, as the nose came down after
// the rotation 0.7 degrees below real time's where the incidence itself is within 0.25. Against real time with the
// pull and what follows it reaching the laws on the same ticks, the mean departs no further than the incidence does.
TEST_F(SystemsAtRate, TheMeanAngleOfAttackFollowsTheClimbOutAsAtRealTime) {
  constexpr double kFromS = 41, kToS = 53;  // from the lift-off to the autopilot
  constexpr double kBeyondIncidenceDeg = 0.1;
  constexpr double kDegreesPerRadian = 57.29577951308232;
  for (const Host host : kFaster) {
    SCOPED_TRACE(testing::PrintToString(host));
    const int frame_ticks = static_cast<int>(std::lround(FrameSeconds(host) * 18));
    // At real time, at the moments where the host's frames end.
    std::map<long, std::pair<double, double>> real_time;  // by frame: the mean in degrees, the incidence
    const auto frame_of = [&](double now) {
      return std::lround(now * 18) % frame_ticks == 0 ? std::lround(now * 18) / frame_ticks : -1L;
    };
    FlyTheTakeoffAtMoments(kRealTime, frame_ticks - 1, kToS, [&](double now) {
      if (now >= kFromS && frame_of(now) >= 0)
        real_time[frame_of(now)] = {Get("aoa_smooth") * kDegreesPerRadian, Get("sim.incidence")};
      return true;
    });
    double mean_off = 0, incidence_off = 0;
    FlyTheTakeoffAtMoments(host, 0, kToS, [&](double now) {
      const auto seen = real_time.find(frame_of(now));
      if (now < kFromS || seen == real_time.end()) return true;
      mean_off = std::max(mean_off, std::abs(Get("aoa_smooth") * kDegreesPerRadian - seen->second.first));
      incidence_off = std::max(incidence_off, std::abs(Get("sim.incidence") - seen->second.second));
      return true;
    });
    RecordProperty(Format("mean_aoa_off_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.3f", mean_off));
    RecordProperty(Format("incidence_off_%gx_%d_fps", host.rate, host.frames_per_second),
                   Format("%.3f", incidence_off));
    EXPECT_GT(incidence_off, 0);  // the frames were compared
    EXPECT_LE(mean_off, incidence_off + kBeyondIncidenceDeg);
  }
}

// Off the ground the TO/GA bar holds the rotation's 8 degrees nose up to 20 ft, and then climbs to TO/GA's pitch at no
// more than 0.9 degrees a simulated second: at every rate from the run in which the aircraft passes 20 ft. At 16x the
// frame that passed 20 ft moved it by the whole frame's 0.8 degrees, and the bar stood 0.15 degrees ahead of real
// time's until VNAV SPD took over; at 4x on 6 frames 0.4 ahead. Against real time with the pull and what follows it
// reaching the laws on the same ticks, the bar is where real time's is but for the run or two by which its own aircraft
// passes 20 ft earlier or later.
TEST_F(SystemsAtRate, TheTakeoffBarClimbsFromTwentyFeetAsAtRealTime) {
  constexpr double kFromS = 40, kToS = 50;  // from the lift-off to VNAV SPD
  constexpr double kWithinDeg = 0.11;       // two runs of the bar's 0.05 degrees, and a hair
  constexpr int kToga = 12;                 // ap_vert_mode
  for (const Host host : kFaster) {
    SCOPED_TRACE(testing::PrintToString(host));
    const long frame_ticks = std::lround(FrameSeconds(host) * 18);
    const auto frame_of = [&](double now) {
      return std::lround(now * 18) % frame_ticks == 0 ? std::lround(now * 18) / frame_ticks : -1L;
    };
    std::map<long, double> real_time;  // the bar by frame, in TO/GA
    FlyTheTakeoffAtMoments(kRealTime, static_cast<int>(frame_ticks) - 1, kToS, [&](double now) {
      if (now >= kFromS && frame_of(now) >= 0 && Get("ap_vert_mode") == kToga)
        real_time[frame_of(now)] = Get("ZX_FD_Pitch");
      return true;
    });
    double off = 0, climbed = 0;
    int compared = 0;
    FlyTheTakeoffAtMoments(host, 0, kToS, [&](double now) {
      const auto seen = real_time.find(frame_of(now));
      if (now < kFromS || seen == real_time.end() || Get("ap_vert_mode") != kToga) return true;
      off = std::max(off, std::abs(Get("ZX_FD_Pitch") - seen->second));
      climbed = std::max(climbed, -8 - seen->second);
      ++compared;
      return true;
    });
    RecordProperty(Format("toga_bar_off_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.3f", off));
    EXPECT_GT(climbed, 5);  // the bar was compared as it climbed
    EXPECT_GT(compared, 5);
    EXPECT_LE(off, kWithinDeg);
  }
}

// What the crew sees of the autothrottle and the thrust limit in a takeoff, in simulated seconds from the first line.
struct TakeoffThrustSeen {
  std::optional<double> thr_ref_at;        // at_mode first THR REF
  std::optional<double> thr_ref_shown_at;  // on the PFD
  std::optional<double> past_80_kt_at;
  std::optional<double> hold_at;             // at_mode first HOLD
  std::optional<double> hold_shown_at;       // on the PFD
  std::optional<double> climb_at;            // zx_thrust_limit first CLB
  std::optional<double> clb_shown_at;        // the EICAS's "CLB"
  std::optional<double> takeoff_reference;   // the EICAS's N1 reference at 80 kt
  std::optional<double> climb_reference_at;  // the reference 5 % or more below the takeoff's, after the limit changed
};

// The EICAS's N1 reference of the left engine, as drawn above its dial.
std::optional<double> DrawnReference(const std::vector<sim::DrawnText>& texts) {
  for (const sim::DrawnText& drawn : texts) {
    if (drawn.color != kGreen || drawn.at.y != 13 || drawn.at.x > 360) continue;
    char* end = nullptr;
    const double value = std::strtod(drawn.text.c_str(), &end);
    if (end != drawn.text.c_str() && *end == '\0') return value;
  }
  return std::nullopt;
}

// TO/GA on the runway: the autothrottle's first run in THR REF takes the levers from idle toward the reference as
// far as real time's runs take them, on average, over the frames for which that run's levers are held. Taken over the
// frames before the key as well, at 16x the levers stood some 1.9 simulated seconds ahead of real time's through the
// spool-up, and the aircraft gathered its speed a frame early: up to 4.6 kt ahead of real time on the roll, 4 kt at
// the rotation, and 0.9 kt at 4x on 6 frames (0.21 and 0.14 kt now). Real time is given the key on the same tick as
// the rate's step sees it.
TEST_F(SystemsAtRate, TheTakeoffRollGathersSpeedAsAtRealTime) {
  constexpr double kFromS = 6, kToS = 36;  // from the spool-up to some 145 kt
  constexpr double kWithinKt = 0.5;
  for (const Host host : kFaster) {
    SCOPED_TRACE(testing::PrintToString(host));
    const long frame_ticks = std::lround(FrameSeconds(host) * 18);
    std::map<long, double> real_time;  // the airspeed by tick
    FlyTheRoll(kRealTime, static_cast<int>(frame_ticks) - 1, kToS,
               [&](double now) { real_time[std::lround(now * 18)] = Get("sim.airspeed"); });
    double off = 0, fastest = 0;
    FlyTheRoll(host, 0, kToS, [&](double now) {
      const auto seen = real_time.find(std::lround(now * 18));
      if (now < kFromS || seen == real_time.end()) return;
      off = std::max(off, std::abs(Get("sim.airspeed") - seen->second));
      fastest = std::max(fastest, seen->second);
    });
    RecordProperty(Format("roll_speed_off_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.3f", off));
    EXPECT_GT(fastest, 135);  // the roll was compared up to near the rotation
    EXPECT_LE(off, kWithinKt);
  }
}

// TO/GA's levers through the spool-up: the engines hold a frame's levers until the next, where real time's move on in
// every run, so the most that a frame's levers can do is stand at real time's mean over the frame they are held for.
// Run at the autothrottle's own steps alone, at 4x on 6 frames THR REF moved them by eight runs and by four in turn,
// and they stood 10 to 21 % of real time's move over the frame ahead of its mean and behind it in turn; at 16x on 18
// frames, moved every other frame, 44 to 55 %. The engines led, and the aircraft was 0.10 kt ahead of real time by
// 16 s at 4x on 6 frames, 0.17 kt at 16x. Real time is given the key on the same tick as the rate's step sees it.
TEST_F(SystemsAtRate, TheTakeoffLeversStandAtRealTimesMeanOverEachFrame) {
  constexpr double kTogaS = 8.0 / 3;
  constexpr double kSpoolUpS = 6;       // after TO/GA, while real time's levers move some 400 units a frame and more
  constexpr double kWithinShare = 0.1;  // of real time's move over the frame
  for (const Host host : kFaster) {
    SCOPED_TRACE(testing::PrintToString(host));
    const long frame_ticks = std::lround(FrameSeconds(host) * 18);
    std::map<long, double> real_time;  // the lever flown from each tick to the next
    FlyTheRoll(kRealTime, static_cast<int>(frame_ticks) - 1, kTogaS + kSpoolUpS + 2,
               [&](double now) { real_time[std::lround(now * 18)] = Get("sim.lever_left"); });
    std::map<long, double> at_rate;  // the lever flown over the frame from each frame's end
    FlyTheRoll(host, 0, kTogaS + kSpoolUpS,
               [&](double now) { at_rate[std::lround(now * 18)] = Get("sim.lever_left"); });
    double worst = 0;
    int frames = 0;
    for (const auto& [tick, lever] : at_rate) {
      if (tick < std::lround(kTogaS * 18) + frame_ticks) continue;  // the first frame after the key
      double sum = 0;
      for (long each = tick; each < tick + frame_ticks; ++each) sum += real_time.at(each);
      const double moved = real_time.at(tick + frame_ticks - 1) - real_time.at(tick - 1);
      ASSERT_GT(moved, 0);
      worst = std::max(worst, std::abs(lever - sum / frame_ticks) / moved);
      ++frames;
    }
    RecordProperty(Format("lever_off_mean_share_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.3f", worst));
    EXPECT_GE(frames, 6);
    EXPECT_LE(worst, kWithinShare);
  }
}

TEST_F(SystemsAtRate, TheTakeoffsThrustModesAndLimitComeAsAtRealTime) {
  for (const Host host : {kRealTime, kFaster[0], kFaster[1]}) {
    PrepareForTakeoff(host);
    const double start = Get("sim.seconds");
    TakeoffThrustSeen seen;
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds") - start;
      const std::vector<sim::DrawnText> eicas = pilot().Texts("du2");
      const std::optional<double> reference = DrawnReference(eicas);
      if (!seen.past_80_kt_at && Get("sim.airspeed") > 80) {
        seen.past_80_kt_at = now;
        seen.takeoff_reference = reference;
      }
      if (!seen.thr_ref_at && Get("at_mode") == 5) seen.thr_ref_at = now;
      if (!seen.thr_ref_shown_at && FindText("du1", "THR REF")) seen.thr_ref_shown_at = now;
      if (!seen.hold_at && Get("at_mode") == 8) seen.hold_at = now;
      if (!seen.hold_shown_at && FindText("du1", "HOLD")) seen.hold_shown_at = now;
      if (!seen.climb_at && Get("zx_thrust_limit") == 3 && Get("sim.on_ground") == 0) seen.climb_at = now;
      if (!seen.climb_at) return;
      const bool clb = std::ranges::any_of(eicas, [](const sim::DrawnText& drawn) { return drawn.text == "CLB"; });
      if (!seen.clb_shown_at && clb) seen.clb_shown_at = now;
      if (!seen.climb_reference_at && reference && seen.takeoff_reference &&
          *reference <= *seen.takeoff_reference * 0.95)
        seen.climb_reference_at = now;
    };
    Run("include parts/takeoff-roll.flight");
    pilot().after_tick = nullptr;

    SCOPED_TRACE(testing::PrintToString(host));
    ASSERT_TRUE(seen.thr_ref_at && seen.thr_ref_shown_at && seen.past_80_kt_at && seen.hold_at && seen.hold_shown_at &&
                seen.climb_at && seen.clb_shown_at && seen.climb_reference_at);
    const std::string at = Format("_at_%gx_%d_fps", host.rate, host.frames_per_second);
    RecordProperty("hold_after_80_kt_s" + at, Format("%.2f", *seen.hold_at - *seen.past_80_kt_at));
    RecordProperty("hold_shown_after_s" + at, Format("%.2f", *seen.hold_shown_at - *seen.hold_at));
    RecordProperty("climb_reference_after_s" + at, Format("%.1f", *seen.climb_reference_at - *seen.climb_at));
    // The autothrottle goes to HOLD in the frame that passes 80 kt, or at its next step at real time.
    EXPECT_LE(*seen.hold_at - *seen.past_80_kt_at, 1.0 / 18 + 1e-6);
    // The PFD takes the modes, and the EICAS the limit and its reference, within a simulated second and a frame of the
    // host: 16/18 of a second at 16x. The climb's N1 at 1,500 ft is some 8 % below the takeoff's.
    constexpr double kShownWithin = 2;
    EXPECT_LE(*seen.thr_ref_shown_at - *seen.thr_ref_at, kShownWithin);
    EXPECT_LE(*seen.hold_shown_at - *seen.hold_at, kShownWithin);
    EXPECT_LE(*seen.clb_shown_at - *seen.climb_at, kShownWithin);
    EXPECT_LE(*seen.climb_reference_at - *seen.climb_at, kShownWithin);
  }
}

// After the thrust reduction THR REF brings the levers down to the climb's N1. Near the green line it works on the
// engine's N1, which lags the lever: at real time the levers run on past the climb's lever while the N1 comes down
// after them, and come back once it is there. At 16x on a host that keeps up the levers move every other frame, and
// each move took that frame's N1 for the whole of its span, as if the N1 had followed each move at once: they came
// down 2 s after real time's without the swing below (the lowest 68.11 % of travel against 67.45 %), and the engines
// gave up to 1.2 percent more N1 (0.42 on average over the 25 s). Real time is given the pilot's inputs on the same
// ticks as the rate's steps see them.
TEST_F(SystemsAtRate, TheLeversComeDownToTheClimbsThrustAsAtRealTime) {
  constexpr double kFromS = 70, kToS = 95;     // from the levers' first move to the climb's N1 held
  constexpr double kLargestOffN1 = 0.6;        // percent, in any frame
  constexpr double kMeanOffN1 = 0.12;          // percent, over the frames compared
  constexpr double kLowestLeverWithin = 0.35;  // percent of travel of real time's lowest, 1.1 below its last
  struct Climb {
    std::map<long, double> n1;  // by tick
    double lowest_lever = 100;  // percent of travel
  };
  const auto fly = [this](Host host, int late) {
    Climb climb;
    FlyTheTakeoffAtMoments(host, late, kToS, [&](double now) {
      if (now < kFromS) return true;
      climb.n1[std::lround(now * 18)] = Get("sim.n1_left");
      climb.lowest_lever = std::min(climb.lowest_lever, Get("sim.lever_left") * 100);
      return true;
    });
    return climb;
  };
  for (const Host host : kFaster) {
    SCOPED_TRACE(testing::PrintToString(host));
    const Climb real_time = fly(kRealTime, static_cast<int>(std::lround(FrameSeconds(host) * 18)) - 1);
    const Climb at_rate = fly(host, 0);
    double largest = 0, sum = 0;
    int compared = 0;
    for (const auto& [tick, n1] : at_rate.n1) {
      const auto seen = real_time.n1.find(tick);
      if (seen == real_time.n1.end()) continue;
      largest = std::max(largest, std::abs(n1 - seen->second));
      sum += std::abs(n1 - seen->second);
      ++compared;
    }
    ASSERT_GT(compared, kToS - kFromS - 2);  // a frame a simulated second at least
    RecordProperty(Format("climb_n1_off_%gx_%d_fps", host.rate, host.frames_per_second),
                   Format("largest %.3f, mean %.3f, lowest lever %.2f against %.2f", largest, sum / compared,
                          at_rate.lowest_lever, real_time.lowest_lever));
    EXPECT_LE(largest, kLargestOffN1);
    EXPECT_LE(sum / compared, kMeanOffN1);
    EXPECT_NEAR(at_rate.lowest_lever, real_time.lowest_lever, kLowestLeverWithin);
  }
}

// The thrust reduction at 16x on a host that keeps up: THR REF's climb lever is sent every other frame, and held for
// two. The frame that sees the limit go to CLB still has the takeoff's green line, and the next, which has the climb's,
// passes no step; waiting for the step after it, the levers stood at the takeoff's over both frames, 1.78 s in which
// real time's came down by 400 units, up to 187 units above real time's mean over them (1.1 % of travel), and the
// engines gave half a percent more N1 at their end. Each hold from real time's first move on stands at real time's mean
// over the ticks it is held for, to within half a percent of travel (70 units at most now). Real time is given the
// pilot's inputs on the same ticks as the rate's steps see them.
TEST_F(SystemsAtRate, TheClimbsLeversStandAtRealTimesMeanFromTheThrustReduction) {
  constexpr Host kHost{16, 18};
  constexpr double kFromS = 65, kToS = 85;  // the reduction comes at 71.6 s
  constexpr double kComparedS = 8;          // from real time's first move
  constexpr double kFirstMove = 20 / 16383.0;
  constexpr double kWithin = 0.005;  // of travel
  const long frame_ticks = std::lround(FrameSeconds(kHost) * 18);
  std::map<long, double> real_time;  // the lever flown from each tick to the next
  FlyTheTakeoffAtMoments(kRealTime, static_cast<int>(frame_ticks) - 1, kToS, [&](double now) {
    if (now >= kFromS) real_time[std::lround(now * 18)] = Get("sim.lever_left");
    return true;
  });
  std::map<long, double> at_rate;  // the lever flown over the frame from each frame's end
  FlyTheTakeoffAtMoments(kHost, 0, kToS - 2 * FrameSeconds(kHost), [&](double now) {
    if (now >= kFromS) at_rate[std::lround(now * 18)] = Get("sim.lever_left");
    return true;
  });
  ASSERT_FALSE(real_time.empty());
  const double before = real_time.begin()->second;
  const auto down =
      std::ranges::find_if(real_time, [&](const auto& tick) { return tick.second < before - kFirstMove; });
  ASSERT_NE(down, real_time.end());
  const long first_move = down->first, last_compared = first_move + std::lround(kComparedS * 18);
  // Each hold: the frames in a row that hold one lever, flown from the first one's end to the last one's next.
  double worst = 0;
  int holds = 0;
  for (auto hold = at_rate.begin(); hold != at_rate.end();) {
    auto next = std::next(hold);
    while (next != at_rate.end() && next->second == hold->second) ++next;
    const long from = hold->first, to = std::prev(next)->first + frame_ticks;
    if (to > first_move && from < last_compared) {
      double sum = 0;
      for (long each = from; each < to; ++each) sum += real_time.at(each);
      worst = std::max(worst, std::abs(hold->second - sum / (to - from)));
      ++holds;
    }
    hold = next;
  }
  RecordProperty("climb_lever_off_mean", Format("%.0f units over %d holds", worst * 16383, holds));
  EXPECT_GE(holds, 4);
  EXPECT_LE(worst, kWithin);
}

// The MFD keys light with the battery's power, and the captain's inboard unit comes up on the map when the APU's
// generator takes the buses, as at real time, not with the formats of the battery's power for a frame or two.
TEST_F(SystemsAtRate, TheLampsAndDisplaysComeUpWithThePower) {
  for (const Host host : kEveryHost) {
    std::optional<double> battery_at, lamp_at;
    int powered_frames = 0, frames_with_flight_instruments = 0, frames_without_map = 0;
    StartColdAt(host);
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds");
      if (!battery_at && Get("power_level") > 0) battery_at = now;
      if (!lamp_at && Get("ZX_MCP_L_MFD_L_GREEN") == 1 && Get("ZX_MCP_R_MFD_L_GREEN") == 1) lamp_at = now;
      if (Get("power_level") < 455) return;
      ++powered_frames;
      frames_with_flight_instruments += Draws("du2", "ADF L");
      frames_without_map += !Draws("du2", "RANGE");
    };
    Run("include parts/power-up.flight");
    pilot().after_tick = nullptr;
    const std::string at = testing::PrintToString(host);
    ASSERT_TRUE(battery_at && lamp_at) << at;
    // The keys are looked at four times a real second, and their lamps at that pace in flight time.
    EXPECT_LE(*lamp_at - *battery_at, 6.0 / 18 + FrameSeconds(host) + 1e-6) << at;
    EXPECT_GT(powered_frames, 0) << at;
    EXPECT_EQ(frames_with_flight_instruments, 0) << at;
    EXPECT_EQ(frames_without_map, 0) << at;
  }
}

// A tuning panel on AC power that gets it from the APU while the displays are still warming up on the battery counts
// its own power-up before it shows its pages, as at real time: at 8x on 18 frames the screens' count, once a simulated
// second, first looked after the generator had restarted the displays, and the pages came at once.
TEST_F(SystemsAtRate, TheTuningPanelsCountTheirPowerUpAfterTheApusPower) {
  constexpr Color kWhite{0xfa, 0xfa, 0xfa};
  constexpr Host kHosts[] = {kRealTime, {8, 18}, {16, 18}, {4, 6}, {2, 3}, {1, 3}};
  std::optional<double> real_time_wait;
  for (const Host host : kHosts) {
    std::optional<double> ac_at, pages_at;
    bool start_up_shown = false;
    StartColdAt(host);
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds");
      if (!ac_at && Get("power_level") >= 455) ac_at = now;
      if (ac_at && Draws("TCP_Screen_2", "SYSTEM NOT AVAILABLE", kWhite)) start_up_shown = true;
      if (ac_at && !pages_at && Draws("TCP_Screen_2", "SPEED DIAL", kWhite)) pages_at = now;
    };
    Run("include parts/power-up.flight\nwait 20");
    pilot().after_tick = nullptr;
    const std::string at = testing::PrintToString(host);
    ASSERT_TRUE(ac_at && pages_at) << at;
    EXPECT_TRUE(start_up_shown) << at;
    const double wait = *pages_at - *ac_at;
    if (!real_time_wait) real_time_wait = wait;
    // Ten counts of a simulated second, the first within a second of the power; each host's frames round both moments.
    EXPECT_GE(wait, 9) << at;
    EXPECT_NEAR(wait, *real_time_wait, 1 + 2 * FrameSeconds(host) + 1e-6) << at;
  }
}

// The master caution, lit by the cautions of the engines' start, goes out with the last of them as at real time, not
// up to a real second of the pass later.
TEST_F(SystemsAtRate, TheMasterCautionGoesOutWithTheEnginesStart) {
  for (const Host host : kEveryHost) {
    PowerUp(kRealTime);
    AtRate(host);
    std::optional<double> caution_shown_until, lamp_lit_until;
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds");
      if (Draws("du2", "ENG SHUTDOWN R", kAmber)) caution_shown_until = now;
      if (Get("ZX_MCP_Annun_CAUT") == 1 && Get("ZX_MCP_AnnunR_CAUT") == 1) lamp_lit_until = now;
    };
    Run("include parts/engine-start.flight");
    pilot().after_tick = nullptr;
    const std::string at = testing::PrintToString(host);
    ASSERT_TRUE(caution_shown_until && lamp_lit_until) << at;
    EXPECT_EQ(Get("ZX_MCP_Annun_CAUT"), 0) << at;
    // The lamp follows the alerts at the cockpit pass, once a simulated second, and its frame.
    EXPECT_LE(*lamp_lit_until - *caution_shown_until, 1 + FrameSeconds(host) + 1e-6) << at;
  }
}

// The engines shut down at the gate: as their generators drop off, seven cautions come one a pass, ELEC AC BUS L1 to
// MAIN BATTERY DISCH, half a second apart at real time, and as many seconds of flight apart at every rate. Paced by the
// frame's slots, at 16x the list worked off one message a frame, one every 0.9 s of flight, and at 1x on 3 frames it
// took three a second.
TEST_F(SystemsAtRate, TheEnginesShutdownWorksTheEicasListOffAtRealTimesPace) {
  constexpr double kPassSeconds = 0.5;
  constexpr int kPasses = 6;  // between the first message and the last
  constexpr Host kHosts[] = {kRealTime, {16, 18}, {4, 6}, {2, 3}, {1, 3}};
  std::set<std::string> real_time_list;
  for (const Host host : kHosts) {
    const std::string at = testing::PrintToString(host);
    PowerUp(kRealTime);
    Run("include parts/engine-start.flight\nwait 10");
    AtRate(host);
    std::optional<double> first_at, last_at;
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds");
      if (!first_at && Draws("du2", "ELEC AC BUS L1", kAmber)) first_at = now;
      if (!last_at && Draws("du2", "MAIN BATTERY DISCH", kAmber)) last_at = now;
    };
    Run("click ENG_START 40 380\nclick ENG_START 140 380\nwait 45");
    pilot().after_tick = nullptr;
    ASSERT_TRUE(first_at && last_at) << at;
    const double span = *last_at - *first_at;
    RecordProperty(Format("shutdown_cautions_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.3f", span));
    // Each end is seen at the end of the frame in which its pass falls.
    EXPECT_NEAR(span, kPasses * kPassSeconds, host == kRealTime ? 1e-6 : FrameSeconds(host) - 1e-6) << at;
    std::set<std::string> list;
    for (const sim::DrawnText& drawn : pilot().Texts("du2"))
      if (drawn.color == kAmber) list.insert(drawn.text);
    if (host == kRealTime) real_time_list = list;
    EXPECT_EQ(list, real_time_list) << at;
  }
}

// As the engines start, each engine-driven hydraulic pump comes on as its engine passes 10 % N1, and its system's
// pressure climbs 150 psi an eighteenth of a second: at every rate the pressures stand where real time's stood at the
// same moment of each engine's start. Stepped over a long frame on the N1 that the host reports at the frame's end, at
// 16x the left system stood at 2,400 psi where real time's had 900.
TEST_F(SystemsAtRate, TheHydraulicSystemsComeUpAtRealTimesMomentsAsTheEnginesStart) {
  struct Sample {
    long tick;
    PerSide<double> n1;
    std::array<double, 3> pressures;  // the left, centre and right systems
  };
  static constexpr const char* kPressures[] = {"zx_hyd_press_l", "zx_hyd_press_c", "zx_hyd_press_r"};
  constexpr double kLitN1 = 5;  // an engine on its way up, its pump still off
  constexpr Host kHosts[] = {{16, 18}, {4, 6}, {2, 3}, {1, 3}};
  const auto fly = [this](Host host) {
    PowerUp(kRealTime);
    AtRate(host);
    std::vector<Sample> samples;
    pilot().after_tick = [&] {
      Sample& sample = samples.emplace_back(
          Sample{std::lround(Get("sim.seconds") * 18), {Get("sim.n1_left"), Get("sim.n1_right")}, {}});
      for (int system = 0; system < 3; ++system) sample.pressures[system] = Get(kPressures[system]);
    };
    Run("include parts/engine-start.flight");
    pilot().after_tick = nullptr;
    return samples;
  };
  // The tick at which an engine first passes `n1`: the click that starts it lands on a frame's end, and at the rate it
  // comes as much as a frame later than at real time.
  const auto passes = [](const std::vector<Sample>& samples, Side engine, double n1) {
    const auto found = std::ranges::find_if(samples, [&](const Sample& sample) { return sample.n1[engine] > n1; });
    return found == samples.end() ? std::optional<Sample>{} : std::optional(*found);
  };
  const std::vector<Sample> real_time = fly(kRealTime);
  std::map<long, Sample> real_time_at;
  for (const Sample& sample : real_time) real_time_at[sample.tick] = sample;
  for (const Host host : kHosts) {
    const std::string at = testing::PrintToString(host);
    const std::vector<Sample> samples = fly(host);
    // How many ticks later each engine starts than at real time: real time's tick at which it read the same N1.
    PerSide<long> lit_at{};
    PerSide<long> later{};
    for (const Side engine : kSides) {
      const std::optional<Sample> lit = passes(samples, engine, kLitN1);
      ASSERT_TRUE(lit) << at;
      const std::optional<Sample> same = passes(real_time, engine, lit->n1[engine] - 1e-9);
      ASSERT_TRUE(same) << at;
      ASSERT_NEAR(same->n1[engine], lit->n1[engine], 1e-6) << at << ": the host's engine spools up as at real time";
      lit_at[engine] = lit->tick;
      later[engine] = lit->tick - same->tick;
    }
    // The demand pumps come on with the first engine, the left; the right system's own pump follows the right.
    double worst = 0;
    for (const Sample& sample : samples) {
      for (int system = 0; system < 3; ++system) {
        const long system_later = system == 2 && sample.tick >= lit_at.right ? later.right : later.left;
        const auto found = real_time_at.find(sample.tick - system_later);
        if (found == real_time_at.end()) continue;
        worst = std::max(worst, std::abs(sample.pressures[system] - found->second.pressures[system]));
      }
    }
    RecordProperty(Format("hydraulics_start_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.0f", worst));
    EXPECT_EQ(worst, 0) << at;
  }
}

// As the engines start, the fuel pumps come up together and the EICAS takes their messages off one a pass, the least
// urgent first: at real time the three pumps' advisories, then FUEL PRESS ENG R, then the hydraulics' caution. A pass
// in a longer frame reads the pumps as they stood at its moment: read as the frame before left them, at real time on 3
// frames the pumps stood at the caution's end and short of the advisories', and FUEL PRESS ENG R went first, 1.5 s of
// flight early; at 4x on 6 and 2x on 3 frames the right aft pump's advisory outlasted it.
TEST_F(SystemsAtRate, TheEnginesStartWorksTheEicasListOffInRealTimesOrder) {
  constexpr Host kHosts[] = {kRealTime, {16, 18}, {4, 6}, {2, 3}, {1, 3}};
  std::vector<std::string> real_time_order;
  for (const Host host : kHosts) {
    const std::string at = testing::PrintToString(host);
    PowerUp(kRealTime);
    AtRate(host);
    // Of the messages on the list as the start begins, in the order they go.
    std::vector<std::string> order;
    std::optional<std::set<std::string>> shown;
    pilot().after_tick = [&] {
      std::set<std::string> now;
      for (const sim::DrawnText& drawn : pilot().Texts("du2"))
        if (drawn.color == kAmber && (!shown || shown->contains(drawn.text))) now.insert(drawn.text);
      for (const std::string& text : shown.value_or(now))
        if (!now.contains(text)) order.push_back(text);
      shown = now;
    };
    Run("include parts/engine-start.flight");
    pilot().after_tick = nullptr;
    if (host == kRealTime) {
      real_time_order = order;
      ASSERT_GE(real_time_order.size(), 4U);
    }
    EXPECT_EQ(order, real_time_order) << at;
  }
}

// With the engines shut down and the battery switched off at the gate, the parking brake, which holds only on the
// power, lets go within a second of flight of the power's loss, as at real time. Looked at once a real second, at 16x
// it held on unpowered for up to 16 s of flight.
TEST_F(SystemsAtRate, TheParkingBrakeLetsGoAsThePowerIsLostAsAtRealTime) {
  constexpr Host kHosts[] = {kRealTime, {16, 18}, {4, 6}, {2, 3}, {1, 3}};
  for (const Host host : kHosts) {
    const std::string at = testing::PrintToString(host);
    StartedThenAtRate(
        "wait 45\nclick ENG_START 40 380\nclick ENG_START 140 380\nexpect power_level == 5 within 60\nwait 5", host);
    ASSERT_EQ(Get("sim.parking_brake"), 1) << at;
    std::optional<double> unpowered_at, released_at;
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds");
      if (!unpowered_at && Get("power_level") == 0) unpowered_at = now;
      if (!released_at && Get("sim.parking_brake") == 0) released_at = now;
    };
    Run("click OVERHEAD 328 1105\nexpect power_level == 0 within 10\nwait 20");
    pilot().after_tick = nullptr;
    ASSERT_TRUE(unpowered_at && released_at) << at;
    EXPECT_EQ(Get("sim.parking_brake"), 0) << at;  // let go once, and not set again
    const double after = *released_at - *unpowered_at;
    RecordProperty(Format("brake_released_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.3f", after));
    // Once a second of flight, and seen at the end of the frame after the one that let it go.
    EXPECT_LE(after, 1 + 2 * FrameSeconds(host) + 1e-6) << at;
  }
}

// Cold and dark with the battery off, the parking brake, which holds only on the power, lets go as many seconds of
// flight after the start as at real time. Counted from the start in real seconds, at 16x it held on unpowered for
// sixteen times as long in the flight.
TEST_F(SystemsAtRate, AnUnpoweredParkingBrakeLetsGoAsLongAfterTheStartAsAtRealTime) {
  constexpr Host kHosts[] = {kRealTime, {16, 18}, {4, 6}, {2, 3}, {1, 3}};
  std::optional<double> real_time;
  for (const Host host : kHosts) {
    const std::string at = testing::PrintToString(host);
    StartColdAt(host);
    ASSERT_EQ(Get("sim.parking_brake"), 1) << at;
    ASSERT_EQ(Get("power_level"), 0) << at;
    const double started = Get("sim.seconds");
    ASSERT_TRUE(pilot().WaitUntil([&] { return Get("sim.parking_brake") == 0; }, 60 * host.rate)) << at;
    const double after = Get("sim.seconds") - started;
    RecordProperty(Format("brake_released_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.3f", after));
    if (!real_time) real_time = after;
    // Let go at the same second of the flight, and seen at the end of the frame after the one that let it go.
    EXPECT_NEAR(after, *real_time, 1 + 2 * FrameSeconds(host) + 1e-6) << at;
  }
}

// At the gate, the centre tank's pumps switched on: each engine feeds from the centre as many seconds of flight after
// its pump delivers as at real time. Chosen once a real second, at 16x the engines took fuel from the main tanks for up
// to 16 s of flight after the centre's pumps delivered.
TEST_F(SystemsAtRate, TheEnginesFeedFromTheCentreAsSoonAfterItsPumpsDeliverAsAtRealTime) {
  constexpr int kCentre = 6;        // the host's feed
  constexpr double kDelivers = 28;  // of the centre pump's 30
  const auto feeds = [this] {
    return simulator().aircraft.With([](const auto& state) {
      return std::pair(static_cast<int>(state.engines.left.feed), static_cast<int>(state.engines.right.feed));
    });
  };
  constexpr Host kHosts[] = {kRealTime, {16, 18}, {4, 6}, {2, 3}, {1, 3}};
  for (const Host host : kHosts) {
    double slowest = 0;
    // Switched on at each place in the modules' cycle, a frame apart.
    for (int frames_later = 0; frames_later < host.frames_per_second; ++frames_later) {
      const std::string at = Format("%s, %d frames later", testing::PrintToString(host).c_str(), frames_later);
      StartedThenAtRate(
          "set sim.fuel_center 40000\nset ZX_OH_CNTRPUMP_L_Button 0\nset ZX_OH_CNTRPUMP_R_Button 0\nwait 3", host);
      ASSERT_NE(feeds().first, kCentre) << at;
      ASSERT_NE(feeds().second, kCentre) << at;
      pilot().Frames(frames_later);
      std::optional<double> delivers_at[2], feeds_at[2];
      pilot().after_tick = [&] {
        const double now = Get("sim.seconds");
        const auto [left, right] = feeds();
        const double pressure[2] = {Get("zx_fuel_press_l_ctr"), Get("zx_fuel_press_r_ctr")};
        const int feed[2] = {left, right};
        for (int side = 0; side < 2; ++side) {
          if (!delivers_at[side] && pressure[side] >= kDelivers) delivers_at[side] = now;
          if (!feeds_at[side] && feed[side] == kCentre) feeds_at[side] = now;
        }
      };
      Run("set ZX_OH_CNTRPUMP_L_Button 1\nset ZX_OH_CNTRPUMP_R_Button 1\nwait 30");
      pilot().after_tick = nullptr;
      for (int side = 0; side < 2; ++side) {
        ASSERT_TRUE(delivers_at[side] && feeds_at[side]) << at << ", side " << side;
        slowest = std::max(slowest, *feeds_at[side] - *delivers_at[side]);
      }
    }
    RecordProperty(Format("centre_feed_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.3f", slowest));
    // Chosen once a second of flight, and seen at the end of the frame that chose it.
    EXPECT_LE(slowest, 1 + FrameSeconds(host) + 1e-6) << testing::PrintToString(host);
  }
}

// The takeoff with the autobrake on RTO: the selector goes to OFF as many seconds of flight after the lift-off as at
// real time, once the aircraft is 20 ft up (as the second module measures it, from 13.5 ft above the wheels). At the
// autobrake's two steps a real second alone, at 16x RTO stayed selected for up to ten seconds of the climb.
TEST_F(SystemsAtRate, RtoDisarmsAsSoonAfterTheLiftOffAsAtRealTime) {
  constexpr double kAirborneAboveFt = 20 - 13.5;  // of radio altitude
  constexpr double kLongestPassGap = 10.0 / 18;   // between the autobrake's passes at real time
  constexpr Host kHosts[] = {kRealTime, {16, 18}, {4, 6}, {2, 3}, {1, 3}};
  for (const Host host : kHosts) {
    double slowest = 0;
    // The brake let go at each place in the modules' cycle, a frame apart.
    for (int frames_later = 0; frames_later < host.frames_per_second; ++frames_later) {
      const std::string at = Format("%s, %d frames later", testing::PrintToString(host).c_str(), frames_later);
      PrepareForTakeoff(host);
      Run("set auto_brake_switch -1\nwait 3");
      pilot().Frames(frames_later);
      std::optional<double> airborne_at, off_at;
      pilot().after_tick = [&] {
        const double now = Get("sim.seconds");
        if (!airborne_at && Get("sim.radio_altitude") > kAirborneAboveFt) airborne_at = now;
        if (!off_at && Get("auto_brake_switch") == 0) off_at = now;
      };
      Run("event PARKING_BRAKES\nevent GoAroundKey\nexpect sim.airspeed > 145 within 60\n"
          "event AXIS_ELEVATOR_SET -11000\nexpect sim.radio_altitude > 400 within 30\nevent AXIS_ELEVATOR_SET 0");
      pilot().after_tick = nullptr;
      ASSERT_TRUE(airborne_at && off_at) << at;
      EXPECT_GE(*off_at, *airborne_at) << at;
      slowest = std::max(slowest, *off_at - *airborne_at);
    }
    RecordProperty(Format("rto_disarmed_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.3f", slowest));
    // Within a pass's gap of flight, and seen at the end of the frame that disarmed it.
    EXPECT_LE(slowest, kLongestPassGap + FrameSeconds(host) + 1e-6) << testing::PrintToString(host);
  }
}

// The alternate gear extension selected in flight, the gear lever up: the gear goes down as many seconds of flight
// after as at real time. Looked at once a real second, at 16x it waited up to 16 s of flight.
TEST_F(SystemsAtRate, TheAlternateGearExtendsAsSoonAsAtRealTime) {
  const auto gear_lowered = [this] {
    return simulator().aircraft.With([](const auto& state) { return state.controls.gear_down; });
  };
  constexpr Host kHosts[] = {kRealTime, {16, 18}, {4, 6}, {2, 3}, {1, 3}};
  for (const Host host : kHosts) {
    double slowest = 0;
    // Selected at each place in the modules' cycle, a frame apart.
    for (int frames_later = 0; frames_later < host.frames_per_second; ++frames_later) {
      const std::string at = Format("%s, %d frames later", testing::PrintToString(host).c_str(), frames_later);
      InFlightAtRate(host, 5000, 250);
      ASSERT_FALSE(gear_lowered()) << at;
      pilot().Frames(frames_later);
      const double selected_at = Get("sim.seconds");
      Set("ZX_altn_gear_extend", 1);
      ASSERT_TRUE(pilot().WaitUntil(gear_lowered, 30)) << at;
      slowest = std::max(slowest, Get("sim.seconds") - selected_at);
    }
    RecordProperty(Format("alternate_gear_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.3f", slowest));
    // Looked at once a second of flight, and seen at the end of the frame that lowered it.
    EXPECT_LE(slowest, 1 + FrameSeconds(host) + 1e-6) << testing::PrintToString(host);
  }
}

// Climbing at 2,000 ft/min on V/S to the selected altitude: the altitude alert sounds as far from it as at real time,
// once the aircraft is within 700 ft. Judged once a real second, at 16x it sounded 530 ft of the climb apart, and as
// close as 380 ft to go.
TEST_F(SystemsAtRate, TheAltitudeAlertSoundsAsFarFromTheAltitudeAsAtRealTime) {
  constexpr double kSelectedFt = 10000;
  constexpr double kAlertWithinFt = 700;
  constexpr double kClimbFtPerSecond = 2000.0 / 60;
  constexpr Host kHosts[] = {kRealTime, {16, 18}, {4, 6}, {2, 3}, {1, 3}};
  for (const Host host : kHosts) {
    double least_to_go = kAlertWithinFt;
    // Climbing from each place in the modules' cycle, a frame apart.
    for (int frames_later = 0; frames_later < host.frames_per_second; ++frames_later) {
      const std::string at = Format("%s, %d frames later", testing::PrintToString(host).c_str(), frames_later);
      InFlightAtRate(host, 8000, 250);
      Set("sim.mcp_altitude", kSelectedFt);
      Run("event THROTTLE_SET 11000\nclick AP_MCP 37 52\nexpect ZX_ap_master_l == 1 within 2\nevent VsKey\n"
          "expect ap_vert_mode == 2 within 2\nevent DialClimbRate 2000\nexpect sim.vertical_speed > 1900 within 20");
      pilot().Frames(frames_later);
      ASSERT_LT(Get("sim.altitude"), kSelectedFt - kAlertWithinFt - 200) << at;
      Forget();
      ASSERT_TRUE(pilot().WaitUntil([this] { return Heard("Alt Acq"); }, 120)) << at;
      const double to_go = kSelectedFt - Get("sim.altitude");
      EXPECT_LT(to_go, kAlertWithinFt) << at;
      least_to_go = std::min(least_to_go, to_go);
    }
    RecordProperty(Format("alert_to_go_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.0f", least_to_go));
    // Judged once a second of flight, and heard at the end of the frame that sounded it.
    EXPECT_GE(least_to_go, kAlertWithinFt - kClimbFtPerSecond * (1 + FrameSeconds(host)) - 1)
        << testing::PrintToString(host);
  }
}

// Ground power plugged in at the gate, and the aircraft moved off: the cable comes out as many seconds of flight after
// the aircraft begins to move as at real time. Looked for once a real second, at 16x it stayed in for up to 16 s of
// the taxi.
TEST_F(SystemsAtRate, GroundPowerComesOutAsTheAircraftMovesAsAtRealTime) {
  constexpr double kMovingAboveKt = 2;
  constexpr Host kHosts[] = {kRealTime, {16, 18}, {4, 6}, {2, 3}};
  for (const Host host : kHosts) {
    double slowest = 0;
    // The brake let go at each place in the modules' cycle, a frame apart.
    for (int frames_later = 0; frames_later < host.frames_per_second; ++frames_later) {
      const std::string at = Format("%s, %d frames later", testing::PrintToString(host).c_str(), frames_later);
      StartedThenAtRate("wait 2\nset ext_power_avail 1\nwait 2", host);
      ASSERT_EQ(Get("ext_power_avail"), 1) << at;
      pilot().Frames(frames_later);
      std::optional<double> moving_at, unplugged_at;
      pilot().after_tick = [&] {
        const double now = Get("sim.seconds");
        if (!moving_at && Get("sim.ground_speed") > kMovingAboveKt) moving_at = now;
        if (!unplugged_at && Get("ext_power_avail") == 0) unplugged_at = now;
      };
      Run("event PARKING_BRAKES\nevent THROTTLE_SET 6000\nexpect sim.ground_speed > 5 within 60\nwait 20");
      pilot().after_tick = nullptr;
      ASSERT_TRUE(moving_at && unplugged_at) << at;
      slowest = std::max(slowest, *unplugged_at - *moving_at);
    }
    RecordProperty(Format("ground_power_out_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.3f", slowest));
    // Looked for once a second of flight, and seen at the end of the frame that took it out.
    EXPECT_LE(slowest, 1 + FrameSeconds(host) + 1e-6) << testing::PrintToString(host);
  }
}

// The packs switched off and on again at the gate, four times, each a frame later in the poller's looks: their OFF
// lamps light and go out as many seconds of flight after the switch as at real time. Looked at four times a real
// second, at 16x the air panel took the switch up to six frames, 5.3 s of flight, after it was pressed.
TEST_F(SystemsAtRate, ThePackSwitchesTakeEffectAsSoonAsAtRealTime) {
  constexpr Host kHosts[] = {kRealTime, {16, 18}, {4, 6}, {2, 3}, {1, 3}};
  constexpr double kLongestLookGap = 6.0 / 18;  // between two of the air panel's looks at real time
  for (const Host host : kHosts) {
    const std::string at = testing::PrintToString(host);
    StartedThenAtRate("wait 2", host);
    double slowest = 0;
    for (int time = 0; time < 8; ++time) {
      const bool on = time % 2 == 1;
      Set("ZX_OH_AC_LPACK_Button", on);
      Set("ZX_OH_AC_RPACK_Button", on);
      const double pressed_at = Get("sim.seconds");
      for (int frame = 0; frame < 40 && Get("ZX_OH_Annun_LPAC_OFF") == on; ++frame) pilot().Frames(1);
      ASSERT_NE(Get("ZX_OH_Annun_LPAC_OFF"), on) << at << ", switched " << (on ? "on" : "off");
      EXPECT_EQ(Get("ZX_OH_Annun_RPAC_OFF"), Get("ZX_OH_Annun_LPAC_OFF")) << at;
      slowest = std::max(slowest, Get("sim.seconds") - pressed_at);
      pilot().Frames(1 + time % 3);
    }
    RecordProperty(Format("pack_lamps_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.3f", slowest));
    // The look that takes the switch, and the frame that ends after it.
    EXPECT_LE(slowest, kLongestLookGap + FrameSeconds(host) + 1e-6) << at;
  }
}

// One switch of each panel whose switches work the aircraft, set at each place in the poller's cycle in turn: each
// takes effect as many seconds of flight after it is set as at real time. Looked at only at their slots, four times a
// real second, at 16x on 18 frames a second they waited up to six frames, 5.3 s of flight; the flight director, which
// the host then took from the switches once a real second, up to 16.9 s.
TEST_F(SystemsAtRate, ThePanelsSwitchesTakeEffectAsSoonAsAtRealTime) {
  struct PanelSwitch {
    const char* panel;
    const char* variable;
    std::array<double, 2> settings;           // set in turn, from the first
    std::function<bool(double)> took_effect;  // of the setting
  };
  const PanelSwitch kSwitches[] = {
      {"the APU generator",
       "ZX_OH_APU_GEN_LEFT_Button",
       {0, 1},
       [&](double on) { return Get("ZX_OH_Annun_OFF_APUL") == 1 - on; }},
      {"the left side window's heat",
       "ZX_OH_PRMY_L_SIDE_Button",
       {0, 1},
       [&](double on) { return Get("ZX_OH_Annun_PLS_INOP") == 1 - on; }},
      {"the left forward fuel pump",
       "ZX_OH_LPUMP_FWD_Button",
       {0, 1},
       [&](double on) { return Get("ZX_OH_Annun_FFPL_PRESS") == 1 - on; }},
      {"the transponder's mode",
       "ZX_AFT_Transponder_Knob",
       {2, 4},
       [&](double mode) { return deck::receivers.transponder_knob == mode; }},
      {"the ground power", "ext_power_avail", {1, 0}, [&](double on) { return Get("ZX_OH_Annun_AVAIL_FXPL") == on; }},
      {"the flight director",
       "ZX_MCP_L_FD_Switch",
       {0, 1},
       [&](double on) { return deck::host_ap.flight_director_on == (on != 0); }},
      {"the left flight bag's MENU key",
       "ZX_EFB_L_MENU_Button",
       {1, 1},
       [&](double) { return Get("ZX_EFB_L_MENU_Button") == 0; }},
  };
  constexpr int kTrials = 36;  // both settings at each of the eighteen places
  constexpr Host kHosts[] = {kRealTime, {16, 18}, {4, 6}, {2, 3}};
  std::vector<double> at_real_time;
  for (const Host host : kHosts) {
    const std::string at = testing::PrintToString(host);
    StartedThenAtRate("wait 2", host);
    // Two seconds and a frame apart: each setting is made one frame on in the cycle from the one before.
    const int frames_apart = 2 * host.frames_per_second + 1;
    std::vector<double> slowest(std::size(kSwitches), 0);
    for (int trial = 0; trial < kTrials; ++trial) {
      for (const PanelSwitch& control : kSwitches) Set(control.variable, control.settings[trial % 2]);
      const double set_at = Get("sim.seconds");
      std::vector<std::optional<double>> took(std::size(kSwitches));
      for (int frame = 0; frame < frames_apart; ++frame) {
        pilot().Frames(1);
        for (size_t index = 0; index < took.size(); ++index) {
          const PanelSwitch& control = kSwitches[index];
          if (!took[index] && control.took_effect(control.settings[trial % 2])) took[index] = Get("sim.seconds");
        }
      }
      for (size_t index = 0; index < took.size(); ++index) {
        ASSERT_TRUE(took[index]) << at << ", " << kSwitches[index].panel << ", trial " << trial;
        slowest[index] = std::max(slowest[index], *took[index] - set_at);
      }
    }
    if (host == kRealTime) at_real_time = slowest;
    for (size_t index = 0; index < slowest.size(); ++index) {
      RecordProperty(Format("panel_%zu_%gx_%d_fps", index, host.rate, host.frames_per_second),
                     Format("%.3f", slowest[index]));
      // Within the frame that ends after the look that takes it.
      EXPECT_LE(slowest[index], at_real_time[index] + FrameSeconds(host) + 1e-6)
          << at << ", " << kSwitches[index].panel << ": " << slowest[index] << " s against " << at_real_time[index]
          << " s at real time";
    }
  }
}

// What the aircraft's systems report, and what they do by themselves, set at each place in the modules' cycle in turn
// in level flight on the autopilot: each comes as many seconds of flight after its cause as at real time. The APU fire
// and the fire bell, a cabin door and the gear doors, the disengage bar's position, the fuel control moved to RUN
// after the host lit the engine by itself, the probes' heat put back on, the flap speeds' row chosen for a new weight
// and the wheel chocks taken away as the aircraft moves were each looked at once a real second, and at 16x came up to
// 16 s of flight after their cause, at 4x on 6 frames up to 4 s and at 2x on 3 frames up to 2.7 s.
TEST_F(SystemsAtRate, TheSystemsReportAndActAsSoonAsAtRealTime) {
  struct Follower {
    const char* what;
    std::function<void(int)> cause;        // for the trial, made just before the frames are counted
    std::function<bool(int)> took_effect;  // in the trial
  };
  double row_before = 0;  // the flap speeds' row's weight before the trial's fuel
  const Follower kFollowers[] = {
      {"the APU fire", [&](int trial) { Set("sim.fire_apu", trial % 2 == 0); },
       [](int trial) { return deck::fire_protection.apu_fire == (trial % 2 == 0); }},
      {"the door 3L", [&](int trial) { Set("DoorL3", trial % 2 == 0); },
       [](int trial) { return deck::doors.door_3l_open == (trial % 2 == 0); }},
      {"the gear doors", [&](int trial) { Set("ZX_Maintenance_Mode", trial % 2 == 0); },
       [](int trial) { return deck::landing_gear.gear_door_l == (trial % 2 == 0 ? 1 : 0); }},
      {"the disengage bar", [&](int trial) { Set("ZX_MCP_AP_DISENGAGE_Bar", trial % 2 == 0); },
       [](int trial) { return deck::autoflight.ap_disengage_bar == (trial % 2 == 0); }},
      {"the left fuel control",
       [&](int) {
         // The crew's cutoff on the host's key, then the engine lit by the host without the switch.
         simulator().events.PilotKey(KeyEvent::FuelShut1, 0);
         pilot().Frames(1);
         Set("sim.engine_left", 1);
       },
       [](int) { return deck::engine_controls[Side::Left].thrott == deck::FuelControl::Run; }},
      {"the probes' heat", [&](int) { simulator().events.PilotKey(KeyEvent::FlipProbeHeat, 0); },
       [](int) { return deck::IsProbeHeatOn(); }},
      {"the flap speeds' row",
       [&](int trial) {
         row_before = deck::FlapSpeeds().gross_weight;
         Set("sim.fuel_center", trial % 2 == 0 ? 80000 : 0);
       },
       [&](int) { return deck::FlapSpeeds().gross_weight != row_before; }},
      {"the wheel chocks", [&](int) { Set("ZX_WheelChocks", 1); }, [&](int) { return Get("ZX_WheelChocks") == 0; }},
  };
  constexpr int kTrials = 36;  // both settings at each of the eighteen places
  constexpr Host kHosts[] = {kRealTime, {16, 18}, {4, 6}, {2, 3}};
  std::vector<double> at_real_time;
  for (const Host host : kHosts) {
    const std::string at = testing::PrintToString(host);
    StartAfresh(false);
    PutInFlight({47.2, -122.4}, 10000, 270, 250);
    Run("wait 2\nclick AP_MCP 37 52\nexpect ZX_ap_master_l == 1 within 1\nevent AltitudeHoldKey\nwait 5");
    AtRate(host);
    // Two seconds and a frame apart: each trial begins one frame on in the cycle from the one before.
    const int frames_apart = 2 * host.frames_per_second + 1;
    std::vector<double> slowest(std::size(kFollowers), 0);
    for (int trial = 0; trial < kTrials; ++trial) {
      std::vector<double> caused_at(std::size(kFollowers));
      for (size_t index = 0; index < std::size(kFollowers); ++index) {
        kFollowers[index].cause(trial);
        caused_at[index] = Get("sim.seconds");
      }
      std::vector<std::optional<double>> took(std::size(kFollowers));
      for (int frame = 0; frame < frames_apart; ++frame) {
        pilot().Frames(1);
        for (size_t index = 0; index < took.size(); ++index) {
          if (!took[index] && kFollowers[index].took_effect(trial)) took[index] = Get("sim.seconds");
        }
      }
      for (size_t index = 0; index < took.size(); ++index) {
        ASSERT_TRUE(took[index]) << at << ", " << kFollowers[index].what << ", trial " << trial;
        slowest[index] = std::max(slowest[index], *took[index] - caused_at[index]);
      }
    }
    if (host == kRealTime) at_real_time = slowest;
    for (size_t index = 0; index < slowest.size(); ++index) {
      RecordProperty(Format("follower_%zu_%gx_%d_fps", index, host.rate, host.frames_per_second),
                     Format("%.3f", slowest[index]));
      // Within the frame that ends after the look that takes it.
      EXPECT_LE(slowest[index], at_real_time[index] + FrameSeconds(host) + 1e-6)
          << at << ", " << kFollowers[index].what << ": " << slowest[index] << " s against " << at_real_time[index]
          << " s at real time";
    }
  }
}

// The crew oxygen test held for a stretch of flight takes as much of the oxygen's pressure for each second of it as
// at real time, 20 psi at each of the engine panel's four looks a second. Taken at the panel's slots alone, at 16x it
// took 80 psi in twelve seconds of flight where real time takes 960, and 720 on a host of 3 frames a second at 1x;
// taken at a look on every frame, at 16x it would take some 270.
TEST_F(SystemsAtRate, TheCrewOxygenTestTakesAsMuchForEachSecondHeld) {
  constexpr double kHeldSeconds = 12;
  constexpr double kPsiEachLook = 20;
  constexpr double kLooksEachSecond = 4;
  constexpr Host kHosts[] = {kRealTime, {16, 18}, {4, 6}, {2, 3}, {1, 3}};
  for (const Host host : kHosts) {
    const std::string at = testing::PrintToString(host);
    StartedThenAtRate("wait 2", host);
    const double before = deck::cabin.crew_oxygen_psi;
    Set("ZX_OXYGEN_TEST_Switch01", 1);
    const double held_from = Get("sim.seconds");
    while (Get("sim.seconds") - held_from < kHeldSeconds - 1e-6) pilot().Frames(1);
    Set("ZX_OXYGEN_TEST_Switch01", 0);
    const double held = Get("sim.seconds") - held_from;
    const double taken = before - deck::cabin.crew_oxygen_psi;
    pilot().Frames(host.frames_per_second);
    EXPECT_EQ(deck::cabin.crew_oxygen_psi, before - taken) << at << ": taken after the switch was let go";
    RecordProperty(Format("oxygen_psi_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.0f", taken));
    EXPECT_NEAR(taken / held, kPsiEachLook * kLooksEachSecond, kPsiEachLook / held)
        << at << ": " << taken << " psi in " << held << " s held";
  }
}

// A press of the fire test runs the test once, for as long of the crew's time as at real time, on a busy host as on
// one that keeps up: the button is held in until the test lets it go. Counted by frames, on a host of 3 or 6 frames a
// second the held button kept the test running to its end and started it again, bell and all, for as long as it was
// held in, and it never let the button go.
TEST_F(SystemsAtRate, AFireTestRunsOnceForAsLongAsAtRealTime) {
  constexpr Host kHosts[] = {kRealTime, {16, 18}, {4, 6}, {2, 3}, {1, 3}};
  constexpr double kWatchedSeconds = 60;  // of the crew's time
  std::optional<double> released_at_real_time;
  for (const Host host : kHosts) {
    const std::string at = testing::PrintToString(host);
    StartedThenAtRate("wait 2", host);
    ASSERT_EQ(deck::fire_protection.fire_test_count, 0) << at;
    Set("ZX_OH_FIRE_OHTEST_Button", 1);
    int starts = 0;
    bool first_phase = false;
    std::optional<double> released, over;
    const int frames = static_cast<int>(kWatchedSeconds * host.frames_per_second);
    for (int frame = 1; frame <= frames; ++frame) {
      pilot().Frames(1);
      const double real_seconds = 1.0 * frame / host.frames_per_second;
      if (!first_phase && deck::fire_protection.fire_test_phase1_timer.Running()) ++starts;
      first_phase = deck::fire_protection.fire_test_phase1_timer.Running();
      if (!released && Get("ZX_OH_FIRE_OHTEST_Button") == 0) released = real_seconds;
      if (!over && released && deck::fire_protection.fire_test_count == 0) over = real_seconds;
    }
    EXPECT_EQ(starts, 1) << at;
    if (!released || !over) {
      ADD_FAILURE() << at << ": the button " << (released ? "let go" : "held in") << ", the test "
                    << (over ? "over" : "still running") << " after " << kWatchedSeconds << " s";
      continue;
    }
    RecordProperty(Format("fire_test_released_%gx_%d_fps", host.rate, host.frames_per_second),
                   Format("%.2f", *released));
    if (host == kRealTime) released_at_real_time = released;
    EXPECT_NEAR(*released, *released_at_real_time, 1.0 / host.frames_per_second + 1e-6) << at;
  }
}

// The speed window in Mach, as the second module sets it, reaches the PFD's selected speed as many simulated seconds
// after as at real time: taken once a real second, at 16x the PFD read the window as knots for up to 16 s of the
// cruise after the IAS/MACH button, and at the top of descent read it as Mach with VNAV's target in knots, as .000.
TEST_F(SystemsAtRate, TheSelectedMachFollowsTheSpeedWindow) {
  constexpr Color kMagenta{0xc9, 0x08, 0xe9};  // the PFD's selected speed
  const auto shows_selected_mach = [&] {
    return std::ranges::any_of(pilot().Texts("du1"), [&](const sim::DrawnText& drawn) {
      return drawn.color == kMagenta && drawn.text.starts_with('.');
    });
  };
  for (const Host host : kEveryHost) {
    InFlightAtRate(host, 19000, 300);
    ASSERT_EQ(Get("zx_mach_status"), 0);
    ASSERT_FALSE(shows_selected_mach());
    std::optional<double> window_at, shown_at;
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds");
      if (!window_at && Get("zx_mach_status") == 1) window_at = now;
      if (!shown_at && shows_selected_mach()) shown_at = now;
    };
    Set("ZX_MCP_IAS_MACH_Button", 1);
    Wait(20);
    pilot().after_tick = nullptr;
    const std::string at = testing::PrintToString(host);
    ASSERT_TRUE(window_at && shown_at) << at;
    RecordProperty(Format("shown_after_%gx_%d_fps", host.rate, host.frames_per_second),
                   Format("%.2f", *shown_at - *window_at));
    // The window's state comes in with the flight pass, once a simulated second, and shows on the frame after.
    EXPECT_LE(*shown_at - *window_at, 1 + FrameSeconds(host) + 1e-6) << at;
  }
}

// A speed window set below the least that the autothrottle flies, as a Mach of the window's own can leave it, is raised
// to that least as many simulated seconds after as at real time: looked for once a real second, at 16x the
// autothrottle chased a speed of a few knots for up to 16 s of the flight.
TEST_F(SystemsAtRate, ASpeedWindowBelowTheLeastIsRaisedAsSoonAsAtRealTime) {
  constexpr double kLeastKt = 100;
  constexpr double kTooSlowKt = 9;
  for (const Host host : kEveryHost) {
    InFlightAtRate(host, 17000, 280);
    Wait(2);
    const std::string at = testing::PrintToString(host);
    double longest = 0;
    // Set at several places in the modules' cycle, a frame or two apart.
    for (int trial = 0; trial < 5; ++trial) {
      ASSERT_GE(Get("sim.mcp_speed"), kLeastKt) << at;
      std::optional<double> raised_at;
      pilot().after_tick = [&] {
        if (!raised_at && Get("sim.mcp_speed") >= kLeastKt) raised_at = Get("sim.seconds");
      };
      Set("sim.mcp_speed", kTooSlowKt);
      const double set_at = Get("sim.seconds");
      Wait(20 + trial * FrameSeconds(host));
      pilot().after_tick = nullptr;
      ASSERT_TRUE(raised_at) << at;
      longest = std::max(longest, *raised_at - set_at);
      Set("sim.mcp_speed", 280);
    }
    RecordProperty(Format("raised_after_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.2f", longest));
    // Once a simulated second at real time, and the host takes the key before its next frame.
    EXPECT_LE(longest, 1 + 2 * FrameSeconds(host) + 1e-6) << at;
  }
}

// FMC PREFLIGHT COMPLETE in the cockpit: complete before the roll, the roll from 100 kt, and complete again once
// stopped with the data still entered, each in the frame in which it happens.
TEST_F(SystemsAtRate, TheTakeoffDataFlagFollowsTheRollAndTheStop) {
  for (const Host host : kFaster) {
    PrepareForTakeoff(host);
    ASSERT_EQ(Get("zx_cdu_preflt_compl"), 1);
    std::optional<double> fast_at, rolling_at, slow_at, complete_at;
    bool read_incomplete = false;
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds");
      const double flag = Get("zx_cdu_preflt_compl");
      if (!fast_at && Get("sim.ground_speed") > 100) fast_at = now;
      if (!rolling_at && flag == 2) rolling_at = now;
      if (rolling_at && !slow_at && Get("sim.ground_speed") < 40) slow_at = now;
      if (slow_at && !complete_at && flag == 1) complete_at = now;
      read_incomplete |= flag == 0;
    };
    Run("set at_armed_left 0\nset at_armed_right 0\nset auto_brake_switch -1\nwait 2\n"
        "event PARKING_BRAKES\nevent THROTTLE_SET 15000\nexpect sim.airspeed > 105 within 60\n"
        "event AXIS_THROTTLE_SET -16383\nexpect sim.ground_speed < 1 within 90");
    pilot().after_tick = nullptr;
    const std::string at = testing::PrintToString(host);
    ASSERT_TRUE(fast_at && rolling_at && slow_at && complete_at) << at;
    EXPECT_LE(*rolling_at - *fast_at, FrameSeconds(host) + 1e-6) << at;
    EXPECT_LE(*complete_at - *slow_at, FrameSeconds(host) + 1e-6) << at;
    EXPECT_FALSE(read_incomplete) << at;
  }
}

// SEA's VOR, tuned on the ground, gives way to the next station some way into the climb: at the rate within a few
// seconds of flight of where real time retunes, not up to a real second of the flight pass later.
TEST_F(SystemsAtRate, TheReceiversRetuneInTheClimbAsAtRealTime) {
  const auto sea_given_up_at = [this](Host host) -> std::optional<double> {
    PrepareForTakeoff(host);
    const double released_at = Get("sim.seconds");
    std::optional<double> shown_at, gone_at;
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds") - released_at;
      const bool shown = Draws("du2", "SEA", kGreen);
      if (shown && !gone_at) shown_at = now;
      if (!shown && shown_at && !gone_at && Get("sim.on_ground") == 0) gone_at = now;
    };
    Run("include parts/takeoff-roll.flight");
    pilot().after_tick = nullptr;
    return gone_at;
  };
  const std::optional<double> real_time = sea_given_up_at(kRealTime);
  ASSERT_TRUE(real_time);
  for (const Host host : kFaster) {
    const std::optional<double> at_rate = sea_given_up_at(host);
    ASSERT_TRUE(at_rate) << testing::PrintToString(host);
    RecordProperty(Format("sea_given_up_at_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.1f", *at_rate));
    // The takeoff itself runs some seconds behind at the rate: the pilot's keys take their frames.
    EXPECT_NEAR(*at_rate, *real_time, 4) << testing::PrintToString(host);
  }
}

// The crew's altitude reminder comes up in the climb-out within the three seconds of flight in which the reminders are
// looked at, as at real time: set on the ground for 1,500 ft, and again for each thousand feet above it as it comes up,
// to 9,500 ft. Looked at every three real seconds, at 16x the reminders came up as much as 48 s of the climb after
// the aircraft had passed their altitudes, a thousand feet and more above them.
TEST_F(SystemsAtRate, TheAltitudeReminderComesAsSoonAfterTheAltitudeAsAtRealTime) {
  constexpr double kFirstFt = 1500;
  constexpr double kLastFt = 9500;
  constexpr double kLookedAtEveryS = 3;
  struct Latest {
    double after_s = 0;  // from the first frame above its altitude to the one that posted it
    double above_ft = 0;
    int posted = 0;
  };
  const auto remind = [this](Host host) {
    PrepareForTakeoff(host);
    double target_ft = kFirstFt;
    deck::EnterCrewReminder(deck::kAltitudeReminderSlot, Format("%.0f", target_ft));
    std::optional<double> passed_at;
    Latest latest;
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds");
      if (!passed_at && deck::flight.plane_alt > target_ft) passed_at = now;
      if (std::ssize(deck::datalink.crew_reminder_log) == latest.posted) return;
      ++latest.posted;
      // None before its altitude.
      const double after_s = passed_at ? now - *passed_at : -1e9;
      if (std::abs(after_s) > std::abs(latest.after_s)) {
        latest.after_s = after_s;
        latest.above_ft = deck::flight.plane_alt - target_ft;
      }
      target_ft += 1000;
      passed_at.reset();
      if (target_ft <= kLastFt) deck::EnterCrewReminder(deck::kAltitudeReminderSlot, Format("%.0f", target_ft));
    };
    Run(Format("include parts/takeoff-roll.flight\nexpect sim.altitude > %.0f within 300", kLastFt + 300));
    pilot().after_tick = nullptr;
    return latest;
  };
  for (const Host host : {kRealTime, Host{16, 18}, Host{4, 6}, Host{2, 3}}) {
    const std::string name = Format("%gx_%d_fps", host.rate, host.frames_per_second);
    const Latest latest = remind(host);
    RecordProperty("latest_after_s_" + name, Format("%.2f", latest.after_s));
    RecordProperty("latest_above_ft_" + name, Format("%.0f", latest.above_ft));
    EXPECT_EQ(latest.posted, 9) << name;
    EXPECT_GE(latest.after_s, 0) << name;
    // The look that comes after the frame that passed the altitude, and the frame that holds it.
    EXPECT_LE(latest.after_s, kLookedAtEveryS + FrameSeconds(host) + 1e-6) << name;
  }
}

// Traffic head-on 300 ft below, closing at 500 kt: TCAS gives its traffic advisory, and then its resolution advisory,
// as many simulated seconds after the traffic shows up as at real time, wherever in the modules' cycle it shows up.
// TCAS looks at the traffic twice a real second; at 16x that was once in 8 s of flight, and the advisories came up to
// 7.5 s late, 1.2 NM nearer the traffic.
TEST_F(SystemsAtRate, TrafficAndResolutionAdvisoriesComeAsSoonAsAtRealTime) {
  constexpr double kLookedAtEveryS = 0.5;
  constexpr int kTrials = 4;
  struct Onsets {
    std::optional<double> traffic_s, resolution_s;  // from the traffic's first frame
  };
  const auto encounters = [this](Host host) {
    // Held level by the autopilot.
    StartAfresh(false);
    PutInFlight({47.2, -122.4}, 15000, 180, 250);
    Run("wait 2\nclick AP_MCP 37 52\nexpect ZX_ap_master_l == 1 within 1\nevent AltitudeHoldKey\nwait 20");
    Set("ZX_AFT_Transponder_Knob", 4);
    AtRate(host);
    std::vector<Onsets> onsets;
    for (int trial = 0; trial < kTrials; ++trial) {
      // Shown up at several places in the cycle, a frame or so apart.
      Wait(2 + trial * FrameSeconds(host) * 1.3);
      Set("sim.traffic1_altitude", Get("sim.altitude") - 300);
      Set("sim.traffic1_vertical_speed", 0);
      Set("sim.traffic1_heading", 0);
      Set("sim.traffic1_speed", 250);
      Set("sim.traffic1_bearing", 0);
      Set("sim.traffic1_distance", 8);
      const double placed_at = Get("sim.seconds");
      Onsets onset;
      pilot().after_tick = [&] {
        const double level = Get("tcas_advisory_level");
        if (!onset.traffic_s && level >= 1) onset.traffic_s = Get("sim.seconds") - placed_at;
        if (!onset.resolution_s && level >= 2) onset.resolution_s = Get("sim.seconds") - placed_at;
      };
      WaitUntil([&] { return onset.resolution_s.has_value(); }, 60);
      pilot().after_tick = nullptr;
      onsets.push_back(onset);
      Set("sim.traffic1_distance", 0);
      WaitUntil([&] { return Get("tcas_advisory_level") == 0; }, 30);
    }
    return onsets;
  };
  const std::vector<Onsets> real_time = encounters(kRealTime);
  std::optional<double> Onsets::*const kinds[] = {&Onsets::traffic_s, &Onsets::resolution_s};
  for (const Host host : {Host{16, 18}, Host{4, 6}, Host{2, 3}}) {
    const std::string name = Format("%gx_%d_fps", host.rate, host.frames_per_second);
    const std::vector<Onsets> at_rate = encounters(host);
    for (const auto kind : kinds) {
      const std::string what = name + (kind == &Onsets::traffic_s ? "_traffic" : "_resolution");
      double farthest = 0;
      for (int trial = 0; trial < kTrials; ++trial) {
        ASSERT_TRUE(real_time[trial].*kind && at_rate[trial].*kind) << what;
        farthest = std::max(farthest, std::abs(*(at_rate[trial].*kind) - *(real_time[trial].*kind)));
      }
      RecordProperty("farthest_from_real_time_s_" + what, Format("%.2f", farthest));
      // Each within the look of real time's and the frame that holds the rate's.
      EXPECT_LE(farthest, kLookedAtEveryS + FrameSeconds(host) + 0.1) << what;
    }
  }
}

// The cabin's altitude and the least speeds that the second module works out, which the EICAS and the PFD show and the
// cabin altitude warning watches, are what it last worked out in every frame of the climb-out, as at real time, where
// they are taken every other frame. Taken every other frame at every rate, at 16x they stood a frame behind, for 0.9 s
// of the climb, and at 4x and 2x on a busy host for 0.7 s.
TEST_F(SystemsAtRate, TheCabinAndTheLeastSpeedsShownAreAsFreshAsAtRealTime) {
  struct Shown {
    const char* variable;
    const double& copy;
  };
  const Shown kShown[] = {{"zx_cabin_alt", deck::air.zx_cabin_alt}, {"ZX_V_A", deck::speed_cues.v_a}};
  for (const Host host : {kRealTime, Host{16, 18}, Host{4, 6}, Host{2, 3}}) {
    const std::string name = Format("%gx_%d_fps", host.rate, host.frames_per_second);
    PrepareForTakeoff(host);
    std::vector<std::map<double, double>> published(std::size(kShown));  // the second module's, by simulated time
    std::vector<double> oldest(std::size(kShown), 0);
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds");
      for (std::size_t value = 0; value < std::size(kShown); ++value) {
        std::map<double, double>& history = published[value];
        const double source = Get(kShown[value].variable);
        if (history.empty() || history.rbegin()->second != source) history[now] = source;
        // Since when the second module has published something other than what the deck shows.
        std::optional<double> stale_since;
        for (auto entry = history.rbegin(); entry != history.rend(); ++entry) {
          if (entry->second == kShown[value].copy) {
            oldest[value] = std::max(oldest[value], now - stale_since.value_or(now));
            break;
          }
          stale_since = entry->first;
        }
      }
    };
    Run("include parts/takeoff-roll.flight");
    pilot().after_tick = nullptr;
    for (std::size_t value = 0; value < std::size(kShown); ++value) {
      RecordProperty(Format("oldest_%s_%s", kShown[value].variable, name.c_str()), Format("%.2f", oldest[value]));
      EXPECT_LE(oldest[value], 1e-6) << kShown[value].variable << " " << name;
    }
  }
}

// Level at 10,000 ft under the autopilot, towards the west face of Mount Rainier: the look-ahead's TERRAIN caution
// comes as far from the mountain as at real time, and while the conflict lasts it calls PULL UP some seconds of flight
// after it, as at real time. Looked at once a real second and held off for three more after the caution, at 16x the
// caution came 4.3 s of flight later than at real time and no PULL UP came at all; at 4x on 6 frames the first came
// 12 s after the caution, and at 2x on 3 frames 6 s, where real time calls it after 3 s.
TEST_F(SystemsAtRate, TheTerrainAheadIsCalledAsFarFromTheGroundAsAtRealTime) {
  constexpr double kLookedAtEveryS = 1;
  struct Calls {
    std::optional<double> caution_s, pull_up_s;  // from the start at the rate
  };
  const auto fly_towards_the_mountain = [this](Host host) {
    StartAfresh(false);
    PutInFlight({46.853, -122.35}, 10000, 90, 250);
    Run("wait 2\nclick AP_MCP 37 52\nexpect ZX_ap_master_l == 1 within 1\nevent AltitudeHoldKey\nwait 5");
    AtRate(host);
    simulator().sound.ClearRecord();
    const double start = Get("sim.seconds");
    Calls calls;
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds") - start;
      if (!calls.caution_s && deck::terrain_awareness.terrain_alert_state == deck::TerrainAlertState::Conflict)
        calls.caution_s = now;
      for (const std::string& file : simulator().sound.Played())
        if (!calls.pull_up_s && file.find("EGPWS Pull Up") != std::string::npos) calls.pull_up_s = now;
      simulator().sound.ClearRecord();
    };
    // Past the summit, at 121.76 degrees west.
    while (Get("sim.longitude") < -121.76 && Get("sim.seconds") - start < 400) Frames(1);
    pilot().after_tick = nullptr;
    return calls;
  };
  const Calls real_time = fly_towards_the_mountain(kRealTime);
  ASSERT_TRUE(real_time.caution_s && real_time.pull_up_s);
  for (const Host host : {Host{16, 18}, Host{4, 6}, Host{2, 3}}) {
    const std::string name = Format("%gx_%d_fps", host.rate, host.frames_per_second);
    const Calls at_rate = fly_towards_the_mountain(host);
    ASSERT_TRUE(at_rate.caution_s) << name;
    RecordProperty("caution_after_real_time_s_" + name, Format("%.2f", *at_rate.caution_s - *real_time.caution_s));
    if (at_rate.pull_up_s)
      RecordProperty("pull_up_after_real_time_s_" + name, Format("%.2f", *at_rate.pull_up_s - *real_time.pull_up_s));
    // Within the look of real time's and the frame that holds the rate's.
    const double within_s = kLookedAtEveryS + FrameSeconds(host) + 0.1;
    EXPECT_NEAR(*at_rate.caution_s, *real_time.caution_s, within_s) << name;
    ASSERT_TRUE(at_rate.pull_up_s) << name;
    EXPECT_NEAR(*at_rate.pull_up_s, *real_time.pull_up_s, within_s + FrameSeconds(host)) << name;
  }
}

// The README's first flight level at FL190, the altitude for the descent set and the approach's flaps chosen: the top
// of descent is some 135 s ahead.
constexpr const char* kToTheCruise =
    "include parts/first-flight-to-the-cruise.flight\ncdu capt INIT_REF\nexpect-text du5 \"APPROACH REF\"\n"
    "cdu capt 3R 4R";

// At the top of descent VNAV's target goes from the cruise's Mach to the descent's knots, and the speed window from
// Mach to IAS with it. The PFD shows the window's Mach while the window is in Mach, so its status is the aircraft's:
// copied once a real second, at 16x it stood for 16 s of the descent, and the PFD read a selected Mach of .000 for
// those 16 s (at 4x on 6, for 3.3 s) where real time goes from .685 to 307. The knots now show within the copy's
// second and a frame of the window's change, as at real time. The window's change comes from the second module a
// frame after the target that it reads, so for that frame the PFD may still show what real time does not.
TEST_F(SystemsAtRate, TheSelectedSpeedGoesFromMachToKnotsAtTheTopOfDescentAsAtRealTime) {
  constexpr double kFlownSeconds = 160;  // the top of descent is some 135 s ahead
  constexpr double kCopySeconds = 1;
  constexpr Color kMagenta{0xc9, 0x08, 0xe9};
  struct Seen {
    std::vector<std::pair<double, std::set<std::string>>> frames;  // the PFD's magenta texts at each frame's end
    std::optional<double> window_in_knots_at, knots_shown_at;
  };
  const auto fly = [&](Host host) {
    FlyThenAtRate(kToTheCruise, host);
    Seen seen;
    const double start = Get("sim.seconds");
    EXPECT_EQ(Get("zx_mach_status"), 1);
    while (Get("sim.seconds") - start < kFlownSeconds) {
      pilot().Frames(1);
      const double now = Get("sim.seconds") - start;
      if (!seen.window_in_knots_at && Get("zx_mach_status") == 0) seen.window_in_knots_at = now;
      std::set<std::string> texts;
      for (const sim::DrawnText& drawn : pilot().Texts("du1"))
        if (drawn.color == kMagenta) texts.insert(drawn.text);
      if (!seen.knots_shown_at && texts.contains("307")) seen.knots_shown_at = now;
      seen.frames.emplace_back(now, std::move(texts));
    }
    return seen;
  };
  const Seen real_time = fly(kRealTime);
  ASSERT_TRUE(real_time.window_in_knots_at && real_time.knots_shown_at);
  std::set<std::string> shown_at_real_time;
  for (const auto& [at, texts] : real_time.frames) shown_at_real_time.insert(texts.begin(), texts.end());
  EXPECT_TRUE(shown_at_real_time.contains(".685"));
  RecordProperty("knots_after_the_window_1x",
                 Format("%.3f", *real_time.knots_shown_at - *real_time.window_in_knots_at));
  for (const Host host : kFaster) {
    SCOPED_TRACE(testing::PrintToString(host));
    const Seen fast = fly(host);
    ASSERT_TRUE(fast.window_in_knots_at);
    double unseen_seconds = 0;  // the frames that showed a text that real time never shows
    for (const auto& [at, texts] : fast.frames)
      if (std::ranges::any_of(texts, [&](const std::string& text) { return !shown_at_real_time.contains(text); }))
        unseen_seconds += FrameSeconds(host);
    const double after = fast.knots_shown_at.value_or(kFlownSeconds) - *fast.window_in_knots_at;
    const std::string name = Format("%gx_%d_fps", host.rate, host.frames_per_second);
    RecordProperty("knots_after_the_window_" + name, Format("%.3f", after));
    RecordProperty("unseen_at_real_time_" + name, Format("%.3f", unseen_seconds));
    EXPECT_LE(after, kCopySeconds + FrameSeconds(host) + 1e-3);
    EXPECT_LE(unseen_seconds, FrameSeconds(host) + 1e-3);
  }
}

// On VNAV's path down from the top of descent SPD takes the levers back as the descent gathers speed, at real time by
// up to 2.8 % of their travel a second. Its run holds the levers until the next, and came at every other step: at 16x
// on a host that keeps up, every other frame, so the levers moved by two frames' worth and stood over both, 1.8 s of
// the descent, by turns above and below real time's mean over the frame, up to 2.1 % of travel off it. Run on every
// frame, they stand off it by at most half a frame's travel and a little more (1.1 % now). On hosts of fewer frames
// each frame passes one of the steps; there the levers stand up to 2.5 % of travel below real time's mean in the first
// seconds of SPD, taken up from the end of the frame that holds its moment: recorded, not judged.
TEST_F(SystemsAtRate, TheDescentsSpeedLeversStandAtRealTimesMeanOverEachFrame) {
  constexpr double kFromS = 137, kToS = 152;  // SPD takes the levers from 135.3 s
  constexpr Host kJudged{16, 18};
  constexpr double kWithin = 0.013;  // of travel: half of 2.8 % a second over a frame of 16x, and a little more
  const auto fly = [&](Host host, double to) {
    std::map<long, double> levers;  // the lever flown from each frame's end
    FlyThenAtRate(kToTheCruise, host);
    const double start = Get("sim.seconds");
    while (Get("sim.seconds") - start < to) {
      pilot().Frames(1);
      const double now = Get("sim.seconds") - start;
      if (now >= kFromS) levers[std::lround(now * 18)] = Get("sim.lever_left");
    }
    return levers;
  };
  const std::map<long, double> real_time = fly(kRealTime, kToS + 2);
  ASSERT_FALSE(real_time.empty());
  double real_time_sum = 0;
  for (const auto& [tick, lever] : real_time) real_time_sum += lever;
  RecordProperty("descent_lever_sum_1x", Format("%.17g", real_time_sum));
  for (const Host host : {kJudged, Host{4, 6}, Host{2, 3}}) {
    SCOPED_TRACE(testing::PrintToString(host));
    const long frame_ticks = std::lround(FrameSeconds(host) * 18);
    const std::map<long, double> at_rate = fly(host, kToS);
    double worst = 0;
    int frames = 0;
    for (const auto& [from, lever] : at_rate) {
      if (!real_time.contains(from + frame_ticks - 1)) break;
      ++frames;
      double sum = 0;
      for (long each = from; each < from + frame_ticks; ++each) sum += real_time.at(each);
      worst = std::max(worst, std::abs(lever - sum / static_cast<double>(frame_ticks)));
    }
    RecordProperty(Format("descent_lever_off_mean_%gx_%d_fps", host.rate, host.frames_per_second),
                   Format("%.2f %% of travel", worst * 100));
    EXPECT_GE(frames, 15 / FrameSeconds(host) - 1);
    if (host == kJudged) {
      EXPECT_LE(worst, kWithin);
    }
  }
}

// At the top of descent the FMC's crossing altitude falls from the cruise's to the descent's, and VNAV PTH pushes the
// nose over onto the path: at real time the yoke moves 0.5 s after the crossing altitude reaches the autopilot. Flown
// after the laws at its steps alone, the push waited for the path's next step to read the crossing altitude, then a
// frame for the laws, and was held over the frame after: at 16x the yoke moved 2.7 s after the crossing altitude
// arrived, at 4x on 6 and 2x on 3 frames 1.3 s, and over the first half minute of the descent it stood up to 3.8, 2.9
// and 2.9 off real time's at the frames' ends. Flown before the laws when time runs faster, as ALT's hold is, it moves
// within real time's half second and a frame: 0.9, 0.7 and 0.7 s, standing off real time's by 2.4, 1.8 and 1.8. At
// real time on 3 frames the path's level is flown before the laws too, and the push moves 0.33 s after, in the frame
// that holds real time's moment; flown after them, it moved 0.67 s after.
TEST_F(SystemsAtRate, VnavPathPushesOverAtTheTopOfDescentAsSoonAsAtRealTime) {
  constexpr double kFlownSeconds = 150;  // the top of descent is some 135 s ahead
  constexpr double kPushedBy = 1;        // the yoke's travel from its cruise position that counts as the push
  constexpr double kCruiseCrossingFt = 19000;
  struct PitchOver {
    double crossing_falls_at = 0, pushed_at = 0;  // simulated seconds since the rate was set
  };
  const auto fly = [&](Host host) {
    FlyThenAtRate(kToTheCruise, host);
    const double start = Get("sim.seconds");
    std::optional<double> falls_at, cruise_yoke;
    while (Get("sim.seconds") - start < kFlownSeconds) {
      pilot().Frames(1);
      const double now = Get("sim.seconds") - start;
      if (!falls_at && Get("fms_cross_at_elev") < kCruiseCrossingFt) {
        falls_at = now;
        cruise_yoke = Get("ZX_Yoke_Y");
      }
      if (falls_at && Get("ZX_Yoke_Y") < *cruise_yoke - kPushedBy) return PitchOver{*falls_at, now};
    }
    ADD_FAILURE() << "no push within " << kFlownSeconds << " s";
    return PitchOver{};
  };
  const PitchOver real_time = fly(kRealTime);
  const double real_time_push = real_time.pushed_at - real_time.crossing_falls_at;
  RecordProperty("push_after_the_crossing_1x", Format("%.3f", real_time_push));
  for (const Host host : {Host{16, 18}, Host{4, 6}, Host{2, 3}, Host{1, 3}}) {
    SCOPED_TRACE(testing::PrintToString(host));
    const PitchOver fast = fly(host);
    const double push = fast.pushed_at - fast.crossing_falls_at;
    RecordProperty(Format("push_after_the_crossing_%gx_%d_fps", host.rate, host.frames_per_second),
                   Format("%.3f", push));
    EXPECT_LE(push, real_time_push + FrameSeconds(host) + 1e-3);
  }
}

// The flap marks on the speed tape go from the climb's to the descent's at the look, once every three seconds, that
// finds the aircraft descending by more than 200 ft/min: at real time the first after the push-over at the top of
// descent, 2.8 s after the path's first run. At real time on 3 frames VNAV PTH was flown after the laws, whose elevator
// took its push a frame later, held over the frame after: the V/S stood 33 ft/min short of real time's at that look,
// and the marks came 3 s late. Flown before the laws, as on the hosts whose time runs faster, they come at the same
// look.
TEST_F(SystemsAtRate, TheDescentsFlapMarksComeAtRealTimesLookAfterThePushOver) {
  constexpr double kFlownSeconds = 145;  // the top of descent is some 135 s ahead
  const auto fly = [&](Host host) -> std::optional<double> {
    FlyThenAtRate(kToTheCruise, host);
    const double start = Get("sim.seconds");
    EXPECT_EQ(deck::phase_flags.climb_descent_state, deck::ClimbDescent::Climbing);
    while (Get("sim.seconds") - start < kFlownSeconds) {
      pilot().Frames(1);
      if (deck::phase_flags.climb_descent_state == deck::ClimbDescent::Descending) return Get("sim.seconds") - start;
    }
    return std::nullopt;
  };
  const std::optional<double> real_time = fly(kRealTime);
  ASSERT_TRUE(real_time);
  RecordProperty("descending_at_1x", Format("%.3f", *real_time));
  for (const Host host : {Host{16, 18}, Host{4, 6}, Host{2, 3}, Host{1, 3}}) {
    SCOPED_TRACE(testing::PrintToString(host));
    const std::optional<double> at_rate = fly(host);
    ASSERT_TRUE(at_rate);
    RecordProperty(Format("descending_at_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.3f", *at_rate));
    EXPECT_NEAR(*at_rate, *real_time, FrameSeconds(host) + 1e-3);
  }
}

// At the top of descent VNAV's path angle and its descent speed go out to the second module, and the autothrottle
// goes from the cruise's MACH to SPD. Each comes at real time's moment, within a frame of the host.
TEST_F(SystemsAtRate, VnavsPathAngleSpeedAndThrustModeChangeAtTheTopOfDescentAsAtRealTime) {
  constexpr double kFlownSeconds = 145;  // the top of descent is some 135 s ahead
  struct Changes {
    std::optional<double> fpa_at, spd_at, at_mode_at;  // simulated seconds since the rate was set
  };
  const auto fly = [&](Host host) {
    FlyThenAtRate(kToTheCruise, host);
    const double start = Get("sim.seconds");
    const double cruise_spd = Get("vnav_spd"), cruise_at_mode = Get("at_mode");
    Changes seen;
    while (Get("sim.seconds") - start < kFlownSeconds) {
      pilot().Frames(1);
      const double now = Get("sim.seconds") - start;
      if (!seen.fpa_at && Get("vnav_fpa") != 0) seen.fpa_at = now;
      if (!seen.spd_at && Get("vnav_spd") != cruise_spd) seen.spd_at = now;
      if (!seen.at_mode_at && Get("at_mode") != cruise_at_mode) seen.at_mode_at = now;
    }
    return seen;
  };
  const Changes real_time = fly(kRealTime);
  ASSERT_TRUE(real_time.fpa_at && real_time.spd_at && real_time.at_mode_at);
  RecordProperty("path_angle_1x", Format("%.3f", *real_time.fpa_at));
  RecordProperty("descent_speed_1x", Format("%.3f", *real_time.spd_at));
  RecordProperty("thrust_mode_1x", Format("%.3f", *real_time.at_mode_at));
  for (const Host host : {Host{16, 18}, Host{4, 6}, Host{2, 3}, Host{1, 3}}) {
    SCOPED_TRACE(testing::PrintToString(host));
    const Changes fast = fly(host);
    ASSERT_TRUE(fast.fpa_at && fast.spd_at && fast.at_mode_at);
    const std::string name = Format("%gx_%d_fps", host.rate, host.frames_per_second);
    RecordProperty("path_angle_" + name, Format("%.3f", *fast.fpa_at));
    RecordProperty("descent_speed_" + name, Format("%.3f", *fast.spd_at));
    RecordProperty("thrust_mode_" + name, Format("%.3f", *fast.at_mode_at));
    const double frame = FrameSeconds(host) + 1e-3;
    EXPECT_NEAR(*fast.fpa_at, *real_time.fpa_at, frame) << "path angle";
    EXPECT_NEAR(*fast.spd_at, *real_time.spd_at, frame) << "descent speed";
    EXPECT_NEAR(*fast.at_mode_at, *real_time.at_mode_at, frame) << "thrust mode";
  }
}

// Level at the cruise in V/S, a climb of 1,500 ft a minute dialled in: the window's new rate goes to the host and comes
// back on its next frame, and the yoke pulls up on the frame that brings it, where real time pulls 0.22 s after the
// dial (four of its frames). Flown after the laws, the rate waited a frame for them and at 16x another for the modes'
// step: the yoke pulled 3.56 s after the dial at 16x and 2.00 at 4x on 6 and 2x on 3 frames (1.78, 1.33 and 1.33 now).
TEST_F(SystemsAtRate, AClimbRateDialledInVsPullsUpAsSoonAsAtRealTime) {
  constexpr double kFlownSeconds = 20;
  constexpr double kPulledBy = 2;  // the yoke's travel from where it stood that counts as the pull
  const auto pulled_after = [&](Host host) {
    FlyThenAtRate(kToTheCruise, host);
    Run("event DialAltitude 25000\nevent VsKey\nexpect ap_vert_mode == 2 within 2\nwait 10");
    const double level_yoke = Get("ZX_Yoke_Y");
    const double start = Get("sim.seconds");
    std::optional<double> pulled_at;
    pilot().after_tick = [&] {
      if (!pulled_at && Get("ZX_Yoke_Y") > level_yoke + kPulledBy) pulled_at = Get("sim.seconds") - start;
    };
    Run(Format("event DialClimbRate 1500\nwait %g", kFlownSeconds));
    pilot().after_tick = nullptr;
    if (!pulled_at) ADD_FAILURE() << "no pull within " << kFlownSeconds << " s";
    return pulled_at.value_or(0);
  };
  const double real_time = pulled_after(kRealTime);
  RecordProperty("pulled_after_1x", Format("%.3f", real_time));
  for (const Host host : {Host{16, 18}, Host{4, 6}, Host{2, 3}}) {
    SCOPED_TRACE(testing::PrintToString(host));
    const double pulled = pulled_after(host);
    RecordProperty(Format("pulled_after_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.3f", pulled));
    EXPECT_LE(pulled, std::max(real_time, 2 * FrameSeconds(host)) + 1e-3);
  }
}

// Level at 10,000 ft with the autopilot off, the wheel turned at the first moment where every host's frame ends and
// centred at the third: the hold keeps the bank at which the wings came to rest, some 17.7 degrees at real time, and on
// a long frame nearly so, given the wheel on the ticks on which the host's step sees it. The measure of the roll rate
// on which the hold works closed no more than three quarters of its way in a frame and kept a quarter of the frame
// before: the wings came to rest 0.80 degrees shallower at 1x on 3 frames and 1.56 at 4x on 6. Closed as the runs
// would, they still came to rest 0.57 shallower at 1x on 3 frames and 1.14 on frames of 12 ticks, at 4x on 6 and 2x on
// 3: the hold summed the whole of the frame in which the wheel was let go, flown with the wheel in, as hands off (none
// and 0.24 now). What is left on frames of 12 ticks is the aileron that the host holds over the frame after the
// wheel's, while the hold's own loop would move it on every run.
TEST_F(SystemsAtRate, TheBankLetGoIsHeldAsAtRealTime) {
  constexpr double kMomentSeconds = 8.0 / 3;
  constexpr double kReadS = 30;  // from the rate's setting, 22 s after the wheel is centred
  const auto held_bank = [&](Host host, int late) {
    if (IsStarted()) simulator().Unload();
    Start();
    Set("sim.frozen", 0);
    Run("set sim.altitude 10000\nset sim.airspeed 250\nevent GEAR_UP\nevent PARKING_BRAKES\nwait 5");
    AtRate(host);
    const double start = Get("sim.seconds");
    const auto fly_until = [&](double at) {
      while (Get("sim.seconds") - start < at - 1e-6) pilot().Frames(1);
    };
    fly_until(kMomentSeconds + late / 18.0);
    Run("event AXIS_AILERONS_SET -4500");
    fly_until(3 * kMomentSeconds + late / 18.0);
    Run("event AXIS_AILERONS_SET 0");
    fly_until(kReadS);
    return Get("sim.bank");
  };
  struct Held {
    Host host;
    double within;  // degrees of real time's bank
  };
  for (const auto& [host, within] : {Held{{1, 3}, 0.1}, Held{{4, 6}, 0.35}, Held{{2, 3}, 0.35}}) {
    SCOPED_TRACE(testing::PrintToString(host));
    const int frame_ticks = static_cast<int>(std::lround(FrameSeconds(host) * 18));
    const double real_time = held_bank(kRealTime, frame_ticks - 1);
    const double bank = held_bank(host, 0);
    RecordProperty(Format("held_bank_%gx_%d_fps", host.rate, host.frames_per_second),
                   Format("%.2f against %.2f", bank, real_time));
    EXPECT_GT(real_time, 10);
    EXPECT_LT(real_time, 25);
    EXPECT_NEAR(bank, real_time, within);
  }
}

// Level at FL190 in the cruise, the autopilot and the autothrottle let go, the wheel turned at 32 s and centred at
// 37.3 s (moments where every host's frame ends), the bank held hands off: the pitch law holds the nose through the
// turn's pull and at real time settles some 10 s after the wheel is centred. Flown by hand it is finer while its error
// stays within 0.15 degrees a second, and its coarser sum beyond halves the integral's part in the command. A frame
// whose error went out of that band on the way took the coarser command for all of its runs: the elevator's command
// jumped by some 850 as the error passed the edge, and the elevator rang. From 12.7 s after the wheel was centred its
// swings, past its way over those seconds, came to 3,290 at 4x on 6 frames and 2x on 3, and 21,700 at 16x, where real
// time's, read at the same frames, come to 12 and 3 (280 and 2,270 now). At 16x the bank held hands off drifts steeper
// than real time's, and the law sampled once in 16 ticks still rings for some 20 s.
TEST_F(SystemsAtRate, TheElevatorSettlesInATurnHeldHandsOffAsAtRealTime) {
  constexpr double kFromS = 50, kUntilS = 82;  // into the run; the wheel comes out of the turn at 85 s
  // The law's elevator's travel from one frame to the next, added up over the watched seconds, past its way from the
  // first of them to the last: its swings, and not the slow change of the pull as the path levels off.
  const auto swings = [&](Host host, int late, int every) {
    FlyThenAtRate(kToTheCruise, host);
    const double start = Get("sim.seconds");
    std::optional<double> first, last, last_watched;
    double travelled = 0;
    int frames = 0;
    const auto fly_until = [&](double at) {
      while (Get("sim.seconds") - start < at + late / 18.0 - 1e-6) {
        pilot().Frames(1);
        if (++frames % every != 0) continue;  // real time read at the frames of the host that it is compared with
        const double now = Get("sim.seconds") - start;
        const double elevator = fbw::pitch_channel.elev_out;
        if (last && now > kFromS && now <= kUntilS) {
          if (!first) first = *last;
          travelled += std::abs(elevator - *last);
          last_watched = elevator;
        }
        last = elevator;
      }
    };
    const std::pair<double, std::string> inputs[] = {
        {16.0 / 3, "event ApOffKey"},
        {32.0 / 3, "event ApOffKey"},
        {16, "event AtDropKey"},
        {64.0 / 3, "set at_armed_left 0\nset at_armed_right 0"},
        {32, "event AXIS_AILERONS_SET -4500"},
        {112.0 / 3, "event AXIS_AILERONS_SET 0"},
    };
    for (const auto& [at, input] : inputs) {
      fly_until(at);
      Run(input);
    }
    fly_until(kUntilS);
    return first ? travelled - std::abs(*last_watched - *first) : 0;
  };
  struct Swings {
    Host host;
    double within;  // of real time's
  };
  for (const auto& [host, within] : {Swings{{4, 6}, 500}, Swings{{2, 3}, 500}, Swings{{16, 18}, 3000}}) {
    SCOPED_TRACE(testing::PrintToString(host));
    const int frame_ticks = static_cast<int>(std::lround(FrameSeconds(host) * 18));
    const double real_time = swings(kRealTime, frame_ticks - 1, frame_ticks);
    const double swung = swings(host, 0, 1);
    RecordProperty(Format("elevator_swings_%gx_%d_fps", host.rate, host.frames_per_second),
                   Format("%.0f against %.0f", swung, real_time));
    EXPECT_LE(swung, real_time + within);
  }
}

// The autothrottle's disconnect in the cruise, pressed at moments that fall at different places in the copy's second:
// its caution comes on the EICAS within that second, the crew alerts' half second and a frame of the second module's
// disconnect, as at real time. Copied once a real second, at 4x on 6 it came 3.3 s of flight after the disconnect,
// and at 16x up to 16 s.
TEST_F(SystemsAtRate, TheAutothrottleDisconnectCautionComesAsSoonAsAtRealTime) {
  constexpr double kCopySeconds = 1;
  constexpr double kAlertsSeconds = 0.5;
  constexpr double kFlownSeconds = 30;
  for (const Host host : kEveryHost) {
    for (const int wait_s : {5, 9, 13}) {
      SCOPED_TRACE(Format("%s, the key after %d s", testing::PrintToString(host).c_str(), wait_s));
      FlyThenAtRate(kToTheCruise, host);
      ASSERT_FALSE(Draws("du2", "AUTOTHROTTLE DISC", kAmber));
      Run(Format("wait %d\nevent AtDropKey", wait_s));
      const double start = Get("sim.seconds");
      std::optional<double> disconnected_at, caution_at;
      while (Get("sim.seconds") - start < kFlownSeconds && !caution_at) {
        if (!disconnected_at && Get("at_disc") == 1) disconnected_at = Get("sim.seconds") - start;
        if (Draws("du2", "AUTOTHROTTLE DISC", kAmber)) caution_at = Get("sim.seconds") - start;
        pilot().Frames(1);
      }
      ASSERT_TRUE(disconnected_at);
      const double after = caution_at.value_or(kFlownSeconds) - *disconnected_at;
      RecordProperty(Format("caution_after_the_disconnect_%gx_%d_fps_%ds", host.rate, host.frames_per_second, wait_s),
                     Format("%.3f", after));
      EXPECT_LE(after, kCopySeconds + kAlertsSeconds + FrameSeconds(host) + 1e-3);
    }
  }
}

// Cleared in the arrival to hold at HOCKN, the hold executed, the aircraft on VNAV's path down to its 7000 ft: the
// route makes the hold's leg active some 3 NM before the fix, on the inbound course.
constexpr const char* kToTheHold =
    "include parts/first-flight-to-the-cruise.flight\ncdu capt LEGS\nexpect-text du5 \"HOCKN\"\n"
    "cdu capt HOLD 6L\nexpect-text du5 \"HOLD AT\"\ncdu capt 2L 6L\nexpect-text du5 \"HOLD AT\"\n"
    "cdu capt EXEC\nexpect ZX_FMC_EXEC_L_Annun == 0 within 2\ncdu fo HOLD\nexpect-text du5 \"RTE HOLD\"\n"
    "expect sim.altitude < 8800 within 900";

// The route hands the heading over to the hold on the step that makes the hold's leg active: the heading that the
// autopilot is given moves on smoothly, for the route and the hold both steer along the inbound course. Had the hold
// taken over only at the next step, the route, with no course along the hold's leg from the fix to itself, would give
// a heading 10 degrees off the bearing to the fix for a whole frame, and the autopilot rolled after it.
TEST_F(SystemsAtRate, TheHoldTakesOverTheHeadingAtItsFixWithoutAStep) {
  constexpr double kFlownSeconds = 45;  // the fix is some 25 s ahead at the start
  constexpr double kLargestStepDeg = 3;
  for (const Host host : kEveryHost) {
    SCOPED_TRACE(testing::PrintToString(host));
    FlyThenAtRate(kToTheHold, host);
    const double start = Get("sim.seconds");
    double before = Get("lnav_hdg"), largest = 0;
    while (Get("sim.seconds") - start < kFlownSeconds) {
      pilot().Frames(1);
      const double heading = Get("lnav_hdg");
      largest = std::max(largest, std::abs(std::remainder(heading - before, 360.0)));
      before = heading;
    }
    RecordProperty(Format("largest_step_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.2f", largest));
    EXPECT_TRUE(Shows("du5", "EXIT HOLD>"));
    EXPECT_LE(largest, kLargestStepDeg);
  }
}

// Level at the hold's 7000 ft, the elevator stands at the edge of the trim's dead band for half a minute, and real time
// trims once, by 0.03, some five seconds before the outbound turn's pull. At real time on 3 frames VNAV PTH's level
// after the path down was flown before the laws, its elevator three units short of the band's edge: the trim waited
// until the pull had begun, ran on with it to 4.353 where real time stands at 4.213, and stood there for the rest of
// the lap. On a slow host only the cruise's level ahead of the top of descent is flown before the laws now.
TEST_F(SystemsAtRate, TheHoldsTrimStandsWhereRealTimesDoesOverTheLapOn3Frames) {
  constexpr double kFlownSeconds = 330;  // the entry, the outbound turn and leg, and the turn inbound
  constexpr double kTrimWithin = 0.015;
  const auto fly = [&](Host host) {
    FlyThenAtRate(kToTheHold, host);
    const double start = Get("sim.seconds");
    while (Get("sim.seconds") - start < kFlownSeconds) pilot().Frames(1);
    return Get("elev_trim_ind");
  };
  const double real_time = fly(kRealTime);
  const double on_3_frames = fly(Host{1, 3});
  RecordProperty("trim_at_1x", Format("%.5f", real_time));
  RecordProperty("trim_at_1x_3_fps", Format("%.5f", on_3_frames));
  EXPECT_NEAR(on_3_frames, real_time, kTrimWithin);
}

// Into the hold's entry turn the aircraft crosses the inbound course from its left to its right, and the full-size map
// letters its cross-track readout by the side that the flight management last held, once a real second at real time:
// the letter names a side that the aircraft was on at most a second and a frame before. Held once a real second at
// 16x, the letter stood for 16 s of flight, and the map read L for 8 s after the aircraft had crossed to the right.
TEST_F(SystemsAtRate, TheMapLettersTheCrossTrackSideThatTheAircraftIsOn) {
  constexpr double kFlownSeconds = 140;  // into the turn at the fix, and on round it and outbound
  constexpr double kHeldSeconds = 1;
  for (const Host host : kEveryHost) {
    SCOPED_TRACE(testing::PrintToString(host));
    FlyThenAtRate(kToTheHold, host);
    const double start = Get("sim.seconds");
    std::map<double, int> side_at;  // xtk_err_dir by the frame's moment: 1 left of the course, 2 right of it
    double stalest = 0;
    int lettered = 0;
    while (Get("sim.seconds") - start < kFlownSeconds) {
      pilot().Frames(1);
      const double now = Get("sim.seconds") - start;
      side_at[now] = static_cast<int>(Get("xtk_err_dir"));
      for (const sim::DrawnText& drawn : pilot().Texts("du3")) {
        if (drawn.text != "L" && drawn.text != "R") continue;
        ++lettered;
        const int side = drawn.text == "L" ? 1 : 2;
        // How long ago the aircraft was last on the lettered side.
        auto on_side =
            std::find_if(side_at.rbegin(), side_at.rend(), [side](const auto& at) { return at.second == side; });
        stalest = std::max(stalest, on_side == side_at.rend() ? now : now - on_side->first);
      }
    }
    RecordProperty(Format("stalest_letter_%gx_%d_fps", host.rate, host.frames_per_second), Format("%.2f", stalest));
    EXPECT_GT(lettered, 0);
    EXPECT_LE(stalest, kHeldSeconds + FrameSeconds(host) + 1e-6);
  }
}

// On the path down to the hold the route gives the hold's 210 kt some 25 s after the start, 32 kt under the speed
// flown, and VNAV PTH shallows the descent from the moment that it takes the speed up. The speed is copied at two steps
// of the cycle and taken up at one, at real time 0.72 s after it came; a frame's work is held over the frame that
// follows, so that at a faster rate the frame whose work takes it up stands for real time's moment. Copied and taken
// up in any frame, at 4x on 6 frames it came 0.72 s of the descent early, and the aircraft flew up to 15 ft above real
// time's height to the level-off; at 16x it came a frame late, for the path is flown at every other step.
// At real time on 3 frames a second the frame that passed the take-up's step and then a copy's took the speed sent at
// its end up, 0.72 s before real time, and the flight management sent the path in the frame that passed its
// once-a-second moment as the frame's end left it: the hold's path, 700 ft deeper, came a tick after real time's
// moment and went out a second before real time's. The aircraft flew up to 13 ft above real
// time's height in the 45 s, and 27 ft on down to the level-off.
// The climb on LNAV and VNAV from Seattle, flown at real time to 17,500 ft, some 1,500 ft below the level-off at FL190.
constexpr const char* kToTheLevelOff =
    "include parts/seattle-portland-preparation.flight\ninclude parts/takeoff-roll.flight\n"
    "expect sim.altitude > 17500 within 600";

// Where VNAV SPD hands the climb over to VNAV PTH's level-off: the height at the first frame in VNAV PTH, and the climb
// of the frame before it.
struct VnavHandOver {
  std::optional<double> ft;
  double frame_climb_ft = 0;
};

// VNAV SPD hands the climb over to VNAV PTH's level-off once the aircraft is within the capture band below FL190, and
// the autothrottle from the climb's thrust to the speed. Above the band's top the speed's climb is no longer flown
// before the laws, and the hand-over was looked for only among the modes at their steps: at 16x on a host that keeps
// up, every other frame, and the level-off came a frame late, 61 ft into the band where real time's came at its top
// (18,356 ft against 18,295); the pitch and the thrust then followed that much late, N1 dropping 1.4 per cent below
// real time's. It is now looked for on every frame, and comes on the first frame to end within the band.
TEST_F(SystemsAtRate, VnavLevelsOffFromTheClimbAsFarIntoTheCaptureBandAsAtRealTime) {
  constexpr int kVnavPth = 6;              // ap_vert_mode
  constexpr double kFlownSeconds = 90;     // the level-off is some 50 s ahead
  constexpr double kHeightRoundingFt = 3;  // real time's band, from a vertical speed a few feet a minute apart
  const auto fly = [this](Host host) {
    FlyThenAtRate(kToTheLevelOff, host);
    VnavHandOver seen;
    const double start = Get("sim.seconds");
    double before_ft = Get("sim.altitude");
    while (!seen.ft && Get("sim.seconds") - start < kFlownSeconds) {
      pilot().Frames(1);
      const double ft = Get("sim.altitude");
      if (Get("ap_vert_mode") == kVnavPth) seen = {ft, ft - before_ft};
      before_ft = ft;
    }
    return seen;
  };
  const VnavHandOver real_time = fly(kRealTime);
  ASSERT_TRUE(real_time.ft);
  for (const Host host : {Host{16, 18}, Host{4, 6}, Host{2, 3}}) {
    const std::string name = Format("%gx_%d_fps", host.rate, host.frames_per_second);
    const VnavHandOver fast = fly(host);
    ASSERT_TRUE(fast.ft) << name;
    RecordProperty("into_the_band_past_real_time_ft_" + name, Format("%.1f", *fast.ft - *real_time.ft));
    EXPECT_LE(*fast.ft, *real_time.ft + fast.frame_climb_ft + kHeightRoundingFt) << name;
    EXPECT_GE(*fast.ft, *real_time.ft - kHeightRoundingFt) << name;
  }
}

struct HoldSpeedTakeUp {
  std::optional<double> at;        // since the start, the first frame that selects the hold's speed
  std::map<double, double> ft;     // the height at each frame's end
  std::map<double, double> wheel;  // and the wheel
};

// Down the arrival to the hold at HOCKN, VNAV PTH takes the hold's 210 kt up some 25 s after the start, at its step of
// real time's cycle, and the wheel pulls as the path shallows for the slower speed. When frames are long the frame
// whose work is held over real time's moment selects it, and the laws fly the speed before up to that moment, some way
// into the frame's time, and the new one after it. Flown at the new speed over the whole of it, at 16x the wheel pulled
// nine ticks before real time's and stood 8.0 units above it at the frame's end; taken up in the frame that passed the
// step, at 1x on 3 frames a second it pulled up to five ticks after real time's and stood 8.5 units below it (2.3 at
// 4x on 6 and 2x on 3). The wheel is compared with real time's where the host's frames end, from a second before
// real time's take-up, and the height from the take-up on.
TEST_F(SystemsAtRate, VnavPathTakesTheHoldsSpeedUpAtRealTimesMoment) {
  constexpr double kHoldKt = 210;
  constexpr double kFlownSeconds = 45;  // to some 20 s after the take-up, the descent shallowed to 400 ft a minute
  constexpr double kHeightWithinFt = 6;
  constexpr double kWheelWithin = 4;  // units, 3 % of its travel
  const auto fly = [this, kHoldKt](Host host) {
    FlyThenAtRate(kToTheHold, host);
    HoldSpeedTakeUp seen;
    const double start = Get("sim.seconds");
    EXPECT_GT(Get("sim.mcp_speed"), kHoldKt);
    while (Get("sim.seconds") - start < kFlownSeconds) {
      pilot().Frames(1);
      const double now = Get("sim.seconds") - start;
      if (!seen.at && Get("sim.mcp_speed") == kHoldKt) seen.at = now;
      seen.ft[now] = Get("sim.altitude");
      seen.wheel[now] = Get("ZX_Yoke_Y");
    }
    return seen;
  };
  // The most that `fast` departs from `real_time` at its frames' ends from `from` on.
  const auto furthest = [](const std::map<double, double>& fast, const std::map<double, double>& real_time,
                           double from) {
    double most = 0;
    for (const auto& [at, value] : fast) {
      const auto same = real_time.lower_bound(at - 1e-3);
      if (at >= from && same != real_time.end() && std::abs(same->first - at) < 1e-3)
        most = std::max(most, std::abs(value - same->second));
    }
    return most;
  };
  const HoldSpeedTakeUp real_time = fly(kRealTime);
  ASSERT_TRUE(real_time.at);
  for (const Host host : {Host{16, 18}, Host{4, 6}, Host{2, 3}, Host{1, 3}}) {
    const std::string name = Format("%gx_%d_fps", host.rate, host.frames_per_second);
    const HoldSpeedTakeUp fast = fly(host);
    ASSERT_TRUE(fast.at) << name;
    RecordProperty("taken_up_before_real_time_" + name, Format("%.3f", *real_time.at - *fast.at));
    EXPECT_LE(*fast.at, *real_time.at + 1e-3) << name;
    EXPECT_GT(*fast.at, *real_time.at - FrameSeconds(host) + 1e-3) << name;
    const double wheel = furthest(fast.wheel, real_time.wheel, *real_time.at - 1);
    RecordProperty("wheel_from_real_time_" + name, Format("%.2f", wheel));
    EXPECT_LE(wheel, kWheelWithin) << name;
    if (host.rate == 16) continue;  // its path flown at every other frame departs from real time's of its own
    const double ft = furthest(fast.ft, real_time.ft, *real_time.at);
    RecordProperty("height_from_real_time_ft_" + name, Format("%.1f", ft));
    EXPECT_LE(ft, kHeightWithinFt) << name;
  }
}

// The README's first flight down the arrival on VNAV's path to 7,000 ft, APPROACH REF's flaps 30 chosen and the local
// setting back below the transition level.
constexpr const char* kToTheApproach =
    "include parts/first-flight-to-the-cruise.flight\ncdu capt INIT_REF\nexpect-text du5 \"APPROACH REF\"\n"
    "cdu capt 3R 4R\nexpect sim.altitude < 17500 within 1500\nclick DSP_CAPT 248 77\n"
    "expect-no-text du1 \"STD\" within 2\nexpect sim.altitude < 7000 within 900";

// Flaps 1 on the path down at 207 kt, some 180 s after 7,000 ft: VNAV's 180 kt lies a knot or two below the flaps'
// manoeuvre speed, which goes with the root of the load factor, and VNAV PTH selects the higher of the two once a
// second. The manoeuvre speed's target is worked out at one step of the cycle and the speed selected at another, 0.8 s
// later at real time. When time ran faster the target was worked out on every frame, and a frame that stood for the
// selection's moment selected from the target at its own end, 0.8 s fresher than real time's: at 2x on 3 frames
// 181 kt came 1.2 s before real time's, the levers were 300 units further forward ten seconds on, and the engines gave
// some 2 % more N1. The target now goes at real time's moments, and a selection stands before a target worked out for a
// later moment of its frame.
TEST_F(SystemsAtRate, VnavPathSelectsTheFlapsManoeuvreSpeedAsAtRealTime) {
  constexpr double kFlapsAt = 181 + 1.0 / 3;  // a moment at which every host's frame ends
  constexpr double kFlownSeconds = 200;
  constexpr Host kHosts[] = {{16, 18}, {4, 6}, {2, 3}};
  // The speed selected at each frame's end, since the start; real time given the flaps on the tick that the host's
  // frame gives them to the modules, a frame less a tick after the moment.
  const auto fly = [this](Host host, int late_ticks) {
    FlyThenAtRate(kToTheApproach, host);
    std::map<double, double> selected;
    const double start = Get("sim.seconds");
    while (Get("sim.seconds") - start < kFlapsAt - 1e-6) pilot().Frames(1);
    pilot().Frames(late_ticks);
    Run("event FLAPS_INCR");
    while (Get("sim.seconds") - start < kFlownSeconds) {
      pilot().Frames(1);
      selected[Get("sim.seconds") - start] = Get("sim.mcp_speed");
    }
    return selected;
  };
  std::map<int, std::map<double, double>> real_time;  // by the ticks given late
  for (const Host host : kHosts) {
    const std::string name = Format("%gx_%d_fps", host.rate, host.frames_per_second);
    const double frame = FrameSeconds(host);
    const int late_ticks = static_cast<int>(std::lround(frame * 18)) - 1;
    if (!real_time.contains(late_ticks)) real_time[late_ticks] = fly(kRealTime, late_ticks);
    const std::map<double, double>& at_real_time = real_time[late_ticks];
    // Flown over frames whose speed real time selects at none of the moments within a frame of their end.
    double departing = 0;
    for (const auto& [at, kt] : fly(host, 0)) {
      const auto from = at_real_time.lower_bound(at - frame - 1e-6);
      const auto to = at_real_time.upper_bound(at + frame + 1e-6);
      if (std::none_of(from, to, [&](const auto& seen) { return seen.second == kt; })) departing += frame;
    }
    RecordProperty("selected_apart_from_real_time_s_" + name, Format("%.2f", departing));
    EXPECT_EQ(departing, 0) << name;
  }
}

// Some 99 s below 7,000 ft on the approach VNAV PTH comes within the capture band of the 5,000 ft crossing altitude
// and begins its capture, which flies no steeper than the descent it began from. A new crossing altitude cuts the
// capture off before it holds, and that start is kept for the next capture, from 3,800 ft down to 2,000 ft, whose
// descent it sets. Real time measures the band once a second, from the vertical speed of that moment, 307 ft here,
// and begins the capture at the vertical speed of its first tick within it, 942 ft a minute down, while the descent
// shallows by some 25 ft a minute a second. Flown at the rate from 30 ft above the band, so that the descent is real
// time's up to it: measured at each frame's end, the band was 300 ft at 4x on 6 frames, 2x on 3 and 1x on 3, and
// 302 at 16x; the capture began at the vertical speed of the frame's end, 938 ft a minute at 4x on 6 and 2x on 3, and
// at 1x on 3 frames, whose band narrowed in the frame after real time's capture, a frame later at 930.
TEST_F(SystemsAtRate, TheAltitudeCaptureBeginsAtRealTimesVerticalSpeed) {
  constexpr double kFlownSeconds = 10;
  constexpr double kStartWithinFpm = 5;  // two ticks of the descent's shallowing
  constexpr double kBandWithinFt = 1;
  struct Entry {
    std::optional<double> at;  // since the start, the first frame that captures
    double start_fpm = 0;
    double band_ft = 0;
  };
  const auto fly = [this](Host host) {
    StartAfresh(true);
    Run(kToTheApproach);
    Run("expect sim.altitude < 5337 within 200");
    AtRate(host);
    EXPECT_EQ(fbw::vertical.capture_start_vs, 0);
    Entry seen;
    const double start = Get("sim.seconds");
    while (!seen.at && Get("sim.seconds") - start < kFlownSeconds) {
      pilot().Frames(1);
      if (fbw::vertical.capture_start_vs != 0) {
        seen = {Get("sim.seconds") - start, fbw::vertical.capture_start_vs, fbw::vertical.alt_capture_band};
      }
    }
    return seen;
  };
  const Entry real_time = fly(kRealTime);
  ASSERT_TRUE(real_time.at);
  RecordProperty("real_time_start_fpm", Format("%.1f", real_time.start_fpm));
  RecordProperty("real_time_band_ft", Format("%.1f", real_time.band_ft));
  for (const Host host : {Host{16, 18}, Host{4, 6}, Host{2, 3}, Host{1, 3}}) {
    const std::string name = Format("%gx_%d_fps", host.rate, host.frames_per_second);
    const Entry fast = fly(host);
    ASSERT_TRUE(fast.at) << name;
    RecordProperty("start_fpm_" + name, Format("%.1f", fast.start_fpm));
    RecordProperty("band_ft_" + name, Format("%.1f", fast.band_ft));
    RecordProperty("after_real_time_s_" + name, Format("%.3f", *fast.at - *real_time.at));
    EXPECT_NEAR(fast.start_fpm, real_time.start_fpm, kStartWithinFpm) << name;
    EXPECT_NEAR(fast.band_ft, real_time.band_ft, kBandWithinFt) << name;
    EXPECT_GT(*fast.at, *real_time.at - 1e-3) << name;
    EXPECT_LT(*fast.at, *real_time.at + FrameSeconds(host) - 1e-3) << name;
  }
}

// The path goes out at real time's moments, in the frame that holds one, and a waypoint passed in the frame goes out
// with its new leg at real time's moment. Some 104 s below 7,000 ft on the approach the aircraft passes a waypoint,
// and the path goes out with the next leg's crossing altitude of 4,000 ft and a deviation of some 60 ft above it; as
// the frame before had left the aircraft it went out a moment later, at 16x 1.17 s after real time, at 4x on 6 1.61 s,
// the autopilot flying the old leg's deviation of -12 ft meanwhile. It goes out for the aircraft at the moment: the
// path's altitude that the deviation is measured from, the aircraft's height at the moment less it, is real time's.
// At the hold's fix the hold's path puts the aircraft some 1,240 ft above it. Real time sequences a waypoint at the
// guidance step after the one that found it within the change distance, here 0.06 s after a moment; taken as passed
// where its distance crossed the change distance, the deeper path went out a moment before real time's on every host
// here, and the autopilot steepened the descent a second early.
// A waypoint passed in the frame before the one that holds the moment goes out for the aircraft at the moment too. As
// that frame's end left the aircraft, the new leg's deviation lagged it by as much as a frame: the path under it went
// out 8 ft below real time's at the hold's fix at 16x and 13 ft at 4x on 6 and 2x on 3; on the approach 4 ft at 4x on
// 6 and 2x on 3 where the aircraft flew 3 ft lower and passed the waypoint a step early, and 2 to 3 ft where the rate
// began six or nine ticks on.
TEST_F(SystemsAtRate, VnavPathGoesOutWithTheNextLegAsTheWaypointIsPassed) {
  constexpr double kFlownSeconds = 110;
  constexpr double kPathStepFt = 300;  // the hold's path steps the deviation by some 700 ft, the approach's by 75
  constexpr double kPathWithinFt = 3;  // whole feet, and the path's altitude over the guidance's step
  struct Case {
    const char* name;
    const char* script;
    double new_cross_at_ft;        // the new leg's, or 0 where the leg keeps it and the deviation steps
    std::vector<int> later_ticks;  // flown at real time before the rate
  };
  const Case cases[] = {
      {"approach", kToTheApproach, 4000, {0, 3, 6, 9}},
      {"hold_fix", kToTheHold, 0, {0}},
  };
  struct Sent {
    double height_ft = 0;
    double cross_at_ft = 0;
    double deviation_ft = 0;
  };
  // At each frame's end, since the start, until the path of the next leg has gone out.
  const auto fly = [this](const Case& test, Host host, int later_ticks) {
    StartAfresh(true);
    Run(test.script);
    const double start = Get("sim.seconds");
    pilot().Frames(later_ticks);
    AtRate(host);
    std::map<double, Sent> sent;
    const double first_cross_at = Get("fms_cross_at_elev");
    double deviation = Get("vnav_vert_dev");
    while (Get("sim.seconds") - start < kFlownSeconds) {
      pilot().Frames(1);
      sent[Get("sim.seconds") - start] = {Get("sim.altitude"), Get("fms_cross_at_elev"), Get("vnav_vert_dev")};
      const bool new_leg = test.new_cross_at_ft > 0 ? Get("fms_cross_at_elev") != first_cross_at
                                                    : std::abs(Get("vnav_vert_dev") - deviation) > kPathStepFt;
      if (new_leg) break;
      deviation = Get("vnav_vert_dev");
    }
    return sent;
  };
  // The aircraft's height at `at`, between the ends of the frames around it.
  const auto height_at = [](const std::map<double, Sent>& sent, double at) {
    const auto after = sent.lower_bound(at - 1e-6);
    if (after == sent.begin() || after->first - at < 1e-6) return after->second.height_ft;
    const auto before = std::prev(after);
    const double share = (at - before->first) / (after->first - before->first);
    return before->second.height_ft + (after->second.height_ft - before->second.height_ft) * share;
  };
  for (const Case& test : cases) {
    const std::map<double, Sent> real_time = fly(test, kRealTime, 0);
    const auto& [moment, at_moment] = *real_time.rbegin();
    ASSERT_LT(moment, kFlownSeconds - 1) << test.name;
    if (test.new_cross_at_ft > 0) {
      ASSERT_EQ(at_moment.cross_at_ft, test.new_cross_at_ft) << test.name;
    }
    const double path_ft = at_moment.height_ft - at_moment.deviation_ft;
    RecordProperty(Format("%s_new_path_at_s_1x", test.name), Format("%.3f", moment));
    RecordProperty(Format("%s_new_path_ft_1x", test.name), Format("%.0f", path_ft));
    for (const int later : test.later_ticks) {
      for (const Host host : {Host{16, 18}, Host{4, 6}, Host{2, 3}}) {
        const std::string name = Format("%gx_%d_fps_%d_ticks_on", host.rate, host.frames_per_second, later);
        const std::map<double, Sent> at_rate = fly(test, host, later);
        const auto& [sent_at, sent] = *at_rate.rbegin();
        const double sent_path_ft = height_at(at_rate, moment) - sent.deviation_ft;
        RecordProperty(Format("%s_new_path_at_s_%s", test.name, name.c_str()), Format("%.3f", sent_at));
        RecordProperty(Format("%s_new_path_ft_%s", test.name, name.c_str()), Format("%.0f", sent_path_ft));
        EXPECT_EQ(sent.cross_at_ft, at_moment.cross_at_ft) << test.name << " " << name;
        // In the frame that holds real time's moment: at it or after, by less than a frame.
        EXPECT_GE(sent_at, moment - 1e-6) << test.name << " " << name;
        EXPECT_LT(sent_at, moment + FrameSeconds(host) - 1e-6) << test.name << " " << name;
        EXPECT_NEAR(sent_path_ft, path_ft, kPathWithinFt) << test.name << " " << name;
      }
    }
  }
}

// Down the arrival, some 104 s below 7,000 ft, the route passes a waypoint and the map's corner names the next, WASHO.
// Real time passes a waypoint at the guidance's step after the one that found it within the change distance. A frame
// that covers many ticks passed it by the distance that the frame before had left, or by the distance at its own end:
// whether that came in the frame that holds real time's moment hung on where the frames fell. Begun at the rate nine
// ticks on, at 16x it passed 0.94 s after real time, in the frame after; three ticks on, at 4x on 6 and 2x on 3, 0.06 s
// before it, in the frame before; and at real time on 3 frames a second, begun at once, 0.22 s before it. It now
// passes in the frame that holds real time's moment wherever the frames fall.
// A direct-to onto the waypoint once the guidance has found it within the change distance has the guidance look at the
// leg afresh: real time finds it there at its next step and passes it at the one after. Taken for a crossing at the end
// of the frame that followed the direct-to, it passed 0.67 to 1.39 s late at 4x on 6 and 2x on 3, 1.11 to 1.28 s late
// at 16x, and 0.50 s late at real time on 3 frames a second begun three ticks on; it now passes in the frame that holds
// real time's moment.
TEST_F(SystemsAtRate, TheMapNamesTheNextWaypointInTheFrameThatHoldsRealTimesPassage) {
  constexpr double kFlownSeconds = 120;
  // The active waypoint's ident, the uppermost magenta text of the captain's map.
  const auto named = [this] {
    const sim::DrawnText* top = nullptr;
    for (const sim::DrawnText& drawn : pilot().Texts("du3"))
      if (drawn.color == kRouteMagenta && (!top || drawn.at.y < top->at.y)) top = &drawn;
    return top ? top->text : std::string();
  };
  const auto within_the_change_distance = [this] {
    while (deck::lnav.dist_to_active_wpt >= deck::lnav.wpt_change_dist) pilot().Frames(1);
  };
  const auto direct_to_the_active_waypoint = [] {
    deck::InsertDirectTo(deck::route.stpos, deck::route.stpos, Side::Capt);
    deck::ProcessRouteChange();
  };
  struct Case {
    const char* name;
    std::function<void()> find_the_moment;  // flown at real time after the approach
    std::vector<int> later_ticks;           // then flown at real time
    std::function<void()> before_the_rate;  // done at real time once the ticks are flown
  };
  const Case cases[] = {
      {"on the arrival", nullptr, {0, 3, 9}, nullptr},
      // Real time passes the waypoint four or more ticks after finding it within the change distance.
      {"a direct-to within the change distance", within_the_change_distance, {0, 1, 3}, direct_to_the_active_waypoint},
  };
  // The end of the first frame to name another waypoint, since the start, and that waypoint.
  const auto fly = [&](const Case& test, Host host, int later_ticks) {
    StartAfresh(true);
    Run(kToTheApproach);
    const double start = Get("sim.seconds");
    const std::string first = named();
    if (test.find_the_moment) test.find_the_moment();
    pilot().Frames(later_ticks);
    if (test.before_the_rate) test.before_the_rate();
    AtRate(host);
    while (named() == first && Get("sim.seconds") - start < kFlownSeconds) pilot().Frames(1);
    return std::pair{Get("sim.seconds") - start, named()};
  };
  for (const Case& test : cases) {
    for (const int later : test.later_ticks) {
      const auto [real_time_s, next] = fly(test, kRealTime, later);
      ASSERT_LT(real_time_s, kFlownSeconds) << test.name;
      ASSERT_EQ(next, "WASHO") << test.name;
      RecordProperty(Format("passed_s_1x_%s_%d_ticks_on", test.name, later), Format("%.3f", real_time_s));
      for (const Host host : {Host{16, 18}, Host{4, 6}, Host{2, 3}, Host{1, 3}}) {
        const std::string name =
            Format("%s %gx_%d_fps_%d_ticks_on", test.name, host.rate, host.frames_per_second, later);
        const auto [passed_s, named_next] = fly(test, host, later);
        RecordProperty("passed_s_" + name, Format("%.3f", passed_s));
        EXPECT_EQ(named_next, next) << name;
        EXPECT_GE(passed_s, real_time_s - 1e-6) << name;
        EXPECT_LT(passed_s, real_time_s + FrameSeconds(host) - 1e-6) << name;
      }
    }
  }
}

// A quarter of a mile short of the hold's fix the pattern takes its first corner, and the autopilot rolls from the
// inbound course into the turn outbound. A frame of 16x (0.89 s) held the moment at which the route's heading goes out
// and, after it, the corner: judged by where the frame left the aircraft, the heading for that moment was already the
// next side's, 33 degrees to the right, the second module flew it from that frame on, and the turn began 1.04 s before
// real time's. The heading for a moment is the one of the side on which the aircraft was at that moment; the turn then
// begins within half a frame of real time's.
// The second module copies the heading at real time's moments, for the steps that a frame's work is held over. At real
// time on 3 frames a second, copied at the steps that the frame passed, a frame passed the copy's step and then the
// main module's slot, read the heading sent at the slot, and the turn began 0.44 s early, the lap ending 2.4 s early;
// at 2x on 9, copied on every frame, a frame that stood for no copy took the heading up and the turn began 0.30 s
// early. Both then end the lap within a frame of real time. At 4x on 6 the frame that sends the entry's heading stands
// for the copy's moment a third of a second after its end: flown over the whole frame, the turn began 0.56 s early and
// the lap ended 1.5 s early; flown from the copy's moment, with the mean of the frame's runs held, within 0.05 s and
// 0.16 s. At 16x the heading worked out for the entry's moment comes in a frame held from after real time's copy, and
// is flown over the whole of it: taken from the frame's own copy step, the turn began 0.50 s late. (The lap there
// ended 1.37 s early with each of the pattern's headings flown over the whole frame that took it up, and ends 0.14 s
// late.)
TEST_F(SystemsAtRate, TheHoldsEntryTurnBeginsAtRealTimesMoment) {
  constexpr double kPastDeg = 100;  // on from the inbound 090
  // The heading passing kPastDeg since the start, on the straight line between the ends of the frames either side.
  struct Turns {
    std::optional<double> entry, lap_end;
  };
  const auto fly = [this](Host host) {
    FlyThenAtRate(kToTheHold, host);
    const double start = Get("sim.seconds");
    Turns turns;
    bool outbound = false, inbound = false;
    double before_s = 0, before_deg = Get("sim.heading");
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds") - start, heading = Get("sim.heading");
      if (before_deg < kPastDeg && heading >= kPastDeg && heading < kPastDeg + 45) {
        const double at = before_s + (kPastDeg - before_deg) / (heading - before_deg) * (now - before_s);
        if (!turns.entry) turns.entry = at;
        if (inbound && !turns.lap_end) turns.lap_end = at;
      }
      outbound = outbound || heading > 265;
      inbound = inbound || (outbound && heading < 95);
      before_s = now;
      before_deg = heading;
    };
    Run("expect sim.heading > 265 within 240\nexpect sim.heading < 95 within 150\n"
        "expect sim.heading > 110 within 150");
    pilot().after_tick = nullptr;
    return turns;
  };
  // The entry within half a frame, the lap's end within a frame.
  constexpr Host kHosts[] = {kFaster[0], kFaster[1], {1, 3}, {2, 9}};
  const Turns real_time = fly(kRealTime);
  ASSERT_TRUE(real_time.entry && real_time.lap_end);
  for (const Host host : kHosts) {
    const std::string name = Format("%gx_%d_fps", host.rate, host.frames_per_second);
    const Turns fast = fly(host);
    ASSERT_TRUE(fast.entry && fast.lap_end) << name;
    RecordProperty("entry_after_real_time_" + name, Format("%.3f", *fast.entry - *real_time.entry));
    RecordProperty("lap_end_after_real_time_" + name, Format("%.3f", *fast.lap_end - *real_time.lap_end));
    EXPECT_NEAR(*fast.entry, *real_time.entry, FrameSeconds(host) / 2) << name;
    EXPECT_NEAR(*fast.lap_end, *real_time.lap_end, FrameSeconds(host)) << name;
  }
}

// Through the pattern's turn onto the outbound side the heading that the hold sends swings round with the aircraft,
// some 1.5 degrees a second as the wings roll out. It goes out at real time's moments, and at real time it is aimed
// from where the aircraft was at its moment. A faster host sends it from the frame that holds the moment: aimed from
// where that frame left the aircraft, up to a frame later in the turn, at 16x it led real time's by up to 2.2 degrees,
// the autopilot held the turn's full bank for that much longer and rolled out some 1.6 s after real time. Aimed from
// where the aircraft was at the moment, on the straight way from the frame's start to its end, it comes within 0.46,
// the rest being the few hundredths of a mile by which the flight at the rate stands off real time's after the
// arrival's farther aim point: at the pattern's 1 NM aim a fiftieth of a mile is a degree. At 4x on 6 frames and 2x on
// 3, whose entries began half a second early while the autopilot flew the entry's heading over the whole frame that
// took it up, the headings stood 1.2 degrees ahead of real time's all the way round; flown from the copy's moment,
// within 0.21.
TEST_F(SystemsAtRate, TheHoldsHeadingForAMomentAimsFromWhereTheAircraftWasThen) {
  constexpr double kFromS = 110, kToS = 146;  // the turn onto the outbound side and its roll-out
  constexpr double kWithinDeg = 0.7;
  const auto fly = [this](Host host) {
    FlyThenAtRate(kToTheHold, host);
    const double start = Get("sim.seconds");
    std::map<double, double> sent;  // at each frame's end, since the start
    while (Get("sim.seconds") - start < kToS) {
      pilot().Frames(1);
      const double now = Get("sim.seconds") - start;
      if (now >= kFromS) sent[now] = Get("lnav_hdg");
    }
    return sent;
  };
  constexpr Host kHosts[] = {{16, 18}, {4, 6}, {2, 3}};
  const std::map<double, double> real_time = fly(kRealTime);
  for (const Host host : kHosts) {
    const std::string name = Format("%gx_%d_fps", host.rate, host.frames_per_second);
    double furthest = 0;
    for (const auto& [at, heading] : fly(host)) {
      const auto same = real_time.lower_bound(at - 1e-3);
      if (same != real_time.end() && std::abs(same->first - at) < 1e-3)
        furthest = std::max(furthest, std::abs(std::remainder(heading - same->second, 360.0)));
    }
    RecordProperty("heading_from_real_time_deg_" + name, Format("%.2f", furthest));
    EXPECT_LE(furthest, kWithinDeg) << name;
  }
}

// A value that the modules keep from the flight, set away from it by hand, is set back as many seconds of flight after
// as at real time.
struct KeptFromTheFlight {
  const char* name;
  double altitude_ft, airspeed_kt;
  const char* set_up;  // script lines, at the rate
  const char* variable;
  double set_to;
  bool (*set_back)(double value, double set_to);
  int frames_to_show;  // after the module's pass: the frame that writes it, and the host's own for a key it sends
};

bool Differs(double value, double set_to) { return value != set_to; }
bool IsNone(double value, double) { return value == 0; }

// Each looked at once a real second, at 16x each was left as set for up to 16 s of flight: the V/S window in ALT, the
// speed window that follows the selected Mach with no autoflight, the takeoff thrust of the flight bag's data and the
// spoilers' bias in flight.
constexpr KeptFromTheFlight kKeptFromTheFlight[] = {
    {"VerticalSpeedWindowInAlt", 9000, 250,
     "click AP_MCP 37 52\nexpect ZX_ap_master_l == 1 within 2\nevent AltitudeHoldKey\nexpect ap_vert_mode == 1 within "
     "2",
     "sim.mcp_vertical_speed", 4000, Differs, 2},
    {"SpeedOfTheSelectedMach", 19000, 300, "set ZX_MCP_IAS_MACH_Button 1\nexpect zx_mach_status == 1 within 5",
     "sim.mcp_speed", 150, Differs, 2},
    {"FlightBagTakeoffThrust", 5000, 250, "", "zx_efb_thr_ref", -1, Differs, 1},
    {"SpoilerBiasInFlight", 5000, 250, "", "spoiler_bias", 1, IsNone, 1},
};

TEST_F(SystemsAtRate, WhatIsKeptFromTheFlightIsSetBackAsSoonAsAtRealTime) {
  constexpr Host kHosts[] = {kRealTime, {16, 18}, {4, 6}, {2, 3}};
  constexpr int kTrials = 6;
  for (const KeptFromTheFlight& kept : kKeptFromTheFlight) {
    for (const Host host : kHosts) {
      const std::string at = Format("%s, %s", kept.name, testing::PrintToString(host).c_str());
      InFlightAtRate(host, kept.altitude_ft, kept.airspeed_kt);
      Run(kept.set_up);
      Wait(2);
      double slowest = 0;
      // Set at several places in the modules' cycle, a few frames apart.
      for (int trial = 0; trial < kTrials; ++trial) {
        pilot().Frames(1 + trial * host.frames_per_second / kTrials);
        ASSERT_TRUE(kept.set_back(Get(kept.variable), kept.set_to)) << at;
        Set(kept.variable, kept.set_to);
        const double set_at = Get("sim.seconds");
        ASSERT_TRUE(pilot().WaitUntil([&] { return kept.set_back(Get(kept.variable), kept.set_to); }, 40)) << at;
        slowest = std::max(slowest, Get("sim.seconds") - set_at);
      }
      RecordProperty(Format("%s_%gx_%d_fps", kept.name, host.rate, host.frames_per_second), Format("%.2f", slowest));
      // Looked at once a second of flight, and seen at the end of the frames that show it.
      EXPECT_LE(slowest, 1 + kept.frames_to_show * FrameSeconds(host) + 1e-6) << at;
    }
  }
}

struct Final {
  const char* name;
  const char* on_final;  // script lines on the final
};

void PrintTo(const Final& final, std::ostream* out) { *out << final.name; }

// Each landing of the three, at real time and at both faster hosts, is a test of its own, each as long as one of the
// other autoland tests.
class FlapMarksAtRate : public SystemsAtRate, public testing::WithParamInterface<Final> {};

// The flap marks on the speed tape follow whether the aircraft climbs or descends, judged every three simulated
// seconds at fixed moments of the flight; on the wheels it climbs again. After the touchdown the PFDs add the marks 1,
// 5 and 15 to UP, and the HUD draws UP, at the first moment on the wheels, in the frame that holds it. A frame of 16x
// (0.89 s) or of 4x on 6 frames (0.67 s) may hold a moment and the touchdown both: judged by the frame's end, on the
// wheels, the marks came up at 16x 2.2 s before that moment. The landing as flown touches down 0.52 s after a moment in
// its 16x frame; with the final speed a knot higher the 16x wheels touch 0.57 s before one in their frame, three knots
// higher those of 4x on 6 frames 0.20 s before one in theirs, and seven knots higher 0.20 s after one in theirs (and
// the 16x wheels 0.14 s before one).
TEST_P(FlapMarksAtRate, ComeUpOnTheRunwayAtTheMomentAsAtRealTime) {
  constexpr double kJudgedEveryS = 3;
  constexpr double kTickS = 1.0 / 18;
  const Final& final = GetParam();
  const FlapMarksAfterTouchdown real_time = LandOnFinal(kRealTime, final.on_final);
  ASSERT_TRUE(real_time.marks_at);
  EXPECT_FALSE(real_time.marks_in_the_air);
  // At real time each frame is a tick: the marks come up on a moment, within three seconds of the touchdown.
  EXPECT_GT(*real_time.marks_at, real_time.touchdown_at);
  EXPECT_LE(*real_time.marks_at, real_time.touchdown_at + kJudgedEveryS + kTickS);
  const auto first_moment_from = [&](double at) {
    return *real_time.marks_at + std::ceil((at - *real_time.marks_at) / kJudgedEveryS - 1e-6) * kJudgedEveryS;
  };
  for (const Host host : kFaster) {
    const std::string name = Format("%gx_%d_fps", host.rate, host.frames_per_second);
    const FlapMarksAfterTouchdown fast = LandOnFinal(host, final.on_final);
    ASSERT_TRUE(fast.marks_at) << name;
    EXPECT_FALSE(fast.marks_in_the_air) << name;
    const double moment = first_moment_from(fast.touchdown_at);
    RecordProperty("touchdown_before_moment_" + name, Format("%.2f", moment - fast.touchdown_at));
    RecordProperty("marks_after_moment_" + name, Format("%.2f", *fast.marks_at - moment));
    // The wheels touch clear of a moment, so that which side of it they touch on is not in doubt.
    ASSERT_GT(moment - fast.touchdown_at, 0.1) << name;
    ASSERT_LT(moment - fast.touchdown_at, kJudgedEveryS - 0.1) << name;
    EXPECT_GE(*fast.marks_at, moment - 1e-3) << name;
    EXPECT_LT(*fast.marks_at, moment + FrameSeconds(host) - 1e-3) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(, FlapMarksAtRate,
                         testing::Values(Final{"AsFlown", ""}, Final{"At151Kt", "event DialSpeed 151"},
                                         Final{"At153Kt", "event DialSpeed 153"},
                                         Final{"At157Kt", "event DialSpeed 157"}),
                         [](const testing::TestParamInfo<Final>& info) { return std::string(info.param.name); });

// What the aircraft does on a cue, from as soon after the cue in flight time as at real time, wherever in the modules'
// cycle it falls: the PFD and the HUD flash the decision height as the approach sinks through it, the Mach as it rises
// through .4 and the altitude as the descent sinks through 2,500 ft; the ground proximity takes the takeoff climb as
// over above 1,300 ft; the APU is asked to start as an engine's generators are lost in flight; the heights of the
// final approach are armed to be called again as a go-around climbs through 1,000 ft. Each was looked at once a real
// second, and at 16x came up to 16 s of flight after its cue: a flash began some 14 s of the approach below the
// decision height. A flash then lasts its real seconds, for the crew's eye.
class CuesAtRate;
struct Cue {
  const char* name;
  void (CuesAtRate::*fly_to_it)(Host, int);  // to some seconds before it
  bool (*cued)();                            // at a frame's end
  bool (*follows)();
};

void PrintTo(const Cue& cue, std::ostream* out) { *out << cue.name; }

class CuesAtRate : public SystemsAtRate, public testing::WithParamInterface<Cue> {
 public:
  // Each flown at real time, and at the rate from `later` frames after that: the crossing falls elsewhere in the
  // modules' cycle.
  void ToTheDecisionHeight(Host host, int later) {
    StartAfresh(false);
    Run("include parts/circuit-to-final.flight\nexpect sim.radio_altitude < 500 within 120");
    Frames(later);
    AtRate(host);
  }
  // Full thrust, level at 10,000 ft from M.35.
  void ToMachPoint4(Host host, int later) {
    StartAfresh(false);
    PutInFlight({47.2, -122.4}, 10000, 180, 190);
    Wait(2);
    Frames(later);
    AtRate(host);
    Run("event THROTTLE_SET 16383");
  }
  // The takeoff by hand to the autopilot's VNAV SPD, some 500 ft up.
  void ToTheClimbOut(Host host, int later) {
    StartAfresh(true);
    Run("include parts/seattle-portland-preparation.flight");
    Frames(later);
    AtRate(host);
    Run("event PARKING_BRAKES\nevent GoAroundKey\nexpect sim.airspeed > 145 within 60\nevent AXIS_ELEVATOR_SET -11000\n"
        "expect sim.on_ground == 0 within 8\nexpect sim.pitch > 12 within 8\nevent AXIS_ELEVATOR_SET 0\nevent GEAR_UP\n"
        "expect sim.radio_altitude > 450 within 25\nclick AP_MCP 37 52\nexpect ZX_ap_master_l == 1 within 1");
  }
  // The left engine's fuel cut off, level at 10,000 ft.
  void ToAnEngineLost(Host host, int later) {
    StartAfresh(false);
    PutInFlight({47.2, -122.4}, 10000, 180, 250);
    Wait(2);
    Frames(later);
    AtRate(host);
    Run("click ENG_START 40 380");
  }
  // TO/GA on the autopilot from the ILS to 16L below 450 ft, its heights called.
  void ToAGoAround(Host host, int later) {
    StartAfresh(false);
    Run("include parts/circuit-to-final.flight\nexpect sim.radio_altitude < 450 within 120");
    Frames(later);
    AtRate(host);
    Run("event GoAroundKey");
  }
  // Down at 1,500 ft/min from 3,500 ft on the autopilot.
  void To2500Ft(Host host, int later) {
    StartAfresh(false);
    PutInFlight({47.2, -122.4}, 3500, 180, 220);
    Wait(2);
    Set("sim.mcp_altitude", 1000);
    Run("event THROTTLE_SET 3000\nclick AP_MCP 37 52\nexpect ZX_ap_master_l == 1 within 2\nevent VsKey\n"
        "expect ap_vert_mode == 2 within 2\nevent DialClimbRate -1500");
    Frames(later);
    AtRate(host);
  }
};

TEST_P(CuesAtRate, FollowAsSoonAfterTheirCueAsAtRealTime) {
  constexpr double kLookedAtEveryS = 1;
  const Cue& cue = GetParam();
  for (const Host host : {kRealTime, Host{16, 18}, Host{4, 6}, Host{2, 3}}) {
    const std::string name = Format("%gx_%d_fps", host.rate, host.frames_per_second);
    double latest_s = 0;
    for (const int later : {0, 6, 12}) {
      const std::string at = Format("%s, %d frames later", name.c_str(), later);
      (this->*cue.fly_to_it)(host, later);
      ASSERT_FALSE(cue.cued()) << at;
      ASSERT_FALSE(cue.follows()) << at;
      std::optional<double> cued_at, followed_at;
      pilot().after_tick = [&] {
        const double now = Get("sim.seconds");
        if (!cued_at && cue.cued()) cued_at = now;
        if (!followed_at && cue.follows()) followed_at = now;
      };
      ASSERT_TRUE(pilot().WaitUntil([&] { return cued_at && followed_at; }, 120)) << at;
      pilot().after_tick = nullptr;
      // None before its cue.
      EXPECT_GE(*followed_at, *cued_at) << at;
      latest_s = std::max(latest_s, *followed_at - *cued_at);
    }
    RecordProperty(Format("%s_after_s_%s", cue.name, name.c_str()), Format("%.2f", latest_s));
    // Real time's look after the cue, and the frame that holds it.
    EXPECT_LE(latest_s, kLookedAtEveryS + FrameSeconds(host) + 1e-6) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    SystemsAtRate, CuesAtRate,
    testing::Values(Cue{"DecisionHeight", &CuesAtRate::ToTheDecisionHeight,
                        [] { return deck::flight.radio_altitude < deck::flight.decision_height; },
                        [] { return deck::phase_flags.pfd_hud_flash_timers.decision_height.Running(); }},
                    Cue{"Mach", &CuesAtRate::ToMachPoint4, [] { return deck::flight.plane_mach > 0.4; },
                        [] { return deck::phase_flags.pfd_hud_flash_timers.mach.Running(); }},
                    Cue{"Altitude2500", &CuesAtRate::To2500Ft, [] { return deck::flight.plane_alt < 2500; },
                        [] { return deck::phase_flags.pfd_hud_flash_timers.altitude_2500.Running(); }},
                    Cue{"TakeoffClimbOver", &CuesAtRate::ToTheClimbOut,
                        [] { return deck::flight.radio_altitude > 1300; },
                        [] { return deck::phase_flags.gpws_takeoff_phase == deck::ClimbOutPhase::ClimbedOut; }},
                    Cue{"ApuStartAsked", &CuesAtRate::ToAnEngineLost,
                        [] { return deck::flight.radio_altitude > 100 && deck::electrical.eng_gens < 3; },
                        [] { return deck::apu.apu_start_active || deck::apu.apu_pwr_avail; }},
                    Cue{"HeightCallsRearmed", &CuesAtRate::ToAGoAround,
                        [] { return deck::flight.radio_altitude > 1000; }, deck::AreFinalApproachCallsArmed}),
    [](const testing::TestParamInfo<Cue>& info) { return std::string(info.param.name); });

// The engines started on the APU's air: each is taken as running, which shows RUNNING on the EICAS and ends its start,
// as soon after its N2 as at real time, wherever in the four looks a second its N2 comes. Looked at four times a real
// second, at 16x that came up to 4.4 s of flight after the N2.
TEST_F(SystemsAtRate, AnEngineIsTakenAsRunningAsSoonAfterItsN2AsAtRealTime) {
  constexpr double kLookedAtEveryS = 5.0 / 18;
  for (const Host host : {kRealTime, Host{16, 18}, Host{4, 6}, Host{2, 3}}) {
    const std::string name = Format("%gx_%d_fps", host.rate, host.frames_per_second);
    double latest_s = 0;
    for (const int later : {0, 2, 4}) {
      const std::string at = Format("%s, %d frames later", name.c_str(), later);
      PowerUp(kRealTime);
      Frames(later);
      AtRate(host);
      std::array<std::optional<double>, 2> turning_at, running_at;
      pilot().after_tick = [&] {
        const double now = Get("sim.seconds");
        for (const Side engine : kSides) {
          const int i = static_cast<int>(engine);
          if (!turning_at[i] && deck::ReadEngineCorrectedN2(engine) >= deck::EngineRunningN2()) turning_at[i] = now;
          if (!running_at[i] && deck::engine_controls[engine].running_timer.Running()) running_at[i] = now;
        }
      };
      Run("include parts/engine-start.flight");
      pilot().after_tick = nullptr;
      for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(turning_at[i] && running_at[i]) << at << ", engine " << i;
        EXPECT_GE(*running_at[i], *turning_at[i]) << at << ", engine " << i;
        latest_s = std::max(latest_s, *running_at[i] - *turning_at[i]);
      }
    }
    RecordProperty("running_after_s_" + name, Format("%.2f", latest_s));
    EXPECT_LE(latest_s, kLookedAtEveryS + FrameSeconds(host) + 1e-6) << name;
  }
}

// The gross weight that the flight log, the ECON speeds and the VREF table read is taken anew as often in flight time
// as at real time, every two seconds: at 16x, taken every 36 frames, it stood for 32 s of flight.
TEST_F(SystemsAtRate, TheGrossWeightIsTakenAsOftenAsAtRealTime) {
  constexpr double kTakenEveryS = 2;
  for (const Host host : {kRealTime, Host{16, 18}, Host{4, 6}, Host{2, 3}}) {
    const std::string name = Format("%gx_%d_fps", host.rate, host.frames_per_second);
    InFlightAtRate(host, 10000, 250);
    double taken_at = Get("sim.seconds");
    double weight = deck::flight.gross_weight;
    double longest_s = 0;
    int taken = 0;
    pilot().after_tick = [&] {
      const double now = Get("sim.seconds");
      if (deck::flight.gross_weight == weight) return;
      longest_s = std::max(longest_s, now - taken_at);
      weight = deck::flight.gross_weight;
      taken_at = now;
      ++taken;
    };
    Wait(60);
    pilot().after_tick = nullptr;
    RecordProperty("longest_gap_s_" + name, Format("%.2f", longest_s));
    // The fuel burns on, and each take finds less.
    EXPECT_GE(taken, 60 / (kTakenEveryS + FrameSeconds(host)) - 1) << name;
    EXPECT_LE(longest_s, kTakenEveryS + FrameSeconds(host) + 1e-6) << name;
  }
}

}  // namespace
}  // namespace k40
