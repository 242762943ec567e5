// The advice-variable pass: the order of its blocks, what a template's
// markers and a PDF form switch on, the base-only pass, the end at an
// unknown arrangement, the progress titles, the AEGON reminder, and the
// switches of the personal financial advice.

#include "tests/reports/generator/GeneratorTestSupport.h"

#include "model/ModelRapportKeuzes.h"
#include "reports/generator/advice/AdviesVariabelen.h"

namespace {

using namespace generator_test;

class AdviesPassTest : public GeneratorTest
{
protected:
    // Every block records its name when it runs.
    void telBlokken(GeneratorOpnameT &anOpname)
    {
        for (const AdviesBlokRijT &rij : AdviesBlokken())
            anOpname.diensten.Blok(rij.Blok) = [this, naam = QString::fromUtf8(rij.Naam)](ReportGeneratorT &) {
                gelopen << naam;
            };
    }
    QStringList namen(std::initializer_list<AdviesBlokT> someBlokken)
    {
        QStringList lijst;
        for (AdviesBlokT b : someBlokken)
            lijst << QString::fromUtf8(AdviesBlok(b).Naam);
        return lijst;
    }

    QStringList gelopen;
};

TEST(AdviesBlokken, EveryBlockOnceInItsOrder)
{
    const auto &blokken = AdviesBlokken();
    ASSERT_EQ(blokken.size(), kAantalAdviesBlokken);
    for (std::size_t i = 0; i < blokken.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(blokken[i].Blok), i);
    EXPECT_TRUE(AdviesBlok(AdviesBlokT::Geldverstrekker).EindeBijOnbekendArrangement);
    EXPECT_EQ(std::count_if(blokken.begin(), blokken.end(),
                            [](const AdviesBlokRijT &r) { return r.EindeBijOnbekendArrangement; }),
              1);
}

TEST_F(AdviesPassTest, OnlyBaseFillsTheGeneralPersonalAndOfficeVariablesAndTransfersTheMainSet)
{
    GeneratorOpnameT opname({});
    telBlokken(opname);
    const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    EXPECT_TRUE(g->FillAdviceVariables(true));
    EXPECT_EQ(gelopen, namen({AdviesBlokT::Start, AdviesBlokT::Algemeen, AdviesBlokT::Persoon, AdviesBlokT::Kantoor}));
    // The main set reached the document, with the stamp of the general block.
    EXPECT_EQ(opname.waarden->value(QStringLiteral("OmbrelLastUpdate")).toString(), QStringLiteral("TEST-STAMP"));
    EXPECT_TRUE(opname.waarden->contains(QStringLiteral("Leeftijd")));
    EXPECT_FALSE(g->DocVar().Filled);
}

TEST_F(AdviesPassTest, ATemplateWithoutMarkersRunsTheBlocksThatNeedNone)
{
    GeneratorOpnameT opname({});
    telBlokken(opname);
    const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    EXPECT_TRUE(g->FillAdviceVariables(false));
    using B = AdviesBlokT;
    EXPECT_EQ(gelopen, namen({B::Start, B::Algemeen, B::Persoon, B::Kantoor, B::AlleenBasis, B::Woning,
                              B::BestaandeVoorzieningen, B::Financiering, B::Geldverstrekker, B::PFAVariabelen,
                              B::GeldverstrekkerNaam, B::Beleggingsrekening, B::Polissen, B::HDNRegels,
                              B::VergelijkTabellen, B::GoverEdc}));
    EXPECT_TRUE(g->DocVar().Filled);
    EXPECT_TRUE(opname.meldingen->meldingen.isEmpty());
}

TEST_F(AdviesPassTest, MarkersAndThePdfFormSwitchBlocksOn)
{
    struct GevalT
    {
        const char *sjabloon;
        QStringList bladwijzers;
        AdviesBlokT blok;
        bool loopt;
    };
    const GevalT gevallen[] = {
        {"a.dotx", {"DocVarHypotheek"}, AdviesBlokT::Leningdelen, true},
        {"a.dotx", {"DocVarGoudseHypotheek"}, AdviesBlokT::Leningdelen, true},
        {"a.dotx", {}, AdviesBlokT::Leningdelen, false},
        {"a.dotx", {"DocVarVrijeInvoerGemKap"}, AdviesBlokT::ProductVariabelen, true},
        {"a.dotx", {"DocVarPersoonlijkFinancieelAdvies"}, AdviesBlokT::ScenarioUitgangspunten, true},
        {"a.dotx", {"DocVarKlantProfielNieuw"}, AdviesBlokT::Taxatie, false},
        {"a.dotx", {"DocVarTaxatie"}, AdviesBlokT::Taxatie, false},
        {"a.dotx", {"DocVarKlantProfielVrij", "DocVarTaxatie"}, AdviesBlokT::Taxatie, true},
        {"a.dotx", {"DocVarHypotheekMotivatie"}, AdviesBlokT::Motivatie, true},
        {"a.dotx", {"DocVarFinancieringAdvieskosten"}, AdviesBlokT::Advieskosten, true},
        {"a.dotx", {}, AdviesBlokT::PFAVariabelen, true},
        {"a.pdf", {}, AdviesBlokT::PFAVariabelen, false},
        {"a.dotx", {}, AdviesBlokT::CreditLife, false},
        {"a.pdf", {}, AdviesBlokT::CreditLife, true},
        {"a.pdf", {}, AdviesBlokT::Beleggingsrekening, true},
    };
    for (const GevalT &geval : gevallen) {
        const QString blok = QString::fromUtf8(AdviesBlok(geval.blok).Naam);
        SCOPED_TRACE((QString::fromUtf8(geval.sjabloon) + QLatin1Char(' ') + geval.bladwijzers.join(QLatin1Char(','))
                      + QLatin1Char(' ') + blok).toStdString());
        gelopen.clear();
        GeneratorOpnameT opname(geval.bladwijzers);
        telBlokken(opname);
        const auto g = opname.generator(QString::fromUtf8(geval.sjabloon), *dossier, &advies());
        EXPECT_TRUE(g->FillAdviceVariables(false));
        EXPECT_EQ(gelopen.contains(blok), geval.loopt);
    }
}

TEST_F(AdviesPassTest, AnUnknownArrangementEndsThePassAfterTheLenderConditionsWithAWarning)
{
    GeneratorOpnameT opname({QStringLiteral("DocVarAegonGezondheidsWaarborg")});
    opname.diensten.ArrangementBekend = [](const QString &) { return false; };
    telBlokken(opname);
    const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    ASSERT_FALSE(dossier->HuidigeSituatie.isHuidigeSituatie());
    EXPECT_TRUE(g->FillAdviceVariables(false));
    EXPECT_EQ(gelopen.last(), QString::fromUtf8(AdviesBlok(AdviesBlokT::Geldverstrekker).Naam));
    EXPECT_FALSE(gelopen.contains(QString::fromUtf8(AdviesBlok(AdviesBlokT::PFAVariabelen).Naam)));
    ASSERT_EQ(opname.meldingen->waarschuwingen.size(), 1);
    EXPECT_TRUE(opname.meldingen->waarschuwingen[0].contains(QString::fromUtf8(referentie::kArrangement)));
    EXPECT_TRUE(opname.meldingen->waarschuwingen[0].contains(QStringLiteral("Adviesrapport")));
    // No reminder: the pass did not reach it.
    EXPECT_TRUE(opname.meldingen->meldingen.isEmpty());
}

TEST_F(AdviesPassTest, TheAegonReminderIsShownOncePerPass)
{
    GeneratorOpnameT opname({QStringLiteral("DocVarAegonGezondheidsWaarborg")});
    const auto g = opname.generator(QStringLiteral("Aanvraag Aegon.dotx"), *dossier, &advies());
    EXPECT_TRUE(g->FillAdviceVariables(false));
    EXPECT_EQ(opname.meldingen->meldingen,
              QStringList(QStringLiteral(
                  "Melding|AEGON: Vergeet niet de gezondheidswaarborgen mee te sturen met het aanvraagformulier.")));
    EXPECT_TRUE(g->FillAdviceVariables(false));
    EXPECT_EQ(opname.meldingen->meldingen.size(), 2);
}

TEST_F(AdviesPassTest, ProgressTitlesAppearWithTheirBlocks)
{
    struct GevalT
    {
        const char *sjabloon;
        QStringList bladwijzers;
        QStringList titels;
    };
    const GevalT gevallen[] = {
        // The accounts' title is cleared after their block.
        {"a.dotx",
         {},
         {"Berekenen uitvoergegevens", "berekening PFA variabelen", "Berekenen beleggingsrekening", ""}},
        {"a.dotx",
         {"DocVarPersoonlijkFinancieelAdvies"},
         {"Berekenen uitvoergegevens", "berekening PFA variabelen", "Berekenen beleggingsrekening", "",
          "Overlijdensdekkingen bepalen"}},
        {"a.pdf", {}, {"Berekenen uitvoergegevens"}},
    };
    for (const GevalT &geval : gevallen) {
        SCOPED_TRACE(geval.sjabloon);
        GeneratorOpnameT opname(geval.bladwijzers);
        OpnameVoortgangT voortgang;
        const auto g = opname.generator(QString::fromUtf8(geval.sjabloon), *dossier, &advies());
        g->Progress = &voortgang;
        g->FillAdviceVariables(false);
        EXPECT_EQ(voortgang.titels, geval.titels);
    }
}

// ---- The switches of the personal financial advice.

TEST_F(AdviesPassTest, PFASwitchesIntroductionAndChecklistComeFromTheReportChoices)
{
    RapportageAdviesDataT &keuzes = advies().RapportageAdvies.getRapportageAdvies();
    keuzes.PFAAdviesInPFAVerwerken.setValue(1);
    keuzes.PFAAankoopWoning.setValue(true);
    keuzes.PFAOverlijden.setValue(false);
    keuzes.AFMAdviesInPFAVerwerken.setValue(2);
    keuzes.AFMOversluiten.setValue(true);
    keuzes.PFATekstInleiding.setValue(QStringLiteral("Eerste regel\r\nTweede regel"));
    keuzes.ChecklistFiscaliteiten[0]->setValue(1);
    keuzes.ChecklistHypothecairKredietViaBelVerz[7]->setValue(2);

    GeneratorOpnameT opname({QStringLiteral("DocVarPersoonlijkFinancieelAdvies")});
    const auto g = opname.generator(QStringLiteral("PFA.dotx"), *dossier, &advies());
    g->FillPFAVariables();
    const DocVarT &v = g->DocVar();
    EXPECT_TRUE(v.HeeftPFAdviesgegevens);
    EXPECT_TRUE(v.HeeftPFAAankoopWoningBehandeld);
    EXPECT_TRUE(v.HeeftPFAOverlijdenBehandeld);
    EXPECT_FALSE(v.HeeftPFAOverlijdenBehandeldSNS);
    EXPECT_FALSE(v.AFMAdviesInPFAVerwerken);
    EXPECT_TRUE(v.AFMOversluiten);
    EXPECT_EQ(v.PFATekstInleiding, QStringLiteral("Eerste regel\rTweede regel"));
    EXPECT_EQ(v.Vraag1PFAChecklistFiscaliteiten, keuzes.ChecklistFiscaliteiten[0]->getDisplayName());
    EXPECT_FALSE(v.Vraag1PFAChecklistFiscaliteiten.isEmpty());
    EXPECT_EQ(v.Vraag8PFAChecklistHypothecairKredietViaBelVerz,
              keuzes.ChecklistHypothecairKredietViaBelVerz[7]->getDisplayName());
    EXPECT_NE(v.Vraag8PFAChecklistHypothecairKredietViaBelVerz, v.Vraag1PFAChecklistFiscaliteiten);
    EXPECT_TRUE(v.HeeftInleiding);
    EXPECT_TRUE(v.AcceptatieVerklaring);
    EXPECT_FALSE(v.Voorstel);
}

TEST_F(AdviesPassTest, PFASwitchesNeedTheMarkerAndACalculation)
{
    advies().RapportageAdvies.getRapportageAdvies().PFAAankoopWoning.setValue(true);
    {
        GeneratorOpnameT opname({});
        const auto g = opname.generator(QStringLiteral("PFA.dotx"), *dossier, &advies());
        g->FillPFAVariables();
        EXPECT_FALSE(g->DocVar().HeeftPFAAankoopWoningBehandeld);
        EXPECT_FALSE(g->DocVar().HeeftInleiding);
    }
    GeneratorOpnameT opname({QStringLiteral("DocVarPersoonlijkFinancieelAdvies")});
    const auto g = opname.generator(QStringLiteral("PFA.dotx"), *dossier, nullptr);
    g->FillPFAVariables();
    EXPECT_FALSE(g->DocVar().HeeftInleiding);
}

} // namespace

namespace {

using namespace generator_test;

class AdviesSnapshotTest : public GeneratorTest
{
};

// The variables the base-only pass gives the reference dossier, as the
// document gets them. The blocks still to come add to this file.
TEST_F(AdviesSnapshotTest, TheBaseOnlyPassOfTheReferenceDossier)
{
    GeneratorOpnameT opname({});
    const auto g = opname.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    g->PFAMode = true;
    ASSERT_TRUE(g->Fill(67, -1, QString()));
    ASSERT_TRUE(g->FillAdviceVariables(true));
    VergelijkMetGolden(QStringLiteral("basis.txt"), GoldenSnapshot(*opname.waarden));
}

} // namespace
