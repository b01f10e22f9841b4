// Flies each run at real time and at other rates and hosts, samples every named variable and every drawn text at the
// same simulated moments, and lists each that departs from real time by more than the aircraft itself does, with the
// figure. What keeps the crew's real second stands on a short list below, each with its reason, beside what the
// aircraft is ordered to do otherwise at some rates, and what it does of its own that 1x begun a few ticks later
// cannot show; all else must agree.
//
//   k40_compare_rates [--runs REGEX|short] [--hosts REGEX] [--jobs N] [--known FILE] [--write-known FILE]
//                     [--fail-on-departure]
//
// --runs and --hosts keep the runs and hosts whose names match ("short" keeps the runs that CI flies); real time is
// always flown, since the others are compared with it, and for a run with timed inputs once for each kept host's
// delay, so that the modules see each input on the tick that they see it on that host (see Host::InputDelayTicks).
// Real time is also flown begun a few ticks later for each host (Host::LaterStartTicks), to show what the aircraft
// itself does: a departure at the rate no larger than real time's from itself so begun is listed apart.
// Each flight runs in a process of its own, N at a time (3 by default). --known names a file of the departures still
// open, one a line as --write-known writes them (run, host and what departs, apart by tabs): they are listed as such,
// and only a departure that is neither kept to the crew's second nor known is new. A new departure is listed a line
// each with its reading and real time's; those known, kept or within real time's own, by how far and how long they
// depart, a line for each way they are listed. With --fail-on-departure the program ends with status 1 on a new
// departure.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/compare_rates/runs.h"
#include "bench/compare_rates/spread.h"
#include "support/files.h"
#include "support/text.h"

