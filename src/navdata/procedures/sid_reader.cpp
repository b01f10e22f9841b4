/*
 * Collects the lines of a block into SIDs by name, with a dot in the name splitting off the
 * transition. A header line opens a SID, though a leg line with an unknown name does so too.
 * Position, course, altitude and label pass from each leg to the next, so the lines must be read
 * in order: runway and transition changes first move the starting point, then a code is flown from
 * it or a fix is read. Remarks and the end of the block may offer a SID's last leg as its
 * transition.
 */
#include <algorithm>
#include <cmath>

#include "navdata/geodesy.h"
#include "navdata/procedures/fields.h"
#include "navdata/procedures/readers.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

enum SidField { kName = 1, kFix, kAltitude, kRunway, kLatitude, kLongitude, kFlyOver, kTurn, kFieldCount = kTurn };

constexpr double kRunwayFeetPerNm = 6076;
constexpr double kLiftOffFt = 3000;  // from the threshold

bool IsRunwayFix(const std::string& ident) { return ident.starts_with("RW") && ident.size() >= 4 && ident.size() <= 5; }

// "16B" stands for both parallels, and a list for all runways with the number of its first.
bool ServesRunway(const std::string& runway_text, const std::string& designator) {
  if (runway_text == designator) return true;
  if (runway_text.substr(0, 2) != designator.substr(0, 2)) return false;
  return runway_text.size() >= 5 || (runway_text.size() >= 3 && runway_text[2] == 'B');
}

// "0400+" is shown as "(400)".
std::string AltitudeLabel(std::string altitude) {
  // With zeros alone the search returns npos, which the minimum turns into the whole length.
  // Without a plus the blanks stay, so "0400" becomes "( 400)".
  std::fill_n(altitude.begin(), std::min(altitude.find_first_not_of('0'), altitude.size()), ' ');
  if (Contains(altitude, "+")) {
    std::ranges::replace(altitude, '+', ' ');
    altitude = Fields(altitude, 1)[1];
  }
  return "(" + altitude + ")";
}

// The last fix of a SID without transitions is offered as its only transition.
void OfferAsTransition(ProcedureLeg& leg) {
  leg.transition = leg.ident;
  leg.transition_marker = "*";
}

class SidReader {
 public:
  SidReader(const Airport& airport, ProcedureUse use, double climb_ias)
      : airport_(airport), for_fmc_(use == ProcedureUse::Fmc), climb_ias_(climb_ias) {}

  std::vector<Procedure> Read(BlockLines lines) {
    for (const std::string& text : lines) {
      const Fields line(text, kFieldCount);
      // The FMC forgets the course with each line, so zero later tells TurnAfterFlyOver to work it
      // out from the legs before.
      if (for_fmc_) course_ = 0;
      if (line.IsRemark()) {
        CloseSid();
      } else if (line.Is(kName, "T")) {
        ReadHeader(line);
      } else if (!line[kFix].empty() && line[kFix] != "---") {
        ReadLeg(line);
      }
    }
    for (Procedure& sid : sids_) {
      if (sid.legs.empty()) continue;
      // Catches what CloseSid leaves: a SID with no remark behind it, or one where a few legs have
      // a transition but the last has none. A coded last leg is left out here.
      if (ProcedureLeg& last = sid.legs.back(); last.transition.empty() && last.leg_code.empty())
        OfferAsTransition(last);
    }
    return std::move(sids_);
  }

 private:
  Procedure& Sid() { return sids_[*current_]; }

  template <typename Test>
  const RunwayRecord* FindRunway(Test test) const {
    const auto found = std::ranges::find_if(airport_.runways, test, &RunwayRecord::designator);
    return found == airport_.runways.end() ? nullptr : &*found;
  }

  const RunwayRecord* RunwayNamed(const std::string& name) const {
    return FindRunway([&](const std::string& designator) { return designator == name; });
  }

  LatLon AlongRunway(const RunwayRecord& runway, double feet) const {
    return PointFromCourseDistance(runway.pos, runway.course + airport_.magvar, feet / kRunwayFeetPerNm);
  }

  void StartFrom(const RunwayRecord* runway) {
    if (!runway) return;
    // The FMC starts 3000 ft, about 0.49 NM, down the runway, the other uses at its recorded
    // position.
    position_ = for_fmc_ ? AlongRunway(*runway, kLiftOffFt) : runway->pos;
    course_ = runway->course;
  }

  void ReadHeader(const Fields& line) {
    // current_ is left to the first leg line, so a remark right behind the header still closes the
    // SID before.
    Procedure& sid = sids_.emplace_back();
    sid.name = line[2];
    sid.header_text = line[3];
    sid.runways = line[4];
    StartFrom(RunwayNamed(sid.runways));
  }

  void CloseSid() {
    if (!current_ || Sid().legs.empty()) return;
    if (std::ranges::all_of(Sid().legs, &std::string::empty, &ProcedureLeg::transition)) {
      OfferAsTransition(Sid().legs.back());
    }
  }

