#include "pages/products/investment/BeleggenItemPage.h"

#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/CalculationError.h"
#include "analysis/factory/HypotheekCalculator.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/base/Texts.h"
#include "core/catalogue/SavingsInvestmentEnums.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "reports/charts/GrafiekPlotters.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/wizard/Navigator.h"
#include "ui/wizard/VerplichtVeld.h"

#include <QChartView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using BeleggingProfielControlAdapterT = EnumerationControlAdapterOfT<BeleggingProfielEnumerationT>;

constexpr int kAandelen = 0;
constexpr int kObligaties = 1;
constexpr int kTarFonds = 3;
constexpr int kLiquiditeiten = 5;
constexpr int kClient = 0;

PageRowSpecT beleggenRij(const char *aCaption, PageControlKindT aKind, const char *aNaam, const char *anEenheid = "")
{
    return {QString::fromUtf8(aCaption), {aKind, QString::fromLatin1(aNaam)}, {}, QString::fromUtf8(anEenheid), {}};
}

PageRowSpecT procentRij(const char *aCaption, const char *aNaam)
{
    return beleggenRij(aCaption, PageControlKindT::Percentage, aNaam, "%");
}

PageFormSpecT beleggenSpec()
{
    PageGroupSpecT algemeen;
    algemeen.name = QStringLiteral("grpAlgemeen");
    algemeen.caption = QStringLiteral("Algemeen");
    algemeen.rows = {beleggenRij("Soort:", PageControlKindT::List, "cmbxSoort"),
                     beleggenRij("Eigenaar:", PageControlKindT::List, "cmbxEigenaar"),
                     beleggenRij("Looptijd in jaren:", PageControlKindT::Number, "edtLooptijd"),
                     beleggenRij("Uitkomst beleggingprofiel:", PageControlKindT::List, "cmbxBeleggingProfiel"),
                     beleggenRij("Dividend / rente herbeleggen:", PageControlKindT::Check, "chkbxDividendHerbeleggen"),
                     beleggenRij("Stockdividend belast:", PageControlKindT::Check, "chkbxStockdividendBelast"),
                     beleggenRij("Niet Verpand", PageControlKindT::Check, "chkbxNietVerpand")};
    return {algemeen, BeleggenRendementGroep(), BeleggenKostenGroep()};
}

QChartView *grafiek(QWidget *aParent, const char *aNaam)
{
    auto *view = new QChartView(aParent);
    view->setObjectName(QString::fromLatin1(aNaam));
    view->setMinimumSize(320, 240);
    return view;
}

// The run reaches the last year-end at which the account still holds its
// value: that of the year before the one in which its term ends (in that
// year it is paid out). Without a term or start: the term in years.
int rekeningJaren(const BeleggingsrekeningDataT &aRekening, const HypotheekBerekeningItemDataT &aBerekening)
{
    const int maanden = aRekening.Looptijd.getValue() * 12 + aRekening.LooptijdInMnd.getValue();
    const TDateTime ingang =
        aRekening.IngangsDatum.getValue() >= 1.0 ? aRekening.IngangsDatum.getValue() : aBerekening.getIngangsdatum();
    if (maanden <= 0 || ingang < 1.0)
        return std::max(0, aRekening.Looptijd.getValue());
    return std::max(0, YearOfDate(AddMonths(maanden, ingang)) - 1 - CurrentYear());
}

} // namespace

// --- kind, returns and costs ---------------------------------------------------------

PageGroupSpecT BeleggenRendementGroep()
{
    PageGroupSpecT rendement;
    rendement.name = QStringLiteral("grpRendement");
    rendement.caption = QStringLiteral(" Rendement ");
    rendement.rows = {procentRij("Dividend:", "edtDividend"), procentRij("Stockdividend:", "edtStockdividend"),
                      procentRij("Koerswinst:", "edtKoerswinst"), procentRij("Rente:", "edtRente")};
    return rendement;
}

PageGroupSpecT BeleggenKostenGroep()
{
    PageGroupSpecT kosten;
    kosten.name = QStringLiteral("grpKosten");
    kosten.caption = QStringLiteral("Kosten");
    kosten.rows = {procentRij("Aankoopkosten:", "edtAankoopkosten"), procentRij("Verkoopkosten:", "edtVerkoopkosten"),
                   procentRij("Jaarlijkse kosten:", "edtJaarlijkseKosten"),
                   beleggenRij("Aankoopkosten bij herbeleggen:", PageControlKindT::Check,
                               "chkbxAankoopkostenHerbeleggen")};
    return kosten;
}

