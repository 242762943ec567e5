#include "pages/products/mixed/VrijeVerzekeringPagina.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelGemengdeVerzekering.h"
#include "pages/products/mixed/VrijeVerzekeringLijst.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/controller/BlackboxController.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>

namespace {

QColor verplichtKleur()
{
    const quint32 bgr = EnvironmentInstellingenObjectT::getInstance().getVerplichtKleur();
    // Stored as the platform's colour word: blue, green, red from high to low.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

void kleurVerplicht(QWidget *aWidget)
{
    QPalette p = aWidget->palette();
    p.setColor(QPalette::Base, verplichtKleur());
    aWidget->setPalette(p);
}

QPushButton *knop(const QString &aTekst, const QString &aNaam, QWidget *aOuder)
{
    auto *b = new QPushButton(aTekst, aOuder);
    b->setObjectName(aNaam);
    return b;
}

} // namespace

// --- names dialog ------------------------------------------------------------------

TfrmVrijeVerzekeringnamen::TfrmVrijeVerzekeringnamen(LijstVrijeVerzekeringenT &aLijst,
                                                     QList<VrijeVerzekeringMaatschappijT> someMaatschappijen,
                                                     QWidget *aParent)
    : QDialog(aParent), fLijst(aLijst)
{
    setObjectName(QStringLiteral("frmVrijeVerzekeringnamen"));
    setWindowTitle(QStringLiteral("Aanpassen verzekeringsproductenlijst"));
    auto *stapel = new QVBoxLayout(this);
    fGrid = new QTableWidget(0, 2, this);
    fGrid->setObjectName(QStringLiteral("grdNamen"));
    fGrid->setHorizontalHeaderLabels({QStringLiteral("Productnaam"), QStringLiteral("Maatschappij")});
    fGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    fGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    fGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fGrid->verticalHeader()->hide();
    stapel->addWidget(fGrid);

    fInvoer = new QGroupBox(this);
    fInvoer->setObjectName(QStringLiteral("pnlInvoer"));
    auto *invoer = new QGridLayout(fInvoer);
    fNaam = new QLineEdit(fInvoer);
    fNaam->setObjectName(QStringLiteral("edtNaam"));
    fMaatschappij = new QComboBox(fInvoer);
    fMaatschappij->setObjectName(QStringLiteral("cmbMaatschappij"));
    std::sort(someMaatschappijen.begin(), someMaatschappijen.end(),
              [](const VrijeVerzekeringMaatschappijT &a, const VrijeVerzekeringMaatschappijT &b) {
                  return QString::compare(a.naam, b.naam, Qt::CaseInsensitive) < 0;
              });
    for (const VrijeVerzekeringMaatschappijT &m : std::as_const(someMaatschappijen))
        fMaatschappij->addItem(m.naam, m.id);
    fMaatschappij->setCurrentIndex(-1);
    kleurVerplicht(fNaam);
    kleurVerplicht(fMaatschappij);
    invoer->addWidget(new QLabel(QStringLiteral("Productnaam"), fInvoer), 0, 0);
    invoer->addWidget(fNaam, 0, 1);
    invoer->addWidget(new QLabel(QStringLiteral("Maatschappij"), fInvoer), 1, 0);
    invoer->addWidget(fMaatschappij, 1, 1);
    auto *ok = knop(QStringLiteral("Ok"), QStringLiteral("btnOk"), fInvoer);
    auto *annuleer = knop(QStringLiteral("Annuleer"), QStringLiteral("btnAnnuleer"), fInvoer);
    invoer->addWidget(ok, 2, 0);
    invoer->addWidget(annuleer, 2, 1);
    stapel->addWidget(fInvoer);

    auto *knoppen = new QHBoxLayout;
    fToevoegen = knop(QStringLiteral("Toevoegen"), QStringLiteral("btnToevoegen"), this);
    fWijzigen = knop(QStringLiteral("&Wijzigen"), QStringLiteral("btnWijzigen"), this);
    fVerwijderen = knop(QStringLiteral("&Verwijderen"), QStringLiteral("btnVerwijderen"), this);
    auto *sluiten = knop(QStringLiteral("&Sluiten"), QStringLiteral("btnSluiten"), this);
    for (QPushButton *b : {fToevoegen, fWijzigen, fVerwijderen, sluiten})
        knoppen->addWidget(b);
    stapel->addLayout(knoppen);

    connect(fToevoegen, &QPushButton::clicked, this, [this] { Toevoegen(); });
    connect(fWijzigen, &QPushButton::clicked, this, [this] { Wijzigen(); });
    connect(fVerwijderen, &QPushButton::clicked, this, [this] { Verwijderen(); });
    connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
    connect(annuleer, &QPushButton::clicked, this, [this] { Annuleer(); });
    connect(sluiten, &QPushButton::clicked, this, &QDialog::accept);

    vulGrid();
    zetModus(ModusT::Bladeren);
}

void TfrmVrijeVerzekeringnamen::vulGrid()
{
    const QStringList &namen = fLijst.getNamen();
    fGrid->clearContents();
    fGrid->setRowCount(int(namen.size()));
    for (int r = 0; r < namen.size(); ++r) {
        fGrid->setItem(r, 0, new QTableWidgetItem(namen.at(r)));
        fGrid->setItem(r, 1, new QTableWidgetItem(fLijst.Verzekeringen().at(r).maatschappijNaam));
    }
    kolommen();
}

void TfrmVrijeVerzekeringnamen::kolommen()
{
    const int helft = fGrid->viewport()->width() / 2;
    fGrid->setColumnWidth(0, helft);
    fGrid->setColumnWidth(1, helft);
}

void TfrmVrijeVerzekeringnamen::resizeEvent(QResizeEvent *anEvent)
{
    QDialog::resizeEvent(anEvent);
    kolommen();
}

void TfrmVrijeVerzekeringnamen::zetModus(ModusT aModus)
{
    fModus = aModus;
    const bool bladeren = aModus == ModusT::Bladeren;
    fInvoer->setEnabled(!bladeren);
    for (QWidget *w : std::initializer_list<QWidget *>{fGrid, fToevoegen, fWijzigen, fVerwijderen})
        w->setEnabled(bladeren);
    if (bladeren) {
        fNaam->clear();
        fMaatschappij->setCurrentIndex(-1);
    }
}

void TfrmVrijeVerzekeringnamen::Toevoegen()
{
    zetModus(ModusT::Toevoegen);
}

void TfrmVrijeVerzekeringnamen::Wijzigen()
{
    const int rij = fGrid->currentRow();
    if (rij < 0 || rij >= fGrid->rowCount()) {
        ShowMessageEx(QStringLiteral("niets geselecteerd"));
        return;
    }
    fOudeNaam = fGrid->item(rij, 0)->text();
    zetModus(ModusT::Wijzigen);
    fNaam->setText(fOudeNaam);
    fMaatschappij->setCurrentIndex(fMaatschappij->findText(fGrid->item(rij, 1)->text()));
}

void TfrmVrijeVerzekeringnamen::Annuleer()
{
    zetModus(ModusT::Bladeren);
}

void TfrmVrijeVerzekeringnamen::Ok()
{
    const QString naam = fNaam->text().trimmed();
    if (naam.isEmpty() || fMaatschappij->currentIndex() < 0) {
        ShowMessageEx(QStringLiteral("Naam en maatschappij zijn verplichte gegevens."));
        return;
    }
    const int id = fMaatschappij->currentData().toInt();
    if (fModus == ModusT::Wijzigen) {
        fLijst.changeVerzekering(fOudeNaam, naam, id);
        if (!fLijst.save())
            ShowMessageEx(QStringLiteral("Wijziging niet opgeslagen."));
    } else {
        fLijst.addVerzekering(naam, id);
        if (!fLijst.save())
            ShowMessageEx(QStringLiteral("Toevoeging niet opgeslagen."));
    }
    vulGrid();
    zetModus(ModusT::Bladeren);
}

void TfrmVrijeVerzekeringnamen::Verwijderen()
{
    const int rij = fGrid->currentRow();
    if (rij < 0 || rij >= fGrid->rowCount())
        return;
    const QString naam = fGrid->item(rij, 0)->text();
    const QString vraag = QStringLiteral("\"") + naam + QStringLiteral("\" wordt verwijderd uit de lijst.\n")
                          + QStringLiteral("Eventuele hypotheekberekeningen waar deze naam voor gebruikt is, zullen "
                                           "hier last van hebben.\n\n")
                          + QStringLiteral("Doorgaan met verwijderen?");
    if (MessageDlgEx(vraag, TMsgDlgType::mtWarning, TMsgDlgButtons(mbYes) | mbNo) != IDYES)
        return;
    fLijst.deleteVerzekering(naam);
    if (!fLijst.save())
        ShowMessageEx(QStringLiteral("Wijziging niet opgeslagen."));
    vulGrid();
}

// --- selection form -----------------------------------------------------------------

TfrmVrijeVerzSel::TfrmVrijeVerzSel(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmVrijeVerzSel"));
    QGroupBox *paneel = referentiePanel();
    auto *stapel = qobject_cast<QBoxLayout *>(paneel->layout());
    if (!stapel) {
        stapel = new QVBoxLayout;
        paneel->setLayout(stapel);
    }
    fLijst = new QTreeWidget(paneel);
    fLijst->setObjectName(QStringLiteral("lvVrijeVerzekeringen"));
    fLijst->setRootIsDecorated(false);
    fLijst->setHeaderLabels({QStringLiteral("Maatschappij"), QStringLiteral("Product")});
    fLijst->setMinimumHeight(200);
    kleurVerplicht(fLijst);
    stapel->addWidget(fLijst);
    auto *keuze = new QGridLayout;
    fMaatschappij = new QLabel(paneel);
    fMaatschappij->setObjectName(QStringLiteral("lblMaatschappij"));
    fProduct = new QLabel(paneel);
    fProduct->setObjectName(QStringLiteral("lblProduct"));
    keuze->addWidget(new QLabel(QStringLiteral("Geselecteerde Maatschappij:"), paneel), 0, 0);
    keuze->addWidget(fMaatschappij, 0, 1);
    keuze->addWidget(new QLabel(QStringLiteral("Geselecteerd Product: "), paneel), 1, 0);
    keuze->addWidget(fProduct, 1, 1);
    keuze->setColumnStretch(1, 1);
    stapel->addLayout(keuze);
    fToevoegen = knop(QStringLiteral("Product toevoegen"), QStringLiteral("btnProductToevoegen"), paneel);
    stapel->addWidget(fToevoegen, 0, Qt::AlignLeft);
}

VrijeVerzSelectieViewT::VrijeVerzSelectieViewT()
    : ViewPlaneT(new TfrmVrijeVerzSel, true, QStringLiteral("C.5"))
{
    fForm = static_cast<TfrmVrijeVerzSel *>(ViewPlaneT::Form());
}

// --- selection page -----------------------------------------------------------------

const QString GemVerzVrijeInvoerPageControllerT::kTitel = QStringLiteral("Maatschappij selectie voor vrije invoer");
const QString GemVerzVrijeInvoerPageControllerT::kOmschrijving =
    QStringLiteral("Hier kunt u de maatschappij selecteren voor de vrije invoer.");

GemVerzVrijeInvoerPageControllerT::GemVerzVrijeInvoerPageControllerT(DialoogT aDialoog) : fDialoog(std::move(aDialoog))
{
    if (!fDialoog)
        fDialoog = [](QWidget *anOuder) {
            QList<VrijeVerzekeringMaatschappijT> maatschappijen;
            for (const MaatschappijLijstItemT &m : PolisBlackboxController().GetLijst(7))
                maatschappijen.append({m.id, m.naam});
            TfrmVrijeVerzekeringnamen dialoog(LijstVrijeVerzekeringenT::getInstance(), maatschappijen, anOuder);
            dialoog.exec();
        };
}

std::unique_ptr<WizardPageViewT> GemVerzVrijeInvoerPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<VrijeVerzSelectieViewT>());
}

