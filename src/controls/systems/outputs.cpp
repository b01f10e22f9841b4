#include "controls/systems/outputs.h"

#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "common/config.h"
#include "common/cycle.h"
#include "common/flight_data.h"
#include "common/remote_viewers.h"
#include "common/simulated_pace.h"
#include "controls/actions/external_input.h"
#include "controls/sounds/ground_proximity.h"
#include "controls/state/efis.h"
#include "controls/state/flight_phase.h"
#include "controls/systems/aircraft/aircraft.h"
#include "controls/systems/exchange/exchange.h"
#include "controls/systems/flight/flight.h"
#include "controls/systems/timers.h"
#include "core/state.h"
#include "datalink/reminders.h"
#include "displays/nd/terrain/terrain.h"
#include "efb/dispatch/load_handoff.h"
#include "efb/state.h"
#include "fmc/performance/tables.h"
#include "interface/own_aircraft.h"
#include "navdata/nearest.h"
#include "platform/gauge.h"
#include "platform/system.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

constexpr int kMainPanelWindow = 0;
constexpr int kSlowOutputsCycle = 54;  // frame slots: three seconds
constexpr int kSlowOutputsFrame = 22;  // of them
constexpr double kBytesPerShownGigabyte = 1024 * 1e6;

SimEighteenths aircraft_time;
// Work of this frame that stands for a moment inside it, run among the systems' steps after those before the moment.
struct WorkAmongSteps {
  int eighteenths;
  void (*work)();
};
std::vector<WorkAmongSteps> work_among_steps;
[[maybe_unused]] const bool aircraft_time_kept = start_values.Keep(aircraft_time, work_among_steps);

void RunWorkAmongStepsTo(int eighteenths) {
  while (!work_among_steps.empty() && work_among_steps.front().eighteenths <= eighteenths) {
    const auto work = work_among_steps.front().work;
    work_among_steps.erase(work_among_steps.begin());
    work();
  }
}

// The systems that run on the aircraft's time, a step for each eighteenth of a simulated second that the frame
// covered: the APU starts in a simulated minute, and the battery drains in its simulated time, at every rate and on a
// slow host. A paused host still calls its gauges, and its frames must not start an engine, turn the APU, drain the
// battery or align the IRS.
void RunSystemsOverFrame() {
  if (!sim_clock.TimeMoved()) return;
  RunStartSequences();
  const int steps = aircraft_time.Take(sim_clock.frame.Simulated());
  for (int step = 0; step < steps; ++step) {
    RunWorkAmongStepsTo(step);
    ChargeBattery();
    AlignInertialReferences();
    RunFuelPumps();
    RunApu();
    RunHydraulics(step, steps);
  }
  RunWorkAmongSteps();
  DriftCompartmentTemperatures(sim_clock.frame.Simulated());
}

// Every frame. The flashes, the mode boxes and the key lamps keep to the crew's eyes, by the frame's real seconds,
// and stand while paused.
void UpdateCockpitSystems() {
  glareshield.main_panel_visible = host->windows->IsVisible(kMainPanelWindow);
  PublishCrossTrack();
  if (const auto input = TakeRemoteInput()) ProcessExternalInput(*input);
  CountDownFrameTimers();
  TestApuFaultLamp(sim_clock.frame.Real());
  SweepWeatherRadar();
  // None on the tick that asks the host for a radar picture and lays it out.
  ContinueTerrainSampling(SlotPassed(kCockpitPassSlot) && FeedsWeatherRadarNext());
  RunSystemsOverFrame();
  CountAirborneTime(sim_clock.frame.Simulated());
  TimeDisplayWarmUp(sim_clock.frame.Simulated());
  LatchReverseLevers(sim_clock.frame.Simulated());
  PublishSystemValues();
  PublishDestinationDistance();
  // The engine starts, the start selectors and the takeoff's state follow the aircraft as it goes, at every rate.
  UpdateEngineStartState();
  ReturnStartSelectors();
  UpdateTakeoffDataState();
  CopyBrakeTemperatures();
  CopyGuidanceAndSurfaces();
  TuneNavigationReceivers();
  FollowAutopilotEngagement();
  CountFireTestHold();
}

