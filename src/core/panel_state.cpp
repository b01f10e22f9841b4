/*
 * Both functions accept their arguments and return at once, without changing any state.
 */
#include "core/panel_state.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"  // PENDING

namespace k40::deck {

void PanelStateWrite(Side cdu, PanelSaveMode mode, const std::string& name) {
  // PENDING
}

void PanelStateLoad(bool report, const std::string& file_name) {
  // PENDING
}

}  // namespace k40::deck