namespace k40::bench {
namespace {

// A value at a rate is compared with the values of real time within this much simulated time of its moment, and
// the frame's own length besides: a value that real time publishes once a real second is that old at most, and a
// frame at a rate may end up to its length past the moment.
constexpr double kWithinSeconds = 1;
// A departure smaller than this share of the value's range over the run, or than the aircraft's own, is no departure.
constexpr double kLeastShare = 0.02;
// Nor one smaller than this share of the value itself, as where a value barely moves over the run.
constexpr double kLeastOfValue = 0.005;
constexpr double kNumberRounding = 1e-9;
// A value that follows the aircraft itself, as a cold brake follows the outside air and so the height, departs by the
// aircraft's own share up to the last bits of a double, above it or below by turns: that is no departure either.
constexpr double kSameShare = 1e-9;

// What keeps the crew's real second and may differ from real time, each with its reason; what the aircraft is ordered
// to do otherwise at some rates of time; and what it does of its own where a frame's end or a threshold falls another
// way. 1x begun a few ticks later flies the same flight with the modules' moments moved along with it, so it cannot
// show how far a flight parts when the aircraft comes to such a moment a tick sooner or later. A variable's name or a
// text's key ("GAUGE | TEXT | COLOUR", digits as #) that matches, in a run and on a host that match, is listed apart
// and fails nothing.
enum class Why {
  kRealSecond,    // it serves only the crew's eye or ear
  kOrdered,       // a behaviour ordered for the rate
  kAircraftsOwn,  // the aircraft's own, where 1x begun later cannot show it: a frame's end or a threshold
};

struct Kept {
  const char* pattern;
  const char* reason;
  Why why = Why::kRealSecond;
  const char* runs = "";   // the runs it is kept in, all when empty
  const char* hosts = "";  // the hosts, by their names, all when empty
  // Kept only from `from_s` to `until_s` simulated seconds into the run (to its end where `until_s` is 0): a value
  // is compared as all else outside them, and a text is kept only where it first departs within them.
  double until_s = 0;
  double from_s = 0;
  // For a text: kept only where it departs so ("drawn only at real time" or "drawn only at the rate"), either way
  // when empty.
  const char* drawn = "";
};

// The MCP's run engages LNAV 120 s in, 8 NM off the route and heading away from it, and LNAV turns back onto it by
// the aim point. 1x flown with 16x's aim point, or 4x's, rejoins as the rate does: past the track it comes within
// 0.4 NM of it by 340 s (1.9 NM with 4x's), where 1x, aiming 3 or 1 NM nearer, swings 2.9 NM (2.8) back past it,
// its bank bar at 16 degrees 280 s in where the rate's and that 1x's are at -29; and the climb's capture from V/S
// comes with it, 4 s after real time's (356.5 s, against 352.5 s). At 16x the turn back rolls out 1.8 s before real
// time's (213 s in), and the capture of 15,000 ft pushes over as the wings' lift comes back: the column, the
// elevators and the angle of attack part from 1x by 38 and 35 % of their range from 232 s, and by 7 and 3 % from 1x
// flown with 16x's aim point, which departs from itself begun 15 ticks later by 8 and 7 %. Against that 1x, what is
// kept here departs no farther than it does from itself begun a few ticks later; what departs before the engagement
// is compared as all else.
constexpr const char* kRejoinsMoreGently =
    "the route's aim point lies 1 and 3 NM farther ahead at 4x and 16x, so LNAV, engaged off the route, rejoins it "
    "more gently: the bank and the wheel, the path, the route's distances and texts, the climb's speed and the V/S "
    "capture after follow";
// The hands-off run, the autopilot off, rolls into a turn by the wheel from 30 s and lets the wheel go at 35 s. The
// roll law holds a bank let go hands off up to 4x, and above it lets the bank drift: at 16x the aircraft is 25.6 NM
// off the route 300 s in, where 1x, holding its bank, is 13.9 NM off; 1x flown with the bank let go is 25.7 NM off,
// 88.9 NM from the destination as 16x is (1x 74.2), and like 16x never reaches the top of descent that 1x reaches
// 182 s in. Against that 1x, what is kept here departs no farther than it does from itself begun a few ticks later.
// The height follows the bank as well, since the wings lift less in the steeper turn: the cabin's rate, which follows
// the climb and the descent, departs at 16x by 11 % of its range for 98 s from 42.7 s, and from 1x flown with the bank
// let go by 3 %, as 1x does from itself begun 8 ticks later; the HUD's V/S as the thrust keys lift the aircraft from
// 164 s, and the EICAS's total air temperature about 0 degrees from 171 s, agree with that 1x.
constexpr const char* kBankLetGo =
    "the roll law holds a bank let go hands off only up to 4x, and at 16x the bank drifts after the turn by the "
    "wheel: the path, the route's distances and texts, and VNAV's top of descent, which 1x reaches and 16x does not, "
    "follow";
// The hand pitch law holds the pitch rate through the drifting bank, which lifts less the steeper it is: against 1x
// flown with the bank let go, the elevator, the pitch bar, the trim and the cabin's valves depart no farther than that
// 1x does from itself begun a few ticks later, and the speed tape's digits, the flap marks and the HUD's V/S not at
// all; against 1x the elevator departs by 14 % of its range for 37 s from 47 s, the pitch bar by 7 % for 84 s from
// 83 s, the trim by 16 % for 150 s from 105 s and the valves by 8 % from 75 s. The angle of attack departs from that
// 1x by 5 % for 3.6 s from 48 s, where a frame's error still opening at its end closes on a curve in real time's runs,
// and is not kept here.
constexpr const char* kBankLetGoPitched =
    "the roll law holds a bank let go hands off only up to 4x, and at 16x the bank drifts after the turn by the "
    "wheel: the pitch that holds the drifting bank's lift, the trim and the cabin's valves, and the speed tape's "
    "digits, the flap marks and the HUD's V/S, follow";
// The hands-off run's turn takes the aircraft off the route, and the route's heading aims at a point on the leg 1 NM
// farther ahead at 4x and 3 NM at 16x. At 4x on 6 frames the heading departs by 15 % of its range for 12.7 s from 62 s;
// 1x flown with 4x's aim point agrees with it. At 16x it departs by 17 % for 217 s from 54 s, where the bank let go
// drifts as well: against 1x flown with the bank let go, by 12 % for 28 s from 54 s, and against 1x flown with the bank
// let go and 16x's aim point, not at all.
constexpr const char* kAimsFartherOffTheRoute =
    "the route's aim point lies 1 and 3 NM farther ahead at 4x and 16x, so the route's heading differs while the turn "
    "by the wheel takes the aircraft off the route, and at 16x it follows the bank let go as well";
// The MCP's run presses ALT HOLD 450 s in, climbing in FLCH at 1,700 ft/min some 5,300 ft below the selected
// altitude. Held so far from the selected altitude, the altitude hold divides its demand by twice the rate less one
// (fbw/cycle.h), so the rates come back to the held altitude more gently: past its peak 1x sinks at up to 280 ft/min
// (464 to 473 s), 16x at no more than 44 and 4x on 6 at 71. The flap marks follow whether the aircraft climbs or
// descends, judged every 3 s of the flight against 200 ft/min: 1x judges it descending at 466 s and draws the descent's
// marks (the PFDs' 1, 5, 15, 20 and 25, the HUD's UP) to the run's end, the rates keep the climb's. 1x flown with 16x's
// divisor, or 4x's, or 2x's, keeps the climb's marks as that rate does; with 4x's it sinks at 73 ft/min at most and
// stands at 17,792 ft 520 s in, where 4x on 6 sinks at 71 and stands at 17,789 ft.
constexpr const char* kHeldAwayFromSelected =
    "held far from the selected altitude, the altitude hold divides its demand by twice the rate less one: after ALT "
    "HOLD at 450 s the rates sink back to the held altitude more gently, never as fast as the 200 ft/min that makes "
    "1x show the descent's flap marks, and the V/S follows";

// Level in ALT, or in VNAV at a constraint, the altitude hold takes a share of the V/S off its target that grows with
// the rate (fbw/cycle.h): 0.06 at real time, 0.072 at 2x, 0.09 at 4x and 0.12 at 8x and up. Damped harder, the hold
// swings back to its altitude more slowly, and the V/S, the column and what follows the climb and the descent (the
// cabin's rate and valves, the HUD's V/S in steps of 50 ft/min) part from 1x. 1x flown with the rate's damping is the
// yardstick: begun 1 to 15 ticks later it departs from itself in nothing in the hold's run, and on the approach by no
// more than 4 % of the column's range and 7 % of the trim's.
// The hold's run, level at 7,000 ft: at 4x on 6 frames the cabin's rate departs by 7 % of its range for 2.7 s from
// 218.7 s, and the HUD's 50 and 0 ft/min for 1.3 to 3.3 s from 218.0 s; at 16x the HUD's 50 ft/min is undrawn for 2.7 s
// from 216.9 s. Against 1x flown with the rate's damping, none of them. What stays open there departs from that 1x as
// well: the trim at 4x by 4 % for 180 s from 67.3 s (15 % from 185.3 s against 1x), and at 16x the trim, the cabin's
// rate from 144 s and the HUD's V/S from 155.6 s, the levers and the wheel at 256 to 260 s.
// On the approach the aircraft's own height departs from 1x by 2.1 % of its range at 4x on 6 frames and 2.3 % at 16x,
// and from 1x flown with the rate's damping by 0.1 and 0.2 %. At 4x N1 and the levers depart by 17 % of their range for
// 78 s from 255.3 s, the pitch bar by 30 % for 85 s, the column and the elevators by 16 % for 33 s from 260.7 s, the
// angle of attack by 6 %, the fuel flow by 27 %, VNAV's deviation by 12 % for 93 s from 264.7 s, the speed tape's V_A
// and V_S by 2 and 3 % from 397 to 418 s, the cabin's valves and rate by 5 to 50 % for 8 s from 431.3 s; at 16x VNAV's
// deviation by 14 % for 118 s from 226.7 s, the cabin's altitude by 6 % for 0.9 s from 253.3 s, V_A and V_S by 2 and 3
// %, and the cabin by 15 to 51 % from 431.1 s. Against 1x flown with the rate's damping none departs; what departs from
// it stays open: at 4x the wheel from 258.7 s, the trim, and the pitch bar by 2 % for 1.3 s at 190.7 s; at 16x the
// wheel and the trim. At 16x N1, the levers and the fuel flow by 5 % from 338.7 s (18 % against 1x), the pitch bar by
// 6 % from 419.6 s (32 %), the column and the angle of attack depart from it as well, and follow the route's aim point
// (kHoldDampedAndAimedAhead). The texts likewise: the EICAS's three-digit readouts from 160 s, its temperatures, the
// PFDs' flap marks and the HUD's V/S where the rate's agree with that 1x, and the PFDs' three-digit readout at 4x and
// du3's R, which still part from it, stay open; at 16x the PFDs' three-digit readout and flap marks drawn only at the
// rate, and the HUD's UP, follow the aim point too.
// In the climb's run at 16x the HUD's 0 ft/min is drawn for one frame, 0.9 s from 348.4 s, where 1x does not draw it;
// 1x flown with 16x's damping draws it too. Level on J1 the levers depart by 2 % for 0.9 s at 815.1 s, into the turn at
// BTG, and not from that 1x; their 1.8 s from 872.9 s departs from it as well and stays open. The HUD's 50 ft/min
// drawn for 1.8 s from 825.8 s departs from it too, and follows the turn's lesser pull with the damping (below).
// On the approach at 4x the column and the elevators depart by 2 % for 0.7 s from 108.0 s, level at 7,000 ft, and not
// from 1x flown with 4x's damping.
// At 2x on 3 frames the hold's trim departs by 4 % of its range for 181 s from 67.3 s; on the approach N1 and the
// levers by 18 % for 80 s from 254 s, the pitch bar by 32 % for 87 s, the column and the elevators by 17 % for 31 s
// from 261.3 s, the fuel flow by 29 %, VNAV's deviation by 13 % for 93 s from 334.7 s, the cabin by 15 to 50 % from
// 431.3 s, the trim by 22 % for 85 s from 85.3 s (from 1x flown with 2x's damping by 6 %, as that 1x departs from
// itself by 7 %), and the texts as at 4x. Against 1x flown with 2x's damping none of these departs; N1, the pitch bar
// and the column by 3 to 5 % for 1 to 4 s at 95 and 183 to 188 s, where that 1x parts from real time, stay open. Out
// of the turn onto the leg to the final the wheel departs by 4 % for 1.3 s from 268.7 s, and the ailerons and
// flaperons by 3 % for 0.7 s from 274.7 s; against that 1x none of the five departs from 250 s until the localizer's
// capture, where they part by 5 % for 0.7 s from 329.3 s and stay open. At 4x the same window is not kept: against 1x
// flown with 4x's damping and its aim point 1 NM ahead the wheel still departs by 4 % for 1.3 s from 273.3 s, where a
// frame of 4x commands the roll-out's bank for the track as it found it and rolls out a frame late.
constexpr const char* kHoldDampedByRate =
    "held level, the altitude hold takes 0.072, 0.09 and 0.12 of the V/S off its target at 2x, 4x and 8x and up, "
    "where real time takes 0.06, so the level swings back more slowly: the V/S, the column and what follows the climb "
    "and the descent follow";

// The climb's run turns left at BTG, level at FL190 on the altitude hold, 805 s in. At 2x and faster the autopilot's
// elevator takes 2000 of pull for a vertical bank below 19,800 ft where real time takes 2600, so the roll-in sinks
// further: at 16x the V/S stands 70 to 82 ft/min below real time's from 810.7 to 812.4 s, and the aircraft 8.6 ft below
// at 819 s. The HUD's V/S texts part from 811.3 to 812 s at all three hosts, N1 by 3 % of its range for 2.0 to 2.7 s
// from 811.3 s at 4x and 2x, and the levers at 16x by 2 % for 0.9 s from 815.1 s. The hold then climbs back from the
// lower level, damped by the rate: at 16x its V/S stands 16.8 ft/min above real time's at 825 s, 50 where real time's
// is 34, so 16x draws the HUD's 50 for 1.8 s from 825.8 s and 4x for 3.3 s from 826.0 s, where real time does not. 1x
// flown with the rate's pull and the rate's damping departs from itself begun 1 to 15 ticks later in nothing; against
// it none of these lines departs, and with the pull alone at 16x the 50 ft/min from 825.8 s still does, as it does with
// the damping alone. At 4x on 6 frames a two-digit V/S is drawn again for 1.3 s from 875.3 s, as the turn at BTG
// rolls out later with the aim point 1 NM farther ahead; 1x flown with 4x's pull departs from 4x in it nowhere, and 1x
// flown with 4x's aim point and damping still does.
constexpr const char* kTurnPulledLessByRate =
    "in a turn the autopilot's elevator takes 1000, 1500 and 2000 of pull for a vertical bank at 2x and faster, where "
    "real time takes 1400, 1800 and 2600, so the roll-in sinks further and the hold, damped by the rate, climbs back "
    "later: the V/S, N1 and the levers follow";

// On the approach at 16x what departs from 1x flown with 16x's damping follows the route's aim point as well: N1, the
// levers and the fuel flow by 5 % of their range from 338.7 s, the pitch bar by 6 % for 2.7 s from 419.6 s, the column
// and the elevators by 4 % at 95 s and 260 to 266 s, the angle of attack, the PFDs' three-digit readout and flap marks
// and the HUD's UP. Out of the turn at 247 s onto the leg that ends at the final's first waypoint, the aim point 3 NM
// farther ahead brings the aircraft onto the leg more gently: 0.11 to 0.17 NM to the inside of it at 270 to 310 s,
// where that 1x is 0.02 to 0.08 NM, and 0.05 to 0.07 NM nearer the waypoint at the same moment. It comes within the
// waypoint's change distance 0.9 s sooner and passes it at the frame's end, 336.9 s, and VNAV takes up the FMC's
// 170 kt for the next waypoint's constraint 1.0 s before that 1x (337.1 s, against 338.1 s): the thrust comes back
// with it. Down the final the aircraft stands 0.07 NM ahead of that 1x and 14 to 19 ft lower, and captures the glide
// slope at the end of the frame at 419.6 s, 0.7 s before it: the pitch bar steps with the capture. Flown at 16x with
// 1x's aim point, the aircraft keeps within 0.03 NM of that 1x down the leg, takes up the 170 kt within 0.01 s of it,
// and N1's line from 338.7 s is gone. 1x flown with both 16x's damping and its aim point departs from 16x in none of
// what is kept here over the whole run; what departs from it stays open: the trim, du3's R at 194.7 s, and the wheel
// and the ailerons, by 3 % of their travel at most, for 1.8 s in all from 256.9 s, as the aircraft rolls into the turn
// at 247 s. Out of that turn the wheel departs from real time's by 10 % for 11.6 s from 268.4 s, the ailerons and
// flaperons by 10 % for 9.8 s from 269.3 s, and du3's R is drawn for a frame at 269.3 s: the route's track to the aim
// point stands 2.3 degrees farther round at 268.5 s (246.0, against 243.7), the aircraft's own track, the turn begun
// later, 1.8 degrees short of real time's, and the bank is commanded off the 27 degree limit at 270.2 s, where real
// time's runs leave it from 267.6 s. On that leg the localizer's capture turns them again by 10 % for 5.3 s from
// 341.3 s. From 268 s these are kept; 1x flown with 16x's lesser turn pull as well as its damping and aim point
// departs from 16x in none of them over the whole run but the wheel, by 2 % for 0.9 s from 329.8 s.
constexpr const char* kHoldDampedAndAimedAhead =
    "held level, the altitude hold takes 0.12 of the V/S off its target at 16x where real time takes 0.06, and the "
    "route's aim point lies 3 NM farther ahead: LNAV flies the leg to the final 0.1 NM inside real time's track, "
    "passes its waypoint and takes up the FMC's 170 kt sooner, and captures the glide slope a frame sooner: the "
    "thrust, the column, the pitch bar and the flap marks follow, and the wheel out of the turn onto that leg";

const Kept kKept[] = {
    {"^ZX_OH_Annun_FAULT_APU$",
     "the APU FAULT lamp's test as the APU is selected on lights the bulb for the crew's eye"},
    {"^du2 \\| RUNNING \\| ", "the RUNNING box after an engine's start stays its real seconds for the crew's eye"},
    {"^du2 \\| (GEAR \\| 0ccee7|UP \\| dee6e9)$",
     "the gear's UP box after retraction stays its real seconds for the crew's eye"},
    {"^du2 \\| ([FLAPS] \\| 0ccee7|UP \\| (00fa00|ff13d5))$",
     "the flaps' indication after retraction stays its real seconds for the crew's eye"},
    // LNAV steers: the takeoff and the rejected takeoff on the route's first leg, the climb, the cruise and the
    // descent along the route, the landing's rollout after the localizer has let go.
    {"^(lnav_hdg|xtk_err_dist|ZX_FD_Bank)$",
     "the route's aim point lies 1, 2 and 3 NM farther ahead at 4x, 8x and 16x, so LNAV closes on the track more "
     "gently",
     Why::kOrdered, "^(takeoff|rejected takeoff|climb and cruise|descent)", "^(4|8|16)x,"},
    {"^lnav_hdg$",
     "the route's aim point lies 1, 2 and 3 NM farther ahead at 4x, 8x and 16x, so LNAV closes on the track more "
     "gently",
     Why::kOrdered, "^landing", "^(4|8|16)x,"},
    // In the climb's run at 16x the aim point also moves where LNAV rolls onto the next leg 271 s in, and how soon it
    // rolls out of the turn at BTG. At the leg's change the wheel comes to 81.6 at 273.8 s, where real time's comes to
    // 83.9 at 273.2 s; in the turn real time rolls out from 864 s, where 16x holds its bank bar at 20.3 degrees to
    // 870.5 s, the angle of attack a little higher in the bank. 1x flown with 16x's aim point comes to 82.2 at 273.3 s,
    // holds its bank to 870.4 s and rolls out with 16x; against it none of these departs.
    {"^(ZX_Yoke_X|ZX_(aileron|flaperon)_(left|right)|aoa_smooth)$",
     "the route's aim point lies 3 NM farther ahead at 16x, so LNAV rolls onto the next leg and out of the turn at "
     "BTG later: the wheel, the ailerons and the angle of attack in the bank follow",
     Why::kOrdered, "^climb and cruise$", "^16x,", 0, 270},
    // In the turn at BTG at 16x the column and the elevators follow the later roll-out too: the column departs by 7 %
    // of its range from 869.3 s and the elevators by 7 % for 3.6 s from 871.1 s. 1x flown with 16x's aim point rolls
    // out with the rate, and against it neither departs.
    {"^(ZX_Yoke_Y|ZX_elevator_(left|right))$",
     "the route's aim point lies 3 NM farther ahead at 16x, so LNAV rolls out of the turn at BTG later: the column "
     "and the elevators in the bank follow",
     Why::kOrdered, "^climb and cruise$", "^16x,", 877, 863},
    // At 4x on 6 frames the route's heading after BTG stands 2 to 2.6 degrees lower with the aim point 1 NM farther
    // ahead, and LNAV rolls out of the turn later than real time: the wheel departs by 12 % of its range for 9.3 s from
    // 866.0 s, the ailerons and flaperons by 12 % from 866.7 s and by 10 % for 3.3 s from 873.3 s, the column by 5 %
    // for 6.0 s from 868.7 s and the angle of attack by 3 % for 4.0 s from 871.3 s. The rate passes BTG in the frame
    // in which real time does, and rolls into the turn at the first frame end after real time's roll. 1x flown with
    // 4x's aim point rolls out with the rate, and against it none of these departs.
    {"^(ZX_Yoke_[XY]|ZX_(aileron|flaperon)_(left|right)|aoa_smooth)$",
     "the route's aim point lies 1 NM farther ahead at 4x, so LNAV rolls out of the turn at BTG later: the wheel, the "
     "ailerons, the column and the angle of attack in the bank follow",
     Why::kOrdered, "^climb and cruise$", "^4x,", 877, 863},
    // The climb's run comes onto J1 from the left, and the side of the route is the sign of the cross-track, worked out
    // with it: it turns to the right where the aircraft crosses the track. Real time crosses at 318 to 319 s, where
    // 16x is still 0.012 NM to the left and 4x on 6 frames 0.006, closing more gently on the aim point 3 and 1 NM
    // farther ahead: they cross at 474.7 and 401.3 s. 1x flown with 16x's aim point crosses at 465.3 s, and with 4x's
    // at 376.3 s. What remains, 6.2 and 23.3 s, is the sign of the closure's last 0.0001 and 0.0004 NM (20 and 70 cm),
    // under a ten-thousandth of the cross-track's range in the run (5.9 NM at BTG).
    {"^xtk_err_dir$",
     "the route's aim point lies 1 and 3 NM farther ahead at 4x and 16x, so LNAV closes on J1 more gently and the "
     "aircraft crosses to the route's right side later",
     Why::kOrdered, "^climb and cruise$", "^(4|16)x,", 500, 300},
    // The hold's run sets the rate off the arrival's track: the route's heading steps with the aim point on the first
    // frame at the rate, and the autopilot rolls after it as real time does after the same step (1x flown with the
    // 16x aim point swings the wheel within 1.5 and the bank within 0.6 degrees of 16x). The pattern, entered 62 s
    // in, steers by its own aim point.
    {"^(lnav_hdg|xtk_err_dist|ZX_FD_Bank|ZX_Yoke_X|ZX_(aileron|flaperon)_(left|right))$",
     "the route's aim point lies 1, 2 and 3 NM farther ahead at 4x, 8x and 16x, and the rate is set off the track: "
     "the heading steps and the autopilot rolls after it on the leg to the hold's fix",
     Why::kOrdered, "^hold", "^(4|8|16)x,", 62},
    // At 16x the autopilot rolls after the heading's step to a 5.3 degree bank by 3.6 s in, where real time holds 2,
    // and the elevator's pull for the turn puts the wheel back by up to a unit (101.4 against 100.5). 1x flown with the
    // 16x aim point from the run's start banks to 5.2 and puts the wheel back to 101.3, and the wheel then departs
    // first at 25.8 s, with the elevators, where VNAV takes the hold's speed up.
    {"^ZX_Yoke_Y$",
     "the route's aim point lies 3 NM farther ahead at 16x, and the rate is set off the track: the autopilot banks "
     "further on the leg to the hold's fix, and the elevator pulls for the turn",
     Why::kOrdered, "^hold", "^16x,", 20},
    // The approach's arrival passes a waypoint 171 s in, 1 NM off the next leg, which turns 52 degrees right. With the
    // aim point 3 NM farther ahead the route's heading steps to 199.4 degrees at 16x where 1x's is 192.3 (194.4 at 4x
    // on 6 frames), and by 191 s it stands 4.1 degrees farther round (2.1 at 4x): the wheel rolls out of the 29 degree
    // bank 2.4 s after 1x's (1.2 s at 4x). The autothrottle adds lever for the bank, so the levers, N1 and fuel flow
    // follow, and the elevators with them: at 16x the levers stand at 1,683 at 192 s where 1x's are at 1,205. 1x flown
    // with 16x's aim point from the run's start, or with 4x's, departs from the rate in none of the route's heading,
    // cross-track and bank bar over the whole run, and in none of the rest from the waypoint to the leg's end at 250 s;
    // its thrust parts from the rate's only from 255 s, where the aircraft comes down to VNAV's path some 25 ft higher
    // than 1x's since the descent's first departure at 104 s. The turn at the next waypoint, 260 s in, rolls in late at
    // 16x with the same aim point, and is compared as all else.
    {"^(lnav_hdg|xtk_err_dist|ZX_FD_Bank)$",
     "the route's aim point lies 1 and 3 NM farther ahead at 4x and 16x, so LNAV closes on the approach's legs more "
     "gently",
     Why::kOrdered, "^approach$", "^(4|16)x,"},
    {"^(ZX_Yoke_[XY]|ZX_(aileron|flaperon|elevator)_(left|right)|ZX_Eng[12]_N1_calc|ZX_Throttle_[12]|"
     "zx_eng[12]_fuel_flow)$",
     "the route's aim point lies 1 and 3 NM farther ahead at 4x and 16x, and the turn at the arrival's waypoint rolls "
     "out later: the wheel, and the levers that the autothrottle adds for the bank, follow",
     Why::kOrdered, "^approach$", "^(4|16)x,", 250, 170},
    // The angle of attack in that roll-out at 16x: at 193.8 s the aircraft still banks 13.8 degrees where 1x's has come
    // back to 6.4, and the angle of attack reads 0.0869 where 1x's reads 0.0776 to 0.0842. Since the new leg's heading
    // goes out in the frame held over real time's moment, 16x rolls into the turn at the waypoint 104 s in with real
    // time (1.1 degrees at 104.9 s, as 1x's), where it rolled in a frame later and read 0.0863 here, just inside what
    // the aircraft itself departs by. 1x flown with 16x's aim point, alone or with its pull and damping, departs from
    // the rate in no angle of attack here.
    {"^aoa_smooth$",
     "the route's aim point lies 3 NM farther ahead at 16x, and the turn at the arrival's waypoint rolls out later: "
     "the angle of attack in the bank follows",
     Why::kOrdered, "^approach$", "^16x,", 196, 193},
    // At the level-off after a go-around with the landing flaps, the limit logic goes to CRZ once the aircraft holds
    // ALT well above the reduction height, and the flap rule puts GA back on its next run: zx_thrust_limit reads CRZ
    // for a run at real time too. The EICAS takes the limit once a simulated second and passes over that run at real
    // time; a long frame that ends in it shows it for the frame.
    {"^du2 \\| (CRZ|GA) \\| 00fa00$",
     "the limit logic puts CRZ in for one run at the level-off with the landing flaps, at real time too, and the "
     "EICAS shows it where a frame ends in that run",
     Why::kOrdered, "^go-around"},
    // The route's heading takes the aim point from the run's start.
    {"^lnav_hdg$",
     "the route's aim point lies 1 and 3 NM farther ahead at 4x and 16x, which moves the route's heading from the "
     "run's start",
     Why::kOrdered, "^mcp modes$", "^(4|16)x,"},
    // What follows LNAV's rejoining at 16x, then at 4x on 6 frames, from LNAV's engagement on: the values, the texts
    // drawn only at real time and those drawn only at the rate.
    // The HUD's V/S readout, in steps of 50 ft/min, follows the level flight at 15,000 ft after the capture, which
    // swings otherwise after the rejoin: at 16x the aircraft settles at 14,975 ft and reads 0 ft/min from 273 to 281 s
    // where 1x climbs back through 15,000 ft at 100 ft/min and more, and the readout's 50 and 0 ft/min are drawn only
    // at the rate for 2.7 s from 242.7 s and 31 s from 257.8 s; at 4x on 6 frames it reads 0 for 18 s from 238 s where
    // 1x reads 50. Against 1x flown with the rate's aim point, none of them from those moments; at 4x on 6 frames the
    // two still part for one frame at 266 s, 0.7 s, which keeping them here hides.
    // At 16x the PFDs' V/S readout of 400 ft/min and more goes out in the level-off 2.2 s before real time's, 0.9 s
    // from 227.6 s: from 214 s the level-off's V/S parts with the rate's aim point, 913 ft/min at 217.7 s where it is
    // 835 with real time's, and then falls below 400 ft/min sooner. With real time's aim point the climb to the
    // capture is the same to 0.1 ft, and the readout goes out 0.6 s before real time's.
    {"^(ZX_FD_Bank|ZX_Yoke_[XY]|ZX_(aileron|flaperon|elevator)_(left|right)|airspeed_(smooth|wingflex)|aoa_smooth|"
     "ap_vert_mode|elev_trim_ind|xtk_err_dist|zx_dest_dist)$",
     kRejoinsMoreGently, Why::kOrdered, "^mcp modes$", "^16x,", 0, 120},
    {"^("
     "(du1|du2|du3|du4) \\| (DASHP|PUYAL) \\| dee6e9"
     "|(du1|du2|du3|du4|du5) \\| ALDER \\| dee6e9"
     "|(du1|du2|du3|du4|du5) \\| (ALDER|PUYAL) \\| ff13d5"
     "|(du1|du4) \\| ALT \\| 00fa00"
     "|(du1|du4) \\| (    #\\.#|   ##\\.#| ###|BTG) \\| dee6e9"
     "|du2 \\| ( #c|\\+ #c) \\| dee6e9"
     "|(du2|du3) \\| TCM \\| 00fa00"
     "|(du2|du3) \\| (      #\\.#|     ##\\.#|##L|L) \\| dee6e9"
     "|du5 \\| (A|BTG  |FL###) \\| dee6e9"
     "|hud \\| (###VS|#VS|-##VS|ALT) \\| 1dfc7d"
     ")$",
     kRejoinsMoreGently, Why::kOrdered, "^mcp modes$", "^16x,", 0, 120, "drawn only at real time"},
    {"^("
     "(du1|du2|du3|du4) \\| (ALDER|PUYAL) \\| dee6e9"
     "|(du1|du2|du3|du4) \\| BTG \\| ff13d5"
     "|(du1|du2|du3|du4|du5) \\| ALDER \\| ff13d5"
     "|(du1|du4) \\| V/S \\| 00fa00"
     "|(du1|du4) \\| (    #\\.#|   ##\\.#|\\(INTC\\)|BLUEL|BTG|GRESH|HOCKN|LACAM|RIDGE) \\| dee6e9"
     "|(du1|du4|du5) \\| (CORBT|WASHO) \\| dee6e9"
     "|du2 \\| (  #\\.#| #c|-#c) \\| dee6e9"
     "|(du2|du3) \\| (      #\\.#|     ##\\.#) \\| dee6e9"
     "|du5 \\| BTG   \\| ff13d5"
     "|hud \\| (#VS|##VS|-###VS|-##VS|V/S) \\| 1dfc7d"
     ")$",
     kRejoinsMoreGently, Why::kOrdered, "^mcp modes$", "^16x,", 0, 120, "drawn only at the rate"},
    // At 16x the rejoin also leaves the HUD's V/S readout of 50 ft/min undrawn for one frame, 0.9 s from 237.3 s,
    // where real time draws it, and draws du3's "R" for two frames, 1.8 s from 289.8 s, where real time does not.
    // Against 1x flown with 16x's aim point neither departs there: du3's "R" nowhere (that 1x's "R" departs from
    // itself begun a few ticks later for 0.7 s), and the readout only from 241.8 s, where the rate reads 100 ft/min
    // and that 1x 50; the rate's 100 ft/min there stands still open against 1x. Both are kept for the moment alone.
    {"^hud \\| ##VS \\| 1dfc7d$", kRejoinsMoreGently, Why::kOrdered, "^mcp modes$", "^16x,", 238, 237,
     "drawn only at real time"},
    {"^du3 \\| R \\| dee6e9$", kRejoinsMoreGently, Why::kOrdered, "^mcp modes$", "^16x,", 290, 289,
     "drawn only at the rate"},
    // At 4x on 6 frames the rejoin's 29 degree turn rolls out 214 to 222 s in as real time's does; with the aim point
    // 1 NM farther ahead the bank bar then rolls the other way first, to -21 degrees by 247 s where 1x stands near
    // level to 250 s, and the two swing out of step onto the track and past the next leg, 1x overshooting it by 2.8
    // NM at 342 s where 4x does by 2.0: the bank bar departs by 51 % of its range for 193 s from 226 s, the angle of
    // attack by 36 % from 229 s and the trim, which comes to rest a step apart, by 38 % from 231 s. Against 1x flown
    // with 4x's aim point they depart by 6, 5 and 5 %, where that 1x departs from itself begun 11 ticks later by 5, 3
    // and 4 %.
    {"^(ZX_FD_Bank|ZX_Yoke_Y|ZX_elevator_(left|right)|airspeed_(smooth|wingflex)|aoa_smooth|ap_vert_mode|"
     "elev_trim_ind|xtk_err_dist|zx_dest_dist)$",
     kRejoinsMoreGently, Why::kOrdered, "^mcp modes$", "^4x,", 0, 120},
    // The swing onto the track goes on through the ALT capture of 15,000 ft and the level flight after, and the pitch
    // bar and the cabin follow the lift of the wings in the bank: at 4x on 6 frames the bar departs by 5 % of its range
    // for 43 s from 255 s, the valves by 7 % for 51 to 55 s from 256 s, and the cabin's rate, a step of 10 ft/min on
    // the climb's rate, by 10 % for 67 s from 181 s. 1x flown with 4x's aim point from the run's start agrees with
    // the bar and the valves up to ALT HOLD 450 s in, and with 4x's hold divisor as well (kHeldAwayFromSelected) the
    // cabin's rate departs by 3 % for 8 s from 181 s, as 1x does from itself begun 11 ticks later.
    {"^(ZX_FD_Pitch|zx_cabin_(aft_ofv|fwd_ofv|rate))$", kRejoinsMoreGently, Why::kOrdered, "^mcp modes$", "^4x,", 450,
     120},
    // In ALT, capturing 15,000 ft from 195 s with the autothrottle on SPD, the levers add thrust as the rejoin's turn
    // rolls out and the wings' lift comes back: at 16x the roll-out comes 1.8 s before real time's, at 4x on 6 frames
    // it swings out of step after, so N1 departs by 24 % of its range from 217 s at 16x and by 25 % from 227 s at 4x,
    // the levers by 23 and 21 %, the fuel flow by 14 and 12 %, and at 16x the cabin's rate and valves, which follow
    // the climb and descent, by 13 and 10 % from 268 s. Against 1x flown with the rate's aim point none departs
    // before V/S is engaged 274 s in, but for the cabin's rate by its step of 10 ft/min at moments, and the thrust
    // none before ALT HOLD is pressed 450 s in: the V/S climb's from 278 s on, and the FLCH climb's after it, follow
    // the path too. After ALT HOLD the rates sink back to the held altitude more gently (kHeldAwayFromSelected), and
    // the levers that SPD moves as the speed builds follow: against 1x flown with 16x's aim point, N1 departs by 13 %
    // of its range for 20 s from 463 s and the levers by 11 %; against 1x flown with 16x's aim point and its hold
    // divisor nothing of the thrust departs to the run's end, nor at 4x on 6 frames against 1x flown with 4x's;
    // kept up to 500 s, past the 481 s where the last of it comes back, so that what the Mach climb does stays open.
    {"^(ZX_Eng[12]_N1_calc|ZX_Throttle_[12]|zx_eng[12]_fuel_flow)$",
     "the route's aim point lies 1 and 3 NM farther ahead at 4x and 16x, so LNAV rolls out of the rejoin's turn at "
     "another moment: the thrust that the autothrottle adds as the wings' lift comes back, and in the climbs after, "
     "follows; after ALT HOLD, held far from the selected altitude, the rates sink back more gently and SPD's levers "
     "follow",
     Why::kOrdered, "^mcp modes$", "^(4|16)x,", 500, 120},
    // The V/S climb from 278 s and its capture of 17,000 ft follow the rejoin too: at 16x the cabin's rate departs by
    // 7 % of its range, two of its steps of 10 ft/min, for 14 s from 310 s. Against 1x flown with 16x's aim point it
    // departs nowhere from 274 s until 438 s, in the FLCH climb after the hold at 17,000 ft, whose reference divisor
    // works from the altitude dialled at 420 s (kHeldAwayFromSelected); flown with 16x's divisor as well, by no more
    // than 1x departs from itself begun 8 ticks later (3 %).
    {"^zx_cabin_(aft_ofv|fwd_ofv|rate)$",
     "the route's aim point lies 3 NM farther ahead at 16x, so LNAV rolls out of the rejoin's turn earlier: the "
     "cabin's rate and valves, which follow the aircraft's climb and descent, follow, in the V/S climb after as well",
     Why::kOrdered, "^mcp modes$", "^16x,", 420, 120},
    // The passage of PUYAL asks for the VORs to be chosen afresh, and TCM, tuned until then, leaves the maps: at 4x on
    // 6 frames the rejoin reaches PUYAL at 273.3 s, 7.4 s before 1x (280.8 s), and TCM goes with it, drawn only at real
    // time for 6.7 s. Against 1x flown with 4x's aim point, for one frame, 0.7 s from 273.3 s, which keeping it here
    // hides: real time chooses on the choice's slot, once a second, and TCM leaves its maps 0.6 s after the passage,
    // where the frame at 4x that passes the waypoint chooses at its end.
    {"^("
     "(du1|du2|du3|du4) \\| (DASHP|PUYAL) \\| dee6e9"
     "|(du1|du2|du3|du4|du5) \\| ALDER \\| dee6e9"
     "|(du1|du2|du3|du4|du5) \\| (ALDER|PUYAL) \\| ff13d5"
     "|(du1|du4) \\| ALT \\| 00fa00"
     "|(du1|du4) \\| (    #\\.#|   ##\\.#|BTG) \\| dee6e9"
     "|du2 \\|  #c \\| dee6e9"
     "|(du2|du3) \\| (      #\\.#|     ##\\.#|##L|L) \\| dee6e9"
     "|(du2|du3) \\| TCM \\| 00fa00"
     "|du5 \\| (A|BTG  |FL###) \\| dee6e9"
     "|hud \\| (####VS|###VS|##VS|-##VS|ALT) \\| 1dfc7d"
     ")$",
     kRejoinsMoreGently, Why::kOrdered, "^mcp modes$", "^4x,", 0, 120, "drawn only at real time"},
    {"^("
     "(du1|du2|du3|du4) \\| (ALDER|PUYAL) \\| dee6e9"
     "|(du1|du2|du3|du4) \\| BTG \\| ff13d5"
     "|(du1|du2|du3|du4|du5) \\| ALDER \\| ff13d5"
     "|(du1|du4) \\| V/S \\| 00fa00"
     "|(du1|du4) \\| (    #\\.#|   ##\\.#| ###|\\(INTC\\)|BLUEL|BTG|GRESH|HOCKN|LACAM|RIDGE) \\| dee6e9"
     "|(du1|du4|du5) \\| (CORBT|WASHO) \\| dee6e9"
     "|du2 \\| (  #\\.#|-#c) \\| dee6e9"
     "|(du2|du3) \\| (      #\\.#|     ##\\.#) \\| dee6e9"
     "|du5 \\| BTG   \\| ff13d5"
     "|hud \\| (###VS|##VS|#VS|V/S) \\| 1dfc7d"
     ")$",
     kRejoinsMoreGently, Why::kOrdered, "^mcp modes$", "^4x,", 0, 120, "drawn only at the rate"},
    // What follows the bank let go at 16x, from the wheel's release on.
    {"^(fms_cross_at_elev|vnav_fpa|vnav_spd|vnav_vert_dev|xtk_err_dist|zx_cabin_rate|zx_dest_dist|zx_mach_status)$",
     kBankLetGo, Why::kOrdered, "^hands off$", "^16x,", 0, 35},
    {"^("
     "(du1|du4) \\| ##L \\| dee6e9"
     "|(du2|du3) \\| (##|###) \\| 00fa00"
     "|(du2|du3) \\| ( ####|\\(INTC\\)|HOCKN|RIDGE) \\| dee6e9"
     "|du2 \\|  #c \\| dee6e9"
     "|du3 \\| #\\.# \\| dee6e9"
     "|hud \\| (####VS|###VS) \\| 1dfc7d"
     ")$",
     kBankLetGo, Why::kOrdered, "^hands off$", "^16x,", 0, 35, "drawn only at real time"},
    {"^("
     "(du1|du2|du3|du4) \\| T/D \\| 00fa00"
     "|(du1|du4) \\| \\.### \\| c908e9"
     "|(du1|du4) \\| ##L \\| dee6e9"
     "|du2 \\| (R|\\+ #c) \\| dee6e9"
     "|(du2|du3) \\| (##\\.#|ALDER) \\| dee6e9"
     "|hud \\| (-##|#VS|##VS|-##VS) \\| 1dfc7d"
     ")$",
     kBankLetGo, Why::kOrdered, "^hands off$", "^16x,", 0, 35, "drawn only at the rate"},
    {"^(ZX_FD_Pitch|ZX_elevator_(left|right)|elev_trim_ind|zx_cabin_(aft_ofv|fwd_ofv))$", kBankLetGoPitched,
     Why::kOrdered, "^hands off$", "^16x,", 0, 35},
    {"^("
     "(du1|du4) \\| ( ### \\| dee6e9|(#|##) \\| 00fa00)"
     "|du2 \\| -#c \\| dee6e9"
     "|hud \\| (UP|-###VS) \\| 1dfc7d"
     ")$",
     kBankLetGoPitched, Why::kOrdered, "^hands off$", "^16x,", 0, 35, "drawn only at real time"},
    {"^("
     "(du1|du4) \\| ( ### \\| dee6e9|(#|##|UP) \\| 00fa00)"
     "|du2 \\| ( #c|-#c) \\| dee6e9"
     "|hud \\| (UP|###VS|-###VS) \\| 1dfc7d"
     ")$",
     kBankLetGoPitched, Why::kOrdered, "^hands off$", "^16x,", 0, 35, "drawn only at the rate"},
    {"^lnav_hdg$", kAimsFartherOffTheRoute, Why::kOrdered, "^hands off$", "^(4|16)x,", 0, 35},
    // What follows ALT HOLD pressed far below the selected altitude, from the press on. The pitch bar, the trim and the
    // cabin's valves follow the gentler return to the held altitude too, and at 2x on 3 frames the thrust as well (at
    // 4x it is kept to 500 s with the rejoin's): at 4x on 6 frames the bar departs by 5 % of its range for 16 s from
    // 463 s and the valves by 5 % for 16 to 17 s from 464 s against 1x flown with 4x's aim point, and not at all
    // against 1x flown with its hold divisor as well. At 2x on 3 frames N1 and the levers depart by 8 % for 16 s from
    // 464 s, the bar by 3 % for 11 s from 464 s, the trim by 6 % for 6 s from 463 s, the valves by 4 % for 12 to 14 s
    // from 465 s and the fuel flow by 4 % for 13 s from 466 s; against 1x flown with 2x's divisor, none of them.
    {"^(ZX_FD_Pitch|zx_cabin_(aft_ofv|fwd_ofv|rate))$", kHeldAwayFromSelected, Why::kOrdered, "^mcp modes$", "^4x,", 0,
     450},
    // At 16x the cabin's rate from the altitude dialled at 420 s, whose reference the hold keeps until FLCH at 424 s:
    // against 1x flown with 16x's aim point it departs by 7 % of its range for 21 s from 438 s, and with 16x's divisor
    // as well by no more than 1x departs from itself begun 8 ticks later.
    {"^zx_cabin_rate$", kHeldAwayFromSelected, Why::kOrdered, "^mcp modes$", "^16x,", 0, 420},
    {"^(ZX_Eng[12]_N1_calc|ZX_FD_Pitch|ZX_Throttle_[12]|elev_trim_ind|zx_cabin_(aft_ofv|fwd_ofv|rate)|"
     "zx_eng[12]_fuel_flow)$",
     kHeldAwayFromSelected, Why::kOrdered, "^mcp modes$", "^2x,", 0, 450},
    {"^((du1|du4) \\| (#|##) \\| 00fa00|hud \\| (UP|-###VS|-##VS) \\| 1dfc7d)$", kHeldAwayFromSelected, Why::kOrdered,
     "^mcp modes$", "^(16|4|2)x,", 0, 450},
    // What follows the altitude hold's damping by rate, as kHoldDampedByRate gives the figures.
    {"^zx_cabin_rate$", kHoldDampedByRate, Why::kOrdered, "^hold$", "^4x,", 0, 215},
    {"^hud \\| (##|#|-##)VS \\| 1dfc7d$", kHoldDampedByRate, Why::kOrdered, "^hold$", "^4x,", 0, 215},
    {"^hud \\| ##VS \\| 1dfc7d$", kHoldDampedByRate, Why::kOrdered, "^hold$", "^16x,", 0, 215},
    {"^(ZX_Eng[12]_N1_calc|ZX_FD_Pitch|ZX_Throttle_[12]|ZX_V_[AS]|ZX_Yoke_Y|ZX_elevator_(left|right)|aoa_smooth|"
     "vnav_vert_dev|zx_cabin_(aft_ofv|fwd_ofv|rate)|zx_eng[12]_fuel_flow)$",
     kHoldDampedByRate, Why::kOrdered, "^approach$", "^4x,", 0, 250},
    {"^(ZX_Yoke_Y|ZX_elevator_(left|right))$", kHoldDampedByRate, Why::kOrdered, "^approach$", "^4x,", 109, 108},
    {"^(ZX_V_[AS]|vnav_vert_dev|zx_cabin_(aft_ofv|alt|fwd_ofv|rate))$", kHoldDampedByRate, Why::kOrdered, "^approach$",
     "^16x,", 0, 225},
    {"^(ZX_Eng[12]_N1_calc|ZX_FD_Pitch|ZX_Throttle_[12]|ZX_Yoke_Y|ZX_elevator_(left|right)|aoa_smooth|"
     "zx_eng[12]_fuel_flow)$",
     kHoldDampedAndAimedAhead, Why::kOrdered, "^approach$", "^16x,", 0, 250},
    {"^(du1|du4) \\| ( ### \\| dee6e9|## \\| 00fa00)$", kHoldDampedAndAimedAhead, Why::kOrdered, "^approach$", "^16x,",
     0, 250, "drawn only at the rate"},
    {"^hud \\| UP \\| 1dfc7d$", kHoldDampedAndAimedAhead, Why::kOrdered, "^approach$", "^16x,", 0, 250,
     "drawn only at real time"},
    {"^(ZX_Yoke_X|ZX_(aileron|flaperon)_(left|right))$", kHoldDampedAndAimedAhead, Why::kOrdered, "^approach$", "^16x,",
     348, 268},
    {"^du3 \\| R \\| dee6e9$", kHoldDampedAndAimedAhead, Why::kOrdered, "^approach$", "^16x,", 270, 269,
     "drawn only at the rate"},
    {"^((du2|du3) \\|   ### \\| dee6e9|du2 \\| \\+##C \\| dee6e9|hud \\| (#VS|UP) \\| 1dfc7d)$", kHoldDampedByRate,
     Why::kOrdered, "^approach$", "^4x,", 0, 155, "drawn only at real time"},
    {"^((du1|du4) \\| ## \\| 00fa00|(du2|du3) \\|   ### \\| dee6e9|hud \\| (-##|-###VS|-##VS) \\| 1dfc7d)$",
     kHoldDampedByRate, Why::kOrdered, "^approach$", "^4x,", 0, 155, "drawn only at the rate"},
    {"^((du1|du4) \\|  ### \\| dee6e9|(du2|du3) \\|   ### \\| dee6e9|du2 \\| (#C|\\+##C) \\| dee6e9|"
     "hud \\| #VS \\| 1dfc7d)$",
     kHoldDampedByRate, Why::kOrdered, "^approach$", "^16x,", 0, 155, "drawn only at real time"},
    {"^((du2|du3) \\|   ### \\| dee6e9|du2 \\| (#C|-#C) \\| dee6e9|hud \\| (-##|-###VS|-##VS) \\| 1dfc7d)$",
     kHoldDampedByRate, Why::kOrdered, "^approach$", "^16x,", 0, 155, "drawn only at the rate"},
    {"^elev_trim_ind$", kHoldDampedByRate, Why::kOrdered, "^hold$", "^2x,", 0, 65},
    {"^(ZX_Eng[12]_N1_calc|ZX_FD_Pitch|ZX_Throttle_[12]|ZX_V_[AS]|ZX_Yoke_Y|ZX_elevator_(left|right)|aoa_smooth|"
     "vnav_vert_dev|zx_cabin_(aft_ofv|fwd_ofv|rate)|zx_eng[12]_fuel_flow)$",
     kHoldDampedByRate, Why::kOrdered, "^approach$", "^2x,", 0, 250},
    {"^elev_trim_ind$", kHoldDampedByRate, Why::kOrdered, "^approach$", "^2x,", 0, 80},
    {"^(ZX_Yoke_X|ZX_(aileron|flaperon)_(left|right))$", kHoldDampedByRate, Why::kOrdered, "^approach$", "^2x,", 276,
     268},
    {"^((du1|du4) \\|  ### \\| dee6e9|(du2|du3) \\|   ### \\| dee6e9|du2 \\| \\+##C \\| dee6e9|"
     "hud \\| (#VS|UP) \\| 1dfc7d)$",
     kHoldDampedByRate, Why::kOrdered, "^approach$", "^2x,", 0, 155, "drawn only at real time"},
    {"^((du1|du4) \\| ( ### \\| dee6e9|## \\| 00fa00)|(du2|du3) \\|   ### \\| dee6e9|"
     "hud \\| (-##|-###VS|-##VS) \\| 1dfc7d)$",
     kHoldDampedByRate, Why::kOrdered, "^approach$", "^2x,", 0, 155, "drawn only at the rate"},
    {"^hud \\| #VS \\| 1dfc7d$", kHoldDampedByRate, Why::kOrdered, "^climb and cruise$", "^16x,", 350, 348,
     "drawn only at the rate"},
    {"^ZX_Throttle_[12]$", kHoldDampedByRate, Why::kOrdered, "^climb and cruise$", "^16x,", 816, 815},
    // What follows the autopilot's lesser pull in the turn at BTG, as kTurnPulledLessByRate gives the figures.
    {"^(ZX_Eng[12]_N1_calc|ZX_Throttle_[12])$", kTurnPulledLessByRate, Why::kOrdered, "^climb and cruise$",
     "^(16|4|2)x,", 830, 810},
    {"^hud \\| (##|#|-##)VS \\| 1dfc7d$", kTurnPulledLessByRate, Why::kOrdered, "^climb and cruise$", "^(16|4|2)x,",
     830, 810},
    {"^hud \\| ##VS \\| 1dfc7d$", kTurnPulledLessByRate, Why::kOrdered, "^climb and cruise$", "^4x,", 877, 875,
     "drawn only at the rate"},
    // In the MCP run, held at 15,000 ft, LNAV rolls into a left turn along the route from 245 s, to 28 degrees of bank
    // by 260 s and level again by 271 s. The HUD's V/S texts part at 2x on 3 frames from 253.3 s: -##VS drawn only at
    // the rate for 26 s, #VS only at real time for 10 s, and -###VS and -##VS for 2 s from 258.7 s. 1x flown with 2x's
    // pull departs from 2x in none of them, and 1x flown with 2x's damping alone in all four, to the figure.
    {"^hud \\| (#|-##|-###)VS \\| 1dfc7d$", kTurnPulledLessByRate, Why::kOrdered, "^mcp modes$", "^2x,", 260, 253},
    // The hold's pattern turns a corner on the tick the aircraft comes within 1.3125 NM of it, and its next side's
    // heading goes out at the next of the heading's moments. At 1x on 3 frames the aircraft comes to the corner 231.7 s
    // in 17 ft farther along the side than real time's (1.31218 NM from it at the moment's frame end, where real time
    // is 1.31510 and comes within the limit a tick later): over the first turn the two part by up to 74 ft along the
    // pattern, while the route's heading stays within 0.67 degrees of real time's and the bank bar within 0.45. It
    // turns a second sooner, and the wheel, the cabin's rate and the HUD's V/S follow; the corner at 299 s falls the
    // other way by the same margin. Both flights flown with the limit 17 ft nearer depart in nothing, and with it 17 ft
    // farther out only from that second corner.
    {"^(ZX_FD_Bank|ZX_Yoke_X|ZX_(aileron|flaperon)_(left|right)|zx_cabin_rate|hud \\| (##|#|-##)VS \\| 1dfc7d)$",
     "the hold's corner is turned on the tick the aircraft comes within its limit: at 1x on 3 frames it comes 17 ft "
     "farther along, within what agrees, and turns a second sooner",
     Why::kAircraftsOwn, "^hold$", "^1x, 3 fps", 0, 230},
    // The takeoff's end, which takes the PFDs' V2 mark away, is looked for every 3 s of the flight, at 112.22 s in
    // this run. On 3 frames the flap lever goes up at 112.0 s, before that look; 1x, given the pilot's inputs 5 ticks
    // late to meet the rate's ticks, moves it at 112.28 s, just after, and takes the mark away at the next look. 1x
    // given the lever 0 to 2 ticks late takes it away at 112.44 s, as 1x on 3 does; 3 to 5 ticks late, at 115.44 s.
    {"^(du1|du4) \\| V# \\| 00fa00$",
     "the takeoff's end is looked for every 3 s: on 3 frames the flap lever goes up just before the look, and at 1x, "
     "given it on the rate's tick, just after",
     Why::kAircraftsOwn, "^takeoff", "^1x, 3 fps", 116, 112, "drawn only at real time"},
    // At the start of the rejected takeoff's roll the route's aim point lies a few metres ahead of an aircraft that
    // barely moves, and the route's heading swings by degrees from tick to tick: real time sends 149.64 degrees, and
    // begun 11 ticks later 147.48, departing from itself by 47 % of the heading's range in the run. 2x on 3 frames
    // works it out where its frame left the aircraft and sends 144.89 until 4.0 s, 48 %, and agrees from there on.
    {"^lnav_hdg$",
     "at the start of the roll the route's aim point lies a few metres ahead, and the heading swings from tick to tick "
     "as the aircraft begins to move",
     Why::kAircraftsOwn, "^rejected takeoff$", "^2x, 3 fps", 6, 3},
    // As the rejected takeoff comes to a stop, at 34.5 s, the aim point again lies a few metres ahead of an aircraft
    // that barely moves: real time, at 3.8 kt on its step at 34.0 s, sends 149.45 degrees, and begun a tick later, at
    // 4.2 kt on its step at 33.94 s, 144.81 until 34.94 s. 2x on 3 frames, at 4.2 kt at its frame's end at 34.0 s,
    // sends 144.68 until 35.33 s, and 149.45 at the stop as all do.
    {"^lnav_hdg$",
     "as the aircraft comes to a stop the route's aim point lies a few metres ahead again, and the heading swings with "
     "the speed at the tick that works it out",
     Why::kAircraftsOwn, "^rejected takeoff$", "^2x, 3 fps", 37, 33},
    // In the engines' start the right engine's start is clicked as the left's selector is seen back in its place: at
    // real time at 32.33 s, and at the rate on the frame's end that shows it, 32.67 s (32.89 s at 16x). A start
    // under way holds back the EICAS's next message; so at real time the pass at 32.5 s posts nothing, and at the
    // rate it posts HYD PRESS SYS R, the right system still short of its pressure, until 34.0 s. Real time given the
    // click 2 to 7 ticks later shows HYD PRESS SYS R from 32.5 s to 34.0 s as the rates do; 1 tick later, not.
    {"^du2 \\| HYD PRESS SYS R \\| e9b73e$",
     "the right engine's start, clicked as the left's selector is seen back, comes on the rate's frame end after the "
     "EICAS's pass at 32.5 s, which real time's start holds back",
     Why::kAircraftsOwn, "^engines start$", "^(16|4|2)x,", 36, 32, "drawn only at the rate"},
    // The landing's run begins at the rate 0.06 s after the glide slope's capture at real time, and the host's first
    // frame at the rate holds the elevator of real time's last tick over all its ticks: 510 at 4x on 6 frames, where
    // real time's rises past 1,200 within them. The pitch law's sum winds up behind it (-5.2 against -3.9 at 2 s) and
    // the elevator overshoots to 2,026-2,097 against 1,725. No module can tell, in the frame before, that the next is
    // long: real time flown with one first frame of 18 ticks overshoots the same way, and further (533 above its own at
    // 1.7 s, then 228 below at 3.3 s).
    {"^(ZX_Yoke_Y|ZX_elevator_(left|right))$",
     "the run's first frame at the rate holds real time's last elevator over its ticks, just after the glide slope's "
     "capture, and the elevator overshoots after it as real time's does after a first frame as long",
     Why::kAircraftsOwn, "^landing$", "^(16|4|2)x,", 8},
    // The ground spoilers come out on the module's key, which the aircraft takes from its next tick on: at real time
    // from the next of the two watches a cycle, 9 ticks apart, and in a long frame from the frame's end. The stand-in
    // commands them 4 ticks after real time's touchdown and 8 ticks after it at 4x on 6 and 2x on 3 frames, the most
    // that real time waits when its wheels touch a tick past a watch. Until their drag comes the autobrake closes on
    // the deceleration it misses and its pressure overshoots further, and the brakes stay hotter, by 2 % of their range
    // at the stop. Real time flown with its spoilers 8 ticks after the touchdown departs from both hosts in nothing.
    {"^ZX_Brake_Temp[1-8]$",
     "the ground spoilers come out at the end of the touchdown's frame, 8 ticks after the wheels touch where real time "
     "waits 4 for its watch, and the autobrake's pressure overshoots further before the spoilers' drag comes",
     Why::kAircraftsOwn, "^landing$", "^(4|2)x,", 0, 150},
};

struct Departure {
  std::string what;
  double first_at = 0;     // simulated seconds into the run
  double for_seconds = 0;  // simulated, summed over the frames that departed
  double largest = 0;      // for a value: its largest departure beyond real time's values near the moment
  double share = 0;        // that, as a share of the value's range at real time over the run
  double value = 0, low = 0, high = 0;
  double at = 0;
  std::string text;  // for a text: drawn or not
  const Kept* kept = nullptr;
  bool known = false;  // still open, and listed so
  std::string own;     // where real time begun later departs from itself as far: by how much
};

// What real time departs by from itself, begun a few ticks later (Host::LaterStartTicks): for a value its largest
// share of its range, for a text how long it departs, each by the flight begun later that departs the most.
struct Own {
  struct Figure {
    double share = 0, for_seconds = 0;
    int later_ticks = 0;
    bool text = false;
  };
  std::map<std::string, Figure> departures;  // by what departs, and for a text whether drawn