// The displays take what the power brings in the same pass: a unit that comes on with the first generator shows the
// formats of a powered deck from its first frame.
void UpdatePowerAndDisplayContents() {
  UpdateElectricalPower();
  ShowPoweredUpContents();
}

void RunPowerAndAutoflightPass(SimSeconds covered, std::optional<double> route_heading_due, SimSeconds targets_moment) {
  CountDownSecondTimers();
  TimeStepClimb(covered);
  PressRequestedAutopilotKey();
  UpdatePowerAndDisplayContents();
  CopyAutoflightModes();
  if (route_heading_due) PublishRouteHeading(*route_heading_due);
  PublishGuidanceTargets(targets_moment);
  ExchangeThrustRating();
  ExchangeSystemValues();
  UpdateSynopticStatus();
}

// Where the decision height's, the Mach's and the altitude's crossings are looked for in this frame, as a share of the
// frame before its end: at real time on the passes' slots, at the frame's end, and at any other rate at real time's
// moments of the flight, once a simulated second, in the frame that holds one. Looked for once a real second, at 16x
// a flash began as much as 14 s of the approach after the decision height.
std::optional<double> cockpit_look;
std::optional<double> flight_look;

void RunCockpitPass() {
  MatchHostFlightDirector();
  FeedWeatherRadar();
  LookAheadForTerrain();
  if (cockpit_look) FlagDecisionHeightCrossing(*cockpit_look);
  CopyCaptRangeKnob();
  FollowDisengageBar();
  FollowPfdMfdSwitch();
  UpdateMasterCaution();
  ReadCabinDoors();
  AutoStartApuInFlight();
  CopyFireAndFuelIndications();
}

void RunFlightPass() {
  RefreshNearbyNavaidLists();
  AutoSaveEnRoute();
  if (efb_dispatch.efb_copy_payload_request) UpdatePayloadFromSim();
  SelectPerformanceRowByWeight();
  if (flight_look) FlagMachAndAltitudeCrossings(*flight_look);
  UpdateMinimumsAlert();
  RearmAltitudeCallouts();
  ExchangeThrustSettings();
  MatchFuelControlsToEngines();
  UpdateClimbOutPhases();
  CopyTcasAndAlertValues();
  CopyRadarControls();
  PollStandbyBrightnessKeys();
  if (sim_clock.frame.rate == 1) PublishPathValues();
  UpdateLandingPrompt();
  NoteArrivalAtGate();
  SilenceWhileSlewingOrMuted();
  ChooseVorStations();
  HeatProbes();
  ClearRouteAfterFlight();
}

// The moments of the flight at which a slot of one of the cycles falls at real time: at real time the cycle's own
// count, and at another rate the same count carried on by the eighteenths of a simulated second flown, so that what
// the aircraft's own state asks of the slot comes at the same moments of the flight at every rate. A key that brings
// the slot forward at real time brings the moments forward from the frame that takes it.
class CycleMoments {
 public:
  CycleMoments(int slot, int length) : slot_(slot), length_(length) {}

  // Whether the frame held a moment, and if so how far before the frame's end it fell, as a share of the frame: 0 at
  // the end, as on every moment of a host that draws a frame a tick at real time. `counter` is the cycle's count as
  // the frame leaves it, and `slot_passed` whether the frame passed the slot.
  std::optional<double> Passed(const FrameTime& frame, int counter, bool slot_passed) {
    const bool moved = Wrapped(counter - position_before_ - frames.slots_in_frame) != 0;
    position_before_ = counter;
    if (frame.rate == 1) {
      cycle_ = counter;
      flown_ = SimEighteenths{};
      if (!slot_passed) return std::nullopt;
      return ShareToEnd(frames.slots_in_frame);
    }
    const int eighteenths = flown_.Take(frame.Simulated());
    eighteenths_ = eighteenths;
    cycle_ = moved ? counter : Wrapped(cycle_ + eighteenths);
    if (eighteenths == 0 || SinceMoment() >= eighteenths) return std::nullopt;
    return ShareToEnd(eighteenths);
  }

