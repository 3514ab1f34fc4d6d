#include "shell/widgets/comments_form.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/main_game.h"
#include "foundation/cfg_record.h"
#include "foundation/resource_module.h"
#include "foundation/text_utils.h"
#include "foundation/widgets/drop_down_list.h"
#include "platform/ansi_text.h"
#include "platform/message_box.h"
#include "platform/wall_clock.h"
#include "shell/comment_files.h"

namespace {

constexpr int kNameRole = Qt::UserRole + 1;
constexpr int kSignGap = 10;  // pixels between a game's name and its note sign
constexpr qint64 kBytesPerMegabyte = 1024 * 1024;

// The list's items: the name from 3 pixels right and 1 below the item's
// corner, and the note sign after it when the game has notes.
class GameItemDelegate : public QStyledItemDelegate {
 public:
  explicit GameItemDelegate(TfrmComments* form) : QStyledItemDelegate(form), form_(form) {
    LoadResourceBitmap(sign_, "COMMENT_YES");
  }
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    p->save();
    const bool selected = option.state & QStyle::State_Selected;
    p->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
    p->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
    const QString name = index.data(Qt::DisplayRole).toString();
    const QRect textRect = option.rect.adjusted(3, 1, 0, 0);
    p->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
    if (form_->ShowsCommentSign(index.row()) && !sign_.isNull()) {
      const int end = textRect.left() + option.fontMetrics.horizontalAdvance(name);
      p->drawImage(QPoint(end + kSignGap, option.rect.top()), sign_.scaledToHeight(
                                                                   std::min(sign_.height(), option.rect.height())));
    }
    p->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setWidth(size.width() + kSignGap + sign_.width());
    return size;
  }

 private:
  TfrmComments* form_;
  QImage sign_;
};

QToolButton* StyleButton(QWidget* parent, const char* name, const char* hint, const QString& text) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(QString::fromLatin1(hint));
  button->setText(text);
  button->setAutoRaise(true);
  button->setFixedSize(26, 24);
  return button;
}

void InsertAtCaret(QTextEdit* edit, const std::string& text) {
  edit->textCursor().insertText(platform::FromAnsi(text));
}

}  // namespace

RtfDocument DocumentToRtf(const QTextDocument& document) {
  RtfDocument notes;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    RtfParagraph paragraph;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid() || fragment.text().isEmpty()) continue;
      const QTextCharFormat format = fragment.charFormat();
      RtfRun run{fragment.text(), format.fontWeight() >= QFont::Bold, format.fontItalic(), format.fontUnderline()};
      if (!paragraph.empty() && paragraph.back().SameStyle(run)) paragraph.back().text += run.text;
      else paragraph.push_back(run);
    }
    notes.paragraphs.push_back(std::move(paragraph));
  }
  if (notes.IsEmpty()) notes.paragraphs.clear();
  return notes;
}

void RtfToDocument(const RtfDocument& notes, QTextDocument& document) {
  document.clear();
  QTextCursor cursor(&document);
  for (size_t p = 0; p < notes.paragraphs.size(); ++p) {
    if (p > 0) cursor.insertBlock();
    for (const RtfRun& run : notes.paragraphs[p]) {
      QTextCharFormat format;
      format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
      format.setFontItalic(run.italic);
      format.setFontUnderline(run.underline);
      cursor.insertText(run.text, format);
    }
  }
}

