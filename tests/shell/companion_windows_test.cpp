// The comments window, the tip of the day and the about box in the running
// program.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include "foundation/maker_addresses.h"
#include "platform/ini_file.h"
#include "platform/shell_open.h"
#include "platform/wall_clock.h"
#include "shell/comment_files.h"
#include "shell/widgets/about_form.h"
#include "shell/widgets/comments_form.h"
#include "shell/widgets/tips_form.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/screenshots.h"

// GoogleTest calls this when an EXPECT_EQ on two documents fails. It finds the function through
// the argument's type, so it must stay outside the unnamed namespace below. A paragraph of "plain
// " followed by a bold "x" prints as [{plain }{x b}].
void PrintTo(const RtfDocument& document, std::ostream* out) {
  for (const RtfParagraph& paragraph : document.paragraphs) {
    *out << "[";
    for (const RtfRun& run : paragraph)
      *out << "{" << run.text.toStdString() << (run.bold ? " b" : "") << (run.italic ? " i" : "")
           << (run.underline ? " u" : "") << "}";
    *out << "]";
  }
}

namespace {

using CommentsTest = qbtest::ProgramTest;

// Searches by the name GameNameAt gives for each row, not by the row's text. A game not in the
// list gives -1, which must not go to setCurrentIndex as if it were a row.
int IndexOf(const TfrmComments& window, const std::string& name) {
  for (int k = 0; k < window.cboGames->count(); ++k)
    if (window.GameNameAt(k) == name) return k;
  return -1;
}

// Typed where the caret is (moving it would take the style of the text there).
void Type(QTextEdit* edit, const QString& text) { QTest::keyClicks(edit, text); }

// Follows one game's notes through both ways of being saved: first by choosing another game, then
// by closing the window. A second window then has to read them back.
TEST_F(CommentsTest, NotesAreSavedForTheirGameWhenAnotherIsChosenAndOnEveryClose) {
  auto window = std::make_unique<TfrmComments>(form_);
  window->show();
  EXPECT_EQ(window->windowTitle(), QStringLiteral(" Comments"));
  ASSERT_EQ(window->ShownGame(), "Klondike (draw one)") << "the current game is chosen";
  ASSERT_EQ(window->GameNameAt(window->cboGames->currentIndex()), "Klondike (draw one)");
  const int freecell = IndexOf(*window, "Freecell");
  ASSERT_GE(freecell, 0);

  Type(window->rchEdit, QStringLiteral("plain "));
  // With nothing selected the button changes the style at the caret, so only what is typed after
  // it is bold.
  window->tbBold->click();
  Type(window->rchEdit, QStringLiteral("bold "));
  // Inserted text takes the caret's style as typed text does, so it joins the bold run: the saved
  // paragraph has two runs, not three.
  window->rchEdit->insertPlainText(QStringLiteral("\u00e9t\u00e9"));
  // The sign stands for saved notes. The text is still only in the editor here, so the sign has to
  // wait until the next line changes the game.
  EXPECT_FALSE(window->ShowsCommentSign(window->cboGames->currentIndex()));
  window->cboGames->setCurrentIndex(freecell);
  EXPECT_EQ(window->ShownGame(), "Freecell");
  EXPECT_TRUE(window->rchEdit->toPlainText().isEmpty());
  RtfDocument saved;
  ASSERT_TRUE(LoadComments("Klondike (draw one)", saved));
  EXPECT_EQ(saved, (RtfDocument{{{RtfRun{QStringLiteral("plain ")}, RtfRun{QStringLiteral("bold \u00e9t\u00e9"), true}}}}));
  EXPECT_TRUE(window->ShowsCommentSign(IndexOf(*window, "Klondike (draw one)")));

  // Closed by its frame: the Freecell notes are kept too.
  Type(window->rchEdit, QStringLiteral("for freecell"));
  window->show();
  window->close();
  // Closing a dialog by its frame ends as a rejection, so saving must not depend on the dialog
  // being accepted.
  EXPECT_EQ(window->result(), QDialog::Rejected);
  ASSERT_TRUE(LoadComments("Freecell", saved));
  EXPECT_EQ(saved.PlainText(), QStringLiteral("for freecell"));

  // Reopened, the notes come back with their formatting.
  window = std::make_unique<TfrmComments>(form_);
  // The new window is built before the assignment destroys the old one, so this text cannot depend
  // on anything the old window's destructor does.
  EXPECT_EQ(window->rchEdit->toPlainText(), QStringLiteral("plain bold \u00e9t\u00e9"));
  EXPECT_EQ(DocumentToRtf(*window->rchEdit->document()).paragraphs.at(0).at(1).bold, true);
}

// Clearing has two steps: the button, once confirmed, empties the editor, and the file and its
// sign go only when the emptied notes are saved on closing.
TEST_F(CommentsTest, ClearingAllNotesDeletesTheFileAndItsSign) {
  ASSERT_TRUE(SaveComments("Klondike (draw one)", {{{RtfRun{QStringLiteral("old notes")}}}}));
  TfrmComments window(form_);
  window.show();
  const int klondike = window.cboGames->currentIndex();
  ASSERT_TRUE(window.ShowsCommentSign(klondike));
  ASSERT_EQ(window.rchEdit->toPlainText(), QStringLiteral("old notes"));
  // The answer is set before the click because the question is asked and answered while the click
  // is being handled.
  messages_.Answer(platform::kResultCancel);
  window.tbCancel->click();
  EXPECT_EQ(window.rchEdit->toPlainText(), QStringLiteral("old notes"));
  messages_.Answer(platform::kResultOk);
  window.tbCancel->click();
  // At least two, one for each click. The test allows for other messages before them and looks
  // only at the last.
  ASSERT_GE(messages_.Requests().size(), 2u);
  EXPECT_EQ(messages_.Requests().back().text, "Delete all comments for the game: Klondike (draw one)?");
  EXPECT_TRUE(window.rchEdit->toPlainText().isEmpty());
  EXPECT_TRUE(CommentsExist("Klondike (draw one)")) << "nothing is deleted before the notes are saved";
  window.btnClose->click();
  EXPECT_FALSE(CommentsExist("Klondike (draw one)"));
  // Closing only hides the window, which lives until the end of the test, so its list can still be
  // asked about the sign.
  EXPECT_FALSE(window.ShowsCommentSign(klondike));
}

TEST_F(CommentsTest, NotesThatCannotBeSavedStayInTheWindow) {
  // A folder where the notes' file should go: it cannot be replaced.
  ASSERT_TRUE(QDir(data_.Path()).mkdir(QStringLiteral("Comments_Klondike (draw one).rtf")));
  TfrmComments window(form_);
  window.show();
  // Counted from here so that messages from opening the window do not matter to the check below.
  const size_t messagesBefore = messages_.Requests().size();
  Type(window.rchEdit, QStringLiteral("precious"));
  const int klondike = window.cboGames->currentIndex();
  // Choosing Freecell first saves the Klondike notes. That save fails, so the list must go back to
  // Klondike, or the text would stand under the wrong game.
  window.cboGames->setCurrentIndex(IndexOf(window, "Freecell"));
  EXPECT_EQ(window.cboGames->currentIndex(), klondike);
  EXPECT_EQ(window.ShownGame(), "Klondike (draw one)");
  EXPECT_EQ(window.rchEdit->toPlainText(), QStringLiteral("precious"));
  window.btnClose->click();
  EXPECT_TRUE(window.isVisible()) << "closing would lose the notes";
  // The first message comes from the refused change of game, the second from the refused close.
  ASSERT_EQ(messages_.Requests().size(), messagesBefore + 2) << "one message for each refused save";
  // rfind with position 0 looks only at the start of the text, so this checks how the message
  // begins and leaves the rest of it free.
  EXPECT_EQ(messages_.Requests().back().text.rfind("The comments for the game Klondike (draw one) could not be saved.", 0), 0u);
  // Once the way is free the notes are saved and the window closes.
  ASSERT_TRUE(QDir(data_.Path()).rmdir(QStringLiteral("Comments_Klondike (draw one).rtf")));
  window.btnClose->click();
  EXPECT_FALSE(window.isVisible());
  RtfDocument saved;
  ASSERT_TRUE(LoadComments("Klondike (draw one)", saved));
  EXPECT_EQ(saved.PlainText(), QStringLiteral("precious"));
}

// Opening and closing the window writes nothing that was not edited: the
// file keeps what the window does not read of it.
TEST_F(CommentsTest, NotesNotEditedAreNeverRewritten) {
  // Plain text without an RTF header is accepted too. Its line ends are shown as single line
  // feeds, and the last one adds no empty line.
  const std::string handWritten = "first line\r\nsecond line\r\n";
  const std::string wordProcessor =
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}\\cf1\\f0\\fs28 red notes\\par}";
  qbtest::WriteAll(data_.Path() + "/Comments_Klondike (draw one).rtf", handWritten);
  qbtest::WriteAll(data_.Path() + "/Comments_Freecell.rtf", wordProcessor);
  auto window = std::make_unique<TfrmComments>(form_);
  window->show();
  EXPECT_EQ(window->rchEdit->toPlainText(), QStringLiteral("first line\nsecond line"));
  // Changing the game and closing are the two moments when notes are saved, so the test goes
  // through both without an edit.
  window->cboGames->setCurrentIndex(IndexOf(*window, "Freecell"));
  EXPECT_EQ(window->rchEdit->toPlainText(), QStringLiteral("red notes"));
  window->btnClose->click();
  EXPECT_FALSE(window->isVisible());
  // The bytes are compared, not the text shown: a rewrite that lost the red colour or the font
  // size would still show the same words.
  EXPECT_EQ(qbtest::ReadAll(data_.Path() + "/Comments_Klondike (draw one).rtf"), handWritten);
  EXPECT_EQ(qbtest::ReadAll(data_.Path() + "/Comments_Freecell.rtf"), wordProcessor);

  // An edit is written, and only once.
  window = std::make_unique<TfrmComments>(form_);
  window->show();
  // The mark is expected after "second line", so the caret has to stand at the end of the notes
  // when the window opens.
  Type(window->rchEdit, QStringLiteral("!"));
  window->btnClose->click();
  RtfDocument saved;
  ASSERT_TRUE(LoadComments("Klondike (draw one)", saved));
  EXPECT_EQ(saved.PlainText(), QStringLiteral("first line\nsecond line!"));
}