  // While time runs faster, the next moment if it falls within as long again after the frame's end as the frame
  // flew, as a share of the frame before its end: below 0, after it.
  std::optional<double> NextWithinFrameAfter() const {
    if (eighteenths_ == 0) return std::nullopt;
    const int until_next = length_ - SinceMoment();
    if (until_next > eighteenths_) return std::nullopt;
    return -static_cast<double>(until_next) / eighteenths_;
  }

 private:
  int Wrapped(int count) const { return (count % length_ + length_) % length_; }
  // Eighteenths of a simulated second from the last moment to the frame's end.
  int SinceMoment() const { return Wrapped(cycle_ - slot_); }
  double ShareToEnd(int frame_eighteenths) const { return static_cast<double>(SinceMoment()) / frame_eighteenths; }

  int slot_;
  int length_;
  int position_before_ = 0;  // the cycle's count as the last frame left it
  int eighteenths_ = 0;      // flown in the last frame, while time runs faster
  int cycle_ = 0;            // the cycle's count carried on by the time flown
  SimEighteenths flown_;
};

// The autopilot's modes come in and the guidance goes out to the second module at least once a simulated second,
// however fast time runs, so that the autopilot flies what the flight management now commands and not what it
// commanded some seconds of flight ago, and the flight management knows the modes that it commands for: VNAV SPD
// engaged above 400 ft has its speed target, and the mode annunciations show it, as soon after the capture as at real
// time. The route's heading goes out at real time's moments of the flight, once a simulated second, in the frame that
// holds one at any rate and worked out from where that frame left the aircraft, in a hold along the side on which the
// aircraft was at the moment and from where it was then (HoldHeadingWithin): the autopilot steers by it, and a heading
// sent fresher than at real time flies the route differently (at 2x on 3 frames it went out every two thirds of a
// simulated second, and the rejected takeoff's roll and the landing's rollout read headings that real time never sent).
SimulatedPace guidance_targets_pace{.longest_gap = kGuidanceTargetsLongestGap};
CycleMoments route_heading_moments{kPowerAndAutoflightSlot, kFrameSlots};
SimSeconds targets_moment;  // real time's last moment of the targets going out, at or before the frame's end
// The VNAV path goes out at real time's moments of the flight pass when time runs faster or frames are long, in the
// frame that holds one, as the heading does (the next waypoint's angle, a step at the waypoint, goes on every frame as
// of its end): sent on every frame, the path re-planned at the hold went out with the hold's speed in the frame that
// changed it, and the second module took the deeper path up before real time's speed take-up and dived.
SimulatedPace path_values_pace{.longest_gap = kPathValuesLongestGap};
CycleMoments path_values_moments{kFlightPassSlot, kFrameSlots};
CycleMoments cockpit_look_moments{kCockpitPassSlot, kFrameSlots};
CycleMoments flight_look_moments{kFlightPassSlot, kFrameSlots};
[[maybe_unused]] const bool look_moments_kept = start_values.Keep(cockpit_look_moments, flight_look_moments);
std::optional<PathAtFrameEnd> path_at_frame_start;  // when time runs faster: as the frame before left the aircraft
// The receivers choose their stations anew as many simulated seconds apart as at real time.
SimulatedPace vor_choice_pace{.longest_gap = kVorChoiceLongestGap};
// The power comes on line and goes off as many simulated seconds after a switch or a source as at real time.
SimulatedPace electrical_power_pace{.longest_gap = kElectricalPowerLongestGap};
// The EICAS shows the thrust limit, and the N1 reference and lines, as many simulated seconds after the second module
// sets them as at real time: exchanged once a real second, at 16x it still showed TO and the takeoff's N1 for up to
// 16 s of the climb after the limit went to CLB.
SimulatedPace thrust_limit_pace{.longest_gap = kThrustLimitLongestGap};
SimulatedPace thrust_settings_pace{.longest_gap = kThrustSettingsLongestGap};
[[maybe_unused]] const bool paces_kept =
    start_values.Keep(guidance_targets_pace, route_heading_moments, targets_moment) &&
    start_values.Keep(path_values_pace, path_values_moments, path_at_frame_start) &&
    start_values.Keep(vor_choice_pace) && start_values.Keep(electrical_power_pace) &&
    start_values.Keep(thrust_limit_pace) && start_values.Keep(thrust_settings_pace);
