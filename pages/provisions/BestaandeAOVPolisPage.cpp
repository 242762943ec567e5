#include "pages/provisions/BestaandeAOVPolisPage.h"

#include "core/base/Clock.h"
#include "model/ModelAOV.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/provisions/PolisKeuzes.h"
#include "ui/adapters/AdapterValueTransfer.h"

namespace {

bool bevat(std::initializer_list<int> someWaarden, int aWaarde)
{
    for (int waarde : someWaarden)
        if (waarde == aWaarde)
            return true;
    return false;
}

// The covers with unemployment (WW) in them.
bool metWW(int aDekking)
{
    return bevat({1, 3, 5, 8}, aDekking);
}

} // namespace

const QString BestaandeAOVPolisPageControllerT::kTitel =
    QStringLiteral("Voer hier de bestaande woonlasten- of AO verzekering in");
const QString BestaandeAOVPolisPageControllerT::kNegatief =
    QStringLiteral("Het veld waar de cursor zich in bevindt, mag niet negatief zijn.");
const QString BestaandeAOVPolisPageControllerT::kZelfstandigeWW =
    QStringLiteral("Een zelfstandige kan niet worden verzekerd tegen WW");
const QString BestaandeAOVPolisPageControllerT::kEigenRisicoTeLang =
    QStringLiteral("De looptijd van de verzekering moet groter zijn dan de eigenrisicoduur.");

BestaandeAOVPolisPageControllerT::BestaandeAOVPolisPageControllerT(int anIndex)
    : BestaandePolisBasePageT(BestaandePolisSoortT::AOV, anIndex)
{
}

BestaandeAOVPolisPageControllerT::~BestaandeAOVPolisPageControllerT() = default;

std::unique_ptr<WizardPageViewT> BestaandeAOVPolisPageControllerT::CreateView()
{
    auto plane = std::make_unique<BestaandeAOVPolisViewPlaneT>();
    VulMaatschappijen(*plane->maatschappij);
    plane->termijn->setAllowedValues(PremieTermijnen());
    return std::make_unique<WizardPageViewT>(std::move(plane));
}

void BestaandeAOVPolisPageControllerT::SetProcesData(const BestaandePolisDataT &aData)
{
    fData = aData;
    SetData(aData.voorzieningen, aData.huidigeSituatie, aData.tweedeHypotheekOfVerhogen);
}

void BestaandeAOVPolisPageControllerT::SetData(AnalyseBestaandeVoorzieningenFieldT *aVoorzieningen,
                                               HuidigeSituatieDataT *aHuidigeSituatie,
                                               bool aTweedeHypotheekOfVerhogen)
{
    fData.voorzieningen = aVoorzieningen;
    fData.huidigeSituatie = aHuidigeSituatie;
    fData.tweedeHypotheekOfVerhogen = aTweedeHypotheekOfVerhogen;
    fPolis = aVoorzieningen
                 ? &aVoorzieningen->getAnalyseBestaandeVoorzieningen().BestaandeAOVPolissen.getItems(Index())
                 : nullptr;
    BestaandeAOVPolisViewPlaneT &p = Plane();
    TransferData(true);
    const bool partner = aHuidigeSituatie && aHuidigeSituatie->heeftPartner();
    BeperkEigenaar(*p.verzekerde, partner, ValueSetT{polis_keuze::kClient, polis_keuze::kPartner, polis_keuze::kBeiden}, true);

    fClientZelfstandig = false;
    fPartnerZelfstandig = false;
    p.zelfstandige->SetVisible(false);
    if (!aHuidigeSituatie)
        return;
    const AnalyseInkomenFieldT &inkomen = aHuidigeSituatie->InkomenGegevens;
    if (inkomen.getSpecInkomenClient().InkomenZelfstandige.getValue()) {
        p.zelfstandige->SetVisible(true);
        fClientZelfstandig = true;
    }
    if (partner && inkomen.getSpecInkomenPartner().InkomenZelfstandige.getValue()) {
        p.zelfstandige->SetVisible(true);
        fPartnerZelfstandig = true;
    }
}

