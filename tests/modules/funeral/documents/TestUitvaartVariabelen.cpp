// The funeral document's variables from a policy: the premium and payment
// texts of a single premium and of a monthly premium with a single one, the
// client's term, the health answers (every insured who answered Ja named),
// the insured slots by kind of policy, the terms and month texts, and the
// commission text of the office's record.

#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/base/ProgramFormat.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelUitvaart.h"
#include "modules/funeral/documents/UitvaartRepGenerators.h"
#include "reports/variables/DocVarSets.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

double uvvDag(int aJaar, int aMaand, int aDag)
{
    return DateFromQDate(QDate(aJaar, aMaand, aDag));
}

UitvaartDekkingPerVerzekerdeDataT &uvvVerzekerde(UitvaartVerzekeringDataT &aPolis, const QString &aNaam,
                                                 TDateTime aGeboren, double aTeDoen, double aPremie85)
{
    auto &d = static_cast<UitvaartDekkingPerVerzekerdeDataT &>(aPolis.UitvaartDekkingPerVerzekerde.addNew());
    d.Achternaam.setValue(aNaam);
    d.Voorletters.setValue(aNaam.left(1) + QLatin1Char('.'));
    d.GeboorteDatum.setValue(aGeboren);
    d.Geslacht.setValue(1);
    d.TeDoen.setValue(aTeDoen);
    d.PremiePM85.setValue(aPremie85);
    d.tot85polis.setValue(true);
    // A new record starts as a child policy.
    d.Kinderpolis.setValue(false);
    return d;
}

class UitvaartVariabelenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        polis.Maatschappij.setValue(1);
        polis.IngangsDatum.setValue(uvvDag(2025, 3, 1));
        PersoonsGegevensFieldT &c = situatie.AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens;
        c.Voornaam.setValue(QStringLiteral("Piet"));
        c.Achternaam.setValue(QStringLiteral("Jansen"));
        c.Straat.setValue(QStringLiteral("Dorpsstraat"));
        c.Huisnummer.setValue(QStringLiteral("12"));
        c.Huisnummertoevoeging.setValue(QStringLiteral("a"));
        c.Postcode.setValue(QStringLiteral("3511 AB"));
        c.Plaats.setValue(QStringLiteral("Utrecht"));
        c.GeboorteDatum.setValue(uvvDag(1985, 1, 10));
        c.Geslacht.setValue(0);
        kantoor.naam = QStringLiteral("Advies Demonstratie");
        kantoor.postcode = QStringLiteral("1000 AA");
        kantoor.plaats = QStringLiteral("Amsterdam");
    }
    void vul() { VulUitvaartVariabelen(set, polis, &situatie, kantoor); }

    ScopedProgramFormatSettingsT nl{ProgramFormatSettingsT::nederlands()};
    UitvaartVerzekeringDataT polis;
    HuidigeSituatieDataT situatie;
    UitvaartKantoorT kantoor;
    DocVarUitvaartT set;
};

TEST_F(UitvaartVariabelenTest, ASinglePremiumOnly)
{
    auto &d = uvvVerzekerde(polis, QStringLiteral("Jansen"), uvvDag(1985, 1, 10), 6000, 0);
    d.tot85polis.setValue(false);
    d.eenmaligpolis.setValue(true);
    d.Koopsom.setValue(1250);
    polis.totaalPremie.setValue(0);
    polis.totaalKoopsom.setValue(1250);
    polis.termijn.setValue(0);
    vul();
    EXPECT_EQ(set.totaalTeBetalen, QStringLiteral("Eenmalig: 1.250,00"));
    EXPECT_EQ(set.betalingswijze, QStringLiteral("Eenmalige storting - per acceptgiro"));
    EXPECT_EQ(set.Betalingstermijn, QString());
    EXPECT_EQ(set.Premieduur, QStringLiteral("eenmalige premiebetaling (koopsom)"));
    EXPECT_EQ(set.ClientLooptijd, QString());
    EXPECT_EQ(set.ClientPremie, QStringLiteral("1.250,00"));
    EXPECT_EQ(set.persoon0Looptijd, QString());
    EXPECT_EQ(set.persoon0Premie, QStringLiteral("1.250,00"));
    EXPECT_EQ(set.ClientVerzekerdBedrag, QStringLiteral("6.000"));
}

