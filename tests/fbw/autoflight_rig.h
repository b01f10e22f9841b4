// The autoflight and thrust blocks on the test bench, where the windows of the mode control panel follow their events.
#pragma once

#include "fbw/autoflight/autoflight.h"
#include "fbw/autoflight/state.h"
#include "fbw/laws/flaps.h"
#include "fbw/laws/speed_envelope.h"
#include "fbw/laws/state.h"
#include "fbw/thrust/state.h"
#include "fbw/thrust/thrust.h"
#include "server_rig.h"

namespace k40::fbw {

// A K40-8 with both engines running and no route.
class AutoflightRig : public ServerRig {
 protected:
  AutoflightRig() {
    // The variant is held here and again in zxk40_Variant below; a test that changes one has to
    // change both.
    airframe.variant_code = 8;
    schedule.settle_seconds = 60;
    throttles.lever_in = {-kFullAxis, -kFullAxis};
    for (const char* name : {"ZX_OH_HDG_REF_Button", "ZX_OH_ECC_L_Button", "ZX_OH_ECC_R_Button"}) WriteNamed(name, 1);
    WriteNamed("zxk40_Variant", 8);
    WriteNamed("ZX_FMC_Flex_Temp", kNoFlexTemp);
    WriteNamed("lnav_hdg", kNoGuidance);
    bench.expressions["(A:BAROMETER PRESSURE, mbar)"] = 1013.25;
    Set(Token::StaticTemp, 15);
    Set(Token::DialledSpeed, 250);
    SelectAltitude(10000);
    SetN1(60);
  }

  // Sets what the expression reads as, so a test turning the knob and Dial answering an event move
  // the same window.
  void SelectAltitude(double feet) { bench.expressions["(A:AUTOPILOT ALTITUDE LOCK VAR, feet)"] = feet; }
  void SelectRate(double fpm) { bench.expressions["(A:AUTOPILOT VERTICAL HOLD VAR, feet/minute)"] = fpm; }
  void SetVerticalSpeed(double fpm) { Set(Token::ClimbRateScaled, fpm * 1.30048); }
  // Knots go in as metres a second: 250 knots is 250 * 1852 / 3600, about 128.6.
  void SetGroundSpeed(double knots) { Set(Token::GroundSpeedMetric, knots * kMetresPerNm / 3600); }
  void SetMach(double mach) { Set(Token::MachScaled, mach * 20480); }
  void SetN1(double n1) {
    for (Token token : {Token::Fan1, Token::Fan2, Token::FanCorrected1, Token::FanCorrected2}) Set(token, n1);
  }

  // Frames run one at a time because the events that one sends must reach the windows before the
  // next reads them. The list of keys keeps growing, so `heard` marks where this frame's begin:
  // with 5 before and 7 after, only entries 5 and 6 are dialled.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) {
      const std::size_t heard = bench.keys.size();
      RunSteps(Frame, 1);
      for (std::size_t k = heard; k < bench.keys.size(); ++k) Dial(bench.keys[k].first, bench.keys[k].second);
    }
  }
  void Seconds(int count) { Steps(count * kStepsPerCycle); }
  // One frame of `ticks` ticks with time at the rate: at 16x, one of a tick is nearly a second of flight.
  void FrameAtRate(double rate, int ticks = 1) {
    MoveOn(FrameTime{.ticks = ticks, .rate = rate});
    const std::size_t heard = bench.keys.size();
    Frame();
    for (std::size_t k = heard; k < bench.keys.size(); ++k) Dial(bench.keys[k].first, bench.keys[k].second);
  }

  void Press(const char* name, auto value) {
    WriteNamed(name, static_cast<int>(value));
    Seconds(1);
  }
  void Press(VertMode key) { Press("ap_vert_mode_clicked", key); }
  void Press(LatMode key) { Press("ap_lat_mode_clicked", key); }
  void Press(AtKey key) { Press("at_mode_clicked", key); }
  // The left switch is written without running a frame, so both are on in the first frame that
  // Press runs.
  void ArmAutothrottle() {
    WriteNamed("at_armed_left", 1);
    Press("at_armed_right", 1);
  }
  void EngageAt(double knots, double feet) {
    Fly(knots, feet);
    ArmAutothrottle();
    Press("ZX_MCP_L_AP_Button", 1);
  }

  // As annunciated: lateral, vertical and autothrottle; and the armed lateral and vertical modes.
  using Numbers = std::vector<double>;
  static Numbers Modes() { return {ReadNamed("ap_lat_mode"), ReadNamed("ap_vert_mode"), ReadNamed("at_mode")}; }
  static Numbers Armed() { return {ReadNamed("ap_lat_mode_armed"), ReadNamed("ap_vert_mode_armed")}; }

 private:
  // The blocks work on shared state, so their order matters: one moved ahead of another whose
  // results it uses would see those of the frame before.
  static void Frame() {
    UpdateMcpInputs();
    UpdateEngagement();
    UpdateThrustLimits();
    UpdateIntegratedApproach();
    UpdateAutopilotModes();
    UpdateThrottles();
    UpdateEngineModel();
    UpdateFlightDirectorModes();
    UpdateMachChangeover();
  }

  // Plays the host's part: an event from the blocks moves the value they read back. Mach comes in
  // hundredths, so 84 becomes 0.84, and events other than these five change nothing.
  void Dial(KeyEvent event, int value) {
    if (event == KeyEvent::DialSpeed) Set(Token::DialledSpeed, value);
    if (event == KeyEvent::DialMach) Set(Token::DialledMach, value / 100.0);
    if (event == KeyEvent::DialHeading) Set(Token::DialledHeading, value);
    if (event == KeyEvent::DialAltitude) SelectAltitude(value);
    if (event == KeyEvent::DialClimbRate) SelectRate(value);
  }
};

}  // namespace k40::fbw
