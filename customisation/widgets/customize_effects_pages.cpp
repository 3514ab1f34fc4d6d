// The Animations and Sounds pages: card speed, animations, card effects with
// their preview, winning animations, and the list of sound events.
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "customisation/widgets/customize_controls.h"
#include "customisation/widgets/customize_form.h"
#include "foundation/resource_module.h"
#include "foundation/text_utils.h"
#include "foundation/widgets/bitmap_animated.h"
#include "foundation/widgets/resource_image.h"

using namespace customize;
using namespace customize_controls;

namespace {

// Pages of the card-effect preview.
constexpr int kShadowedPreview = 0, kAnimatedPreview = 1, kPilesPreview = 2;
constexpr int kWinningTimeMax = 990, kWinningTimeStep = 10;
constexpr int kSoundFolderCode = -1;

C_TBitmapAnimated* FilmStrip(QWidget* parent, const char* name, const char* picture, int frames, int interval) {
  auto* strip = new C_TBitmapAnimated(parent);
  strip->setObjectName(QString::fromLatin1(name));
  QImage image;
  LoadResourceBitmap(image, picture);
  strip->resize(image.width() / frames, image.height());
  strip->SetBitMap(image);
  strip->SetFrameCount(frames);
  strip->SetInterval(interval);
  return strip;
}

}  // namespace

QWidget* TfrmCustomize::BuildAnimationsPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);

  QGroupBox* speed = MakeGroup(page, "Card speed");
  trbSpeed = new QSlider(Qt::Horizontal, speed);
  trbSpeed->setObjectName(QStringLiteral("trbSpeed"));
  trbSpeed->setRange(kSlowestSpeedPos, kFastestSpeedPos);
  trbSpeed->setValue(3);
  trbSpeed->setTickPosition(QSlider::TicksBelow);
  trbSpeed->setPageStep(1);
  auto* speedLayout = new QGridLayout(speed);
  speedLayout->addWidget(trbSpeed, 0, 0, 1, 2);
  speedLayout->addWidget(new QLabel(QStringLiteral("Slow"), speed), 1, 0, Qt::AlignLeft);
  speedLayout->addWidget(new QLabel(QStringLiteral("Fast"), speed), 1, 1, Qt::AlignRight);
  grid->addWidget(speed, 0, 0);

  chkAutomaticFaceUp = MakeCheck(page, "chkAutomaticFaceUp", "&Automatic face-up tableau cards");
  chkRedealAnimation = MakeCheck(page, "chkRedealAnimation", "&Redeal animation");
  chkDealAnimation = MakeCheck(page, "chkDealAnimation", "D&eal animation");
  grid->addWidget(MakeColumnGroup(page, "Animations ", {chkAutomaticFaceUp, chkRedealAnimation, chkDealAnimation}), 1, 0);
  chkShadowed = MakeCheck(page, "chkShadowed", "S&hadowed");
  chkIrregularPiles = MakeCheck(page, "chkIrregularPiles", "&Irregular piles");
  chkAnimated = MakeCheck(page, "chkAnimated", "A&nimated");
  grid->addWidget(MakeColumnGroup(page, "Card effects ", {chkShadowed, chkIrregularPiles, chkAnimated}), 2, 0);

  QGroupBox* preview = MakeGroup(page, "Card effects preview ");
  nbkTruePlay = new QStackedWidget(preview);
  nbkTruePlay->setObjectName(QStringLiteral("nbkTruePlay"));
  imgShadowed = new QLabel;
  imgShadowed->setObjectName(QStringLiteral("imgShadowed"));
  auto* animatedPage = new QWidget;
  Animated_Yes = FilmStrip(animatedPage, "Animated_Yes", "ANIMATED_YES", 12, 100);
  Animated_No = FilmStrip(animatedPage, "Animated_No", "ANIMATED_NO", 2, 500);
  imgPiles = new QLabel;
  imgPiles->setObjectName(QStringLiteral("imgPiles"));
  for (QWidget* w : {static_cast<QWidget*>(imgShadowed), animatedPage, static_cast<QWidget*>(imgPiles)}) {
    w->setMinimumSize(120, 170);
    nbkTruePlay->addWidget(w);
  }
  (new QVBoxLayout(preview))->addWidget(nbkTruePlay, 0, Qt::AlignCenter);
  grid->addWidget(preview, 0, 1, 3, 1);

  QGroupBox* winning = MakeGroup(page, "Winning animations ");
  cboWinningAnim = new QComboBox(winning);
  cboWinningAnim->setObjectName(QStringLiteral("cboWinningAnim"));
  edtWinningTime = new QLineEdit(winning);
  edtWinningTime->setObjectName(QStringLiteral("edtWinningTime"));
  edtWinningTime->setReadOnly(true);
  edtWinningTime->setFixedWidth(44);
  spnWinningTime = new UpDownButtons(0, kWinningTimeMax, kWinningTimeStep, winning);
  spnWinningTime->setObjectName(QStringLiteral("spnWinningTime"));
  btnWinningPreview = MakeButton(winning, "btnWinningPreview", "Pre&view");
  auto* timeLabel = new QLabel(QStringLiteral("&Time:"), winning);
  timeLabel->setBuddy(edtWinningTime);
  auto* winningLayout = new QHBoxLayout(winning);
  winningLayout->addWidget(cboWinningAnim, 1);
  winningLayout->addWidget(timeLabel);
  winningLayout->addWidget(edtWinningTime);
  winningLayout->addWidget(spnWinningTime);
  winningLayout->addWidget(new QLabel(QStringLiteral("seconds"), winning));
  winningLayout->addWidget(btnWinningPreview);
  grid->addWidget(winning, 3, 0, 1, 2);

  connect(chkShadowed, &QCheckBox::clicked, this, [this] { ShowCardEffectPreview(kShadowedPreview); });
  connect(chkAnimated, &QCheckBox::clicked, this, [this] { ShowCardEffectPreview(kAnimatedPreview); });
  connect(chkIrregularPiles, &QCheckBox::clicked, this, [this] { ShowCardEffectPreview(kPilesPreview); });
  connect(cboWinningAnim, &QComboBox::currentIndexChanged, this, &TfrmCustomize::cboWinningAnimChange);
  connect(edtWinningTime, &QLineEdit::textChanged, this, &TfrmCustomize::edtWinningTimeChange);
  connect(spnWinningTime, &UpDownButtons::Changed, this,
          [this](int value) { edtWinningTime->setText(QString::number(value)); });
  connect(btnWinningPreview, &QPushButton::clicked, this, &TfrmCustomize::btnWinningPreviewClick);
  return page;
}

