/*
 * Turns the dialog's autoplay list into the two stored texts, and converts between pointer codes
 * and list positions.
 */
#include "customisation/advanced_options.h"

#include "foundation/autoplay_settings.h"

namespace customize {

namespace {
constexpr int kFirstCustomGame = 8000;
constexpr int kArrowLargeItem = 1;
}  // namespace

AutoplayTexts BuildAutoplayTexts(const std::vector<AutoplayChoice>& choices) {
  // Games absent from the list keep their initial "Y".
  AutoplayTexts texts{std::string(kAutoplayGamesTextLength, 'Y'), {}};
  for (const AutoplayChoice& choice : choices) {
    // A name the game list no longer knows has no place in either text.
    if (choice.number < 0) continue;
    if (choice.number >= kFirstCustomGame) {
      AppendAutoplayChoiceToCustomText(texts.customGames, choice.number, choice.on);
      continue;
    }
    SetAutoplayChoiceInGamesText(texts.games, choice.number, choice.on);
  }
  return texts;
}

// Code 12 gives 12 - 10 = 2, "Right-hand 1"; code 0 gives 1, "Arrow large"; code 16 is past the
// last item and gives -1.
int PointerItemOfCode(int code) {
  if (code == kUnsetPointerCode) return kArrowLargeItem;
  const int item = code - kFirstPointerCode;
  return item >= 0 && item < static_cast<int>(kPointerCaptions.size()) ? item : -1;
}

int PointerCodeOfItem(int item, int currentCode) {
  if (item < 0 || item >= static_cast<int>(kPointerCaptions.size())) return currentCode;
  return kFirstPointerCode + item;
}

}  // namespace customize
