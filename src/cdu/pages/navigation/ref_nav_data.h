#pragma once

namespace k40::deck {

// Makes a waypoint candidate (from 1) the record that REF NAV DATA shows.
void SelectNavdataRecord(int candidate);

}  // namespace k40::deck