QWidget* TfrmCustomize::BuildSoundsPage() {
  auto* page = new QWidget;
  soundOnMark_ = TreeIcon("SOUND_ENABLED");
  chkSoundsEnabled = MakeCheck(page, "chkSoundsEnabled", "&Disable all sounds");
  trvSounds = MakeTree(page, "trvSounds");
  trvSounds->setRootIsDecorated(false);
  trvSounds->setItemsExpandable(false);
  trvSounds->setIndentation(16);
  for (const SoundEntry& s : SoundEntries()) {
    const QString folderName = QString::fromLatin1(s.folder);
    QTreeWidgetItem* folder = nullptr;
    for (int i = 0; i < trvSounds->topLevelItemCount(); ++i)
      if (trvSounds->topLevelItem(i)->text(0) == folderName) folder = trvSounds->topLevelItem(i);
    if (!folder) {
      folder = AddEntry(trvSounds->invisibleRootItem(), folderName, kSoundFolderCode);
      folder->setIcon(0, TreeIcon("TREE1"));
    }
    AddEntry(folder, QString::fromLatin1(s.caption), s.code);
  }
  trvSounds->expandAll();
  btnSounds_Add = MakeButton(page, "btnSounds_Add", "E&nable this sound");
  btnSounds_Delete = MakeButton(page, "btnSounds_Delete", "D&isable this sound");
  btnSounds_Go = MakeButton(page, "btnSounds_Go", "");
  btnSounds_Stop = MakeButton(page, "btnSounds_Stop", "");
  btnSounds_Go->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
  btnSounds_Stop->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
  btnSounds_Go->setToolTip(QStringLiteral("Play"));
  btnSounds_Stop->setToolTip(QStringLiteral("Stop"));

  auto* grid = new QGridLayout(page);
  grid->addWidget(chkSoundsEnabled, 0, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Events:"), page), 1, 0);
  grid->addWidget(trvSounds, 2, 0, 5, 1);
  grid->addWidget(btnSounds_Add, 2, 1);
  grid->addWidget(btnSounds_Delete, 3, 1);
  auto* playStop = new QHBoxLayout;
  playStop->addWidget(btnSounds_Go);
  playStop->addWidget(btnSounds_Stop);
  grid->addLayout(playStop, 4, 1);
  grid->setRowStretch(5, 1);

  connect(chkSoundsEnabled, &QCheckBox::clicked, this, &TfrmCustomize::chkSoundsEnabledClick);
  connect(btnSounds_Add, &QPushButton::clicked, this, &TfrmCustomize::btnSounds_AddClick);
  connect(btnSounds_Delete, &QPushButton::clicked, this, &TfrmCustomize::btnSounds_DeleteClick);
  connect(btnSounds_Go, &QPushButton::clicked, this, &TfrmCustomize::btnSounds_Go1Click);
  connect(btnSounds_Stop, &QPushButton::clicked, this, &TfrmCustomize::btnSounds_Stop1Click);
  connect(trvSounds, &QTreeWidget::currentItemChanged, this, &TfrmCustomize::UpdateSoundButtons);
  connect(trvSounds, &QTreeWidget::itemClicked, this, &TfrmCustomize::UpdateSoundButtons);
  return page;
}

void TfrmCustomize::LoadEffectControls(const CustomizeValues& v) {
  chkShadowed->setChecked(v.shadowed);
  chkAnimated->setChecked(v.animated);
  chkIrregularPiles->setChecked(v.irregularPiles);
  chkAutomaticFaceUp->setChecked(v.automaticFaceUp);
  chkDealAnimation->setChecked(v.dealAnimation);
  chkRedealAnimation->setChecked(v.redealAnimation);
  ShowCardEffectPreview(kShadowedPreview);
  trbSpeed->setValue(v.speedPos);

  edtWinningTime->setText(QString::fromStdString(v.winningTime));
  spnWinningTime->SetValue(StrToIntDef(v.winningTime, kDefaultWinningSeconds));
  cboWinningAnim->clear();
  for (const char* name : kWinningAnimationChoices) cboWinningAnim->addItem(QString::fromLatin1(name));
  cboWinningAnim->setCurrentIndex(cboWinningAnim->findText(QString::fromStdString(v.winningAnimation)));
  cboWinningAnimChange();

  chkSoundsEnabled->setChecked(v.soundsDisabled);
  for (size_t i = 0; i < SoundEntries().size(); ++i)
    SetSoundMark(FindEntry(trvSounds, SoundEntries()[i].code), v.soundOn[i]);
  SetSoundControlsEnabled(!v.soundsDisabled);
  UpdateSoundButtons();
}

void TfrmCustomize::ReadEffectControls(CustomizeValues& v) const {
  v.shadowed = chkShadowed->isChecked();
  v.animated = chkAnimated->isChecked();
  v.irregularPiles = chkIrregularPiles->isChecked();
  v.automaticFaceUp = chkAutomaticFaceUp->isChecked();
  v.dealAnimation = chkDealAnimation->isChecked();
  v.redealAnimation = chkRedealAnimation->isChecked();
  v.speedPos = trbSpeed->value();
  // A stored name the list does not offer stays as it was.
  if (cboWinningAnim->currentIndex() >= 0) v.winningAnimation = cboWinningAnim->currentText().toStdString();
  v.winningTime = edtWinningTime->text().toStdString();
  v.soundsDisabled = chkSoundsEnabled->isChecked();
  for (size_t i = 0; i < SoundEntries().size(); ++i) {
    const QTreeWidgetItem* item = FindEntry(trvSounds, SoundEntries()[i].code);
    v.soundOn[i] = item && item->data(0, Qt::UserRole).toBool();
  }
}

int TfrmCustomize::ChosenCardSpeed() const { return CardSpeedFromTrackPos(trbSpeed->value()); }

std::string TfrmCustomize::ChosenWinningAnimation() const { return cboWinningAnim->currentText().toStdString(); }

int TfrmCustomize::ChosenWinningSeconds() const {
  return StrToIntDef(edtWinningTime->text().toStdString(), kDefaultWinningSeconds);
}

void TfrmCustomize::ShowCardEffectPreview(int page) {
  nbkTruePlay->setCurrentIndex(page);
  if (page == kShadowedPreview)
    LoadResourceBitmapIntoImage(imgShadowed, chkShadowed->isChecked() ? "CARD_WITH_SHADOW" : "CARD_WITHOUT_SHADOW");
  if (page == kAnimatedPreview) {
    const bool animated = chkAnimated->isChecked();
    Animated_Yes->setVisible(animated);
    Animated_Yes->SetPlay(animated);
    Animated_No->setVisible(!animated);
    Animated_No->SetPlay(!animated);
  }
  if (page == kPilesPreview)
    LoadResourceBitmapIntoImage(imgPiles, chkIrregularPiles->isChecked() ? "CARD_IRR_PILES_YES" : "CARD_IRR_PILES_NO");
}

void TfrmCustomize::cboWinningAnimChange() {
  const bool any = cboWinningAnim->currentText() != QString::fromLatin1(kNoWinningAnimation);
  for (QWidget* w : {static_cast<QWidget*>(btnWinningPreview), static_cast<QWidget*>(edtWinningTime),
                     static_cast<QWidget*>(spnWinningTime)})
    w->setEnabled(any);
}

void TfrmCustomize::edtWinningTimeChange() {
  if (edtWinningTime->text() == QStringLiteral("0")) edtWinningTime->setText(QString::number(kWinningTimeStep));
}

// ---- Sounds ---------------------------------------------------------------

void TfrmCustomize::SetSoundMark(QTreeWidgetItem* item, bool on) {
  if (!item) return;
  item->setData(0, Qt::UserRole, on);
  // An entry marked off keeps the room of the mark, so the names stay in line.
  static const QIcon noMark = [] {
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
  }();
  item->setIcon(0, on ? soundOnMark_ : noMark);
}

// Switching all sounds off greys the list and the buttons.
void TfrmCustomize::SetSoundControlsEnabled(bool enabled) {
  trvSounds->setEnabled(enabled);
  if (!enabled)
    for (QPushButton* b : {btnSounds_Add, btnSounds_Delete, btnSounds_Go, btnSounds_Stop}) b->setEnabled(false);
  trvSounds->viewport()->update();
}

// The box speaks for every sound: ticked, each one is marked off; cleared,
// each one on, whatever it was before (the player then switches off the ones
// not wanted). Loading the dialog marks each from its own setting instead.
void TfrmCustomize::chkSoundsEnabledClick() {
  const bool enabled = !chkSoundsEnabled->isChecked();
  for (const SoundEntry& sound : SoundEntries()) SetSoundMark(FindEntry(trvSounds, sound.code), enabled);
  SetSoundControlsEnabled(enabled);
  if (enabled) UpdateSoundButtons();
}

void TfrmCustomize::UpdateSoundButtons() {
  const QTreeWidgetItem* item = trvSounds->currentItem();
  const bool sound = item && CodeOf(item) > 0 && trvSounds->isEnabled();
  const bool on = sound && item->data(0, Qt::UserRole).toBool();
  btnSounds_Add->setEnabled(sound && !on);
  btnSounds_Delete->setEnabled(sound && on);
  btnSounds_Go->setEnabled(sound);
  btnSounds_Stop->setEnabled(sound);
}

void TfrmCustomize::btnSounds_AddClick() {
  if (CodeOf(trvSounds->currentItem()) > 0) SetSoundMark(trvSounds->currentItem(), true);
  UpdateSoundButtons();
}

void TfrmCustomize::btnSounds_DeleteClick() {
  if (CodeOf(trvSounds->currentItem()) > 0) SetSoundMark(trvSounds->currentItem(), false);
  UpdateSoundButtons();
}

void TfrmCustomize::btnSounds_Go1Click() {
  const int code = CodeOf(trvSounds->currentItem());
  for (const SoundEntry& s : SoundEntries())
    if (s.code == code) PlaySoundByName(s.resource, true);
}

void TfrmCustomize::btnSounds_Stop1Click() { PlaySoundByName(kStopSoundName, true); }
