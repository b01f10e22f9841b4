/*
 * Applies typed values, percentages and arrow touches to the load sheet. A single compartment is
 * changed directly, while a total is spread over several by DistributePayload, DistributeFuel or
 * the step functions. All of them end in Compartment::Enter, which enforces the capacities, so the
 * code here may pass it too much or a negative amount.
 */
#include "efb/dispatch/loading.h"

#include <algorithm>
#include <cmath>

#include "common/config.h"
#include "common/flight_data.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::deck {
namespace {

constexpr double kHeldStepLb = 100;
constexpr double kHeldLongerStepLb = 500;

double PoundsPerUnit() { return UsesKilograms() ? kPoundsPerTypedKilogram : 1; }

// A tap moves one displayed unit, a kilogram or a pound, but the held steps are in pounds
// whichever unit is shown.
double WeightStep(EfbTouch mode) {
  if (mode == EfbTouch::Held) return kHeldStepLb;
  return mode == EfbTouch::HeldLonger ? kHeldLongerStepLb : PoundsPerUnit();
}

double PassengerStep(int way, EfbTouch mode) {
  if (mode == EfbTouch::Held) return way < 0 ? 2 : 5;
  if (mode == EfbTouch::HeldLonger) return way < 0 ? 5 : 2;
  return 1;
}

void DismissLoadAgent() { efb_dispatch.get_pax_flag = LoadAgentState::Idle; }

// Seats and holds alike are filled to the lowest whole percentage that carries the target.
void SpreadPayload(double target_lb) {
  // With a maximum payload of 87,115 lb, a target of 43,000 needs 49.4 percent and so gets 50. The
  // search stops at 100 for a target beyond the maximum.
  int percent = 0;
  while (percent < 100 && percent / 100.0 * load_sheet.MaxPayload() < target_lb) ++percent;
  DistributePayload(target_lb, percent / 100.0, percent / 100.0);
}

void SpreadPayloadShare(double share) { DistributePayload(share * load_sheet.MaxPayload(), share, share); }

// Cargo leaves the fullest hold; passengers leave once the holds are empty.
void DecreaseDispatchLoad(EfbTouch mode) {
  // Compares fractions, not pounds: 2,000 lb in the 2,735 lb bulk hold counts as fuller than
  // 10,000 lb in a forward hold of 22,906. If the fullest is empty, all are.
  Compartment& fullest = *std::ranges::max(load_sheet.Holds(), {}, &Compartment::Fill);
  if (fullest.IsEmpty()) {
    (load_sheet.economy_pax.IsEmpty() ? load_sheet.business_pax : load_sheet.economy_pax).Add(-1);
  } else {
    fullest.Add(-WeightStep(mode));
  }
  DismissLoadAgent();
}

// Cargo goes into the emptiest hold; once all are full, a passenger takes the place of as much cargo.
void IncreaseDispatchLoad(EfbTouch mode) {
  Compartment& emptiest = *std::ranges::min(load_sheet.Holds(), {}, &Compartment::Fill);
  Compartment& cabin = load_sheet.economy_pax.IsFull() ? load_sheet.business_pax : load_sheet.economy_pax;
  if (emptiest.IsFull() && !cabin.IsFull()) {
    cabin.Add(1);
    // The passenger adds what the cargo loses, so the payload grows only by the step below. Among
    // equally full holds min returns the first, which is this one, so that step finds room.
    load_sheet.fwd_cargo.Add(-kPassengerLb);
  }
  emptiest.Add(WeightStep(mode));
  DismissLoadAgent();
}

// The centre tank is the first to drain and the last to fill, and uneven main tanks are brought together.
void StepTotalFuel(double step_lb) {
  Compartment& left = load_sheet.left_fuel;
  Compartment& right = load_sheet.right_fuel;
  // Fuel is taken from the centre until it is empty, and added there only once both mains are
  // full.
  const bool is_centre_step = step_lb < 0 ? !load_sheet.center_fuel.IsEmpty() : left.IsFull() && right.IsFull();
  if (is_centre_step) return load_sheet.center_fuel.Add(step_lb);

  // Positive when the left tank is ahead in the direction of the step. With 10,000 lb left and
  // 9,000 right, adding goes to the right only and draining to the left only. Equal tanks both
  // move.
  const double left_lead = (left.Quantity() - right.Quantity()) * step_lb;
  if (left_lead <= 0) left.Add(step_lb);
  if (left_lead >= 0) right.Add(step_lb);
}

}  // namespace

void EndDispatchEntry() {
  efb.efb_entry.clear();
  load_sheet.efb_dispatch_field = DispatchField::None;
}

