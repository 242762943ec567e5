#include "pages/mortgage/financing/refinancing/OversluitenPage.h"

#include "analysis/lenderrules/NHGHaalbaarheid.h"
#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/Instellingen.h"
#include "core/catalogue/SavingsInvestmentEnums.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelScenarioInstellingen.h"
#include "pages/mortgage/financing/common/KostenTools.h"
#include "pages/mortgage/financing/common/SituatieTeksten.h"
#include "pages/mortgage/financing/common/NHGVeldStatus.h"
#include "pages/mortgage/financing/common/SituatieNormen.h"
#include "pages/mortgage/financing/common/SituatieRekenen.h"
#include "pages/mortgage/financing/refinancing/Boeteberekening.h"
#include "pages/mortgage/financing/refinancing/LopendeLening.h"
#include "pages/mortgage/financing/refinancing/OversluitenValidatie.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QApplication>

#include <algorithm>
#include <cmath>

namespace ov = oversluiten;
using OversluitenPaginaT = OversluitenGegevensPageControllerT;

namespace {

// The amounts of the page's controls on the sheet, by field name.
const std::vector<BladVeldKoppelT<OversluitenViewPlaneT>> &ovKoppels()
{
    using P = OversluitenViewPlaneT;
    static const std::vector<BladVeldKoppelT<P>> koppels = {
        {ov::kSchuldrestBox1, &P::edtSchuldrestBox1},
        {ov::kSchuldrestBox3, &P::edtSchuldrestBox3},
        {ov::kExtraBedragBox3, &P::edtExtrabedragBox3},
        {ov::kVerbouwingsbedrag, &P::edtVerbouwingsbedrag},
        {ov::kBedragAfkoopExPartner, &P::edtBedragAfkoopExPartner},
        {ov::kOverdrachtsbelasting, &P::edtOverdrachtsbelasting},
        {ov::kEigenGeld, &P::edtEigenvermogen},
        {ov::kBoeterente, &P::edtBoeterente},
        {ov::kNotariskostenLevering, &P::edtNotariskostenLevering},
        {ov::kTaxatiekosten, &P::edtTaxatiekosten},
        {ov::kHypothecaireInschrijving, &P::edtHypothecaireinschrijving},
        {ov::kVPH2Aflosvrij, &P::edtINGVPH2aflossingsvrij},
        {ov::kVPH2Rendement, &P::edtRendement},
    };
    return koppels;
}

// An older calculation kept one extra amount; it becomes the extra box-3
// amount (less the renovation) once, and -1 marks it as moved.
void ovVerplaatsExtraBedrag(DataObjectT &d, const QString &anOudVeld)
{
    if (anOudVeld.isEmpty() || ov::IsLeeg(d, anOudVeld) || ov::LeesGetal(d, anOudVeld) < 0)
        return;
    double extra = ov::LeesGetal(d, anOudVeld);
    const double verbouwing = ov::LeesGetal(d, ov::kVerbouwingsbedrag);
    if (verbouwing > 0)
        extra -= verbouwing;
    ov::ZetGetal(d, ov::kExtraBedragBox3, extra);
    ov::ZetGetal(d, anOudVeld, -1);
}

} // namespace

OversluitenPaginaT::OversluitenGegevensPageControllerT(OversluitenDienstenT aDiensten,
                                                       const OversluitenVariantT &aVariant)
    : SituatiePaginaT(aVariant.titel, aVariant.omschrijving, std::move(aDiensten)), fVariant(aVariant)
{
    fDiensten.vulSituatieProgramma(SituatieDienstenT::OpslagT::Oversluiten);
    fPiepBijOnbereikbaar = true;
    if (!fDiensten.nhgReden)
        fDiensten.nhgReden = [](const OversluitenDienstenT::NhgInvoerT &n) {
            QString reden;
            ToetsNHGHaalbaarheid(n.soort, n.reden, reden, n.behoefte, n.marktwaarde, n.marktwaarde, n.verbouwing,
                                 n.afkoopErfpacht, n.huidigeSchuld, n.overigeKosten, n.afkoopExPartner, n.extraBedrag, 0);
            return reden;
        };
    if (!fDiensten.boeterente)
        fDiensten.boeterente = [this](const BoeteVraagT &aVraag) {
            // One dialog for the page, kept so the adviser finds the last inputs again.
            if (!fBoeteKiezer)
                fBoeteKiezer = std::make_unique<BoeterenteKiezerT>(InstellingenObjectT::getInstance());
            return fBoeteKiezer->toonBoeterente(aVraag);
        };
    if (!fDiensten.waarde)
        fDiensten.waarde = [](int anId) { return situatie::Waarde(anId); };
    if (!fDiensten.hoofdkantoorDossier)
        fDiensten.hoofdkantoorDossier = [] { return false; };
}

OversluitenPaginaT::~OversluitenGegevensPageControllerT() = default;

