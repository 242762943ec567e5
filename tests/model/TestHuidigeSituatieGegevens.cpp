// The current situation as the plain record product modules read.

#include "model/HuidigeSituatieGegevensLezer.h"
#include "model/ModelHuidigeSituatie.h"
#include "tests/core/base/QtPrinters.h"

#include <gtest/gtest.h>

TEST(HuidigeSituatieGegevens, PersonsCivilStatusAndIncomeOfTheDossier)
{
    HuidigeSituatieDataT hs;
    AnalyseAlgemeenDataT &algemeen = hs.AlgemeneGegevens.getAnalyseAlgemeen();
    algemeen.BurgerlijkeStaat.setValue(5);
    PersoonsGegevensFieldT &c = algemeen.ClientGegevens;
    c.Voornaam.setValue(QStringLiteral("Anna"));
    c.Voorvoegsel.setValue(QStringLiteral("van"));
    c.Achternaam.setValue(QStringLiteral("Dijk"));
    c.Straat.setValue(QStringLiteral("Kerkstraat"));
    c.Huisnummer.setValue(QStringLiteral("3"));
    c.Huisnummertoevoeging.setValue(QStringLiteral("bis"));
    c.Roker.setValue(true);
    c.LegitimatieType.setValue(2);
    c.BankgiroNummer.setValue(QStringLiteral("1234567"));
    c.HOEMailAdres.setValue(QStringLiteral("anna@example.nl"));
    algemeen.PartnerGegevens.IBAN.setValue(QStringLiteral("NL02RABO0123456789"));

    AnalyseInkomenDataT &ink = hs.InkomenGegevens.getAnalyseInkomen();
    ink.maakStandaardLoonInkomens();
    ink.SpecInkomenClient.InkomenLoon.setValue(true);
    ink.SpecInkomenClient.InkomenLoon1.setValue(true);
    InkomenItemDataT &eerste = ink.LoonInkomensClient.getItems(0);
    eerste.Inkomen.setValue(3000.0);
    eerste.InkomenTermijn.setValue(1);
    eerste.SoortDienstverband.setValue(2);
    eerste.UrenPerWeek.setValue(24);
    eerste.Bonus.setValue(1500.0);
    InkomenItemDataT &tweede = ink.LoonInkomensClient.getItems(1);
    tweede.Inkomen.setValue(1000.0);
    tweede.InkomenTermijn.setValue(1);
    tweede.SoortDienstverband.setValue(0);
    tweede.UrenPerWeek.setValue(8);
    tweede.Proeftijd.setJa(true);

    const HuidigeSituatieGegevensT g = leesHuidigeSituatieGegevens(hs);
    EXPECT_EQ(g.BurgerlijkeStaat, 5);
    EXPECT_EQ(g.client.volledigeNaam(), QStringLiteral("Anna van Dijk"));
    EXPECT_EQ(g.client.adresregel(), QStringLiteral("Kerkstraat 3 bis"));
    EXPECT_TRUE(g.client.Roker);
    EXPECT_EQ(g.client.LegitimatieType, 2);
    EXPECT_EQ(g.client.rekeningnummer(), QStringLiteral("1234567"));
    EXPECT_EQ(g.client.EMailAdres, QStringLiteral("anna@example.nl"));
    EXPECT_EQ(g.partner.rekeningnummer(), QStringLiteral("NL02RABO0123456789"));
    // Two employments: the yearly incomes add up, the first one's kind.
    EXPECT_DOUBLE_EQ(g.inkomenClient.totaal, ink.LoonInkomensClient.getItems(0).getBrutoJaarinkomen()
                                                 + ink.LoonInkomensClient.getItems(1).getBrutoJaarinkomen());
    EXPECT_GT(g.inkomenClient.totaal, 48000);
    EXPECT_DOUBLE_EQ(g.inkomenClient.variabel, 1500);
    EXPECT_EQ(g.inkomenClient.dienstverband, 2);
    EXPECT_DOUBLE_EQ(g.inkomenClient.urenPerWeek, 32);
    EXPECT_TRUE(g.inkomenClient.proeftijd);
    EXPECT_DOUBLE_EQ(g.inkomenPartner.totaal, 0);
}

TEST(HuidigeSituatieGegevens, AnEmptyDossierGivesAnEmptyRecord)
{
    const HuidigeSituatieDataT hs;
    const HuidigeSituatieGegevensT g = leesHuidigeSituatieGegevens(hs);
    EXPECT_EQ(g.BurgerlijkeStaat, int(hs.AlgemeneGegevens.getAnalyseAlgemeen().BurgerlijkeStaat.getValue()));
    EXPECT_TRUE(g.client.volledigeNaam().isEmpty());
    EXPECT_EQ(g.client.LegitimatieType, 0);
    EXPECT_FALSE(g.inkomenClient.proeftijd);
}
