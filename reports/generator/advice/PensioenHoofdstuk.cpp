#include "reports/generator/advice/PensioenHoofdstuk.h"

#include "analysis/scenarios/ScenarioSoort.h"
#include "analysis/scenarios/ScenariosGenerator.h"
#include "calculation/engine/Instellingen.h"
#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelScenarioInstellingen.h"
#include "reports/framework/Report.h"
#include "reports/generator/advice/ReportGenerator.h"

QString AOWLeeftijdTekst(int aMaanden)
{
    const int jaren = aMaanden / 12;
    const int maanden = aMaanden % 12;
    QString tekst = QString::number(jaren) + QStringLiteral(" jaar");
    if (maanden > 0)
        tekst += QStringLiteral(" en ") + QString::number(maanden) +
                 (maanden == 1 ? QStringLiteral(" maand") : QStringLiteral(" maanden"));
    return tekst;
}

void FillPensioenHoofdstuk(ReportGeneratorT &aGenerator, const NaAdviesBronT &aBron)
{
    if (aGenerator.PFAMode || aGenerator.PdfMode() || !aGenerator.Item() ||
        !aGenerator.Heeft(NaAdviesMarker(ScenarioSoort::LangLeven)))
        return;
    NewDossierDataT *dossier = aGenerator.DossierRoot();
    if (!dossier)
        return;
    HuidigeSituatieFieldT &situatie = aGenerator.Situatie();
    const HuidigeSituatieDataT &huidig = situatie.getHuidigeSituatie();
    const AnalyseAlgemeenDataT &algemeen = huidig.AlgemeneGegevens.getAnalyseAlgemeen();
    const RisicoEnLifeCycleScenarioDataT &scenarios = dossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario();
    ReportT &rapport = aGenerator.Report();
    NaAdviesReportGeneratorT naAdvies(rapport, aBron);
    const InstellingenObjectT &cijfers = InstellingenObjectT::getInstance();
    bool heeft[2] = {false, false};
    // The personal advice's calls of its retirement parts, so that both
    // documents read the same runs.
    for (const NaAdviesScenarioAanroepT &a : NaAdviesScenarioAanroepen(scenarios, huidig.heeftPartner())) {
        if (a.soort != ScenarioSoort::LangLeven || a.persoon < 0 || a.persoon > 1)
            continue;
        heeft[a.persoon] = true;
        const bool partner = a.persoon == 1;
        const QString wie = partner ? QStringLiteral("Partner") : QStringLiteral("Client");
        // The one date the runs start this person's retirement from.
        const TDateTime aow = PensioenScenarioDatum(situatie, a.persoon);
        const TDateTime geboren = (partner ? algemeen.PartnerGegevens : algemeen.ClientGegevens).GeboorteDatum.getValue();
        rapport.SetVariable(QStringLiteral("PensioenAOWDatum") + wie, DateToText(aow));
        rapport.SetVariable(QStringLiteral("PensioenAOWLeeftijd") + wie,
                            AOWLeeftijdTekst(cijfers.getAOWLeeftijdMaanden(geboren)));
        rapport.SetVariable(QStringLiteral("PensioenJaar") + wie, QString::number(YearOfDate(aow)));
        naAdvies.insertScenario(a.soort, *dossier, a.aoPercentage, a.benutteRestCapaciteit, a.persoon,
                                aGenerator.Item(), situatie, scenarios);
    }
    rapport.SetVariable(QStringLiteral("PensioenHoofdstukClient"), heeft[0]);
    rapport.SetVariable(QStringLiteral("PensioenHoofdstukPartner"), heeft[1]);
    rapport.SetVariable(QStringLiteral("PensioenHoofdstuk"), heeft[0] || heeft[1]);
}
