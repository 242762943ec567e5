// The NorthWest premium page (UV.92): loading the insured with cover still
// to do and their age locks, the one-of-four choice, the premiums from the
// shipped tariff (commission columns, the child premium, the totals), the
// defaults, the three checks, and storing each row into its own record with
// its own to-age choice.

#include "core/base/Dates.h"
#include "insurers/northwest/UitvaartNorthWest.h"
#include "model/ModelUitvaart.h"
#include "modules/funeral/UitvaartPremiePage.h"
#include "modules/funeral/UitvaartPremieRegels.h"

#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

const TDateTime kIngang = MakeDate(1, 1, 2027);

// Born on 1 January, so the age at the start is exact.
void verzekerde(UitvaartVerzekeringDataT &aPolis, const QString &aNaam, int aLeeftijd, double aTeDoen)
{
    auto &d = static_cast<UitvaartDekkingPerVerzekerdeDataT &>(aPolis.UitvaartDekkingPerVerzekerde.addNew());
    d.Achternaam.setValue(aNaam);
    d.Voorletters.setValue(QStringLiteral("J."));
    d.GeboorteDatum.setValue(MakeDate(1, 1, 2027 - aLeeftijd));
    d.TeDoen.setValue(aTeDoen);
}

void northWest(UitvaartVerzekeringDataT &aPolis)
{
    aPolis.Maatschappij.setValue(1);
    aPolis.Product.setValue(QStringLiteral("NWUV"));
    aPolis.IngangsDatum.setValue(kIngang);
    aPolis.termijn.setValue(1);
}

double nwKoopsom(double aKapitaal, int aLeeftijd, int aKolom)
{
    NorthWestBBT bb;
    bb.ProvisieKoopsomKolom = aKolom;
    bb.setKapitaal(aKapitaal);
    bb.Leeftijd = aLeeftijd;
    return bb.koopsom();
}

double nwMaand85(double aKapitaal, int aLeeftijd)
{
    NorthWestBBT bb;
    bb.setKapitaal(aKapitaal);
    bb.Leeftijd = aLeeftijd;
    return bb.premieMaandTot85();
}

UitvaartPremieStandT geladen(const UitvaartVerzekeringDataT &aPolis)
{
    UitvaartPremieStandT s;
    LaadPremie(s, aPolis);
    return s;
}

} // namespace

TEST(UitvaartPremie, OnlyInsuredWithCoverToDoAreLoadedAndAgeLocksTheMonthlyPremiums)
{
    UitvaartVerzekeringDataT polis;
    northWest(polis);
    verzekerde(polis, QStringLiteral("Nul"), 40, 0);
    verzekerde(polis, QStringLiteral("Jong"), 40, 5000);
    verzekerde(polis, QStringLiteral("Midden"), 56, 5000);
    verzekerde(polis, QStringLiteral("Oud"), 76, 5000);
    UitvaartPremieStandT s = geladen(polis);
    EXPECT_EQ(s.rijen[0].naam, QStringLiteral("Jong, J."));
    EXPECT_EQ(s.rijen[0].record, 1);
    EXPECT_EQ(s.rijen[1].optieAan, (std::array<bool, 4>{false, true, true, false}));
    EXPECT_EQ(s.rijen[2].optieAan, (std::array<bool, 4>{false, false, true, false}));
    EXPECT_TRUE(s.boven55 && s.boven75);
    EXPECT_FALSE(s.rijen[3].gevuld);
    EXPECT_EQ(s.rijen[3].optieAan, (std::array<bool, 4>{}));

    // Above 75 present: every row defaults to the single premium.
    ZetStandaardOpties(s);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(s.rijen[r].optie, (std::array<bool, 4>{false, false, true, false})) << r;
    EXPECT_EQ(s.rijen[2].premie[kOptie85], 0);
}

