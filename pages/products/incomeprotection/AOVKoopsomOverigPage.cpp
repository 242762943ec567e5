#include "pages/products/incomeprotection/AOVKoopsomOverigPage.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Dates.h"
#include "model/ModelAOV.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/products/mixed/VrijeVerzekeringLijst.h"
#include "pages/support/VerplichteVelden.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/wizard/Navigator.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kOverigEenmalig = 0;
const QString kOverigZelfstandige = QStringLiteral("zelfstandige");

// The cover forms that show each group: AO, WW and EA.
const std::vector<int> kOverigGroepVormen[] = {{0, 1, 2, 3, 6}, {1, 3, 5}, {2, 3, 4}};

// The edits added up; an empty one counts 0.
double overigSom(std::initializer_list<const FloatControlAdapterT *> someEdits)
{
    double totaal = 0.0;
    for (const FloatControlAdapterT *edit : someEdits)
        totaal += edit->IsEmpty() ? 0.0 : edit->GetValue();
    return totaal;
}

bool overigAangevinkt(const BooleanControlAdapterT &aBox)
{
    return !aBox.IsEmpty() && aBox.GetValue();
}

// The captions of the single-premium edits and the total: single premiums,
// or periodic premiums without a combined payment.
struct OverigOpschriftenT
{
    const char *ao;
    const char *ww;
    const char *ea;
    const char *totaal;
};
constexpr OverigOpschriftenT kOverigKoopsom{"Koopsom AO-deel", "Koopsom WW-deel", "Koopsom EA-deel",
                                            "Totale koopsom"};
constexpr OverigOpschriftenT kOverigPremie{"Premie AO-deel", "Premie WW-deel", "Premie EA-deel", "Totale premie"};

} // namespace

const QString AOVKoopsomOverigPageControllerT::kTitel = QStringLiteral("Vrije invoer AOV of WLV verzekering");
const QString AOVKoopsomOverigPageControllerT::kOmschrijving =
    QStringLiteral("Hier kunt u de gegevens van een willekeurige AOV of WLV verzekering invullen.");
const QString AOVKoopsomOverigPageControllerT::kNegatief =
    QStringLiteral("Het veld waar de cursor zich in bevindt, mag niet negatief zijn.");
const QString AOVKoopsomOverigPageControllerT::kKoopsomNul =
    QStringLiteral("De totale koopsom moet groter zijn dan 0.");
const QString AOVKoopsomOverigPageControllerT::kPremieNul =
    QStringLiteral("De totale premie na koopsom moet groter zijn dan 0.");

QString AOVKoopsomOverigPageControllerT::StartNaEinde(const QString &aDeel)
{
    return QStringLiteral("De start van de premieperiode moet beginnen vóórdat de verzekering stopt (") + aDeel +
           QStringLiteral("-gedeelte).");
}

AOVKoopsomOverigPageControllerT::AOVKoopsomOverigPageControllerT(int aPaginaModus) : fPaginaModus(aPaginaModus) {}

std::unique_ptr<WizardPageViewT> AOVKoopsomOverigPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<AOVKoopsomOverigViewPlaneT>());
}

