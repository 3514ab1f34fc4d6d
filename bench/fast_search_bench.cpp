// The fast-search window answering a change of its filter: the list of the
// whole catalogue under each of the six filters, then the window's tree
// filled from it, on a data folder where the player has played every game
// (the lost-games filter reads each game's record). Target: each filter
// change well under 20 ms.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "catalogue/custom_games_file.h"
#include "catalogue/fast_search_lists.h"
#include "catalogue/favorites_file.h"
#include "catalogue/widgets/fast_search_form.h"
#include "engine/card_model.h"
#include "engine/games_dat.h"
#include "engine/main_game.h"
#include "foundation/cfg_record.h"
#include "foundation/game_state.h"
#include "foundation/resource_module.h"
#include "foundation/text_utils.h"
#include "platform/paths.h"

namespace {

constexpr int kFilterWord = state::kFastSearchType;
constexpr int kCustomisedGames = 40;
// A rule override string that changes nothing of its base game.
constexpr const char* kPlainRuleOverride = "00300320100400003";

// A data folder with a record of every game for the player, twenty
// favourites in two folders and twenty last-played games.
class CatalogueData {
 public:
  CatalogueData() {
    qputenv("QUILLBAY_DATA", dir_.path().toLocal8Bit());
    InitEngineGlobals();
    BuildCardList(Engine().cardList);
    PreparePileLists();
    InitialiseGameState();
    LoadGameList();
    SetCfgField(cfg_field::kPlayer, "Player 1");
    const std::vector<int> games = MainGame().ListedGameNumbers();
    std::string stat = "[Version]\r\nVersion=0300\r\n";
    for (size_t k = 0; k < games.size(); ++k)
      // Two games in three won once, the third only lost.
      stat += "\r\n[" + IntToStrZero(games[k], 4) + "]\r\nPlayer 1=" +
              (k % 3 ? "000001 000002 000001 000001 000000 000001 000000000300"
                     : "000000 000002 000000 000002 000000 000002 000000000000") +
              " 000000000000\r\n";
    std::string cfg = "[Favorite Games]\r\n";
    for (int k = 0; k < 20; ++k) {
      const int game = games[static_cast<size_t>(k) * 7 % games.size()];
      const bool folder = k % 10 == 0;
      cfg += "Game" + IntToStrZero(k, 4) + "=" + (folder ? "01-010Folder " + std::to_string(k)
                                                         : "02" + IntToStrZero(game, 4) +
                                                               MainGame().GetGameNameByNumber(game)) + "\r\n";
    }
    cfg += "[Last Played Games]\r\n";
    for (int k = 0; k < 20; ++k)
      cfg += "Game" + IntToStrZero(k + 1, 3) + "=" + IntToStrZero(games[static_cast<size_t>(k) * 11 % games.size()], 4) + "\r\n";
    Write("Stat.dat", stat);
    Write("Cfg.dat", cfg);
    // Forty customised games, each derived from a game of the list.
    CustomGamesFile custom;
    custom.Load();
    for (int k = 0; k < kCustomisedGames; ++k)
      custom.Add({gamesdat::kLowestCustomGame + k, "Customised game " + std::to_string(k),
                  games[static_cast<size_t>(k) * 5 % games.size()], kPlainRuleOverride});
    custom.Save();
  }

 private:
  void Write(const QString& name, const std::string& bytes) {
    QFile file(dir_.path() + "/" + name);
    file.open(QIODevice::WriteOnly);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  QTemporaryDir dir_;
};

CatalogueData& Data() {
  static CatalogueData data;
  return data;
}

// The list behind each filter. The favourites are no list of games but a
// tree of folders read from the favourites themselves: their filter times
// that reading.
void BM_FastSearchList(benchmark::State& state) {
  Data();
  const int filter = static_cast<int>(state.range(0));
  size_t count = 0;
  for (auto _ : state)
    count = filter == kFastSearchFavorites ? ReadFavoriteEntries().size() : FastSearchGames(filter).size();
  state.counters[filter == kFastSearchFavorites ? "favourites" : "games"] = static_cast<double>(count);
}
BENCHMARK(BM_FastSearchList)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// A filter change as the user makes it: the window rebuilt under the filter.
void BM_FastSearchFilterChange(benchmark::State& state) {
  Data();
  static ResourceModuleHandle library = LoadResourceLibrary(platform::ResolvePath("QBY.RGF"));
  SetResourceModule(library);
  QWidget owner;
  MainGame().SetWord(kFilterWord, static_cast<int>(state.range(0)));
  TfrmFastSearch* form = CreateFastSearch(&owner);
  int nodes = 0;
  for (auto _ : state) {
    form->FillFastSearchTree();
    nodes = form->trvFastSearch->topLevelItemCount();
  }
  state.counters["nodes"] = nodes;
  FreeFastSearch();
}
BENCHMARK(BM_FastSearchFilterChange)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RunBenchmarksBesideProgram(argc, argv);
}
