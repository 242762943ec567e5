// The funeral cost pages UV.31 and UV.32, the cemetery grave-cost table and
// the municipality dialog: the shipped table (its rounding, counts, order
// and telling rows), a hostile table file, the dialog's province filter and
// cost label, the subtotals as pure rules (worked examples and the mended
// counting: shown choices only, the persons entry's number on both pages),
// and the pages over a policy: the municipality chosen or cancelled, the
// difference label, a direct total, a reloaded cemetery, a type change
// cleared on UV.32 and the type-change flag kept per process.

#include "model/ModelDossier.h"
#include "model/ModelUitvaart.h"
#include "modules/funeral/GemeenteGrafKosten.h"
#include "modules/funeral/GemeenteSelectie.h"
#include "modules/funeral/UitvaartKosten1Page.h"
#include "modules/funeral/UitvaartKosten2Page.h"
#include "modules/funeral/UitvaartKostenRegels.h"
#include "modules/funeral/UitvaartProces.h"
#include "tests/ui/advice/AdviceTestSupport.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/FormRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <map>

namespace {

using K = UitvaartKeuzeT;
using Soort = UitvaartSoortT;

const QString kHoogeveen = QStringLiteral(
    "Hoogeveen Gemeentelijke begraafplaatsen Hoogeveen. Elim. Hollandscheveld. Nieuwlande. Nieuweroord. Pesse. "
    "Stuifzand. Tiendeveen");

int provincieVan(const char *aNaam)
{
    return UitvaartProvincieVanNaam(QString::fromUtf8(aNaam));
}

} // namespace

// ---- the grave-cost table --------------------------------------------------------------------

TEST(GemeenteGrafKosten, AmountsAreKeptInWholeEurosHalvesToEven)
{
    const std::pair<double, int> gevallen[] = {{994.48, 994}, {775.57, 776}, {900.5, 900}, {1407.5, 1408},
                                               {2514.4, 2514}, {300, 300}};
    GemeenteGrafKostenT tabel;
    int i = 0;
    for (const auto &[bedrag, kosten] : gevallen) {
        tabel.add(QStringLiteral("Rij %1").arg(i++), 9, bedrag);
        EXPECT_EQ(tabel.rijen().back().Kosten, kosten) << bedrag;
    }
}

