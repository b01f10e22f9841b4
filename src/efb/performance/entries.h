#pragma once

namespace k40::deck {

// Each moves efb_entry into the selected field of its page. A wind that makes no sense is dropped without a message.
void ParseEfbTakeoffEntry();
void ParseEfbLandingEntry();

}  // namespace k40::deck
