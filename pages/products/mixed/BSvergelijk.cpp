#include "pages/products/mixed/BSvergelijk.h"

#include "calculation/engine/Instellingen.h"
#include "core/base/Numbers.h"
#include "model/ModelGemengdeVerzekering.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/controller/BlackboxController.h"
#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/productdb/ProductDb.h"
#include "products/records/BlackboxRecords.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using BsInvoerT = VerzekeringBlackboxT::InvoerT;

constexpr int kBsDoelvermogen = 7;
constexpr int kBsDoelvermogenEnEenmalig = 8;
constexpr int kBsNietBerekend = 1;
// The monthly costs one loan product adds to its deposit.
const QString kBsLeningMetKosten = QStringLiteral("AZPHSEW");
constexpr double kBsKostenPerMaand = 8;

// Two decimals with thousands points, as the grid shows amounts and rates.
QString bsGetal(double aWaarde)
{
    return QLocale(QLocale::Dutch, QLocale::Netherlands).toString(aWaarde, 'f', 2);
}

// "€" with blanks that line the deposits up, then the deposit.
QString bsInleg(double aInleg)
{
    const int blanks = aInleg < 10 ? 3 : aInleg < 100 ? 2 : 1;
    return QStringLiteral("€") + QString(blanks, QLatin1Char(' ')) + bsGetal(aInleg);
}

struct BsKolomT
{
    const char *kop;
    int breedte;
};
const BsKolomT kBsKolommen[] = {{"Icon", 30}, {"Bankspaar", 300}, {"Versie", 60}, {"Inleg", 60}, {"Opmerking", 560}, {"", 0}};

} // namespace

// --- form ---------------------------------------------------------------------------

const PageFormSpecT &TfrmBSvergelijk::Spec()
{
    static const PageFormSpecT spec = [] {
        using K = PageControlKindT;
        PageGroupSpecT g;
        g.name = QStringLiteral("grpUitgangspunten");
        g.caption = QStringLiteral("Uitgangspunten");
        PageControlSpecT doel = AmountFromZero(QStringLiteral("edtHypotheekBedragBanksparen"));
        PageControlSpecT aanvang = AmountFromZero(QStringLiteral("edtAanvangsStortingBanksparen"));
        g.rows = {
            {QStringLiteral("Beoogd spaarkapitaal:"), doel},
            {QStringLiteral("Eenmalige storting: "), aanvang, {}, QStringLiteral("(eventueel)")},
            {QStringLiteral("Rente:"), {K::Percentage, QStringLiteral("edtHypotheekRenteBankSpaar")}, {}, QStringLiteral("%")},
            {QStringLiteral("Looptijd:"), {K::Number, QStringLiteral("edtLooptijd"), 40, 2}},
            {QStringLiteral("Looptijd inleg:"), {K::Number, QStringLiteral("edtLooptijdPremie"), 40, 2}},
            {QStringLiteral("Percentage inkomstenbelasting:"), {K::List, QStringLiteral("cboSchaal")}},
        };
        return PageFormSpecT{g};
    }();
    return spec;
}

TfrmBSvergelijk::TfrmBSvergelijk(QWidget *aParent) : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, Spec()))
{
    setObjectName(QStringLiteral("frmBSvergelijk"));
    setWindowTitle(QStringLiteral("Bankspaar keuze"));
    QWidget *panel = referentiePanel();
    auto *stapel = qobject_cast<QVBoxLayout *>(panel->layout());
    auto *knop = new QPushButton(QStringLiteral("Bereken"), panel);
    knop->setObjectName(QStringLiteral("BtnBerekenBankSpaar"));
    MainModel = new QStandardItemModel(0, int(std::size(kBsKolommen)), this);
    QStringList koppen;
    for (const BsKolomT &k : kBsKolommen)
        koppen << QString::fromLatin1(k.kop);
    MainModel->setHorizontalHeaderLabels(koppen);
    MainGrid = new QTableView(panel);
    MainGrid->setObjectName(QStringLiteral("MainGrid"));
    MainGrid->setModel(MainModel);
    MainGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    MainGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    MainGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MainGrid->verticalHeader()->hide();
    for (int k = 0; k < int(std::size(kBsKolommen)); ++k)
        MainGrid->setColumnWidth(k, kBsKolommen[k].breedte);
    MainGrid->setColumnHidden(BSvergelijkPageControllerT::kolCode, true);
    MainGrid->setMinimumHeight(260);
    if (stapel) {
        stapel->addWidget(knop, 0, Qt::AlignLeft);
        stapel->addWidget(MainGrid, 1);
    }
}

