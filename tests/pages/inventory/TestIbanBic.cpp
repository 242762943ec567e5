// The IBAN check with its reasons, the BIC of a Dutch IBAN, the generation of
// a Dutch IBAN from an old account number, and the bank guess.

#include "pages/inventory/IbanBic.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

TEST(IBANBankTabel, FiftySevenBanksWithTheirCodeInTheirBIC)
{
    const QList<IBANBankT> &tabel = IBANBankTabel();
    ASSERT_EQ(tabel.size(), 57);
    EXPECT_EQ(tabel.at(0).naam, QStringLiteral("RABOBANK NEDERLAND"));
    EXPECT_EQ(tabel.at(56).code, QStringLiteral("UGBI"));
    QSet<QString> namen;
    for (const IBANBankT &bank : tabel) {
        EXPECT_EQ(bank.code.size(), 4) << bank.naam.toStdString();
        EXPECT_EQ(bank.bic.left(4), bank.code) << bank.naam.toStdString();
        EXPECT_EQ(bank.bic.mid(4, 2), QStringLiteral("NL")) << bank.naam.toStdString();
        namen << bank.naam;
    }
    EXPECT_EQ(namen.size(), 57);
    // Rows 4, 7 and 8 share their code.
    EXPECT_EQ(tabel.at(7).code, QStringLiteral("SNSB"));
    EXPECT_EQ(tabel.at(8).code, QStringLiteral("SNSB"));
}

TEST(IBANTekenNaarGetal, LettersAsTwoDigitsOthersAsThemselves)
{
    EXPECT_EQ(IBANTekenNaarGetal(QLatin1Char('A')), QStringLiteral("10"));
    EXPECT_EQ(IBANTekenNaarGetal(QLatin1Char('N')), QStringLiteral("23"));
    EXPECT_EQ(IBANTekenNaarGetal(QLatin1Char('Z')), QStringLiteral("35"));
    EXPECT_EQ(IBANTekenNaarGetal(QLatin1Char('7')), QStringLiteral("7"));
    EXPECT_EQ(IBANTekenNaarGetal(QLatin1Char('a')), QStringLiteral("a"));
}

TEST(ControleerIBAN, ReasonOfEachFailure)
{
    const struct
    {
        const char *iban;
        bool geldig;
        const char *reden;
    } gevallen[] = {
        {"NL91ABNA0417164300", true, ""},
        {"nl91abna0417164300", true, ""},
        {"NL92ABNA0417164300", false,
         "De controlecode komt niet overeen met het opgegeven rekeningnummer"},
        {"NL91ABNA0417164301", false,
         "De controlecode komt niet overeen met het opgegeven rekeningnummer"},
        {"DE12345678901234", true, ""},
        {"1E12345678901234", false, "Elk IBAN-nummer begint met een landcode"},
        {"N112345678901234", false, "Elk IBAN-nummer begint met een landcode"},
        {"NL91ABNA0417164", false, ""},
        {"", false, ""},
        {"NL91ABNA041716430", false, "Een (Nederlands) IBAN-nummer heeft 18 tekens"},
        {"NL91ABNA04171643000", false, "Een (Nederlands) IBAN-nummer heeft 18 tekens"},
        {"NL91AB1A0417164300", false,
         "Een (Nederlands) IBAN-nummer heeft 4 letters op positie 5 t/m 8"},
        {"NLX1ABNA0417164300", false, "De controlecode is geen getal (karakters 3 en 4)"},
        {"NL9 ABNA0417164300", false, "De controlecode is geen getal (karakters 3 en 4)"},
        // A letter among the account digits leaves no number to check.
        {"NL91ABNA041716430X", false, "Iets ging mis bij het controleren van het IBAN-nummer"},
        {"NL91ABNA 417164300", false, "Iets ging mis bij het controleren van het IBAN-nummer"},
        {"NL04ABNA0000000003", true, ""},
        {"NL82SNSB0417164300", false,
         "De controlecode komt niet overeen met het opgegeven rekeningnummer"},
    };
    for (const auto &geval : gevallen) {
        QString reden = QStringLiteral("vooraf");
        EXPECT_EQ(ControleerIBAN(QString::fromLatin1(geval.iban), reden), geval.geldig)
            << geval.iban;
        EXPECT_EQ(reden, QString::fromUtf8(geval.reden)) << geval.iban;
    }
}

TEST(IsGeldigNederlandsIBAN, GivesTheBICOfASoundDutchIBANOnly)
{
    QString bic = QStringLiteral("vooraf");
    EXPECT_TRUE(IsGeldigNederlandsIBAN(QStringLiteral("nl91abna0417164300"), bic));
    EXPECT_EQ(bic, QStringLiteral("ABNANL2A"));
    bic = QStringLiteral("vooraf");
    for (const char *iban : {"NL92ABNA0417164300", "DE12345678901234", "NL91ABNA041716430"})
        EXPECT_FALSE(IsGeldigNederlandsIBAN(QString::fromLatin1(iban), bic)) << iban;
    EXPECT_EQ(bic, QStringLiteral("vooraf"));
}

