#include "pages/products/investment/NNEKReken.h"

#include "analysis/accounts/BeleggingRekeningBasicCalculator.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/catalogue/SavingsInvestmentEnums.h"
#include "core/enum/Enumerations.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "pages/products/investment/FondsenPagina.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/contract/BeleggingBlackbox.h"
#include "products/controller/BlackboxController.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/adapters/EnumerationControlDecorators.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>

#include <algorithm>

namespace {

using NNEKProfielAdapterT = EnumerationControlAdapterOfT<NamenBeleggingsProfielEnumerationT>;

// A labelled list appended to a group of the basic form.
std::pair<QComboBox *, QLabel *> nnekLijstInGroep(QGroupBox *aGroep, const char *aNaam, const char *aCaption)
{
    auto *box = new QComboBox(aGroep);
    box->setObjectName(QLatin1String(aNaam));
    auto *label = new QLabel(QString::fromUtf8(aCaption), aGroep);
    if (auto *grid = qobject_cast<QGridLayout *>(aGroep->layout())) {
        const int rij = grid->rowCount();
        grid->addWidget(label, rij, 0);
        grid->addWidget(box, rij, 1);
    }
    return {box, label};
}

std::optional<double> nnekBedrag(const FloatControlAdapterT &anAdapter)
{
    return anAdapter.IsEmpty() ? std::nullopt : std::optional<double>(anAdapter.GetValue());
}

std::optional<int> nnekKeuze(const EnumerationControlAdapterT &anAdapter)
{
    return anAdapter.IsEmpty() || anAdapter.GetValue() == 0 ? std::nullopt : std::optional<int>(anAdapter.GetValue());
}

BeleggingRekeningBasicServicesT nnekStandaardServices(BeleggingRekeningBasicServicesT s)
{
    if (!s.module)
        s.module = [](const QString &aCode) { return PolisBlackboxController().GetBeleggingBlackbox(aCode); };
    if (!s.waarde)
        s.waarde = FondsenStandaardServices({}).waarde;
    return s;
}

constexpr int kNNEKStandaardSituatie = 20;

} // namespace

// --- view ------------------------------------------------------------------------

NNEKRekenViewPlaneT::NNEKRekenViewPlaneT() : BeleggingRekeningBasicViewPlaneT(QStringLiteral("NNK.1"))
{
    TFrmBeleggingRekeningBasic &form = getForm();
    const PageFormControlsT &c = form.Controls();
    QGroupBox *rekening = c.group(QStringLiteral("grpRekening"));
    const auto lijst = [&](const char *aNaam, const char *aCaption) {
        auto [box, label] = nnekLijstInGroep(rekening, aNaam, aCaption);
        return AddControl(EnumerationControlAdapterDecoratorT::make<NNEKProfielAdapterT>(box, label, nullptr));
    };
    // The basic profile list keeps the stored outcome; the page shows it on
    // the product's own scale.
    cmbxBeleggingProfiel->SetVisible(false);
    cmbxUitkomstProfiel = lijst("cmbxUitkomstProfiel", "Uitkomst beleggersprofiel:");
    cmbxKeuzeBelegProfiel = lijst("cmbxKeuzeBelegProfiel", "Gekozen beleggersportefeuille:");
    cmbxEigenBeleggingProfiel = lijst("cmbxEigenBeleggingProfiel", "Gekozen beleggersprofiel:");
    cmbxUitkomstProfiel->SetAllowedValues(ValueSetT::range(33, 37));
    cmbxEigenBeleggingProfiel->SetAllowedValues(ValueSetT::range(33, 37));
    cmbxKeuzeBelegProfiel->SetAllowedValues(ValueSetT::range(28, 32));

    auto *risico = new QGroupBox(QStringLiteral(" Overlijdens risico verzekering"), rekening->parentWidget());
    risico->setObjectName(QStringLiteral("GroupBoxRisico"));
    auto *kolom = new QVBoxLayout(risico);
    auto *plusPlan = new QCheckBox(QStringLiteral("Mozaïek Plus Plan"), risico);
    plusPlan->setObjectName(QStringLiteral("cbMozaiekPlusPlan"));
    kolom->addWidget(plusPlan);
    if (auto *layout = qobject_cast<QBoxLayout *>(rekening->parentWidget()->layout()))
        layout->addWidget(risico);
    GroupBoxRisico = AddContainer(risico);
    cbMozaiekPlusPlan = AddBoolean(plusPlan);
    ToonRisico(false);
}

void NNEKRekenViewPlaneT::ToonRisico(bool aZichtbaar)
{
    GroupBoxRisico->SetVisible(aZichtbaar);
    // The plan is not offered, also when the group shows.
    cbMozaiekPlusPlan->SetVisible(false);
}

