#include "pages/products/termlife/RisVergelijkGegevensPage.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelRisicoVerzekering.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/controller/BlackboxController.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/controls/Hourglass.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The methods the page offers: level, linear and annuity-shaped to zero.
const ValueSetT kVergelijkMethoden{1, 4, 6};

// The form starts with this many rows; a longer run adds rows.
constexpr int kVergelijkRijen = 15;

PageRowSpecT vergelijkRij(const QString &aCaption, PageControlKindT aKind, const QString &aNaam, int aDigits = 0,
                          const QString &anEenheid = {})
{
    PageControlSpecT c{aKind, aNaam};
    if (aDigits > 0)
        c.digits = aDigits;
    return {aCaption, c, {}, anEenheid};
}

} // namespace

// --- form ---------------------------------------------------------------------------

const PageFormSpecT &TfrmRisVergelijk::Spec()
{
    static const PageFormSpecT spec = [] {
        using K = PageControlKindT;
        PageGroupSpecT g;
        g.name = QStringLiteral("grpGegevens");
        g.caption = QStringLiteral("Gegevens");
        g.rows = {
            vergelijkRij(QStringLiteral("Verzekerde:"), K::List, QStringLiteral("cmbVerzekerdenRisico")),
            vergelijkRij(QStringLiteral("Uitkering bij overlijden:"), K::Amount,
                         QStringLiteral("edtUitkeringBijOverlijdenRisico"), 10),
            vergelijkRij(QStringLiteral("Dekkingsmethode:"), K::List, QStringLiteral("cmbxDekkingsmethodeRisico")),
            vergelijkRij(QStringLiteral("Annuitair percentage:"), K::Percentage, QStringLiteral("edtPercentageAnnuitair"),
                         0, QStringLiteral("%")),
            vergelijkRij(QStringLiteral("Looptijd:"), K::Number, QStringLiteral("edtLooptijdDefault"), 2,
                         QStringLiteral("jaar")),
            vergelijkRij(QStringLiteral("Looptijd premiebetaling:"), K::Number, QStringLiteral("edtLooptijdPremieDefault"),
                         2, QStringLiteral("jaar")),
            vergelijkRij(QStringLiteral("Lengte Cliënt"), K::Number, QStringLiteral("edtLengteClient"), 3,
                         QStringLiteral("cm")),
            vergelijkRij(QStringLiteral("Gewicht"), K::Number, QStringLiteral("edtGewichtClient"), 3, QStringLiteral("kg")),
            vergelijkRij(QStringLiteral("Lengte Partner"), K::Number, QStringLiteral("edtLengtePartner"), 3,
                         QStringLiteral("cm")),
            vergelijkRij(QStringLiteral("Gewicht"), K::Number, QStringLiteral("edtGewichtPartner"), 3, QStringLiteral("kg")),
        };
        return PageFormSpecT{g};
    }();
    return spec;
}

TfrmRisVergelijk::TfrmRisVergelijk(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, Spec()))
{
    setObjectName(QStringLiteral("frmRisVergelijk"));
    setWindowTitle(QStringLiteral("Risico keuze"));
    QWidget *paneel = referentiePanel();
    btnBerekenRisicoNet = new QPushButton(QStringLiteral("Bereken premies"), paneel);
    btnBerekenRisicoNet->setObjectName(QStringLiteral("btnBerekenRisicoNet"));
    progresBar = new QProgressBar(paneel);
    progresBar->setObjectName(QStringLiteral("progresBar"));
    progresBar->setRange(0, 100);
    progresBar->setVisible(false);
    auto *knoppen = new QWidget(paneel);
    knoppen->setObjectName(QStringLiteral("pnlBereken"));
    auto *rij = new QHBoxLayout(knoppen);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->addWidget(btnBerekenRisicoNet);
    rij->addWidget(progresBar, 1);

    MainGrid = new QTableWidget(kVergelijkRijen, kolAantal, paneel);
    MainGrid->setObjectName(QStringLiteral("MainGrid"));
    MainGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    MainGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    MainGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MainGrid->verticalHeader()->setVisible(false);
    MainGrid->setIconSize(QSize(24, 24));
    const int breedtes[] = {30, 300, 60, 60, 560};
    for (int k = kolIcoon; k <= kolOpmerking; ++k)
        MainGrid->setColumnWidth(k, breedtes[k]);
    MainGrid->setColumnHidden(kolCode, true);
    MainGrid->setMinimumHeight(320);

    if (auto *stapel = qobject_cast<QBoxLayout *>(paneel->layout())) {
        stapel->addWidget(knoppen);
        stapel->addWidget(MainGrid, 1);
    }
}