TEST(UitvaartPremie, AboveFiftyFiveDefaultsToThePremiumToEightyFive)
{
    UitvaartVerzekeringDataT polis;
    northWest(polis);
    verzekerde(polis, QStringLiteral("Jong"), 40, 5000);
    verzekerde(polis, QStringLiteral("Midden"), 56, 5000);
    UitvaartPremieStandT s = geladen(polis);
    ZetStandaardOpties(s);
    EXPECT_TRUE(s.rijen[0].optie[kOptie85]);
    EXPECT_TRUE(s.rijen[1].optie[kOptie85]);
    EXPECT_DOUBLE_EQ(s.perMaand, nwMaand85(5000, 40) + nwMaand85(5000, 56));
}

TEST(UitvaartPremie, PremiumsTotalsAndTheChildPolicy)
{
    UitvaartVerzekeringDataT polis;
    northWest(polis);
    verzekerde(polis, QStringLiteral("Ouder"), 40, 8000);
    verzekerde(polis, QStringLiteral("Kind"), 8, 3000);
    UitvaartPremieStandT s = geladen(polis);
    EXPECT_TRUE(s.rijen[1].optieAan[kOptieKind]);
    EXPECT_FALSE(s.rijen[0].optieAan[kOptieKind]);
    KiesOptie(s, 0, kOptie85);
    KiesOptie(s, 1, kOptieKind);
    EXPECT_EQ(s.rijen[1].premie[kOptieKind], 1.00);
    // The child's value is the highest periodic cover of the rows before.
    EXPECT_EQ(s.rijen[1].waarde, 8000);
    EXPECT_DOUBLE_EQ(s.perMaand, nwMaand85(8000, 40) + 1.00);
    EXPECT_DOUBLE_EQ(s.perKwartaal, 3 * s.perMaand);
    EXPECT_DOUBLE_EQ(s.perJaar, 12 * s.perMaand);
    EXPECT_EQ(s.perEenmalig, 0);
    EXPECT_FALSE(ValideerPremie(s));

    // One choice of four: a second box replaces the first; a disabled box
    // chooses nothing.
    KiesOptie(s, 0, kOptieEenmalig);
    EXPECT_EQ(s.rijen[0].optie, (std::array<bool, 4>{false, false, true, false}));
    EXPECT_DOUBLE_EQ(s.perMaand, 1.00);
    EXPECT_EQ(ValideerPremie(s),
              QStringLiteral("Een kinderpolis kan enkel worden afgesloten i.c.m. een premiebetalende ouder."));
    KiesOptie(s, 0, kOptieKind);
    EXPECT_EQ(s.rijen[0].optie, (std::array<bool, 4>{}));
}

TEST(UitvaartPremie, TheSingleCommissionPicksItsColumnFromTheEnd)
{
    UitvaartVerzekeringDataT polis;
    northWest(polis);
    verzekerde(polis, QStringLiteral("Jong"), 40, 5000);
    verzekerde(polis, QStringLiteral("Leeg"), 40, 5000);
    UitvaartPremieStandT s = geladen(polis);
    s.rijen[1].kapitaal = 0;
    HerberekenPremie(s);
    EXPECT_DOUBLE_EQ(s.rijen[0].premie[kOptieEenmalig], nwKoopsom(5000, 40, 5));
    // A row of value 0 shows no premiums.
    EXPECT_EQ(s.rijen[1].premie, (std::array<double, 4>{}));
    s.provisieEenmalig = 5;
    HerberekenPremie(s);
    EXPECT_DOUBLE_EQ(s.rijen[0].premie[kOptieEenmalig], nwKoopsom(5000, 40, 0));
    EXPECT_NE(nwKoopsom(5000, 40, 0), nwKoopsom(5000, 40, 5));
}

