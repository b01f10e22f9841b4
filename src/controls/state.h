// Everything that the switches and the systems keep. Where one topic is enough, include that topic alone.
#pragma once

#include "controls/state/annunciators.h"
#include "controls/state/autoflight.h"
#include "controls/state/cabin.h"
#include "controls/state/efis.h"
#include "controls/state/electrical.h"
#include "controls/state/engines.h"
#include "controls/state/flight_phase.h"
#include "controls/state/hydraulics.h"
#include "controls/state/radios.h"
#include "controls/state/selector.h"
#include "controls/state/sounds.h"