void GemVerzVrijeInvoerPageControllerT::BindView()
{
    WizardPageControllerT::BindView();
    TfrmVrijeVerzSel &f = Plane().getForm();
    QObject::connect(f.Lijst(), &QTreeWidget::currentItemChanged, f.Lijst(), [this](QTreeWidgetItem *anItem) {
        if (anItem)
            KiesRij(Plane().getForm().Lijst()->indexOfTopLevelItem(anItem));
    });
    QObject::connect(f.Toevoegen(), &QPushButton::clicked, f.Toevoegen(), [this] { ProductToevoegen(); });
    Plane().TitleCaption->SetCaption(kTitel);
    Plane().DescriptionCaption->SetCaption(kOmschrijving);
    VulLijst();
}

void GemVerzVrijeInvoerPageControllerT::VulLijst()
{
    BeginWait();
    QTreeWidget *lijst = Plane().getForm().Lijst();
    const QSignalBlocker stil(lijst);
    lijst->clear();
    const LijstVrijeVerzekeringenT &vv = LijstVrijeVerzekeringenT::getInstance();
    QList<QTreeWidgetItem *> rijen;
    for (const VrijeVerzekeringDataT &v : vv.Verzekeringen())
        rijen.append(new QTreeWidgetItem(QStringList{v.maatschappijNaam, v.naam}));
    std::stable_sort(rijen.begin(), rijen.end(), [](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
        return QString::compare(a->text(0), b->text(0), Qt::CaseInsensitive) < 0;
    });
    lijst->addTopLevelItems(rijen);
    for (int r = 0; r < lijst->topLevelItemCount(); ++r) {
        const QTreeWidgetItem *i = lijst->topLevelItem(r);
        if (i->text(0) == fMaatschappij && i->text(1) == fProduct)
            lijst->setCurrentItem(lijst->topLevelItem(r));
    }
    EndWait();
}