std::unique_ptr<WizardPageViewT> OversluitenPaginaT::CreateView()
{
    auto view = std::make_unique<WizardPageViewT>(std::make_unique<OversluitenViewPlaneT>(fVariant));
    auto &p = static_cast<OversluitenViewPlaneT &>(view->Plane());
    koppel(p, ovKoppels());
    auto klik = [this](void (OversluitenPaginaT::*aActie)()) {
        return [this, aActie](ControlAdapterT *) { (this->*aActie)(); };
    };
    auto wijs = [](ActionControlAdapterT *aKnop, AdapterNotifyEventT anActie) {
        if (aKnop)
            aKnop->OnClick = std::move(anActie);
    };
    wijs(p.btnNotariskostenHypotheek, klik(&OversluitenPaginaT::BerekenNotariskostenHypotheek));
    wijs(p.btnTaxatiekosten, klik(&OversluitenPaginaT::KiesTaxatiekosten));
    wijs(p.btnBoeterente, klik(&OversluitenPaginaT::BerekenBoeterente));
    wijs(p.btnNiaNotarisServiceHelp, [this](ControlAdapterT *) {
        if (fDiensten.toonNotarisVoorwaarden)
            fDiensten.toonNotarisVoorwaarden();
    });
    wijsAfronding(p, situatietekst::kAfrondHelp);
    wijs(p.btnAfkoopExPartner, [this](ControlAdapterT *) { ShowErrorText(situatietekst::kAfkoopExPartnerInfo); });
    wijs(p.btnInfoOverdrachtsbelasting, [this](ControlAdapterT *) { ShowErrorText(situatietekst::kOverdrachtsbelastingInfo); });
    wijs(p.btnVPH2_MaxEW, klik(&OversluitenPaginaT::MaximaalAflossingsvrij));
    wijs(p.btnSNSprovisie, klik(&OversluitenPaginaT::BerekenSNSProvisie));
    wijs(p.btnSpecEigenInbreng, klik(&OversluitenPaginaT::SpecificeerEigenInbreng));
    wijs(p.btnNHGhelp, [this](ControlAdapterT *) { ShowErrorText(fNhgReden); });
    wijsSchade(p);
    // No funeral insurance on these pages.
    p.VerbergUitvaart();
    return view;
}

double OversluitenPaginaT::waarde(int anId) const
{
    return fDiensten.waarde(anId);
}

OversluitenOmgevingT OversluitenPaginaT::omgeving(HuidigeSituatieFieldT *aHuidig,
                                                 HypotheekBerekeningItemDataT *aBerekening,
                                                 const ScenarioTotalenT &aTotalen)
{
    OversluitenOmgevingT o;
    o.huidig = aHuidig;
    o.berekening = aBerekening;
    o.woningwaarde = aBerekening && aHuidig ? aBerekening->getWaardeWoning(aHuidig->getHuidigeSituatie()) : 0.0;
    o.hoofdkantoorDossier = fDiensten.hoofdkantoorDossier();
    o.inProces = true;
    o.box1KredietenClient = aTotalen.box1VerplichtingClient;
    o.box1KredietenPartner = aHuidig && aHuidig->heeftPartner() ? aTotalen.box1VerplichtingPartner : 0.0;
    o.heeftInTeLossen = aTotalen.heeftInTeLossen;
    o.inTeLossenBedrag = aTotalen.inTeLossenBedrag;
    o.inschrijvingVerhogen = fDiensten.inschrijvingVerhogen();
    o.inschrijvingOpslag = fDiensten.inschrijvingOpslag();
    o.notarisServiceHypotheekakte = fDiensten.notarisService;
    return o;
}

void OversluitenPaginaT::SetData(OversluitenDataT *aData, HuidigeSituatieFieldT *aHuidig,
                                 HypotheekBerekeningItemDataT *aBerekening, const ScenarioTotalenT &aTotalen)
{
    OversluitenOmgevingT o = omgeving(aHuidig, aBerekening, aTotalen);
    o.oversluiten = aData;
    bind(aData, std::move(o), aTotalen);
}

void OversluitenPaginaT::SetData(VerhogenDataT *aData, HuidigeSituatieFieldT *aHuidig,
                                 HypotheekBerekeningItemDataT *aBerekening, const ScenarioTotalenT &aTotalen)
{
    OversluitenOmgevingT o = omgeving(aHuidig, aBerekening, aTotalen);
    o.verhogen = aData;
    o.variant = OversluitenRekenVariantT::Verhoging();
    bind(aData, std::move(o), aTotalen);
}

void OversluitenPaginaT::bind(DataObjectT *aData, OversluitenOmgevingT anOmgeving, const ScenarioTotalenT &aTotalen)
{
    neemOver(anOmgeving.huidig, anOmgeving.berekening, aTotalen);
    fData = aData;
    fWaardeWoning = anOmgeving.woningwaarde;
    // The remaining debt of the current loan parts, on the page that shows
    // it; none without an owner-occupied home.
    fSchuldrestBox1 = 0;
    fSchuldrestBox3 = 0;
    fKoop = nullptr;
    const HuidigeSituatieFieldT *h = fHuidig;
    if (fVariant.schuldrest && h &&
        (h->getHuidigeSituatie().telWoningClient() || h->getHuidigeSituatie().telWoningPartner())) {
        fKoop = &h->getHuidigeWoonsituatie().Koop;
        fSchuldrestBox1 = fKoop->getTotaalBedragBox1();
        fSchuldrestBox3 = fKoop->getTotaalBedragBox3();
    }
    rekenMet(std::make_unique<OversluitenBerekeningT>(std::move(anOmgeving)));
    laad();
}

