#include "catalogue/rules_page.h"

#include <algorithm>
#include <cmath>

#include "catalogue/chooser_catalogue.h"
#include "engine/game_rules.h"
#include "engine/games_dat.h"
#include "engine/main_game.h"
#include "foundation/text_utils.h"

namespace {

std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '&') out += "&amp;";
    else out += c;
  }
  return out;
}

std::string RankName(int rank, bool plural = false) {
  static const char* const kNames[] = {"ace", "two", "three", "four", "five", "six", "seven",
                                       "eight", "nine", "ten", "jack", "queen", "king"};
  if (rank < 1 || rank > 13) return "card";
  std::string name = kNames[rank - 1];
  if (plural) name += rank == 6 ? "es" : "s";
  return name;
}

std::string NumberWord(int n) {
  static const char* const kWords[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight",
                                       "nine", "ten", "eleven", "twelve", "thirteen"};
  return n >= 0 && n <= 13 ? kWords[n] : IntToStr(n);
}

std::string Count(int n, const std::string& singular, const std::string& plural) {
  return NumberWord(n) + " " + (n == 1 ? singular : plural);
}

std::string Capital(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

// How cards follow each other on a pile: direction and suit rule words.
std::string BuildingWords(int direction, int method) {
  std::string way;
  switch (direction) {
    case 0: way = "down"; break;
    case 1: way = "up"; break;
    case 2: way = "up or down"; break;
    default: way = "in sequence"; break;
  }
  switch (method) {
    case 0: case 11: return way + " in suit";
    case 1: return way + " in the same colour";
    case 2: return way + " regardless of suit";
    case 3: return way + " in alternating colours (red on black, black on red)";
    default: return way;
  }
}

// What an empty tableau pile takes (start code of the pile).
std::string SpaceWords(int start) {
  if (start == -1) return "An empty pile may be filled with any card or run.";
  if (start == 0) return "An empty pile stays empty.";
  if (start >= 1 && start <= 13) return "Only " + std::string(start == 1 ? "an " : "a ") + RankName(start) +
                                        " (or a run starting with one) may fill an empty pile.";
  return "";
}

// How many cards the piles are dealt: " of 3 cards each", " of 1, 2 and 3
// cards", or by runs of equal piles ": four of 6 cards and six of 5 cards".
std::string ListOfCounts(const RuleWords& w, int count) {
  std::vector<std::pair<int, int>> runs;  // (cards, piles)
  for (int i = 0; i < count; ++i) {
    const int n = w[static_cast<size_t>(i)];
    if (!runs.empty() && runs.back().first == n)
      ++runs.back().second;
    else
      runs.push_back({n, 1});
  }
  if (runs.size() == 1) return " of " + Count(runs[0].first, "card", "cards") + " each";
  const bool grouped = std::any_of(runs.begin(), runs.end(), [](const auto& r) { return r.second > 1; });
  std::string text = grouped ? ":" : " of";
  for (size_t i = 0; i < runs.size(); ++i) {
    text += i == 0 ? " " : i + 1 == runs.size() ? " and " : ", ";
    if (grouped) text += NumberWord(runs[i].second) + " of ";
    text += IntToStr(runs[i].first);
    if (grouped) text += " cards";
  }
  return grouped ? text : text + " cards";
}

class PageWriter {
 public:
  explicit PageWriter(const RuleWords& words) : w_(words) {}
  int operator[](int rule) const { return rule >= 1 && rule < static_cast<int>(w_.size()) ? w_[static_cast<size_t>(rule)] : 0; }

  void Heading(const std::string& text) { Close(); html += "<h2>" + text + "</h2>"; }
  void Paragraph(const std::string& text) { Close(); if (!text.empty()) html += "<p>" + text + "</p>"; }
  void Item(const std::string& text) {
    if (text.empty()) return;
    if (!inList_) html += "<ul>";
    inList_ = true;
    html += "<li>" + text + "</li>";
  }
  void Close() {
    if (inList_) html += "</ul>";
    inList_ = false;
  }

  std::string html;

 private:
  const RuleWords& w_;
  bool inList_ = false;
};

void WriteStock(PageWriter& p) {
  const PageWriter& w = p;
  if (w[rule::kStockPileCount] < 1 && w[rule::kStockDealt] <= 0) return;
  std::string text = "<b>Stock</b>: the " + IntToStr(w[rule::kStockDealt]) + " cards left after the deal, face down. ";
  if (w[rule::kTableauDealMode] > 0) {
    text += "A click on the stock deals one card onto every tableau pile";
    text += w[rule::kTableauDealMode] == 2 ? "; every pile must hold a card before you may do so." : ".";
  } else if (w[rule::kVisibleStockShown] == 1 || w[rule::kStockPileCount] == 2 || w[rule::kWastePileCount] > 0) {
    text += "A click on the stock turns " + Count(w[rule::kCardsPerStockClick], "card", "cards") + " onto the waste.";
  }
  p.Item(text);
  if (w[rule::kStockPileCount] == 2 || w[rule::kWastePileCount] > 0) {
    std::string waste = "<b>Waste</b>: the cards turned from the stock; its top card may be played.";
    if (w[rule::kWasteDealt] > 0 || w[rule::kVisibleStockDealt] > 0)
      waste += " The deal starts it with " +
               Count(std::max(w[rule::kWasteDealt], w[rule::kVisibleStockDealt]), "card", "cards") + " face up.";
    p.Item(waste);
  }
  if (w[rule::kRedealLimit] == -1)
    p.Item("When the stock runs out, the waste may be turned over to form a new stock as often as you like.");
  else if (w[rule::kRedealLimit] > 1)
    p.Item("When the stock runs out, the waste may be turned over to form a new stock " +
           Count(w[rule::kRedealLimit] - 1, "time", "times") + ".");
  else if (w[rule::kStockPileCount] >= 1)
    p.Item("You go through the stock once only: there is no redeal.");
}

void WriteFoundations(PageWriter& p) {
  const PageWriter& w = p;
  const int count = w[rule::kFoundationCount];
  if (count <= 0) return;
  std::string text = "<b>Foundations</b>: " + Count(count, "pile", "piles") + ". ";
  const int start = w[rule::kFoundationBase];
  if (start == 82 || start == 83 || w[rule::kFoundationMethod] == 4) {
    text += "A complete run from king down to ace, in suit, leaves the tableau for a foundation by itself; "
            "no card is placed there by hand.";
  } else {
    if (start >= 1 && start <= 13)
      text += "Each starts with " + std::string(start == 1 ? "an " : "a ") + RankName(start) + " and is built ";
    else if (start == -1)
      text += "Any card starts a foundation, which is then built ";
    else
      text += "They are built ";
    text += BuildingWords(w[rule::kFoundationDirection], w[rule::kFoundationMethod]);
    text +=
        w[rule::kFoundationCapacity] > 0 ? ", up to " + IntToStr(w[rule::kFoundationCapacity]) + " cards each." : ".";
  }
  if (w[rule::kFoundationPickUp] == 1) text += " Cards may be taken back from the foundations.";
  p.Item(text);
}

void WriteTableau(PageWriter& p) {
  const PageWriter& w = p;
  const int count = w[rule::kTableauCount];
  if (count <= 0) return;
  std::string text = "<b>Tableau</b>: " + Count(count, "pile", "piles");
  RuleWords dealt, faceUp;
  for (int i = 0; i < count; ++i) {
    dealt.push_back(w[rule::kTableauDealt + i]);
    faceUp.push_back(w[rule::kTableauFaceUp + i]);
  }
  text += ListOfCounts(dealt, count);
  // The face-up cards of the piles that have face-down ones too.
  std::vector<int> partlyUp;
  for (int i = 0; i < count; ++i)
    if (faceUp[i] < dealt[i]) partlyUp.push_back(faceUp[i]);
  const bool sameUp = std::all_of(partlyUp.begin(), partlyUp.end(), [&](int n) { return n == partlyUp[0]; });
  if (partlyUp.empty())
    text += ", all face up.";
  else if (sameUp && partlyUp[0] == 1)
    text += ", only the top card of each face up.";
  else if (sameUp && partlyUp[0] > 1)
    text += ", the top " + IntToStr(partlyUp[0]) + " cards of each face up.";
  else
    text += ", some cards face down under the face-up ones.";
  if (w[rule::kKingsToBottom] == 1) text += " Kings go to the bottom of their piles at the deal.";
  p.Item(text);
}

void WriteReserves(PageWriter& p) {
  const PageWriter& w = p;
  const int count = w[rule::kReserveCount];
  if (count <= 0) return;
  int dealt = 0;
  for (int i = 0; i < count; ++i) dealt += w[rule::kReserveDealt + i];
  if (dealt == 0)
    p.Item("<b>Free cells</b>: " + Count(count, "cell", "cells") +
           ", empty at the start; each holds any one card until it can be played.");
  else
    p.Item("<b>Reserves</b>: " + Count(count, "pile", "piles") + " dealt " + IntToStr(dealt) +
           " cards in all; their top cards may be played.");
}

void WriteTableauPlay(PageWriter& p) {
  const PageWriter& w = p;
  if (w[rule::kTableauCount] <= 0) return;
  if (w[rule::kPickUpRule] == 0) {
    p.Paragraph("Cards are not dragged: click a card to play it.");
    return;
  }
  if (w[rule::kTableauMethod] != 4 && w[rule::kTableauMethod] != 6)
    p.Item("Cards on the tableau are built " + BuildingWords(w[rule::kTableauDirection], w[rule::kTableauMethod]) +
           ".");
  switch (w[rule::kPickUpRule]) {
    case -1:
      p.Item(w[rule::kRunRule] == 0 ? "You may move any card together with all the cards on top of it, in order or not."
                                    : "You may move a run of cards that itself follows the building rule.");
      break;
    case 1:
      p.Item("Only one card at a time may be moved.");
      break;
    case -5:
      p.Item("A run may be moved as long as there are enough free cells and empty piles to move its cards "
             "one at a time.");
      break;
    default:
      break;
  }
  p.Item(SpaceWords(w[rule::kTableauEmptyFiller]));
  if (w[rule::kAutomaticFaceUp] == 1)
    p.Item("A face-down card that comes to the top of a pile is turned up by itself.");
  else if (w[rule::kTableauDealt] > w[rule::kTableauFaceUp])
    p.Item("Click a face-down card at the top of a pile to turn it up.");
}

void WriteSpecial(PageWriter& p) {
  const PageWriter& w = p;
  switch (w[rule::kSpecialGameCode]) {
    case 0: break;
    case 2:
      p.Item("Click a tableau pile's top card to play it onto the waste when it is one rank above or below the "
             "waste's top card, in any suit; a king never goes on an ace, nor an ace on a king.");
      break;
    default:
      p.Item("This game has special rules of its own beyond those above; the tutor's hints show the moves "
             "they allow.");
      break;
  }
}

void WriteWinning(PageWriter& p) {
  const PageWriter& w = p;
  p.Heading("How to win");
  if (w[rule::kFoundationCount] > 0) {
    if (w[rule::kFoundationBase] == 82 || w[rule::kFoundationBase] == 83)
      p.Paragraph(
          "Build complete runs from king down to ace in suit on the tableau; each one leaves for a "
          "foundation. The game is won when all " +
          IntToStr(w[rule::kDeckSize]) + " cards are on the foundations.");
    else
      p.Paragraph("The game is won when all " + IntToStr(w[rule::kDeckSize]) + " cards are on the foundations.");
  } else {
    p.Paragraph("The game is won when every card of the tableau has been played away.");
  }
  if (w[rule::kAutoplayAllowed] == 1)
    p.Paragraph("Autoplay may move cards to the foundations for you when they are sure to go there.");
}

std::string AttributeRow(const char* key, const std::string& value) {
  return value.empty() ? "" : std::string("<tr><td class=\"k\">") + key + "</td><td><b>" + Escape(value) + "</b></td></tr>";
}

}  // namespace

