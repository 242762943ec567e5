// The inventory paragraphs: their placing at the template's bookmarks, the
// person blocks, the amount form with and without the currency sign, and
// the sections' content on the reference dossier.

#include "tests/reports/generator/GeneratorTestSupport.h"

#include "core/base/Dates.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOnderpand.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelUitgaven.h"
#include "reports/framework/Word97Line.h"
#include "reports/generator/advice/InventarisatieSecties.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace generator_test;

// The visible lines as "indent|style|label|value".
QStringList invZichtbaar(const LineListT &aLijst)
{
    QStringList regels;
    for (const auto &r : aLijst)
        if (!r->Hidden)
            regels << QStringLiteral("%1|%2|%3|%4")
                          .arg(r->Indent)
                          .arg(r->Style)
                          .arg(r->Part1, r->Part2);
    return regels;
}

// The visible line with that label; empty when there is none.
QString invRegel(const LineListT &aLijst, const QString &aLabel)
{
    for (const QString &r : invZichtbaar(aLijst))
        if (r.section(QLatin1Char('|'), 2, 2) == aLabel)
            return r;
    return {};
}

int invAantal(const LineListT &aLijst, const QString &aLabel)
{
    int n = 0;
    for (const QString &r : invZichtbaar(aLijst))
        if (r.section(QLatin1Char('|'), 2, 2) == aLabel)
            ++n;
    return n;
}

class InventarisatieTest : public GeneratorTest
{
protected:
    HuidigeSituatieDataT &hs() { return dossier->HuidigeSituatie.getHuidigeSituatie(); }
    AnalyseInkomenDataT &inkomen() { return hs().InkomenGegevens.getAnalyseInkomen(); }
    BijAfVerItemDataT &bijAfVer(bool isClient)
    {
        return (isClient ? inkomen().BijAfVersClient : inkomen().BijAfVersPartner).getObject();
    }
    void zetPartner(bool aPartner)
    {
        AnalyseAlgemeenDataT &a = hs().AlgemeneGegevens.getAnalyseAlgemeen();
        a.BurgerlijkeStaat.setValue(aPartner ? 0 : 2);
        a.PartnerAanwezig.setValue(aPartner);
        ASSERT_EQ(aPartner, dossier->HuidigeSituatie.heeftPartner());
    }
    InventarisatieSectiesT secties(bool aTeken = true)
    {
        return InventarisatieSectiesT(
            {dossier->HuidigeSituatie, &advies(), [aTeken] { return aTeken; }});
    }
};

// A new build bought: the plot was typed at its price (425.000); the
// collateral lines give the value the financing has, price and extra work
// (437.000), and the forced-sale value of those amounts with the
// construction interest, without the lender's rules (425.000 + 12.000 +
// 10.925) / 1,2 = 373.270,83, not that of the bare price (354.167).
TEST_F(InventarisatieTest, ANewBuildsCollateralIsWorthItsPriceWithTheExtraWork)
{
    OnderpandItemDataT &o = hs().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
    o.Straat.setValue(QStringLiteral("Rijnhuizerlaan"));
    o.VVW.setValue(425000.0);
    o.Executiewaarde.setValue(354167.0);
    o.Nieuwbouw.setValue(true);
    HypotheekBerekeningItemDataT &item = advies();
    item.SoortScenario.setValue(ssAankoopNieuwbouw);
    NieuwbouwDataT &nb = item.AankoopNieuwbouw.getNieuwbouw();
    nb.Aanneemsom.setValue(425000.0);
    nb.Meerwerk.setValue(12000.0);
    nb.Renteverlies.setValue(10925.0);

    const LineListT onderpand = secties().BuildInventarisatieOnderpand();
    EXPECT_EQ(invRegel(onderpand, QStringLiteral("Vrije-verkoopwaarde:")).section(QLatin1Char('|'), 3).toStdString(),
              "€ 437.000,-");
    EXPECT_EQ(invRegel(onderpand, QStringLiteral("Executiewaarde:")).section(QLatin1Char('|'), 3).toStdString(),
              "€ 373.271,-");

    // An existing home bought keeps the values typed with it.
    item.SoortScenario.setValue(ssAankoopBestaandeBouw);
    const LineListT bestaand = secties().BuildInventarisatieOnderpand();
    EXPECT_EQ(invRegel(bestaand, QStringLiteral("Vrije-verkoopwaarde:")).section(QLatin1Char('|'), 3).toStdString(),
              "€ 425.000,-");
    EXPECT_EQ(invRegel(bestaand, QStringLiteral("Executiewaarde:")).section(QLatin1Char('|'), 3).toStdString(),
              "€ 354.167,-");
}