  static std::string KeyOf(const Departure& d) { return d.text.empty() ? d.what : d.what + " | " + d.text; }

  void Add(const Departure& d, int later_ticks) {
    const Figure figure = {d.share, d.for_seconds, later_ticks, !d.text.empty()};
    const auto [at, added] = departures.try_emplace(KeyOf(d), figure);
    if (!added && (d.text.empty() ? d.share > at->second.share : d.for_seconds > at->second.for_seconds))
      at->second = figure;
  }

  std::string Describe() const {
    if (departures.empty()) return "nothing";
    std::string list;
    for (const auto& [what, figure] : departures) {
      if (!list.empty()) list += ", ";
      list += figure.text ? Format("%s for %.1f s", what.c_str(), figure.for_seconds)
                          : Format("%s %.0f %%", what.c_str(), 100 * figure.share);
    }
    return list;
  }

  // Whether the departure at a rate is no larger than real time's own, and if so, what real time's own is. A text at
  // a rate departs for whole frames of the rate, which real time's own may fall short of by one.
  std::optional<std::string> Covers(const Departure& d, double frame_seconds) const {
    const auto found = departures.find(KeyOf(d));
    if (found == departures.end()) return std::nullopt;
    const Figure& own = found->second;
    if (d.text.empty() ? d.share > own.share : d.for_seconds > own.for_seconds + frame_seconds) return std::nullopt;
    const std::string figure = d.text.empty()
                                   ? (std::isfinite(own.share) ? Format("%.0f %% of its range", 100 * own.share)
                                                               : std::string("off where 1x stays constant"))
                                   : Format("for %.1f s", own.for_seconds);
    return Format("begun %d ticks later, 1x departs from itself %s", own.later_ticks, figure.c_str());
  }
};

struct Window {
  size_t from, to;  // of real time's samples
};

// The moment of real time's run that a moment of the run at a rate stands for: as long after the line that the pilot
// was doing then as it is after that line at the rate.
double AtRealTime(const Flown& flown, const Flown& real_time, double seconds) {
  const auto& lines = flown.lines_begun;
  const size_t begun = std::upper_bound(lines.begin(), lines.end(), seconds) - lines.begin();
  if (begun == 0 || begun > real_time.lines_begun.size()) return seconds;
  return real_time.lines_begun[begun - 1] + (seconds - lines[begun - 1]);
}

// Whether real time's run reached the moment: a run at a rate may go on past the end of real time's, whose pilot
// clicked in shorter frames, and what real time read last is no reading of a moment that it did not fly.
bool Reached(const Flown& real_time, double seconds) {
  return !real_time.samples.empty() && seconds <= real_time.samples.back().seconds + 1e-9;
}

Window Near(const Flown& real_time, double seconds, double within) {
  const auto less = [](const Sample& s, double t) { return s.seconds < t; };
  const auto from = std::lower_bound(real_time.samples.begin(), real_time.samples.end(), seconds - within, less);
  const auto to = std::lower_bound(real_time.samples.begin(), real_time.samples.end(), seconds + within + 1e-9, less);
  return {static_cast<size_t>(from - real_time.samples.begin()), static_cast<size_t>(to - real_time.samples.begin())};
}

double ValueOf(const Sample& sample, int number) {
  return number >= 0 && number < static_cast<int>(sample.values.size()) ? sample.values[number] : NAN;
}

bool Matches(const Kept& kept, const std::string& what, const Run& run, const Host& host) {
  return std::regex_search(what, std::regex(kept.pattern)) && std::regex_search(run.name, std::regex(kept.runs)) &&
         std::regex_search(host.Name(), std::regex(kept.hosts));
}

// What keeps a departure, if anything does.
const Kept* KeptFor(const Departure& d, const Run& run, const Host& host) {
  for (const Kept& kept : kKept) {
    if (Matches(kept, d.what, run, host) && d.first_at >= kept.from_s &&
        (kept.until_s == 0 || d.first_at < kept.until_s) && (!*kept.drawn || d.text == kept.drawn))
      return &kept;
  }
  return nullptr;
}

// The moments of the run, in simulated seconds from its start, that part those over which a value is kept alone,
// where it is kept over parts of the run only, from the run's start to its end.
std::vector<double> KeptSplitsOf(const std::string& name, const Run& run, const Host& host) {
  std::vector<double> splits = {0};
  for (const Kept& kept : kKept) {
    if ((kept.from_s > 0 || kept.until_s > 0) && !*kept.drawn && Matches(kept, name, run, host)) {
      if (kept.from_s > 0) splits.push_back(kept.from_s);
      if (kept.until_s > 0) splits.push_back(kept.until_s);
    }
  }
  splits.push_back(INFINITY);
  std::ranges::sort(splits);
  splits.erase(std::unique(splits.begin(), splits.end()), splits.end());
  return splits;
}

struct Comparison {
  double aircraft_share = 0;  // the aircraft's own largest departure, as a share of its range
  std::string aircraft_worst;
  std::vector<Departure> departures;
};

// The largest departure of one value over the run's moments from `from_s` to `to_s`, or none.
std::optional<Departure> CompareValue(const std::string& name, const Flown& flown, int number, const Flown& real_time,
                                      int real_number, double within, double least_share, double from_s = 0,
                                      double to_s = INFINITY) {
  const bool compass = IsCompassDirection(name);
  Spread over_run(compass);
  for (const Sample& s : real_time.samples) over_run.Add(ValueOf(s, real_number));
  Departure departure{name};
  bool departed = false;
  for (size_t i = 0; i < flown.samples.size(); ++i) {
    const Sample& s = flown.samples[i];
    const double v = ValueOf(s, number);
    if (std::isnan(v) || s.seconds < from_s || s.seconds >= to_s) continue;
    // Real time's values near the same simulated moment, and near the same moment after the pilot's last action: the
    // nearer of the two is the departure.
    double low = INFINITY, high = -INFINITY, off = INFINITY;
    for (const double moment : {s.seconds, AtRealTime(flown, real_time, s.seconds)}) {
      if (!Reached(real_time, moment)) continue;
      const Window near = Near(real_time, moment, within);
      Spread near_moment(compass);
      for (size_t j = near.from; j < near.to; ++j) near_moment.Add(ValueOf(real_time.samples[j], real_number));
      if (near_moment.Empty()) continue;
      const double near_off = near_moment.Off(v);
      if (near_off >= off) continue;
      off = near_off;
      low = near_moment.Low();
      high = near_moment.High();
    }
    if (!std::isfinite(off)) continue;
    const double range = over_run.Empty() ? 0 : over_run.Width();
    const double allowed =
        std::max({least_share * (1 + kSameShare) * range, kLeastOfValue * std::abs(v), kNumberRounding});
    if (off <= allowed) continue;
    const double frame = i > 0 ? s.seconds - flown.samples[i - 1].seconds : 0;
    if (!departed) departure.first_at = s.seconds;
    departed = true;
    departure.for_seconds += frame;
    if (off > departure.largest) {
      departure.largest = off;
      departure.share = range > 0 ? off / range : INFINITY;
      departure.value = v;
      departure.low = low;
      departure.high = high;
      departure.at = s.seconds;
    }
  }
  if (!departed) return std::nullopt;
  return departure;
}

// The texts: one drawn at the rate that real time draws at no sample near the moment, or one that real time draws at
// every sample near it and the rate does not.
void CompareTexts(const Flown& flown, const Flown& real_time, double within, std::vector<Departure>& departures) {
  std::unordered_map<std::string, int> real_texts;
  for (size_t i = 0; i < real_time.texts.size(); ++i) real_texts[real_time.texts[i]] = static_cast<int>(i);
  std::vector<int> text_in_real(flown.texts.size(), -1);
  for (size_t i = 0; i < flown.texts.size(); ++i) {
    const auto found = real_texts.find(flown.texts[i]);
    if (found != real_texts.end()) text_in_real[i] = found->second;
  }
  std::vector<int> real_in_flown(real_time.texts.size(), -1);
  for (size_t i = 0; i < real_time.texts.size(); ++i) {
    const auto found = std::ranges::find(flown.texts, real_time.texts[i]);
    if (found != flown.texts.end()) real_in_flown[i] = static_cast<int>(found - flown.texts.begin());
  }
  std::map<std::pair<std::string, bool>, Departure> texts;
  const auto note = [&](const std::string& key, bool drawn, double at, double frame) {
    auto [entry, added] = texts.try_emplace({key, drawn});
    Departure& d = entry->second;
    if (added) d = {key, at, 0, 0, 0, 0, 0, 0, 0, drawn ? "drawn only at the rate" : "drawn only at real time"};
    d.for_seconds += frame;
  };
  for (size_t i = 0; i < flown.samples.size(); ++i) {
    const Sample& s = flown.samples[i];
    const double frame = i > 0 ? s.seconds - flown.samples[i - 1].seconds : 0;
    // A text departs when it departs both near the same simulated moment and near the same moment after the pilot's
    // last action.
    std::map<std::pair<int, bool>, int> departing;  // real time's text number or the rate's, and whether drawn
    int moments = 0;
    for (const double moment : {s.seconds, AtRealTime(flown, real_time, s.seconds)}) {
      if (!Reached(real_time, moment)) continue;
      const Window near = Near(real_time, moment, within);
      if (near.from >= near.to) continue;
      ++moments;
      std::map<int, int> seen;  // real time's text numbers, by how many samples near the moment draw them
      for (size_t j = near.from; j < near.to; ++j)
        for (const int t : real_time.samples[j].texts) ++seen[t];
      const int samples_near = static_cast<int>(near.to - near.from);
      for (const int t : s.texts) {
        const int real = text_in_real[t];
        if (real < 0 || !seen.contains(real)) ++departing[{t, true}];
      }
      for (const auto& [real, count] : seen) {
        if (count < samples_near) continue;
        const int mine = real_in_flown[real];
        if (mine < 0 || !std::ranges::binary_search(s.texts, mine)) ++departing[{real, false}];
      }
    }
    for (const auto& [text, times] : departing) {
      if (times < moments) continue;
      note(text.second ? flown.texts[text.first] : real_time.texts[text.first], text.second, s.seconds, frame);
    }
  }
  for (auto& [key, departure] : texts) {
    if (departure.for_seconds <= 0) continue;
    departures.push_back(departure);
  }
}

Comparison Compare(const Flown& flown, const Flown& real_time, const Run& run, const Host& host) {
  Comparison comparison;
  const double within = kWithinSeconds + host.FrameSeconds();
  std::unordered_map<std::string, int> real_names;
  for (size_t i = 0; i < real_time.names.size(); ++i) real_names[real_time.names[i]] = static_cast<int>(i);
  // First the aircraft itself: how far its flight at the rate is from real time's.
  for (size_t i = 0; i < flown.names.size(); ++i) {
    const std::string& name = flown.names[i];
    if (!name.starts_with("sim.") || !real_names.contains(name)) continue;
    const auto departure = CompareValue(name, flown, static_cast<int>(i), real_time, real_names[name], within, 0);
    if (departure && std::isfinite(departure->share) && departure->share > comparison.aircraft_share) {
      comparison.aircraft_share = departure->share;
      comparison.aircraft_worst = name;
    }
  }
  const double least_share = std::max(kLeastShare, comparison.aircraft_share);
  for (size_t i = 0; i < flown.names.size(); ++i) {
    const std::string& name = flown.names[i];
    if (name.starts_with("sim.")) continue;
    const auto real = real_names.find(name);
    if (real == real_names.end()) {
      comparison.departures.push_back({name, 0, 0, 0, 0, 0, 0, 0, 0, "published only at the rate"});
      continue;
    }
    // A value kept over parts of the run alone is compared over each part and the rest apart.
    const std::vector<double> splits = KeptSplitsOf(name, run, host);
    for (size_t part = 0; part + 1 < splits.size(); ++part) {
      const auto departure = CompareValue(name, flown, static_cast<int>(i), real_time, real->second, within,
                                          least_share, splits[part], splits[part + 1]);
      if (departure) comparison.departures.push_back(*departure);
    }
  }
  CompareTexts(flown, real_time, within, comparison.departures);
  return comparison;
}

// How a departure departs, without what departs: a new one with its reading and real time's, one already traced (still
// open, within real time's own or kept) by how far, as a share of its range, and how long alone.
std::string Figures(const Departure& d, bool in_full) {
  const std::string share = std::isfinite(d.share) ? Format("%.0f %%", 100 * d.share) : "constant at 1x";
  if (!in_full)
    return Format("%s, %.1f s from %.1f s", d.text.empty() ? share.c_str() : d.text.c_str(), d.for_seconds, d.first_at);
  if (!d.text.empty()) return Format("%s, for %.1f s from %.1f s", d.text.c_str(), d.for_seconds, d.first_at);
  return Format(
      "%.6g at %.1f s where 1x reads %.6g to %.6g (off by %.4g, %s of its range), departing for %.1f s from "
      "%.1f s",
      d.value, d.at, d.low, d.high, d.largest, share.c_str(), d.for_seconds, d.first_at);
}

int KeptNumber(const Kept& kept) { return static_cast<int>(&kept - kKept) + 1; }

const char* KeptFor(Why why) {
  switch (why) {
    case Why::kOrdered: return "ordered";
    case Why::kAircraftsOwn: return "the aircraft's own";
    case Why::kRealSecond: break;
  }
  return "the crew's real second";
}

std::string KeptAs(Why why) { return std::string(why == Why::kRealSecond ? "kept to " : "kept as ") + KeptFor(why); }

// What a departure is listed as: new, still open, within real time's own or kept, and why.
std::string Status(const Departure& d) {
  if (d.kept) {
    return Format("%s (%d)", KeptAs(d.kept->why).c_str(), KeptNumber(*d.kept));
  }
  if (!d.own.empty()) return Format("within 1x's own (%s)", d.own.c_str());
  return d.known ? "still open" : "NEW";
}

// The kept list, numbered as the departures that it keeps name it.
void PrintKept() {
  std::printf("## Kept, each with its reason\n\n");
  for (const Kept& kept : kKept) {
    std::string where;
    if (*kept.runs) where += Format("; runs %s", kept.runs);
    if (*kept.hosts) where += Format("; hosts %s", kept.hosts);
    if (kept.from_s > 0 && kept.until_s > 0) {
      where += Format("; from %g s to %g s into the run", kept.from_s, kept.until_s);
    } else if (kept.from_s > 0) {
      where += Format("; from %g s into the run", kept.from_s);
    } else if (kept.until_s > 0) {
      where += Format("; over the run's first %g s", kept.until_s);
    }
    if (*kept.drawn) where += Format("; %s", kept.drawn);
    std::printf("%d. %s: %s (`%s`%s)\n", KeptNumber(kept), KeptFor(kept.why), kept.reason, kept.pattern, where.c_str());
  }
  std::printf("\n");
}

// A run on a host, its timed inputs given so many ticks late: real time is flown so as the reference of a host; and
// begun so many ticks later, as real time is flown to show what the aircraft itself does.
struct Flight {
  int run, host, delay_ticks, later_ticks = 0;
  auto operator<=>(const Flight&) const = default;
  std::string Name() const {
    std::string name = Format("%s at %s", Runs()[run].name, Hosts()[host].Name().c_str());
    if (delay_ticks != 0) name += Format(", the inputs %d ticks late", delay_ticks);
    if (later_ticks != 0) name += Format(", begun %d ticks later", later_ticks);
    return name;
  }
};

// Flies each flight in a child process, `jobs` at a time, and reads back what it flew from the folder.
std::map<Flight, Flown> FlyAll(const std::vector<Flight>& flights, int jobs, const std::string& folder) {
  std::map<pid_t, Flight> running;
  std::map<Flight, Flown> flown;
  const auto file_of = [&](const Flight& flight) {
    return Format("%s/%d_%d_%d_%d", folder.c_str(), flight.run, flight.host, flight.delay_ticks, flight.later_ticks);
  };
  auto next = flights.begin();
  while (next != flights.end() || !running.empty()) {
    if (next != flights.end() && static_cast<int>(running.size()) < jobs) {
      const Flight flight = *next++;
      const std::string file = file_of(flight);
      std::fflush(nullptr);
      const pid_t child = fork();
      if (child == 0) {
        std::freopen((file + ".said").c_str(), "w", stdout);
        Flown what;
        try {
          what = Fly(Runs()[flight.run], Hosts()[flight.host], flight.delay_ticks, flight.later_ticks);
        } catch (const std::exception& error) {
          what.failure = error.what();
        }
        if (!SaveFile(file, what.Write())) _exit(1);
        std::fflush(nullptr);
        _exit(0);
      }
      running[child] = flight;
      continue;
    }
    int status = 0;
    const pid_t ended = wait(&status);
    const Flight flight = running[ended];
    running.erase(ended);
    Flown what = Flown::Read(ReadFile(file_of(flight), 4096 * kMegabyte).value_or(""));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) what.failure = "the flight's process ended abnormally";
    flown[flight] = std::move(what);
    std::fprintf(stderr, "flown %zu of %zu: %s\n", flown.size(), flights.size(), flight.Name().c_str());
  }
  return flown;
}

std::string KnownKey(const Run& run, const Host& host, const Departure& d) {
  return std::string(run.name) + "\t" + host.Name() + "\t" + d.what + (d.text.empty() ? "" : "\t" + d.text);
}

std::set<std::string> ReadKnown(const std::string& path) {
  std::set<std::string> known;
  if (path.empty()) return known;
  const std::optional<std::string> text = ReadFile(path, 16 * kMegabyte);
  if (!text) throw std::runtime_error("cannot read " + path);
  for (const std::string_view line : SplitLines(*text))
    if (!line.empty() && !line.starts_with('#')) known.emplace(line);
  return known;
}

struct Options {
  std::regex runs_kept{".*"}, hosts_kept{".*"};
  bool short_only = false;  // the runs that CI flies
  std::string known_file, write_known;
  bool fail_on_departure = false;
  int jobs = 3;
};

std::optional<Options> ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    const bool has_value = i + 1 < argc;
    if (word == "--runs" && has_value) {
      const std::string runs = argv[++i];
      options.short_only = runs == "short";
      if (!options.short_only) options.runs_kept = std::regex(runs);
    } else if (word == "--hosts" && has_value) {
      options.hosts_kept = std::regex(argv[++i]);
    } else if (word == "--jobs" && has_value) {
      options.jobs = std::max(1, std::atoi(argv[++i]));
    } else if (word == "--known" && has_value) {
      options.known_file = argv[++i];
    } else if (word == "--write-known" && has_value) {
      options.write_known = argv[++i];
    } else if (word == "--fail-on-departure") {
      options.fail_on_departure = true;
    } else {
      std::fprintf(stderr,
                   "usage: %s [--runs REGEX|short] [--hosts REGEX] [--jobs N] [--known FILE] [--write-known FILE] "
                   "[--fail-on-departure]\n",
                   argv[0]);
      return std::nullopt;
    }
  }
  return options;
}