// A file the window cannot read whole (a picture the reader skips, more text
// than notes hold, or a file far too large to open) is shown as far as it was
// read, cannot be edited, is kept byte for byte, and the user is told why.
TEST_F(CommentsTest, NotesNotReadWholeAreShownReadOnlyAndKept) {
  struct Case {
    const char* what;
    std::string bytes;
    QString shown;
    const char* reason;
  };
  // The picture data is two mebibytes of hex digits inside a group the reader skips, so only "my
  // notes" is left to show.
  const std::string picture = "{\\rtf1 my notes{\\pict\\pngblip " + std::string(2 * 1024 * 1024, 'f') + "}}";
  std::string longNotes;
  while (longNotes.size() <= static_cast<size_t>(kMostRtfCharacters)) longNotes += std::string(99, 'x') + "\r\n";
  // The limit counts a line end as two characters, so the text is cut first and its line ends are
  // replaced afterwards. The other order would keep more text than the window shows.
  const QString longShown = QString::fromLatin1(longNotes.substr(0, kMostRtfCharacters)).replace("\r\n", "\n");
  // The first two files are opened and read in part, so they share a reason. The last is one byte
  // over the size limit, shows nothing and has a reason of its own.
  const Case cases[] = {
      {"a picture", picture, QStringLiteral("my notes"), "pictures or other parts"},
      {"more text than notes hold", longNotes, longShown, "pictures or other parts"},
      {"far too large to open", std::string(kMostCommentFileBytes + 1, 'y'), QString(), "larger than notes can be"},
  };
  const QString file = data_.Path() + "/Comments_Klondike (draw one).rtf";
  for (const Case& c : cases) {
    qbtest::WriteAll(file, c.bytes);
    const size_t told = messages_.Requests().size();
    TfrmComments window(form_);
    window.show();
    ASSERT_EQ(window.ShownGame(), "Klondike (draw one)");
    ASSERT_EQ(messages_.Requests().size(), told + 1) << c.what;
    const std::string message = messages_.Requests().back().text;
    EXPECT_NE(message.find(c.reason), std::string::npos) << c.what << ": " << message;
    // The message gives the path with the platform's own separators, so the path is converted
    // before it is looked for.
    EXPECT_NE(message.find(QDir::toNativeSeparators(file).toStdString()), std::string::npos) << message;
    EXPECT_EQ(window.rchEdit->toPlainText(), c.shown) << c.what;
    EXPECT_TRUE(window.rchEdit->isReadOnly()) << c.what;
    EXPECT_FALSE(window.tbCancel->isEnabled()) << c.what;
    if (c.bytes == picture) SaveScreenshotIfAsked(window, QStringLiteral("comments_kept_notes"));
    // Typing is stopped by the read-only editor, but the game number button inserts from code,
    // which a read-only QTextEdit does not stop by itself. Both are tried before the change of
    // game and the close, when a save could happen.
    Type(window.rchEdit, QStringLiteral("typed"));
    window.tbGameNumber->click();
    window.cboGames->setCurrentIndex(IndexOf(window, "Freecell"));
    EXPECT_FALSE(window.rchEdit->isReadOnly()) << "another game's notes are editable";
    window.btnClose->click();
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print megabytes of text on a failure.
    EXPECT_TRUE(qbtest::ReadAll(file) == c.bytes) << c.what << ": the file was changed";
  }
}

