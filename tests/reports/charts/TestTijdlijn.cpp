#include "reports/charts/JaarVergelijkingTabel.h"
#include "reports/charts/MyTimeLine.h"
#include "reports/framework/Report.h"
#include "tests/reports/charts/ChartTestSupport.h"
#include "tests/reports/framework/RecordingDocumentController.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOnderpand.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

namespace {

class Tijdlijn : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstellingenObjectT::herlaad(QString());
        const QString map = fUitvoer.path();
        EnvironmentInstellingenObjectT::setKantoorMappenProvider([map] {
            KantoorMappenT mappen;
            mappen.uitvoerMap = map;
            return mappen;
        });
        // No employment unless a test gives one.
        geenLoon(false);
        geenLoon(true);
    }
    void TearDown() override
    {
        EnvironmentInstellingenObjectT::setKantoorMappenProvider({});
        InstellingenObjectT::vergeet();
    }

    AnalyseAlgemeenDataT &algemeen() { return hs.getAlgemeneGegevens().getObject(); }
    void geenLoon(bool aPartner)
    {
        AnalyseInkomenDataT &i = hs.getInkomenGegevens().getObject();
        (aPartner ? i.SpecInkomenPartner : i.SpecInkomenClient).InkomenLoon.setValue(false);
    }
    void kind(const char *aNaam, TDateTime aGeboren)
    {
        KindDataT &k = algemeen().KinderenGegevens.addNew();
        k.Roepnaam.setValue(QString::fromUtf8(aNaam));
        k.GeboorteDatum.setValue(aGeboren);
    }
    // A current loan part of the client (or partner).
    void deel(bool aPartner, int n, double aBedrag, TDateTime aStart, int aMaanden)
    {
        HuidigeSituatieDataT &h = hs.getHuidigeSituatie();
        HSKoopFieldT &koop =
            (aPartner ? h.HuidigeWoonsituatiePartner : h.HuidigeWoonsituatieClient).getHuidigeWoonsituatie().Koop;
        const KoopLeningdeelVeldenT velden[] = {koop.Deel1, koop.Deel2, koop.Deel3, koop.Deel4};
        velden[n - 1].BedragBox1->setValue(aBedrag);
        if (aStart != 0)
            velden[n - 1].IngangsDatum->setValue(aStart);
        velden[n - 1].Looptijd->setValue(aMaanden);
    }
    QStringList events(const HypotheekBerekeningItemDataT *anAdvies = nullptr)
    {
        return MyTimelineT(hs, anAdvies).CollectEvents();
    }

    ScopedClockOverrideT klok{MakeDate(16, 12, 2026)};
    QTemporaryDir fUitvoer;
    HuidigeSituatieFieldT hs{QStringLiteral("HuidigeSituatie")};
};

TEST(TijdlijnDatumTekst, PlainNumbersWithTheEventsYear)
{
    EXPECT_EQ(MyTimelineT::DateText(MakeDate(5, 7, 2010), 2028), QStringLiteral("05-07-2028"));
    EXPECT_EQ(MyTimelineT::DateText(MakeDate(12, 11, 1995), 2031), QStringLiteral("12-11-2031"));
}