QTableWidget &NNEKRekenViewPlaneT::Waardeoverzicht() const
{
    return *getForm().strgdWaardeoverzicht;
}

// --- page ------------------------------------------------------------------------

NNEKRekenPageControllerT::NNEKRekenPageControllerT(int aLeningdeelNummer, BeleggingRekeningBasicServicesT aServices)
    : BeleggingRekeningBasicPageControllerT(aLeningdeelNummer, aServices), fLeningdeelNummer(aLeningdeelNummer),
      fNNEKServices(nnekStandaardServices(std::move(aServices)))
{
}

NNEKRekenPageControllerT::~NNEKRekenPageControllerT() = default;

std::unique_ptr<WizardPageViewT> NNEKRekenPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<NNEKRekenViewPlaneT>());
}

void NNEKRekenPageControllerT::BindView()
{
    BeleggingRekeningBasicPageControllerT::BindView();
    Plane().btnBereken->OnClick = [this](ControlAdapterT *) { Bereken(); };
}

void NNEKRekenPageControllerT::SetData(HypotheekBerekeningItemDataT *aBerekening,
                                       HuidigeSituatieFieldT *aHuidigeSituatie, BeleggingsrekeningDataT *aRekening,
                                       LeningdeelDataT *aLeningdeel)
{
    fNNEKRekening = aRekening;
    fNNEKBerekening = aBerekening;
    fNNEKHuidigeSituatie = aHuidigeSituatie;
    fNNEKLeningdeel = aLeningdeel;
    fNNEKMislukt = false;
    BeleggingRekeningBasicPageControllerT::SetData(aRekening, aBerekening, aHuidigeSituatie, aLeningdeel);
    laadProfielen();
}

void NNEKRekenPageControllerT::laadProfielen()
{
    if (!fNNEKRekening)
        return;
    NNEKRekenViewPlaneT &p = Plane();
    const auto zet = [](EnumerationControlAdapterT &anAdapter, int aWaarde) {
        if (aWaarde == 0)
            anAdapter.Clear();
        else
            anAdapter.SetValue(aWaarde);
    };
    zet(*p.cmbxUitkomstProfiel, NNEKProfielTonen(fNNEKRekening->BeleggingProfiel.getValue()));
    zet(*p.cmbxEigenBeleggingProfiel, NNEKProfielTonen(fNNEKRekening->EigenBeleggingProfiel.getValue()));
    zet(*p.cmbxKeuzeBelegProfiel, NNEKPortefeuilleTonen(fNNEKRekening->BeleggingProfielGekozen.getValue()));
}

void NNEKRekenPageControllerT::bewaarProfielen()
{
    if (!fNNEKRekening)
        return;
    NNEKRekenViewPlaneT &p = Plane();
    fNNEKRekening->EigenBeleggingProfiel.setValue(NNEKProfielOpslaan(nnekKeuze(*p.cmbxEigenBeleggingProfiel).value_or(0)));
    fNNEKRekening->BeleggingProfielGekozen.setValue(NNEKProfielOpslaan(nnekKeuze(*p.cmbxKeuzeBelegProfiel).value_or(0)));
}

void NNEKRekenPageControllerT::StoreData()
{
    if (!fNNEKRekening || !HasView())
        return;
    TransferData(false);
    bewaarProfielen();
    SetModified(false);
}