// The minimums reached on the approach, flashed as soon below them as at real time: at 16x the PFD showed RADIO in
// green for ten seconds of the last 150 ft.
SimulatedPace minimums_alert_pace{.longest_gap = kMinimumsAlertLongestGap};
[[maybe_unused]] const bool minimums_pace_kept = start_values.Keep(minimums_alert_pace);
// TCAS's advisory, the MCP's speed window in Mach or knots, the altitude alert and the autothrottle's disconnect come
// in from the second module as many simulated seconds after it sets them as at real time: copied once a real second,
// at 16x the PFD went on reading the speed window as Mach for up to 16 s of the cruise after it had gone to knots, and
// with the VNAV target in knots showed the selected Mach as .000.
SimulatedPace alert_values_pace{.longest_gap = kAlertValuesLongestGap};
[[maybe_unused]] const bool alert_values_pace_kept = start_values.Keep(alert_values_pace);

// The master caution lights and goes out with the cautions of the engines' start as many simulated seconds after them
// as at real time.
SimulatedPace master_caution_pace{.longest_gap = kMasterCautionLongestGap};
[[maybe_unused]] const bool caution_pace_kept = start_values.Keep(master_caution_pace);

// The terrain ahead is looked at once a simulated second at every rate, so that its caution comes as far from the
// ground as at real time: once a real second, at 16x the caution came on a flight towards a mountain 4.3 s later than
// at real time, and could pass over the 10 s in which the ground is 30 to 40 s ahead.
SimulatedPace terrain_look_pace{.longest_gap = kTerrainLookAheadLongestGap};
[[maybe_unused]] const bool terrain_pace_kept = start_values.Keep(terrain_look_pace);
// The host's flight director follows the switches as many simulated seconds after them as at real time: once a real
// second, at 16x it came up to 16 s of flight after the switch, and the autoflight with it.
SimulatedPace flight_director_pace{.longest_gap = kFlightDirectorLongestGap, .slots_alone_at_real_time = true};
[[maybe_unused]] const bool director_pace_kept = start_values.Keep(flight_director_pace);

// The runway that the second module makes its own needles from, for an approach without a ground station, as many
// simulated seconds behind the aircraft as at real time: four times a real second, at 16x its distance stood up to
// 3.6 s of flight, 0.15 NM and some 47 ft of the glide path, behind.
SimulatedPace approach_runway_pace{.longest_gap = kApproachRunwayLongestGap};
[[maybe_unused]] const bool runway_pace_kept = start_values.Keep(approach_runway_pace);

// The cabin's pressure and the least speeds that the second module works out, which the EICAS and the PFD show and the
// cabin altitude warning watches, as fresh in flight time as at real time, where they are taken every other frame:
// every other frame, at 16x they stood a frame, 0.9 s of the climb, behind what the second module had worked out.
SimulatedPace limits_and_cabin_pace{.longest_gap = kLimitsAndCabinLongestGap};
[[maybe_unused]] const bool limits_pace_kept = start_values.Keep(limits_and_cabin_pace);

// The ground proximity's takeoff and configuration phases follow the climb-out as many simulated seconds after the
// height, the climb and the flaps as at real time: once a real second, at 16x the takeoff climb was judged over as much
// as 16 s of flight after 1,300 ft.
SimulatedPace climb_out_pace{.longest_gap = kClimbOutPhasesLongestGap, .slots_alone_at_real_time = true};
// The APU is asked to start as soon after the engines' generators are lost in flight as at real time: once a real
// second, at 16x it was asked up to 16 s of flight later.
SimulatedPace apu_auto_start_pace{.longest_gap = kApuAutoStartLongestGap, .slots_alone_at_real_time = true};
// An engine whose start the crew leaves to the aircraft is taken as running, and the autostart opens its fuel, as soon
// after its N2 as at real time: four times a real second, at 16x up to 4.4 s of flight after.
SimulatedPace engine_starts_pace{.longest_gap = kEngineStartsLongestGap, .slots_alone_at_real_time = true};
[[maybe_unused]] const bool climb_apu_starts_kept =
    start_values.Keep(climb_out_pace, apu_auto_start_pace, engine_starts_pace);

