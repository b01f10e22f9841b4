// The glareshield's and the forward panel's controls: the cockpit sets them, the controls act on them and light their
// lamps, and the server registers them.
#pragma once

#include "platform/variables.h"
#include "support/side.h"

namespace k40 {

// Display select: the keys beside the CDUs and the MFD keys, with their lamps.
inline constexpr PerSide<NamedVariable> kFmcCduButtons = {"ZX_FMC_L_CDU_Button", "ZX_FMC_R_CDU_Button"};
// The left name comes first in each pair, as PerSide is filled left, then right. Swapped names
// would still compile, but each pilot's key would then act for the other side.
inline constexpr PerSide<NamedVariable> kFmcChecklistButtons = {"ZX_FMC_L_CHKL_Button", "ZX_FMC_R_CHKL_Button"};
inline constexpr PerSide<NamedVariable> kFmcCommButtons = {"ZX_FMC_L_COMM_Button", "ZX_FMC_R_COMM_Button"};
inline constexpr PerSide<NamedVariable> kFmcInfoButtons = {"ZX_FMC_L_INFO_Button", "ZX_FMC_R_INFO_Button"};
inline constexpr PerSide<NamedVariable> kFmcNdButtons = {"ZX_FMC_L_ND_Button", "ZX_FMC_R_ND_Button"};
inline constexpr PerSide<NamedVariable> kFmcSysButtons = {"ZX_FMC_L_SYS_Button", "ZX_FMC_R_SYS_Button"};
// The names from here on differ from the FMC ones above only in their prefix, and both sets have
// the same type, so the compiler can't catch one used for the other.
inline constexpr PerSide<NamedVariable> kCduButtons = {"ZX_MCP_L_CDU_Button", "ZX_MCP_R_CDU_Button"};
inline constexpr PerSide<NamedVariable> kChecklistButtons = {"ZX_MCP_L_CHKL_Button", "ZX_MCP_R_CHKL_Button"};
inline constexpr PerSide<NamedVariable> kCommButtons = {"ZX_MCP_L_COMM_Button", "ZX_MCP_R_COMM_Button"};
// EICAS and ENG have no FMC counterpart above, so code that walks both sets in parallel must leave
// these two pairs out.
inline constexpr PerSide<NamedVariable> kEicasKeys = {"ZX_MCP_L_EICAS_Button", "ZX_MCP_R_EICAS_Button"};
inline constexpr PerSide<NamedVariable> kEngKeys = {"ZX_MCP_L_ENG_Button", "ZX_MCP_R_ENG_Button"};
inline constexpr PerSide<NamedVariable> kInfoButtons = {"ZX_MCP_L_INFO_Button", "ZX_MCP_R_INFO_Button"};
// The first L or R is the side of the panel, the second the key on it: ZX_MCP_L_MFD_R_Button is
// the right key of the left side.
inline constexpr NamedVariable kLeftMfdLeftButton = "ZX_MCP_L_MFD_L_Button";
inline constexpr NamedVariable kLeftMfdLeftGreen = "ZX_MCP_L_MFD_L_GREEN";
inline constexpr NamedVariable kLeftMfdRightButton = "ZX_MCP_L_MFD_R_Button";
inline constexpr NamedVariable kLeftMfdRightGreen = "ZX_MCP_L_MFD_R_GREEN";
inline constexpr PerSide<NamedVariable> kNdButtons = {"ZX_MCP_L_ND_Button", "ZX_MCP_R_ND_Button"};
inline constexpr PerSide<NamedVariable> kSysButtons = {"ZX_MCP_L_SYS_Button", "ZX_MCP_R_SYS_Button"};
inline constexpr NamedVariable kRightMfdLeftButton = "ZX_MCP_R_MFD_L_Button";
inline constexpr NamedVariable kRightMfdLeftGreen = "ZX_MCP_R_MFD_L_GREEN";
inline constexpr NamedVariable kRightMfdRightButton = "ZX_MCP_R_MFD_R_Button";
inline constexpr NamedVariable kRightMfdRightGreen = "ZX_MCP_R_MFD_R_GREEN";

// Master warning and caution.
inline constexpr NamedVariable kMasterCautionLamp = "ZX_MCP_Annun_CAUT";
inline constexpr NamedVariable kMasterWarningLamp = "ZX_MCP_Annun_WARN";
// The caution has a lamp name for each side and the warning a single one, so code that drives the
// caution lamp must name both.
inline constexpr NamedVariable kMasterCautionLampRight = "ZX_MCP_AnnunR_CAUT";
inline constexpr PerSide<NamedVariable> kWarningButtons = {"ZX_MCP_L_WARNING_Button", "ZX_MCP_R_WARNING_Button"};

// EFIS controls.
inline constexpr PerSide<NamedVariable> kBaroUnitKnobs = {"ZX_MCP_L_BAROSET_Knob", "ZX_MCP_R_BAROSET_Knob"};
// Two buttons, but one state: Glareshield::baro_std_on serves both pilots, while the units are
// kept for each side in Efis::baroset_units.
inline constexpr PerSide<NamedVariable> kBaroStdButtons = {"ZX_MCP_L_BRST_STD_Button", "ZX_MCP_R_BRST_STD_Button"};
inline constexpr PerSide<NamedVariable> kFpvKeys = {"ZX_MCP_L_FPV_Button", "ZX_MCP_R_FPV_Button"};
inline constexpr PerSide<NamedVariable> kMetresKeys = {"ZX_MCP_L_MTRS_Button", "ZX_MCP_R_MTRS_Button"};
inline constexpr PerSide<NamedVariable> kNdMapKnobs = {"ZX_MCP_L_NDMAP_Knob", "ZX_MCP_R_NDMAP_Knob"};
inline constexpr PerSide<NamedVariable> kRadioBaroKnobs = {"ZX_MCP_L_RADIO_BARO_Knob", "ZX_MCP_R_RADIO_BARO_Knob"};
// Efis::rng_knob is an index into the twelve entries of kNdRangesNm, so it must stay within 0 to
// 11. It starts at 4, which is 10 nm; one step up is 5, or 20 nm.
inline constexpr PerSide<NamedVariable> kRangeKnobs = {"ZX_MCP_L_RANGE_Knob", "ZX_MCP_R_RANGE_Knob"};
inline constexpr PerSide<NamedVariable> kRangeCentreButtons = {"ZX_MCP_L_RNG_CTR_Button", "ZX_MCP_R_RNG_CTR_Button"};

// The forward panel and the pedestal.
inline constexpr NamedVariable kMainPfdMfdLeftSwitch = "ZX_MAIN_PFD_MFD_L_Switch";
// Minus and plus are two directions of one setting, not a left and right pair, hence no PerSide.
inline constexpr NamedVariable kMainStandbyPfdMinusButton = "ZX_MAIN_SPFD_NEG_Button";
inline constexpr NamedVariable kMainStandbyPfdPlusButton = "ZX_MAIN_SPFD_POS_Button";

}  // namespace k40
