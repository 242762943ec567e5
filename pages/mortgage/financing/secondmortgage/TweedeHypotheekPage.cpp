#include "pages/mortgage/financing/secondmortgage/TweedeHypotheekPage.h"

#include "analysis/lenderrules/NHGHaalbaarheid.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/base/Numbers.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelScenarioInstellingen.h"
#include "pages/mortgage/financing/common/KostenTools.h"
#include "pages/mortgage/financing/common/NHGVeldStatus.h"
#include "pages/mortgage/financing/common/SituatieRekenen.h"
#include "pages/mortgage/financing/common/SituatieTeksten.h"
#include "pages/mortgage/financing/secondmortgage/TweedeHypotheekControle.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QApplication>

#include <algorithm>
#include <cmath>

namespace th = tweedehyp;
using TweedeHypotheekPaginaT = TweedeHypotheekGegevensPageControllerT;

const QString TweedeHypotheekPaginaT::kTitelTweede = QStringLiteral("Kosten tweede hypotheek");
const QString TweedeHypotheekPaginaT::kOmschrijvingTweede =
    QStringLiteral("Hier kunt u de kosten voor een tweede hypotheek invullen.");
const QString TweedeHypotheekPaginaT::kTitelEerste = QStringLiteral("Kosten (eerste) hypotheek");
const QString TweedeHypotheekPaginaT::kOmschrijvingEerste =
    QStringLiteral("Hier kunt u de kosten voor het afsluiten van een (eerste) hypotheek op de eigen woning.");

namespace {

// The amounts of the page's controls on the sheet, by field name.
const std::vector<BladVeldKoppelT<TweedeHypotheekViewPlaneT>> &thKoppels()
{
    using P = TweedeHypotheekViewPlaneT;
    static const std::vector<BladVeldKoppelT<P>> koppels = {
        {th::kExtraBedragBox3, &P::edtExtrabedragBox3},
        {th::kVerbouwingsbedrag, &P::edtVerbouwingsbedrag},
        {th::kBedragAfkoopExPartner, &P::edtBedragAfkoopExPartner},
        {th::kOverdrachtsbelasting, &P::edtOverdrachtsbelasting},
        {th::kEigenGeld, &P::edtEigenGeld},
        {th::kTaxatiekosten, &P::edtTaxatiekosten},
        {th::kHypothecaireInschrijving, &P::edtHypothecaireinschrijving},
    };
    return koppels;
}

} // namespace

TweedeHypotheekPaginaT::TweedeHypotheekGegevensPageControllerT(TweedeHypotheekDienstenT aDiensten)
    : SituatiePaginaT(kTitelTweede, kOmschrijvingTweede, std::move(aDiensten))
{
    fDiensten.vulSituatieProgramma(SituatieDienstenT::OpslagT::TweedeHypotheek);
    fPiepBijOnbereikbaar = true;
    if (!fDiensten.nhgReden)
        fDiensten.nhgReden = [](bool aReden, double aBehoefte, double aMarktwaarde, double aVerbouwing,
                                double anErfpacht, double aHuidigeSchuld, double aOverigeKosten, double anAfkoop) {
            QString reden;
            ToetsNHGHaalbaarheid(nhgTweedeHypotheek, aReden, reden, aBehoefte, aMarktwaarde, aMarktwaarde, aVerbouwing,
                                 anErfpacht, aHuidigeSchuld, aOverigeKosten, anAfkoop, 0, 0);
            return reden;
        };
}

TweedeHypotheekPaginaT::~TweedeHypotheekGegevensPageControllerT() = default;

std::unique_ptr<WizardPageViewT> TweedeHypotheekPaginaT::CreateView()
{
    auto view = std::make_unique<WizardPageViewT>(std::make_unique<TweedeHypotheekViewPlaneT>());
    auto &p = static_cast<TweedeHypotheekViewPlaneT &>(view->Plane());
    koppel(p, thKoppels());
    p.btnNotariskostenHypotheek->OnClick = [this](ControlAdapterT *) { BerekenNotariskostenHypotheek(); };
    p.btnTaxatiekosten->OnClick = [this](ControlAdapterT *) { KiesTaxatiekosten(); };
    p.btnSpecEigenInbreng->OnClick = [this](ControlAdapterT *) { SpecificeerEigenInbreng(); };
    wijsAfronding(p, situatietekst::kAfrondHelp);
    p.btnNHGhelp->OnClick = [this](ControlAdapterT *) { ShowErrorText(fNhgReden); };
    p.btnAfkoopExPartner->OnClick = [this](ControlAdapterT *) { ShowErrorText(situatietekst::kAfkoopExPartnerInfo); };
    p.btnInfoOverdrachtsbelasting->OnClick = [this](ControlAdapterT *) { ShowErrorText(situatietekst::kOverdrachtsbelastingInfo); };
    p.btnNiaNotarisServiceHelp->OnClick = [this](ControlAdapterT *) {
        if (fDiensten.toonNotarisVoorwaarden)
            fDiensten.toonNotarisVoorwaarden();
    };
    p.btnSNSprovisie->OnClick = [this](ControlAdapterT *) { BerekenSNSProvisie(); };
    wijsSchade(p);
    return view;
}

