#pragma once

// A household, its scenario settings and advice for the motivation tests,
// with the engine figures per scenario kind and person chosen by the test
// and every request the generator makes kept.

#include "analysis/scenarios/ScenarioSoort.h"
#include "analysis/scenarios/ScenariosGenerator.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelScenarioInstellingen.h"
#include "reports/afteradvice/AdviesMotivatie.h"
#include "reports/framework/Report.h"
#include "reports/generator/UitvoerCache.h"
#include "tests/reports/framework/RecordingDocumentController.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace motivatie_test {

struct VerzoekT
{
    int soort;
    int persoon;
    bool metOplossing;
    int jaar;
    int aoPercentage;
    int benutteRestCapaciteit;
};

class MotivatieFixture : public ::testing::Test
{
protected:
    MotivatieFixture()
    {
        algemeen().ClientGegevens.Voornaam.setValue(QStringLiteral("Jan"));
        algemeen().ClientGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
        algemeen().PartnerGegevens.Voornaam.setValue(QStringLiteral("Marie"));
        algemeen().PartnerGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
        instellingen(1).ScenarioJaar.setValue(2030);
        instellingen(0).ScenarioJaar.setValue(2031);
        instellingen(5).ScenarioJaar.setValue(2032);
    }

    AnalyseAlgemeenDataT &algemeen() { return dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getObject(); }
    RisicoEnLifeCycleScenarioDataT &risico() { return dossier.RisicoEnLifeCycleScenario.getObject(); }
    ScenarioInstellingenDataT &instellingen(int aCode)
    {
        return *risico().getInstScenario(quint8(aCode)).getScenarioInstellingen();
    }
    ScenarioInstellingenPersoonDataT &persoon(int aCode, int aPersoon)
    {
        auto &s = instellingen(aCode);
        return *(aPersoon == 1 ? s.partner : s.client).getScenarioInstellingenPersoon();
    }
    void metPartner()
    {
        algemeen().PartnerAanwezig.setValue(true);
        ASSERT_TRUE(dossier.HuidigeSituatie.heeftPartner());
    }

    // The figures of a kind's row for a person.
    void cijfers(int aSoort, int aPersoon, MotivatieCijfersT aCijfers) { fCijfers[{aSoort, aPersoon}] = aCijfers; }
    // Both rows of a calamity for a person at once.
    void beide(int aMet, int aZonder, int aPersoon, MotivatieCijfersT aMetCijfers, MotivatieCijfersT aZonderCijfers)
    {
        cijfers(aMet, aPersoon, aMetCijfers);
        cijfers(aZonder, aPersoon, aZonderCijfers);
    }

    AdviesMotivatieDienstenT diensten()
    {
        AdviesMotivatieDienstenT d;
        d.cijfers = [this](const ScenarioVerzoekT &v, int aJaar) -> std::optional<MotivatieCijfersT> {
            verzoeken.push_back({v.soort, v.persoon, v.metOplossing, aJaar, v.ao.aoPercentage,
                                 v.ao.benutteRestCapaciteit});
            if (aJaar == fOntbrekendJaar)
                return std::nullopt;
            const auto it = fCijfers.find({v.soort, v.persoon});
            return it == fCijfers.end() ? std::optional<MotivatieCijfersT>(MotivatieCijfersT{}) : it->second;
        };
        d.productNaam = [](const QString &aCode) { return QStringLiteral("Product ") + aCode; };
        if (fLaagsteNBI)
            d.laagsteNBI = [this](NewDossierDataT &, const RisicoEnLifeCycleScenarioDataT &, HuidigeSituatieFieldT &,
                                  const HypotheekBerekeningItemDataT &, int, bool anAO) { return fLaagsteNBI(anAO); };
        return d;
    }

    // Runs the generator on a template with these bookmarks.
    MotivatieVariabelenT &vul(const QStringList &someBookmarks)
    {
        report = std::make_unique<ReportT>(
            std::make_unique<report_test::RecordingDocumentControllerT>(log, someBookmarks));
        adviesMotivatieGeneratorT generator(diensten());
        onvolledig = generator.Fill(dossier, risico(), *report, cache, item, dossier.HuidigeSituatie);
        redenen.clear();
        for (const QString &hoofdstuk : onvolledig)
            redenen << generator.OnvolledigReden(hoofdstuk);
        return *cache.DocVar().PrepareMotivatie();
    }

    // The value written for a variable name, as the report received it.
    QString geschreven(const QString &aNaam) const
    {
        const QString kop = QStringLiteral("SetVariable(") + aNaam + QLatin1Char('=');
        for (const QString &c : log->calls)
            if (c.startsWith(kop))
                return c.mid(kop.size(), c.size() - kop.size() - 1);
        return QStringLiteral("<niet geschreven>");
    }

    NewDossierDataT dossier;
    HypotheekBerekeningItemDataT item;
    UitvoerCacheT cache;
    std::shared_ptr<report_test::RecordingLogT> log = std::make_shared<report_test::RecordingLogT>();
    std::unique_ptr<ReportT> report;
    std::vector<VerzoekT> verzoeken;
    int fOntbrekendJaar = -1;
    // The risk tables' lowest NBI of the client (disability or
    // unemployment); unset: no tables.
    std::function<std::optional<MotivatieLaagsteNBIT>(bool anAO)> fLaagsteNBI;
    // What Fill answered: the chapters left without their figures.
    QStringList onvolledig;
    // And what the generator says each of them missed.
    QStringList redenen;

private:
    std::map<std::pair<int, int>, MotivatieCijfersT> fCijfers;
};

} // namespace motivatie_test