QString TfrmRisVergelijk::Cel(int aKolom, int aRij) const
{
    if (aRij == 0) {
        const QTableWidgetItem *kop = MainGrid->horizontalHeaderItem(aKolom);
        return kop ? kop->text() : QString();
    }
    const QTableWidgetItem *item = MainGrid->item(aRij - 1, aKolom);
    if (!item)
        return {};
    return aKolom == kolIcoon ? item->data(Qt::UserRole).toString() : item->text();
}

void TfrmRisVergelijk::ZetCel(int aKolom, int aRij, const QString &aTekst)
{
    if (aRij == 0) {
        MainGrid->setHorizontalHeaderItem(aKolom, new QTableWidgetItem(aTekst));
        return;
    }
    if (aRij > MainGrid->rowCount())
        MainGrid->setRowCount(aRij);
    auto *item = new QTableWidgetItem;
    if (aKolom == kolIcoon) {
        item->setData(Qt::UserRole, aTekst);
        if (!aTekst.isEmpty() && QFileInfo::exists(aTekst))
            item->setIcon(QIcon(aTekst));
    } else {
        item->setText(aTekst);
        if (aKolom == kolPremie)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    MainGrid->setItem(aRij - 1, aKolom, item);
}

// --- view ---------------------------------------------------------------------------

RisVergelijkGegevensViewPlaneT::RisVergelijkGegevensViewPlaneT()
    : ViewPlaneT(new TfrmRisVergelijk, true, QStringLiteral("RV.1"))
{
    fForm = static_cast<TfrmRisVergelijk *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    const auto geheel = [&](const char *aNaam) {
        const QString naam = QString::fromLatin1(aNaam);
        return AddInteger(c.find(naam), c.label(naam));
    };
    const auto keuze = [&]<class A>(const char *aNaam) {
        const QString naam = QString::fromLatin1(aNaam);
        return AddControl(EnumerationControlAdapterDecoratorT::make<A>(c.find(naam), c.label(naam), nullptr));
    };
    grpGegevens = AddContainer(c.group(QStringLiteral("grpGegevens")));
    cmbVerzekerdenRisico = keuze.operator()<EigenaarControlAdapterT>("cmbVerzekerdenRisico");
    edtUitkeringBijOverlijdenRisico = AddFloat(c.find(QStringLiteral("edtUitkeringBijOverlijdenRisico")),
                                               c.label(QStringLiteral("edtUitkeringBijOverlijdenRisico")));
    cmbxDekkingsmethodeRisico = keuze.operator()<OverlijdensdekkingMethodeControlAdapterT>("cmbxDekkingsmethodeRisico");
    cmbxDekkingsmethodeRisico->SetAllowedValues(kVergelijkMethoden);
    edtPercentageAnnuitair =
        AddFloat(c.find(QStringLiteral("edtPercentageAnnuitair")), c.label(QStringLiteral("edtPercentageAnnuitair")));
    edtPercentageAnnuitair->SetShowDecimals(true);
    edtLooptijdDefault = geheel("edtLooptijdDefault");
    edtLooptijdPremieDefault = geheel("edtLooptijdPremieDefault");
    edtLengteClient = geheel("edtLengteClient");
    edtGewichtClient = geheel("edtGewichtClient");
    edtLengtePartner = geheel("edtLengtePartner");
    edtGewichtPartner = geheel("edtGewichtPartner");
    btnBerekenRisicoNet = AddAction(fForm->btnBerekenRisicoNet);
}

// --- page ---------------------------------------------------------------------------

const QString RisVergelijkGegevensPageControllerT::kTitel = QStringLiteral("Risico keuze");
const QString RisVergelijkGegevensPageControllerT::kKiesProduct =
    QStringLiteral("Kies in de lijst de risicoverzekering waarmee u verder wilt.");

RisVergelijkGegevensPageControllerT::RisVergelijkGegevensPageControllerT(RisVergelijkServicesT aServices)
    : PlanePageControllerT(kTitel, QString()), fServices(std::move(aServices))
{
    if (!fServices.producten)
        fServices.producten = []() -> BlackboxControllerT & { return PolisBlackboxController(); };
    if (!fServices.maatschappijMap)
        fServices.maatschappijMap = [] {
            return EnvironmentInstellingenObjectT::getInstance().getLayoutMaatschappijFolder();
        };
}

RisVergelijkGegevensPageControllerT::~RisVergelijkGegevensPageControllerT() = default;

std::unique_ptr<WizardPageViewT> RisVergelijkGegevensPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<RisVergelijkGegevensViewPlaneT>());
}

