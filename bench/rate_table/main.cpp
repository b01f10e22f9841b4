// Flies the Seattle to Portland route of the 4x scenario at every rate of time on hosts of every frame rate, with
// pauses and changes of rate, and prints one row for each flight: how steady it flew, how far it went from the flight
// at 1x, and where it landed. bench/README.md says what each column measures.
//
//   k40_rate_table [--rows REGEX] [--jobs N] [--csv] [--limit MEASURE<=VALUE]...
//
// --rows keeps the rows whose name matches; the 1x flight and the undisturbed flight of each row kept are flown too,
// since the measures compare with them. Each flight runs in a process of its own, N at a time (3 by default).
// --limit, also as MEASURE>=VALUE or |MEASURE|<=VALUE, makes the program end with status 1 when a row kept misses it.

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
#include <string>
#include <vector>

#include "bench/rate_table/flights.h"
#include "support/files.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::bench {
namespace {

constexpr double kMeanSeconds = 10;  // the span over which the pitch and the bank are averaged, centred on each frame
// Banked at least this far through the whole span: in the steady part of a turn, past the roll in and before the roll
// out, which the mean of a span cannot follow.
constexpr double kTurnBank = 20;
constexpr int kFewestInSpan = 5;             // frames: a span of fewer cannot show a swing
constexpr double kMatchingSeconds = 1;       // departures from the 1x flight are taken once a simulated second
constexpr double kTrackWindowSeconds = 180;  // the 1x flight's stretch in which the nearest point is looked for

// A flight beside the two it is compared with.
struct Row {
  const Flight& flight;
  const Flown& flown;
  const Flown& real_time;
  const Flown* undisturbed;
};

bool Airborne(Phase phase) { return phase >= Phase::Climb && phase <= Phase::Flare; }

// The rms of each frame's departure from the mean of the frames within half the span either side, over the frames whose
// whole span is in one stretch of frames that `counts`.
template <typename Counts, typename Value>
std::optional<double> RmsFromMean(const std::vector<Sample>& samples, Counts counts, Value value) {
  double squares = 0;
  int taken = 0;
  for (size_t begin = 0; begin < samples.size();) {
    if (!counts(samples[begin])) {
      ++begin;
      continue;
    }
    size_t end = begin;
    while (end < samples.size() && counts(samples[end])) ++end;
    const double first = samples[begin].seconds, last = samples[end - 1].seconds;
    double sum = 0;
    size_t low = begin, high = begin;
    int in_span = 0;
    for (size_t i = begin; i < end; ++i) {
      const double t = samples[i].seconds;
      for (; high < end && samples[high].seconds <= t + kMeanSeconds / 2; ++high, ++in_span)
        sum += value(samples[high]);
      for (; samples[low].seconds < t - kMeanSeconds / 2; ++low, --in_span) sum -= value(samples[low]);
      if (t - kMeanSeconds / 2 < first || t + kMeanSeconds / 2 > last || in_span < kFewestInSpan) continue;
      const double departure = value(samples[i]) - sum / in_span;
      squares += departure * departure;
      ++taken;
    }
    begin = end;
  }
  if (taken == 0) return std::nullopt;
  return std::sqrt(squares / taken);
}

std::optional<double> PitchIn(const Row& row, Phase phase) {
  return RmsFromMean(
      row.flown.samples, [phase](const Sample& s) { return s.phase == phase; },
      [](const Sample& s) { return s.pitch; });
}

std::optional<double> BankInTurns(const Row& row) {
  return RmsFromMean(
      row.flown.samples, [](const Sample& s) { return Airborne(s.phase) && std::abs(s.bank) >= kTurnBank; },
      [](const Sample& s) { return s.bank; });
}

std::optional<double> LargestBank(const Row& row) {
  double largest = 0;
  for (const Sample& s : row.flown.samples) {
    if (Airborne(s.phase)) largest = std::max(largest, std::abs(s.bank));
  }
  return largest;
}

// A sample a simulated second at most, from the brake release to the touchdown, or to the standstill.
std::vector<Sample> OnceASecond(const Flown& flown, bool rollout = false) {
  std::vector<Sample> taken;
  for (const Sample& s : flown.samples) {
    if (s.phase == Phase::Rollout && !rollout) break;
    if (taken.empty() || s.seconds >= taken.back().seconds + kMatchingSeconds) taken.push_back(s);
  }
  return taken;
}

// Matched by simulated time from the brake release, as long as both are in the air or rolling for the takeoff.
std::optional<double> AltitudeFromRealTime(const Row& row) {
  const std::vector<Sample> flight = OnceASecond(row.flown), reference = OnceASecond(row.real_time);
  if (flight.empty() || reference.size() < 2) return std::nullopt;
  double largest = 0;
  for (const Sample& s : flight) {
    const auto after = std::ranges::lower_bound(reference, s.seconds, {}, &Sample::seconds);
    if (after == reference.begin() || after == reference.end()) continue;
    const Sample& before = *(after - 1);
    const double share = (s.seconds - before.seconds) / (after->seconds - before.seconds);
    largest = std::max(
        largest, std::abs(s.altitude_ft - (before.altitude_ft + share * (after->altitude_ft - before.altitude_ft))));
  }
  return largest;
}

// The distance from the 1x flight's path over the ground near the same time, up to the touchdown. That path runs on
// down the runway, so that a touchdown further along is not taken for a departure.
std::optional<double> TrackFromRealTime(const Row& row) {
  const std::vector<Sample> flight = OnceASecond(row.flown), reference = OnceASecond(row.real_time, true);
  if (flight.empty() || reference.size() < 2) return std::nullopt;
  double largest = 0;
  for (const Sample& s : flight) {
    const double feet_east = kFeetPerNm * 60 * CosDeg(s.latitude), feet_north = kFeetPerNm * 60;
    const auto x = [&](const Sample& r) { return (r.longitude - s.longitude) * feet_east; };
    const auto y = [&](const Sample& r) { return (r.latitude - s.latitude) * feet_north; };
    const auto from = std::ranges::lower_bound(reference, s.seconds - kTrackWindowSeconds, {}, &Sample::seconds);
    const auto to = std::ranges::lower_bound(reference, s.seconds + kTrackWindowSeconds, {}, &Sample::seconds);
    double nearest = INFINITY;
    for (auto a = from == reference.begin() ? from : from - 1; a + 1 < reference.end() && a < to; ++a) {
      const double ax = x(*a), ay = y(*a), dx = x(*(a + 1)) - ax, dy = y(*(a + 1)) - ay;
      const double length2 = dx * dx + dy * dy;
      const double share = length2 > 0 ? std::clamp(-(ax * dx + ay * dy) / length2, 0.0, 1.0) : 0;
      nearest = std::min(nearest, std::hypot(ax + share * dx, ay + share * dy));
    }
    if (std::isfinite(nearest)) largest = std::max(largest, nearest);
  }
  return largest;
}

std::optional<double> SinkChange(const Row& row) {
  if (!row.undisturbed || !row.flown.touchdown_fpm || !row.undisturbed->touchdown_fpm) return std::nullopt;
  return *row.flown.touchdown_fpm - *row.undisturbed->touchdown_fpm;
}

std::optional<double> TouchdownMoved(const Row& row) {
  if (!row.undisturbed || !row.flown.touchdown || !row.undisturbed->touchdown) return std::nullopt;
  return std::hypot(row.flown.touchdown->along_ft - row.undisturbed->touchdown->along_ft,
                    row.flown.touchdown->right_ft - row.undisturbed->touchdown->right_ft);
}

// The frames, from the brake release to the standstill, in which the aircraft was not where and as the undisturbed
// flight's was in its frame of the same number: none for a pause that changes nothing, as a paused frame is no sample.
std::optional<double> FramesUnlikeUndisturbed(const Row& row) {
  if (!row.undisturbed) return std::nullopt;
  const std::vector<Sample>& flight = row.flown.samples;
  const std::vector<Sample>& plain = row.undisturbed->samples;
  const auto same = [](const Sample& a, const Sample& b) {
    return a.seconds == b.seconds && a.latitude == b.latitude && a.longitude == b.longitude &&
           a.altitude_ft == b.altitude_ft && a.pitch == b.pitch && a.bank == b.bank;
  };
  const size_t both = std::min(flight.size(), plain.size());
  double unlike = static_cast<double>(std::max(flight.size(), plain.size()) - both);
  for (size_t i = 0; i < both; ++i) unlike += !same(flight[i], plain[i]);
  return unlike;
}

std::string BroughtBack(const Row& row) {
  if (!row.flown.brought_back_in) return "";
  std::string text = Format("%s, to %gx", PhaseName(*row.flown.brought_back_in), row.flown.brought_back_to);
  if (row.flown.slowest < row.flown.brought_back_to) text += Format(", %gx at the slowest", row.flown.slowest);
  if (row.flown.times_brought_back > 1) text += Format(", %d times", row.flown.times_brought_back);
  return text;
}

// The rates at which the aircraft flew in the air: one, or the fastest to the slowest.
std::string FlownAt(const Row& row) {
  const Flown& f = row.flown;
  if (f.fastest_in_air == 0) return "";
  const auto name = [](double rate) { return rate < 1 ? Format("1/%gx", 1 / rate) : Format("%gx", rate); };
  if (f.slowest_in_air == f.fastest_in_air) return name(f.fastest_in_air);
  return name(f.fastest_in_air) + " to " + name(f.slowest_in_air);
}

struct Measure {
  const char* key;  // as --limit names it
  const char* heading;
  int decimals;
  std::optional<double> (*value)(const Row&);
  std::string (*text)(const Row&) = nullptr;  // in place of the value, for the table
};

const Measure kMeasures[] = {
    {"climb_pitch", "climb pitch rms °", 2, [](const Row& r) { return PitchIn(r, Phase::Climb); }},
    {"cruise_pitch", "cruise pitch rms °", 2, [](const Row& r) { return PitchIn(r, Phase::Cruise); }},
    {"descent_pitch", "descent pitch rms °", 2, [](const Row& r) { return PitchIn(r, Phase::Descent); }},
    {"approach_pitch", "approach pitch rms °", 2, [](const Row& r) { return PitchIn(r, Phase::Approach); }},
    {"turn_bank", "bank rms in turns °", 2, BankInTurns},
    {"largest_bank", "largest bank °", 1, LargestBank},
    {"altitude_off", "altitude off 1x, ft", 0, AltitudeFromRealTime},
    {"track_off", "track off 1x, ft", 0, TrackFromRealTime},
    {"localizer_700", "right of localizer at 700 ft, ft", 0, [](const Row& r) { return r.flown.localizer_at_700_ft; }},
    {"sink", "touchdown ft/min", 0, [](const Row& r) { return r.flown.touchdown_fpm; }},
    {"past_threshold", "past threshold, ft", 0,
     [](const Row& r) { return r.flown.touchdown ? std::optional(r.flown.touchdown->along_ft) : std::nullopt; }},
    {"right_of_centreline", "right of centreline, ft", 0,
     [](const Row& r) { return r.flown.touchdown ? std::optional(r.flown.touchdown->right_ft) : std::nullopt; }},
    {"sink_change", "sink less undisturbed, ft/min", 0, SinkChange},
    {"touchdown_moved", "touchdown from undisturbed, ft", 0, TouchdownMoved},
    {"frames_unlike", "frames unlike undisturbed", 0, FramesUnlikeUndisturbed},
    {"landed", "on 28L", 0, [](const Row& r) { return std::optional(r.flown.landed ? 1.0 : 0.0); },
     [](const Row& r) { return std::string(r.flown.landed ? "yes" : "no"); }},
    {"fastest_in_air", "flown at", 0, [](const Row& r) { return std::optional(r.flown.fastest_in_air); }, FlownAt},
    {"rate_back_s", "rate back after the hiccup, real s", 1, [](const Row& r) { return r.flown.rate_back_after_s; }},
    {"brought_back", "time brought back", 0, [](const Row&) { return std::optional<double>(); }, BroughtBack},
    {"first_failure", "first scenario line missed", 0, [](const Row&) { return std::optional<double>(); },
     [](const Row& r) { return r.flown.first_failure; }},
};

std::string Cell(const Measure& measure, const Row& row) {
  if (measure.text) return measure.text(row);
  const std::optional<double> value = measure.value(row);
  if (!value) return "";
  const std::string text = Format("%.*f", measure.decimals, *value);
  return text.find_first_not_of("-0.") == std::string::npos ? text.substr(text[0] == '-') : text;
}

// MEASURE<=VALUE, MEASURE>=VALUE or |MEASURE|<=VALUE.
struct Limit {
  const Measure* measure;
  bool absolute, at_most;
  double bound;
  std::string text;