BeleggingRendementControlsT BindBeleggingRendement(ViewPlaneT &aPlane, const PageFormControlsT &aControls,
                                                   const QString &aSoortNaam,
                                                   BooleanControlAdapterT *aStockdividendBelast)
{
    auto bedrag = [&](const char *aNaam) {
        const QString naam = QString::fromLatin1(aNaam);
        FloatControlAdapterT *a = aPlane.AddFloat(aControls.find(naam), aControls.label(naam));
        a->SetShowDecimals(true);
        return a;
    };
    BeleggingRendementControlsT c;
    c.soort = static_cast<EnumerationControlAdapterT *>(aPlane.AddControl(
        EnumerationControlAdapterDecoratorT::make<SoortBeleggenControlAdapterT>(
            aControls.find(aSoortNaam), aControls.label(aSoortNaam), nullptr)));
    c.dividend = bedrag("edtDividend");
    c.stockdividend = bedrag("edtStockdividend");
    c.stockdividendBelast = aStockdividendBelast;
    c.koerswinst = bedrag("edtKoerswinst");
    c.rente = bedrag("edtRente");
    c.aankoopkosten = bedrag("edtAankoopkosten");
    c.verkoopkosten = bedrag("edtVerkoopkosten");
    c.jaarlijkseKosten = bedrag("edtJaarlijkseKosten");
    c.aankoopkostenHerbeleggen = aPlane.AddBoolean(aControls.find(QStringLiteral("chkbxAankoopkostenHerbeleggen")),
                                                   aControls.label(QStringLiteral("chkbxAankoopkostenHerbeleggen")));
    return c;
}

ValueSetT BeleggingRendementControlsT::AangebodenSoorten()
{
    return ValueSetT{kAandelen, kObligaties};
}

void BeleggingRendementControlsT::Transfer(BeleggingsrekeningDataT &aRekening, int aRichting) const
{
    const auto richting = std::uint8_t(aRichting);
    TransferAdapterValue(*soort, aRekening.Soort, richting);
    TransferAdapterValue(*dividend, aRekening.Dividend, richting);
    TransferAdapterValue(*stockdividend, aRekening.StockDividend, richting);
    TransferAdapterValue(*koerswinst, aRekening.Koerswinst, richting);
    TransferAdapterValue(*rente, aRekening.Rente, richting);
    TransferAdapterValue(*aankoopkosten, aRekening.Aankoopkosten, richting);
    TransferAdapterValue(*verkoopkosten, aRekening.Verkoopkosten, richting);
    TransferAdapterValue(*jaarlijkseKosten, aRekening.JaarlijkseKosten, richting);
    TransferAdapterValue(*aankoopkostenHerbeleggen, aRekening.AankoopkostenHerbeleggen, richting);
}

void BeleggingRendementControlsT::PasSoortRegelToe() const
{
    if (soort->IsEmpty())
        return;
    const int s = soort->GetValue();
    const bool rentend = s == kObligaties || s == kTarFonds || s == kLiquiditeiten;
    if (rentend) {
        dividend->SetValue(0);
        stockdividend->SetValue(0);
        stockdividendBelast->SetValue(false);
    } else {
        rente->SetValue(0);
    }
    dividend->SetEnabled(!rentend);
    stockdividend->SetEnabled(!rentend);
    stockdividendBelast->SetEnabled(!rentend);
    koerswinst->SetEnabled(s != kLiquiditeiten);
    rente->SetEnabled(rentend);
}

std::unique_ptr<CalculationResultsT> BerekenRekeningStandaard(const HuidigeSituatieFieldT &aHuidig,
                                                              const HypotheekBerekeningItemDataT &anAdvies,
                                                              const BeleggingsrekeningDataT &aRekening, int aJaren)
{
    OnderdeelCalculatorT calculator(aHuidig, nullptr, anAdvies);
    calculator.setRekening(&aRekening);
    calculator.Bereken(aJaren);
    return calculator.getResults().Copy();
}

// --- form ---------------------------------------------------------------------------