TEST_F(UitvaartVariabelenTest, AMonthlyPremiumWithASinglePremiumAndTheClientsTermTo65)
{
    auto &d = uvvVerzekerde(polis, QStringLiteral("Jansen"), uvvDag(1985, 1, 10), 6000, 0);
    d.tot85polis.setValue(false);
    d.tot65polis.setValue(true);
    d.PremiePM65.setValue(12.5);
    polis.PremieTotLeeftijd.setValue(1);
    polis.UitvaartCalculator.getUitvaart().UitvaartPremieTotLeeftijd.setValue(1);
    polis.totaalPremie.setValue(12.5);
    polis.totaalKoopsom.setValue(300);
    polis.termijn.setValue(1);
    polis.betalingswijze.setValue(0);
    polis.premieduur.setValue(10);
    vul();
    EXPECT_EQ(set.totaalTeBetalen, QStringLiteral("Premie: 12,50 en Eenmalig: 300,00"));
    EXPECT_EQ(set.betalingswijze,
              QStringLiteral("Maand - per automatische incasso en Eenmalige storting - per acceptgiro"));
    EXPECT_EQ(set.Betalingstermijn, QStringLiteral("per Maand"));
    EXPECT_EQ(set.Premieduur, QStringLiteral("tot en met 65 jaar"));
    // 40 on 1 March 2025, to 65.
    EXPECT_EQ(set.ClientLeeftijd, QStringLiteral("40"));
    // With a single premium beside the monthly one the client's term is left out.
    EXPECT_EQ(set.ClientLooptijd, QString());
    polis.totaalKoopsom.setValue(0);
    vul();
    EXPECT_EQ(set.ClientLooptijd, QStringLiteral("25"));
    EXPECT_EQ(set.ClientPremie, QStringLiteral("12,50"));
    EXPECT_EQ(set.persoon0Premie, QStringLiteral("12,50"));
    // To the 66th birthday, 10 January 2051: 9446 days, 310 months.
    EXPECT_EQ(set.persoon0Looptijd, QStringLiteral("25 j., 10 m."));
}

TEST_F(UitvaartVariabelenTest, TheClientAndTheOffice)
{
    uvvVerzekerde(polis, QStringLiteral("Jansen"), uvvDag(1985, 1, 10), 6000, 9.1);
    ProvisieGegevensT provisie;
    provisie.Basis = QStringLiteral("Doorloopprovisie ");
    provisie.Doorlopend = QStringLiteral("1,5");
    kantoor.provisie = provisie;
    vul();
    EXPECT_EQ(set.ClientAdres, QStringLiteral("Dorpsstraat 12a"));
    EXPECT_EQ(set.ClientPCWoonplaats, QStringLiteral("3511 AB  Utrecht"));
    EXPECT_EQ(set.ClientGeboortedatum, QStringLiteral("10-01-1985"));
    EXPECT_EQ(set.ClientGeslacht, QStringLiteral("Man"));
    EXPECT_EQ(set.IngangsDatum, QStringLiteral("01-03-2025"));
    EXPECT_EQ(set.IngangsMaand, QStringLiteral("03 - 2025"));
    EXPECT_EQ(set.TPpcplaats, QStringLiteral("1000 AA  Amsterdam"));
    EXPECT_EQ(set.indexatie, QStringLiteral("Nee"));
    EXPECT_EQ(set.Verzorgingsclausule, QStringLiteral("Nee"));
    EXPECT_EQ(set.ClientKankerHartaanval, QStringLiteral("Nee"));
    EXPECT_EQ(set.provisie, QStringLiteral("Doorloopprovisie: 1,5%"));
    EXPECT_EQ(set.persoon0Geslacht, QStringLiteral("M"));

    polis.indexatie.setValue(true);
    polis.UitvaartCalculator.getUitvaart().Hartaanval.setValue(1);
    vul();
    EXPECT_EQ(set.indexatie, QStringLiteral("3% per jaar van de verzekerde waarde"));
    EXPECT_EQ(set.ClientKankerHartaanval, QStringLiteral("Ja"));
    polis.Maatschappij.setValue(4);
    vul();
    EXPECT_EQ(set.indexatie, QStringLiteral("Ja"));
}

