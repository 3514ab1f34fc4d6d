#include "engine/rule_word_names.h"

#include "engine/rule_value_names.h"
#include "engine/rule_words.h"

namespace {

struct RuleWordEntry {
  int first;
  int pileCount;  // 1 for a word of its own
  bool group;
  const char* constant;  // the constant's own name, "kStockShown"
};

#define QB_WORD(constant) \
  RuleWordEntry { rule::constant, 1, false, #constant }
#define QB_GROUP(constant, slotCount) \
  RuleWordEntry { rule::constant, rule::slotCount, true, #constant }

constexpr RuleWordEntry kRuleWordNames[] = {
    QB_WORD(kFoundationStartStyle),
    QB_WORD(kRunRule),
    QB_WORD(kTableauFanMode),
    QB_WORD(kFoundationFanMode),
    QB_WORD(kReserveFanMode),
    QB_WORD(kColumnFanModes),
    QB_WORD(kStockFaceDown),
    QB_WORD(kVisibleStockFaceDown),
    QB_WORD(kStockShown),
    QB_WORD(kVisibleStockShown),
    QB_WORD(kDealToSecondFoundation),
    QB_WORD(kPickUpRule),
    QB_WORD(kReservePickUpRule),
    QB_WORD(kRedealLimit),
    QB_WORD(kRedealWhenStockEmpty),
    QB_WORD(kTurnOntoEmptyWasteOnly),
    QB_WORD(kFoundationPickUp),
    QB_WORD(kAutoplayAllowed),
    QB_WORD(kNoBookmarks),
    QB_WORD(kCardsPerStockClick),
    QB_WORD(kAutoFillRule),
    QB_WORD(kBaseCardsPileByPile),
    QB_WORD(kGridRows),
    QB_WORD(kGridColumns),
    QB_WORD(kGridRowLength),
    QB_WORD(kSortFoundation),
    QB_WORD(kKingsToBottom),
    QB_WORD(kFoundationCapacity),
    QB_WORD(kTableauCapacity),
    QB_WORD(kDealStyle),
    QB_WORD(kStockFirst),
    QB_WORD(kOneClickPlay),
    QB_WORD(kScreenNeeded),
    QB_WORD(kSelectAndRemove),
    QB_WORD(kOpeningMoveRule),
    QB_WORD(kFillAfterOpeningMove),
    QB_WORD(kAutomaticFaceUp),
    QB_WORD(kGridScreenColumns),
    QB_WORD(kJokersInPlay),
    QB_WORD(kTutorAvailable),
    QB_WORD(kScoreBase),
    QB_WORD(kDeckVariant),
    QB_WORD(kSpadePictures),
    QB_WORD(kFourKingsScore),
    QB_WORD(kScoreToWin),
    QB_WORD(kSpecialGameCode),
    QB_GROUP(kFoundationBase, kFoundationSlots),
    QB_GROUP(kFoundationDirection, kFoundationSlots),
    QB_GROUP(kFoundationMethod, kFoundationSlots),
    QB_GROUP(kFoundationStartCard, kFoundationSlots),
    QB_GROUP(kFoundationCompleteAt, kFoundationSlots),
    QB_GROUP(kTableauEmptyFiller, kTableauSlots),
    QB_GROUP(kTableauDirection, kTableauSlots),
    QB_GROUP(kTableauMethod, kTableauSlots),
    QB_GROUP(kTableauWrap, kTableauSlots),
    QB_GROUP(kTableauDealMode, kTableauSlots),
    QB_GROUP(kReserveRule, kReserveSlots),
    QB_GROUP(kReserveDealMode, kReserveSlots),
    QB_WORD(kWasteStartCard),
    QB_WORD(kVisibleStockDrop),
    QB_WORD(kVisibleStockLayout),
    QB_WORD(kStockPlacement),
    QB_WORD(kStockPlacementRow),
    QB_WORD(kFoundationPlacement),
    QB_WORD(kFoundationPlacementRow),
    QB_WORD(kTableauPlacement),
    QB_WORD(kTableauPlacementRow),
    QB_WORD(kTableauLines),
    QB_WORD(kReservePlacement),
    QB_WORD(kReservePlacementRow),
    QB_WORD(kWastePlacement),
    QB_WORD(kWastePlacementRow),
    QB_WORD(kStockPileCount),
    QB_WORD(kFoundationCount),
    QB_WORD(kTableauCount),
    QB_WORD(kReserveCount),
    QB_WORD(kWastePileCount),
    QB_WORD(kDeckSize),
    QB_WORD(kStockDealt),
    QB_WORD(kVisibleStockDealt),
    QB_WORD(kJokerCount),
    QB_GROUP(kTableauDealt, kTableauSlots),
    QB_GROUP(kTableauFaceUp, kTableauSlots),
    QB_WORD(kWasteDealt),
    QB_GROUP(kReserveDealt, kReserveSlots),
    QB_GROUP(kReserveFaceUp, kReserveSlots),
    QB_WORD(kShowCardsDealt),
    QB_WORD(kShowRedeals),
    QB_WORD(kShowTableauFirstCard),
    QB_WORD(kShowTableauDirection),
    QB_WORD(kShowTableauMethod),
    QB_WORD(kShowFoundationDirection),
    QB_WORD(kShowFoundationMethod),
    QB_WORD(kGameTime),
    QB_WORD(kDifficulty),
    QB_WORD(kSkill),
    QB_WORD(kChanceOfWinning),
    QB_WORD(kWinsAbout),
    QB_WORD(kWinsIn),
};

#undef QB_WORD
#undef QB_GROUP

}  // namespace

std::string RuleWordName(int word) {
  for (const RuleWordEntry& entry : kRuleWordNames) {
    if (word < entry.first || word >= entry.first + entry.pileCount) continue;
    const std::string name = WrittenNameOfConstant(entry.constant);
    return entry.group ? name + " " + std::to_string(word - entry.first + 1) : name;
  }
  return "";
}

std::optional<NamedRuleWords> RuleWordsByName(std::string_view name) {
  for (const RuleWordEntry& entry : kRuleWordNames) {
    if (WrittenNameOfConstant(entry.constant) == name) return NamedRuleWords{entry.first, entry.pileCount, entry.group};
  }
  return std::nullopt;
}