TEST(GemeenteGrafKosten, TheShippedTableHasItsRowsCountsOrderAndTellingRows)
{
    const GemeenteGrafKostenT &tabel = GemeenteGrafKosten();
    ASSERT_EQ(tabel.count(), 421);
    const auto &rijen = tabel.rijen();
    EXPECT_EQ(rijen.front().Naam, QStringLiteral("Assen Begraafplaats De Boskamp"));
    EXPECT_EQ(rijen.front().Kosten, 994);
    EXPECT_EQ(rijen.front().Provincie, 9);

    const std::map<int, int> verwacht = {{0, 70}, {1, 57}, {2, 5},  {3, 10},  {4, 70},  {5, 19},
                                         {6, 33}, {7, 62}, {8, 29}, {9, 10}, {10, 15}, {11, 41}};
    std::map<int, int> geteld;
    int laagste = 1 << 30, hoogste = 0;
    QSet<QString> namen;
    for (const TGemeenteGrafKostenRecord &rij : rijen) {
        ++geteld[rij.Provincie];
        laagste = std::min(laagste, int(rij.Kosten));
        hoogste = std::max(hoogste, int(rij.Kosten));
        namen.insert(rij.Naam);
    }
    EXPECT_EQ(geteld, verwacht);
    EXPECT_EQ(laagste, 300);
    EXPECT_EQ(hoogste, 4636);
    EXPECT_EQ(namen.size(), 421);

    // Provinces alphabetically, names alphabetically within them.
    for (size_t i = 1; i < rijen.size(); ++i) {
        const QString vorige = QString::fromUtf8(kUitvaartProvincies[rijen[i - 1].Provincie].naam);
        const QString deze = QString::fromUtf8(kUitvaartProvincies[rijen[i].Provincie].naam);
        ASSERT_LE(vorige, deze) << i;
        if (vorige == deze) {
            ASSERT_LT(QString::compare(rijen[i - 1].Naam, rijen[i].Naam, Qt::CaseInsensitive), 0)
                << rijen[i].Naam.toStdString();
        }
    }

    const struct
    {
        QString naam;
        int provincie;
        int kosten;
    } telling[] = {
        {QStringLiteral("Emmen Kerkhof RK Parochie H Henricus Klazienaveen"), 9, 776},
        {kHoogeveen, 9, 1825},
        {QStringLiteral("Opsterland Oud beets"), 11, 900},
        {QStringLiteral("Ferwerderadeel Begraafplaats PKN-gemeente Mariengaarde. Hallum"), 11, 1408},
        {QStringLiteral("Franekeradeel Hitzum"), 11, 300},
        {QStringLiteral("Waddinxveen Thijmhof"), 0, 4636},
        {QStringLiteral("Urk De Vormt"), 2, 2514},
    };
    for (const auto &t : telling) {
        const TGemeenteGrafKostenRecord *rij = tabel.zoek(t.naam);
        ASSERT_NE(rij, nullptr) << t.naam.toStdString();
        EXPECT_EQ(rij->Provincie, t.provincie) << t.naam.toStdString();
        EXPECT_EQ(rij->Kosten, t.kosten) << t.naam.toStdString();
    }
    // The lookup is exact: case and blanks count.
    EXPECT_EQ(tabel.zoek(QStringLiteral("urk De Vormt")), nullptr);
    EXPECT_EQ(tabel.zoek(QStringLiteral("Urk De Vormt ")), nullptr);
}

TEST(GemeenteGrafKosten, ABrokenLineIsLeftOutAndNamedTheOthersStay)
{
    GemeenteGrafKostenT tabel;
    const QStringList fouten = tabel.lees(QStringLiteral("# kop\n"
                                                         "Goed Een;Drente;500.5\n"
                                                         "Te weinig;Drente\n"
                                                         "Te veel;Drente;1;2\n"
                                                         "Onbekend;Brabant;700\n"
                                                         "Geen getal;Drente;abc\n"
                                                         "Negatief;Drente;-5\n"
                                                         "Oneindig;Drente;inf\n"
                                                         "Niet getal;Drente;nan\n"
                                                         "Te hoog;Drente;1e12\n"
                                                         ";Drente;400\n"
                                                         "Goed Een;Limburg;800\n"
                                                         "\n"
                                                         "Goed Twee;Limburg;801\n"));
    EXPECT_EQ(fouten.size(), 10) << fouten.join('|').toStdString();
    ASSERT_EQ(tabel.count(), 2);
    EXPECT_EQ(tabel.rijen()[0].Kosten, 500);
    EXPECT_EQ(tabel.rijen()[0].Provincie, 9);
    EXPECT_EQ(tabel.rijen()[1].Naam, QStringLiteral("Goed Twee"));
    EXPECT_TRUE(fouten.first().startsWith(QStringLiteral("regel 3:")));
}

// ---- the municipality dialog -----------------------------------------------------------------

