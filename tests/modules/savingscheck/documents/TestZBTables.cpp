// The tables of the savings document on a small household: what each table
// holds for the savings report's answers, with and without partner and
// children.

#include "core/base/Dates.h"
#include "model/BespaarRapport.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKantoor.h"
#include "modules/savingscheck/documents/ZBTables.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace zbtables;

namespace {

class ZBTabellen : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { registerDossierModelClasses(); }
    void SetUp() override
    {
        dossier = std::make_unique<NewDossierDataT>();
        algemeen().BurgerlijkeStaat.setValue(2); // single
        PersoonsGegevensFieldT &c = algemeen().ClientGegevens;
        c.Voornaam.setValue(QStringLiteral("J."));
        c.Achternaam.setValue(QStringLiteral("Berg"));
        c.Voorvoegsel.setValue(QStringLiteral("van den"));
        c.Straat.setValue(QStringLiteral("Dorpsstraat"));
        c.Huisnummer.setValue(QStringLiteral("12"));
    }
    AnalyseAlgemeenDataT &algemeen()
    {
        return dossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    }
    void metPartner()
    {
        algemeen().BurgerlijkeStaat.setValue(0);
        algemeen().PartnerGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
    }
    void kind(const QString &aNaam, const QDate &aGeboren)
    {
        auto &k = static_cast<KindDataT &>(algemeen().KinderenGegevens.addNew());
        k.Roepnaam.setValue(aNaam);
        k.GeboorteDatum.setValue(DateFromQDate(aGeboren));
    }
    static QStringList kolom(const FilledInReportTableT &t, int aKolom)
    {
        QStringList teksten;
        for (int r = 0; r < t.rowCount(); ++r)
            teksten << t.cellText(aKolom, r);
        return teksten;
    }
    static int rijVan(const FilledInReportTableT &t, const QString &aLabel)
    {
        for (int r = 0; r < t.rowCount(); ++r)
            if (t.cellText(0, r) == aLabel)
                return r;
        return -1;
    }

    std::unique_ptr<NewDossierDataT> dossier;
    BespaarRapportXML rapport;
};

TEST(ZBTekstHelpers, AmountsAndAnswersAsTheDocumentWritesThem)
{
    EXPECT_EQ(EuroTekst(-99), QString());
    EXPECT_EQ(EuroTekst(1250), QStringLiteral("Euro 1.250"));
    EXPECT_EQ(EuroTekst(0), QStringLiteral("Euro 0"));
    EXPECT_EQ(EuroCentenTekst(-99), QString());
    EXPECT_EQ(EuroCentenTekst(12.5), QStringLiteral("Euro 12\t,50"));
    EXPECT_EQ(EuroCentenTekst(1250), QStringLiteral("Euro 1.250\t,-"));
    const std::pair<int, const char *> janee[] = {{1, "ja"}, {0, "ja/nee"}, {2, "nee"}, {7, "nee"}};
    for (const auto &[waarde, tekst] : janee)
        EXPECT_EQ(JaNeeTekst(waarde), QString::fromLatin1(tekst)) << waarde;
    EXPECT_EQ(JaNeeHoofdletter(1), QStringLiteral("Ja"));
    EXPECT_EQ(JaNeeHoofdletter(0), QStringLiteral("Nee"));
}

TEST(ZBTekstHelpers, TheSurnameWithPrefixAndBirthName)
{
    struct GevalT
    {
        const char *voorvoegsel, *achternaam, *geboortenaam, *uitkomst;
    };
    const GevalT gevallen[] = {{"de", "Vries", "Bakker", "de Vries-Bakker"},
                               {"", "Vries", "Bakker", "Vries-Bakker"},
                               {"de", "Vries", "", "de Vries"},
                               {"", "Vries", "", "Vries"},
                               // Her own name typed twice is not a double name.
                               {"", "Vermeulen", "Vermeulen", "Vermeulen"},
                               {"de", "Wit", "De Wit", "de Wit"}};
    for (const GevalT &g : gevallen)
        EXPECT_EQ(ZBAchternaam(QString::fromLatin1(g.voorvoegsel), QString::fromLatin1(g.achternaam),
                               QString::fromLatin1(g.geboortenaam)),
                  QString::fromLatin1(g.uitkomst));
}