void GemVerzVrijeInvoerPageControllerT::toonKeuze()
{
    TfrmVrijeVerzSel &f = Plane().getForm();
    f.Maatschappij()->setText(fMaatschappij);
    f.Product()->setText(fProduct);
}

void GemVerzVrijeInvoerPageControllerT::KiesRij(int aRij)
{
    const QTreeWidgetItem *i = Plane().getForm().Lijst()->topLevelItem(aRij);
    if (!i)
        return;
    fMaatschappij = i->text(0);
    fProduct = i->text(1);
    toonKeuze();
    SetModified(true);
}

void GemVerzVrijeInvoerPageControllerT::ProductToevoegen()
{
    fDialoog(Plane().getForm().window());
    VulLijst();
}

void GemVerzVrijeInvoerPageControllerT::LoadVrijeInvoer(GemengdeVerzekeringDataT &aPolis)
{
    GetView();
    fMaatschappij = aPolis.VrijeMaatschappijNaam.getValue();
    fProduct = aPolis.VrijeProduktnaam.getValue();
    toonKeuze();
    VulLijst();
}

void GemVerzVrijeInvoerPageControllerT::StoreVrijeInvoer(GemengdeVerzekeringDataT &aPolis)
{
    aPolis.VrijeMaatschappijNaam.setValue(fMaatschappij);
    aPolis.VrijeProduktnaam.setValue(fProduct);
    SetModified(false);
}

void GemVerzVrijeInvoerPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    Plane().TitleCaption->SetCaption(kTitel);
    Plane().DescriptionCaption->SetCaption(kOmschrijving);
}

bool GemVerzVrijeInvoerPageControllerT::Validate()
{
    if (!WizardPageControllerT::Validate())
        return false;
    if (fMaatschappij.isEmpty() || fProduct.isEmpty()) {
        ShowErrorText(QStringLiteral("Selecteer eerst een product"));
        return false;
    }
    return true;
}
