// The keys of the transponder, weather radar and ground proximity pages.
#include <algorithm>

#include "fbw/cycle.h"
#include "fbw/host_link.h"
#include "fbw/state/pedestal_variables.h"
#include "fbw/tuning/page_keys.h"
#include "fbw/tuning/tuning.h"
#include "interface/pedestal.h"
#include "support/numbers.h"
#include "support/start_values.h"
#include "support/text.h"

namespace k40::fbw {
namespace {

using enum TcpLineKey;

constexpr int kMostGain = 3;
constexpr double kMostTilt = 15;  // degrees
constexpr double kTiltStep = 0.25;
constexpr int kFirstTransmittingPosition = 2;

// Kept between calls so that UpdateTransponderLink writes the standby byte only when the knob's
// meaning changes, not on each pass.
bool squawkbox_xpdr_sent = false;  // the pilot client was last told that the transponder transmits
[[maybe_unused]] const bool kept = start_values.Keep(squawkbox_xpdr_sent);

// Takes one to four octal digits, so 8, 9, a fifth character or an empty entry goes to RejectEntry
// and nothing is sent. The entry is cleared here only once the code has gone out.
void EnterCode(TcpScreen& screen) {
  const std::string& code = screen.tcp_entry;
  if (code.empty() || code.size() > 4 || code.find_first_not_of("01234567") != code.npos) return RejectEntry(screen);
  SendDigits(KeyEvent::PutSquawk, LeadingInt(code));
  screen.tcp_entry.clear();
}

// The second panel belongs to neither pilot.
void SelectTcasRange(const TcpScreen& screen, TcasRange range) {
  // The setting is common to the three screens, so it changes from screen 2 as well; only the
  // variable below is left unwritten there.
  tcp_settings.tcas_range_mode = range;
  // NumberOf works from the address, so `screen` must be the element of tcp_screens itself; a copy
  // would give a meaningless number.
  if (NumberOf(screen) != 2) WriteNamed(kTcasModes.left, static_cast<int>(range));
}

void FlipTcasAltitude() {
  FlipAndPublish(tcp_settings.tcas_abs_alt, kTcasAltitudes.right);
  // Has to follow the flip, so that this side receives the new value too.
  WriteNamed(kTcasAltitudes.left, tcp_settings.tcas_abs_alt);
}

void StepGain(int way) {
  // At either end a further press leaves the gain as it is: 3 + 1 is held at 3, and written again.
  tcp_settings.wxr_gain = std::clamp(tcp_settings.wxr_gain + way, -kMostGain, kMostGain);
  WriteNamed(kWeatherRadarCaptainGain, tcp_settings.wxr_gain);
}

void StepTilt(int way) {
  double& tilt = tcp_settings.wxr_tilt;
  // Outside manual the keys leave the tilt alone, though its present value is still written. In
  // manual, 14.75 goes up to 15 and then stays there.
  if (tcp_settings.wxr_manual) tilt = LimitMagnitude(tilt + way * kTiltStep, kMostTilt);
  WriteNamed(kWeatherRadarCaptainTilt, tilt);
}

void SelectRadarMode(WxrMode mode) {
  tcp_settings.wxr_mode = mode;
  WriteNamed(kWeatherRadarCaptainMode, static_cast<int>(mode));
}

}  // namespace

void TcpTransponderKey(TcpScreen& screen, TcpLineKey key) {
  switch (key) {
    case L1: return EnterCode(screen);
    case L4: tcp_settings.xpdr_sys_select = Other(tcp_settings.xpdr_sys_select); return;
    case R1: return SelectTcasRange(screen, TcasRange::Above);
    case R2: return SelectTcasRange(screen, TcasRange::Normal);
    case R3: return SelectTcasRange(screen, TcasRange::Below);
    case R4: return FlipTcasAltitude();
    default: return;
  }
}

// L3 and L4 move the tilt only while R4 has wxr_manual on; turning it off again keeps the last
// tilt.
void TcpWeatherRadarKey(TcpLineKey key) {
  switch (key) {
    case L1: return StepGain(1);
    case L2: return StepGain(-1);
    case L3: return StepTilt(1);
    case L4: return StepTilt(-1);
    case R1: return SelectRadarMode(WxrMode::Wx);
    case R2: return SelectRadarMode(WxrMode::WxTurbulence);
    case R3: return SelectRadarMode(WxrMode::Map);
    case R4: return FlipAndPublish(tcp_settings.wxr_manual, kWeatherRadarCaptainManual);
  }
}

// L4 changes only the stored side, while the three overrides are also published to their
// variables.
void TcpGpwsKey(TcpLineKey key) {
  if (key == R1) FlipAndPublish(tcp_settings.gpws_flap_ovrd, kGpwsFlapOverride);
  if (key == R2) FlipAndPublish(tcp_settings.gpws_gear_ovrd, kGpwsGearOverride);
  if (key == R3) FlipAndPublish(tcp_settings.gpws_terr_ovrd, kGpwsTerrainOverride);
  if (key == L4) tcp_settings.gpws_sys_select = Other(tcp_settings.gpws_sys_select);
}

void UpdateTransponderLink() {
  if (!AtStep(kTransponderLinkStep)) return;
  // Positions 0 and 1 count as standby, 2 and above as transmitting.
  const bool transmitting = ReadNamed(kTransponderKnob) >= kFirstTransmittingPosition;
  // The byte means standby, hence the inverted value.
  if (transmitting != squawkbox_xpdr_sent) SetPilotClientByte(PilotClientByte::TransponderStandby, !transmitting);
  squawkbox_xpdr_sent = transmitting;
  if (ReadNamed(kTransponderButton) == 0) return;
  SetPilotClientByte(PilotClientByte::Ident, true);
  // Resetting the button makes one press send one ident; left set, it would send another at the
  // next pass.
  WriteNamed(kTransponderButton, 0);
}

}  // namespace k40::fbw
