#include "engine/table_script.h"

#include <sstream>

#include "engine/click_to_destination.h"
#include "engine/drag_drop.h"
#include "engine/main_game.h"
#include "engine/move_executor.h"
#include "engine/pile_access.h"
#include "engine/scores.h"
#include "engine/table_geometry.h"
#include "engine/table_press.h"
#include "engine/undo_redo.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"

namespace {

// The pile's text, or null for a pile the game does not play with.
const std::string* PileOf(const PileRef& pile) {
  if (!IsStockGroup(pile) && PileIndexInUse(pile) < 0) return nullptr;
  return &PileCards(pile);
}

bool IsPresentPile(const PileRef& pile) {
  const TMainGame& game = MainGame();
  switch (pile.kind) {
    case kKindTableau: return GetTableauLeft(pile.index) > -10000;
    case kKindFoundation: return game.GetFoundationLeft(pile.index) > -10000;
    case kKindReserve: return game.GetReserveLeft(pile.index) > -10000;
    default: return game.GetStockPileLeft(StockGroupPlace(pile)) > -10000;
  }
}

// `name`: the pile as the script wrote it, for the messages.
bool CardPoint(const PileRef& pile, const std::string& name, int card, int& x, int& y, std::string& error) {
  const std::string* cards = PileOf(pile);
  if (!cards || !IsPresentPile(pile)) {
    error = "no pile \"" + name + "\" on this table";
    return false;
  }
  const int count = PileCardCount(*cards);
  if (card > count) {
    error = name + " holds " + std::to_string(count) + " cards, not " + std::to_string(card);
    return false;
  }
  const int skip = card == 0 ? 0 : count - card;
  // Just inside the card's top left corner: every fanned card shows that much.
  x = GetTableGeometry().CardLeft(pile, skip, false) + 1;
  y = GetTableGeometry().CardTop(pile, skip, false) + 1;
  return true;
}

bool ParseCardNumber(const std::string& word, int& card) {
  if (word == "top") {
    card = 0;
    return true;
  }
  if (word.empty() || !IsDigitsOnly(word)) return false;
  card = StrToIntDef(word, -1);
  return card >= 1;
}

}  // namespace

bool ParseScriptLine(std::string_view line, ScriptAction& action, bool& empty, std::string& error) {
  std::istringstream in{std::string(line)};
  std::vector<std::string> words;
  for (std::string word; in >> word;) {
    if (word[0] == '#') break;
    words.push_back(word);
  }
  empty = words.empty();
  if (empty) return true;
  action = {};
  const std::string& verb = words[0];
  if (verb == "undo" || verb == "redo") {
    action.kind = verb == "undo" ? ScriptAction::Kind::Undo : ScriptAction::Kind::Redo;
    if (words.size() == 1) return true;
    error = verb + " takes nothing more";
    return false;
  }
  if (verb == "wait") {
    action.kind = ScriptAction::Kind::Wait;
    if (words.size() == 2 && IsDigitsOnly(words[1]) && words[1].size() <= 6) {
      action.seconds = StrToIntDef(words[1], 0);
      return true;
    }
    error = "wait is: wait SECONDS";
    return false;
  }
  if (verb == "drag") {
    // drag PILE [N] -> TARGET
    action.kind = ScriptAction::Kind::Drag;
    const bool withCard = words.size() == 5;
    if ((words.size() != 4 && words.size() != 5) || words[words.size() - 2] != "->" ||
        (withCard && !ParseCardNumber(words[2], action.card))) {
      error = "drag is: drag PILE [N] -> TARGET";
      return false;
    }
    action.pile = words[1];
    action.target = words.back();
    return true;
  }
  if (verb == "click" || verb == "double" || verb == "right") {
    action.kind = verb == "click" ? ScriptAction::Kind::Click
                  : verb == "double" ? ScriptAction::Kind::Double
                                     : ScriptAction::Kind::Right;
    if (words.size() < 2 || words.size() > 3 || (words.size() == 3 && !ParseCardNumber(words[2], action.card))) {
      error = verb + " is: " + verb + " PILE [N]";
      return false;
    }
    action.pile = words[1];
    return true;
  }
  error = "unknown action \"" + verb + "\"";
  return false;
}

bool ScriptCardPoint(const std::string& pile, int card, int& x, int& y, std::string& error) {
  return CardPoint(PileFromName(pile), pile, card, x, y, error);
}

bool ScriptCardPoint(const PileRef& pile, int card, int& x, int& y, std::string& error) {
  return CardPoint(pile, ShortPileNameOf(pile), card, x, y, error);
}

bool PlayScriptAction(const ScriptAction& action, std::string& error) {
  switch (action.kind) {
    case ScriptAction::Kind::Undo: UndoRedo(true); return true;
    case ScriptAction::Kind::Redo: UndoRedo(false); return true;
    case ScriptAction::Kind::Wait: GameClockTick(action.seconds); return true;
    default: break;
  }
  int x = 0, y = 0;
  if (!ScriptCardPoint(action.pile, action.card, x, y, error)) return false;
  switch (action.kind) {
    case ScriptAction::Kind::Click:
      TableMouseDown(kLeftButton, 0, x, y);
      TableMouseUp();
      return true;
    case ScriptAction::Kind::Right:
      TableMouseDown(kRightButton, 0, x, y);
      TableMouseUp();
      return true;
    case ScriptAction::Kind::Double:
      TableMouseDown(kLeftButton, 0, x, y);
      TableMouseUp();
      HandleTableDoubleClick(true, true);
      // The second press of the double click is swallowed when it acted.
      TableMouseDown(kLeftButton, 0, x, y);
      TableMouseUp();
      return true;
    case ScriptAction::Kind::Drag: {
      int tx = 0, ty = 0;
      if (!ScriptCardPoint(action.target, 0, tx, ty, error)) return false;
      TableMouseDown(kLeftButton, 0, x, y);
      DragCardsOnMouseMove(x + 1, y + 1);
      DragCardsOnMouseMove(tx, ty);
      TableMouseUp();
      return true;
    }
    default: return true;
  }
}

void SetNewPlayerSwitches() {
  SetCfgCardSize(cfg_field::kCardSize, CardSize::kStandard);
  SetCfgField(cfg_field::kCardSet, "001");
  SetCfgFlag(cfg_field::kIrregularPiles, false);
  SetCfgUndoMode(UndoMode::kFree);
  SetCfgFlag(cfg_field::kRightClickToFoundations, true);
  SetCfgFlag(cfg_field::kRightClickToTableaus, true);
  SetCfgFlag(cfg_field::kDoubleClickToFoundations, true);
  SetCfgFlag(cfg_field::kDoubleClickToTableaus, false);
  SetCfgFlag(cfg_field::kAutomaticFaceUp, true);
  SetCfgCardScoring();
  MainGame().SetWord(state::kAppliedSpadePictures, 4);
}
