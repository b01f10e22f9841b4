#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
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
  void Publish(std::string_view name, const void* address) override;
  const void* Find(std::string_view name) override;

  // Whether anyone has used the name, so that a script can be told of a misspelt one.
  bool Exists(std::string_view name);
  std::map<std::string, double> All();

 private:
  // Some three hundred names are read or written each tick, most of them once, with the caches cold from the render
  // threads; so a name and its value lie side by side in one cache line of an open-addressed table, and a lookup
  // touches that line alone. Longer names, which nothing in the cockpit uses, live in a map beside it.
  static constexpr std::size_t kInlineName = 46;
  struct alignas(64) Entry {
    std::uint64_t hash = 0;  // 0 while free
    double value = 0;
    std::uint8_t length = 0;
    char name[kInlineName + 1] = {};
    std::string_view Name() const { return {name, length}; }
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

  double& Slot(std::string_view name);
  double* Lookup(std::string_view name, std::uint64_t hash);
  void Insert(const Entry& entry);
  void Erase(std::size_t at);

  SpinLock lock_;
  std::vector<Entry> entries_;  // a power of two of them, at most half in use
  std::size_t used_ = 0;
  std::unordered_map<std::string, double, CaselessHash, CaselessEqual> long_names_;
  std::map<std::string, const void*, std::less<>> published_;
};

}  // namespace k40::sim