TEST_F(ZBTabellen, AttachmentsAreNumberedWithoutGaps)
{
    rapport.SetValue(136, 1);
    rapport.SetValue(149, 1);
    rapport.SetValue(148, 0);
    const TabelT t = MakeTabelZBBijlagen(rapport.ToXML(), {QStringLiteral("post@collectief.example")});
    EXPECT_TRUE(t->basic);
    EXPECT_EQ(t->getColumnWidthInPercentage(0), 9);
    EXPECT_EQ(kolom(*t, 0), QStringList({"Bijlagen:", "1) Polis(sen) Auto", "2)Polis(sen) Zorg", " ",
                                         "Het inventarisatieformulier en de bijlagen per e-mail sturen naar "
                                         "post@collectief.example."}));
    EXPECT_TRUE(t->cellBold(0, 0));
}

TEST_F(ZBTabellen, ChildrenOlderThanEighteenGetTheStudyColumns)
{
    const TDateTime vandaag = DateFromQDate(QDate(2026, 12, 17));
    kind(QStringLiteral("Sanne"), QDate(2010, 3, 1));
    kind(QStringLiteral("Tim"), QDate(2008, 12, 17)); // 18 today
    TabelT t = MakeTabelZBKinderen(dossier->HuidigeSituatie, vandaag);
    EXPECT_EQ(t->columnCount(), 4);
    EXPECT_EQ(t->rowCount(), 4);
    EXPECT_EQ(t->cellText(3, 1), QStringLiteral("BSN Nummer"));

    kind(QStringLiteral("Eva"), QDate(2007, 12, 16)); // 19
    t = MakeTabelZBKinderen(dossier->HuidigeSituatie, vandaag);
    ASSERT_EQ(t->columnCount(), 6);
    ASSERT_EQ(t->rowCount(), 5);
    EXPECT_EQ(t->cellText(4, 1), QStringLiteral("Student"));
    EXPECT_EQ(t->cellText(5, 1), QStringLiteral("Opleiding"));
    EXPECT_EQ(t->cellText(0, 4), QStringLiteral("Eva"));
    EXPECT_EQ(t->cellText(4, 4), QStringLiteral("Ja/Nee"));
    EXPECT_EQ(t->cellText(5, 4), QStringLiteral("MBO/HBO/WO"));
    for (int r = 2; r < 4; ++r) {
        EXPECT_EQ(t->cellText(4, r), QString()) << r;
        EXPECT_EQ(t->cellText(5, r), QString()) << r;
    }
}

TEST_F(ZBTabellen, AnEmptyMobileNumberGivesNoRow)
{
    rapport.SetValue(219, QStringLiteral("06-11111111"));
    rapport.SetValue(225, 3);
    rapport.SetValue(231, 12.5);
    rapport.SetValue(237, 0);
    rapport.SetValue(243, 1);
    rapport.SetValue(220, QString());
    rapport.SetValue(232, 20.0);
    rapport.SetValue(221, QStringLiteral("06-33333333"));
    const TabelT t = MakeTabelZBMobiel(rapport);
    ASSERT_EQ(t->rowCount(), 4);
    EXPECT_EQ(t->columnCount(), 5);
    EXPECT_EQ(t->cellText(0, 1), QStringLiteral("Mobiel nummer"));
    EXPECT_TRUE(t->cellBold(4, 1));
    EXPECT_EQ(t->cellText(0, 2), QStringLiteral("06-11111111"));
    EXPECT_EQ(t->cellText(1, 2), QStringLiteral("KPN"));
    EXPECT_EQ(t->cellText(2, 2), QStringLiteral("Euro 12\t,50"));
    EXPECT_EQ(t->cellText(3, 2), QStringLiteral("Maand"));
    EXPECT_EQ(t->cellText(4, 2), QStringLiteral("Partner"));
    EXPECT_EQ(t->cellText(0, 3), QStringLiteral("06-33333333"));
    // No amount: an empty cell, not a zero.
    EXPECT_EQ(t->cellText(2, 3), QString());
}

