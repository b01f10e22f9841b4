/*
 * Runs a script line by line against a simulator, through a Pilot. A Line cuts the text into
 * words, and an Interpreter looks up the first of them in its table of verbs; the verb's method
 * takes its arguments from the front of the same Line and passes them on. A wrong word raises
 * UsageError, to which the file and line number are added, and an unmet expectation raises
 * FailedExpectation. An included script gets its own Interpreter but shares the simulator and
 * pilot, so it finds and leaves changes there.
 */
#include "host/script/script.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>

#include "host/gauges/latin1.h"
#include "host/usage_error.h"
#include "support/files.h"
#include "support/native_path.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::sim {
namespace {

constexpr std::uint64_t kLargestScript = 64 * kMegabyte;

// The first script is at depth 0, so 16 more can be nested below it. A script that includes itself
// ends there instead of using up the stack.
constexpr int kDeepestInclude = 16;

// The quotation marks are stripped from the text, so quoted is what remains to tell a literal text
// from a name.
struct Word {
  std::string text;
  bool quoted = false;
};

// The words of one line, taken from the front.
class Line {
 public:
  explicit Line(std::string_view text) {
    while (!(text = Trim(text)).empty() && text.front() != '#') {
      const bool quoted = text.front() == '"';
      // A bare word ends at a blank, a # or the end of the line; a quoted one ends at the next
      // quotation mark, so it can hold blanks and # but no quotation mark. The min() turns "not
      // found" into the line's length for a bare word, which leaves npos to mean an unclosed
      // quotation.
      const std::size_t end = quoted ? text.find('"', 1) : std::min(text.find_first_of(" \t#"), text.size());
      if (end == text.npos) throw UsageError("a quotation mark is missing");
      words_.push_back({std::string(quoted ? text.substr(1, end - 1) : text.substr(0, end)), quoted});
      // A quoted word's closing mark goes too: for "A B" in its marks, end is 4 and five
      // characters are removed.
      text.remove_prefix(end + quoted);
    }
  }

  bool AtEnd() const { return next_ == words_.size(); }

  // The reference points into words_, so it must not outlive the Line.
  const Word& TakeWord(const char* what) {
    if (AtEnd()) throw UsageError(std::string(what) + " is missing");
    return words_[next_++];
  }

  const std::string& Take(const char* what) { return TakeWord(what).text; }

  // Another word is left in place, for the next reader to take or for End to complain about.
  bool TakeIf(std::string_view keyword) {
    const bool found = !AtEnd() && words_[next_].text == keyword;
    next_ += found;
    return found;
  }

  double TakeNumber(const char* what) {
    const std::string& text = Take(what);
    if (const std::optional<double> number = ParseNumber(text)) return *number;
    unsigned hexadecimal = 0;
    const char* end = text.data() + text.size();
    // When ParseNumber refuses the word, 0x1F is still read as 31. A bare 0x, or a number too
    // large for unsigned, is an error.
    if (text.starts_with("0x")) {
      const auto result = std::from_chars(text.data() + 2, end, hexadecimal, 16);
      if (result.ec == std::errc{} && result.ptr == end) return hexadecimal;
    }
    throw UsageError(Format("%s must be a number, not \"%s\"", what, text.c_str()));
  }

  double TakeSeconds() {
    const double seconds = TakeNumber("the time");
    if (seconds < 0) throw UsageError("the time must not be negative");
    return seconds;
  }

  // The "within SECONDS [real] [+ SECONDS [real]]..." that may end an expectation.
  Patience TakePatience() {
    // "within 5 + 2 real + 1" adds up to 6 simulated and 2 real seconds. With no "within" both
    // stay 0, and the expectation is tested once, at once.
    Patience patience;
    if (TakeIf("within")) {
      do {
        const double seconds = TakeSeconds();
        (TakeIf("real") ? patience.real_s : patience.simulated_s) += seconds;
      } while (TakeIf("+"));
    }
    // Callers take the patience before they start to wait, so a surplus word is reported without
    // waiting first.
    End();
    return patience;
  }

  void End() const {
    if (!AtEnd()) throw UsageError("unexpected \"" + words_[next_].text + "\"");
  }

 private:
  std::vector<Word> words_;
  std::size_t next_ = 0;
};

using Comparison = bool (*)(double, double);

Comparison ComparisonNamed(const std::string& name) {
  // Equality has no tolerance, so a value can fail it although the message, with ten digits,
  // prints both numbers alike.
  if (name == "==") return [](double a, double b) { return a == b; };
  if (name == "!=") return [](double a, double b) { return a != b; };
  if (name == "<") return [](double a, double b) { return a < b; };
  if (name == "<=") return [](double a, double b) { return a <= b; };
  if (name == ">") return [](double a, double b) { return a > b; };
  if (name == ">=") return [](double a, double b) { return a >= b; };
  throw UsageError("unknown comparison \"" + name + "\"");
}

std::string QuotedList(const std::vector<std::string>& items) {
  std::string list;
  for (const std::string& item : items) list += (list.empty() ? "\"" : " \"") + Latin1ToUtf8(item) + "\"";
  return list.empty() ? "nothing" : list;
}

// The place of an error is added once, by the innermost script.
struct PlacedUsageError : UsageError {
  using UsageError::UsageError;
};

// One script at one depth of inclusion, with the line it has reached, for error messages. The
// simulator and pilot are borrowed and must outlive it.
class Interpreter {
 public:
  Interpreter(Simulator& simulator, Pilot& pilot, std::string file, int depth)
      : simulator_(simulator), pilot_(pilot), file_(std::move(file)), depth_(depth) {}

