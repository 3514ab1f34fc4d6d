#pragma once
// TfrmComments: free formatted notes per game, kept in the game's comment
// file (shell/comment_files.h). Edited notes are saved when another game is
// chosen and whenever the window closes, by its button or by its frame; notes
// not edited are never rewritten, and a file the window could not read whole
// (pictures, more text than notes hold, too large to open) is shown read-only
// and kept as it is.
#include <string>
#include <vector>

#include "foundation/widgets/advanced_form.h"
#include "shell/comment_files.h"
#include "shell/rtf_text.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTextDocument;
class QTextEdit;
class QToolButton;

// Lines the game list shows dropped down.
inline constexpr int kCommentGameLines = 20;

class TfrmComments : public C_TAdvancedForm {
  Q_OBJECT

 public:
  explicit TfrmComments(QWidget* owner = nullptr);

  QLabel* lblGames = nullptr;
  QComboBox* cboGames = nullptr;
  QTextEdit* rchEdit = nullptr;
  QToolButton *tbDateTime = nullptr, *tbGameNumber = nullptr, *tbBold = nullptr, *tbItalic = nullptr,
              *tbUnderline = nullptr, *tbCancel = nullptr;
  QPushButton* btnClose = nullptr;

  // The name (Windows-1252 bytes) of the game at a place of cboGames.
  std::string GameNameAt(int index) const;
  // The game whose notes are in the editor.
  const std::string& ShownGame() const { return shownGame_; }
  // The note sign beside a game of the list: its comment file exists.
  bool ShowsCommentSign(int index) const;

  void LoadGameComments();
  // False when the notes could not be stored (the user was told).
  bool SaveGameComments();

  void cboGamesChange();
  void btnCloseClick();
  void tbCancelClick();
  void tbGameNumberClick();
  void tbDateTimeClick();
  void tbBoldClick();
  void tbItalicClick();
  void tbUnderlineClick();

  void done(int result) override;

 private:
  void FillGameComboBox();
  void SyncStyleButtons();
  void TellNotesKept(CommentsReading reading) const;

  std::vector<std::string> names_;
  std::string shownGame_;
  int shownIndex_ = -1;
  bool kept_ = false;  // the shown notes were not read whole: never written
};

// The editor's text as the comment file's model, and back.
RtfDocument DocumentToRtf(const QTextDocument& document);
void RtfToDocument(const RtfDocument& notes, QTextDocument& document);
