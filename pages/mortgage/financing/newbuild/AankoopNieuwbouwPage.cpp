#include "pages/mortgage/financing/newbuild/AankoopNieuwbouwPage.h"

#include "analysis/lenderrules/NHGHaalbaarheid.h"
#include "calculation/engine/FormatBedrag.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelScenarioInstellingen.h"
#include "pages/mortgage/financing/common/AankoopRegels.h"
#include "pages/mortgage/financing/common/KostenTools.h"
#include "pages/mortgage/financing/common/SituatieTeksten.h"
#include "pages/mortgage/financing/common/NHGVeldStatus.h"
#include "pages/mortgage/financing/common/SituatieNormen.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/TarvoShowMessage.h"

#include <algorithm>
#include <cmath>

using namespace aankoop;
using namespace nieuwbouw;
using NieuwbouwPaginaT = AankoopNieuwbouwGegevensPageControllerT;

const QString NieuwbouwPaginaT::kTitel = QStringLiteral("Kosten aankoop nieuwbouw");
const QString NieuwbouwPaginaT::kOmschrijving =
    QStringLiteral("Hier kunt u de kosten voor aankoop van nieuwbouw invullen.");

namespace {

// The amounts of the page's controls on the sheet, by field name. The
// purchase pages share most rows, but each binds its own plane's controls.
const std::vector<BladVeldKoppelT<AankoopNieuwbouwViewPlaneT>> &h3Koppels()
{
    using P = AankoopNieuwbouwViewPlaneT;
    static const std::vector<BladVeldKoppelT<P>> koppels = {
        {kAanneemsom, &P::edtAanneemsom},
        {kMeerwerk, &P::edtMeerwerk},
        {kVolumeMeerwerk, &P::edtVolumeMeerwerk},
        {kExtraBedrag, &P::edtExtraBedrag},
        {kBox3HuidigeHypotheek, &P::edtBox3HuidigeHypotheek},
        {kRestschuld, &P::edtRestschuld},
        {kEigenGeld, &P::edtEigenGeld},
        {kMakelaarscourtage, &P::edtMakelaarscourtage},
        {kNotariskostenLevering, &P::edtNotariskostenLevering},
        {kOverigeAankoopkosten, &P::edtOverigeAankoopkosten},
        {kRenteverlies, &P::edtRenteverlies},
        {kHypothecaireInschrijving, &P::edtHypothecaireinschrijving},
        {kBoeteVerkoop, &P::edtBoeteVerkoop},
        {kVPH2Aflosvrij, &P::edtINGVPH2aflossingsvrij},
        {kVPH2Rendement, &P::edtRendement},
    };
    return koppels;
}

bool h3Koopwoning(const HuidigeSituatieFieldT *aHuidig, bool isClient)
{
    if (!aHuidig || (!isClient && !aHuidig->heeftPartner()))
        return false;
    const HuidigeSituatieDataT &h = aHuidig->getHuidigeSituatie();
    return isClient ? h.telWoningClient() : h.telWoningPartner();
}

// The text of the investment profile's outcome; empty for a profile that
// leaves it as it is.
QString h3ProfielTekst(int aProfiel)
{
    switch (aProfiel) {
    case 5:
        return QStringLiteral("Rendement Groei");
    case 6:
        return QStringLiteral("Groei");
    case 7:
        return QStringLiteral("Vermogens Groei");
    default:
        return {};
    }
}

} // namespace

NieuwbouwPaginaT::AankoopNieuwbouwGegevensPageControllerT(AankoopNieuwbouwDienstenT aDiensten)
    : SituatiePaginaT(kTitel, kOmschrijving, std::move(aDiensten))
{
    fDiensten.vulProgramma(nhgAankoopNieuwbouw);
    if (!fDiensten.toonExecutiewaarden)
        fDiensten.toonExecutiewaarden = [this](const NieuwbouwBedragenT &aBedragen) {
            ToonNieuwbouwExecutiewaarden(aBedragen, &Plane().Form());
        };
}

NieuwbouwPaginaT::~AankoopNieuwbouwGegevensPageControllerT() = default;

