// The pass limit that the stock click, the fill towards three cards and the
// kings-from-the-stock game all ask through one function.
#include <gtest/gtest.h>

#include "engine/main_game.h"
#include "engine/move_executor.h"
#include "engine/rule_values.h"
#include "engine/rules_record.h"
#include "engine/state_words.h"
#include "tests/engine/engine_test_support.h"

namespace qbtest {
namespace {

TEST(StockPasses, AnotherPassWhileTheLimitIsAboveThePassesMade) {
  EngineTable table;
  const struct {
    int limit;
    int passesMade;
    bool left;
  } cases[] = {
      {kNoLimit, 1, true}, {kNoLimit, 400, true}, {-3, 7, true},  // any negative limit is none
      {0, 1, false},       {1, 1, false},         {1, 0, true},  {3, 2, true}, {3, 3, false}, {3, 5, false},
  };
  for (const auto& c : cases) {
    ResetGameRules();
    GameRules().Set(rule::kRedealLimit, c.limit);
    MainGame().SetWord(state::kStockPassCount, c.passesMade);
    EXPECT_EQ(StockPassesLeft(), c.left) << "limit " << c.limit << ", passes made " << c.passesMade;
  }
}

}  // namespace
}  // namespace qbtest
