/*
 * Ties each key name of the configuration file to code that turns its text into a setting and, for
 * many keys, prints the setting back once it has changed. Small builders nest to make an entry:
 * Setting supplies the pair of reading and printing, while Within and Accepting add the test of
 * what may be read. The caller has to ask that test before it reads, because a reader such as
 * Number's does not check the range itself and takes a word as 0. Entries point straight into
 * config and other shared state, so reading a key acts at once.
 */
#include "common/config_keys.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/config.h"
#include "common/display_kind.h"
#include "controls/state/electrical.h"
#include "controls/state/hydraulics.h"
#include "core/state.h"
#include "datalink/state.h"
#include "fmc/performance_state.h"
#include "support/numbers.h"
#include "support/start_values.h"
#include "support/text.h"

namespace k40::deck {
namespace {

using Value = const std::string&;
using Change = std::optional<std::string>;

constexpr double kFileFeetPerNm = 6076;

// The value is built before the test, so the printing code runs even when nothing has changed and
// has to cope with the start value too.
Change OnlyIf(bool changed, std::string value) { return changed ? Change(std::move(value)) : std::nullopt; }

// A member of `config`, saved while it differs from its start value.
template <typename T, typename Parse, typename Print>
ConfigKey Setting(std::string_view name, T Config::*member, Parse parse, Print print) {
  // The start value comes from a fresh Config, not from config as it stands, so it makes no
  // difference whether the table is built before or after the file is read. A setting put back to
  // its start value counts as unchanged again.
  return {name, [=](Value value) { config.*member = parse(value); },
          [=, start = Config{}.*member] { return OnlyIf(config.*member != start, print(config.*member)); }};
}

// A number is read whole, fraction and exponent too, up to the first character that cannot continue it; a value that
// begins with no number (a word, "inf") reads as 0. A number too large to be held, such as 1e309, is none at all.
std::optional<double> FileNumber(std::string_view value) {
  std::string_view text = Trim(value);
  // from_chars takes a minus sign but no plus, so one plus is dropped here. "+-5" keeps its plus,
  // fails the digit test below and reads as 0, not as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
  // from_chars by itself would accept "inf" and "nan", so the first character after the sign has
  // to be a digit or a point. An empty value leaves by this line too, as 0.
  if (digits.empty() || !(IsDigit(digits.front()) || digits.front() == '.')) return 0.0;
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error == std::errc::invalid_argument) return 0.0;  // a lone "." or "-."
  if (error != std::errc{} || !std::isfinite(number)) return std::nullopt;
  return number;
}

// For values that have been accepted, or that every number suits.
double NumberOf(std::string_view value) { return FileNumber(value).value_or(0); }
int WholeNumberOf(std::string_view value) { return Truncate(NumberOf(value)); }

// Written with this many decimals; a value that rounds to zero is written without a sign.
std::string Decimals(double number, int decimals) {
  std::string text = Format("%.*f", decimals, number);
  // The search starts after the sign: -0.04 at one decimal prints as "-0.0", which holds only
  // zeros and a point, so it becomes "0.0".
  if (text.starts_with('-') && text.find_first_not_of("0.", 1) == text.npos) text.erase(0, 1);
  return text;
}

// The values that a key's use allows: a value beyond them, or no number that can be held, keeps the start value.
struct Span {
  double lowest;
  double highest;
  bool Holds(double value) const { return value >= lowest && value <= highest; }
};

// Replaces whatever test the key already had, so when these wrappers nest it is the outermost one
// that counts.
ConfigKey Accepting(std::function<bool(Value)> accepts, ConfigKey key) {
  key.accepts = std::move(accepts);
  return key;
}

// With this one the fraction counts against the limits: 3600.5 is refused where the highest is
// 3600, although its whole part would fit. WholePart, below, lets the fraction go before the test.
double AsWritten(double number) { return number; }
// A flag is the whole number 0 or 1; 2, say, is neither, and leaves the flag as it starts.
double WholePart(double number) { return std::trunc(number); }

// `held` turns the number of the file into the one whose span is checked.
ConfigKey Within(Span span, double (*held)(double), ConfigKey key) {
  return Accepting(
      [span, held](Value value) {
        const std::optional<double> number = FileNumber(value);
        // A number that can't be held fails first, before the optional is read. An empty value or
        // a word arrives as 0, so it passes where the span includes 0 and is refused where it does
        // not: an empty AccelHt, from 400 up, keeps its start value, while an empty IrsAlignSecs
        // becomes 0.
        return number && span.Holds(held(*number));
      },
      std::move(key));
}

constexpr Span kFlag{0, 1};

// Words read as 0, so "yes" and "true" are accepted and turn the flag off. 1.9 loses its fraction
// in the test and passes as 1, and -1 is refused.
ConfigKey Flag(std::string_view name, bool Config::*member) {
  return Within(
      kFlag, WholePart,
      Setting(
          name, member, [](Value value) { return WholeNumberOf(value) == 1; }, [](bool on) { return on ? "1" : "0"; }));
}

ConfigKey Number(std::string_view name, int Config::*member, Span span) {
  return Within(span, AsWritten,
                Setting(name, member, WholeNumberOf, [](int number) { return std::to_string(number); }));
}

// The change test compares the unrounded number, while the line written is rounded to the given
// decimals. A GaugeRefreshRate of 18.6, saved with none, is written as 19 and comes back as 19.
ConfigKey Real(std::string_view name, double Config::*member, Span span, int decimals = 0) {
  return Within(span, AsWritten,
                Setting(name, member, NumberOf, [decimals](double number) { return Decimals(number, decimals); }));
}

constexpr Span kFeet{0, 60'000};
constexpr Span kKnots{0, 400};
constexpr Span kVolume{0, 100};
constexpr Span kLineWidth{0, 10};  // 0 as 1
// 0 for all; the display units of the panel, the virtual cockpit and the pop-up windows all draw the map.
constexpr Span kRadarDisplays{0, static_cast<int>(DisplayKind::LowerPw)};

ConfigKey Text(std::string_view name, std::string Config::*member) {
  return Setting(name, member, std::identity{}, std::identity{});
}

ConfigKey DistanceInFeet(std::string_view name, double Config::*member_nm) {
  // The span is in feet, as in the file, and is checked before the division. 3000 ft is held as
  // about 0.4937 NM, and rounding to whole feet on the way out gives 3000 again.
  constexpr Span kRunwayFeet{0, 20'000};
  return Within(kRunwayFeet, AsWritten,
                Setting(
                    name, member_nm, [](Value value) { return NumberOf(value) / kFileFeetPerNm; },
                    [](double nm) { return Decimals(nm * kFileFeetPerNm, 0); }));
}

// Saved only while it is above the floor.
ConfigKey RaisedNumber(std::string_view name, int& number, int floor, Span span) {
  // The closures hold the variable itself, not a copy, so it has to outlive the table, as a member
  // of the global config does. A reference also reaches one element of an array, which a pointer
  // to a Config member can't.
  return Within(span, AsWritten,
                {name, [&number](Value value) { number = WholeNumberOf(value); },
                 [&number, floor] { return OnlyIf(number > floor, std::to_string(number)); }});
}

// Below the lowest forecast level an altitude names no level, so it is not taken and a save keeps its line.
ConfigKey ForecastAltitude(std::string_view name, int& altitude) {
  constexpr Span kForecastFeet{kLowestForecastAltitudeFt, kFeet.highest};
  // The floor sits one below the lowest level so that 1000 itself is saved: 1000 is above 999, and
  // an unset 0 is not.
  return RaisedNumber(name, altitude, kLowestForecastAltitudeFt - 1, kForecastFeet);
}

// Swaps the reader only. The saved value still comes from the member that the key was built on, so
// the new reader has to store into that same member.
ConfigKey ReadBy(std::function<void(Value)> read, ConfigKey key) {
  key.read = std::move(read);
  return key;
}

// Whatever its value, naming the flag in the file arms its function.
ConfigKey ArmingFlag(std::string_view name, bool Config::*member, bool Config::*armed) {
  ConfigKey flag = Flag(name, member);
  // This writes the same member as the arming flag's own key. If a file has both ArmPauseAtTod=0
  // and PauseAtTod, the one handled last decides.
  flag.named = [armed] { config.*armed = true; };
  return flag;
}

// Sets the speed in use and the default in config together, so the two agree once the key has been
// read. The lowest of 100 also refuses empty values and words, which read as 0. With no
// changed_value there is nothing for a save to print.
ConfigKey PhaseSpeed(std::string_view name, int& ias, int& default_ias) {
  constexpr Span kPhaseKnots{100, 400};
  return Within(kPhaseKnots, AsWritten,
                {name, [&ias, &default_ias](Value value) { ias = default_ias = WholeNumberOf(value); }});
}

ConfigKey PhaseMach(std::string_view name, double& mach) {
  constexpr Span kMach{0.4, 0.95};
  return Within(kMach, AsWritten, {name, [&mach](Value value) { mach = NumberOf(value); }});
}

// "40, 133, 232"; a shorter list sets only the first components.
void ReadColour(Value value, ConfigColor& colour) {
  const std::vector<std::string_view> parts = Split(value, ',');
  std::size_t next = 0;
  for (int* component : {&colour.red, &colour.green, &colour.blue}) {
    const std::string_view part = Field(parts, next++);
    // Stopping here leaves the remaining components as they were: "10, 20" turns 40, 133, 232 into
    // 10, 20, 232. A part out of range is clamped, so 300 gives 255, and a word gives 0.
    if (part.empty()) return;
    *component = std::clamp(WholeNumberOf(part), 0, 255);
  }
}

ConfigKey Colour(std::string_view name, ConfigColor Config::*member) {
  return {name, [member](Value value) { ReadColour(value, config.*member); }};
}

// The result can be dropped because the key's test makes the same lookup first. What gets stored
// is the fixed spelling, so "kgs" in the file is saved as "KGS".
void ReadWeightUnit(Value value) { TakeWeightUnit(value); }
bool NamesWeightUnit(Value value) { return WeightUnitNamed(value) != nullptr; }

void ReadCabinAirTempUnit(Value value) { config.CabinAirTempUnit = value; }
Change ChangedCabinAirTempUnit() { return OnlyIf(config.CabinAirTempUnit == "C", "C"); }
bool NamesCabinAirTempUnit(Value value) { return value == "F" || value == "C"; }

// People write 0 or 1, which also place the guard; a save writes the switch's own code, 4 or 7. No other number is a
// position of the switch.
bool NamesPfcSwitchPosition(Value value) {
  const std::optional<double> number = FileNumber(value);
  if (!number) return false;
  const double code = std::trunc(*number);
  return code == 0 || code == 1 || code == static_cast<int>(PfcSwitch::Disconnected) ||
         code == static_cast<int>(PfcSwitch::Normal);
}

void ReadPfcSwitch(Value value) {
  const int code = WholeNumberOf(value);
  // 0 and 1 set the guard along with the switch: 0 disconnects and sets pfc_safety_switch, 1
  // returns to normal and clears it.
  if (code == 0 || code == 1) {
    flight_controls.pfc_switch = code == 1 ? PfcSwitch::Normal : PfcSwitch::Disconnected;
    flight_controls.pfc_safety_switch = code == 0;
  } else {
    // Reached only with the switch's own codes, provided the test has passed; the cast would take
    // another number as it is. The guard stays where it was.
    flight_controls.pfc_switch = static_cast<PfcSwitch>(code);
  }
}

Change ChangedPfcSwitch() {
  const PfcSwitch state = flight_controls.pfc_switch;
  return OnlyIf(state != PfcSwitch::Normal, std::to_string(static_cast<int>(state)));
}

void ReadBattery(Value value) { electrical.battery_button = WholeNumberOf(value) != 0; }
Change ChangedBattery() { return OnlyIf(!electrical.battery_button, "0"); }

// The electrical system clears SystemsOn once the aircraft makes its own power; a save writes what the file asked for.
bool systems_on_in_file = false;
[[maybe_unused]] const bool kept = start_values.Keep(systems_on_in_file);

void ReadSystemsOn(Value value) { config.SystemsOn = systems_on_in_file = WholeNumberOf(value) == 1; }
Change ChangedSystemsOn() { return OnlyIf(systems_on_in_file, "1"); }

void ReadCostIndex(Value value) { perf.cost_index = WholeNumberOf(value); }
constexpr Span kCostIndices{0, 9999};
// Compared with the marker for no index, not with a value noted when the table was built, so an
// index entered at run time is saved just like one from the file.
Change ChangedCostIndex() { return OnlyIf(perf.cost_index != kNoCostIndex, std::to_string(perf.cost_index)); }

// The user may give the add-on's folder or the Weather folder inside it, which is what a save writes.
void ReadSnapshotDir(Value value) {
  // The folder name is appended to a value that is not empty, and a doubled one is then cut back:
  // Addon becomes Addon\Weather, while Addon\Weather first becomes Addon\Weather\Weather and then
  // loses one part. A saved folder of that form therefore reads back unchanged.
  std::string folder = value.empty() ? "" : value + "\\Weather";
  const std::size_t doubled = folder.find("Weather\\Weather");
  if (doubled != folder.npos && doubled > 0) folder.erase(doubled, std::string_view("Weather\\").size());
  config.HiFiSnapshotDir = folder;
}

void ReadChartSource(Value value) {
  const bool clip = WholeNumberOf(value) == static_cast<int>(ChartSource::ChartClip);
  config.chart_source = clip ? ChartSource::ChartClip : ChartSource::Generated;
}

void ReadHostSimType(Value value) {
  const auto type = static_cast<HostSimType>(WholeNumberOf(value));
  module_state.host_sim_type = std::clamp(type, HostSimType::Standard, HostSimType::Professional);
}

void ReadHudPixelsPerDeg(Value value) { config.HUDPixelsPerDeg = WholeNumberOf(value); }
// Starts at 1, which keeps 0, and with it an empty value or a word, out of the setting.
constexpr Span kHudPixelsPerDeg{1, 100};

}  // namespace

std::span<const ConfigKey> SavedConfigKeys() {
  // A local static is built at the first call and lives as long as the module, so the returned
  // span and the references taken from it stay good between calls. The names are the file's
  // spellings and need not match the member: 1xAtTod fills Set1xAtTod, since a C++ name can't
  // begin with a digit.
  static const ConfigKey kKeys[] = {
      Number("IrsAlignSecs", &Config::IrsAlignSecs, {0, 3600}),
      Flag("CheckNavdataStatus", &Config::CheckNavdataStatus),
      RaisedNumber("MinAptRwyLen", config.MinAptRwyLen, 0, {0, 20'000}),
      Number("BatteryDrainSecs", &Config::BatteryDrainSecs, {0, 86'400}),
      Flag("FlightDirectorDualCue", &Config::FlightDirectorDualCue),
      Flag("EfbNiteChart", &Config::EfbNiteChart),
      Flag("EfBFPlanOverlay", &Config::EfBFPlanOverlay),
      Flag("IncludeMissedApproach", &Config::IncludeMissedApproach),
      Number("NdFontSizeAdj", &Config::NdFontSizeAdj, {-kLargestNdFontAdjustment, kLargestNdFontAdjustment}),
      Real("TerrainFloor", &Config::TerrainFloor, kFeet),
      Accepting(NamesWeightUnit, ReadBy(ReadWeightUnit, Text("WeightUnit", &Config::WeightUnit))),
      Flag("ArmPauseAtTod", &Config::ArmPauseAtTod),
      ArmingFlag("PauseAtTod", &Config::PauseAtTod, &Config::ArmPauseAtTod),
      Flag("Arm1xAtTod", &Config::Arm1xAtTod),
      ArmingFlag("1xAtTod", &Config::Set1xAtTod, &Config::Arm1xAtTod),
      Flag("vsd_terr_always_on", &Config::vsd_terr_always_on),
      Flag("PanelAutoSaveEnroute", &Config::PanelAutoSaveEnroute),
      Real("DisplayUnitBrightness", &Config::DisplayUnitBrightness, {0, 1}, 1),
      Flag("PlayAnnouncements", &Config::PlayAnnouncements),
      Flag("AltCallApprMins", &Config::AltCallApprMins),
      Flag("AltCallMins", &Config::AltCallMins),
      Flag("AltCall5", &Config::AltCall5),
      Flag("AltCall10", &Config::AltCall10),
      Flag("AltCall20", &Config::AltCall20),
      Flag("AltCall30", &Config::AltCall30),
      Flag("AltCall40", &Config::AltCall40),
      Flag("AltCall50", &Config::AltCall50),
      Flag("AltCall100", &Config::AltCall100),
      Flag("AltCall200", &Config::AltCall200),
      Flag("AltCall300", &Config::AltCall300),
      Flag("AltCall400", &Config::AltCall400),
      Flag("AltCall500", &Config::AltCall500),
      Flag("AltCall1000", &Config::AltCall1000),
      Flag("AltCall2500", &Config::AltCall2500),
      Flag("PlayTakeoffCalloutSounds", &Config::PlayTakeoffCalloutSounds),
      Real("GaugeRefreshRate", &Config::GaugeRefreshRate, {1, 100}),
      Flag("RemoteCdu", &Config::RemoteCdu),
      Accepting(NamesPfcSwitchPosition, {"PfcSwitch", ReadPfcSwitch, ChangedPfcSwitch}),
      RaisedNumber("DuLinesize", config.DuLinesize, 1, kLineWidth),
      Within(kFlag, WholePart, {"Battery", ReadBattery, ChangedBattery}),
      Within(kFlag, WholePart, {"SystemsOn", ReadSystemsOn, ChangedSystemsOn}),
      Flag("DiscATOnAPDisc", &Config::DiscATOnAPDisc),
      Flag("DiscPFCOnAPDisc", &Config::DiscPFCOnAPDisc),
      Flag("daytime_lightsplashes", &Config::daytime_lightsplashes),
      ReadBy(ReadSnapshotDir, Text("HiFiSnapshotDir", &Config::HiFiSnapshotDir)),
      Flag("autostepclimb", &Config::autostepclimb),
      Number("GpwsAltCalloutAbove", &Config::GpwsAltCalloutAbove, kFeet),
      Flag("DisplayProgETE", &Config::DisplayProgETE),
      Number("AccelHt", &Config::AccelHt, {400, 9999}),
      Number("TransAlt", &Config::TransAlt, {0, 20'000}),
      Within(kCostIndices, AsWritten, {"CostIndex", ReadCostIndex, ChangedCostIndex}),
      Flag("SetSpdOffwhenAPMasterSetOff", &Config::SetSpdOffwhenAPMasterSetOff),
      Flag("ExcludeDisco", &Config::ExcludeDisco),
      Real("WxrBrt", &Config::WxrBrt, {0, 1}, 2),
      Flag("LoadFuelonAircraftLoad", &Config::LoadFuelonAircraftLoad),
      Flag("CduAutoCalcVspeeds", &Config::CduAutoCalcVspeeds),
      Flag("CduAutoCalcZfw", &Config::CduAutoCalcZfw),
      Flag("LoadFuelonFlightPlanLoad", &Config::LoadFuelonFlightPlanLoad),
      Flag("LoadPanelStateonAcLoad", &Config::LoadPanelStateonAcLoad),
      Text("PanelState", &Config::PanelState),
      Flag("VASdisplay", &Config::VASdisplay),
      Flag("dynamic_lighting", &Config::dynamic_lighting),
      Text("FlightPlansFolder", &Config::FlightPlansFolder),
      Flag("SetMCPCruiseAltonFlightPlanLoad", &Config::SetMCPCruiseAltonFlightPlanLoad),
      Flag("SetMCPAltOnAutoStepClimb", &Config::SetMCPAltOnAutoStepClimb),
      DistanceInFeet("ZxPasSafetyDemoMinRwyDist", &Config::ZxPasSafetyDemoMinRwyDist),
      DistanceInFeet("ZxPasFASeatedRwyDist", &Config::ZxPasFASeatedRwyDist),
      Flag("calcpayload", &Config::calcpayload),
      RaisedNumber("PauseAtDistFromDest", config.PauseAtDistFromDest, 0, {0, 9999}),
      Flag("ArmPauseAtDistFromDest", &Config::ArmPauseAtDistFromDest),
      Flag("DisplayEFBLandmarks", &Config::DisplayEFBLandmarks),
      Number("DUWxrDisplay", &Config::DUWxrDisplay, kRadarDisplays),
      Flag("DispAiActiveRwys", &Config::DispAiActiveRwys),
      Accepting(NamesCabinAirTempUnit, {"CabinAirTempUnit", ReadCabinAirTempUnit, ChangedCabinAirTempUnit}),
      ForecastAltitude("DescForecastAlt1", config.DescForecastAlt[0]),
      ForecastAltitude("DescForecastAlt2", config.DescForecastAlt[1]),
      ForecastAltitude("DescForecastAlt3", config.DescForecastAlt[2]),
      ForecastAltitude("DescForecastAlt4", config.DescForecastAlt[3]),
      Flag("PanelLoadCheckAircraftMatch", &Config::PanelLoadCheckAircraftMatch),
      Flag("PanelLoadCheckLatLonMatch", &Config::PanelLoadCheckLatLonMatch),
      Flag("LogFlightPlan", &Config::LogFlightPlan),
      Flag("LogTerrData", &Config::LogTerrData),
      Flag("DrawDirectRteLines", &Config::DrawDirectRteLines),
      Flag("DrawLnavAimingPoint", &Config::DrawLnavAimingPoint),
      Flag("LogWptTurnData", &Config::LogWptTurnData),
      Flag("remotecduhires", &Config::remotecduhires),
  };
  return kKeys;
}

const ConfigKey& SavedConfigKey(std::string_view name) {
  const std::span<const ConfigKey> keys = SavedConfigKeys();
  // The search result is used untested, so the name has to be in the saved table, letter case
  // included. A hand-set key has no entry here.
  return *std::ranges::find(keys, name, &ConfigKey::name);
}

std::span<const ConfigKey> HandSetConfigKeys() {
  // Flag, Number, Real and Text give their entries a changed_value here too; the entries written
  // out in braces, the colours and the phase speeds have none. DescFpa and VnavDescFPA fill the
  // same member, so if a file gives both, the one read last stands.
  static const ConfigKey kKeys[] = {
      Flag("SavePanelStateonFlightSave", &Config::SavePanelStateonFlightSave),
      {"chart_source", ReadChartSource},
      Real("ClbAltRest", &Config::ClbAltRest, kFeet),
      Real("ClbSpdRest", &Config::ClbSpdRest, kKnots),
      Real("DesAltRest", &Config::DesAltRest, kFeet),
      Real("DesSpdRest", &Config::DesSpdRest, kKnots),
      Real("ClbTransAltRest", &Config::ClbTransAltRest, kFeet),
      Real("ClbTransSpdRest", &Config::ClbTransSpdRest, kKnots),
      Real("DescTransAltRest", &Config::DescTransAltRest, kFeet),
      Real("DescTransSpdRest", &Config::DescTransSpdRest, kKnots),
      Number("NDArcLinesize", &Config::NDArcLinesize, kLineWidth),
      Number("ThrustReductionHt", &Config::ThrustReductionHt, {400, 9999}),
      Flag("ShowExtDestCtrlineRwyId", &Config::ShowExtDestCtrlineRwyId),
      Real("ExtRwyCtrlineDist", &Config::ExtRwyCtrlineDist, {0, 100}),
      Real("MinExtRwyRange", &Config::MinExtRwyRange, {0, 1280}),
      Number("RealismMode", &Config::RealismMode, {0, 2}),
      Real("DescFpa", &Config::DescFpa, {0.1, 6}),
      Real("lnav_tracking_dist", &Config::lnav_tracking_dist, {0, 20}),
      Within(kHudPixelsPerDeg, AsWritten, {"HUDPixelsPerDeg", ReadHudPixelsPerDeg}),
      Number("HUDPlaneSymbolPixels", &Config::HUDPlaneSymbolPixels, {0, 50}),
      Number("hud_horizon_pos", &Config::hud_horizon_pos, {-100, 100}),
      Flag("LnavDefAp", &Config::LnavDefAp),
      Flag("RocTest", &Config::RocTest),
      Flag("LogAsnWxr", &Config::LogAsnWxr),
      Number("EadiMode", &Config::EadiMode, {0, 9}),
      Number("FlightDirectorType", &Config::FlightDirectorType, {0, 9}),
      {"simver", ReadHostSimType},
      Number("V1", &Config::V1, kKnots),
      Number("VR", &Config::VR, kKnots),
      Number("V2", &Config::V2, kKnots),
      Number("VREF", &Config::VREF, kKnots),
      Number("ToFlaps", &Config::ToFlaps, {1, 20}),
      Number("LdgFlaps", &Config::LdgFlaps, {20, 30}),
      Flag("LdgChecklist", &Config::LdgChecklist),
      Real("VnavDescFPA", &Config::DescFpa, {0.1, 6}),
      Text("DuFont", &Config::DuFont),
      {"VatsimStatusUrl", [](Value value) { network_settings.VatsimStatusUrl = value; }},
      {"IvaoStatusUrl", [](Value value) { network_settings.IvaoStatusUrl = value; }},
      Within({1, 600}, AsWritten,
             {"NetworkTimeoutSecs", [](Value value) { network_settings.NetworkTimeoutSecs = NumberOf(value); }}),
      PhaseSpeed("ClimbIas", speeds.climb_ias, config.default_climb_ias),
      PhaseMach("ClimbMach", speeds.climb_mach),
      PhaseSpeed("DescentIas", speeds.descent_ias, config.default_descent_ias),
      PhaseMach("DescentMach", speeds.descent_mach),
      PhaseSpeed("CruiseIas", speeds.cruise_ias, config.default_cruise_ias),
      PhaseMach("CruiseMach", speeds.cruise_mach),
      Flag("FmcShowResetMCPMsg", &Config::FmcShowResetMCPMsg),
      Colour("PfdSkyColor", &Config::PfdSkyColor),
      Colour("PFDGndColor", &Config::PFDGndColor),
      Flag("FmcDispDragReqMsg", &Config::FmcDispDragReqMsg),
      Number("VolumeCrewCallouts", &Config::VolumeCrewCallouts, kVolume),
      Number("VolumeWarnings", &Config::VolumeWarnings, kVolume),
      Number("VolumeSpoilers", &Config::VolumeSpoilers, kVolume),
      Number("VolumeEvents", &Config::VolumeEvents, kVolume),
      Number("VolumeStbyAttSpool", &Config::VolumeStbyAttSpool, {0, 1000}),
      Number("VolumeGpws", &Config::VolumeGpws, kVolume),
      Flag("PlayCockpitSounds", &Config::PlayCockpitSounds),
      Flag("PlayEventSounds", &Config::PlayEventSounds),
      Flag("PlayGpwsSounds", &Config::PlayGpwsSounds),
      Flag("PlaySpoilersSounds", &Config::PlaySpoilersSounds),
      Flag("PlayWarningSounds", &Config::PlayWarningSounds),
  };
  return kKeys;
}

}  // namespace k40::deck