  void RunFile() {
    const std::optional<std::string> text = ReadFile(file_, kLargestScript);
    if (!text) throw UsageError("cannot read the script " + file_);
    Run(*text);
  }

  void Run(std::string_view text) {
    for (const std::string_view line : SplitLines(text)) {
      // Blank lines and comments are counted as well, before they are run, so numbers start at 1
      // and match those of an editor.
      ++line_number_;
      try {
        RunLine(Line(line));
      } catch (const PlacedUsageError&) {
        // This must be caught ahead of its base class: the included script has already put its own
        // place in front, and the handler below would add a second one.
        throw;
      } catch (const UsageError& error) {
        throw PlacedUsageError(Place() + error.what());
      }
    }
  }

 private:
  void RunLine(Line line) {
    static constexpr std::pair<std::string_view, void (Interpreter::*)(Line&)> kVerbs[] = {
        {"wait", &Interpreter::Wait},
        {"click", &Interpreter::Click},
        {"cdu", &Interpreter::Cdu},
        {"set", &Interpreter::Set},
        {"event", &Interpreter::Event},
        {"frames-per-second", &Interpreter::FramesPerSecond},
        {"expect", &Interpreter::Expect},
        {"expect-text", &Interpreter::ExpectText<true>},
        {"expect-no-text", &Interpreter::ExpectText<false>},
        {"expect-sound", &Interpreter::ExpectSound},
        {"print", &Interpreter::Print},
        {"texts", &Interpreter::PrintTexts},
        {"shot", &Interpreter::Shot},
        {"include", &Interpreter::Include},
    };
    if (line.AtEnd()) return;
    const std::string word = line.Take("the command");
    const auto verb = std::ranges::find_if(kVerbs, [&](const auto& row) { return row.first == word; });
    if (verb == std::end(kVerbs)) throw UsageError("unknown script word \"" + word + "\"");
    (this->*verb->second)(line);
    // By now the verb has acted, so a surplus word after a click is reported once the click is
    // done.
    line.End();
    // Tested after each command, so that a module's fault is reported at the line that brought it
    // out, even if the verb itself succeeded.
    if (simulator_.system.fault_count() > 0) Fail("no exception in a module", "one");
  }

  std::string Place() const { return Format("%s:%d: ", file_.c_str(), line_number_); }

  // The program ends with status 1 for this and 2 for a UsageError, which tells an unmet
  // expectation from a script that is written wrongly.
  [[noreturn]] void Fail(const std::string& wanted, const std::string& seen) const {
    throw FailedExpectation(Place() + "wanted " + wanted + ", saw " + seen);
  }

  void Wait(Line& line) { pilot_.Wait(line.TakeSeconds()); }

  void Click(Line& line) {
    const std::string gauge = line.Take("the gauge");
    // Braces evaluate from left to right, so x is taken before y. The arguments of an ordinary
    // function call have no such order.
    const Point at{line.TakeNumber("x"), line.TakeNumber("y")};
    pilot_.Click(gauge, at, line.TakeIf("right") ? mouse::kRightClick : mouse::kLeftClick);
  }

  void Cdu(Line& line) {
    const std::string seat = line.Take("capt or fo");
    if (seat != "capt" && seat != "fo") throw UsageError("cdu takes capt or fo, not \"" + seat + "\"");
    const Side side = seat == "capt" ? Side::Capt : Side::Fo;
    do {
      const Word& word = line.TakeWord("a key");
      // EXEC presses the key of that name, while "EXEC" in quotation marks types its four letters.
      word.quoted ? pilot_.TypeOnCdu(side, word.text) : pilot_.PressCduKey(side, word.text);
    } while (!line.AtEnd());
  }

  void Set(Line& line) {
    const std::string name = line.Take("the name");
    const double value = line.TakeNumber("the value");
    pilot_.Set(name, value);
    // A rate of time that the autopilot cannot fly is not taken, and the script's output says what is flown instead.
    if (name == "sim.rate" && pilot_.Get(name) != value) {
      std::printf("sim.rate = %g, not %g: the rate of time goes from %gx to %gx\n", pilot_.Get(name), value,
                  kSlowestRate, kFastestRate);
    }
  }

  void FramesPerSecond(Line& line) { simulator_.SetFramesPerSecond(ReadFrameRate(line.Take("the frames"))); }

  void Event(Line& line) {
    const std::string name = line.Take("the event");
    pilot_.Event(name, line.AtEnd() ? 0 : Truncate(line.TakeNumber("the value")));
  }

