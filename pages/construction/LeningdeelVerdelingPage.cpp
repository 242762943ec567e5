#include "pages/construction/LeningdeelVerdelingPage.h"
#include "pages/mortgage/financing/common/ReserveUitleg.h"

#include "analysis/lenderrules/HypotheekValidatieDB.h"
#include "calculation/engine/FormatBedrag.h"
#include "calculation/maximum/Aflossingsvrij.h"
#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/VerantwoordeHypotheek.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOnderpand.h"
#include "model/ModelVermogen.h"
#include "pages/construction/LeningdeelProducten.h"
#include "pages/construction/PersoneelsRegeling.h"
#include "pages/persons/PersoonAdapters.h"
#include "products/constants/Constanten.h"
#include "products/productdb/MaatschappijDB.h"
#include "products/records/RateLookup.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapters.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

namespace pr = personeels_regeling;

constexpr int kVerdelingOmzetten = 7;
constexpr int kVerdelingJa = 1;
constexpr int kVerdelingNee = 2;
const QString kVerdelingExtraRuimteProduct = QStringLiteral("SNSBERH");

QString verdelingBedrag(double aBedrag)
{
    return FormatBedragKaal(aBedrag, true);
}

bool verdelingAflossend(int aVorm)
{
    return aVorm == 2 || aVorm == 3;
}

// The program's lookups behind the seams of the page.
LeningdeelVerdelingServicesT verdelingStandaard(LeningdeelVerdelingServicesT aServices)
{
    if (!aServices.maxAflossingsvrij)
        aServices.maxAflossingsvrij = [](const LeningdeelVerdelingServicesT::AflossingsvrijVraagT &v) {
            TBlackboxHypotheekValidatieDB regels;
            if (regels.foutTekst().isEmpty()) {
                regels.setMaatschappijID(v.maatschappij);
                regels.setValidatieAanwezig(true);
                regels.GetValidaties();
            }
            return BerekenMaxAflossingsvrij(v.nhg, v.nieuwbouw, regels, v.oudRegimeSaldo, v.bestaandeVoorzieningen,
                                            v.executiewaarde, v.maatschappij, v.afkoopErfpacht, v.verbouwing,
                                            v.waardeWoning, v.totaal);
        };
    if (!aServices.referentieRente)
        aServices.referentieRente = [](int aMaatschappij, int aMaanden, bool aNHG, const QString &anArrangement,
                                       double aLtv) {
            TMaatschappijDB maatschappijen;
            BlackboxMaatschappijP mij = maatschappijen.GetMaatschappij(aMaatschappij);
            return mij ? mij->getReferentieRente(aMaanden, aNHG, 0, anArrangement, aLtv) : -1.0;
        };
    if (!aServices.kapitaalRente)
        aServices.kapitaalRente = [] { return BlackboxMaximaalT::getKapitaalrente(); };
    if (!aServices.maxOpInkomen)
        aServices.maxOpInkomen = [](double aClient, double aPartner, double aRente, int aJaren, bool aNaAOW,
                                    bool aMetPartner) {
            return BerekenMaximaleHypotheekOpInkomen(aClient, aPartner, aRente, aJaren, aNaAOW, aMetPartner);
        };
    return aServices;
}

} // namespace

const QString LeningdeelVerdelingPageControllerT::kTitel =
    QStringLiteral("Verdeling van de financieringsbehoefte tussen de leningdelen");
const QString LeningdeelVerdelingPageControllerT::kOmschrijving =
    QStringLiteral("Hier kunt u de bedragen per leningdeel opgeven voor resp. box 1 en box 3.");
const QString LeningdeelVerdelingPageControllerT::kTeVeelNegatief = QStringLiteral(
    "Het bedrag van het laatste leningdeel is te veel negatief om volledig te corrigeren met dit leningdeel.");
const QString LeningdeelVerdelingPageControllerT::kExtraRuimte =
    QStringLiteral("De extra ruimte hypotheek mag alleen bestaan uit Box3.");
const QString LeningdeelVerdelingPageControllerT::kKortingKeuze =
    QStringLiteral("Er moet worden aangegeven of er mét of zonder korting gerekend moet worden");

LeningdeelVerdelingPageControllerT::LeningdeelVerdelingPageControllerT(LeningdeelVerdelingServicesT aServices)
    : fServices(verdelingStandaard(std::move(aServices)))
{
}

LeningdeelVerdelingPageControllerT::~LeningdeelVerdelingPageControllerT() = default;

std::unique_ptr<WizardPageViewT> LeningdeelVerdelingPageControllerT::CreateView()
{
    auto plane = std::make_unique<LeningdeelVerdelingViewPlaneT>();
    fPlane = plane.get();
    return std::make_unique<WizardPageViewT>(std::move(plane));
}

LeningdeelProductenT &LeningdeelVerdelingPageControllerT::producten() const
{
    return fServices.producten ? *fServices.producten : LeningdeelProductenT::programma();
}

LeningdeelDataT *LeningdeelVerdelingPageControllerT::deel(int k) const
{
    if (!fBerekening || k < 1 || k > kVerdelingDelen)
        return nullptr;
    LeningdeelArrayFieldT &delen = fBerekening->HypotheekConstructie.getHypConstructie().LeningDelen;
    return k <= delen.getCount() ? &delen.getItems(k - 1) : nullptr;
}

bool LeningdeelVerdelingPageControllerT::isASR() const
{
    return ConstantenT::IsASRPersoneelMij(fMaatschappij);
}

bool LeningdeelVerdelingPageControllerT::isAMEV() const
{
    return ConstantenT::IsAMEVPersoneelMij(fMaatschappij);
}

bool LeningdeelVerdelingPageControllerT::heeftPartner() const
{
    return fDossier && fDossier->heeftPartner();
}

bool LeningdeelVerdelingPageControllerT::isPersoneelslid(bool aClient) const
{
    if (!fDossier || (!aClient && !heeftPartner()))
        return false;
    const AnalyseAlgemeenFieldT &algemeen = fDossier->getHuidigeSituatie().AlgemeneGegevens;
    return (aClient ? algemeen.getClientGegevens() : algemeen.getPartnerGegevens()).ASRpersoneelslid.getValue();
}