TBeleggenForm::TBeleggenForm(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, beleggenSpec()))
{
    setObjectName(QStringLiteral("BeleggenForm"));
    setWindowTitle(QStringLiteral("Beleggingsrekening"));
    // The yield group with its two charts stands beside the other groups,
    // so the whole page fits a usual window.
    auto *opbrengst = new QGroupBox(QStringLiteral(" Opbrengst "), referentiePanel());
    opbrengst->setObjectName(QStringLiteral("grpOpbrengst"));
    auto *grid = new QGridLayout(opbrengst);
    PageControlSpecT resultaat{PageControlKindT::Amount, QStringLiteral("edtBeleggingsresultaat")};
    resultaat.currency = true;
    fResultaat = PageFormBuilderT::MakeControl(resultaat, opbrengst);
    fResultaat->setObjectName(resultaat.name);
    fResultaatLabel = new QLabel(QStringLiteral("Beleggingsresultaat"), opbrengst);
    fResultaatLabel->setObjectName(QStringLiteral("lbledtBeleggingsresultaat"));
    fBereken = new QPushButton(QStringLiteral("Bereken beleggingsresultaat"), opbrengst);
    fBereken->setObjectName(QStringLiteral("btnBereken"));
    fBereken->setToolTip(QStringLiteral("Met deze knop bepaalt u het koersdoel op basis van de ingevulde gegevens."));
    fVermogen = grafiek(opbrengst, "chrtVermogen");
    fInkomenUitgaven = grafiek(opbrengst, "chrtInkomenUitgaven");
    grid->addWidget(fResultaatLabel, 0, 0);
    grid->addWidget(fResultaat, 0, 1, Qt::AlignLeft);
    grid->addWidget(fBereken, 0, 2, Qt::AlignLeft);
    grid->setColumnStretch(3, 1);
    grid->addWidget(fVermogen, 1, 0, 1, 4);
    grid->addWidget(fInkomenUitgaven, 2, 0, 1, 4);
    PlaatsNaastGroepen(opbrengst, 1, Qt::AlignTop);
}

// --- view ---------------------------------------------------------------------------

BeleggenViewPlaneT::BeleggenViewPlaneT()
    : ViewPlaneT(new TBeleggenForm, true, QStringLiteral("AB.1"))
{
    fForm = static_cast<TBeleggenForm *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    auto keuze = [&]<class A>(const char *aNaam) {
        const QString naam = QString::fromLatin1(aNaam);
        return AddControl(EnumerationControlAdapterDecoratorT::make<A>(c.find(naam), c.label(naam), nullptr));
    };
    auto vink = [&](const char *aNaam) {
        const QString naam = QString::fromLatin1(aNaam);
        return AddBoolean(c.find(naam), c.label(naam));
    };
    auto *eigenaar = keuze.operator()<EigenaarControlAdapterT>("cmbxEigenaar");
    eigenaar->SetAllowedValues(ValueSetT{0, 1, 2});
    cmbxEigenaar = eigenaar;
    edtLooptijd = AddInteger(c.find(QStringLiteral("edtLooptijd")), c.label(QStringLiteral("edtLooptijd")));
    cmbxBeleggingProfiel = keuze.operator()<BeleggingProfielControlAdapterT>("cmbxBeleggingProfiel");
    chkbxDividendHerbeleggen = vink("chkbxDividendHerbeleggen");
    chkbxStockdividendBelast = vink("chkbxStockdividendBelast");
    chkbxNietVerpand = vink("chkbxNietVerpand");
    fRendement = BindBeleggingRendement(*this, c, QStringLiteral("cmbxSoort"), chkbxStockdividendBelast);
    cmbxSoort = fRendement.soort;
    edtDividend = fRendement.dividend;
    edtStockdividend = fRendement.stockdividend;
    edtKoerswinst = fRendement.koerswinst;
    edtRente = fRendement.rente;
    edtAankoopkosten = fRendement.aankoopkosten;
    edtVerkoopkosten = fRendement.verkoopkosten;
    edtJaarlijkseKosten = fRendement.jaarlijkseKosten;
    chkbxAankoopkostenHerbeleggen = fRendement.aankoopkostenHerbeleggen;
    edtBeleggingsresultaat = AddFloat(fForm->edtBeleggingsresultaat(), fForm->lblBeleggingsresultaat());
    btnBereken = AddAction(fForm->btnBereken());
}

// --- page ---------------------------------------------------------------------------