std::unique_ptr<WizardPageViewT> NieuwbouwPaginaT::CreateView()
{
    auto view = std::make_unique<WizardPageViewT>(std::make_unique<AankoopNieuwbouwViewPlaneT>());
    auto &p = static_cast<AankoopNieuwbouwViewPlaneT &>(view->Plane());
    koppel(p, h3Koppels());
    auto klik = [this](void (NieuwbouwPaginaT::*aActie)()) {
        return [this, aActie](ControlAdapterT *) { (this->*aActie)(); };
    };
    p.btnSpecEigenInbreng->OnClick = klik(&NieuwbouwPaginaT::SpecificeerEigenInbreng);
    p.btnMakelaarscourtage->OnClick = klik(&NieuwbouwPaginaT::BerekenMakelaarscourtage);
    p.btnNotariskostenHypotheek->OnClick = klik(&NieuwbouwPaginaT::BerekenNotariskostenHypotheek);
    p.btnNotariskostenLevering->OnClick = klik(&NieuwbouwPaginaT::BerekenNotariskostenLevering);
    wijsAfronding(p, situatietekst::kAfrondHelp);
    p.btnNiaNotarisServiceHelp->OnClick = [this](ControlAdapterT *) {
        if (fDiensten.toonNotarisVoorwaarden)
            fDiensten.toonNotarisVoorwaarden();
    };
    p.btnToonEW->OnClick = klik(&NieuwbouwPaginaT::ToonExecutiewaarden);
    p.btnNHGhelp->OnClick = klik(&NieuwbouwPaginaT::ToonNHGMelding);
    p.btnKoopsubsidieInfo->OnClick = klik(&NieuwbouwPaginaT::ToonKoopsubsidieReden);
    wijsSchade(p);
    p.btnClearUitvaart->OnClick = klik(&NieuwbouwPaginaT::WisUitvaartKoopsom);
    // The funeral line never shows on this page.
    p.btnClearUitvaart->SetVisible(false);
    p.lblUitvaartResult->SetVisible(false);
    return view;
}

double NieuwbouwPaginaT::waarde(int anId) const
{
    return fDiensten.waarde(anId);
}

void NieuwbouwPaginaT::zetNul(const QString &aNaam)
{
    fBlad.zetNietStandaard(aNaam, false);
    fBlad.zetStandaard(aNaam, 0);
    fBlad.zet(aNaam, 0.0);
}

void NieuwbouwPaginaT::SetData(NieuwbouwDataT *aNieuwbouw, HuidigeSituatieFieldT *aHuidig,
                               HypotheekBerekeningItemDataT *aBerekening, const ScenarioTotalenT &aTotalen)
{
    neemOver(aHuidig, aBerekening, aTotalen);
    fNieuwbouw = aNieuwbouw;
    fWaardeWoning = aBerekening && aHuidig ? aBerekening->getWaardeWoning(aHuidig->getHuidigeSituatie()) : 0.0;

    rekenMet(std::make_unique<AankoopNieuwbouwBerekeningT>(aNieuwbouw, situatieOmgeving<AankoopOmgevingT>()));
    Plane().grpKoopsubsidie->SetVisible(false);
    laad();
}

void NieuwbouwPaginaT::leesKeuzes()
{
    situatie::LeesAankoopKeuzes(Plane(), fReken->keuzes);
    fReken->maximaalAflossingsvrij = Plane().chkbxING_VPH2_MaxEW->GetValue();
    leesVPH2Looptijd();
}

void NieuwbouwPaginaT::TransferData(bool aLaden)
{
    if (fLaden || !fNieuwbouw || !fReken)
        return;
    beginTransfer();
    AankoopNieuwbouwViewPlaneT &p = Plane();
    NieuwbouwDataT &n = *fNieuwbouw;
    // Without the special tax situation the reserves always follow their
    // defaults.
    const bool vrij = fBerekening && fBerekening->BijzondereFiscaleSituatie.getValue();
    if (aLaden) {
        fReken->Laad(fBlad);
        if (!vrij) {
            fBlad.zetNietStandaard(kEigenWoningReserve, false);
            fBlad.zetNietStandaard(kEigenWoningReservePartner, false);
        }
        if (n.Koopvoorwaarde.isNull())
            p.rdgrpKoopvoorwaarde->Clear();
        else
            p.rdgrpKoopvoorwaarde->SetValue(fReken->keuzes.von ? 1 : 0);
        situatie::ZetAankoopKeuzes(p, fReken->keuzes, n);
        p.chkbxING_VPH2_MaxEW->SetValue(fReken->maximaalAflossingsvrij);
        if (fBerekening) {
            const QString profiel = h3ProfielTekst(fBerekening->BeleggingProfiel.DataEnumerationFieldT::getValue());
            if (!profiel.isEmpty())
                p.edtUitkomstBeleggingsProfiel->SetText(profiel);
        }
        rekenTransfer();
    } else {
        leesKeuzes();
        fReken->Bewaar(fBlad);
        BewaarNaastBlad();
    }
    eindigTransfer();
    if (!aLaden)
        Herbereken();
}