  static Limit Read(const std::string& text) {
    const bool absolute = text.starts_with('|');
    const size_t op = text.find_first_of("<>");
    if (op == std::string::npos || op + 2 > text.size() || text[op + 1] != '=') throw std::runtime_error("no <= or >=");
    const std::string key = text.substr(absolute ? 1 : 0, op - (absolute ? 2 : 0));
    const auto measure = std::ranges::find_if(kMeasures, [&](const Measure& m) { return key == m.key; });
    if (measure == std::end(kMeasures)) throw std::runtime_error("no measure \"" + key + "\"");
    return {measure, absolute, text[op] == '<', std::stod(text.substr(op + 2)), text};
  }

  bool Holds(const Row& row) const {
    std::optional<double> value = measure->value(row);
    if (!value) return false;
    if (absolute) *value = std::abs(*value);
    return at_most ? *value <= bound : *value >= bound;
  }
};

// Flies each flight in a child process, `jobs` at a time, and reads back what it flew from the folder.
std::map<int, Flown> FlyAll(const std::set<int>& rows, int jobs, const std::string& folder) {
  const std::vector<Flight>& flights = Flights();
  std::map<pid_t, int> running;
  std::map<int, Flown> flown;
  auto next = rows.begin();
  while (next != rows.end() || !running.empty()) {
    if (next != rows.end() && static_cast<int>(running.size()) < jobs) {
      const int row = *next++;
      const std::string file = Format("%s/%d", folder.c_str(), row);
      std::fflush(nullptr);
      const pid_t child = fork();
      if (child == 0) {
        // The scenario's own print lines stay out of the table.
        std::freopen((file + ".said").c_str(), "w", stdout);
        Flown what;
        try {
          what = Fly(flights[row]);
        } catch (const std::exception& error) {
          what.first_failure = error.what();
        }
        if (!SaveFile(file, what.Write())) _exit(1);
        std::fflush(nullptr);
        _exit(0);
      }
      running[child] = row;
      continue;
    }
    int status = 0;
    const pid_t ended = wait(&status);
    const int row = running[ended];
    running.erase(ended);
    Flown what = Flown::Read(ReadFile(Format("%s/%d", folder.c_str(), row), 1024 * kMegabyte).value_or(""));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) what.first_failure = "the flight's process ended abnormally";
    flown[row] = std::move(what);
    std::fprintf(stderr, "flown %zu of %zu: %s\n", flown.size(), rows.size(), flights[row].name.c_str());
  }
  return flown;
}

