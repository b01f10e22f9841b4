/*
 * Draws a page around two independent step counters, one for crew callouts and one for cabin
 * announcements, plus the landing checklist prompts. The draw function first binds the keys, then
 * prints from the same shared config, callouts and phase_flags that the key handlers change. The
 * handlers switch a sequence on or off or push its counter forward by one; the text of what a step
 * waits for comes from the condition functions.
 */
#include "cdu/page.h"
#include "cdu/pages/init/announcement_conditions.h"
#include "controls/state/flight_phase.h"
#include "controls/state/sounds.h"
#include "route/procedures/selection.h"
#include "support/units.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

// Crew and cabin steps are numbered separately, so a value has meaning only against its own
// counter: 11 is the first crew step in flight, while the cabin sequence starts at 5 there.
constexpr int kLastCrewStepOnRunway = 6;
constexpr int kFirstCrewStepAloft = 11;
constexpr int kCrewCompleted = 17;
constexpr int kFirstCabinStepAloft = 5;
constexpr int kCabinCompleted = 15;
constexpr double kDepartureRunwayShownFt = 50000;
constexpr double kLandingRunwayShownNm = 5;

// Switching on restarts the sequence, at 0 on the ground or at 11 in flight so that the ground
// steps are passed over, and switches the landing checklist on too. Switching off leaves the step
// and the checklist as they are.
void ToggleCrewCallouts(Cdu&) {
  config.PlayTakeoffCalloutSounds = !config.PlayTakeoffCalloutSounds;
  if (!config.PlayTakeoffCalloutSounds) return;
  config.LdgChecklist = true;
  callouts.cockpit_callout_mode = flight.on_ground ? 0 : kFirstCrewStepAloft;
}

void ToggleCabinAnnouncements(Cdu&) {
  config.PlayAnnouncements = !config.PlayAnnouncements;
  if (config.PlayAnnouncements) callouts.annuncement_mode = flight.on_ground ? 0 : kFirstCabinStepAloft;
}

// Switching on resets the prompt state, so the checklist starts from None and not from where it
// stood before.
void ToggleLandingChecklist(Cdu&) {
  config.LdgChecklist = !config.LdgChecklist;
  if (config.LdgChecklist) phase_flags.landing_prompt_state = LandingPrompt::None;
}

// Has no upper bound of its own: the R2 binding requires a step below kCrewCompleted, so the last
// accepted press goes from 16 to 17.
void SkipCrewStep(Cdu&) { ++callouts.cockpit_callout_mode; }

void SkipCabinStep(Cdu&) {
  if (callouts.annuncement_mode <= kCabinCompleted) ++callouts.annuncement_mode;
}

void DrawMode(CduScreen& screen, CduKeyCode key, bool on, const std::string& mode) {
  screen.Data(key, on ? mode : "OFF", on ? Green() : White());
}

// Pads the text on the left to 20 characters, so short conditions line up at their right end.
void DrawCondition(CduScreen& screen, int row, const std::string& condition) {
  if (condition.empty()) return;
  screen.Large({117, CduDataY(row)}, "*", Yellow());
  screen.Fitted({128, CduDataY(row)}, Format("%20s", condition.c_str()), Yellow());
}

void DrawCrewCallouts(CduScreen& screen) {
  const int step = callouts.cockpit_callout_mode;
  screen.Small({40, 61}, "ZXCAS");
  screen.Small({175, 61}, step == kCrewCompleted ? "ZXCAS COMPLETED" : "SKIP ZXCAS MODE");
  DrawMode(screen, L2, config.PlayTakeoffCalloutSounds, Format("MODE: %d", step));
  DrawCondition(screen, 2, CrewCalloutCondition());
}

void DrawCabinAnnouncements(CduScreen& screen) {
  const int step = callouts.annuncement_mode;
  screen.Small({40, 117}, "ZXPAS");
  screen.Small({175, 117}, step == kCabinCompleted ? "ZXPAS COMPLETED" : "SKIP ZXPAS MODE");
  DrawMode(screen, L4, config.PlayAnnouncements, Format("ON - MODE: %d ", step));
  if (config.PlayAnnouncements) DrawCondition(screen, 4, CabinAnnouncementCondition());
}

void DrawLandingChecklist(CduScreen& screen) {
  const int step = static_cast<int>(phase_flags.landing_prompt_state);
  screen.Small({40, 145}, "LDG CHECKLIST");
  DrawMode(screen, L5, config.LdgChecklist, Format("ON - MODE: %d", step));
}

// The two distances share a line; the departure runway has it first.
std::string RunwayDistanceText() {
  // One counter still in its early steps is enough.
  const bool departing =
      callouts.annuncement_mode <= kFirstCabinStepAloft || callouts.cockpit_callout_mode <= kLastCrewStepOnRunway;
  if (const RunwayRecord* runway = DepartureRunway(); runway && departing && config.PlayAnnouncements) {
    const double feet = NmToRunway(*runway) * kFeetPerNm;
    // A departure runway too far away falls through to the landing test: 2 NM shows as about 12150
    // ft, but 10 NM is over 60000 ft and is passed over.
    if (feet < kDepartureRunwayShownFt) return Format("DIST FROM RWY %s %.0f FT", runway->designator.c_str(), feet);
  }
  if (const RunwayRecord* runway = DestinationRunway(); runway && config.LdgChecklist) {
    const double nm = NmToRunway(*runway);
    // Rounded to whole miles, so 4.6 NM reads 5 and anything under half a mile reads 0.
    if (nm < kLandingRunwayShownNm) return Format("Dist From Rwy %s %.0f Nm", runway->designator.c_str(), nm);
  }
  return "";
}

}  // namespace

void DrawAnnouncementStatusPage(CduScreen& screen) {
  screen.OnKeys({
      {L2, ToggleCrewCallouts},
      {L4, ToggleCabinAnnouncements},
      {L5, ToggleLandingChecklist},
      {R2, SkipCrewStep, config.PlayTakeoffCalloutSounds && callouts.cockpit_callout_mode < kCrewCompleted},
      {R4, SkipCabinStep, config.PlayAnnouncements},
  });

  screen.Large({100, 30}, "ANNOUNCEMENT STATUS");
  screen.PageNumber(1, 1, {225, 30});
  screen.Large({90, 48}, "* Req'd to Advance Mode", Yellow());
  DrawCrewCallouts(screen);
  screen.Large({90, 96}, RunwayDistanceText());
  DrawCabinAnnouncements(screen);
  DrawLandingChecklist(screen);
  screen.Prompt(L6, "<INDEX", OpenCduPage<CduPageId::InitRefIndex>);
}

}  // namespace k40::deck
