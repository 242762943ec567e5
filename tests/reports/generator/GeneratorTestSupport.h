#pragma once

// Test support of the advice-report generator: generators over the
// recording document back end (each template holds the bookmarks the test
// names), scripted messages, services that count the calculator runs and
// record the time lines instead of drawing them, the reference dossier on a
// fixed clock, and snapshots of the main variable set.
//
// Golden snapshots: GoldenSnapshot writes the variables a document got as
// sorted "name=value" lines; VergelijkMetGolden compares them with a file of
// tests/reports/generator/golden/. To refresh the files after a deliberate
// change, run the test program from build/release with
//   TARVO_GOLDEN_BIJWERKEN=<checkout>/tests/reports/generator/golden
// in the environment: the files are rewritten (each test says so and
// fails), then rebuild and run again.

#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "tests/reports/framework/DocxTestSupport.h"
#include "tests/reports/variables/DocVarTestSupport.h"

#include "analysis/factory/HypotheekCalculator.h"
#include "core/base/Clock.h"
#include "core/platform/Voortgang.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "reports/docx/Sjablonen.h"
#include "reports/framework/ReportMedium.h"
#include "reports/generator/UitvoerCache.h"
#include "reports/generator/advice/GeneratorMeldingen.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVar.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace generator_test {

// What the adviser would have seen.
class GescriptMeldingenT : public GeneratorMeldingenT
{
public:
    void Waarschuwing(const QString &aTekst) override { waarschuwingen << aTekst; }
    void Melding(const QString &aTekst, const QString &aTitel) override { meldingen << (aTitel + QLatin1Char('|') + aTekst); }

    QStringList waarschuwingen;
    QStringList meldingen; // "caption|text"
};

// The detail titles shown, in order.
class OpnameVoortgangT : public VoortgangT
{
public:
    void SetCaption(const QString &) override {}
    void SetTopTitle(const QString &) override {}
    void StartMain(int) override {}
    void SetMainMax(int) override {}
    void StepMain() override {}
    void StartDetail(int, const QString &) override {}
    void SetDetailMax(int) override {}
    void SetDetailTitle(const QString &aText) override { titels << aText; }
    void StepDetail() override {}
    void ShowAndRepaint() override {}

    QStringList titels;
};

// Opens typed recording documents (variables kept with their type) over one
// log; every template holds the given bookmarks.
class OpnameApplicatieT : public AbstractApplicationControllerT
{
public:
    OpnameApplicatieT(std::shared_ptr<report_test::RecordingLogT> aLog, QStringList aBladwijzers,
                      std::shared_ptr<QHash<QString, QVariant>> someWaarden, bool anOpent)
        : fLog(std::move(aLog)), fBladwijzers(std::move(aBladwijzers)), fWaarden(std::move(someWaarden)),
          fOpent(anOpent)
    {
    }
    std::unique_ptr<AbstractDocumentControllerT> OpenDocument(const QString &) override
    {
        if (!fOpent)
            return nullptr;
        return std::make_unique<docvar_test::TypedRecordingControllerT>(fLog, fBladwijzers, fWaarden);
    }

private:
    std::shared_ptr<report_test::RecordingLogT> fLog;
    QStringList fBladwijzers;
    std::shared_ptr<QHash<QString, QVariant>> fWaarden;
    bool fOpent;
};

// The counted calculator runs.
struct RekenTellingT
{
    int gemaaktZonderItem = 0;
    int gemaaktMetItem = 0;
    int runs = 0;
};

// A medium whose documents record, with services for tests. By default the
// calculators are counted and not run (their results stay empty), the time
// lines are recorded as "Tijdlijn(bookmark,advice|huidig)", the product
// layer knows every arrangement and the stamp is "TEST-STAMP".
class GeneratorOpnameT
{
public:
    explicit GeneratorOpnameT(QStringList aBladwijzers, bool anOpent = true)
        : log(std::make_shared<report_test::RecordingLogT>()),
          waarden(std::make_shared<QHash<QString, QVariant>>()),
          meldingen(std::make_shared<GescriptMeldingenT>()), telling(std::make_shared<RekenTellingT>()),
          fVorige(ReportMediumT::WordBackEnd())
    {
        ReportMediumT::WordBackEnd() = [log = log, b = std::move(aBladwijzers), w = waarden,
                                        anOpent](const QString &) {
            return std::make_unique<OpnameApplicatieT>(log, b, w, anOpent);
        };
        medium = std::make_unique<ReportMediumT>(QStringLiteral("D1"));
        diensten.Meldingen = meldingen;
        diensten.Logo = [] { return QImage(30, 20, QImage::Format_RGB32); };
        diensten.MaakCalculator = [t = telling](const HuidigeSituatieFieldT &s, const NewDossierDataT *d,
                                                const HypotheekBerekeningItemDataT *i) {
            ++(i ? t->gemaaktMetItem : t->gemaaktZonderItem);
            return std::make_unique<HypotheekCalculatorT>(s, d, i);
        };
        diensten.Bereken = [t = telling](HypotheekCalculatorT &, int) { ++t->runs; };
        diensten.PlaatsTijdlijn = [log = log](ReportT &, const QString &aBladwijzer, const HuidigeSituatieFieldT &,
                                              const HypotheekBerekeningItemDataT *anItem) {
            log->calls << QStringLiteral("Tijdlijn(%1,%2)").arg(aBladwijzer, anItem ? "advies" : "huidig");
        };
        diensten.Kantoor = [](const QString &) -> KantoorDataT * { return nullptr; };
        diensten.ArrangementBekend = [](const QString &) { return true; };
        diensten.ReferentieCode = [] { return QStringLiteral("TEST-STAMP"); };
    }
    ~GeneratorOpnameT() { ReportMediumT::WordBackEnd() = fVorige; }
    GeneratorOpnameT(const GeneratorOpnameT &) = delete;
    GeneratorOpnameT &operator=(const GeneratorOpnameT &) = delete;

