// The change rules of page NV.2: what a changed cover method, amount,
// percentage, waiver or smoking behaviour does to the other controls.

#include "pages/products/mixed/GemVerzRisico.h"

#include "model/ModelGemengdeVerzekering.h"
#include "products/constants/Constanten.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "ui/controls/TarvoShowMessage.h"

namespace {

constexpr int kRegelRoker = 4;
constexpr int kRegelGestopt = 6;
constexpr int kRegelPremierestitutie = 4;
constexpr int kRegelPolissplitsing = 5;

// Shown or hidden; enabled only when shown and allowed.
void regelZet(ControlAdapterT &anAdapter, bool aGetoond, bool anActief)
{
    anAdapter.SetVisible(aGetoond);
    anAdapter.SetEnabled(aGetoond && anActief);
}

} // namespace

void GemVerzRisicoPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::Changed(anAdapter);
    if (!fModule || !fPolis)
        return;
    GemVerzRisicoViewT &p = Plane();
    // 1.
    nietVerzekerdeNul();
    differentiatieRegel();
    for (DekkingT *d : {&p.Client, &p.Partner}) {
        // 2.
        if (anAdapter == d->cmbxRookGedrag)
            rookRegel(*d);
        // 7.
        if (anAdapter == d->edtBedrag)
            bedragRegel(*d);
        // 10.
        if (anAdapter == d->edtPercentage)
            percentageRegel(*d);
    }
    if (anAdapter == p.Client.cmbxDekkingsmethode) {
        // 3. and 4.
        aegonPremierestitutie();
        polissplitsingRegel();
    }
    // 5.
    falconRegel(anAdapter);
    // 6.
    if (anAdapter == p.Client.cmbxDekkingsmethode)
        methodeRegel(p.Client);
    else if (anAdapter == p.Partner.cmbxDekkingsmethode && verzekerden() != 0)
        methodeRegel(p.Partner);
    // 8.
    if (anAdapter == p.Client.edtBedrag || anAdapter == p.Partner.edtBedrag)
        dlhsvRegel();
    // 9.
    vrijstellingRegel(anAdapter);
}

void GemVerzRisicoPageControllerT::nietVerzekerdeNul()
{
    GemVerzRisicoViewT &p = Plane();
    DekkingT *niet = verzekerden() == 0 ? &p.Partner : verzekerden() == 1 ? &p.Client : nullptr;
    if (!niet)
        return;
    for (FloatControlAdapterT *a : {niet->edtBedrag, niet->edtDaaltNaar, niet->edtPercentage})
        a->SetValue(0);
}

void GemVerzRisicoPageControllerT::differentiatieRegel()
{
    GemVerzRisicoViewT &p = Plane();
    p.setClientDifferentiatieEnabled(p.Client.gbBMI->GetVisible() && clientVerzekerd());
    p.setPartnerDifferentiatieEnabled(p.Partner.gbBMI->GetVisible() && partnerVerzekerd());
}

void GemVerzRisicoPageControllerT::rookRegel(DekkingT &aDekking)
{
    const bool lijst = aDekking.cmbxRookGedrag->GetEnabled();
    const int gedrag = aDekking.cmbxRookGedrag->IsEmpty() ? 0 : aDekking.cmbxRookGedrag->GetValue();
    if (gedrag == kRegelRoker) {
        regelZet(*aDekking.edtRookAantal, true, lijst);
        aDekking.clndrRookStop->SetVisible(false);
    } else if (gedrag == kRegelGestopt) {
        regelZet(*aDekking.clndrRookStop, true, lijst);
        aDekking.edtRookAantal->SetVisible(false);
    } else {
        regelZet(*aDekking.edtRookAantal, false, false);
        regelZet(*aDekking.clndrRookStop, false, false);
    }
}

void GemVerzRisicoPageControllerT::aegonPremierestitutie()
{
    GemVerzRisicoViewT &p = Plane();
    if (!isCode({"AEGLLW"}) || dekkingType(p.Client) != kRegelPremierestitutie)
        return;
    DekkingT &partner = p.Partner;
    partner.cmbxDekkingsmethode->SetItemIndex(-1);
    partner.chckbxPremievrijstellingAO->SetValue(false);
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{
             partner.cmbxDekkingsmethode, partner.edtBedrag, partner.edtDaaltNaar, partner.edtPercentage,
             partner.chckbxPremievrijstellingAO, partner.chckbxJaarSubstitutie})
        a->SetEnabled(false);
}