TfrmComments::TfrmComments(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName(QStringLiteral("frmComments"));
  setWindowTitle(QStringLiteral(" Comments"));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  lblGames = new QLabel(QStringLiteral("&Comment for solitaire:"), this);
  lblGames->setObjectName(QStringLiteral("lblGames"));
  cboGames = new QComboBox(this);
  cboGames->setObjectName(QStringLiteral("cboGames"));
  cboGames->setItemDelegate(new GameItemDelegate(this));
  cboGames->setMinimumWidth(260);
  LimitDropDownLines(cboGames, kCommentGameLines);
  lblGames->setBuddy(cboGames);
  top->addWidget(lblGames);
  top->addWidget(cboGames, 1);
  layout->addLayout(top);

  auto* tools = new QHBoxLayout;
  tools->setSpacing(2);
  tbDateTime = StyleButton(this, "tbDateTime", "Insert Date/Time", QStringLiteral("D/T"));
  tbGameNumber = StyleButton(this, "tbGameNumber", "Insert Game number", QStringLiteral("#"));
  tbBold = StyleButton(this, "tbBold", "Bold", QStringLiteral("B"));
  tbItalic = StyleButton(this, "tbItalic", "Italic", QStringLiteral("I"));
  tbUnderline = StyleButton(this, "tbUnderline", "Underline", QStringLiteral("U"));
  tbCancel = StyleButton(this, "tbCancel", "Clear", QStringLiteral("X"));
  tbDateTime->setFixedWidth(34);
  QFont font = tbBold->font();
  font.setBold(true);
  tbBold->setFont(font);
  font = tbItalic->font();
  font.setItalic(true);
  tbItalic->setFont(font);
  font = tbUnderline->font();
  font.setUnderline(true);
  tbUnderline->setFont(font);
  for (QToolButton* button : {tbBold, tbItalic, tbUnderline}) button->setCheckable(true);
  for (QToolButton* button : {tbDateTime, tbGameNumber}) tools->addWidget(button);
  tools->addSpacing(8);
  for (QToolButton* button : {tbBold, tbItalic, tbUnderline}) tools->addWidget(button);
  tools->addSpacing(8);
  tools->addWidget(tbCancel);
  tools->addStretch(1);
  layout->addLayout(tools);

  rchEdit = new QTextEdit(this);
  rchEdit->setObjectName(QStringLiteral("rchEdit"));
  rchEdit->setAcceptRichText(false);  // pasted text takes the notes' own formatting
  rchEdit->setMinimumSize(420, 240);
  layout->addWidget(rchEdit, 1);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  btnClose = new QPushButton(QStringLiteral("Close"), this);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  btnClose->setAutoDefault(false);
  bottom->addWidget(btnClose);
  layout->addLayout(bottom);

  connect(cboGames, &QComboBox::currentIndexChanged, this, [this] { cboGamesChange(); });
  connect(btnClose, &QPushButton::clicked, this, &TfrmComments::btnCloseClick);
  connect(tbCancel, &QToolButton::clicked, this, &TfrmComments::tbCancelClick);
  connect(tbGameNumber, &QToolButton::clicked, this, &TfrmComments::tbGameNumberClick);
  connect(tbDateTime, &QToolButton::clicked, this, &TfrmComments::tbDateTimeClick);
  connect(tbBold, &QToolButton::clicked, this, &TfrmComments::tbBoldClick);
  connect(tbItalic, &QToolButton::clicked, this, &TfrmComments::tbItalicClick);
  connect(tbUnderline, &QToolButton::clicked, this, &TfrmComments::tbUnderlineClick);
  connect(rchEdit, &QTextEdit::currentCharFormatChanged, this, [this] { SyncStyleButtons(); });

  // FormCreate: the games, the current one's notes, the notes' font.
  FillGameComboBox();
  LoadGameComments();
  QFont notesFont(QStringLiteral("MS Sans Serif"), 8);
  rchEdit->document()->setDefaultFont(notesFont);
  rchEdit->setCurrentFont(notesFont);
}

void TfrmComments::FillGameComboBox() {
  StringList names;
  const int game = StrToIntDef(TrimRightBlanks(GetCfgField(cfg_field::kGameNumber)), -1);
  const int selected = MainGame().SortedGameNamesSelecting(game, names);
  const QSignalBlocker block(cboGames);
  cboGames->clear();
  names_.clear();
  for (const std::string& name : names) {
    names_.push_back(name);
    cboGames->addItem(platform::FromAnsi(name));
  }
  cboGames->setCurrentIndex(selected >= 0 ? selected : (names_.empty() ? -1 : 0));
}

std::string TfrmComments::GameNameAt(int index) const {
  return index >= 0 && index < static_cast<int>(names_.size()) ? names_[index] : std::string();
}

bool TfrmComments::ShowsCommentSign(int index) const {
  const std::string name = GameNameAt(index);
  return !name.empty() && CommentsExist(name);
}

void TfrmComments::LoadGameComments() {
  shownIndex_ = cboGames->currentIndex();
  shownGame_ = GameNameAt(shownIndex_);
  RtfDocument notes;
  QString error;
  CommentsReading reading = CommentsReading::kWhole;
  const bool read = shownGame_.empty() || LoadComments(shownGame_, notes, &error, &reading);
  if (!read) platform::ShowErrorBox(platform::ToAnsi(error));
  RtfToDocument(notes, *rchEdit->document());
  rchEdit->document()->setModified(false);
  rchEdit->moveCursor(QTextCursor::End);
  // Notes not read whole (or not read at all) are shown and kept as they
  // are: saving what was read would lose the rest.
  kept_ = reading != CommentsReading::kWhole || (!read && QFileInfo(CommentFilePath(shownGame_)).isFile());
  rchEdit->setReadOnly(kept_);
  for (QToolButton* button : {tbDateTime, tbGameNumber, tbBold, tbItalic, tbUnderline, tbCancel})
    button->setEnabled(!kept_);
  if (read && kept_) TellNotesKept(reading);
}

