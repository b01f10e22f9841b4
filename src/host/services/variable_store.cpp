/*
 * Keeps named numbers, and addresses published by name, for the modules. A name leads through
 * Lookup, or through Index, which also creates it, to a place in `values_`; the number from Check
 * then lets Read and Write reach that place without the name. The private helpers take no lock
 * themselves, so the public calls hold `lock_` around them.
 */
#include "host/services/variable_store.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include "support/text.h"

namespace k40::sim {
namespace {

// Must be a power of two, since Lookup and Insert mask a hash to find its place; doubling keeps it
// one.
constexpr std::size_t kFirstCapacity = 1024;

bool SameName(std::string_view a, std::string_view b) { return a == b || EqualsIgnoringCase(a, b); }

}  // namespace

// Eight characters at a time; never 0, which marks a free entry.
std::size_t VariableStore::CaselessHash::operator()(std::string_view name) const {
  // Setting this bit in each byte makes 'A' (0x41) and 'a' (0x61) alike. It also merges '@' with
  // '`', so an equal hash still needs SameName.
  constexpr std::uint64_t kCaseBits = 0x2020202020202020;
  constexpr std::uint64_t kMixer = 0x9E3779B97F4A7C15;
  const auto mix = [](std::uint64_t hash, std::uint64_t word) {
    hash = (hash ^ (word | kCaseBits)) * kMixer;
    // Multiplication carries only upward, so the high half is folded down into the bits that the
    // table's mask keeps.
    return hash ^ (hash >> 32);
  };
  // The length tells "ab" from "ab ": the case bits turn the zero padding of the last word into
  // spaces.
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
    // Waits by reading only, and tries the exchange again once the lock looks free, so that
    // waiters don't fight over the cache line.
    while (held_.load(std::memory_order_relaxed)) {
      if (spins++ % 64 == 0) std::this_thread::yield();
    }
  }
}

bool VariableStore::CaselessEqual::operator()(std::string_view a, std::string_view b) const { return SameName(a, b); }

VariableStore::VariableStore() : serial_(NumberAHost()), entries_(kFirstCapacity) {}

const std::uint32_t* VariableStore::Lookup(std::string_view name, std::uint64_t hash) const {
  if (name.size() > kInlineName) {
    const auto found = long_names_.find(name);
    return found == long_names_.end() ? nullptr : &found->second;
  }
  const std::size_t mask = entries_.size() - 1;
  // Ends because at least half of the entries are free.
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Entry& entry = entries_[at];
    if (entry.hash == 0) return nullptr;
    if (entry.hash == hash && SameName(entry.Name(), name)) return &entry.index;
  }
}

// The caller makes sure that the name is absent and that a free entry remains.
void VariableStore::Insert(const Entry& entry) {
  const std::size_t mask = entries_.size() - 1;
  std::size_t at = entry.hash & mask;
  while (entries_[at].hash != 0) at = (at + 1) & mask;
  entries_[at] = entry;
  ++used_;
}

// The first use of a name creates it, spelt as it was then.
std::uint32_t VariableStore::Index(std::string_view name) {
  const std::uint64_t hash = CaselessHash{}(name);
  if (const std::uint32_t* index = Lookup(name, hash)) return *index;
  const auto index = static_cast<std::uint32_t>(values_.size());
  values_.emplace_back();
  if (name.size() > kInlineName) {
    long_names_.emplace(name, index);
    return index;
  }
  // With 1024 entries the 512th name still fits, and the 513th doubles the table. Every entry is
  // then placed anew, as the wider mask changes where it belongs.
  if (2 * (used_ + 1) > entries_.size()) {
    std::vector<Entry> old(2 * entries_.size());
    old.swap(entries_);
    used_ = 0;
    for (const Entry& entry : old) {
      if (entry.hash != 0) Insert(entry);
    }
  }
  Entry entry{.hash = hash, .index = index, .length = static_cast<std::uint8_t>(name.size())};
  std::ranges::copy(name, entry.name);
  Insert(entry);
  return index;
}

// The reference holds only until `values_` next grows, so it is used up under the same lock.
double& VariableStore::InUse(std::uint32_t index) {
  Value& value = values_[index];
  value.in_use = true;
  return value.value;
}

void VariableStore::Register(std::string_view name) { Get(name); }

void VariableStore::Unregister(std::string_view name) {
  const std::scoped_lock lock(lock_);
  std::uint32_t* index = Lookup(name, CaselessHash{}(name));
  if (index == nullptr) return;
  // The old place stays, marked, so that old numbers are refused; it is never given to another
  // name.
  values_[*index].given_up = true;
  *index = static_cast<std::uint32_t>(values_.size());
  values_.push_back({.value = 0, .in_use = false});
}

double VariableStore::Get(std::string_view name) {
  const std::scoped_lock lock(lock_);
  return InUse(Index(name));
}

void VariableStore::Set(std::string_view name, double value) {
  const std::scoped_lock lock(lock_);
  InUse(Index(name)) = value;
}

VariableId VariableStore::Check(std::string_view name) {
  const std::scoped_lock lock(lock_);
  const std::uint32_t index = Index(name);
  InUse(index);
  return {.host = serial_, .index = index};
}

bool VariableStore::Read(VariableId id, double& value) {
  // A number from another store could point at an unrelated value here. `serial_` is constant, so
  // this needs no lock.
  if (id.host != serial_) return false;
  const std::scoped_lock lock(lock_);
  if (values_[id.index].given_up) return false;
  value = InUse(id.index);
  return true;
}

bool VariableStore::Write(VariableId id, double value) {
  if (id.host != serial_) return false;
  const std::scoped_lock lock(lock_);
  if (values_[id.index].given_up) return false;
  InUse(id.index) = value;
  return true;
}

// Publishing again replaces the address. Unlike the variables, these names are matched with their
// case.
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
  // Lookup rather than Index, so that asking does not create the name.
  const std::uint32_t* index = Lookup(name, CaselessHash{}(name));
  return index != nullptr && values_[*index].in_use;
}

std::map<std::string, double> VariableStore::All() {
  const std::scoped_lock lock(lock_);
  std::map<std::string, double> all;
  const auto add = [&](std::string_view name, std::uint32_t index) {
    if (values_[index].in_use) all.emplace(name, values_[index].value);
  };
  for (const auto& [name, index] : long_names_) add(name, index);
  for (const Entry& entry : entries_) {
    if (entry.hash != 0) add(entry.Name(), entry.index);
  }
  return all;
}

}  // namespace k40::sim
