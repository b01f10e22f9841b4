#include "host/services/variable_store.h"

#include <cstdint>
#include <cstring>

#include "support/text.h"

namespace k40::sim {

// Some hundred names are looked up each tick, so this takes eight characters at a time.
std::size_t VariableStore::CaselessHash::operator()(std::string_view name) const {
  constexpr std::uint64_t kCaseBits = 0x2020202020202020;
  constexpr std::uint64_t kMixer = 0x9E3779B97F4A7C15;
  std::uint64_t hash = name.size();
  for (std::size_t at = 0; at < name.size(); at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, name.data() + at, std::min<std::size_t>(8, name.size() - at));
    hash = (hash ^ (word | kCaseBits)) * kMixer;
    hash ^= hash >> 32;
  }
  return hash;
}

bool VariableStore::CaselessEqual::operator()(std::string_view a, std::string_view b) const {
  return a == b || EqualsIgnoringCase(a, b);
}

double& VariableStore::Slot(std::string_view name) {
  const auto found = values_.find(name);
  return found != values_.end() ? found->second : values_[std::string(name)];
}

void VariableStore::Register(std::string_view name) { Get(name); }

void VariableStore::Unregister(std::string_view name) {
  const std::scoped_lock lock(lock_);
  values_.erase(std::string(name));
}

double VariableStore::Get(std::string_view name) {
  const std::scoped_lock lock(lock_);
  return Slot(name);
}

void VariableStore::Set(std::string_view name, double value) {
  const std::scoped_lock lock(lock_);
  Slot(name) = value;
}

void VariableStore::Publish(std::string_view name, const void* address) {
  const std::scoped_lock lock(lock_);
  published_[std::string(name)] = address;
}

const void* VariableStore::Find(std::string_view name) {
  const std::scoped_lock lock(lock_);
  const auto found = published_.find(name);
  return found == published_.end() ? nullptr : found->second;
}

bool VariableStore::Exists(std::string_view name) {
  const std::scoped_lock lock(lock_);
  return values_.contains(name);
}

std::map<std::string, double> VariableStore::All() {
  const std::scoped_lock lock(lock_);
  return {values_.begin(), values_.end()};
}

}  // namespace k40::sim
