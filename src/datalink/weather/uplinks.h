#pragma once

#include "support/side.h"

namespace k40::deck {

// The SEND keys. Each uses up the request that this side has entered, and shows that side the answer. A network's
// answer comes some frames later, or never.
void UplinkActiveSkyWeather(Side side);
void UplinkVatsimMetar(Side side);
void UplinkIvaoMetarTaf(Side side);
void UplinkVatsimAtis(Side side);
void UplinkIvaoAtis(Side side);

}  // namespace k40::deck