// What the second module and the cockpit report of the aircraft is taken as many simulated seconds after they set it
// as at real time: taken once a real second, at 16x the gear doors, the disengage bar, the cabin doors and the APU's
// fire stood up to 16 s of flight behind, and the fire bell rang as much later. The lifted bar puts the flight
// computers back; the doors are the alerts' and the synoptics'.
SimulatedPace system_values_pace{.longest_gap = kSystemValuesLongestGap, .slots_alone_at_real_time = true};
SimulatedPace disengage_bar_pace{.longest_gap = kDisengageBarLongestGap, .slots_alone_at_real_time = true};
SimulatedPace cabin_doors_pace{.longest_gap = kCabinDoorsLongestGap, .slots_alone_at_real_time = true};
SimulatedPace fire_and_fuel_lamps_pace{.longest_gap = kFireAndFuelLampsLongestGap, .slots_alone_at_real_time = true};
[[maybe_unused]] const bool reports_kept =
    start_values.Keep(system_values_pace, disengage_bar_pace, cabin_doors_pace, fire_and_fuel_lamps_pace);
// What the aircraft does by itself follows its cause as soon in flight time as at real time: the flap speeds' row for a
// new weight, the height calls armed again above their heights or after the landing, the fuel control at RUN for an
// engine that the host lit without it, and the probes' heat put on with the engines. Once a real second, at 16x each
// came up to 16 s of flight later.
SimulatedPace performance_row_pace{.longest_gap = kPerformanceRowLongestGap, .slots_alone_at_real_time = true};
SimulatedPace callout_rearm_pace{.longest_gap = kCalloutRearmLongestGap, .slots_alone_at_real_time = true};
SimulatedPace fuel_controls_pace{.longest_gap = kFuelControlsLongestGap, .slots_alone_at_real_time = true};
SimulatedPace probe_heat_pace{.longest_gap = kProbeHeatLongestGap, .slots_alone_at_real_time = true};
[[maybe_unused]] const bool own_actions_kept =
    start_values.Keep(performance_row_pace, callout_rearm_pace, fuel_controls_pace, probe_heat_pace);

// The simulated time since the power pass last ran, which it covers.
SimStopwatch since_power_pass;
[[maybe_unused]] const bool pass_time_kept = start_values.Keep(since_power_pass);

// The eighteenths from the flight management's last step before the flight pass, and from the step before that one.
constexpr std::pair<int, int> kGuidanceStepsBeforeFlightPass = [] {
  std::pair<int, int> back{kFrameSlots, kFrameSlots};
  for (const int slot : kGuidanceSlots) {
    const int since = (kFlightPassSlot - slot + kFrameSlots) % kFrameSlots;
    if (since < back.first) {
      back = {since, back.first};
    } else if (since < back.second) {
      back.second = since;
    }
  }
  return back;
}();

// When time runs faster or frames are long, the path to send in this frame, if it holds one of real time's moments of
// the flight pass: at a moment inside the frame, as the frame before left the aircraft, for the flight management's
// work at the frame's end may stand for a later moment than real time's. The hold's speed re-plans the path: worked
// out at the end of the frame of 4x on 6 that held the moment before it, the deeper path went out 0.6 s of the descent
// before real time's and came to the second module with the speed, which it took up a frame before real time and
// dived. A waypoint passed in the frame before the moment goes out with its new leg, for the aircraft where it stood at
// the moment: as the frame before left it, the approach's new crossing altitude went out up to 1.6 s of flight after
// real time's, and the autopilot flew the old path's deviation meanwhile. The waypoint is passed as real time
// sequences it, at the step after the one that found it within the change distance: taken as passed where its
// distance crossed it, the hold's fix went out a moment before real time's, and the hold's path, 700 ft deeper, with
// it. At real time on 3 frames a second, sent as the frame's end left it, the hold's path came a tick after the moment
// and went out a second before real time's, and the second module flew the descent to the hold up to 27 ft above real
// time's height.
std::optional<PathValues> PathValuesAtMoment() {
  const std::optional<double> moment =
      path_values_moments.Passed(sim_clock.frame, frames.display_frame_slot, SlotPassed(kFlightPassSlot));
  if (sim_clock.frame.rate == 1 && frames.slots_in_frame <= 1) {
    path_at_frame_start.reset();
    return std::nullopt;
  }
  PathAtFrameEnd now = WorkOutPathAtFrameEnd();
  const PathAtFrameEnd before = path_at_frame_start.value_or(now);
  now.waypoint_changed = ChangesWaypoint(before, now);
  path_at_frame_start = now;
  if (!moment) return std::nullopt;
  // At real time the path sent at the moment is the one of the flight management's step before it, which sequenced
  // the waypoint only if the step before that one had found it within the change distance.
  const double eighteenths = sim_clock.frame.Eighteenths();
  const double guidance_share = *moment + kGuidanceStepsBeforeFlightPass.first / eighteenths;
  const double measured_share = *moment + kGuidanceStepsBeforeFlightPass.second / eighteenths;
  return *moment > 0 ? PathValuesWithin(before, now, *moment, guidance_share, measured_share) : now.path;
}

