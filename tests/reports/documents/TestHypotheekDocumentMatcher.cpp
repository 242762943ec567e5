// The catalogue of the mortgage advice's documents: loading the table, the
// matching of one group, and the documents of a whole calculation.

#include "reports/documents/HypotheekDocumentMatcher.h"

#include "insurers/ModuleFamilies.h"
#include "model/ModelAOV.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelScenarioInstellingen.h"
#include "model/ModelTaxatie.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/BlackboxRegistry.h"
#include "products/productdb/ProductDb.h"
#include "tests/reports/documents/DocumentCatalogusTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using doccat_test::HypRijT;
using doccat_test::namen;
using GroepT = HypotheekDocumentMatcherT::GroepT;

// A catalogue of the given rows, with the messages it showed while loading.
struct HypCatalogusT
{
    explicit HypCatalogusT(std::initializer_list<HypRijT> aRijen)
        : db(doccat_test::hypRijenSql(aRijen)),
          matcher(std::make_unique<HypotheekDocumentMatcherT>(
              db.db(), [this](const QString &t) { meldingen << t; }))
    {
    }

    TestProductDbT db;
    QStringList meldingen;
    std::unique_ptr<HypotheekDocumentMatcherT> matcher;
};

// ---- matching of one group ---------------------------------------------------

