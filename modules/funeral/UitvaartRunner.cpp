#include "modules/funeral/UitvaartRunner.h"

#include "model/ModelDossier.h"
#include "model/ModelUitvaart.h"
#include "modules/funeral/UitvaartPagina.h"
#include "persistence/BDEObjectStorage.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/TarvoShowMessage.h"

using namespace UitvaartRunnerTeksten;

namespace {

using uitvaart_pagina::kNee;

// Every cost choice of the calculation: from UitvaartType through
// BekistingMoslimgraf, and CondoleanceBox.
void wisKeuzes(UitvaartDataT &c)
{
    for (DataEnumerationFieldT *keuze : std::initializer_list<DataEnumerationFieldT *>{
             &c.UitvaartType, &c.UitvaartKeuze, &c.DuurGrafrecht, &c.OnderhoudGraf, &c.Opbaring,
             &c.ConsumptiesCondoleance, &c.AantalPersonen, &c.AantalRouwkaarten, &c.ToeslagRouwkaarten,
             &c.Advertenties, &c.Dankbetuigingen, &c.UitvoeringKist, &c.Lijkwade, &c.Extra, &c.Bloemenbijdekist,
             &c.Rouwauto, &c.Volgauto, &c.SpeciaalVervoer, &c.Plechtigheid, &c.Consumpties, &c.Verstrooiing,
             &c.Nagedachtenis, &c.PersoonlijkeHerinnering, &c.Bijzettingvandeas, &c.Gedenkteken,
             &c.BuitenlandsTransport, &c.Afscheidsceremonie, &c.RitueleBewassing, &c.Aflegvereniging,
             &c.RitueleAttributen, &c.SurinaamseRadio, &c.VervoerBuitenland, &c.BekistingMoslimgraf,
             &c.CondoleanceBox})
        keuze->setValue(0);
}

} // namespace

UitvaartStarterT::UitvaartStarterT() : fDraai([](UitvaartWizardControllerT &aWizard) { aWizard.CreateView(); }) {}

HypotheekBerekeningItemDataT *UitvaartStarterT::huidigeBerekening(NewDossierDataT &aDossier)
{
    if (HypotheekBerekeningItemDataT *b = aDossier.getHypotheekBerekening())
        return b;
    return aDossier.Scenarios.getCount() > 0 ? &aDossier.Scenarios.getHypotheekBerekening(0) : nullptr;
}

void UitvaartStarterT::maakLeeg(UitvaartDataT &c)
{
    for (DataFloatFieldT *bedrag : {&c.Grafkosten, &c.HuidigeUitvaartpremie, &c.GrafMeerkosten, &c.Sup1, &c.Sup2})
        bedrag->setValue(0);
    wisKeuzes(c);
    c.AantalVolgautoos.setValue(0);
    c.UitvaartGemeente.setValue(QString());
    for (JaNeeFieldT *antwoord : {&c.Specialist, &c.Kanker, &c.Hartaanval})
        antwoord->setValue(kNee);
}

void UitvaartStarterT::wisUitvaartKoopsom(HypotheekBerekeningItemDataT &b)
{
    switch (b.getFinancieringSoort()) {
    case FinancieringSoortT::Nieuwbouw:
        b.AankoopNieuwbouw.getObject().UitvaartKoopsom.setValue(0);
        break;
    case FinancieringSoortT::BestaandeBouw:
        b.AankoopBestaandeBouw.getObject().UitvaartKoopsom.setValue(0);
        break;
    case FinancieringSoortT::TweedeHypotheek:
        b.TweedeHypotheek.getObject().UitvaartKoopsom.setValue(0);
        break;
    case FinancieringSoortT::Verhogen:
        b.Verhogen.getObject().UitvaartKoopsom.setValue(0);
        break;
    case FinancieringSoortT::Oversluiten:
        b.Oversluiten.getObject().UitvaartKoopsom.setValue(0);
        break;
    case FinancieringSoortT::Geen:
        break;
    }
}

bool UitvaartStarterT::Start(BDEObjectTreeStorageT &aStorage, const QString &aStartTekst, bool aCalculatorStart,
                             bool aCalculator, UitvaartWizardControllerT::ResultaatT aResultaat, void *aData)
{
    HourglassGuardT bezig;
    auto &dossier = static_cast<NewDossierDataT &>(*aStorage.getObject());
    HuidigeSituatieDataT &situatie = dossier.HuidigeSituatie.getHuidigeSituatie();
    if (!situatie.AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.heeftBasisgegevens()) {
        MessageBoxEx(kClientOnvolledig, kTitel, MB_OK);
        return false;
    }
    UitvaartVerzekeringDataT &polis = dossier.LosseProducten.getLosseProducten().getUitvaartVerzekering();
    UitvaartDataT &calc = polis.UitvaartCalculator.getUitvaart();

    HypotheekBerekeningItemDataT *berekening = huidigeBerekening(dossier);
    double bedrag = 0;
    if (!aCalculatorStart && calc.koopsomModus && dossier.heeftUitvaartKoopsom.getValue() && berekening)
        bedrag = berekening->getUitvaartKoopsom();
    if (bedrag > 0) {
        if (MessageBoxEx(kReedsAanwezig, kReedsAanwezigTitel, MB_YESNO) != IDYES)
            return false;
        dossier.heeftUitvaartKoopsom.setValue(false);
        calc.koopsomModus = false;
        maakLeeg(calc);
        // The mortgage no longer finances the premium the dossier gave up.
        wisUitvaartKoopsom(*berekening);
        aStorage.save();
    }
    calc.koopsomModus = aCalculatorStart;

    UitvaartWizardControllerT wizard(aStorage);
    wizard.SetResultaat(std::move(aResultaat), aData);
    wizard.SetStartTekst(aStartTekst);
    wizard.SetCalculator(aCalculator);
    fDraai(wizard);
    return true;
}

void StartUitvaartWizard(BDEObjectTreeStorageT &aStorage, const QString &aStartTekst, bool aCalculatorStart,
                         bool aCalculator, UitvaartWizardControllerT::ResultaatT aResultaat, void *aData)
{
    UitvaartStarterT().Start(aStorage, aStartTekst, aCalculatorStart, aCalculator, std::move(aResultaat), aData);
}
