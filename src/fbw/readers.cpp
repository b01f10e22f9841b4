#include "fbw/readers.h"

namespace k40::fbw {
namespace {

int DecodeBcd(double digits) { return static_cast<int>(RebaseDigits(static_cast<std::uint32_t>(digits), 16, 10)); }

// The host leaves out a frequency's leading 1.
double DecodeMhz(double digits) { return DecodeBcd(digits) / 100.0 + 100; }

}  // namespace

double ReadEngineFuelFlow(Side engine) {
  const double piston_flow = ReadSidedToken(engine, Token::PistonFlow1, Token::PistonFlow2);
  return piston_flow > 0 ? piston_flow : ReadSidedToken(engine, Token::JetFlow1, Token::JetFlow2);
}

double ReadComActiveMhz(Side radio) { return DecodeMhz(ReadSidedToken(radio, Token::Vhf1Active, Token::Vhf2Active)); }

double ReadComStandbyMhz(Side radio) {
  return DecodeMhz(ReadSidedToken(radio, Token::Vhf1Standby, Token::Vhf2Standby));
}

double ReadNav1ActiveMhz() { return DecodeMhz(ReadToken(Token::Nav1Tuned)); }

int ReadTransponderCode() { return DecodeBcd(ReadToken(Token::SquawkCode)); }

}  // namespace k40::fbw
