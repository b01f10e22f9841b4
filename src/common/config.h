#pragma once

#include <array>
#include <string>
#include <string_view>

#include "support/text.h"

namespace k40::deck {

inline constexpr double kDefaultRefreshRate = 18;
inline constexpr int kLowestForecastAltitudeFt = 1000;  // a lower DescForecastAlt counts as none
inline constexpr int kLargestNdFontAdjustment = 10;  // points, up or down, that the options page steps the map labels

enum class ChartSource { Generated = 1, ChartClip = 2 };

struct ConfigColor {
  int red = 0;
  int green = 0;
  int blue = 0;
};

// The user's settings. Each member bears the name of its key in the configuration file; the pages change some of them
// at run time. The keys Battery, PfcSwitch, CostIndex, simver and the phase speeds set their owners' state instead.
struct Config {
  // Start-up and panel states
  bool SystemsOn = false;
  bool LoadFuelonAircraftLoad = true;
  bool LoadPanelStateonAcLoad = true;
  bool SavePanelStateonFlightSave = true;
  bool PanelAutoSaveEnroute = false;
  bool PanelLoadCheckAircraftMatch = false;
  bool PanelLoadCheckLatLonMatch = false;
  std::string PanelState;  // file restored at start-up
  int EadiMode = 0;        // only carried into panel states
  int FlightDirectorType = 0;

  // Aircraft systems
  int IrsAlignSecs = 10;
  int BatteryDrainSecs = 1200;
  bool DiscATOnAPDisc = false;
  bool DiscPFCOnAPDisc = false;
  bool SetSpdOffwhenAPMasterSetOff = false;  // only stored
  int RealismMode = 0;
  bool LnavDefAp = false;
  bool daytime_lightsplashes = false;
  bool dynamic_lighting = false;

  // Navigation data and flight plans
  bool CheckNavdataStatus = true;
  int MinAptRwyLen = 0;  // ft
  bool IncludeMissedApproach = true;
  bool ExcludeDisco = false;
  std::string FlightPlansFolder;  // without a closing backslash; empty for the standard folder
  bool LoadFuelonFlightPlanLoad = false;
  bool SetMCPCruiseAltonFlightPlanLoad = false;

  // Flight management
  std::string WeightUnit = "LBS";  // see UsesKilograms
  int AccelHt = 1500;              // ft
  int ThrustReductionHt = 1500;    // ft
  int TransAlt = 18000;            // ft
  double ClbAltRest = 0;           // ft and kt; 0 for none
  double ClbSpdRest = 0;
  double DesAltRest = 0;
  double DesSpdRest = 0;
  double ClbTransAltRest = 10000;
  double ClbTransSpdRest = 250;
  double DescTransAltRest = 10000;
  double DescTransSpdRest = 240;
  double DescFpa = 2.4;  // degrees; also the key VnavDescFPA
  int default_climb_ias = 280;
  int default_cruise_ias = 300;
  int default_descent_ias = 290;
  int V1 = 0;  // kt; what a route reset puts into the V speeds
  int VR = 0;
  int V2 = 0;
  int VREF = 0;
  int ToFlaps = 5;
  int LdgFlaps = 30;
  std::array<int, 4> DescForecastAlt{};  // ft; keys DescForecastAlt1 to 4
  double lnav_tracking_dist = 2.0;       // NM; the lateral guidance overwrites it
  bool RocTest = true;
  bool autostepclimb = false;
  bool SetMCPAltOnAutoStepClimb = false;
  bool CduAutoCalcVspeeds = true;
  bool CduAutoCalcZfw = true;
  bool DisplayProgETE = false;
  bool FmcShowResetMCPMsg = true;
  bool FmcDispDragReqMsg = true;

  // Pausing and simulation rate
  bool ArmPauseAtTod = true;
  bool PauseAtTod = false;
  bool Arm1xAtTod = true;
  bool Set1xAtTod = false;  // key 1xAtTod
  bool ArmPauseAtDistFromDest = true;
  int PauseAtDistFromDest = 0;  // NM; 0 for none