void ApplyDispatchEntry() {
  const DispatchField field = load_sheet.efb_dispatch_field;
  const double typed = LeadingNumber(efb.efb_entry);
  const double pounds = typed * PoundsPerUnit();
  if (Compartment* compartment = load_sheet.CompartmentOf(field)) {
    // A cabin's number is a head count, so it skips the weight conversion.
    compartment->Enter(compartment->IsCabin() ? typed : pounds);
    if (!compartment->IsTank()) DismissLoadAgent();
  } else if (field == DispatchField::ZeroFuelWeight) {
    SpreadPayload(pounds - flight.empty_weight);
  } else if (field == DispatchField::Payload) {
    SpreadPayload(pounds);
  } else if (field == DispatchField::TotalFuel) {
    DistributeFuel(pounds);
  }
  EndDispatchEntry();
}

void ApplyDispatchPercentage() {
  const DispatchField field = load_sheet.efb_dispatch_field;
  // None would otherwise reach the last branch and set the fuel.
  if (field == DispatchField::None) return;

  const double share = std::clamp(LeadingNumber(efb.efb_entry) / 100, 0.0, 1.0);
  if (Compartment* compartment = load_sheet.CompartmentOf(field)) {
    compartment->Enter(share * compartment->Capacity());
  } else if (field == DispatchField::ZeroFuelWeight) {
    // The percentage is of the full zero fuel weight. With 300,000 lb empty and 100,000 of payload
    // at most, 90 percent means 360,000, thus 60,000 of payload, a share of 0.6. Percentages below
    // the empty weight give no payload.
    const double payload_lb = share * (flight.empty_weight + load_sheet.MaxPayload()) - flight.empty_weight;
    SpreadPayloadShare(std::max(payload_lb, 0.0) / load_sheet.MaxPayload());
  } else if (field == DispatchField::Payload) {
    SpreadPayloadShare(share);
  } else {
    DistributeFuel(share * kAllTanksLb);
  }
  EndDispatchEntry();
}

void StepDispatchField(DispatchField field, int way, EfbTouch mode) {
  const bool was_selected = field == load_sheet.efb_dispatch_field;
  if (was_selected) EndDispatchEntry();

  if (Compartment* compartment = load_sheet.CompartmentOf(field)) {
    // If the box being typed into still follows its slider, the touch only drops the typing.
    if (was_selected && !compartment->IsEntered()) return;
    compartment->Add(way * (compartment->IsCabin() ? PassengerStep(way, mode) : WeightStep(mode)));
    if (!compartment->IsTank()) DismissLoadAgent();
  } else if (field == DispatchField::TotalFuel) {
    StepTotalFuel(way * WeightStep(mode));
  } else if (!was_selected) {
    way < 0 ? DecreaseDispatchLoad(mode) : IncreaseDispatchLoad(mode);
  }
}

// Each pass lowers left_lb by what was really loaded. With 28 and 198 seats, 43,000 lb and shares
// of 0.5 board 14 and 99 passengers, leaving 21,530 lb for the holds.
void DistributePayload(double target_lb, double pax_share, double cargo_share) {
  double left_lb = target_lb;
  for (Compartment* cabin : {&load_sheet.business_pax, &load_sheet.economy_pax}) {
    // Truncated to whole passengers; the weight this leaves over goes to cargo.
    cabin->Enter(std::trunc(std::min(cabin->Capacity() * pax_share, left_lb / kPassengerLb)));
    left_lb -= cabin->Quantity() * kPassengerLb;
  }
  for (Compartment* hold : load_sheet.Holds()) {
    hold->Enter(std::min(hold->Capacity() * cargo_share, left_lb));
    left_lb -= hold->Quantity();
  }
  // Places what the shares left over. Add stops at the capacity, so the difference is measured,
  // and what fits in no hold is dropped.
  for (Compartment* hold : {&load_sheet.aft_cargo, &load_sheet.fwd_cargo, &load_sheet.bulk_cargo}) {
    const double before_lb = hold->Quantity();
    hold->Add(left_lb);
    left_lb -= hold->Quantity() - before_lb;
  }
  DismissLoadAgent();
}

// Relies on Enter's limits: 100,000 lb puts 38,433 in each main and 23,134 in the centre, while
// 60,000 makes the centre negative, which becomes 0.
void DistributeFuel(double total_lb) {
  load_sheet.left_fuel.Enter(total_lb / 2);
  load_sheet.right_fuel.Enter(total_lb / 2);
  load_sheet.center_fuel.Enter(total_lb - 2 * kMainTankLb);
}

}  // namespace k40::deck
