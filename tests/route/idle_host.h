/*
 * Gives tests of the route code a simulator that stands still and swallows what is sent to it.
 */
#pragma once

#include <string>

#include "../navdata/root_only_host.h"
#include "platform/aircraft.h"
#include "platform/key_events.h"
#include "platform/variables.h"

namespace k40 {

// A host in which no time passes and every reading is 0, so that no guidance moves the route along.
class IdleHost : public RootOnlyHost, private Aircraft, private KeyEvents, private NamedVariables {
 public:
  // The base constructor has already set the global host, so services_ starts as a copy of it and
  // keeps its other services while three are replaced here. The global then points into this
  // object, which must outlive its use.
  explicit IdleHost(std::string root) : RootOnlyHost(std::move(root)), services_(*host) {
    services_.aircraft = this;
    services_.key_events = this;
    services_.variables = this;
    host = &services_;
  }

 private:
  double Read(Token) override { return 0; }
  double Evaluate(std::string_view) override { return 0; }
  std::string EvaluateText(std::string_view) override { return {}; }

  void Send(KeyEvent, int) override {}
  void AddHandler(Handler) override {}
  void RemoveHandler(Handler) override {}

  void Register(std::string_view) override {}
  void Unregister(std::string_view) override {}
  double Get(std::string_view) override { return 0; }
  void Set(std::string_view, double) override {}
  void Publish(std::string_view, const void*) override {}
  // Nothing published is kept, so a lookup finds nothing.
  const void* Find(std::string_view) override { return nullptr; }

  Host services_;
};

}  // namespace k40