// The look of a pass in this frame, if any: at real time, at its slot, as of the frame's end.
std::optional<double> LookIn(CycleMoments& moments, int slot) {
  const std::optional<double> moment = moments.Passed(sim_clock.frame, frames.display_frame_slot, SlotPassed(slot));
  if (sim_clock.frame.rate == 1 && moment) return 0.0;
  return moment;
}

void RunCockpitAndFlightPasses() {
  cockpit_look = LookIn(cockpit_look_moments, kCockpitPassSlot);
  flight_look = LookIn(flight_look_moments, kFlightPassSlot);
  const bool caution_due = master_caution_pace.IsDue(SlotPassed(kCockpitPassSlot));
  const bool terrain_due = terrain_look_pace.IsDue(SlotPassed(kCockpitPassSlot));
  const bool director_due = flight_director_pace.IsDue(SlotPassed(kCockpitPassSlot));
  const bool apu_start_due = apu_auto_start_pace.IsDue(SlotPassed(kCockpitPassSlot));
  const bool bar_due = disengage_bar_pace.IsDue(SlotPassed(kCockpitPassSlot));
  const bool doors_due = cabin_doors_pace.IsDue(SlotPassed(kCockpitPassSlot));
  const bool fire_and_fuel_due = fire_and_fuel_lamps_pace.IsDue(SlotPassed(kCockpitPassSlot));
  if (SlotPassed(kCockpitPassSlot)) {
    RunCockpitPass();
  } else {
    if (terrain_due) LookAheadForTerrain();
    if (director_due) MatchHostFlightDirector();
    if (cockpit_look) FlagDecisionHeightCrossing(*cockpit_look);
    if (bar_due) FollowDisengageBar();
    if (caution_due) UpdateMasterCaution();
    if (doors_due) ReadCabinDoors();
    if (apu_start_due) AutoStartApuInFlight();
    if (fire_and_fuel_due) CopyFireAndFuelIndications();
  }
  const bool path_due = path_values_pace.IsDue(SlotPassed(kFlightPassSlot));
  const std::optional<PathValues> path_at_moment = PathValuesAtMoment();
  const bool vor_choice_due = vor_choice_pace.IsDue(SlotPassed(kFlightPassSlot));
  const bool thrust_due = thrust_settings_pace.IsDue(SlotPassed(kFlightPassSlot));
  const bool minimums_due = minimums_alert_pace.IsDue(SlotPassed(kFlightPassSlot));
  const bool alert_values_due = alert_values_pace.IsDue(SlotPassed(kFlightPassSlot));
  const bool climb_out_due = climb_out_pace.IsDue(SlotPassed(kFlightPassSlot));
  const bool row_due = performance_row_pace.IsDue(SlotPassed(kFlightPassSlot));
  const bool rearm_due = callout_rearm_pace.IsDue(SlotPassed(kFlightPassSlot));
  const bool fuel_controls_due = fuel_controls_pace.IsDue(SlotPassed(kFlightPassSlot));
  const bool probe_heat_due = probe_heat_pace.IsDue(SlotPassed(kFlightPassSlot));
  if (SlotPassed(kFlightPassSlot)) {
    RunFlightPass();
    if (sim_clock.frame.rate != 1) PublishNextWaypointAngle();
    if (path_at_moment) PublishPathValues(*path_at_moment);
    return;
  }
  if (path_at_moment) PublishPathValues(*path_at_moment);
  if (row_due) SelectPerformanceRowByWeight();
  if (flight_look) FlagMachAndAltitudeCrossings(*flight_look);
  if (rearm_due) RearmAltitudeCallouts();
  if (climb_out_due) UpdateClimbOutPhases();
  if (path_due && sim_clock.frame.rate == 1) PublishPathValues();
  if (path_due && sim_clock.frame.rate != 1) PublishNextWaypointAngle();
  if (thrust_due) ExchangeThrustSettings();
  if (fuel_controls_due) MatchFuelControlsToEngines();
  if (minimums_due) UpdateMinimumsAlert();
  if (alert_values_due) CopyTcasAndAlertValues();
  if (vor_choice_due) ChooseVorStations();
  if (probe_heat_due) HeatProbes();
}

