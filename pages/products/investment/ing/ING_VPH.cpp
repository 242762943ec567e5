#include "pages/products/investment/ing/ING_VPH.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/catalogue/SavingsInvestmentEnums.h"
#include "core/enum/Enumerations.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHypConstructie.h"
#include "pages/products/investment/BeleggingProfielGeneriek.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/adapters/EnumerationControlDecorators.h"


#include <algorithm>
#include <array>

namespace {

using INGPakketAdapterT = EnumerationControlAdapterOfT<ING_VPHfondsenEnumerationT>;

constexpr double kINGMaximumRendement = 7;
constexpr double kINGMinimaalEenmalig = 1000;
constexpr double kINGMinimaalPeriodiek = 50;

const std::array<ING_VPHVariantT, 3> &ingVarianten()
{
    static const std::array<ING_VPHVariantT, 3> varianten{
        {{1, QStringLiteral("ING Vermogensplanning Hypotheek 1 (beleggen)"),
          QStringLiteral("Hier kunt u berekeningen maken voor de ING Vermogensplanning Hypotheek 1"), {1, 2, 3, 4}},
         {2, QStringLiteral("ING Vermogensplanning Hypotheek 2 (Extra lenen om te beleggen)"),
          QStringLiteral("Alle waarden staan al vast. U kunt slechts de uitkomsten controleren."), {1, 2, 3, 4}},
         {3, QStringLiteral("ING Vermogensplanning Hypotheek 3 (beleggen en sparen)"),
          QStringLiteral("Hier kunt u berekeningen maken voor de ING Vermogensplanning Hypotheek 3"),
          {5, 6, 7, 8, 9}}}};
    return varianten;
}

// The generic profiles the page names in ING's words.
struct INGProfielNaamT
{
    int profiel;
    const char *naam;
};
constexpr std::array<INGProfielNaamT, 3> kINGProfielNamen{
    {{5, "Rendement Groei"}, {6, "Groei"}, {7, "Vermogens Groei"}}};

QString ingMinimum(const char *aSoort, double aBedrag)
{
    return QStringLiteral("De minimale %1 storting is ").arg(QLatin1String(aSoort)) + FormatBedragKaal(aBedrag, true)
           + QStringLiteral(".");
}

template <class F> std::optional<ING_VPH2WaardenT> ingAankoop(const F &f, bool aMetNHGStorting)
{
    ING_VPH2WaardenT w;
    w.eenmalig = f.ExtraGeleendVoorBeleggen.getValue() + (aMetNHGStorting ? f.NHGStortingMeeFin.getValue() : 0.0);
    w.looptijd = f.ING_VPH2_LooptijdHypotheek.getValue();
    w.rendement = f.ING_VPH2_Rendement.getValue();
    w.pakket = f.ING_VPH2_Fondskeuze.getValue();
    return w;
}

} // namespace

const ING_VPHVariantT &ING_VPHVariant(const QString &aProduct)
{
    const auto &v = ingVarianten();
    if (aProduct == QLatin1String("INGVPH2"))
        return v[1];
    if (aProduct == QLatin1String("INGVPH3"))
        return v[2];
    return v[0];
}

double ING_VPHPakketRendement(int aVariant, int aPakket, int aProfiel)
{
    return std::min(kINGMaximumRendement, ING_VPHfondsenEnumerationT::getRendement(aVariant, aPakket, aProfiel));
}

std::optional<ING_VPH2WaardenT> ING_VPH2Waarden(const HypotheekBerekeningItemDataT &b)
{
    switch (b.getFinancieringSoort()) {
    case FinancieringSoortT::Nieuwbouw: return ingAankoop(b.AankoopNieuwbouw.getNieuwbouw(), true);
    case FinancieringSoortT::BestaandeBouw: return ingAankoop(b.AankoopBestaandeBouw.getBestaandeBouw(), true);
    case FinancieringSoortT::Oversluiten: {
        const OversluitenDataT &o = b.Oversluiten.getOversluiten();
        ING_VPH2WaardenT w;
        w.eenmalig = o.ExtraGeleendVoorBeleggen.getValue();
        w.looptijd = o.ING_VPH2_LooptijdHypotheek.getValue();
        w.rendement = o.ING_VPH2_Rendement.getValue();
        w.pakket = o.ING_VPH2_Fondskeuze.getValue();
        return w;
    }
    default: break;
    }
    return std::nullopt;
}