void RisVergelijkGegevensPageControllerT::BindView()
{
    PlanePageControllerT::BindView();
    RisVergelijkGegevensViewPlaneT &p = Plane();
    p.btnBerekenRisicoNet->OnClick = [this](ControlAdapterT *) { VergelijkPremies(); };
    QTableWidget *grid = p.getForm().MainGrid;
    QObject::connect(grid, &QTableWidget::currentCellChanged, grid, [this](int aRij, int, int, int) {
        if (fSelecteert || fBezig || aRij < 0)
            return;
        // A row without a product cannot be selected: the selection goes
        // back to the chosen product's row.
        if (!KiesRij(aRij + 1)) {
            int terug = 0;
            for (int r = 1; r <= fRijen && !fGekozen.isEmpty(); ++r)
                if (getcells(TfrmRisVergelijk::kolCode, r) == fGekozen)
                    terug = r;
            selecteer(terug);
        }
    });
}

void RisVergelijkGegevensPageControllerT::BindRisico(const RisicoKindDataT &aData)
{
    SetData(aData.polis, aData.huidigeSituatie, aData.berekening);
}

void RisVergelijkGegevensPageControllerT::BewaarRisico(const RisicoKindDataT &)
{
    Store();
}

void RisVergelijkGegevensPageControllerT::SetData(RisicoVerzekeringDataT *aPolis, HuidigeSituatieFieldT *aHuidigeSituatie,
                                                  HypotheekBerekeningItemDataT *aBerekening)
{
    RisVergelijkGegevensViewPlaneT &p = Plane();
    fPolis = aPolis;
    fHuidigeSituatie = aHuidigeSituatie;
    fBerekening = aBerekening;
    fGekozen = fPolis ? fPolis->Product.getValue() : QString();
    transfer(true);
    const bool partner = fHuidigeSituatie && fHuidigeSituatie->heeftPartner();
    p.cmbVerzekerdenRisico->SetAllowedValues(partner ? ValueSetT{0, 1, 2} : ValueSetT{0});
    p.cmbVerzekerdenRisico->SetValue(partner ? 2 : 0);
    // Without a partner there is no partner to measure.
    p.edtLengtePartner->SetEnabled(partner);
    p.edtGewichtPartner->SetEnabled(partner);
    kopRij();
}

