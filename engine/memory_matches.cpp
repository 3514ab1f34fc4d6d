#include "engine/memory_matches.h"

#include <algorithm>

#include "engine/card_model.h"
#include "engine/main_game.h"
#include "engine/pile_text.h"
#include "foundation/shared_random.h"
#include "foundation/text_utils.h"

namespace {

constexpr int kTwinRows = 10;
constexpr int kFirstTwinPile = 10, kLastTwinPile = 19;

// The bottom card; 0 for an empty pile.
int FirstCard(const std::string& pile) { return std::max(0, PileBottom(pile)); }

const std::string& MatchLine(const StringList& list, int i) {
  static const std::string empty;
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : empty;
}

}  // namespace

bool AreTwinRowsFilled() {
  for (int i = 0; i < kTwinRows; ++i)
    if (FirstCard(MatchLine(Engine().tableau, i)) <= 0) return false;
  return true;
}

std::vector<int> TwinMatches() {
  std::vector<int> matches;
  if (!AreTwinRowsFilled()) return matches;
  for (int i = 0; i < kTwinRows; ++i) {
    const int foundationCard = FirstCard(MatchLine(Engine().foundations, i));
    if (foundationCard > 0 && FirstCard(MatchLine(Engine().tableau, i)) == foundationCard + 52) matches.push_back(i);
  }
  return matches;
}

std::vector<std::pair<int, int>> TurnFaceUpTableauCardsDown() {
  std::vector<std::pair<int, int>> turned;
  EngineGlobals& engine = Engine();
  for (int i = 0; i < static_cast<int>(engine.tableau.size()); ++i) {
    const std::string& pile = engine.tableau[static_cast<size_t>(i)];
    for (int place = 0; place < PileCardCount(pile); ++place) {
      const int code = PileCardAt(pile, place);
      if (code <= 0 || IsCardFaceDown(code)) continue;
      SetCardFaceFlag(engine.cardList, code, '0');
      turned.emplace_back(i, place);
    }
  }
  if (!turned.empty()) engine.mainGame.SetWord(state::kMemoryMisses, engine.mainGame.Word(state::kMemoryMisses) + 1);
  return turned;
}

std::vector<std::pair<int, int>> LayFoundationTwins() {
  std::vector<std::pair<int, int>> laid;
  EngineGlobals& engine = Engine();
  for (int f = 0; f < static_cast<int>(engine.foundations.size()); ++f) {
    const int card = FirstCard(engine.foundations[static_cast<size_t>(f)]);
    if (card <= 0 || card > 52) continue;
    int pile = kFirstTwinPile + RandomBelow(9);
    int tried = 0;
    while (!MatchLine(engine.tableau, pile).empty() && tried <= kLastTwinPile - kFirstTwinPile) {
      pile = pile == kLastTwinPile ? kFirstTwinPile : pile + 1;
      ++tried;
    }
    if (!MatchLine(engine.tableau, pile).empty() || pile >= static_cast<int>(engine.tableau.size())) break;
    AppendCardToPile(engine.tableau, pile, card + 52, '1');
    laid.emplace_back(pile, card + 52);
  }
  return laid;
}