TEST_F(InventarisatieTest, SingleClientHasNoPersonHeadingsAndItsOwnIndents)
{
    zetPartner(false);
    PersoonsGegevensFieldT &client = hs().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens;
    client.Achternaam.setValue(QStringLiteral("Jansen"));
    SpecificatieInkomenFieldT &spec = inkomen().SpecInkomenClient;
    spec.InkomenLoon.setValue(true);
    spec.InkomenOverig.setValue(false);
    inkomen().maakStandaardLoonInkomens();
    inkomen().LoonInkomensClient.getItems(0).Inkomen.setValue(1250.0);

    const LineListT persoonlijk = secties().BuildInventarisatiePersoonlijk();
    const QStringList p = invZichtbaar(persoonlijk);
    EXPECT_EQ(QStringLiteral("0|6|Persoonlijke gegevens|"), p.first());
    EXPECT_EQ(QStringLiteral("0|0|Achternaam:|Jansen"),
              invRegel(persoonlijk, QStringLiteral("Achternaam:")));
    EXPECT_FALSE(p.join(QLatin1Char('\n')).contains(QStringLiteral("Cliënt")));
    EXPECT_FALSE(p.join(QLatin1Char('\n')).contains(QStringLiteral("|Partner|")));
    for (const QString &r : p.mid(1))
        EXPECT_TRUE(r.startsWith(QStringLiteral("0|0|"))) << r.toStdString();

    const LineListT metTeken = secties(true).BuildInventarisatieInkomen();
    EXPECT_EQ(QStringLiteral("0|2|Loon inkomen|"), invZichtbaar(metTeken).at(1));
    EXPECT_EQ(QStringLiteral("1|0|Salaris:|€ 1.250,-"),
              invRegel(metTeken, QStringLiteral("Salaris:")));
    const LineListT zonderTeken = secties(false).BuildInventarisatieInkomen();
    EXPECT_EQ(QStringLiteral("1|0|Salaris:|1.250,-"),
              invRegel(zonderTeken, QStringLiteral("Salaris:")));
}

TEST_F(InventarisatieTest, WithPartnerBothPersonsAreWrittenUnderTheirHeadings)
{
    zetPartner(true);
    AnalyseAlgemeenDataT &a = hs().AlgemeneGegevens.getAnalyseAlgemeen();
    a.PartnerGegevens.Geboortenaam.setValue(QStringLiteral("Bakker"));
    a.PartnerHeeftAdresClient.setValue(true);
    const LineListT lijst = secties().BuildInventarisatiePersoonlijk();
    const QStringList p = invZichtbaar(lijst);
    EXPECT_EQ(QStringLiteral("0|2|Cliënt|"), p.at(1));
    EXPECT_TRUE(p.contains(QStringLiteral("0|2|Partner|")));
    EXPECT_EQ(QStringLiteral("1|0|Gebortenaam:|Bakker"),
              invRegel(lijst, QStringLiteral("Gebortenaam:")));
    EXPECT_EQ(QStringLiteral("1|0|Adres:|Gelijk aan adres cliënt"),
              invRegel(lijst, QStringLiteral("Adres:")));
    // The marital status is the client's line only.
    EXPECT_LE(invAantal(lijst, QStringLiteral("Burgerlijke staat:")), 1);
}