void GemVerzRisicoPageControllerT::polissplitsingRegel()
{
    GemVerzRisicoViewT &p = Plane();
    if (!isCode({"AASG", "AAMG", "AASZ"}))
        return;
    if (dekkingType(p.Client) == kRegelPolissplitsing) {
        p.Partner.cmbxDekkingsmethode->SetEnabled(false);
        p.Client.edtBedrag->SetReadOnly(true);
        p.Partner.edtBedrag->SetReadOnly(true);
        p.Partner.edtDaaltNaar->SetEnabled(false);
        p.Partner.edtPercentage->SetEnabled(false);
        p.Partner.chckbxPremievrijstellingAO->SetValue(false);
        if (!(p.Client.edtBedrag->GetValue() > 0) && !fLaden)
            ShowErrorText(kPolissplitsing);
        return;
    }
    p.Partner.cmbxDekkingsmethode->SetEnabled(true);
    p.Client.edtBedrag->SetReadOnly(false);
    p.Partner.edtBedrag->SetReadOnly(false);
}

void GemVerzRisicoPageControllerT::falconRegel(ControlAdapterT *anAdapter)
{
    GemVerzRisicoViewT &p = Plane();
    if (!beidenVerzekerd() || !ConstantenT::IsFalconProduct(code()))
        return;
    DekkingT &client = p.Client;
    DekkingT &partner = p.Partner;
    if (anAdapter == client.cmbxDekkingsmethode) {
        if (dekkingType(client) == kRegelPremierestitutie) {
            partner.cmbxDekkingsmethode->SetText(client.cmbxDekkingsmethode->GetText());
            for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{
                     partner.cmbxDekkingsmethode, partner.edtBedrag, partner.edtDaaltNaar, partner.edtPercentage})
                a->SetEnabled(false);
        } else if (dekkingType(partner) == kRegelPremierestitutie) {
            partner.cmbxDekkingsmethode->SetText(client.cmbxDekkingsmethode->GetText());
            const int type = dekkingType(partner);
            for (ControlAdapterT *a :
                 std::initializer_list<ControlAdapterT *>{partner.cmbxDekkingsmethode, partner.edtBedrag}) {
                a->SetEnabled(true);
                a->SetRequired(true);
            }
            partner.edtDaaltNaar->SetEnabled(type != 0);
            partner.edtDaaltNaar->SetRequired(type != 0);
            partner.edtPercentage->SetEnabled(type == 2);
            partner.edtPercentage->SetRequired(type == 2);
        }
    } else if (anAdapter == partner.cmbxDekkingsmethode && dekkingType(partner) == kRegelPremierestitutie) {
        client.cmbxDekkingsmethode->SetText(partner.cmbxDekkingsmethode->GetText());
        partner.cmbxDekkingsmethode->SetEnabled(false);
        for (ControlAdapterT *a :
             std::initializer_list<ControlAdapterT *>{client.edtBedrag, client.edtDaaltNaar, client.edtPercentage})
            a->SetEnabled(false);
    }
}

void GemVerzRisicoPageControllerT::invoerVolgensDekking(DekkingT &aDekking, bool aMetCombo)
{
    // The inputs the cover asks for; none without a method or for the
    // client while the partner alone is insured.
    bool bedrag = false, daaltNaar = false, percentage = false;
    const bool partner = isPartner(aDekking);
    const bool verzekerd = partner ? true : verzekerden() != 1;
    if (verzekerd && !aDekking.cmbxDekkingsmethode->GetText().isEmpty()) {
        // A partner's method that cannot be chosen follows the client's cover.
        const auto d = aMetCombo ? dekking(aDekking) : dekking(Plane().Client);
        if (d) {
            bedrag = d->bedrag;
            daaltNaar = d->bedragdaaltnaar;
            percentage = d->percentage;
        }
    }
    if (!bedrag)
        aDekking.edtBedrag->SetValue(0);
    if (!daaltNaar)
        aDekking.edtDaaltNaar->SetValue(0);
    if (!percentage)
        aDekking.edtPercentage->SetValue(0);
    if (fBedragenVast) {
        aDekking.edtBedrag->SetReadOnly(true);
        aDekking.edtDaaltNaar->SetEnabled(false);
        aDekking.edtPercentage->SetEnabled(false);
        return;
    }
    for (auto [veld, nodig] : {std::pair{aDekking.edtBedrag, bedrag}, std::pair{aDekking.edtDaaltNaar, daaltNaar},
                               std::pair{aDekking.edtPercentage, percentage}}) {
        veld->SetEnabled(nodig);
        veld->SetRequired(nodig);
    }
}