  void ReadLeg(Fields line) {
    FollowRunway(line[kRunway]);

    // "ABC1.XYZ" is transition XYZ of ABC1; a name that begins with a dot is kept whole.
    const size_t dot = line[kName].starts_with('.') ? std::string::npos : line[kName].find('.');
    const std::string name = line[kName].substr(0, dot);
    const std::string transition = dot == std::string::npos ? "" : line[kName].substr(dot + 1);
    const auto known = std::ranges::find(sids_, name, &Procedure::name);
    const bool is_new = known == sids_.end();
    if (!is_new) {
      current_ = known - sids_.begin();
      FollowTransition(transition);
    }

    const bool shifted = line.IsCode(kAltitude);
    if (shifted) Unshift(line);

    if (is_new) {
      current_ = sids_.size();
      sids_.emplace_back().name = name;
    } else if (Sid().legs.empty()) {
      // Several runways in one text, such as "16L,16R", count as the first, "16L".
      StartFrom(RunwayNamed(line[kRunway].size() > 4 ? line[kRunway].substr(0, 3) : line[kRunway]));
    }

    std::optional<ProcedureLeg> leg = line.IsCode(kFix) ? LegFromCode(line, shifted) : FixLeg(line);
    if (!leg) return;
    leg->transition = transition;
    leg->altitude_text = line[kAltitude];
    leg->runway = line[kRunway];
    position_ = leg->pos;
    Sid().legs.push_back(std::move(*leg));
  }

  void FollowRunway(const std::string& runway_text) {
    // "---" moves nothing but is remembered, so the same runway named after it starts from the
    // runway again.
    if (runway_text != previous_runway_ && runway_text != "---") {
      StartFrom(FindRunway([&](const std::string& designator) { return Contains(runway_text, designator); }));
    }
    previous_runway_ = runway_text;
  }

  // Every transition of a SID starts where its first one started.
  void FollowTransition(const std::string& transition) {
    if (transition.empty()) {
      branch_point_ = {};
    } else if (previous_transition_.empty()) {
      // When the common part ends at A, transition X stores A here; Y then starts from A again
      // instead of from the end of X.
      branch_point_ = position_;
    } else if (previous_transition_ != transition) {
      position_ = branch_point_;
    }
    previous_transition_ = transition;
  }

  // A turn or a code behind the fix has pushed the other fields back by one.
  void Unshift(Fields& line) {
    // Read before the line is put right, hence one field further back.
    if (IsRunwayFix(line[kFix])) position_ = line.Position(kLatitude + 1);
    const LegTurn turn = TurnOfWord(line[kAltitude]);
    if (turn != LegTurn::None && current_ && Sid().legs.size() > 1) Sid().legs.back().turn_direction = turn;
    // A turn is taken out and the fix kept; a code moves up and replaces the fix.
    line.Remove(turn == LegTurn::None ? kFix : kAltitude);
  }

  ProcedureLeg BasicLeg(const Fields& line) const {
    ProcedureLeg leg;
    leg.altitude = altitude_ft_;
    leg.course = course_;
    leg.fly_over = line.Is(kFlyOver, "FO");
    leg.turn_direction = TurnOfWord("/" + line[kTurn]);
    return leg;
  }

  ProcedureLeg FixLeg(const Fields& line) const {
    ProcedureLeg leg = BasicLeg(line);
    leg.ident = line[kFix];
    leg.pos = line.Position(kLatitude);
    return leg;
  }

  std::optional<ProcedureLeg> LegFromCode(const Fields& line, bool shifted) {
    const std::string& code = line[kFix];
    const bool has_position = line.Number(kLatitude) != 0;
    altitude_ft_ = -1;
    if (CodeHas(code, "/UA")) {
      altitude_ft_ = line.Whole(kAltitude);
      // The first climb leaves from the runway, and so does a shifted line; a later climb goes on
      // from the leg before when the line has a position.
      if (Sid().legs.empty() || shifted) {
        ClimbFromRunway(code, line[kRunway]);
      } else if (has_position) {
        position_ = Sid().legs.back().pos;
      }
    } else if (CodeHas(code, "/VT", for_fmc_ ? 4 : 1)) {
      // The FMC looks from index 4, so "/RT/VT" is no vectors code for it, as it is for a chart.
      return RadarVectors(code);
    } else if (!has_position && !Sid().legs.empty()) {
      position_ = Sid().legs.back().pos;
    }
    // A line without a position measures distances and courses from the leg's own start.
    return ComputedLeg(line, has_position ? line.Position(kLatitude) : position_);
  }

  void ClimbFromRunway(const std::string& code, std::string runway_text) {
    if (runway_text.empty() || runway_text == "---") {
      const size_t comma = Sid().runways.find(',');
      runway_text = Sid().runways.substr(0, comma >= 2 ? comma : std::string::npos);
    }
    const auto* runway =
        FindRunway([&](const std::string& designator) { return ServesRunway(runway_text, designator); });
    if (!runway) return;
    if (runway == &airport_.runways.front() || LastLeg(Sid()).runway == runway_text) {
      course_ = runway->course;
      position_ = AlongRunway(*runway, for_fmc_ ? kLiftOffFt : runway->length_ft);
    } else {
      TakeCourseFrom(code);
    }
  }