// Real time is flown once for each delay that a kept host asks of it, and once for them all where the run times no
// input for the modules' step.
int DelayFor(int run, int host) { return Runs()[run].TimesInputsForTheStep() ? Hosts()[host].InputDelayTicks() : 0; }

// Real time's flights first, each once, then each run on each kept host.
std::vector<Flight> FlightsFor(const std::vector<int>& runs, const std::vector<int>& hosts) {
  std::set<Flight> real_time_flights;
  for (const int r : runs) {
    for (const int h : hosts) {
      real_time_flights.insert({r, 0, DelayFor(r, h)});
      for (const int later : Hosts()[h].LaterStartTicks()) real_time_flights.insert({r, 0, DelayFor(r, h), later});
    }
  }
  std::vector<Flight> flights(real_time_flights.begin(), real_time_flights.end());
  for (const int r : runs)
    for (const int h : hosts) flights.push_back({r, h, 0});
  return flights;
}

// Prints the departures of one comparison: new ones first, then those still open, then those within 1x's own, then
// what is kept. Departures alike in all but their name, as of a left and a right twin or of two displays, share a
// line. Gives the number of new departures.
int PrintDepartures(const std::vector<Departure>& departures) {
  struct Line {
    std::string status, names, figures;
  };
  std::vector<Line> lines;
  int new_departures = 0;
  for (const int order : {0, 1, 2, 3}) {
    for (const Departure& d : departures) {
      if ((d.kept ? 3 : !d.own.empty() ? 2 : d.known ? 1 : 0) != order) continue;
      if (order == 0) ++new_departures;
      const Line line = {Status(d), d.what, Figures(d, order == 0)};
      const auto alike = std::ranges::find_if(
          lines, [&](const Line& l) { return l.status == line.status && l.figures == line.figures; });
      if (alike == lines.end()) {
        lines.push_back(line);
      } else {
        alike->names += ", " + line.names;
      }
    }
  }
  // A new departure a line each, in full; the traced ones a line for each way they are listed.
  std::fputs(lines.empty() ? "\nNothing departs.\n" : "\n", stdout);
  for (size_t at = 0; at < lines.size(); ++at) {
    const Line& line = lines[at];
    const bool is_new = line.status == "NEW";
    if (is_new || at == 0 || lines[at - 1].status != line.status) {
      std::printf("%s- %s: ", at == 0 ? "" : "\n", line.status.c_str());
    } else {
      std::printf("; ");
    }
    std::printf(is_new ? "%s: %s" : "%s (%s)", line.names.c_str(), line.figures.c_str());
  }
  if (!lines.empty()) std::printf("\n");
  return new_departures;
}

