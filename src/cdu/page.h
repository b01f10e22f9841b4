#pragma once

// What every page file needs. docs/cdu.md tells how a page is written.

#include "cdu/pages/pages.h"
#include "cdu/state.h"
#include "cdu/toolkit/actions.h"
#include "cdu/toolkit/entries.h"
#include "cdu/toolkit/formats.h"
#include "cdu/toolkit/screen.h"
#include "common/config.h"
#include "fmc/state.h"
#include "route/state.h"
#include "support/numbers.h"
#include "support/text.h"