void NNEKRekenPageControllerT::Activate()
{
    PlanePageControllerT<BeleggingRekeningBasicViewPlaneT>::Activate();
    NNEKRekenViewPlaneT &p = Plane();
    const QString code = fNNEKRekening ? fNNEKRekening->Product.getValue() : QString();
    fNNEKModule = code.isEmpty() ? nullptr : fNNEKServices.module(code);
    const QString naam = fNNEKModule ? fNNEKModule->Naam : code;
    p.TitleCaption->SetCaption(naam);
    p.DescriptionCaption->SetCaption(QStringLiteral("Hieronder kunt u prognoseberekeningen maken voor het ") + naam);

    const ValueSetT termijnen{termijnMaand, termijnKwartaal, termijnHalfJaar, termijnJaar};
    p.cmbxTermijn->SetAllowedValues(termijnen);
    p.cmbxTermijnOnttrekking->SetAllowedValues(termijnen);
    // A periodic deposit is stored with its term; without one the account
    // would read it as a single deposit.
    if (p.cmbxTermijn->IsEmpty())
        p.cmbxTermijn->SetValue(termijnMaand);
    p.ToonRisico(false);

    if (p.edtLooptijd->IsEmpty() && fNNEKLeningdeel)
        p.edtLooptijd->SetValue(fNNEKLeningdeel->Looptijd.getValue());
    p.cmbUitgangssituatie->SetAllowedValues(ValueSetT{16, 17, 18, 19, 20, 27, 28});
    if (p.cmbUitgangssituatie->IsEmpty())
        p.cmbUitgangssituatie->SetValue(kNNEKStandaardSituatie);
    if (p.edtEindkapitaal->IsEmpty() && fNNEKLeningdeel)
        p.edtEindkapitaal->SetValue(fNNEKLeningdeel->getBedrag());

    // The outcome comes from the questionnaire; the choices default to it.
    p.cmbxUitkomstProfiel->SetEnabled(false);
    p.cmbxKeuzeBelegProfiel->SetEnabled(true);
    p.cmbxEigenBeleggingProfiel->SetEnabled(true);
    if (const auto uitkomst = nnekKeuze(*p.cmbxUitkomstProfiel)) {
        if (p.cmbxKeuzeBelegProfiel->IsEmpty())
            p.cmbxKeuzeBelegProfiel->SetValue(*uitkomst - 5);
        if (p.cmbxEigenBeleggingProfiel->IsEmpty())
            p.cmbxEigenBeleggingProfiel->SetValue(*uitkomst);
    }

    ToonIngebrachteStorting();

    // Costs: purchase editable from the product's default; selling and
    // management fixed by the product.
    if (fNNEKModule) {
        if (p.edtAankoopKosten->IsEmpty() || p.edtAankoopKosten->GetValue() == 0)
            p.edtAankoopKosten->SetValue(fNNEKModule->AankoopKostenPerc);
        p.edtVerkoopKosten->SetValue(fNNEKModule->VerkoopKostenPerc);
        if (p.edtBeheersKosten->IsEmpty())
            p.edtBeheersKosten->SetValue(fNNEKModule->BeheerKostenPerc);
    }
    p.edtAankoopKosten->SetReadOnly(false);
    p.edtVerkoopKosten->SetReadOnly(true);
    p.edtBeheersKosten->SetReadOnly(true);
    // The product shows neither selling nor management costs.
    for (ControlAdapterT *a : std::initializer_list<ControlAdapterT *>{p.edtVerkoopKosten, p.edtBeheersKosten,
                                                                      p.lblVerkoopKosten, p.lblBeheersKosten})
        a->SetVisible(false);

    ApplyUitgangssituatie();
    termijnVolgt(p.edtPeriodiekeInleg, p.cmbxTermijn);
    termijnVolgt(p.edtonttrekking, p.cmbxTermijnOnttrekking);
    CheckRendement();
    vulWaardeoverzicht(nullptr);
    SetModified(false);
}

void NNEKRekenPageControllerT::termijnVolgt(FloatControlAdapterT *aBedrag, EnumerationControlAdapterT *aTermijn)
{
    const bool gevuld = !aBedrag->IsEmpty() && aBedrag->GetValue() != 0;
    aTermijn->SetEnabled(gevuld);
    aTermijn->SetRequired(gevuld);
}

void NNEKRekenPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    PlanePageControllerT<BeleggingRekeningBasicViewPlaneT>::Changed(anAdapter);
    NNEKRekenViewPlaneT &p = Plane();
    if (anAdapter == p.cmbUitgangssituatie)
        ApplyUitgangssituatie();
    if (anAdapter == p.cmbxKeuzeBelegProfiel) {
        // A new portfolio takes its highest return.
        p.edtRendement->Clear();
        CheckRendement();
    }
    if (anAdapter == p.edtPeriodiekeInleg)
        termijnVolgt(p.edtPeriodiekeInleg, p.cmbxTermijn);
    if (anAdapter == p.edtonttrekking)
        termijnVolgt(p.edtonttrekking, p.cmbxTermijnOnttrekking);
}

void NNEKRekenPageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    PlanePageControllerT<BeleggingRekeningBasicViewPlaneT>::ControlExit(anAdapter);
    if (anAdapter == Plane().edtRendement)
        CheckRendement();
}

void NNEKRekenPageControllerT::CheckRendement()
{
    NNEKRekenViewPlaneT &p = Plane();
    const bool nhg = fNNEKBerekening && fNNEKBerekening->getNHG();
    const NNEKRendementT r =
        NNEKControleerRendement(nnekBedrag(*p.edtRendement), nhg, nnekKeuze(*p.cmbxKeuzeBelegProfiel), fNNEKServices.waarde);
    p.edtRendement->SetValue(r.rendement);
    if (!r.melding.isEmpty())
        ShowError(r.melding, p.edtRendement);
}

