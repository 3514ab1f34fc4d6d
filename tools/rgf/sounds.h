#pragma once
// The library's WAVE sounds, synthesised: 22050 Hz, 16-bit mono.
class RgfBuilder;

void AddSounds(RgfBuilder& rgf);