TEST_F(Tijdlijn, AChildTurning18IsDrawnAboveTheBarOn1JanuaryOfThatYear)
{
    algemeen().ClientGegevens.HOKinderAantal.setValue(1);
    kind("Sanne", MakeDate(5, 7, 2010));
    EXPECT_EQ(events(), (QStringList{"2028%05-07-2028 - Sanne wordt 18;0"}));

    MyTimelineT tijdlijn(hs, nullptr);
    const QString bestand = tijdlijn.CreateTimeLinePicture();
    const TimeLineFRT &tekenaar = tijdlijn.Drawer();
    ASSERT_EQ(tekenaar.Indicatoren().size(), 1u);
    const TimeLineIndicatorT &ind = tekenaar.Indicatoren().front();
    EXPECT_EQ(ind.annotatie, QStringLiteral("05-07-2028 - Sanne wordt 18"));
    EXPECT_EQ(ind.soort, 0);
    EXPECT_EQ(ind.positie, MakeDate(1, 1, 2028));
    EXPECT_EQ(ind.kleur, QColor(0, 128, 255));
    EXPECT_TRUE(ind.boven);

    // The picture: 700 x 440, the mark's triangle just above the bar at the
    // place of 1 January 2028.
    const QImage plaatje(bestand);
    ASSERT_EQ(plaatje.size(), QSize(700, 440));
    const int x = tekenaar.XVan(MakeDate(1, 1, 2028));
    EXPECT_EQ(plaatje.pixelColor(x, tekenaar.BalkBoven() - 3).rgb(), QColor(0, 128, 255).rgb());
    EXPECT_EQ(plaatje.pixelColor(x, tekenaar.BalkBoven() + TimeLineFRT::kBalkHoogte + 3).alpha(), 0);
    EXPECT_EQ(plaatje.pixelColor(tekenaar.XVan(MakeDate(1, 7, 2026)), tekenaar.BalkBoven() + 5).rgb(),
              QImage(plaatje).pixelColor(tekenaar.XVan(MakeDate(1, 7, 2027)), tekenaar.BalkBoven() + 5).rgb());
}

TEST_F(Tijdlijn, TheDeclaredNumberOfChildrenCountsButNeverBeyondTheList)
{
    struct GevalT
    {
        int opgegeven;
        int inLijst;
        int events;
    };
    for (const GevalT g : {GevalT{3, 1, 1}, GevalT{1, 2, 1}, GevalT{2, 2, 2}, GevalT{0, 2, 0}}) {
        HuidigeSituatieFieldT eigen{QStringLiteral("HuidigeSituatie")};
        eigen.getInkomenGegevens().getObject().SpecInkomenClient.InkomenLoon.setValue(false);
        AnalyseAlgemeenDataT &a = eigen.getAlgemeneGegevens().getObject();
        a.ClientGegevens.HOKinderAantal.setValue(g.opgegeven);
        for (int i = 0; i < g.inLijst; ++i)
            a.KinderenGegevens.addNew().GeboorteDatum.setValue(MakeDate(1, 1, 2010 + i));
        EXPECT_EQ(MyTimelineT(eigen, nullptr).CollectEvents().size(), g.events) << g.opgegeven << "/" << g.inLijst;
    }
}

TEST_F(Tijdlijn, LoanPartsStartTheMortgageAndEndAfterTheirTerm)
{
    struct GevalT
    {
        const char *naam;
        TDateTime start;
        int maanden;
        QStringList verwacht;
        int rangeVan;
    };
    const GevalT gevallen[] = {
        {"2005", MakeDate(15, 3, 2005), 360,
         {"2005%15-03-2005 - Start Hypotheek;1", "2035%15-03-2035 - Theoretische looptijd leningdeel 1;2"}, 2003},
        // Before 2001: 2031, whatever the term.
        {"1995", MakeDate(1, 6, 1995), 360,
         {"1995%01-06-1995 - Start Hypotheek;1", "2031%01-06-2031 - Theoretische looptijd leningdeel 1;2"}, 1993},
        {"2000 kort", MakeDate(31, 12, 2000), 120,
         {"2000%31-12-2000 - Start Hypotheek;1", "2031%31-12-2031 - Theoretische looptijd leningdeel 1;2"}, 1998},
        {"2001", MakeDate(1, 1, 2001), 125,
         {"2001%01-01-2001 - Start Hypotheek;1", "2011%01-01-2011 - Theoretische looptijd leningdeel 1;2"}, 1999},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        deel(false, 1, 150000, g.start, g.maanden);
        EXPECT_EQ(events(), g.verwacht);
        MyTimelineT tijdlijn(hs, nullptr);
        tijdlijn.CreateTimeLinePicture();
        EXPECT_EQ(tijdlijn.Drawer().RangeFrom(), MakeDate(1, 1, g.rangeVan));
        const auto &ind = tijdlijn.Drawer().Indicatoren();
        ASSERT_EQ(ind.size(), 2u);
        EXPECT_EQ(ind[0].kleur, QColor(255, 0, 0));
        EXPECT_FALSE(ind[0].boven);
        EXPECT_EQ(ind[1].kleur, QColor(255, 128, 0));
        EXPECT_FALSE(ind[1].boven);
    }
}