void NieuwbouwPaginaT::BewaarNaastBlad()
{
    if (!fNieuwbouw)
        return;
    NieuwbouwDataT &n = *fNieuwbouw;
    // Without the special tax situation the reserves always follow their
    // defaults.
    if (!(fBerekening && fBerekening->BijzondereFiscaleSituatie.getValue())) {
        n.EigenWoningReserveNotDefault.setValue(false);
        n.EigenWoningReservePartnerNotDefault.setValue(false);
    }
    situatie::BewaarAankoopKeuzes(Plane(), n);
}

void NieuwbouwPaginaT::toonUitkomsten()
{
    AankoopNieuwbouwViewPlaneT &p = Plane();
    zetBladOpControls();
    toonBladBedragen(p.lblInbrengivmAfronding, fBlad.uitkomst(blad::kAankoop));
    p.lblBankgarantieBedrag->SetCaption(FormatBedragKaal(fReken->bankgarantie, true));
    p.lblRenteverliesUitleg->SetCaption(BouwrenteUitleg(fReken->Bouwrente(fBlad)));
    situatie::ToonAankoopExtraLenen(p, *fReken);
}

// --- entering -------------------------------------------------------------------------

void NieuwbouwPaginaT::activeerBeleggen()
{
    AankoopNieuwbouwViewPlaneT &p = Plane();
    const bool beleggen = fBerekening && fBerekening->ExtraLenenVoorBeleggen.getValue();
    p.ToonVPH2(beleggen);
    if (!beleggen)
        return;
    toonBeleggenInvoer();
    leesKeuzes();
    if (fBlad.isLeeg(kVPH2Aflosvrij))
        fReken->MaximaalAflossingsvrij(fBlad);
    if (p.chkbxING_VPH2_MaxEW->GetValue())
        Changed(p.chkbxING_VPH2_MaxEW);
    if (fBlad.isLeeg(kVPH2Rendement))
        FondsGewijzigd();
    p.edtRendement->SetReadOnly(true);
    // The investor mortgage goes without NHG.
    p.chckbxNHG->SetValue(false);
    p.chckbxNHG->SetEnabled(false);
    zetNul(kBorgtochtprovisieNHG);
    p.edtBorgtochtprovisieNHG->SetEnabled(false);
}

void NieuwbouwPaginaT::activeerHuidigeWoning()
{
    AankoopNieuwbouwViewPlaneT &p = Plane();

    // A ported mortgage.
    situatie::ToonMeeverhuisdeHypotheek(
        p, *fReken,
        situatie::MeeverhuisdBedrag(fHuidig, fBerekening, h3Koopwoning(fHuidig, true) || h3Koopwoning(fHuidig, false)));

    // The box-3 part of the present mortgages.
    double box3 = 0;
    for (bool isClient : {true, false})
        if (h3Koopwoning(fHuidig, isClient))
            box3 += std::max(0.0, fHuidig->getHuidigeSituatie().koop(isClient).getTotaalBedragBox3());
    p.edtBox3HuidigeHypotheek->SetEnabled(box3 > 0);
    if (box3 > 0)
        fBlad.zetStandaard(kBox3HuidigeHypotheek, box3);
    else
        zetNul(kBox3HuidigeHypotheek);
}

