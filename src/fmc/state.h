#pragma once

// All the state of the flight management computer.
#include "common/flight_data.h"
#include "fmc/guidance_state.h"
#include "fmc/performance_state.h"