// Without the HDN checks a profession may be left open: the person's lines
// then have no "Beroep:" line at all, and a second job's open profession
// adds no empty " / " part.
TEST_F(InventarisatieTest, AnOpenProfessionLeavesOutItsLine)
{
    zetPartner(true);
    for (SpecificatieInkomenFieldT *spec : {&inkomen().SpecInkomenClient, &inkomen().SpecInkomenPartner}) {
        spec->InkomenLoon.setValue(true);
        spec->InkomenLoon1.setValue(true);
    }
    inkomen().maakStandaardLoonInkomens();
    const struct
    {
        const char *naam;
        QString client[2];
        QString partner[2];
        QStringList regels; // every "Beroep:" line, client first
    } gevallen[] = {
        {"the partner's open", {QStringLiteral("Arts"), QString()}, {QString(), QString()},
         {QStringLiteral("1|0|Beroep:|Arts")}},
        {"the client's second open", {QStringLiteral("Arts"), QStringLiteral(" ")},
         {QStringLiteral("Kok"), QStringLiteral("Tolk")},
         {QStringLiteral("1|0|Beroep:|Arts"), QStringLiteral("1|0|Beroep:|Kok / Tolk")}},
        {"both open", {QString(), QString()}, {QString(), QString()}, {}},
    };
    for (const auto &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        for (int i = 0; i < 2; ++i) {
            inkomen().LoonInkomensClient.getItems(i).Beroep.setValue(geval.client[i]);
            inkomen().LoonInkomensPartner.getItems(i).Beroep.setValue(geval.partner[i]);
        }
        QStringList regels;
        for (const QString &r : invZichtbaar(secties().BuildInventarisatiePersoonlijk()))
            if (r.section(QLatin1Char('|'), 2, 2) == QStringLiteral("Beroep:"))
                regels << r;
        EXPECT_EQ(regels, geval.regels);
    }
}

TEST_F(InventarisatieTest, EveryEmploymentGetsItsOwnBlock)
{
    zetPartner(false);
    SpecificatieInkomenFieldT &spec = inkomen().SpecInkomenClient;
    spec.InkomenLoon.setValue(true);
    spec.InkomenLoon1.setValue(true);
    spec.InkomenLoon2.setValue(false);
    inkomen().maakStandaardLoonInkomens();
    inkomen().LoonInkomensClient.getItems(0).NaamWerkgever.setValue(QStringLiteral("Eerste BV"));
    inkomen().LoonInkomensClient.getItems(1).NaamWerkgever.setValue(QStringLiteral("Tweede BV"));
    const LineListT lijst = secties().BuildInventarisatieInkomen();
    EXPECT_EQ(2, invAantal(lijst, QStringLiteral("Loon inkomen")));
    const QStringList p = invZichtbaar(lijst);
    EXPECT_LT(p.indexOf(QStringLiteral("1|0|Naam werkgever:|Eerste BV")),
              p.indexOf(QStringLiteral("1|0|Naam werkgever:|Tweede BV")));
    EXPECT_GE(p.indexOf(QStringLiteral("1|0|Naam werkgever:|Eerste BV")), 0);
}

// A pension typed on the income page has only its own yearly amount: the
// block shows it, not an empty salary.
TEST_F(InventarisatieTest, APensionShowsItsYearlyAmountInsteadOfASalary)
{
    zetPartner(false);
    SpecificatieInkomenFieldT &spec = inkomen().SpecInkomenClient;
    spec.InkomenLoon.setValue(true);
    inkomen().maakStandaardLoonInkomens();
    InkomenItemDataT &pensioen = inkomen().LoonInkomensClient.getItems(0);
    pensioen.SoortDienstverband.setValue(decltype(pensioen.SoortDienstverband.getValue())(7));
    pensioen.Pensioen.setValue(15000.0);
    const LineListT lijst = secties().BuildInventarisatieInkomen();
    EXPECT_EQ(QStringLiteral("1|0|Pensioen jaarinkomen (excl. AOW):|€ 15.000,-"),
              invRegel(lijst, QStringLiteral("Pensioen jaarinkomen (excl. AOW):")));
    EXPECT_EQ(0, invAantal(lijst, QStringLiteral("Salaris:")));
    EXPECT_EQ(QStringLiteral("1|0|Soort dienstverband:|Pensioen"), invRegel(lijst, QStringLiteral("Soort dienstverband:")));
}

TEST_F(InventarisatieTest, ClientWithoutIncomeKindsShowsTheSingleIncomeLine)
{
    zetPartner(true);
    SpecificatieInkomenFieldT &client = inkomen().SpecInkomenClient;
    client.InkomenLoon.setValue(false);
    client.InkomenOverig.setValue(false);
    client.Inkomen.setValue(30000.0);
    SpecificatieInkomenFieldT &partner = inkomen().SpecInkomenPartner;
    partner.InkomenLoon.setValue(false);
    partner.InkomenOverig.setValue(false);
    partner.Inkomen.setValue(12000.0);
    const QStringList p = invZichtbaar(secties().BuildInventarisatieInkomen());
    const QStringList verwacht{QStringLiteral("0|6|Inkomen|"),
                               QStringLiteral("0|2|Cliënt|"),
                               QStringLiteral("0|0|Inkomen:|€ 30.000,-"),
                               QStringLiteral("0|2|Partner|"),
                               QStringLiteral("1|2|Loon inkomen|"),
                               QStringLiteral("0|0|Inkomen:|€ 12.000,-")};
    EXPECT_EQ(verwacht, p);
}

