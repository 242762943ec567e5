#include "shell/startup/ArchiveWindows.h"

#include "shell/controls/SmallControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QTableWidget *lijst(QWidget *aParent, const QStringList &aKoppen, const QList<int> &aBreedtes)
{
    auto *grid = new QTableWidget(0, int(aKoppen.size()), aParent);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setHorizontalHeaderLabels(aKoppen);
    for (int i = 0; i < aBreedtes.size(); ++i)
        grid->setColumnWidth(i, aBreedtes.at(i));
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setWordWrap(false);
    return grid;
}

} // namespace

const QStringList &TfrmArchiveInfo::keuzes()
{
    static const QStringList keuzes{
        QStringLiteral("Huidige selectie van browser"),
        QStringLiteral("Aanvragen met een wijzigingsdatum van 3 maanden en ouder "),
        QStringLiteral("Aanvragen met een wijzigingsdatum van 6 maanden en ouder"),
        QStringLiteral("Aanvragen met een wijzigingsdatum van 12 maanden en ouder"),
        QStringLiteral("Aanvragen met een wijzigingsdatum van 3 maanden en ouder en status afgerond"),
        QStringLiteral("Aanvragen met een wijzigingsdatum van 6 maanden en ouder en status afgerond"),
        QStringLiteral("Aanvragen met een wijzigingsdatum van 12 maanden en ouder en status afgerond"),
    };
    return keuzes;
}

TfrmArchiveInfo::TfrmArchiveInfo(QWidget *aParent) : QDialog(aParent)
{
    setObjectName(QStringLiteral("frmArchiveInfo"));
    setWindowTitle(QStringLiteral("Archiveer voortgang"));
    auto *layout = new QVBoxLayout(this);
    auto *keuzeRij = new QHBoxLayout;
    keuzeRij->addWidget(new QLabel(QStringLiteral("Gebruikt filter voor archivering"), this));
    fKeuze = new QComboBox(this);
    fKeuze->setObjectName(QStringLiteral("ComboBox1"));
    fKeuze->addItems(keuzes());
    keuzeRij->addWidget(fKeuze, 1);
    layout->addLayout(keuzeRij);
    auto *aantalRij = new QHBoxLayout;
    aantalRij->addWidget(
        new QLabel(QStringLiteral("Aantal hypotheekberekeningen dat wordt gearchiveerd met gekozen filter:  "), this));
    fAantal = new QLabel(this);
    fAantal->setObjectName(QStringLiteral("lblAantal"));
    aantalRij->addWidget(fAantal, 1);
    layout->addLayout(aantalRij);
    fLockRemove = new QCheckBox(QStringLiteral("Verwijder aanwezige locks op hypotheekberekeningen zodat gelockte "
                                               "hypotheekberekeningen gearchiveerd worden."),
                                this);
    fLockRemove->setObjectName(QStringLiteral("chkLockRemove"));
    layout->addWidget(fLockRemove);
    // The headers are set when the list is filled.
    fGrid = lijst(this, QStringList(6, QString()), {325, 85, 85, 200, 200, 85});
    layout->addWidget(fGrid, 1);
    auto *knoppen = new QHBoxLayout;
    fStartStop = new TColorSpeedBtn(this);
    fStartStop->setObjectName(QStringLiteral("btnStartStop"));
    fStartStop->setText(QStringLiteral("Start archivering"));
    fStartStop->setMinimumSize(160, 28);
    knoppen->addWidget(fStartStop);
    knoppen->addStretch();
    fSluiten = new QPushButton(QStringLiteral("Sluiten"), this);
    fSluiten->setObjectName(QStringLiteral("btnSluiten"));
    knoppen->addWidget(fSluiten);
    layout->addLayout(knoppen);
    connect(fSluiten, &QPushButton::clicked, this, &QDialog::reject);
    resize(1020, 520);
}

TfrmDearchiveerInfo::TfrmDearchiveerInfo(QWidget *aParent) : QDialog(aParent)
{
    setObjectName(QStringLiteral("frmDearchiveerInfo"));
    setWindowTitle(QStringLiteral("Terugzetten gearchiveerde aanvragen"));
    auto *layout = new QVBoxLayout(this);
    auto *zoekRij = new QHBoxLayout;
    zoekRij->addWidget(new QLabel(QStringLiteral("Zoeken naar naam:"), this));
    fZoeken = new QLineEdit(this);
    fZoeken->setObjectName(QStringLiteral("edtZoeken"));
    fZoeken->setPlaceholderText(QStringLiteral("<geef een naam of een deel van de naam op>"));
    fZoeken->setToolTip(fZoeken->placeholderText());
    zoekRij->addWidget(fZoeken, 1);
    fZoekKnop = new QPushButton(QStringLiteral("Zoeken!"), this);
    fZoekKnop->setDefault(true);
    zoekRij->addWidget(fZoekKnop);
    layout->addLayout(zoekRij);
    fGrid = lijst(this,
                  {QStringLiteral("Omschrijving"), QStringLiteral("Archiveerdatum"), QStringLiteral("Wijzigingsdatum"),
                   QString(), QStringLiteral("Clientnaam"), QStringLiteral("Geboortedatum")},
                  {325, 135, 85, 1, 200, 85});
    layout->addWidget(fGrid, 1);
    fInfo = new QLabel(this);
    fInfo->setObjectName(QStringLiteral("lblInfo"));
    fInfo->hide();
    layout->addWidget(fInfo);
    auto *knoppen = new QHBoxLayout;
    fStartStop = new QToolButton(this);
    fStartStop->setObjectName(QStringLiteral("btnStartStop"));
    fStartStop->setPopupMode(QToolButton::MenuButtonPopup);
    auto *menu = new QMenu(fStartStop);
    fGeselecteerd = menu->addAction(QStringLiteral("Zet geselecteerd aanvraag terug uit archief"));
    fAlle = menu->addAction(QStringLiteral("Zet alle aanvragen terug uit archief"));
    fStartStop->setMenu(menu);
    fStartStop->setDefaultAction(fGeselecteerd);
    fStartStop->setToolButtonStyle(Qt::ToolButtonTextOnly);
    knoppen->addWidget(fStartStop);
    knoppen->addStretch();
    fAfsluiten = new QPushButton(QStringLiteral("Afsluiten"), this);
    knoppen->addWidget(fAfsluiten);
    layout->addLayout(knoppen);
    connect(fAfsluiten, &QPushButton::clicked, this, &QDialog::reject);
    resize(900, 480);
}
