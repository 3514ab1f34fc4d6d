#pragma once
// With QB_SCREENSHOTS naming a folder, a window test leaves a picture of the
// window it shows there, for a person to look at; without it nothing is saved.
#include <QString>
#include <QWidget>
#include <QtGlobal>

inline void SaveScreenshotIfAsked(QWidget& window, const QString& name) {
  if (!qEnvironmentVariableIsSet("QB_SCREENSHOTS")) return;
  window.grab().save(qEnvironmentVariable("QB_SCREENSHOTS") + '/' + name + ".png");
}
