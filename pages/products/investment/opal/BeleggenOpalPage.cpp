#include "pages/products/investment/opal/BeleggenOpalPage.h"

#include "calculation/engine/CalculationError.h"
#include "calculation/engine/CalculationResults.h"
#include "core/base/Texts.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "reports/charts/GrafiekPlotters.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/wizard/VerplichtVeld.h"

#include <QChartView>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

namespace {

constexpr int kOpalClient = 0;

PageRowSpecT opalRekeningRij(const char *aCaption, PageControlKindT aKind, const char *aNaam)
{
    return {QString::fromUtf8(aCaption), {aKind, QString::fromLatin1(aNaam)}, {}, {}, {}};
}

PageFormSpecT beleggenOpalSpec()
{
    PageGroupSpecT algemeen;
    algemeen.name = QStringLiteral("grpAlgemeen");
    algemeen.caption = QStringLiteral("Algemeen");
    algemeen.rows = {opalRekeningRij("Eigenaar:", PageControlKindT::List, "cmbxEigenaar"),
                     opalRekeningRij("Looptijd in jaren:", PageControlKindT::Number, "edtLooptijd"),
                     opalRekeningRij("Dividend / rente herbeleggen:", PageControlKindT::Check, "cmbxHerbeleggen"),
                     opalRekeningRij("Stockdividend belast:", PageControlKindT::Check, "chckbxAgioStock"),
                     opalRekeningRij("Uitkomst beleggingprofiel:", PageControlKindT::Value, "edtBeleggingProfiel")};
    PageGroupSpecT doel;
    doel.name = QStringLiteral("grpDoel");
    doel.caption = QStringLiteral("Doel");
    PageControlSpecT einddoel{PageControlKindT::Amount, QStringLiteral("edtEinddoel")};
    einddoel.currency = true;
    doel.rows = {{QStringLiteral("Beleggingsresultaat"), einddoel, {}, {}, {}}};
    // Bound as on every account page, but Opal decides them: hidden.
    PageGroupSpecT soort;
    soort.name = QStringLiteral("grpSoort");
    soort.rows = {opalRekeningRij("Soort:", PageControlKindT::List, "cmbxSoort")};
    return {algemeen, doel, soort, BeleggenRendementGroep(), BeleggenKostenGroep()};
}

QChartView *opalGrafiek(QWidget *aParent, const char *aNaam)
{
    auto *view = new QChartView(aParent);
    view->setObjectName(QString::fromLatin1(aNaam));
    view->setMinimumSize(320, 220);
    return view;
}

// The account's term for the time of one calculation, put back afterwards.
class TijdelijkeLooptijdT
{
public:
    TijdelijkeLooptijdT(BeleggingsrekeningDataT &aRekening, int aJaren)
        : fRekening(aRekening), fJaren(aRekening.Looptijd.getValue()), fMaanden(aRekening.LooptijdInMnd.getValue()),
          fJarenLeeg(aRekening.Looptijd.isNull()), fMaandenLeeg(aRekening.LooptijdInMnd.isNull())
    {
        aRekening.Looptijd.setValue(aJaren);
        aRekening.LooptijdInMnd.setValue(0);
    }
    ~TijdelijkeLooptijdT()
    {
        fJarenLeeg ? fRekening.Looptijd.setNull() : fRekening.Looptijd.setValue(fJaren);
        fMaandenLeeg ? fRekening.LooptijdInMnd.setNull() : fRekening.LooptijdInMnd.setValue(fMaanden);
    }
    TijdelijkeLooptijdT(const TijdelijkeLooptijdT &) = delete;
    TijdelijkeLooptijdT &operator=(const TijdelijkeLooptijdT &) = delete;

private:
    BeleggingsrekeningDataT &fRekening;
    int fJaren;
    int fMaanden;
    bool fJarenLeeg;
    bool fMaandenLeeg;
};

} // namespace

