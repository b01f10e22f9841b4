#pragma once

// From procedure items to legs of the modified route. Each insertion replaces the procedure chosen before.

namespace k40::deck {

// The caller finishes the edit.
void InsertDepartureProcedure();

void BuildStarItems();

// The caller finishes the edit.
void InsertArrivalProcedure();

// Finishes the edit itself.
void InsertApproachProcedure();

// After an entry on the RTE page: drops the "THEN" legs, and places the departure's legs that end at no fix anew.
void RepositionCodedLegs();

}  // namespace k40::deck