TEST_F(Tijdlijn, APartWithoutAmountDoesNotCountAndThePartnersPartsFollow)
{
    deel(false, 1, 0, MakeDate(1, 1, 2000), 360);
    deel(false, 2, 50000, MakeDate(1, 4, 2010), 240);
    deel(true, 1, 80000, MakeDate(1, 9, 2008), 360);
    EXPECT_EQ(events(), (QStringList{"2010%01-04-2010 - Start Hypotheek;1",
                                     "2030%01-04-2030 - Theoretische looptijd leningdeel 2;2"}));
    algemeen().PartnerAanwezig.setValue(true);
    // The partner's part ends too; the mortgage start stays the client's.
    EXPECT_EQ(events(), (QStringList{"2010%01-04-2010 - Start Hypotheek;1",
                                     "2030%01-04-2030 - Theoretische looptijd leningdeel 2;2",
                                     "2038%01-09-2038 - Theoretische looptijd leningdeel 1;2"}));
}

TEST_F(Tijdlijn, TheAdvicePictureListsOnlyTheAdvisedPartsAtItsStartDate)
{
    deel(false, 1, 150000, MakeDate(15, 3, 2005), 360);
    algemeen().PartnerAanwezig.setValue(true);
    deel(true, 1, 80000, MakeDate(1, 9, 2008), 360);
    HypotheekBerekeningItemDataT advies;
    advies.Ingangsdatum.setValue(MakeDate(1, 2, 2027));
    LeningdeelArrayFieldT &delen = advies.HypotheekConstructie.getHypConstructie().LeningDelen;
    const struct
    {
        const char *arrangement;
        double bedrag;
        int jaren;
        int maanden;
    } rijen[] = {{"A1", 200000, 30, 0}, {"", 50000, 30, 0}, {"A3", 0, 30, 0}, {"A4", 40000, 20, 6}};
    for (const auto &r : rijen) {
        LeningdeelDataT &d = delen.addNew();
        d.Arrangement.setValue(QString::fromUtf8(r.arrangement));
        d.BedragBox1.setValue(r.bedrag);
        d.Looptijd.setValue(r.jaren);
        d.LooptijdInMnd.setValue(r.maanden);
    }
    EXPECT_EQ(events(&advies), (QStringList{"2027%01-02-2027 - Start Hypotheek;1",
                                            "2047%01-02-2047 - Theoretische looptijd leningdeel 4;2",
                                            "2057%01-02-2057 - Theoretische looptijd leningdeel 1;2"}));
}

// The end of a fixed-rate period is an event of its own: the day the
// household's monthly costs may change. A variable rate (under a year) and
// a period that runs to the part's end give none.
TEST_F(Tijdlijn, TheEndOfEachFixedRatePeriodIsAnEvent)
{
    HypotheekBerekeningItemDataT advies;
    advies.Ingangsdatum.setValue(MakeDate(1, 2, 2027));
    LeningdeelArrayFieldT &delen = advies.HypotheekConstructie.getHypConstructie().LeningDelen;
    const struct
    {
        const char *arrangement;
        int jaren;
        int rvpMaanden;
    } rijen[] = {{"A1", 30, 120}, {"A2", 30, 6}, {"A3", 20, 240}, {"A4", 30, 12}};
    for (const auto &r : rijen) {
        LeningdeelDataT &d = delen.addNew();
        d.Arrangement.setValue(QString::fromUtf8(r.arrangement));
        d.BedragBox1.setValue(50000);
        d.Looptijd.setValue(r.jaren);
        d.DuurRVPMaanden.setValue(r.rvpMaanden);
    }
    const QStringList advi = events(&advies);
    EXPECT_TRUE(advi.contains("2037%01-02-2037 - Einde rentevaste periode leningdeel 1;2")) << advi.join('\n').toStdString();
    EXPECT_TRUE(advi.contains("2028%01-02-2028 - Einde rentevaste periode leningdeel 4;2")) << advi.join('\n').toStdString();
    EXPECT_EQ(advi.filter("rentevaste periode").size(), 2) << "none for a variable rate or a period to the end";

    // A current part counts the months its period still runs from this
    // month (December 2026): 30 months left end on 1 June 2029.
    deel(false, 1, 150000, MakeDate(15, 3, 2005), 360);
    HSKoopFieldT &koop = hs.getHuidigeSituatie().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
    koop.Deel1.OorsprRVP->setValue(120);
    koop.Deel1.RVP->setValue(30);
    const QStringList nu = events();
    EXPECT_TRUE(nu.contains("2029%01-06-2029 - Einde rentevaste periode leningdeel 1;2")) << nu.join('\n').toStdString();
    // The picture's range takes the event in as any other below the bar.
    EXPECT_EQ(TimeLineIndeling(nu, 2026).margeOffset, -30);
}