TEST(UitvaartProvisie, TheBasisChoosesTheTextAndAnOtherBasisKeepsTheEarlierOne)
{
    ScopedProgramFormatSettingsT nl{ProgramFormatSettingsT::nederlands()};
    struct GevalT
    {
        const char *basis;
        const char *doorlopend;
        std::optional<QString> tekst;
    };
    const GevalT gevallen[] = {
        {"Doorloopprovisie ", "1,5", QStringLiteral("Doorloopprovisie: 1,5%")},
        {"DOORLOOPPROVISIE", "1,5", QStringLiteral("Doorloopprovisie: 1,5%")},
        {"doorloopprovisie", "0", QStringLiteral("Netto product, geen provisie")},
        {"Doorloopprovisie", "", QStringLiteral("Netto product, geen provisie")},
        {" afsluitprovisie", "", QStringLiteral("Afsluitprovisie")},
        {"", "1,5", std::nullopt},
        {"Standaard", "1,5", std::nullopt},
    };
    for (const GevalT &g : gevallen) {
        ProvisieGegevensT p;
        p.Basis = QString::fromUtf8(g.basis);
        p.Doorlopend = QString::fromUtf8(g.doorlopend);
        EXPECT_EQ(UitvaartProvisieTekst(p), g.tekst) << g.basis << "|" << g.doorlopend;
    }
}

TEST_F(UitvaartVariabelenTest, WithoutACommissionRecordTheTextStaysAsItWas)
{
    uvvVerzekerde(polis, QStringLiteral("Jansen"), uvvDag(1985, 1, 10), 6000, 9.1);
    set.provisie = QStringLiteral("Afsluitprovisie");
    vul();
    EXPECT_EQ(set.provisie, QStringLiteral("Afsluitprovisie"));
}

TEST_F(UitvaartVariabelenTest, EveryInsuredWhoAnsweredJaIsNamed)
{
    struct GevalT
    {
        std::array<int, 3> a;
        const char *antwoord;
    };
    const GevalT gevallen[] = {
        {{1, 1, 2}, "Ja, betreft persoon 1 en 2"},
        {{2, 1, 2}, "Ja, betreft persoon 2"},
        {{2, 2, 1}, "Ja, betreft persoon 3"},
        {{1, 1, 1}, "Ja, betreft persoon 1, 2 en 3"},
        {{2, 2, 2}, "Nee"},
        {{0, 0, 0}, "Nee"},
    };
    for (int i = 0; i < 3; ++i)
        uvvVerzekerde(polis, QStringLiteral("Verzekerde%1").arg(i), uvvDag(1960 + i, 5, 1), 5000, 10);
    for (const GevalT &g : gevallen) {
        for (int i = 0; i < 3; ++i) {
            polis.UitvaartDekkingPerVerzekerde.getUitvaartDekkingPerVerzekerde(i).GezondheidA.setValue(g.a[size_t(i)]);
            polis.UitvaartDekkingPerVerzekerde.getUitvaartDekkingPerVerzekerde(i).GezondheidB.setValue(2);
        }
        vul();
        EXPECT_EQ(set.AntwoordA, QString::fromUtf8(g.antwoord)) << g.antwoord;
        EXPECT_EQ(set.AntwoordB, QStringLiteral("Nee"));
    }
}

