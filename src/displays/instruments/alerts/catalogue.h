#pragma once

#include <array>
#include <span>
#include <string_view>

namespace k40::deck {

enum class AlertLevel { Warning, Caution, Advisory, Memo };

// What is heard when a message is added.
enum class AlertAural { OfItsLevel, Silent, AutopilotWailer, FireBell };

struct CrewAlert {
  AlertLevel level;
  std::string_view text;
  bool (*arises)();
  bool (*ends)() = nullptr;                       // null: as soon as it no longer arises
  std::array<std::string_view, 3> replaced_by{};  // while one of these stands, the message is kept out and taken out
  AlertAural aural = AlertAural::OfItsLevel;
  void (*on_end)() = nullptr;  // runs on every pass on which the message could be removed
};

// Every message, in the order in which they are offered.
std::span<const CrewAlert> CrewAlertCatalogue();

}  // namespace k40::deck