void TweedeHypotheekPaginaT::SetData(TweedeHypotheekDataT *aData, HuidigeSituatieFieldT *aHuidig,
                                     HypotheekBerekeningItemDataT *aBerekening, const ScenarioTotalenT &aTotalen)
{
    neemOver(aHuidig, aBerekening, aTotalen);
    fData = aData;
    fEersteHypotheek = aBerekening && aBerekening->SoortScenario.getValue() == 9;

    TweedeHypotheekOmgevingT o = situatieOmgeving<TweedeHypotheekOmgevingT>();
    o.data = aData;
    rekenMet(std::make_unique<TweedeHypotheekBerekeningT>(o));
    laad();
}

void TweedeHypotheekPaginaT::leesKeuzes()
{
    TweedeHypotheekViewPlaneT &p = Plane();
    TweedeHypotheekKeuzesT &k = fReken->keuzes;
    k.nhg = p.chckbxNHG->GetValue();
    k.notarisService = p.chckbxNiaNotarisService->GetValue();
    k.afkoopExPartner = p.chkbxHeeftAfkoopExpartner->GetValue();
    k.verkrijgenInEigendom = p.chkbxEigendom->GetValue();
}

void TweedeHypotheekPaginaT::TransferData(bool aLaden)
{
    if (fLaden || !fData || !fReken)
        return;
    beginTransfer();
    TweedeHypotheekViewPlaneT &p = Plane();
    if (aLaden) {
        fReken->Laad(fBlad);
        const TweedeHypotheekKeuzesT &k = fReken->keuzes;
        p.chckbxNHG->SetValue(k.nhg);
        p.chckbxNiaNotarisService->SetValue(k.notarisService);
        p.chkbxHeeftAfkoopExpartner->SetValue(k.afkoopExPartner);
        p.chkbxEigendom->SetValue(k.verkrijgenInEigendom);
    } else {
        leesKeuzes();
        fReken->Bewaar(fBlad);
    }
    rekenTransfer();
    eindigTransfer();
}

void TweedeHypotheekPaginaT::toonUitkomsten()
{
    TweedeHypotheekViewPlaneT &p = Plane();
    zetBladOpControls();
    p.lblInbrengivmAfronding->SetVisible(true);
    toonBladBedragen(p.lblInbrengivmAfronding, 0);
    p.ZetSNSLabel(QString());
    if (fReken->extraLenenBedrag > 0) {
        p.ToonSNSRegel(true);
        p.ZetSNSLabel(fReken->extraLenenTekst);
        p.lblbedragSNS_EIH->SetCaption(FormatBedragKaal(fReken->extraLenenBedrag, true));
    } else if (fReken->snsHoofdsom > 0) {
        p.lblbedragSNS_EIH->SetCaption(FormatBedragKaal(fReken->snsHoofdsom, true));
    }
}

