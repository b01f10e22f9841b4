/*
 * Gives each compartment its capacity and keeps its slider and quantity in step. An entered
 * quantity takes precedence over the slider until the slider is moved. The sheet's totals are
 * summed from the compartments at each call, so no stored total can go stale.
 */
#include "efb/dispatch/load_sheet.h"

#include <algorithm>

#include "core/state.h"
#include "support/numbers.h"

namespace k40::deck {
namespace {

constexpr double kBulkHoldLb = 2735;

struct CabinLayout {
  double business_seats;
  double economy_seats;
  double fwd_hold_lb;
  double aft_hold_lb;
};

CabinLayout VariantLayout() {
  switch (AircraftVariant()) {
    case Variant::Dash9: return {30, 255, 32005, 25655};
    case Variant::Dash10: return {32, 298, 31460, 25740};
    default: return {28, 198, 22906, 18534};
  }
}

}  // namespace

double Compartment::Capacity() const {
  switch (field_) {
    case DispatchField::CenterFuel: return kCenterTankLb;
    case DispatchField::Business: return VariantLayout().business_seats;
    case DispatchField::Economy: return VariantLayout().economy_seats;
    case DispatchField::FwdCargo: return VariantLayout().fwd_hold_lb;
    case DispatchField::BulkCargo: return kBulkHoldLb;
    case DispatchField::AftCargo: return VariantLayout().aft_hold_lb;
    // Both main tanks come here.
    default: return kMainTankLb;
  }
}

// Zero or less empties the compartment, and too much fills it. The entry is set first because Fill
// reads it. A half-full centre tank puts the knob at 145 + 19 = 164. One pixel there is about
// 4,100 lb, so the knob alone could not hold an exact quantity.
void Compartment::Enter(double quantity) {
  entry_ = quantity > 0 ? std::min(quantity, Capacity()) : 0;
  slider_ = Truncate(Fill() * slider_span_ + slider_zero_);
}

// The clamp is needed because the knob may stand beyond either end.
double Compartment::SliderFraction() const {
  return std::clamp(static_cast<double>(slider_ - slider_zero_) / slider_span_, 0.0, 1.0);
}

void Compartment::SlideTo(int x) {
  slider_ = x;
  // Without this, Quantity would go on returning the old entry.
  entry_.reset();
}

Compartment* LoadSheet::CompartmentOf(DispatchField field) {
  switch (field) {
    case DispatchField::LeftFuel: return &left_fuel;
    case DispatchField::CenterFuel: return &center_fuel;
    case DispatchField::RightFuel: return &right_fuel;
    case DispatchField::Business: return &business_pax;
    case DispatchField::Economy: return &economy_pax;
    case DispatchField::FwdCargo: return &fwd_cargo;
    case DispatchField::BulkCargo: return &bulk_cargo;
    case DispatchField::AftCargo: return &aft_cargo;
    // None gives null too, so callers must test the result.
    default: return nullptr;
  }
}

double LoadSheet::FuelWeight() const { return left_fuel.Quantity() + center_fuel.Quantity() + right_fuel.Quantity(); }

double LoadSheet::PayloadWeight() const {
  const double cargo = fwd_cargo.Quantity() + bulk_cargo.Quantity() + aft_cargo.Quantity();
  // Cabins count people, so only they are multiplied by the passenger weight.
  return cargo + kPassengerLb * (business_pax.Quantity() + economy_pax.Quantity());
}

double LoadSheet::AllSeatsWeight() const { return kPassengerLb * (business_pax.Capacity() + economy_pax.Capacity()); }

double LoadSheet::CargoCapacity() const { return fwd_cargo.Capacity() + bulk_cargo.Capacity() + aft_cargo.Capacity(); }

double DispatchWeightLimit() { return AircraftVariant() == Variant::Dash8 ? 503500 : 560500; }

}  // namespace k40::deck
