#include "modules/savingscheck/BesparenProcess.h"

#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelLosseProducten.h"
#include "modules/savingscheck/Bankpakket.h"
#include "modules/savingscheck/BesparenSpecificatie.h"
#include "modules/savingscheck/Zonnepanelen.h"
#include "modules/savingscheck/BespaarRapportHuis.h"
#include "modules/savingscheck/BespaarRapportWoonVerzekering.h"
#include "modules/savingscheck/BespaarRapportAanmaken.h"
#include "modules/savingscheck/BespaarRapportTriplePlay.h"
#include "modules/savingscheck/BespaarRapportVoertuig.h"
#include "ui/wizard/WizardController.h"
#include "ui/wizard/WizardView.h"

#include <stdexcept>

BesparenProcessControllerT::BesparenProcessControllerT()
{
    auto specificatie = std::make_unique<BesparenPageControllerT>();
    fSpecificatie = specificatie.get();
    fSlots[int(BesparenSlotT::Specificatie)] = fSpecificatie;
    fSpecificatie->OnKeuzesGewijzigd = [this] { werkNavigatieBij(); };
    AddChild(std::unique_ptr<WizardPageControllerT>(std::move(specificatie)));
}

BesparenProcessControllerT::~BesparenProcessControllerT() = default;

void BesparenProcessControllerT::Plaats(BesparenSlotT aSlot, std::unique_ptr<WizardPageControllerT> aPagina)
{
    const int slot = int(aSlot);
    if (slot <= 0 || slot >= kBesparenSlots || fSlots[slot] || !aPagina ||
        !dynamic_cast<BesparenPaginaT *>(aPagina.get()))
        throw std::invalid_argument("savings check: no page for this slot");
    int positie = 0;
    for (int i = 0; i < slot; ++i)
        positie += fSlots[i] ? 1 : 0;
    fSlots[slot] = InsertChild(positie, std::move(aPagina));
}

void BesparenProcessControllerT::SetData(HuidigeSituatieDataT *aSituatie, NewDossierDataT *aDossier,
                                         HypotheekBerekeningItemDataT *aBerekening)
{
    fSituatie = aSituatie;
    fDossier = aDossier;
    fBerekening = aBerekening;
    if (fDossier && fDossier->Besparingen.getCount() == 0)
        fDossier->Besparingen.addNew();
}

void BesparenProcessControllerT::SetStapData(const HuidigeSituatieStapDataT &aData)
{
    SetData(aData.huidigeSituatie, aData.dossier, aData.berekening);
}

void BesparenProcessControllerT::VerlaatStap(const HuidigeSituatieStapDataT &aData)
{
    Q_UNUSED(aData);
    SetData(nullptr, nullptr, nullptr);
}

int BesparenProcessControllerT::slotVan(const WizardChildT &aChild) const
{
    for (int i = 0; i < kBesparenSlots; ++i)
        if (fSlots[i] && fSlots[i] == aChild.page())
            return i;
    return -1;
}

QString BesparenProcessControllerT::rapportTekst() const
{
    if (!fDossier || fDossier->Besparingen.getCount() == 0)
        return {};
    return fDossier->Besparingen.getItems(0).BespaarRapportXML.getValue();
}

bool BesparenProcessControllerT::SlaOver(BesparenSlotT aSlot) const
{
    if (aSlot == BesparenSlotT::Specificatie)
        return false;
    // A tab jump goes straight to the main page.
    if (auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(FindWizardController());
        wizard && wizard->TabJumpMode())
        return true;
    if (!fDossier)
        return true;
    const bool besparen = fDossier->BesparenSpecificatie.getValue();
    switch (aSlot) {
    case BesparenSlotT::Zonnecellen:
        return !fDossier->ZonnePanelenSpecificatie.getValue();
    case BesparenSlotT::RapportHuis:
        return !(besparen && fVlaggen.huis);
    case BesparenSlotT::RapportWoonVerz:
        return !(besparen && fVlaggen.woonVerzekeringen);
    case BesparenSlotT::RapportAuto:
        return !(besparen && fVlaggen.auto_);
    case BesparenSlotT::RapportMotor:
        return !(besparen && fVlaggen.motor);
    case BesparenSlotT::RapportTriplePlay:
        return !(besparen && fVlaggen.energieEnTelecom);
    case BesparenSlotT::RapportAanmaken:
        return !besparen;
    case BesparenSlotT::Bankpakket:
        return !fDossier->BankpakketSpecificatie.getValue();
    case BesparenSlotT::BankpakketZakelijk:
        return !fDossier->BankpakketZakelijkSpecificatie.getValue();
    case BesparenSlotT::Specificatie:
        break;
    }
    return false;
}

