#include "tools/productcomparer/Vergelijken.h"

#include "ui/controls/BaseForm.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

using VergelijkenKindT = PageControlKindT;

PageRowSpecT vergelijkenRij(const QString &aCaption, VergelijkenKindT aKind, const QString &aNaam, int aDigits = 0,
                            const QString &anEenheid = {})
{
    PageControlSpecT c{aKind, aNaam};
    if (aDigits > 0)
        c.digits = aDigits;
    return {aCaption, c, {}, anEenheid};
}

PageRowSpecT vergelijkenPersoonRij(const QString &aCaption, VergelijkenKindT aKind, const QString &aNaam,
                                   const QString &anEenheid = {})
{
    PageControlSpecT client{aKind, aNaam + QStringLiteral("Client")};
    PageControlSpecT partner{aKind, aNaam + QStringLiteral("Partner")};
    if (aKind == VergelijkenKindT::Number)
        client.digits = partner.digits = 3;
    return {aCaption, client, partner, anEenheid};
}

QPushButton *vergelijkenKnop(const QString &aTekst, const QString &aNaam, QWidget *aOuder)
{
    auto *knop = new QPushButton(aTekst, aOuder);
    knop->setObjectName(aNaam);
    return knop;
}

QLabel *vergelijkenLabel(const QString &aTekst, const QString &aNaam, QWidget *aOuder)
{
    auto *label = new QLabel(aTekst, aOuder);
    label->setObjectName(aNaam);
    return label;
}

QPushButton *vergelijkenPrintKnop(const QString &aNaam, QWidget *aOuder)
{
    QPushButton *knop = vergelijkenKnop(QString(), aNaam, aOuder);
    knop->setIcon(QIcon::fromTheme(QStringLiteral("document-print")));
    knop->setToolTip(QStringLiteral("Overzicht afdrukken"));
    knop->setText(QStringLiteral("Afdrukken"));
    return knop;
}

// A row of buttons and labels under a tab's groups.
void vergelijkenKnoppenRij(TbaseForm &aTab, std::initializer_list<QWidget *> someWidgets, QWidget *aDaaronder)
{
    QWidget *paneel = aTab.referentiePanel();
    auto *rij = new QWidget(paneel);
    auto *layout = new QHBoxLayout(rij);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : someWidgets)
        layout->addWidget(w);
    layout->addStretch(1);
    if (auto *stapel = qobject_cast<QBoxLayout *>(paneel->layout())) {
        stapel->addWidget(rij);
        if (aDaaronder)
            stapel->addWidget(aDaaronder, 1);
    }
}

} // namespace

const QString TfrmVergelijken::kTitel = QStringLiteral("Vergelijken van Verzekeringen en Beleggingsrekeningen");
const QString TfrmVergelijken::kLetOp = QStringLiteral(
    "Door de beperkte invoeren van gegevens kan de premie uit de vergelijker afwijken. De gegenereerde premies zijn "
    "slechts een indicatie. Houd u hiermee rekening bij het adviseren van uw klant.");

const std::vector<TfrmVergelijken::TabT> &TfrmVergelijken::Tabs()
{
    // The investment-account, savings-insurance and bank-savings tabs follow
    // as rows of their own.
    static const std::vector<TabT> tabs{
        {"algTab", "Persoonsgegevens", &TfrmVergelijken::bouwPersonen},
        {"risicoTab", "Risicoverzekering", &TfrmVergelijken::bouwRisico},
        {"kapitaalTab", "Kapitaalverzekering", &TfrmVergelijken::bouwKapitaal},
    };
    return tabs;
}

