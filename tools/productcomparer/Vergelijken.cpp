#include "tools/productcomparer/Vergelijken.h"

#include "tools/productcomparer/SpaarVergelijking.h"
#include "ui/controls/BaseForm.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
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

// The caption of a row turned into an option button of the same text, so
// that the row's control belongs to the option.
QRadioButton *vergelijkenOptie(const PageFormControlsT &someControls, const QString &aControl, const QString &aNaam)
{
    QLabel *label = someControls.label(aControl);
    auto *grid = label && label->parentWidget() ? qobject_cast<QGridLayout *>(label->parentWidget()->layout()) : nullptr;
    const int index = grid ? grid->indexOf(label) : -1;
    if (index < 0)
        return nullptr;
    int rij = 0, kolom = 0, rijen = 0, kolommen = 0;
    grid->getItemPosition(index, &rij, &kolom, &rijen, &kolommen);
    auto *optie = new QRadioButton(label->text(), label->parentWidget());
    optie->setObjectName(aNaam);
    label->setVisible(false);
    grid->addWidget(optie, rij, kolom, rijen, kolommen);
    return optie;
}

QComboBox *vergelijkenLijst(const PageFormControlsT &someControls, const QString &aNaam, const QStringList &someItems)
{
    auto *lijst = qobject_cast<QComboBox *>(someControls.find(aNaam));
    if (lijst) {
        lijst->clear();
        lijst->addItems(someItems);
    }
    return lijst;
}

QTableWidget *vergelijkenTabel(const QString &aNaam, const QStringList &someKoppen, std::initializer_list<int> someBreedtes,
                               QWidget *aOuder)
{
    auto *grid = new QTableWidget(0, int(someKoppen.size()), aOuder);
    grid->setObjectName(aNaam);
    grid->setHorizontalHeaderLabels(someKoppen);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->setVisible(false);
    grid->setIconSize(QSize(24, 24));
    int k = 0;
    for (int breedte : someBreedtes)
        grid->setColumnWidth(k++, breedte);
    grid->setMinimumHeight(300);
    return grid;
}

} // namespace

const QString TfrmVergelijken::kTitel = QStringLiteral("Vergelijken van Verzekeringen en Beleggingsrekeningen");
const QString TfrmVergelijken::kLetOp = QStringLiteral(
    "Door de beperkte invoeren van gegevens kan de premie uit de vergelijker afwijken. De gegenereerde premies zijn "
    "slechts een indicatie. Houd u hiermee rekening bij het adviseren van uw klant.");

