// The main module's cycle: the slots of its 18 at which its passes run, and the works that also run between their
// slots when time runs faster, each with the longest simulated time that may pass between two of its runs: as long as
// its slots leave at real time (common/simulated_pace.h).
#pragma once

#include <array>

#include "support/clocks.h"
#include "support/units.h"

namespace k40::deck {

// clang-format off
// The aircraft systems, once a second each
inline constexpr int kPowerAndAutoflightSlot              = 0;
inline constexpr int kCockpitPassSlot                     = 5;
inline constexpr int kFlightPassSlot                      = 11;

// The route's guidance, three times a second
inline constexpr std::array kGuidanceSlots                = {0, 8, 12};

// The crew alerts, twice a second: a pass each half second of flight at every rate
inline constexpr int kCrewAlertsEverySlots                = 9;
inline constexpr SimSeconds kCrewAlertsGap                {9.0 / kTicksPerSecond};

// The poller's looks at its groups of controls, four times a second each
inline constexpr std::array kElectricalPanelSlots         = {0, 4, 8, 12};
inline constexpr std::array kHydraulicPanelSlots          = {1, 5, 9, 13};
inline constexpr std::array kEngineAndFuelPanelSlots      = {2, 6, 10, 14};
inline constexpr std::array kAirPanelSlots                = {3, 7, 11, 15};
inline constexpr std::array kTransponderAndStandbySlots   = {4, 8, 12, 16};
inline constexpr std::array kDisplayControlsSlots         = {5, 9, 13, 17};
inline constexpr std::array kForwardPanelSlots            = {6, 10, 14, 0};
inline constexpr std::array kFlightBagsSlots              = {7, 11, 15, 3};

// Between their slots when time runs faster
inline constexpr SimSeconds kGuidanceLongestGap           {8.0 / kTicksPerSecond};
inline constexpr SimSeconds kGuidanceTargetsLongestGap    = 1_sim_s;  // modes in, targets out, with the first pass
inline constexpr SimSeconds kPathValuesLongestGap         = 1_sim_s;  // with the flight pass
inline constexpr SimSeconds kVorChoiceLongestGap          = 1_sim_s;  // with the flight pass
inline constexpr SimSeconds kElectricalPowerLongestGap    = 1_sim_s;  // with the first pass
inline constexpr SimSeconds kThrustLimitLongestGap        = 1_sim_s;  // with the first pass
inline constexpr SimSeconds kThrustSettingsLongestGap     = 1_sim_s;  // and the N1 lines, with the flight pass
inline constexpr SimSeconds kMfdKeyLampsLongestGap        {6.0 / kTicksPerSecond};  // with the display controls
inline constexpr SimSeconds kPanelLongestGap              {6.0 / kTicksPerSecond};  // the poller's look at each panel
inline constexpr SimSeconds kMasterCautionLongestGap      = 1_sim_s;  // with the cockpit pass
inline constexpr SimSeconds kFlightDirectorLongestGap     = 1_sim_s;  // the host's, with the cockpit pass
inline constexpr SimSeconds kRouteValuesLongestGap        = 3_sim_s;  // with the slow outputs, every third second
inline constexpr SimSeconds kMinimumsAlertLongestGap      = 1_sim_s;  // with the flight pass
inline constexpr SimSeconds kAlertValuesLongestGap        = 1_sim_s;  // TCAS, the Mach window, the altitude alert
inline constexpr SimSeconds kHeldCrossTrackLongestGap     = 1_sim_s;  // the navigation display's, on the first slot
inline constexpr SimSeconds kApproachRunwayLongestGap     {5.0 / kTicksPerSecond};  // four times a second
inline constexpr SimSeconds kTerrainLookAheadLongestGap   = 1_sim_s;  // with the cockpit pass
inline constexpr SimSeconds kLimitsAndCabinLongestGap     {2.0 / kTicksPerSecond};  // every other frame at real time
inline constexpr SimSeconds kClimbOutPhasesLongestGap     = 1_sim_s;  // with the flight pass
inline constexpr SimSeconds kApuAutoStartLongestGap       = 1_sim_s;  // with the cockpit pass
inline constexpr SimSeconds kEngineStartsLongestGap       {5.0 / kTicksPerSecond};  // four times a second
inline constexpr SimSeconds kWeightsLongestGap            = 2_sim_s;  // every 36 ticks
inline constexpr SimSeconds kSystemValuesLongestGap       = 1_sim_s;  // the gear doors, with the first pass
inline constexpr SimSeconds kDisengageBarLongestGap       = 1_sim_s;  // with the cockpit pass
inline constexpr SimSeconds kCabinDoorsLongestGap         = 1_sim_s;  // with the cockpit pass
inline constexpr SimSeconds kFireAndFuelLampsLongestGap   = 1_sim_s;  // with the cockpit pass
inline constexpr SimSeconds kPerformanceRowLongestGap     = 1_sim_s;  // with the flight pass
inline constexpr SimSeconds kCalloutRearmLongestGap       = 1_sim_s;  // with the flight pass
inline constexpr SimSeconds kFuelControlsLongestGap       = 1_sim_s;  // with the flight pass
inline constexpr SimSeconds kProbeHeatLongestGap          = 1_sim_s;  // with the flight pass
// clang-format on

}  // namespace k40::deck