TEST(GemeenteSelectie, FlevolandAloneListsItsFiveNamesSortedAndUntickingEmptiesTheList)
{
    TfrmGemeenteSelectie dialoog;
    EXPECT_EQ(dialoog.windowTitle(), QStringLiteral("Selecteer Uitvaartgemeente"));
    EXPECT_EQ(dialoog.lbGemeentes->count(), 0);
    EXPECT_FALSE(dialoog.btOk->isEnabled());
    for (int p = 0; p < kAantalUitvaartProvincies; ++p)
        EXPECT_FALSE(dialoog.vakje(p)->isChecked());

    QCheckBox *flevoland = dialoog.findChild<QCheckBox *>(QStringLiteral("cbFlevoland"));
    ASSERT_NE(flevoland, nullptr);
    EXPECT_EQ(flevoland->text(), QStringLiteral("Flevoland"));
    flevoland->click();
    ASSERT_EQ(dialoog.lbGemeentes->count(), 5);
    QStringList namen;
    for (int i = 0; i < 5; ++i)
        namen << dialoog.lbGemeentes->item(i)->text();
    QStringList gesorteerd = namen;
    std::sort(gesorteerd.begin(), gesorteerd.end());
    EXPECT_EQ(namen, gesorteerd);
    EXPECT_EQ(namen.last(), QStringLiteral("Urk De Vormt"));
    for (const QString &naam : namen)
        EXPECT_EQ(GemeenteGrafKosten().zoek(naam)->Provincie, provincieVan("Flevoland"));

    // Clicking the empty part of the list: nothing changes.
    dialoog.lbGemeentesClick();
    EXPECT_FALSE(dialoog.btOk->isEnabled());
    EXPECT_TRUE(dialoog.lblTotaleGrafKosten->text().isEmpty());

    dialoog.lbGemeentes->item(4)->setSelected(true);
    EXPECT_TRUE(dialoog.btOk->isEnabled());
    EXPECT_EQ(dialoog.lblTotaleGrafKosten->text(), QStringLiteral("Indicatie kosten uitvaartgemeente: € 2.514"));
    EXPECT_EQ(dialoog.GeselecteerdeTekst(), QStringLiteral("Urk De Vormt"));

    flevoland->click();
    EXPECT_EQ(dialoog.lbGemeentes->count(), 0);
    EXPECT_FALSE(dialoog.btOk->isEnabled());
    EXPECT_TRUE(dialoog.lblTotaleGrafKosten->text().isEmpty());
}

TEST(GemeenteSelectie, TwoProvincesListTheirRowsTogether)
{
    TfrmGemeenteSelectie dialoog;
    dialoog.vakje(provincieVan("Drente"))->click();
    dialoog.vakje(provincieVan("Zeeland"))->click();
    EXPECT_EQ(dialoog.lbGemeentes->count(), 20);
    EXPECT_EQ(dialoog.lbGemeentes->item(0)->text(), QStringLiteral("Assen Begraafplaats De Boskamp"));
}

// ---- the rules -------------------------------------------------------------------------------

TEST(UitvaartKostenRegels, WorkedExamplesOfTheFirstPage)
{
    UitvaartKostenStandT begrafenis;
    begrafenis.gemeenteGrafkosten = 1825;
    EXPECT_EQ(UitvaartSubtotaal1(begrafenis), 3925);

    UitvaartKostenStandT crematie;
    crematie.soort = Soort::Crematie;
    crematie[K::AantalPersonen] = 2;
    crematie[K::ConsumptiesCondoleance] = 1;
    crematie[K::Consumpties] = 4;
    EXPECT_DOUBLE_EQ(UitvaartSubtotaal1(crematie), 3025 + 137.5 + 875);

    UitvaartKostenStandT autos;
    autos.aantalVolgautoos = 2;
    autos[K::AantalVolgautoos] = 2;
    autos[K::Volgauto] = 1;
    EXPECT_EQ(UitvaartSubtotaal1(autos) - 2100, 490);
    // A negative number of cars counts none.
    autos.aantalVolgautoos = -3;
    EXPECT_EQ(UitvaartSubtotaal1(autos), 2100);

    UitvaartKostenStandT kaarten;
    kaarten[K::ToeslagRouwkaarten] = 6; // "Foto, Kleur"
    kaarten[K::AantalRouwkaarten] = 3;  // 150 cards
    EXPECT_EQ(UitvaartSubtotaal1(kaarten) - 2100, 345);
    kaarten[K::ToeslagRouwkaarten] = 5; // "Foto", no colour
    EXPECT_EQ(UitvaartSubtotaal1(kaarten) - 2100, 285);
    kaarten[K::ToeslagRouwkaarten] = 7; // "Kleur": only the per-card surcharge
    kaarten[K::AantalRouwkaarten] = 2;
    EXPECT_EQ(UitvaartSubtotaal1(kaarten) - 2100, 190 + 40);
}