    // A generator on a template, as the document list makes it.
    std::unique_ptr<ReportGeneratorT> generator(const QString &aSjabloon, NewDossierDataT &aDossier,
                                                HypotheekBerekeningItemDataT *anItem, UitvoerCacheT *aCache = nullptr)
    {
        return std::make_unique<ReportGeneratorT>(nullptr, *medium, aSjabloon, 1, aDossier.HuidigeSituatie, anItem,
                                                  0, aCache, QStringLiteral("TP1"), nullptr,
                                                  QStringLiteral("Document"), -1, false, diensten);
    }

    QStringList calls() const { return log->calls; }
    QStringList callsBeginningWith(const QString &aBegin) const
    {
        QStringList lijst;
        for (const QString &c : log->calls)
            if (c.startsWith(aBegin))
                lijst << c;
        return lijst;
    }

    std::shared_ptr<report_test::RecordingLogT> log;
    std::shared_ptr<QHash<QString, QVariant>> waarden;
    std::shared_ptr<GescriptMeldingenT> meldingen;
    std::shared_ptr<RekenTellingT> telling;
    ReportGeneratorDienstenT diensten;
    std::unique_ptr<ReportMediumT> medium;

private:
    ReportMediumT::WordBackEndT fVorige;
};

// A shipped template filled through the generator on the OpenXML medium of
// dossier "HYP1" in aMap and written, as the document list makes it.
struct MeegeleverdDocumentT
{
    bool gevuld = false;
    QByteArray document; // the written main part; empty when nothing was written

    QString tekst() const { return docx_test::tekst(document); }
};

inline MeegeleverdDocumentT MaakMeegeleverdDocument(const QString &aMap, const QString &aSjabloon,
                                                    NewDossierDataT &aDossier, HypotheekBerekeningItemDataT *anItem,
                                                    const ReportGeneratorDienstenT &aDiensten,
                                                    UitvoerCacheT *aCache = nullptr)
{
    MeegeleverdDocumentT uitkomst;
    const QString sjabloon = InstalleerSjabloon(aMap, aSjabloon);
    OpenXMLReportMediumT medium(QStringLiteral("HYP1"), aMap);
    auto generator = std::make_unique<ReportGeneratorT>(nullptr, medium, sjabloon, 1, aDossier.HuidigeSituatie, anItem,
                                                        0, aCache, QStringLiteral("TP1"), nullptr, aSjabloon, -1,
                                                        false, aDiensten);
    uitkomst.gevuld = generator->Fill(67, 0, QString());
    if (!uitkomst.gevuld)
        return uitkomst;
    const QString uit = aMap + QStringLiteral("/uit.docx");
    generator->Report().SetOutputFile(uit);
    generator->Report().SaveDescription();
    generator->Report().Generate();
    generator.reset();
    uitkomst.document = docx_test::deel(uit, QStringLiteral("word/document.xml"));
    return uitkomst;
}

// The reference dossier on its own day.
class GeneratorTest : public ::testing::Test
{
protected:
    GeneratorTest() : fKlok(referentie::referentieVandaag()) {}
    static void SetUpTestSuite() { registerDossierModelClasses(); }

    void SetUp() override { dossier = referentie::kopieReferentieDossier(); }
    HypotheekBerekeningItemDataT &advies() { return referentie::referentieAdvies(*dossier); }

    std::unique_ptr<NewDossierDataT> dossier;

private:
    ScopedClockOverrideT fKlok;
};

// The variables of the main set as sorted "name=value" lines, as the
// document would show them.
inline QString GoldenSnapshot(const QHash<QString, QVariant> &someWaarden)
{
    QStringList regels;
    for (auto it = someWaarden.cbegin(); it != someWaarden.cend(); ++it)
        regels << it.key() + QLatin1Char('=') + it.value().toString().replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    regels.sort();
    return regels.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Compares a snapshot with its golden file, built into the test program
// (golden.qrc). With TARVO_GOLDEN_BIJWERKEN set to the source folder of the
// golden files the file there is rewritten instead, and the test says so.
inline void VergelijkMetGolden(const QString &aNaam, const QString &aSnapshot)
{
    const QString bijwerken = qEnvironmentVariable("TARVO_GOLDEN_BIJWERKEN");
    if (!bijwerken.isEmpty()) {
        QFile uit(bijwerken + QLatin1Char('/') + aNaam);
        ASSERT_TRUE(uit.open(QIODevice::WriteOnly | QIODevice::Truncate)) << uit.fileName().toStdString();
        uit.write(aSnapshot.toUtf8());
        ADD_FAILURE() << "golden file rewritten: " << uit.fileName().toStdString();
        return;
    }
    QFile in(QStringLiteral(":/golden/") + aNaam);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << aNaam.toStdString();
    EXPECT_EQ(QString::fromUtf8(in.readAll()).toStdString(), aSnapshot.toStdString());
}

} // namespace generator_test