void BestaandeAOVPolisPageControllerT::TransferData(bool aLaden)
{
    if (!fPolis)
        return;
    BestaandeAOVPolisViewPlaneT &p = Plane();
    AOVDataT &polis = *fPolis;
    if (!aLaden) {
        if (!p.zelfstandige->IsEmpty() && p.zelfstandige->GetValue())
            p.verzekerdWW->SetValue(0);
        if (!p.zelfstandige->GetVisible())
            p.zelfstandige->SetValue(false);
    }

    const auto richting = aLaden ? TransferDirectionT::FieldToControl : TransferDirectionT::ControlToField;
    // Where a control has two fields a store fills both and a load shows
    // the second.
    auto zet = [richting, aLaden](SimpleDataControlAdapterT *anAdapter, DataSimpleFieldT &aVeld,
                                  DataSimpleFieldT *aTweede = nullptr) {
        if (aLaden && aTweede) {
            TransferAdapterValue(*anAdapter, *aTweede, richting);
            return;
        }
        TransferAdapterValue(*anAdapter, aVeld, richting);
        if (!aLaden && aTweede)
            aTweede->assign(aVeld);
    };
    zet(p.verzekerde, polis.BestaandEigenaar, &polis.Verzekerden);
    polis.MetPartner.setValue(polis.BestaandEigenaar.getValue() == polis_keuze::kBeiden &&
                              !polis.BestaandEigenaar.isNull());
    zet(p.maatschappij, polis.BestaandMaatschappij);
    zet(p.productnaam, polis.BestaandProduct);
    zet(p.polisnummer, polis.BestaandPolisnr);
    zet(p.dekking, polis.Dekking);
    zet(p.premieWWEA, polis.BestaandPremie);
    // A dossier stored with the partner's amount in the partner's own field
    // shows that amount for a policy of the partner, and a store keeps both
    // fields equal, so the amount the adviser sees is the one that pays.
    const bool oudPartnerBedrag = polis.BestaandVerzekerdBedragPartner.getValue() > 0.0 &&
                                  (polis.Verzekerden.getValue() == polis_keuze::kPartner ||
                                   polis.BestaandVerzekerdBedragClient.getValue() <= 0.0);
    zet(p.verzekerdAO, polis.BestaandVerzekerdBedragClient,
        oudPartnerBedrag ? &polis.BestaandVerzekerdBedragPartner : nullptr);
    zet(p.verzekerdWW, polis.VerzekerdBedragWW);
    zet(p.premieAO, polis.Premie);
    zet(p.uitkeringsduurWW, polis.BestaandUitkeringduurWWClient);
    zet(p.uitkeringsduurAO, polis.UitkeringsduurAO);
    zet(p.termijn, polis.PremieTermijn);
    zet(p.ingangsdatum, polis.BestaandBegindatum);
    zet(p.looptijd, polis.BestaandLooptijd, &polis.Contractduur);
    zet(p.looptijdPremie, polis.BestaandLooptijdPremie, &polis.LooptijdPremie);
    zet(p.looptijdMnd, polis.BestaandLooptijdInMnd);
    zet(p.looptijdPremieMnd, polis.BestaandLooptijdPremieInMnd);
    zet(p.eigenRisico, polis.EigenRisicoDuur);
    zet(p.zelfstandige, polis.PolisZelfstandige);
    zet(p.aoAftrekken, polis.AOaftrekken);
    if (!aLaden) {
        polis.CombinatieBetaling.setValue(false);
        polis.ContractduurWW.setValue(0);
        polis.VerzekerdKapitaalEA.setValue(0.0);
        polis.ContractduurEA.setValue(0);
        if (metWW(polis.Dekking.getValue()) && !polis.Dekking.isNull())
            polis.ContractduurWW.assign(polis.BestaandLooptijd);
    }
}

// --- activation and changes --------------------------------------------------------------

void BestaandeAOVPolisPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    BestaandeAOVPolisViewPlaneT &p = Plane();
    Verplicht({p.verzekerde, p.maatschappij, p.productnaam, p.polisnummer, p.dekking, p.premieWWEA,
               p.verzekerdAO, p.uitkeringsduurWW, p.uitkeringsduurAO, p.termijn, p.ingangsdatum,
               p.looptijd, p.looptijdPremie, p.eigenRisico});
    p.looptijdMnd->SetVisible(true);
    p.looptijdPremieMnd->SetVisible(true);
    p.TitleCaption->SetCaption(kTitel);
    eigenaar();
    // A stored self-employed policy shows no WW fields from the start.
    zelfstandige();
    termijn();
    SetModified(false);
}

void BestaandeAOVPolisPageControllerT::eigenaar()
{
    BestaandeAOVPolisViewPlaneT &p = Plane();
    for (ControlAdapterT *veld : std::initializer_list<ControlAdapterT *>{
             p.verzekerdAO, p.verzekerdWW, p.uitkeringsduurWW, p.uitkeringsduurAO})
        veld->SetEnabled(true);
    dekking();
    bool toegestaan = false;
    switch (Keuze(*p.verzekerde)) {
    case polis_keuze::kClient:
        toegestaan = fClientZelfstandig;
        break;
    case polis_keuze::kPartner:
        toegestaan = fPartnerZelfstandig;
        break;
    case polis_keuze::kBeiden:
        toegestaan = fClientZelfstandig || fPartnerZelfstandig;
        break;
    default:
        break;
    }
    p.zelfstandige->SetEnabled(toegestaan);
    if (!toegestaan)
        p.zelfstandige->SetValue(false);
}

void BestaandeAOVPolisPageControllerT::zelfstandige()
{
    BestaandeAOVPolisViewPlaneT &p = Plane();
    const bool zelfstandig = !p.zelfstandige->IsEmpty() && p.zelfstandige->GetValue();
    p.uitkeringsduurWW->SetVisible(!zelfstandig);
    p.verzekerdWW->SetVisible(!zelfstandig);
}

