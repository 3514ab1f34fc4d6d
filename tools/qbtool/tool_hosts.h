#pragma once
// The screen and the main window the qbtool commands lay tables out for: a
// screen of a given size and a maximised main window on it, with no real
// window behind either.
#include <string>

#include "engine/main_window_ui.h"
#include "foundation/cfg_keys.h"
#include "view/table_view_host.h"

// No window, on a screen of a given size.
class ScreenOfSize : public NoMainWindow {
 public:
  ScreenOfSize(int width = 1024, int height = 768) : width_(width), height_(height) {}
  int ScreenWidth() const override { return width_; }
  int ScreenHeight() const override { return height_; }

 private:
  int width_, height_;
};

// Keeps the key of the last advice the layout gave instead of showing it.
class WindowOfSize : public TableViewHost {
 public:
  WindowOfSize(int width = 1024, int height = 768) : form_(MainFormOfSize(width, height)) {}
  MainFormMetrics FormMetrics() const override { return form_; }
  void ShowAdvice(const std::string& text, const CfgKey& key, int page) override { advice = key.name; }

  std::string advice;

 private:
  MainFormMetrics form_;
};