void NNEKRekenPageControllerT::ToonIngebrachteStorting()
{
    NNEKRekenViewPlaneT &p = Plane();
    const double som = fNNEKHuidigeSituatie
                           ? BeleggingIngebrachteStorting(fNNEKHuidigeSituatie->getBestaandeVoorzieningenGegevens()
                                                              .getAnalyseBestaandeVoorzieningen(),
                                                          fLeningdeelNummer)
                           : 0.0;
    p.edtIngebrachteStorting->SetValue(std::max(som, 0.0));
    p.edtIngebrachteStorting->SetVisible(som > 0);
    p.edtIngebrachteStorting->SetReadOnly(true);
}

NNEKInvoerT NNEKRekenPageControllerT::nnekInvoer()
{
    NNEKRekenViewPlaneT &p = Plane();
    NNEKInvoerT i;
    i.eigenProfiel = nnekKeuze(*p.cmbxEigenBeleggingProfiel);
    i.portefeuille = nnekKeuze(*p.cmbxKeuzeBelegProfiel);
    i.uitkomst = nnekKeuze(*p.cmbxUitkomstProfiel);
    i.situatie = nnekKeuze(*p.cmbUitgangssituatie);
    i.eenmalig = nnekBedrag(*p.edtEenmaligeInleg);
    i.periodiek = nnekBedrag(*p.edtPeriodiekeInleg);
    i.termijn = nnekKeuze(*p.cmbxTermijn);
    i.onttrekking = nnekBedrag(*p.edtonttrekking);
    i.onttrekkingTermijn = nnekKeuze(*p.cmbxTermijnOnttrekking);
    if (!p.edtLooptijd->IsEmpty())
        i.looptijd = p.edtLooptijd->GetValue();
    i.doel = nnekBedrag(*p.edtEindkapitaal);
    i.rendement = nnekBedrag(*p.edtRendement);
    i.aankoopkosten = nnekBedrag(*p.edtAankoopKosten);
    i.verkoopkosten = nnekBedrag(*p.edtVerkoopKosten);
    i.beheerskosten = nnekBedrag(*p.edtBeheersKosten);
    i.ingebracht = nnekBedrag(*p.edtIngebrachteStorting).value_or(0);
    i.minimaleOnttrekking = fNNEKModule ? fNNEKModule->MinimaleOnttrekking : 0.0;
    return i;
}

SimpleDataControlAdapterT *NNEKRekenPageControllerT::nnekVeld(NNEKVeldT aVeld)
{
    NNEKRekenViewPlaneT &p = Plane();
    switch (aVeld) {
    case NNEKVeldT::EigenProfiel: return p.cmbxEigenBeleggingProfiel;
    case NNEKVeldT::Portefeuille: return p.cmbxKeuzeBelegProfiel;
    case NNEKVeldT::Uitgangssituatie: return p.cmbUitgangssituatie;
    case NNEKVeldT::Eenmalig: return p.edtEenmaligeInleg;
    case NNEKVeldT::Periodiek: return p.edtPeriodiekeInleg;
    case NNEKVeldT::Termijn: return p.cmbxTermijn;
    case NNEKVeldT::Onttrekking: return p.edtonttrekking;
    case NNEKVeldT::OnttrekkingTermijn: return p.cmbxTermijnOnttrekking;
    case NNEKVeldT::Looptijd: return p.edtLooptijd;
    case NNEKVeldT::Uitkomst: return p.cmbxUitkomstProfiel;
    case NNEKVeldT::Aankoopkosten: return p.edtAankoopKosten;
    case NNEKVeldT::Verkoopkosten: return p.edtVerkoopKosten;
    case NNEKVeldT::Beheerskosten: return p.edtBeheersKosten;
    case NNEKVeldT::Rendement: return p.edtRendement;
    case NNEKVeldT::Doel: return p.edtEindkapitaal;
    case NNEKVeldT::Geen: break;
    }
    return nullptr;
}

void NNEKRekenPageControllerT::toonNNEKFout(const NNEKBevindingT &aFout)
{
    ShowError(aFout.tekst, nnekVeld(aFout.veld));
}

bool NNEKRekenPageControllerT::CheckInvoer()
{
    if (const auto fout = NNEKControleerInvoer(nnekInvoer())) {
        toonNNEKFout(*fout);
        return false;
    }
    return true;
}