// A current part still in its first fixed-rate period ends it on its own
// start plus the period, whatever count of months left was typed; a period
// fixed again counts the months left from this month (December 2026).
TEST_F(Tijdlijn, ACurrentPartsFirstPeriodEndsOnItsStartPlusItsLength)
{
    const struct
    {
        const char *naam;
        TDateTime start;
        int oorspronkelijk;
        int resterend;
        const char *verwacht;
    } gevallen[] = {
        {"first period, months left typed one short", MakeDate(1, 4, 2012), 240, 63,
         "2032%01-04-2032 - Einde rentevaste periode leningdeel 1;2"},
        {"first period, started mid-month", MakeDate(15, 9, 2021), 120, 0,
         "2031%15-09-2031 - Einde rentevaste periode leningdeel 1;2"},
        {"first period over, fixed again", MakeDate(1, 4, 2012), 120, 30,
         "2029%01-06-2029 - Einde rentevaste periode leningdeel 1;2"},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.naam);
        deel(false, 1, 150000, g.start, 360);
        HSKoopFieldT &koop = hs.getHuidigeSituatie().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
        koop.Deel1.OorsprRVP->setValue(g.oorspronkelijk);
        koop.Deel1.RVP->setValue(g.resterend);
        const QStringList nu = events();
        EXPECT_TRUE(nu.contains(QString::fromUtf8(g.verwacht))) << nu.join('\n').toStdString();
        EXPECT_EQ(nu.filter("rentevaste periode").size(), 1) << nu.join('\n').toStdString();
    }
}

// After the advice the current parts the new mortgage keeps still end: an
// increase keeps the parts it does not convert, with the end of their
// fixed-rate period and their term; a refinancing replaces every part.
TEST_F(Tijdlijn, TheCurrentPartsTheAdviceKeepsEndAfterItToo)
{
    deel(false, 1, 150000, MakeDate(15, 3, 2005), 360);
    deel(false, 2, 30000, MakeDate(1, 5, 2010), 240);
    HSKoopFieldT &koop = hs.getHuidigeSituatie().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
    koop.Deel1.OorsprRVP->setValue(120);
    koop.Deel1.RVP->setValue(30);
    koop.Deel2.OorsprRVP->setValue(120);
    koop.Deel2.RVP->setValue(18);
    koop.Deel2Omzetten.setValue(true);
    HypotheekBerekeningItemDataT advies;
    advies.Ingangsdatum.setValue(MakeDate(1, 3, 2027));
    LeningdeelDataT &nieuw = advies.HypotheekConstructie.getHypConstructie().LeningDelen.addNew();
    nieuw.Arrangement.setValue(QStringLiteral("A1"));
    nieuw.BedragBox1.setValue(48520);
    nieuw.Looptijd.setValue(30);
    const struct
    {
        const char *naam;
        int soort;
        bool bestaand;
    } gevallen[] = {{"increase", ssVerhogen, true}, {"second mortgage", ssTweedeHypotheek, true},
                    {"refinancing", ssOversluiten, false}};
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.naam);
        advies.SoortScenario.setValue(g.soort);
        const QStringList na = events(&advies);
        EXPECT_EQ(na.contains("2029%01-06-2029 - Einde rentevaste periode bestaand leningdeel 1;2"), g.bestaand)
            << na.join('\n').toStdString();
        EXPECT_EQ(na.contains("2035%15-03-2035 - Theoretische looptijd bestaand leningdeel 1;2"), g.bestaand)
            << na.join('\n').toStdString();
        EXPECT_TRUE(na.filter("bestaand leningdeel 2").isEmpty()) << "the converted part ends with the advice";
        EXPECT_TRUE(na.contains("2057%01-03-2057 - Theoretische looptijd leningdeel 1;2")) << "the new part's own end";
        EXPECT_TRUE(na.contains("2027%01-03-2027 - Start Hypotheek;1"));
    }
}