// Prints how a run flew on one host against real time, and adds each departure neither kept nor within real time's
// own to `still_open`; gives the number of new departures.
int ReportHost(int r, int h, const std::map<Flight, Flown>& flown, const std::set<std::string>& known,
               std::string& still_open) {
  const Run& run = Runs()[r];
  const Host& host = Hosts()[h];
  const Flown& at_rate = flown.at({r, h, 0});
  const int delay = DelayFor(r, h);
  const Flown& real_time = flown.at({r, 0, delay});
  Own own;
  for (const int later : host.LaterStartTicks()) {
    const Flown& begun_later = flown.at({r, 0, delay, later});
    if (!begun_later.failure.empty()) continue;
    for (const Departure& d : Compare(begun_later, real_time, run, host).departures) own.Add(d, later);
  }
  Comparison comparison = Compare(at_rate, real_time, run, host);
  for (Departure& d : comparison.departures) {
    d.kept = KeptFor(d, run, host);
    if (d.kept) continue;
    if (const auto covered = own.Covers(d, host.FrameSeconds())) {
      d.own = *covered;
      continue;
    }
    d.known = known.contains(KnownKey(run, host, d));
    still_open += KnownKey(run, host, d) + "\n";
  }
  std::printf(
      "### %s against 1x, 18 fps%s\n\n", host.Name().c_str(),
      delay == 0 ? "" : Format(", the pilot's inputs seen on the rate's ticks (given %d ticks late)", delay).c_str());
  std::printf("%zu samples against %zu; %zu variables, %zu texts. ", at_rate.samples.size(), real_time.samples.size(),
              at_rate.names.size(), at_rate.texts.size());
  std::printf("The aircraft itself departs by %.1f %% of its range at most%s%s", 100 * comparison.aircraft_share,
              comparison.aircraft_worst.empty() ? "" : ", in ", comparison.aircraft_worst.c_str());
  std::string later;
  for (const int ticks : host.LaterStartTicks()) later += (later.empty() ? "" : ", ") + Format("%d", ticks);
  std::printf("; 1x begun %s ticks later departs from itself in %s.\n", later.c_str(), own.Describe().c_str());
  int new_departures = 0;
  if (!at_rate.failure.empty()) {
    std::printf("The run did not go as written: %s\n", at_rate.failure.c_str());
    ++new_departures;
  }
  new_departures += PrintDepartures(comparison.departures);
  std::printf("\n");
  return new_departures;
}