bool NNEKRekenPageControllerT::CheckProductLimits()
{
    NNEKRekenViewPlaneT &p = Plane();
    NNEKLimietInvoerT l;
    l.situatie = nnekKeuze(*p.cmbUitgangssituatie).value_or(0);
    l.doel = nnekBedrag(*p.edtEindkapitaal).value_or(0);
    l.eenmalig = nnekBedrag(*p.edtEenmaligeInleg).value_or(0);
    l.periodiek = nnekBedrag(*p.edtPeriodiekeInleg).value_or(0);
    l.termijn = nnekKeuze(*p.cmbxTermijn).value_or(0);
    l.ingebracht = nnekBedrag(*p.edtIngebrachteStorting).value_or(0);
    l.looptijdJaren = p.edtLooptijd->IsEmpty() ? 0 : p.edtLooptijd->GetValue();
    if (fNNEKLeningdeel)
        l.leningMaanden = fNNEKLeningdeel->Looptijd.getValue() * 12 + fNNEKLeningdeel->LooptijdInMnd.getValue();
    if (fNNEKModule) {
        l.maximaalDoel = fNNEKModule->MaximaalDoel;
        l.minimaalDoel = fNNEKModule->MinimaalDoel;
    }
    if (const auto fout = NNEKControleerLimieten(l)) {
        toonNNEKFout(*fout);
        return false;
    }
    return true;
}

void NNEKRekenPageControllerT::vulWaardeoverzicht(const BeleggingRekeningBasicCalculatorT *aCalculator)
{
    QTableWidget &t = Plane().Waardeoverzicht();
    const int jaren = fNNEKRekening ? std::clamp(fNNEKRekening->Looptijd.getValue(), 0, 99) : 0;
    t.clear();
    t.setColumnCount(4);
    t.setRowCount(aCalculator ? jaren + 2 : 1);
    t.setColumnWidth(0, 48);
    const QString koppen[] = {QString(), QStringLiteral("Kapitaal [€]"), QStringLiteral("Uitbetaald [€]"),
                              QStringLiteral("Te betalen[€]")};
    for (int k = 0; k < 4; ++k)
        t.setItem(0, k, new QTableWidgetItem(koppen[k]));
    if (!aCalculator)
        return;
    for (int jaar = 0; jaar <= jaren; ++jaar) {
        const auto j = size_t(jaar);
        const QString cellen[] = {QString::number(jaar), FormatBedragKaal(aCalculator->getKapitaal()[j], false),
                                  FormatBedragKaal(aCalculator->getOnttrekkingen()[j], false),
                                  FormatBedragKaal(aCalculator->getStortingen()[j], false)};
        for (int k = 0; k < 4; ++k)
            t.setItem(jaar + 1, k, new QTableWidgetItem(cellen[k]));
    }
}

bool NNEKRekenPageControllerT::Bereken()
{
    fNNEKMislukt = true;
    if (!fNNEKRekening)
        return false;
    NNEKRekenViewPlaneT &p = Plane();
    if (!CheckInvoer())
        return false;
    StoreData();
    BeleggingRekeningBasicCalculatorT calculator(*fNNEKRekening);
    if (fNNEKModule)
        calculator.setOptions(fNNEKModule->RekenMetEffectiefJaarrendement, fNNEKModule->VerkoopkostenOpOnttrekking,
                              fNNEKModule->MinimaleAankoopkosten, fNNEKModule->MinimaleVerkoopkosten,
                              fNNEKModule->PeriodiekeStortingAchteraf);
    calculator.bereken(fNNEKRekening->UitgangsSituatie.getValue());
    bool goed = true;
    if (!calculator.getMessage().isEmpty()) {
        ShowErrorText(calculator.getMessage());
        goed = false;
    }
    const int jaren = std::clamp(fNNEKRekening->Looptijd.getValue(), 0, 99);
    if (calculator.getKapitaal()[size_t(jaren)] >= 0) {
        p.edtEindkapitaal->SetValue(calculator.getEndCapital());
        p.edtEenmaligeInleg->SetValue(calculator.getEersteStorting());
        p.edtPeriodiekeInleg->SetValue(calculator.getPeriodiekeStorting());
        StoreData();
        vulWaardeoverzicht(&calculator);
    } else {
        ShowError(nnek::kNegatief, p.edtPeriodiekeInleg);
        p.edtEindkapitaal->SetValue(0);
        vulWaardeoverzicht(nullptr);
        goed = false;
    }
    if (!CheckProductLimits())
        goed = false;
    fNNEKMislukt = !goed;
    return goed;
}

bool NNEKRekenPageControllerT::Validate()
{
    if (!WizardPageControllerT::Validate())
        return false;
    if (!Bereken()) {
        ShowErrorText(nnek::kBerekeningMislukt);
        return false;
    }
    return true;
}
