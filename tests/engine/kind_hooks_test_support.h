#pragma once
// Spies and stubs in the hook tables of the game kinds: some entries of every
// kind's table changed for the object's life.
#include <array>
#include <functional>
#include <utility>

#include "engine/game_kind_hooks.h"

namespace qbtest {

class ChangedKindHooks {
 public:
  explicit ChangedKindHooks(const std::function<void(GameKindHooks&)>& change) {
    for (int code = 0; code < kSpecialCodeCount; ++code) {
      GameKindHooks& previous = previous_[static_cast<size_t>(code)];
      InstallGameKind(code, previous);  // the slot is empty for a moment
      GameKindHooks changed = previous;
      change(changed);
      InstallGameKind(code, changed);
    }
  }
  ~ChangedKindHooks() {
    for (int code = 0; code < kSpecialCodeCount; ++code) InstallGameKind(code, previous_[static_cast<size_t>(code)]);
  }
  ChangedKindHooks(const ChangedKindHooks&) = delete;
  ChangedKindHooks& operator=(const ChangedKindHooks&) = delete;

 private:
  std::array<GameKindHooks, kSpecialCodeCount> previous_;
};

}  // namespace qbtest