void TweedeHypotheekPaginaT::Activate()
{
    PlanePageControllerT::Activate();
    TweedeHypotheekViewPlaneT &p = Plane();
    p.TitleCaption->SetCaption(fEersteHypotheek ? kTitelEerste : kTitelTweede);
    p.DescriptionCaption->SetCaption(fEersteHypotheek ? kOmschrijvingEerste : kOmschrijvingTweede);
    if (!fData || !fReken)
        return;
    fNhgReden.clear();
    p.edtEigenGeld->SetEnabled(false);
    for (FloatControlAdapterT *e : {p.edtAfsluitprovisie, p.edtAfsluitprovisieBedrag, p.edtAdviesvergoedingBox3})
        e->SetReadOnly(true);
    for (FloatControlAdapterT *e : {p.edtNotariskostenHypotheek, p.edtTaxatiekosten, p.edtBorgtochtprovisieNHG,
                                    p.edtHypothecaireinschrijving})
        e->Highlight();
    if (fHuidig && fHuidig->isSNSPersoneel() && fBlad.isLeeg(th::kTaxatiekosten))
        fBlad.zet(th::kTaxatiekosten, 0.0);
    p.chckbxNiaNotarisService->SetVisible(true);
    if (fDiensten.notarisServiceNaam)
        p.chckbxNiaNotarisService->SetCaption(fDiensten.notarisServiceNaam());

    HypotheekBerekeningItemDataT *item = fBerekening;
    // The SNS income mortgage and the investor-mortgage extras.
    fReken->snsHoofdsom = 0;
    p.ToonSNSRegel(false);
    if (item) {
        const ScenarioSpecialDataT &s = item->ScenarioSpecialsID.getScenarioSpecial();
        if (s.SNSEIHaangevinkt.getValue()) {
            p.ToonSNSRegel(true);
            fReken->snsHoofdsom = s.SNSEIHhoofdsom.getValue();
        }
    }
    neemExtraLenenOver();

    // Financed advice fee (credit check).
    toonGefinancierdAdvies();

    // The repayments the process marked.
    const TweedeHypotheekVeldStaatT staat = BepaalVeldStaat(*fReken);
    p.edtInlosBedragVerplichtingen->SetEnabled(staat.inlosVerplichtingenAan);
    if (QWidget *veld = p.edtInlosBedragVerplichtingen->GetControl())
        veld->setToolTip(situatietekst::InlossenVerplichtingenUitleg(staat.inlosVerplichtingenAan,
                                                                     fReken->omgeving().inTeLossenBedrag));
    if (!staat.inlosVerplichtingenAan) {
        fBlad.zetNietStandaard(th::kInlosBedragVerplichtingen, false);
        fBlad.zetStandaard(th::kInlosBedragVerplichtingen, 0);
    }
    const struct
    {
        FloatControlAdapterT *edit;
        const QString &naam;
        bool aan;
        bool zichtbaar;
    } kredieten[] = {{p.edtInlosBox1KredietenClient, th::kInlosBox1Client, staat.inlosBox1ClientAan, true},
                     {p.edtInlosBox1KredietenPartner, th::kInlosBox1Partner, staat.inlosBox1PartnerAan, staat.partner}};
    for (const auto &k : kredieten) {
        k.edit->SetVisible(k.zichtbaar);
        k.edit->SetEnabled(k.aan);
        if (!k.aan) {
            fBlad.zetNietStandaard(k.naam, false);
            fBlad.zetStandaard(k.naam, 0);
        }
    }

    Changed(p.chckbxNHG);
    Changed(p.chkbxHeeftAfkoopExpartner);
    p.edtBehoefte->SetEnabled(true);
    p.edtBehoefte->SetVisible(true);

    // Own-home reserves.
    const bool vrij = item && item->BijzondereFiscaleSituatie.getValue();
    p.edtWoningReserve->SetReadOnly(!vrij);
    p.edtWoningReservePartner->SetReadOnly(!vrij);
    p.edtWoningReservePartner->SetVisible(staat.partner);
    p.ZetWoningReserveLabel(staat.partner ? QStringLiteral("Inbreng woningreserve cliënt/partner")
                                          : QStringLiteral("Inbreng woningreserve cliënt"));
    if (!staat.partner) {
        fBlad.zetNietStandaard(th::kEigenWoningReservePartner, false);
        fBlad.zetStandaard(th::kEigenWoningReservePartner, 0);
        fBlad.zet(th::kEigenWoningReservePartner, 0.0);
    }
    if (staat.overdrachtsbelastingVerplicht)
        p.edtOverdrachtsbelasting->Highlight();
    else
        p.edtOverdrachtsbelasting->Unhighlight();
    p.edtWoningReserve->Unhighlight();
    p.edtWoningReservePartner->Unhighlight();
    if (staat.reservesVerplicht) {
        p.edtWoningReserve->Highlight();
        p.edtWoningReservePartner->Highlight();
    }

    // Ground lease.
    p.edtBedragAfkoopErfpacht->SetEnabled(staat.erfpachtAan);
    p.edtBedragAfkoopErfpacht->SetRequired(staat.erfpachtVerplicht);
    p.chkbxEigendom->SetEnabled(staat.erfpachtAan);

    rondActiverenAf();
}

void TweedeHypotheekPaginaT::Changed(ControlAdapterT *anAdapter)
{
    if (!volgWijziging(anAdapter))
        return;
    TweedeHypotheekViewPlaneT &p = Plane();
    if (anAdapter == p.chkbxHeeftAfkoopExpartner) {
        wisselAfkoopExPartner();
    } else if (anAdapter == p.chckbxNHG) {
        volgNHG();
    } else if (anAdapter == p.chckbxNiaNotarisService) {
        Herbereken();
    }
}

