#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace k40 {

// The host's number for one of its named variables. A host hands it out once for a name and keeps it for as long as
// it runs; `host` tells the hosts apart, and 0 is no host's.
struct VariableId {
  std::uint32_t host = 0;
  std::uint32_t index = 0;
};

// Numbers that the modules and the cockpit model share by name. Letter case is ignored, and the first use of a name
// creates it with the value 0.
class NamedVariables {
 public:
  virtual void Register(std::string_view name) = 0;
  // The value goes back to 0 and the name out of use. Its number is given up: used again, the name may have another.
  virtual void Unregister(std::string_view name) = 0;
  virtual double Get(std::string_view name) = 0;
  virtual void Set(std::string_view name, double value) = 0;

  // The number of a name, which reads and writes it as the name does without looking the name up again.
  virtual VariableId Check(std::string_view name) = 0;
  // False, with nothing read or written, for a number that is not this host's, or was given up.
  virtual bool Read(VariableId id, double& value) = 0;
  virtual bool Write(VariableId id, double value) = 0;

  // Module memory under a name. Publishing null withdraws it; `Find` gives null while nothing is published.
  virtual void Publish(std::string_view name, const void* address) = 0;
  virtual const void* Find(std::string_view name) = 0;

 protected:
  ~NamedVariables() = default;

  // A number for a new host's `VariableId`s, never one that another host of the process had.
  static std::uint32_t NumberAHost() {
    static std::atomic<std::uint32_t> numbered = 0;
    return ++numbered;
  }
};

// A named variable that two places use, declared once as `inline constexpr NamedVariable kName = "...";`. It keeps
// the number that the host gave for its name, and asks again only when it meets another host.
class NamedVariable {
 public:
  constexpr NamedVariable() = default;  // none, for a control that has no variable
  // NOLINTNEXTLINE(google-explicit-constructor): a name is declared as the text it is.
  constexpr NamedVariable(const char* name) : name_(name != nullptr ? name : "") {}
  // A copy asks the host for itself.
  constexpr NamedVariable(const NamedVariable& other) : name_(other.name_) {}
  NamedVariable& operator=(const NamedVariable& other) {
    name_ = other.name_;
    id_.store(0, std::memory_order_relaxed);
    return *this;
  }

  constexpr std::string_view Name() const { return name_; }
  constexpr bool IsNone() const { return *name_ == 0; }
  // NOLINTNEXTLINE(google-explicit-constructor): wherever a name is wanted, this is one.
  constexpr operator const char*() const { return name_; }
  // NOLINTNEXTLINE(google-explicit-constructor)
  constexpr operator std::string_view() const { return name_; }

  double Read() const {
    double value = 0;
    if (!host->variables->Read(KnownId(), value)) host->variables->Read(LookUp(), value);
    return value;
  }
  void Write(double value) const {
    if (!host->variables->Write(KnownId(), value)) host->variables->Write(LookUp(), value);
  }

 private:
  VariableId KnownId() const {
    const std::uint64_t id = id_.load(std::memory_order_relaxed);
    return {static_cast<std::uint32_t>(id >> 32), static_cast<std::uint32_t>(id)};
  }
  VariableId LookUp() const {
    const VariableId id = host->variables->Check(name_);
    id_.store(std::uint64_t{id.host} << 32 | id.index, std::memory_order_relaxed);
    return id;
  }

  const char* name_ = "";
  // Any thread may be first to ask; they all get the same number.
  mutable std::atomic<std::uint64_t> id_ = 0;
};

// Variables whose names are put together as the module starts. Each keeps its number, and its name stays where it is.
class NamedVariableList {
 public:
  explicit NamedVariableList(std::vector<std::string> names) {
    for (std::string& name : names) variables_.emplace_back(names_.emplace_back(std::move(name)).c_str());
  }
  NamedVariableList(const NamedVariableList&) = delete;
  NamedVariableList& operator=(const NamedVariableList&) = delete;

  const NamedVariable& operator[](std::size_t at) const { return variables_[at]; }
  std::size_t size() const { return variables_.size(); }
  auto begin() const { return variables_.begin(); }
  auto end() const { return variables_.end(); }

 private:
  std::deque<std::string> names_;
  std::deque<NamedVariable> variables_;
};

inline double ReadNamed(std::string_view name) { return host->variables->Get(name); }
inline void WriteNamed(std::string_view name, double value) { host->variables->Set(name, value); }
inline double ReadNamed(const char* name) { return ReadNamed(std::string_view(name)); }
inline void WriteNamed(const char* name, double value) { WriteNamed(std::string_view(name), value); }
inline double ReadNamed(const NamedVariable& variable) { return variable.Read(); }
inline void WriteNamed(const NamedVariable& variable, double value) { variable.Write(value); }

}  // namespace k40
