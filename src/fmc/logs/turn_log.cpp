/*
 * Appends one CSV row of turn guidance per call, below a title row that the first call writes
 * instead of data.
 */
#include "fmc/logs/turn_log.h"

#include <tuple>
#include <utility>

#include "fmc/lnav/leg_geometry.h"
#include "fmc/state.h"
#include "route/state.h"
#include "support/files.h"
#include "support/start_values.h"
#include "support/text.h"

namespace k40::deck {
namespace {

// The titles must keep the order of the eleven values formatted in LogWaypointTurn.
constexpr char kTitles[] = R"("FS CYCLE","WPT ID","TAS","WPT DIST","TRADIUS","ANGLE","WPT_CHG_DIST",)"
                           R"("PLANE HDG","FMS HDG","BANK ANGLE","XTK ERR")"
                           "\n";

bool wpt_log_header_written = false;
[[maybe_unused]] const bool kept = start_values.Keep(wpt_log_header_written);

}  // namespace

void LogWaypointTurn() {
  ComputeActiveLegGeometry();
  const std::string path = RootPath("wptTurn.csv");
  // The flag is set before the save, so a failed save of the titles is not repeated.
  if (!std::exchange(wpt_log_header_written, true)) {
    std::ignore = SaveFile(path, kTitles);
    return;
  }
  // Left of track is negative: 0.4 NM to the left is logged as -0.4. The angle column keeps its
  // last computed value near fly-over points, as AnticipateTurn leaves next_wpt_angle_int alone
  // there.
  const double cross_track = lnav.cross_track_side == Side::Left ? -lnav.cross_track_error : lnav.cross_track_error;
  AppendToFile(path, Format("%d,%s,%.0f,%.2f,%.1f,%d,%.2f,%03.0f,%03.0f,%.0f,%.1f\n", frames.wpt_log_cycle,
                            ActiveLeg(route.stpos).id.c_str(), flight.true_airspeed, lnav.dist_to_active_wpt,
                            lnav.turn_radius, lnav.next_wpt_angle_int, lnav.wpt_change_dist, flight.plane_hdg,
                            lnav.fms_heading, flight.plane_bank, cross_track));
}

}  // namespace k40::deck