TEST_F(InventarisatieTest, AdditionsAreWrittenForAnyKindOfEitherPerson)
{
    zetPartner(false);
    SpecificatieInkomenFieldT &spec = inkomen().SpecInkomenClient;
    spec.BijtellingAlimentatie.setValue(false);
    spec.BijtellingOverig.setValue(false);
    spec.BijtellingAuto.setValue(false);
    EXPECT_TRUE(secties().BuildInventarisatieBijtellingen().empty());

    // A company car alone fills the paragraph.
    spec.BijtellingAuto.setValue(true);
    bijAfVer(true).AutoCatalogusWaarde.setValue(40000.0);
    bijAfVer(true).AutoPercentage.setValue(22);
    const LineListT lijst = secties().BuildInventarisatieBijtellingen();
    const QStringList p = invZichtbaar(lijst);
    EXPECT_EQ(QStringLiteral("0|6|Bijtellingen|"), p.first());
    EXPECT_TRUE(p.contains(QStringLiteral("0|0|Auto van de zaak:|Ja")));
    EXPECT_TRUE(p.contains(QStringLiteral("1|0|Cataloguswaarde:|€ 40.000,-")));
    EXPECT_TRUE(p.contains(QStringLiteral("1|0|Percentage bijtelling:|22")));
}

TEST_F(InventarisatieTest, PartnersCreditsAreListedWhenTheClientHasNone)
{
    zetPartner(true);
    inkomen().SpecInkomenClient.VerplichtingDK.setValue(false);
    inkomen().SpecInkomenClient.VerplichtingPL.setValue(false);
    inkomen().SpecInkomenPartner.VerplichtingDK.setValue(false);
    inkomen().SpecInkomenPartner.VerplichtingPL.setValue(false);
    EXPECT_TRUE(secties().BuildInventarisatieVerplichtingen().empty());

    inkomen().SpecInkomenPartner.VerplichtingPL.setValue(true);
    bijAfVer(false).ConsumptiefKrediet2.Bedrag.setValue(5000.0);
    bijAfVer(false).ConsumptiefKrediet2.Duur.setValue(48);
    const QStringList p = invZichtbaar(secties().BuildInventarisatieVerplichtingen());
    const qsizetype partner = p.indexOf(QStringLiteral("0|2|Partner|"));
    ASSERT_GE(partner, 0);
    EXPECT_EQ(QStringLiteral("1|0|Aflopend krediet/Persoonlijke lening|€ 5.000,-"),
              p.at(partner + 1));
    EXPECT_EQ(QStringLiteral("2|0|Duur (maanden):|48"), p.at(partner + 2));
}

TEST_F(InventarisatieTest, DeductionsOfASingleClientHaveNoPersonHeading)
{
    zetPartner(false);
    inkomen().SpecInkomenClient.AftrekpostLijfrente.setValue(true);
    bijAfVer(true).Lijfrentepremies.Bedrag.setValue(1200.0);
    bijAfVer(true).OverigeAftrekposten.Omschrijving.setValue(QStringLiteral("Giften"));
    bijAfVer(true).OverigeAftrekposten.Bedrag.setValue(300.0);
    const QStringList p = invZichtbaar(secties().BuildInventarisatieAftrekposten());
    EXPECT_EQ(QStringLiteral("0|6|Aftrekposten|"), p.first());
    EXPECT_EQ(QStringLiteral("0|0|Lijfrentepremies:|€ 1.200,-"), p.at(1));
    EXPECT_TRUE(p.contains(QStringLiteral("0|0|Overige aftrekposten:|")));
    EXPECT_TRUE(p.contains(QStringLiteral("1|0|Giften|€ 300,-")));
}

