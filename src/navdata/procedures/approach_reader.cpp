/*
 * Builds approaches from leg lines in three stages. ApproachLine first puts a line's fields in
 * their regular places; Read then drops repeats and finds or opens the approach with the same
 * runway and type; ReadLeg last fills in the leg, taking the position from the line or having a
 * code worked out by ParseApproachLeg. Altitude, runway course, last coded end and label are
 * carried from one line to the next, also into another approach, so lines must be read in file
 * order.
 */
#include <algorithm>

#include "navdata/procedures/fields.h"
#include "navdata/procedures/readers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

enum ApproachField {
  kRunway = 1,
  kType,
  kFix,
  kRole,
  kAltitude,
  kLatitude,
  kLongitude,
  kTransition,
  kExtra1,
  kExtra2,
  kFlyOver,
  kFieldCount = kFlyOver
};

// A leg line, brought into the regular layout from one with a field too many or too few.
class ApproachLine : public Fields {
 public:
  ApproachLine(std::string_view text, ProcedureUse use) : Fields(text, kFieldCount) {
    if (use != ProcedureUse::Reposition) {
      Regularise();
    } else if (IsCode(kRole)) {
      DropRole(RoleIsTurn() || (*this)[kRole].starts_with("/T"));
    }
  }

  // A line may hold both a turn and a code where its role belongs.
  void SettleSecondCode(ProcedureUse use) {
    if (!IsCode(kRole)) return;
    if (use != ProcedureUse::Reposition && HasPosition()) {
      TakeTurnFromRole();
    } else {
      DropRole(false);
    }
  }

  std::string Runway() const {
    const std::string& runway = (*this)[kRunway];
    return runway == "-" || runway == "--" || runway == "---" ? "" : runway;
  }

  std::string Transition() const {
    if (Is(kRole, "FAF") || Is(kRole, "MAF") || Is(kRole, "MAP")) return "";
    const std::string own = Is(kRole, "---") ? "" : (*this)[Is(kRole, "IAF") ? kFix : kRole];
    const std::string& named = (*this)[kTransition];
    // With role IAF at fix ABC and a dash in the transition field this gives ABC; with XYZ in that
    // field it gives XYZ.
    return named.empty() || named.starts_with('-') || EqualsIgnoringCase(named, own) ? own : named;
  }

  char Character(ApproachField field) const { return static_cast<char>(Whole(field)); }
  LegTurn turn() const { return turn_; }

 private:
  bool HasPosition() const { return Number(kLatitude) != 0 && Number(kLongitude) != 0; }
  bool RoleIsTurn() const { return (*this)[kRole] == "/LT" || (*this)[kRole] == "/RT"; }

  void Regularise() {
    // The turn word is dropped without being kept in turn_; what stood behind it becomes the fix,
    // which the tests below rely on.
    if (TurnOfWord((*this)[kFix]) != LegTurn::None) Remove(kFix);
    const bool position_is_early = Number(kAltitude) != 0 && Number(kLatitude) != 0 && Number(kLongitude) == 0;
    // A code followed by MAP, 47.1 and 122.3 lacks its altitude. Doubling MAP moves the two
    // coordinates into place and leaves MAP as the altitude text.
    if (IsCode(kFix) && position_is_early) Insert(kRole, (*this)[kRole]);

    if (!IsCode(kRole)) {
      // ABC, 3000, 47.1, 122.3 gets "---" as its role, so 3000 becomes the altitude. A line with a
      // role but no position is pushed back as well, which ClimbAltitude allows for.
      if (!HasPosition() && Whole(kLongitude) == 0) Insert(kRole, "---");
    } else if (HasPosition()) {
      TakeTurnFromRole();
      if (Number(kTransition) != 0) DropRole(true);
    } else {
      DropRole(RoleIsTurn());
    }
  }

  void TakeTurnFromRole() {
    // A code that is no turn leaves turn_ as it was, but is cleared from the role all the same, so
    // Transition does not take it for a name.
    if (const LegTurn turn = TurnOfWord((*this)[kRole]); turn != LegTurn::None) turn_ = turn;
    (*this)[kRole] = "---";
  }