void RisVergelijkGegevensPageControllerT::transfer(bool aLaden)
{
    if (!fPolis)
        return;
    RisVergelijkGegevensViewPlaneT &p = Plane();
    RisicoVerzekeringDataT &r = *fPolis;
    const auto richting = aLaden ? TransferDirectionT::FieldToControl : TransferDirectionT::ControlToField;
    std::vector<std::pair<SimpleDataControlAdapterT *, DataSimpleFieldT *>> velden{
        {p.cmbVerzekerdenRisico, &r.Verzekerden},       {p.edtUitkeringBijOverlijdenRisico, &r.BedragClient},
        {p.edtPercentageAnnuitair, &r.AnnPercClient},   {p.edtLooptijdDefault, &r.Looptijd},
        {p.edtLooptijdPremieDefault, &r.LooptijdPremie},
    };
    if (fHuidigeSituatie) {
        AnalyseAlgemeenDataT &a = fHuidigeSituatie->getAlgemeneGegevens().getAnalyseAlgemeen();
        velden.insert(velden.end(), {{p.edtLengteClient, &a.ClientGegevens.Lengte},
                                     {p.edtGewichtClient, &a.ClientGegevens.Gewicht},
                                     {p.edtLengtePartner, &a.PartnerGegevens.Lengte},
                                     {p.edtGewichtPartner, &a.PartnerGegevens.Gewicht}});
    }
    for (const auto &[adapter, veld] : velden)
        TransferAdapterValue(*adapter, *veld, richting);
    // The method is kept by its name.
    const EnumerationT &methoden = OverlijdensdekkingMethodeEnumerationT::getInstance();
    if (aLaden) {
        p.cmbxDekkingsmethodeRisico->Clear();
        for (int m : {1, 4, 6})
            if (methoden.displayNameForValue(m) == r.DekkingClient.getValue())
                p.cmbxDekkingsmethodeRisico->SetValue(m);
    } else {
        r.DekkingClient.setValue(p.cmbxDekkingsmethodeRisico->IsEmpty()
                                     ? QString()
                                     : methoden.displayNameForValue(p.cmbxDekkingsmethodeRisico->GetValue()));
        r.Product.setValue(fGekozen);
    }
}

void RisVergelijkGegevensPageControllerT::Store()
{
    if (!fPolis || !HasView())
        return;
    transfer(false);
    SetModified(false);
}

void RisVergelijkGegevensPageControllerT::kopRij()
{
    const QString koppen[] = {QStringLiteral("Icon"), QStringLiteral("Verzekering"), QStringLiteral("Versie"),
                              QStringLiteral("Premie"), QStringLiteral("Opmerking"), QString()};
    for (int k = 0; k < TfrmRisVergelijk::kolAantal; ++k)
        setcells(k, 0, koppen[k]);
}

QString RisVergelijkGegevensPageControllerT::getcells(int aKolom, int aRij) const
{
    return const_cast<RisVergelijkGegevensPageControllerT *>(this)->Plane().getForm().Cel(aKolom, aRij);
}

void RisVergelijkGegevensPageControllerT::setcells(int aKolom, int aRij, const QString &aTekst)
{
    Plane().getForm().ZetCel(aKolom, aRij, aTekst);
}

void RisVergelijkGegevensPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    SetModified(false);
    QCoreApplication::processEvents();
    VergelijkPremies();
}

void RisVergelijkGegevensPageControllerT::Changed(ControlAdapterT *)
{
    // The inputs only hold values for the next run: editing them does not
    // mark the page modified.
}

bool RisVergelijkGegevensPageControllerT::CanLeave()
{
    return !fBezig && PlanePageControllerT::CanLeave();
}

bool RisVergelijkGegevensPageControllerT::Validate()
{
    if (fBezig || !PlanePageControllerT::Validate())
        return false;
    // Without a product the pages after this one have nothing to work on.
    if (fGekozen.isEmpty()) {
        ShowErrorText(kKiesProduct);
        return false;
    }
    return true;
}

RisVergelijkInvoerT RisVergelijkGegevensPageControllerT::invoer()
{
    RisVergelijkGegevensViewPlaneT &p = Plane();
    RisVergelijkInvoerT in;
    in.verzekerden = p.cmbVerzekerdenRisico->IsEmpty() ? 0 : p.cmbVerzekerdenRisico->GetValue();
    in.uitkering = p.edtUitkeringBijOverlijdenRisico->GetValue();
    in.dekkingsmethode = p.cmbxDekkingsmethodeRisico->IsEmpty() ? 0 : p.cmbxDekkingsmethodeRisico->GetValue();
    in.annuitairPercentage = p.edtPercentageAnnuitair->GetValue();
    in.looptijd = p.edtLooptijdDefault->GetValue();
    in.looptijdPremie = p.edtLooptijdPremieDefault->GetValue();
    in.lengteClient = p.edtLengteClient->GetValue();
    in.gewichtClient = p.edtGewichtClient->GetValue();
    in.lengtePartner = p.edtLengtePartner->GetValue();
    in.gewichtPartner = p.edtGewichtPartner->GetValue();
    return in;
}

