#pragma once
// A stock-group pile or a foundation drawn on its 3-D edge sits up and left
// of where the layout put it, by the edge's depth. The place always follows
// from the layout's own position, kept in the position backups (TMainGame
// words 125-186), never from the position the last edge moved: drawing the
// edge again, however often, leaves the pile where one edge puts it.

// Stock-group pile i (0 "Mazzo", 1 "Mazzo_Vis", 2 "Mazzo_Waste") or
// foundation i, `depth` pixels up and left of its laid-out place (depth 0
// puts it back). An absent pile stays absent.
void PlaceStockPileOnEdge(int i, int depth);
void PlaceFoundationOnEdge(int i, int depth);