void OversluitenPaginaT::leesKeuzes()
{
    OversluitenViewPlaneT &p = Plane();
    OversluitenKeuzesT &k = fReken->keuzes;
    k.nhg = p.chckbxNHG->GetValue();
    k.notarisService = p.chckbxNiaNotarisService && p.chckbxNiaNotarisService->GetValue();
    k.fondsGekozen = p.cmbFondsen && !p.cmbFondsen->IsEmpty() && p.cmbFondsen->GetValue() > 0;
    if (p.edtING_VPH2_Looptijd) {
        if (p.edtING_VPH2_Looptijd->IsEmpty())
            fBlad.zet(ov::kVPH2Looptijd, std::nullopt);
        else
            fBlad.zet(ov::kVPH2Looptijd, double(p.edtING_VPH2_Looptijd->GetValue()));
    }
}

void OversluitenPaginaT::TransferData(bool aLaden)
{
    if (fLaden || !fData || !fReken)
        return;
    beginTransfer();
    OversluitenViewPlaneT &p = Plane();
    DataObjectT &d = *fData;
    OversluitenDataT *oversluiten = fReken->omgeving().oversluiten;
    const QString afkoop = QStringLiteral("HeeftAfkoopExpartner");
    const QString eigendom = QStringLiteral("VerkrijgenInEigendom");
    if (aLaden) {
        ovVerplaatsExtraBedrag(d, fVariant.oudExtraBedrag);
        fReken->Laad(fBlad);
        if (fVariant.schuldrest) {
            fBlad.zet(ov::kSchuldrestBox1, fSchuldrestBox1);
            fBlad.zet(ov::kSchuldrestBox3, fSchuldrestBox3);
        }
        const bool vrij = fBerekening && fBerekening->BijzondereFiscaleSituatie.getValue();
        if (!vrij) {
            fBlad.zetNietStandaard(ov::kEigenWoningReserve, false);
            fBlad.zetNietStandaard(ov::kEigenWoningReservePartner, false);
        }
        fReken->vph2Bedrag = ov::LeesGetal(d, QStringLiteral("ExtraGeleendVoorBeleggen"));
        p.chckbxNHG->SetValue(fReken->keuzes.nhg);
        if (p.chckbxNiaNotarisService)
            p.chckbxNiaNotarisService->SetValue(fReken->keuzes.notarisService);
        p.chkbxHeeftAfkoopExpartner->SetValue(ov::LeesVlag(d, afkoop));
        p.chkbxEigendom->SetValue(ov::LeesVlag(d, eigendom));
        if (p.cmbFondsen && oversluiten) {
            if (oversluiten->ING_VPH2_Fondskeuze.isNull())
                p.cmbFondsen->Clear();
            else
                p.cmbFondsen->SetValue(oversluiten->ING_VPH2_Fondskeuze.DataEnumerationFieldT::getValue());
        }
        if (p.edtING_VPH2_Looptijd && oversluiten) {
            if (oversluiten->ING_VPH2_LooptijdHypotheek.isNull())
                p.edtING_VPH2_Looptijd->Clear();
            else
                p.edtING_VPH2_Looptijd->SetValue(oversluiten->ING_VPH2_LooptijdHypotheek.getValue());
        }
        if (p.edtUitkomstBeleggingsProfiel && fBerekening) {
            const int profiel = fBerekening->BeleggingProfiel.DataEnumerationFieldT::getValue();
            if (profiel >= 5 && profiel <= 7)
                p.edtUitkomstBeleggingsProfiel->SetText(
                    NamenBeleggingsProfielEnumerationT::getInstance().displayNameForValue(profiel + 20));
        }
    } else {
        leesKeuzes();
        fReken->Bewaar(fBlad);
        BewaarNaastBlad();
    }
    rekenTransfer();
    eindigTransfer();
}

void OversluitenPaginaT::BewaarNaastBlad()
{
    if (!fData || !fReken)
        return;
    OversluitenViewPlaneT &p = Plane();
    DataObjectT &d = *fData;
    OversluitenDataT *oversluiten = fReken->omgeving().oversluiten;
    const QString afkoop = QStringLiteral("HeeftAfkoopExpartner");
    const QString eigendom = QStringLiteral("VerkrijgenInEigendom");
    ov::ZetVlag(d, afkoop, p.chkbxHeeftAfkoopExpartner->GetValue());
    ov::ZetVlag(d, eigendom, p.chkbxEigendom->GetValue());
    if (p.cmbFondsen && oversluiten) {
        if (p.cmbFondsen->IsEmpty())
            oversluiten->ING_VPH2_Fondskeuze.clear();
        else
            oversluiten->ING_VPH2_Fondskeuze.DataEnumerationFieldT::setValue(p.cmbFondsen->GetValue());
    }
    // The values after renovation: those not given, or all without a
    // renovation, are the current home's.
    if (fHuidig) {
        const HSKoopFieldT &koop = fHuidig->getHuidigeWoonsituatie().Koop;
        const bool geenVerbouwing = fBlad.waarde(ov::kVerbouwingsbedrag) == 0;
        const std::pair<QString, const DataFloatFieldT *> waarden[] = {
            {QStringLiteral("WOZWaardeNaVerbouwing"), &koop.WOZwaarde},
            {QStringLiteral("EWWaardeNaVerbouwing"), &koop.Executiewaarde},
            {QStringLiteral("OZBWaardeNaVerbouwing"), &koop.OZB},
            {QStringLiteral("VOVWaardeNaVerbouwing"), &koop.VVW}};
        for (const auto &[na, huidig] : waarden)
            if (geenVerbouwing || ov::IsLeeg(d, na))
                ov::ZetGetal(d, na, huidig->getValue());
    }
}

