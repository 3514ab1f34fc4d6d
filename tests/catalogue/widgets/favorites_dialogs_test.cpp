#include <QApplication>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "catalogue/favorites_file.h"
#include "catalogue/widgets/favorite_dialogs.h"
#include "catalogue/widgets/favorites_tree.h"
#include "foundation/cfg_record.h"
#include "foundation/resource_module.h"
#include "platform/message_box.h"
#include "tests/engine/engine_test_support.h"

namespace {

// "Evenings" (Yukon, Freecell), then Klondike at top level.
const std::string kFavorites = "[Favorite Games]\r\nGame0000=01-010" + FixWidth("Evenings", 50) +
                               "\r\nGame0001=020003" + FixWidth("Yukon", 50) + "\r\nGame0002=020001" +
                               FixWidth("Freecell", 50) + "\r\nGame0003=010000" +
                               FixWidth("Klondike (draw one)", 50) + "\r\nGame0004=01-010" +
                               FixWidth("Weekends", 50) + "\r\n";

class FavoritesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    library_ = LoadResourceLibrary(QStringLiteral(QB_BIN_DIR "/QBY.RGF"));
    SetResourceModule(library_);
    FavoriteDialogHooks hooks;
    hooks.favoritesChanged = [this] { ++changed; };
    SetFavoriteDialogHooks(hooks);
  }
  void TearDown() override {
    SetFavoriteDialogHooks({});
    SetResourceModule(nullptr);
    FreeResourceLibrary(library_);
  }
  // Texts of the tree in absolute order, entries of a folder indented.
  static std::vector<std::string> Shape(QTreeWidget* tree) {
    std::vector<std::string> shape;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
      shape.push_back(((*it)->parent() ? "  " : "") + (*it)->text(0).toStdString());
    return shape;
  }
  static QTreeWidgetItem* Node(QTreeWidget* tree, const char* text) {
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
  }

  qbtest::EngineTable table{qbtest::ProjectDefinitions()};
  ResourceModuleHandle library_ = nullptr;
  int changed = 0;
};

TEST_F(FavoritesTest, MovesInTheTreeKeepOneFolderLevel) {
  table.data.Write("Cfg.dat", kFavorites);
  const std::vector<std::string> start = {"Evenings", "  Yukon", "  Freecell", "Klondike (draw one)", "Weekends"};
  struct Case {
    const char* node;
    const char* target;  // null: the space below the nodes
    std::vector<std::string> shape;  // empty: refused, nothing changes
  };
  const Case cases[] = {
      // A folder onto a game of another folder, onto a folder, onto its own entry, a node onto itself.
      {"Weekends", "Yukon", {}},
      {"Weekends", "Evenings", {}},
      {"Evenings", "Freecell", {}},
      {"Yukon", "Yukon", {}},
      // A game onto a folder: its last entry. Onto a game: first of that game's siblings.
      {"Klondike (draw one)", "Evenings", {"Evenings", "  Yukon", "  Freecell", "  Klondike (draw one)", "Weekends"}},
      {"Freecell", "Klondike (draw one)", {"Freecell", "Evenings", "  Yukon", "Klondike (draw one)", "Weekends"}},
      // Game 0 is a game: a drop on it is a drop among its siblings, not into it.
      {"Weekends", "Klondike (draw one)", {"Weekends", "Evenings", "  Yukon", "  Freecell", "Klondike (draw one)"}},
      {"Yukon", nullptr, {"Evenings", "  Freecell", "Klondike (draw one)", "Weekends", "Yukon"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.node) + " onto " + (c.target ? c.target : "(nothing)"));
    QTreeWidget tree;
    FillFavoritesTree(&tree, nullptr, -1);
    ASSERT_EQ(Shape(&tree), start);
    QTreeWidgetItem* target = c.target ? Node(&tree, c.target) : nullptr;
    EXPECT_EQ(MoveFavoriteNode(&tree, Node(&tree, c.node), target), !c.shape.empty());
    EXPECT_EQ(Shape(&tree), c.shape.empty() ? start : c.shape);
  }
}

TEST_F(FavoritesTest, OrganiserAddsInNameOrderAndSavesOnlyOnOk) {
  table.data.Write("Cfg.dat", kFavorites);
  {
    TfrmFavorite organiser;
    auto select = [&](std::initializer_list<const char*> names) {
      organiser.lbAll->clearSelection();
      for (const char* name : names) organiser.lbAll->findItems(name, Qt::MatchExactly).first()->setSelected(true);
    };
    // Inside a folder (a selected entry stands for its folder), in name order.
    organiser.trvSelected->setCurrentItem(Node(organiser.trvSelected, "Yukon"));
    select({"Golf", "Forty Thieves"});
    organiser.btnAdd->click();
    // A top-level game stands for the top level: among the top-level games, folders skipped.
    organiser.trvSelected->setCurrentItem(Node(organiser.trvSelected, "Klondike (draw one)"));
    select({"Canfield"});
    organiser.btnAdd->click();
    EXPECT_EQ(Shape(organiser.trvSelected),
              (std::vector<std::string>{"Evenings", "  Forty Thieves", "  Golf", "  Yukon", "  Freecell", "Canfield",
                                        "Klondike (draw one)", "Weekends"}));
    EXPECT_FALSE(organiser.btnRenameFolder->isEnabled());
    organiser.trvSelected->setCurrentItem(Node(organiser.trvSelected, "Evenings"));
    EXPECT_TRUE(organiser.btnRenameFolder->isEnabled());
    organiser.btnRemove->click();  // the folder with its entries
    organiser.btnCancel->click();
  }
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(ReadFavoriteEntries().size(), 5u);

  TfrmFavorite organiser;
  organiser.trvSelected->setCurrentItem(Node(organiser.trvSelected, "Evenings"));
  organiser.btnRemove->click();
  organiser.btnOK->click();
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(ReadFavoriteEntries(), (std::vector<FavoriteEntry>{{1, 0, "Klondike (draw one)"},
                                                               {1, kStoredFavoriteFolderCode, "Weekends"}}));
}