// --- view ---------------------------------------------------------------------------

BSvergelijkViewPlaneT::BSvergelijkViewPlaneT() : ViewPlaneT(new TfrmBSvergelijk, true, QStringLiteral("BS.1"))
{
    fForm = static_cast<TfrmBSvergelijk *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    const auto bedrag = [&](const char *aNaam) {
        const QString naam = QString::fromLatin1(aNaam);
        return AddFloat(c.find(naam), c.label(naam));
    };
    const auto getal = [&](const char *aNaam) {
        const QString naam = QString::fromLatin1(aNaam);
        return AddInteger(c.find(naam), c.label(naam));
    };
    edtHypotheekBedragBanksparen = bedrag("edtHypotheekBedragBanksparen");
    edtAanvangsStortingBanksparen = bedrag("edtAanvangsStortingBanksparen");
    edtHypotheekRenteBankSpaar = bedrag("edtHypotheekRenteBankSpaar");
    edtLooptijd = getal("edtLooptijd");
    edtLooptijdPremie = getal("edtLooptijdPremie");
    cboSchaal = AddString(c.find(QStringLiteral("cboSchaal")), c.label(QStringLiteral("cboSchaal")));
    BtnBerekenBankSpaar = AddAction(fForm->findChild<QPushButton *>(QStringLiteral("BtnBerekenBankSpaar")));
    // The form's starting assumptions.
    edtHypotheekBedragBanksparen->SetValue(100000);
    edtHypotheekRenteBankSpaar->SetValue(1);
}

// --- page ---------------------------------------------------------------------------

BSvergelijkPageControllerT::BSvergelijkPageControllerT(BSvergelijkServicesT aServices)
    : PlanePageControllerT(QStringLiteral("Bankspaar keuze"), QString()), fServices(std::move(aServices))
{
    if (!fServices.producten)
        fServices.producten = []() -> BlackboxControllerT & { return PolisBlackboxController(); };
    if (!fServices.leningQuery)
        fServices.leningQuery = [this](int aVorm) { return LeningQuery(aVorm); };
    if (!fServices.cijfer)
        fServices.cijfer = [](const QString &aSleutel) { return InstellingenObjectT::getInstance().getWaarde(aSleutel, 0); };
}

BSvergelijkPageControllerT::~BSvergelijkPageControllerT() = default;

std::unique_ptr<WizardPageViewT> BSvergelijkPageControllerT::CreateView()
{
    auto plane = std::make_unique<BSvergelijkViewPlaneT>();
    plane->BtnBerekenBankSpaar->OnClick = [this](ControlAdapterT *) { Bereken(); };
    QTableView *grid = plane->getForm().MainGrid;
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, grid,
                     [this](const QModelIndex &aHuidig) {
                         if (aHuidig.isValid())
                             SelectCell(aHuidig.row() + 1);
                     });
    // The rates of the brackets as "CIJFERS.INI" holds them.
    const auto c = [this](const char *aSleutel) { return fServices.cijfer(QString::fromLatin1(aSleutel)); };
    fBelastingPercentages = {0,
                             c(Cijfer::Schijf1AOWPercentage),
                             c(Cijfer::Schijf2AOWPercentage),
                             c(Cijfer::Schijf1AOWPercentage) + c(Cijfer::Schijf1BelastingPercentage),
                             c(Cijfer::Schijf2AOWPercentage) + c(Cijfer::Schijf2BelastingPercentage),
                             c(Cijfer::Schijf3BelastingPercentage),
                             c(Cijfer::Schijf4BelastingPercentage)};
    plane->cboSchaal->ClearItems();
    for (double p : fBelastingPercentages)
        plane->cboSchaal->AddItem(FloatToText(p));
    plane->cboSchaal->ItemsChanged();
    return std::make_unique<WizardPageViewT>(std::move(plane));
}