TBeleggenOpalForm::TBeleggenOpalForm(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, beleggenOpalSpec()))
{
    setObjectName(QStringLiteral("BeleggenOpalForm"));
    setWindowTitle(QStringLiteral("Beleggingsrekening"));
    auto *grafieken = new QGroupBox(QString(), referentiePanel());
    grafieken->setObjectName(QStringLiteral("grpGrafieken"));
    auto *grid = new QGridLayout(grafieken);
    fBezit = opalGrafiek(grafieken, "chrtbezit");
    fInkomen = opalGrafiek(grafieken, "chrtinkomen");
    grid->addWidget(fBezit, 0, 0);
    grid->addWidget(fInkomen, 1, 0);
    PlaatsNaastGroepen(grafieken, 1, Qt::AlignTop);
    for (const char *verborgen : {"grpSoort", "grpRendement", "grpKosten"})
        if (QWidget *groep = fControls.find(QString::fromLatin1(verborgen)))
            groep->setVisible(false);
    fKoersdoel = new QPushButton(QStringLiteral("Bereken beleggingsresultaat"), this);
    fKoersdoel->setObjectName(QStringLiteral("btnKoersdoelBelRek"));
    fKoersdoel->setToolTip(QStringLiteral("Met deze knop bepaalt u het koersdoel op basis van de ingevulde gegevens."));
    fKoersdoel->setVisible(false);
}

BeleggenOpalViewPlaneT::BeleggenOpalViewPlaneT() : ViewPlaneT(new TBeleggenOpalForm, true, QStringLiteral("2.2"))
{
    fForm = static_cast<TBeleggenOpalForm *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    auto label = [&](const char *aNaam) { return c.label(QString::fromLatin1(aNaam)); };
    auto control = [&](const char *aNaam) { return c.find(QString::fromLatin1(aNaam)); };
    auto *eigenaar = static_cast<EnumerationControlAdapterT *>(AddControl(
        EnumerationControlAdapterDecoratorT::make<EigenaarControlAdapterT>(control("cmbxEigenaar"),
                                                                          label("cmbxEigenaar"), nullptr)));
    eigenaar->SetAllowedValues(ValueSetT{0, 1, 2});
    cmbxEigenaar = eigenaar;
    edtLooptijd = AddInteger(control("edtLooptijd"), label("edtLooptijd"));
    cmbxHerbeleggen = AddBoolean(control("cmbxHerbeleggen"), label("cmbxHerbeleggen"));
    chckbxAgioStock = AddBoolean(control("chckbxAgioStock"), label("chckbxAgioStock"));
    edtBeleggingProfiel = AddCaption(control("edtBeleggingProfiel"));
    edtEinddoel = AddFloat(control("edtEinddoel"), label("edtEinddoel"));
    fRendement = BindBeleggingRendement(*this, c, QStringLiteral("cmbxSoort"), chckbxAgioStock);
    btnKoersdoelBelRek = AddAction(fForm->btnKoersdoelBelRek());
}

BeleggenItemOpalPageControllerT::BeleggenItemOpalPageControllerT(BeleggenItemServicesT aServices)
    : PlanePageControllerT(QString(), QString()), fServices(std::move(aServices)),
      fTitel(QStringLiteral("Beleggingsrekening (Kosten en Opbrengst)"))
{
    if (!fServices.bereken)
        fServices.bereken = BerekenRekeningStandaard;
}

BeleggenItemOpalPageControllerT::~BeleggenItemOpalPageControllerT()
{
    // The plotters hold the charts of the form.
    fBezit.reset();
    fInkomen.reset();
}

std::unique_ptr<WizardPageViewT> BeleggenItemOpalPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<BeleggenOpalViewPlaneT>());
}

void BeleggenItemOpalPageControllerT::BindView()
{
    PlanePageControllerT::BindView();
    fBezit = std::make_unique<VermogenGrafiekPlotterT>(*Plane().getForm().chrtbezit());
    fInkomen = std::make_unique<InkomenUitgavenGrafiekPlotterT>(*Plane().getForm().chrtinkomen());
    Plane().btnKoersdoelBelRek->OnClick = [this](ControlAdapterT *) { BerekenBeleggingsresultaat(); };
}