const std::vector<TfrmVergelijken::TabT> &TfrmVergelijken::Tabs()
{
    static const std::vector<TabT> tabs{
        {"algTab", "Persoonsgegevens", &TfrmVergelijken::bouwPersonen},
        {"risicoTab", "Risicoverzekering", &TfrmVergelijken::bouwRisico},
        {"kapitaalTab", "Kapitaalverzekering", &TfrmVergelijken::bouwKapitaal},
        {"BeleggingTab", "Beleggingsrekening", &TfrmVergelijken::bouwBelegging},
        {"Spaarverzekering", "Spaarverzekering", &TfrmVergelijken::bouwSpaar},
        {"BankspaarTab", "Banksparen", &TfrmVergelijken::bouwBankspaar},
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
    btnCancel = vergelijkenKnop(QStringLiteral("Annuleren"), QStringLiteral("btnCancel"), this);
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
    const int breedtes[] = {260, 110, 70, 200, 70, 120, 200};
    for (int k = 0; k < 7; ++k)
        cxKapVerzGrid->setColumnWidth(k, breedtes[k]);
    cxKapVerzGrid->setMinimumHeight(300);
    vergelijkenKnoppenRij(aTab,
                          {lblKapitaalVergRendement, btnBerekeneKapitaal, btnStopKapitaal, btnPrintKapitaal,
                           lblKapitaalWachtff},
                          cxKapVerzGrid);
}

void TfrmVergelijken::bouwBelegging(TbaseForm &aTab)
{
    using K = VergelijkenKindT;
    PageGroupSpecT g;
    g.name = QStringLiteral("grpBelegging");
    g.caption = QStringLiteral("Beleggingsrekening");
    g.rows = {
        vergelijkenRij(QStringLiteral("Doelvermogen:"), K::Amount, QStringLiteral("edtDoelvermogenBelRek"), 10),
        vergelijkenRij(QStringLiteral("Fondsprofielkeuze:"), K::List, QStringLiteral("cmbxProfielKeuzeBelRek")),
    };
    bouw(aTab, {g});
    lblBelRekVergRendement = vergelijkenLabel(QString(), QStringLiteral("lblBelRekVergRendement"), &aTab);
    btnBerekenBelegging = vergelijkenKnop(QStringLiteral("Bereken"), QStringLiteral("btnBerekenBelegging"), &aTab);
    btnPrintRekening = vergelijkenPrintKnop(QStringLiteral("btnPrintRekening"), &aTab);
    lblBelegWachtFF = vergelijkenLabel(QStringLiteral("Even geduld..."), QStringLiteral("lblBelegWachtFF"), &aTab);
    cxBelRekGrid = new QTreeWidget(&aTab);
    cxBelRekGrid->setObjectName(QStringLiteral("cxBelRekGrid"));
    cxBelRekGrid->setColumnCount(6);
    cxBelRekGrid->setHeaderLabels({QStringLiteral("Beleggingsrekening"), QStringLiteral("Inleg"),
                                   QStringLiteral("Opmerking"), QStringLiteral("Inleg"),
                                   QStringLiteral("Bruto rendement"), QStringLiteral("Opmerking")});
    cxBelRekGrid->setIconSize(QSize(24, 24));
    const int breedtes[] = {280, 70, 200, 70, 120, 200};
    for (int k = 0; k < 6; ++k)
        cxBelRekGrid->setColumnWidth(k, breedtes[k]);
    cxBelRekGrid->setMinimumHeight(300);
    vergelijkenKnoppenRij(aTab, {lblBelRekVergRendement, btnBerekenBelegging, btnPrintRekening, lblBelegWachtFF},
                          cxBelRekGrid);
}

void TfrmVergelijken::bouwSpaar(TbaseForm &aTab)
{
    using K = VergelijkenKindT;
    PageGroupSpecT g;
    g.name = QStringLiteral("grpSpaar");
    g.caption = QStringLiteral("Spaarverzekering");
    g.rows = {
        vergelijkenRij(QStringLiteral("Hypotheekbedrag:"), K::Amount, QStringLiteral("edtUitkeringBijLevenSpaar"), 10,
                       QStringLiteral("(Hypotheekbedrag  = doelvermogen = uitkering bij overlijden)")),
        vergelijkenRij(QStringLiteral("Verzekerde:"), K::List, QStringLiteral("cmbVerzekerdenSpaar")),
        vergelijkenRij(QStringLiteral("Hypotheekrente:"), K::Percentage, QStringLiteral("edtHypotheekRenteSpaar"), 0,
                       QStringLiteral("%  (Hypotheekrente  = rendement)")),
        vergelijkenRij(QStringLiteral("Te gebruiken rente:"), K::List, QStringLiteral("cbSpaarVerzEW")),
        vergelijkenRij(QStringLiteral("Rentevaste periode:"), K::List, QStringLiteral("cbSpaarVerzRVP")),
        vergelijkenRij(QStringLiteral("Aanvangsstorting:"), K::Amount, QStringLiteral("edtEersteStortingSpaar"), 10,
                       QStringLiteral("(eventueel)")),
    };
    const PageFormControlsT &c = bouw(aTab, {g});
    rbVasteRenteSpaarV = vergelijkenOptie(c, QStringLiteral("edtHypotheekRenteSpaar"), QStringLiteral("rbVasteRenteSpaarV"));
    rbWerkelijkeRenteSpaarV =
        vergelijkenOptie(c, QStringLiteral("cbSpaarVerzEW"), QStringLiteral("rbWerkelijkeRenteSpaarV"));
    cbSpaarVerzEW = vergelijkenLijst(c, QStringLiteral("cbSpaarVerzEW"), SpaarBanden());
    cbSpaarVerzRVP = vergelijkenLijst(c, QStringLiteral("cbSpaarVerzRVP"), SpaarRentevastePerioden());
    btnBerekenSpaar = vergelijkenKnop(QStringLiteral("Bereken"), QStringLiteral("btnBerekenSpaar"), &aTab);
    btnPrintSpaar = vergelijkenPrintKnop(QStringLiteral("btnPrintSpaar"), &aTab);
    lblSpaarWachtFF = vergelijkenLabel(QStringLiteral("Even geduld..."), QStringLiteral("lblSpaarWachtFF"), &aTab);
    cxSpaarVerzGrid = vergelijkenTabel(QStringLiteral("cxSpaarVerzGrid"),
                                       {QStringLiteral("Verzekering"), QStringLiteral("Versie"), QStringLiteral("Premie"),
                                        QStringLiteral("Rente"), QStringLiteral("Opmerking")},
                                       {300, 70, 70, 70, 300}, &aTab);
    vergelijkenKnoppenRij(aTab, {btnBerekenSpaar, btnPrintSpaar, lblSpaarWachtFF}, cxSpaarVerzGrid);
}

void TfrmVergelijken::bouwBankspaar(TbaseForm &aTab)
{
    using K = VergelijkenKindT;
    PageGroupSpecT g;
    g.name = QStringLiteral("grpBankspaar");
    g.caption = QStringLiteral("Banksparen");
    g.rows = {
        vergelijkenRij(QStringLiteral("Beoogd spaarkapitaal:"), K::Amount, QStringLiteral("edtHypotheekBedragBanksparen"),
                       10, QStringLiteral("(Hypotheekbedrag  = doelvermogen)")),
        vergelijkenRij(QStringLiteral("éénmalige storting: "), K::Amount, QStringLiteral("edtAanvangsStortingBanksparen"),
                       10, QStringLiteral("(eventueel)")),
        vergelijkenRij(QStringLiteral("Hypotheekrente:"), K::Percentage, QStringLiteral("edtHypotheekRenteBankSpaar"), 0,
                       QStringLiteral("%")),
        vergelijkenRij(QStringLiteral("Te gebruiken rente:"), K::List, QStringLiteral("cbPercEW")),
        vergelijkenRij(QStringLiteral("Rentevaste periode:"), K::List, QStringLiteral("cbRVP")),
        vergelijkenRij(QStringLiteral("Percentage inkomstenbelasting:"), K::List, QStringLiteral("cboSchaal")),
    };
    const PageFormControlsT &c = bouw(aTab, {g});
    rbVasteRenteBankSpaar =
        vergelijkenOptie(c, QStringLiteral("edtHypotheekRenteBankSpaar"), QStringLiteral("rbVasteRenteBankSpaar"));
    rbWerkelijkeRenteBankSpaar = vergelijkenOptie(c, QStringLiteral("cbPercEW"), QStringLiteral("rbWerkelijkeRenteBankSpaar"));
    cbPercEW = vergelijkenLijst(c, QStringLiteral("cbPercEW"), SpaarBanden());
    cbRVP = vergelijkenLijst(c, QStringLiteral("cbRVP"), SpaarRentevastePerioden());
    cboSchaal = vergelijkenLijst(c, QStringLiteral("cboSchaal"), {});
    BtnBerekenBankSpaar = vergelijkenKnop(QStringLiteral("Bereken"), QStringLiteral("BtnBerekenBankSpaar"), &aTab);
    btnPrintBankspaar = vergelijkenPrintKnop(QStringLiteral("btnPrintBankspaar"), &aTab);
    lblBankSpaarWachtFF = vergelijkenLabel(QStringLiteral("Even geduld..."), QStringLiteral("lblBankSpaarWachtFF"), &aTab);
    QLabel *perMaand =
        vergelijkenLabel(QStringLiteral("(Storting in overzicht is per maand)"), QStringLiteral("lblPerMaand"), &aTab);
    cxBankSpaarGrid = vergelijkenTabel(QStringLiteral("cxBankSpaarGrid"),
                                       {QStringLiteral("Bank"), QStringLiteral("Nettolast"), QStringLiteral("Storting"),
                                        QStringLiteral("Opmerking"), QStringLiteral("Rente")},
                                       {280, 110, 100, 340, 70}, &aTab);
    vergelijkenKnoppenRij(aTab, {BtnBerekenBankSpaar, btnPrintBankspaar, lblBankSpaarWachtFF, perMaand},
                          cxBankSpaarGrid);
}