void GemVerzRisicoPageControllerT::methodeRegel(DekkingT &aDekking)
{
    GemVerzRisicoViewT &p = Plane();
    const bool partner = isPartner(aDekking);
    invoerVolgensDekking(aDekking, !partner || aDekking.cmbxDekkingsmethode->GetEnabled());
    if (partner)
        return;
    const QString methode = aDekking.cmbxDekkingsmethode->GetText();
    if (!methode.isEmpty() && fModule->DekkingsMethodenGelijk(methode)
        && p.Partner.cmbxDekkingsmethode->GetText() != methode) {
        p.Partner.cmbxDekkingsmethode->SetText(methode);
        Changed(p.Partner.cmbxDekkingsmethode);
    }
}

void GemVerzRisicoPageControllerT::bedragRegel(DekkingT &aDekking)
{
    DekkingT &andere = ander(aDekking);
    const bool partner = isPartner(aDekking);
    if (aDekking.edtBedrag->IsEmpty()) {
        if (!partner || partnerVerzekerd())
            andere.edtBedrag->Clear();
        return;
    }
    const double bedrag = aDekking.edtBedrag->GetValue();
    if (bedrag >= 0 && beidenVerzekerd()
        && fModule->VerzekerdeBedragenGelijk(Plane().Client.cmbxDekkingsmethode->GetText())
        && (andere.edtBedrag->IsEmpty() || andere.edtBedrag->GetValue() != bedrag))
        andere.edtBedrag->SetValue(bedrag);
}

void GemVerzRisicoPageControllerT::dlhsvRegel()
{
    GemVerzRisicoViewT &p = Plane();
    if (!isCode({"DLHSV"}) || !beidenVerzekerd())
        return;
    p.Partner.chckbxPolisLooptdoorNaOverlijden->SetEnabled(p.Client.edtBedrag->GetValue()
                                                           > p.Partner.edtBedrag->GetValue());
}

void GemVerzRisicoPageControllerT::vrijstellingRegel(ControlAdapterT *anAdapter)
{
    GemVerzRisicoViewT &p = Plane();
    const int modus = fModule->info().PremievrijstellingKeuze;
    if (modus == 0) {
        for (DekkingT *d : {&p.Client, &p.Partner}) {
            d->chckbxPremievrijstellingAO->SetEnabled(false);
            d->cmbxBeroepsklasse->SetEnabled(false);
        }
        return;
    }
    if (modus == 1 && !fVrijstellingBezig) {
        fVrijstellingBezig = true;
        if (anAdapter == p.Client.chckbxPremievrijstellingAO && verzekerden() != 1
            && p.Client.chckbxPremievrijstellingAO->GetValue())
            p.Partner.chckbxPremievrijstellingAO->SetValue(false);
        else if (anAdapter == p.Partner.chckbxPremievrijstellingAO && partnerVerzekerd()
                 && p.Partner.chckbxPremievrijstellingAO->GetValue())
            p.Client.chckbxPremievrijstellingAO->SetValue(false);
        fVrijstellingBezig = false;
    }
    for (DekkingT *d : {&p.Client, &p.Partner})
        d->cmbxBeroepsklasse->SetEnabled(d->chckbxPremievrijstellingAO->GetValue()
                                         && d->chckbxPremievrijstellingAO->GetEnabled());
}

void GemVerzRisicoPageControllerT::percentageRegel(DekkingT &aDekking)
{
    if (aDekking.edtPercentage->IsEmpty())
        return;
    const double percentage = aDekking.edtPercentage->GetValue();
    DekkingT &andere = ander(aDekking);
    if (percentage >= 0 && verzekerden() != 1
        && fModule->PercentagesGelijk(Plane().Client.cmbxDekkingsmethode->GetText())
        && (andere.edtPercentage->IsEmpty() || andere.edtPercentage->GetValue() != percentage))
        andere.edtPercentage->SetValue(percentage);
}