double LeningdeelVerdelingPageControllerT::personeelsInkomen(bool aClient) const
{
    if (!fDossier)
        return 0;
    const AnalyseInkomenFieldT &inkomen = fDossier->getHuidigeSituatie().InkomenGegevens;
    double bedrag = aClient ? inkomen.getBrutoJaarinkomenClient() : inkomen.getBrutoJaarinkomenPartner();
    const SpecificatieInkomenFieldT &spec = aClient ? inkomen.getSpecInkomenClient() : inkomen.getSpecInkomenPartner();
    if (spec.InkomenLoon.getValue()) {
        const InkomenArrayFieldT &lonen = aClient ? inkomen.getLoonInkomensClient() : inkomen.getLoonInkomensPartner();
        for (int i = 0; i < 3 && i < lonen.getCount(); ++i)
            if (spec.getInkLoon(i).getValue())
                bedrag -= lonen.getItems(i).Bonus.getValue();
    }
    return bedrag;
}

int LeningdeelVerdelingPageControllerT::deeltijd(bool aClient) const
{
    if (!fDossier)
        return 0;
    const AnalyseInkomenFieldT &inkomen = fDossier->getHuidigeSituatie().InkomenGegevens;
    const InkomenArrayFieldT &lonen = aClient ? inkomen.getLoonInkomensClient() : inkomen.getLoonInkomensPartner();
    return lonen.getCount() > 0 ? lonen.getItems(0).PercentageDeeltijd.getValue() : 0;
}

double LeningdeelVerdelingPageControllerT::ASRBedragPersoon(bool aClient) const
{
    if (!isPersoneelslid(aClient))
        return 0;
    return pr::ASRBedrag(personeelsInkomen(aClient), deeltijd(aClient));
}

double LeningdeelVerdelingPageControllerT::vergeven(bool aClient) const
{
    if (!fPlane)
        return 0;
    const LeningdeelVerdelingViewPlaneT &p = *fPlane;
    double som = 0;
    for (int i = 0; i < kVerdelingDelen; ++i) {
        BooleanControlAdapterT *vink = aClient ? p.chkbkASRpersoneelClient[size_t(i)]
                                               : p.chkbkASRpersoneelPartner[size_t(i)];
        if (vink->GetValue())
            som += p.edtBedragBox1[size_t(i)]->GetValue() + p.edtBedragBox3[size_t(i)]->GetValue();
    }
    return som;
}

int LeningdeelVerdelingPageControllerT::hypotheekvorm(const QString &aProduct) const
{
    if (aProduct.isEmpty())
        return 0;
    const auto lening = producten().lening(aProduct);
    return lening ? lening->Hypotheekvorm : 0;
}

double LeningdeelVerdelingPageControllerT::totaleHypotheek() const
{
    if (!fBerekening)
        return 0;
    if (fBerekening->SoortScenario.getValue() == kVerdelingOmzetten && fDossier)
        return fBerekening->getHypotheekbedragInclOmzettingFT(*fDossier);
    return fBerekening->getHypotheekbedrag();
}

double LeningdeelVerdelingPageControllerT::oudRegimeSaldo() const
{
    return fDossier ? fDossier->getHuidigeSituatie().HypVerledenClient.getObject().OudRegimeSaldo.getValue() : 0;
}

// --- loading --------------------------------------------------------------------------

void LeningdeelVerdelingPageControllerT::LoadData(HuidigeSituatieFieldT *aDossier,
                                                  HypotheekBerekeningItemDataT *aBerekening, double aLTVPercentage,
                                                  double anExecutiewaarde, double aBedragBox3)
{
    fDossier = aDossier;
    fBerekening = aBerekening;
    fExecutiewaarde = anExecutiewaarde;
    fLTV = aLTVPercentage;
    GetView();
    if (!fBerekening || !fDossier)
        return;
    fMarktwaarde = fBerekening->getScenariosVervolg().Marktwaarde.getValue();
    const bool omzetten = fBerekening->SoortScenario.getValue() == kVerdelingOmzetten;
    if (omzetten) {
        fTotaalBox3 = fBerekening->getBedragBox3InclOmzetting(*fDossier, false);
        fTotaalBox1 = fBerekening->getHypotheekbedragInclOmzettingFT(*fDossier) - fTotaalBox3;
    } else {
        fTotaalBox3 = aBedragBox3;
        fTotaalBox1 = fBerekening->getHypotheekbedrag() - fTotaalBox3;
    }
    fWaardeWoning = fBerekening->getWaardeWoning(fDossier->getHuidigeSituatie());
    if (const ArrangementBlackboxP arrangement = producten().arrangement(fBerekening->ArrangementId.getValue()))
        fMaatschappij = arrangement->MaatschappijGUID;
    maxAflossingsvrij();
    LeningdeelVerdelingViewPlaneT &p = Plane();
    p.grpbxWaarschuwingBox1Box3->SetVisible(false);
    for (TfrmLeningVerdeling::RijT &rij : p.getForm().rijen)
        rij.bord->setVisible(false);
    TransferData(true);
    VulHulpwaarden();
    koppelMenuHandlers();
    SetModified(false);
}

void LeningdeelVerdelingPageControllerT::maxAflossingsvrij()
{
    const HuidigeSituatieDataT &hs = fDossier->getHuidigeSituatie();
    const int soort = fBerekening->SoortScenario.getValue();
    double bestaand = 0;
    if (soort == 2 || soort == 3 || soort == kVerdelingOmzetten) {
        // Both homes becoming joint bring both persons' existing provisions.
        const SpecificatieOnderpandFieldT &spec = hs.getSpecificatie();
        if (spec.WoningClientWordtGezamelijk.getValue())
            bestaand += hs.getBestaandeVoorzieningenBedrag(true);
        if (spec.WoningPartnerWordtGezamelijk.getValue())
            bestaand += hs.getBestaandeVoorzieningenBedrag(false);
    }
    LeningdeelVerdelingServicesT::AflossingsvrijVraagT vraag;
    vraag.nhg = fBerekening->isNHG();
    vraag.nieuwbouw = soort == 0;
    vraag.maatschappij = fMaatschappij;
    vraag.oudRegimeSaldo = oudRegimeSaldo();
    vraag.bestaandeVoorzieningen = bestaand;
    vraag.executiewaarde = fExecutiewaarde;
    vraag.afkoopErfpacht = fBerekening->getBedragAfkoopErfpacht();
    vraag.verbouwing = fBerekening->getVerbouwingskosten();
    vraag.waardeWoning = fWaardeWoning;
    vraag.totaal = totaleHypotheek();
    double maximum = fServices.maxAflossingsvrij(vraag);
    maximum = MinHalfMarktwaarde(fMarktwaarde, maximum);
    maximum = std::min(maximum, vraag.oudRegimeSaldo);
    if ((soort == 0 || soort == 1) && fBerekening->getScenariosVervolg().HypotheekMeeverhuizen.getValue()) {
        const HSKoopFieldT &koop = hs.getHuidigeWoonsituatie().Koop;
        for (const KoopLeningdeelVeldenT *d : {&koop.Deel1, &koop.Deel2, &koop.Deel3, &koop.Deel4}) {
            const int vorm = d->SoortHypotheek->getValue();
            if (d->Meeverhuizen->getValue() && (vorm == 0 || vorm == 5))
                bestaand += d->BedragBox1->getValue() + d->BedragBox3->getValue();
        }
    }
    fMaxAflossingsvrij = maximum - bestaand;
}

