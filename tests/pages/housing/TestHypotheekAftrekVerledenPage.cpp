// The past-deduction page (o.6): the automatic fill of the current
// mortgage from the own-home page (shares, the 1 January 2001 floor, merged
// dates, cumulative steps), on activation, after a marked change and by the
// button; the rows stored sorted, with the items beyond the twentieth kept;
// the starter remark and the checks in their order.

#include "pages/housing/HypotheekAftrekVerledenPage.h"

#include "tests/pages/PageTestSupport.h"
#include "tests/pages/provisions/VoorzieningenTestSupport.h"

#include "model/ModelHuidigeSituatie.h"
#include "pages/housing/HSKoopPage.h"
#include "pages/housing/HuidigeLeningen.h"
#include "pages/persons/PersoonAdapters.h"

#include <QLabel>

namespace {

using namespace page_test;
using namespace Woonsituatie;
using RijT = HypotheekAftrekVerledenViewPlaneT::RijT;

void zetDeel(HSKoopFieldT &aKoop, int aDeel, double aBox1, TDateTime aStart)
{
    const KoopLeningdeelVeldenT &deel = aKoop.deel(aDeel);
    deel.BedragBox1->setValue(aBox1);
    deel.IngangsDatum->setValue(aStart);
}

// --- the fill itself ----------------------------------------------------------------

TEST(HuidigeLeningen, TheSharedPartsFromTheFloorDateAreMadeCumulative)
{
    HSKoopFieldT koop(QStringLiteral("Koop"));
    zetDeel(koop, 1, 200000, MakeDate(1, 3, 1998));
    zetDeel(koop, 2, 50000, MakeDate(1, 6, 2010));
    const HuidigeLeningenT leningen = BerekenHuidigeLeningen({{&koop, 50}});
    ASSERT_EQ(leningen.stappen.size(), 2u);
    EXPECT_EQ(leningen.stappen[0].ingangsdatum, MakeDate(1, 1, 2001));
    EXPECT_DOUBLE_EQ(leningen.stappen[0].persoonlijk, 100000);
    EXPECT_DOUBLE_EQ(leningen.stappen[0].volledig, 200000);
    EXPECT_EQ(leningen.stappen[1].ingangsdatum, MakeDate(1, 6, 2010));
    EXPECT_DOUBLE_EQ(leningen.stappen[1].persoonlijk, 125000);
    EXPECT_DOUBLE_EQ(leningen.stappen[1].volledig, 250000);
    EXPECT_DOUBLE_EQ(leningen.aandeel, 50);
}

TEST(HuidigeLeningen, EqualDatesMergeAndBothHomesCount)
{
    HSKoopFieldT client(QStringLiteral("Koop"));
    HSKoopFieldT partner(QStringLiteral("Koop"));
    zetDeel(client, 1, 100000, MakeDate(1, 2, 2012));
    zetDeel(client, 3, 20000, MakeDate(1, 2, 2012));
    zetDeel(client, 4, 0, MakeDate(1, 1, 2020)); // no debt: left out, but it has a date
    zetDeel(partner, 2, 40000, MakeDate(1, 1, 2008));
    const HuidigeLeningenT beide = BerekenHuidigeLeningen({{&client, 100}, {&partner, 25}});
    ASSERT_EQ(beide.stappen.size(), 2u);
    EXPECT_EQ(beide.stappen[0].ingangsdatum, MakeDate(1, 1, 2008));
    EXPECT_DOUBLE_EQ(beide.stappen[0].persoonlijk, 10000);
    EXPECT_EQ(beide.stappen[1].ingangsdatum, MakeDate(1, 2, 2012));
    EXPECT_DOUBLE_EQ(beide.stappen[1].persoonlijk, 130000);
    EXPECT_DOUBLE_EQ(beide.stappen[1].volledig, 160000);
    EXPECT_DOUBLE_EQ(beide.aandeel, 25) << "the last home's share";

    // A home without share does not count, not even its dates.
    const HuidigeLeningenT geen = BerekenHuidigeLeningen({{&client, 0}});
    EXPECT_TRUE(geen.stappen.empty());
    EXPECT_FALSE(geen.heeftIngangsdatum);
    HSKoopFieldT zonderSchuld(QStringLiteral("Koop"));
    zetDeel(zonderSchuld, 1, 0, MakeDate(1, 1, 2019));
    EXPECT_TRUE(BerekenHuidigeLeningen({{&zonderSchuld, 100}}).heeftIngangsdatum);
}

// --- the page in the wizard ----------------------------------------------------------

class AftrekVerledenPage : public ::testing::Test
{
public:
    AftrekVerledenPage() : t(MakeDate(14, 6, 2026) + 0.4)
    {
        algemeen().BurgerlijkeStaat.setValue(2);
        algemeen().PartnerAanwezig.setValue(false);
        t.hs().OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatieClient.setValue(kKoopwoning);
        koop().VVW.setValue(400000);
        koop().EigendomsPercentageClient.setValue(50);
        zetDeel(koop(), 1, 200000, MakeDate(1, 3, 1998));
        zetDeel(koop(), 2, 50000, MakeDate(1, 6, 2010));
    }
    AnalyseAlgemeenDataT &algemeen() { return t.hs().AlgemeneGegevens.getAnalyseAlgemeen(); }
    HSKoopFieldT &koop() { return t.hs().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop; }
    AnalyseHypotheekverledenDataT &verleden() { return t.hs().HypVerledenClient.getAnalyseHypotheekverleden(); }
    HypotheekAftrekVerledenPageControllerT &page() { return *t.page<HypotheekAftrekVerledenPageControllerT>(); }
    const RijT &rij(int anIndex) { return page().Plane().Rij(anIndex); }