double BSvergelijkPageControllerT::BelastingPercentage(int anIndex) const
{
    return anIndex > 0 && anIndex < int(fBelastingPercentages.size()) ? fBelastingPercentages[size_t(anIndex)] : 0;
}

QStringList BSvergelijkPageControllerT::LeningQuery(int aHypotheekvorm) const
{
    QStringList codes;
    try {
        productdb::TControllerDB reader(QStringLiteral("RazIvazidevizodUZ"), true, fServices.producten().db());
        auto rs = reader.OpenQuery(QStringLiteral("SELECT lening.GUID, lening.MaatschappijGUID, lening.Naam, "
                                                  "lening.IsAlgemeen, lening.Hypotheekvorm, lening.Actief FROM lening "
                                                  "WHERE lening.Hypotheekvorm = ? AND lening.Actief <> 0 ORDER BY rowid"),
                                   {aHypotheekvorm});
        for (; !rs->Eof(); rs->Next())
            codes << rs->textValue(QStringLiteral("GUID"));
    } catch (const ProductDbError &) {
        // No products to compare: the grid stays empty.
    }
    return codes;
}

void BSvergelijkPageControllerT::Enter(GemengdeVerzekeringDataT *aPolis, HuidigeSituatieFieldT *aHuidigeSituatie,
                                       HypotheekBerekeningItemDataT *aBerekening)
{
    Plane();
    fPolis = aPolis;
    fHuidigeSituatie = aHuidigeSituatie;
    fBerekening = aBerekening;
    TransferProduct(true);
    InitGrid();
}

void BSvergelijkPageControllerT::Leave()
{
    TransferProduct(false);
    SetModified(false);
}

void BSvergelijkPageControllerT::TransferProduct(bool aLaden)
{
    if (!fPolis)
        return;
    if (aLaden)
        fGekozen = fPolis->Product.getValue();
    else
        fPolis->Product.setValue(fGekozen);
}

void BSvergelijkPageControllerT::InitGrid()
{
    QStandardItemModel *model = Plane().getForm().MainModel;
    for (int k = 0; k < int(std::size(kBsKolommen)); ++k)
        model->setHeaderData(k, Qt::Horizontal, QString::fromLatin1(kBsKolommen[k].kop));
}

void BSvergelijkPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    SetModified(false);
    Bereken();
}

QString BSvergelijkPageControllerT::getcells(int aKolom, int aRij) const
{
    if (!HasView() || aRij < 1)
        return {};
    auto *self = const_cast<BSvergelijkPageControllerT *>(this);
    const QStandardItemModel *model = self->Plane().getForm().MainModel;
    return aRij - 1 < model->rowCount() ? model->index(aRij - 1, aKolom).data().toString() : QString();
}

void BSvergelijkPageControllerT::setcells(int aKolom, int aRij, const QString &aTekst)
{
    if (aRij < 1)
        return;
    QStandardItemModel *model = Plane().getForm().MainModel;
    if (model->rowCount() < aRij)
        model->setRowCount(aRij);
    model->setData(model->index(aRij - 1, aKolom), aTekst);
}

bool BSvergelijkPageControllerT::SelectCell(int aRij)
{
    const QString code = getcells(kolCode, aRij);
    if (!code.isEmpty())
        fGekozen = code;
    return true;
}

void BSvergelijkPageControllerT::SelectRow(int aRij)
{
    QTableView *grid = Plane().getForm().MainGrid;
    if (aRij < 1) {
        grid->clearSelection();
        return;
    }
    grid->selectRow(aRij - 1);
}