TEST_F(InventarisatieTest, CurrentHousingByKind)
{
    SpecificatieOnderpandFieldT &spec = hs().OnderpandGegevens.getSpecificatiegegevens();
    HSKoopFieldT &koop = hs().getHuidigeWoonsituatie().Koop;
    koop.Deel1.BedragBox1->setValue(0.0);
    koop.Deel1.BedragBox3->setValue(0.0);
    koop.Deel2.BedragBox1->setValue(0.0);
    koop.Deel2.BedragBox3->setValue(0.0);
    koop.Deel3.BedragBox1->setValue(0.0);
    koop.Deel3.BedragBox3->setValue(25000.0);
    koop.Deel4.BedragBox1->setValue(0.0);
    koop.Deel4.BedragBox3->setValue(0.0);

    spec.HuidigeWoonSituatieClient.setValue(3);
    EXPECT_TRUE(secties().BuildInventarisatieHuidigeWoonsituatie().empty());

    spec.HuidigeWoonSituatieClient.setValue(1);
    const LineListT koopLijst = secties().BuildInventarisatieHuidigeWoonsituatie();
    EXPECT_EQ(QStringLiteral("0|6|Huidige woonsituatie - koopwoning|"),
              invZichtbaar(koopLijst).first());
    EXPECT_EQ(1, invAantal(koopLijst, QStringLiteral("Leningdeel 1")));
    EXPECT_EQ(0, invAantal(koopLijst, QStringLiteral("Leningdeel 2")));
    EXPECT_EQ(QStringLiteral("1|0|Leningdeel 3|"),
              invRegel(koopLijst, QStringLiteral("Leningdeel 3")));
    EXPECT_EQ(QStringLiteral("2|0|Bedrag Box 3:|€ 25.000,-"),
              invRegel(koopLijst, QStringLiteral("Bedrag Box 3:")));
    EXPECT_EQ(0, invAantal(koopLijst, QStringLiteral("Leningdeel 4")));

    spec.HuidigeWoonSituatieClient.setValue(2);
    hs().getHuidigeWoonsituatie().Huur.Huur.setValue(850.0);
    const QStringList huur = invZichtbaar(secties().BuildInventarisatieHuidigeWoonsituatie());
    EXPECT_EQ(QStringLiteral("0|6|Huidige woonsituatie - huurwoning|"), huur.first());
    EXPECT_EQ(QStringLiteral("0|0|Huur per maand:|€ 850,-"), huur.at(1));
}

TEST_F(InventarisatieTest, GeneralDataNeedsTheAdviceForItsDate)
{
    const QStringList metAdvies = invZichtbaar(secties().BuildInventarisatieAlgemeen());
    EXPECT_EQ(QStringLiteral("0|6|Algemeen|"), metAdvies.first());
    const InventarisatieSectiesT zonder({dossier->HuidigeSituatie, nullptr, [] { return true; }});
    EXPECT_EQ(0, invAantal(zonder.BuildInventarisatieAlgemeen(), QStringLiteral("Passeerdatum:")));
    EXPECT_EQ(metAdvies.size() - 1, invZichtbaar(zonder.BuildInventarisatieAlgemeen()).size());
}