TEST(UitvaartKostenRegels, OnlyTheChoicesShownForTheTypeArePriced)
{
    UitvaartKostenStandT stand;
    stand.soort = Soort::Crematie;
    stand[K::Verstrooiing] = 4;  // 105
    stand[K::UitvaartKeuze] = 1; // a grave, left from a burial: 800
    EXPECT_EQ(UitvaartSubtotaal1(stand), 3025 + 105);
    stand.soort = Soort::Begrafenis;
    EXPECT_EQ(UitvaartSubtotaal1(stand), 2100 + 800);
    // A burial's refreshments are priced on UV.32, not here.
    stand[K::Consumpties] = 4;
    stand[K::AantalPersonen] = 2;
    EXPECT_EQ(UitvaartSubtotaal1(stand), 2100 + 800);
    // A value beyond its list (a damaged dossier) costs nothing.
    stand[K::UitvaartKeuze] = 99;
    EXPECT_EQ(UitvaartSubtotaal1(stand), 2100);
}

TEST(UitvaartKostenRegels, TheSecondPageCountsTheNumberOfPersonsOfTheEntry)
{
    UitvaartKostenStandT stand;
    stand[K::AantalPersonen] = 3; // "100"
    stand[K::Consumpties] = 1;    // 4.5 per person
    EXPECT_EQ(UitvaartSubtotaal2(stand), 450);
    stand[K::Bijzettingvandeas] = 1; // a cremation's choice: not on a burial's page
    stand[K::Gedenkteken] = 3;
    stand.meerkosten = 12.5;
    EXPECT_EQ(UitvaartSubtotaal2(stand), 450 + 2300 + 12.5);
    stand.soort = Soort::Crematie;
    EXPECT_EQ(UitvaartSubtotaal2(stand), 400 + 12.5);
}

TEST(UitvaartKostenRegels, VisibilityAndOrderByType)
{
    EXPECT_EQ(UitvaartVolgorde1(Soort::Begrafenis).size(), 20u);
    EXPECT_EQ(UitvaartVolgorde1(Soort::Crematie).size(), 20u);
    EXPECT_TRUE(UitvaartVolgorde1(Soort::Geen).empty());
    EXPECT_EQ(UitvaartVolgorde1(Soort::Begrafenis)[14], K::Bloemenbijdekist);
    EXPECT_EQ(UitvaartVolgorde1(Soort::Crematie).back(), K::PersoonlijkeHerinnering);
    EXPECT_EQ(UitvaartVolgorde2(Soort::Begrafenis).size(), 11u);
    EXPECT_EQ(UitvaartVolgorde2(Soort::Crematie).front(), K::Bijzettingvandeas);

    struct
    {
        K keuze;
        Soort soort;
        bool getoond, actief;
    } const gevallen[] = {
        {K::UitvaartKeuze, Soort::Begrafenis, true, true},   {K::UitvaartKeuze, Soort::Crematie, false, false},
        {K::Consumpties, Soort::Begrafenis, false, true},    {K::Consumpties, Soort::Crematie, true, true},
        {K::Verstrooiing, Soort::Begrafenis, false, false},  {K::Opbaring, Soort::Geen, false, false},
        {K::PersoonlijkeHerinnering, Soort::Begrafenis, false, true},
    };
    for (const auto &g : gevallen) {
        const UitvaartZichtT z = UitvaartZicht1(g.keuze, g.soort);
        EXPECT_EQ(z.getoond, g.getoond) << int(g.keuze) << " " << int(g.soort);
        EXPECT_EQ(z.actief, g.actief) << int(g.keuze) << " " << int(g.soort);
    }
    EXPECT_FALSE(UitvaartZicht2(K::Bijzettingvandeas, Soort::Begrafenis).getoond);
    EXPECT_TRUE(UitvaartZicht2(K::Gedenkteken, Soort::Begrafenis).getoond);
    EXPECT_FALSE(UitvaartZicht2(K::Consumpties, Soort::Crematie).actief);

    EXPECT_EQ(UitvaartRasterPlek(0).kolom, 0);
    EXPECT_EQ(UitvaartRasterPlek(13).rij, 13);
    EXPECT_EQ(UitvaartRasterPlek(14).kolom, 1);
    EXPECT_EQ(UitvaartRasterPlek(14).rij, 0);
    EXPECT_EQ(UitvaartRasterPlek(19).rij, 5);
}

