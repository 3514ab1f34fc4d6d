/*
 * Builds a form whose labels and check box ask for different font faces, polishes it and reads
 * back the faces they end up with. The expected face follows the machine, as it depends on whether
 * Tahoma is installed.
 */
#include "foundation/widgets/advanced_form.h"

#include <QCheckBox>
#include <QLabel>
#include <gtest/gtest.h>

#include "foundation/files_shell.h"

namespace {

class SampleForm : public C_TAdvancedForm {
 public:
  SampleForm() {
    designed = new QLabel(QStringLiteral("designed"), this);
    designed->setFont(QFont(QStringLiteral("Tahoma"), 8));
    // Courier is not the face being switched, so this label must keep it through polishing.
    ownFace = new QLabel(QStringLiteral("own"), this);
    ownFace->setFont(QFont(QStringLiteral("Courier"), 10));
    check = new QCheckBox(QStringLiteral("check"), this);
    check->setFont(QFont(QStringLiteral("Tahoma"), 8));
  }
  QLabel* designed;
  QLabel* ownFace;
  QCheckBox* check;
};

}  // namespace

TEST(AdvancedForm, FallsBackFromTheDesignFaceOnlyWhereItIsMissing) {
  // The cached value is compared below, so it has to be cleared before the form is built and
  // polished.
  advanced_form_detail::ResetFontCacheForTesting();
  SampleForm form;
  form.ensurePolished();
  const bool hasTahoma = IsInstalledFont("Tahoma");
  EXPECT_EQ(advanced_form_detail::FontCache(), hasTahoma ? 10 : 11);
  const QString expected = hasTahoma ? "Tahoma" : "MS Sans Serif";
  EXPECT_EQ(form.font().family(), expected);
  EXPECT_EQ(form.designed->font().family(), expected);
  EXPECT_EQ(form.ownFace->font().family(), "Courier");
  // Check boxes are not among the classes whose design face is switched.
  EXPECT_EQ(form.check->font().family(), "Tahoma");
}
