#pragma once

#include <array>
#include <optional>

// What the DISPATCH page plans to put aboard. Quantities are pounds, or passengers for the two cabins.
namespace k40::deck {

// The page's value boxes: the eight compartments, then the three totals.
enum class DispatchField {
  None = 0,
  LeftFuel,
  CenterFuel,
  RightFuel,
  Business,
  Economy,
  FwdCargo,
  BulkCargo,
  AftCargo,
  ZeroFuelWeight,
  Payload,
  TotalFuel,
};

inline constexpr double kPassengerLb = 190;
inline constexpr double kMainTankLb = 38433;
inline constexpr double kCenterTankLb = 155943;
inline constexpr double kAllTanksLb = 2 * kMainTankLb + kCenterTankLb;

// A tank, a cabin or a hold. It follows its slider until an exact quantity is entered.
class Compartment {
 public:
  constexpr Compartment(DispatchField field, int slider_zero, int slider_span)
      : field_(field), slider_zero_(slider_zero), slider_span_(slider_span), slider_(slider_zero) {}

  bool IsTank() const { return field_ <= DispatchField::RightFuel; }
  bool IsCabin() const { return field_ == DispatchField::Business || field_ == DispatchField::Economy; }
  double Capacity() const;
  double Quantity() const { return entry_.value_or(SliderFraction() * Capacity()); }
  double Fill() const { return Quantity() / Capacity(); }
  bool IsEmpty() const { return Quantity() <= 0; }
  bool IsFull() const { return Quantity() >= Capacity(); }

  // These keep the quantity within the capacity, and the slider follows.
  void Enter(double quantity);
  void Add(double quantity) { Enter(Quantity() + quantity); }
  bool IsEntered() const { return entry_.has_value(); }

  // Positions are the knob's x on the screen. It may stand a little beyond empty and full.
  int slider() const { return slider_; }
  int slider_zero() const { return slider_zero_; }
  int slider_full() const { return slider_zero_ + slider_span_; }
  double SliderFraction() const;
  void SlideTo(int x);

 private:
  DispatchField field_;
  int slider_zero_;
  int slider_span_;
  int slider_;
  std::optional<double> entry_;
};

struct LoadSheet {
  Compartment left_fuel{DispatchField::LeftFuel, 58, 38};
  Compartment center_fuel{DispatchField::CenterFuel, 145, 38};
  Compartment right_fuel{DispatchField::RightFuel, 233, 38};
  Compartment business_pax{DispatchField::Business, 81, 42};
  Compartment economy_pax{DispatchField::Economy, 189, 42};
  Compartment fwd_cargo{DispatchField::FwdCargo, 46, 44};
  Compartment bulk_cargo{DispatchField::BulkCargo, 119, 44};
  Compartment aft_cargo{DispatchField::AftCargo, 189, 44};

  DispatchField efb_dispatch_field = DispatchField::None;  // the box being typed into

  // Null for a total.
  Compartment* CompartmentOf(DispatchField field);
  std::array<Compartment*, 3> Holds() { return {&fwd_cargo, &bulk_cargo, &aft_cargo}; }

  double FuelWeight() const;
  double PayloadWeight() const;
  double AllSeatsWeight() const;
  double CargoCapacity() const;
  double MaxPayload() const { return AllSeatsWeight() + CargoCapacity(); }
};
inline LoadSheet load_sheet;

// The total weight above which the page warns, lb.
double DispatchWeightLimit();

}  // namespace k40::deck
