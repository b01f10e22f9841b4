// What the PROGRESS page foretells on the demonstration flight, against what the flight then does.

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fixture/flight_deck.h"
#include "support/text.h"

namespace k40 {
namespace {

constexpr double kFirstOfficersHalf = 283;  // the first officer's unit on the centre display starts here
constexpr double kLookEverySeconds = 20;
constexpr double kTakeoffRollKt = 80;
constexpr int kSecondsPerDay = 24 * 3600;

// An ETA as a pilot reads it, "1834Z" or "  1815Z/31": the second of the day at which its minute begins.
std::optional<int> EtaSecond(const std::string& text) {
  const size_t zone = text.find('Z');
  if (zone == std::string::npos || zone < 4) return std::nullopt;
  const std::string digits = text.substr(zone - 4, 4);
  if (digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoi(digits.substr(0, 2)) * 3600 + std::stoi(digits.substr(2, 2)) * 60;
}

struct Foretold {
  std::string point;
  int eta_second = 0;
  double said_at = 0;  // UTC seconds
};

class ProgressOnTheWay : public FlightDeck {
 protected:
  // A text on the first officer's PROGRESS page, by its place on the page.
  std::string At(double x, double y) {
    for (const sim::DrawnText& text : pilot().Texts("du5")) {
      if (text.at.x == x + kFirstOfficersHalf && text.at.y == y) return text.text;
    }
    return "";
  }

  double Utc() { return std::fmod(Get("sim.utc"), kSecondsPerDay); }

  // Each ETA on the page, and where the aircraft was when it passed each waypoint, the tops and the runway.
  void Look() {
    const double now = Utc();
    const std::string to = At(34, 48);
    if (!to_waypoint_.empty() && to != to_waypoint_) reached_[to_waypoint_] = now;
    to_waypoint_ = to;
    // "TO T/D" stays after the top of descent, with "NOW" in place of its time.
    const std::string top_time = At(170, 132);
    const std::string top = At(253, 119) + (top_time.empty() ? " NOW" : "");
    if (!top_label_.empty() && top != top_label_) reached_[top_label_] = now;
    top_label_ = top;
    if (airborne_ && Get("sim.on_ground") && !reached_.contains("DEST")) reached_["DEST"] = now;
    airborne_ = airborne_ || !Get("sim.on_ground");

    if (now < next_look_ || Get("sim.ground_speed") <= kTakeoffRollKt) return;
    next_look_ = now + kLookEverySeconds;
    Note(to, At(160, 48), now);
    Note(At(34, 76), At(160, 76), now);
    Note("DEST", At(160, 104), now);
    if (top == "TO T/C" || top == "TO T/D") Note(top, top_time, now);
    if (!At(35, 119).starts_with("MCP")) vnav_speeds_.push_back({At(34, 132), PfdSelectedSpeed()});
  }

  // As the PFD shows it: VNAV's Mach number, or the speed selected for the autothrottle.
  std::string PfdSelectedSpeed() {
    const double vnav = Get("vnav_spd");
    if (vnav > 0 && vnav < 2) return Format(".%03d", static_cast<int>(vnav * 1000 + 1e-6));
    return Format("%3.0f", Get("sim.mcp_speed"));
  }

  void Note(const std::string& point, const std::string& eta, double now) {
    if (const auto second = EtaSecond(eta); second && !point.empty()) foretold_.push_back({point, *second, now});
  }

  std::map<std::string, double> reached_;
  std::vector<Foretold> foretold_;
  std::vector<std::pair<std::string, std::string>> vnav_speeds_;  // the speed line under VNAV, and the PFD's then

 private:
  std::string to_waypoint_;
  std::string top_label_;
  bool airborne_ = false;
  double next_look_ = 0;
};

// The times come from the speeds that the route expects ahead: the climb, the cruise, the descent and its limits, the
// approach. The destination's is taken from the takeoff roll on, the runway's touchdown being its arrival.
TEST_F(ProgressOnTheWay, EveryEtaComesTrueWithinAMinuteAndTheSpeedIsTheOneFlown) {
  StartCold();
  Set("sim.frozen", 0);
  bool opened = false;
  pilot().after_tick = [&] {
    if (!opened && pilot().Shows("du5", "IDENT")) {
      opened = true;
      pilot().PressCduKey(Side::Fo, "PROG");
    }
    if (opened) Look();
  };
  Run("include seattle-portland.flight");
  pilot().after_tick = nullptr;

  ASSERT_TRUE(reached_.contains("DEST") && reached_.contains("TO T/C") && reached_.contains("TO T/D"));
  int checked = 0;
  for (const Foretold& eta : foretold_) {
    if (!reached_.contains(eta.point)) continue;
    const double arrival = reached_[eta.point];
    // The ETA reads its minute; the arrival must fall in it, or within a minute of it.
    EXPECT_TRUE(arrival >= eta.eta_second - 60 && arrival < eta.eta_second + 120)
        << eta.point << " foretold at " << eta.said_at << " s for " << eta.eta_second << " s, reached at " << arrival;
    ++checked;
  }
  EXPECT_GT(checked, 200);

  ASSERT_GT(vnav_speeds_.size(), 50);
  for (const auto& [shown, pfd] : vnav_speeds_) EXPECT_EQ(shown, pfd);
}

}  // namespace
}  // namespace k40