void OversluitenPaginaT::toonUitkomsten()
{
    OversluitenViewPlaneT &p = Plane();
    zetBladOpControls();
    p.lblInbrengivmAfronding->SetVisible(true);
    toonBladBedragen(p.lblInbrengivmAfronding, 0);
    if (fReken->extraLenenBedrag > 0) {
        p.ToonVPH2(true);
        p.lblING_VPH2bedrag->SetCaption(FormatBedragKaal(fReken->extraLenenBedrag, true));
    } else if (fReken->vph2Onvolledig) {
        p.lblING_VPH2bedrag->SetCaption(QStringLiteral("-"));
    } else {
        p.lblING_VPH2bedrag->SetCaption(FormatBedragKaal(fReken->vph2Bedrag, true));
    }
}

void OversluitenPaginaT::zetNHGUit()
{
    OversluitenViewPlaneT &p = Plane();
    p.chckbxNHG->SetValue(false);
    p.chckbxNHG->SetEnabled(false);
    fBlad.zetNietStandaard(ov::kBorgtochtprovisieNHG, false);
    fBlad.zetStandaard(ov::kBorgtochtprovisieNHG, 0);
    fBlad.zet(ov::kBorgtochtprovisieNHG, 0.0);
    p.edtBorgtochtprovisieNHG->SetEnabled(false);
    p.ToonNHGStorting(false);
}

