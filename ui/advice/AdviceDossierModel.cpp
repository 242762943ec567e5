#include "ui/advice/AdviceDossierModel.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelRapportKeuzes.h"

NewDossierAdviceT::NewDossierAdviceT(NewDossierDataT &aDossier) : fDossier(aDossier) {}

HypotheekBerekeningItemDataT *NewDossierAdviceT::berekening() const
{
    return fDossier.getHypotheekBerekening();
}

int NewDossierAdviceT::DossierMode() const
{
    return fDossier.getDossierMode();
}

bool NewDossierAdviceT::IsHuidigeSituatie() const
{
    return fDossier.HuidigeSituatie.getHuidigeSituatie().isHuidigeSituatie();
}

bool NewDossierAdviceT::IsOrientatie() const
{
    return fDossier.isOrientatie();
}

int NewDossierAdviceT::Startkeuze() const
{
    return int(fDossier.Startkeuze.getValue());
}

bool NewDossierAdviceT::NaamGetypt() const { return fDossier.DossierNaamGetypt.getValue(); }

QString NewDossierAdviceT::Title() const
{
    return fDossier.getDossierNaam();
}

AdviceClientT NewDossierAdviceT::Client() const
{
    const PersoonsGegevensFieldT &client =
        fDossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getClientGegevens();
    AdviceClientT result;
    result.achternaam = client.Achternaam.getValue();
    result.voornaam = client.Voornaam.getValue();
    result.voorvoegsel = client.Voorvoegsel.getValue();
    result.geboorteDatum = client.GeboorteDatum.getValue();
    return result;
}

QString NewDossierAdviceT::HypotheekId() const
{
    return fDossier.HypotheekId.getValue();
}

bool NewDossierAdviceT::IsHeadOfficeCalculation() const
{
    return !fDossier.HKStatusHK.isNull();
}

bool NewDossierAdviceT::HDNActief() const
{
    return fDossier.HDNActief.getValue();
}

void NewDossierAdviceT::SetHDNActief(bool aValue)
{
    fDossier.HDNActief.setValue(aValue);
}

bool NewDossierAdviceT::EDRFinanciering() const
{
    const HypotheekBerekeningItemDataT *item = berekening();
    return item && item->getScenariosVervolg().EDRfinanciering.getValue();
}

bool NewDossierAdviceT::TaxatieViaGekozen() const
{
    const HypotheekBerekeningItemDataT *item = berekening();
    return item && item->Taxatieaanvraag.getTaxatie().TaxatieVia.getValue() != 0;
}

bool NewDossierAdviceT::KlantprofielGevraagd() const
{
    if (fDossier.KlantprofielActief.getValue())
        return true;
    const HypotheekBerekeningItemDataT *item = berekening();
    return item && int(item->RapportageAdvies.getRapportageAdvies().PFAAdviesInPFAVerwerken.getValue()) == 1;
}

bool NewDossierAdviceT::HeeftLijfrentegaten() const
{
    const HypotheekBerekeningItemDataT *item = berekening();
    return item && item->getScenariosVervolg().Heeftlijfrentegaten.getValue();
}

int NewDossierAdviceT::HDNStatus() const
{
    return int(fDossier.Status.getStatus().statusHDN.getStatusHDN().HDNStatus.getValue());
}

void NewDossierAdviceT::SetHDNStatus(int aValue)
{
    fDossier.Status.getStatus().statusHDN.getStatusHDN().HDNStatus.setValue(aValue);
}

int NewDossierAdviceT::HDNActie() const
{
    return int(fDossier.Status.getStatus().statusHDN.getStatusHDN().HDNactie.getValue());
}

int NewDossierAdviceT::AXHDNStatus() const
{
    const HypotheekBerekeningItemDataT *item = berekening();
    return item ? int(item->getScenariosVervolg().AXHDNStatus.getValue()) : 0;
}

void NewDossierAdviceT::SetAXHDNStatus(int aValue)
{
    if (HypotheekBerekeningItemDataT *item = berekening())
        item->getScenariosVervolg().AXHDNStatus.setValue(aValue);
}

int NewDossierAdviceT::AanvraagVersieNr() const
{
    const HypotheekBerekeningItemDataT *item = berekening();
    return item ? item->getScenariosVervolg().HDNAXAanvraagVersieNr.getValue() : 0;
}

void NewDossierAdviceT::SetAanvraagVersieNr(int aValue)
{
    if (HypotheekBerekeningItemDataT *item = berekening())
        item->getScenariosVervolg().HDNAXAanvraagVersieNr.setValue(aValue);
}

QString NewDossierAdviceT::EersteHistorieTekst() const
{
    const auto &historie = fDossier.Status.getStatus().statusHDN.getStatusHDN().HDNStatusHistory;
    return historie.getCount() > 0 ? historie.getStatusHistory(0).Document.getValue() : QString();
}

void NewDossierAdviceT::AddHistorie(TDateTime aDatum, const QString &aGebruiker, const QString &aTekst, int aStatus)
{
    HDNStatusHistoryItemDataT &item = fDossier.Status.getStatus().statusHDN.getStatusHDN().HDNStatusHistory.addNew();
    item.Persoon.setValue(aGebruiker);
    item.Datum.setValue(aDatum);
    item.Document.setValue(aTekst);
    item.Status.setValue(aStatus);
}

QString NewDossierAdviceT::ArrangementId() const
{
    const HypotheekBerekeningItemDataT *item = berekening();
    return item ? item->ArrangementId.getValue() : QString();
}

void NewDossierAdviceT::WriteSaveFields(const AdviceSaveFieldsT &aFields)
{
    if (aFields.wijzigingsDatum)
        fDossier.WijzigingsDatum.setValue(*aFields.wijzigingsDatum);
    fDossier.BrowseOnlyNaamClient.setValue(aFields.browseOnlyNaamClient);
    fDossier.BrowseOnlyGeboorteDatumClient.setValue(aFields.browseOnlyGeboorteDatumClient);
    fDossier.HDNStatus.setValue(aFields.hdnStatus);
    fDossier.HDNactie.setValue(aFields.hdnActie);
    fDossier.LastUserLog.setValue(aFields.lastUserLog);
    if (aFields.setsSoortAanvraag) {
        fDossier.BrowseOnlyMij.setValue(aFields.browseOnlyMij);
        if (aFields.browseOnlySoortAanvraag)
            fDossier.BrowseOnlySoortAanvraag.setValue(*aFields.browseOnlySoortAanvraag);
        else
            fDossier.BrowseOnlySoortAanvraag.setNull();
    }
    if (aFields.browseOnlyOmschrijving)
        fDossier.BrowseOnlyOmschrijving.setValue(*aFields.browseOnlyOmschrijving);
}

void NewDossierAdviceT::ClearLock()
{
    fDossier.LockedBy.setNull();
    fDossier.LockedSince.setNull();
}

bool NewDossierAdviceT::IsNieuweBerekening() const
{
    const HypotheekBerekeningItemDataT *item = berekening();
    return item && item->SoortScenario.isNull();
}
