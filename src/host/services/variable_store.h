#pragma once

#include <map>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/variables.h"

namespace k40::sim {

class VariableStore final : public NamedVariables {
 public:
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
  struct CaselessHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const;
  };
  struct CaselessEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };

  double& Slot(std::string_view name);

  std::mutex lock_;
  std::unordered_map<std::string, double, CaselessHash, CaselessEqual> values_;
  std::map<std::string, const void*, std::less<>> published_;
};

}  // namespace k40::sim