TEST_F(Tijdlijn, APensionOfKind7GivesTheClientNoEventButThePartnerOne)
{
    AnalyseInkomenDataT &inkomen = hs.getInkomenGegevens().getObject();
    algemeen().PartnerAanwezig.setValue(true);
    algemeen().ClientGegevens.Voornaam.setValue(QStringLiteral("Jan"));
    algemeen().ClientGegevens.GeboorteDatum.setValue(MakeDate(3, 3, 1960));
    algemeen().PartnerGegevens.Voornaam.setValue(QStringLiteral("Els"));
    algemeen().PartnerGegevens.vnmVoluit.setValue(QStringLiteral("Elisabeth"));
    algemeen().PartnerGegevens.GeboorteDatum.setValue(MakeDate(8, 10, 1970));
    for (bool partner : {false, true}) {
        (partner ? inkomen.SpecInkomenPartner : inkomen.SpecInkomenClient).InkomenLoon.setValue(true);
        (partner ? inkomen.LoonInkomensPartner : inkomen.LoonInkomensClient).addNew().SoortDienstverband.setValue(7);
    }
    const TDateTime aow = InstellingenObjectT::getInstance().getAOWDatum(MakeDate(8, 10, 1970));
    const int jaar = YearOfDate(aow);
    EXPECT_EQ(events(), (QStringList{QStringLiteral("%1%%2 - Elisabeth gaat met pensioen;0")
                                         .arg(jaar)
                                         .arg(MyTimelineT::DateText(aow, jaar))}));

    // Another kind of employment: the client's pension is there too, under
    // the first name when the full name is empty.
    inkomen.LoonInkomensClient.getItems(0).SoortDienstverband.setValue(1);
    const QStringList beide = events();
    ASSERT_EQ(beide.size(), 2);
    EXPECT_TRUE(beide.first().contains(QStringLiteral(" - Jan gaat met pensioen;0"))) << beide.first().toStdString();
}