  // Closes the gap. Unless the fix is kept, the code that stood as the role takes its place.
  void DropRole(bool keep_fix) {
    Remove(keep_fix ? kRole : kFix);
    (*this)[kFlyOver] = (*this)[kExtra2];
  }

  LegTurn turn_ = LegTurn::None;
};

class ApproachReader {
 public:
  ApproachReader(const Airport& airport, ProcedureUse use) : airport_(airport), use_(use) {}

  std::vector<Procedure> Read(BlockLines lines) {
    for (const std::string& text : lines) {
      ApproachLine line(text, use_);
      if (line.IsRemark() || line[kFix].empty() || IsRepeatOrVectors(line)) continue;
      OpenApproach(line);
      // Comes after the repeat check, which compares the fix that this call may remove. Runway and
      // type stand before the removed fields, so the approach found stays right.
      line.SettleSecondCode(use_);
      ReadLeg(line);
    }
    return std::move(approaches_);
  }

 private:
  bool ForFmc() const { return use_ == ProcedureUse::Fmc; }
  // Needs current_ to be set. An index is kept because a reference would not survive the growth of
  // approaches_.
  Procedure& Approach() { return approaches_[*current_]; }

  bool IsRepeatOrVectors(const ApproachLine& line) {
    // Judged against the approach of the previous leg line, since OpenApproach has not run yet.
    // With fewer than two legs nothing is skipped, so an early vectors code still becomes a leg.
    if (!current_ || Approach().legs.size() <= 1) return false;
    const ProcedureLeg& last = Approach().legs.back();
    return (line[kFix] == last.ident && line[kTransition] == last.role) || CodeHas(line[kFix], "/VT");
  }

  void OpenApproach(const ApproachLine& line) {
    const auto takes_line = [&line, runway = line.Runway()](const Procedure& approach) {
      return approach.runways == runway && approach.type_text == line[kType];
    };
    // Without a match this is the size of the list, the very index that emplace_back fills below.
    current_ = std::ranges::find_if(approaches_, takes_line) - approaches_.begin();
    if (*current_ < approaches_.size()) return;
    Procedure& approach = approaches_.emplace_back();
    approach.runways = line.Runway();
    approach.type_text = line[kType];
  }

  void ReadLeg(const ApproachLine& line) {
    ProcedureLeg leg;
    leg.transition = line.Transition();
    leg.approach_type = line[kType];
    leg.role = line[kRole];
    leg.altitude_text = line[kAltitude];
    leg.runway = line.Runway();
    leg.fly_over = line.Is(kFlyOver, "FO");
    if (ForFmc()) {
      leg.turn_direction = line.turn();
    } else {
      leg.extra_char_1 = line.Character(kExtra1);
      leg.extra_char_2 = line.Character(kExtra2);
    }

    if (!line.IsCode(kFix)) {
      leg.ident = line[kFix];
      leg.pos = line.Position(kLatitude);
    } else if (line[kFix].starts_with("/T") && line[kLatitude] == "---") {
      ComputeTrackWithoutPosition(line, leg);
    } else {
      ComputeCodedLeg(line, leg);
    }
    Approach().legs.push_back(std::move(leg));
  }

  void ComputeTrackWithoutPosition(const ApproachLine& line, ProcedureLeg& leg) {
    TakeRunwayCourse(leg.runway);
    altitude_ft_ = line.Number(kAltitude);
    leg.leg_code = line[kFix];
    leg.start = LastLeg(Approach()).pos;
    // The code is flown against the last coded end as its fix. If it has no end, the leg stays at
    // that point, or at its start when there is none yet.
    leg.pos = FindPath(leg, last_coded_end_.value_or(LatLon{})).end.value_or(last_coded_end_.value_or(leg.start));
    leg.ident = ForFmc() && line.Whole(kAltitude) > 0 ? "(INTC)" : "(" + line[kAltitude] + ")";
    leg.altitude = altitude_ft_;
    leg.course = runway_course_;
    last_coded_end_ = leg.pos;
  }

