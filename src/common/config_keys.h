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
  // Null for a key that takes any value. A value outside what the key's use allows is not read, and a save keeps its
  // line as it stands.
  std::function<bool(const std::string& value)> accepts{};
  // What naming the key in the file does whatever its value, taken or not.
  std::function<void()> named{};

  bool Accepts(const std::string& value) const { return !accepts || accepts(value); }
};

// The keys that a save writes, in the order of the file.
std::span<const ConfigKey> SavedConfigKeys();
// One of them, by its exact name.
const ConfigKey& SavedConfigKey(std::string_view name);

// The keys that are only ever set by editing the file.
std::span<const ConfigKey> HandSetConfigKeys();

}  // namespace k40::deck
