#pragma once
// A game dealt at a deal number and drawn as the main window shows it on a
// screen of a given size, with no window behind it: the picture of "qbtool
// render" and of the game pictures of the resource library. The engine's
// globals, the game list and the resource library must be loaded.
#include <QImage>
#include <string>

// The engine's globals made afresh and the game list read from GAMES.DAT;
// false after a message on standard error when the file cannot be read.
bool LoadEngineForRendering();

struct TableRenderRequest {
  int game = -1;
  std::string deal;
  std::string size = "B", set = "001", back = "011", background;  // background empty: the plain table colour
  int width = 1024, height = 768;
  std::string script;  // played on the dealt table first, when given
};

// The window's table area; false with a message in `error` when the game
// cannot be dealt or the script fails (`status` 1 and 2).
bool RenderTable(const TableRenderRequest& request, QImage& picture, std::string& error, int& status);
