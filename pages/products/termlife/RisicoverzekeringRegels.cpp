// The change rules of page RV.1: what follows when the adviser changes a
// control, in the page's fixed order, and what follows when a control is
// left.

#include "pages/products/termlife/RisicoverzekeringPage.h"

#include "model/ModelRisicoVerzekering.h"
#include "products/contract/VerzekeringBlackbox.h"

namespace {

bool isModuleCode(const QString &aCode, std::initializer_list<const char *> someCodes)
{
    for (const char *c : someCodes)
        if (aCode == QLatin1String(c))
            return true;
    return false;
}

constexpr int kTermijnEenmalig = 0;
constexpr int kGeenPVI = 0;
const QString kGelijkblijvend = QStringLiteral("Gelijkblijvend");

// Which amount fields an input kind asks for.
struct InvoerSoortT
{
    bool percentage, bedrag, daaltNaar, annuitair;
};

InvoerSoortT invoerVelden(int aSoort)
{
    switch (aSoort) {
    case 1:
        return {true, false, false, false};
    case 2:
        return {false, true, false, false};
    case 3:
        return {false, true, true, false};
    case 4:
        return {false, true, false, true};
    case 5:
        return {false, true, true, true};
    default:
        return {false, false, false, false};
    }
}

void zetVeldAan(FloatControlAdapterT &aVeld, bool aAan)
{
    aVeld.SetEnabled(aAan);
    if (!aAan)
        aVeld.Clear();
}

} // namespace

RisicoverzekeringPageControllerT::DekkingT &RisicoverzekeringPageControllerT::ander(const DekkingT &aDekking)
{
    return &aDekking == &Plane().Client ? Plane().Partner : Plane().Client;
}

bool RisicoverzekeringPageControllerT::isDekking(ControlAdapterT *anAdapter, const DekkingT &aDekking) const
{
    return anAdapter == aDekking.cmbxDekkingsmethode;
}

void RisicoverzekeringPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::Changed(anAdapter);
    if (!fModule || !fPolis)
        return;
    RisicoverzekeringViewPlaneT &p = Plane();
    // 1. and 3.
    for (DekkingT *d : {&p.Client, &p.Partner})
        if (isDekking(anAdapter, *d) && d->cmbxDekkingsmethode->GetEnabled())
            dekkingRegel(*d);
    // 2.
    if (anAdapter == p.chkVariabelePremie)
        variabelePremieRegel();
    for (DekkingT *d : {&p.Client, &p.Partner})
        if (isDekking(anAdapter, *d))
            gelijkeDekking(*d);
    // 4. to 6.
    for (DekkingT *d : {&p.Client, &p.Partner}) {
        if (anAdapter == d->edtBedrag)
            gelijkBedrag(*d);
        if (anAdapter == d->cmbxPVI)
            gelijkePVI(*d);
        if (anAdapter == d->chckbxPremievrijstellingAO && d->chckbxPremievrijstellingAO->GetEnabled())
            vrijstellingRegel(*d);
    }
    // 7. to 9.
    premieduurAlleenLezen();
    legalGeneralRegel(anAdapter);
    vrijstellingPerProduct(anAdapter);
    // 10.
    nietVerzekerdeNul();
    // 11.
    hdnRegel(anAdapter);
    // 12.
    if (anAdapter == p.edtLooptijdInJaren || anAdapter == p.edtLooptijdInMnd)
        looptijdRegel();
}

void RisicoverzekeringPageControllerT::dekkingRegel(DekkingT &aDekking)
{
    if (!fModule || !aDekking.cmbxDekkingsmethode->GetEnabled())
        return;
    RisicoverzekeringViewPlaneT &p = Plane();
    const QString methode = aDekking.cmbxDekkingsmethode->GetText();
    const InvoerSoortT v = invoerVelden(invoerSoort(methode));
    zetVeldAan(*aDekking.edtPercentage, v.percentage);
    zetVeldAan(*aDekking.edtBedrag, v.bedrag);
    zetVeldAan(*aDekking.edtBedragDaaltNaar, v.daaltNaar);
    zetVeldAan(*aDekking.edtAnnuitairPercentage, v.annuitair);
    const int index = aDekking.cmbxDekkingsmethode->GetItemIndex();
    const bool geheel = (moduleCode() == QLatin1String("TAFACEORV") && index == 1)
        || (moduleCode() == QLatin1String("TAFOVR") && index == 2);
    p.ZetDecimalen(aDekking, geheel ? 0 : 2);
    if (moduleCode() == QLatin1String("DLORVWS"))
        zetPremieduur(risico_premieduur::DeltaLloydBand(looptijd(), dekkingtype(p.Client.cmbxDekkingsmethode->GetText())));
}