void RisVergelijkGegevensPageControllerT::zetInvoerActief(bool anActief)
{
    RisVergelijkGegevensViewPlaneT &p = Plane();
    p.grpGegevens->SetEnabled(anActief);
    p.btnBerekenRisicoNet->SetEnabled(anActief);
}

bool RisVergelijkGegevensPageControllerT::VergelijkPremies()
{
    // A click that reaches the page while its own run repaints must not
    // start a second run inside the first.
    if (fBezig || !fHuidigeSituatie)
        return false;
    TfrmRisVergelijk &f = Plane().getForm();
    // Busy until the run ends, also when a module raises past its row.
    struct BezigT
    {
        RisVergelijkGegevensPageControllerT &page;
        explicit BezigT(RisVergelijkGegevensPageControllerT &aPage) : page(aPage)
        {
            page.fBezig = true;
            page.zetInvoerActief(false);
        }
        ~BezigT()
        {
            page.Plane().getForm().progresBar->setVisible(false);
            page.zetInvoerActief(true);
            page.fBezig = false;
        }
    };
    const BezigT bezig(*this);
    HourglassGuardT zandloper;
    f.progresBar->setValue(2);
    f.progresBar->setVisible(true);

    BlackboxControllerT &producten = fServices.producten();
    const QStringList codes = producten.GetVerzekeringCodes(4);
    // Every row of an earlier run goes, the product cells too, so no row
    // can be selected for a product it no longer shows.
    for (int r = 1; r <= std::max(fRijen, int(codes.size())); ++r)
        for (int k = 0; k < TfrmRisVergelijk::kolAantal; ++k)
            setcells(k, r, QString());
    f.MainGrid->clearSelection();
    f.MainGrid->repaint();

    const AnalyseAlgemeenDataT &a = fHuidigeSituatie->getAlgemeneGegevens().getAnalyseAlgemeen();
    const RisVergelijkPersonenT personen{a.ClientGegevens, a.PartnerGegevens};
    const RisVergelijkBronT bron{producten, fServices.maatschappijMap(), NextMonthStart(Today())};
    const RisVergelijkInvoerT in = invoer();
    int geselecteerd = 0;
    int r = 1;
    for (int q = 0; q < codes.size(); ++q) {
        f.progresBar->setValue(5 + 95 * q / int(codes.size()));
        f.progresBar->repaint();
        const std::optional<RisVergelijkRijT> rij = VergelijkRisicoProduct(codes.at(q), in, personen, bron);
        if (!rij)
            continue;
        toonRij(r, *rij);
        if (rij->code.toLower() == fGekozen.toLower())
            geselecteerd = r;
        ++r;
        f.MainGrid->repaint();
        QCoreApplication::processEvents();
    }
    fRijen = r - 1;
    f.progresBar->setVisible(false);
    selecteer(geselecteerd);
    return true;
}

void RisVergelijkGegevensPageControllerT::toonRij(int aNummer, const RisVergelijkRijT &aRij)
{
    const QString *cellen[] = {&aRij.icoon, &aRij.verzekering, &aRij.versie, &aRij.premie, &aRij.opmerking, &aRij.code};
    for (int k = 0; k < TfrmRisVergelijk::kolAantal; ++k)
        setcells(k, aNummer, *cellen[k]);
}

void RisVergelijkGegevensPageControllerT::selecteer(int aRij)
{
    QTableWidget *grid = Plane().getForm().MainGrid;
    fSelecteert = true;
    if (aRij > 0)
        grid->selectRow(aRij - 1);
    else
        grid->clearSelection();
    fSelecteert = false;
}

bool RisVergelijkGegevensPageControllerT::KiesRij(int aRij)
{
    if (fBezig || aRij < 1 || aRij > fRijen)
        return false;
    const QString code = getcells(TfrmRisVergelijk::kolCode, aRij);
    if (code.isEmpty())
        return false;
    fGekozen = code;
    selecteer(aRij);
    return true;
}
