/*
 * Turns key presses into changes of the shared flight bag state. Menu, power and brightness take
 * effect at once, while the other plain keys raise a flag for a page to take up and ask for a
 * click sound. Power belongs to one side; the rest is common to both.
 */
#include "efb/bezel/keys.h"

#include <algorithm>

#include "controls/state/sounds.h"
#include "efb/charts.h"
#include "efb/state.h"
#include "interface/glareshield.h"
#include "platform/variables.h"

namespace k40::deck {
namespace {

constexpr double kBrightnessStep = 0.1;

void Press(bool& pressed) {
  pressed = true;
  sounds.click_sound_request = ClickCode::LineSelectKey;
}

}  // namespace

void OnEfbMenuKey() { efb.efb_page = EfbPage::MainMenu; }
void OnEfbRedirectKey() { Press(efb.efb_redirect_pressed); }
void OnEfbPageUpKey() { Press(efb.efb_pgup_pressed); }
void OnEfbPageDownKey() { Press(efb.efb_pgdn_pressed); }
void OnEfbXfrKey() { Press(efb.efb_xfr_pressed); }
void OnEfbEnterKey() { Press(efb.efb_enter_pressed); }
void OnEfbPowerButton(Side side) { efb.unit[side].power = !efb.unit[side].power; }

void OnEfbUpKey() { efb.efb_page == EfbPage::ChartList ? OnEfbPageUpKey() : EfbChartPanUp(); }
void OnEfbDownKey() { efb.efb_page == EfbPage::ChartList ? OnEfbPageDownKey() : EfbChartPanDown(); }

void StepEfbBrightness(int way) {
  // Stays within 0 to 1: a step up from 0.95 ends at 1.
  efb.efb_brightness = std::clamp(efb.efb_brightness + way * kBrightnessStep, 0.0, 1.0);
  WriteNamed(kEfbLeftDisplayButton, 0);
}

}  // namespace k40::deck
