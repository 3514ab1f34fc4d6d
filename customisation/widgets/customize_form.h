#pragma once
// TfrmCustomize, the appearance and options dialog: six pages of settings,
// a preview of the card set, back and background on the live table
// ("Appl&y"), and "OK", which writes every setting. The values themselves and
// what is stored live in customize::CustomizeSession; this form shows them.
#include <QIcon>
#include <functional>
#include <memory>

#include "customisation/customize_values.h"
#include "foundation/widgets/advanced_form.h"
#include "foundation/widgets/up_down_buttons.h"
#include "foundation/win_types.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSlider;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class C_TBitmapAnimated;

class TfrmCustomize : public C_TAdvancedForm {
  Q_OBJECT

 public:
  // The pages of the notebook, in order.
  enum Page { kGeneralPage, kCardsPage, kDecksPage, kBackgroundsPage, kAnimationsPage, kSoundsPage };

  TfrmCustomize(customize::CustomizeHost& host, QWidget* owner = nullptr);
  ~TfrmCustomize() override;

  // The sub-dialogs of the General page, installed by the program: each
  // edits the held values and returns whether it was confirmed (the advanced
  // options list their games from customize::BuildAutoplayChoices). Without
  // one its button stays disabled.
  static std::function<bool(QWidget* owner, customize::CustomizeValues& values)>& AdvancedOptionsEditor();
  static std::function<bool(QWidget* owner, int& cursorCode)>& PointerChooser();

  // The picture dialog of "Add a customized background", the card-set
  // information dialog and the card-back editor (which gives the name it
  // saved under). Without the last two their add commands stay disabled.
  static std::function<QString(QWidget* owner, const QString& folder)>& PictureChooser();
  static std::function<bool(QWidget* owner)>& CardSetAdder();
  static std::function<bool(QWidget* owner, std::string& savedName)>& DeckEditor();

  void SetRequestedPage(int page) { requestedPage_ = page; }
  // "Pre&view" of the winning animations closed the dialog.
  bool PreviewRequested() const { return previewRequested_; }
  void ClearPreviewRequest() { previewRequested_ = false; }
  // The controls' values as "OK" would take them.
  customize::CustomizeValues CurrentValues() const;
  customize::CustomizeSession& Session() { return *session_; }

  // Card speed of the track bar, winning animation and time (the preview).
  int ChosenCardSpeed() const;
  std::string ChosenWinningAnimation() const;
  int ChosenWinningSeconds() const;

  QTabWidget* TabbedNotebook1 = nullptr;
  QPushButton *btnOK = nullptr, *btnCancel = nullptr, *btnApply = nullptr;
  // General.
  QCheckBox *chkTBLargeIcons = nullptr, *chkTBFlatBtn = nullptr, *chkShowToolTips = nullptr;
  QCheckBox *chkShowTime = nullptr, *chkShowScore = nullptr, *chkVertScrollBar = nullptr, *chkPilesSize = nullptr;
  QCheckBox *chkRightFoundations = nullptr, *chkRightTableaus = nullptr;
  QCheckBox *chkDoubleFoundations = nullptr, *chkDoubleTableaus = nullptr;
  QCheckBox *chkMainPopupMenu = nullptr, *chkPartialHiddenCard = nullptr;
  QPushButton *btnAdvanced = nullptr, *btnPointers = nullptr;
  // Cards, decks, backgrounds.
  QTreeWidget *trvCards = nullptr, *trvDecks = nullptr, *trvBackGround = nullptr;
  QLabel *imgCardsBackground = nullptr, *imgDecksBackground = nullptr, *imgDeck = nullptr, *lblDecks = nullptr;
  QLabel *imgBackground = nullptr, *lblBackGround = nullptr;
  QCheckBox *chkRandomCard = nullptr, *chkRandomDeck = nullptr, *chkRandomBackground = nullptr;
  QCheckBox* chkFadeBackground = nullptr;
  QMenu *mnuCardsSet = nullptr, *mnuDeck = nullptr, *mnuBackground = nullptr;
  QPushButton *btnColore = nullptr, *btnCustomizedCardsSet = nullptr, *btnCustomizedDecks = nullptr,
              *btnCustomizedBackgounds = nullptr;
  // Animations.
  QSlider* trbSpeed = nullptr;
  QCheckBox *chkAutomaticFaceUp = nullptr, *chkRedealAnimation = nullptr, *chkDealAnimation = nullptr;
  QCheckBox *chkShadowed = nullptr, *chkIrregularPiles = nullptr, *chkAnimated = nullptr;
  QStackedWidget* nbkTruePlay = nullptr;
  QLabel *imgShadowed = nullptr, *imgPiles = nullptr;
  C_TBitmapAnimated *Animated_Yes = nullptr, *Animated_No = nullptr;
  QComboBox* cboWinningAnim = nullptr;
  QLineEdit* edtWinningTime = nullptr;
  UpDownButtons* spnWinningTime = nullptr;
  QPushButton* btnWinningPreview = nullptr;
  // Sounds.
  QCheckBox* chkSoundsEnabled = nullptr;
  QTreeWidget* trvSounds = nullptr;
  QPushButton *btnSounds_Add = nullptr, *btnSounds_Delete = nullptr, *btnSounds_Go = nullptr,
              *btnSounds_Stop = nullptr;

