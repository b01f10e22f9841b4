#pragma once

// Airways on the RTE page. An airway is first read into the waypoint candidates; its legs are inserted once the
// exit fix is known. Until then a "THEN" leg holds its place. The caller finishes the edit.

#include <string>

namespace k40::deck {

// Reads `airway` for row `segment`, joined at modified leg `join_leg`, and sets airway_entry_index. If that leg is
// an open airway, it is first closed where the two cross. False if the airway is unknown or misses the fix.
bool InsertAirway(int segment, int join_leg, std::string airway);

// Reads the first airway into the candidates, joined at `entry_fix`. Returns the number of the last of its fixes
// that the second airway shares, or 0.
int FindAirwayJunction(const std::string& first, const std::string& second, const std::string& entry_fix);

// Inserts the fixes after airway_entry_index, up to airway_exit_index, from leg `index` on.
void InsertAirwayLegs(int index);

// If the row's TO fix lies on the airway just read, reaches it by that airway.
bool PickPendingCandidate(int segment);

// Inserts the "THEN" leg of an airway that has no exit fix yet.
void EditAirwaySegment(int index, const std::string& airway);

}  // namespace k40::deck
