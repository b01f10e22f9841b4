// The kit from which every panel is drawn. Sizes follow the box or radius given, so one kit serves all scales.
#pragma once

#include "support/artwork/buttons.h"
#include "support/artwork/knobs.h"
#include "support/artwork/plates.h"
