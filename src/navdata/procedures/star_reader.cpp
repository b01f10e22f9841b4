#include <algorithm>

#include "navdata/geodesy.h"
#include "navdata/procedures/fields.h"
#include "navdata/procedures/readers.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

enum StarField { kName = 1, kFix, kAltitude, kRunway, kLatitude, kLongitude, kFlyOver, kFieldCount = kFlyOver };

// A leg line with its fields in their plain places.
struct StarLine {
  Fields fields;
  std::string fix;   // as written: in `fields` a code may have taken its place
  std::string code;  // the turn or code that stood behind the fix

  explicit StarLine(const Fields& line) : fields(line), fix(line[kFix]) {
    if (!line.IsCode(kAltitude)) return;
    code = line[kAltitude];
    fields.Remove(TurnOfWord(code) == LegTurn::None ? kFix : kAltitude);
  }

  void CopyRestrictionsTo(ProcedureLeg& leg) const {
    leg.altitude_text = fields[kAltitude];
    leg.runway = fields[kRunway];
    leg.fly_over = fields.Is(kFlyOver, "FO");
  }
};

class StarReader {
 public:
  StarReader(const Airport& airport, ProcedureUse use) : magvar_(airport.magvar), for_fmc_(use == ProcedureUse::Fmc) {}

  // An intercept that is still pending at the end has nothing to intercept, and is left out.
  Arrivals Read(BlockLines lines) {
    for (const std::string& text : lines) {
      const Fields line(text, kFieldCount);
      if (line.IsRemark() || line[kName].empty()) continue;
      if (line.Is(kName, "T")) {
        ReadHeader(line);
      } else {
        ReadLegLine(StarLine(line));
      }
    }
    return std::move(arrivals_);
  }

 private:
  Procedure& Star() { return arrivals_.stars[*current_]; }

  void ReadHeader(const Fields& line) {
    Procedure& star = arrivals_.stars.emplace_back();
    star.name = line[2];
    star.header_text = line[3];
    star.runways = line[4];
  }

  void ReadLegLine(const StarLine& line) {
    const bool completes_intercept = pending_intercept_.has_value();
    if (completes_intercept) CompleteIntercept(line);
    if (!CodeHas(line.code, "/VT")) {
      ReadLeg(line);
    } else if (for_fmc_ && !completes_intercept && CodeHas(line.code, "/VT", 4)) {
      AddVectors(line);
    }
  }

  // Vectors continue the STAR and the transition of the line before.
  void AddVectors(const StarLine& line) {
    if (!current_) return;
    ProcedureLeg leg = VectorLeg(line.code, label_);
    line.CopyRestrictionsTo(leg);
    leg.pos = line.fields.Position(kLatitude);
    leg.transition = transition_;
    label_ = leg.ident;
    Star().legs.push_back(std::move(leg));
  }

  void ReadLeg(const StarLine& line) {
    const std::string& fix_or_code = line.fields[kFix];
    ProcedureLeg leg;
    line.CopyRestrictionsTo(leg);
    leg.ident = label_ = line.fix;
    leg.pos = line.fields.Position(kLatitude);
    leg.turn_direction = TurnOfWord(line.code);

    if (OpenStar(line.fields[kName])) {
      if (!for_fmc_) leg.turn_direction = LegTurn::None;
      if (transition_.empty()) {
        transition_ = fix_or_code;
        leg.transition_marker = "*";
      }
    }
    leg.transition = transition_;

    if (line.fields.IsCode(kFix) && !Star().legs.empty() && !ComputeLeg(leg, fix_or_code)) return;
    AddLeg(std::move(leg), fix_or_code);
  }

  // Makes "TRANSITION.STAR" the current one; true when that STAR had to be made.
  bool OpenStar(const std::string& full_name) {
    const size_t dot = full_name.starts_with('.') ? std::string::npos : full_name.find('.');
    const std::string name = dot == std::string::npos ? full_name : full_name.substr(dot + 1);
    transition_ = dot == std::string::npos ? "" : full_name.substr(0, dot);

    std::vector<Procedure>& stars = arrivals_.stars;
    current_ = std::ranges::find(stars, name, &Procedure::name) - stars.begin();
    if (*current_ < stars.size()) return false;
    stars.emplace_back().name = name;
    return true;
  }

  // False when the leg has no end, or has to wait for the fix of the next line.
  bool ComputeLeg(ProcedureLeg& leg, const std::string& code) {
    const bool has_position = leg.pos.lat != 0;
    const bool intercepts = CodeHas(code, "/IC");
    leg.leg_code = code;
    leg.start = Star().legs.back().pos;
    leg.ref = has_position ? leg.pos : leg.start;
    if (for_fmc_) leg.ref2 = leg.ref;
    if (intercepts && !has_position) {
      pending_intercept_ = leg;
      return false;
    }
    if (!FindEnd(leg, leg.ref)) return false;
    if (for_fmc_ && intercepts && PathLabel(code)) leg.ident = "(INTC)";
    label_ = leg.ident;
    return true;
  }

  bool FindEnd(ProcedureLeg& leg, LatLon fix) const {
    const CodedLegSetting setting{
        .start = leg.start, .course_before = course_, .fix = fix, .reference = leg.ref, .magvar = magvar_};
    const std::optional<LatLon> end = ParseStarLegCode(leg.leg_code, setting);
    if (!end) return false;
    leg.pos = *end;
    leg.course = course_;
    leg.ident = PathLabel(leg.leg_code).value_or(leg.ident);
    return true;
  }

  void CompleteIntercept(const StarLine& next) {
    ProcedureLeg leg = std::move(*pending_intercept_);
    pending_intercept_.reset();
    const LatLon fix = next.fields.Position(kLatitude);
    if (!FindEnd(leg, fix)) return;
    next.CopyRestrictionsTo(leg);
    if (for_fmc_) {
      // The route keeps such a code from its digits on: "045/IC075".
      leg.leg_code = std::string(PathOfCode(leg.leg_code).substr(PathLabel(leg.leg_code) ? 1 : 0));
      leg.ref = fix;
    }
    AddLeg(std::move(leg), next.fix);
  }

  void AddLeg(ProcedureLeg leg, const std::string& fix) {
    const ProcedureLeg& before = LastLeg(Star());
    if (!Star().legs.empty()) course_ = Wrap360(TrueCourse(before.pos, leg.pos) - magvar_);

    // The first fix of the common part is offered beside the transitions, as a place to enter the STAR.
    std::vector<IndexedRow>& rows = arrivals_.transitions;
    if (!leg.transition.empty()) {
      if (std::ranges::find(rows, leg.transition, &IndexedRow::text) == rows.end()) rows.push_back({leg.transition});
    } else if (rows.empty() || (!before.transition.empty() && before.transition_marker != "*")) {
      rows.push_back({fix});
      leg.transition_marker = "*";
    }
    Star().legs.push_back(std::move(leg));
  }

  const double magvar_;
  const bool for_fmc_;

  Arrivals arrivals_;
  std::optional<size_t> current_;  // the STAR, transition and label of the last leg line
  std::string transition_;
  std::string label_;
  double course_ = 0;  // magnetic, of the last leg
  std::optional<ProcedureLeg> pending_intercept_;
};

}  // namespace

Arrivals ReadStars(BlockLines lines, const Airport& airport, ProcedureUse use) {
  return StarReader(airport, use).Read(lines);
}

}  // namespace k40::deck
