#include "pages/results/incomeplanning/SpaarOntspaarBronnen.h"

#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomensvorming.h"
#include "model/ModelVermogen.h"

#include <algorithm>

namespace {

constexpr int kKoopwoning = 1;

// The counted items of a list: the count field, but never past the list.
template <class L> int getelde(const L &aLijst, const DataIntegerFieldT &anAantal)
{
    return std::clamp(anAantal.getValue(), 0, aLijst.getCount());
}

int inlegPerJaarFactor(int aTermijn)
{
    switch (aTermijn) {
    case termijnMaand:
        return 12;
    case termijnKwartaal:
        return 4;
    case termijnHalfJaar:
        return 2;
    case termijnJaar:
        return 1;
    default:
        return 0;
    }
}

// A new working source linked to its origin, with the next withdrawal
// priority.
SparenOntsparenItemDataT &nieuweBron(SparenOntsparenArrayFieldT &aWerk, DataObjectT &aBron, int &aPrioriteit)
{
    SparenOntsparenItemDataT &bron = aWerk.addNew();
    bron.Bron.setBron(&aBron);
    bron.OntspaarInfo.Prioriteit.setValue(aPrioriteit++);
    return bron;
}

const SparenOntsparenItemDataT *bewaardVoor(const SparenOntsparenArrayFieldT &aBewaard, const DataObjectT *aBron)
{
    for (int i = 0; i < aBewaard.getCount(); ++i)
        if (aBewaard.getItems(i).heeftBron(aBron))
            return &aBewaard.getItems(i);
    return nullptr;
}

void kopieerInfo(SpaarOntspaarGegevensFieldT &aDoel, const SpaarOntspaarGegevensFieldT &aBron)
{
    aDoel.Actief.setValue(aBron.Actief.getValue());
    aDoel.Prioriteit.setValue(aBron.Prioriteit.getValue());
    aDoel.PlafondOfBodem.setValue(aBron.PlafondOfBodem.getValue());
}

} // namespace

double SpaarOntspaarHomeEquity(const HuidigeSituatieDataT &aSituatie, int aPersoon)
{
    const SpecificatieOnderpandFieldT &spec = aSituatie.OnderpandGegevens.getSpecificatiegegevens();
    const bool partner = aPersoon == 1;
    if (partner && !aSituatie.heeftPartner())
        return 0.0;
    const int woonsituatie =
        partner ? spec.HuidigeWoonSituatiePartner.getValue() : spec.HuidigeWoonSituatieClient.getValue();
    if (woonsituatie != kKoopwoning)
        return 0.0;
    const HSKoopFieldT &koop =
        (partner ? aSituatie.HuidigeWoonsituatiePartner : aSituatie.HuidigeWoonsituatieClient)
            .getHuidigeWoonsituatie()
            .Koop;
    double schuld = 0.0;
    for (const KoopLeningdeelVeldenT *deel : {&koop.Deel1, &koop.Deel2, &koop.Deel3, &koop.Deel4})
        schuld += deel->BedragBox1->getValue() + deel->BedragBox3->getValue();
    return koop.VVW.getValue() - koop.VerkoopKosten.getValue() - schuld;
}

SpaarOntspaarWerkBronT BouwSpaarOntspaarBronnen(SparenOntsparenArrayFieldT &aWerk, HuidigeSituatieDataT &aSituatie,
                                                const HypotheekBerekeningItemDataT *aBerekening,
                                                const CalculationResultsT *aResultaten)
{
    using namespace SpaarOntspaarTeksten;
    aWerk.clear();
    int prioriteit = 1;
    const int huidig = CurrentYear();

    // Insurance payouts of the scenario's run, per result year.
    if (aResultaten) {
        const int jaren = std::min(aResultaten->getYearCount(), SparenOntsparenItemDataT::AantalInlegJaren);
        double totaal = 0.0;
        for (int i = 0; i < aResultaten->getYearCount(); ++i)
            totaal += aResultaten->getYears(i).getAmountForKinds({Categorie::UitkeringVerzekering}, true, true);
        if (totaal > 0.0) {
            SparenOntsparenItemDataT &bron = nieuweBron(aWerk, aSituatie, prioriteit);
            bron.setSoortOmschrijvingOverride(kUitkering);
            bron.setOmschrijvingOverride(kUitkeringOmschrijving);
            for (int i = 0; i < jaren; ++i)
                bron.setInlegJaar(
                    i, aResultaten->getYears(i).getAmountForKinds({Categorie::UitkeringVerzekering}, true, true));
        }
    }

    AnalyseBestaandeVoorzieningenDataT &voorzieningen =
        aSituatie.BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    // Existing savings, with their periodic deposits per calendar year.
    for (int i = 0; i < getelde(voorzieningen.BestaandeSpaartegoeden, voorzieningen.AantalBestaandeSpaartegoeden);
         ++i) {
        AnalyseHuidigVermogenDataT &item = voorzieningen.BestaandeSpaartegoeden.getObjects(i);
        SparenOntsparenItemDataT &bron = nieuweBron(aWerk, item, prioriteit);
        bron.neemRendementOver();
        if (item.PeriodiekeInleg.getValue() <= 0.0)
            continue;
        const double perJaar = item.PeriodiekeInleg.getValue() * inlegPerJaarFactor(item.TermijnInleg.getValue());
        if (item.StartdatumInleg.isNull() || item.EinddatumInleg.isNull())
            continue;
        const int van = YearOfDate(item.StartdatumInleg.getValue());
        const int tot = YearOfDate(item.EinddatumInleg.getValue());
        for (int jaar = std::max(van, huidig); jaar <= tot && jaar - huidig < SparenOntsparenItemDataT::AantalInlegJaren;
             ++jaar)
            bron.setInlegJaar(jaar - huidig, perJaar);
    }
    // Existing shares.
    for (int i = 0;
         i < getelde(voorzieningen.BestaandeAandelentegoeden, voorzieningen.AantalBestaandeAandelentegoeden); ++i) {
        SparenOntsparenItemDataT &bron =
            nieuweBron(aWerk, voorzieningen.BestaandeAandelentegoeden.getObjects(i), prioriteit);
        bron.neemRendementOver();
    }
    // Existing investment accounts.
    for (int i = 0; i < getelde(voorzieningen.BestaandeBeleggingsRekeningen,
                                voorzieningen.AantalBestaandeBeleggingsRekeningen);
         ++i) {
        SparenOntsparenItemDataT &bron =
            nieuweBron(aWerk, voorzieningen.BestaandeBeleggingsRekeningen.getObjects(i), prioriteit);
        bron.neemRendementOver();
    }

    // The home equity in the present situation, else the calculation's
    // extra loan amount.
    SpaarOntspaarWerkBronT werkBron;
    werkBron.isOverwaarde = aSituatie.isHuidigeSituatie();
    werkBron.bedrag = werkBron.isOverwaarde
                          ? SpaarOntspaarHomeEquity(aSituatie, 0) + SpaarOntspaarHomeEquity(aSituatie, 1)
                          : (aBerekening ? aBerekening->getExtraBedrag() : 0.0);
    if (werkBron.bedrag > 0.0) {
        SparenOntsparenItemDataT &bron =
            nieuweBron(aWerk, aSituatie.AlgemeneGegevens.getAnalyseAlgemeen(), prioriteit);
        if (werkBron.isOverwaarde) {
            bron.ActivationYear.setValue(huidig + 1);
            bron.setOmschrijvingOverride(kOverwaardeOmschrijving);
        } else {
            bron.setSoortOmschrijvingOverride(kExtraLeenbedrag);
            bron.setOmschrijvingOverride(kExtraLeenbedragOmschrijving);
        }
        werkBron.bron = &bron;
    }
    return werkBron;
}