void NieuwbouwPaginaT::Activate()
{
    PlanePageControllerT::Activate();
    AankoopNieuwbouwViewPlaneT &p = Plane();
    if (!fNieuwbouw || !fReken)
        return;
    HypotheekBerekeningItemDataT *item = fBerekening;
    fNhgReden.clear();
    p.chckbxNHG->SetEnabled(true);

    activeerBeleggen();

    // Starter loan: it asks for NHG.
    const bool starter = fReken->starterslening();
    p.lblstartersleningbedrag->SetVisible(starter);
    if (starter) {
        p.lblstartersleningbedrag->SetCaption(FormatBedragKaal(fReken->startersleningNetto(), true));
        p.chckbxNHG->SetValue(true);
    } else if (item) {
        item->getScenariosVervolg().StartersleningBedrag.setValue(0.0);
        fNieuwbouw->BedragStarterslening.setValue(0.0);
    }

    // Financed advice fee (credit check).
    toonGefinancierdAdvies();

    // A non-conforming dossier goes without NHG.
    if (fHuidig && fHuidig->getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().NonConforming.getValue()) {
        p.chckbxNHG->SetValue(false);
        p.chckbxNHG->SetEnabled(false);
        zetNul(kBorgtochtprovisieNHG);
        p.edtBorgtochtprovisieNHG->SetEnabled(false);
    }

    p.edtVolumeMeerwerk->SetEnabled(true);
    for (FloatControlAdapterT *e : {p.edtAanneemsom, p.edtNotariskostenHypotheek, p.edtBorgtochtprovisieNHG,
                                    p.edtRenteverlies, p.edtHypothecaireinschrijving})
        e->Highlight();
    p.edtBehoefte->SetEnabled(true);
    p.edtBehoefte->SetVisible(true);
    p.chckbxAktesOpEenDag->SetVisible(false);
    p.ToonNotarisService(true);
    toonNotarisServiceNaam();
    const OnderpandItemDataT *pand = fReken->onderpand();
    p.ToonBankgarantie(pand && pand->Bankgarantie.getValue());

    // Obligations paid off through the mortgage; a hidden row holds 0.
    activeerVerplichtingen(0.0);

    // The purchase price starts at the property's value; empty costs are 0
    // and a new page buys "V.O.N.".
    fBlad.zetStandaard(kAanneemsom, fWaardeWoning);
    if (fBlad.isLeeg(kAanneemsom))
        fBlad.zet(kAanneemsom, fWaardeWoning);
    for (const QString &naam :
         {kMeerwerk, kVolumeMeerwerk, kOverigeAankoopkosten, kOverigeFinancieringskosten, kWoonAOVKoopsom, kRenteverlies})
        if (fBlad.isLeeg(naam))
            fBlad.zet(naam, 0.0);
    if (p.rdgrpKoopvoorwaarde->IsEmpty())
        p.rdgrpKoopvoorwaarde->SetValue(1);
    for (FloatControlAdapterT *e : {p.edtAfsluitprovisie, p.edtAfsluitprovisieBedrag, p.edtAdviesvergoedingBox3})
        e->SetReadOnly(true);

    // Own-home reserves.
    const bool vrij = item && item->BijzondereFiscaleSituatie.getValue();
    p.edtWoningReserve->SetReadOnly(!vrij);
    p.edtWoningReservePartner->SetVisible(heeftPartner());
    p.edtWoningReservePartner->SetReadOnly(!vrij);
    p.ZetWoningReserveLabel(heeftPartner() ? QStringLiteral("Eigenwoningreserve cliënt/partner")
                                           : QStringLiteral("Eigenwoningreserve cliënt"));
    if (!heeftPartner())
        zetNul(kEigenWoningReservePartner);

    Changed(p.chckbxNHG);
    Changed(p.edtAanneemsom);
    // The purchase condition's enabling rules hold for a stored page too.
    Changed(p.rdgrpKoopvoorwaarde);

    // Ground lease.
    const bool erfpacht = pand && pand->Erfpacht.getValue();
    p.edtBedragAfkoopErfpacht->SetEnabled(erfpacht && !pand->ErfpachtAfgekochtTot.isNull());
    p.edtBedragAfkoopErfpacht->SetRequired(erfpacht && !pand->ErfpachtAfgekochtTot.isNull());
    p.chkbxEigendom->SetEnabled(erfpacht);

    activeerHuidigeWoning();
    // Own money comes through its specification.
    p.edtEigenGeld->SetEnabled(false);

    p.ToonNHGOnderdelen(p.chckbxNHG->GetValue());
    if (!p.chckbxNHG->GetValue())
        p.ChkbxKoopsubsidie->SetValue(false);
    fKoopsubsidieReden.clear();
    ControleerKoopsubsidie();

    neemExtraLenenOver();
    p.btnSNSprovisie->SetVisible(false);
    WisUitvaartKoopsom();

    Herbereken();
    p.edtKoopsomWoonAOV->SetReadOnly(true);
    ControlExit(nullptr);
    SetModified(false);
}

// --- changes -------------------------------------------------------------------------