    // From the own-home page (o.2), reached by the tab, forward to o.6.
    HypotheekAftrekVerledenPageControllerT &openPage()
    {
        t.openOnTab(dmHuidigeSituatie, tabOnderpand);
        if (!t.page<HSKoopGegevensPageControllerT>())
            throw ETarvoError(QStringLiteral("o.2 is niet getoond"));
        t.forward();
        if (!t.page<HypotheekAftrekVerledenPageControllerT>())
            throw ETarvoError(QStringLiteral("o.6 is niet getoond: ") + t.dialogs.texts().join(QLatin1Char('|')));
        t.dialogs.clear();
        return page();
    }
    void vulRij(int anIndex, TDateTime aDatum, std::optional<double> aSchuld, bool aHuidig = false)
    {
        rij(anIndex).startDatum->SetValue(aDatum);
        if (aSchuld)
            rij(anIndex).schuld->SetValue(*aSchuld);
        else
            rij(anIndex).schuld->Clear();
        rij(anIndex).huidig->SetValue(aHuidig);
    }
    void leegRij(int anIndex)
    {
        rij(anIndex).startDatum->Clear();
        rij(anIndex).schuld->Clear();
        rij(anIndex).huidig->SetValue(false);
    }
    bool verder()
    {
        t.dialogs.clear();
        t.forward();
        return t.page<HypotheekAftrekVerledenPageControllerT>() == nullptr;
    }