void BSvergelijkPageControllerT::berekenRij(int aRij, const QString &aLening, BlackboxControllerT &aProducten)
{
    BSvergelijkViewPlaneT &p = Plane();
    std::unique_ptr<HypotheekBlackboxT> lening = aProducten.GetHypotheekBlackbox(aLening);
    const QString naam = lening ? lening->naam : QString();
    try {
        std::unique_ptr<VerzekeringBlackboxT> module = aProducten.CreateBankSpaarBlackbox(aLening);
        if (!module)
            throw std::runtime_error("geen module");
        const double doel = p.edtHypotheekBedragBanksparen->GetValue();
        const double aanvang = p.edtAanvangsStortingBanksparen->GetValue();
        const double rente = p.edtHypotheekRenteBankSpaar->GetValue();
        module->set(&BsInvoerT::invoerMaandenLooptijd, p.edtLooptijd->GetValue() * 12);
        module->set(&BsInvoerT::invoerMaandenLooptijdPremieBetalen, p.edtLooptijdPremie->GetValue() * 12);
        module->set(&BsInvoerT::invoerKapitaal, doel);
        module->set(&BsInvoerT::invoerBelastingPercentage, BelastingPercentage(p.cboSchaal->GetItemIndex()));
        module->set(&BsInvoerT::invoerRente, rente);
        module->set(&BsInvoerT::invoerAanvangsStortingZonderInbreng, aanvang);
        const int situatie = aanvang > 0 ? kBsDoelvermogenEnEenmalig : kBsDoelvermogen;
        if (module->bereken(situatie) == kBsNietBerekend) {
            setcells(kolInleg, aRij, QString());
            setcells(kolOpmerking, aRij, module->foutTekst());
            return;
        }
        double inleg = RoundHalfEven(module->GetUitvoerPremie());
        if (aLening.compare(kBsLeningMetKosten, Qt::CaseInsensitive) == 0)
            inleg += kBsKostenPerMaand;
        if (rente == 0 || module->invoer().invoerRente == 0) {
            setcells(kolInleg, aRij, QStringLiteral("-"));
            setcells(kolOpmerking, aRij, QStringLiteral("-"));
            return;
        }
        setcells(kolInleg, aRij, bsInleg(inleg));
        module->set(&BsInvoerT::invoerKapitaal, doel);
        module->bereken(situatie);
        setcells(kolOpmerking, aRij, bsGetal(module->invoer().invoerRente) + QStringLiteral("%"));
    } catch (...) {
        // One product that cannot be computed does not stop the comparison.
        setcells(kolBankspaar, aRij, naam);
        setcells(kolInleg, aRij, QString());
        setcells(kolOpmerking, aRij, QStringLiteral("n.v.t."));
    }
}

void BSvergelijkPageControllerT::Bereken()
{
    BSvergelijkViewPlaneT &p = Plane();
    BlackboxControllerT &producten = fServices.producten();
    // The whole comparison under the busy cursor, the page closed to input.
    BeginWait();
    p.Form()->setEnabled(false);
    QStandardItemModel *model = p.getForm().MainModel;
    model->removeRows(0, model->rowCount());
    model->setRowCount(int(producten.GetVerzekeringCodes(8).size()));

    int rij = 0;
    int gekozenRij = 0;
    for (const QString &lening : fServices.leningQuery(kHypotheekvormBanksparen)) {
        std::unique_ptr<HypotheekBlackboxT> product = producten.GetHypotheekBlackbox(lening);
        if (!product)
            continue;
        std::unique_ptr<VerzekeringBlackboxT> module = producten.CreateBankSpaarBlackbox(lening);
        if (!module)
            continue;
        ++rij;
        const QString code = module->GetCode();
        setcells(kolIcon, rij, QString());
        setcells(kolCode, rij, code);
        if (!fGekozen.isEmpty() && code.compare(fGekozen, Qt::CaseInsensitive) == 0)
            gekozenRij = rij;
        setcells(kolBankspaar, rij, product->naam);
        berekenRij(rij, lening, producten);
    }
    SelectRow(gekozenRij);
    p.Form()->setEnabled(true);
    EndWait();
}