// Three passes, each once a second on a slot of its own.
void UpdateAircraftSystems() {
  const bool targets_due = guidance_targets_pace.IsDue(SlotPassed(kPowerAndAutoflightSlot));
  const bool power_due = electrical_power_pace.IsDue(SlotPassed(kPowerAndAutoflightSlot));
  const bool thrust_limit_due = thrust_limit_pace.IsDue(SlotPassed(kPowerAndAutoflightSlot));
  const bool system_values_due = system_values_pace.IsDue(SlotPassed(kPowerAndAutoflightSlot));
  const std::optional<double> heading_moment =
      route_heading_moments.Passed(sim_clock.frame, frames.display_frame_slot, SlotPassed(kPowerAndAutoflightSlot));
  std::optional<double> route_heading_due = heading_moment;
  // At real time, on a host of any frame rate, the heading goes out with the targets: at the moment inside the frame
  // when one fell there, and else as of the frame's end.
  if (sim_clock.frame.rate == 1) route_heading_due = targets_due ? heading_moment.value_or(0) : std::optional<double>{};
  // When time runs faster, a frame that passed a waypoint before real time's next moment, where that moment lies within
  // the time over which the second module's work in this frame is held, sends the new leg's heading now, for that
  // moment: sent in the frame that holds the moment, at 4x on 6 frames the turn at BTG, passed in real time's frame,
  // rolled in a frame after real time's.
  if (!route_heading_due && sim_clock.frame.rate != 1 && RouteHeadingOwedAhead()) {
    route_heading_due = route_heading_moments.NextWithinFrameAfter();
  }
  if (heading_moment) targets_moment = ReadSimTime() - sim_clock.frame.Simulated() * *heading_moment;
  since_power_pass.Run(sim_clock.frame.Simulated());
  if (SlotPassed(kPowerAndAutoflightSlot)) {
    RunPowerAndAutoflightPass(since_power_pass.Elapsed(), route_heading_due, targets_moment);
    since_power_pass.Reset();
  } else {
    if (targets_due) CopyAutoflightModes();
    if (route_heading_due) PublishRouteHeading(*route_heading_due);
    if (targets_due) PublishGuidanceTargets(targets_moment);
    if (power_due) UpdatePowerAndDisplayContents();
    if (thrust_limit_due) ExchangeThrustRating();
    if (system_values_due) ExchangeSystemValues();
  }
  PublishOwedTopOfDescentValues(targets_moment);
  RunCockpitAndFlightPasses();
  NoteCrossedReadings();
}

// Four times a second.
void UpdateApproachAndStartOutputs() {
  CompleteEngineStarts();
  CopyHeadingTrackSelection();
  UpdateIntegratedApproach();
  FollowNdMapKnob();
  PassOnCockpitCduKeys();
}

// The crew's reminders come up as soon after the time, the waypoint, the crossing, the fuel or the altitude as at real
// time: looked at on the slow outputs' slot at real time, and at real time's moments of the flight, every three
// simulated seconds, in the frame that holds one at any other rate. Looked at every three real seconds, at 16x an
// altitude reminder came up as much as 33 s of the climb and 1,500 ft above its altitude.
void LookAtCrewReminders() {
  if (module_state.deferred_startup_done) UpdateCrewReminders();
}