    PageWizardT t;

private:
    PolisControllerOverrideT fProducten{voorzieningen_test::testController()};
};

TEST_F(AftrekVerledenPage, TheFirstVisitFillsTheCurrentMortgageSilently)
{
    HypotheekAftrekVerledenPageControllerT &p = openPage();
    EXPECT_EQ(p.Plane().Form().lblFrmNummer()->text(), QStringLiteral("o.6"));
    EXPECT_EQ(p.Plane().Form().titleLabel()->text(), QStringLiteral("Historische eigenwoningschuld van de CLIËNT"));
    EXPECT_EQ(p.Plane().HeeftAftrekLabel->GetCaption(),
              QStringLiteral("Heeft de CLIËNT sinds 1-1-2001 hypotheekaftrek ontvangen?"));
    // A share in a home with a mortgage: only "Ja" is offered.
    EXPECT_EQ(p.Plane().HeeftAftrek->GetValue(), 1);
    EXPECT_EQ(p.Plane().HeeftAftrek->GetAllowedValues(), ValueSetT{1});
    EXPECT_TRUE(p.Plane().Panel->GetVisible());
    EXPECT_EQ(p.Plane().Starter->GetCaption(), QStringLiteral("(Cliënt wordt fiscaal niet als starter gezien)"));
    EXPECT_EQ(t.dialogs.count(), 0) << "silent";
    EXPECT_EQ(p.GeplaatsteRijen(), 2);
    EXPECT_EQ(rij(0).startDatum->GetValue(), MakeDate(1, 1, 2001));
    EXPECT_EQ(rij(0).schuld->GetValue(), 100000);
    EXPECT_TRUE(rij(0).huidig->GetValue());
    EXPECT_EQ(rij(1).startDatum->GetValue(), MakeDate(1, 6, 2010));
    EXPECT_EQ(rij(1).schuld->GetValue(), 125000);
    EXPECT_TRUE(rij(1).huidig->GetValue());
    EXPECT_TRUE(rij(2).startDatum->IsEmpty());

    ASSERT_TRUE(verder()) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(verleden().HypotheekAftrekArray.getCount(), 2);
    EXPECT_EQ(verleden().HeeftHypotheekverleden.getValue(), 1);
    EXPECT_DOUBLE_EQ(verleden().HypotheekAftrekArray.getItems(1).EigenwoningSchuld.getValue(), 125000);
}

// The button asks first, replaces only the current-mortgage rows and sums up.
TEST_F(AftrekVerledenPage, TheButtonReplacesOnlyTheCurrentMortgageRows)
{
    openPage();
    vulRij(2, MakeDate(1, 1, 2005), 80000);
    vulRij(1, MakeDate(1, 7, 2011), 1, true); // changed by hand
    t.dialogs.addAnswer(IDNO);
    page().Plane().VoegHuidigToe->Click();
    EXPECT_EQ(t.dialogs.texts(), QStringList{HypotheekAftrekVerledenPageControllerT::kVraagOverschrijven});
    EXPECT_EQ(rij(1).schuld->GetValue(), 1) << "No changes nothing";

    t.dialogs.clear();
    t.dialogs.addAnswer(IDYES);
    t.dialogs.addAnswer(IDOK);
    page().Plane().VoegHuidigToe->Click();
    ASSERT_EQ(t.dialogs.count(), 2);
    const QString zin = QStringLiteral("Een huidige leningdeel is toegevoegd aan het hypotheekaftrekverleden van deze "
                                       "persoon, met een startdatum van ");
    EXPECT_EQ(t.dialogs.texts().at(1),
              zin + QStringLiteral("01-01-2001 en een eigenwoningschuld van € 100.000 (50% van € 200.000)\r") + zin
                  + QStringLiteral("01-06-2010 en een eigenwoningschuld van € 125.000 (50% van € 250.000)"))
        << "the message box drops the last line break";
    // The hand-made row stays; the current rows fill the free rows.
    EXPECT_EQ(rij(2).startDatum->GetValue(), MakeDate(1, 1, 2005));
    EXPECT_FALSE(rij(2).huidig->GetValue());
    EXPECT_EQ(rij(0).startDatum->GetValue(), MakeDate(1, 1, 2001));
    EXPECT_EQ(rij(1).startDatum->GetValue(), MakeDate(1, 6, 2010));
    EXPECT_EQ(rij(1).schuld->GetValue(), 125000);
    EXPECT_TRUE(rij(3).startDatum->IsEmpty());
}

TEST_F(AftrekVerledenPage, WithoutRoomEachStepIsReported)
{
    openPage();
    for (int i = 0; i < TFrmHypotheekAftrekVerleden::kRijen; ++i)
        vulRij(i, MakeDate(1, 1, 2002 + i % 20), 1000.0 * (i + 1));
    t.dialogs.addAnswer(IDYES);
    page().Plane().VoegHuidigToe->Click();
    EXPECT_EQ(t.dialogs.texts(), (QStringList{HypotheekAftrekVerledenPageControllerT::kVraagOverschrijven,
                                              HypotheekAftrekVerledenPageControllerT::kGeenRuimte,
                                              HypotheekAftrekVerledenPageControllerT::kGeenRuimte}));
}

TEST_F(AftrekVerledenPage, RowsAreStoredSortedByDate)
{
    openPage();
    for (int i = 0; i < 2; ++i)
        leegRij(i);
    vulRij(0, MakeDate(1, 1, 2015), 150000);
    vulRij(3, MakeDate(1, 1, 2003), 30000);
    vulRij(5, MakeDate(1, 1, 2009), 90000, true);
    vulRij(7, MakeDate(1, 1, 2012), 0); // a period without debt
    t.dialogs.addAnswer(IDYES); // fewer current rows than placed: go on
    ASSERT_TRUE(verder()) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(t.dialogs.texts().value(0).startsWith(
        QStringLiteral("Let op: er zijn te weinig huidige hypotheken opgegeven. Er zijn er 2 nodig.")));
    const HypotheekAftrekArrayFieldT &lijst = verleden().HypotheekAftrekArray;
    ASSERT_EQ(lijst.getCount(), 4);
    const TDateTime verwacht[] = {MakeDate(1, 1, 2003), MakeDate(1, 1, 2009), MakeDate(1, 1, 2012),
                                  MakeDate(1, 1, 2015)};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lijst.getItems(i).Ingangsdatum.getValue(), verwacht[i]) << i;
    EXPECT_TRUE(lijst.getItems(1).IsHuidigeLening.getValue());
    EXPECT_DOUBLE_EQ(lijst.getItems(2).EigenwoningSchuld.getValue(), 0);

