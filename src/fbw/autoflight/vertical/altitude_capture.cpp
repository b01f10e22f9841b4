#include "fbw/autoflight/vertical/altitude_capture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "fbw/autoflight/state.h"
#include "fbw/cycle.h"
#include "fbw/laws/state.h"
#include "fbw/readers.h"
#include "fbw/schedule.h"
#include "support/start_values.h"

namespace k40::fbw {
namespace {

constexpr RealSeconds kRestSeconds = 3_real_s;

double CaptureBandFor(double feet_per_minute) {
  const double band = std::abs(feet_per_minute * 0.32);
  return band == 0 ? 0 : std::clamp(band, 300.0, 1800.0);
}

// The altitude and the vertical speed at the end of the frame before and at this one's, read while frames are long.
struct FrameEnds {
  double ft_before = 0;
  double fpm_before = 0;
  double ft = 0;
  double fpm = 0;
  std::int64_t tick_before = kNeverFlown;
  std::int64_t tick = kNeverFlown;

  // Whether the frame before was read too: after a frame that was not long, its end is not known.
  bool BothKnown() const { return tick == schedule.ticks_flown && tick_before == tick - schedule.frame.ticks; }
  // The vertical speed on the straight way from the frame before's end to this one's, `share` of the way along.
  double VerticalSpeedAt(double share) const { return fpm_before + (fpm - fpm_before) * share; }
};
FrameEnds frame_ends;

// The band in force before it was last measured within a long frame, the band measured, and the share of that frame's
// time at which it was.
struct BandMeasured {
  double before = 0;
  double measured = 0;
  double share = 0;
  std::int64_t tick = kNeverFlown;

  bool InThisFrame() const { return tick == schedule.ticks_flown; }
  bool InTheFrameBefore() const { return tick != kNeverFlown && tick == schedule.ticks_flown - schedule.frame.ticks; }
};
BandMeasured band_measured;
[[maybe_unused]] const bool kept = start_values.Keep(frame_ends, band_measured);

void ReadFrameEnds() {
  if (frame_ends.tick == schedule.ticks_flown) return;
  frame_ends.ft_before = frame_ends.ft;
  frame_ends.fpm_before = frame_ends.fpm;
  frame_ends.tick_before = frame_ends.tick;
  frame_ends.ft = ReadIndicatedAltitude();
  frame_ends.fpm = ReadVerticalSpeedFpm();
  frame_ends.tick = schedule.ticks_flown;
}

// The share of the frame's time at which real time's first tick within `band` of a target came, `from` feet away at
// the frame before's end and `to` at this one's, on the straight way between them; none unless it came within it in
// this frame.
std::optional<double> ShareAtBand(double from, double to, double band) {
  if (from < band || to >= band) return std::nullopt;
  const double ticks = FrameLengthInMoments();
  return std::ceil((from - band) / (from - to) * ticks) / ticks;
}

}  // namespace

void MeasureCaptureBandOverTheFrame() {
  // The frame that measured the band looked at it as real time did over the frame, and the next has the band measured.
  if (band_measured.InTheFrameBefore()) vertical.alt_capture_band = band_measured.measured;
  if (!FramesAreLong()) return;
  ReadFrameEnds();
  const std::optional<double> share = ShareOfFrameAtMoment(kMeasureCaptureBandStep);
  if (!share) return;
  const bool known = frame_ends.BothKnown();
  const double band = CaptureBandFor(known ? frame_ends.VerticalSpeedAt(*share) : frame_ends.fpm);
  band_measured = {vertical.alt_capture_band, band, *share, schedule.ticks_flown};
  // Real time looks at the band before its moment, and at the band measured after it. An altitude that came within
  // the band before is within it at the frame's end by the band less the way flown since the moment, whatever the
  // target: measured before the modes, a band that had narrowed as the descent shallowed left the capture that real
  // time had begun before the moment for the next frame, at 1x on 3 frames a second 0.56 s late.
  const double before_the_moment = std::max(*share - 1 / FrameLengthInMoments(), 0.0);  // real time's tick before it
  const double flown_since_ft = known ? std::abs(frame_ends.ft - frame_ends.ft_before) * (1 - before_the_moment) : 0;
  vertical.alt_capture_band = std::max(band, band_measured.before - flown_since_ft);
}

double VerticalSpeedAtCaptureEntry(double alt_err) {
  const double now = ReadVerticalSpeedFpm();
  if (!FramesAreLong() || !frame_ends.BothKnown()) return now;
  const double from = std::abs(alt_err + ReadIndicatedAltitude() - frame_ends.ft_before);
  const double to = std::abs(alt_err);
  const bool measured_now = band_measured.InThisFrame();
  const double band_before = measured_now ? band_measured.before : vertical.alt_capture_band;
  const double band_after = measured_now ? band_measured.measured : vertical.alt_capture_band;
  const double measured_at = measured_now ? band_measured.share : 0;
  double share = 1;
  if (const auto before = ShareAtBand(from, to, band_before); before && *before < measured_at) {
    share = *before;
  } else if (const auto after = ShareAtBand(from, to, band_after)) {
    share = std::max(*after, measured_at);
  }
  return frame_ends.VerticalSpeedAt(share);
}

void UpdateAltitudeReferences() {
  // From the vertical speed of the moment: measured once a real second, at 16x it would be that of 16 s before. When
  // frames are long it is measured before the modes fly (MeasureCaptureBandOverTheFrame).
  if (IsDue(kMeasureCaptureBand)) {
    if (!FramesAreLong()) vertical.alt_capture_band = CaptureBandFor(ReadVerticalSpeedFpm());
    if (AutopilotFliesPitch()) flight_computers.trim_ref_spd = ReadIndicatedAirspeed();
  }
  // Out of ALT the hold's reference follows the altitude at real time's moments in the flight: VNAV's level hold flies
  // on it, and once a real second, at 16x it held the aircraft to an altitude up to 16 s of the flight old.
  if (AtRealTimesMoment(kKeepAltitudeHoldStep) && autoflight.vert_mode != VertMode::Alt)
    vertical.alt_hold_ref = ReadIndicatedAltitude();
}

void CountSelectedAltitudeRest() {
  if (AtStep(kCountAltitudeRestStep)) mcp.altsel_timer.Run(RealSeconds(1), kRestSeconds);
}

bool SelectedAltitudeHasRested() { return mcp.altsel_timer.Reached(kRestSeconds); }

bool IsWellBelow(double altitude_ft) { return ReadIndicatedAltitude() < altitude_ft - vertical.alt_capture_band; }
bool IsWellAbove(double altitude_ft) { return ReadIndicatedAltitude() > altitude_ft + vertical.alt_capture_band; }

bool IsInCaptureBand() {
  const double selected = ReadAutopilotAltitudeLock();
  return !IsWellBelow(selected) && !IsWellAbove(selected);
}

bool CaptureSelectedAltitude(double first_vertical_speed) {
  if (!SelectedAltitudeHasRested()) return false;
  vertical.vs_tgt = first_vertical_speed;
  SetVertMode(VertMode::Alt);
  return true;
}

}  // namespace k40::fbw
