#include "common/config.h"
#include "controls/sounds/announcements.h"
#include "controls/sounds/channels.h"
#include "controls/state/autoflight.h"
#include "controls/state/flight_phase.h"
#include "controls/state/sounds.h"
#include "fmc/performance/tables.h"
#include "fmc/state.h"
#include "platform/aircraft.h"

namespace k40::deck {
namespace {

constexpr RealSeconds kSpokenHoldoff = 3_real_s;
constexpr int kWaitingForV1 = 7;
constexpr double kOnRunwayBelowFt = 25;

bool IsReadyForStart() {
  return !IsEntryDoorOpen() && !IsAnyEngineTurning() && route.stpos != kNoLeg &&
         !HasOpenItem(ChecklistPage::Preflight, 4);
}

bool IsReadyForTaxi() {
  return AreEnginesStarted() && route.stpos != kNoLeg && !HasOpenItem(ChecklistPage::BeforeStart, 8);
}

bool IsReadyForTakeoff() { return !HasOpenItem(ChecklistPage::BeforeTaxi, 5) && IsTaxiingNearRunway(kNearRunwayNm); }

bool IsGainingSpeed(double knots) { return speed_cues.predicted_speed >= flight.indicated_airspeed + knots; }
bool AcceleratesPast(double speed) { return flight.indicated_airspeed > speed && IsGainingSpeed(2); }
bool RollsPast(double speed) { return AcceleratesPast(speed) && flight.radio_altitude < kOnRunwayBelowFt; }
bool HasTakeoffSpeeds() { return perf.vr > 0; }

bool HasPositiveRate() {
  return flight.vert_spd > 100 && flight.radio_altitude > 100 && gear_and_flaps.gear_legs[1] > 0;
}

bool MayRetractFlaps(int speed, double handle_beyond) {
  return flight.radio_altitude > config.AccelHt && flight.indicated_airspeed >= speed - 2 && IsGainingSpeed(1) &&
         ReadToken(Token::FlapDetentScaled) > handle_beyond;
}

constexpr SequenceStep kGroundSteps[] = {
    {1, 2, [] { return IsBoarding() && !IsAnyEngineTurning(); }, "ZXCAS\\ZXK40_PM_ECL_Preflight.wav"},
    {2, 3, IsReadyForStart, "ZXCAS\\ZXK40_PM_ECL_BeforeStart.wav"},
    {3, 4, IsReadyForTaxi, "ZXCAS\\ZXK40_PM_ECL_BeforeTaxi.wav", 30_real_s},
    {4, 5, IsReadyForTakeoff, "ZXCAS\\ZXK40_PM_ECL_BeforeTakeoff.wav"},
    {5, 6, [] { return IsTaxiingNearRunway(kLinedUpNm); }, "ZXCAS\\ZXK40_PF_RunwayVerified.wav"},
};

// Most of these are taken from any earlier mode, so that a flight that skipped some steps still gets the later ones.
constexpr SequenceStep kFlightSteps[] = {
    {0, kWaitingForV1, [] { return RollsPast(77); }, "ZXCAS\\ZXK40_PM_80Kts.wav"},
    {7, 8, [] { return AcceleratesPast(perf.v1); }, "ZXK40 V1.wav", 0_real_s, HasTakeoffSpeeds},
    {7, 9, [] { return RollsPast(perf.vr); }, "ZXCAS\\ZXK40_PM_Rotate.wav", 3_real_s, HasTakeoffSpeeds},
    {9, 10, [] { return AcceleratesPast(perf.v2); }, "ZXCAS\\ZXK40_PM_V2.wav", 3_real_s, HasTakeoffSpeeds},
    {10, 11, HasPositiveRate, "ZXCAS\\ZXK40_PM_PosRate.wav"},
    {0, 12, [] { return MayRetractFlaps(FlapSpeeds().speed_5, 4861); }, "ZXCAS\\ZXK40_PF_Flaps5.wav", 28_real_s},
    {0, 13, [] { return MayRetractFlaps(FlapSpeeds().speed_1, 2340); }, "ZXCAS\\ZXK40_PF_Flaps1.wav", 28_real_s},
    {0, 14, [] { return MayRetractFlaps(FlapSpeeds().speed_up, 0); }, "ZXCAS\\ZXK40_PF_FlapsUp.wav"},
    {0, 15, [] { return vnav.toc || flight.radio_altitude >= 5000; }, "ZXCAS\\ZXK40_PM_ECL_AfterTakeoff.wav"},
    {0, 16, [] { return vnav.tod && flight.radio_altitude < 20000; }, "ZXCAS\\ZXK40_PM_ECL_Descent.wav"},
    {0, 17, [] { return vnav.tod && flight.radio_altitude < 10000; }, "ZXCAS\\ZXK40_PM_ECL_Approach.wav"},
};
constexpr const SequenceStep* kV1Step = &kFlightSteps[1];

}  // namespace

// Of several call-outs that fall due together, the last is spoken. The flight's own calls belong to a speed, a height
// or an event of the aircraft: each is decided on the frame on which it falls due and spoken at once, taking over the
// voice, however fast time runs. The checklist prompts wait until the last call has had its time to be said.
void PlayCrewCallouts() {
  const bool voice_free = !callouts.crew_callout_holdoff.Running();
  const char* callout = nullptr;
  const auto select = [&callout](const char* sound, RealSeconds holdoff) {
    callout = sound;
    callouts.crew_callout_holdoff.Start(holdoff);
  };

  if (const SequenceStep* step = voice_free ? AdvanceSequence(kGroundSteps, callouts.cockpit_callout_mode) : nullptr) {
    select(step->sound, step->holdoff);
  }
  // A long frame may pass several speeds: each is called in it.
  for (int mode = -1; mode != callouts.cockpit_callout_mode;) {
    mode = callouts.cockpit_callout_mode;
    if (const SequenceStep* step = AdvanceSequence(kFlightSteps, callouts.cockpit_callout_mode); step == kV1Step) {
      StartSound(SoundSlot::V1Callout, step->sound);  // the aircraft's own voice, which speaks without the crew too
    } else if (step) {
      select(step->sound, step->holdoff);
    }
  }
  if (voice_free && phase_flags.landing_prompt_state == LandingPrompt::Due) {
    phase_flags.landing_prompt_state = LandingPrompt::Played;
    select("ZXCAS\\ZXK40_PM_ECL_Landing.wav", 1_real_s);
  }
  if (voice_free && sounds.crew_callout_request == CrewCalloutRequest::StartingEngines) {
    sounds.crew_callout_request = CrewCalloutRequest::None;
    select("ZXCAS\\ZXK40_PM_StartingEngs.wav", 3_real_s);
  }

  if (callout && config.PlayTakeoffCalloutSounds && StartSound(SoundSlot::CrewCallout, callout)) {
    callouts.crew_callout_holdoff.Start(kSpokenHoldoff);
  }
}

}  // namespace k40::deck