// Records every builder and condition call; builds nothing from the dossier.
class TellendeSectiesT : public InventarisatieSectiesT
{
public:
    using InventarisatieSectiesT::InventarisatieSectiesT;
    mutable QStringList aanroepen;
    bool voorwaarden = true;

#define INV_TEL(naam)                                                                              \
    LineListT naam() const override                                                                \
    {                                                                                              \
        aanroepen << QStringLiteral(#naam);                                                        \
        return {};                                                                                 \
    }
    INV_TEL(BuildInventarisatieAlgemeen)
    INV_TEL(BuildInventarisatiePersoonlijk)
    INV_TEL(BuildInventarisatieInkomen)
    INV_TEL(BuildInventarisatieBijtellingen)
    INV_TEL(BuildInventarisatieAftrekposten)
    INV_TEL(BuildInventarisatieVerplichtingen)
    INV_TEL(BuildInventarisatieHuidigeWoonsituatie)
    INV_TEL(BuildInventarisatieOnderpand)
    INV_TEL(BuildChildrenParagraph)
    INV_TEL(BuildInventarisatieScenario)
#undef INV_TEL
    LineListT BuildExpenditureParagraph(int aDeel) const override
    {
        aanroepen << QStringLiteral("BuildExpenditureParagraph(%1)").arg(aDeel);
        return {};
    }
    bool HeeftKinderen() const override
    {
        aanroepen << QStringLiteral("HeeftKinderen");
        return voorwaarden;
    }
    bool HeeftUitgavenKeuze() const override
    {
        aanroepen << QStringLiteral("HeeftUitgavenKeuze");
        return voorwaarden;
    }
};

QStringList invAlleBladwijzers()
{
    QStringList bladwijzers;
    for (const InventarisatieSectieT &s : InventarisatieSecties())
        bladwijzers << QString::fromLatin1(s.Bladwijzer);
    return bladwijzers;
}

TEST_F(InventarisatieTest, TemplateWithoutTheBookmarksGetsNothingAndIsNotRead)
{
    docvar_test::RecordedReportT leeg({QStringLiteral("AnderBladwijzer")});
    const TellendeSectiesT teller({dossier->HuidigeSituatie, nullptr, {}});
    PlaatsInventarisatieSecties(leeg.report, teller, true);
    EXPECT_TRUE(teller.aanroepen.isEmpty())
        << teller.aanroepen.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(leeg.calls().isEmpty());
}

TEST_F(InventarisatieTest, SectionsArePlacedInOrderAlsoWhenEmpty)
{
    const QStringList bladwijzers = invAlleBladwijzers();
    ASSERT_EQ(14, bladwijzers.size());
    docvar_test::RecordedReportT alles(bladwijzers);
    const TellendeSectiesT teller({dossier->HuidigeSituatie, nullptr, {}});
    PlaatsInventarisatieSecties(alles.report, teller, true);
    QStringList verwacht;
    for (const QString &b : bladwijzers)
        verwacht << QStringLiteral("InsertParagraph(%1,0 regels,%2,1)")
                        .arg(b)
                        .arg(b == QStringLiteral("InventarisatieKinderen")  ? 3
                             : b == QStringLiteral("InventarisatieKosten") ? 4
                                                                            : 2);
    EXPECT_EQ(verwacht, alles.calls());
    EXPECT_EQ(1, teller.aanroepen.count(QStringLiteral("BuildChildrenParagraph")));
    EXPECT_EQ(1, teller.aanroepen.count(QStringLiteral("BuildExpenditureParagraph(0)")));
    EXPECT_EQ(1, teller.aanroepen.count(QStringLiteral("BuildExpenditureParagraph(2)")));
}

TEST_F(InventarisatieTest, ChildrenAndExpenditureChoiceAreConditions)
{
    docvar_test::RecordedReportT sjabloon({QStringLiteral("InventarisatieKinderen"),
                                           QStringLiteral("InventarisatieUitgaven0"),
                                           QStringLiteral("InventarisatieUitgaven1")});
    TellendeSectiesT teller({dossier->HuidigeSituatie, nullptr, {}});
    teller.voorwaarden = false;
    PlaatsInventarisatieSecties(sjabloon.report, teller, true);
    const QStringList verwacht{QStringLiteral("HeeftKinderen"),
                               QStringLiteral("HeeftUitgavenKeuze"),
                               QStringLiteral("BuildExpenditureParagraph(1)")};
    EXPECT_EQ(verwacht, teller.aanroepen);
    EXPECT_EQ(QStringList{QStringLiteral("InsertParagraph(InventarisatieUitgaven1,0 regels,2,1)")},
              sjabloon.calls());
}

// ---- Children

class InventarisatieKinderenTest : public InventarisatieTest
{
protected:
    KindDataT &kind(int i)
    {
        KinderenArrayFieldT &lijst = hs().AlgemeneGegevens.getAnalyseAlgemeen().KinderenGegevens;
        while (lijst.getCount() <= i)
            lijst.addNew();
        return lijst.getKind(i);
    }
    void kinderen(int n)
    {
        hs().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.HOKinderAantal.setValue(n);
        for (int i = 0; i < n; ++i) {
            KindDataT &k = kind(i);
            k.Achternaam.setValue(QStringLiteral("Kind%1").arg(i + 1));
            k.Voorvoegsels.setValue(QString());
            k.Roepnaam.setValue(QStringLiteral("Roep%1").arg(i + 1));
            k.GeboorteDatum.setValue(MakeDate(1, 1, 2015));
            k.AlimentatieBedrag.setValue(0.0);
            k.AlimentatieInkomstenBedrag.setValue(0.0);
        }
    }
    QStringList regels() const
    {
        QStringList uit;
        const InventarisatieSectiesT s({dossier->HuidigeSituatie, nullptr, [] { return true; }});
        for (const auto &r : s.BuildChildrenParagraph())
            if (!r->Hidden)
                uit << r->Part1 + QLatin1Char('|') + r->Part2 + QLatin1Char('|') + r->Part3;
        return uit;
    }
};

TEST_F(InventarisatieKinderenTest, OneChildGivesItsLinesWithoutBlank)
{
    kinderen(1);
    const int jaren = WholeYearsBetween(Today(), MakeDate(1, 1, 2015));
    const QStringList zonder = regels();
    const QStringList verwacht{QStringLiteral("|Gegevens van de kinderen|"),
                               QStringLiteral("Naam|: Kind1|"), QStringLiteral("Voornaam|: Roep1|"),
                               QStringLiteral("Geboortedatum|: 01-01-2015 (%1 jaar)|").arg(jaren)};
    EXPECT_EQ(verwacht, zonder);

    kind(0).AlimentatieInkomstenBedrag.setValue(250.0);
    kind(0).AlimentatieInkomstenEinddatum.setValue(MakeDate(1, 1, 2033));
    EXPECT_EQ(QStringLiteral("Alimentatie tgv kind|: € 250,- (tot: 01-01-2033)|"),
              regels().value(4));
    // Paid alimony replaces the received.
    kind(0).AlimentatieBedrag.setValue(300.0);
    kind(0).AlimentatieEinddatum.setValue(MakeDate(1, 1, 2034));
    EXPECT_EQ(QStringLiteral("Alimentatie tgv kind|: € 300,- (tot: 01-01-2034)|"),
              regels().value(4));
    EXPECT_EQ(5, regels().size());
}

TEST_F(InventarisatieKinderenTest, ThreeChildrenGiveAPairABlankAndTheThird)
{
    kinderen(3);
    kind(0).Voorvoegsels.setValue(QStringLiteral("van"));
    kind(1).AlimentatieBedrag.setValue(100.0);
    kind(1).AlimentatieEinddatum.setValue(MakeDate(1, 6, 2030));
    const QStringList r = regels();
    ASSERT_EQ(9, r.size()) << r.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(QStringLiteral("Naam|: Kind1, van|Kind2"), r.at(1));
    EXPECT_EQ(QStringLiteral("Voornaam|: Roep1|Roep2"), r.at(2));
    // Only the right child has alimony: the left text stays empty.
    EXPECT_EQ(QStringLiteral("Alimentatie tgv kind|: |€ 100,- (tot: 01-06-2030)"), r.at(4));
    EXPECT_EQ(QStringLiteral(" ||"), r.at(5));
    EXPECT_EQ(QStringLiteral("Naam|: Kind3|"), r.at(6));
    // The third child has no alimony and an empty right column.
    EXPECT_TRUE(r.at(8).startsWith(QStringLiteral("Geboortedatum|: "))) << r.at(8).toStdString();
    EXPECT_TRUE(r.at(8).endsWith(QLatin1Char('|')));
}

TEST_F(InventarisatieKinderenTest, NoChildrenCountLeavesTheBookmarkUnfilled)
{
    kinderen(0);
    kind(0).Achternaam.setValue(QStringLiteral("Vergeten"));
    GeneratorOpnameT opname({QStringLiteral("InventarisatieKinderen")});
    auto generator = opname.generator(QStringLiteral("inventarisatie.dot"), *dossier, &advies());
    FillInventorySections(*generator);
    EXPECT_TRUE(opname.callsBeginningWith(QStringLiteral("InsertParagraph(")).isEmpty());
    // Two children without alimony: the title and three two-column lines.
    kinderen(2);
    FillInventorySections(*generator);
    EXPECT_EQ(QStringList{QStringLiteral("InsertParagraph(InventarisatieKinderen,4 regels,3,1)")},
              opname.callsBeginningWith(QStringLiteral("InsertParagraph(")));
}

// ---- Expenditure

TEST_F(InventarisatieTest, ExpenditureByChoice)
{
    AnalyseUitgavenDataT &uitgaven = hs().UitgavenGegevens.getAnalyseUitgaven();
    struct GevalT
    {
        int keuze;
        const char *kop;
        bool lijsten;
    };
    const GevalT gevallen[] = {
        {0, "n.v.t.", false}, {1, "Reguliere huishouding.", true}, {2, "Maatwerk.", true}};
    for (const GevalT &g : gevallen) {
        uitgaven.NIBUDkeuze.setValue(g.keuze);
        const InventarisatieSectiesT s = secties();
        EXPECT_EQ(QStringList{QStringLiteral("0|2|%1|").arg(QString::fromUtf8(g.kop))},
                  invZichtbaar(s.BuildExpenditureParagraph(0)));
        EXPECT_EQ(g.lijsten, !s.BuildExpenditureParagraph(1).empty()) << g.keuze;
        EXPECT_EQ(g.lijsten, !s.BuildExpenditureParagraph(2).empty()) << g.keuze;
        EXPECT_TRUE(s.BuildExpenditureParagraph(3).empty());
    }
}

TEST_F(InventarisatieTest, ExpenditureItemsShowMonthlyAmountsAlsoAtZero)
{
    AnalyseUitgavenDataT &uitgaven = hs().UitgavenGegevens.getAnalyseUitgaven();
    uitgaven.NIBUDkeuze.setValue(2);
    for (int i = 0; i < uitgaven.getFieldCount(); ++i)
        if (auto *veld = dynamic_cast<DataFloatFieldT *>(&uitgaven.getFields(i)))
            veld->setValue(0.0);
    const QStringList deel1 = invZichtbaar(secties().BuildExpenditureParagraph(1));
    const QStringList deel2 = invZichtbaar(secties().BuildExpenditureParagraph(2));
    int posten = 0;
    for (const QString &r : deel1 + deel2)
        if (r.startsWith(QStringLiteral("0|1|"))) {
            ++posten;
            EXPECT_TRUE(r.endsWith(QStringLiteral("|€ 0,-"))) << r.toStdString();
            EXPECT_FALSE(r.contains(QStringLiteral("[InvUitgave"))) << r.toStdString();
        }
    EXPECT_EQ(38, posten);
    EXPECT_EQ(QStringLiteral("0|2|Woonlasten|"), deel1.first());
    EXPECT_EQ(QStringLiteral("0|0| |"), deel1.last());
    EXPECT_EQ(QStringLiteral("0|1|Overig huishoudgeld|€ 0,-"), deel2.last());

    // The dossier keeps yearly amounts: the paragraph shows the month.
    uitgaven.Gas.setValue(1200.0);
    EXPECT_EQ(QStringLiteral("0|1|Gas|€ 100,-"),
              invZichtbaar(secties().BuildExpenditureParagraph(1)).at(1));
}

TEST_F(InventarisatieTest, CurrencySignFollowsTheMarkerExceptInPdfForms)
{
    struct GevalT
    {
        const char *sjabloon;
        bool marker;
        bool teken;
    };
    const GevalT gevallen[] = {
        {"advies.dot", false, true},
        {"advies.dot", true, false},
        {"formulier.pdf", true, true},
        {"formulier.pdf", false, true},
    };
    for (const GevalT &g : gevallen) {
        QStringList bladwijzers{QStringLiteral("InventarisatieInkomen")};
        if (g.marker)
            bladwijzers << QStringLiteral("DocVarGeenValutaTeken");
        GeneratorOpnameT opname(bladwijzers);
        auto generator = opname.generator(QString::fromLatin1(g.sjabloon), *dossier, &advies());
        EXPECT_EQ(g.teken, UseCurrencySign(*generator)) << g.sjabloon << ' ' << g.marker;
        if (!generator->PdfMode()) {
            EXPECT_EQ(g.teken, generator->DocVar().ShowCurrencySign) << g.sjabloon;
        }
    }
}

TEST_F(InventarisatieTest, FillPlacesTheInventoryThroughTheProgramStep)
{
    GeneratorOpnameT opname(
        {QStringLiteral("InventarisatieAlgemeen"), QStringLiteral("InventarisatieOnderpand")});
    opname.diensten.Inventarisatie = nullptr; // the program's step
    auto generator = opname.generator(QStringLiteral("inventarisatie.dot"), *dossier, &advies());
    generator->Fill(67, 0, QString());
    const QStringList paragrafen = opname.callsBeginningWith(QStringLiteral("InsertParagraph("));
    ASSERT_EQ(2, paragrafen.size());
    EXPECT_TRUE(
        paragrafen.at(0).startsWith(QStringLiteral("InsertParagraph(InventarisatieAlgemeen,")));
    EXPECT_TRUE(
        paragrafen.at(1).startsWith(QStringLiteral("InsertParagraph(InventarisatieOnderpand,")));
}

} // namespace