TEST_F(ZBTabellen, AVariableEnergyRateGivesSixRows)
{
    rapport.SetValue(71, 2);
    rapport.SetValue(72, 2024);
    EXPECT_EQ(MakeTabelZBEnergie(rapport.ToXML())->rowCount(), 6);
    rapport.SetValue(71, 1);
    rapport.SetValue(73, 1);
    const TabelT t = MakeTabelZBEnergie(rapport.ToXML());
    ASSERT_EQ(t->rowCount(), 8);
    EXPECT_EQ(t->cellText(1, 6), QStringLiteral("2024"));
    EXPECT_EQ(t->cellText(1, 7), QStringLiteral("3 jaar vast"));
    // No costs given: the cell stays empty.
    EXPECT_EQ(t->cellText(1, 2), QString());
}

TEST_F(ZBTabellen, WithoutPartnerThePersonsTableLeavesThePartnerOut)
{
    TabelT t = MakeTabelZBPersoon(dossier->HuidigeSituatie);
    ASSERT_EQ(t->rowCount(), 17);
    EXPECT_EQ(t->columnCount(), 3);
    EXPECT_EQ(t->cellText(1, 0), QStringLiteral("Relatie"));
    EXPECT_EQ(kolom(*t, 2), QStringList(QList<QString>(17)));
    EXPECT_EQ(t->cellText(1, 1), QStringLiteral("van den Berg"));
    EXPECT_EQ(t->cellText(1, rijVan(*t, QStringLiteral("Straat"))), QStringLiteral("Dorpsstraat 12"));
    EXPECT_TRUE(t->cellBold(0, rijVan(*t, QStringLiteral("Adresgegevens"))));
    EXPECT_EQ(t->cellText(0, 16), QStringLiteral("Burgerlijke staat"));

    metPartner();
    t = MakeTabelZBPersoon(dossier->HuidigeSituatie);
    EXPECT_EQ(t->cellText(2, 0), QStringLiteral("Partner"));
    EXPECT_EQ(t->cellText(2, 1), QStringLiteral("Jansen"));
    EXPECT_EQ(t->cellText(1, 16), t->cellText(2, 16));
}

TEST_F(ZBTabellen, TheCarTableTakesTheClientFormUnlessASecondCarIsThere)
{
    rapport.SetValue(34, 1);
    rapport.SetValue(35, QStringLiteral("AB-123-C"));
    rapport.SetValue(37, 45.0);
    rapport.SetValue(38, 2);
    rapport.SetValue(54, QStringLiteral("XY-999-Z"));
    TabelT t = MakeTabelZBAuto(rapport, dossier->HuidigeSituatie);
    EXPECT_EQ(t->columnCount(), 2);
    EXPECT_EQ(t->cellFontSizeAdjustment(0, 0), 2);
    EXPECT_EQ(t->cellText(1, 2), QStringLiteral("Cliënt"));
    EXPECT_EQ(t->cellText(1, 3), QStringLiteral("nee"));
    // No damage: no memo row.
    EXPECT_EQ(rijVan(*t, QStringLiteral("Zo ja, vermeldt hier welke schade en wanneer deze is veroorzaakt?")), -1);
    const int kenteken = rijVan(*t, QStringLiteral("Kenteken"));
    ASSERT_GT(kenteken, 0);
    EXPECT_EQ(t->cellText(1, kenteken), QStringLiteral("AB-123-C"));
    EXPECT_EQ(t->cellText(1, rijVan(*t, QStringLiteral("Huidige premie"))), QStringLiteral("Euro 45\t,-"));

    // A second car: three columns, only "Client" as header, car 2 filled.
    rapport.SetValue(53, 1);
    t = MakeTabelZBAuto(rapport, dossier->HuidigeSituatie);
    ASSERT_EQ(t->columnCount(), 3);
    EXPECT_EQ(t->cellText(1, 1), QStringLiteral("Cliënt"));
    EXPECT_EQ(t->cellText(2, 1), QString());
    EXPECT_EQ(t->cellText(0, 2),
              QStringLiteral("Heeft cliënt de afgelopen 5 jaar een schade gehad met een motorrijtuig ongeacht de "
                             "schuldvraag?"));
    EXPECT_EQ(t->cellText(2, 2), QString());
    const int kop = rijVan(*t, QStringLiteral(" "));
    EXPECT_EQ(t->cellText(2, kop), QStringLiteral("Auto 2"));
    EXPECT_EQ(t->cellText(2, rijVan(*t, QStringLiteral("Kenteken"))), QStringLiteral("XY-999-Z"));
}

