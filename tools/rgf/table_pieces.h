#pragma once
// Card-sized table pictures of every size: empty-pile markers, drop-shadow
// strips and the edge pieces of thick piles.
class RgfBuilder;

void AddTablePieces(RgfBuilder& rgf);