  void ComputeCodedLeg(const ApproachLine& line, ProcedureLeg& leg) {
    if (ForFmc()) altitude_ft_ = 0;
    if (use_ != ProcedureUse::Reposition && CodeHas(line[kFix], "/UA")) {
      TakeRunwayCourse(leg.runway);
      altitude_ft_ = ClimbAltitude(line);
    }
    leg.leg_code = line[kFix];
    leg.start = LastLeg(Approach()).pos;
    leg.ref = line.Position(kLatitude);

    const ApproachLegPath path = FindPath(leg, leg.ref);
    // A leg with a procedure turn, or with a path that has no label, shows the label of the coded
    // leg before it.
    const std::optional<std::string> label = path.procedure_turn.empty() ? Label(leg.leg_code) : std::nullopt;
    label_ = leg.ident = label.value_or(label_);
    leg.pos = path.end && label != "VECTORS" ? *path.end : leg.start;
    last_coded_end_ = leg.pos;
    AddProcedureTurn(path.procedure_turn, leg);
  }

  // A line with a role but without a position has had its altitude pushed into the latitude's place.
  double ClimbAltitude(const ApproachLine& line) const {
    // No latitude exceeds 90, so a larger number here must be an altitude: a latitude field of
    // 3000 gives a climb to 3000 ft.
    constexpr int kBeyondAnyLatitude = 200;
    const bool pushed = ForFmc() && line.Whole(kAltitude) == 0 && line.Whole(kLatitude) > kBeyondAnyLatitude;
    return line.Number(pushed ? kLatitude : kAltitude);
  }

  void TakeRunwayCourse(const std::string& designator) {
    const auto runway = std::ranges::find(airport_.runways, designator, &RunwayRecord::designator);
    if (runway != airport_.runways.end()) runway_course_ = runway->course;
  }

  ApproachLegPath FindPath(const ProcedureLeg& leg, LatLon fix) const {
    const double elevation_ft = airport_.elevation_ft;
    return ParseApproachLeg(leg.leg_code,
                            {leg.start, runway_course_, fix, fix, altitude_ft_, elevation_ft, airport_.magvar}, use_);
  }

  std::optional<std::string> Label(const std::string& code) const {
    const std::string_view path = PathOfCode(code);
    if (!path.starts_with('T') && !path.starts_with('H')) return std::nullopt;
    if (use_ == ProcedureUse::Reposition) return PathLabel(code);
    if (CodeHas(path, "/VT", 4)) return "VECTORS";
    return CodeHas(path, "/IC", 2) ? "(INTC)" : PathLabel(code);
  }

  // The turn's first leg takes over the line's code and reference point.
  void AddProcedureTurn(const std::vector<ProcedureTurnPoint>& points, ProcedureLeg& line_leg) {
    for (const ProcedureTurnPoint& point : points) {
      ProcedureLeg leg;
      leg.ident = point.ident;
      leg.pos = point.pos;
      leg.transition = line_leg.transition;
      leg.runway = line_leg.runway;
      leg.approach_type = LastLeg(Approach()).approach_type;
      // The swap empties the line's leg, so the second point exchanges empty values and gets
      // neither.
      std::swap(leg.leg_code, line_leg.leg_code);
      std::swap(leg.ref, line_leg.ref);
      Approach().legs.push_back(std::move(leg));
    }
  }

  const Airport& airport_;
  const ProcedureUse use_;

  std::vector<Procedure> approaches_;
  std::optional<size_t> current_;  // the approach of the last leg line
  double altitude_ft_ = 0;         // what the last coded legs left, for one that does not give its own
  double runway_course_ = 0;
  std::optional<LatLon> last_coded_end_;
  std::string label_;
};

}  // namespace

std::vector<Procedure> ReadApproaches(BlockLines lines, const Airport& airport, ProcedureUse use) {
  return ApproachReader(airport, use).Read(lines);
}

}  // namespace k40::deck
