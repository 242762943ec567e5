#include "shell/browse/WebDataEntryClients.h"

#include "ui/controls/FormRunner.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

struct KolomT
{
    const char *kop;
    int breedte;
};
const KolomT kKolommen[] = {{"Naam", 300}, {"Adres", 250}, {"Postcode", 70}, {"Plaats", 250}, {"Aanmaakdatum", 100}};
constexpr int kGridBreedte = 970;

} // namespace

TfrmWebDataEntryClients::TfrmWebDataEntryClients(const QString &aTitel, RijenT aRijen, int aPeriode, QWidget *aParent)
    : QDialog(aParent), fRijen(std::move(aRijen)), fPeriode(aPeriode)
{
    setObjectName(QStringLiteral("frmWebDataEntryClients"));
    setWindowTitle(aTitel);
    auto *l = new QVBoxLayout(this);
    auto *boven = new QHBoxLayout;
    boven->addWidget(new QLabel(QStringLiteral("Filter"), this));
    fFilter = new QComboBox(this);
    fFilter->setObjectName(QStringLiteral("cmbFilter"));
    fFilter->addItems({QStringLiteral("Alle clienten"), QStringLiteral("Laatste jaar"), QStringLiteral("Laatste halfjaar"),
                       QStringLiteral("Laatste maand")});
    boven->addWidget(fFilter);
    boven->addStretch();
    boven->addWidget(new QLabel(QStringLiteral("Aantal"), this));
    fAantal = new QLabel(QStringLiteral("0"), this);
    fAantal->setObjectName(QStringLiteral("lblAantalClienten"));
    boven->addWidget(fAantal);
    l->addLayout(boven);

    fGrid = new QTableWidget(this);
    fGrid->setObjectName(QStringLiteral("grdClients"));
    fGrid->setColumnCount(static_cast<int>(std::size(kKolommen)));
    QStringList koppen;
    for (int k = 0; k < static_cast<int>(std::size(kKolommen)); ++k) {
        koppen << QString::fromLatin1(kKolommen[k].kop);
        fGrid->setColumnWidth(k, kKolommen[k].breedte);
    }
    fGrid->setHorizontalHeaderLabels(koppen);
    fGrid->verticalHeader()->hide();
    fGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    fGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    fGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fGrid->setMinimumWidth(kGridBreedte);
    l->addWidget(fGrid, 1);
    resize(kGridBreedte + 40, 460);

    auto *onder = new QHBoxLayout;
    onder->addStretch();
    auto *selecteer = new QPushButton(QStringLiteral("Selecteer"), this);
    selecteer->setObjectName(QStringLiteral("btnSelect"));
    selecteer->setDefault(true);
    auto *annuleer = new QPushButton(QStringLiteral("Annuleer"), this);
    annuleer->setObjectName(QStringLiteral("btnCancel"));
    onder->addWidget(selecteer);
    onder->addWidget(annuleer);
    l->addLayout(onder);

    connect(selecteer, &QPushButton::clicked, this, &TfrmWebDataEntryClients::selecteer);
    connect(annuleer, &QPushButton::clicked, this, &QDialog::reject);
    connect(fGrid, &QTableWidget::cellDoubleClicked, this, [this](int aRij) { kies(aRij); });
    vul();
    connect(fFilter, &QComboBox::currentIndexChanged, this, &TfrmWebDataEntryClients::zetPeriode);
}

void TfrmWebDataEntryClients::zetPeriode(int aPeriode)
{
    fPeriode = aPeriode;
    vul();
}

void TfrmWebDataEntryClients::vul()
{
    const std::vector<WebDataRijT> rijen = fRijen ? fRijen(fPeriode) : std::vector<WebDataRijT>{};
    const QSignalBlocker stil(fFilter);
    fFilter->setCurrentIndex(fPeriode);
    fAantal->setText(QString::number(rijen.size()));
    fGrid->clearContents();
    fGrid->setRowCount(static_cast<int>(rijen.size()));
    for (int r = 0; r < static_cast<int>(rijen.size()); ++r) {
        const WebDataRijT &rij = rijen[static_cast<size_t>(r)];
        const QString cellen[] = {rij.naam, rij.adres, rij.postcode, rij.plaats, rij.aanmaakdatum};
        for (int k = 0; k < 5; ++k)
            fGrid->setItem(r, k, new QTableWidgetItem(cellen[k]));
        fGrid->item(r, 0)->setData(Qt::UserRole, rij.id);
    }
}

void TfrmWebDataEntryClients::selecteer()
{
    const QList<QTableWidgetItem *> gekozen = fGrid->selectedItems();
    if (!gekozen.isEmpty())
        kies(gekozen.first()->row());
}

void TfrmWebDataEntryClients::kies(int aRij)
{
    const QTableWidgetItem *cel = fGrid->item(aRij, 0);
    if (!cel)
        return;
    fGekozen = cel->data(Qt::UserRole).toInt();
    accept();
}

int TfrmWebDataEntryClients::Kies(const QString &aTitel, const RijenT &aRijen, int aPeriode)
{
    TfrmWebDataEntryClients venster(aTitel, aRijen, aPeriode);
    GetFormRunner().run(venster);
    // A choice made with "Selecteer" stays when the window closes afterwards.
    return venster.gekozen();
}