TEST(UitvaartKostenRegels, TheDifferenceTextIsDutch)
{
    EXPECT_EQ(UitvaartVerschilTekst(3925, 4170), QStringLiteral("Uitvaartkosten (+245)"));
    EXPECT_EQ(UitvaartVerschilTekst(4037.5, 3900), QStringLiteral("Uitvaartkosten (-137,5)"));
    EXPECT_EQ(UitvaartVerschilTekst(2100, 3925.25), QStringLiteral("Uitvaartkosten (+1825,25)"));
    EXPECT_TRUE(UitvaartVerschilTekst(0, 3925).isEmpty());
    EXPECT_TRUE(UitvaartVerschilTekst(3925, 3925).isEmpty());
    EXPECT_EQ(UitvaartGemeenteTekst(QStringLiteral("Urk De Vormt"), 2514),
              QStringLiteral("Urk De Vormt   (€ 2.514)"));
    EXPECT_EQ(UitvaartGemeenteNaam(QStringLiteral("Urk De Vormt   (€ 2.514)")), QStringLiteral("Urk De Vormt"));
}

// ---- the pages -------------------------------------------------------------------------------

namespace {

// Answers the municipality dialog: ticks a province and picks a name, or
// cancels.
struct GemeenteKeuzeT
{
    QString naam;
    bool annuleer = false;
    int gevraagd = 0;
    ScopedFormRunnerT runner{[this](QDialog &aDialoog) {
        ++gevraagd;
        auto &dialoog = dynamic_cast<TfrmGemeenteSelectie &>(aDialoog);
        if (annuleer)
            return int(QDialog::Rejected);
        const TGemeenteGrafKostenRecord *rij = GemeenteGrafKosten().zoek(naam);
        dialoog.vakje(rij->Provincie)->click();
        const auto gevonden = dialoog.lbGemeentes->findItems(naam, Qt::MatchExactly);
        gevonden.front()->setSelected(true);
        return dialoog.btOk->isEnabled() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    }};
};

struct KostenT
{
    UitvaartVerzekeringDataT polis;
    UitvaartTypeWisselT wissel;
    Uitvaart1PageControllerT uv31;
    Uitvaart2PageControllerT uv32;

    KostenT()
    {
        polis.Product.setValue(QStringLiteral("YUV"));
        uv31.SetTypeWissel(&wissel);
        uv32.SetTypeWissel(&wissel);
    }
    UitvaartDataT &calc() { return polis.UitvaartCalculator.getUitvaart(); }
    Uitvaart1ViewPlaneT &p1() { return uv31.Plane(); }
    Uitvaart2ViewPlaneT &p2() { return uv32.Plane(); }
    void betreed1()
    {
        uv31.SetData(polis);
        uv31.Activate();
    }
    void betreed2()
    {
        uv31.StoreData();
        uv32.SetData(polis);
        uv32.Activate();
    }
    // A user's choice on a page.
    void kies1(K aKeuze, int aWaarde)
    {
        p1().Keuzes.zet(aKeuze, aWaarde);
        p1().Keuzes[aKeuze]->DoChange();
    }
    void kies2(K aKeuze, int aWaarde)
    {
        p2().Keuzes.zet(aKeuze, aWaarde);
        p2().Keuzes[aKeuze]->DoChange();
    }
    void kiesType(int aType)
    {
        p1().UitvaartType->setValue(aType);
        p1().UitvaartType->DoChange();
    }
};

} // namespace