TEST_F(CommentsTest, InsertsTheDealNumberFieldAsItIs) {
  TfrmComments window(form_);
  // No game dealt: the field is blank, and that is what goes in.
  for (const char* field : {"0000000000003", ""}) {
    window.rchEdit->clear();
    SetCfgField(cfg_field::kDealNumber, field);
    window.tbGameNumber->click();
    // The field goes in as text, not as a number: 0000000000003 keeps its leading zeros.
    EXPECT_EQ(window.rchEdit->toPlainText(),
              QStringLiteral("[ Game number = ") + QString::fromLatin1(field) + QStringLiteral(" ]"));
  }
  window.rchEdit->clear();
  // A moment of the user's clock, the same on every run: the last minute of a
  // year, when a test reading the real clock would see the year turn.
  const QDateTime moment(QDate(2026, 12, 31), QTime(23, 59, 30));
  // The clock source is shared by the whole program, so the previous one is kept and put back
  // straight after the click.
  const platform::DateTimeSource previous = platform::SetDateTimeSource([moment] { return moment; });
  window.tbDateTime->click();
  platform::SetDateTimeSource(previous);
  // The expected text is built with the default locale, so the test does not depend on the
  // language of the machine it runs on.
  const QLocale locale;
  EXPECT_EQ(window.rchEdit->toPlainText(), QStringLiteral("[ ") + locale.toString(moment.date(), QLocale::LongFormat) +
                                               QStringLiteral(" - ") +
                                               locale.toString(moment.time(), QLocale::ShortFormat) +
                                               QStringLiteral(" ]"));
  // Checks the year apart from the locale's formats, which the comparison above uses on both
  // sides.
  EXPECT_TRUE(window.rchEdit->toPlainText().contains(QStringLiteral("2026")));
  window.rchEdit->clear();
}

