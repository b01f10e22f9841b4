#include "cdu/pages/vnav/vnav.h"

#include <algorithm>

#include "cdu/page.h"
#include "controls/state/autoflight.h"
#include "fmc/performance/profiles.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;

constexpr int kVnavPages = 3;
constexpr int kSlowestKt = 50;
constexpr int kFastestKt = 500;
constexpr double kSlowestMach = 0.4;
constexpr double kLowestSpeedLimitFt = 1000;

Color TargetColor(bool is_target) { return is_target ? Magenta() : White(); }

}  // namespace

void DrawVnavPage(CduScreen& screen) {
  int& page = screen.cdu.fms_vnav_page;
  screen.StepPage(page, kVnavPages);
  screen.PageNumber(page, kVnavPages);
  switch (page) {
    case kVnavClimbPage: return DrawVnavClimbPage(screen);
    case kVnavCruisePage: return DrawVnavCruisePage(screen);
    default: return DrawVnavDescentPage(screen);
  }
}

// ACT and the speed word stand a little left of where the other pages put their route-state words: at 110 and 130
// the display font runs ACT into ECON.
void DrawVnavTitle(CduScreen& screen, std::string_view speed_word, std::string_view phase) {
  screen.RouteStateWord({104, 25});
  screen.Large({128, 25}, speed_word);
  screen.Large({162, 25}, phase);
}

void EnterVnavCruiseAltitude(Cdu& cdu, int lowest_ft, Message help) {
  if (cdu.scratchpad.empty()) return;
  const auto feet = TakeAltitude(cdu, lowest_ft, Truncate(kAltitudeCapabilityFt), help);
  if (!feet) return;
  ChangeCruiseAltitude(*feet);
  pending_entries.plan_cruise_alt = *feet;
  ModifyActiveRoute();
}

void DrawVnavCruiseAltitude(CduScreen& screen) {
  screen.Label(L1, "CRZ ALT");
  screen.EntryBox({34, 46, 35, 12});
  const bool pending = pending_entries.plan_cruise_alt >= kLowestCruiseAltFt;
  const int feet = pending ? pending_entries.plan_cruise_alt : perf.cruise_alt;
  if (feet == 0) return screen.Cells({36, 48}, 5);
  if (pending && IsRouteModified()) return screen.Inverse({35, 48}, CduAltitudeText(feet, 5));
  screen.Large({35, 48}, CduAltitudeText(feet, 5), VnavAltitudeColor(feet));
}

Color VnavSpeedColor(double knots) {
  return TargetColor(vnav.vnav_spd_mode == VnavSpeedMode::Knots && vnav.vnav_target_speed == knots);
}

Color VnavMachColor(double mach) {
  return TargetColor(vnav.vnav_spd_mode == VnavSpeedMode::Mach && vnav.vnav_target_mach == mach);
}

Color VnavAltitudeColor(double feet) { return TargetColor(feet == vnav.cross_at_elev); }

std::string VnavMachText(double mach) {
  constexpr double kRoundingError = 1e-9;  // or a typed .57 would read .569
  return Format(".%03d", Truncate(mach * 1000 + kRoundingError));
}

std::optional<SpeedAndMach> TakeSpeedAndMach(Cdu& cdu, double fastest_mach) {
  if (cdu.scratchpad.empty()) return std::nullopt;
  const SlashEntry entry = SplitAtSlash(cdu.scratchpad);
  const SpeedAndMach speed{LeadingInt(entry.left), LeadingNumber(entry.right)};
  const bool knots_fit = entry.left.empty() || (speed.knots >= kSlowestKt && speed.knots <= kFastestKt);
  const bool mach_fits = !entry.has_slash || (speed.mach >= kSlowestMach && speed.mach <= fastest_mach);
  if (!knots_fit || !mach_fits) {
    RejectEntry(cdu, Message::EntryNotAllowed);
    return std::nullopt;
  }
  cdu.ClearEntry();
  return speed;
}

void DrawSpeedAndMach(CduScreen& screen, SpeedAndMach active, SpeedAndMach pending, bool crew_selected) {
  constexpr Point kKnotsAt{35, 76};
  constexpr Point kMachAt{60, 76};
  screen.Label(L2, crew_selected ? "  SEL SPD" : "ECON SPD");
  screen.EntryBox({34, 74, 55, 12});
  if (!HasActiveRoute()) return screen.Large(kKnotsAt, Format("%3d/", active.knots) + VnavMachText(active.mach));

  if (pending.knots > 0) {
    screen.Inverse(kKnotsAt, Format("%3d", pending.knots));
  } else {
    screen.Large(kKnotsAt, Format("%3d", active.knots), VnavSpeedColor(active.knots));
  }
  screen.Large({54, 76}, "/");
  if (pending.mach > 0) return screen.Inverse(kMachAt, VnavMachText(pending.mach));
  screen.Large(kMachAt, VnavMachText(active.mach), VnavMachColor(active.mach));
}

void EnterSpeedLimit(Cdu& cdu, double& knots, double& feet) {
  if (cdu.scratchpad.empty()) return;
  const SlashEntry entry = SplitAtSlash(cdu.scratchpad);
  const int speed = LeadingInt(entry.left);
  const double altitude = LeadingNumber(entry.right);
  if (entry.left.size() < 3 || speed < kSlowestKt || altitude < kLowestSpeedLimitFt) {
    return RejectEntry(cdu, Message::EntryNotAllowed);
  }
  knots = speed;
  feet = altitude;
  cdu.ClearEntry();
}

void EnterOrDeleteSpeedLimit(Cdu& cdu, double& knots, double& feet) {
  if (!TakeDelete(cdu)) return EnterSpeedLimit(cdu, knots, feet);
  knots = 0;
  feet = 0;
}

double FlownTransitionSpeed(double limit_knots) { return std::max(speed_cues.weight_speed_floor, limit_knots); }

void DrawSpeedTransition(CduScreen& screen, double knots, double feet, bool in_force) {
  screen.Label(L3, "SPD TRANS");
  if (feet < kLowestSpeedLimitFt || knots <= kSlowestKt) return;
  const bool dialled = host_ap.ap_spdbug == knots;
  screen.Data(L3, Format("%3.0f", knots), TargetColor(dialled));
  screen.Large({53, 104}, "/");
  screen.Fitted({60, 104}, Format("%.0f", feet), TargetColor(dialled && in_force));
}

void DrawSpeedRestriction(CduScreen& screen, double knots, double feet) {
  screen.Label(L4, "SPD RESTR");
  screen.EntryBox({34, 130, 60, 12});
  const bool is_set = feet > kLowestSpeedLimitFt && knots > kSlowestKt;
  screen.Large({35, 132}, is_set ? Format("%3.0f", knots) : "---", is_set ? VnavSpeedColor(knots) : White());
  screen.Fitted({54, 132}, is_set ? Format("/%-5.0f", feet) : "/-----");
}

}  // namespace k40::deck