void LeningdeelVerdelingPageControllerT::koppelMenuHandlers()
{
    if (fMenusGekoppeld)
        return;
    fMenusGekoppeld = true;
    LeningdeelVerdelingViewPlaneT &p = Plane();
    for (int k = 1; k <= kVerdelingDelen; ++k)
        for (int box : {1, 3})
            for (QAction *actie : p.Menu(k, box)->actions()) {
                if (actie->isSeparator())
                    continue;
                QObject::connect(actie, &QAction::triggered, p.Menu(k, box), [this, actie] {
                    const QString letter = actie->property("verdelingLetter").toString();
                    MenuItemClick(actie->property("verdelingBox").toInt(), letter.isEmpty() ? QChar() : letter[0],
                                  actie->property("verdelingDeel").toInt());
                });
            }
}

// --- transfer -------------------------------------------------------------------------

void LeningdeelVerdelingPageControllerT::TransferData(bool aLaden)
{
    if (!fBerekening)
        return;
    LeningdeelVerdelingViewPlaneT &p = Plane();
    const auto richting = aLaden ? TransferDirectionT::FieldToControl : TransferDirectionT::ControlToField;
    const bool client = isPersoneelslid(true);
    const bool partner = isPersoneelslid(false);
    for (int k = 1; k <= kVerdelingDelen; ++k) {
        LeningdeelDataT *d = deel(k);
        if (!d)
            continue;
        const size_t i = size_t(k - 1);
        TransferAdapterValue(*p.edtBedragBox1[i], d->BedragBox1, richting);
        TransferAdapterValue(*p.edtBedragBox3[i], d->BedragBox3, richting);
        // An amount never given is shown as 0, as the edits start.
        for (FloatControlAdapterT *edit : {p.edtBedragBox1[i], p.edtBedragBox3[i]})
            if (aLaden && edit->IsEmpty())
                edit->SetValue(0);
        if (client)
            TransferAdapterValue(*p.chkbkASRpersoneelClient[i], d->ASRpersoneelClient, richting);
        else
            d->ASRpersoneelClient.setValue(false);
        if (partner)
            TransferAdapterValue(*p.chkbkASRpersoneelPartner[i], d->ASRpersoneelPartner, richting);
        else
            d->ASRpersoneelPartner.setValue(false);
    }
    DataBooleanFieldT &korting = fBerekening->getScenariosVervolg().ASRpersoneelRekenMetKorting;
    // A choice never stored stays unanswered, so that showing the page
    // proposes "Ja".
    if (aLaden)
        p.cmbxASRjanee->SetValue(korting.isNull() ? 0 : korting.getValue() ? kVerdelingJa : kVerdelingNee);
    else if (p.cmbxASRjanee->GetValue() == kVerdelingJa || p.cmbxASRjanee->GetValue() == kVerdelingNee)
        korting.setValue(p.cmbxASRjanee->GetValue() == kVerdelingJa);
}

// --- showing --------------------------------------------------------------------------

void LeningdeelVerdelingPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    LeningdeelVerdelingViewPlaneT &p = Plane();
    if (p.TitleCaption)
        p.TitleCaption->SetCaption(kTitel);
    if (p.DescriptionCaption)
        p.DescriptionCaption->SetCaption(kOmschrijving);
    p.lblMasterTotaal->SetCaption(verdelingBedrag(totaleHypotheek()));
    fAantal = 0;
    fExtraRuimte.fill(false);
    for (int k = 1; k <= kVerdelingDelen; ++k) {
        LeningdeelDataT *d = deel(k);
        if (!d || d->Arrangement.getValue().isEmpty())
            continue;
        ++fAantal;
        fExtraRuimte[size_t(k - 1)] = d->Arrangement.getValue() == kVerdelingExtraRuimteProduct;
        if (const auto lening = producten().lening(d->Arrangement.getValue()))
            p.lblLeningdeel[size_t(k - 1)]->SetCaption(lening->naam);
    }
    p.ToonLeningdelen(fAantal);
    for (int k = 1; k <= kVerdelingDelen; ++k) {
        p.ZetAlleenLezen(k, k == fAantal || fTotaalBox1 <= 0, k == fAantal || fTotaalBox3 <= 0);
        if (fTotaalBox3 <= 0)
            p.edtBedragBox3[size_t(k - 1)]->SetValue(0);
        if (fTotaalBox1 <= 0)
            p.edtBedragBox1[size_t(k - 1)]->SetValue(0);
    }
    ControlExit(nullptr);
    TfrmLeningVerdeling &f = p.getForm();
    f.memASRpersoneelHulpTitel->clear();
    f.memASRpersoneelHulp->clear();
    p.ToonPersoneelskorting(false, false);
    if (isASR() || isAMEV()) {
        p.ToonPersoneelskorting(isPersoneelslid(true), isPersoneelslid(false));
        if (isASR())
            ToonASRRegeling();
        else
            ToonAMEVRegeling();
        if (p.cmbxASRjanee->GetValue() != kVerdelingJa && p.cmbxASRjanee->GetValue() != kVerdelingNee)
            p.cmbxASRjanee->SetValue(kVerdelingJa);
    }
    p.edtBedragBox1[0]->SetFocus();
    SetModified(false);
}

double LeningdeelVerdelingPageControllerT::laatsteBedrag(int aBox) const
{
    if (!fPlane)
        return 0;
    const LeningdeelVerdelingViewPlaneT &p = *fPlane;
    const size_t rij = size_t(std::max(fAantal, 1) - 1);
    return aBox == 3 ? p.edtBedragBox3[rij]->GetValue() : p.edtBedragBox1[rij]->GetValue();
}

void LeningdeelVerdelingPageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    WizardPageControllerT::ControlExit(anAdapter);
    if (fBezig)
        return;
    fBezig = true;
    LeningdeelVerdelingViewPlaneT &p = Plane();
    if (fAantal == 1) {
        p.edtBedragBox1[0]->SetValue(fTotaalBox1);
        p.edtBedragBox3[0]->SetValue(fTotaalBox3);
    } else if (fAantal >= 2) {
        double som1 = 0;
        double som3 = 0;
        for (int i = 0; i < fAantal - 1; ++i) {
            som1 += p.edtBedragBox1[size_t(i)]->GetValue();
            som3 += p.edtBedragBox3[size_t(i)]->GetValue();
        }
        p.edtBedragBox1[size_t(fAantal - 1)]->SetValue(fTotaalBox1 - som1);
        p.edtBedragBox3[size_t(fAantal - 1)]->SetValue(fTotaalBox3 - som3);
    }
    for (int k = 1; k <= kVerdelingDelen; ++k)
        KleurBedragen(k);
    ToonWaarschuwingBox1Box3();
    for (int i = 0; i < kVerdelingDelen; ++i)
        p.lblTotaal[size_t(i)]->SetCaption(
            verdelingBedrag(p.edtBedragBox1[size_t(i)]->GetValue() + p.edtBedragBox3[size_t(i)]->GetValue()));
    p.lblTotaalBox1->SetCaption(verdelingBedrag(fTotaalBox1));
    p.lblTotaalBox3->SetCaption(verdelingBedrag(fTotaalBox3));
    // Which part is box 1 and which box 3, and why: the reserve of a sale.
    const QString reserve = fBerekening && fDossier ? ReserveUitleg(*fBerekening, *fDossier) : QString();
    for (QLabel *totaal : {p.getForm().lblTotaalBox1, p.getForm().lblTotaalBox3})
        totaal->setToolTip(reserve);
    UpdateMenuItems();
    if (isAMEV())
        ToonAMEVRegeling();
    else if (isASR())
        ToonASRRegeling();
    fBezig = false;
}

void LeningdeelVerdelingPageControllerT::KleurBedragen(int aRij)
{
    LeningdeelVerdelingViewPlaneT &p = Plane();
    if (!p.isRijZichtbaar(aRij))
        return;
    FloatControlAdapterT &box1 = *p.edtBedragBox1[size_t(aRij - 1)];
    FloatControlAdapterT &box3 = *p.edtBedragBox3[size_t(aRij - 1)];
    CaptionControlAdapterT &totaal = *p.lblTotaal[size_t(aRij - 1)];
    const double b1 = box1.GetValue();
    const double b3 = box3.GetValue();
    box1.SetColor((b1 < 0 || b1 > fTotaalBox1) ? AdapterColours::red() : AdapterColours::windowText());
    box3.SetColor((b3 < 0 || b3 > fTotaalBox3) ? AdapterColours::red() : AdapterColours::windowText());
    totaal.SetColor(b1 == 0 && b3 == 0 ? AdapterColours::red() : AdapterColours::windowText());
}

void LeningdeelVerdelingPageControllerT::ToonWaarschuwingBox1Box3()
{
    LeningdeelVerdelingViewPlaneT &p = Plane();
    bool ergens = false;
    for (int k = 1; k <= kVerdelingDelen; ++k) {
        LeningdeelDataT *d = deel(k);
        QLabel *bord = p.getForm().rijen[size_t(k - 1)].bord;
        if (d && verdelingAflossend(hypotheekvorm(d->Arrangement.getValue())))
            bord->setVisible(p.edtBedragBox1[size_t(k - 1)]->GetValue() > 0
                             && p.edtBedragBox3[size_t(k - 1)]->GetValue() > 0);
        ergens = ergens || !bord->isHidden();
    }
    p.grpbxWaarschuwingBox1Box3->SetVisible(ergens);
}

void LeningdeelVerdelingPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    // The page's own changes do not mark it modified: the construction
    // stores it on leaving anyway.
    if (!HasView())
        return;
    LeningdeelVerdelingViewPlaneT &p = Plane();
    const bool vink = std::find(p.chkbkASRpersoneelClient.begin(), p.chkbkASRpersoneelClient.end(), anAdapter)
                          != p.chkbkASRpersoneelClient.end()
                      || std::find(p.chkbkASRpersoneelPartner.begin(), p.chkbkASRpersoneelPartner.end(), anAdapter)
                             != p.chkbkASRpersoneelPartner.end();
    for (int i = 0; i < kVerdelingDelen; ++i) {
        BooleanControlAdapterT *client = p.chkbkASRpersoneelClient[size_t(i)];
        BooleanControlAdapterT *partner = p.chkbkASRpersoneelPartner[size_t(i)];
        if (!client->GetVisible() || !partner->GetVisible())
            continue;
        // A loan part carries the discount of one person only.
        if (anAdapter == client && client->GetValue() && partner->GetValue())
            partner->SetValue(false);
        else if (anAdapter == partner && partner->GetValue() && client->GetValue())
            client->SetValue(false);
    }
    if (vink) {
        if (isAMEV())
            ToonAMEVRegeling();
        if (isASR())
            ToonASRRegeling();
    }
}

// --- ready-made amounts -----------------------------------------------------------------

// The target capital of existing life policy 1/2 (I, J), savings policy 1/2
// (K, L) or investment account 1/2 (M, N); 0 for one that is not there.
double LeningdeelVerdelingPageControllerT::historischDoelkapitaal(QChar aLetter) const
{
    if (!fDossier)
        return 0;
    AnalyseBestaandeVoorzieningenDataT &v = fDossier->getHuidigeSituatie().BestaandeVoorzieningenGegevens.getObject();
    const int index = (aLetter == u'I' || aLetter == u'K' || aLetter == u'M') ? 0 : 1;
    if (aLetter == u'M' || aLetter == u'N')
        return index < v.BestaandeBeleggingsRekeningen.getCount()
                   ? v.BestaandeBeleggingsRekeningen.getItems(index).Einddoel.getValue()
                   : 0.0;
    GemengdeVerzekeringArrayFieldT &polissen =
        (aLetter == u'I' || aLetter == u'J') ? v.BestaandeLevenPolissen : v.BestaandeSpaarPolissen;
    return index < polissen.getCount() ? polissen.getItems(index).KapitaalBijLeven.getValue() : 0.0;
}