TEST_F(UitvaartVariabelenTest, ElevenQualifyingInsuredFillTenSlotsAndOneWithoutCoverTakesNone)
{
    uvvVerzekerde(polis, QStringLiteral("Nul"), uvvDag(1960, 1, 1), 5000, 10);
    uvvVerzekerde(polis, QStringLiteral("Zonder"), uvvDag(1961, 1, 1), 0, 10);
    for (int i = 1; i <= 10; ++i)
        uvvVerzekerde(polis, QStringLiteral("V%1").arg(i), uvvDag(1960 + i, 1, 1), 5000 + i, 10 + i);
    vul();
    EXPECT_TRUE(set.Heeftpersoon0);
    EXPECT_EQ(set.persoon0Naam, QStringLiteral("Nul"));
    EXPECT_EQ(set.persoon1Naam, QStringLiteral("V1"));
    EXPECT_EQ(set.persoon1VerzekerdBedrag, QStringLiteral("5.001,00"));
    EXPECT_EQ(set.persoon1Premie, QStringLiteral("11,00"));
    EXPECT_TRUE(set.Heeftpersoon9);
    EXPECT_EQ(set.persoon9Naam, QStringLiteral("V9"));
    EXPECT_EQ(set.persoon9Leeftijd, QStringLiteral("56"));

    // Fewer insured later: the flags of the slots no longer filled go off.
    polis.UitvaartDekkingPerVerzekerde.clear();
    uvvVerzekerde(polis, QStringLiteral("Alleen"), uvvDag(1960, 1, 1), 5000, 10);
    vul();
    EXPECT_TRUE(set.Heeftpersoon0);
    EXPECT_FALSE(set.Heeftpersoon1);
    EXPECT_FALSE(set.Heeftpersoon9);
}

TEST_F(UitvaartVariabelenTest, AChildPolicyRunsToTheEighteenthBirthdayAndAChildPastItGetsNoTerm)
{
    polis.hoogsteDekking.setValue(7500);
    auto &ouder = uvvVerzekerde(polis, QStringLiteral("Jansen"), uvvDag(1985, 1, 10), 6000, 9.1);
    Q_UNUSED(ouder);
    auto &kind = uvvVerzekerde(polis, QStringLiteral("Kind"), uvvDag(2015, 6, 1), 3000, 0);
    kind.tot85polis.setValue(false);
    kind.Kinderpolis.setValue(true);
    kind.Koopsom.setValue(0.5);
    auto &oud = uvvVerzekerde(polis, QStringLiteral("Oud"), uvvDag(2005, 6, 1), 3000, 0);
    oud.tot85polis.setValue(false);
    oud.Kinderpolis.setValue(true);
    oud.Koopsom.setValue(0.5);
    vul();
    EXPECT_EQ(set.persoon1Premie, QStringLiteral("1,00"));
    EXPECT_EQ(set.persoon1VerzekerdBedrag, QStringLiteral("7.500,00"));
    // 1 March 2025 to 1 June 2033: 3014 days, 99 months.
    EXPECT_EQ(set.persoon1Looptijd, QStringLiteral("8 j., 3 m."));
    EXPECT_EQ(set.persoon2Looptijd, QStringLiteral("0 m."));
}

TEST_F(UitvaartVariabelenTest, APolicyWithoutInsuredIsRefused)
{
    try {
        vul();
        FAIL() << "no error";
    } catch (const ETarvoError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Er zijn geen verzekerden in deze polis."));
    }
}

TEST(UitvaartTermen, MonthsAndYearsAndTheMonthOfADate)
{
    EXPECT_EQ(FormatLooptijd(7), QStringLiteral("7 m."));
    EXPECT_EQ(FormatLooptijd(12), QStringLiteral("1 j."));
    EXPECT_EQ(FormatLooptijd(240), QStringLiteral("20 j."));
    EXPECT_EQ(FormatLooptijd(245), QStringLiteral("20 j., 5 m."));
    EXPECT_EQ(FormatLooptijd(0), QStringLiteral("0 m."));
    const TDateTime start = uvvDag(2025, 3, 1);
    const TDateTime verjaardag = uvvDag(2040, 7, 15);
    EXPECT_EQ(verjaardag - start, 5615);
    EXPECT_EQ(UitvaartMaandenTot(start, verjaardag), 184);
    EXPECT_EQ(FormatLooptijd(UitvaartMaandenTot(start, verjaardag)), QStringLiteral("15 j., 4 m."));
    EXPECT_EQ(UitvaartMaandenTot(verjaardag, start), 0);
    EXPECT_EQ(FormatMaandJaar(start), QStringLiteral("03 - 2025"));
    EXPECT_EQ(FormatMaandJaar(uvvDag(2031, 11, 30)), QStringLiteral("11 - 2031"));
}

} // namespace