void RisicoverzekeringPageControllerT::variabelePremieRegel()
{
    RisicoverzekeringViewPlaneT &p = Plane();
    p.btnPremieVerloop->SetVisible(p.chkVariabelePremie->GetValue() && fVariabelePremieMogelijk);
    p.btnPremieVerloop->SetEnabled(!fJaarpremies.isEmpty());
}

void RisicoverzekeringPageControllerT::gelijkeDekking(DekkingT &aDekking)
{
    if (fSpiegelt)
        return;
    const QString methode = aDekking.cmbxDekkingsmethode->GetText();
    DekkingT &andere = ander(aDekking);
    if (fModule->DekkingsMethodenGelijk(methode) && andere.cmbxDekkingsmethode->GetText() != methode) {
        fSpiegelt = true;
        andere.cmbxDekkingsmethode->SetText(methode);
        Changed(andere.cmbxDekkingsmethode);
        fSpiegelt = false;
    }
    if (&aDekking == &Plane().Client && moduleCode() == QLatin1String("FORV"))
        looptijdRegel();
}

void RisicoverzekeringPageControllerT::gelijkBedrag(DekkingT &aDekking)
{
    if (fSpiegelt || fVerzekerden == 1 || aDekking.edtBedrag->GetValue() < 0)
        return;
    if (fModule->VerzekerdeBedragenGelijk(Plane().Client.cmbxDekkingsmethode->GetText()))
        spiegel(*aDekking.edtBedrag, *ander(aDekking).edtBedrag);
}

void RisicoverzekeringPageControllerT::gelijkePVI(DekkingT &aDekking)
{
    if (fSpiegelt || !fModule->PVIdekkingenGelijk(aDekking.cmbxDekkingsmethode->GetText()))
        return;
    DekkingT &andere = ander(aDekking);
    if (&aDekking == &Plane().Client
        && (!andere.cmbxPVI->GetEnabled() || andere.cmbxPVI->IsEmpty() || andere.cmbxPVI->GetValue() == kGeenPVI))
        return;
    fSpiegelt = true;
    andere.cmbxPVI->SetValue(aDekking.cmbxPVI->GetValue());
    Changed(andere.cmbxPVI);
    fSpiegelt = false;
}

void RisicoverzekeringPageControllerT::vrijstellingRegel(DekkingT &aDekking)
{
    const bool aan = aDekking.chckbxPremievrijstellingAO->GetValue();
    aDekking.cmbxBeroepsklasse->SetEnabled(aan);
    if (aan && aDekking.cmbxBeroepsklasse->IsEmpty())
        aDekking.cmbxBeroepsklasse->SelectFirst();
}

void RisicoverzekeringPageControllerT::premieduurAlleenLezen()
{
    RisicoverzekeringViewPlaneT &p = Plane();
    const QString code = moduleCode();
    if (!isModuleCode(code, {"CHRP", "DBVRV", "ULRV", "CARDIFR"}))
        return;
    p.edtLooptijdPremieInJaren->SetReadOnly(true);
    p.edtLooptijdPremieInMnd->SetReadOnly(true);
    if (code != QLatin1String("CARDIFR"))
        return;
    for (DekkingT *d : {&p.Client, &p.Partner}) {
        d->chckbxPremievrijstellingAO->SetValue(false);
        d->chckbxPremievrijstellingAO->SetEnabled(false);
        d->cmbxBeroepsklasse->SetEnabled(false);
    }
}