void LeningdeelVerdelingPageControllerT::UpdateMenuItems()
{
    LeningdeelVerdelingViewPlaneT &p = Plane();
    const bool nhg = fBerekening && fBerekening->isNHG();
    const double min80 = fTotaalBox1 + fTotaalBox3 - 0.8 * fWaardeWoning;
    const double restschuld = fBerekening ? fBerekening->getTeFinancierenRestschuld() : 0;
    AnalyseBestaandeVoorzieningenDataT *voorzieningen =
        fDossier ? &fDossier->getHuidigeSituatie().BestaandeVoorzieningenGegevens.getObject() : nullptr;
    const int levenPolissen = voorzieningen ? voorzieningen->AantalBestaandeLevenPolissen.getValue() : 0;
    const int spaarPolissen = voorzieningen ? voorzieningen->AantalBestaandeSpaarPolissen.getValue() : 0;
    const int rekeningen = voorzieningen ? voorzieningen->AantalBestaandeBeleggingsRekeningen.getValue() : 0;
    for (int k = 1; k <= kVerdelingDelen; ++k) {
        auto zet = [&](int aBox, QChar aLetter, bool aZichtbaar) {
            if (QAction *a = p.MenuItem(k, aBox, aLetter))
                a->setVisible(aZichtbaar);
        };
        auto zetCaption = [&](QChar aLetter, const QString &aTekst, double aBedrag) {
            if (QAction *a = p.MenuItem(k, 1, aLetter))
                a->setText(aTekst + verdelingBedrag(aBedrag) + QStringLiteral(")"));
        };
        zet(1, u'C', nhg);
        zet(1, u'D', nhg && min80 > 0);
        zet(1, u'G', laatsteBedrag(1) < 0);
        zet(3, u'C', laatsteBedrag(3) < 0);
        const double percentages[] = {0.6, 0.75, 0.9, 1.0};
        const QChar mwLetters[] = {u'P', u'Q', u'R', u'S'};
        for (int i = 0; i < 4; ++i)
            zet(1, mwLetters[i], !nhg && fTotaalBox1 - percentages[i] * fExecutiewaarde > 0);
        zet(1, u'U', restschuld > 0);
        // The existing-policy items: hidden first, then per loan part.
        for (QChar c : {u'I', u'J', u'K', u'L', u'M', u'N'})
            zet(1, c, false);
        LeningdeelDataT *d = deel(k);
        QString product;
        if (d && d->GemengdeVerzekeringen.getCount() > 0)
            product = d->GemengdeVerzekeringen.getItems(0).Product.getValue();
        const bool leven = product == QLatin1String("XXXXLEV");
        const bool spaar = product == QLatin1String("XXXXSP");
        const bool rekening = d && d->BelegingsRekening.getBeleggingsrekening().GekoppeldeBestaandeRekening.getValue();
        zet(1, u'I', leven);
        zet(1, u'J', leven && levenPolissen >= 2);
        zet(1, u'K', spaar);
        zet(1, u'L', spaar && spaarPolissen >= 2);
        zet(1, u'M', rekening);
        zet(1, u'N', rekening && rekeningen >= 2);
        const struct
        {
            QChar letter;
            const char *tekst;
        } historisch[] = {
            {u'I', "Hist. doelkapitaal bestaande levensverzekering 1 ("},
            {u'J', "Hist. doelkapitaal bestaande levensverzekering 2 ("},
            {u'K', "Doelkapitaal bestaande spaarverzekering 1 ("},
            {u'L', "Doelkapitaal bestaande spaarverzekering 2 ("},
            {u'M', "Hist. doelkapitaal bestaande beleggingsrekening 1 ("},
            {u'N', "Hist. doelkapitaal bestaande beleggingsrekening 2 ("},
        };
        for (const auto &h : historisch)
            zetCaption(h.letter, QString::fromUtf8(h.tekst), historischDoelkapitaal(h.letter));
        bool historie = false;
        for (QChar c : {u'I', u'J', u'K', u'L', u'M', u'N'})
            if (QAction *a = p.MenuItem(k, 1, c))
                historie = historie || a->isVisible();
        zet(1, u'O', historie);
    }
}

double LeningdeelVerdelingPageControllerT::CorrigeerNegatief(int aBox, double aWaarde)
{
    const double laatste = laatsteBedrag(aBox);
    if (laatste >= 0)
        return aWaarde;
    const double waarde = aWaarde + laatste;
    if (waarde < 0) {
        ShowErrorText(kTeVeelNegatief);
        return 0;
    }
    return waarde;
}

double LeningdeelVerdelingPageControllerT::menuWaarde(int aBox, QChar aLetter, int aRij, bool &aBekend)
{
    aBekend = true;
    LeningdeelVerdelingViewPlaneT &p = Plane();
    const double huidig = aBox == 3 ? p.edtBedragBox3[size_t(aRij - 1)]->GetValue()
                                    : p.edtBedragBox1[size_t(aRij - 1)]->GetValue();
    auto nietNegatief = [](double aWaarde) { return aWaarde > 0 ? aWaarde : 0.0; };
    if (aBox == 3) {
        switch (aLetter.unicode()) {
        case u'A':
            return fTotaalBox3;
        case u'B':
            return 0;
        case u'C':
            return CorrigeerNegatief(3, huidig);
        default:
            break;
        }
        aBekend = false;
        return huidig;
    }
    switch (aLetter.unicode()) {
    case u'A':
        return fMaxAflossingsvrij;
    case u'B': {
        const double minimaal = totaleHypotheek() - fMaxAflossingsvrij;
        if (minimaal > fTotaalBox1) {
            ShowErrorText(QStringLiteral("Het gedeelte dat niet aflossingsvrij moet worden afgesloten ")
                          + verdelingBedrag(minimaal)
                          + QStringLiteral(" is groter dan het box1-gedeelte van de hypotheek."));
            return fTotaalBox1;
        }
        return minimaal;
    }
    case u'C':
        return 0.5 * fWaardeWoning;
    case u'D':
        return nietNegatief(fTotaalBox1 + fTotaalBox3 - 0.8 * fWaardeWoning);
    case u'E':
        return fTotaalBox1;
    case u'F':
        return 0;
    case u'G':
        return CorrigeerNegatief(1, huidig);
    case u'I':
    case u'J':
    case u'K':
    case u'L':
    case u'M':
    case u'N':
        return historischDoelkapitaal(aLetter);
    case u'P':
        return nietNegatief(fTotaalBox1 - 0.25 * fMarktwaarde);
    case u'Q':
        return nietNegatief(fTotaalBox1 - 0.5 * fMarktwaarde);
    case u'R':
        return nietNegatief(fTotaalBox1 - 0.6 * fMarktwaarde);
    case u'S':
        return nietNegatief(fTotaalBox1 - 0.8 * fMarktwaarde);
    case u'U':
        return huidig + laatsteBedrag(1) - (fBerekening ? fBerekening->getTeFinancierenRestschuld() : 0);
    default:
        break;
    }
    aBekend = false;
    return huidig;
}