// --- form and view ------------------------------------------------------------------

TFrmING_VPHrekening::TFrmING_VPHrekening(QWidget *aParent) : TFrmBeleggingRekeningBasic(aParent)
{
    setObjectName(QStringLiteral("FrmING_VPHrekening"));
    // The investment choice heads the account group.
    BeleggingVoegRijToe(*this, "grpRekening", QStringLiteral("Beleggingspakket:"),
                        {.kind = PageControlKindT::List, .name = QStringLiteral("cmbFondsen"), .width = 260});
    BeleggingVoegRijToe(*this, "grpRekening", QStringLiteral("Uitkomst beleggingprofiel:"),
                        {.kind = PageControlKindT::Text, .name = QStringLiteral("edtUitkomstBeleggingsProfiel")});
}

ING_VPHViewPlaneT::ING_VPHViewPlaneT()
    : BeleggingRekeningBasicViewPlaneT(new TFrmING_VPHrekening, QStringLiteral("ING.1"))
{
    TFrmBeleggingRekeningBasic &f = getForm();
    const auto veld = [&f](const char *aNaam) { return f.findChild<QWidget *>(QLatin1String(aNaam)); };
    cmbFondsen = AddControl(EnumerationControlAdapterDecoratorT::make<INGPakketAdapterT>(
        veld("cmbFondsen"), BeleggingRijLabel(f, QStringLiteral("cmbFondsen")), nullptr));
    edtUitkomstBeleggingsProfiel =
        AddString(veld("edtUitkomstBeleggingsProfiel"), BeleggingRijLabel(f, QStringLiteral("edtUitkomstBeleggingsProfiel")));
}

// --- page ---------------------------------------------------------------------------

ING_VPHpageControllerT::ING_VPHpageControllerT() : BeleggingAanbiederPageControllerT(QString(), QString()) {}

ING_VPHpageControllerT::~ING_VPHpageControllerT() = default;

std::unique_ptr<WizardPageViewT> ING_VPHpageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<ING_VPHViewPlaneT>());
}

void ING_VPHpageControllerT::SetData(BeleggingsrekeningDataT *aRekening, HypotheekBerekeningItemDataT *aBerekening,
                                     HuidigeSituatieFieldT *aHuidigeSituatie, LeningdeelDataT *aLeningdeel)
{
    Bind(aRekening, aBerekening, aHuidigeSituatie, aLeningdeel);
}

void ING_VPHpageControllerT::TransferData(bool aLaden)
{
    if (!fRekening)
        return;
    BeleggingsrekeningDataT &r = *fRekening;
    ING_VPHViewPlaneT &p = View();
    BeleggingAanbiederPageControllerT::TransferData(aLaden);
    const auto richting = std::uint8_t(aLaden ? 1 : 0);
    TransferAdapterValue(*p.cmbFondsen, r.Fondskeuze, richting);
    TransferAdapterValue(*p.edtAankoopKosten, r.Aankoopkosten, richting);
    TransferAdapterValue(*p.edtVerkoopKosten, r.Verkoopkosten, richting);
    TransferAdapterValue(*p.edtBeheersKosten, r.JaarlijkseKosten, richting);
    TransferAdapterValue(*p.cmbUitgangssituatie, r.UitgangsSituatie, richting);
    TransferAdapterValue(*p.cmbxBeleggingProfiel, r.BeleggingProfiel, richting);
    if (aLaden) {
        const int profiel = r.BeleggingProfiel.getValue();
        for (const INGProfielNaamT &n : kINGProfielNamen)
            if (n.profiel == profiel)
                p.edtUitkomstBeleggingsProfiel->SetText(QString::fromUtf8(n.naam));
    }
}

