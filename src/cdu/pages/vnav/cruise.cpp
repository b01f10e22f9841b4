#include <algorithm>

#include "cdu/page.h"
#include "cdu/pages/vnav/vnav.h"
#include "cdu/performance_state.h"
#include "fmc/estimates.h"
#include "fmc/performance/altitudes.h"
#include "fmc/performance/econ_speeds.h"
#include "fmc/performance/profiles.h"
#include "route/pending_performance.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

constexpr int kSlowestCruiseKt = 100;
constexpr int kFastestCruiseKt = 400;
constexpr double kSlowestCruiseMach = 0.1;
constexpr double kFastestCruiseMach = 0.999;
constexpr double kOnGroundUpToFt = 20;
constexpr double kUnderWayKt = 60;
// The top of descent takes the step point's line within either distance.
constexpr double kTopOfDescentNearNm = 200;
constexpr double kDestinationNearNm = 500;

bool HasCrewSpeed() { return vnav_entries.cruise_ias_entered || vnav_entries.cruise_mach_entered; }
bool IsOffEcon() { return HasCrewSpeed() || vnav_entries.lrc_selected; }

// The schedule that a new speed goes into. Call it before changing the choices that ERASE is to bring back.
SpeedSchedule& BeginSpeedChange() {
  ModifyActiveRoute();
  return HasActiveRoute() ? mod_speeds : speeds;
}

void EnterCruiseAltitude(Cdu& cdu) {
  if (LeadingNumber(cdu.scratchpad) >= kAltitudeCapabilityFt) return RejectEntry(cdu, Message::CruiseAltitudeHelp);
  EnterVnavCruiseAltitude(cdu, kLowestCruiseAltFt, Message::CruiseAltitudeHelp);
}

void EnterCruiseSpeed(Cdu& cdu) {
  if (cdu.scratchpad.empty()) return;
  if (LeadingNumber(cdu.scratchpad) < 1) {
    const auto mach = TakeNumber(cdu, kSlowestCruiseMach, kFastestCruiseMach, Message::SpeedHelp);
    if (!mach) return;
    BeginSpeedChange().cruise_mach = *mach;
    vnav_entries.cruise_mach_entered = true;
  } else if (const auto knots = TakeInt(cdu, kSlowestCruiseKt, kFastestCruiseKt, Message::EntryNotAllowed)) {
    BeginSpeedChange().cruise_ias = *knots;
    vnav_entries.cruise_ias_entered = true;
    vnav_entries.cruise_mach_entered = false;
    vnav_entries.lrc_selected = false;
  }
}

void SelectComputedSpeed(bool long_range) {
  SpeedSchedule& schedule = BeginSpeedChange();
  vnav_entries.lrc_selected = long_range;  // decides which Mach is computed
  schedule.cruise_mach = EconMachByWeightAltitude(perf.cost_index, perf.cruise_alt);
  mod_speeds.cruise_ias = 0;  // EXEC would prefer it to the Mach
  vnav_entries.cruise_ias_entered = false;
  vnav_entries.cruise_mach_entered = false;
}

void EnterStepSizeOnGround(Cdu& cdu) {
  if (flight.radio_altitude > kOnGroundUpToFt) return;
  if (TakeDelete(cdu)) {
    perf.fms_step_size = kStepSizeIcao;
    return;
  }
  EnterStepSize(cdu);
  cdu.ClearEntry();
}

void SetStepTo(int feet) {
  pending_entries.pending_step_to_alt = HasActiveRoute() ? feet : 0;
  if (!HasActiveRoute()) perf.fms_step_to_alt = feet;
  ModifyActiveRoute();
}

void DeleteStepTo(Cdu& cdu) {
  if (perf.fms_step_to_alt == 0) return RejectEntry(cdu, Message::InvalidDelete, "INVALID DELETE");
  pending_entries.modified_step_size = 0;
  if (!HasActiveRoute()) perf.fms_step_size = 0;
  SetStepTo(0);
  cdu.ClearMessage();
}

void EnterStepTo(Cdu& cdu) {
  if (cdu.DeleteRequested()) DeleteStepTo(cdu);
  if (cdu.scratchpad.empty()) return;
  const int feet = AltitudeFromEntry(cdu.TakeEntry());
  if (feet > MaxAltitude() * 100) return RejectEntry(cdu, Message::StepAboveMaxAltitude);
  SetStepTo(std::max(feet, 0));
}

// Switched on, an option acts again at the next top of descent.
void ToggleOption(bool& option, bool& done) {
  option = !option;
  if (option) done = false;
}

void DrawOption(CduScreen& screen, CduKeyCode key, std::string_view label, bool on) {
  screen.Label(key, label);
  screen.Data(key, on ? "ARMED" : "OFF", on ? Green() : White());
}

void DrawCruiseSpeed(CduScreen& screen) {
  constexpr Point kAt{35, 76};
  screen.Label(L2, vnav_entries.lrc_selected ? "LRC SPD" : HasCrewSpeed() ? "SEL SPD" : "ECON SPD");
  screen.EntryBox({34, 74, 35, 12});
  const bool executed = route.fms_fpln_active == RouteState::Active;
  if (vnav_entries.cruise_ias_entered) {
    if (IsRouteModified() && mod_speeds.cruise_ias > 0) return screen.Inverse(kAt, Format("%d", mod_speeds.cruise_ias));
    return screen.Large(kAt, Format("%d", speeds.cruise_ias), executed ? VnavSpeedColor(speeds.cruise_ias) : White());
  }
  if (IsRouteModified() && mod_speeds.cruise_mach > 0) return screen.Inverse(kAt, VnavMachText(mod_speeds.cruise_mach));
  if (!HasActiveRoute() && speeds.cruise_mach <= 0) return screen.Large(kAt, "---");
  screen.Large(kAt, VnavMachText(speeds.cruise_mach), executed ? VnavMachColor(speeds.cruise_mach) : White());
}