void LeningdeelVerdelingPageControllerT::MenuItemClick(int aBox, QChar aLetter, int aRij)
{
    if (aRij < 1 || aRij > kVerdelingDelen)
        return;
    bool bekend = false;
    const double waarde = menuWaarde(aBox, aLetter, aRij, bekend);
    if (!bekend) {
        ShowErrorText(QStringLiteral("Menu ") + aLetter + QStringLiteral(" is niet gedefinieerd."));
    } else {
        LeningdeelVerdelingViewPlaneT &p = Plane();
        (aBox == 3 ? p.edtBedragBox3 : p.edtBedragBox1)[size_t(aRij - 1)]->SetValue(waarde);
    }
    ControlExit(nullptr);
}

// --- help texts -----------------------------------------------------------------------

void LeningdeelVerdelingPageControllerT::VulHulpwaarden()
{
    if (!fBerekening || !fDossier)
        return;
    LeningdeelVerdelingViewPlaneT &p = Plane();
    const HuidigeSituatieDataT &hs = fDossier->getHuidigeSituatie();
    const bool omzetten = fBerekening->SoortScenario.getValue() == kVerdelingOmzetten;
    const double totaal =
        omzetten ? fBerekening->getHypotheekbedragInclOmzettingFT(*fDossier) : fBerekening->getTotaleHypotheek(hs);
    QStringList links;
    QStringList rechts;
    if (fBerekening->isNHG()) {
        links << QStringLiteral("Totaal box 1\t\t = ") + verdelingBedrag(fTotaalBox1)
              << QStringLiteral("Totaal box 3\t\t = ") + verdelingBedrag(fTotaalBox3)
              << QStringLiteral("Totale hypotheek\t\t = ") + verdelingBedrag(totaal)
              << QStringLiteral("Oud regime bedrag \t\t = ") + verdelingBedrag(oudRegimeSaldo())
              << QStringLiteral("Max. Aflosvrij\t\t = ") + verdelingBedrag(fMaxAflossingsvrij)
              << QStringLiteral("Waarde van de woning \t = ") + verdelingBedrag(fWaardeWoning)
              << QStringLiteral("50% waarde woning   \t = ") + verdelingBedrag(0.5 * fWaardeWoning);
        const double min80 = fTotaalBox1 + fTotaalBox3 - 0.8 * fWaardeWoning;
        if (min80 > 0)
            links << QStringLiteral("Totaal minus 80% woning\t = ") + verdelingBedrag(min80);
    } else {
        links << QStringLiteral("Totaal box 1\t = ") + verdelingBedrag(fTotaalBox1)
              << QStringLiteral("Totaal box 3\t = ") + verdelingBedrag(fTotaalBox3)
              << QStringLiteral("Totale hypotheek\t = ") + verdelingBedrag(totaal)
              << QStringLiteral("Oud regime bedrag \t = ") + verdelingBedrag(oudRegimeSaldo())
              << QStringLiteral("Executiewaarde  \t = ") + verdelingBedrag(fExecutiewaarde)
              << QStringLiteral("Max. Aflosvrij  \t = ") + verdelingBedrag(fMaxAflossingsvrij)
              << QStringLiteral("Marktwaarde \t = ") + verdelingBedrag(fMarktwaarde) << QString();
        rechts << QStringLiteral("25% MW\t = ") + verdelingBedrag(0.25 * fMarktwaarde)
               << QStringLiteral("50% MW\t = ") + verdelingBedrag(0.5 * fMarktwaarde)
               << QStringLiteral("60% MW\t = ") + verdelingBedrag(0.6 * fMarktwaarde)
               << QStringLiteral("80% MW\t = ") + verdelingBedrag(0.8 * fMarktwaarde);
    }
    p.getForm().memLeftInfo->setPlainText(links.join(QLatin1Char('\n')));
    p.getForm().memRightInfo->setPlainText(rechts.join(QLatin1Char('\n')));

    QString meeverhuis;
    if (fBerekening->getScenariosVervolg().HypotheekMeeverhuizen.getValue()) {
        meeverhuis = QStringLiteral("Bedragen zijn exclusief de meeverhuisde leningdelen van ");
        const double box1 = fBerekening->getMeeverhuisBedrag(hs, true);
        const double box3 = fBerekening->getMeeverhuisBedrag(hs, false);
        if (box1 > 0)
            meeverhuis += verdelingBedrag(box1) + QStringLiteral(" (box1)");
        if (box3 > 0)
            meeverhuis += (box1 > 0 ? QStringLiteral(" en ") : QString()) + verdelingBedrag(box3)
                          + QStringLiteral(" (box3)");
    } else if (omzetten) {
        meeverhuis = QStringLiteral("Bedragen zijn exclusief het niet-omgezette deel van de huidige hypotheek, groot ")
                     + verdelingBedrag(fBerekening->getNietOmgezetBedrag(hs)) + QStringLiteral(".");
    }
    p.lblMeeverhuisdedelentekst->SetCaption(meeverhuis);
    p.lblMeeverhuisdedelentekst->SetVisible(!meeverhuis.isEmpty());
}

void LeningdeelVerdelingPageControllerT::zetPersoneelsHulp(const QString &aTitel, const QStringList &aRegels)
{
    LeningdeelVerdelingViewPlaneT &p = Plane();
    TfrmLeningVerdeling &f = p.getForm();
    f.memASRpersoneelHulpTitel->setPlainText(
        QStringList{QString(), aTitel, QStringLiteral("   -----------------------------------------------------------")}
            .join(QLatin1Char('\n')));
    p.GroupASRpersoneel->SetVisible(true);
    f.memASRpersoneelHulp->setPlainText(aRegels.join(QLatin1Char('\n')));
    for (QPlainTextEdit *memo : {f.memASRpersoneelHulpTitel, f.memASRpersoneelHulp})
        memo->verticalScrollBar()->setValue(0);
}