void ING_VPHpageControllerT::pakketRendement()
{
    ING_VPHViewPlaneT &p = View();
    if (p.cmbFondsen->IsEmpty() || !fRekening)
        return;
    p.edtRendement->SetValue(
        ING_VPHPakketRendement(fVariant, p.cmbFondsen->GetValue(), fRekening->BeleggingProfiel.getValue()));
}

void ING_VPHpageControllerT::Activate()
{
    BeleggingAanbiederPageControllerT::Activate();
    ING_VPHViewPlaneT &p = View();
    // 1.
    const ING_VPHVariantT &variant = ING_VPHVariant(fRekening ? fRekening->Product.getValue() : QString());
    fVariant = variant.nummer;
    p.TitleCaption->SetCaption(variant.titel);
    p.DescriptionCaption->SetCaption(variant.beschrijving);
    ValueSetT pakketten;
    for (int k : variant.pakketten)
        pakketten.include(k);
    p.cmbFondsen->SetAllowedValues(pakketten);
    // 2.
    const ValueSetT termijnen{termijnMaand, termijnKwartaal, termijnHalfJaar, termijnJaar};
    p.cmbxTermijn->SetAllowedValues(termijnen);
    p.cmbxTermijnOnttrekking->SetAllowedValues(termijnen);
    p.ToonOnttrekking(false, false);
    p.ToonKosten(false);
    for (FloatControlAdapterT *a : {p.edtonttrekking, p.edtAankoopKosten, p.edtVerkoopKosten, p.edtBeheersKosten})
        a->SetValue(0);
    p.cmbxBeleggingProfiel->SetVisible(false);
    // 3.
    p.cmbFondsen->SetEnabled(true);
    p.cmbFondsen->SetRequired(true);
    if (p.edtLooptijd->IsEmpty() && fLeningdeel)
        p.edtLooptijd->SetValue(fLeningdeel->Looptijd.getValue());
    if (p.edtEenmaligeInleg->IsEmpty())
        p.edtEenmaligeInleg->SetValue(0);
    // 4.
    const bool vast = fVariant == 2;
    if (vast) {
        p.cmbUitgangssituatie->SetAllowedValues(ValueSetT{17});
        p.cmbUitgangssituatie->SetValue(17);
        if (const std::optional<ING_VPH2WaardenT> w = fBerekening ? ING_VPH2Waarden(*fBerekening) : std::nullopt) {
            p.edtEenmaligeInleg->SetValue(w->eenmalig);
            p.edtLooptijd->SetValue(w->looptijd);
            p.edtRendement->SetValue(w->rendement);
            if (w->pakket > 0)
                p.cmbFondsen->SetValue(w->pakket);
        }
        p.edtPeriodiekeInleg->Clear();
        p.cmbxTermijn->Clear();
    } else {
        p.cmbUitgangssituatie->SetAllowedValues(ValueSetT{16, 17, 18, 20, 27, 28});
        if (p.cmbUitgangssituatie->IsEmpty())
            p.cmbUitgangssituatie->SetValue(27);
    }
    // 5. The return follows the package; variant 2 keeps the financing's.
    p.cmbUitgangssituatie->SetRequired(true);
    p.edtLooptijd->SetRequired(true);
    p.edtRendement->SetRequired(false);
    p.edtRendement->SetReadOnly(true);
    p.edtUitkomstBeleggingsProfiel->SetReadOnly(true);
    if (vast) {
        fVlaggen = BeleggingUitgangsVlaggen(17);
    } else {
        fVlaggen = BeleggingPasStartsituatieToe(p, Situatie());
        pakketRendement();
    }
    // 6.
    ZetTabel({QStringLiteral("Kapitaal [€]"), QStringLiteral("Te betalen[€]")});
    // 7.
    if (vast) {
        for (SimpleDataControlAdapterT *a : std::initializer_list<SimpleDataControlAdapterT *>{
                 p.edtEenmaligeInleg, p.edtLooptijd, p.edtRendement, p.edtEindkapitaal})
            a->SetReadOnly(true);
        for (SimpleDataControlAdapterT *a :
             std::initializer_list<SimpleDataControlAdapterT *>{p.cmbFondsen, p.edtPeriodiekeInleg, p.cmbxTermijn})
            a->SetEnabled(false);
        Bereken();
    }
    SetModified(false);
}