bool BesparenProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    const int slot = slotVan(aChild);
    return slot < 0 ? AdviceProcessControllerT::SkipChild(aChild) : SlaOver(BesparenSlotT(slot));
}

void BesparenProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    AdviceProcessControllerT::EnterChild(aChild);
    const int slot = slotVan(aChild);
    if (slot < 0 || !fDossier)
        return;
    if (slot == int(BesparenSlotT::Specificatie)) {
        fSpecificatie->SetData(fDossier, fBerekening);
        return;
    }
    if (auto *pagina = dynamic_cast<BesparenPaginaT *>(aChild.page())) {
        BesparenPaginaDataT data;
        data.dossier = fDossier;
        data.situatie = fSituatie;
        data.berekening = fBerekening;
        data.rapport = rapportTekst();
        data.heeftPartner = fSituatie && fSituatie->heeftPartner();
        pagina->Laad(data);
    }
}

void BesparenProcessControllerT::StoreChild(const WizardChildT &aChild, bool aBackward)
{
    Q_UNUSED(aBackward);
    const int slot = slotVan(aChild);
    if (slot < 0 || !fDossier)
        return;
    if (slot == int(BesparenSlotT::Specificatie)) {
        fSpecificatie->GetData();
        const auto &p = fSpecificatie->Plane();
        const auto aan = [&](int aRij) { return p.Rijen[aRij].vink->GetValue(); };
        // Rows: 0 contents, 1 liability, 2 travel, 3 accident, 4 legal aid,
        // 5 car, 6 motorcycle, 7 health, 8 energy, 9 TV, 10 mobile.
        fVlaggen.huis = aan(0);
        fVlaggen.woonVerzekeringen = aan(1) || aan(2) || aan(3) || aan(4);
        fVlaggen.energieEnTelecom = aan(8) || aan(9) || aan(7); // the health questions are on that page
        fVlaggen.auto_ = aan(5);
        fVlaggen.motor = aan(6);
        return;
    }
    if (auto *pagina = dynamic_cast<BesparenPaginaT *>(aChild.page())) {
        const QString tekst = pagina->Bewaar();
        const bool rapportPagina = slot >= int(BesparenSlotT::RapportHuis) && slot <= int(BesparenSlotT::RapportAanmaken);
        if (rapportPagina && fDossier->Besparingen.getCount() > 0)
            fDossier->Besparingen.getItems(0).BespaarRapportXML.setValue(tekst);
    }
}

void BesparenProcessControllerT::werkNavigatieBij()
{
    if (WizardControllerT *wizard = FindWizardController())
        if (WizardViewT *view = wizard->View())
            view->SetNavigation(CanNavigate(waBack), CanNavigate(waForward), false);
}

void AddBesparenStap(HuidigeSituatieProcessControllerT &aSituatie)
{
    auto proces = std::make_unique<BesparenProcessControllerT>();
    proces->Plaats(BesparenSlotT::Zonnecellen, std::make_unique<ZonnecellenPageControllerT>());
    proces->Plaats(BesparenSlotT::RapportHuis, std::make_unique<BespaarRapportHuisPageControllerT>());
    proces->Plaats(BesparenSlotT::RapportWoonVerz, std::make_unique<BespaarRapportWoonVerzekeringPageControllerT>());
    proces->Plaats(BesparenSlotT::RapportAuto, std::make_unique<BespaarRapportAutoPageControllerT>());
    proces->Plaats(BesparenSlotT::RapportMotor, std::make_unique<BespaarRapportMotorPageControllerT>());
    proces->Plaats(BesparenSlotT::RapportTriplePlay, std::make_unique<BespaarRapportTriplePlayPageControllerT>());
    proces->Plaats(BesparenSlotT::RapportAanmaken, std::make_unique<BespaarRapportAanmakenPageControllerT>());
    proces->Plaats(BesparenSlotT::Bankpakket, std::make_unique<BankpakketPageControllerT>());
    proces->Plaats(BesparenSlotT::BankpakketZakelijk, std::make_unique<BankpakketZakelijkPageControllerT>());
    aSituatie.AddTab(tabBesparen, std::move(proces));
}