void RisicoverzekeringPageControllerT::legalGeneralRegel(ControlAdapterT *anAdapter)
{
    if (moduleCode() != QLatin1String("LGORV"))
        return;
    RisicoverzekeringViewPlaneT &p = Plane();
    for (DekkingT *d : {&p.Client, &p.Partner}) {
        d->chckbxPremievrijstellingAO->SetVisible(false);
        d->cmbxPVI->SetVisible(true);
        d->chckbxPremievrijstellingAO->SetValue(!d->cmbxPVI->IsEmpty() && d->cmbxPVI->GetValue() != kGeenPVI);
    }
    p.Partner.cmbxPVI->SetEnabled(partnerVerzekerd());
    if (anAdapter != p.Client.cmbxDekkingsmethode)
        return;
    const bool gelijkblijvend = p.Client.cmbxDekkingsmethode->GetText() == kGelijkblijvend;
    p.edtLooptijdPremieInJaren->SetEnabled(gelijkblijvend);
    p.edtLooptijdPremieInMnd->SetEnabled(gelijkblijvend);
    if (!gelijkblijvend)
        zetPremieduur(risico_premieduur::LegalGeneralVerkort(looptijd()));
}

void RisicoverzekeringPageControllerT::vrijstellingPerProduct(ControlAdapterT *anAdapter)
{
    RisicoverzekeringViewPlaneT &p = Plane();
    const QString code = moduleCode();
    DekkingT &c = p.Client;
    DekkingT &pa = p.Partner;
    if (isModuleCode(code, {"TAFOVR", "KBORV", "KBORVXPV"})) {
        c.chckbxPremievrijstellingAO->SetEnabled(clientVerzekerd());
        pa.chckbxPremievrijstellingAO->SetEnabled(partnerVerzekerd());
        if (!fSpiegelt && (anAdapter == c.chckbxPremievrijstellingAO || anAdapter == pa.chckbxPremievrijstellingAO)) {
            BooleanControlAdapterT *van = static_cast<BooleanControlAdapterT *>(anAdapter);
            (van == c.chckbxPremievrijstellingAO ? pa : c).chckbxPremievrijstellingAO->SetValue(van->GetValue());
        }
        c.cmbxBeroepsklasse->SetEnabled(false);
        pa.cmbxBeroepsklasse->SetEnabled(false);
        if (code == QLatin1String("TAFOVR"))
            tafRegels(anAdapter);
        return;
    }
    switch (fModule->info().PremievrijstellingKeuze) {
    case 0:
        for (DekkingT *d : {&c, &pa}) {
            d->chckbxPremievrijstellingAO->SetEnabled(false);
            d->cmbxBeroepsklasse->SetEnabled(false);
        }
        break;
    case 1:
        // One insured only: ticking one box unticks the other.
        if (anAdapter == c.chckbxPremievrijstellingAO && c.chckbxPremievrijstellingAO->GetValue() && fVerzekerden != 1)
            pa.chckbxPremievrijstellingAO->SetValue(false);
        if (anAdapter == pa.chckbxPremievrijstellingAO && pa.chckbxPremievrijstellingAO->GetValue() && fVerzekerden != 0)
            c.chckbxPremievrijstellingAO->SetValue(false);
        break;
    default:
        break;
    }
}