  // Reading a name creates it with 0, so a misspelt one would pass every expectation of 0.
  std::string KnownName(std::string name) {
    if (!pilot_.Knows(name)) throw UsageError("no one uses the variable \"" + name + "\"");
    return name;
  }
  std::string KnownName(Line& line) { return KnownName(line.Take("the name")); }

  // The text with each {NAME} in it replaced by that value, to the nearest whole number.
  std::string Filled(std::string_view text) {
    std::string filled;
    while (!text.empty()) {
      const std::size_t open = text.find('{');
      const std::size_t close = open == text.npos ? text.npos : text.find('}', open);
      // An opening brace without a closing one ends the filling, and the rest of the text is kept
      // as it stands.
      if (close == text.npos) break;
      filled += text.substr(0, open);
      // In "at {N} ft" the braces are at 3 and 5, so one character is the name, and the text goes
      // on after the brace. An inserted value is not searched for braces again.
      const std::string name = KnownName(std::string(text.substr(open + 1, close - open - 1)));
      const std::string whole = Format("%.0f", pilot_.Get(name));
      filled += whole == "-0" ? "0" : whole;  // a lever a hair below idle is at 0
      text.remove_prefix(close + 1);
    }
    return filled + std::string(text);
  }

  void Expect(Line& line) {
    const std::string name = KnownName(line);
    const std::string relation = line.Take("the comparison");
    const Comparison holds = ComparisonNamed(relation);
    const double value = line.TakeNumber("the value");
    // The variable is read anew for each test. The failure message reads it once more with no
    // frame in between, so it shows the state in which the last test failed.
    if (pilot_.WaitUntil([&] { return holds(pilot_.Get(name), value); }, line.TakePatience())) return;
    Fail(Format("%s %s %.10g", name.c_str(), relation.c_str(), value), Format("%.10g", pilot_.Get(name)));
  }

  // With kShown false, this passes as soon as the text is not on the gauge; it does not watch that
  // the text stays away.
  template <bool kShown>
  void ExpectText(Line& line) {
    const std::string gauge = line.Take("the gauge");
    const std::string text = line.Take("the text");
    if (pilot_.WaitUntil([&] { return pilot_.Shows(gauge, text) == kShown; }, line.TakePatience())) return;
    std::vector<std::string> seen;
    for (const DrawnText& drawn : pilot_.Texts(gauge)) seen.push_back(drawn.text);
    Fail((kShown ? "\"" : "no \"") + text + "\" on " + gauge, QuotedList(seen));
  }

  void ExpectSound(Line& line) {
    const std::string name = line.Take("the sound");
    if (!pilot_.WaitUntil([&] { return pilot_.Heard(name); }, line.TakePatience())) {
      Fail("the sound \"" + name + "\"", QuotedList(simulator_.sound.Played()));
    }
    // An expectation that is met clears the record, so the next one needs a sound played from here
    // on. Two sounds that come together cannot be expected one after the other.
    simulator_.sound.ClearRecord();
  }

  // Flushed, so that a run's progress shows as it goes even through a pipe.
  void Print(Line& line) {
    const Word& word = line.TakeWord("the name");
    if (word.quoted) {
      std::printf("%s\n", Latin1ToUtf8(Filled(word.text)).c_str());
    } else {
      const std::string name = KnownName(word.text);
      std::printf("%s = %.10g\n", name.c_str(), pilot_.Get(name) + 0.0);  // no -0
    }
    std::fflush(stdout);
  }

  void PrintTexts(Line& line) {
    for (const DrawnText& drawn : pilot_.Texts(line.Take("the gauge"))) {
      std::printf("%6.1f %6.1f (%3d,%3d,%3d) \"%s\"\n", drawn.at.x, drawn.at.y, drawn.color.r, drawn.color.g,
                  drawn.color.b, Latin1ToUtf8(drawn.text).c_str());
    }
  }

  void Shot(Line& line) {
    const std::string gauge = line.Take("the gauge");
    pilot_.Shot(gauge, line.Take("the file"));
  }

  void Include(Line& line) {
    if (depth_ == kDeepestInclude) throw UsageError("scripts include each other without end");
    // The path starts from the including script's folder, not from the working folder: tests/a.txt
    // including b/c.txt reads tests/b/c.txt. An absolute path is taken as it is.
    const auto file = NativePath(file_).parent_path() / NativePath(line.Take("the file"));
    Interpreter(simulator_, pilot_, PathText(file), depth_ + 1).RunFile();
  }

  Simulator& simulator_;
  Pilot& pilot_;
  const std::string file_;
  const int depth_;
  int line_number_ = 0;
};

}  // namespace

void RunScriptFile(Simulator& simulator, Pilot& pilot, const std::string& file) {
  Interpreter(simulator, pilot, file, 0).RunFile();
}

// The file is not read here: its name serves for the place in error messages and as the starting
// point of includes.
void RunScript(Simulator& simulator, Pilot& pilot, std::string_view text, const std::string& file) {
  Interpreter(simulator, pilot, file, 0).Run(text);
}

}  // namespace k40::sim
