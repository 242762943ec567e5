// The lookups of the advice-report generator that need no generator: the
// update stamp of the product database, the shortest fixed-rate period, the
// selection-criteria score, and the catalogue of the generator's texts.

#include "reports/generator/advice/GeneratorHulp.h"
#include "reports/generator/advice/GeneratorTeksten.h"

#include "tests/products/ProductDbTestSupport.h"

#include "calculation/maximum/MaximaalResultaat.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHypConstructie.h"
#include "products/productdb/BlackBoxDatabaseController.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <vector>

namespace {

// 15 March 2024 09:30.
TDateTime hulpUpdateMoment()
{
    return MakeDate(15, 3, 2024) + (9 * 60 + 30) / 1440.0;
}

TEST(ReferentieCode, StampUntilTheUpdateIsFiveHundredDaysOld)
{
    struct GevalT
    {
        const char *naam;
        std::optional<TDateTime> update;
        TDateTime vandaag;
        const char *code;
    };
    const TDateTime dag = MakeDate(15, 3, 2024);
    const GevalT gevallen[] = {
        {"a week later", hulpUpdateMoment(), dag + 7, "2024-03-15-0930-29"},
        {"499 days old", hulpUpdateMoment(), dag + 499, "2024-03-15-0930-29"},
        {"exactly 500 days old", hulpUpdateMoment(), dag + 500, "RF"},
        {"older", hulpUpdateMoment(), dag + 800, "RF"},
        {"no date", std::nullopt, dag, "RF"},
        {"empty date", 0.0, dag, "RF"},
        {"midnight", MakeDate(1, 12, 2026), MakeDate(2, 12, 2026), "2026-12-01-0000-14"},
    };
    for (const GevalT &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        EXPECT_EQ(ReferentieCodeVoor(geval.update, geval.vandaag), QString::fromUtf8(geval.code));
    }
}

TEST(ReferentieCode, ReadFromTheVersionTableOfTheProductDatabase)
{
    struct GevalT
    {
        const char *naam;
        const char *sql;
        const char *code;
    };
    const GevalT gevallen[] = {
        // Built on the test's clock, as a fresh installation builds it that
        // day: the stamp is the moment it was built.
        {"the shipped database", "-- built now", "2026-12-16-0000-20"},
        {"a date of its own", "DELETE FROM version;\nINSERT INTO version VALUES (45366.395833333333);",
         "2024-03-15-0930-29"},
        {"no version table", "DROP TABLE version;", "RF"},
        {"no row", "DELETE FROM version;", "RF"},
        {"an empty date", "DELETE FROM version;\nINSERT INTO version VALUES (NULL);", "RF"},
    };
    const ScopedClockOverrideT klok(MakeDate(16, 12, 2026));
    for (const GevalT &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        TestProductDbT db{QString::fromUtf8(geval.sql)};
        productdb::TControllerDB lezer(QStringLiteral("RazIvazidevizodUz"), false, db.db());
        if (QString::fromUtf8(geval.naam) == QStringLiteral("a date of its own")) {
            // That update is long past on this clock.
            EXPECT_EQ(MakeReferenceCode(lezer), QStringLiteral("RF"));
            const ScopedClockOverrideT eerder(MakeDate(1, 4, 2024));
            EXPECT_EQ(MakeReferenceCode(lezer), QString::fromUtf8(geval.code));
        } else {
            EXPECT_EQ(MakeReferenceCode(lezer), QString::fromUtf8(geval.code));
        }
    }
}

// ---- The shortest fixed-rate period.

TEST(KortsteRVP, ShortestPeriodOfTheLoanPartsOfAtLeastTwelveMonths)
{
    registerDossierModelClasses();
    struct GevalT
    {
        std::vector<int> perioden; // -1: an empty part
        int kortste;
    };
    const GevalT gevallen[] = {
        {{120, 60, 6}, 60},
        {{6, 0}, 12},
        {{}, 12},
        {{-1, 240, 12}, 12},
        {{11, 13}, 13},
        {{360, 120, 120, 240, 180}, 120},
    };
    for (const GevalT &geval : gevallen) {
        HypotheekBerekeningItemDataT item;
        auto &delen = item.HypotheekConstructie.getHypConstructie().LeningDelen;
        for (std::size_t i = 0; i < geval.perioden.size(); ++i) {
            LeningdeelDataT &deel = delen.addNew();
            if (geval.perioden[i] >= 0) {
                deel.Arrangement.setValue(QStringLiteral("KL"));
                deel.DuurRVPMaanden.setValue(geval.perioden[i]);
            } else {
                // An empty part counts for nothing, whatever its period.
                deel.DuurRVPMaanden.setValue(24);
            }
        }
        EXPECT_EQ(GetKortsteRVP(item), geval.kortste) << ::testing::PrintToString(geval.perioden);
    }
}

// ---- The selection-criteria score.

TEST(SelectiecriteriaScore, MatchedOverComparedAsAWholePercentage)
{
    struct GevalT
    {
        int vergeleken;
        int overeen;
        int score;
    };
    const GevalT gevallen[] = {{4, 3, 75}, {0, 0, 100}, {3, 2, 67}, {8, 1, 12}, {8, 3, 38}, {5, 5, 100}, {6, 0, 0}};
    for (const GevalT &geval : gevallen) {
        SCOPED_TRACE(geval.vergeleken * 100 + geval.overeen);
        MaximaalResultaatVeldenT module;
        module.AantalCriteria = geval.vergeleken;
        module.AantalCriteriaOvereen = geval.overeen;
        EXPECT_EQ(GetSelectiecriteriaScore(module), geval.score);
    }
}

// ---- The catalogue of texts.

TEST(GeneratorTeksten, LinesKeepTheirBlanksEscapesAndPlaceholders)
{
    const GeneratorTekstenT c = GeneratorTekstenT::VanTekst(QStringLiteral(
        "# comment\n"
        "\n"
        "Kop=  twee blanks ervoor, een erna \n"
        "Regels=een\\rtwee\\r\\ndrie\\tvier\\\\vijf\r\n"
        "Melding=Document {document}: {melding}\n"
        "ZonderIs\n"));
    EXPECT_EQ(c.Tekst(QStringLiteral("Kop")), QStringLiteral("  twee blanks ervoor, een erna "));
    EXPECT_EQ(c.Tekst(QStringLiteral("Regels")), QStringLiteral("een\rtwee\r\ndrie\tvier\\vijf"));
    EXPECT_EQ(c.Tekst(QStringLiteral("Melding"), {{"document", QStringLiteral("A")}, {"melding", QStringLiteral("B")}}),
              QStringLiteral("Document A: B"));
    EXPECT_FALSE(c.Bevat(QStringLiteral("ZonderIs")));
    EXPECT_EQ(c.Tekst(QStringLiteral("Onbekend")), QStringLiteral("[Onbekend]"));
    EXPECT_EQ(c.Sleutels().size(), 3);
}

TEST(GeneratorTeksten, TheProgramsCatalogueHoldsEveryKeyTheGeneratorUses)
{
    // Every key named in the generator's sources.
    const QStringList sleutels{
        "Validatiefout", "GeenDocument", "OnbekendArrangement", "GeenArrangement", "TitelMelding",
        "TitelMededeling", "AegonGezondheidsWaarborg", "VoortgangUitvoergegevens", "VoortgangPFAVariabelen",
        "VoortgangBeleggingsrekening", "VoortgangKapitaalverzekering", "VoortgangRisicoverzekering",
        "VoortgangWoonbeschermer", "VoortgangOverlijdensdekkingen", "VoortgangTeksten", "VoortgangMaximaal",
        "VoortgangKolommenoverzicht", "BrutoBedragen", "NettoBedragen", "HuidigeSituatie", "NieuweSituatie",
        "SituatieNaVerstrekking", "DocumentMaximaal", "ReferentieOnbekend"};
    const GeneratorTekstenT &c = GeneratorTekstenT::Instance();
    for (const QString &s : sleutels)
        EXPECT_TRUE(c.Bevat(s)) << s.toStdString();
    EXPECT_EQ(c.Tekst(QStringLiteral("Validatiefout"), {{"document", QStringLiteral("D")}, {"melding", QStringLiteral("M")}}),
              QStringLiteral("Validatiefout bij het genereren van het document: D\rM\rDit document zal niet worden gemaakt."));
    EXPECT_EQ(c.Tekst(QStringLiteral("VoortgangPFAVariabelen")), QStringLiteral("berekening PFA variabelen"));
}

} // namespace