void TfrmComments::TellNotesKept(CommentsReading reading) const {
  const std::string path = platform::ToAnsi(QDir::toNativeSeparators(CommentFilePath(shownGame_)));
  std::string text = "The comments for the game " + shownGame_;
  if (reading == CommentsReading::kTooLarge) {
    text += " are in a file larger than notes can be (more than " +
            IntToStr(kMostCommentFileBytes / kBytesPerMegabyte) + " MB). It is not opened here and is kept as it is:\n";
  } else {
    text += " hold pictures or other parts this window cannot show, or more text than notes can hold. They are "
            "shown as far as they can be read and are not changed here, so nothing of them is lost:\n";
  }
  platform::MessageRequest request;
  request.text = text + path;
  request.icon = platform::MsgIcon::Information;
  platform::ShowMessageBox(request);
}

bool TfrmComments::SaveGameComments() {
  // Only edited notes are written: the file keeps whatever the window did
  // not read of it.
  if (shownGame_.empty() || kept_ || !rchEdit->document()->isModified()) return true;
  QString error;
  if (SaveComments(shownGame_, DocumentToRtf(*rchEdit->document()), &error)) {
    rchEdit->document()->setModified(false);
    cboGames->update();
    return true;
  }
  platform::ShowErrorBox("The comments for the game " + shownGame_ + " could not be saved.\n" + platform::ToAnsi(error));
  return false;
}

void TfrmComments::cboGamesChange() {
  if (cboGames->currentIndex() == shownIndex_) return;
  if (!SaveGameComments()) {
    // The unsaved notes stay in the editor, under their game.
    const QSignalBlocker block(cboGames);
    cboGames->setCurrentIndex(shownIndex_);
    return;
  }
  LoadGameComments();
}

void TfrmComments::btnCloseClick() { close(); }

void TfrmComments::done(int result) {
  // Every way out saves: the button, the frame's close box and Esc.
  if (!SaveGameComments()) return;
  C_TAdvancedForm::done(result);
}

void TfrmComments::tbCancelClick() {
  platform::MessageRequest request;
  request.text = "Delete all comments for the game: " + shownGame_ + "?";
  request.icon = platform::MsgIcon::Warning;
  request.buttons = platform::MsgButtons::OkCancel;
  request.defaultResult = platform::kResultCancel;
  if (platform::ShowMessageBox(request) == platform::kResultOk) {
    rchEdit->clear();
    rchEdit->document()->setModified(true);  // emptied notes delete the file
  }
}

void TfrmComments::tbGameNumberClick() {
  InsertAtCaret(rchEdit, "[ Game number = " + GetCfgField(cfg_field::kDealNumber) + " ]");
}

void TfrmComments::tbDateTimeClick() {
  const QLocale locale;
  const QDateTime now = platform::CurrentDateTime();
  const QString text = QStringLiteral("[ ") + locale.toString(now.date(), QLocale::LongFormat) +
                       QStringLiteral(" - ") + locale.toString(now.time(), QLocale::ShortFormat) +
                       QStringLiteral(" ]");
  rchEdit->textCursor().insertText(text);
}

void TfrmComments::tbBoldClick() {
  QTextCharFormat format;
  format.setFontWeight(tbBold->isChecked() ? QFont::Bold : QFont::Normal);
  rchEdit->mergeCurrentCharFormat(format);
}

void TfrmComments::tbItalicClick() {
  QTextCharFormat format;
  format.setFontItalic(tbItalic->isChecked());
  rchEdit->mergeCurrentCharFormat(format);
}

void TfrmComments::tbUnderlineClick() {
  QTextCharFormat format;
  format.setFontUnderline(tbUnderline->isChecked());
  rchEdit->mergeCurrentCharFormat(format);
}

void TfrmComments::SyncStyleButtons() {
  const QTextCharFormat format = rchEdit->currentCharFormat();
  tbBold->setChecked(format.fontWeight() >= QFont::Bold);
  tbItalic->setChecked(format.fontItalic());
  tbUnderline->setChecked(format.fontUnderline());
}
