/*
 * Turns the text of a key event's name into its enumerator by searching a table fixed at compile
 * time. The table is written by hand: an enumerator that is not listed in it still works as an
 * event but cannot be found by name.
 */
#include "host/events/key_names.h"

#include <utility>

#include "support/text.h"

namespace k40::sim {
namespace {

// Makes the text and the enumerator from one word, so the two cannot drift apart: `KEY(ApKey)`
// becomes the pair of "ApKey" and `KeyEvent::ApKey`. A misspelt entry does not compile, whereas a
// forgotten one goes unnoticed until its name is looked up.
#define KEY(name) std::pair(#name, KeyEvent::name)

// clang-format off
constexpr std::pair<const char*, KeyEvent> kKeyNames[] = {
    KEY(DoorPrefix), KEY(PickDoor0), KEY(PickDoor1), KEY(PickDoor2), KEY(PickDoor3), KEY(FlipStrobe),
    KEY(StrobeDark), KEY(PutStrobe), KEY(FlipBeacon), KEY(FlipTaxiLight), KEY(FlipNavLight), KEY(FlipLogoLight),
    KEY(FlipWingLight), KEY(LandingLampsLit), KEY(LandingLampsDark), KEY(CockpitLampsLit), KEY(FlipBattery),
    KEY(FlipProbeHeat), KEY(FlipDirector), KEY(FreezeTime), KEY(TimeFaster), KEY(TimeSlower), KEY(PutUtcHour),
    KEY(PutUtcMinute), KEY(FlipGearLever), KEY(LowerGear), KEY(FlipParkBrake), KEY(AutobrakeMore),
    KEY(AutobrakeLess), KEY(SpeedbrakeOut), KEY(SpeedbrakeIn), KEY(SpeedbrakeArm), KEY(SpeedbrakeDisarm),
    KEY(PutBothLevers), KEY(FuelOpen1), KEY(FuelOpen2), KEY(FuelOpenBoth), KEY(FuelShut1), KEY(FuelShut2),
    KEY(FuelShutBoth), KEY(FlipCrank1), KEY(FlipCrank2), KEY(StartAllEngines), KEY(Feed1Off), KEY(Feed1Left),
    KEY(Feed1Right), KEY(Feed1Centre), KEY(Feed2Off), KEY(Feed2Left), KEY(Feed2Right), KEY(Feed2Centre),
    KEY(FireBottle), KEY(DialSpeed), KEY(DialHeading), KEY(DialAltitude), KEY(DialAltitudeUp), KEY(DialAltitudeDown),
    KEY(DialClimbRate), KEY(DialClimbRateUp), KEY(DialClimbRateDown), KEY(DialMach), KEY(DialMachUp),
    KEY(DialMachDown), KEY(PutBaro), KEY(BaroUp), KEY(BaroDown), KEY(MinimumsUp), KEY(MinimumsDown), KEY(TuneNav1),
    KEY(TuneNav2), KEY(PutCourse1), KEY(PutCourse2), KEY(TuneAdf1), KEY(TuneAdf2), KEY(PutVhfActive1),
    KEY(PutVhfStandby1), KEY(PutVhfStandby2), KEY(SwapVhf1), KEY(SwapVhf2), KEY(TalkOnVhf1), KEY(TalkOnVhf2),
    KEY(HfPageKey), KEY(PutSquawk), KEY(HearNav1), KEY(HearNav2), KEY(HearAdf1), KEY(HearAdf2), KEY(HearMarker),
    KEY(FlipWindowA), KEY(FlipWindowB), KEY(ApKey), KEY(ApOffKey), KEY(ApOnKey), KEY(ApproachKey),
    KEY(HeadingHoldKey), KEY(AltitudeHoldKey), KEY(AtKey), KEY(AtArmKey), KEY(HostSpeedOn), KEY(HostSpeedOff),
    KEY(HostMachOn), KEY(HostMachOff), KEY(NoteHeadingHold), KEY(NoteHeadingSelect), KEY(NoteAltitudeMode),
    KEY(FlchKey), KEY(LocKey), KEY(VnavKey), KEY(LnavKey), KEY(HeadingSelectKey), KEY(VsKey), KEY(VsFpaKey),
    KEY(HdgTrkKey), KEY(GoAroundKey), KEY(AtDropKey), KEY(IasMachKey), KEY(SpeedPushKey), KEY(BankLimitMore),
    KEY(BankLimitLess), KEY(ClimbConKey), KEY(BeforeJump), KEY(AfterJumpA), KEY(AfterJumpB), KEY(HostApTrigger),
    KEY(HostApAnswer), KEY(HeldSwitch), KEY(HeldSwitchPoke),
};
// clang-format on

#undef KEY

}  // namespace

// Walks the table from the start, so its order matters only for speed as long as no name is listed
// twice.
std::optional<KeyEvent> KeyEventNamed(std::string_view name) {
  for (const auto& [known, event] : kKeyNames) {
    // The whole name has to match: "apkey" finds `ApKey`, but "ap" finds nothing.
    if (EqualsIgnoringCase(known, name)) return event;
  }
  // An unknown name gives an empty result, not some default event, so the caller has to test it
  // before use.
  return std::nullopt;
}

}  // namespace k40::sim