void RisicoverzekeringPageControllerT::tafRegels(ControlAdapterT *anAdapter)
{
    RisicoverzekeringViewPlaneT &p = Plane();
    for (DekkingT *d : {&p.Client, &p.Partner}) {
        const int index = d->cmbxDekkingsmethode->GetItemIndex();
        const QString daalt = index == 3 ? QStringLiteral("Bedrag stijgt naar")
                                         : QStringLiteral("Bedrag daalt naar");
        if (CaptionControlAdapterT *label = d->edtBedragDaaltNaar->CaptionAdapter())
            label->SetCaption(d == &p.Partner ? daalt : daalt + QLatin1Char(':'));
        if (CaptionControlAdapterT *label = d->edtAnnuitairPercentage->CaptionAdapter())
            label->SetCaption(index == 4 ? QStringLiteral("Annuïtair stijgend:") : QStringLiteral("Annuïtair dalend:"));
    }
    if (anAdapter == p.Client.edtBedragDaaltNaar)
        spiegel(*p.Client.edtBedragDaaltNaar, *p.Partner.edtBedragDaaltNaar);
    if (anAdapter == p.Partner.edtBedragDaaltNaar)
        spiegel(*p.Partner.edtBedragDaaltNaar, *p.Client.edtBedragDaaltNaar);
    if (anAdapter == p.cmbxPremieTermijn) {
        vulDekkingen(!p.cmbxPremieTermijn->IsEmpty() && p.cmbxPremieTermijn->GetValue() == kTermijnEenmalig);
        for (DekkingT *d : {&p.Client, &p.Partner})
            if (d->cmbxDekkingsmethode->IsEmpty() && d->cmbxDekkingsmethode->GetItemCount() > 0) {
                d->cmbxDekkingsmethode->SetItemIndex(0);
                dekkingRegel(*d);
            }
    }
    if (anAdapter == p.Client.chckbxPremievrijstellingAO)
        fModule->set(&VerzekeringBlackboxT::InvoerT::invoerPremievrijstellingAOClient,
                     p.Client.chckbxPremievrijstellingAO->GetValue());
}

void RisicoverzekeringPageControllerT::nietVerzekerdeNul()
{
    if (fVerzekerden != 0 && fVerzekerden != 1)
        return;
    DekkingT &d = fVerzekerden == 0 ? Plane().Partner : Plane().Client;
    d.edtBedrag->SetValue(0);
    d.edtBedragDaaltNaar->SetValue(0);
    d.edtAnnuitairPercentage->SetValue(0);
}

void RisicoverzekeringPageControllerT::hdnRegel(ControlAdapterT *anAdapter)
{
    RisicoverzekeringViewPlaneT &p = Plane();
    if (anAdapter != p.cmbHDNRisicoAanvraag && anAdapter != p.chkbxHDNLXExtranetMijnREAAL)
        return;
    const bool ja = !p.cmbHDNRisicoAanvraag->IsEmpty() && p.cmbHDNRisicoAanvraag->GetValue() == 1;
    const bool extranet = ja && p.chkbxHDNLXExtranetMijnREAAL->GetVisible();
    p.chkbxHDNLXExtranetMijnREAAL->SetValue(extranet);
    p.chkbxHDNLXExtranetMijnREAAL->SetEnabled(extranet);
}

void RisicoverzekeringPageControllerT::looptijdRegel()
{
    RisicoverzekeringViewPlaneT &p = Plane();
    if (p.edtLooptijdPremieInJaren->IsEmpty())
        zetPremieduur(looptijd());
    if (eigenPremieduur())
        return;
    const QString code = moduleCode();
    if (code == QLatin1String("ARLORV"))
        return;
    zetPremieduur(looptijd());
    const int type = dekkingtype(p.Client.cmbxDekkingsmethode->GetText());
    if (code == QLatin1String("DLORVWS"))
        zetPremieduur(risico_premieduur::DeltaLloydBand(looptijd(), type));
    if (code == QLatin1String("FORV") && (type == 1 || type == 2))
        zetPremieduur({risico_premieduur::AsrPremieJaren(looptijd()), premieduur().maanden});
}

void RisicoverzekeringPageControllerT::spiegel(FloatControlAdapterT &aVan, FloatControlAdapterT &aNaar)
{
    if (fSpiegelt)
        return;
    fSpiegelt = true;
    aNaar.SetValue(aVan.GetValue());
    Changed(&aNaar);
    fSpiegelt = false;
}

void RisicoverzekeringPageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::ControlExit(anAdapter);
    if (!fModule)
        return;
    RisicoverzekeringViewPlaneT &p = Plane();
    hdnRegel(anAdapter);
    for (DekkingT *d : {&p.Client, &p.Partner})
        if (anAdapter == d->edtAnnuitairPercentage && fVerzekerden == 2 && d->edtAnnuitairPercentage->GetValue() >= 0
            && fModule->AnnuitairePercentagesGelijk(p.Client.cmbxDekkingsmethode->GetText()))
            spiegel(*d->edtAnnuitairPercentage, *ander(*d).edtAnnuitairPercentage);
}
