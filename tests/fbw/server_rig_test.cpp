#include "fbw/server_rig.h"

#include <gtest/gtest.h>

#include <utility>

#include "host/services/variable_store.h"

namespace k40::fbw {
namespace {

// The bench answers a module's named variables as the stand-in does, so that a unit test sees what a flight would:
// above all a module that goes on using the number of a name that was unregistered.
template <typename Store>
class NamedVariableHost : public testing::Test {
 protected:
  Store store;
};
using HostKinds = testing::Types<BenchHost, sim::VariableStore>;
TYPED_TEST_SUITE(NamedVariableHost, HostKinds);

TYPED_TEST(NamedVariableHost, RefusesTheNumberOfAnUnregisteredNameAndGivesItAnother) {
  auto& store = this->store;
  Host services{.variables = &store};
  const Host* const module_host = std::exchange(host, &services);
  const NamedVariable held = "zx_Rig_Given_Up";

  store.Set("ZX_RIG_GIVEN_UP", 6);
  const VariableId before = store.Check("zx_rig_given_up");
  double value = -1;
  EXPECT_TRUE(store.Read(before, value));
  EXPECT_EQ(value, 6);
  EXPECT_TRUE(store.Write(before, 7));
  EXPECT_EQ(held.Read(), 7);

  store.Unregister("zx_rig_given_up");
  value = -1;
  EXPECT_FALSE(store.Read(before, value));
  EXPECT_EQ(value, -1);
  EXPECT_FALSE(store.Write(before, 9));
  EXPECT_EQ(store.Get("zx_rig_given_up"), 0);

  const VariableId after = store.Check("ZX_RIG_GIVEN_UP");
  EXPECT_NE(after.index, before.index);
  store.Set("zx_rig_given_up", 5);
  EXPECT_TRUE(store.Read(after, value));
  EXPECT_EQ(value, 5);
  EXPECT_FALSE(store.Read(before, value));
  // A module's variable asks again by name, and reads what the name holds now.
  EXPECT_EQ(held.Read(), 5);
  host = module_host;
}

}  // namespace
}  // namespace k40::fbw
