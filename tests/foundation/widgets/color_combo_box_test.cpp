/*
 * Checks a combo box of named colours: the order its sort option gives, selection by colour value,
 * the limits on the swatch width, and the drawing of an item. Colours are plain integers with red
 * in the lowest byte, and this layout also decides the order when sorting by value. The drawing
 * test paints one item into an image and probes single pixels around the swatch edges.
 */
#include "foundation/widgets/color_combo_box.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Red sits in the low byte and blue in the high one, so blue weighs most when values are compared:
// RGB(0, 0, 160) is 0xA00000 and sorts after RGB(0, 128, 128), which is 0x808000.
constexpr TColor RGB(int r, int g, int b) { return r | (g << 8) | (b << 16); }

std::vector<std::string> Names(const C_TColorComboBox& box) {
  std::vector<std::string> names;
  for (int i = 0; i < box.count(); ++i) names.push_back(box.itemText(i).toStdString());
  return names;
}

// The sort option has to be set before this call to act on the insertion; set afterwards, it
// rearranges the items already there.
void AddColours(C_TColorComboBox& box) {
  box.AddColor("Red", RGB(255, 70, 70));
  box.AddColor("black", RGB(0, 0, 0));
  box.AddColor("Teal", RGB(0, 128, 128));
  box.AddColor("Dark Blue", RGB(0, 0, 160));
  box.AddColor("Silver", RGB(192, 192, 192));
}

}  // namespace

TEST(ColorComboBox, AddsColoursInTheOrderOfItsSortOption) {
  struct Case {
    int sortBy;
    std::vector<std::string> names;
  };
  // In the order by name, black comes before Dark Blue and Red although it is in lower case, so
  // case does not count.
  const Case cases[] = {
      {0, {"Red", "black", "Teal", "Dark Blue", "Silver"}},
      {1, {"black", "Red", "Teal", "Dark Blue", "Silver"}},  // by 0x00BBGGRR value
      {2, {"black", "Dark Blue", "Red", "Silver", "Teal"}},
  };
  EXPECT_EQ(C_TColorComboBox().SortBy(), 0) << "unsorted by default";
  for (const Case& c : cases) {
    C_TColorComboBox box;
    box.SetSortBy(c.sortBy);
    EXPECT_EQ(box.SortBy(), c.sortBy);
    AddColours(box);
    EXPECT_EQ(Names(box), c.names) << c.sortBy;
  }
}

TEST(ColorComboBox, SortingLaterKeepsTheSelectedColourSelected) {
  C_TColorComboBox box;
  AddColours(box);
  // Has the same value as Red, to make a tie for the sort by value below.
  box.AddColor("Also red", RGB(255, 70, 70));
  box.SelectColor(RGB(0, 128, 128));
  box.SetSortBy(2);
  EXPECT_EQ(Names(box), (std::vector<std::string>{"Also red", "black", "Dark Blue", "Red", "Silver", "Teal"}));
  EXPECT_EQ(box.SelectedColor(), RGB(0, 128, 128));
  EXPECT_EQ(box.currentText(), QStringLiteral("Teal"));
  // Equal colours keep their order when sorted by value.
  box.SetSortBy(1);
  EXPECT_EQ(Names(box), (std::vector<std::string>{"black", "Also red", "Red", "Teal", "Dark Blue", "Silver"}));
  EXPECT_EQ(box.currentText(), QStringLiteral("Teal"));
  box.SetSortBy(0);  // no resort
  box.AddColor("Pink", RGB(255, 185, 220));
  // Option 0 leaves the order of the last sort alone, so Teal stays at index 3 and the new colour
  // goes to the end, index 6.
  EXPECT_EQ(box.itemText(3), QStringLiteral("Teal"));
  EXPECT_EQ(box.itemText(6), QStringLiteral("Pink"));
}

TEST(ColorComboBox, SelectsByColourOnlyWhenTheColourIsThere) {
  C_TColorComboBox box;
  EXPECT_EQ(box.SelectedColor(), -1);
  AddColours(box);
  // A filled box with no current item answers -1, just as the empty box does.
  box.setCurrentIndex(-1);
  EXPECT_EQ(box.SelectedColor(), -1);
  box.SelectColor(RGB(0, 0, 160));
  EXPECT_EQ(box.currentIndex(), 3);
  // An unknown colour leaves the current item alone instead of clearing the selection.
  box.SelectColor(RGB(1, 2, 3));
  EXPECT_EQ(box.currentIndex(), 3);
  EXPECT_EQ(box.Version(), "1.00.00");
  // The setter is accepted but does not change the version.
  box.SetVersion("2.0");
  EXPECT_EQ(box.Version(), "1.00.00");
}

TEST(ColorComboBox, ColourWidthsOfFourOrLessAreIgnored) {
  C_TColorComboBox box;
  EXPECT_EQ(box.ColorWidth(), 20);
  box.SetColorWidth(4);
  EXPECT_EQ(box.ColorWidth(), 20);
  box.SetColorWidth(-10);
  EXPECT_EQ(box.ColorWidth(), 20);
  box.SetColorWidth(5);
  EXPECT_EQ(box.ColorWidth(), 5);
}

TEST(ColorComboBox, DrawsASwatchOfTheItemsColourBeforeItsName) {
  C_TColorComboBox box;
  AddColours(box);
  box.SetColorWidth(30);
  QImage image(200, 20, QImage::Format_RGB32);
  image.fill(Qt::gray);
  {
    // The inner block ends the painter before the pixels are read.
    QPainter painter(&image);
    // Item 2 is Teal. With the left edge at 0 and a width of 30, the outline runs from x = 2 to x
    // = 28.
    box.DrawItem(painter, 2, QRect(0, 0, 200, 20), false);
  }
  const QColor teal(0, 128, 128);
  const QColor outline = box.palette().color(QPalette::WindowText);
  const QColor background = box.palette().color(QPalette::Base);
  EXPECT_EQ(image.pixelColor(15, 10), teal);  // inside the swatch
  EXPECT_EQ(image.pixelColor(27, 10), teal);
  EXPECT_EQ(image.pixelColor(28, 10), outline);  // its edge at L + ColorWidth - 2
  EXPECT_EQ(image.pixelColor(2, 2), outline);
  EXPECT_EQ(image.pixelColor(30, 10), background);  // the gap before the name
  EXPECT_EQ(image.pixelColor(1, 1), background);
  EXPECT_EQ(image.pixelColor(199, 19), background);
}
