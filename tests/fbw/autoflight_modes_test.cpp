#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "autoflight_rig.h"
#include "fbw/autoflight/key_events.h"
#include "fbw/autoflight/smoothing.h"
#include "fbw/laws/control_laws.h"
#include "interface/autoflight.h"

namespace k40::fbw {
namespace {

using Autopilot = AutoflightRig;

TEST_F(Autopilot, EngagesOnlyInFlightAndYieldsToThePilot) {
  Press("ZX_MCP_L_AP_Button", 1);
  EXPECT_EQ(bench.tips.at(0), "Veltrane Tip: Autopilot engagement is prohibited below 200ft AGL.");
  EXPECT_EQ(ReadNamed("ZX_ap_master_l"), 0);

  SetVerticalSpeed(-760);
  EngageAt(250, 3000);
  EXPECT_EQ(ReadNamed("ZX_ap_master_r"), 1);
  EXPECT_EQ(Modes(), (Numbers{2, 2, 0}));
  EXPECT_EQ(ReadAutopilotVerticalHold(), -800);

  pilot.pilot_elevator = 14500;
  Seconds(1);
  EXPECT_EQ(ReadNamed("ZX_ap_master_l"), 0);
  EXPECT_EQ(ReadNamed("ap_master_disconnect"), 2);
  EXPECT_EQ(Modes(), (Numbers{0, 0, 0}));
}

TEST_F(Autopilot, DisengageBarDisconnectsAndBlocks) {
  EngageAt(250, 3000);
  Press("ZX_MCP_AP_DISENGAGE_Bar", 1);
  Press("ZX_MCP_L_AP_Button", 1);
  EXPECT_FALSE(autoflight.ap_engaged);
  EXPECT_EQ(bench.tips.at(0),
            "Veltrane Tip: Autopilot engagement is not possible when the Disengage Bar is pulled down.");
}

TEST_F(Autopilot, KeyDisconnectsThenAcknowledgesThenEngages) {
  EngageAt(250, 3000);
  OnFlightControlKeyEvent(KeyEvent::ApKey);
  Press("ZX_MCP_AP_DISENGAGE_Bar", 1);  // the main module's answer to the same key
  EXPECT_EQ(ReadNamed("ap_master_disconnect"), 2);
  EXPECT_EQ(ReadNamed("ZX_MCP_AP_DISENGAGE_Bar"), 0);
  for (const bool engaged : {false, true}) {
    OnFlightControlKeyEvent(KeyEvent::ApKey);
    Seconds(1);
    EXPECT_EQ(autoflight.ap_engaged, engaged);
  }
}

TEST_F(Autopilot, OwnEventsAreNotTakenForTheCrews) {
  EngageAt(250, 3000);
  WriteNamed("ap_vert_mode_clicked", 1);
  Steps(1);
  OnFlightControlKeyEvent(KeyEvent::NoteAltitudeMode);
  EXPECT_EQ(ReadNamed("ALT_INTV_knob"), 0);
  Steps(1);
  OnFlightControlKeyEvent(KeyEvent::NoteAltitudeMode);
  EXPECT_EQ(ReadNamed("ALT_INTV_knob"), 1);

  TakeKeys();
  for (KeyEvent event : {KeyEvent::HeldSwitchPoke, KeyEvent::LocKey, KeyEvent::HeldSwitch})
    OnFlightControlKeyEvent(event);
  EXPECT_EQ(ReadNamed("ap_lat_mode_clicked"), 7);
  EXPECT_EQ(TakeKeys(), (Keys{{KeyEvent::HeldSwitch, 1}}));
}

TEST_F(Autopilot, KnobsAccelerateAndStopAtTheirLimits) {
  struct Case {
    const char* knob;
    int click, clicks_before, from, to;
  };
  // Each knob sets its own window, which is read back alone.
  struct Knob {
    const char* name;
    std::function<void(int)> select;
    double (*read)();
  };
  const Knob kKnobs[] = {
      {"ZX_MCP_Speed_knob_clicked", [&](int knots) { Set(Token::DialledSpeed, knots); }, ReadAutopilotAirspeedLock},
      {"hdg_knob_clicked", [&](int heading) { Set(Token::DialledHeading, heading); }, ReadAutopilotHeadingLock},
      {"alt_knob_clicked", [&](int feet) { SelectAltitude(feet); }, ReadAutopilotAltitudeLock},
  };
  constexpr const char* kSpeed = "ZX_MCP_Speed_knob_clicked";
  for (const Case& c : {Case{kSpeed, 2, 0, 112, 113},
                        {kSpeed, 2, 3, 112, 130},
                        {kSpeed, 1, 3, 253, 240},
                        {kSpeed, 1, 0, 100, 100},
                        {"hdg_knob_clicked", 1, 2, 3, 360},
                        {"hdg_knob_clicked", 2, 2, 356, 0},
                        {"hdg_knob_clicked", 2, 2, 92, 95},
                        {"alt_knob_clicked", 2, 3, 49600, 49700},
                        {"alt_knob_clicked", 2, 3, 5100, 5500},
                        {"alt_knob_clicked", 1, 0, 0, 0}}) {
    const Knob& knob = *std::ranges::find(kKnobs, std::string_view(c.knob), &Knob::name);
    knob.select(c.from);
    mcp.knob_count = c.clicks_before;
    PassFramesTo(1);
    WriteNamed(c.knob, c.click);
    Steps(2);
    EXPECT_EQ(knob.read(), c.to) << c.knob << " from " << c.from;
  }
}

TEST_F(Autopilot, HeadingSelectTurnsTheShortWayWithinTheBankLimit) {
  EngageAt(250, 3000);
  Set(Token::DialledHeading, 90);
  Press(LatMode::HdgSel);
  EXPECT_EQ(lateral.bank_cmd, -24);
  EXPECT_LT(autoflight.ap_roll_cmd, -3000);
  Press("ZX_MCP_HDG_TRK_Button", 1);
  EXPECT_EQ(Modes()[0], 5);
}

// Engaged in a turn, it holds the bank; let nearly level, it rolls level and holds the heading it finds there.
TEST_F(Autopilot, AttitudeHoldGivesWayToTheHeadingWhereTheWingsComeLevel) {
  Set(Token::BankLeft, 30);
  Set(Token::HeadingMag, 100);
  EngageAt(250, 3000);
  EXPECT_EQ(Modes()[0], 1);
  EXPECT_EQ(lateral.bank_cmd, 30);
  EXPECT_GT(autoflight.ap_roll_cmd, 0);

  Set(Token::BankLeft, 4);
  Set(Token::HeadingMag, 110);
  Seconds(1);
  EXPECT_EQ(Modes()[0], 2);
  EXPECT_LT(autoflight.ap_roll_cmd, 0);
  Set(Token::BankLeft, 0);
  Set(Token::HeadingMag, 112);
  Seconds(1);
  EXPECT_EQ(lateral.hdg_hold_tgt, 110);
  EXPECT_NEAR(lateral.bank_cmd, 2 * 2, 1e-9);

  Set(Token::TrackMagRad, Radians(115));
  Press("ZX_MCP_HDG_TRK_Button", 1);
  EXPECT_EQ(Modes()[0], 4);
  EXPECT_EQ(lateral.hdg_hold_tgt, 110);
  EXPECT_NEAR(lateral.bank_cmd, 2 * 5, 1e-9);
}

// With no mode to start on the runway, the bar stays level and nothing is annunciated.
TEST_F(Autopilot, FlightDirectorOnTheTakeoffRollPastOneHundredKnotsLevelsTheBarUnannounced) {
  Set(Token::DirectorOn, 1);
  SetAirspeed(120);
  director.fd_bank_cmd = 5;
  Seconds(1);
  EXPECT_EQ(autoflight.lat_mode, LatMode::Toga);
  EXPECT_EQ(ReadNamed("ap_lat_mode"), 0);
  EXPECT_EQ(director.fd_bank_cmd, 0);
}

TEST_F(Autopilot, LnavNeedsGuidanceAndDropsOutWithoutIt) {
  EngageAt(250, 3000);
  Press(LatMode::Lnav);
  EXPECT_EQ(Armed()[0], 0);
  Press("lnav_hdg", 355);
  Press(LatMode::Lnav);
  Seconds(1);
  EXPECT_EQ(Modes()[0], 6);
  EXPECT_NEAR(lateral.bank_cmd, 10, 1e-9);
  Press("lnav_hdg", 999);
  EXPECT_EQ(Modes()[0], 2);
}

// When time runs faster a frame's aileron is held over the moments after its end, and a new LNAV heading is flown
// from real time's copy after the moment for which the main module worked it out: within the frame, the runs before
// the copy fly the heading before. A heading worked out so far back that real time copied it before the frame's end
// (at 16x the hold's entry, worked out for 62.67 s, comes in the frame held from 63.11 s, past real time's copy at
// 63.0 s) is flown from the frame's start; taken from the frame's own copy step instead, the entry began a third of a
// second late. One with no moment of its own, or with one long past, is flown over the whole frame.
TEST_F(Autopilot, ANewLnavHeadingIsFlownFromRealTimesCopyAfterItsMoment) {
  constexpr double kFrameEndS = 100;  // at step 0 of the cycle
  constexpr double kTickS = 1.0 / kStepsPerCycle;
  struct Case {
    const char* name;
    double moment_s;
    double flown_after_runs;
  };
  constexpr Case kCases[] = {
      {"at the frame's end", kFrameEndS, 6},               // copied at step 6
      {"a tick before", kFrameEndS - kTickS, 6},           // at step 17: copied at step 6
      {"past the copy", kFrameEndS - 8 * kTickS, 0},       // at step 10: copied at step 14, before the frame's end
      {"just before a copy", kFrameEndS - 5 * kTickS, 0},  // at step 13: likewise
      {"long past", kFrameEndS - 3, 0},
      {"none", kNoHeadingMoment, 0},
  };
  for (const Case& c : kCases) {
    ResetControlLawState();
    schedule = {};
    EngageAt(250, 3000);
    Press("lnav_hdg", 355);
    Press(LatMode::Lnav);
    ASSERT_EQ(autoflight.lat_mode, LatMode::Lnav);
    PassFramesTo(2);
    FrameAtRate(16);
    FrameAtRate(16);  // steady: this frame's work is held over the 16 moments from its end
    for (int frame = 0; frame < kStepsPerCycle && std::fmod(schedule.moment, kStepsPerCycle) != 2; ++frame)
      FrameAtRate(16);
    Set(Token::SimSeconds, kFrameEndS);
    WriteNamed("lnav_hdg", 10);
    WriteNamed("lnav_hdg_moment", c.moment_s);
    FrameAtRate(16);
    ASSERT_EQ(std::fmod(schedule.moment, kStepsPerCycle), 0) << c.name;
    EXPECT_EQ(guidance.lnav_hdg_kept, 10) << c.name;
    EXPECT_NEAR(guidance.lnav_hdg_taken_after_runs, c.flown_after_runs, 1e-6) << c.name;
  }
  schedule = {};
}

// A mode that the cycle looks for once a real second, or at a few of its steps, waits as many simulated seconds more
// when time runs faster: then it is looked for in every frame, and comes in the first that allows it. At real time the
// same frame, at none of its steps, leaves it to come later.
struct LookedFor {
  const char* mode;
  void (*make_due)();
  bool (*came)();
};

const LookedFor kLookedFor[] = {
    {"LNAV", [] { autoflight.lat_armed = LatMode::Lnav; }, [] { return autoflight.lat_mode == LatMode::Lnav; }},
    {"VNAV", [] { autoflight.vert_armed = VertMode::VnavSpd; }, [] { return autoflight.vert_armed == VertMode::None; }},
    {"disconnect", [] { WriteNamed("ap_master_disconnect", 1); }, [] { return !autoflight.ap_engaged; }},
};

TEST_F(Autopilot, ModesLookedForOnTheCycleComeInTheFirstFrameWhenTimeRunsFaster) {
  for (const double rate : {1.0, 16.0}) {
    for (const LookedFor& look : kLookedFor) {
      ResetControlLawState();
      EngageAt(250, 3000);
      Press("lnav_hdg", 355);
      PassFramesTo(4);  // the next frame is at step 5, at none of theirs
      look.make_due();
      FrameAtRate(rate);
      EXPECT_EQ(look.came(), rate > 1) << look.mode << " at " << rate << "x";
      Seconds(1);
      EXPECT_TRUE(look.came()) << look.mode << " at " << rate << "x, a second later";
      schedule = {};
    }
  }
}

TEST_F(Autopilot, LevelChangeClimbsCapturesAndDescends) {
  EngageAt(250, 5000);
  SetVerticalSpeed(2000);
  Press(VertMode::FlchSpd);
  EXPECT_EQ(Modes(), (Numbers{2, 4, 5}));
  Fly(250, 8100);
  Seconds(2);
  EXPECT_EQ(Modes(), (Numbers{2, 4, 10}));
  Fly(250, 9400);
  Seconds(1);
  EXPECT_EQ(Modes(), (Numbers{2, 1, 2}));
  EXPECT_EQ(vertical.vs_tgt, 1200);

  SelectAltitude(4000);
  throttles.at_cmd = 1500;
  SetLevers(1500);
  Press(VertMode::FlchSpd);
  EXPECT_EQ(Modes(), (Numbers{2, 4, 9}));
  Seconds(1);
  EXPECT_EQ(Modes(), (Numbers{2, 4, 8}));
  EXPECT_EQ(LastSent(FbwClientEventId::ThrottleSet), 0);
}

TEST_F(Autopilot, VerticalSpeedGivesWayBelowTheMinimumSpeed) {
  SetVerticalSpeed(1000);
  EngageAt(envelope.v_min - 20, 3000);
  EXPECT_EQ(vertical.vs_tgt, 100);
  EXPECT_EQ(ReadNamed("ap_envelope_prot"), 1);
  EXPECT_EQ(Modes()[2], 2);  // the autothrottle has woken up
}

TEST_F(Autopilot, MachWindowFollowsTheClimbAndItsAnnunciationIsSteady) {
  SetMach(0.845);
  SetVerticalSpeed(1000);
  SelectAltitude(39000);
  EngageAt(250, 33000);
  Press(AtKey::Autothrottle);
  EXPECT_EQ(ReadAutopilotMachLock(), 0.84);
  Press(VertMode::Alt);
  for (int step = 0; step < 2; ++step, Steps(1)) EXPECT_EQ(Modes()[2], 3);
  SetVerticalSpeed(-1000);
  Seconds(2);
  EXPECT_EQ(ReadNamed("zx_mach_status"), 0);
  EXPECT_EQ(Modes()[2], 2);
}

class Approach : public AutoflightRig {
 protected:
  Approach() {
    SetGroundSpeed(150);
    SetVerticalSpeed(-750);
    Set(Token::TrackMagRad, Radians(160));
    Set(Token::Nav1SetCourse, 163);
    Set(Token::Nav1Reception, 1000);
    EngageAt(150, 3000);
    Press(AtKey::Autothrottle);
  }
  void DescendTo(double feet) {
    Fly(150, feet);
    Seconds(1);
  }
};

TEST_F(Approach, LandsAndRollsOut) {
  Set(Token::Nav1VerticalNeedle, -60);
  Press(VertMode::GlideSlope);
  EXPECT_EQ(Modes(), (Numbers{7, 2, 2}));
  EXPECT_EQ(ReadAutopilotHeadingLock(), 163);
  Set(Token::Nav1VerticalNeedle, 30);
  Set(Token::Nav1LateralNeedle, 20);
  Seconds(5);
  EXPECT_EQ(Modes(), (Numbers{7, 10, 2}));
  EXPECT_NEAR(autoflight.pitch_cmd, -0.24, 1e-9);
  EXPECT_NEAR(lateral.bank_cmd, -1.2 - 2.6, 1e-9);
  DescendTo(1470);
  EXPECT_EQ(Armed(), (Numbers{8, 0}));
  DescendTo(1440);
  EXPECT_EQ(Armed(), (Numbers{8, 11}));
  DescendTo(79);
  EXPECT_EQ(Modes(), (Numbers{7, 11, 2}));
  EXPECT_EQ(autoflight.pitch_cmd, 0.5);
  DescendTo(59);
  EXPECT_EQ(Modes(), (Numbers{7, 11, 4}));
  DescendTo(kOnWheelsFt);
  EXPECT_EQ(Modes(), (Numbers{8, 11, 0}));
  SetAirspeed(60);
  Seconds(1);
  EXPECT_EQ(Modes(), (Numbers{0, 0, 0}));
  EXPECT_EQ(ReadNamed("ZX_ap_master_l"), 0);
}

// However the speed falls through 60 kt against the schedule, the rollout ends the landing without the warning of a
// disconnect.
TEST_F(Approach, TheRolloutLetsGoWithoutAWarningOnEveryStep) {
  for (int step = 0; step < kStepsPerCycle; ++step) {
    SCOPED_TRACE(step);
    EngageAt(150, 3000);
    Set(Token::Nav1VerticalNeedle, 30);
    Press(VertMode::GlideSlope);
    Seconds(5);
    DescendTo(1440);
    DescendTo(79);
    DescendTo(kOnWheelsFt);
    ASSERT_EQ(Modes()[0], 8);
    SetAirspeed(61);
    Steps(step);
    SetAirspeed(59.7);
    Steps(1);
    EXPECT_EQ(ReadNamed("ZX_ap_master_l"), 0);
    EXPECT_EQ(Modes(), (Numbers{0, 0, 0}));
    EXPECT_EQ(ReadNamed("ap_master_disconnect"), 0);
    Steps(kStepsPerCycle - step - 1);
  }
}

// Far from the station a steep intercept waits for the needle; near it, it is taken at once, but never on the ground
// roll.
TEST_F(Approach, CapturesASteepInterceptBeforeTheNeedleMoves) {
  Set(Token::Nav1LateralNeedle, 127);
  Set(Token::Nav1OffNose, 30);
  Set(Token::Nav1SetCourse, 192);  // 2 degrees from the bearing to the station, 190
  Set(Token::Nav1Range, 30);
  Press(LatMode::Loc);
  EXPECT_EQ(Modes()[0], 2);
  EXPECT_EQ(Armed()[0], 7);

  Set(Token::Nav1Range, 0);
  Seconds(1);
  EXPECT_EQ(Modes()[0], 7);
  EXPECT_EQ(Armed()[0], 0);
  EXPECT_EQ(ReadAutopilotHeadingLock(), 192);

  SetAirspeed(70);
  Press(LatMode::Loc);
  EXPECT_FALSE(autoflight.ap_engaged);
  EXPECT_EQ(ReadNamed("ZX_ap_master_l"), 0);
  EXPECT_EQ(Modes()[0], 0);
}

// Captured on a steep intercept with the needle at its stop, the autopilot holds the track 30 degrees off the bearing
// to the station, here with a bank of 4 degrees for the 2 degrees of track short of it, until the needle comes alive.
// Coming off its stop at 0.29 a run, as on the approach to 28L, the needle is alive from real time's third run over a
// frame's hold on, and those runs fly the needle's law, which holds the wings level while its mean fills: their bank
// command over the hold is 4 x 2 / runs. A long frame reads the needle once: flown on the intercept from that reading,
// it commanded the 4 degrees over the whole of its hold.
struct HostFrame {
  double rate;
  int ticks;
};

class LocalizerOverALongFrame : public Approach, public testing::WithParamInterface<HostFrame> {};

TEST_P(LocalizerOverALongFrame, FliesTheNeedleOffItsStopAsRealTimesRunsDo) {
  constexpr double kNeedleOffItsStop = -126.3;
  constexpr double kNeedlePerRun = 0.29;
  constexpr double kNeedleAlive = 126;
  constexpr double kInterceptBank = 4;
  constexpr double kWithinDeg = 1.5;
  Set(Token::Nav1LateralNeedle, -127);
  Set(Token::Nav1OffNose, 28);     // the station's bearing is 188
  Set(Token::Nav1SetCourse, 190);  // closing on it
  Set(Token::Nav1Range, 0);
  Press(LatMode::Loc);
  ASSERT_EQ(Modes()[0], 7);
  const HostFrame host = GetParam();
  for (int frame = 0; frame < 3; ++frame) FrameAtRate(host.rate, host.ticks);
  ASSERT_NEAR(lateral.bank_cmd, kInterceptBank, 0.01);

  Set(Token::Nav1LateralNeedle, kNeedleOffItsStop);
  FrameAtRate(host.rate, host.ticks);
  const int runs = static_cast<int>(host.rate * host.ticks);
  double real_times = 0;
  for (int run = 0; run < runs; ++run)
    if (std::abs(kNeedleOffItsStop + kNeedlePerRun * run) >= kNeedleAlive) real_times += kInterceptBank / runs;
  EXPECT_NEAR(lateral.bank_cmd, real_times, kWithinDeg);
}

INSTANTIATE_TEST_SUITE_P(Hosts, LocalizerOverALongFrame,
                         testing::Values(HostFrame{1, 1}, HostFrame{16, 1}, HostFrame{4, 3}, HostFrame{2, 6},
                                         HostFrame{1, 6}));

TEST_F(Approach, KeepsItsTrackWhenTheLocalizerFails) {
  Set(Token::Nav1OffNose, 4);
  Press(LatMode::Loc);
  Set(Token::Nav1Reception, 0);
  Seconds(1);
  EXPECT_EQ(ReadAutopilotHeadingLock(), 160);
  EXPECT_EQ(Armed()[0], 7);
}

TEST_F(Approach, IntegratedApproachMakesItsOwnNeedles) {
  WriteNamed("zx_dest_rwy_fac", 90);
  WriteNamed("zx_dest_rwy_trk", 89);
  WriteNamed("zx_dest_rwy_nm", 5);
  WriteNamed("zx_dest_elev", 400);
  Press("zx_fmc_ian_appr", 1);
  DescendTo(1990);
  EXPECT_NEAR(ReadNamed("zx_ian_fac_needle"), -20.94, 0.01);
  EXPECT_NEAR(ReadNamed("zx_ian_gp_needle"), -15, 0.1);
  Press(VertMode::GlideSlope);
  EXPECT_EQ(Modes(), (Numbers{10, 13, 2}));
  DescendTo(30);
  EXPECT_EQ(ReadNamed("ap_envelope_prot"), 1);
}

TEST_F(Approach, GoAroundWithoutV2KeepsASaneTrimSpeed) {
  flaps.flap_lever_index = 6;
  Set(Token::FlapDetentScaled, 14043);
  DescendTo(300);
  Press(AtKey::Toga);
  EXPECT_EQ(Modes(), (Numbers{9, 12, 5}));
  EXPECT_EQ(ReadNamed("zx_thrust_limit"), 1);
  EXPECT_EQ(flight_computers.trim_ref_spd, 150);
}

class Vnav : public AutoflightRig {
 protected:
  Vnav() {
    WriteNamed("lnav_hdg", 0);
    WriteNamed("vnav_fpa", 999);
    WriteNamed("vnav_spd", 280);
    WriteNamed("fms_cross_at_elev", 8000);
    bench.expressions["(A:TOTAL WEIGHT,pounds)"] = 441000;
    SetVerticalSpeed(1500);
    SetGroundSpeed(300);
  }
  void EngageVnavAt(double feet) {
    EngageAt(250, feet);
    Press(VertMode::VnavSpd);
    Seconds(3);
  }
};

// The path that the main module sends on every frame is flown as fresh as at real time at every rate: copied at the
// two steps of the host's ticks alone, at 16x it was kept for 8 s of flight.
TEST_F(Vnav, FliesThePathAsFreshAsAtRealTimeAtEveryRate) {
  constexpr double kFrames = 120;
  constexpr double kNoOlderThanSeconds = 1;
  for (const double rate : {1.0, 4.0, 16.0}) {
    std::vector<double> sent_at;  // the flight's seconds at which each deviation was sent, the deviation its index
    double flown = 0;
    double oldest = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      sent_at.push_back(flown);
      WriteNamed("vnav_vert_dev", frame);
      FrameAtRate(rate);
      flown += rate / kTicksPerSecond;
      const auto kept = static_cast<std::size_t>(guidance.vnav_vert_dev_kept);
      if (frame >= kTicksPerSecond && kept < sent_at.size()) oldest = std::max(oldest, flown - sent_at[kept]);
    }
    RecordProperty(Format("oldest_path_seconds_%gx", rate), Format("%.2f", oldest));
    EXPECT_LE(oldest, kNoOlderThanSeconds) << rate << "x";
  }
}

TEST_F(Vnav, ClimbsAtV2ThenAtItsSpeedAndLevelsAtTheConstraint) {
  airframe.variant_code = 9;
  flaps.flap_lever_index = 7;  // flaps 20
  EngageVnavAt(1000);
  EXPECT_EQ(Modes(), (Numbers{2, 5, 5}));
  EXPECT_EQ(ReadAutopilotAirspeedLock(), 147 + 15);
  Fly(250, 4000);
  Seconds(1);
  EXPECT_EQ(ReadAutopilotAirspeedLock(), 280);
  Fly(250, 7800);
  Seconds(1);
  EXPECT_EQ(Modes(), (Numbers{2, 6, 2}));
  EXPECT_EQ(vertical.vs_tgt, 1.9 * 200 + 300);
}

// The level-off slows the climb, and the capture band (a third of a minute's climb) narrows faster than the aircraft
// closes on the constraint. The level-off still goes on in VNAV PTH; a constraint raised later starts a new climb.
TEST_F(Vnav, ALevelOffUnderWayIsNotTakenForANewClimb) {
  SelectAltitude(19000);
  EngageVnavAt(5000);
  SetVerticalSpeed(2500);
  Fly(280, 7300);
  Seconds(1);
  EXPECT_EQ(Modes()[1], 6);
  SetVerticalSpeed(1500);
  Fly(280, 7400);
  Seconds(2);
  EXPECT_EQ(Modes()[1], 6);

  WriteNamed("fms_cross_at_elev", 12000);
  Seconds(2);
  EXPECT_EQ(Modes()[1], 5);
}

TEST_F(Vnav, SelectsNoSpeedWithoutV2) {
  flaps.flap_lever_index = 6;
  EngageVnavAt(1000);
  EXPECT_EQ(ReadAutopilotAirspeedLock(), 250);
}

TEST_F(Vnav, FollowsTheDescentPath) {
  WriteNamed("vnav_fpa", 2.5);
  EngageVnavAt(15000);
  EXPECT_EQ(Modes()[1], 6);
  EXPECT_NEAR(vertical.vs_tgt, -1325, 1);
  WriteNamed("vnav_vert_dev", 100);
  Seconds(2);
  EXPECT_NEAR(vertical.vs_tgt, -1325 - (800 * 0.25 + 100) * 1.6, 1);
  WriteNamed("vnav_vert_dev", -2000);
  Seconds(2);
  EXPECT_EQ(vertical.vs_tgt, -300);
}

// Down the path the copy of the deviation moves on once a second, and real time takes its change in the one run after
// the copy: a rise of 30 ft asks 30 x 50 x 1.6 = 2400 ft/min more descent of that run, which the target's limit and the
// V/S law's limit on its error (1500 ft/min) cut down to 1500; in the k-th run after it the deviation's sum has grown
// to 30 k ft, and the error is (0.25 x 30 k + 30) x 1.6. A long frame copies the deviation once too, and flies the mean
// of the runs that it stands for: at -1325 ft/min on a 2.5 degree path, over 6 runs -330 ft/min, over 8 -282 and over 3
// -552. Spread evenly over the frame's runs the change was weighed unlimited in each, and the frame pushed over by
// -495, -433 and -884. The frame takes the deviation's sum at its end, which leaves it up to 40 ft/min steeper.
struct LongFrame {
  double rate;
  int ticks;
  double real_times_error_fpm;  // the mean of real time's errors over the runs that the frame stands for
};

class VnavOverALongFrame : public Vnav, public testing::WithParamInterface<LongFrame> {};

TEST_P(VnavOverALongFrame, FliesTheDeviationsChangeAsRealTimesRunsDo) {
  constexpr double kRiseFt = 30;
  constexpr double kWithinFpm = 40;
  WriteNamed("vnav_fpa", 2.5);
  EngageVnavAt(15000);
  SetVerticalSpeed(-1325);
  Seconds(2);
  ASSERT_EQ(Modes()[1], 6);
  ASSERT_NEAR(vertical.vs_err_prev, 0, 1);
  WriteNamed("vnav_vert_dev", kRiseFt);
  FrameAtRate(GetParam().rate, GetParam().ticks);
  ASSERT_EQ(guidance.vnav_vert_dev_kept, kRiseFt);
  EXPECT_NEAR(vertical.vs_err_prev, GetParam().real_times_error_fpm, kWithinFpm);
}

INSTANTIATE_TEST_SUITE_P(Hosts, VnavOverALongFrame,
                         testing::Values(LongFrame{16, 1, -282}, LongFrame{4, 3, -330}, LongFrame{2, 6, -330},
                                         LongFrame{1, 6, -552}));

// On a 2.5 degree path at 300 kt over the ground, -1325 ft/min; at 10100 ft, 15 kt above the VNAV speed with the
// levers closed, the descent shallows by 30 ft/min a knot.
TEST_F(Vnav, ShallowsThePathToSlowDownForTheSpeedLimit) {
  WriteNamed("vnav_fpa", 2.5);
  WriteNamed("vnav_spd", 235);
  SelectAltitude(5000);
  EngageVnavAt(10100);
  EXPECT_EQ(ReadAutopilotAirspeedLock(), 235);
  EXPECT_NEAR(vertical.vs_tgt, -1325 + 30 * 15, 1);
}

// Without the autothrottle nothing would hold the speed in the climb: the altitude is held until it is back.
TEST_F(Vnav, HoldsItsLevelUntilTheAutothrottleCanClimb) {
  EngageVnavAt(8000);
  ASSERT_EQ(Modes()[1], 6);
  Press(AtKey::Disconnect);
  WriteNamed("fms_cross_at_elev", 12000);
  SelectAltitude(12000);
  Seconds(2);
  EXPECT_EQ(Modes()[1], 6);
  Press(AtKey::Disconnect);  // the second press puts out the caution
  EXPECT_EQ(Modes(), (Numbers{2, 5, 5}));
}

// Flown by hand, the pitch bar moves towards TO/GA's pitch at its 0.05 degrees a run, and at real time it goes on so up
// to the run in which VNAV SPD takes over, at the first look past 400 ft. At 16x VNAV is looked for on every frame: the
// frame that climbs through 400 ft, here three quarters of the way through its sixteen runs, goes on towards TO/GA's
// pitch for its first twelve and towards VNAV's, above the bar, for the last four, 0.4 degrees on towards TO/GA's in
// all. A frame still below 400 ft moves it as it always did, and so does real time's run that takes VNAV up, whose
// mean over the last second still leans to TO/GA's pitch.
struct BarOverTheTakeover {
  double rate;
  double climbs_to_ft;
  double moved_runs;  // net runs of the bar's step towards TO/GA's pitch, nose up
};
class PitchBarOverTheTakeover : public AutoflightRig, public testing::WithParamInterface<BarOverTheTakeover> {};

TEST_P(PitchBarOverTheTakeover, FollowsTogaUpToTheRunThatPassesVnavsHeight) {
  constexpr double kBarStep = 0.05;  // degrees a run
  const BarOverTheTakeover frame = GetParam();
  Set(Token::DirectorOn, 1);
  Set(Token::StallMargin, 23000);
  Set(Token::PitchDown, -10);
  ArmAutothrottle();
  ASSERT_EQ(Modes()[1], 12);
  // TO/GA flies 20 kt above the least of V2 and the manoeuvre speed, 160 kt, 10 below the aircraft's, and pulls the
  // bar up; VNAV climbs to 12,000 ft at the window's 250 kt, and lowers it.
  autoflight.v2_spd = 130;
  SetVertArmed(VertMode::VnavSpd);
  WriteNamed("fms_cross_at_elev", 12000);
  director.fd_pitch_filtered = -9.8;  // between TO/GA's pitch and VNAV's
  const auto bar_frame = [this](double rate) {
    FrameAtRate(rate);
    SmoothFlightDirector();
  };
  for (int run = 0; run < kStepsPerCycle; ++run) {
    Fly(170, 376 - (kStepsPerCycle - 1 - run) * 0.1);
    bar_frame(1);
  }
  ASSERT_EQ(Modes()[1], 12);
  const double before = ReadNamed("ZX_FD_Pitch");
  Fly(170, frame.climbs_to_ft);
  bar_frame(frame.rate);
  EXPECT_NEAR(ReadNamed("ZX_FD_Pitch") - before, -frame.moved_runs * kBarStep, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Frames, PitchBarOverTheTakeover,
                         testing::Values(BarOverTheTakeover{16, 408, 12 - 4}, BarOverTheTakeover{16, 398, 16},
                                         BarOverTheTakeover{1, 408, 1}));

// Flown by hand on the VNAV path, the pitch bar's command is worked out at the path's steps, every other one, and the
// bar stands where it is between them: real time's mean over the last second holds the bar itself for half of its
// steps. A long frame works the command out once, and it stands for the path's steps alone. Taken for all of the
// frame's steps, a command half a degree above the bar moved it on by twice as far as real time's bar went over the
// same time: at 1x on 3 frames the bar stood 0.15 degrees ahead of real time's as the climb in the turn rounded off.
struct BarOnThePath {
  double rate;
  int ticks;
};
class PitchBarOnThePath : public AutoflightRig, public testing::WithParamInterface<BarOnThePath> {
 protected:
  static constexpr double kBar = -3;
  static constexpr double kCommand = -3.5;

  // The bar resting on the path's command, for two seconds less `ticks` ticks at real time.
  static void Rest(int ticks = 0) {
    for (int tick = ticks; tick < 2 * kStepsPerCycle; ++tick) {
      director.fd_pitch_tgt = director.fd_pitch_filtered = kBar;
      Frame(1, 1, kBar);
    }
  }
  // One frame that works the path's command out at the path's steps, or on every frame while time runs faster.
  static double Frame(double rate, int ticks, double command) {
    MoveOn(FrameTime{.ticks = ticks, .rate = rate});
    if (rate > 1 || kFollowVnavPathSteps.PassedInFrame() > 0) director.fd_pitch_tgt = command;
    SmoothFlightDirector();
    return ReadNamed("ZX_FD_Pitch");
  }
};

TEST_P(PitchBarOnThePath, StandsBetweenThePathsCommandsAsAtRealTime) {
  const BarOnThePath host = GetParam();
  const int runs = static_cast<int>(host.rate) * host.ticks;
  Set(Token::DirectorOn, 1);
  autoflight.vert_mode = VertMode::VnavPth;
  Rest();
  double real_time = kBar;
  for (int run = 0; run < runs; ++run) real_time = Frame(1, 1, kCommand);
  Rest(runs % kStepsPerCycle);  // back to the same step of the cycle, the last second all at the bar
  const double at_the_host = Frame(host.rate, host.ticks, kCommand);
  // Where a step stands for several runs, the bar's share of it is the bar as the frame began, where real time's went
  // on moving over those runs: a sixth of the way is left to it at 16x.
  EXPECT_NEAR(at_the_host - kBar, real_time - kBar, std::abs(real_time - kBar) / 6)
      << host.rate << "x on " << host.ticks << " ticks";
}

INSTANTIATE_TEST_SUITE_P(Frames, PitchBarOnThePath,
                         testing::Values(BarOnThePath{1, 6}, BarOnThePath{2, 6}, BarOnThePath{4, 3},
                                         BarOnThePath{16, 1}));

TEST_F(Autopilot, FlightDirectorAloneGuidesWithoutTouchingTheControls) {
  Set(Token::DirectorOn, 1);
  Set(Token::StallMargin, 23000);
  ArmAutothrottle();
  EXPECT_EQ(Modes(), (Numbers{9, 12, 0}));
  EXPECT_EQ(director.fd_pitch_tgt, -8);

  Fly(250, 15000);
  Set(Token::DialledHeading, 90);
  Press(LatMode::HdgSel);
  Press(VertMode::FlchSpd);
  EXPECT_EQ(Modes(), (Numbers{3, 4, 4}));
  EXPECT_EQ(director.fd_bank_cmd, -24);
  EXPECT_EQ(autoflight.ap_roll_cmd, 0);
  EXPECT_EQ(pilot.stick_pitch_command, 0);
}

}  // namespace
}  // namespace k40::fbw
