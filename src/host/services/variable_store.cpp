#include "host/services/variable_store.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include "support/text.h"

namespace k40::sim {
namespace {

constexpr std::size_t kFirstCapacity = 1024;

bool SameName(std::string_view a, std::string_view b) { return a == b || EqualsIgnoringCase(a, b); }

}  // namespace

// Eight characters at a time; never 0, which marks a free entry.
std::size_t VariableStore::CaselessHash::operator()(std::string_view name) const {
  constexpr std::uint64_t kCaseBits = 0x2020202020202020;
  constexpr std::uint64_t kMixer = 0x9E3779B97F4A7C15;
  const auto mix = [](std::uint64_t hash, std::uint64_t word) {
    hash = (hash ^ (word | kCaseBits)) * kMixer;
    return hash ^ (hash >> 32);
  };
  std::uint64_t hash = name.size();
  std::size_t at = 0;
  for (; at + 8 <= name.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, name.data() + at, 8);
    hash = mix(hash, word);
  }
  if (at < name.size()) {
    std::uint64_t word = 0;
    for (std::size_t shift = 0; at < name.size(); ++at, shift += 8) {
      word |= std::uint64_t{static_cast<unsigned char>(name[at])} << shift;
    }
    hash = mix(hash, word);
  }
  return hash | 1;
}

void VariableStore::SpinLock::lock() {
  for (int spins = 1; held_.exchange(true, std::memory_order_acquire);) {
    while (held_.load(std::memory_order_relaxed)) {
      if (spins++ % 64 == 0) std::this_thread::yield();
    }
  }
}

bool VariableStore::CaselessEqual::operator()(std::string_view a, std::string_view b) const { return SameName(a, b); }

VariableStore::VariableStore() : entries_(kFirstCapacity) {}

double* VariableStore::Lookup(std::string_view name, std::uint64_t hash) {
  if (name.size() > kInlineName) {
    const auto found = long_names_.find(name);
    return found == long_names_.end() ? nullptr : &found->second;
  }
  const std::size_t mask = entries_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    Entry& entry = entries_[at];
    if (entry.hash == 0) return nullptr;
    if (entry.hash == hash && SameName(entry.Name(), name)) return &entry.value;
  }
}

void VariableStore::Insert(const Entry& entry) {
  const std::size_t mask = entries_.size() - 1;
  std::size_t at = entry.hash & mask;
  while (entries_[at].hash != 0) at = (at + 1) & mask;
  entries_[at] = entry;
  ++used_;
}

// Moves back each later entry of the run that may stand in the freed place, so that no search stops short of it.
void VariableStore::Erase(std::size_t at) {
  const std::size_t mask = entries_.size() - 1;
  for (std::size_t next = (at + 1) & mask; entries_[next].hash != 0; next = (next + 1) & mask) {
    const std::size_t home = entries_[next].hash & mask;
    const bool may_move = next > at ? (home <= at || home > next) : (home <= at && home > next);
    if (may_move) {
      entries_[at] = entries_[next];
      at = next;
    }
  }
  entries_[at] = Entry{};
  --used_;
}

// The first use of a name creates it, spelt as it was then.
double& VariableStore::Slot(std::string_view name) {
  const std::uint64_t hash = CaselessHash{}(name);
  if (double* value = Lookup(name, hash)) return *value;
  if (name.size() > kInlineName) return long_names_[std::string(name)];
  if (2 * (used_ + 1) > entries_.size()) {
    std::vector<Entry> old(2 * entries_.size());
    old.swap(entries_);
    used_ = 0;
    for (const Entry& entry : old) {
      if (entry.hash != 0) Insert(entry);
    }
  }
  Entry entry{.hash = hash, .length = static_cast<std::uint8_t>(name.size())};
  std::ranges::copy(name, entry.name);
  Insert(entry);
  return *Lookup(name, hash);
}

void VariableStore::Register(std::string_view name) { Get(name); }

void VariableStore::Unregister(std::string_view name) {
  const std::scoped_lock lock(lock_);
  if (name.size() > kInlineName) {
    long_names_.erase(std::string(name));
    return;
  }
  const std::uint64_t hash = CaselessHash{}(name);
  const std::size_t mask = entries_.size() - 1;
  for (std::size_t at = hash & mask; entries_[at].hash != 0; at = (at + 1) & mask) {
    if (entries_[at].hash == hash && SameName(entries_[at].Name(), name)) return Erase(at);
  }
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
  return Lookup(name, CaselessHash{}(name)) != nullptr;
}

std::map<std::string, double> VariableStore::All() {
  const std::scoped_lock lock(lock_);
  std::map<std::string, double> all(long_names_.begin(), long_names_.end());
  for (const Entry& entry : entries_) {
    if (entry.hash != 0) all.emplace(entry.Name(), entry.value);
  }
  return all;
}

}  // namespace k40::sim
