// The tuning panel's selections and the audio panel's microphone.
#pragma once

#include "platform/variables.h"
#include "support/side.h"

namespace k40 {

// Written by the tuning pages, read by the server and the panels of the second module.
inline constexpr NamedVariable kAcpActiveMic = "ZX_ACP_ACTIVE_MIC";
inline constexpr PerSide<NamedVariable> kTcasAltitudes = {"zx_tcas_capt_alt", "zx_tcas_fo_alt"};
inline constexpr PerSide<NamedVariable> kTcasModes = {"zx_tcas_capt_mode", "zx_tcas_fo_mode"};
inline constexpr NamedVariable kTcp1PageIndex = "ZX_TCP1_PAGE_INDEX";

}  // namespace k40