TEST(UitvaartKosten1, ABurialWithTheHoogeveenCemeteryAndThenOneFollowingCar)
{
    KostenT t;
    t.calc().UitvaartType.setValue(0);
    t.betreed1();
    EXPECT_EQ(t.calc().Grafkosten.getValue(), 2100);

    GemeenteKeuzeT keuze{kHoogeveen};
    t.p1().Selecteer->Click();
    EXPECT_EQ(keuze.gevraagd, 1);
    EXPECT_EQ(t.p1().UitvaartGemeente->GetText(), kHoogeveen + QStringLiteral("   (€ 1.825)"));
    EXPECT_EQ(t.uv31.GemeenteGrafkosten(), 1825);
    EXPECT_EQ(t.calc().Grafkosten.getValue(), 3925);
    EXPECT_EQ(t.calc().Sup1.getValue(), 3925);
    EXPECT_EQ(t.p1().Grafkosten->GetValue(), 3925);

    t.kies1(K::AantalVolgautoos, 1);
    t.kies1(K::Volgauto, 1);
    EXPECT_EQ(t.calc().Grafkosten.getValue(), 3925 + 245);
    EXPECT_EQ(t.p1().Form().Label3->text(), QStringLiteral("Uitvaartkosten (+75)"));

    t.uv31.StoreData();
    EXPECT_EQ(t.calc().UitvaartGemeente.getValue(), kHoogeveen + QStringLiteral("   (€ 1.825)"));
    EXPECT_EQ(int(t.calc().AantalVolgautoos.getValue()), 1);
    EXPECT_EQ(int(t.calc().Volgauto.getValue()), 1);
}

TEST(UitvaartKosten1, FromTheTotalOneFollowingCarShowsTheDifference)
{
    KostenT t;
    t.calc().UitvaartType.setValue(0);
    t.calc().UitvaartGemeente.setValue(kHoogeveen + QStringLiteral("   (€ 1.825)"));
    t.calc().Volgauto.setValue(1);
    t.betreed1();
    ASSERT_EQ(t.calc().Grafkosten.getValue(), 3925);
    t.kies1(K::AantalVolgautoos, 1);
    EXPECT_EQ(t.p1().Form().Label3->text(), QStringLiteral("Uitvaartkosten (+245)"));
}

TEST(UitvaartKosten1, CancellingTheDialogEmptiesTheBoxAndRemovesTheGraveCost)
{
    KostenT t;
    t.calc().UitvaartGemeente.setValue(kHoogeveen + QStringLiteral("   (€ 1.825)"));
    t.betreed1();
    EXPECT_EQ(t.calc().Grafkosten.getValue(), 3925);
    GemeenteKeuzeT keuze{QString(), true};
    t.p1().Selecteer->Click();
    EXPECT_TRUE(t.p1().UitvaartGemeente->GetText().isEmpty());
    EXPECT_EQ(t.uv31.GemeenteGrafkosten(), 0);
    EXPECT_EQ(t.calc().Grafkosten.getValue(), 2100);
}

TEST(UitvaartKosten1, AReloadedCemeteryCountsAndOneNoLongerInTheTableIsEmptied)
{
    advice_test::DossierStoreT store;
    UitvaartVerzekeringDataT &polis = store.dossier().LosseProducten.getLosseProducten().getUitvaartVerzekering();
    {
        Uitvaart1PageControllerT uv31;
        polis.UitvaartCalculator.getUitvaart().UitvaartType.setValue(0);
        uv31.SetData(polis);
        uv31.Activate();
        GemeenteKeuzeT keuze{kHoogeveen};
        uv31.Plane().Selecteer->Click();
        uv31.StoreData();
        store.storage->save();
    }
    auto gelezen = store.readAgain();
    ASSERT_TRUE(gelezen);
    UitvaartVerzekeringDataT &terug = static_cast<NewDossierDataT &>(*gelezen->getObject())
                                          .LosseProducten.getLosseProducten()
                                          .getUitvaartVerzekering();
    Uitvaart1PageControllerT opnieuw;
    opnieuw.SetData(terug);
    EXPECT_EQ(opnieuw.GemeenteGrafkosten(), 1825);
    EXPECT_EQ(opnieuw.BerekenKosten(), 3925);

    UitvaartVerzekeringDataT oud;
    oud.UitvaartCalculator.getUitvaart().UitvaartGemeente.setValue(QStringLiteral("Verdwenen Kerkhof   (€ 999)"));
    Uitvaart1PageControllerT derde;
    derde.SetData(oud);
    EXPECT_EQ(derde.GemeenteGrafkosten(), 0);
    EXPECT_TRUE(derde.Plane().UitvaartGemeente->GetText().isEmpty());
    EXPECT_EQ(derde.BerekenKosten(), 2100);
}

