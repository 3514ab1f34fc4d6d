#pragma once
// TfrmSplashForm, shown while the program starts. The resource library is
// not loaded yet when it shows, so it paints its pictures itself.
#include "foundation/widgets/advanced_form.h"

class QLabel;

class TfrmSplashForm : public C_TAdvancedForm {
  Q_OBJECT

 public:
  explicit TfrmSplashForm(QWidget* owner = nullptr);

  QWidget* pnlSplash = nullptr;
  QLabel* imgSplash = nullptr;
  QLabel* imgProduct = nullptr;
  // Pictures of other editions: never shown in this one.
  QLabel* imgEdition1 = nullptr;
  QLabel* imgEdition2 = nullptr;
  QLabel* imgEdition3 = nullptr;

 protected:
  // Start-up runs without an event loop: the window paints itself at once.
  void showEvent(QShowEvent* e) override;
};

// The splash picture: a green table with a fan of cards (width x height),
// its marks drawn in `face`.
QImage PaintSplashPicture(int width, int height, const QFont& face);
// The product's name as a picture.
QImage PaintProductPicture(int width, int height, const QFont& face);
