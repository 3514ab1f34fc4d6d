// "Game information" shows what was gathered in its named labels.
#include "records/widgets/about_game_form.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "records/game_information.h"

namespace {

// Builds the game information form from plain values, shows it on the test platform and reads its
// labels back by object name. Labels are looked up recursively, so the group box a label sits in
// does not matter. A name that finds no label gives "<missing>", which fails the comparison
// instead of crashing and cannot be mistaken for the empty text the second test expects.
QString Text(const TfrmAboutGame& form, const char* name) {
  const QLabel* label = form.findChild<QLabel*>(QString::fromLatin1(name));
  return label ? label->text() : QStringLiteral("<missing>");
}

}  // namespace

TEST(AboutGameFormTest, ShowsTheGatheredValuesUnderTheGamesName) {
  GameInformation info;
  info.player = ComputeGameWonTotals(3, 1);
  // 4 of 7 is 57.1 % and 3 of 7 is 42.9 %, expected below as 57 and 43, so the lost share must not
  // simply be cut to 42.
  info.everyone = ComputeGameWonTotals(4, 3);
  info.playerBest = {true, "150", "0:10:00", "10/01/2026", "Player 1"};
  info.best = {true, "420", "1:02:05", "01/03/2026", "Player 2"};
  info.chanceOfWinning = "about 1 in 3";
  TfrmAboutGame form("Freecell", "Player 1", info);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  if (qEnvironmentVariableIsSet("QB_SCREENSHOTS")) form.grab().save(qEnvironmentVariable("QB_SCREENSHOTS") + "/about_game.png");

  EXPECT_EQ(form.windowTitle(), QStringLiteral("Freecell"));
  // The label's text ends in a blank, which is part of the expected value.
  EXPECT_EQ(Text(form, "lblCurrentPlayer"), QStringLiteral("Player 1 "));
  const std::pair<const char*, const char*> shown[] = {
      {"lblCUGamesWon", "3"},         {"lblCUGamesLosses", "1"},         {"lblCUTotalPlayed", "4"},
      {"lblCUGamesWonPercWon", "(75%)"}, {"lblCUGamesLossesPercLost", "(25%)"}, {"lblCUPoints", "150"},
      {"lblCUTime", "0:10:00"},       {"lblPoints", "420"},              {"lblPlayerHiScores", "Player 2"},
      {"lblGloTotalPlayed", "7"},     {"lblGloGamesWonPercWon", "(57%)"}, {"lclGloGamesLossesPercLost", "(43%)"},
      {"lblChanceWin", "about 1 in 3"},
  };
  for (const auto& [name, text] : shown) EXPECT_EQ(Text(form, name), QString::fromLatin1(text)) << name;
  // Every value is inside the window, none cut at its edge.
  for (const QLabel* label : form.findChildren<QLabel*>()) {
    // A label's position is relative to its parent, so it is mapped to the form before the two
    // rectangles are compared.
    const QRect r(label->mapTo(&form, QPoint(0, 0)), label->size());
    EXPECT_TRUE(form.rect().contains(r)) << label->objectName().toStdString();
  }
  form.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
  EXPECT_FALSE(form.isVisible());
}

TEST(AboutGameFormTest, NoGameShowsZerosAndNoPercentages) {
  TfrmAboutGame form("", "Player 1", GameInformation{});
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Game information"));
  EXPECT_EQ(Text(form, "lblCUTotalPlayed"), QStringLiteral("0"));
  // With no games played there is no share to compute, so the label stays empty rather than
  // showing 0 %. A null and an empty QString compare equal here.
  EXPECT_EQ(Text(form, "lblCUGamesWonPercWon"), QString());
  EXPECT_EQ(Text(form, "lblChanceWin"), QString());
}
