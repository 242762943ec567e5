#include "calculation/maximum/Inkomen.h"
#include "calculation/maximum/InkomenVerloop.h"

#include "core/base/Exceptions.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

InkomenT gevuld()
{
    InkomenT inkomen;
    inkomen.AantalDienstverbanden = 2;
    inkomen.InLoondienst = true;
    inkomen.Leeftijd = 45;
    inkomen.Huurinkomsten = 1200;
    inkomen.Ondernemer.Jaarcijfers = {5000, 40000, 30000, 20000};
    for (int i = 0; i < 2; ++i) {
        InkomenPartT &deel = inkomen.GetInkomenUitVerband(i);
        deel.Salaris = 30000 + 1000 * i;
        deel.UrenPerWeek = 20;
        deel.VakantiegeldPercentage = 8;
        deel.Overwerk = 500;
        deel.Meetellen = true;
    }
    return inkomen;
}

} // namespace

TEST(Inkomen, EmptyingClearsEverythingAndPaysAThirteenthMonth)
{
    InkomenT inkomen = gevuld();
    inkomen.HeeftNonConformingOverig = true;
    inkomen.NonConformingOverig[9].Bedrag = 10;
    inkomen.Leegmaken();
    EXPECT_EQ(inkomen.AantalDienstverbanden, 0);
    EXPECT_FALSE(inkomen.InLoondienst);
    EXPECT_EQ(inkomen.Huurinkomsten, 0);
    EXPECT_EQ(inkomen.Ondernemer.getJaarcijfers(1), 0);
    EXPECT_EQ(inkomen.NonConformingOverig[9].Bedrag, 0);
    for (const InkomenPartT &deel : inkomen.Dienstverbanden) {
        EXPECT_EQ(deel.Salaris, 0);
        EXPECT_TRUE(deel.DertiendeMaand);
        EXPECT_FALSE(deel.Meetellen);
        EXPECT_EQ(deel.UrenPerWeek, 0);
    }
    inkomen = gevuld();
    inkomen.Leeg();
    EXPECT_EQ(inkomen.Dienstverbanden[0].Salaris, 0);
}

TEST(Inkomen, EmploymentsAndOtherIncomesAreReachedByIndexWithinTheirRange)
{
    InkomenT inkomen;
    inkomen.GetInkomenUitVerband(2).Salaris = 7;
    EXPECT_EQ(inkomen.Dienstverbanden[2].Salaris, 7);
    EXPECT_THROW(inkomen.GetInkomenUitVerband(3), EListError);
    EXPECT_THROW(inkomen.GetInkomenUitVerband(-1), EListError);
    EXPECT_EQ(inkomen.GetNonConformingOverigInkomen(1), &inkomen.NonConformingOverig[0]);
    EXPECT_EQ(inkomen.GetNonConformingOverigInkomen(10), &inkomen.NonConformingOverig[9]);
    EXPECT_EQ(inkomen.GetNonConformingOverigInkomen(0), nullptr);
    EXPECT_EQ(inkomen.GetNonConformingOverigInkomen(11), nullptr);
    inkomen.HeeftAfwijkendOverigInkomen() = true;
    EXPECT_TRUE(inkomen.HeeftNonConformingOverig);
    inkomen.GetInkomenUitVerband(0).VastInkomen() = 100;
    inkomen.GetInkomenUitVerband(0).Maand13() = false;
    EXPECT_EQ(inkomen.Dienstverbanden[0].Salaris, 100);
    EXPECT_FALSE(inkomen.Dienstverbanden[0].DertiendeMaand);
}

