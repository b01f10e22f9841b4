/*
 * Builds the entries of a panel state's key table: each factory returns a key with a closure that
 * formats the present value and, except for a note, one that checks a text before storing it.
 * Flag, Whole, OneOf and Overhead all pass through Code and so share its refusal of fractions.
 * Then, Into and WrittenIf return altered copies, so they chain after a factory. Text, Real and
 * Cut keep a reference to the state they are given, which must outlive the key.
 */
#include "core/panel_state/panel_key.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/variables.h"
#include "support/numbers.h"
#include "support/text.h"

namespace k40::deck {
namespace {

// A value is the whole text between "=" and the line's end, blanks aside. A word, an empty value or a number that
// the state cannot hold is no value at all, so the switch keeps its position rather than going to 0.
std::optional<double> RealValue(std::string_view value) { return ParseNumber(Trim(value)); }

std::optional<int> WholeValue(std::string_view value) {
  const std::optional<double> number = RealValue(value);
  constexpr double kLowest = std::numeric_limits<int>::min();
  constexpr double kHighest = std::numeric_limits<int>::max();
  // The range is checked before the cast, since converting a double that no int can hold is
  // undefined. 3.0 passes as 3, while 3.5 is refused.
  if (!number || *number != std::trunc(*number) || *number < kLowest || *number > kHighest) return std::nullopt;
  return static_cast<int>(*number);
}

}  // namespace

// The key must already have a `take`: an empty one, once wrapped, would look callable to the
// loader and throw when called. Chained effects run in the order they were added.
PanelKey PanelKey::Then(std::function<void()> effect) const {
  return {name, values, [take = take, effect = std::move(effect)](std::string_view value) {
            const bool taken = take(value);
            if (taken) effect();
            return taken;
          }};
}

PanelKey PanelKey::Into(const char* variable) const {
  // Reads the value back through `values`, so the variable gets what the file would hold: with 0
  // decimals, 12.6 is stored as 12.6 and sent as 13. `front` needs a line, so Into must come
  // before WrittenIf in a chain.
  return Then([variable, values = values] { WriteNamed(variable, LeadingNumber(values().front())); });
}

// The condition is judged when the table is built. Only the writing is dropped; a line with this
// key is still taken on loading.
PanelKey PanelKey::WrittenIf(bool condition) const {
  return condition ? *this : PanelKey{name, [] { return Lines(); }, take};
}

namespace panel_key {

using Lines = PanelKey::Lines;

PanelKey Note(const char* name, std::string value) {
  return {name, [value = std::move(value)] { return Lines{value}; }};
}

PanelKey Text(const char* name, std::string& state, std::size_t longest) {
  return {name, [&state] { return Lines{state}; },
          [&state, longest](std::string_view value) {
            // An empty value is taken too, and clears the text.
            state = value.substr(0, longest);
            return true;
          }};
}

PanelKey Code(const char* name, SwitchPosition state, std::function<bool(int)> is_known) {
  return {name, [state] { return Lines{std::to_string(state.Get())}; },
          [state, is_known = std::move(is_known)](std::string_view value) {
            const std::optional<int> number = WholeValue(value);
            if (!number || !is_known(*number)) return false;
            state.Set(*number);
            return true;
          }};
}

PanelKey Flag(const char* name, bool& state) {
  return Code(name, state, [](int) { return true; });
}

PanelKey Whole(const char* name, SwitchPosition state, int lowest, int highest) {
  return Code(name, state, [=](int number) { return number >= lowest && number <= highest; });
}

PanelKey OneOf(const char* name, SwitchPosition state, std::vector<int> known) {
  return Code(name, state, [known = std::move(known)](int number) { return std::ranges::count(known, number) > 0; });
}

PanelKey Real(const char* name, double& state, int decimals, double lowest, double highest) {
  return {name, [&state, decimals] { return Lines{Format("%.*f", decimals, state)}; },
          [&state, lowest, highest](std::string_view value) {
            const std::optional<double> number = RealValue(value);
            // Both bounds are allowed values. The decimals shape only the written text, so a value
            // read may be finer than one written.
            if (!number || *number < lowest || *number > highest) return false;
            state = *number;
            return true;
          }};
}

PanelKey Cut(const char* name, double& state) {
  // The last 0 is the lowest value taken, so a negative number is refused. 12.9 is written as 12,
  // but a 12.9 in the file is read whole.
  return {name, [&state] { return Lines{std::to_string(Truncate(state))}; }, Real(name, state, 0, 0).take};
}

PanelKey Latitude(const char* name, double& degrees) { return Real(name, degrees, 6, -90, 90); }
PanelKey Longitude(const char* name, double& degrees) { return Real(name, degrees, 6, -180, 180); }

PanelKey Overhead(const char* name, SwitchPosition position) {
  // Then publishes after Code has set the position, so the new one goes out.
  return Whole(name, position, 0, SwitchAt(position).top).Then([position] { Publish(position); });
}

PanelKey HostFlag(const char* name, bool is_on, std::function<void(bool)> put) {
  return {name, [is_on] { return Lines{is_on ? "1" : "0"}; },
          [put = std::move(put)](std::string_view value) {
            const std::optional<int> number = WholeValue(value);
            // A text that is no whole number gives an empty optional, which differs from both 0
            // and 1 and is refused here as well.
            if (number != 0 && number != 1) return false;
            put(number == 1);
            return true;
          }};
}

}  // namespace panel_key
}  // namespace k40::deck
