// The IBAN and BIC dialog as the adviser uses it: typing an account number,
// leaving the field, choosing another bank, generating, the information
// text, and the digits-only account field.

#include "pages/inventory/IbanBicDialog.h"

#include "ui/controls/TarvoShowMessage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct IbanBicDialoog : ::testing::Test
{
    ScriptedDialogServiceT dialogs;
    TfrmIBANBIC dialoog;

    void typeRekening(const QString &aNummer)
    {
        dialoog.edtrekeningnummer()->clear();
        QTest::keyClicks(dialoog.edtrekeningnummer(), aNummer);
        dialoog.rekeningnummerVerlaten();
    }
};

TEST_F(IbanBicDialoog, StartsWithTheBanksAndTheListSwitchedOff)
{
    EXPECT_EQ(dialoog.windowTitle(),
              QStringLiteral(
                  "Genereren van het IBAN-rekeningnummer a.d.h.v. een bank- girorekeningnummer"));
    EXPECT_EQ(dialoog.paginaCode()->text(), QStringLiteral("S.9"));
    ASSERT_EQ(dialoog.cmbxBank()->count(), 57);
    EXPECT_EQ(dialoog.cmbxBank()->itemText(0), QStringLiteral("RABOBANK NEDERLAND"));
    EXPECT_EQ(dialoog.cmbxBank()->itemText(56), QStringLiteral("GARANTIBANK INTERNATIONAL N.V."));
    EXPECT_FALSE(dialoog.cmbxBank()->isEnabled());
    EXPECT_FALSE(dialoog.cmbxBank()->isEditable());
    EXPECT_FALSE(dialoog.CheckBox1()->isChecked());
    EXPECT_TRUE(dialoog.edtGokBank()->isReadOnly());
    EXPECT_TRUE(dialoog.edtIBAN()->isReadOnly());
    EXPECT_TRUE(dialoog.edtBIC()->isReadOnly());
    EXPECT_EQ(dialoog.btnGenereer()->text(), QStringLiteral("&Genereer"));
    EXPECT_EQ(dialoog.btnSluiten()->text(), QStringLiteral("&Sluiten"));
}

TEST_F(IbanBicDialoog, GuessesTheBankAndGeneratesIBANAndBIC)
{
    typeRekening(QStringLiteral("417164300"));
    EXPECT_EQ(dialoog.edtGokBank()->text(), QStringLiteral("ABN AMRO BANK N.V."));
    EXPECT_FALSE(dialoog.CheckBox1()->isChecked());
    QTest::mouseClick(dialoog.btnGenereer(), Qt::LeftButton);
    EXPECT_EQ(dialoog.edtIBAN()->text(), QStringLiteral("NL91ABNA0417164300"));
    EXPECT_EQ(dialoog.edtBIC()->text(), QStringLiteral("ABNANL2A"));

    // Another bank from the list.
    dialoog.CheckBox1()->setChecked(true);
    EXPECT_TRUE(dialoog.cmbxBank()->isEnabled());
    dialoog.cmbxBank()->setCurrentText(QStringLiteral("ASN BANK N.V."));
    dialoog.genereer();
    EXPECT_EQ(dialoog.edtIBAN()->text(), QStringLiteral("NL04SNSB0417164300"));
    EXPECT_EQ(dialoog.edtBIC()->text(), QStringLiteral("SNSBNL2A"));
    // Ticked without a choice: no bank.
    dialoog.cmbxBank()->setCurrentIndex(-1);
    dialoog.genereer();
    EXPECT_EQ(dialoog.edtIBAN()->text(), QStringLiteral("Bank niet gevonden"));
    EXPECT_TRUE(dialoog.edtBIC()->text().isEmpty());
    // Unticking clears and switches the list off.
    dialoog.cmbxBank()->setCurrentIndex(3);
    dialoog.CheckBox1()->setChecked(false);
    EXPECT_FALSE(dialoog.cmbxBank()->isEnabled());
    EXPECT_EQ(dialoog.cmbxBank()->currentIndex(), -1);
    EXPECT_EQ(dialogs.count(), 0);
}

TEST_F(IbanBicDialoog, WithoutAGuessTheListIsSwitchedOn)
{
    dialoog.cmbxBank()->setCurrentIndex(2);
    typeRekening(QStringLiteral("12345678")); // eight digits: no guess
    EXPECT_TRUE(dialoog.edtGokBank()->text().isEmpty());
    EXPECT_TRUE(dialoog.CheckBox1()->isChecked());
    EXPECT_TRUE(dialoog.cmbxBank()->isEnabled());
    dialoog.cmbxBank()->setCurrentText(QStringLiteral("TRIODOS BANK N.V."));
    dialoog.genereer();
    EXPECT_TRUE(dialoog.edtIBAN()->text().startsWith(QStringLiteral("NL")));
    EXPECT_TRUE(dialoog.edtIBAN()->text().endsWith(QStringLiteral("TRIO0012345678")));
    EXPECT_EQ(dialoog.edtBIC()->text(), QStringLiteral("TRIONL2U"));

    // A guess again unticks the box and clears the list's choice.
    typeRekening(QStringLiteral("1234567"));
    EXPECT_EQ(dialoog.edtGokBank()->text(), QStringLiteral("ING BANK N.V."));
    EXPECT_FALSE(dialoog.CheckBox1()->isChecked());
    EXPECT_EQ(dialoog.cmbxBank()->currentIndex(), -1);
    // Four characters or fewer change nothing.
    typeRekening(QStringLiteral("1234"));
    EXPECT_EQ(dialoog.edtGokBank()->text(), QStringLiteral("ING BANK N.V."));
}

TEST_F(IbanBicDialoog, TheAccountFieldTakesDigitsOnly)
{
    QTest::keyClicks(dialoog.edtrekeningnummer(), QStringLiteral("41a7-16.4 3x00"));
    EXPECT_EQ(dialoog.edtrekeningnummer()->text(), QStringLiteral("417164300"));
    QTest::keyClick(dialoog.edtrekeningnummer(), Qt::Key_Backspace);
    EXPECT_EQ(dialoog.edtrekeningnummer()->text(), QStringLiteral("41716430"));
    // The field losing the focus runs the guess.
    QTest::keyClicks(dialoog.edtrekeningnummer(), QStringLiteral("0"));
    QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(dialoog.edtrekeningnummer(), &weg);
    EXPECT_EQ(dialoog.edtGokBank()->text(), QStringLiteral("ABN AMRO BANK N.V."));
}

TEST_F(IbanBicDialoog, InformationAndClosing)
{
    QTest::mouseClick(dialoog.btnInformatie(), Qt::LeftButton);
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(
        dialogs.texts().at(0),
        QStringLiteral(
            "Alleen de meestvoorkomende banken zijn opgenomen in de bepaling.\rDe bepaling is ook "
            "niet 100% correct vanwege de kortstondige mogelijkheid van het meeverhuizen van "
            "rekeningnummer naar andere bank."));
    EXPECT_FALSE(dialoog.btnInformatie()->icon().isNull());
    dialoog.show();
    QTest::mouseClick(dialoog.btnSluiten(), Qt::LeftButton);
    EXPECT_EQ(dialoog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialoog.isVisible());
}

} // namespace