    // Read back in that order.
    t.reread();
    openPage();
    EXPECT_EQ(rij(0).startDatum->GetValue(), MakeDate(1, 1, 2003));
    EXPECT_EQ(rij(3).startDatum->GetValue(), MakeDate(1, 1, 2015));
    EXPECT_EQ(page().GeplaatsteRijen(), 0) << "a record with rows is not refilled";
}

TEST_F(AftrekVerledenPage, ItemsBeyondTheTwentiethAreKept)
{
    HypotheekAftrekArrayFieldT &lijst = verleden().HypotheekAftrekArray;
    verleden().HeeftHypotheekverleden.setValue(1);
    for (int i = 0; i < 22; ++i) {
        HypotheekAftrekVerledenDataT &item = lijst.addNew();
        item.Ingangsdatum.setValue(MakeDate(1, 1, 2001 + i));
        item.EigenwoningSchuld.setValue(1000.0 * (i + 1));
    }
    openPage();
    EXPECT_EQ(rij(19).startDatum->GetValue(), MakeDate(1, 1, 2020));
    ASSERT_TRUE(verder()) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(lijst.getCount(), 22);
    EXPECT_EQ(lijst.getItems(21).Ingangsdatum.getValue(), MakeDate(1, 1, 2022));
    EXPECT_DOUBLE_EQ(lijst.getItems(21).EigenwoningSchuld.getValue(), 22000);
}

// The checks in their order, each with its message.
TEST_F(AftrekVerledenPage, TheChecksInTheirOrder)
{
    struct GevalT
    {
        const char *naam;
        std::function<void(AftrekVerledenPage &)> zet;
        QString melding;
    };
    const GevalT gevallen[] = {
        {"an amount without date", [](AftrekVerledenPage &a) { a.vulRij(4, 0, 5000); },
         QStringLiteral("Als een eigenwoningschuld is opgegeven, dan moet ook een startdatum worden opgegeven.")},
        {"a date without amount", [](AftrekVerledenPage &a) { a.vulRij(4, MakeDate(1, 1, 2004), std::nullopt); },
         QStringLiteral("Als een startdatum is opgegeven, dan moet er ook een eigenwoningschuld worden opgegeven.")},
        {"before 2001", [](AftrekVerledenPage &a) { a.vulRij(4, MakeDate(31, 12, 2000), 1000); },
         QStringLiteral("Eigenwoningschulden van vóór 1 januari 2001 hebben geen invloed op het maximum van 30 jaar "
                        "hypotheekrenteaftrek. Verander de startdatum in 1 januari 2001")},
        {"in the future", [](AftrekVerledenPage &a) { a.vulRij(4, MakeDate(1, 1, 2027), 1000); },
         QStringLiteral("De startdatum kan niet in de toekomst liggen.")},
        {"twice the same date", [](AftrekVerledenPage &a) { a.vulRij(6, MakeDate(1, 6, 2010), 3000); },
         QStringLiteral("De datum 01-06-2010 komt meer dan 1 keer voor, dat is niet toegestaan.")},
        {"no rows at all",
         [](AftrekVerledenPage &a) {
             a.leegRij(0);
             a.leegRij(1);
         },
         QStringLiteral("Geef minimaal één startdatum en één eigenwoningschuld op, of geef aan dat de persoon geen "
                        "hypotheekverleden heeft.")},
    };
    for (const GevalT &geval : gevallen) {
        openPage();
        geval.zet(*this);
        t.dialogs.addAnswer(IDYES); // a count warning, where there is one
        EXPECT_FALSE(verder()) << geval.naam;
        EXPECT_EQ(t.dialogs.texts().last(), geval.melding) << geval.naam;
    }
}

