#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwPage.h"
#include "calculation/maximum/NHGUitleg.h"
#include "pages/mortgage/financing/common/ReserveUitleg.h"

#include "analysis/lenderrules/NHGHaalbaarheid.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "pages/mortgage/financing/common/AankoopRegels.h"
#include "pages/mortgage/financing/common/KostenTools.h"
#include "pages/mortgage/financing/common/SituatieNormen.h"
#include "pages/mortgage/financing/common/SituatieTeksten.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

using namespace aankoop;

const QString AankoopBestaandeBouwGegevensPageControllerT::kTitel = QStringLiteral("Kosten aankoop bestaande bouw");
const QString AankoopBestaandeBouwGegevensPageControllerT::kOmschrijving =
    QStringLiteral("Hier kunt u de kosten voor aankoop bestaande bouw invullen.");
const QString AankoopBestaandeBouwGegevensPageControllerT::kAfrondHelp = QStringLiteral(
    "Als u klikt op de pijl omhoog, wordt het bedrag naar boven afgerond.\r"
    "Als u klikt op de pijl omlaag, wordt het bedrag naar beneden afgerond.\r\r"
    "Op het hoofdscherm, in het menu \"Instellingen\", submenu \"Functionaliteit\", kunt u kiezen hoe u "
    "wilt afronden: op 100, 250, 500 of 1000 euro.");

namespace {

// The amounts of the page's controls on the sheet, by field name. The
// purchase pages share most rows, but each binds its own plane's controls.
const std::vector<BladVeldKoppelT<AankoopBestaandeBouwViewPlaneT>> &h2Koppels()
{
    using P = AankoopBestaandeBouwViewPlaneT;
    static const std::vector<BladVeldKoppelT<P>> koppels = {
        {kKoopsom, &P::edtKoopsom},
        {kKoopsomRoerend, &P::edtKoopsomRoerend},
        {kExtraBedrag, &P::edtExtraBedrag},
        {kEigenGeld, &P::edtEigenGeld},
        {kVerbouwingskosten, &P::edtVerbouwingskosten},
        {kBox3HuidigeHypotheek, &P::edtBox3HuidigeHypotheek},
        {kRestschuld, &P::edtRestschuld},
        {kMakelaarscourtage, &P::edtMakelaarscourtage},
        {kOverdrachtsbelasting, &P::edtOverdrachtsbelasting},
        {kNotariskostenLevering, &P::edtNotariskostenLevering},
        {kOverigeAankoopkosten, &P::edtOverigeAankoopkosten},
        {kTaxatiekosten, &P::edtTaxatiekosten},
        {kHypothecaireInschrijving, &P::edtHypothecaireinschrijving},
        {kBoeteVerkoop, &P::edtBoeteVerkoop},
        {kVPH2Aflosvrij, &P::edtINGVPH2aflossingsvrij},
        {kVPH2Rendement, &P::edtRendement},
    };
    return koppels;
}

bool h2Koopwoning(const HuidigeSituatieFieldT *aHuidig, bool isClient)
{
    if (!aHuidig)
        return false;
    const HuidigeSituatieDataT &h = aHuidig->getHuidigeSituatie();
    return isClient ? h.telWoningClient() : h.telWoningPartner();
}

} // namespace

void AankoopBestaandeBouwDienstenT::vulProgramma(int anNhgSoort)
{
    vulSituatieProgramma(OpslagT::Aankoop);
    if (!nhgReden)
        nhgReden = [anNhgSoort](double aBehoefte, double aKoopsom, double aMarktwaarde, double aVerbouwing,
                                double anErfpacht, double anExtra, double aRestschuld) {
            QString reden;
            ToetsNHGHaalbaarheid(anNhgSoort, false, reden, aBehoefte, aKoopsom, aMarktwaarde, aVerbouwing, anErfpacht,
                                 0, 0, 0, anExtra, aRestschuld);
            return reden;
        };
    if (!waarde)
        waarde = [](int anId) { return situatie::Waarde(anId); };
}