// ---- Tip of the day ----

using TipsTest = qbtest::ProgramTest;

// Building the window picks the page, and destroying it on return stores that page as Tips_Num.
// Each call therefore changes the setting the next one would start from.
int OpenedPage() {
  TfrmTips tips;
  return tips.Notebook1->currentIndex();
}

TEST_F(TipsTest, OpensOnTheTipAfterTheLastShown) {
  platform::IniFile cfg("DATA\\Cfg.dat");
  EXPECT_EQ(OpenedPage(), 1) << "a missing Tips_Num counts as 0";
  // The page is the stored number plus one, within 0 to 27: 5 gives 6, and 27 wraps to 0. Numbers
  // out of range give 0, and the largest int must not overflow when one is added. The smallest int
  // is written as a subtraction because its digits alone do not fit an int.
  const std::pair<int, int> cases[] = {{27, 0}, {0, 1}, {5, 6}, {26, 27}, {99, 0}, {-7, 0},
                                                 {2147483647, 0}, {-2147483647 - 1, 0}};
  for (const auto& [stored, page] : cases) {
    cfg.WriteInteger("Preference", "Tips_Num", stored);
    EXPECT_EQ(OpenedPage(), page) << "Tips_Num " << stored;
  }
}

TEST_F(TipsTest, PagesWrapBothWaysAndTheChoicesAreStoredOnClose) {
  platform::IniFile cfg("DATA\\Cfg.dat");
  // The last tip was shown, so the window opens on page 0. Previous then wraps to 27, and two
  // clicks on Next go through 0 to 1.
  cfg.WriteInteger("Preference", "Tips_Num", 27);
  {
    TfrmTips tips;
    EXPECT_EQ(tips.windowTitle(), QStringLiteral("Tip of the Day"));
    EXPECT_FALSE(tips.chkStartup->isChecked());
    ASSERT_EQ(tips.Notebook1->count(), 28);
    tips.btnPrevious->click();
    EXPECT_EQ(tips.Notebook1->currentIndex(), 27);
    tips.btnNext->click();
    tips.btnNext->click();
    EXPECT_EQ(tips.Notebook1->currentIndex(), 1);
    // Each tip is expected to be a bare label used as the page itself. The assertion stops the
    // test before a failed cast is used.
    const auto* text = qobject_cast<QLabel*>(tips.Notebook1->currentWidget());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("You can restart the current game by pressing Ctrl+F2."));
    tips.chkStartup->setChecked(true);
  }
  // The block's end destroyed the window, which stored both choices. The default of -1 is no page,
  // so a value that was never written cannot pass.
  EXPECT_EQ(cfg.ReadInteger("Preference", "Tips_Num", -1), 1);
  EXPECT_EQ(cfg.ReadString("Preference", "Tips_StartUp", ""), "Y");
  // Tip 12 ends in a space and tip 24 has two spaces before "from". The texts are held to this
  // form, so tidying them fails here.
  EXPECT_EQ(std::string(kTipTexts[12]).back(), ' ');
  EXPECT_NE(std::string(kTipTexts[24]).find("command  from"), std::string::npos);
}

