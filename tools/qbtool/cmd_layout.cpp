// "qbtool layout": a game's table as the layout engine places it, for a card
// size and a main window (maximised on a screen of that size), with the
// cards of a sample deal; optionally drawn to a picture.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "engine/card_model.h"
#include "engine/game_rules.h"
#include "engine/games_dat.h"
#include "engine/main_game.h"
#include "engine/scoped_roles.h"
#include "foundation/cfg_record.h"
#include "foundation/cfg_values.h"
#include "tools/qbtool/command_registry.h"
#include "tools/qbtool/tool_games.h"
#include "tools/qbtool/tool_hosts.h"
#include "tools/qbtool/tool_options.h"
#include "view/card_size.h"
#include "view/pile_footprints.h"
#include "view/table_layout.h"
#include "view/table_view_host.h"
#include "view/whole_table_styles_piles.h"

namespace {

struct LayoutOptions : TableOptions {
  std::string game;
  std::string png;
  std::string style;  // a whole-table style laid out with its own pile counts
};

// 0 when the arguments are good, else the exit code after a message.
int ParseLayoutOptions(const std::vector<std::string>& args, LayoutOptions& options) {
  for (size_t k = 0; k < args.size(); ++k) {
    const std::string& arg = args[k];
    const bool hasValue = k + 1 < args.size();
    if (const TableOptionRead read = ReadTableOption(args, k, options); read != TableOptionRead::kNotATableOption) {
      if (read == TableOptionRead::kRefused) return 2;
    } else if (arg == "--png" && hasValue) {
      options.png = args[++k];
    } else if (arg == "--style" && hasValue) {
      options.style = args[++k];
      if (!FindWholeTableStylePiles(options.style)) {
        std::fprintf(stderr, "qbtool: \"%s\" is not a whole-table style\n", options.style.c_str());
        return 2;
      }
    } else if (options.game.empty() && arg.rfind("--", 0) != 0) {
      options.game = arg;
    } else {
      std::fprintf(stderr, "usage: qbtool layout GAME|--style NNN [--size S|B|M|L] [--window WxH] [--png FILE]\n");
      return 2;
    }
  }
  if (options.game.empty() && !options.style.empty()) options.game = "000";  // any game gives the other words
  if (options.game.empty()) {
    std::fprintf(stderr, "usage: qbtool layout GAME|--style NNN [--size S|B|M|L] [--window WxH] [--png FILE]\n");
    return 2;
  }
  return 0;
}

void DrawPicture(const std::vector<PileFootprint>& piles, const PlayArea& area, const LayoutOptions& options,
                 const std::string& path) {
  QImage image(options.width, options.height, QImage::Format_RGB32);
  image.fill(QColor(0, 96, 48));
  QPainter painter(&image);
  painter.setPen(QPen(QColor(255, 255, 0), 1, Qt::DashLine));
  painter.drawRect(area.left, area.top, area.width - 1, area.bottom - area.top);
  painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 7));
  const int CW = CardWidth(), CH = CardHeight();
  for (const PileFootprint& pile : piles) {
    if (!pile.present) continue;
    painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(pile.cards.ToQRect().adjusted(0, 0, -1, -1));
    for (const CardPlace& card : pile.places) {
      painter.setBrush(card.faceDown ? QColor(40, 60, 160) : QColor(245, 245, 235));
      painter.setPen(QColor(0, 0, 0));
      painter.drawRoundedRect(card.corner.X, card.corner.Y, CW - 1, CH - 1, 3, 3);
    }
    if (pile.cardCount == 0) {
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(QColor(200, 255, 200), 1, Qt::DotLine));
      painter.drawRoundedRect(pile.origin.X, pile.origin.Y, CW - 1, CH - 1, 3, 3);
    }
    painter.setPen(QColor(255, 80, 80));
    painter.drawText(pile.origin.X + 2, pile.origin.Y - 2, QString::fromStdString(pile.name));
  }
  painter.end();
  image.save(QString::fromStdString(path));
}