TEST(UitvaartKosten1, ADirectTotalDisablesEveryChoice)
{
    KostenT t;
    t.calc().HuidigeUitvaartpremie.setValue(5000);
    t.calc().UitvaartKeuze.setValue(1);
    t.betreed1();
    EXPECT_EQ(t.calc().Grafkosten.getValue(), 5000);
    EXPECT_EQ(t.p1().Grafkosten->GetValue(), 5000);
    EXPECT_FALSE(t.p1().UitvaartType->GetEnabled());
    EXPECT_FALSE(t.p1().Selecteer->GetEnabled());
    EXPECT_FALSE(t.p1().UitvaartGemeente->GetEnabled());
    for (K keuze : t.p1().Keuzes.keuzes())
        EXPECT_FALSE(t.p1().Keuzes[keuze]->GetEnabled()) << int(keuze);
    EXPECT_FALSE(t.p1().HuidigeUitvaartpremie->GetVisible());
}

TEST(UitvaartKosten1, TheChoicesOfATypeStandInTheirOrderOnTwoColumns)
{
    KostenT t;
    t.calc().UitvaartType.setValue(1);
    t.betreed1();
    QGridLayout *grid = t.p1().Form().Keuzes->grid();
    const auto plek = [grid](QWidget *w) {
        int rij = -1, kolom = -1, rijen = 0, kolommen = 0;
        const int index = grid->indexOf(w);
        if (index >= 0)
            grid->getItemPosition(index, &rij, &kolom, &rijen, &kolommen);
        return std::pair{rij, kolom};
    };
    const UitvaartKeuzeRasterT &raster = *t.p1().Form().Keuzes;
    EXPECT_EQ(plek(raster.label(K::Opbaring)), std::pair(0, 0));
    EXPECT_EQ(plek(raster.control(K::Opbaring)), std::pair(0, 1));
    EXPECT_EQ(plek(raster.label(K::Volgauto)), std::pair(13, 0));
    EXPECT_EQ(plek(raster.label(K::SpeciaalVervoer)), std::pair(0, 3));
    EXPECT_EQ(plek(raster.control(K::PersoonlijkeHerinnering)), std::pair(5, 4));
    EXPECT_EQ(plek(raster.label(K::UitvaartKeuze)), std::pair(-1, -1));
    EXPECT_FALSE(t.p1().Keuzes[K::UitvaartKeuze]->GetVisible());
    EXPECT_TRUE(t.p1().Keuzes[K::Verstrooiing]->GetVisible());

    t.kiesType(0);
    EXPECT_EQ(plek(raster.label(K::UitvaartKeuze)), std::pair(0, 0));
    EXPECT_EQ(plek(raster.label(K::Bloemenbijdekist)), std::pair(0, 3));
    EXPECT_EQ(plek(raster.label(K::Verstrooiing)), std::pair(-1, -1));
    EXPECT_FALSE(t.p1().Keuzes[K::Consumpties]->GetVisible());
    EXPECT_TRUE(t.p1().Keuzes[K::Consumpties]->GetEnabled());
}