void ZetOverwaardeInleg(const SpaarOntspaarWerkBronT &aWerkBron, bool aVolledigBedrag)
{
    SparenOntsparenItemDataT *bron = aWerkBron.bron;
    if (!bron || bron->ActivationYear.getValue() == 0)
        return;
    const double bedrag =
        aVolledigBedrag ? aWerkBron.bedrag : aWerkBron.bedrag - bron->OntspaarInfo.PlafondOfBodem.getValue();
    bron->setInlegJaar(bron->ActivationYear.getValue() - CurrentYear() - 1, bedrag);
}

void VoegBewaardeInstellingenSamen(SparenOntsparenArrayFieldT &aWerk, const SparenOntsparenArrayFieldT &aBewaard,
                                   const SpaarOntspaarWerkBronT &aWerkBron)
{
    for (int i = 0; i < aWerk.getCount(); ++i) {
        SparenOntsparenItemDataT &werk = aWerk.getItems(i);
        const SparenOntsparenItemDataT *bewaard = bewaardVoor(aBewaard, werk.Bron.getBron());
        if (!bewaard)
            continue;
        kopieerInfo(werk.SpaarInfo, bewaard->SpaarInfo);
        werk.OntspaarInfo.Actief.setValue(bewaard->OntspaarInfo.Actief.getValue());
        if (bewaard->OntspaarInfo.Prioriteit.getValue() != 0)
            werk.OntspaarInfo.Prioriteit.setValue(bewaard->OntspaarInfo.Prioriteit.getValue());
        werk.OntspaarInfo.PlafondOfBodem.setValue(bewaard->OntspaarInfo.PlafondOfBodem.getValue());
        werk.Hypotheekrente.setValue(bewaard->Hypotheekrente.getValue());
        werk.ActivationYear.setValue(bewaard->ActivationYear.getValue());
    }
    ZetOverwaardeInleg(aWerkBron, false);
    if (aWerkBron.bron && aWerkBron.isOverwaarde)
        aWerkBron.bron->setSoortOmschrijvingOverride(SpaarOntspaarTeksten::kOverwaardeOpname +
                                                     QString::number(aWerkBron.bron->ActivationYear.getValue()));
}

void BewaarSpaarOntspaarBronnen(const SparenOntsparenArrayFieldT &aWerk, SparenOntsparenArrayFieldT &aBewaard)
{
    for (int i = 0; i < aWerk.getCount(); ++i) {
        const SparenOntsparenItemDataT &werk = aWerk.getItems(i);
        DataObjectT *origin = werk.Bron.getBron();
        if (!origin)
            continue;
        auto *bewaard = const_cast<SparenOntsparenItemDataT *>(bewaardVoor(aBewaard, origin));
        if (!bewaard) {
            bewaard = &aBewaard.addNew();
            bewaard->Bron.setBron(origin);
        }
        kopieerInfo(bewaard->SpaarInfo, werk.SpaarInfo);
        kopieerInfo(bewaard->OntspaarInfo, werk.OntspaarInfo);
        bewaard->Rendement.setValue(werk.Rendement.getValue());
        bewaard->Hypotheekrente.setValue(werk.Hypotheekrente.getValue());
        bewaard->ActivationYear.setValue(werk.ActivationYear.getValue());
    }
}
