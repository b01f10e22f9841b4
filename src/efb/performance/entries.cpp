/*
 * Turns the text typed on the pad into numbers and stores them in the field selected on the
 * takeoff or landing page. The selected field decides how the text is read, and taking it empties
 * the shared entry. Weights are stored in pounds whatever the configured unit.
 */
#include "efb/performance/entries.h"

#include <utility>

#include "common/config.h"
#include "efb/state.h"
#include "support/text.h"
#include "support/units.h"

namespace k40::deck {
namespace {

double TakeNumber() { return LeadingNumber(std::exchange(efb.efb_entry, "")); }

// The pad stays up for the next field.
void Accept(double& field, double value) {
  field = value;
  efb.efb_keyboard_shown = true;
}

// By the factor that shows them, so that what was typed reads back as typed and the computation takes it unchanged.
double Pounds(double typed) { return UsesKilograms() ? typed / kKilogramsPerPound : typed; }

// A weight typed in thousands: 440 becomes 440000, while 100, 1000 and 440000 stay as they are.
double ExpandThousands(double weight) { return weight > 100 && weight < 1000 ? weight * 1000 : weight; }

// "270/15", or anything that reads as 0 for calm.
void TakeWind(double& direction, double& speed) {
  constexpr size_t kSlashAt = 3;
  constexpr size_t kLongestWind = 6;
  // The entry is emptied before the checks, so a rejected wind is gone from the pad as well, and
  // both stored values stay.
  const std::string entry = std::exchange(efb.efb_entry, "");
  if (entry.size() > kLongestWind) return;
  // 270/15 has its slash at index 3 and gives 270 and 15. A bare 0 gives 0 and 0, and a bare 270
  // is turned away.
  const bool is_pair = Slice(entry, kSlashAt, 1) == "/";
  if (!is_pair && LeadingInt(entry) != 0) return;
  const double degrees = is_pair ? LeadingNumber(entry) : 0;
  const double knots = is_pair ? LeadingNumber(Slice(entry, kSlashAt + 1)) : 0;
  if (degrees < 0 || degrees > 360 || knots < 0) return;
  Accept(direction, degrees);
  Accept(speed, knots);
}

}  // namespace

void ParseEfbTakeoffEntry() {
  // Without this, a commit with nothing typed would overwrite the stored value with whatever empty
  // text reads as.
  if (efb.efb_entry.empty()) return;
  EfbTakeoff& takeoff = efb_takeoff;
  switch (efb.efb_entry_field) {
    case EfbField::Wind: return TakeWind(takeoff.efb_to_wind_dir, takeoff.efb_to_wind_speed);
    case EfbField::Oat: return Accept(takeoff.efb_to_oat, TakeNumber());
    case EfbField::Qnh: return Accept(takeoff.efb_to_qnh, TakeNumber());
    case EfbField::TakeoffWeight: return Accept(takeoff.efb_to_weight, Pounds(ExpandThousands(TakeNumber())));
    case EfbField::Cg: takeoff.efb_to_cg = TakeNumber(); return;
    default: return;
  }
}

void ParseEfbLandingEntry() {
  if (efb.efb_entry.empty()) return;
  EfbLanding& landing = efb_landing;
  switch (efb.efb_entry_field) {
    case EfbField::Wind: return TakeWind(landing.efb_ldg_wind_dir, landing.efb_ldg_wind_speed);
    case EfbField::Oat: return Accept(landing.efb_ldg_oat, TakeNumber());
    case EfbField::Qnh: return Accept(landing.efb_ldg_qnh, TakeNumber());
    case EfbField::LandingWeight: return Accept(landing.efb_ldg_weight, Pounds(TakeNumber()));
    case EfbField::VrefAdd:
      landing.efb_ldg_vref_add = LeadingInt(std::exchange(efb.efb_entry, ""));
      efb.efb_entry_field = EfbField::None;
      return;
    default: return;
  }
}

}  // namespace k40::deck