void BestaandeAOVPolisPageControllerT::dekking()
{
    BestaandeAOVPolisViewPlaneT &p = Plane();
    for (ControlAdapterT *veld : std::initializer_list<ControlAdapterT *>{
             p.uitkeringsduurAO, p.premieAO, p.eigenRisico, p.premieWWEA, p.uitkeringsduurWW,
             p.verzekerdWW})
        Verplicht(veld, false);
    const int vorm = Keuze(*p.dekking);
    if (vorm >= 0 && vorm <= 3)
        for (ControlAdapterT *veld :
             std::initializer_list<ControlAdapterT *>{p.uitkeringsduurAO, p.premieAO, p.eigenRisico})
            Verplicht(veld);
    if (metWW(vorm)) {
        Verplicht(p.uitkeringsduurWW);
        Verplicht(p.verzekerdWW);
    }
    if ((vorm >= 1 && vorm <= 5) || vorm == 8)
        Verplicht(p.premieWWEA);
}

void BestaandeAOVPolisPageControllerT::termijn()
{
    BestaandeAOVPolisViewPlaneT &p = Plane();
    const int term = Keuze(*p.termijn);
    if (term <= 0) {
        // No term: no premium and no premium duration.
        for (FloatControlAdapterT *premie : {p.premieWWEA, p.premieAO}) {
            premie->SetValue(0);
            premie->SetEnabled(false);
            premie->SetReadOnly(true);
        }
        for (IntegerControlAdapterT *duur : {p.looptijdPremie, p.looptijdPremieMnd}) {
            duur->Clear();
            duur->SetEnabled(false);
            duur->SetReadOnly(true);
        }
    } else if (term == polis_keuze::kPremievrij) {
        for (FloatControlAdapterT *premie : {p.premieWWEA, p.premieAO}) {
            Verplicht(premie, false);
            premie->SetEnabled(false);
            premie->SetValue(0);
        }
    } else {
        for (SimpleDataControlAdapterT *veld : std::initializer_list<SimpleDataControlAdapterT *>{
                 p.premieWWEA, p.premieAO, p.looptijdPremie, p.looptijdPremieMnd}) {
            veld->SetEnabled(true);
            veld->SetReadOnly(false);
        }
        Verplicht(p.looptijdPremie);
    }
    dekking();
}

void BestaandeAOVPolisPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    WizardPageControllerT::Changed(anAdapter);
    BestaandeAOVPolisViewPlaneT &p = Plane();
    if (anAdapter == p.verzekerde)
        eigenaar();
    else if (anAdapter == p.zelfstandige)
        zelfstandige();
    else if (anAdapter == p.dekking)
        dekking();
    else if (anAdapter == p.termijn)
        termijn();
}

// --- validation -----------------------------------------------------------------------------

bool BestaandeAOVPolisPageControllerT::checkVerplichtEnNietNegatief()
{
    ViewPlaneT &plane = GetView().Plane();
    for (int i = 0; i < plane.getControlCount(); ++i) {
        ControlAdapterT *adapter = plane.getControls(i);
        auto *veld = dynamic_cast<SimpleDataControlAdapterT *>(adapter);
        if (!veld || !adapter->IsHighlighted() || !adapter->GetEnabled() || !adapter->GetVisible())
            continue;
        if (veld->IsEmpty())
            return CheckVerplichteVelden();
        const auto *getal = dynamic_cast<const IntegerControlAdapterT *>(adapter);
        const auto *bedrag = dynamic_cast<const FloatControlAdapterT *>(adapter);
        if ((getal && getal->GetValue() < 0) || (bedrag && bedrag->GetValue() < 0)) {
            ShowError(kNegatief, veld);
            return false;
        }
    }
    return true;
}

bool BestaandeAOVPolisPageControllerT::Validate()
{
    BestaandeAOVPolisViewPlaneT &p = Plane();
    bool geldig = WizardPageControllerT::Validate();
    geldig = CheckIngang(geldig, *p.ingangsdatum, Waarde(*p.looptijd), Waarde(*p.looptijdMnd));
    if (geldig && !checkVerplichtEnNietNegatief())
        return false;
    const bool zelfstandig = p.zelfstandige->GetVisible() && !p.zelfstandige->IsEmpty() &&
                             p.zelfstandige->GetValue();
    if (zelfstandig && bevat({1, 3, 5, 7, 8}, Keuze(*p.dekking))) {
        ShowError(kZelfstandigeWW, p.dekking);
        return false;
    }
    geldig = CheckPremieLooptijd(geldig, *p.looptijd, *p.looptijdMnd, *p.looptijdPremie, *p.looptijdPremieMnd);
    if (geldig && p.eigenRisico->GetEnabled() && !p.eigenRisico->IsEmpty() &&
        p.eigenRisico->GetValue() >= Waarde(*p.looptijd) * 12) {
        ShowError(kEigenRisicoTeLang, p.looptijd);
        geldig = false;
    }
    return CheckMaanden(geldig, *p.looptijdMnd, *p.looptijdPremieMnd);
}
