#pragma once
// A drop-down list that opens below its box showing at most a given number
// of lines, whatever the style. Some styles open a list over its box with
// every entry, as tall as the screen: closing it then uncovers a screenful
// of the windows behind, which must all be painted again.
class QComboBox;

void LimitDropDownLines(QComboBox* box, int lines);