void AOVKoopsomOverigPageControllerT::LaadAOV(const AOVPaginaDataT &aData)
{
    AOVKoopsomOverigViewPlaneT &p = Plane();
    fPolis = aData.polis;
    fHuidigeSituatie = aData.huidigeSituatie;
    fPeildatum = aData.peildatum;
    for (ControlAdapterT *verplicht : std::initializer_list<ControlAdapterT *>{
             p.cmbxMaatschappij, p.edtProductnaam, p.cmbbxVerzekerde, p.chkbxPremietermijn, p.cmbxDekking,
             p.dpStartdatumPremie, p.edtVerzekerdBedragAO, p.cmbxContractduur, p.cmbxEigenRisicoDuur,
             p.edtUitkeringsduurBijAO, p.edtkoopsomAO, p.edtKoopsomWW, p.edtKoopsomEA, p.edtPremieAO, p.edtPremieWW,
             p.edtPremieEA, p.edtVerzekerdBedragWW, p.cmbxContractduurWW, p.edtUitkeringsduurBijWW,
             p.edtVerzekerdKapitaalEA, p.cmbxContractduurEA})
        verplicht->Highlight();
    if (fPaginaModus == 1) {
        p.chkbxPremietermijn->setAllowedValues(ValueSetT{0, 1, 3, 4, 5});
    } else {
        p.chkbxPremietermijn->setAllowedValues(ValueSetT{0});
        p.chkbxPremietermijn->setValue(TermijnT(kOverigEenmalig));
    }
    const bool partner = fHuidigeSituatie && fHuidigeSituatie->heeftPartner();
    p.cmbbxVerzekerde->setAllowedValues(partner ? ValueSetT{0, 1, 2} : ValueSetT{0});
    p.cmbxClaimbeoordeling->setAllowedValues(ValueSetT{0, 1});
    p.cmbxDekking->setAllowedValues(ValueSetT{0, 1, 2, 3, 4, 5, 6});

    p.cmbxMaatschappij->ClearItems();
    for (const QString &maatschappij : VrijeVerzekeringMaatschappijen(LijstVrijeVerzekeringenT::getInstance()))
        p.cmbxMaatschappij->AddItem(maatschappij);
    p.cmbxMaatschappij->SetItemIndex(-1);
    p.cmbxEigenRisicoDuur->ClearItems();
    for (int maanden : {1, 3, 6, 12, 18, 24})
        p.cmbxEigenRisicoDuur->AddNumberItem(maanden);
    for (StringControlAdapterT *duur : {p.cmbxContractduur, p.cmbxContractduurWW, p.cmbxContractduurEA}) {
        duur->ClearItems();
        for (int jaren = 1; jaren <= 30; ++jaren)
            duur->AddNumberItem(jaren);
    }
    transfer(true);
    if (NavigatorT *navigator = GetNavigator(); navigator && fPolis)
        navigator->MarkCurrent(fPolis);
}

void AOVKoopsomOverigPageControllerT::BewaarAOV()
{
    transfer(false);
    SetModified(false);
}

bool AOVKoopsomOverigPageControllerT::combinatie()
{
    return overigAangevinkt(*Plane().chkbxCombinatiebetaling);
}

int AOVKoopsomOverigPageControllerT::termijn()
{
    const TermijnControlAdapterT &termijn = *Plane().chkbxPremietermijn;
    return termijn.IsEmpty() ? kOverigEenmalig : termijn.GetValue();
}

void AOVKoopsomOverigPageControllerT::transfer(bool aLaden)
{
    if (!fPolis)
        return;
    AOVKoopsomOverigViewPlaneT &p = Plane();
    AOVDataT &polis = *fPolis;
    const auto richting = aLaden ? TransferDirectionT::FieldToControl : TransferDirectionT::ControlToField;
    const std::pair<SimpleDataControlAdapterT *, DataSimpleFieldT *> paren[] = {
        {p.cmbxMaatschappij, &polis.BestaandMaatschappij},
        {p.edtProductnaam, &polis.BestaandProduct},
        {p.cmbbxVerzekerde, &polis.Verzekerden},
        {p.cmbxDekking, &polis.Dekking},
        {p.chkbxPremietermijn, &polis.PremieTermijn},
        {p.chkbxCombinatiebetaling, &polis.CombinatieBetaling},
        {p.dpStartdatumPremie, &polis.StartdatumPremiePeriode},
        {p.cmbxContractduur, &polis.Contractduur},
        {p.cmbxEigenRisicoDuur, &polis.EigenRisicoDuur},
        {p.edtUitkeringsduurBijAO, &polis.UitkeringsduurAO},
        {p.edtVerzekerdBedragAO, &polis.VerzekerdBedrag},
        {p.cmbxClaimbeoordeling, &polis.Claimbeoordeling},
        {p.chkbxFiscaalAftrekken, &polis.AOaftrekken},
        {p.edtVerzekerdBedragWW, &polis.VerzekerdBedragWW},
        {p.edtUitkeringsduurBijWW, &polis.BestaandUitkeringduurWWClient},
        {p.cmbxContractduurWW, &polis.ContractduurWW},
        {p.edtVerzekerdKapitaalEA, &polis.VerzekerdKapitaalEA},
        {p.cmbxContractduurEA, &polis.ContractduurEA},
    };
    for (const auto &[adapter, veld] : paren)
        TransferAdapterValue(*adapter, *veld, richting);

    if (aLaden) {
        p.chkbxZelfstandige->SetValue(polis.Beroep.getValue().toLower() == kOverigZelfstandige);
    } else {
        polis.Beroep.setValue(overigAangevinkt(*p.chkbxZelfstandige) ? kOverigZelfstandige : QString());
        if (!polis.Dekking.isNull() && polis.Dekking.getValue() == 5)
            polis.Contractduur.assign(polis.ContractduurWW);
        else if (!polis.Dekking.isNull() && polis.Dekking.getValue() == 4)
            polis.Contractduur.assign(polis.ContractduurEA);
    }

    // Which fields the single-premium and premium edits stand for follows
    // from the payment; the fields no edit stands for are 0 after a store.
    FloatControlAdapterT *const koopsommen[] = {p.edtkoopsomAO, p.edtKoopsomWW, p.edtKoopsomEA};
    FloatControlAdapterT *const premies[] = {p.edtPremieAO, p.edtPremieWW, p.edtPremieEA};
    DataFloatFieldT *const koopsomVelden[] = {&polis.Koopsom, &polis.KoopsomWW, &polis.KoopsomEA};
    DataFloatFieldT *const premieVelden[] = {&polis.Premie, &polis.PremieWW, &polis.PremieEA};
    const bool metCombinatie = polis.CombinatieBetaling.getValue();
    const bool perTermijn = polis.PremieTermijn.getValue() != kOverigEenmalig;
    for (int i = 0; i < 3; ++i) {
        if (metCombinatie) {
            TransferAdapterValue(*premies[i], *premieVelden[i], richting);
            TransferAdapterValue(*koopsommen[i], *koopsomVelden[i], richting);
        } else if (perTermijn) {
            TransferAdapterValue(*koopsommen[i], *premieVelden[i], richting);
            if (!aLaden)
                koopsomVelden[i]->setValue(0.0);
        } else {
            TransferAdapterValue(*koopsommen[i], *koopsomVelden[i], richting);
            if (!aLaden)
                premieVelden[i]->setValue(0.0);
        }
    }
}

