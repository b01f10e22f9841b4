/*
 * Handles the takeoff data in two pages: flaps, thrust, trim and speeds on the first, heights and
 * wind on the second. DrawTakeoffRefPage picks the page, whose function then handles its keys and
 * draws its fields. An uplink waits in efb_takeoff while takeoff_uplink_pending is set; the first
 * page previews several of its values, and AcceptUplink copies them into the working state. Flaps
 * and centre of gravity together determine the stabilizer trim, so a change of either has to go
 * through SetCentreOfGravity while a CG is set.
 */
#include <cmath>
#include <utility>

#include "cdu/page.h"
#include "cdu/pages/performance/thrust_lim.h"
#include "cdu/performance_state.h"
#include "core/state.h"
#include "efb/state.h"
#include "fmc/fuel.h"
#include "fmc/performance/takeoff_speeds.h"
#include "navdata/airports.h"
#include "platform/aircraft.h"
#include "route/procedures/selection.h"
#include "support/start_values.h"

namespace k40::deck {
namespace {

using enum CduKeyCode;
using enum CduNavCommand;

constexpr int kTakeoffPages = 2;
// Both limits are in percent. They bound typed values as well as uplinked ones, because
// UplinkHasCg uses them too.
constexpr double kForwardCgLimit = 8;
constexpr double kAftCgLimit = 39;
constexpr double kLeastWeight = 100;  // thousands, as typed
constexpr double kMostWeight = 600;
constexpr int kLowestHeightFt = 400;
constexpr int kHighestHeightFt = 9999;
constexpr double kStrongestWindKt = 250;

int eo_accel_ht = 800;  // ft
// Exists only so that Keep runs during static initialization, after eo_accel_ht above it has its
// value. Nothing reads the flag, hence maybe_unused.
[[maybe_unused]] const bool kept = start_values.Keep(eo_accel_ht);

// A move that names its own key holds the focus in place. ENTER runs from L1 down to L4 and on to
// R1, and then stays on whichever right-hand field it is pressed in.
const FocusRules kSpeedsFocus{
    .home = L1,
    .moves = {{L5, Left, L5},
              {L5, Right, L5},
              {R5, Left, R5},
              {R5, Right, R5},
              {R5, Up, R5},
              {R5, Down, R5},
              {R6, Up, R4},
              {R4, Down, R6},
              {L1, Enter, L2},
              {L2, Enter, L3},
              {L3, Enter, L4},
              {L4, Enter, R1},
              {R1, Enter, R1},
              {R2, Enter, R2},
              {R3, Enter, R3},
              {R4, Enter, R4},
              {L5, Enter, None},
              {L6, Enter, None},
              {R6, Enter, None}},
};

const FocusRules kHeightsFocus{
    .home = L1,
    .enter = FocusEnter::PressAndStay,
    .moves = {{L6, Left, L6},
              {L6, Right, L6},
              {R1, Left, R1},
              {R1, Right, R1},
              {R6, Left, R6},
              {R6, Right, R6},
              {L2, Up, NavRad},
              {Exec, Up, R5},
              {R4, Down, R6},
              {NavRad, Down, L2},
              {L6, Enter, None}},
};

// Ties one right-hand key to the three places where its speed lives. The members are references,
// so writing through a const line changes the shared state itself. speed is the value in use,
// entry is nonzero when that value was typed or accepted from an uplink, and uplinked is the offer
// still waiting.
struct TakeoffSpeedLine {
  CduKeyCode key;
  const char* label;
  int fastest_kt;
  int& speed;
  int& entry;
  const int& uplinked;
};
const TakeoffSpeedLine kSpeedLines[] = {
    {R1, "V1", 249, perf.v1, takeoff_ref.v1_entry, efb_takeoff.efb_to_v1},
    {R2, "VR", 249, perf.vr, takeoff_ref.vr_entry, efb_takeoff.efb_to_vr},
    {R3, "V2", 269, perf.v2, takeoff_ref.v2_entry, efb_takeoff.efb_to_v2},
};

// feet refers to the stored height, so an entry takes effect wherever that variable is read. ACCEL
// HT writes config.AccelHt, which THRUST LIM compares with the radio altitude.
struct HeightLine {
  CduKeyCode key;
  const char* label;
  int& feet;
  Message help;
};
const HeightLine kHeightLines[] = {
    {R1, "EO ACCEL HT", eo_accel_ht, Message::AccelHeightHelp},
    {R2, "ACCEL HT", config.AccelHt, Message::AccelHeightHelp},
    {R3, "THR REDUCTION", config.ThrustReductionHt, Message::ThrustReductionHelp},
};

bool UplinkPending() { return takeoff_ref.takeoff_uplink_pending; }
// An uplinked CG outside 8 to 39 percent counts as absent. The trim field then keeps showing the
// present CG, and accepting the uplink leaves that CG alone.
bool UplinkHasCg() { return efb_takeoff.efb_to_cg >= kForwardCgLimit && efb_takeoff.efb_to_cg <= kAftCgLimit; }
int UplinkedTemperature() {
  // Zero and negative temperatures mean that none was sent; a positive one loses its fraction, so
  // 46.7 becomes 46.
  return efb_takeoff.efb_to_sel_temp > 0 ? Truncate(efb_takeoff.efb_to_sel_temp) : kNoSelTemp;
}

// Turns the rating text into the derate number used by the THRUST LIM rows. For "OPTIMUM" the
// calculated result decides instead of the choice: with a result of "TO2" the derate is 2. A text
// that matches neither derate gives 0, which is the plain TO row.
int UplinkedDerate() {
  const std::string& chosen = efb_takeoff.efb_to_thrust_rating;
  const std::string& rating = chosen == "OPTIMUM" ? efb_takeoff.efb_to_result_thrust : chosen;
  if (rating == "TO1" || rating == "10") return 1;
  if (rating == "TO2" || rating == "20") return 2;
  return 0;
}

// The trim is worked out from the flaps as they are now, so set to_flaps before calling this.
void SetCentreOfGravity(double percent_mac) {
  takeoff_ref.takeoff_cg = percent_mac;
  takeoff_ref.takeoff_stab_trim = ComputeTakeoffTrim(takeoff_ref.to_flaps, percent_mac);
}

void AcceptUplink(Cdu&) {
  takeoff_ref.takeoff_uplink_pending = false;
  takeoff_ref.takeoff_wind_speed = efb_takeoff.efb_to_wind_speed;
  takeoff_ref.takeoff_wind_dir = efb_takeoff.efb_to_wind_dir;
  // The assignment runs from right to left: the uplinked speed goes into entry and then into
  // speed. Filling entry makes DrawSpeed show accepted speeds in the same size as typed ones.
  for (const TakeoffSpeedLine& line : kSpeedLines) line.speed = line.entry = line.uplinked;
  // The exchange clears the uplinked flaps as it reads them, so one uplink sets them only once. A
  // value of 0 leaves the present flaps as they are.
  if (const int flaps = std::exchange(takeoff_ref.takeoff_uplink_flaps, 0); flaps > 0) takeoff_ref.to_flaps = flaps;
  takeoff_ref.sel_temp = UplinkedTemperature();
  thrust_lim.takeoff_derate = UplinkedDerate();
  // This stays last because the trim has to be calculated with the flaps taken over above.
  if (UplinkHasCg()) SetCentreOfGravity(efb_takeoff.efb_to_cg);
}

void RejectUplink(Cdu&) { takeoff_ref.takeoff_uplink_pending = false; }

void EnterFlaps(Cdu& cdu) {
  if (cdu.scratchpad.empty()) return;
  // The choices are one string with a comma before and after each setting. With ",5,15,20," an
  // entry of 5 is looked up as ",5," and cannot match inside 15. The digit test comes first
  // because "5,15" would otherwise be found as well.
  if (!AllDigits(cdu.scratchpad) || !Contains(airframe.takeoff_flap_choices, "," + cdu.scratchpad + ",")) {
    return RejectEntry(cdu, Message::EntryNotAllowed);
  }
  takeoff_ref.to_flaps = LeadingInt(cdu.TakeEntry());
  RefreshTakeoffSpeeds();
  // The CG has not changed here, but the trim that belongs to it has. Without a CG there is no
  // trim to renew.
  if (takeoff_ref.takeoff_cg > 0) SetCentreOfGravity(takeoff_ref.takeoff_cg);
}

void EnterCentreOfGravity(Cdu& cdu) {
  if (TakeDelete(cdu)) {
    takeoff_ref.takeoff_cg = 0;
  } else if (cdu.scratchpad.empty()) {
    // Pressing the key with an empty scratchpad only proposes a value: a balance point of 0.253
    // puts "25" there. A second press enters it through the range check below, like a typed
    // figure.
    cdu.scratchpad = Format("%.0f", ReadToken(Token::BalancePoint) * 100);
  } else if (const auto cg = TakeNumber(cdu, kForwardCgLimit, kAftCgLimit, Message::TakeoffCgHelp)) {
    SetCentreOfGravity(*cg);
  }
}

void EnterSpeed(Cdu& cdu, const TakeoffSpeedLine& line) {
  if (cdu.scratchpad.empty()) return;
  // Sets the value in use and the mark of a crew entry together, so the two agree after each
  // accepted entry.
  if (const auto knots = TakeInt(cdu, 1, line.fastest_kt, Message::EntryNotAllowed)) line.speed = line.entry = *knots;
}

void EnterTakeoffWeight(Cdu& cdu) {
  if (cdu.scratchpad.empty()) return;
  if (const auto weight = TakeNumber(cdu, kLeastWeight, kMostWeight, Message::TakeoffWeightHelp)) {
    takeoff_ref.takeoff_weight = PoundsFromEntry(*weight);
  }
}

// Expects direction and speed around a slash, such as 270/15. Both parts are checked before either
// is stored, so a rejected entry cannot leave a new direction beside an old speed.
void EnterWind(Cdu& cdu) {
  if (cdu.scratchpad.empty()) return;
  const SlashEntry entry = SplitAtSlash(cdu.scratchpad);
  const double direction = LeadingNumber(entry.left);
  const double speed = LeadingNumber(entry.right);
  const bool in_range = direction >= 0 && direction <= 360 && speed >= 0 && speed <= kStrongestWindKt;
  if (!entry.has_slash || entry.left.empty() || !in_range) return RejectEntry(cdu, Message::EntryNotAllowed);
  takeoff_ref.takeoff_wind_dir = direction;
  takeoff_ref.takeoff_wind_speed = speed;
  cdu.ClearEntry();
}

void EnterHeight(Cdu& cdu, const HeightLine& line) {
  if (cdu.scratchpad.empty()) return;
  if (const auto feet = TakeInt(cdu, kLowestHeightFt, kHighestHeightFt, line.help)) line.feet = *feet;
}

void DrawFlaps(CduScreen& screen) {
  screen.Label(L1, "FLAPS");
  screen.EntryBox({34, 46, 15, 12});
  if (UplinkPending()) return screen.Data(L1, Format("%d\xB0", takeoff_ref.takeoff_uplink_flaps));
  if (takeoff_ref.to_flaps > 0) return screen.Data(L1, Format("%d\xB0", takeoff_ref.to_flaps));
  screen.Cells({35, 48}, 2);
}

void DrawThrust(CduScreen& screen) {
  screen.Label(L2, "THRUST");
  screen.EntryBox({34, 74, 15, 12});
  const int celsius = UplinkPending() ? UplinkedTemperature() : takeoff_ref.sel_temp;
  screen.Data(L2, celsius != kNoSelTemp ? Format("%d", celsius) : "--");
  screen.Large({50, 76}, kCduCelsius);

  std::string rating = ThrustRatingName(thrust_lim.thrust_rating);
  if (thrust_lim.thrust_rating == ThrustRating::To) {
    // "D-" marks an assumed temperature and the digit a derate, and both appear only with the TO
    // rating. A temperature of 46 with derate 1 reads 46, D- and TO1.
    if (takeoff_ref.sel_temp != kNoSelTemp) screen.Large({67, 76}, "D-");
    if (thrust_lim.takeoff_derate > 0) rating += std::to_string(thrust_lim.takeoff_derate);
  }
  screen.Large({79, 76}, rating);
}

void DrawTrim(CduScreen& screen) {
  screen.Label(L3, "CG  TRIM");
  screen.EntryBox({34, 102, 15, 12});
  // The uplinked CG is shown without a trim, because takeoff_stab_trim still belongs to the
  // present CG until the uplink is accepted.
  if (UplinkPending() && UplinkHasCg()) return screen.Data(L3, Format("%.0f", efb_takeoff.efb_to_cg));
  if (takeoff_ref.takeoff_cg <= 0) return screen.Cells({35, 104}, 2);
  screen.Data(L3, Format("%.0f", takeoff_ref.takeoff_cg));
  // The text begins with the percent sign of the CG drawn before it: 25 and a trim of 4.5 read
  // "25% 4.50".
  screen.Large({52, 104}, Format("%% %2.2f", takeoff_ref.takeoff_stab_trim));
}

// A speed that the crew set stands out by its size.
void DrawSpeed(CduScreen& screen, const TakeoffSpeedLine& line) {
  const int y = CduDataY(RowOf(line.key));
  screen.Label(line.key, line.label);
  if (UplinkPending()) return screen.Large({228, y}, Format("%3d", line.uplinked));
  screen.EntryBox({227, y - 2, 23, 12});
  const std::string text = line.speed > 0 ? Format("%3d", line.speed) : "---";
  if (line.entry > 0) return screen.Sized({227, y - 1}, text, 11);
  screen.Large({228, y}, text);
}

void DrawRunwayAndWeights(CduScreen& screen) {
  screen.Label(L4, "RWY / POS");
  screen.EntryBox({34, 130, 60, 12});
  screen.Data(L4, (selection.fms_dep_rwy != kNotSelected ? selection.fms_dep_rwy : "---") + "/----");
  screen.Small({180, 119}, "GR WT");
  screen.Large({178, 132}, CduWeightText(PresentGrossWeight()));
  screen.Label(R4, "TOGW");
  screen.EntryBox({217, 130, 33, 12});
  screen.Large({217, 132}, CduWeightText(takeoff_ref.takeoff_weight));
}

void DrawSpeedsPage(CduScreen& screen) {
  screen.MoveFocus(kSpeedsFocus);
  for (const TakeoffSpeedLine& line : kSpeedLines) {
    // The speed keys are bound only when no uplink is waiting. DrawSpeed shows the uplinked speeds
    // at that time, so a typed one would change a value that is not on the screen.
    if (!UplinkPending()) screen.OnKey(line.key, [&line](Cdu& cdu) { EnterSpeed(cdu, line); });
  }
  screen.OnKeys({
      {L1, EnterFlaps},
      {L2, EnterAssumedTemperature},
      {L3, EnterCentreOfGravity},
      {L5, RejectUplink, UplinkPending()},
      {R4, EnterTakeoffWeight},
      {R5, AcceptUplink, UplinkPending()},
  });
  screen.Offer(L4);

  DrawFlaps(screen);
  DrawThrust(screen);
  DrawTrim(screen);
  for (const TakeoffSpeedLine& line : kSpeedLines) DrawSpeed(screen, line);
  DrawRunwayAndWeights(screen);
  screen.Label(L5, "TAKEOFF   DATA");
  screen.Data(L5, UplinkPending() ? "<REJECT" : "<REQUEST");
  if (UplinkPending()) screen.Data(R5, "ACCEPT>");
  screen.PreflightFooter("PRE - FLT");
  screen.Prompt(R6, "THRUST LIM>", OpenCduPage<CduPageId::ThrustLim>);
}

void DrawHeight(CduScreen& screen, const HeightLine& line) {
  const int y = CduDataY(RowOf(line.key));
  screen.Label(line.key, line.label);
  screen.EntryBox({210, y - 2, 28, 12});
  screen.Large({210, y}, Format("%4d", line.feet));
  screen.Small({241, y + 2}, "FT");
}

void DrawWind(CduScreen& screen) {
  const double speed = takeoff_ref.takeoff_wind_speed;
  screen.Label(L3, "WIND");
  screen.EntryBox({34, 102, 57, 12});
  // A speed of zero is drawn as dashes, so an entered calm looks the same as no wind. Directions
  // are padded to three digits: 90 at 15 kt reads 090 and 15.
  screen.Data(L3, speed == 0 ? "---\xB0 /---" : Format("%03.0f\xB0/%.0f", takeoff_ref.takeoff_wind_dir, speed));
  screen.Small({93, 106}, "KT");
}

// Draws only the size of the component; its sign is carried by the letter that the caller chooses.
void DrawWindComponent(CduScreen& screen, double x, double knots, std::string_view letter) {
  screen.canvas.Text(Format("%.0f", std::abs(knots)), {x + 16, 132}, Bold(10), Align::Right);
  screen.Small({x + 18, 134}, "KT");
  screen.Large({x + 31, 132}, letter);
}

void DrawRunwayWind(CduScreen& screen) {
  screen.Label(L4, "RWY WIND");
  screen.EntryBox({34, 130, 15, 12});
  const Airport& origin = airports.fmc_departure_airport;
  const RunwayRecord* runway = Numbered(origin.runways, FindRunwayPosition(origin, selection.fms_dep_rwy));
  // The components are left out when the departure runway is not found or there is no wind, and
  // only the empty frame remains.
  if (!runway || takeoff_ref.takeoff_wind_speed <= 0) return;

  // The difference needs no wrapping to 0 to 360, since sine and cosine repeat. Wind 300 at 20 kt
  // on a course of 270 is 30 degrees off: the tailwind is -17.3, drawn as 17 H, and the crosswind
  // is +10, drawn as 10 R.
  const double off_the_nose = takeoff_ref.takeoff_wind_dir - runway->course;
  const double takeoff_tailwind_component = -CosDeg(off_the_nose) * takeoff_ref.takeoff_wind_speed;
  const double takeoff_crosswind_component = SinDeg(off_the_nose) * takeoff_ref.takeoff_wind_speed;
  DrawWindComponent(screen, 34, takeoff_tailwind_component, takeoff_tailwind_component > 0 ? "T" : "H");
  DrawWindComponent(screen, 78, takeoff_crosswind_component, takeoff_crosswind_component < 0 ? "L" : "R");
}

void DrawHeightsPage(CduScreen& screen) {
  screen.MoveFocus(kHeightsFocus);
  screen.OnKey(L3, EnterWind);
  for (const HeightLine& line : kHeightLines) {
    screen.OnKey(line.key, [&line](Cdu& cdu) { EnterHeight(cdu, line); });
    DrawHeight(screen, line);
  }
  screen.Large({170, 104}, "CLB");
  DrawWind(screen);
  DrawRunwayWind(screen);
  screen.Label(R4, "LIM TOGW");
  screen.Label(R5, "REF OAT");
  screen.PreflightFooter();
}

}  // namespace

void DrawTakeoffRefPage(CduScreen& screen) {
  // A reference into the Cdu, so StepPage changes the stored page number and the choice below
  // already uses the new one.
  int& page = screen.cdu.takeoff_ref_page;
  screen.StepPage(page, kTakeoffPages);
  page == 1 ? DrawSpeedsPage(screen) : DrawHeightsPage(screen);
  screen.Large({110, 25}, "TAKEOFF REF");
  if (UplinkPending()) screen.Large({182, 25}, "UPLINK");
  screen.PageNumber(page, kTakeoffPages, page == 1 ? Point{230, 23} : Point{225, 23});
  screen.Prompt(L6, "<INDEX", OpenCduPage<CduPageId::InitRefIndex>);
}

}  // namespace k40::deck