  // Handlers the tests drive as the player would.
  void btnOKClick();
  void btnApplyClick();
  void btnCancelClick();
  void btnWinningPreviewClick();
  void btnPointersClick();
  void btnAdvancedClick();
  void btnColoreClick();
  void chkSoundsEnabledClick();
  void btnSounds_AddClick();
  void btnSounds_DeleteClick();
  void btnSounds_Go1Click();
  void btnSounds_Stop1Click();
  void UpdateSoundButtons();
  void ShowCardEffectPreview(int page);
  // The player's own items of a Cards, Decks or Backgrounds tree.
  void AddCustomItem(QTreeWidget* tree);
  void DeleteCustomItem(QTreeWidget* tree);
  // Held colour of "(Custom color)"; the colour dialog is skipped by tests.
  void SetWorkingColour(long long colour);

 protected:
  void showEvent(QShowEvent* e) override;
  // F1: the dialog's help topic.
  void keyPressEvent(QKeyEvent* e) override;
  // The Delete key on the Cards, Decks and Backgrounds trees.
  bool eventFilter(QObject* watched, QEvent* e) override;
  void done(int result) override;

 private:
  QWidget* BuildGeneralPage();
  QWidget* BuildCardsPage();
  QWidget* BuildDecksPage();
  QWidget* BuildBackgroundsPage();
  QWidget* BuildAnimationsPage();
  QWidget* BuildSoundsPage();
  void FillAppearanceTrees();
  void BuildCustomItemMenus();
  void RefillCustomizedFolder(QTreeWidget* tree);
  // The entry of the item the store names now (after one was deleted).
  void SelectStoredEntry(QTreeWidget* tree);
  void LoadCustomizeControls();
  void LoadAppearanceControls(const customize::CustomizeValues& v);
  void LoadEffectControls(const customize::CustomizeValues& v);
  void ReadAppearanceControls(customize::CustomizeValues& v) const;
  void ReadEffectControls(customize::CustomizeValues& v) const;
  void SetSoundControlsEnabled(bool enabled);
  void SetSoundMark(QTreeWidgetItem* item, bool on);
  void cboWinningAnimChange();
  void edtWinningTimeChange();
  void TabbedNotebook1Change(int page);
  void trvCardsChange();
  void trvDecksChange();
  void trvBackGroundChange();
  void PreviewBackground();
  void UpdateBackgroundButtons();
  TColor WorkingColourRgb() const;
  void PreviewDeck();
  void DrawCardSetPreview();

  std::unique_ptr<customize::CustomizeSession> session_;
  // Values the controls do not show: the held advanced options and pointer.
  customize::CustomizeValues held_;
  int requestedPage_ = kGeneralPage;
  bool firstShow_ = true;
  bool previewRequested_ = false;
  bool highColour_ = true;
  QIcon soundOnMark_;
  QString lastPictureFolder_;
  // The name of the player's card set the sample shows.
  std::string shownCustomSet_;
};