void OversluitenPaginaT::Activate()
{
    PlanePageControllerT::Activate();
    if (!fData || !fReken)
        return;
    OversluitenViewPlaneT &p = Plane();
    HypotheekBerekeningItemDataT *item = fBerekening;

    // 1-2. Own funds are set by the specification and the solver; the
    // remaining debt and the fees are shown, not typed.
    p.edtEigenvermogen->SetEnabled(false);
    fNhgReden.clear();
    fBlad.zet(ov::kSchuldrestBox1, fSchuldrestBox1);
    fBlad.zet(ov::kSchuldrestBox3, fSchuldrestBox3);
    for (FloatControlAdapterT *e : {p.edtSchuldrestBox1, p.edtSchuldrestBox3, p.edtAfsluitprovisie,
                                    p.edtAfsluitprovisieBedrag, p.edtAdviesvergoedingBox3})
        if (e)
            e->SetReadOnly(true);
    // A refinancing whose loan the inventory has not given would otherwise
    // start from a debt of 0 that nothing on the road lets the adviser mend.
    if (schuldrestInTeVullen()) {
        const QString uitleg = QStringLiteral(
            "De schuldrest van de lopende hypotheek op de huidige woning (leningdeel 1). "
            "Rente en resterende rentevaste periode vult u in bij Boeterente; "
            "een hypotheek met meer leningdelen vult u in op tab \"Onderpand\".");
        for (FloatControlAdapterT *e : {p.edtSchuldrestBox1, p.edtSchuldrestBox3}) {
            e->SetReadOnly(false);
            if (QWidget *w = e->GetControl())
                w->setToolTip(uitleg);
        }
        if (fBlad.waarde(ov::kSchuldrestBox1) + fBlad.waarde(ov::kSchuldrestBox3) == 0)
            p.edtSchuldrestBox1->Highlight();
    }

    // 3. SNS staff pay no valuation.
    if (fHuidig && fHuidig->isSNSPersoneel() && fBlad.isLeeg(ov::kTaxatiekosten))
        fBlad.zet(ov::kTaxatiekosten, 0.0);

    // 4. Required input; the transfer tax when the ownership changes, the
    // reserves when both partners own their home.
    for (FloatControlAdapterT *e :
         {p.edtBoeterente, p.edtNotariskostenHypotheek, p.edtBorgtochtprovisieNHG, p.edtHypothecaireinschrijving})
        if (e)
            e->Highlight();
    bool overdrachtVerplicht = false;
    bool reservesVerplicht = false;
    bool erfpacht = false;
    bool erfpachtVerplicht = false;
    if (fHuidig) {
        const HuidigeSituatieDataT &h = fHuidig->getHuidigeSituatie();
        const SpecificatieOnderpandFieldT &spec = h.getSpecificatie();
        const HSKoopFieldT &koop = fHuidig->getHuidigeWoonsituatie().Koop;
        overdrachtVerplicht = std::lround(spec.EigendomsPercentageClientNieuweSituatie.getValue()) !=
                              std::lround(koop.EigendomsPercentageClient.getValue());
        reservesVerplicht = heeftPartner() && spec.HuidigeWoonSituatieClient.DataEnumerationFieldT::getValue() == 1 &&
                            spec.HuidigeWoonSituatiePartner.DataEnumerationFieldT::getValue() == 1;
        erfpacht = koop.Erfpacht.getValue();
        erfpachtVerplicht = erfpacht && !koop.ErfpachtAfgekochtTot.isNull();
    }
    if (overdrachtVerplicht)
        p.edtOverdrachtsbelasting->Highlight();
    else
        p.edtOverdrachtsbelasting->Unhighlight();
    p.edtWoningReserve->Unhighlight();
    p.edtWoningReservePartner->Unhighlight();
    if (reservesVerplicht) {
        p.edtWoningReserve->Highlight();
        p.edtWoningReservePartner->Highlight();
    }

    // 5. The desired need and the notary service.
    p.edtBehoefte->SetVisible(true);
    p.edtBehoefte->SetEnabled(true);
    if (p.chckbxNiaNotarisService) {
        p.chckbxNiaNotarisService->SetVisible(true);
        if (fDiensten.notarisServiceNaam)
            p.chckbxNiaNotarisService->SetCaption(fDiensten.notarisServiceNaam());
    }

    // 6. The pay-offs the calculation's process marked.
    const bool partner = heeftPartner();
    p.edtInlosBedragVerplichtingen->SetEnabled(fTotalen.heeftInTeLossen);
    if (QWidget *veld = p.edtInlosBedragVerplichtingen->GetControl())
        veld->setToolTip(
            situatietekst::InlossenVerplichtingenUitleg(fTotalen.heeftInTeLossen, fTotalen.inTeLossenBedrag));
    if (!fTotalen.heeftInTeLossen) {
        fBlad.zetNietStandaard(ov::kInlosBedragVerplichtingen, false);
        fBlad.zetStandaard(ov::kInlosBedragVerplichtingen, 0);
    }
    p.lblInlosBox1Kredieten->SetEnabled(false);
    const bool clientAan = fTotalen.box1VerplichtingClient > 0;
    p.edtInlosBox1KredietenClient->SetEnabled(clientAan);
    p.lblInlosBox1Kredieten->SetEnabled(clientAan);
    if (!clientAan) {
        fBlad.zetNietStandaard(ov::kInlosBox1Client, false);
        fBlad.zetStandaard(ov::kInlosBox1Client, 0);
    }
    const bool partnerAan = partner && fTotalen.box1VerplichtingPartner > 0;
    p.edtInlosBox1KredietenPartner->SetVisible(partner);
    p.edtInlosBox1KredietenPartner->SetEnabled(partnerAan);
    if (!partnerAan) {
        fBlad.zetNietStandaard(ov::kInlosBox1Partner, false);
        fBlad.zetStandaard(ov::kInlosBox1Partner, 0);
        fBlad.zet(ov::kInlosBox1Partner, 0.0);
    }

    // 7. The advice fee financed through the credit check.
    toonGefinancierdAdvies();

    // 8.
    fLaden = true;
    p.chckbxNHG->SetEnabled(true);
    fLaden = false;
    Changed(p.chckbxNHG);
    Changed(p.chkbxHeeftAfkoopExpartner);

    // 9. Extra borrowing to invest: NHG off, only the four mixed funds.
    const bool beleggen = item && item->ExtraLenenVoorBeleggen.getValue() && p.grpbxVPH2;
    p.ToonVPH2(beleggen);
    if (beleggen) {
        toonBeleggenInvoer();
        if (fBlad.isLeeg(ov::kVPH2Aflosvrij))
            MaximaalAflossingsvrij();
        if (fBlad.isLeeg(ov::kVPH2Rendement))
            FondsGewijzigd();
        p.edtRendement->SetReadOnly(true);
        zetNHGUit();
    }

    // 10. The SNS income mortgage; 14. the investor and fund-mix amounts.
    fReken->snsHoofdsom = 0;
    fReken->extraBeleggersHypotheek = 0;
    fReken->extraFondsenMix = 0;
    if (item) {
        const ScenarioSpecialDataT &s = item->ScenarioSpecialsID.getScenarioSpecial();
        fReken->snsHoofdsom = s.SNSEIHaangevinkt.getValue() ? s.SNSEIHhoofdsom.getValue() : 0.0;
        fReken->extraBeleggersHypotheek =
            s.ExtraLenenBeleggersHypotheek.getValue() ? s.ExtraLenenBedragBeleggersHypotheek.getValue() : 0.0;
        fReken->extraFondsenMix = s.ExtraLenenFondsenMix.getValue() ? s.ExtraLenenBedragFondsenMix.getValue() : 0.0;
    }

    // 11. Own-home reserves: typed only in the special tax situation.
    const bool vrij = item && item->BijzondereFiscaleSituatie.getValue();
    p.edtWoningReservePartner->SetVisible(partner);
    p.edtWoningReserve->SetReadOnly(!vrij);
    p.edtWoningReservePartner->SetReadOnly(!vrij);
    p.ZetWoningReserveLabel(partner ? QStringLiteral("Inbreng woningreserve cliënt/partner")
                                    : QStringLiteral("Inbreng woningreserve cliënt"));
    if (!partner) {
        fBlad.zetNietStandaard(ov::kEigenWoningReservePartner, false);
        fBlad.zetStandaard(ov::kEigenWoningReservePartner, 0);
        fBlad.zet(ov::kEigenWoningReservePartner, 0.0);
    }

    // 12. A non-conforming household gets no NHG.
    if (fVariant.nhgUitBijNonConforming && fHuidig &&
        fHuidig->getAlgemeneGegevens().getAnalyseAlgemeen().NonConforming.getValue())
        zetNHGUit();

    // 13. Ground lease.
    p.edtBedragAfkoopErfpacht->SetEnabled(erfpacht);
    p.edtBedragAfkoopErfpacht->SetRequired(erfpachtVerplicht);
    p.chkbxEigendom->SetEnabled(erfpacht);

    // 15. and 16.
    rondActiverenAf();
}