void LeningdeelVerdelingPageControllerT::ToonASRRegeling()
{
    if (!isASR() || !fDossier)
        return;
    const QString clientRegel = QStringLiteral("   Bedrag waarover cliënt korting kan krijgen\t: ");
    const QString partnerRegel = QStringLiteral("   Bedrag waarover partner korting kan krijgen\t: ");
    const QString vergevenTekst = QStringLiteral("\tAl vergeven: ");
    const double client = ASRBedragPersoon(true);
    const double partner = ASRBedragPersoon(false);
    QStringList regels{QString()};
    if (isPersoneelslid(true))
        regels << clientRegel + verdelingBedrag(client) + vergevenTekst + verdelingBedrag(vergeven(true));
    else
        regels << clientRegel + verdelingBedrag(0);
    if (heeftPartner()) {
        if (isPersoneelslid(false))
            regels << partnerRegel + verdelingBedrag(partner) + vergevenTekst + verdelingBedrag(vergeven(false));
        else
            regels << partnerRegel + verdelingBedrag(0);
    }
    if (client > 0 && partner > 0)
        regels << QStringLiteral("   Bedrag waarover ze samen korting krijgen is\t: ")
                      + verdelingBedrag(std::min(client + partner, pr::kASRMaximum)) + vergevenTekst
                      + verdelingBedrag(vergeven(true) + vergeven(false));
    for (bool isClient : {true, false}) {
        if (!isPersoneelslid(isClient))
            continue;
        const QString voor = isClient ? QStringLiteral("   De rentekorting die de cliënt krijgt\t\t: ")
                                      : QStringLiteral("   De rentekorting die de partner krijgt\t\t: ");
        const int percentage = deeltijd(isClient);
        if (pr::isDeeltijd(percentage))
            regels << voor + QString::number(std::nearbyint(pr::ASRKortingPercentage(percentage)))
                          + QStringLiteral("% van de commerciele rente.");
        else
            regels << voor + QStringLiteral("30% van de commerciële rente.");
    }
    zetPersoneelsHulp(QStringLiteral("   ASR REGELING"), regels);
}

double LeningdeelVerdelingPageControllerT::BerekenAMEVBedrag(bool aClient, bool aPartner, double *aToetsrente)
{
    if (!fBerekening || !fDossier)
        return 0;
    const double inkomenClient = aClient ? personeelsInkomen(true) : 0;
    const double inkomenPartner = aPartner ? personeelsInkomen(false) : 0;
    const AnalyseAlgemeenFieldT &algemeen = fDossier->getHuidigeSituatie().AlgemeneGegevens;
    const bool laatstePartner = aPartner;
    const TDateTime geboren =
        (laatstePartner ? algemeen.getPartnerGegevens() : algemeen.getClientGegevens()).GeboorteDatum.getValue();
    const bool naAOW = AOWCalculationObjectT::isAOWGerechtigd(Geboortedatum(geboren),
                                                             Peildatum(TDateTime(fBerekening->Ingangsdatum.getValue())));
    const int maanden = fBerekening->MaximaalRenteVastPeriode.getMaanden();
    double rente = fServices.referentieRente(fMaatschappij, maanden, fBerekening->isNHG(),
                                             fBerekening->ArrangementId.getValue(), renteLtv());
    const double kapitaal = fServices.kapitaalRente();
    if (rente < 1 || (maanden < 120 && kapitaal > rente))
        rente = rente < 1 ? kapitaal : std::max(rente, kapitaal);
    if (aToetsrente)
        *aToetsrente = rente;
    return fServices.maxOpInkomen(inkomenClient, inkomenPartner, rente, pr::kAMEVLooptijdJaren, naAOW,
                                  heeftPartner());
}

void LeningdeelVerdelingPageControllerT::ToonAMEVRegeling()
{
    if (!isAMEV() || !fDossier || !fBerekening)
        return;
    const QString vergevenTekst = QStringLiteral("\tAl vergeven: ");
    double toetsrente = 0;
    double client = 0;
    double partner = 0;
    QStringList regels;
    const QString clientRegel = QStringLiteral("   Bedrag waarover cliënt korting kan krijgen\t: ");
    const QString partnerRegel = QStringLiteral("   Bedrag waarover partner korting kan krijgen\t: ");
    if (isPersoneelslid(true)) {
        client = std::min(BerekenAMEVBedrag(true, false, &toetsrente), pr::kAMEVMaximumPersoon);
        regels << clientRegel + verdelingBedrag(client) + vergevenTekst + verdelingBedrag(vergeven(true));
    } else {
        regels << clientRegel + verdelingBedrag(0);
    }
    if (heeftPartner()) {
        if (isPersoneelslid(false)) {
            partner = std::min(BerekenAMEVBedrag(false, true, &toetsrente), pr::kAMEVMaximumPersoon);
            regels << partnerRegel + verdelingBedrag(partner) + vergevenTekst + verdelingBedrag(vergeven(false));
        } else {
            regels << partnerRegel + verdelingBedrag(0);
        }
    }
    if (!isPersoneelslid(true) && !(heeftPartner() && isPersoneelslid(false)))
        BerekenAMEVBedrag(true, false, &toetsrente);
    const int maanden = fBerekening->MaximaalRenteVastPeriode.getMaanden();
    regels.prepend(QStringLiteral("   Gehanteerde rentevastperiode\t\t: ") + QString::number(maanden)
                   + QStringLiteral(" maanden"));
    regels.prepend(QStringLiteral("   Gehanteerde toetsrente\t\t\t: ") + QString::number(toetsrente, 'f', 2)
                   + QStringLiteral("%"));
    if (client > 0 && partner > 0)
        regels << QStringLiteral("   Bedrag waarover ze samen korting krijgen is\t: ")
                      + verdelingBedrag(std::min(BerekenAMEVBedrag(true, true), pr::kAMEVMaximumSamen))
                      + vergevenTekst + verdelingBedrag(vergeven(true) + vergeven(false));
    regels << QStringLiteral("   De rentekorting is\t\t\t\t: 1/3 korting op de NHG-rente.");
    zetPersoneelsHulp(QStringLiteral("   AMEV REGELING"), regels);
}

QString LeningdeelVerdelingPageControllerT::LinkerHulp() const
{
    return fPlane ? fPlane->getForm().memLeftInfo->toPlainText() : QString();
}

QString LeningdeelVerdelingPageControllerT::RechterHulp() const
{
    return fPlane ? fPlane->getForm().memRightInfo->toPlainText() : QString();
}

QString LeningdeelVerdelingPageControllerT::PersoneelsHulp() const
{
    return fPlane ? fPlane->getForm().memASRpersoneelHulp->toPlainText() : QString();
}

QString LeningdeelVerdelingPageControllerT::PersoneelsHulpTitel() const
{
    return fPlane ? fPlane->getForm().memASRpersoneelHulpTitel->toPlainText() : QString();
}

// --- checks ---------------------------------------------------------------------------