// The box says what the start does: the start shows the tips for any value
// but "N", and opening and closing the window leaves that choice as it was.
TEST_F(TipsTest, TheStartupBoxIsTickedWheneverTheStartShowsTheTips) {
  platform::IniFile cfg("DATA\\Cfg.dat");
  // A null pointer stands for a missing key, the one case besides "N" that leaves the box
  // unticked. The comparison with "N" is exact, so "y" and "1" both tick it.
  const std::pair<const char*, bool> cases[] = {{nullptr, false}, {"Y", true}, {"N", false}, {"y", true}, {"1", true}};
  for (const auto& [stored, shown] : cases) {
    if (stored) cfg.WriteString("Preference", "Tips_StartUp", stored);
    else cfg.DeleteKey("Preference", "Tips_StartUp");
    {
      TfrmTips tips;
      EXPECT_EQ(tips.chkStartup->isChecked(), shown) << (stored ? stored : "(missing)");
    }
    // Read after the window is gone, so this is what closing left in the file. For the missing key
    // it must be "N", which agrees with the unticked box.
    EXPECT_EQ(cfg.ReadString("Preference", "Tips_StartUp", "") != "N", shown) << (stored ? stored : "(missing)");
  }
}

// ---- About ----

class SoundNameRecorder : public SoundPlayer {
 public:
  explicit SoundNameRecorder(std::vector<std::string>& played) : played_(played) {}
  void Play(const std::string& name, const QByteArray&, int) override { played_.push_back(name); }
  void Stop() override {}

 private:
  // A reference to the test's own list, because the player is handed over to SetSoundPlayer. The
  // list must outlive the player.
  std::vector<std::string>& played_;
};