// Every three seconds; the reminders where their moment is due.
void UpdateSlowOutputs(bool reminders_due) {
  if (reminders_due) LookAtCrewReminders();
  LoadDestinationSurfaceHalfway();
  RefreshRunwaysInUse();
  UpdateSlowPhaseFlags();
  SampleTerrainPictures();
  WithdrawResetMcpAlt();
  CopyGpwsOverrides();
  PublishRouteAndTakeoffData();
  ObeyChecklistCommands();
  ExchangeFlightBagThrust();
}

// The route's and the takeoff's values reach the cockpit and the second module every third simulated second at the
// most, however fast time runs: at 16x three real seconds are 48 of flight.
SimulatedPace route_values_pace{.longest_gap = kRouteValuesLongestGap};
[[maybe_unused]] const bool route_pace_kept = start_values.Keep(route_values_pace);

void MeasureAddressSpace() {
  if (!config.VASdisplay) return;
  if (const auto bytes = host->system->MemoryInUse()) diagnostics.vas_used_gb = *bytes / kBytesPerShownGigabyte;
}

CycleMoments phase_flag_moments{kSlowOutputsFrame, kSlowOutputsCycle};
// The height and climb at the end of the frame before, where this frame's straight line starts.
std::optional<VerticalState> vertical_before;
[[maybe_unused]] const bool phase_moments_kept = start_values.Keep(phase_flag_moments, vertical_before);

}  // namespace

void RunAmongSystemsSteps(int eighteenths, void (*work)()) { work_among_steps.push_back({eighteenths, work}); }

void RunWorkAmongSteps() { RunWorkAmongStepsTo(std::numeric_limits<int>::max()); }

// A step may move the frame slot, so each test reads it afresh.
void UpdateSystemOutputs() {
  UpdateCockpitSystems();
  StopSoundOfClearedAlert();
  PredictAirspeed();
  const bool slow_due = CountPassed(frames.output_cycle_54, kSlowOutputsFrame, kSlowOutputsCycle);
  // At real time the frame that passes the slot; at another rate the one that holds real time's moment of it.
  const std::optional<double> slow_moment =
      phase_flag_moments.Passed(sim_clock.frame, frames.output_cycle_54, slow_due);
  const bool route_values_due = route_values_pace.IsDue(slow_due);
  if (slow_due) {
    UpdateSlowOutputs(slow_moment.has_value());
  } else {
    if (slow_moment) LookAtCrewReminders();
    if (route_values_due) PublishRouteAndTakeoffData();
  }
  // Whether the takeoff is over, and whether the aircraft climbs or descends, are the aircraft's: the V2 mark leaves
  // the tape as many seconds after the flaps come up as at real time, and the flap marks come up on the runway after
  // the touchdown as they do at real time. A long frame may hold the moment and the touchdown both: the climb or
  // descent is judged by where the aircraft was at the moment, not by the frame's end on the wheels.
  const VerticalState vertical_now{ReadHeightOverGroundFeet(), flight.vert_spd, flight.on_ground};
  if (slow_moment) {
    UpdateTakeoffComplete();
    UpdateClimbOrDescent(VerticalStateWithin(vertical_before.value_or(vertical_now), vertical_now,
                                             sim_clock.frame.Simulated(), *slow_moment));
  }
  vertical_before = vertical_now;
  if (CountPassed(frames.frame_counter_36, 0, 36)) {
    MeasureAddressSpace();
    ResetMcpCautionOnRequest();
  }
  UpdateAircraftSystems();
  // The systems' lamps follow them within the frame, once the power of the frame is known.
  UpdateSystemLamps();
  UpdateAirLamps();
  if (SlotPassedEvery(9)) {
    CopyAutobrakeSelector();
    UpdateExecLamps();
  }
  const bool approach_due = SlotPassedEvery(5);
  const bool approach_runway_due = approach_runway_pace.IsDue(approach_due);
  const bool engine_starts_due = engine_starts_pace.IsDue(approach_due);
  if (approach_due) {
    UpdateApproachAndStartOutputs();
  } else {
    if (approach_runway_due) PublishIntegratedApproachRunway();
    if (engine_starts_due) CompleteEngineStarts();
  }
  if (limits_and_cabin_pace.IsDue(module_state.frame_phase % 2 == 0)) CopyLimitsAndCabinPressure();
}

}  // namespace k40::deck