void DrawStepTo(CduScreen& screen) {
  const auto text = [](int feet) { return feet == 0 ? "-----" : Format("FL%d", feet / 100); };
  screen.Label(R1, "STEP TO");
  screen.EntryBox({215, 46, 35, 12});
  if (IsRouteModified()) return screen.Inverse({216, 48}, text(pending_entries.pending_step_to_alt));
  screen.Large({216, 48}, text(perf.fms_step_to_alt));
}

void DrawTimeAndDistance(CduScreen& screen, double distance_nm, char zone_letter) {
  const Eta eta = EtaAlongRoute(distance_nm);
  const std::string text = Format("%02d%02d%c/%.0f", eta.hour, eta.minute, zone_letter, distance_nm);
  screen.canvas.Text(text, {240, 76}, Bold(10), Align::Right);
  screen.Small({240, 78}, "NM");
}

// The top of descent when it is near, until then the step point.
void DrawNextLevelChange(CduScreen& screen) {
  const bool descent_is_near = progress.dist_to_tod < kTopOfDescentNearNm || progress.dist_to_dest < kDestinationNearNm;
  if (vnav.toc && !vnav.tod && descent_is_near) {
    screen.Label(R2, "TO T/D");
    return DrawTimeAndDistance(screen, progress.dist_to_tod, 'Z');
  }
  screen.Label(R2, "AT");
  if (progress.step_climb_passed) return screen.Data(R2, "NOW");
  if (progress.dist_to_step > 0) return DrawTimeAndDistance(screen, progress.dist_to_step, 'z');
  if (!vnav.tod) screen.Data(R2, "NONE");
}

void DrawDestination(CduScreen& screen) {
  if (route.stpos == kNoLeg || flight.ground_speed <= kUnderWayKt) return;
  const Eta eta = EtaAlongRoute(progress.dist_to_dest);
  screen.Small({185, 91}, Format("%4s", ActiveLeg(FpCnt()).id.c_str()));
  screen.Label(R3, "ETA/FUEL");
  screen.Data(R3, eta.Text() + "/" + CduWeightText(FuelAtDistance(progress.dist_to_dest)));
}

int StepSizeFeet() {
  if (perf.fms_step_size == kStepSizeIcao) return kIcaoStepFt;
  if (perf.fms_step_size == kStepSizeRvsm) return kRvsmStepFt;
  return Truncate(perf.fms_step_size);
}

void DrawFlightLevels(CduScreen& screen) {
  const double maximum = MaxAltitude();
  const double optimum = std::min(OptimumAltitude(flight.gross_weight), maximum);
  screen.Small({147, 119}, "OPT");
  screen.Large({140, 132}, Format("FL%.0f", optimum));
  screen.Small({185, 119}, "MAX");
  screen.Large({178, 132}, Format("FL%.0f", maximum));
  screen.Label(R4, "RECMD");
  if (perf.cruise_alt < kLowestCruiseAltFt) return;
  screen.Data(R4, Format("FL%.0f", RecommendedAltitude(StepSizeFeet(), optimum, maximum, perf.cruise_alt)));
}

void TakeKeys(CduScreen& screen) {
  const CduAction toggle_pause = [](Cdu&) { ToggleOption(config.PauseAtTod, progress.tod_pause_done); };
  screen.OnKeys({
      {L1, EnterCruiseAltitude},
      {L2, EnterCruiseSpeed},
      {L4, EnterStepSizeOnGround},
      {L5, [](Cdu&) { SelectComputedSpeed(false); }},
      {L6, IsRouteModified() ? EraseModification : toggle_pause, IsRouteModified() || config.ArmPauseAtTod},
      {R1, EnterStepTo},
      {R5, [](Cdu&) { ToggleOption(config.Set1xAtTod, progress.tod_rate_done); }, config.Arm1xAtTod},
      {R6, [](Cdu&) { SelectComputedSpeed(true); }, !vnav_entries.lrc_selected},
  });
  // These two act even while they look inactive.
  screen.Offer(L5, IsOffEcon());
  screen.Offer(R1, !vnav.tod);
}

}  // namespace

void DrawVnavCruisePage(CduScreen& screen) {
  if (screen.cdu.side == Side::Capt) screen.MoveFocus();
  TakeKeys(screen);

  DrawVnavTitle(screen, perf.cruise_alt >= kLowestCruiseAltFt ? "ECON" : "", "CRZ");
  DrawVnavCruiseAltitude(screen);
  DrawCruiseSpeed(screen);
  screen.Label(L3, "N1");
  screen.Data(L3, "86.1%", Cyan());
  screen.Label(L4, "STEP");
  screen.EntryBox({34, 130, 28, 12});
  screen.StepSize({34, 132});
  DrawStepTo(screen);
  DrawNextLevelChange(screen);
  DrawDestination(screen);
  DrawFlightLevels(screen);

  screen.Large({34, 140}, "------------------------------------");
  if (IsOffEcon()) screen.Data(L5, "<ECON");
  if (config.Arm1xAtTod) DrawOption(screen, R5, "1X @ TOD", config.Set1xAtTod);
  if (IsRouteModified()) {
    screen.Data(L6, "<ERASE");
  } else if (config.ArmPauseAtTod) {
    DrawOption(screen, L6, "PAUSE @ TOD", config.PauseAtTod);
  }
  if (!vnav_entries.lrc_selected) screen.Data(R6, "LRC>");
}

}  // namespace k40::deck
