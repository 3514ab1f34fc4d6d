#include "shell/splash_form.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <cmath>

#include "shell/caption_macros.h"

namespace {

constexpr int kSplashWidth = 420;
constexpr int kSplashHeight = 220;
constexpr int kProductHeight = 64;

// One card of the fan, face up with a rank and a suit mark.
void PaintCard(QPainter& p, const QPointF& centre, double angle, const QString& rank, const QString& suit, bool red) {
  p.save();
  p.translate(centre);
  p.rotate(angle);
  const QRectF card(-36, -50, 72, 100);
  p.setPen(QPen(QColor(60, 60, 60), 1.2));
  p.setBrush(Qt::white);
  p.drawRoundedRect(card, 6, 6);
  p.setPen(red ? QColor(200, 20, 30) : QColor(20, 20, 20));
  QFont font(QStringLiteral("DejaVu Serif"), 14, QFont::Bold);
  p.setFont(font);
  p.drawText(card.adjusted(6, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop, rank);
  font.setPointSize(30);
  p.setFont(font);
  p.drawText(card, Qt::AlignCenter, suit);
  p.restore();
}

}  // namespace

QImage PaintSplashPicture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient felt(0, 0, 0, height);
  felt.setColorAt(0, QColor(20, 110, 60));
  felt.setColorAt(1, QColor(8, 60, 30));
  p.fillRect(image.rect(), felt);
  const QPointF pivot(width * 0.5, height + 40.0);
  const struct {
    const char* rank;
    char16_t suit;
    bool red;
  } fan[] = {{"A", u'\u2665', true}, {"K", u'\u2660', false}, {"Q", u'\u2666', true}, {"J", u'\u2663', false},
             {"10", u'\u2665', true}};
  const int count = static_cast<int>(std::size(fan));
  for (int k = 0; k < count; ++k) {
    const double angle = -30.0 + 15.0 * k;
    const double radians = angle * M_PI / 180.0;
    const QPointF centre(pivot.x() + std::sin(radians) * 150.0, pivot.y() - std::cos(radians) * 150.0);
    PaintCard(p, centre, angle, QString::fromLatin1(fan[k].rank), QString(QChar(fan[k].suit)), fan[k].red);
  }
  return image;
}

QImage PaintProductPicture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(8, 60, 30));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QFont font(QStringLiteral("DejaVu Serif"), 24, QFont::Bold);
  p.setFont(font);
  p.setPen(QColor(250, 230, 140));
  p.drawText(image.rect(), Qt::AlignCenter, QString::fromLatin1(kProgramTitle));
  return image;
}

TfrmSplashForm::TfrmSplashForm(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName(QStringLiteral("frmSplashForm"));
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  pnlSplash = new QWidget(this);
  pnlSplash->setObjectName(QStringLiteral("pnlSplash"));
  auto* panel = new QVBoxLayout(pnlSplash);
  panel->setContentsMargins(0, 0, 0, 0);
  panel->setSpacing(0);
  imgSplash = new QLabel(pnlSplash);
  imgSplash->setObjectName(QStringLiteral("imgSplash"));
  imgSplash->setPixmap(QPixmap::fromImage(PaintSplashPicture(kSplashWidth, kSplashHeight)));
  imgProduct = new QLabel(pnlSplash);
  imgProduct->setObjectName(QStringLiteral("imgProduct"));
  imgProduct->setPixmap(QPixmap::fromImage(PaintProductPicture(kSplashWidth, kProductHeight)));
  panel->addWidget(imgSplash);
  panel->addWidget(imgProduct);
  layout->addWidget(pnlSplash);
  int edition = 1;
  for (QLabel** picture : {&imgEdition1, &imgEdition2, &imgEdition3}) {
    *picture = new QLabel(pnlSplash);
    (*picture)->setObjectName(QStringLiteral("imgEdition%1").arg(edition++));
    (*picture)->hide();
  }
  imgProduct->show();
  setFixedSize(kSplashWidth, kSplashHeight + kProductHeight);
}

void TfrmSplashForm::showEvent(QShowEvent* e) {
  C_TAdvancedForm::showEvent(e);
  repaint();
}
