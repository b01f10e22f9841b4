// ZX CONFIG: settings that act at once, and reach the configuration file with SAVE CONFIG.

#include <algorithm>
#include <initializer_list>

#include "cdu/state.h"
#include "common/config_keys.h"
#include "common/messages.h"
#include "common/settings_file.h"
#include "displays/units/info/pages.h"
#include "efb/dispatch/fuel_file.h"
#include "support/start_values.h"
#include "support/text.h"

namespace k40::deck {
namespace {

// The open tab. Each PageTab and Toggle row carries one of these values, and the draw and click
// entry points at the end of the file compare it with info_options_page to decide which rows exist
// at the moment.
enum class OptionsPage { Startup = 1, Misc = 2, Sounds = 3, Displays = 4 };
using enum OptionsPage;

// One variable for all windows: a tab chosen in one window changes the page in every other window
// that shows these options.
OptionsPage info_options_page = Startup;
// The result is never read. The variable exists so that the Keep call runs during static
// initialisation.
[[maybe_unused]] const bool kept = start_values.Keep(info_options_page);

constexpr double kBrightnessStep = 0.1;

// The separator lists are initialised in place inside the namespace-scope table, which keeps their
// backing arrays alive as long as the table. A PageTab that is assembled in a function and copied
// out would be left with a dangling list.
struct PageTab {
  OptionsPage page;
  InfoButton button;
  std::initializer_list<int> separators;
};

// A lamp for one flag.
struct Toggle {
  OptionsPage page;
  FixedText label;
  Point lamp;
  DuZone click;
  // A pointer to member: the row names the field and `config` supplies the object on use, so the
  // table can be constexpr and still follow the live setting.
  bool Config::*flag;
  // False for a label that states the opposite of its flag: "Exclude Missed Approach Wpts" is lit
  // while IncludeMissedApproach is false.
  bool lit_when = true;
  bool Config::*armed = nullptr;  // must be set too for the lamp to light; switching on sets it
};

// One lamp of a pair that chooses a unit.
struct UnitChoice {
  const char* label;
  Point lamp;
  DuZone click;
  std::string Config::*unit;
  // Stored and compared as text, apart from the label, which may hold a degree sign that the
  // setting does not.
  const char* value;
};

// A number that is taken from the scratchpad, as the file would take it under its key.
struct NumberBox {
  const char* label;
  int y;
  DuZone click;
  // Read only to draw the box. An entry is stored through `key`, so both must name the same
  // setting, or the box would show one value and change another.
  int Config::*number;
  std::string_view key;
};

struct Callout {
  const char* label;
  bool Config::*flag;
};

// clang-format off
const PageTab kPageTabs[] = {
    {Startup, {"STARTUP", {2, 29, 41, 20}, {1, 44, 27, 48}, {2, 44, 28, 50}}, {97, 127, 157, 187}},
    {Misc, {"MISC", {47, 29, 25, 20}, {46, 74, 27, 48}, {46, 73, 28, 50}}, {97, 127, 157, 187, 217, 247, 277, 307}},
    {Sounds, {"SOUNDS", {76, 29, 35, 20}, {77, 112, 27, 48}, {76, 112, 28, 50}}, {97, 187, 217}},
    {Displays, {"DISPLAY UNITS", {114, 29, 75, 20}, {114, 190, 27, 48}, {114, 190, 28, 50}},
     {97, 127, 157, 187, 217}},
};

constexpr Toggle kToggles[] = {
    {Startup, {"CDU - Check Navdata Status", {41, 102}}, {11, 102}, {8, 22, 102, 113}, &Config::CheckNavdataStatus},
    {Misc, {"EFB - Nite Chart", {41, 72}}, {11, 72}, {8, 22, 71, 84}, &Config::EfbNiteChart},
    {Misc, {"EFB - Flight Plan Overlay", {41, 102}}, {11, 102}, {8, 22, 101, 113}, &Config::EfBFPlanOverlay},
    {Misc, {"FPLN - Exclude Missed Approach Wpts", {41, 132}}, {11, 132}, {8, 22, 131, 143},
     &Config::IncludeMissedApproach, false},
    {Misc, {"Pause at TOD", {41, 197}}, {131, 197}, {126, 135, 196, 207},
     &Config::PauseAtTod, true, &Config::ArmPauseAtTod},
    {Misc, {"1X at TOD", {146, 197}}, {221, 197}, {216, 225, 196, 207}, &Config::Set1xAtTod, true, &Config::Arm1xAtTod},
    {Misc, {"Panel AutoSave EnRoute", {41, 225}}, {11, 222}, {5, 15, 222, 231}, &Config::PanelAutoSaveEnroute},
    {Misc, {"Auto Step Climb", {41, 255}}, {11, 252}, {5, 15, 252, 263}, &Config::autostepclimb},
    {Sounds, {"Play Announcements (ZXPAS)", {41, 77}}, {11, 77}, {8, 22, 76, 88}, &Config::PlayAnnouncements},
    {Sounds, {"Play Crew Announcements (ZXCAS)", {41, 196}}, {11, 197}, {2, 22, 197, 207},
     &Config::PlayTakeoffCalloutSounds},
    {Displays, {"PFD - Flight Director\nDual Cue", {41, 72}}, {11, 77}, {8, 22, 77, 88},
     &Config::FlightDirectorDualCue},
    {Displays, {"VSD Terrain always on", {41, 196}}, {11, 194}, {5, 15, 193, 205}, &Config::vsd_terr_always_on},
};

// `y` is the label's line, and the click zone has to be kept in step with it by hand: y 72 puts
// the box at 69 to 81, and its zone runs from 68 to 81.
constexpr NumberBox kStartupNumbers[] = {
    {"Irs Aligning Time (Secs)", 72, {6, 35, 68, 81}, &Config::IrsAlignSecs, "IrsAlignSecs"},
    {"ND - Minimum Runway Length (FT) (Apts)", 132, {6, 37, 130, 142}, &Config::MinAptRwyLen, "MinAptRwyLen"},
    {"Battery Drain Secs", 162, {6, 37, 160, 173}, &Config::BatteryDrainSecs, "BatteryDrainSecs"},
};

constexpr FixedText kUnitLabels[] = {{"Weight Unit", {41, 167}}, {"Cabin Air Temp Unit", {41, 287}}};
// The degree sign stands in a literal of its own because F and C are hex digits: written as one
// literal, the escape would run on into the letter.
constexpr UnitChoice kUnitChoices[] = {
    {"LBS", {131, 167}, {126, 135, 166, 179}, &Config::WeightUnit, "LBS"},
    {"KGS", {171, 167}, {166, 175, 166, 179}, &Config::WeightUnit, "KGS"},
    {"\xB0" "F", {171, 287}, {167, 175, 287, 297}, &Config::CabinAirTempUnit, "F"},
    {"\xB0" "C", {211, 287}, {206, 215, 287, 297}, &Config::CabinAirTempUnit, "C"},
};

constexpr int kCalloutRows = 3;
constexpr int kCalloutColumns = 5;
// Indexed by column, then row, so each inner list is read downwards on the display: the leftmost
// column holds 2500, 1000 and 500.
constexpr Callout kCallouts[kCalloutColumns][kCalloutRows] = {
    {{"2500", &Config::AltCall2500}, {"1000", &Config::AltCall1000}, {"500", &Config::AltCall500}},
    {{"400", &Config::AltCall400}, {"300", &Config::AltCall300}, {"200", &Config::AltCall200}},
    {{"100", &Config::AltCall100}, {"50", &Config::AltCall50}, {"40", &Config::AltCall40}},
    {{"30", &Config::AltCall30}, {"20", &Config::AltCall20}, {"10", &Config::AltCall10}},
    {{"Minimums", &Config::AltCallMins}, {"Apprchng\nMins", &Config::AltCallApprMins}, {"5", &Config::AltCall5}},
};
// clang-format on

constexpr InfoButton kSaveButton{"SAVE CONFIG", {201, 405, 65, 12}, {202, 267, 405, 418}, {202, 267, 405, 418}};

// Zones are given as left, right, top, bottom, unlike a Rect, which has x, y, width, height. These
// five do not overlap, so one click changes at most one value.
constexpr DuZone kFontSmaller{6, 16, 104, 110};
constexpr DuZone kFontLarger{6, 16, 112, 119};
constexpr DuZone kTerrainFloorBox{6, 35, 133, 148};
constexpr DuZone kDimmer{6, 16, 164, 170};
constexpr DuZone kBrighter{6, 16, 173, 180};

// Used for both drawing and clicking, so the two cannot drift apart. Column 1, row 2 gives left
// 56, right 95, top 160, bottom 176; the last column is 70 wide instead of 39, for its longer
// labels.
DuZone CalloutZone(int column, int row) {
  const int left = 6 + 50 * column;
  return {left, left + (column == kCalloutColumns - 1 ? 70 : 39), 120 + 20 * row, 136 + 20 * row};
}

void DrawToggle(Canvas& canvas, const Toggle& toggle) {
  // Pause at TOD shows the second condition: with PauseAtTod true but ArmPauseAtTod false the lamp
  // stays dark. Rows without `armed` depend on the flag alone.
  const bool lit = config.*toggle.flag == toggle.lit_when && (!toggle.armed || config.*toggle.armed);
  DrawBevelButton(canvas, toggle.lamp, BevelSelectedIf(lit));
  canvas.Text(toggle.label.text, toggle.label.at, InfoText());
}

void DrawValueBox(Canvas& canvas, int y, std::string_view value, std::string_view label) {
  DrawMfdLabelBox(canvas, {4, y - 3, 32, 12});
  canvas.Text(value, {4, y - 1}, InfoText());
  canvas.Text(label, {41, y}, InfoText());
}

// Both arrows share one tip between their bases. With the frame at y 104 the tip is at 112 and the
// bases are at 104 and 120, so the upper arrow points down and the lower one up. That is why the
// upper click zone decreases the value and the lower one increases it.
void DrawStepper(Canvas& canvas, Rect frame, std::string_view value) {
  const Point tips{11, frame.y + 8};
  DrawInfoArrow(canvas, {11, frame.y}, tips);
  DrawInfoArrow(canvas, {11, frame.y + 16}, tips);
  canvas.Rectangle(frame, White());
  canvas.CentredText(value, {frame.x + frame.width / 2, tips.y}, InfoText());
}

void DrawStartup(Canvas& canvas) {
  for (const NumberBox& box : kStartupNumbers) DrawValueBox(canvas, box.y, Format("%d", config.*box.number), box.label);
}

void DrawUnitChoices(Canvas& canvas) {
  DrawTexts(canvas, kUnitLabels, InfoText());
  for (const UnitChoice& choice : kUnitChoices) {
    // Compares the text of the std::string, not pointers. A unit that matches neither value of its
    // pair leaves both lamps dark.
    DrawBevelButton(canvas, choice.lamp, BevelSelectedIf(config.*choice.unit == choice.value));
    canvas.Text(choice.label, choice.lamp + Point{8, 0}, InfoText());
  }
}

void DrawCallouts(Canvas& canvas, DuWindow window) {
  canvas.Text("GPWS Altitude Callouts", {41, 102}, InfoText());
  for (int column = 0; column < kCalloutColumns; ++column) {
    for (int row = 0; row < kCalloutRows; ++row) {
      const Callout& callout = kCallouts[column][row];
      const DuZone zone = CalloutZone(column, row);
      // A label of two lines is raised by 5 so that it stays centred on its lamp. Its cursor frame
      // starts 2 higher (5 / 2 in integers) and is 21 tall instead of 16; the click zone stays as
      // it is.
      const int lift = Contains(callout.label, "\n") ? 5 : 0;
      DrawBevelButton(canvas, {zone.left + 5, zone.top + 2}, BevelSelectedIf(config.*callout.flag));
      // Pads short labels on the left to four characters, so "50" lines up under "2500". Longer
      // labels are not cut.
      canvas.Text(Format("%4s", callout.label), {zone.left + 10, zone.top + 3 - lift}, InfoText());
      DrawCursorFrame(canvas, window, zone, {zone.left, zone.top - lift / 2, zone.right - zone.left + 1, 16 + lift});
    }
  }
}

void DrawDisplayValues(Canvas& canvas) {
  DrawStepper(canvas, {19, 104, 21, 15}, Format("%d", config.NdFontSizeAdj));
  canvas.Text("ND - Map font size adjust +/-", {41, 107}, InfoText());
  // Zero stands for no floor and is drawn as dashes.
  DrawValueBox(canvas, 137, config.TerrainFloor > 0 ? Format("%.0f", config.TerrainFloor) : "----",
               "Terrain Floor Below Aircraft (FT)");
  // The setting is a fraction from 0 to 1: 0.7 is shown as "70 %".
  DrawStepper(canvas, {19, 164, 38, 15}, Format("%.0f %%", config.DisplayUnitBrightness * 100));
  canvas.Text("Display Units brightness +/-", {66, 167}, InfoText());
}

// While the file could not be read, saving would lose what it holds.
void DrawRefusedFile(Canvas& canvas) {
  const FileFault refusal = ConfigFileRefused();
  if (refusal == FileFault::None) return;
  canvas.Text(Format("zxk40.cfg %s: NOT READ, NOT SAVED", FaultText(refusal)), {4, 385}, InfoText(Amber()));
}

void Switch(const Toggle& toggle) {
  bool& flag = config.*toggle.flag;
  flag = !flag;
  // Switching off leaves `armed` as it was; only switching on touches it.
  if (flag && toggle.armed) config.*toggle.armed = true;
}

// A value that the file would refuse is refused here too, so that what a save writes reads back the same.
void TakeEntryUnder(std::string_view key_name, std::string entry, Cdu& cdu) {
  const ConfigKey& key = SavedConfigKey(key_name);
  // A refused entry returns before ClearEntry, so the setting keeps its old value and the pilot
  // gets the message.
  if (!key.Accepts(entry)) return PostFmcMessage(cdu.side, Message::InvalidEntry);
  // `entry` is a copy made by the caller's pass by value, so the read below does not depend on
  // what is left in the scratchpad after this call.
  cdu.ClearEntry();
  key.read(entry);
}

void TakeNumber(const NumberBox& box, Cdu& cdu) { TakeEntryUnder(box.key, cdu.scratchpad, cdu); }

// Below 0 the floor is raised to 0.
void TakeTerrainFloor(Cdu& cdu) {
  // Only negative numbers are replaced; other text goes on unchanged for the key to accept or
  // refuse. With "-500" the key receives "0", and the box then shows dashes.
  TakeEntryUnder("TerrainFloor", LeadingNumber(cdu.scratchpad) < 0 ? "0" : cdu.scratchpad, cdu);
}

void ClickStartup(DuPoint point, Cdu& cdu) {
  for (const NumberBox& box : kStartupNumbers) {
    if (box.click.Contains(point)) TakeNumber(box, cdu);
  }
}

void ClickUnitChoices(DuPoint point) {
  for (const UnitChoice& choice : kUnitChoices) {
    // A choice, not a toggle: clicking the lit lamp stores the same value again, so a pair cannot
    // be switched off.
    if (choice.click.Contains(point)) config.*choice.unit = choice.value;
  }
}

void ClickCallouts(DuPoint point) {
  for (int column = 0; column < kCalloutColumns; ++column) {
    for (int row = 0; row < kCalloutRows; ++row) {
      bool& flag = config.*kCallouts[column][row].flag;
      if (CalloutZone(column, row).Contains(point)) flag = !flag;
    }
  }
}

void StepFontSize(int step) {
  // At either limit a further step changes nothing. The range is symmetric around 0.
  config.NdFontSizeAdj = std::clamp(config.NdFontSizeAdj + step, -kLargestNdFontAdjustment, kLargestNdFontAdjustment);
}

// Steps from what DisplayBrightness() returns, not from the config field itself, and stores the
// result within 0 to 1: from 0.95 one step up gives 1.0.
void StepBrightness(double step) { config.DisplayUnitBrightness = std::clamp(DisplayBrightness() + step, 0.0, 1.0); }

void ClickDisplayValues(DuPoint point, Cdu& cdu) {
  if (kFontSmaller.Contains(point)) StepFontSize(-1);
  if (kFontLarger.Contains(point)) StepFontSize(1);
  if (kTerrainFloorBox.Contains(point)) TakeTerrainFloor(cdu);
  if (kDimmer.Contains(point)) StepBrightness(-kBrightnessStep);
  if (kBrighter.Contains(point)) StepBrightness(kBrightnessStep);
}

// Saves the settings, and the weight unit into the fuel file, as the module's own saves do. Each file that is left as
// it was is named, with its reason where there is one.
void SaveConfig(Side side) {
  const FileOutcome config_saved = SaveConfigFile();
  // Runs whether or not the first save succeeded, so one failing file does not hold back the
  // other. Both outcomes are needed before any message can be chosen.
  const FileOutcome fuel_saved = SyncFuelConfigFile(FuelFileSync::RewriteUnit);
  if (config_saved.done && fuel_saved.done) return PostFmcMessage(side, Message::ConfigSaved, "CONFIG SAVED");
  if (!config_saved.done) {
    // FileFault::None together with `done` false means that no reason is known; the message then
    // holds the file name alone.
    const std::string why = config_saved.why == FileFault::None ? "" : std::string(" ") + FaultText(config_saved.why);
    PostFmcMessage(side, Message::ConfigNotSaved, "zxk40.cfg" + why);
  }
  if (!fuel_saved.done) {
    const std::string why = fuel_saved.why == FileFault::None ? "" : std::string("\n") + FaultText(fuel_saved.why);
    PostFmcMessage(side, Message::ConfigNotSaved, kFuelFileName + why);
  }
}

}  // namespace

// The tabs and the toggles come from tables; the switch adds what does not fit the Toggle pattern.
// The refused-file notice, the scratchpad and the save button belong to all four pages.
void DrawInfoOptionsPage(Canvas& canvas, DuWindow window) {
  for (const PageTab& tab : kPageTabs) {
    const bool selected = tab.page == info_options_page;
    DrawInfoButton(canvas, window, tab.button, {.selected = selected});
    // Only the open tab contributes separator lines.
    if (!selected) continue;
    for (const int y : tab.separators) DrawInfoSeparator(canvas, y, LightGrey());
  }
  for (const Toggle& toggle : kToggles) {
    if (toggle.page == info_options_page) DrawToggle(canvas, toggle);
  }
  switch (info_options_page) {
    case Startup: DrawStartup(canvas); break;
    case Misc: DrawUnitChoices(canvas); break;
    case Sounds: DrawCallouts(canvas, window); break;
    case Displays: DrawDisplayValues(canvas); break;
  }
  DrawRefusedFile(canvas);
  DrawInfoScratchpad(canvas, window, 156);
  DrawInfoButton(canvas, window, kSaveButton);
}

void OnInfoOptionsClick(DuPoint point, DuWindow window) {
  // Entries come from the scratchpad of the pilot on whose side the clicked window is, and
  // messages go back to that side.
  Cdu& cdu = cdus[window.PilotSide()];
  for (const PageTab& tab : kPageTabs) {
    // The page changes before the rest of the click is handled, so the code below already tests
    // the new page's zones. Tabs end at y 48 and the settings start at 68, so a click on a tab
    // cannot also change a setting; a control placed higher would break this.
    if (tab.button.click.Contains(point)) info_options_page = tab.page;
  }
  if (kSaveButton.click.Contains(point)) SaveConfig(cdu.side);
  for (const Toggle& toggle : kToggles) {
    if (toggle.page == info_options_page && toggle.click.Contains(point)) Switch(toggle);
  }
  switch (info_options_page) {
    case Startup: ClickStartup(point, cdu); break;
    case Misc: ClickUnitChoices(point); break;
    case Sounds: ClickCallouts(point); break;
    case Displays: ClickDisplayValues(point, cdu); break;
  }
}

}  // namespace k40::deck