TEST(ZoekBICBijIBAN, FirstRowOfTheBankCode)
{
    EXPECT_EQ(ZoekBICBijIBAN(QStringLiteral("NL00SNSB0000000000")), QStringLiteral("SNSBNL2A"));
    EXPECT_EQ(ZoekBICBijIBAN(QStringLiteral("nl00trio0000000000")), QStringLiteral("TRIONL2U"));
    EXPECT_EQ(ZoekBICBijIBAN(QStringLiteral("NL00XXXX0000000000")), QStringLiteral("<onbekend>"));
}

TEST(GenereerIBAN, FromAnOldAccountNumberAtABank)
{
    const struct
    {
        const char *rekening;
        const char *bank;
        const char *iban;
        const char *bic;
    } gevallen[] = {
        {"417164300", "ABN AMRO BANK N.V.", "NL91ABNA0417164300", "ABNANL2A"},
        {"0417164300", "ABN AMRO BANK N.V.", "NL91ABNA0417164300", "ABNANL2A"},
        {"417164300", "ASN BANK N.V.", "NL04SNSB0417164300", "SNSBNL2A"},
        {"3", "ABN AMRO BANK N.V.", "NL04ABNA0000000003", "ABNANL2A"},
        {"417164300", "abn amro bank n.v.", "Bank niet gevonden", ""},
        {"417164300", "", "Bank niet gevonden", ""},
        {"", "ABN AMRO BANK N.V.", "ongeldig rekeningnummer", ""},
        // Longer than ten digits would be the IBAN of another account.
        {"12345417164300", "ABN AMRO BANK N.V.", "ongeldig rekeningnummer", ""},
        {"41716430a", "ABN AMRO BANK N.V.", "ongeldig rekeningnummer", ""},
    };
    for (const auto &geval : gevallen) {
        QString bic = QStringLiteral("vooraf"), iban = QStringLiteral("vooraf");
        GenereerIBAN(QString::fromLatin1(geval.rekening), QString::fromLatin1(geval.bank), bic,
                     iban);
        EXPECT_EQ(iban, QString::fromLatin1(geval.iban)) << geval.rekening << " " << geval.bank;
        EXPECT_EQ(bic, QString::fromLatin1(geval.bic)) << geval.rekening << " " << geval.bank;
    }
}

TEST(GenereerIBAN, EveryBankGivesAnIBANThatPassesTheCheck)
{
    for (const IBANBankT &bank : IBANBankTabel()) {
        QString bic, iban, reden;
        GenereerIBAN(QStringLiteral("123456789"), bank.naam, bic, iban);
        EXPECT_EQ(iban.size(), 18) << bank.naam.toStdString();
        EXPECT_TRUE(ControleerIBAN(iban, reden))
            << iban.toStdString() << " " << reden.toStdString();
        EXPECT_EQ(ZoekBICBijIBAN(iban), bic);
    }
}

TEST(BepaalBankBijRekeningnummer, GuessByLengthAndLeadingDigits)
{
    const struct
    {
        const char *rekening;
        const char *bank;
    } gevallen[] = {
        {"1234", ""},
        {"12345", "ING BANK N.V."},
        {"1234567", "ING BANK N.V."},
        {"12345678", ""},
        {"1234567890", ""},
        {"123456789", "RABOBANK NEDERLAND"},
        {"384567890", "RABOBANK NEDERLAND"},
        {"417164300", "ABN AMRO BANK N.V."},
        {"234567890", "ABN AMRO BANK N.V."},
        {"644567890", "ABN AMRO BANK N.V."},
        {"294567890", "FRIESLAND BANK"},
        {"714567890", "ABN AMRO BANK N.V."},
        {"654567890", "ING BANK N.V."},
        {"754567890", "ING BANK N.V."},
        {"707123456", "ASN BANK N.V."},
        {"707523456", "ASN BANK N.V."},
        {"707223456", ""},
        {"635012345", "SNS BANK N.V."},
        {"954567890", "SNS BANK N.V."},
        {"780123456", "AEGON BANK N.V."},
        {"724567890", "AEGON BANK N.V."},
        {"781123456", ""},
        {"204567890", ""},
    };
    for (const auto &geval : gevallen)
        EXPECT_EQ(BepaalBankBijRekeningnummer(QString::fromLatin1(geval.rekening)),
                  QString::fromLatin1(geval.bank))
            << geval.rekening;
    // Every guess is a bank of the table, so it leads to an IBAN.
    for (int a = 10; a <= 99; ++a) {
        const QString bank =
            BepaalBankBijRekeningnummer(QStringLiteral("%1345678").arg(a * 10 + 1));
        if (bank.isEmpty())
            continue;
        QString bic, iban, reden;
        GenereerIBAN(QStringLiteral("%1345678").arg(a * 10 + 1), bank, bic, iban);
        EXPECT_TRUE(ControleerIBAN(iban, reden)) << a;
    }
}

} // namespace