const QString BeleggenItemPageControllerT::kNegatiefResultaat =
    QStringLiteral("Het beleggingsresultaat wordt negatief. Er zijn onvoldoende stortingen om een positief "
                   "beleggingsresultaat te bereiken.");

BeleggenItemPageControllerT::BeleggenItemPageControllerT(BeleggenItemServicesT aServices)
    : PlanePageControllerT(QString(), QString()), fServices(std::move(aServices)),
      fTitel(QStringLiteral("Beleggingsrekening (Kosten en Opbrengst)"))
{
    if (!fServices.bereken)
        fServices.bereken = BerekenRekeningStandaard;
}

BeleggenItemPageControllerT::~BeleggenItemPageControllerT()
{
    // The plotters hold the charts of the form.
    fVermogen.reset();
    fInkomenUitgaven.reset();
}

std::unique_ptr<WizardPageViewT> BeleggenItemPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<BeleggenViewPlaneT>());
}

void BeleggenItemPageControllerT::BindView()
{
    PlanePageControllerT::BindView();
    BeleggenViewPlaneT &p = Plane();
    fVermogen = std::make_unique<VermogenGrafiekPlotterT>(*p.getForm().chrtVermogen());
    fInkomenUitgaven = std::make_unique<InkomenUitgavenGrafiekPlotterT>(*p.getForm().chrtInkomenUitgaven());
    p.btnBereken->OnClick = [this](ControlAdapterT *) { CalculateResult(false); };
}

void BeleggenItemPageControllerT::SetData(BeleggingsrekeningDataT *aRekening, AnalyseAlgemeenFieldT *anAlgemeen,
                                          HuidigeSituatieFieldT *aHuidigeSituatie,
                                          HypotheekBerekeningItemDataT *aBerekening)
{
    fRekening = aRekening;
    fAlgemeen = anAlgemeen;
    fHuidigeSituatie = aHuidigeSituatie;
    fBerekening = aBerekening;
    GetView();
    TransferData(1);
    if (NavigatorT *navigator = GetNavigator())
        navigator->Rebuild(fRekening, false);
    if (Plane().edtLooptijd->IsEmpty())
        Plane().edtLooptijd->SetValue(0);
}

void BeleggenItemPageControllerT::TransferData(int aRichting)
{
    if (!fRekening)
        return;
    BeleggenViewPlaneT &p = Plane();
    BeleggingsrekeningDataT &r = *fRekening;
    const auto richting = std::uint8_t(aRichting);
    TransferAdapterValue(*p.cmbxEigenaar, r.Eigenaar, richting);
    TransferAdapterValue(*p.edtLooptijd, r.Looptijd, richting);
    TransferAdapterValue(*p.cmbxBeleggingProfiel, r.BeleggingProfiel, richting);
    TransferAdapterValue(*p.chkbxDividendHerbeleggen, r.DividendHerbeleggen, richting);
    TransferAdapterValue(*p.chkbxStockdividendBelast, r.StockdividendBelast, richting);
    TransferAdapterValue(*p.chkbxNietVerpand, r.BestaandePolisNietVerpand, richting);
    p.Rendement().Transfer(r, aRichting);
    TransferAdapterValue(*p.edtBeleggingsresultaat, r.Einddoel, richting);
}

bool BeleggenItemPageControllerT::HeeftResultaat()
{
    return !Plane().edtBeleggingsresultaat->IsEmpty();
}

void BeleggenItemPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    BeleggenViewPlaneT &p = Plane();
    // 1.
    p.TitleCaption->SetCaption(CapitalizeFirst(fTitel));
    p.DescriptionCaption->SetCaption(QString());
    // 2.
    if (p.cmbxSoort->GetEnabled())
        p.cmbxSoort->SetFocus();
    p.cmbxEigenaar->Highlight();
    p.chkbxDividendHerbeleggen->Highlight();
    p.cmbxBeleggingProfiel->Highlight();
    // 3.
    if (fRekening && fRekening->isBEW.getValue()) {
        p.chkbxNietVerpand->SetValue(false);
        p.chkbxNietVerpand->SetVisible(false);
    }
    // 4.
    p.edtBeleggingsresultaat->SetEnabled(false);
    p.cmbxSoort->SetAllowedValues(BeleggingRendementControlsT::AangebodenSoorten());
    // 5.
    if (fRekening) {
        if (fRekening->DividendHerbeleggen.isNull())
            p.chkbxDividendHerbeleggen->SetValue(true);
        if (fRekening->StockdividendBelast.isNull())
            p.chkbxStockdividendBelast->SetValue(false);
        if (fRekening->AankoopkostenHerbeleggen.isNull())
            p.chkbxAankoopkostenHerbeleggen->SetValue(false);
    }
    // 6.
    const bool partner = fAlgemeen && fAlgemeen->heeftPartner();
    if (!partner)
        p.cmbxEigenaar->SetValue(kClient);
    p.cmbxEigenaar->SetEnabled(partner);
    // 7.
    CalculateResult(true);
    Plane().Rendement().PasSoortRegelToe();
    SetModified(false);
}