void NieuwbouwPaginaT::Changed(ControlAdapterT *anAdapter)
{
    if (!volgWijziging(anAdapter))
        return;
    AankoopNieuwbouwViewPlaneT &p = Plane();
    if (anAdapter == p.rdgrpKoopvoorwaarde) {
        const bool von = !p.rdgrpKoopvoorwaarde->IsEmpty() && p.rdgrpKoopvoorwaarde->GetValue() == 1;
        // Under "V.O.N." the seller pays brokerage and the transfer deed.
        for (ControlAdapterT *c : std::initializer_list<ControlAdapterT *>{
                 p.edtMakelaarscourtage, p.btnMakelaarscourtage, p.edtNotariskostenLevering, p.btnNotariskostenLevering})
            c->SetEnabled(!von);
        if (von) {
            zetNul(kMakelaarscourtage);
            zetNul(kNotariskostenLevering);
            p.edtNotariskostenLevering->Unhighlight();
        } else {
            p.edtNotariskostenLevering->Highlight();
        }
    } else if (anAdapter == p.chckbxNHG) {
        const bool nhg = volgNHG();
        // The forced-sale values per lender are for a mortgage without NHG.
        p.grpbxEW->SetEnabled(!nhg);
        p.lblToonEW->SetEnabled(!nhg);
        p.btnToonEW->SetEnabled(!nhg);
        return;
    } else if (anAdapter == p.cmbFondsen) {
        FondsGewijzigd();
    } else if (anAdapter == p.chkbxING_VPH2_MaxEW) {
        p.edtINGVPH2aflossingsvrij->SetReadOnly(p.chkbxING_VPH2_MaxEW->GetValue());
    } else if (anAdapter == p.chckbxNiaNotarisService) {
        const bool service = p.chckbxNiaNotarisService->GetValue();
        if (service)
            p.chckbxAktesOpEenDag->SetValue(false);
        p.chckbxAktesOpEenDag->SetEnabled(!service);
    } else if (dynamic_cast<FloatControlAdapterT *>(anAdapter)) {
        // An amount reaches the sheet when it is left; recalculating while
        // the adviser types would write the sheet over the typing.
        return;
    }
    Herbereken();
}

void NieuwbouwPaginaT::ControlExit(ControlAdapterT *anAdapter)
{
    if (anAdapter)
        PlanePageControllerT::ControlExit(anAdapter);
    if (fLaden || fKoppeling.bezig() || !fReken)
        return;
    AankoopNieuwbouwViewPlaneT &p = Plane();
    if (anAdapter)
        fKoppeling.vanControl(fBlad, anAdapter);
    if (anAdapter == p.edtBehoefte)
        ZoekFinancieringsbehoefte();
    else if (anAdapter == p.edtEigenGeld)
        AankoopNieuwbouwBerekeningT::VeldVerlaten(fBlad, kEigenGeld);
    else if (anAdapter == p.edtExtraBedrag)
        AankoopNieuwbouwBerekeningT::VeldVerlaten(fBlad, kExtraBedrag);
    ControleerKoopsubsidie();
    Herbereken();
    controleerNHG();
}

NHGGrensUitkomstT NieuwbouwPaginaT::nhgGrenzen() const
{
    return fReken ? fReken->NHGGrenzen(fBlad, fDiensten.nhgGrenzen()) : NHGGrensUitkomstT{};
}

void NieuwbouwPaginaT::controleerNHG()
{
    toonNHGReden([this] {
        // NHG's limits name the limit, its figure and what to change. The
        // feasibility check weighs the same limits without the energy money
        // NHG admits above them, so with such money spent the limits are the
        // whole check (else it would refuse what they allow).
        const NHGGrensUitkomstT grenzen = nhgGrenzen();
        if (grenzen.overschreden() || fBlad.waarde(kEnergieBesparend) > 0)
            return grenzen.melding;
        const OnderpandItemDataT *pand = fReken->onderpand();
        return fDiensten.nhgReden(fBlad.waarde(blad::kBehoefte) + fReken->startersleningBedrag(),
                                  fBlad.waarde(kAanneemsom), pand ? pand->VVW.getValue() : 0.0,
                                  fBlad.waarde(kMeerwerk) + fBlad.waarde(kVolumeMeerwerk),
                                  fBlad.waarde(kBedragAfkoopErfpacht), 0.0,
                                  fBlad.waarde(kRestschuld));
    });
}