// --- activation and changes ------------------------------------------------------------

void AOVKoopsomOverigPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    AOVKoopsomOverigViewPlaneT &p = Plane();
    p.TitleCaption->SetCaption(kTitel);
    p.DescriptionCaption->SetCaption(kOmschrijving);
    if (fPaginaModus == 0)
        p.chkbxPremietermijn->setValue(TermijnT(kOverigEenmalig));
    if (!fHuidigeSituatie || !fHuidigeSituatie->heeftPartner())
        p.cmbbxVerzekerde->setValue(0);
    Changed(p.chkbxCombinatiebetaling);
    Changed(p.cmbxDekking);
    Changed(p.chkbxFiscaalAftrekken);
    SetModified(false);
}

void AOVKoopsomOverigPageControllerT::toonTotalen()
{
    AOVKoopsomOverigViewPlaneT &p = Plane();
    p.lblBerekendeTOT->SetCaption(FormatBedragCenten(overigSom({p.edtkoopsomAO, p.edtKoopsomWW, p.edtKoopsomEA}), true));
    p.lblCombiPremieTotaalgetal->SetCaption(
        FormatBedragCenten(overigSom({p.edtPremieAO, p.edtPremieWW, p.edtPremieEA}), true));
}

void AOVKoopsomOverigPageControllerT::toonGroepen()
{
    AOVKoopsomOverigViewPlaneT &p = Plane();
    const int vorm = p.cmbxDekking->IsEmpty() ? -1 : p.cmbxDekking->GetValue();
    const QList<AOVKoopsomOverigViewPlaneT::DekkingGroepT> groepen = p.Groepen();
    for (int i = 0; i < groepen.count(); ++i) {
        const AOVKoopsomOverigViewPlaneT::DekkingGroepT &g = groepen[i];
        const bool getoond = std::find(kOverigGroepVormen[i].begin(), kOverigGroepVormen[i].end(), vorm) !=
                             kOverigGroepVormen[i].end();
        g.groep->SetVisible(getoond);
        for (ControlAdapterT *veld : g.velden)
            veld->SetVisible(getoond);
        g.premie->SetVisible(getoond && combinatie());
    }
    if (p.grpbxAO->GetVisible())
        p.lblFiscaalAftrekkenHulp->SetVisible(overigAangevinkt(*p.chkbxFiscaalAftrekken));
}