void ING_VPHpageControllerT::Changed(ControlAdapterT *anAdapter)
{
    BeleggingAanbiederPageControllerT::Changed(anAdapter);
    ING_VPHViewPlaneT &p = View();
    if (fVariant != 2 && anAdapter == p.cmbUitgangssituatie)
        fVlaggen = BeleggingPasStartsituatieToe(p, Situatie());
    if (fVariant != 2 && anAdapter == p.cmbFondsen)
        pakketRendement();
}

bool ING_VPHpageControllerT::invoerControles()
{
    ING_VPHViewPlaneT &p = View();
    const BeleggingInvoerT invoer = Invoer();
    // 1. to 3.
    if (const auto fout = BeleggingControleerStartInvoer(invoer)) {
        ToonFout(*fout);
        return false;
    }
    // 4.
    const int leningJaren = fLeningdeel ? fLeningdeel->Looptijd.getValue() : 99;
    const auto tegenLening = [leningJaren](int aJaren) -> std::optional<QString> {
        if (aJaren <= leningJaren)
            return std::nullopt;
        return QStringLiteral(
            "De looptijd van de beleggingsrekening is langer dan de lening.\rDit mag niet aangezien de "
            "beleggingsrekening bedoeld is om de lening (deels) af te lossen.\rVerhoog de looptijd van het "
            "leningdeel of geef een andere looptijd op in het financierings behoefte scherm (H.2).\rIn dit scherm "
            "kunt u de looptijd niet wijzigen omdat dit invloed heeft op uw financieringsbehoefte.");
    };
    bool goed = true;
    if (const auto fout = BeleggingControleerRekenInvoer(invoer, kINGMaximumRendement, tegenLening)) {
        ToonFout(*fout);
        goed = false;
    }
    // 5. Also after a failure above.
    const auto fout = [this](const QString &aTekst, SimpleDataControlAdapterT *anAdapter) {
        ShowError(aTekst, anAdapter);
        return false;
    };
    const BeleggingUitgangsVlaggenT v = BeleggingUitgangsVlaggen(invoer.situatie.value_or(0));
    if (v.eenmaligInvoer && invoer.eenmalig.value_or(0) < kINGMinimaalEenmalig)
        return fout(ingMinimum("eenmalige", kINGMinimaalEenmalig), p.edtEenmaligeInleg);
    if (v.periodiekInvoer && invoer.periodiek.value_or(0) < kINGMinimaalPeriodiek)
        return fout(ingMinimum("periodiek", kINGMinimaalPeriodiek), p.edtPeriodiekeInleg);
    if (invoer.periodiek.value_or(0) > 0 && !invoer.termijn)
        return fout(QStringLiteral("Het termijn van de periodieke storting moet gegeven worden."), p.cmbxTermijn);
    if (!invoer.rendement)
        return fout(QStringLiteral("Het maximale rendement moet ingevuld zijn."), p.edtRendement);
    if (p.cmbFondsen->IsEmpty() || p.cmbFondsen->GetValue() == 0)
        return fout(QStringLiteral("Er moet nog een beleggingspakket gekozen worden."), p.cmbFondsen);
    return goed;
}

bool ING_VPHpageControllerT::Bereken()
{
    fMislukt = false;
    if (!fRekening)
        return false;
    if (!invoerControles()) {
        fMislukt = true;
        return false;
    }
    fMislukt = !RekenUit(std::nullopt, false);
    return !fMislukt;
}

