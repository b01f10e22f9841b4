#include "fbw/readers.h"

#include <cmath>
#include <map>
#include <optional>

#include "support/start_values.h"

namespace k40::fbw {
namespace {

constexpr int kHighestDecimalDigit = 9;

// What each radio last said that it was set to; a word that means nothing leaves a readout where it was.
std::map<Token, int> last_settings;
[[maybe_unused]] const bool kept = start_values.Keep(last_settings);

int ReadRadioSetting(Token token, int highest_digit = kHighestDecimalDigit) {
  int& setting = last_settings[token];
  if (const std::optional<int> decoded = DecodeBcd(ReadToken(token), highest_digit)) setting = *decoded;
  return setting;
}

// The host leaves out a frequency's leading 1.
double ReadMhz(Token token) { return ReadRadioSetting(token) / 100.0 + 100; }

Token Sided(Side side, Token left, Token right) { return side == Side::Left ? left : right; }

}  // namespace

double ReadEngineFuelFlow(Side engine) {
  const double piston_flow = ReadSidedToken(engine, Token::PistonFlow1, Token::PistonFlow2);
  return piston_flow > 0 ? piston_flow : ReadSidedToken(engine, Token::JetFlow1, Token::JetFlow2);
}

double ReadComActiveMhz(Side radio) { return ReadMhz(Sided(radio, Token::Vhf1Active, Token::Vhf2Active)); }

double ReadComStandbyMhz(Side radio) { return ReadMhz(Sided(radio, Token::Vhf1Standby, Token::Vhf2Standby)); }

double ReadNav1ActiveMhz() { return ReadMhz(Token::Nav1Tuned); }

int ReadTransponderCode() { return ReadRadioSetting(Token::SquawkCode, kHighestSquawkDigit); }

}  // namespace k40::fbw