int RunLayout(const std::vector<std::string>& args) {
  LayoutOptions options;
  if (const int bad = ParseLayoutOptions(args, options)) return bad;
  InitEngineGlobals();
  if (!LoadToolGameList()) return 1;
  const int game = FindToolGame(options.game);
  if (game < 0) return 1;
  BuildCardList(Engine().cardList);
  PreparePileLists();
  SetCfgField(cfg_field::kGameNumber, IntToStrZero(game, 4));
  SetCfgField(cfg_field::kGameName, MainGame().GetGameNameByNumber(game));
  SetCfgField(cfg_field::kCardSize, options.size);
  SetCfgField(cfg_field::kCardSet, "001");
  SetCfgFlag(cfg_field::kIrregularPiles, false);
  MainGame().SetWord(state::kAppliedSpadePictures, 4);

  ScreenOfSize screen(options.width, options.height);
  WindowOfSize window(options.width, options.height);
  ScopedRole<MainWindowUi> screenRole(screen);
  TableViewHost* previousHost = SetTableViewHost(&window);
  if (!PrepareTable()) {
    std::fprintf(stderr, "qbtool: the rules of game %d cannot be laid out\n", game);
    SetTableViewHost(previousHost);
    return 1;
  }
  if (!options.style.empty()) {
    SelectWholeTableStyle(*FindWholeTableStylePiles(options.style), GameRules());
    SetPileOffsetsForCardSize();
    ComputeTableLayout();
    std::printf("style %s with its own pile counts\n", options.style.c_str());
  }
  DealSampleCards();
  const PlayArea area = CurrentPlayArea();
  const std::vector<PileFootprint> piles = PilesInUse();

  const std::string letter = GetCfgField(cfg_field::kCardSize);
  std::printf("game %03d %s\n", game, MainGame().GetGameNameByNumber(game).c_str());
  std::printf("window %dx%d  cards %s %dx%d", options.width, options.height, letter.c_str(), CardWidth(),
              CardHeight());
  if (letter != options.size) std::printf(" (asked %s; %s)", options.size.c_str(), window.advice.c_str());
  std::printf("\nplay area left %d top %d width %d height %d bottom %d\n", area.left, area.top, area.width,
              area.height, area.bottom);
  const GameRulesRecord& r = GameRules();
  std::printf("codes stock %s foundations %s tableau %s reserves %s waste %s\n",
              MakePileLayoutCode(r[rule::kStockPlacement], r[rule::kStockPlacementRow]).c_str(),
              MakePileLayoutCode(r[rule::kFoundationPlacement], r[rule::kFoundationPlacementRow]).c_str(),
              MakePileLayoutCode(r[rule::kTableauPlacement], r[rule::kTableauPlacementRow]).c_str(),
              MakePileLayoutCode(r[rule::kReservePlacement], r[rule::kReservePlacementRow]).c_str(),
              MakePileLayoutCode(r[rule::kWastePlacement], r[rule::kWastePlacementRow]).c_str());
  std::printf("tableau room %d  fan column pitch %d\n", MainGame().Word(state::kTableauRoom),
              MainGame().Word(state::kFanColumnPitch));
  std::printf("%-12s %6s %6s  %s\n", "pile", "left", "top", "cards cover (left top right bottom)");
  for (const PileFootprint& pile : piles) {
    if (!pile.present) {
      std::printf("%-12s absent\n", pile.name.c_str());
      continue;
    }
    std::printf("%-12s %6d %6d  %d %d %d %d  (%d cards)\n", pile.name.c_str(), pile.origin.X, pile.origin.Y,
                pile.cards.Left, pile.cards.Top, pile.cards.Right, pile.cards.Bottom, pile.cardCount);
  }
  if (!options.png.empty()) DrawPicture(piles, area, options, options.png);
  SetTableViewHost(previousHost);
  return 0;
}

const QbtoolCommand kLayout(
    {"layout", "print where a game's piles lie for a card size and window",
     "qbtool layout GAME|--style NNN [--size S|B|M|L] [--window WxH] [--png FILE]\n"
     "  GAME is a number or a name; size B and window 1024x768 unless given. The window is the\n"
     "  main form maximised on a screen of that size. Prints the play area and, for each pile in\n"
     "  use, its left and top and the rectangle the cards of a sample deal cover; --png also draws it.\n"
     "  --style NNN lays out whole-table style NNN with the piles it is made for (GAME optional).",
     RunLayout});

}  // namespace