bool ING_VPHpageControllerT::Validate()
{
    if (!BeleggingAanbiederPageControllerT::Validate())
        return false;
    ING_VPHViewPlaneT &p = View();
    Bereken();
    if (fMislukt) {
        ShowErrorText(QStringLiteral("De berekening moet succesvol verlopen alvorens te gaan."));
        return false;
    }
    // A deposit the situation keeps at 0 (the initial deposit of 27, the
    // periodic one of 17) is no deposit: only one the adviser types or the
    // calculation gives must reach its minimum.
    const BeleggingUitgangsVlaggenT v = BeleggingUitgangsVlaggen(Situatie());
    const auto onder = [](const FloatControlAdapterT &a, bool aGebruikt, double aMinimum) {
        return aGebruikt && a.GetEnabled() && (a.IsEmpty() ? 0.0 : a.GetValue()) < aMinimum;
    };
    if (onder(*p.edtPeriodiekeInleg, v.periodiekInvoer || v.periodiekResultaat, kINGMinimaalPeriodiek)) {
        ShowError(ingMinimum("periodiek", kINGMinimaalPeriodiek), p.edtPeriodiekeInleg);
        return false;
    }
    if (onder(*p.edtEenmaligeInleg, v.eenmaligInvoer || v.eenmaligResultaat, kINGMinimaalEenmalig)) {
        ShowError(ingMinimum("eenmalige", kINGMinimaalEenmalig), p.edtEenmaligeInleg);
        return false;
    }
    return true;
}

// --- process ------------------------------------------------------------------------

ING_VPHProcessControllerT::ING_VPHProcessControllerT()
{
    fVragenlijst = static_cast<BeleggingProfielGeneriekProcessControllerT *>(
        AddChild(std::make_unique<BeleggingProfielGeneriekProcessControllerT>()));
    fPagina = static_cast<ING_VPHpageControllerT *>(AddChild(std::make_unique<ING_VPHpageControllerT>()));
}

ING_VPHProcessControllerT::~ING_VPHProcessControllerT() = default;

void ING_VPHProcessControllerT::SetData(BeleggingsrekeningDataT *aRekening, LeningdeelDataT *aLeningdeel,
                                        HuidigeSituatieFieldT *aHuidigeSituatie,
                                        HypotheekBerekeningItemDataT *aBerekening)
{
    fRekening = aRekening;
    fLeningdeel = aLeningdeel;
    fHuidigeSituatie = aHuidigeSituatie;
    fBerekening = aBerekening;
    if (fBerekening && fBerekening->ExtraLenenVoorBeleggen.getValue()) {
        HypConstructieItemDataT &constructie = fBerekening->HypotheekConstructie.getHypConstructie();
        if (constructie.LeningDelen.getCount() > 0) {
            BeleggingsrekeningDataT &eerste = constructie.LeningDelen.getItems(0).BelegingsRekening.getBeleggingsrekening();
            eerste.AntwoordenRisicoProfiel.setValue(fBerekening->AntwoordenRisicoProfiel.getValue());
            eerste.BeleggingProfiel.setValue(fBerekening->BeleggingProfiel.getValue());
            eerste.BeleggingsProfielID.setValue(QStringLiteral("ING"));
        }
    }
}

bool ING_VPHProcessControllerT::SkipChild(const WizardChildT &aChild) const
{
    if (SerialProcessControllerT::SkipChild(aChild))
        return true;
    // With extra borrowing to invest the profile comes from the financing
    // need.
    return aChild.process() == fVragenlijst && fBerekening && fBerekening->ExtraLenenVoorBeleggen.getValue();
}

void ING_VPHProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    SerialProcessControllerT::EnterChild(aChild);
    if (aChild.process() == fVragenlijst)
        fVragenlijst->SetData(QStringLiteral("ING"), fRekening);
    else if (aChild.page() == fPagina)
        fPagina->SetData(fRekening, fBerekening, fHuidigeSituatie, fLeningdeel);
}

void ING_VPHProcessControllerT::LeaveChild(const WizardChildT &aChild, bool aBackward)
{
    SerialProcessControllerT::LeaveChild(aChild, aBackward);
    if (aChild.process() == fVragenlijst)
        fVragenlijst->ClearData(fRekening);
    else if (aChild.page() == fPagina)
        fPagina->StoreData();
}