TEST_F(AftrekVerledenPage, NoAnswerAndAnswerNo)
{
    koop().Deel1.BedragBox1->setValue(0);
    koop().Deel2.BedragBox1->setValue(0);
    openPage();
    HypotheekAftrekVerledenViewPlaneT &p = page().Plane();
    EXPECT_EQ(p.HeeftAftrek->GetAllowedValues(), (ValueSetT{1, 2}));
    EXPECT_TRUE(p.HeeftAftrek->IsEmpty());
    EXPECT_EQ(p.Starter->GetCaption(), QStringLiteral("(Cliënt is een starter op de woningmarkt)"));
    EXPECT_FALSE(verder());
    EXPECT_EQ(t.dialogs.texts(), QStringList{HypotheekAftrekVerledenPageControllerT::kGeenAntwoord});

    // "Nee" checks no rows, and the rows still present are stored.
    vulRij(5, MakeDate(1, 1, 1990), 1000);
    p.HeeftAftrek->SetValue(2);
    p.HeeftAftrek->DoChange();
    EXPECT_FALSE(p.Panel->GetVisible());
    ASSERT_TRUE(verder()) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(verleden().HeeftHypotheekverleden.getValue(), 2);
    ASSERT_GE(verleden().HypotheekAftrekArray.getCount(), 1);
}

// A change on o.2 marks both persons' past deduction. The client's o.6
// refills at once; the adviser goes back over o.2 without changing anything
// and on: the partner's mark is still there, so the partner's o.6 refills
// its stale current-mortgage row once and then clears the mark.
TEST_F(AftrekVerledenPage, AChangeOnTheOwnHomeRefillsEachPersonOnce)
{
    algemeen().BurgerlijkeStaat.setValue(3);
    algemeen().PartnerAanwezig.setValue(true);
    t.hs().OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatiePartner.setValue(kIdentiekAanClient);
    koop().EigendomsPercentagePartner.setValue(50);
    AnalyseHypotheekverledenDataT &partner = t.hs().HypVerledenPartner.getAnalyseHypotheekverleden();
    partner.HeeftHypotheekverleden.setValue(1);
    HypotheekAftrekVerledenDataT &oud = partner.HypotheekAftrekArray.addNew();
    oud.Ingangsdatum.setValue(MakeDate(1, 1, 2001));
    oud.EigenwoningSchuld.setValue(1); // stale
    oud.IsHuidigeLening.setValue(true);

    t.openOnTab(dmHuidigeSituatie, tabOnderpand);
    HSKoopGegevensPageControllerT *eigenWoning = t.page<HSKoopGegevensPageControllerT>();
    ASSERT_NE(eigenWoning, nullptr);
    PageWizardT::type(*eigenWoning->Plane().Deel(1).box1, 80000);
    t.forward();
    ASSERT_TRUE(page().IsClient()) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(rij(1).schuld->GetValue(), 140000) << "100000 + 50 % of 80000";
    EXPECT_FALSE(koop().ChangeFlag4HistorischeEigenWoningSchuldClient.getValue()) << "used";
    EXPECT_TRUE(koop().ChangeFlag4HistorischeEigenWoningSchuldPartner.getValue()) << "not yet used";

    // Back over o.2 and forward again, nothing changed.
    t.back();
    ASSERT_NE(t.page<HSKoopGegevensPageControllerT>(), nullptr);
    t.forward();
    EXPECT_TRUE(koop().ChangeFlag4HistorischeEigenWoningSchuldPartner.getValue());
    ASSERT_TRUE(page().IsClient());
    EXPECT_EQ(page().GeplaatsteRijen(), 0) << "the client's page is not refilled a second time";
    t.dialogs.clear();
    t.forward();
    ASSERT_FALSE(page().IsClient()) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(rij(0).startDatum->GetValue(), MakeDate(1, 1, 2001));
    EXPECT_EQ(rij(0).schuld->GetValue(), 100000);
    EXPECT_EQ(rij(1).schuld->GetValue(), 140000);
    EXPECT_FALSE(koop().ChangeFlag4HistorischeEigenWoningSchuldPartner.getValue());
}

} // namespace