TEST(Inkomen, EveryInputThatChangesTheTestIncomeMakesItDiffer)
{
    using WijzigingT = std::function<void(InkomenT &)>;
    const std::pair<const char *, WijzigingT> wijzigingen[] = {
        {"Huurinkomsten", [](InkomenT &i) { i.Huurinkomsten += 1; }},
        {"AlimentatieDuurMaanden", [](InkomenT &i) { i.AlimentatieDuurMaanden = 100; }},
        {"BrutoToetsen", [](InkomenT &i) { i.BrutoToetsen = true; }},
        {"Leeftijd", [](InkomenT &i) { i.Leeftijd = 46; }},
        {"Jaarcijfer", [](InkomenT &i) { i.Ondernemer.Jaarcijfers[3] = 1; }},
        {"Salaris tweede dienstverband", [](InkomenT &i) { i.Dienstverbanden[1].Salaris += 1; }},
        {"SoortDienstverband", [](InkomenT &i) { i.Dienstverbanden[0].SoortDienstverband = 13; }},
        // Beyond the comparison of old: each changes the test income too.
        {"BuitenlandsInkomen", [](InkomenT &i) { i.BuitenlandsInkomen = 1; }},
        {"InLoondienst", [](InkomenT &i) { i.InLoondienst = false; }},
        {"UrenPerWeek", [](InkomenT &i) { i.Dienstverbanden[0].UrenPerWeek = 45; }},
        {"Meetellen", [](InkomenT &i) { i.Dienstverbanden[0].Meetellen = false; }},
        {"StartdatumOnderneming", [](InkomenT &i) { i.Ondernemer.StartdatumOnderneming = 45000; }},
        {"PensioenIsInclAOW", [](InkomenT &i) { i.PensioenIsInclAOW = true; }},
        {"HeeftNonConformingOverig", [](InkomenT &i) { i.HeeftNonConformingOverig = true; }},
    };
    const InkomenT basis = gevuld();
    for (const auto &[naam, wijzig] : wijzigingen) {
        InkomenT ander = basis;
        wijzig(ander);
        EXPECT_TRUE(basis.Verschilt(ander)) << naam;
        EXPECT_TRUE(ander.Verschilt(basis)) << naam;
    }
}

TEST(Inkomen, WhatTheTestIncomeDoesNotReadLeavesItEqual)
{
    const InkomenT basis = gevuld();
    InkomenT ander = basis;
    ander.Dienstverbanden[2].Salaris = 99999;         // not in use
    ander.Dienstverbanden[0].InkomenBoven40Uur = 123; // computed
    ander.NonConformingOverig[0].Bedrag = 5;          // not switched on
    EXPECT_FALSE(basis.Verschilt(ander));
    InkomenT kopie;
    basis.KopieerNaar(kopie);
    EXPECT_FALSE(kopie.Verschilt(basis));

    // Switched on, the other incomes are compared.
    InkomenT met = basis;
    met.HeeftNonConformingOverig = true;
    InkomenT metAnder = met;
    metAnder.NonConformingOverig[4].Einddatum = 46000;
    EXPECT_TRUE(met.Verschilt(metAnder));
}

TEST(Inkomen, SumsCoverTheEmploymentsInUse)
{
    InkomenT inkomen = gevuld();
    inkomen.Dienstverbanden[2].Salaris = 50000; // not in use
    EXPECT_EQ(inkomen.getTotaalSalaris(), 61000);
    EXPECT_EQ(inkomen.getTotaalOverwerk(), 1000);
    EXPECT_EQ(inkomen.getTotaalUren(), 40);
    // With the holiday pay and a thirteenth month (the default).
    EXPECT_DOUBLE_EQ(inkomen.getTotaalVast(), 61000 * 1.08 + 61000 / 12.0);
    inkomen.InLoondienst = false;
    EXPECT_DOUBLE_EQ(inkomen.getTotaalVast(), 61000);
    // A count outside 0 to 3 is kept within the employments there are.
    inkomen.AantalDienstverbanden = 7;
    EXPECT_EQ(inkomen.getTotaalSalaris(), 111000);
}

TEST(Inkomen, GrossIncomeBeforeAndAfterTheStatePensionAge)
{
    InkomenT inkomen = gevuld();
    inkomen.Dienstverbanden[0].Pensioen = 9000;
    inkomen.Dienstverbanden[0].VariabelInkomen = 700;
    const double drieJaar = 30000; // the lower of 40,000 and the three-year average
    EXPECT_DOUBLE_EQ(inkomen.getBrutoInkomen(true), 9000 + 700 + 1200 + drieJaar);
    EXPECT_DOUBLE_EQ(inkomen.getBrutoInkomen(false),
                     61000 * 1.08 + 61000 / 12.0 + 1000 + 700 + 1200 + drieJaar);
}