  void TakeCourseFrom(const std::string& code) {
    // A code that begins with a turn leaves the course alone.
    if (code.size() >= 5 && (code[1] == 'T' || code[1] == 'H')) course_ = LeadingNumber(code.substr(2, 3));
  }

  // A chart shows no leg for vectors: it marks the climb that leads to them.
  std::optional<ProcedureLeg> RadarVectors(const std::string& code) {
    if (!for_fmc_) {
      // With no legs LastLeg gives an empty one, which has no climb, so back() is not reached.
      if (Contains(LastLeg(Sid()).leg_code, "/UA")) Sid().legs.back().role = "VECTOR";
      return std::nullopt;
    }
    ProcedureLeg leg = VectorLeg(code, label_);
    leg.pos = position_;
    return leg;
  }

  std::optional<ProcedureLeg> ComputedLeg(const Fields& line, LatLon reference) {
    const std::string& code = line[kFix];
    const double elevation_ft = airport_.elevation_ft;
    CodedLegSetting setting{position_, course_, reference, reference, altitude_ft_, elevation_ft, airport_.magvar};
    // Comes before the parsing because it may move the start in the setting; leg.start still
    // records the point flown over.
    TurnAfterFlyOver(code, setting);
    const std::optional<LatLon> end = ParseSidStarLeg(code, setting);
    if (!end) return std::nullopt;

    // BasicLeg copies course_, so it has to be brought up to date first.
    if (for_fmc_) TakeCourseFrom(code);
    UpdateLabel(code, line[kAltitude]);
    ProcedureLeg leg = BasicLeg(line);
    leg.ident = label_;
    leg.leg_code = code;
    leg.start = position_;
    leg.pos = *end;
    leg.ref = reference;
    if (for_fmc_) leg.ref2 = reference;
    leg.fly_over = leg.fly_over || CodeHas(code, "/UA") || CodeHas(code, "/UD");
    return leg;
  }

  // A turn that may only begin over the last point carries the aircraft wide: the leg starts from the turn's end.
  void TurnAfterFlyOver(const std::string& code, CodedLegSetting& setting) {
    const bool right = code.starts_with("/RT");
    const bool turns = (right || code.starts_with("/LT")) && code.size() >= 5 && (code[4] == 'T' || code[4] == 'H');
    if (!turns || !LastLeg(Sid()).fly_over) return;

    if (course_ == 0 && Sid().legs.size() >= 2) {
      course_ = Wrap360(TrueCourse(LastLeg(Sid(), 1).pos, LastLeg(Sid()).pos) - airport_.magvar);
    }
    const double heading = LeadingNumber(code.substr(5, 3));
    // The start is moved along a direction 90 degrees short of the turn: from 160 right to 250 it
    // stays 160, and right to 340 it becomes 250.
    const double swing = std::trunc(std::abs(Wrap180(heading - course_))) - 90;
    setting.start = PointFromCourseDistance(position_, right ? course_ + swing : course_ - swing, TurnOffsetNm());
    // The turn has now been flown, so the parser must see no change of course and add no second
    // turn.
    setting.course_before = heading;
    if (for_fmc_) Sid().legs.back().turn_direction = right ? LegTurn::Right : LegTurn::Left;
  }

  double TurnOffsetNm() const {
    constexpr double kBank = 25;
    // At 250 knots the offset is about 3.75 NM, at 200 about 3.0. The FMC uses at least 200 even
    // when given less.
    const double speed = std::clamp(climb_ias_, for_fmc_ ? 200.0 : 0.0, 250.0);
    return 4 * speed * 120 / (11.29 * TanDeg(kBank)) / 6076.12;
  }

  void UpdateLabel(const std::string& code, const std::string& altitude_text) {
    const std::optional<std::string> path = PathLabel(code);
    // A code without a track, heading or course keeps the label before it.
    if (!path) return;
    label_ = *path;
    if (for_fmc_ && CodeHas(code, "/IC")) label_ = "(INTC)";
    if (for_fmc_ && CodeHas(code, "/UA")) label_ = AltitudeLabel(altitude_text);
  }

  const Airport& airport_;
  const bool for_fmc_;
  const double climb_ias_;

  std::vector<Procedure> sids_;
  std::optional<size_t> current_;  // the SID of the last leg line
  LatLon position_;                // where the next leg starts
  double course_ = 0;              // magnetic
  double altitude_ft_ = 0;         // of the last coded leg; -1 when it was no climb
  std::string label_;              // of the last coded leg
  std::string previous_runway_;
  std::string previous_transition_;
  LatLon branch_point_;
};

}  // namespace

std::vector<Procedure> ReadSids(BlockLines lines, const Airport& airport, ProcedureUse use, double climb_ias) {
  return SidReader(airport, use, climb_ias).Read(lines);
}

}  // namespace k40::deck
