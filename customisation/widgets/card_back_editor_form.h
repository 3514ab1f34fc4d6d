#pragma once
// TfrmCustomizeCardSingle, "Customize decks": a card back made from any
// picture. The player loads a picture or pastes one, zooms or tiles it,
// drags a card-sized frame over the part to use, and saves the card, with
// or without its border, among their own backs.
#include <QImage>
#include <string>

#include "foundation/widgets/advanced_form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

class TfrmCustomizeCardSingle : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmCustomizeCardSingle(QWidget* owner = nullptr);

  QScrollArea* scrBoxLoaded = nullptr;
  QLabel *imgLoaded = nullptr, *imgPointer = nullptr, *imgCard = nullptr;
  QGroupBox* grpPreview = nullptr;
  QComboBox *cboSize = nullptr, *cboZoom = nullptr;
  QCheckBox *chkNoBorder = nullptr, *chkTile = nullptr;
  QLineEdit* edtName = nullptr;
  QPushButton *btnLoad = nullptr, *btnPaste = nullptr, *btnSave = nullptr, *btnOK = nullptr, *btnCancel = nullptr;

  // Set by OK once the back is saved; the opener then offers it.
  bool okFlag = false;
  std::string SavedName() const { return lastSaved_; }

  // The picture dialog; false when it was cancelled or the picture could not
  // be read (with a message saying so).
  bool ExecuteLoadDeckPicture();
  bool LoadDeckPicture(const QString& path);
  void btnPasteClick();
  void cboZoomChange();
  void chkTileClick();
  void cboSizeChange();
  void chkNoBorderClick();
  // Moves the frame to a place in the picture, as a drag would leave it.
  void MoveDeckFrame(QPoint topLeft);
  bool SaveCustomDeck(std::string& path);
  void btnSaveClick();
  void btnOKClick();

  // What the work picture and the card preview hold now.
  const QImage& WorkPicture() const { return work_; }
  const QImage& CardPreview() const { return card_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void TakePicture(const QImage& picture);
  void ResetDeckFrame();
  void ShowWork();
  void UpdateDeckPreview();
  void EnableDeckSaveButtons(bool enabled);
  QSize FrameSize() const;

  QImage kept_;    // the picture as loaded or pasted: the source of zoom and tile
  QImage work_;    // zoomed or tiled
  QImage card_;
  bool dragging_ = false;
  QPoint pressPoint_;
  std::string lastSaved_;
};

// Creates the editor and asks for a picture; when one is loaded shows the
// editor; true, with the name it saved under, after OK.
bool EditCardBack(QWidget* owner, std::string& savedName);