TEST(UitvaartPremie, TheChecksOnGoingForward)
{
    UitvaartVerzekeringDataT polis;
    northWest(polis);
    verzekerde(polis, QStringLiteral("Jong"), 40, 5000);
    UitvaartPremieStandT s = geladen(polis);
    HerberekenPremie(s);
    EXPECT_EQ(ValideerPremie(s), QStringLiteral("Kies voor iedere verzekerde een betaling."));
    KiesOptie(s, 0, kOptie65);
    s.betalingswijze = 1;
    EXPECT_EQ(ValideerPremie(s), QStringLiteral("Maandbetaling is niet mogelijk i.c.m. acceptgiro."));
    s.betalingswijze = 2;
    EXPECT_EQ(ValideerPremie(s), QStringLiteral("Maandbetaling is niet mogelijk i.c.m. periodieke overboeking."));
    s.termijn = 2;
    EXPECT_FALSE(ValideerPremie(s));

    // Nobody to insure: row 0 still asks for a choice.
    UitvaartVerzekeringDataT leeg;
    northWest(leeg);
    UitvaartPremieStandT niemand = geladen(leeg);
    EXPECT_EQ(ValideerPremie(niemand), QStringLiteral("Kies voor iedere verzekerde een betaling."));
}

TEST(UitvaartPremie, TwinsKeepTheirOwnPremiumsAndEachStoresItsOwnToAge)
{
    UitvaartVerzekeringDataT polis;
    northWest(polis);
    verzekerde(polis, QStringLiteral("Tweeling"), 50, 5000);
    verzekerde(polis, QStringLiteral("Tweeling"), 50, 9000);
    UitvaartPremieStandT s = geladen(polis);
    KiesOptie(s, 0, kOptie85);
    KiesOptie(s, 1, kOptie65);
    BewaarPremie(s, polis);
    auto &a = polis.UitvaartDekkingPerVerzekerde.getUitvaartDekkingPerVerzekerde(0);
    auto &b = polis.UitvaartDekkingPerVerzekerde.getUitvaartDekkingPerVerzekerde(1);
    EXPECT_TRUE(a.tot85polis.getValue());
    EXPECT_FALSE(a.tot65polis.getValue());
    EXPECT_TRUE(b.tot65polis.getValue());
    EXPECT_EQ(int(a.PremieTotLeeftijd.getValue()), 2);
    EXPECT_EQ(int(b.PremieTotLeeftijd.getValue()), 1);
    EXPECT_DOUBLE_EQ(b.PremiePM85.getValue(), nwMaand85(9000, 50));
    // The policy takes the first paying row's choice: to 85.
    EXPECT_EQ(int(polis.PremieTotLeeftijd.getValue()), 2);
    EXPECT_DOUBLE_EQ(polis.totaalPremie.getValue(), s.perMaand);
    EXPECT_EQ(polis.provisiePremie.getValue(), QStringLiteral("0%"));
}

TEST(UitvaartPremiePagina, TheFormShowsTheRowsAndAClickChoosesOne)
{
    UitvaartVerzekeringDataT polis;
    northWest(polis);
    verzekerde(polis, QStringLiteral("Jansen"), 45, 6000);
    verzekerde(polis, QStringLiteral("Jansen"), 10, 6000);
    UitvaartPremiePageControllerT pagina;
    pagina.SetData(polis);
    pagina.Activate();
    TfrmUitvaartPremie &f = pagina.Plane().Form();
    EXPECT_EQ(f.Rijen[0].edtNaam->text(), QStringLiteral("Jansen, J."));
    EXPECT_EQ(f.Rijen[1].edtLeeftijd->text(), QStringLiteral("10"));
    EXPECT_TRUE(f.Rijen[0].cb[kOptie65]->isChecked());
    EXPECT_TRUE(f.Rijen[1].cb[kOptieKind]->isVisibleTo(&f));
    EXPECT_FALSE(f.Rijen[0].cb[kOptieKind]->isVisibleTo(&f));
    f.Rijen[1].cb[kOptieKind]->click();
    EXPECT_FALSE(f.Rijen[1].cb[kOptie65]->isChecked());
    EXPECT_TRUE(f.Rijen[1].cb[kOptieKind]->isChecked());
    EXPECT_TRUE(pagina.Validate());
    pagina.StoreData();
    EXPECT_TRUE(polis.UitvaartDekkingPerVerzekerde.getUitvaartDekkingPerVerzekerde(1).Kinderpolis.getValue());
}