// Mended: without first names the event read " -  gaat met pensioen". The
// person is named by the first names written out, else the initials, else
// as elsewhere in the program (prefix and surname), else "Cliënt" or "Partner".
TEST_F(Tijdlijn, APensionNamesThePersonAlsoWithoutFirstNames)
{
    AnalyseInkomenDataT &inkomen = hs.getInkomenGegevens().getObject();
    algemeen().PartnerAanwezig.setValue(true);
    for (bool partner : {false, true}) {
        (partner ? inkomen.SpecInkomenPartner : inkomen.SpecInkomenClient).InkomenLoon.setValue(true);
        (partner ? inkomen.LoonInkomensPartner : inkomen.LoonInkomensClient).addNew().SoortDienstverband.setValue(1);
    }
    algemeen().ClientGegevens.GeboorteDatum.setValue(MakeDate(3, 3, 1960));
    algemeen().PartnerGegevens.GeboorteDatum.setValue(MakeDate(8, 10, 1970));
    const struct
    {
        const char *voluit;
        const char *voorletters;
        const char *voorvoegsel;
        const char *achternaam;
        const char *client;
        const char *partner;
    } gevallen[] = {
        {"Johannes", "J.", "de", "Vries", "Johannes", "Johannes"},
        {"", "J.", "de", "Vries", "J.", "J."},
        {"", "", "de", "Vries", "de Vries", "de Vries"},
        {"", "", "", "", "Cliënt", "Partner"},
        {"  ", " ", "", "", "Cliënt", "Partner"},
    };
    for (const auto &g : gevallen) {
        for (PersoonsGegevensFieldT *p : {&algemeen().ClientGegevens, &algemeen().PartnerGegevens}) {
            p->vnmVoluit.setValue(QString::fromUtf8(g.voluit));
            p->Voornaam.setValue(QString::fromUtf8(g.voorletters));
            p->Voorvoegsel.setValue(QString::fromUtf8(g.voorvoegsel));
            p->Achternaam.setValue(QString::fromUtf8(g.achternaam));
        }
        const QStringList lijst = events();
        ASSERT_EQ(lijst.size(), 2) << g.client;
        // The client's pension comes first: born ten years earlier.
        EXPECT_TRUE(lijst[0].contains(QStringLiteral(" - %1 gaat met pensioen;0").arg(QString::fromUtf8(g.client))))
            << lijst[0].toStdString();
        EXPECT_TRUE(lijst[1].contains(QStringLiteral(" - %1 gaat met pensioen;0").arg(QString::fromUtf8(g.partner))))
            << lijst[1].toStdString();
    }
}

TEST_F(Tijdlijn, TheMarginGrowsWithEventsAboveAndShrinksWithEventsBelow)
{
    // Three children and one loan part: its start (1) and end (2) are below.
    algemeen().ClientGegevens.HOKinderAantal.setValue(4);
    for (int i = 0; i < 4; ++i)
        kind("K", MakeDate(1, 1, 2010 + i));
    deel(false, 1, 100000, MakeDate(1, 5, 2025), 360);
    MyTimelineT tijdlijn(hs, nullptr);
    tijdlijn.CreateTimeLinePicture();
    // 4 above, 2 below: 220 + 40 - 20 - 10.
    EXPECT_EQ(tijdlijn.Drawer().VerticalMargin(), 230);
    // Events from 2025 to 2055 in 2026: from 2019 (2026 - 5 - 2) to 2058.
    EXPECT_EQ(tijdlijn.Drawer().RangeFrom(), MakeDate(1, 1, 2019));
    EXPECT_EQ(tijdlijn.Drawer().RangeTo(), MakeDate(1, 1, 2058));
}

TEST(TijdlijnIndeling, MarginAndRangeFollowTheEvents)
{
    struct GevalT
    {
        const char *naam;
        QStringList events;
        int marge;
        int eerste;
        int laatste;
    };
    const GevalT gevallen[] = {
        {"drie boven, een onder",
         {"2028%05-07-2028 - A wordt 18;0", "2030%01-01-2030 - B wordt 18;0", "2055%01-02-2055 - Jan gaat met pensioen;0",
          "2035%15-03-2035 - Theoretische looptijd leningdeel 1;2"},
         20, 2019, 2058},
        {"vroege start", {"1995%01-06-1995 - Start Hypotheek;1", "2031%01-06-2031 - Theoretische looptijd leningdeel 1;2"},
         -20, 1993, 2034},
        {"geen", {}, 0, 2019, 2029},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        const TimeLineIndelingT indeling = TimeLineIndeling(g.events, 2026);
        EXPECT_EQ(indeling.margeOffset, g.marge);
        EXPECT_EQ(indeling.eersteJaar, g.eerste);
        EXPECT_EQ(indeling.laatsteJaar, g.laatste);
    }
    // Three above and one below: the bar at 220 + 20 - 10.
    TimeLineFRT tekenaar;
    tekenaar.CreateTimeLine(20);
    EXPECT_EQ(tekenaar.VerticalMargin(), 230);
}

