#pragma once

namespace k40::deck {

// What a display gauge shows, and where: on the 2D panel, in the virtual cockpit (Vc) or in a pop-up window (Pw).
// The configuration key DUWxrDisplay refers to these numbers.
enum class DisplayKind {
  None = 0,
  Debug = 1,
  CaptOutb2D = 2,
  CaptInb2D = 3,
  StbyPfd = 9,
  Hud = 10,
  CaptOutbVc = 12,
  CaptInbVc = 13,
  FoInbVc = 14,
  FoOutbVc = 15,
  LowerVc = 16,
  CaptEfb = 17,
  FoEfb = 18,
  CaptOutbPw = 22,
  CaptInbPw = 23,
  FoInbPw = 24,
  FoOutbPw = 25,
  LowerPw = 26,
  CaptEfbPw = 27,
};

}  // namespace k40::deck
