// The funeral-cost catalogue: every list with its number of entries, the sum
// of its prices and its last entry, and the rules the calculator relies on
// (value equals position, the empty choice first, yes-or-no lists, whole
// euros except the per-person prices).

#include "core/catalogue/UitvaartKostenFields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

struct KostenLijstT
{
    const char *naam;
    std::function<const TableEnumerationAssignedValueT &()> lijst;
    std::function<std::unique_ptr<DataEnumerationFieldT>()> veld;
    int aantal;
    double somVanDePrijzen;
    const char *laatste;
};

#define RIJ(Naam, Aantal, Som, Laatste)                                                                \
    KostenLijstT                                                                                       \
    {                                                                                                  \
#Naam, []() -> const TableEnumerationAssignedValueT & { return Naam##EnumerationT::getInstance(); }, \
                 [] { return std::unique_ptr<DataEnumerationFieldT>(std::make_unique<Naam##FieldT>(QStringLiteral("Veld"))); }, \
                 Aantal, Som, Laatste \
    }

const std::vector<KostenLijstT> &lijsten()
{
    static const std::vector<KostenLijstT> rijen = {
        RIJ(UitvaartType, 2, 5125, "Crematie"),
        RIJ(UitvaartKeuze, 4, 1875, "Bijzetting"),
        RIJ(DuurGrafrecht, 4, 6600, "40 Jaar"),
        RIJ(OnderhoudGraf, 6, 6105, "Algemeen graf, 10 Jaar"),
        RIJ(Opbaring, 5, 970, "Avondwake in kerk"),
        RIJ(ConsumptiesCondoleance, 4, 16, "Luxe"),
        RIJ(AantalPersonen, 4, 175, "100"),
        RIJ(AantalRouwkaarten, 4, 570, "150"),
        RIJ(ToeslagRouwkaarten, 9, 420, "Eigen ontwerp"),
        RIJ(Advertenties, 4, 1800, "Regionaal weekblad"),
        RIJ(Dankbetuigingen, 4, 570, "150"),
        RIJ(UitvoeringKist, 3, 1700, "Luxe"),
        RIJ(Lijkwade, 3, 650, "Nee"),
        RIJ(Extra, 3, 70, "Bloemversiering in kist"),
        RIJ(Bloemenbijdekist, 5, 815, "Kistbedekkend"),
        RIJ(Rouwauto, 5, 995, "Toeslag witte/grijze rouwauto"),
        RIJ(Volgauto, 2, 75, "Toeslag witte/grijze volgauto"),
        RIJ(SpeciaalVervoer, 5, 3150, "Rouwcaravan"),
        RIJ(Plechtigheid, 14, 3765, "Strooibloemen"),
        RIJ(Consumpties, 6, 35.5, "Eigen wensen"),
        RIJ(Verstrooiing, 7, 535, "Met familie (land-zee), meerkosten"),
        RIJ(Nagedachtenis, 7, 1880, "Huur plekje gp of gs"),
        RIJ(PersoonlijkeHerinnering, 4, 720, "Bronzen handafdruk"),
        RIJ(Bijzettingvandeas, 6, 1430, "Thuis/afhandeling"),
        RIJ(Gedenkteken, 4, 4300, "Monument familiegraf"),
        RIJ(BuitenlandsTransport, 3, 2100, "Nee"),
        RIJ(Afscheidsceremonie, 3, 600, "Nee"),
        RIJ(RitueleBewassing, 3, 250, "Nee"),
        RIJ(AflegVereniging, 3, 175, "Nee"),
        RIJ(RitueleAttributen, 3, 175, "Nee"),
        RIJ(SurinaamseRadio, 3, 50, "Nee"),
        RIJ(VervoerBuitenland, 9, 19475, "Anders"),
        RIJ(BekistingMoslimgraf, 3, 500, "Nee"),
        RIJ(CondoleanceBox, 3, 75, "Nee"),
    };
    return rijen;
}

bool isJaNee(const TableEnumerationAssignedValueT &aLijst)
{
    return aLijst.count() == 3 && aLijst.displayNameForIndex(1) == QStringLiteral("Ja") &&
           aLijst.displayNameForIndex(2) == QStringLiteral("Nee");
}

} // namespace

TEST(UitvaartKosten, EveryListHasItsEntriesPricesAndLastEntry)
{
    ASSERT_EQ(lijsten().size(), 34u);
    for (const KostenLijstT &rij : lijsten()) {
        SCOPED_TRACE(rij.naam);
        const TableEnumerationAssignedValueT &lijst = rij.lijst();
        ASSERT_EQ(lijst.count(), rij.aantal);
        double som = 0;
        for (int i = 0; i < lijst.count(); ++i) {
            EXPECT_EQ(lijst.valueForIndex(i), i);
            som += lijst.assignedValueForIndex(i);
        }
        EXPECT_DOUBLE_EQ(som, rij.somVanDePrijzen);
        EXPECT_EQ(lijst.displayNameForIndex(lijst.count() - 1), QString::fromUtf8(rij.laatste));
    }
}

TEST(UitvaartKosten, EveryListButTheKindOfFuneralStartsWithTheFreeEmptyChoice)
{
    for (const KostenLijstT &rij : lijsten()) {
        SCOPED_TRACE(rij.naam);
        const TableEnumerationAssignedValueT &lijst = rij.lijst();
        const bool soortUitvaart = &lijst == &UitvaartTypeEnumerationT::getInstance();
        EXPECT_EQ(lijst.displayNameForIndex(0).isEmpty(), !soortUitvaart);
        EXPECT_EQ(lijst.assignedValueForIndex(0) == 0.0, !soortUitvaart);
        // An unset field reads 0: the empty choice, but a burial of 2100
        // in the kind of funeral.
        auto veld = rij.veld();
        EXPECT_EQ(veld->getValue(), 0);
        EXPECT_DOUBLE_EQ(lijst.assignedValueForIndex(veld->getValue()),
                         soortUitvaart ? 2100.0 : 0.0);
    }
    EXPECT_EQ(UitvaartTypeEnumerationT::getInstance().displayNameForValue(0),
              QStringLiteral("Begrafenis"));
}

TEST(UitvaartKosten, YesOrNoListsPriceYesAndLeaveNoFree)
{
    int jaNee = 0;
    for (const KostenLijstT &rij : lijsten()) {
        const TableEnumerationAssignedValueT &lijst = rij.lijst();
        if (!isJaNee(lijst))
            continue;
        SCOPED_TRACE(rij.naam);
        ++jaNee;
        EXPECT_GT(lijst.assignedValueForIndex(1), 0.0);
        EXPECT_EQ(lijst.assignedValueForIndex(2), 0.0);
    }
    EXPECT_EQ(jaNee, 9);
}

TEST(UitvaartKosten, OnlyThePerPersonPricesHaveCents)
{
    std::multiset<double> metCenten;
    for (const KostenLijstT &rij : lijsten())
        for (int i = 0; i < rij.lijst().count(); ++i)
            if (double prijs = rij.lijst().assignedValueForIndex(i); prijs != std::floor(prijs))
                metCenten.insert(prijs);
    EXPECT_EQ(metCenten, (std::multiset<double>{2.75, 5.25, 4.5, 7.5, 17.5}));
    EXPECT_DOUBLE_EQ(ConsumptiesCondoleanceEnumerationT::getInstance().assignedValueForIndex(3),
                     8.0);
}

TEST(UitvaartKosten, EdgesTheCalculatorMeets)
{
    const auto &lijkwade = LijkwadeEnumerationT::getInstance();
    EXPECT_EQ(lijkwade.displayNameForValue(4), QStringLiteral("??"));
    EXPECT_EQ(lijkwade.indexForValue(4), 0);
    EXPECT_EQ(lijkwade.valueForDisplayName(QStringLiteral("ja")), 1);

    const auto &graf = UitvaartKeuzeEnumerationT::getInstance();
    EXPECT_EQ(graf.assignedValueForIndex(graf.valueForDisplayName(QStringLiteral("Algemeen graf"))),
              800.0);
    EXPECT_EQ(graf.assignedValueForIndex(graf.valueForDisplayName(QStringLiteral("Familiegraf"))),
              800.0);

    // "Kleur" alone costs nothing through the table; the per-card colour
    // surcharge is the calculator's.
    const auto &toeslag = ToeslagRouwkaartenEnumerationT::getInstance();
    EXPECT_EQ(toeslag.displayNameForIndex(7), QStringLiteral("Kleur"));
    EXPECT_EQ(toeslag.assignedValueForIndex(7), 0.0);

    // The number of persons is a count, not a price.
    const auto &personen = AantalPersonenEnumerationT::getInstance();
    for (int i = 1; i < personen.count(); ++i)
        EXPECT_EQ(personen.assignedValueForIndex(i), personen.displayNameForIndex(i).toDouble());

    VolgautoFieldT volgauto(QStringLiteral("Volgauto"));
    volgauto.setValue(1);
    EXPECT_EQ(volgauto.getValue(), 1);
    EXPECT_EQ(volgauto.getEnumeration().displayNameForValue(1),
              QStringLiteral("Toeslag witte/grijze volgauto"));
}
