/*
 * Writes the navigation source on the PFD or head-up display and, when there is an approach to
 * refer to, its name with course and its distance above the source. A received localizer comes
 * first; the approach selected in the FMC is used only without one, while FAC is armed or active
 * or while zx_fmc_ian_appr and vnav.tod both hold. An empty approach string in Reference is the
 * signal to leave out the first two texts.
 */
#include <string>

#include "common/sim_readers.h"
#include "controls/state/autoflight.h"
#include "controls/state/radios.h"
#include "displays/instruments/flight/guidance.h"
#include "fmc/state.h"
#include "navdata/geodesy.h"
#include "route/procedures/selection.h"
#include "route/state.h"
#include "support/text.h"

namespace k40::deck {
namespace {

struct Reference {
  std::string approach;
  std::string distance;
  const char* source = "FMC";
};

struct Layout {
  TextPlace ils, final_course, distance, source;
};
constexpr Layout kPfd{{{-70, -100}, 8}, {{-70, -100}, 8}, {{-70, -90}, 8}, {{-70, -80}, 10}};
constexpr Layout kHud{{{-170, -120}, 9}, {{-170, -130}, 9}, {{-170, -110}, 9}, {{-170, -100}, 10}};

// Rounds to a whole degree and pads to three digits, so ABC with 54.6 reads ABC/055 and a degree
// sign.
std::string WithCourse(const std::string& name, double course) { return Format("%s/%03.0f\xB0", name.c_str(), course); }

Reference LocalizerReference() {
  const bool ils_tuned = ils_tuning.ilsfreq > 0;
  // Null without a tuned ILS or a route leg; the course then comes from the left nav course
  // setting.
  const RunwayRecord* runway = ils_tuned && route.stpos != kNoLeg ? DestinationRunway() : nullptr;
  return {.approach = WithCourse(ils_tuned ? receivers.ils_ident : ReadNavIdent(Side::Left),
                                 runway ? runway->course : nav_signals.nav_course.left),
          .distance = nav_signals.nav1_dme > 0 ? Format("DME %3.1f", nav_signals.nav1_dme) : "DME ---",
          .source = ils_tuned ? "ILS" : "FMC"};
}

Reference FinalCourseReference() {
  const ListRow* approach = SelectedApproach();
  const RunwayRecord* runway = DestinationRunway();
  // The defaults have an empty approach, so only FMC is drawn.
  if (!approach || !runway) return {};
  // A course of 0 counts as given; -1 means none, and the runway's own course steps in.
  const double course = active_approach.final_appr_crs > -1 ? active_approach.final_appr_crs : runway->course;
  const bool has_map = !active_approach.map_ident.empty();
  // Name and distance both hang on has_map, so the figure belongs to the fix named beside it.
  const std::string fix = has_map ? active_approach.map_ident : "RW" + approach->detail;
  const double distance = DistanceNm(flight.plane_pos, has_map ? active_approach.map_pos : runway->pos);
  return {WithCourse(approach->text + approach->detail, course), Format("%s %3.1f", fix.c_str(), distance)};
}

}  // namespace

bool IsLocalizerReceived() { return nav_signals.nav1_signal > 0 && nav_signals.nav1_loc_flag; }

bool IsFinalCourseSelected() {
  return autoflight.ap_lat_mode == LatMode::Fac || autoflight.ap_lat_mode_armed == LatMode::Fac;
}

void DrawApproachReference(const Instrument& instrument) {
  const Layout& layout = instrument.Pick(kPfd, kHud);
  Reference reference;
  if (IsLocalizerReceived()) {
    reference = LocalizerReference();
  } else if (IsFinalCourseSelected() || (autoflight.zx_fmc_ian_appr && vnav.tod)) {
    reference = FinalCourseReference();
  }
  if (!reference.approach.empty()) {
    instrument.Text(reference.approach, IsLocalizerReceived() ? layout.ils : layout.final_course, instrument.white);
    instrument.Text(reference.distance, layout.distance, instrument.white);
  }
  instrument.Text(reference.source, layout.source, instrument.white);
}

}  // namespace k40::deck