TfrmVergelijken::TfrmVergelijken(QWidget *aParent) : QDialog(aParent)
{
    setObjectName(QStringLiteral("frmVergelijken"));
    setWindowTitle(kTitel);
    resize(1000, 700);
    auto *layout = new QVBoxLayout(this);
    pgcVergelijken = new QTabWidget(this);
    pgcVergelijken->setObjectName(QStringLiteral("pgcVergelijken"));
    layout->addWidget(pgcVergelijken, 1);
    for (const TabT &t : Tabs()) {
        auto *tab = new TbaseForm(pgcVergelijken);
        tab->setObjectName(QString::fromLatin1(t.naam));
        tab->pnlHeader()->setVisible(false);
        fTabs[tab->objectName()] = tab;
        (this->*t.bouw)(*tab);
        pgcVergelijken->addTab(tab, QString::fromUtf8(t.tekst));
    }
    auto *onder = new QHBoxLayout;
    progresBar = new QProgressBar(this);
    progresBar->setObjectName(QStringLiteral("progresBar"));
    progresBar->setRange(0, 100);
    progresBar->setVisible(false);
    btnOK = vergelijkenKnop(QStringLiteral("OK"), QStringLiteral("btnOK"), this);
    btnCancel = vergelijkenKnop(QStringLiteral("Cancel"), QStringLiteral("btnCancel"), this);
    onder->addWidget(progresBar, 1);
    onder->addStretch();
    onder->addWidget(btnOK);
    onder->addWidget(btnCancel);
    layout->addLayout(onder);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmVergelijken::~TfrmVergelijken() = default;

TbaseForm *TfrmVergelijken::Tab(const QString &aNaam) const
{
    const auto it = fTabs.find(aNaam);
    return it == fTabs.end() ? nullptr : it->second;
}

const PageFormControlsT &TfrmVergelijken::Controls(const QString &aTab) const
{
    return fControls.at(aTab);
}

const PageFormControlsT &TfrmVergelijken::bouw(TbaseForm &aTab, const PageFormSpecT &aSpec)
{
    return fControls[aTab.objectName()] = PageFormBuilderT::Build(aTab, aSpec);
}

void TfrmVergelijken::bouwPersonen(TbaseForm &aTab)
{
    using K = VergelijkenKindT;
    PageGroupSpecT personen;
    personen.name = QStringLiteral("grpBoxPartner");
    personen.caption = QStringLiteral("Personen");
    personen.layout = PageGroupSpecT::LayoutT::TwoPersons;
    personen.rows = {
        vergelijkenPersoonRij(QStringLiteral("Geslacht"), K::List, QStringLiteral("rdgrpGeslacht")),
        vergelijkenPersoonRij(QStringLiteral("Geboortedatum"), K::Date, QStringLiteral("clndrGeboortedatum")),
        vergelijkenPersoonRij(QStringLiteral("Roker of minder dan twee jaar geleden gestopt"), K::Check,
                              QStringLiteral("chkbxRoker")),
        vergelijkenPersoonRij(QStringLiteral("Lengte"), K::Number, QStringLiteral("edtLengte"), QStringLiteral("cm")),
        vergelijkenPersoonRij(QStringLiteral("Gewicht"), K::Number, QStringLiteral("edtGewicht"), QStringLiteral("kg")),
    };
    PageGroupSpecT partner;
    partner.name = QStringLiteral("grpPartner");
    partner.caption = QStringLiteral("Partner");
    partner.rows = {vergelijkenRij(QStringLiteral("Heeft partner"), K::Check, QStringLiteral("chkbxHeeftPartner"))};
    PageGroupSpecT standaard;
    standaard.name = QStringLiteral("grpStandaard");
    standaard.caption =
        QStringLiteral("Standaard waarden (deze waarden worden gebruikt als beginwaarden op de diverse vergelijkings tabs)");
    standaard.rows = {
        vergelijkenRij(QStringLiteral("Verzekerde:"), K::List, QStringLiteral("cmbxVerzekerdenDefault")),
        vergelijkenRij(QStringLiteral("Uitkering bij overlijden:"), K::Amount,
                       QStringLiteral("edtUitkeringBijOverlijdenDefault"), 10),
        vergelijkenRij(QStringLiteral("Uitkering bij leven:"), K::Amount, QStringLiteral("edtUitkeringBijLevenDefault"),
                       10),
        vergelijkenRij(QStringLiteral("Dekkingsmethode:"), K::List, QStringLiteral("cmbxDekkingsmethodeDefault")),
    };
    PageGroupSpecT algemeen;
    algemeen.name = QStringLiteral("grpAlgemeen");
    algemeen.caption = QStringLiteral("Algemeen");
    algemeen.rows = {
        vergelijkenRij(QStringLiteral("Looptijd:"), K::Number, QStringLiteral("edtLooptijdDefault"), 2,
                       QStringLiteral("jaar")),
        vergelijkenRij(QStringLiteral("Looptijd premiebetaling:"), K::Number, QStringLiteral("edtLooptijdPremieDefault"),
                       2, QStringLiteral("jaar")),
    };
    bouw(aTab, {partner, personen, standaard, algemeen});
    btnHerladen = vergelijkenKnop(QStringLiteral("Herladen van origineel"), QStringLiteral("btnHerladen"), &aTab);
    QLabel *letOp = vergelijkenLabel(QStringLiteral("<b>Let op!</b> ") + kLetOp, QStringLiteral("lblLetOp"), &aTab);
    letOp->setWordWrap(true);
    vergelijkenKnoppenRij(aTab, {btnHerladen}, letOp);
}

void TfrmVergelijken::bouwRisico(TbaseForm &aTab)
{
    using K = VergelijkenKindT;
    PageGroupSpecT g;
    g.name = QStringLiteral("grpRisico");
    g.caption = QStringLiteral("Risicoverzekering");
    g.rows = {
        vergelijkenRij(QStringLiteral("Verzekerde:"), K::List, QStringLiteral("cmbVerzekerdenRisico")),
        vergelijkenRij(QStringLiteral("Uitkering bij overlijden:"), K::Amount,
                       QStringLiteral("edtUitkeringBijOverlijdenRisico"), 10),
        vergelijkenRij(QStringLiteral("Dekkingsmethode:"), K::List, QStringLiteral("cmbxDekkingsmethodeRisico")),
        vergelijkenRij(QStringLiteral("Annuitair percentage:"), K::Percentage, QStringLiteral("edtPercentageAnnuitair"), 0,
                       QStringLiteral("%")),
    };
    bouw(aTab, {g});
    btnBerekenRisicoNet = vergelijkenKnop(QStringLiteral("Bereken premies"), QStringLiteral("btnBerekenRisicoNet"), &aTab);
    BtnPrintRisico = vergelijkenPrintKnop(QStringLiteral("BtnPrintRisico"), &aTab);
    lblRisicoWachtff = vergelijkenLabel(QStringLiteral("Even geduld..."), QStringLiteral("lblRisicoWachtff"), &aTab);
    lblRisicoNiveau =
        vergelijkenLabel(QStringLiteral("Overzicht risicoverzekeringen"), QStringLiteral("lblRisicoNiveau"), &aTab);
    cxRisVergGrid = new QTableWidget(0, 4, &aTab);
    cxRisVergGrid->setObjectName(QStringLiteral("cxRisVergGrid"));
    cxRisVergGrid->setHorizontalHeaderLabels(
        {QStringLiteral("Verzekering"), QStringLiteral("Versie"), QStringLiteral("Premie"), QStringLiteral("Opmerking")});
    cxRisVergGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxRisVergGrid->verticalHeader()->setVisible(false);
    cxRisVergGrid->setIconSize(QSize(24, 24));
    const int breedtes[] = {300, 70, 90, 420};
    for (int k = 0; k < 4; ++k)
        cxRisVergGrid->setColumnWidth(k, breedtes[k]);
    cxRisVergGrid->setMinimumHeight(300);
    vergelijkenKnoppenRij(aTab, {btnBerekenRisicoNet, BtnPrintRisico, lblRisicoWachtff, lblRisicoNiveau}, cxRisVergGrid);
}

void TfrmVergelijken::bouwKapitaal(TbaseForm &aTab)
{
    using K = VergelijkenKindT;
    PageGroupSpecT g;
    g.name = QStringLiteral("grpKapitaal");
    g.caption = QStringLiteral("Kapitaalverzekering");
    g.rows = {
        vergelijkenRij(QStringLiteral("Verzekerde:"), K::List, QStringLiteral("cmbVerzekerdenKapitaal")),
        vergelijkenRij(QStringLiteral("Dekkingsmethode:"), K::List, QStringLiteral("cmbxDekkingsmethodeKapitaal")),
        vergelijkenRij(QStringLiteral("Uitkering bij overlijden:"), K::Amount,
                       QStringLiteral("edtUitkeringBijOverlijdenKapitaal"), 10),
        vergelijkenRij(QStringLiteral("Uitkering bij leven:"), K::Amount, QStringLiteral("edtUitkeringBijLevenKapitaal"),
                       10),
        vergelijkenRij(QStringLiteral("Fondsprofielkeuze:"), K::List, QStringLiteral("cmbxProfielKeuzeKapitaal")),
    };
    bouw(aTab, {g});
    lblKapitaalVergRendement = vergelijkenLabel(QString(), QStringLiteral("lblKapitaalVergRendement"), &aTab);
    btnBerekeneKapitaal = vergelijkenKnop(QStringLiteral("Bereken"), QStringLiteral("btnBerekeneKapitaal"), &aTab);
    btnStopKapitaal = vergelijkenKnop(QStringLiteral("Stop !"), QStringLiteral("btnStopKapitaal"), &aTab);
    btnPrintKapitaal = vergelijkenPrintKnop(QStringLiteral("btnPrintKapitaal"), &aTab);
    lblKapitaalWachtff = vergelijkenLabel(QStringLiteral("Even geduld..."), QStringLiteral("lblKapitaalWachtff"), &aTab);
    cxKapVerzGrid = new QTreeWidget(&aTab);
    cxKapVerzGrid->setObjectName(QStringLiteral("cxKapVerzGrid"));
    cxKapVerzGrid->setColumnCount(7);
    cxKapVerzGrid->setHeaderLabels({QStringLiteral("Verzekering"), QStringLiteral("Rekentijd/versie"),
                                    QStringLiteral("Premie"), QStringLiteral("Opmerking"), QStringLiteral("Premie"),
                                    QStringLiteral("Bruto rendement"), QStringLiteral("Opmerking")});
    cxKapVerzGrid->setHeaderHidden(false);
    cxKapVerzGrid->setIconSize(QSize(24, 24));
    const int breedtes[] = {260, 110, 70, 200, 70, 90, 200};
    for (int k = 0; k < 7; ++k)
        cxKapVerzGrid->setColumnWidth(k, breedtes[k]);
    cxKapVerzGrid->setMinimumHeight(300);
    vergelijkenKnoppenRij(aTab,
                          {lblKapitaalVergRendement, btnBerekeneKapitaal, btnStopKapitaal, btnPrintKapitaal,
                           lblKapitaalWachtff},
                          cxKapVerzGrid);
}