void AOVKoopsomOverigPageControllerT::toonBetaling()
{
    AOVKoopsomOverigViewPlaneT &p = Plane();
    const bool metCombinatie = combinatie();
    p.dpStartdatumPremie->SetEnabled(metCombinatie);
    for (const AOVKoopsomOverigViewPlaneT::DekkingGroepT &g : p.Groepen())
        g.premie->SetVisible(metCombinatie && g.groep->GetVisible());
    p.lblCombiPremieTotaalgetal->SetVisible(metCombinatie);
    p.lbllblCombiPremieTotaalgetal->SetVisible(metCombinatie);
    const OverigOpschriftenT &opschrift = !metCombinatie && termijn() != kOverigEenmalig ? kOverigPremie
                                                                                          : kOverigKoopsom;
    p.lbledtkoopsomAO->SetCaption(QString::fromUtf8(opschrift.ao));
    p.lbledtKoopsomWW->SetCaption(QString::fromUtf8(opschrift.ww));
    p.lbledtKoopsomEA->SetCaption(QString::fromUtf8(opschrift.ea));
    p.lbllblBerekendeTOT->SetCaption(QString::fromUtf8(opschrift.totaal));
}

void AOVKoopsomOverigPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    WizardPageControllerT::Changed(anAdapter);
    AOVKoopsomOverigViewPlaneT &p = Plane();
    toonTotalen();
    if (anAdapter == p.chkbxFiscaalAftrekken)
        p.lblFiscaalAftrekkenHulp->SetVisible(overigAangevinkt(*p.chkbxFiscaalAftrekken) && p.grpbxAO->GetVisible());
    if (anAdapter == p.cmbxDekking)
        toonGroepen();
    if (anAdapter == p.chkbxCombinatiebetaling || anAdapter == p.chkbxPremietermijn)
        toonBetaling();
}

// --- checks ------------------------------------------------------------------------------

bool AOVKoopsomOverigPageControllerT::checkVelden()
{
    ViewPlaneT &plane = Plane();
    for (int i = 0; i < plane.getControlCount(); ++i) {
        ControlAdapterT *adapter = plane.getControls(i);
        auto *veld = dynamic_cast<SimpleDataControlAdapterT *>(adapter);
        if (!veld || !adapter->IsHighlighted() || !adapter->GetEnabled() || !adapter->GetVisible())
            continue;
        if (veld->IsEmpty()) {
            // The first marked empty field is this one: the ones before passed.
            const std::optional<LeegVerplichtVeldT> leeg = EersteLeegVerplichtVeld(plane);
            ShowError(leeg ? leeg->melding : QString(), veld);
            return false;
        }
        const auto *getal = dynamic_cast<const IntegerControlAdapterT *>(adapter);
        const auto *bedrag = dynamic_cast<const FloatControlAdapterT *>(adapter);
        if ((getal && getal->GetValue() < 0) || (bedrag && bedrag->GetValue() < 0)) {
            ShowError(kNegatief, veld);
            return false;
        }
    }
    return true;
}

bool AOVKoopsomOverigPageControllerT::Validate()
{
    if (!WizardPageControllerT::Validate() || !checkVelden())
        return false;
    AOVKoopsomOverigViewPlaneT &p = Plane();
    if (overigSom({p.edtkoopsomAO, p.edtKoopsomWW, p.edtKoopsomEA}) == 0.0) {
        ShowErrorText(kKoopsomNul);
        return false;
    }
    if (!combinatie())
        return true;
    if (overigSom({p.edtPremieAO, p.edtPremieWW, p.edtPremieEA}) == 0.0) {
        ShowErrorText(kPremieNul);
        return false;
    }
    const QString delen[] = {QStringLiteral("AO"), QStringLiteral("WW"), QStringLiteral("EA")};
    const QList<AOVKoopsomOverigViewPlaneT::DekkingGroepT> groepen = p.Groepen();
    const TDateTime start = p.dpStartdatumPremie->GetValue();
    for (int i = 0; i < groepen.count(); ++i) {
        StringControlAdapterT &duur = *groepen[i].contractduur;
        if (!duur.GetVisible())
            continue;
        if (start >= AddMonths(duur.GetText().toInt() * 12, fPeildatum)) {
            ShowError(StartNaEinde(delen[i]), p.dpStartdatumPremie);
            return false;
        }
    }
    return true;
}