// A drop from the games list goes where it lands, whatever node is selected.
TEST_F(FavoritesTest, GamesDroppedOnTheTreeGoWhereTheyLand) {
  table.data.Write("Cfg.dat", kFavorites);
  struct Case {
    const char* target;  // null: the empty space below the nodes
    std::vector<std::string> shape;
  };
  const Case cases[] = {
      {nullptr, {"Evenings", "  Yukon", "  Freecell", "Golf", "Klondike (draw one)", "Weekends"}},
      {"Weekends", {"Evenings", "  Yukon", "  Freecell", "Klondike (draw one)", "Weekends", "  Golf"}},
      {"Freecell", {"Evenings", "  Golf", "  Yukon", "  Freecell", "Klondike (draw one)", "Weekends"}},
      {"Klondike (draw one)", {"Evenings", "  Yukon", "  Freecell", "Golf", "Klondike (draw one)", "Weekends"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target ? c.target : "(nothing)");
    TfrmFavorite organiser;
    organiser.resize(600, 500);
    organiser.show();
    QApplication::processEvents();
    // The selection is in a folder other than the drop's.
    organiser.trvSelected->setCurrentItem(Node(organiser.trvSelected, "Yukon"));
    organiser.lbAll->findItems("Golf", Qt::MatchExactly).first()->setSelected(true);
    QWidget* viewport = organiser.trvSelected->viewport();
    const QPoint at = c.target ? organiser.trvSelected->visualItemRect(Node(organiser.trvSelected, c.target)).center()
                               : QPoint(5, viewport->height() - 5);
    QTreeWidgetItem* under = organiser.trvSelected->itemAt(at);
    ASSERT_EQ(under == nullptr, c.target == nullptr);
    // What the tree's drop hands on: the node under the drop point (a drop
    // needs a drag under way, which a test cannot start).
    organiser.trvSelected->dropFromList(under);
    EXPECT_EQ(Shape(organiser.trvSelected), c.shape);
  }
}

TEST_F(FavoritesTest, AddingTheCurrentGameToAnEmptyListAndTwice) {
  SetCfgField(cfg_field::kGameNumber, "3");
  SetCfgField(cfg_field::kGameName, "Yukon");
  {
    TfrmFavoriteAdd add;
    ASSERT_EQ(add.trvGames->topLevelItemCount(), 1);
    QTreeWidgetItem* root = add.trvGames->topLevelItem(0);
    EXPECT_EQ(root->text(0), "Favorite games");
    // Adding at the stand-in root itself: it goes, the game stands at the top level.
    add.trvGames->setCurrentItem(root);
    add.btnOK->click();
  }
  EXPECT_EQ(ReadFavoriteEntries(), (std::vector<FavoriteEntry>{{1, 3, "Yukon"}}));
  EXPECT_EQ(changed, 1);

  // Again: asked once per dialog; No adds nothing, Yes a second entry.
  table.messages.Answer(platform::kResultNo);
  {
    TfrmFavoriteAdd add;
    EXPECT_FALSE(add.AddCurrentGameToFavorites());
    EXPECT_TRUE(add.AddCurrentGameToFavorites());  // not asked twice
  }
  ASSERT_EQ(table.messages.Requests().size(), 1u);
  EXPECT_EQ(table.messages.Requests()[0].text,
            "Yukon game is already in the Favorites list. Do you want to add it again?");
  table.messages.Answer(platform::kResultYes);
  {
    TfrmFavoriteAdd add;
    add.btnOK->click();
  }
  EXPECT_EQ(ReadFavoriteEntries(), (std::vector<FavoriteEntry>{{1, 3, "Yukon"}, {1, 3, "Yukon"}}));
}

TEST_F(FavoritesTest, FolderNameMustNotBeEmpty) {
  TfrmFavoriteAddFolder dialog;
  EXPECT_EQ(dialog.edtFolderName->text(), "New folder");
  dialog.edtFolderName->setText("   ");
  dialog.btnOK->click();
  EXPECT_FALSE(dialog.result);
  ASSERT_EQ(table.messages.Requests().size(), 1u);
  EXPECT_EQ(table.messages.Requests()[0].text, "Please enter at least 1 character.");
  dialog.edtFolderName->setText("Mornings");
  dialog.btnOK->click();
  EXPECT_TRUE(dialog.result);
}

}  // namespace
