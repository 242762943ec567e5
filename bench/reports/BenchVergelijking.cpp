// Speed of the comparison document: three calculations of the reference
// dossier (tests/analysis/scenarios/ReferentieDossier.h) compared, the runs
// of the current situation and of every calculation made, and the document
// filled from the shipped template and generated (without LibreOffice).
// Goal: under 2 s of CPU for the whole comparison.

#include "analysis/factory/FactoryExtensions.h"
#include "analysis/factory/HypotheekCalculator.h"
#include "analysis/factory/VerzekeringBlackboxCache.h"
#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/HypInstellingen.h"
#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "model/ModelDossier.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "reports/documents/comparison/VergelijkerHandler.h"
#include "reports/docx/Sjablonen.h"
#include "reports/generator/advice/VergelijkingsGenerator.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

struct VergelijkOmgevingT
{
    VergelijkOmgevingT() : klok(referentie::referentieVandaag() + 0.4), cache([](const QString &) { return nullptr; })
    {
        registerDossierModelClasses();
        InstellingenObjectT::herlaad(QString());
        HypInstellingenT::setMappen(QString(), QString());
        dossier = referentie::kopieReferentieDossier();
        dossier->HuidigeSituatie.getHuidigeSituatie()
            .OnderpandGegevens.getSpecificatiegegevens()
            .HuidigeWoonSituatieClient.setValue(2);
        for (const char *naam : {"Tweede advies", "Derde advies"}) {
            HypotheekBerekeningItemDataT &kopie = dossier->Scenarios.addNew();
            kopie.assign(dossier->Scenarios.getHypotheekBerekening(0));
            kopie.Omschrijving.setValue(QString::fromUtf8(naam));
        }
        InstalleerSjabloon(mappen.filePath(QStringLiteral("sjablonen")),
                           QStringLiteral("PFANew/Hypotheek VergelijkingsDocument.dotx"));
    }

    VergelijkerDienstenT diensten()
    {
        VergelijkerDienstenT d;
        d.arrangementNaam = [](const QString &anId) { return anId; };
        d.leningNaam = [](const QString &aSleutel) { return aSleutel; };
        d.arrangementCriteria = [](const QString &) { return std::array<std::uint8_t, 10>{}; };
        d.selectiecriteria = [](const QString &, const HypotheekBerekeningItemDataT &) { return std::pair{0, 0}; };
        d.bereken = [this](const HuidigeSituatieFieldT &aHuidig, const NewDossierDataT &aDossier,
                           const HypotheekBerekeningItemDataT *anAdvies) {
            HypotheekCalculatorT c(aHuidig, &aDossier, anAdvies);
            c.setExtensies(&extensies);
            c.setBlackboxCache(&cache);
            c.Bereken(30, {}, false);
            return c.copyResults();
        };
        d.sjabloonMap = [this] { return mappen.filePath(QStringLiteral("sjablonen")); };
        d.rapportUitvoerFolder = [this] { return mappen.filePath(QStringLiteral("uitvoer")); };
        d.installeerSjabloon = [](const QString &, const QString &) {};
        d.maakDocument = &MaakVergelijkingsDocument;
        return d;
    }

    ScopedClockOverrideT klok;
    ScriptedDialogServiceT dialogen;
    QTemporaryDir mappen;
    VerzekeringBlackboxCacheT cache;
    FactoryExtensions extensies;
    std::unique_ptr<NewDossierDataT> dossier;
};

void DrieBerekeningenVergeleken(benchmark::State &aState)
{
    VergelijkOmgevingT o;
    for (auto _ : aState) {
        VergelijkerHandlerT handler(o.diensten());
        QString fout;
        handler.compareCalculations(*o.dossier, {0, 1, 2}, QString(), 3, QStringLiteral("Motivatie"), fout);
        if (!fout.isEmpty())
            throw std::runtime_error(fout.toStdString());
        benchmark::DoNotOptimize(handler.Uitvoerbestand);
        QFile::remove(handler.Uitvoerbestand);
    }
    aState.SetLabel("3 calculations, 8 runs of 30 years, document generated");
}
BENCHMARK(DrieBerekeningenVergeleken)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