void OversluitenPaginaT::Changed(ControlAdapterT *anAdapter)
{
    if (!volgWijziging(anAdapter))
        return;
    OversluitenViewPlaneT &p = Plane();
    if (anAdapter == p.chkbxHeeftAfkoopExpartner) {
        wisselAfkoopExPartner();
    } else if (anAdapter == p.chckbxNHG) {
        const bool nhg = p.chckbxNHG->GetValue();
        p.ToonNHGStorting(nhg);
        p.edtBorgtochtprovisieNHG->SetEnabled(nhg);
        VolgNHGInHDNVelden(*this, nhg);
        Herbereken();
    } else if (p.cmbFondsen && anAdapter == p.cmbFondsen) {
        FondsGewijzigd();
        Herbereken();
    } else if (p.chckbxNiaNotarisService && anAdapter == p.chckbxNiaNotarisService) {
        Herbereken();
    }
}

void OversluitenPaginaT::ControlExit(ControlAdapterT *anAdapter)
{
    OversluitenViewPlaneT &p = Plane();
    if (anAdapter && anAdapter != p.chkbxHeeftAfkoopExpartner)
        PlanePageControllerT::ControlExit(anAdapter);
    if (fLaden || fKoppeling.bezig() || !fReken)
        return;
    if (anAdapter)
        fKoppeling.vanControl(fBlad, anAdapter);
    if ((anAdapter == p.edtSchuldrestBox1 || anAdapter == p.edtSchuldrestBox3) && schuldrestInTeVullen()) {
        ZetSchuldrest(*fKoop, fBlad.waarde(ov::kSchuldrestBox1), fBlad.waarde(ov::kSchuldrestBox3));
        fSchuldrestBox1 = fKoop->getTotaalBedragBox1();
        fSchuldrestBox3 = fKoop->getTotaalBedragBox3();
        fBlad.zet(ov::kSchuldrestBox1, fSchuldrestBox1);
        fBlad.zet(ov::kSchuldrestBox3, fSchuldrestBox3);
        if (fSchuldrestBox1 + fSchuldrestBox3 > 0)
            p.edtSchuldrestBox1->Unhighlight();
    }
    if (fVariant.uitsluitenBijVerlaten && anAdapter == p.edtExtrabedragBox3)
        situatie::SluitExtraBox3EnEigenGeldUit(fBlad, situatie::VerlatenBedragT::ExtraBox3);
    else if (fVariant.uitsluitenBijVerlaten && anAdapter == p.edtEigenvermogen)
        situatie::SluitExtraBox3EnEigenGeldUit(fBlad, situatie::VerlatenBedragT::EigenGeld);
    if (anAdapter == p.edtBehoefte)
        ZoekFinancieringsbehoefte();
    Herbereken();
    controleerNHG();
}

NHGGrensUitkomstT OversluitenPaginaT::nhgGrenzen(double aLening) const
{
    NHGGrensInvoerT in;
    in.lening = aLening;
    in.marktwaarde = fHuidig ? fHuidig->getHuidigeWoonsituatie().Koop.VVW.getValue() : 0.0;
    if (fData && fBlad.waarde(ov::kVerbouwingsbedrag) > 0) {
        const double na = ov::LeesGetal(*fData, QStringLiteral("VOVWaardeNaVerbouwing"));
        if (na > 0)
            in.marktwaarde = na;
    }
    in.energieBesteed = fBlad.waarde(ov::kEnergieBesparend);
    return ToetsNHGGrenzen(in, fDiensten.nhgGrenzen());
}

void OversluitenPaginaT::waarschuwNHGGrenzen(double aLening)
{
    if (!Plane().chckbxNHG->GetValue())
        return;
    const NHGGrensUitkomstT grenzen = nhgGrenzen(aLening);
    if (grenzen.overschreden())
        ShowErrorText(grenzen.melding);
}