void BeleggenItemPageControllerT::AfterChange()
{
    Plane().Rendement().PasSoortRegelToe();
}

void BeleggenItemPageControllerT::fout(const QString &aText, SimpleDataControlAdapterT *anAdapter)
{
    if (!fStil)
        ShowError(aText, anAdapter);
}

bool BeleggenItemPageControllerT::negatief(FloatControlAdapterT &anAdapter, const QString &aNaam)
{
    if (anAdapter.IsEmpty() || anAdapter.GetValue() >= 0)
        return false;
    fout(QStringLiteral("Het veld [%1] mag niet kleiner dan nul zijn.").arg(aNaam), &anAdapter);
    return true;
}

bool BeleggenItemPageControllerT::Validate()
{
    if (!fStil && !PlanePageControllerT::Validate())
        return false;
    BeleggenViewPlaneT &p = Plane();
    if (p.cmbxEigenaar->IsEmpty()) {
        fout(VerplichtVeldMelding(QStringLiteral("Eigenaar")), p.cmbxEigenaar);
        return false;
    }
    // "(Geen selectie)" is no profile.
    if (p.cmbxBeleggingProfiel->IsEmpty() || p.cmbxBeleggingProfiel->GetValue() == 0) {
        fout(VerplichtVeldMelding(QStringLiteral("Beleggingsprofiel")), p.cmbxBeleggingProfiel);
        return false;
    }
    if (negatief(*p.edtAankoopkosten, QStringLiteral("Aankoopkosten"))
        || negatief(*p.edtVerkoopkosten, QStringLiteral("Verkoopkosten"))
        || negatief(*p.edtDividend, QStringLiteral("Dividend")) || negatief(*p.edtRente, QStringLiteral("Rente"))
        || negatief(*p.edtStockdividend, QStringLiteral("Stockdividend"))
        || negatief(*p.edtJaarlijkseKosten, QStringLiteral("Jaarlijkse kosten")))
        return false;
    if (!p.edtBeleggingsresultaat->IsEmpty() && p.edtBeleggingsresultaat->GetValue() < 0) {
        fout(kNegatiefResultaat, nullptr);
        return false;
    }
    if (p.chkbxDividendHerbeleggen->IsEmpty()) {
        fout(VerplichtVeldMelding(QStringLiteral("Dividend herbeleggen")), p.chkbxDividendHerbeleggen);
        return false;
    }
    return true;
}

bool BeleggenItemPageControllerT::CalculateResult(bool aStil)
{
    if (!fRekening || !fHuidigeSituatie || !fBerekening)
        return false;
    const bool eerder = fStil;
    fStil = aStil;
    const bool goed = Validate();
    fStil = eerder;
    if (!goed)
        return false;
    TransferData(0);
    SetModified(false);
    BeleggenViewPlaneT &p = Plane();
    try {
        fResultaten =
            fServices.bereken(*fHuidigeSituatie, *fBerekening, *fRekening, rekeningJaren(*fRekening, *fBerekening));
    } catch (const ECalculationError &e) {
        fResultaten.reset();
        if (!aStil)
            ShowError(QStringLiteral("Het beleggingsresultaat kan niet berekend worden: ") + e.message(), nullptr);
        return false;
    }
    if (!fResultaten || fResultaten->getYearCount() == 0)
        return false;
    const CalculationYearResultsT &laatste = fResultaten->getYears(fResultaten->getYearCount() - 1);
    // Shown (and stored) in whole euros, rounded rather than cut off.
    p.edtBeleggingsresultaat->SetValue(RoundHalfEven(laatste.getAmountForKinds({Categorie::Bezit}, true, true)));
    fVermogen->plot(*fResultaten, true);
    fInkomenUitgaven->plot(*fResultaten, true);
    return true;
}