TEST(UitvaartKosten2, ABurialWithOneHundredPersonsCountsOneHundred)
{
    KostenT t;
    t.calc().UitvaartType.setValue(0);
    t.calc().AantalPersonen.setValue(3);
    t.betreed1();
    t.betreed2();
    t.kies2(K::Consumpties, 1);
    EXPECT_EQ(t.calc().Sup2.getValue(), 450);
    EXPECT_EQ(t.calc().Grafkosten.getValue(), 2100 + 450);
    EXPECT_EQ(t.p2().Form().Label3->text(), QStringLiteral("Uitvaartkosten (+450)"));
    EXPECT_FALSE(t.p2().Keuzes[K::Bijzettingvandeas]->GetVisible());
    t.uv32.StoreData();
    EXPECT_EQ(int(t.calc().Consumpties.getValue()), 1);
}

TEST(UitvaartKosten2, ACremationSwitchedToBurialLeavesTheScatteringAndTheSecondPageOutUntilItIsEntered)
{
    KostenT t;
    UitvaartDataT &c = t.calc();
    c.UitvaartType.setValue(1);
    c.Verstrooiing.setValue(4);     // 105
    c.Bijzettingvandeas.setValue(1); // 400 on UV.32
    t.betreed1();
    EXPECT_EQ(c.Sup1.getValue(), 3025 + 105);
    t.betreed2();
    EXPECT_EQ(c.Sup2.getValue(), 400);
    EXPECT_EQ(c.Grafkosten.getValue(), 3025 + 105 + 400);

    t.betreed1();
    t.kiesType(0);
    EXPECT_TRUE(t.wissel.gewijzigd);
    // Neither the scattering nor the old UV.32 subtotal.
    EXPECT_EQ(c.Grafkosten.getValue(), 2100);
    EXPECT_EQ(t.p1().Form().Label3->text(), QStringLiteral("Uitvaartkosten (-1430)"));
    t.uv31.StoreData();
    // A hidden choice keeps its value; it is not priced.
    EXPECT_EQ(int(c.Verstrooiing.getValue()), 4);

    t.betreed2();
    EXPECT_FALSE(t.wissel.gewijzigd);
    EXPECT_EQ(int(c.Bijzettingvandeas.getValue()), 1); // not stored yet
    EXPECT_EQ(t.p2().Keuzes.waarde(K::Bijzettingvandeas), 0);
    EXPECT_EQ(c.Sup2.getValue(), 0);
    EXPECT_EQ(c.Grafkosten.getValue(), 2100);
    t.uv32.StoreData();
    EXPECT_EQ(int(c.Bijzettingvandeas.getValue()), 0);
}

TEST(UitvaartKosten2, TheTypeChangeFlagBelongsToOneProcess)
{
    UitvaartProcessControllerT wizard;
    UitvaartProcessControllerT genest;
    ASSERT_NE(wizard.Kosten1(), nullptr);
    ASSERT_NE(wizard.Kosten2(), nullptr);
    UitvaartVerzekeringDataT a, b;
    a.UitvaartCalculator.getUitvaart().UitvaartType.setValue(1);
    b.UitvaartCalculator.getUitvaart().UitvaartType.setValue(1);
    b.UitvaartCalculator.getUitvaart().Bijzettingvandeas.setValue(1);

    wizard.Kosten1()->SetData(a);
    wizard.Kosten1()->Activate();
    wizard.Kosten1()->Plane().UitvaartType->setValue(0);
    wizard.Kosten1()->Plane().UitvaartType->DoChange();
    EXPECT_TRUE(wizard.TypeWissel().gewijzigd);
    EXPECT_FALSE(genest.TypeWissel().gewijzigd);

    // The other process's UV.32 keeps its choices.
    genest.Kosten2()->SetData(b);
    genest.Kosten2()->Activate();
    EXPECT_EQ(genest.Kosten2()->Plane().Keuzes.waarde(K::Bijzettingvandeas), 1);
    EXPECT_TRUE(wizard.TypeWissel().gewijzigd);
}
