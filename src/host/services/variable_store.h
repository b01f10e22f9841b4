#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/variables.h"

namespace k40::sim {

class VariableStore final : public NamedVariables {
 public:
  VariableStore();

  void Register(std::string_view name) override;
  void Unregister(std::string_view name) override;
  double Get(std::string_view name) override;
  void Set(std::string_view name, double value) override;
  VariableId Check(std::string_view name) override;
  bool Read(VariableId id, double& value) override;
  bool Write(VariableId id, double value) override;
  void Publish(std::string_view name, const void* address) override;
  const void* Find(std::string_view name) override;

  // Whether anyone has used the name, so that a script can be told of a misspelt one.
  bool Exists(std::string_view name);
  std::map<std::string, double> All();

 private:
  // A name's number is the place of its value, which it keeps until it is unregistered: the modules hold on to it.
  // A name unregistered gets a new place, so that, as on a host that hands out numbers afresh, a module that still
  // holds the old number is refused and must ask again. The names, looked up far less often, lie in an open-addressed
  // table with one cache line an entry; longer names, which nothing in the cockpit uses, live in a map beside it.
  static constexpr std::size_t kInlineName = 50;
  struct alignas(64) Entry {
    std::uint64_t hash = 0;  // 0 while free
    std::uint32_t index = 0;
    std::uint8_t length = 0;
    char name[kInlineName + 1] = {};
    std::string_view Name() const { return {name, length}; }
  };
  struct Value {
    double value = 0;
    bool in_use = true;     // false once unregistered, until the name is used again
    bool given_up = false;  // unregistered: its number is no longer the name's
  };
  struct CaselessHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const;
  };
  struct CaselessEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };

  // Held for a lookup at a time, far shorter than a thread switch: waiting threads spin, yielding now and then.
  class SpinLock {
   public:
    void lock();
    void unlock() { held_.store(false, std::memory_order_release); }

   private:
    std::atomic<bool> held_ = false;
  };

  std::uint32_t Index(std::string_view name);
  const std::uint32_t* Lookup(std::string_view name, std::uint64_t hash) const;
  std::uint32_t* Lookup(std::string_view name, std::uint64_t hash) {
    return const_cast<std::uint32_t*>(std::as_const(*this).Lookup(name, hash));
  }
  void Insert(const Entry& entry);
  double& InUse(std::uint32_t index);

  const std::uint32_t serial_;  // in every `VariableId` this store hands out
  SpinLock lock_;
  std::vector<Value> values_;   // by number
  std::vector<Entry> entries_;  // a power of two of them, at most half in use
  std::size_t used_ = 0;
  std::unordered_map<std::string, std::uint32_t, CaselessHash, CaselessEqual> long_names_;
  std::map<std::string, const void*, std::less<>> published_;
};

}  // namespace k40::sim