void TweedeHypotheekPaginaT::ControlExit(ControlAdapterT *anAdapter)
{
    if (anAdapter && anAdapter != Plane().chkbxHeeftAfkoopExpartner)
        PlanePageControllerT::ControlExit(anAdapter);
    if (fLaden || fKoppeling.bezig() || !fReken)
        return;
    TweedeHypotheekViewPlaneT &p = Plane();
    if (anAdapter)
        fKoppeling.vanControl(fBlad, anAdapter);
    if (anAdapter == p.edtEigenGeld)
        situatie::SluitExtraBox3EnEigenGeldUit(fBlad, situatie::VerlatenBedragT::EigenGeld);
    else if (anAdapter == p.edtExtrabedragBox3)
        situatie::SluitExtraBox3EnEigenGeldUit(fBlad, situatie::VerlatenBedragT::ExtraBox3);
    if (anAdapter == p.edtBehoefte)
        ZoekFinancieringsbehoefte();
    Herbereken();
    controleerNHG();
}

void TweedeHypotheekPaginaT::controleerNHG()
{
    TweedeHypotheekViewPlaneT &p = Plane();
    toonNHGReden([this, &p] {
        const HSKoopFieldT *koop = fReken->huidigeKoop();
        const double marktwaarde = koop ? koop->VVW.getValue() : 0.0;
        return fDiensten.nhgReden(
            p.chkbxHeeftAfkoopExpartner->GetValue(), fBlad.waarde(blad::kBehoefte), marktwaarde,
            fBlad.waarde(th::kVerbouwingsbedrag), fBlad.waarde(th::kBedragAfkoopErfpacht),
            fReken->huidigeHypotheek(),
            fBlad.waarde(th::kAfsluitprovisieBedrag) + fReken->GetFinancieringskosten(fBlad),
            fBlad.waarde(th::kBedragAfkoopExPartner) + fBlad.waarde(th::kOverdrachtsbelasting));
    });
}

bool TweedeHypotheekPaginaT::Validate()
{
    if (const std::optional<bool> vooraf = controleVooraf())
        return *vooraf;
    const std::vector<TweedeHypotheekMeldingT> meldingen =
        ControleerTweedeHypotheek(fBlad, *fReken, BepaalVeldStaat(*fReken));
    toonUitkomsten();
    TweedeHypotheekViewPlaneT &p = Plane();
    for (const TweedeHypotheekMeldingT &m : meldingen) {
        SimpleDataControlAdapterT *focus = nullptr;
        if (m.veld == th::kNHG)
            focus = p.chckbxNHG;
        else if (!m.veld.isEmpty())
            focus = fKoppeling.adapter(m.veld);
        ShowError(m.tekst, focus);
    }
    return ControleGeslaagd(meldingen);
}

// --- buttons -------------------------------------------------------------------------

void TweedeHypotheekPaginaT::BerekenNotariskostenHypotheek()
{
    KostenToolsT *t = tools();
    if (!t)
        return;
    TweedeHypotheekViewPlaneT &p = Plane();
    const bool service = p.chckbxNiaNotarisService->GetValue();
    const double inschrijving = fBlad.waarde(th::kHypothecaireInschrijving);
    if (service) {
        const KostenToolsT::NotarisUitkomstT uit = t->toonNotariskostenBeideAktes(service, 0, inschrijving, false);
        if (uit.ok && uit.hypotheekakte > 0) {
            fBlad.zetStandaard(th::kNotariskostenHypotheek, std::trunc(uit.hypotheekakte));
            fBlad.zet(th::kNotariskostenHypotheek, std::trunc(uit.hypotheekakte));
            p.chckbxNiaNotarisService->SetValue(uit.notarisService);
        }
    } else {
        const KostenToolsT::NotarisUitkomstT uit = t->toonNotariskostenHypotheek(service, false, inschrijving, 0);
        if (uit.ok && uit.hypotheekakte != 0) {
            fBlad.kies(th::kNotariskostenHypotheek, std::trunc(uit.hypotheekakte));
            p.chckbxNiaNotarisService->SetValue(uit.notarisService);
        }
    }
    Herbereken();
}

void TweedeHypotheekPaginaT::KiesTaxatiekosten()
{
    KostenToolsT *t = tools();
    if (!t)
        return;
    const double kosten = t->toonTaxatiekosten(fReken->waardeWoning());
    if (kosten != 0)
        fBlad.kies(th::kTaxatiekosten, std::trunc(kosten));
    Herbereken();
}

void TweedeHypotheekPaginaT::SpecificeerEigenInbreng()
{
    specificeerEigenInbreng(Plane().edtEigenGeld);
}

void TweedeHypotheekPaginaT::BerekenSNSProvisie()
{
    if (!fReken || !fData || !fHuidig)
        return;
    if (fHuidig->isSNSPersoneel()) {
        const double box3 = fData->getBedragBox3(*fHuidig);
        fBlad.zet(th::kAfsluitprovisieBedrag, box3 > 0 ? RoundHalfEven(box3 / 100) : 0.0);
        fReken->provisieOverBox3 = true;
    }
    Herbereken();
}