RuleWords ReadAllRuleWords(int game) {
  std::vector<int> rules;
  for (int r = 1; r <= GameRulesRecord::kWordCount - 1; ++r) rules.push_back(r);
  RuleWords words = ReadGameRuleValues(game, rules);
  words.insert(words.begin(), 0);
  return words;
}

RulesPage BuildRulesPageFromWords(const std::string& name, int family, const RuleWords& words,
                                  const std::string& variantNote) {
  PageWriter p(words);
  const PageWriter& w = p;
  RulesPage page;
  page.title = name;
  const GameFamilyRow* row = FindFamilyRowByFamily(family);
  const long decks = std::lround(w[rule::kDeckSize] / 52.0);
  p.html = "<h1>" + Escape(name) + "</h1>";
  std::string intro = "A game ";
  if (row && row->folderCode != 0) {
    const std::string caption = row->caption;
    const bool type = caption.size() > 5 && caption.compare(caption.size() - 5, 5, " type") == 0;
    intro += (type ? "of the " : "among the ") + Escape(caption) + ", ";
  }
  intro += "played with " + (decks <= 1 ? std::string("one deck") : Count(static_cast<int>(decks), "deck", "decks"));
  intro += " of " + IntToStr(w[rule::kDeckSize]) + " cards.";
  p.Paragraph(intro);
  if (!variantNote.empty()) p.Paragraph(Escape(variantNote));

  p.Heading("The piles");
  WriteStock(p);
  WriteFoundations(p);
  WriteTableau(p);
  WriteReserves(p);
  p.Heading("Building and moving");
  WriteTableauPlay(p);
  WriteSpecial(p);
  WriteWinning(p);

  // The game's attributes, as the chooser shows them.
  p.Heading("About this game");
  p.html += "<table class=\"facts\">" +
            AttributeRow("Game time:", GameAttributeWord(rule::kGameTime, w[rule::kGameTime])) +
            AttributeRow("Difficulty level:", GameAttributeWord(rule::kDifficulty, w[rule::kDifficulty])) +
            AttributeRow("Chance of winning:", GameAttributeWord(rule::kChanceOfWinning, w[rule::kChanceOfWinning])) +
            AttributeRow("Skill level:", GameAttributeWord(rule::kSkill, w[rule::kSkill])) +
            AttributeRow("Redeals:", RedealText(w[rule::kRedealLimit])) + "</table>";
  p.html += "<p><a href=\"help:1\">All games</a></p>";
  page.html = p.html;
  return page;
}

std::optional<RulesPage> BuildRulesPage(int game) {
  if (MainGame().GetGameIndexByNumber(game) < 0) return std::nullopt;
  StringList lines;
  const std::string note = gamesdat::ReadLines(lines) ? gamesdat::FindVariantNote(lines, game) : std::string();
  return BuildRulesPageFromWords(MainGame().GetGameNameByNumber(game), MainGame().GetGameFamilyByNumber(game),
                                 ReadAllRuleWords(game), note);
}

RulesPage BuildHelpContentsPage() {
  RulesPage page;
  page.title = "Contents";
  page.html = "<h1>Quillbay 2001</h1><p>The rules of every game:</p><ul>";
  for (const ChooserGameRow& row : BuildChooserGameRows())
    page.html += "<li><a href=\"help:" + IntToStr(kRulesContextBase + row.number) + "\">" + Escape(row.name) +
                 "</a></li>";
  page.html += "</ul>";
  return page;
}
