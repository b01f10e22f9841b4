#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace k40::deck {

struct ConfigKey {
  std::string_view name;
  std::function<void(const std::string& value)> read;
  std::function<std::optional<std::string>()> changed_value{};  // nothing while there is no change to save
};

// The keys that a save writes, in the order of the file.
std::span<const ConfigKey> SavedConfigKeys();

// The keys that are only ever set by editing the file.
std::span<const ConfigKey> HandSetConfigKeys();

}  // namespace k40::deck
