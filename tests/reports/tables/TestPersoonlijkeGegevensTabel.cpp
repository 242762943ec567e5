// The personal data table: client and partner side by side.

#include "model/ModelHuidigeSituatie.h"
#include "reports/tables/PersoonlijkeGegevensTabel.h"

#include <gtest/gtest.h>

namespace {

class PersoonlijkeGegevens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PersoonsGegevensFieldT &client = algemeen().ClientGegevens;
        client.Voornaam.setValue(QStringLiteral("Anna"));
        client.Voorvoegsel.setValue(QStringLiteral("de"));
        client.Achternaam.setValue(QStringLiteral("Vries"));
        client.Geboortenaam.setValue(QStringLiteral("Jansen"));
        client.vnmVoluit.setValue(QStringLiteral("Anna Maria"));
        client.Straat.setValue(QStringLiteral("Dorpsstraat"));
        client.Huisnummer.setValue(QStringLiteral("12"));
        client.Postcode.setValue(QStringLiteral("1234 AB"));
        client.Plaats.setValue(QStringLiteral("Utrecht"));
        client.HOEMailAdres.setValue(QStringLiteral("anna@voorbeeld.nl"));
        client.Geslacht.setValue(1);
        client.GeboorteDatum.setValue(31000); // 14-11-1984
        client.IBAN.setValue(QStringLiteral("NL00BANK0123456789"));
    }

    AnalyseAlgemeenDataT &algemeen() { return situatie.getHuidigeSituatie().AlgemeneGegevens.getObject(); }
    void metPartner(bool opAdresClient)
    {
        algemeen().PartnerAanwezig.setValue(true);
        algemeen().PartnerHeeftAdresClient.setValue(opAdresClient);
        PersoonsGegevensFieldT &partner = algemeen().PartnerGegevens;
        partner.Voornaam.setValue(QStringLiteral("Piet"));
        partner.Achternaam.setValue(QStringLiteral("de Vries"));
        partner.Straat.setValue(QStringLiteral("Kerkweg"));
        partner.Huisnummer.setValue(QStringLiteral("3"));
        partner.Postcode.setValue(QStringLiteral("4321 BA"));
        partner.Plaats.setValue(QStringLiteral("Zeist"));
        partner.Sofinummer.setValue(QStringLiteral("123456782"));
        partner.Geslacht.setValue(0);
    }
    QString cel(const ReportTableT &aTabel, int aKolom, const char *aLabel)
    {
        for (int rij = 0; rij < aTabel.getRowCount(); ++rij)
            if (aTabel.getCellTexts(0, rij) == QString::fromUtf8(aLabel))
                return aTabel.getCellTexts(aKolom, rij);
        ADD_FAILURE() << "geen rij " << aLabel;
        return {};
    }

    HuidigeSituatieFieldT situatie{QStringLiteral("HuidigeSituatie")};
};

TEST_F(PersoonlijkeGegevens, TheClientColumnWithNameBirthNameAndTheLayout)
{
    const auto tabel = CreateTabelPersoonlijkeGegevens(situatie);
    ASSERT_EQ(tabel->getRowCount(), 13);
    ASSERT_EQ(tabel->getColumnCount(), 3);
    EXPECT_TRUE(tabel->basic);
    EXPECT_FALSE(tabel->frame);
    EXPECT_EQ(tabel->getColumnWidthInPercentage(0), 30);
    EXPECT_EQ(tabel->getColumnWidthInPercentage(1), 40);
    EXPECT_EQ(tabel->getCellTexts(0, 0), QStringLiteral("   "));
    EXPECT_EQ(tabel->getCellTexts(1, 0), QStringLiteral("Cliënt"));
    EXPECT_TRUE(tabel->getCellTextsBold(1, 0));
    EXPECT_EQ(tabel->getCellTexts(0, 12), QStringLiteral("Bank/IBAN"));

    EXPECT_EQ(cel(*tabel, 1, "Naam"), QStringLiteral("Anna de Vries-Jansen"));
    EXPECT_EQ(cel(*tabel, 1, "Voornaam"), QStringLiteral("Anna Maria"));
    EXPECT_EQ(cel(*tabel, 1, "Adres"), QStringLiteral("Dorpsstraat 12"));
    EXPECT_EQ(cel(*tabel, 1, "Postcode"), QStringLiteral("1234 AB"));
    EXPECT_EQ(cel(*tabel, 1, "Woonplaats"), QStringLiteral("Utrecht"));
    EXPECT_EQ(cel(*tabel, 1, "E-mailadres"), QStringLiteral("anna@voorbeeld.nl"));
    EXPECT_EQ(cel(*tabel, 1, "Geslacht"), QStringLiteral("Vrouw"));
    EXPECT_EQ(cel(*tabel, 1, "Geboortedatum"), QStringLiteral("14-11-1984"));
    EXPECT_EQ(cel(*tabel, 1, "Bank/IBAN"), QStringLiteral("NL00BANK0123456789"));
    EXPECT_EQ(cel(*tabel, 1, "Nationaliteit"), QString());
}

TEST_F(PersoonlijkeGegevens, WithoutPartnerColumnTwoIsEmptyHeaderIncluded)
{
    const auto tabel = CreateTabelPersoonlijkeGegevens(situatie);
    for (int rij = 0; rij < tabel->getRowCount(); ++rij)
        EXPECT_EQ(tabel->getCellTexts(2, rij), QString()) << rij;
}

TEST_F(PersoonlijkeGegevens, APartnerAtTheClientsAddressHasNoAddressRows)
{
    for (const bool opAdresClient : {true, false}) {
        SCOPED_TRACE(opAdresClient);
        metPartner(opAdresClient);
        const auto tabel = CreateTabelPersoonlijkeGegevens(situatie);
        EXPECT_EQ(tabel->getCellTexts(2, 0), QStringLiteral("Partner"));
        EXPECT_TRUE(tabel->getCellTextsBold(2, 0));
        EXPECT_EQ(cel(*tabel, 2, "Naam"), QStringLiteral("Piet de Vries"));
        EXPECT_EQ(cel(*tabel, 2, "BSN"), QStringLiteral("123456782"));
        EXPECT_EQ(cel(*tabel, 2, "Geslacht"), QStringLiteral("Man"));
        EXPECT_EQ(cel(*tabel, 2, "Adres"), opAdresClient ? QString() : QStringLiteral("Kerkweg 3"));
        EXPECT_EQ(cel(*tabel, 2, "Postcode"), opAdresClient ? QString() : QStringLiteral("4321 BA"));
        EXPECT_EQ(cel(*tabel, 2, "Woonplaats"), opAdresClient ? QString() : QStringLiteral("Zeist"));
    }
}

TEST_F(PersoonlijkeGegevens, AnEmptyBirthDateIsAnEmptyCell)
{
    metPartner(true);
    const auto tabel = CreateTabelPersoonlijkeGegevens(situatie);
    EXPECT_EQ(cel(*tabel, 2, "Geboortedatum"), QString());
}

} // namespace
