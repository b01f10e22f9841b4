/*
 * Passes the user's viewpoint on to the rest of the flight deck: the pointer file, the view code,
 * the eye's offset from the aircraft, and which group of sounds is heard. The cursor and the
 * volumes are compared with what was last applied and touched only on a change, while the eye
 * offset is smoothed from one call to the next.
 */
#include "fbw/systems/view.h"

#include <algorithm>
#include <cmath>

#include "fbw/cycle.h"
#include "fbw/host_link.h"
#include "fbw/readers.h"
#include "fbw/sounds/sound_effects.h"
#include "fbw/state/airframe_variables.h"
#include "fbw/state/input_variables.h"
#include "fbw/systems/eye_point.h"
#include "platform/gauge.h"
#include "support/files.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

// By the value of ZX_Cursor; 0 is the host's own.
constexpr const char* kCursorFiles[] = {nullptr, "Cursors\\ZXK40_CAPT_Cursor.cur", "Cursors\\ZXK40_FO_Cursor.cur"};
int cursor_mode = 0;

SlotRingAverage view_offset_samples;
double view_ahead_ft = 0;
[[maybe_unused]] const bool kept = start_values.Keep(cursor_mode, view_offset_samples, view_ahead_ft);

struct DistanceBearing {
  double nm;
  double true_bearing;
};

DistanceBearing DistanceBearingToPoint(LatLon from, LatLon to) {
  if (from.lat == to.lat && from.lon == to.lon) return {0, 0};
  const double lon = to.lon - from.lon;
  const double cosine = CosDeg(from.lat) * CosDeg(to.lat) * CosDeg(lon) + SinDeg(from.lat) * SinDeg(to.lat);
  const double east = SinDeg(lon) * CosDeg(to.lat);
  const double north = CosDeg(from.lat) * SinDeg(to.lat) - SinDeg(from.lat) * CosDeg(to.lat) * CosDeg(lon);
  // Each degree of arc is 60 nm. Rounding can lift the cosine just above 1 for points this close,
  // where acos would give NaN.
  return {60 * Degrees(std::acos(std::min(cosine, 1.0))), Wrap360(Degrees(std::atan2(east, north)))};
}

void PublishEyeOffset(LatLon eye) {
  constexpr double kEyeHeightFt = 5;
  constexpr double kNearGroundFt = 18;
  const auto [nm, bearing] = DistanceBearingToPoint(ReadPlanePosition(), eye);
  const double feet = nm * kFeetPerNm;
  // Splits the distance along and across the nose: an eye 10 ft away and 30 degrees right of the
  // nose is 8.66 ft ahead and 5 ft to the right.
  const double off_nose = bearing - ReadTrueHeading();
  double right_ft = SinDeg(off_nose) * feet + kEyeHeightFt * SinDeg(ReadBankAngle());
  if (ReadHeightOverGroundFeet() < kNearGroundFt) right_ft -= kEyeHeightFt * ReadRotationVelocityBodyZ();
  view_ahead_ft = MoveToward(view_ahead_ft, CosDeg(off_nose) * feet, 1);
  WriteNamed(kEyeOffsetAlong, view_ahead_ft);
  WriteNamed(kEyeOffsetAcross, view_offset_samples.Add(right_ft));
}

}  // namespace

void UpdateCockpitCursor() {
  const int wanted = Truncate(ReadNamed(kCursor));
  // A value outside the table, such as 3, is ignored and the present cursor stays.
  if (wanted == cursor_mode || !HasIndex(kCursorFiles, wanted)) return;
  cursor_mode = wanted;
  host->windows->SetPointerFile(kCursorFiles[wanted] ? RealPath(ProductPath(kCursorFiles[wanted])) : "");
}

void UpdateViewPosition() {
  if (AtStep(kPublishViewSteps)) WriteNamed(kView, host_state.view_code);
  // Without a position from the host nothing is written, so the last offsets stand.
  if (const auto eye = ReadHostViewPosition()) PublishEyeOffset(*eye);
}

// A pause silences the flight deck at once: its frames pass no step, so they are not left to the steps.
void UpdateViewVolumes() {
  if (!AtStep(kSetViewVolumesSteps) && !host_state.host_paused) return;
  const bool audible = host_state.host_sound_on && !host_state.host_paused;
  const bool in_cockpit = host_state.view_code == kVirtualCockpitView;
  // 0 is the audible level here, and at most one of the two gets it: an outside view with sound on
  // gives kInaudible inside and 0 outside.
  const double inside = audible && in_cockpit ? 0 : kInaudible;
  const double outside = audible && !in_cockpit ? 0 : kInaudible;
  // Paused frames come through here every time; this keeps them from applying the same volumes
  // again.
  if (inside == sound_volumes.master_sound_volume && outside == sound_volumes.rat_apu_volume) return;
  sound_volumes.master_sound_volume = inside;
  sound_volumes.rat_apu_volume = outside;
  ApplySoundVolumes();
}

}  // namespace k40::fbw
