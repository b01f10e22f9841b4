#pragma once

#include "support/clocks.h"
#include "support/lat_lon.h"
#include "support/side.h"

namespace k40::deck {

enum class NdMode { Map = 3, Plan = 4 };  // stored in panel states

// Where a layer was switched on. Only the glareshield puts terrain and traffic on the PFD's mini map as well.
enum class NdLayer { Off = 0, Menu = 1, Glareshield = 2 };

constexpr bool IsOn(NdLayer layer) { return layer != NdLayer::Off; }

// One pilot's navigation display.
struct NdSettings {
  NdMode nd_mode = NdMode::Map;
  bool nd_menu = false;   // the overlay menu is open
  bool ctr_mode = false;  // only carried from one panel state to the next

  NdLayer nd_wxr_on = NdLayer::Off;
  NdLayer nd_terr_on = NdLayer::Off;
  NdLayer nd_tfc_on = NdLayer::Off;
  bool nd_vsd_on = false;
  bool nd_apt_on = false;
  bool nd_wpt_on = false;
  bool nd_sta_on = false;
  bool nd_pos_on = false;
  bool nd_data_on = false;
  bool nd_vorl_on = false;
  bool nd_vorr_on = false;

  LatLon nd_map_center;                   // latitude 0: the map has no centre of its own
  int nd_plan_center_leg = 0;             // route leg at the centre of the PLAN map; 0: none
  bool nd_cursor_on = false;              // CURSOR is armed: the next map click centres the map
  bool nd_cursor_center_request = false;  // served and cleared by the map cursor's drawing
  bool nd_centering_mode = false;         // PICK WPT is armed
  bool nd_pick_request = false;           // served and cleared by the map cursor's drawing
  LatLon nd_picked_pos;                   // latitude 0: nothing picked

  bool ShowsVor(Side receiver) const { return receiver == Side::Left ? nd_vorl_on : nd_vorr_on; }
  bool operator==(const NdSettings&) const = default;
};
inline PerSide<NdSettings> nd_settings;

// The highest and lowest terrain of a picture's last pass.
struct TerrainExtremes {
  int terr_max_ft = 0;
  int terr_min_ft = 10000;
};

enum class TerrainAlertState { None = 0, Conflict = 3 };
enum class TerrainSound { None = 0, Terrain = 1, TerrainTerrain = 2, PullUp = 3 };

struct TerrainAwareness {
  TerrainAlertState terrain_alert_state = TerrainAlertState::None;
  SimCountdown terrain_alert_holdoff;  // until the next look-ahead check, in the aircraft's time
  TerrainSound terrain_sound_request = TerrainSound::None;

  PerSide<TerrainExtremes> nd;
  TerrainExtremes minimap;
};
inline TerrainAwareness terrain_awareness;

enum class RadarDelivery { None = 0, Stored = 1, Sweeping = 2 };

inline constexpr int kRadarShapingPasses = 10;

// Layer 2 is the newest picture, which the sweep uncovers; layer 1 is the one before it.
struct WeatherRadar {
  RadarDelivery wxr_callbk_flg = RadarDelivery::None;
  int radar_cell_count = 0;  // cells of the last delivery
  int wxr_sweep_angle = 0;   // degrees clockwise from the left horizontal, 1 to 180; 0: no sweep
  int wxr_sweep_dir = 0;     // 1: the angle rises

  // The map-up track, in degrees, at the last delivery and that to which each layer is oriented.
  double upd_wxr_hdg = 0;
  double l1_wxr_hdg = 0;
  double l2_wxr_hdg = 0;

  int l2_wxr_sh_upd_cnt = kRadarShapingPasses;  // shaping passes run on layer 2
  bool wxr_copy_pending = false;                // a sweep ended before the shaping had finished
  // The layers' copying is left to the first that reads them, on a display's pass rather than the tick.
  bool layer2_unlaid = false;    // the last delivery is still to be laid out as layer 2
  bool layer1_uncopied = false;  // layer 2 is still to be copied to layer 1
  PerSide<bool> wxr_data_ready;
  PerSide<bool> wxr_first_sweep;  // only layer 2 is drawn
};
inline WeatherRadar weather_radar;

}  // namespace k40::deck
