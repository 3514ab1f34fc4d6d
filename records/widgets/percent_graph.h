#pragma once
// The pie pictures of the totals: 21 tilted pies in 2.5 % steps from 50 %
// to 100 % (the larger share red with a maroon rim, the smaller lime, on
// silver) and the grey no-values pie, drawn once and kept.
#include <QImage>

class QLabel;

// The picture of a step (500, 525, ... 1000 tenths of a percent), or the
// no-values picture for -1.
const QImage& PercentGraphPicture(int step);

// The pie of `percentage` (0-100) as the red share, -1 for no values,
// centred on a button-face ground of the label's size; silver is see-through.
QImage PercentGraphImage(int percentage, QSize size);
void DrawPercentGraph(int percentage, QLabel* image);