AankoopBestaandeBouwGegevensPageControllerT::AankoopBestaandeBouwGegevensPageControllerT(
    AankoopBestaandeBouwDienstenT aDiensten)
    : SituatiePaginaT(kTitel, kOmschrijving, std::move(aDiensten))
{
    fDiensten.vulProgramma(nhgAankoopBestaand);
    fRekenTijdensLaden = true;
}

AankoopBestaandeBouwGegevensPageControllerT::~AankoopBestaandeBouwGegevensPageControllerT() = default;

std::unique_ptr<WizardPageViewT> AankoopBestaandeBouwGegevensPageControllerT::CreateView()
{
    auto view = std::make_unique<WizardPageViewT>(std::make_unique<AankoopBestaandeBouwViewPlaneT>());
    auto &p = static_cast<AankoopBestaandeBouwViewPlaneT &>(view->Plane());
    koppel(p, h2Koppels());
    auto klik = [this](void (AankoopBestaandeBouwGegevensPageControllerT::*aActie)()) {
        return [this, aActie](ControlAdapterT *) { (this->*aActie)(); };
    };
    p.btnMakelaarscourtage->OnClick = klik(&AankoopBestaandeBouwGegevensPageControllerT::KiesMakelaarscourtage);
    p.btnNotariskostenHypotheek->OnClick =
        klik(&AankoopBestaandeBouwGegevensPageControllerT::KiesNotariskostenHypotheek);
    p.btnNotariskostenLevering->OnClick =
        klik(&AankoopBestaandeBouwGegevensPageControllerT::KiesNotariskostenLevering);
    p.btnTaxatiekosten->OnClick = klik(&AankoopBestaandeBouwGegevensPageControllerT::KiesTaxatiekosten);
    p.btnSpecEigenInbreng->OnClick = klik(&AankoopBestaandeBouwGegevensPageControllerT::SpecificeerEigenInbreng);
    p.btnVPH2_maxEW->OnClick = klik(&AankoopBestaandeBouwGegevensPageControllerT::MaximaalAflossingsvrij);
    p.btnSNSprovisie->OnClick = klik(&AankoopBestaandeBouwGegevensPageControllerT::SNSProvisie);
    wijsAfronding(p, kAfrondHelp);
    p.btnNHGhelp->OnClick = [this](ControlAdapterT *) {
        ShowMessageEx(fNhgReden.isEmpty() ? NHGUitlegTekst() : fNhgReden);
    };
    p.btnKoopsubsidieInfo->OnClick = [this](ControlAdapterT *) { ShowMessageEx(KoopsubsidieRedenTekst()); };
    p.btnNiaNotarisServiceHelp->OnClick = [this](ControlAdapterT *) {
        if (fDiensten.toonNotarisVoorwaarden)
            fDiensten.toonNotarisVoorwaarden();
    };
    wijsSchade(p);
    return view;
}

double AankoopBestaandeBouwGegevensPageControllerT::waarde(int anId) const
{
    return fDiensten.waarde(anId);
}

void AankoopBestaandeBouwGegevensPageControllerT::SetData(BestaandeBouwDataT *anAankoop, HuidigeSituatieFieldT *aHuidig,
                                                          HypotheekBerekeningItemDataT *aBerekening,
                                                          const ScenarioTotalenT &aTotalen)
{
    neemOver(aHuidig, aBerekening, aTotalen);
    fAankoop = anAankoop;
    fWaardeWoning = aBerekening && aHuidig ? aBerekening->getWaardeWoning(aHuidig->getHuidigeSituatie()) : 0.0;

    AankoopOmgevingT o = situatieOmgeving<AankoopOmgevingT>();
    o.aankoop = anAankoop;
    rekenMet(std::make_unique<AankoopBestaandeBouwBerekeningT>(o));

    AankoopBestaandeBouwViewPlaneT &p = Plane();
    p.grpKoopsubsidie->SetVisible(false);
    laad();
}