TEST_F(ZBTabellen, TheHealthTableHasTheOwnRiskRowOnlyForAnders)
{
    const int anders = int(BespaarRapportXML::Lijst(21).indexOf(QStringLiteral("Anders")));
    ASSERT_GE(anders, 0);
    rapport.SetValue(198, 120.0);
    rapport.SetValue(199, 0);
    rapport.SetValue(202, 0);
    TabelT t = MakeTabelZBZorg(rapport, dossier->HuidigeSituatie);
    EXPECT_EQ(t->columnCount(), 2);
    EXPECT_EQ(t->rowCount(), 7);
    EXPECT_EQ(t->cellText(1, 3), QStringLiteral("Euro 120\t,- per Maand"));
    rapport.SetValue(202, anders);
    rapport.SetValue(204, 885.0);
    t = MakeTabelZBZorg(rapport, dossier->HuidigeSituatie);
    ASSERT_EQ(t->rowCount(), 8);
    EXPECT_EQ(t->cellText(1, 6), QStringLiteral("Euro 885"));
}

TEST_F(ZBTabellen, TheInjuryTableAsksTheCollectiveOrTheAccident)
{
    rapport.SetValue(249, 0);
    rapport.SetValue(255, 0);
    TabelT t = MakeTabelZBLetselschade(rapport);
    ASSERT_EQ(t->rowCount(), 3);
    EXPECT_EQ(t->cellText(1, 1), QStringLiteral("Nee"));
    EXPECT_EQ(t->cellText(1, 2), QStringLiteral("Ja; onze collega neemt contact met u op."));
    rapport.SetValue(249, 1);
    rapport.SetValue(253, 3);
    rapport.SetValue(254, QStringLiteral("Via de werkgever"));
    t = MakeTabelZBLetselschade(rapport);
    ASSERT_EQ(t->rowCount(), 7);
    EXPECT_EQ(t->cellText(1, 5), QStringLiteral("Anders."));
    EXPECT_EQ(t->cellText(1, 6), QStringLiteral("Via de werkgever"));
}

TEST_F(ZBTabellen, EveryTableHoldsExactlyTheRowsItWrites)
{
    // An empty report: every builder's table, no blank label row at the end.
    KantoorDataT kantoor;
    kantoor.bedrijfsnaam.setValue(QStringLiteral("Demonstratie Advies"));
    const ZBTabelBouwerT bouwer(QString(), dossier->HuidigeSituatie, &kantoor, {QStringLiteral("x@y.example")},
                                DateFromQDate(QDate(2026, 12, 17)));
    const std::pair<const char *, int> rijen[] = {
        {"TabelZBKantoor", 12},          {"TabelZBKantoorUitleg", 4},   {"TabelZBBijlagen", 3},
        {"TabelZBPersoon", 17},          {"TabelZBGespreksverslag", 1}, {"TabelZBWoonpakket", 17},
        {"TabelZBWoonhuisInboedel", 36}, {"TabelZBAansprakelijkheid", 4}, {"TabelZBDoorlopendReis", 21},
        {"TabelZBOngevallen", 5},        {"TabelZBRechtbijstand", 4},   {"TabelZBEnergie", 6},
        {"TabelZBMobiel", 2},            {"TabelZBLetselschade", 3},
    };
    for (const auto &[naam, aantal] : rijen) {
        const TabelT t = bouwer.Bouw(QString::fromLatin1(naam), QStringLiteral("Verslag"));
        ASSERT_NE(t, nullptr) << naam;
        EXPECT_EQ(t->rowCount(), aantal) << naam;
    }
    EXPECT_EQ(bouwer.Bouw(QStringLiteral("TabelZBKantoor"), {})->cellText(1, 0), QStringLiteral("Demonstratie Advies"));
    EXPECT_EQ(bouwer.Bouw(QStringLiteral("TabelZBOnbekend"), {}), nullptr);
}

} // namespace
