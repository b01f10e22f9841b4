/*
 * Turns clicks of the panel's knobs into new selections. TakeTurn uses up a click, the Next
 * functions work out the value that follows the host's present one, and Dial sends it back as a
 * key event; the flight path angle and the bank limit are kept in mcp instead. The speed, heading
 * and altitude knobs share one click count, mcp.knob_count, which UpdateMcpInputs clears before it
 * reads them.
 */
#include "fbw/autoflight/mcp/knobs.h"

#include <cmath>
#include <optional>

#include "fbw/autoflight/state.h"
#include "fbw/readers.h"
#include "interface/glareshield.h"
#include "platform/key_events.h"
#include "support/numbers.h"

namespace k40::fbw {
namespace {

enum class Turn { Down = 1, Up = 2 };

// Clicks in one half second beyond which a knob takes large steps.
constexpr int kFastSpeedClicks = 3;
constexpr int kFastHeadingClicks = 2;
constexpr int kFastAltitudeClicks = 3;

std::optional<Turn> TakeTurn(const NamedVariable& name) {
  const double click = ReadNamed(name);
  if (click != 1 && click != 2) return std::nullopt;
  WriteNamed(name, 0);
  return click == 1 ? Turn::Down : Turn::Up;
}

// Counts the click.
bool TurnsFast(int clicks) { return ++mcp.knob_count > clicks; }

int LargeStepDown(int value, int step) { return value - (value % step + step); }
// A value already on a multiple moves a whole step: with a step of 10, both 250 and 253 go to 260.
int LargeStepUp(int value, int step) { return value + (step - value % step); }

void Dial(KeyEvent window, std::optional<int> value) {
  if (value) SendKeyEvent(window, *value);
}

std::optional<int> NextSpeed(int knots, Turn turn, bool fast) {
  if (turn == Turn::Down) {
    if (fast && knots >= 105) return LargeStepDown(knots, 10);
    if (!fast && knots >= 101) return knots - 1;
  } else {
    if (fast && knots <= 120) return LargeStepUp(knots, 10) + 10;
    if (fast && knots <= 394) return LargeStepUp(knots, 10);
    if (!fast && knots <= 398) return knots + 1;
  }
  return std::nullopt;
}

int NextHeading(int heading, Turn turn, bool fast) {
  if (turn == Turn::Down) {
    if (fast) return heading > 5 ? LargeStepDown(heading, 5) : 360;
    return heading > 1 ? heading - 1 : 360;
  }
  if (fast) return heading < 355 ? LargeStepUp(heading, 5) : 0;
  return heading < 359 ? heading + 1 : 0;
}

// A fast turn too near the end for a large step falls through to the small one: from 400 ft down
// it gives 300. Nothing is returned where no step fits, and Dial then sends nothing.
std::optional<int> NextAltitudeAuto(int feet, Turn turn, bool fast) {
  if (turn == Turn::Down) {
    if (fast && feet >= 500) return LargeStepDown(feet, 500);
    if (feet >= 100) return feet - 100;
  } else {
    if (fast && feet <= 49500) return LargeStepUp(feet, 500);
    if (feet <= 49900) return feet + 100;
  }
  return std::nullopt;
}

std::optional<int> NextThousandFeet(int feet, Turn turn) {
  // A value between thousands first drops to the one below: 10500 gives 10000, and the next click
  // 9000.
  if (turn == Turn::Down && feet >= 1000) return feet % 1000 > 0 ? feet - feet % 1000 : feet - 1000;
  if (turn == Turn::Up && feet <= 49900) return LargeStepUp(feet, 1000);
  return std::nullopt;
}

double AutomaticBankLimit() {
  if (ReadHeightOverGroundFeet() < 75) return 8;
  const double true_airspeed = ReadTrueAirspeed();
  if (true_airspeed < 332) return 24;
  return true_airspeed < 381 ? 19 : 14;
}

}  // namespace

void ReadVerticalSpeedWheel() {
  constexpr double kSteepestFpa = 9.9;
  const auto turn = TakeTurn(kVsTrimwheelClicked);
  if (!turn) return;
  const int direction = turn == Turn::Up ? 1 : -1;
  const int selected = Truncate(ReadAutopilotVerticalHold());
  const bool has_room = turn == Turn::Up ? selected < 6000 : selected > -8000;
  if (!mcp.fpa_select && has_room) return SendKeyEvent(KeyEvent::DialClimbRate, selected + 100 * direction);
  mcp.fpa_tgt = LimitMagnitude(mcp.fpa_tgt + 0.1 * direction, kSteepestFpa);
}

void ReadSpeedKnob() {
  const auto turn = TakeTurn(kSpeedKnobClicked);
  // The click is already used up here, so one made in VNAV without speed intervention is not
  // replayed once intervention begins.
  if (!turn || (InVnav() && !mcp.spd_intv)) return;
  const bool fast = TurnsFast(kFastSpeedClicks);
  if (!mcp.mach_select) return Dial(KeyEvent::DialSpeed, NextSpeed(Truncate(ReadAutopilotAirspeedLock()), *turn, fast));
  if (turn == Turn::Down && ReadAutopilotMachLock() > 0.4) SendKeyEvent(KeyEvent::DialMachDown);
  if (turn == Turn::Up && ReadAutopilotMachLock() < 0.95) SendKeyEvent(KeyEvent::DialMachUp);
}

void ReadBankLimitKnob() {
  constexpr double kLimits[kHighestBankLimitPosition] = {10, 15, 19, 24, 28};
  const int position = std::min(Truncate(ReadNamed(kBnkLimitKnob)), kHighestBankLimitPosition);
  // Worked out anew on each call, so that in AUTO the limit follows height and true airspeed.
  if (position == 0) mcp.bank_limit = AutomaticBankLimit();
  if (position > 0) mcp.bank_limit = kLimits[position - 1];
}

void ReadHeadingKnob() {
  const auto turn = TakeTurn(kHeadingKnobClicked);
  if (!turn) return;
  Dial(KeyEvent::DialHeading, NextHeading(Truncate(ReadAutopilotHeadingLock()), *turn, TurnsFast(kFastHeadingClicks)));
}

void ReadAltitudeKnob() {
  const auto turn = TakeTurn(kAltitudeKnobClicked);
  if (!turn) return;
  // Rounded, since a reference of 9999.9 cut to 9999 would step up to 10000 and the click would
  // seem lost; as 10000 it goes on to 11000.
  const int selected = Round(ReadAutopilotAltitudeLock());
  if (ReadNamed(kAltAutoKnob) == 0) {
    Dial(KeyEvent::DialAltitude, NextAltitudeAuto(selected, *turn, TurnsFast(kFastAltitudeClicks)));
  } else {
    Dial(KeyEvent::DialAltitude, NextThousandFeet(selected, *turn));
  }
  mcp.altsel_timer.Reset();
}

void SelectPresentVerticalSpeed() {
  // The floor rounds descents properly too: -1260 gives -12.1, then -13, so -1300, where cutting
  // towards zero would give -1200.
  SendKeyEvent(KeyEvent::DialClimbRate, Truncate(std::floor(ReadVerticalSpeedFpm() / 100 + 0.5) * 100));
}

}  // namespace k40::fbw