std::string MarkdownCell(std::string text) {
  for (size_t at = 0; (at = text.find('|', at)) != std::string::npos; at += 2) text.replace(at, 1, "\\|");
  return text;
}

std::string CsvCell(const std::string& text) {
  if (text.find_first_of(",\"") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

void Print(const std::vector<Row>& rows, bool csv) {
  std::string line = csv ? "flight" : "| flight |";
  for (const Measure& m : kMeasures) line += csv ? "," + CsvCell(m.heading) : Format(" %s |", m.heading);
  std::puts(line.c_str());
  if (!csv) {
    line = "|---|";
    for (const Measure& m : kMeasures) line += m.text ? "---|" : "---:|";
    std::puts(line.c_str());
  }
  for (const Row& row : rows) {
    line = csv ? CsvCell(row.flight.name) : "| " + MarkdownCell(row.flight.name) + " |";
    for (const Measure& m : kMeasures)
      line += csv ? "," + CsvCell(Cell(m, row)) : " " + MarkdownCell(Cell(m, row)) + " |";
    std::puts(line.c_str());
  }
}

int Main(int argc, char** argv) {
  std::regex kept(".*");
  int jobs = 3;
  bool csv = false;
  std::vector<Limit> limits;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    const bool has_value = i + 1 < argc;
    if (word == "--rows" && has_value) {
      kept = std::regex(argv[++i]);
    } else if (word == "--jobs" && has_value) {
      jobs = std::max(1, std::atoi(argv[++i]));
    } else if (word == "--csv") {
      csv = true;
    } else if (word == "--limit" && has_value) {
      limits.push_back(Limit::Read(argv[++i]));
    } else {
      std::fprintf(stderr, "usage: %s [--rows REGEX] [--jobs N] [--csv] [--limit MEASURE<=VALUE]...\n", argv[0]);
      return 2;
    }
  }
  const std::vector<Flight>& flights = Flights();
  const auto index = [&](const Flight& flight) { return static_cast<int>(&flight - flights.data()); };
  std::vector<int> shown;
  std::set<int> flown_rows{index(RealTime())};
  for (const Flight& flight : flights) {
    if (!std::regex_search(flight.name, kept)) continue;
    shown.push_back(index(flight));
    flown_rows.insert(index(flight));
    if (const Flight* plain = Undisturbed(flight)) flown_rows.insert(index(*plain));
  }
  if (shown.empty()) {
    std::fprintf(stderr, "no row matches\n");
    return 2;
  }
  char folder[] = "/tmp/k40_rate_table.XXXXXX";
  if (!mkdtemp(folder)) return 2;
  const std::map<int, Flown> flown = FlyAll(flown_rows, jobs, folder);
  std::filesystem::remove_all(folder);

  std::vector<Row> rows;
  for (const int i : shown) {
    const Flight* plain = Undisturbed(flights[i]);
    rows.push_back({flights[i], flown.at(i), flown.at(index(RealTime())), plain ? &flown.at(index(*plain)) : nullptr});
  }
  Print(rows, csv);
  int missed = 0;
  for (const Row& row : rows) {
    for (const Limit& limit : limits) {
      if (limit.Holds(row)) continue;
      std::fprintf(stderr, "%s: wanted %s, saw %s\n", row.flight.name.c_str(), limit.text.c_str(),
                   Cell(*limit.measure, row).empty() ? "none" : Cell(*limit.measure, row).c_str());
      ++missed;
    }
  }
  return missed == 0 ? 0 : 1;
}

}  // namespace
}  // namespace k40::bench

int main(int argc, char** argv) {
  try {
    return k40::bench::Main(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "k40_rate_table: %s\n", error.what());
    return 2;
  }
}
