#pragma once
// Small pictures of the windows: toolbar glyphs, chooser and tree icons,
// attribute pictures, card-counter glyphs, suit symbols, the pause pictures,
// the option samples; and the mouse pointers.
class RgfBuilder;

void AddToolbarGlyphs(RgfBuilder& rgf);
void AddTreeIcons(RgfBuilder& rgf);
void AddSmallPictures(RgfBuilder& rgf);
// Needs the card faces and backs already in the builder.
void AddOptionSamples(RgfBuilder& rgf);
void AddSortArrows(RgfBuilder& rgf);
void AddCursors(RgfBuilder& rgf);