TEST_F(Tijdlijn, WithoutEventsTheRangeRunsAroundThisYear)
{
    MyTimelineT tijdlijn(hs, nullptr);
    tijdlijn.CreateTimeLinePicture();
    EXPECT_TRUE(tijdlijn.Drawer().Indicatoren().empty());
    EXPECT_EQ(tijdlijn.Drawer().RangeFrom(), MakeDate(1, 1, 2019));
    EXPECT_EQ(tijdlijn.Drawer().RangeTo(), MakeDate(1, 1, 2029));
}

TEST_F(Tijdlijn, EachPictureHasAFileOfItsOwnRemovedWithIt)
{
    algemeen().ClientGegevens.HOKinderAantal.setValue(1);
    kind("Sanne", MakeDate(5, 7, 2010));
    QString eerste;
    {
        MyTimelineT een(hs, nullptr);
        MyTimelineT twee(hs, nullptr);
        eerste = een.CreateTimeLinePicture();
        const QString tweede = twee.CreateTimeLinePicture();
        EXPECT_NE(eerste, tweede);
        EXPECT_EQ(QFileInfo(eerste).absolutePath(), QFileInfo(fUitvoer.path() + QStringLiteral("/pfa_temp")).absoluteFilePath());
        EXPECT_TRUE(QFileInfo::exists(eerste));
        EXPECT_TRUE(QFileInfo::exists(tweede));
        EXPECT_EQ(QImage(tweede).size(), QSize(700, 440));
    }
    EXPECT_FALSE(QFileInfo::exists(eerste));
    // Its work folder goes with the last picture; a folder that still holds
    // another file stays.
    EXPECT_FALSE(QFileInfo::exists(fUitvoer.path() + QStringLiteral("/pfa_temp")));
    QDir().mkpath(fUitvoer.path() + QStringLiteral("/pfa_temp"));
    QFile ander(fUitvoer.path() + QStringLiteral("/pfa_temp/ander.png"));
    ASSERT_TRUE(ander.open(QIODevice::WriteOnly));
    ander.close();
    {
        MyTimelineT drie(hs, nullptr);
        drie.CreateTimeLinePicture();
    }
    EXPECT_TRUE(QFileInfo::exists(ander.fileName()));
}

TEST_F(Tijdlijn, AFolderThatCannotBeMadeRaisesTheMessage)
{
    QFile blokkade(fUitvoer.filePath(QStringLiteral("pfa_temp")));
    ASSERT_TRUE(blokkade.open(QIODevice::WriteOnly));
    blokkade.close();
    MyTimelineT tijdlijn(hs, nullptr);
    try {
        tijdlijn.CreateTimeLinePicture();
        FAIL() << "no exception";
    } catch (const ETarvoError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Kan de directory "))) << e.message().toStdString();
        EXPECT_TRUE(e.message().endsWith(QStringLiteral("pfa_temp niet aanmaken"))) << e.message().toStdString();
    }
}

TEST_F(Tijdlijn, TheTimeLineComesOutOfADocumentAt700By440)
{
    algemeen().ClientGegevens.HOKinderAantal.setValue(1);
    kind("Sanne", MakeDate(5, 7, 2010));
    auto log = std::make_shared<report_test::RecordingLogT>();
    ReportT report(std::make_unique<report_test::RecordingDocumentControllerT>(
        log, QStringList{QStringLiteral("TimeLineHS")}));
    MyTimelineT tijdlijn(hs, nullptr);
    const QString bestand = tijdlijn.CreateTimeLinePicture();
    report.InsertPictureFile(bestand, QStringLiteral("TimeLineHS"));
    EXPECT_EQ(log->calls.filter(QStringLiteral("InsertPictureFile(TimeLineHS,") + bestand).size(), 1);
    EXPECT_EQ(QImage(bestand).size(), QSize(700, 440));
}

