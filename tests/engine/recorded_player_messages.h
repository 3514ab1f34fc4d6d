#pragma once
// A stand-in for the player: keeps every message the engine tells while it is
// installed and answers each question from a queue (OK once that is empty).
#include <deque>
#include <vector>

#include "engine/player_messages.h"

namespace qbtest {

class RecordedPlayerMessages : public PlayerMessages {
 public:
  RecordedPlayerMessages() : previous_(SetPlayerMessages(this)) {}
  ~RecordedPlayerMessages() override { SetPlayerMessages(previous_); }
  RecordedPlayerMessages(const RecordedPlayerMessages&) = delete;
  RecordedPlayerMessages& operator=(const RecordedPlayerMessages&) = delete;

  bool Show(const PlayerMessage& message) override {
    shown_.push_back(message);
    if (answers_.empty()) return true;
    const bool answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  // The answer of the next question: true for OK, false for Cancel.
  void Answer(bool ok) { answers_.push_back(ok); }
  const std::vector<PlayerMessage>& Shown() const { return shown_; }

 private:
  PlayerMessages* previous_;
  std::vector<PlayerMessage> shown_;
  std::deque<bool> answers_;
};

}  // namespace qbtest
