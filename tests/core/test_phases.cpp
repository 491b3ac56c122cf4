#include "fixture.h"

namespace ravi::test {
namespace {

using phases = game_fixture;

TEST_F(phases, placeholder_builds) { EXPECT_TRUE(g.list_panel[5].shown); }

}  // namespace
}  // namespace ravi::test
