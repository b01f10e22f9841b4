#pragma once

#include <string_view>

#include "platform/host.h"

namespace k40 {

// Numbers that the modules and the cockpit model share by name. Letter case is ignored, and the first use of a name
// creates it with the value 0.
class NamedVariables {
 public:
  virtual void Register(std::string_view name) = 0;
  virtual void Unregister(std::string_view name) = 0;
  virtual double Get(std::string_view name) = 0;
  virtual void Set(std::string_view name, double value) = 0;

  // Module memory under a name. Publishing null withdraws it; `Find` gives null while nothing is published.
  virtual void Publish(std::string_view name, const void* address) = 0;
  virtual const void* Find(std::string_view name) = 0;

 protected:
  ~NamedVariables() = default;
};

inline double ReadNamed(std::string_view name) { return host->variables->Get(name); }
inline void WriteNamed(std::string_view name, double value) { host->variables->Set(name, value); }

}  // namespace k40