void OversluitenPaginaT::controleerNHG()
{
    OversluitenViewPlaneT &p = Plane();
    toonNHGReden([this, &p] {
        // The new loan replaces the current one.
        const NHGGrensUitkomstT grenzen = nhgGrenzen(fBlad.waarde(blad::kBehoefte));
        if (grenzen.overschreden())
            return grenzen.melding;
        OversluitenDienstenT::NhgInvoerT n;
        n.reden = p.chkbxHeeftAfkoopExpartner->GetValue();
        n.behoefte = fBlad.waarde(blad::kBehoefte);
        n.marktwaarde = fHuidig ? fHuidig->getHuidigeWoonsituatie().Koop.VVW.getValue() : 0.0;
        n.verbouwing = fBlad.waarde(ov::kVerbouwingsbedrag);
        n.afkoopErfpacht = fBlad.waarde(ov::kBedragAfkoopErfpacht);
        // The current debt with the credits refinanced into it (the partner's
        // only with a partner).
        n.huidigeSchuld = fSchuldrestBox1 + fBlad.waarde(ov::kInlosBox1Client) + fSchuldrestBox3;
        if (heeftPartner())
            n.huidigeSchuld += fBlad.waarde(ov::kInlosBox1Partner);
        n.overigeKosten =
            fBlad.waarde(ov::kAfsluitprovisieBedrag) + fReken->GetFinancieringskosten(fBlad);
        n.afkoopExPartner =
            fBlad.waarde(ov::kBedragAfkoopExPartner) + fBlad.waarde(ov::kOverdrachtsbelasting);
        n.extraBedrag = fBlad.waarde(ov::kExtraBedragBox3);
        return fDiensten.nhgReden(n);
    });
}

bool OversluitenPaginaT::Validate()
{
    if (const std::optional<bool> vooraf = controleVooraf())
        return *vooraf;
    OversluitenValidatieInvoerT in;
    vulValidatieInvoer(in);
    const OversluitenValidatieT uit = ValideerOversluiten(fBlad, in);
    toonUitkomsten();
    toonMeldingen(uit);
    if (uit.geldig)
        waarschuwNHGGrenzen(fBlad.waarde(blad::kBehoefte));
    return uit.geldig;
}

void OversluitenPaginaT::vulValidatieInvoer(OversluitenValidatieInvoerT &in)
{
    OversluitenViewPlaneT &p = Plane();
    const HypotheekBerekeningItemDataT *item = fBerekening;
    if (fVariant.schuldrest && fKoop) {
        in.huidigeLeningVereist = true;
        in.huidigeFinancier = fKoop->Geldverstrekker.getValue();
        in.ingangsdatumBekend = fKoop->deel(1).IngangsDatum->getValue() >= 1.0;
    }
    in.nhg = p.chckbxNHG->GetValue();
    in.hypotheekbedrag = fReken->hypotheekbedrag;
    in.extraBeleggen = fReken->vph2Bedrag;
    in.overdrachtsbelastingVerplicht = p.edtOverdrachtsbelasting->IsHighlighted();
    in.woningReserveVerplicht = p.edtWoningReserve->IsHighlighted();
    in.woningReservePartnerVerplicht = p.edtWoningReservePartner->GetVisible() && p.edtWoningReservePartner->IsHighlighted();
    in.inlosVerplichtingenAan = p.edtInlosBedragVerplichtingen->GetEnabled();
    in.inTeLossenBedrag = fTotalen.inTeLossenBedrag;
    in.inlosBox1ClientAan = p.edtInlosBox1KredietenClient->GetEnabled();
    in.box1VerplichtingClient = fTotalen.box1VerplichtingClient;
    in.inlosBox1PartnerAan = p.edtInlosBox1KredietenPartner->GetVisible() && p.edtInlosBox1KredietenPartner->GetEnabled();
    in.box1VerplichtingPartner = fTotalen.box1VerplichtingPartner;
    in.maxEnergiebesparing = waarde(situatie::MaxEnergiebesparing);
    in.snsPersoneel = fHuidig && fHuidig->isSNSPersoneel();
    if (in.snsPersoneel)
        in.bedragBox3 = fReken->boxverdeling().BedragBox3;
    if (item) {
        const ScenarioSpecialDataT &s = item->ScenarioSpecialsID.getScenarioSpecial();
        in.snsExtraInkomen = s.SNSEIHaangevinkt.getValue();
        in.snsHoofdsom = s.SNSEIHhoofdsom.getValue();
        in.snsUitzondering = s.SNSEIHUitzondering.DataEnumerationFieldT::getValue();
        in.beleggen = item->ExtraLenenVoorBeleggen.getValue();
    }
    in.executiewaarde = fHuidig ? fHuidig->getHuidigeWoonsituatie().Koop.Executiewaarde.getValue() : 0.0;
    in.fondsGekozen = fReken->keuzes.fondsGekozen;
    in.maxAflosvrijPercentage = waarde(situatie::ExecutiewaardeAflossingsvrij);
}

void OversluitenPaginaT::toonMeldingen(const OversluitenValidatieT &uit)
{
    OversluitenViewPlaneT &p = Plane();
    for (const OversluitenMeldingT &m : uit.meldingen) {
        SimpleDataControlAdapterT *focus = nullptr;
        if (m.focus == ov::kFocusNHG)
            focus = p.chckbxNHG;
        else if (m.focus == ov::kFocusFondsen)
            focus = p.cmbFondsen;
        else if (m.focus == ov::kVPH2Looptijd)
            focus = p.edtING_VPH2_Looptijd;
        else if (!m.focus.isEmpty())
            focus = fKoppeling.adapter(m.focus);
        if (focus)
            ShowError(m.tekst, focus);
        else
            ShowErrorText(m.tekst);
    }
}