TEST(Inkomen, TheBusinessFiguresAreTheLowerOfTheLastYearAndTheAverage)
{
    OndernemerInkomenT o;
    o.Jaarcijfers = {0, 40000, 20000, 30000};
    EXPECT_DOUBLE_EQ(o.getTweeJaarcijfer(), 30000);
    EXPECT_DOUBLE_EQ(o.getDrieJaarcijfer(), 30000);
    EXPECT_DOUBLE_EQ(o.getGemiddeldTweeJaar(), 30000);
    o.Jaarcijfers = {0, 20000, 40000, 60000};
    EXPECT_DOUBLE_EQ(o.getTweeJaarcijfer(), 20000);
    EXPECT_DOUBLE_EQ(o.getGemiddeldDrieJaar(), 20000);
    o.setJaarcijfers(0, 7);
    EXPECT_EQ(o.getHuidigJaarcijfer(), 7);
    EXPECT_THROW(o.setJaarcijfers(4, 1), EListError);
    EXPECT_THROW(o.getJaarcijfers(-1), EListError);
}

TEST(Inkomen, AMonthRecordFillsTheFirstEmploymentWithMonthlyAmounts)
{
    InkomenT inkomen = gevuld();
    inkomen.Dienstverbanden[0].PensioenVoorAOW = 12000; // yearly input that must not stay
    inkomen.BuitenlandsInkomen = 500;
    TInkomenMaandData maand;
    maand.Salaris = 3000;
    maand.VariabelInkomen = 100;
    maand.VariabelInkomenOverig = 50;
    maand.Freelance = 20;
    maand.FreelanceOverig = 5;
    maand.Provisie = 999; // read by no income calculation
    maand.AlimentatieOntvangen = 80;
    maand.InkomenAftrek = 10;
    maand.OndernemerInkomen = 400;
    maand.Lijfrente = 30;
    inkomen.VulUitMaandData(maand);

    EXPECT_EQ(inkomen.AantalDienstverbanden, 1);
    EXPECT_TRUE(inkomen.InLoondienst);
    const InkomenPartT &deel = inkomen.Dienstverbanden[0];
    EXPECT_EQ(deel.Salaris, 3000);
    EXPECT_EQ(deel.VariabelInkomen, 150);
    EXPECT_EQ(deel.Freelance, 25);
    EXPECT_EQ(deel.Provisie, 0);
    EXPECT_EQ(deel.VakantiegeldPercentage, 0);
    EXPECT_FALSE(deel.DertiendeMaand);
    EXPECT_EQ(deel.UrenPerWeek, 40);
    EXPECT_TRUE(deel.Meetellen);
    EXPECT_EQ(deel.SoortDienstverband, 0);
    EXPECT_EQ(deel.PensioenVoorAOW, 0);
    EXPECT_EQ(deel.Lijfrente, 30);
    EXPECT_EQ(inkomen.AlimentatieOntvangen, 80);
    EXPECT_EQ(inkomen.InkomenAftrek, 10);
    EXPECT_EQ(inkomen.BuitenlandsInkomen, 0);
    EXPECT_EQ(inkomen.AlimentatieDuurMaanden, 360);
    EXPECT_EQ(inkomen.Ondernemer.Jaarcijfers, (std::array<double, 4>{5000, 400, 400, 400}));
}

TEST(InkomenVerloop, RecordsDifferOnlyInTheirAmounts)
{
    TInkomenMaandData a;
    a.Salaris = 3000;
    TInkomenMaandData b = a;
    b.VanafMaand = 12;
    b.Ingangsdatum = 46000;
    EXPECT_FALSE(a.Verschilt(b));
    b.Prepensioen = 1;
    EXPECT_TRUE(a.Verschilt(b));
    b = a;
    b.NonConformingOverigInkomen = 1; // counts only in the comparison
    EXPECT_TRUE(a.Verschilt(b));

    InkomenVerloopLijstT lijst;
    lijst.voegToe(a);
    InkomenVerloopLijstT ander = lijst;
    EXPECT_EQ(lijst, ander);
    ander.Maanden[0].VanafMaand = 1;
    EXPECT_NE(lijst, ander);
    ander = lijst;
    ander.voegToe(a);
    EXPECT_EQ(ander.getAantal(), 2);
    EXPECT_NE(lijst, ander);
}