TEST(JaarVergelijkingTabel, TwoRunsSideBySidePerYear)
{
    auto huidig = chart_test::SaldoRun(30, 40000, 30000);
    auto nieuw = chart_test::SaldoRun(30, 45000, 30000);
    const auto tabel = CreateJaarVergelijkingTabel({huidig.get(), nieuw.get()},
                                                   {QStringLiteral("Huidige situatie"), QStringLiteral("Nieuwe situatie")},
                                                   true);
    ASSERT_EQ(tabel->getRowCount(), 31);
    ASSERT_EQ(tabel->getColumnCount(), 5);
    const QString koppen[] = {"Jaar", "Saldo inkomsten / uitgaven Huidige situatie",
                              "Saldo inkomsten / uitgaven Nieuwe situatie", "Vermogen eind jaar Huidige situatie",
                              "Vermogen eind jaar Nieuwe situatie"};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(tabel->getCellTexts(k, 0), koppen[k]);
    EXPECT_EQ(tabel->getCellTexts(0, 1), QStringLiteral("2026"));
    EXPECT_EQ(tabel->getCellTexts(0, 30), QStringLiteral("2055"));
    EXPECT_EQ(tabel->getCellTexts(1, 1), FormatBedragKaal(true, true, 10000.0));
    EXPECT_EQ(tabel->getCellTexts(2, 30), FormatBedragKaal(true, true, 15000.0));
    EXPECT_EQ(tabel->getCellTexts(3, 5), FormatBedragKaal(true, true, 100000.0));
    EXPECT_NE(tabel->getCellTexts(1, 1), tabel->getCellTexts(2, 1));
}

// A student loan is owed now and after the advice, each run at its own
// balance of the year (the current situation also keeps a credit the advice
// pays off): every run's capital is lowered by its own debts that year, the
// balances of income and expenses are not.
TEST(JaarVergelijkingTabel, TheObligationsBesideTheMortgageLowerBothRunsCapital)
{
    const auto run = [](double anInkomen, double aDuo1, double aDuo2, double aKrediet) {
        std::vector<std::vector<chart_test::PostT>> jaren;
        for (const double duo : {aDuo1, aDuo2})
            jaren.push_back({{Categorie::Inkomen, "Loon", anInkomen},
                             {Categorie::Uitgaven, "Lasten", 30000},
                             {Categorie::Bezit, "Woning", 300000},
                             {Categorie::Schuld, "Hypotheek", 200000},
                             {Categorie::Schuld, "Studielening DUO", duo},
                             {Categorie::Schuld, "Persoonlijke lening", aKrediet}});
        return chart_test::MaakRun(jaren);
    };
    const auto huidig = run(40000, 16982.56, 15941.57, 6500);
    const auto nieuw = run(45000, 16982.56, 15941.57, 0);
    const auto tabel = CreateJaarVergelijkingTabel({huidig.get(), nieuw.get()}, {}, true);
    const double duo[] = {16982.56, 15941.57};
    for (int rij = 1; rij <= 2; ++rij) {
        const double lening = duo[rij - 1];
        EXPECT_EQ(tabel->getCellTexts(1, rij), FormatBedragKaal(true, true, 10000.0));
        EXPECT_EQ(tabel->getCellTexts(3, rij), FormatBedragKaal(true, true, 100000.0 - lening - 6500));
        EXPECT_EQ(tabel->getCellTexts(4, rij), FormatBedragKaal(true, true, 100000.0 - lening));
    }
}

TEST(JaarVergelijkingTabel, ALongerSecondRunGetsItsRows)
{
    auto kort = chart_test::SaldoRun(2, 40000, 30000);
    auto lang = chart_test::SaldoRun(3, 40000, 30000);
    const auto tabel = CreateJaarVergelijkingTabel({kort.get(), lang.get()}, {QStringLiteral("A")}, false);
    ASSERT_EQ(tabel->getRowCount(), 4);
    EXPECT_EQ(tabel->getCellTexts(0, 3), QStringLiteral("2028"));
    EXPECT_TRUE(tabel->getCellTexts(1, 3).isEmpty());
    EXPECT_EQ(tabel->getCellTexts(2, 0), QStringLiteral("Saldo inkomsten / uitgaven "));
}

} // namespace
