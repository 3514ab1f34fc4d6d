#pragma once
// Card faces, the card back and the table pictures, for the card size and the
// card set, card back and custom pictures the player chose. The pictures are
// the view's (Pictures().cardFaces, Pictures().tableBitmaps in
// view/table_pictures.h); this file fills them and says where each one is.
#include <QImage>
#include <string>
#include <string_view>

#include "view/table_pictures.h"

// A table picture of the current size by its suffix ("004", "_TABLEAU", ...);
// an empty image when there is none.
const QImage& TablePicture(std::string_view suffix);
// The mark of an empty stock while the mouse presses it.
const QImage& PressedStockMark();

// Width and height of the cells a built-in suit picture is cut in.
void CardSetSize(char letter, int& width, int& height);

// Whether cards are drawn with a shadow: "Cards_Shadowed" is anything but
// "N" (a hand-edited "y" or "1" still means a shadow).
bool CardsShadowed();

// Card width and height from the size letter (cfg_field::kCardSize), then every card
// and table picture reloaded. A custom card set that has become unusable is
// left for a built-in one, with a message saying why.
void ApplyCardSize();
// The card faces and, unless cardsOnly, the table pictures and the card back;
// then the joker. Does nothing before the card list has been built.
void LoadTableBitmaps(bool cardsOnly);
// Cuts the built-in picture of one suit ("H", "D", "C", "S") into its 13 faces.
void LoadSuitImages(char suitLetter);
// Cuts a custom card set (empty path: the one of "Customized_Cards_Set") into
// the 52 faces; a missing or unusable file is reported and, with
// resetOnError, the built-in set comes back.
void LoadCustomCardSet(const std::string& path, bool resetOnError);
// Whether a custom card set file is usable, and its size letter ("S", "B",
// "M"; blank when not usable). Empty path: the configured set.
bool ApplyCustomCardSet(const std::string& path, std::string& letter);
// The picture of a custom card set file and its size letter, for a sample:
// the cards and the settings stay as they are. Null when not usable.
QImage ReadCustomCardSetPicture(const std::string& path, std::string& letter);
// Leaves a broken custom card set for set "001" (or "003" on 256 colours).
void ResetToBuiltInCardSet();
// The card back from the settings (custom back or back number).
void ApplyCardBackChoice();
// Draws the configured custom card back into the bitmap at the card size.
void LoadCustomCardBack(QImage& bitmap);
// Set "001" when the library lacks the pictures of set "004".
void EnsureDefaultCardSet();

// Program paths of the user's pictures.
std::string CustomCardSetPath(const std::string& name);
std::string CustomCardBackPath(const std::string& name);