// Where real time's own flights of a run did not go as written: each is a new departure.
int ReportRealTimeFailures(int r, const std::map<Flight, Flown>& flown) {
  int failures = 0;
  for (const auto& [flight, what] : flown) {
    if (flight.run != r || flight.host != 0 || what.failure.empty()) continue;
    std::string which;
    if (flight.delay_ticks != 0) which += Format(", the inputs %d ticks late", flight.delay_ticks);
    if (flight.later_ticks != 0) which += Format(", begun %d ticks later", flight.later_ticks);
    std::printf("At 1x%s%s the run did not go as written: %s\n\n", which.c_str(), which.empty() ? "" : ",",
                what.failure.c_str());
    ++failures;
  }
  return failures;
}

int Main(int argc, char** argv) {
  const std::optional<Options> options = ReadOptions(argc, argv);
  if (!options) return 2;
  std::vector<int> runs, hosts;
  for (size_t r = 0; r < Runs().size(); ++r) {
    const Run& run = Runs()[r];
    if (options->short_only ? run.short_flight : std::regex_search(run.name, options->runs_kept))
      runs.push_back(static_cast<int>(r));
  }
  for (size_t h = 1; h < Hosts().size(); ++h)
    if (std::regex_search(Hosts()[h].Name(), options->hosts_kept)) hosts.push_back(static_cast<int>(h));
  if (runs.empty() || hosts.empty()) {
    std::fprintf(stderr, "no run or no host matches\n");
    return 2;
  }
  const std::set<std::string> known = ReadKnown(options->known_file);
  char folder[] = "/tmp/k40_compare_rates.XXXXXX";
  if (!mkdtemp(folder)) return 2;
  const auto flown = FlyAll(FlightsFor(runs, hosts), options->jobs, folder);
  std::filesystem::remove_all(folder);

  std::string still_open = "# Departures from 1x still open, as k40_compare_rates --write-known lists them.\n";
  int new_departures = 0;
  PrintKept();
  for (const int r : runs) {
    std::printf("## %s: %s\n\n", Runs()[r].name, Runs()[r].doing);
    new_departures += ReportRealTimeFailures(r, flown);
    for (const int h : hosts) new_departures += ReportHost(r, h, flown, known, still_open);
  }
  if (!options->write_known.empty() && !SaveFile(options->write_known, still_open))
    throw std::runtime_error("cannot write " + options->write_known);
  std::fflush(stdout);
  return options->fail_on_departure && new_departures > 0 ? 1 : 0;
}

}  // namespace
}  // namespace k40::bench

int main(int argc, char** argv) {
  try {
    return k40::bench::Main(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "k40_compare_rates: %s\n", error.what());
    return 2;
  }
}