  // Displays
  double GaugeRefreshRate = kDefaultRefreshRate;  // passes a second
  double DisplayUnitBrightness = 1.0;
  std::string DuFont = "VeltraneK40DispL";
  std::string display_font_name = "VeltraneK40DispL";  // the family that all display pages draw with
  int DuLinesize = 1;
  int NDArcLinesize = 1;
  int NdFontSizeAdj = 0;  // points added to the map's label fonts
  bool FlightDirectorDualCue = true;
  ConfigColor PfdSkyColor{40, 133, 232};
  ConfigColor PFDGndColor{138, 82, 27};
  double HUDPixelsPerDeg = 22.5;
  int HUDPlaneSymbolPixels = 5;
  int hud_horizon_pos = 5;
  std::string CabinAirTempUnit = "F";
  bool VASdisplay = true;
  bool DispAiActiveRwys = true;
  double TerrainFloor = 0;  // ft below the aircraft; 0 for off
  bool vsd_terr_always_on = false;
  bool ShowExtDestCtrlineRwyId = false;
  double ExtRwyCtrlineDist = 14.2;  // NM
  double MinExtRwyRange = 0;        // NM
  bool DrawDirectRteLines = false;
  bool DrawLnavAimingPoint = false;

  // Weather
  std::string HiFiSnapshotDir;
  double WxrBrt = 0.75;
  int DUWxrDisplay = 0;  // 0 for all, else the one DisplayKind that shows the radar

  // Flight bag
  ChartSource chart_source = ChartSource::Generated;
  bool EfbNiteChart = false;
  bool EfBFPlanOverlay = true;
  bool DisplayEFBLandmarks = false;
  bool calcpayload = true;

  // Remote viewers
  bool RemoteCdu = true;
  bool remotecduhires = true;

  // Sounds
  bool PlayCockpitSounds = true;
  bool PlayEventSounds = true;
  bool PlayGpwsSounds = true;
  bool PlaySpoilersSounds = true;
  bool PlayWarningSounds = true;
  bool PlayAnnouncements = true;
  bool PlayTakeoffCalloutSounds = true;
  bool LdgChecklist = true;
  int VolumeCrewCallouts = 100;
  int VolumeWarnings = 100;
  int VolumeSpoilers = 100;
  int VolumeEvents = 100;
  int VolumeStbyAttSpool = 300;
  int VolumeGpws = 100;
  double ZxPasSafetyDemoMinRwyDist = 0.56;  // NM; the file holds feet
  double ZxPasFASeatedRwyDist = 0.28;

  // Altitude call-outs
  int GpwsAltCalloutAbove = 5;  // ft
  bool AltCallApprMins = true;
  bool AltCallMins = true;
  bool AltCall5 = false;
  bool AltCall10 = true;
  bool AltCall20 = true;
  bool AltCall30 = true;
  bool AltCall40 = true;
  bool AltCall50 = true;
  bool AltCall100 = true;
  bool AltCall200 = true;
  bool AltCall300 = true;
  bool AltCall400 = true;
  bool AltCall500 = true;
  bool AltCall1000 = true;
  bool AltCall2500 = true;

  // Logs
  bool LogFlightPlan = false;
  bool LogTerrData = false;
  bool LogWptTurnData = false;
  bool LogAsnWxr = false;
};
inline Config config;

inline bool UsesKilograms() { return config.WeightUnit == "KGS"; }

// As the configuration file and a panel state give it: either unit in any letter case; nothing for another word.
inline const char* WeightUnitNamed(std::string_view text) {
  for (const char* unit : {"LBS", "KGS"}) {
    if (EqualsIgnoringCase(Trim(text), unit)) return unit;
  }
  return nullptr;
}

// Another word changes nothing.
inline bool TakeWeightUnit(std::string_view text) {
  const char* unit = WeightUnitNamed(text);
  if (unit) config.WeightUnit = unit;
  return unit != nullptr;
}

// What the AIRAC line of the navigation database says.
struct NavdataCycle {
  bool navdata_out_of_date = false;
  std::string airac_cycle_text;    // "AIRAC 1401"
  std::string navdata_valid_text;  // "JAN09FEB05/14"
};
inline NavdataCycle navdata_cycle;

}  // namespace k40::deck