void BeleggenItemOpalPageControllerT::SetData(BeleggingsrekeningDataT *aRekening, AnalyseAlgemeenFieldT *anAlgemeen,
                                              HuidigeSituatieFieldT *aHuidig, HypotheekBerekeningItemDataT *aBerekening)
{
    fRekening = aRekening;
    fAlgemeen = anAlgemeen;
    fHuidig = aHuidig;
    fBerekening = aBerekening;
    GetView();
    TransferData(1);
}

void BeleggenItemOpalPageControllerT::TransferData(int aRichting)
{
    if (!fRekening)
        return;
    BeleggenOpalViewPlaneT &p = Plane();
    BeleggingsrekeningDataT &r = *fRekening;
    const auto richting = std::uint8_t(aRichting);
    TransferAdapterValue(*p.cmbxEigenaar, r.Eigenaar, richting);
    TransferAdapterValue(*p.cmbxHerbeleggen, r.DividendHerbeleggen, richting);
    TransferAdapterValue(*p.chckbxAgioStock, r.StockdividendBelast, richting);
    p.Rendement().Transfer(r, aRichting);
    if (aRichting == 1) {
        // What Opal gave is shown, never typed.
        p.edtLooptijd->SetValue(r.Looptijd.getValue());
        p.edtEinddoel->SetValue(r.Einddoel.getValue());
        p.edtBeleggingProfiel->SetCaption(r.OpalProfiel.getValue());
    }
}

void BeleggenItemOpalPageControllerT::StoreAccount()
{
    if (HasView())
        TransferData(0);
}

void BeleggenItemOpalPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    BeleggenOpalViewPlaneT &p = Plane();
    p.TitleCaption->SetCaption(CapitalizeFirst(QString(fTitel).remove(QLatin1Char('"'))));
    p.DescriptionCaption->SetCaption(QString());
    p.cmbxEigenaar->Highlight();
    p.cmbxHerbeleggen->Highlight();
    p.edtEinddoel->SetEnabled(false);
    p.edtLooptijd->SetEnabled(false);
    if (fRekening) {
        if (fRekening->DividendHerbeleggen.isNull())
            p.cmbxHerbeleggen->SetValue(true);
        if (fRekening->StockdividendBelast.isNull())
            p.chckbxAgioStock->SetValue(false);
        if (fRekening->AankoopkostenHerbeleggen.isNull())
            p.Rendement().aankoopkostenHerbeleggen->SetValue(false);
    }
    p.Rendement().soort->SetAllowedValues(BeleggingRendementControlsT::AangebodenSoorten());
    const bool partner = fAlgemeen && fAlgemeen->heeftPartner();
    if (!partner)
        p.cmbxEigenaar->SetValue(kOpalClient);
    p.cmbxEigenaar->SetEnabled(partner);
    BerekenBeleggingsresultaat();
    p.Rendement().PasSoortRegelToe();
    SetModified(false);
}

void BeleggenItemOpalPageControllerT::AfterChange()
{
    Plane().Rendement().PasSoortRegelToe();
}

bool BeleggenItemOpalPageControllerT::Validate()
{
    if (!PlanePageControllerT::Validate())
        return false;
    if (Plane().cmbxEigenaar->IsEmpty()) {
        ShowError(VerplichtVeldMelding(QStringLiteral("Eigenaar")), Plane().cmbxEigenaar);
        return false;
    }
    return true;
}

bool BeleggenItemOpalPageControllerT::BerekenBeleggingsresultaat()
{
    if (!fRekening || !fHuidig || !fBerekening || !Validate())
        return false;
    TransferData(0);
    try {
        const TijdelijkeLooptijdT dertigJaar(*fRekening, kJaren);
        fResultaten = fServices.bereken(*fHuidig, *fBerekening, *fRekening, kJaren);
    } catch (const ECalculationError &e) {
        fResultaten.reset();
        ShowErrorText(QStringLiteral("Het beleggingsresultaat kan niet berekend worden: ") + e.message());
        return false;
    }
    TransferData(1);
    if (!fResultaten)
        return false;
    fBezit->plot(*fResultaten, true);
    fInkomen->plot(*fResultaten, true);
    return true;
}
