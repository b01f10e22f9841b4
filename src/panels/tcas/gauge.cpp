/*
 * Shows the TCAS state as lines of text and ties the advisories to the gauge's life. The variables
 * are registered when the gauge connects and withdrawn when it disconnects, `UpdateTcas` runs at
 * each PreUpdate, and painting only reads what that left in `tcas`.
 */
#include "panels/tcas/gauge.h"

#include "panels/tcas/advisories.h"
#include "panels/tcas/state.h"
#include "support/artwork/plates.h"
#include "support/panel_gauge.h"
#include "support/text.h"

namespace k40::fbw {
namespace {

constexpr Size kFace{403, 308};
constexpr TextStyle kDiagnosticText{{250, 250, 250}, 18, false, "Arial"};

const char* AdvisoryLine() {
  // The level is asked first, so during a traffic advisory the sense is not shown, whatever it
  // holds.
  if (tcas.tcas_advisory_level == TrafficThreat::TrafficAdvisory) return "TRAFFIC ADVISORY";
  switch (tcas.tcas_ra_sense) {
    case AdvisorySense::MonitorVerticalSpeed: return "MONITOR VS";
    case AdvisorySense::LevelOff: return "LEVEL OFF";
    case AdvisorySense::Climb: return "CLIMB";
    case AdvisorySense::Descend: return "DESCEND";
    case AdvisorySense::None: break;
  }
  return "no advisories";
}

// A limit of plus or minus `kNoLimit` is unset. With a ceiling on the vertical speed the highest
// pitch is shown, even if there is a floor too; with only a floor, the lowest pitch; with neither,
// an empty line.
std::string PitchLine() {
  const AdvisoryLimits& limits = tcas.limits;
  const bool has_ceiling = limits.vs_max != kNoLimit;
  if (!has_ceiling && limits.vs_min == -kNoLimit) return "";
  return Format("TCAS RA PITCH:%2.0f", has_ceiling ? limits.pitch_max : limits.pitch_min);
}

void PaintDiagnostics(Canvas& canvas) {
  const SelectedIntruder& intruder = tcas.intruder;
  const std::string lines[] = {
      intruder.traffic_ident,
      Format("Traffic Dist: %3.1f", intruder.traffic_dist),
      Format("Traffic Brg:  %3.1f", intruder.traffic_brg),
      Format("Traffic Hdg:  %3.1f", intruder.traffic_hdg),
      Format("Traffic Alt:  %3.0f", intruder.traffic_alt),
      Format("Traffic Spd:  %3.0f", intruder.traffic_spd),
      Format("Traffic VS:  %4.0f", intruder.traffic_vs),
      Format("Traffic Tau:  %3.0f", intruder.closure.traffic_tau),
      Format("Traffic vTau: %3.0f", intruder.closure.traffic_vtau),
      Format("Closing spd:  %3.0f", intruder.closure.closing_spd),
      Format("Closing rate:%5.0f", intruder.closure.closing_rate),
      Format("TCAS RA Alt:%5.0f", tcas.tcas_ra_alt),
      AdvisoryLine(),
      PitchLine(),
  };
  artwork::DrawWindow(canvas, FaceOf(kFace));
  // Lines lie 20 units apart: the fourteenth starts at 13 x 20 = 260, inside the face's 308.
  for (int row = 0; const std::string& line : lines) canvas.Text(line, {5, 20 * row++}, kDiagnosticText);
}

void UpdateTcasGauge(Gauge&, Service service) {
  if (service == Service::ConnectToWindow) RegisterTcasVariables();
  if (service == Service::PreUpdate) UpdateTcas();
  if (service == Service::Disconnect) UnregisterTcasVariables();
}

}  // namespace

Gauge TcasGauge() {
  Gauge gauge = PanelGauge("TCAS", kFace, PaintDiagnostics);
  gauge.on_service = UpdateTcasGauge;
  return gauge;
}

}  // namespace k40::fbw
