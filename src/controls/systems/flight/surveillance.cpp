/*
 * Runs the weather radar's picture and the terrain displays. The copied controls give the tilt for
 * the feed, the sweep then uncovers the new picture, and its end asks for layer 2 to be copied to
 * layer 1. A sweep angle of 0 means that no sweep is running, which the feed and the sweep both
 * rely on.
 */
#include "common/flight_data.h"
#include "common/readings.h"
#include "controls/state.h"
#include "controls/systems/flight/flight.h"
#include "displays/nd/radar/weather_radar.h"
#include "displays/nd/state.h"
#include "displays/nd/terrain/terrain.h"
#include "fmc/performance/altitudes.h"
#include "interface/pedestal.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

constexpr int kSecondsBetweenFeeds = 4;
constexpr int kSweepStepDegrees = 2;
constexpr int kSweepEndDegrees = 180;
constexpr double kLookAheadAboveFt = 200;

int wxr_feed_counter = 0;
[[maybe_unused]] const bool kept = start_values.Keep(wxr_feed_counter);

bool ShowsRadar(Side side) { return IsOn(nd_settings[side].nd_wxr_on); }

// The picture that the sweep has uncovered becomes the standing one.
void EndSweep() {
  // Set back in every case, even when the delivery was not sweeping and no copy is to follow.
  weather_radar.wxr_sweep_angle = 0;
  if (weather_radar.wxr_callbk_flg != RadarDelivery::Sweeping) return;
  weather_radar.l1_wxr_hdg = weather_radar.l2_wxr_hdg;
  weather_radar.wxr_copy_pending = true;
  weather_radar.wxr_callbk_flg = RadarDelivery::None;
}

// A rising sweep ends at 180 and a falling one at 0, two degrees a call: from 2 degrees, the
// rising one takes 89 calls.
void AdvanceSweep() {
  const bool rising = weather_radar.wxr_sweep_dir == 1;
  int& angle = weather_radar.wxr_sweep_angle;
  angle += rising ? kSweepStepDegrees : -kSweepStepDegrees;
  if (rising ? angle < kSweepEndDegrees : angle > 0) return;
  if (rising) weather_radar.wxr_first_sweep = {};
  EndSweep();
}

}  // namespace

void CopyRadarControls() {
  RadarControls& controls = radar_controls;
  controls.wxr_tilt_knob = ReadNamed(kWeatherRadarCaptainTilt);
  controls.wxr_mode_value = ReadNamed(kWeatherRadarCaptainMode);
  controls.wxr_gain_value = ReadNamed(kWeatherRadarCaptainGain);
  controls.wxr_manual_mode = ReadNamedFlag(kWeatherRadarCaptainManual);
  // Outside manual mode the tilt follows the captain's range alone, for both displays.
  controls.wxr_tilt = controls.wxr_manual_mode ? controls.wxr_tilt_knob : RangeAltitudeFactor(efis[Side::Capt].rng_nm);
}

// Changes nothing, so it can be asked ahead of the feed in the same frame. The answer holds until
// FeedWeatherRadar moves the counter on.
bool FeedsWeatherRadarNext() {
  return (ShowsRadar(Side::Capt) || ShowsRadar(Side::Fo)) && module_state.weather_radar_present &&
         wxr_feed_counter == 0;
}

void FeedWeatherRadar() {
  if (ShowsRadar(Side::Capt) || ShowsRadar(Side::Fo)) {
    if (FeedsWeatherRadarNext()) {
      RegisterRadarFeed(flight.plane_hdg, radar_controls.wxr_tilt);
      // The grid is left alone during a sweep, which is still uncovering the picture.
      if (weather_radar.radar_cell_count > 0 && weather_radar.wxr_sweep_angle == 0) IndexWeatherRadarGrid();
    }
    // Moves only while a display shows the radar, so every fourth such pass feeds.
    wxr_feed_counter = (wxr_feed_counter + 1) % kSecondsBetweenFeeds;
  }
  for (const Side side : kSides) {
    if (!ShowsRadar(side)) weather_radar.wxr_data_ready[side] = false;
  }
}

void SweepWeatherRadar() {
  if (weather_radar.wxr_sweep_angle > 0) AdvanceSweep();
  // A copy asked for too early stays pending until layer 2 has had all its shaping passes.
  if (weather_radar.wxr_copy_pending && weather_radar.l2_wxr_sh_upd_cnt == kRadarShapingPasses) {
    CopyRadarLayer2ToLayer1();
    weather_radar.wxr_copy_pending = false;
  }
}

void LookAheadForTerrain() {
  // During the holdoff the alert stays as it is, even below 200 ft, where it would otherwise be
  // cleared.
  if (terrain_awareness.terrain_alert_holdoff.Running()) return;
  if (flight.radio_altitude > kLookAheadAboveFt) {
    CheckTerrainAhead();
  } else {
    terrain_awareness.terrain_alert_state = TerrainAlertState::None;
  }
}

void SampleTerrainPictures() {
  SampleTrackTerrain();
  // One sampling of the mini map serves both sides.
  if (nd_settings.left.nd_terr_on == NdLayer::Glareshield || nd_settings.right.nd_terr_on == NdLayer::Glareshield) {
    SampleMiniMapTerrain();
  }
  for (const Side side : kSides) {
    if (IsOn(nd_settings[side].nd_terr_on)) SampleNdTerrain(side);
  }
}

}  // namespace k40::deck