// --- buttons -------------------------------------------------------------------------

void OversluitenPaginaT::BerekenNotariskostenHypotheek()
{
    KostenToolsT *t = tools();
    if (!t)
        return;
    OversluitenViewPlaneT &p = Plane();
    const bool service = p.chckbxNiaNotarisService && p.chckbxNiaNotarisService->GetValue();
    const double inschrijving = fBlad.waarde(ov::kHypothecaireInschrijving);
    if (service) {
        const KostenToolsT::NotarisUitkomstT uit = t->toonNotariskostenBeideAktes(service, 0, inschrijving, false);
        if (uit.ok && uit.hypotheekakte > 0) {
            fBlad.zetStandaard(ov::kNotariskostenHypotheek, std::trunc(uit.hypotheekakte));
            fBlad.zet(ov::kNotariskostenHypotheek, std::trunc(uit.hypotheekakte));
        }
        p.chckbxNiaNotarisService->SetValue(uit.notarisService);
    } else {
        const KostenToolsT::NotarisUitkomstT uit = t->toonNotariskostenHypotheek(service, false, inschrijving, 0);
        if (uit.ok && uit.hypotheekakte != 0)
            fBlad.kies(ov::kNotariskostenHypotheek, std::trunc(uit.hypotheekakte));
        if (p.chckbxNiaNotarisService)
            p.chckbxNiaNotarisService->SetValue(uit.notarisService);
    }
    Herbereken();
}

void OversluitenPaginaT::KiesTaxatiekosten()
{
    KostenToolsT *t = tools();
    if (!t)
        return;
    const double kosten = t->toonTaxatiekosten(fWaardeWoning);
    if (kosten != 0)
        fBlad.kies(ov::kTaxatiekosten, std::trunc(kosten));
    Herbereken();
}

void OversluitenPaginaT::BerekenBoeterente()
{
    if (!fReken)
        return;
    BoeteVraagT vraag;
    vraag.brutoJaarinkomen = fHuidig ? fHuidig->getInkomenGegevens().getBrutoJaarinkomen(true) : 0.0;
    vraag.restschuld = fSchuldrestBox1 + fSchuldrestBox3;
    if (fKoop) {
        const LopendeLeningT lening = LeesLopendeLening(*fKoop);
        vraag.rente = lening.rente;
        vraag.resterendeRVP = lening.resterendeRVP;
    }
    const BoeteAntwoordT antwoord = fDiensten.boeterente(vraag);
    // A loan typed on this page has no terms yet; those of the dialog are
    // the dossier's from now on.
    if (fKoop && antwoord.boete > 0)
        VulLeningVoorwaarden(*fKoop, antwoord.rente, antwoord.resterendeRVP);
    fBlad.zet(ov::kBoeterente, antwoord.boete > 0 ? std::trunc(antwoord.boete) : 0.0);
    Herbereken();
}

bool OversluitenPaginaT::schuldrestInTeVullen() const
{
    return fKoop && fVariant.schuldrest && SchuldrestInTeVullen(*fKoop);
}

void OversluitenPaginaT::SpecificeerEigenInbreng()
{
    KostenToolsT *t = tools();
    if (!t || !fBerekening)
        return;
    fBlad.zet(ov::kEigenGeld, t->ToonSpecificatieEigenInbreng(*fBerekening, fBlad.waarde(ov::kEigenGeld)));
    fKoppeling.naarControls(fBlad);
    ControlExit(Plane().edtEigenvermogen);
}

void OversluitenPaginaT::MaximaalAflossingsvrij()
{
    const double executiewaarde = fHuidig ? fHuidig->getHuidigeWoonsituatie().Koop.Executiewaarde.getValue() : 0.0;
    fBlad.zet(ov::kVPH2Aflosvrij, executiewaarde * waarde(situatie::ExecutiewaardeAflossingsvrij) / 100);
    Herbereken();
}

void OversluitenPaginaT::FondsGewijzigd()
{
    OversluitenViewPlaneT &p = Plane();
    if (!p.cmbFondsen || p.cmbFondsen->IsEmpty() || !fBerekening)
        return;
    fBlad.zet(ov::kVPH2Rendement,
              ING_VPHfondsenEnumerationT::getRendement(2, p.cmbFondsen->GetValue(),
                                                       fBerekening->BeleggingProfiel.DataEnumerationFieldT::getValue()));
    fKoppeling.naarControls(fBlad);
}

void OversluitenPaginaT::BerekenSNSProvisie()
{
    if (!fHuidig || !fHuidig->isSNSPersoneel() || !fData)
        return;
    const double box3 = fReken->boxverdeling().BedragBox3;
    fBlad.zet(ov::kAfsluitprovisieBedrag, box3 > 0 ? std::round(box3 / 100) : 0.0);
    Herbereken();
}