using AboutTest = qbtest::ProgramTest;

TEST_F(AboutTest, LinksOpenThePagesAndMailsAndTheSoundFollowsItsSetting) {
  std::vector<QUrl> opened;
  // Takes the place of the system's browser and mail program for the test. Returning true reports
  // the address as opened.
  auto previous = platform::SetExternalOpener([&](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  std::vector<std::string> played;
  auto silent = SetSoundPlayer(std::make_unique<SoundNameRecorder>(played));
  for (const char* sound : {"Y", "N"}) {
    SetCfgField(cfg_field::kSoundsAbout, sound);
    TfrmAbout about(form_);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Quillbay 2001"));
    about.show();
    // One link is clicked with the mouse to check that the label is connected; the others call the
    // handler directly.
    QTest::mouseClick(about.lblWeb, Qt::LeftButton);
    about.LinkClick(about.lblMail);
    about.LinkClick(about.lblMailMark);
    about.LinkClick(about.lblSupport);
    about.btnOK->click();
    EXPECT_FALSE(about.isVisible());
  }
  // Both replacements refer to local lists, so they are taken out before the checks: a failed
  // ASSERT leaves the test at once.
  platform::SetExternalOpener(previous);
  SetSoundPlayer(std::move(silent));
  EXPECT_EQ(played, std::vector<std::string>{"About"});
  // Two rounds of four links. The sound is played in the "Y" round only, so its name is recorded
  // once.
  ASSERT_EQ(opened.size(), 8u);
  EXPECT_EQ(opened[0].toString(), QString::fromLatin1(kMakerHomePage));
  EXPECT_EQ(opened[1].toString(), QStringLiteral("mailto:") + QString::fromLatin1(kMakerInfoEmail));
  EXPECT_EQ(opened[2].toString(), QStringLiteral("mailto:") + QString::fromLatin1(kMakerSalesEmail));
  EXPECT_EQ(opened[3].toString(), QString::fromLatin1(kMakerSupportPage));
}

TEST_F(AboutTest, HelpAndToolsCommandsAreLive) {
  for (QAction* item : {form_->mnuAbout, form_->mnuTips, form_->mnuComments, form_->mnuCardCounter,
                        form_->mnuPopCardCounter}) {
    EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
    EXPECT_TRUE(TfrmMain::NotAvailableReason(item).isEmpty()) << item->objectName().toStdString();
  }
}

}  // namespace

namespace {

// A run with the tips switched on at start-up.
class TipsAtStartupTest : public qbtest::ProgramTest {
 protected:
  // The settings and the timer must be in place before ProgramTest::SetUp, which starts the
  // program: the tips open there as a modal window, and only the timer can close it.
  void SetUp() override {
    data_.Write(QStringLiteral("Cfg.dat"), "[Preference]\r\nTips_StartUp=Y\r\nTips_Num=4\r\n");
    auto* timer = new QTimer;
    timer->setInterval(10);
    // Looks every 10 ms until the active modal window is the tips window, notes its page, closes
    // it and then removes itself.
    QObject::connect(timer, &QTimer::timeout, [this, timer] {
      auto* tips = qobject_cast<TfrmTips*>(QApplication::activeModalWidget());
      if (!tips) return;
      shownPage_ = tips->Notebook1->currentIndex();
      tips->close();
      timer->deleteLater();
    });
    timer->start();
    ProgramTest::SetUp();
  }
  // Stays -1 if the tips window never appeared, which no page number can match.
  int shownPage_ = -1;
};

TEST_F(TipsAtStartupTest, FirstActivationShowsTheNextTipBeforeTheGame) {
  // The file says tip 4 was the last one shown, so page 5 opens, and closing it stores 5.
  EXPECT_EQ(shownPage_, 5);
  EXPECT_EQ(platform::IniFile("DATA\\Cfg.dat").ReadInteger("Preference", "Tips_Num", -1), 5);
  EXPECT_TRUE(GetGameFlag(game_flag::kGameInProgress)) << "the chooser followed and a game was dealt";
}

}  // namespace