TEST(HypotheekDocumentMatcher, ALendersOwnEntryForTheProductHidesTheGenericOne)
{
    HypCatalogusT cat({{0, "86", "KL", "eigen.dotx", "Offerte Kustlicht"},
                       {0, "", "", "algemeen.dotx", "Offerte algemeen"},
                       {0, "272", "", "oranje.dotx", "Offerte Oranjebank"}});
    const struct
    {
        const char *mij;
        const char *product;
        QStringList verwacht;
    } gevallen[] = {
        {"86", "KL", namen({"Offerte Kustlicht"})},
        {"86", " kl ", namen({"Offerte Kustlicht"})}, // product compared upper-cased and trimmed
        {"272", "OB", namen({"Offerte Oranjebank"})}, // the lender's own entry without product
        {"355", "VH", namen({"Offerte algemeen"})},   // nothing of its own: the generic entry
        {"", "", namen({"Offerte algemeen"})},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(
            cat.matcher->getLenderDocuments(QString::fromUtf8(g.mij), QString::fromUtf8(g.product)),
            g.verwacht)
            << g.mij << "/" << g.product;
}

TEST(HypotheekDocumentMatcher, SpecialProductsGetGenericEntriesOnlyWithAModule)
{
    HypCatalogusT cat({{2, "", "", "orv.dotx", "ORV algemeen"},
                       {2, "", "", "orvmodule.dotx", "ORV module", 1200}});
    const struct
    {
        const char *mij;
        const char *product;
        bool bijzonder;
    } gevallen[] = {
        {"8", "X", true},   {"170", "", true}, {"86", "tuul", true}, {"86", " GDSSS", true},
        {"86", "X", false}, {"", "", false},   {"8a", "", false},
    };
    for (const auto &g : gevallen) {
        const QString mij = QString::fromUtf8(g.mij);
        const QString product = QString::fromUtf8(g.product);
        EXPECT_EQ(HypotheekDocumentMatcherT::isSpecialProduct(mij, product), g.bijzonder)
            << g.mij << "/" << g.product;
        EXPECT_EQ(cat.matcher->getTermLifeDocuments(mij, product),
                  g.bijzonder ? namen({"ORV module"}) : namen({"ORV algemeen", "ORV module"}))
            << g.mij << "/" << g.product;
    }
}

TEST(HypotheekDocumentMatcher, SubproductRowsBelongToInsurer128WhateverTheTableSays)
{
    HypCatalogusT cat({{10, "999", "SUB1", "sub.dotx", "Subproduct een"},
                       {10, "", "SUB2", "sub.dotx", "Subproduct twee"}});
    ASSERT_EQ(cat.matcher->entries(GroepT::Subproduct).size(), 2u);
    for (const auto &entry : cat.matcher->entries(GroepT::Subproduct))
        EXPECT_EQ(entry.MijId, QStringLiteral("128"));
    EXPECT_EQ(cat.matcher->getSubproductDocuments(QStringLiteral("128"), QStringLiteral("SUB1")),
              namen({"Subproduct een"}));
    EXPECT_TRUE(cat.matcher->getSubproductDocuments(QStringLiteral("999"), QStringLiteral("SUB1"))
                    .isEmpty());
    EXPECT_TRUE(cat.matcher->getSubproductDocuments(QString(), QStringLiteral("SUB2")).isEmpty());
}

TEST(HypotheekDocumentMatcher, ModuleKeysChooseWhenNothingElseFits)
{
    HypCatalogusT cat({{5, "1011", "", "nts.dotx", "Taxatie NTS", 1011},
                       {5, "1015", "", "520.dotx", "Taxatie 5punt20", 1015},
                       {6, "", "2", "bg2.dotx", "Bankgarantie product 2", 373},
                       {6, "", "3", "bg3.dotx", "Bankgarantie product 3", 373},
                       {8, "900", "", "lening.dotx", "Leningmodule", 77}});
    EXPECT_EQ(cat.matcher->getValuationDocuments(1011), namen({"Taxatie NTS"}));
    EXPECT_EQ(cat.matcher->getValuationDocuments(1015), namen({"Taxatie 5punt20"}));
    EXPECT_TRUE(cat.matcher->getValuationDocuments(-1).isEmpty());
    EXPECT_EQ(cat.matcher->getBankGuaranteeDocuments(373, QStringLiteral("2")),
              namen({"Bankgarantie product 2"}));
    EXPECT_EQ(cat.matcher->getBankGuaranteeDocuments(373, QStringLiteral("5")),
              namen({"Bankgarantie product 2", "Bankgarantie product 3"}));
    // A lender-group entry with a module is offered whatever the keys.
    EXPECT_EQ(cat.matcher->getLenderDocuments(QStringLiteral("86"), QStringLiteral("KL")),
              namen({"Leningmodule"}));
}

TEST(HypotheekDocumentMatcher, AListEndingInAVorm14Or19EntryAddsThatEntry)
{
    HypCatalogusT cat({{14, "86", "", "a.dotx", "Oversluiten Kustlicht"},
                       {14, "272", "", "b.dotx", "Oversluiten Oranjebank"},
                       {19, "86", "", "c.dotx", "Bewaard een"},
                       {19, "272", "", "d.dotx", "Bewaard twee"}});
    // Nothing fits the refinancing question's empty ids: only the last entry.
    EXPECT_EQ(cat.matcher->getRefinancingDocuments(), namen({"Oversluiten Oranjebank"}));
    EXPECT_EQ(HypotheekDocumentMatcherT::Match(cat.matcher->entries(GroepT::Bewaard),
                                               QStringLiteral("86"), QString(), -1, -1, false),
              namen({"Bewaard een", "Bewaard twee"}));

    HypCatalogusT metAlgemeen({{14, "", "", "g.dotx", "Oversluiten algemeen"},
                               {14, "272", "", "b.dotx", "Oversluiten Oranjebank"}});
    EXPECT_EQ(metAlgemeen.matcher->getRefinancingDocuments(),
              namen({"Oversluiten algemeen", "Oversluiten Oranjebank"}));
    // The list does not end in such an entry: nothing is added.
    HypCatalogusT anders({{2, "272", "", "r.dotx", "ORV Oranjebank"}});
    EXPECT_TRUE(anders.matcher->getTermLifeDocuments(QString(), QString()).isEmpty());
}

// ---- loading --------------------------------------------------------------------

TEST(HypotheekDocumentMatcher, ARowWithoutItsModuleIsReportedWithItsNumberAndFiledAllTheSame)
{
    HypCatalogusT cat({{0, "86", "KL", "eigen.dotx", "Offerte Kustlicht"},
                       {2, "", "", "orv.dotx", "ORV algemeen"},
                       {5, "", "", "Taxatie zonder module.dotx", "Taxatie zonder module"},
                       {6, "", "", "bg.dotx", "Bankgarantie", 1059}});
    EXPECT_EQ(cat.meldingen, QStringList{QStringLiteral(
                                 "Fout in \"Documentendefinitie tabel\".\rModule niet opgegeven "
                                 "in record 3 Taxatie zonder module.dotx")});
    ASSERT_EQ(cat.matcher->entries(GroepT::Taxatie).size(), 1u);
    EXPECT_EQ(cat.matcher->getValuationDocuments(1011), namen({"Taxatie zonder module"}));
    EXPECT_EQ(cat.matcher->getFileName(QStringLiteral("Taxatie zonder module")),
              QStringLiteral("Taxatie zonder module.dotx"));
}

TEST(HypotheekDocumentMatcher, ATemplateNameThatLeavesTheTemplateFolderIsNotFiled)
{
    HypCatalogusT cat({{2, "", "", "..\\Buiten.dotx", "Buiten de map"},
                       {2, "", "", "C:\\Windows\\win.dotx", "Andere schijf"},
                       {2, "", "", "/etc/passwd", "Absoluut"},
                       {2, "", "", "PFANew\\Hoofdstuk.dotx", "In een submap"}});
    EXPECT_EQ(cat.matcher->getTermLifeDocuments(QString(), QString()), namen({"In een submap"}));
    for (const char *naam : {"Buiten de map", "Andere schijf", "Absoluut"})
        EXPECT_TRUE(cat.matcher->getFileName(QString::fromUtf8(naam)).isEmpty()) << naam;
    EXPECT_EQ(cat.matcher->getFileName(QStringLiteral("In een submap")),
              QStringLiteral("PFANew\\Hoofdstuk.dotx"));
    EXPECT_TRUE(cat.meldingen.isEmpty());
}

TEST(HypotheekDocumentMatcher, TemplateNamesAreCheckedPartByPart)
{
    for (const char *naam :
         {"..\\Buiten.dotx", "../Buiten.dotx", "sub/../../Buiten.dotx", "sub\\..", "C:\\x.dotx",
          "c:x.dotx", "\\\\server\\deel\\x.dotx", "/tmp/x.dotx", "\\x.dotx", "", "  "})
        EXPECT_FALSE(isVeiligeSjabloonNaam(QString::fromUtf8(naam))) << naam;
    for (const char *naam :
         {"Aanvraag ORV Demonstratie.dotx", "PFANew\\Hoofdstuk.dotx", "sub/x..y.dotx", "..x.dotx"})
        EXPECT_TRUE(isVeiligeSjabloonNaam(QString::fromUtf8(naam))) << naam;
}

TEST(HypotheekDocumentMatcher, FileNamesAndGeneratorFlagsComeFromTheLastRowOfAName)
{
    HypCatalogusT cat({{2, "", "", "eerste.dotx", "ORV aanvraag", 0, false, false, true},
                       {16, "", "", "alleen.dotx", "Alleen bekend", 0, false, false, false},
                       {3, "", "", "nietsns.dotx", "Niet voor SNS", 0, false, true, true},
                       {3, "", "", "tweede.dotx", "ORV aanvraag", 0, false, false, false}});
    EXPECT_EQ(cat.matcher->getFileName(QStringLiteral("ORV aanvraag")),
              QStringLiteral("tweede.dotx"));
    EXPECT_FALSE(cat.matcher->isDocGenProcessed(QStringLiteral("ORV aanvraag")));
    EXPECT_EQ(cat.matcher->getFileName(QStringLiteral("Alleen bekend")),
              QStringLiteral("alleen.dotx"));
    EXPECT_FALSE(cat.matcher->isDocGenProcessed(QStringLiteral("Alleen bekend")));
    EXPECT_EQ(cat.matcher->getFileName(QStringLiteral("Niet voor SNS")),
              QStringLiteral("nietsns.dotx"));
    EXPECT_TRUE(cat.matcher->getFileName(QStringLiteral("Onbekend")).isEmpty());
    EXPECT_TRUE(cat.matcher->isDocGenProcessed(QStringLiteral("Onbekend")));
    // Rows never offered: Vorm 16 and a row not for SNS.
    EXPECT_EQ(cat.matcher->getIncomeProtectionDocuments(QString(), QString()),
              namen({"ORV aanvraag"}));
}

TEST(HypotheekDocumentMatcher, ADatabaseThatCannotBeOpenedLeavesTheCatalogueEmptyWithoutAMessage)
{
    QTemporaryDir map;
    ProductDb db(map.filePath(QStringLiteral("ontbreekt/productdb.db")));
    QStringList meldingen;
    HypotheekDocumentMatcherT matcher(db, [&meldingen](const QString &t) { meldingen << t; });
    EXPECT_TRUE(meldingen.isEmpty());
    EXPECT_TRUE(matcher.getLenderDocuments(QStringLiteral("86"), QStringLiteral("KL")).isEmpty());
    EXPECT_TRUE(matcher.getFileName(QStringLiteral("Offerteaanvraag hypotheek")).isEmpty());
}

// ---- the documents of a calculation ---------------------------------------------

// The product modules of the program's families on a database with the
// given catalogue.
struct HypDocumentenFixtureT
{
    explicit HypDocumentenFixtureT(std::initializer_list<HypRijT> aRijen)
        : cat(aRijen), controller(cat.db.db(), [] {
              BlackboxRegistryT registry;
              registry.registreerFamilies({&registreerAlleFamilies});
              return registry;
          }())
    {
        item.ArrangementId.setValue(QStringLiteral("KL")); // lender 86
    }

    QStringList documenten() { return cat.matcher->getDocuments(item, situatie, controller); }

    HypCatalogusT cat;
    BlackboxControllerT controller;
    HypotheekBerekeningItemDataT item;
    HuidigeSituatieFieldT situatie{QStringLiteral("HuidigeSituatie")};
};

TEST(HypotheekDocumentMatcherDossier, TheCalculationsProductsAndSituationsBringTheirDocuments)
{
    HypDocumentenFixtureT f({{0, "86", "KL", "o.dotx", "Offerte Kustlicht"},
                             {0, "272", "OB", "o.dotx", "Offerte Oranjebank"},
                             {1, "", "AEGLHV", "l.dotx", "Aanvraag LevenHypotheek"},
                             {1, "", "OLGEM", "l.dotx", "Aanvraag Zeker+"},
                             {10, "", "SUB1", "s.dotx", "Subproduct 1"},
                             {10, "", "SUB2", "s.dotx", "Subproduct 2"},
                             {10, "", "SUB5", "s.dotx", "Subproduct 5"},
                             {12, "", "OSUB", "s.dotx", "Onderlinge subproduct"},
                             {2, "", "PLRIS", "r.dotx", "ORV leningdeel"},
                             {2, "", "GATORV", "r.dotx", "ORV overlijdensgat"},
                             {3, "", "7", "a.dotx", "AOV gat"},
                             {3, "", "16", "a.dotx", "AOV constructie"},
                             {9, "", "BELREK", "b.dotx", "Beleggingsrekening"},
                             {13, "", "KL", "p.dotx", "Productvoorwaarden"},
                             {14, "", "", "ov.dotx", "Oversluiten"},
                             {15, "", "", "k.dotx", "Koopsubsidie"},
                             {4, "86", "", "m.dotx", "Machtiging Kustlicht"}});
    HypConstructieItemDataT &constructie = f.item.HypotheekConstructie.getHypConstructie();
    LeningdeelDataT &eerste = constructie.LeningDelen.addNew();
    eerste.Arrangement.setValue(QStringLiteral("KL"));
    // Insurer 128: the sub-products of the first four policies.
    for (const char *sub : {"SUB1", "", "SUB2", "SUB4", "SUB5"}) {
        GemengdeVerzekeringDataT &polis = eerste.GemengdeVerzekeringen.addNew();
        polis.Product.setValue(QStringLiteral("AEGLHV"));
        polis.Subproduct.setValue(QString::fromUtf8(sub));
    }
    eerste.RisicoVerzekering.getRisicoVerzekering().Product.setValue(QStringLiteral("PLRIS"));
    // Insurer 121: the first policy's sub-product in its own group.
    LeningdeelDataT &tweede = constructie.LeningDelen.addNew();
    tweede.Arrangement.setValue(QStringLiteral("KL"));
    GemengdeVerzekeringDataT &onderlinge = tweede.GemengdeVerzekeringen.addNew();
    onderlinge.Product.setValue(QStringLiteral("OLGEM"));
    onderlinge.Subproduct.setValue(QStringLiteral("OSUB"));
    tweede.BelegingsRekening.getBeleggingsrekening().Product.setValue(QStringLiteral("BELREK"));
    constructie.WoonAOV.getAOV().Product.setValue(16);

    EXPECT_EQ(f.documenten(),
              namen({"Aanvraag LevenHypotheek", "Aanvraag Zeker+", "AOV constructie",
                     "Beleggingsrekening", "Machtiging Kustlicht", "Offerte Kustlicht",
                     "Onderlinge subproduct", "ORV leningdeel", "Productvoorwaarden",
                     "Subproduct 1", "Subproduct 2"}));

    // Purchase subsidy with a monthly contribution, refinancing with its
    // aim, and the products that close the scenario gaps.
    f.item.SoortScenario.setValue(ssAankoopBestaandeBouw);
    f.item.AankoopBestaandeBouw.getObject().HeeftKoopsubsidie.setValue(true);
    f.item.KoopsubsidieMaandBijdrage.setValue(0);
    EXPECT_FALSE(f.documenten().contains(QStringLiteral("Koopsubsidie")));
    f.item.KoopsubsidieMaandBijdrage.setValue(45);
    EXPECT_TRUE(f.documenten().contains(QStringLiteral("Koopsubsidie")));

    f.item.SoortScenario.setValue(ssOversluiten);
    EXPECT_FALSE(f.documenten().contains(QStringLiteral("Oversluiten")));
    f.item.DoelstellingOversluiten.setValue(QStringLiteral("Lagere maandlasten"));
    EXPECT_TRUE(f.documenten().contains(QStringLiteral("Oversluiten")));

    ScenarioOverlijdenDataT &overlijden = f.item.ScenarioOverlijden.getScenarioOverlijden();
    overlijden.specGaten.ORVConstructieLening2.getRisicoVerzekering().Product.setValue(
        QStringLiteral("GATORV"));
    EXPECT_FALSE(f.documenten().contains(QStringLiteral("ORV overlijdensgat")));
    overlijden.specGatenEnabled.setValue(true);
    EXPECT_TRUE(f.documenten().contains(QStringLiteral("ORV overlijdensgat")));
    f.item.ScenarioZAO.getScenarioZAO().specGaten.AOVConstructieLos1.getAOV().Product.setValue(7);
    EXPECT_TRUE(f.documenten().contains(QStringLiteral("AOV gat")));
}

TEST(HypotheekDocumentMatcherDossier, TheValuationChannelChoosesItsModuleKey)
{
    HypDocumentenFixtureT f({{5, "1011", "", "t.dotx", "Taxatie NTS", 1011},
                             {5, "1015", "", "t.dotx", "Taxatie 5punt20", 1015},
                             {5, "1117", "", "t.dotx", "Taxatie Hometaxaties", 1117}});
    const struct
    {
        int via;
        bool nts;
        bool vijfpunt20;
        QStringList verwacht;
    } gevallen[] = {
        {2, true, false, namen({"Taxatie NTS"})},           {2, false, true, {}},
        {1, false, true, namen({"Taxatie 5punt20"})},       {1, true, false, {}},
        {9, false, false, namen({"Taxatie Hometaxaties"})}, {0, true, true, {}},
    };
    for (const auto &g : gevallen) {
        TaxatieDataT &taxatie = f.item.Taxatieaanvraag.getTaxatie();
        taxatie.TaxatieVia.setValue(g.via);
        taxatie.NTSaanvragenNTS.setValue(g.nts);
        taxatie.vijfpunt20TaxatieAanvraag.setValue(g.vijfpunt20);
        EXPECT_EQ(f.documenten(), g.verwacht) << g.via;
    }
}

TEST(HypotheekDocumentMatcherDossier, ABankGuaranteeAsksItsFourKeysAndThenItsProduct)
{
    HypDocumentenFixtureT f({{6, "1059", "", "b.dotx", "Bankgarantie 1059", 1059},
                             {6, "1041", "", "b.dotx", "Bankgarantie 1041", 1041},
                             {6, "1042", "", "b.dotx", "Bankgarantie 1042", 1042},
                             {6, "1085", "", "b.dotx", "Bankgarantie 1085", 1085},
                             {6, "", "2", "b.dotx", "Bankgarantie product 2", 373},
                             {6, "", "3", "b.dotx", "Bankgarantie product 3", 373},
                             {6, "1200", "", "b.dotx", "Bankgarantie andere module", 1200}});
    EXPECT_TRUE(f.documenten().isEmpty());
    OnderpandItemDataT &onderpand =
        f.situatie.getHuidigeSituatie().OnderpandGegevens.getObject().Onderpand.getObject();
    onderpand.Bankgarantie.setValue(true);
    onderpand.BankgarantieID.getBankgarantie().ProductID.setValue(2);
    EXPECT_EQ(f.documenten(), namen({"Bankgarantie 1041", "Bankgarantie 1042", "Bankgarantie 1059",
                                     "Bankgarantie 1085", "Bankgarantie product 2"}));
}

TEST(HypotheekDocumentMatcherDossier, ANameFromTwoQuestionsIsListedOnce)
{
    HypDocumentenFixtureT f({{0, "86", "KL", "d.dotx", "Dienstverleningsdocument"},
                             {4, "", "", "d.dotx", "Dienstverleningsdocument"},
                             {4, "", "", "d.dotx", "dienstverleningsdocument"},
                             {2, "", "PLRIS", "r.dotx", "ORV"}});
    f.item.HypotheekConstructie.getHypConstructie()
        .RisicoVerzekering.getRisicoVerzekering()
        .Product.setValue(QStringLiteral("PLRIS"));
    EXPECT_EQ(f.documenten(), namen({"Dienstverleningsdocument", "ORV"}));
}

TEST(HypotheekDocumentMatcherDossier,
     ASeparateScenarioOffersOnlyItsDocumentsAndTheNextDossierAllAgain)
{
    HypDocumentenFixtureT f({{0, "86", "KL", "o.dotx", "Offerte Kustlicht"},
                             {4, "", "", "m.dotx", "Machtiging", 0, true},
                             {2, "", "PLRIS", "r.dotx", "ORV", 0, true},
                             {2, "", "", "r.dotx", "ORV algemeen"}});
    f.item.HypotheekConstructie.getHypConstructie()
        .RisicoVerzekering.getRisicoVerzekering()
        .Product.setValue(QStringLiteral("PLRIS"));
    const QStringList alles = namen({"Machtiging", "Offerte Kustlicht", "ORV"});
    EXPECT_EQ(f.documenten(), alles);

    f.situatie.getHuidigeSituatie().startKeuze = 3;
    EXPECT_EQ(f.documenten(), namen({"Machtiging", "ORV"}));

    // The next, ordinary dossier sees every document again.
    HuidigeSituatieFieldT volgende{QStringLiteral("HuidigeSituatie")};
    EXPECT_EQ(f.cat.matcher->getDocuments(f.item, volgende, f.controller), alles);
}

TEST(HypotheekDocumentMatcherDossier, WithoutArrangementTheLenderQuestionsAskTheGenericEntries)
{
    HypDocumentenFixtureT f(
        {{0, "86", "KL", "o.dotx", "Offerte Kustlicht"}, {0, "", "", "a.dotx", "Offerte"}});
    f.item.ArrangementId.setValue(QString());
    EXPECT_EQ(f.documenten(), namen({"Offerte"}));
    f.item.ArrangementId.setValue(QStringLiteral("BESTAATNIET"));
    EXPECT_EQ(f.documenten(), namen({"Offerte"}));
    f.item.ArrangementId.setValue(QStringLiteral("KL"));
    EXPECT_EQ(f.documenten(), namen({"Offerte Kustlicht"}));
}

} // namespace
