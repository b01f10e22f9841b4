/*
 * Checks how the format keys change the content codes of a pilot's inboard unit and of the lower
 * unit. The first two tests run tables that give the codes before and after a single key; the
 * later ones press keys in sequence and follow the state from step to step. One key may change
 * both units, one of them or neither.
 */
#include "controls/actions/display_select.h"

#include "displays/units/state.h"
#include "fixture/flight_deck.h"

namespace k40::deck {
namespace {

using DisplaySelect = FlightDeck;
using enum FormatKey;

constexpr Side kCapt = Side::Capt;
constexpr Side kFo = Side::Fo;

// The tables fill this by position, inboard code first, so the order of the fields matters.
struct Units {
  DuContentCode inboard;
  DuContentCode lower;
};

// The lower unit is a single field for both pilots, so setting up one side also replaces what the
// other has there.
void Show(Side side, Units units) {
  display_units.Content(InboardUnit(side)) = units.inboard;
  display_units.du_lower_mode = units.lower;
}

void ExpectShown(Side side, Units units) {
  EXPECT_EQ(display_units.Content(InboardUnit(side)), units.inboard);
  EXPECT_EQ(display_units.du_lower_mode, units.lower);
}

TEST_F(DisplaySelect, AFormatKeyFillsTheAddressedHalfAndTakesTheFormatFromTheLowerUnit) {
  constexpr MfdHalf kLeft = MfdHalf::Left;
  constexpr MfdHalf kRight = MfdHalf::Right;
  // Equal codes before and after mean that the key has no effect. With Nd at left, {8, 47} becomes
  // {47, 55}: the inboard unit gains 47 in the same press that takes it from the lower one.
  constexpr struct {
    Side side;
    FormatKey key;
    MfdHalf half;
    Units before;
    Units after;
  } kCases[] = {
      {kCapt, FormatKey::Cdu, kRight, {83, 3}, {83, 3}},
      {kCapt, Comm, kRight, {83, 3}, {82, 3}},
      {kCapt, FormatKey::Cdu, kRight, {5, 3}, {50, 50}},
      {kCapt, Nd, kLeft, {8, 47}, {47, 55}},
      {kCapt, Sys, kRight, {65, 58}, {57, 58}},
      {kCapt, Sys, kRight, {58, 58}, {65, 50}},
      {kFo, FormatKey::Cdu, kRight, {11, 3}, {11, 9}},
      {kFo, FormatKey::Cdu, kLeft, {56, 3}, {9, 3}},
      {kFo, Sys, kLeft, {3, 10}, {58, 10}},
      {kFo, Nd, MfdHalf{0}, {3, 3}, {8, 3}},
  };
  StartHostOnly();
  for (const auto& [side, key, half, before, after] : kCases) {
    SCOPED_TRACE(before.inboard);
    Show(side, before);
    // OnDspKey is not told the half; it is stored here and so has to be set before the press.
    efis[side].dsp_mode_button = half;
    OnDspKey(side, key);
    ExpectShown(side, after);
  }
}

TEST_F(DisplaySelect, AKeypadKeyFillsThePilotsHalfOfTheLowerUnit) {
  // No half is given, for the pilot's side decides. From the same {47, 3}, Nd puts 42 on the lower
  // unit for the captain and 8 for the first officer, and the inboard unit goes to 56 in both
  // cases.
  constexpr struct {
    Side side;
    FormatKey key;
    Units before;
    Units after;
  } kCases[] = {
      {kCapt, Nd, {47, 3}, {56, 42}},         {kFo, Nd, {47, 3}, {56, 8}},    {kCapt, FormatKey::Cdu, {6, 27}, {6, 27}},
      {kCapt, Chkl, {14, 11}, {14, 11}},      {kCapt, Sys, {65, 6}, {57, 6}}, {kFo, Sys, {65, 6}, {65, 6}},
      {kFo, FormatKey::Cdu, {8, 3}, {55, 3}},
  };
  for (const auto& [side, key, before, after] : kCases) {
    SCOPED_TRACE(before.inboard);
    Show(side, before);
    OnLowerMfdKey(side, key);
    ExpectShown(side, after);
  }
}

TEST_F(DisplaySelect, BesideAChartTheFormatGoesToTheOutboardUnit) {
  StartHostOnly();
  display_units.du_capt_inb_mode = kEfbChartContent;
  OnDspKey(kCapt, Info);
  EXPECT_EQ(display_units.du_capt_outb_mode, kAuxPfdContent);
  OnMfdKey(kCapt, MfdHalf::Right);
  OnMfdKey(kCapt, MfdHalf::Left);
  // After the two half keys the same format key gives 84 instead of kAuxPfdContent, while the
  // chart stays where it is.
  OnDspKey(kCapt, Info);
  EXPECT_EQ(display_units.du_capt_outb_mode, 84);
  EXPECT_EQ(display_units.du_capt_inb_mode, kEfbChartContent);
}

TEST_F(DisplaySelect, TheEicasKeyMovesTheEicasAcrossAndItsHalfCannotBeAddressed) {
  Start();
  display_units.du_capt_inb_mode = 45;
  display_units.du_fo_inb_mode = 47;
  display_units.du_lower_mode = 47;
  Click("DSP_CAPT", 400, 35);
  EXPECT_EQ(efis[kCapt].dsp_mode_button, MfdHalf::Left);

  Click("DSP_FO", 82, 158);
  // The captain's inboard unit now has the 47 that was the first officer's, and the lower unit has
  // given up its own 47 for 56.
  ExpectShown(kCapt, {47, 56});
  ExpectShown(kFo, {31, 56});
  Click("DSP_FO", 50, 35);
  EXPECT_EQ(efis[kFo].dsp_mode_button, MfdHalf::Right);

  // The captain's key is worked through its published value, and the Wait lets the deck act on it.
  // The inboard codes return to those of the start, but the lower unit stays at 56.
  Set("ZX_MCP_L_EICAS_Button", 1);
  Wait(1);
  ExpectShown(kCapt, {45, 56});
  ExpectShown(kFo, {47, 56});
}

}  // namespace
}  // namespace k40::deck