void AankoopBestaandeBouwGegevensPageControllerT::leesKeuzes()
{
    AankoopBestaandeBouwViewPlaneT &p = Plane();
    situatie::LeesAankoopKeuzes(p, fReken->keuzes);
    fReken->keuzes.starterClient = p.chckbxStartersvrijstellingClient->GetValue();
    fReken->keuzes.starterPartner = heeftPartner() && p.chckbxStartersvrijstellingPartner->GetValue();
    leesVPH2Looptijd();
}

void AankoopBestaandeBouwGegevensPageControllerT::TransferData(bool aLaden)
{
    if (fLaden || !fAankoop || !fReken)
        return;
    beginTransfer();
    AankoopBestaandeBouwViewPlaneT &p = Plane();
    BestaandeBouwDataT &a = *fAankoop;
    if (aLaden) {
        fReken->Laad(fBlad);
        p.rdgrpKoopvoorwaarde->SetValue(fReken->keuzes.von ? 1 : 0);
        situatie::ZetAankoopKeuzes(p, fReken->keuzes, a);
        p.chckbxStartersvrijstellingClient->SetValue(fReken->keuzes.starterClient);
        p.chckbxStartersvrijstellingPartner->SetValue(fReken->keuzes.starterPartner);
        p.chckbxStartersvrijstellingPartner->SetVisible(heeftPartner());
        fKoppeling.naarControls(fBlad);
        toonUitkomsten();
    } else {
        leesKeuzes();
        fReken->Bewaar(fBlad);
        BewaarNaastBlad();
    }
    eindigTransfer();
    if (!aLaden)
        Herbereken();
}

void AankoopBestaandeBouwGegevensPageControllerT::BewaarNaastBlad()
{
    if (fAankoop)
        situatie::BewaarAankoopKeuzes(Plane(), *fAankoop);
}

void AankoopBestaandeBouwGegevensPageControllerT::toonUitkomsten()
{
    AankoopBestaandeBouwViewPlaneT &p = Plane();
    zetBladOpControls();
    toonBladBedragen(p.lblAfronding, fBlad.uitkomst(blad::kAankoop));
    p.lblBankgarantieBedrag->SetCaption(FormatBedragKaal(fReken->bankgarantie, true));
    situatie::ToonAankoopExtraLenen(p, *fReken);
    const AankoopKeuzesT &k = fReken->keuzes;
    p.lblOverdrachtsbelastingUitleg->SetCaption(OverdrachtsbelastingToelichting(
        fReken->overdracht, fReken->overdrachtNormen(), !k.von && (k.starterClient || k.starterPartner)));
    // Where the reserves come from and the box-1 room they leave, beside them.
    const QString reserve = fAankoop && fHuidig ? ReserveUitleg(*fAankoop, *fHuidig) : QString();
    for (FloatControlAdapterT *veld : {p.edtWoningReserve, p.edtWoningReservePartner})
        veld->GetControl()->setToolTip(reserve);
}

void AankoopBestaandeBouwGegevensPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    AankoopBestaandeBouwViewPlaneT &p = Plane();
    if (!fAankoop || !fReken)
        return;
    fKoopsubsidieReden.clear();
    fNhgReden.clear();
    p.chckbxNHG->SetEnabled(true);
    p.chckbxAktesOpEenDag->SetVisible(false);
    p.edtEigenGeld->SetEnabled(false);
    HypotheekBerekeningItemDataT *item = fBerekening;

    // Extra borrowing to invest.
    const bool beleggen = item && item->ExtraLenenVoorBeleggen.getValue();
    p.ToonVPH2(beleggen);
    if (beleggen) {
        toonBeleggenInvoer();
        if (fBlad.isLeeg(kVPH2Aflosvrij))
            MaximaalAflossingsvrij();
        if (fBlad.isLeeg(kVPH2Rendement) && !p.cmbFondsen->IsEmpty())
            fBlad.zet(kVPH2Rendement, ING_VPHfondsenEnumerationT::getRendement(
                                          2, p.cmbFondsen->GetValue(), item->BeleggingProfiel.DataEnumerationFieldT::getValue()));
        p.edtRendement->SetReadOnly(true);
        p.chckbxNHG->SetValue(false);
        p.chckbxNHG->SetEnabled(false);
        fBlad.zetNietStandaard(kBorgtochtprovisieNHG, false);
        fBlad.zetStandaard(kBorgtochtprovisieNHG, 0);
        p.edtBorgtochtprovisieNHG->SetEnabled(false);
    }

    // Financed advice fee (credit check).
    toonGefinancierdAdvies();

    // Starter loan.
    const bool starter = fReken->starterslening();
    p.lblStartersleningbedrag->SetVisible(starter);
    if (starter) {
        p.lblStartersleningbedrag->SetCaption(FormatBedragKaal(fReken->startersleningNetto(), true));
    } else if (item) {
        item->getScenariosVervolg().StartersleningBedrag.setValue(0.0);
        fAankoop->BedragStarterslening.setValue(0.0);
    }

    // SNS staff pay no valuation.
    if (fHuidig && fHuidig->isSNSPersoneel() && fBlad.isLeeg(kTaxatiekosten))
        fBlad.zet(kTaxatiekosten, 0.0);

    // A ported mortgage.
    situatie::ToonMeeverhuisdeHypotheek(
        p, *fReken,
        situatie::MeeverhuisdBedrag(fHuidig, item, h2Koopwoning(fHuidig, true) || h2Koopwoning(fHuidig, false)));

    // The box-3 part of the current mortgage and its surplus.
    double box3 = 0;
    double overschot = 0;
    for (bool isClient : {true, false}) {
        if (!h2Koopwoning(fHuidig, isClient))
            continue;
        const HSKoopFieldT &koop = fHuidig->getHuidigeSituatie().koop(isClient);
        if (koop.getTotaalBedragBox3() > 0) {
            box3 += koop.getTotaalBedragBox3();
            overschot += koop.getTotaalBedragBox1() + koop.VerkoopKosten.getValue() - koop.VVW.getValue();
        }
    }
    if (box3 > 0 || overschot > 0) {
        p.edtBox3HuidigeHypotheek->SetEnabled(true);
        fBlad.zetStandaard(kBox3HuidigeHypotheek, box3);
    } else {
        p.edtBox3HuidigeHypotheek->SetEnabled(false);
        fBlad.zetNietStandaard(kBox3HuidigeHypotheek, false);
        fBlad.zetStandaard(kBox3HuidigeHypotheek, 0);
        fBlad.zet(kBox3HuidigeHypotheek, std::nullopt);
    }

    p.edtHypothecaireinschrijving->Highlight();
    p.edtBehoefte->SetEnabled(true);
    p.edtBehoefte->SetVisible(true);
    p.ToonNotarisService(true);
    toonNotarisServiceNaam();
    const OnderpandItemDataT *pand = fReken->onderpand();
    p.ToonBankgarantie(pand && pand->Bankgarantie.getValue());

    // Obligations paid off through the mortgage; a hidden row is empty.
    activeerVerplichtingen(std::nullopt);

    // Purchase price and fees.
    fBlad.zetStandaard(kKoopsom, fWaardeWoning);
    p.edtAfsluitprovisie->SetReadOnly(true);
    p.edtAfsluitprovisieBedrag->SetReadOnly(true);
    p.edtAdviesvergoedingBox3->SetReadOnly(true);
    if (p.rdgrpKoopvoorwaarde->IsEmpty())
        p.rdgrpKoopvoorwaarde->SetValue(0);
    const bool vrij = item && item->BijzondereFiscaleSituatie.getValue();
    p.edtWoningReserve->SetReadOnly(!vrij);
    p.edtWoningReservePartner->SetReadOnly(!vrij);
    p.edtWoningReservePartner->SetVisible(heeftPartner());
    if (QLabel *label = p.Form().Controls().label(QStringLiteral("edtWoningReserve")))
        label->setText(heeftPartner() ? QStringLiteral("Eigenwoningreserve cliënt/partner")
                                      : QStringLiteral("Eigenwoningreserve cliënt"));
    if (!heeftPartner()) {
        fBlad.zetNietStandaard(kEigenWoningReservePartner, false);
        fBlad.zetStandaard(kEigenWoningReservePartner, 0);
        fBlad.zet(kEigenWoningReservePartner, std::nullopt);
    }

    if (starter)
        p.chckbxNHG->SetValue(true);
    Changed(p.chckbxNHG);
    Changed(p.rdgrpKoopvoorwaarde);
    Changed(p.edtVerbouwingskosten);

    // Ground lease.
    const bool erfpacht = pand && pand->Erfpacht.getValue();
    p.edtBedragAfkoopErfpacht->SetEnabled(erfpacht);
    p.edtBedragAfkoopErfpacht->SetRequired(erfpacht && !pand->ErfpachtAfgekochtTot.isNull());
    p.chkbxEigendom->SetEnabled(erfpacht);

    neemExtraLenenOver();
    fReken->uitvaartKoopsom = 0;

    Herbereken();
    // Over one of NHG's limits NHG is switched off: a calculation left with
    // NHG would take the NHG rate for a loan NHG refuses. Ticked again by
    // the adviser, the reason shows under the NHG fee.
    if (p.chckbxNHG->GetValue() && nhgGrenzen().overschreden()) {
        p.chckbxNHG->SetValue(false);
        Changed(p.chckbxNHG);
    }

    p.edtKoopsomWoonAOV->SetReadOnly(true);
    for (const QString &naam : {kVerbouwingskosten, kMakelaarscourtage, kOverdrachtsbelasting,
                                kNotariskostenLevering, kOverigeAankoopkosten})
        if (fBlad.isLeeg(naam))
            fBlad.zet(naam, 0.0);
    p.ToonNHGOnderdelen(p.chckbxNHG->GetValue());
    p.btnSNSprovisie->SetVisible(false);
    ControlExit(nullptr);
    SetModified(false);
}

void AankoopBestaandeBouwGegevensPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    if (!volgWijziging(anAdapter))
        return;
    AankoopBestaandeBouwViewPlaneT &p = Plane();
    bool herbereken = false;
    if (anAdapter == p.rdgrpKoopvoorwaarde) {
        const bool kk = p.rdgrpKoopvoorwaarde->IsEmpty() || p.rdgrpKoopvoorwaarde->GetValue() != 1;
        p.edtOverdrachtsbelasting->SetEnabled(kk);
        p.edtNotariskostenLevering->SetEnabled(kk);
        p.btnNotariskostenLevering->SetEnabled(kk);
        herbereken = true;
    } else if (anAdapter == p.chckbxNHG) {
        const bool nhg = p.chckbxNHG->GetValue();
        p.edtBorgtochtprovisieNHG->SetEnabled(nhg);
        p.ToonNHGOnderdelen(nhg);
        if (!nhg)
            p.ChkbxKoopsubsidie->SetValue(false);
        ControleerKoopsubsidie();
        herbereken = true;
    } else if (anAdapter == p.cmbFondsen) {
        if (!p.cmbFondsen->IsEmpty() && fBerekening)
            fBlad.zet(kVPH2Rendement,
                      ING_VPHfondsenEnumerationT::getRendement(
                          2, p.cmbFondsen->GetValue(), fBerekening->BeleggingProfiel.DataEnumerationFieldT::getValue()));
        herbereken = true;
    } else if (anAdapter == p.chckbxNiaNotarisService) {
        const bool service = p.chckbxNiaNotarisService->GetValue();
        if (service)
            p.chckbxAktesOpEenDag->SetValue(false);
        p.chckbxAktesOpEenDag->SetEnabled(!service);
        herbereken = true;
    } else if (anAdapter == p.chckbxGedeeldPerceel || anAdapter == p.chkbxEigendom
               || anAdapter == p.ChkbxKoopsubsidie) {
        // The totals store the page: a choice ticked is kept at once.
        herbereken = true;
    } else if (anAdapter == p.chckbxStartersvrijstellingClient || anAdapter == p.chckbxStartersvrijstellingPartner) {
        // The adviser's answer replaces the proposal of the birth dates.
        fReken->keuzes.starterGekozen = true;
        herbereken = true;
    }
    if (herbereken) {
        Herbereken();
        // A choice moves the loan: NHG's reason follows at once.
        controleerNHG();
    }
}

void AankoopBestaandeBouwGegevensPageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    if (anAdapter)
        PlanePageControllerT::ControlExit(anAdapter);
    if (fLaden || fKoppeling.bezig() || !fReken)
        return;
    AankoopBestaandeBouwViewPlaneT &p = Plane();
    if (anAdapter)
        fKoppeling.vanControl(fBlad, anAdapter);
    if (anAdapter == p.edtBehoefte) {
        ZoekFinancieringsbehoefte();
    } else if (anAdapter == p.edtEigenGeld && fBlad.waarde(kEigenGeld) > 0) {
        fBlad.zet(kExtraBedrag, std::nullopt);
    } else if (anAdapter == p.edtExtraBedrag && fBlad.waarde(kExtraBedrag) > 0) {
        fBlad.zet(kEigenGeld, std::nullopt);
    }
    ControleerKoopsubsidie();
    Herbereken();
    controleerNHG();
}

NHGGrensUitkomstT AankoopBestaandeBouwGegevensPageControllerT::nhgGrenzen() const
{
    // The loan under NHG: the need with the starter loan and the parts of
    // the current mortgage that move along (the whole loan on the home is
    // guaranteed or none of it), without the residual debt NHG takes on its
    // own; the value after the renovation where there is one. The home
    // costs the lower of its price and value, with the renovation.
    NHGGrensInvoerT in;
    const bool koopwoning = h2Koopwoning(fHuidig, true) || h2Koopwoning(fHuidig, false);
    in.lening = fReken->financieringsbehoefte + fReken->startersleningBedrag() - fBlad.waarde(kRestschuld) +
                situatie::MeeverhuisdBedrag(fHuidig, fBerekening, koopwoning);
    const OnderpandItemDataT *pand = fReken->onderpand();
    const double waardeVoor = pand ? pand->VVW.getValue() : 0.0;
    in.marktwaarde = waardeVoor;
    if (fBlad.waarde(kVerbouwingskosten) > 0 && fAankoop && fAankoop->VOVWaardeNaVerbouwing.getValue() > 0)
        in.marktwaarde = fAankoop->VOVWaardeNaVerbouwing.getValue();
    in.energieBesteed = fBlad.waarde(kEnergieBesparend);
    const double koopsom = fBlad.waarde(kKoopsom) - fBlad.waarde(kKoopsomRoerend);
    in.woningkosten = (waardeVoor > 0 ? std::min(koopsom, waardeVoor) : koopsom) + fBlad.waarde(kVerbouwingskosten);
    return ToetsNHGGrenzen(in, fDiensten.nhgGrenzen());
}

void AankoopBestaandeBouwGegevensPageControllerT::controleerNHG()
{
    toonNHGReden([this] {
        const NHGGrensUitkomstT grenzen = nhgGrenzen();
        if (grenzen.overschreden())
            return grenzen.melding;
        const OnderpandItemDataT *pand = fReken->onderpand();
        return fDiensten.nhgReden(fBlad.waarde(blad::kBehoefte) + fReken->startersleningBedrag(),
                                  fBlad.waarde(kKoopsom) - fBlad.waarde(kKoopsomRoerend),
                                  pand ? pand->VVW.getValue() : 0.0,
                                  fBlad.waarde(kVerbouwingskosten),
                                  fBlad.waarde(kBedragAfkoopErfpacht), fBlad.waarde(kExtraBedrag),
                                  fBlad.waarde(kRestschuld));
    });
}