bool LeningdeelVerdelingPageControllerT::ControleerAflossingsvrij()
{
    if (!fBerekening || !fDossier)
        return true;
    LeningdeelVerdelingViewPlaneT &p = Plane();
    const int soort = fBerekening->SoortScenario.getValue();
    const double totaal = (soort == 0 || soort == 1) && fBerekening->getScenariosVervolg().HypotheekMeeverhuizen.getValue()
                              ? fBerekening->getTotaleHypotheekFT(*fDossier)
                              : totaleHypotheek();
    const double grens = totaal - fBerekening->getBedragBox3(*fDossier, false);
    double aflossend = oudRegimeSaldo();
    for (int k = 1; k <= kVerdelingDelen; ++k)
        if (LeningdeelDataT *d = deel(k); d && verdelingAflossend(hypotheekvorm(d->Arrangement.getValue())))
            aflossend += p.edtBedragBox1[size_t(k - 1)]->GetValue();
    if (aflossend >= grens)
        return true;
    ShowErrorText(
        QStringLiteral("Het bedrag waarvoor een niet-lineaire en/of een niet-annuïtaire lening kan worden afgesloten (")
        + verdelingBedrag(grens) + QStringLiteral(") is overschreden met ") + verdelingBedrag(grens - aflossend)
        + QStringLiteral(".\r\r")
        + QStringLiteral("Als u (of uw klant) per se geen hypotheekvorm wilt met aflossing, en er dus voor kiest om "
                         "géén hypotheekrenteaftrek te hebben, geef dan op dat een deel")
        + QStringLiteral(" van de hypotheek een box3 leningdeel is. Dit kan door aan te geven dat er een \"bijzonder "
                         "fiscale situatie\" geldt. Zie scherm H.1"));
    return false;
}

bool LeningdeelVerdelingPageControllerT::Validate()
{
    bool geldig = WizardPageControllerT::Validate();
    LeningdeelVerdelingViewPlaneT &p = Plane();
    for (int k = 1; k <= kVerdelingDelen && geldig; ++k)
        for (int box : {1, 3}) {
            FloatControlAdapterT &edit = *(box == 3 ? p.edtBedragBox3 : p.edtBedragBox1)[size_t(k - 1)];
            if (!CheckFloat(edit, QStringLiteral("Deel %1 Bedrag box%2 ").arg(k).arg(box), 0,
                            WizardRules::kGroterOfGelijkNul)) {
                geldig = false;
                break;
            }
        }
    if (!fBerekening)
        return geldig;
    const int soort = fBerekening->SoortScenario.getValue();
    if ((soort == 0 || soort == 1) && fBerekening->heeftRestschuld()) {
        const double restschuld = fBerekening->getTeFinancierenRestschuld();
        if (laatsteBedrag(3) > 0 || laatsteBedrag(1) != restschuld) {
            ShowErrorText(QStringLiteral("Het laatste leningdeel dient de restschuldfinanciering te bevatten. Dat wil "
                                         "zeggen dat het box1 gelijk moet zijn aan de restschuld van ")
                          + verdelingBedrag(restschuld)
                          + QStringLiteral(". Tevens mag het leningdeel géén box3 bevatten."));
            geldig = false;
        }
    }
    for (int k = 1; k <= fAantal && geldig; ++k)
        if (p.edtBedragBox1[size_t(k - 1)]->GetValue() + p.edtBedragBox3[size_t(k - 1)]->GetValue() <= 0) {
            ShowErrorText(QStringLiteral("Leningdeel %1 moet groter zijn dan 0 euro").arg(k));
            geldig = false;
        }
    if (geldig && !ControleerAflossingsvrij())
        geldig = false;
    for (int k = 1; k <= kVerdelingDelen; ++k)
        if (fExtraRuimte[size_t(k - 1)] && p.edtBedragBox1[size_t(k - 1)]->GetValue() > 0) {
            ShowErrorText(kExtraRuimte);
            geldig = false;
            break;
        }
    if ((isASR() || isAMEV()) && p.cmbxASRjanee->GetValue() != kVerdelingJa
        && p.cmbxASRjanee->GetValue() != kVerdelingNee) {
        ShowErrorText(kKortingKeuze);
        geldig = false;
    }
    return geldig;
}

// --- storing --------------------------------------------------------------------------

double LeningdeelVerdelingPageControllerT::renteLtv() const
{
    // The band of the loan parts' rates: the whole loan against the market
    // value, as on the loan-part pages and in the maximum test.
    if (!fBerekening || !fDossier)
        return 0;
    return RateLookup::bandLtv(fBerekening->getHypotheekbedragInclBestaandFT(*fDossier), fMarktwaarde, 0);
}

void LeningdeelVerdelingPageControllerT::StoreData()
{
    if (!fBerekening || !fDossier || !HasView())
        return;
    TransferData(false);
    if (!isASR() && !isAMEV())
        return;
    const int keuze = Plane().cmbxASRjanee->GetValue();
    if (keuze == kVerdelingNee) {
        for (int k = 1; k <= kVerdelingDelen; ++k)
            if (LeningdeelDataT *d = deel(k); d && !d->Arrangement.getValue().isEmpty() && d->ASRrente.getValue() > 1)
                d->Rente.setValue(d->ASRrente.getValue());
        return;
    }
    const double ltv = renteLtv();
    const double opslag = fBerekening->RenteOpslag.getValue();
    for (int k = 1; k <= kVerdelingDelen; ++k) {
        LeningdeelDataT *d = deel(k);
        if (!d || d->Arrangement.getValue().isEmpty())
            continue;
        const bool nhg = isAMEV() || fBerekening->isNHG();
        double rente = producten().rente(d->Arrangement.getValue(), d->RentevastPeriode.getValue(), nhg, ltv, ltv);
        if (rente > 0)
            rente += opslag;
        const bool client = d->ASRpersoneelClient.getValue();
        const bool partner = heeftPartner() && d->ASRpersoneelPartner.getValue();
        if (client || partner) {
            if (isAMEV()) {
                rente = pr::AMEVRente(rente);
            } else {
                double korting = pr::kASRKorting;
                if (d->ASRpersoneelClient.getValue() && pr::isDeeltijd(deeltijd(true)))
                    korting = pr::ASRKortingPercentage(deeltijd(true));
                if (d->ASRpersoneelPartner.getValue() && pr::isDeeltijd(deeltijd(false)))
                    korting = pr::ASRKortingPercentage(deeltijd(false));
                rente = pr::ASRRente(rente, korting);
            }
        }
        d->Rente.setValue(rente);
    }
}
