#include "shell/dossier/DossierManager.h"

#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Log.h"
#include "model/databases/HypotheekDatabasePersonen.h"
#include "shell/dossier/DossierWizards.h"
#include "shell/dossier/DossierZoekResultaten.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/DateEdit.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

template <class W> W *metNaam(W *aWidget, const char *aName)
{
    aWidget->setObjectName(QString::fromLatin1(aName));
    return aWidget;
}

} // namespace

// --- the form ------------------------------------------------------------------------------

TfrmDossierManager::TfrmDossierManager(QWidget *aParent) : QWidget(aParent)
{
    setObjectName(QStringLiteral("frmDossierManager"));
    setWindowTitle(QStringLiteral("Dossiermanager"));
    pnlMain = metNaam(new QWidget(this), "pnlMain");

    grpbxOpenDossier = metNaam(new QGroupBox(QStringLiteral(" Zoeken en openen van een bestaand dossier "), pnlMain),
                               "grpbxOpenDossier");
    auto *zoeken = new QGridLayout(grpbxOpenDossier);
    auto *uitleg = metNaam(new QLabel(QStringLiteral("Geef de criteria om te zoeken naar het te openen dossier:"),
                                      grpbxOpenDossier),
                           "Label5");
    rbBNS = metNaam(new QRadioButton(QStringLiteral("Burgerservicenummer"), grpbxOpenDossier), "rbBNS");
    edtBSN = metNaam(new QLineEdit(grpbxOpenDossier), "edtBSN");
    edtBSN->setMaxLength(9);
    edtBSN->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), edtBSN));
    edtBSN->installEventFilter(this);
    lblBSNtekst = metNaam(new QLabel(QStringLiteral(" (   .  .  .    )"), grpbxOpenDossier), "lblBSNtekst");
    lblBSNtekst->setFont(QFont(QStringLiteral("Monospace")));
    rbNaam = metNaam(new QRadioButton(QStringLiteral("Achternaam"), grpbxOpenDossier), "rbNaam");
    edtAchternaam = metNaam(new QLineEdit(grpbxOpenDossier), "edtAchternaam");
    rbGebDatum = metNaam(new QRadioButton(QStringLiteral("Geboortedatum"), grpbxOpenDossier), "rbGebDatum");
    edtGeboortedatum = metNaam(new TDateEdit(grpbxOpenDossier), "edtGeboortedatum");
    rbDosnaam = metNaam(new QRadioButton(QStringLiteral("Dossiernaam"), grpbxOpenDossier), "rbDosnaam");
    edtDossiernaam = metNaam(new QLineEdit(grpbxOpenDossier), "edtDossiernaam");
    btnZoekDossier =
        metNaam(new QPushButton(QStringLiteral("Zoek dossier a.h.v. criteria"), grpbxOpenDossier), "btnZoekDossier");
    // One criterion at a time, but none checked is allowed too: the buttons
    // are managed by the criterion rule, not by a group.
    for (QRadioButton *knop : {rbBNS, rbNaam, rbGebDatum, rbDosnaam})
        knop->setAutoExclusive(false);
    zoeken->addWidget(uitleg, 0, 0, 1, 3);
    zoeken->addWidget(rbBNS, 1, 0);
    zoeken->addWidget(edtBSN, 1, 1);
    zoeken->addWidget(lblBSNtekst, 1, 2);
    zoeken->addWidget(rbNaam, 2, 0);
    zoeken->addWidget(edtAchternaam, 2, 1, 1, 2);
    zoeken->addWidget(rbGebDatum, 3, 0);
    zoeken->addWidget(edtGeboortedatum, 3, 1);
    zoeken->addWidget(rbDosnaam, 4, 0);
    zoeken->addWidget(edtDossiernaam, 4, 1, 1, 2);
    zoeken->addWidget(btnZoekDossier, 5, 1, 1, 2, Qt::AlignLeft);
    zoeken->setColumnStretch(2, 1);

    grpbxNewDossier = metNaam(new QGroupBox(QStringLiteral(" Creëer een nieuw dossier "), pnlMain), "grpbxNewDossier");
    auto *nieuw = new QVBoxLayout(grpbxNewDossier);
    btnNewDossier = metNaam(new QPushButton(QStringLiteral("Nieuw dossier maken"), grpbxNewDossier), "btnNewDossier");
    nieuw->addWidget(btnNewDossier, 0, Qt::AlignLeft);

    GroupBox1 = metNaam(new QGroupBox(QStringLiteral(" Instelling "), pnlMain), "GroupBox1");
    auto *instelling = new QVBoxLayout(GroupBox1);
    chkbxStartMetDossier = metNaam(
        new QCheckBox(QStringLiteral("Opstarten met dit \"Dossier tabblad\" op de voorgrond"), GroupBox1),
        "chkbxStartMetDossier");
    instelling->addWidget(chkbxStartMetDossier);

    auto *layout = new QVBoxLayout(pnlMain);
    layout->addWidget(grpbxOpenDossier);
    layout->addWidget(grpbxNewDossier);
    layout->addWidget(GroupBox1);
    layout->addStretch(1);
}

bool TfrmDossierManager::eventFilter(QObject *aWatched, QEvent *anEvent)
{
    // The BSN edit takes digits, backspace and delete; any other character
    // is refused with a beep.
    if (aWatched == edtBSN && anEvent->type() == QEvent::KeyPress) {
        const auto *toets = static_cast<QKeyEvent *>(anEvent);
        const QString tekst = toets->text();
        const bool wisToets = toets->key() == Qt::Key_Backspace || toets->key() == Qt::Key_Delete;
        if (!wisToets && !tekst.isEmpty() && tekst.at(0).isPrint() && !(tekst.size() == 1 && tekst.at(0).isDigit()
                                                                          && tekst.at(0).unicode() < 128)) {
            QApplication::beep();
            return true;
        }
    }
    return QWidget::eventFilter(aWatched, anEvent);
}

// --- the controller -----------------------------------------------------------------------------

DossierManagerControllerT::DossierManagerControllerT(QWidget *anOwner, DossierManagerServicesT aServices,
                                                     QObject *aParent)
    : QObject(aParent), fServices(std::move(aServices)), fForm(std::make_unique<TfrmDossierManager>())
{
    TfrmDossierManager &f = *fForm;
    if (anOwner) {
        f.pnlMain->setParent(anOwner);
        if (!anOwner->layout())
            new QVBoxLayout(anOwner);
        anOwner->layout()->addWidget(f.pnlMain);
        f.pnlMain->show();
    }
    for (QRadioButton *knop : {f.rbBNS, f.rbNaam, f.rbGebDatum, f.rbDosnaam})
        connect(knop, &QRadioButton::clicked, this, [this] { updateCriteria(); });
    connect(f.edtBSN, &QLineEdit::textChanged, this, [this](const QString &aText) {
        fForm->lblBSNtekst->setText(BSNVoorbeeld(aText));
        editChanged(fForm->rbBNS, !aText.isEmpty());
    });
    connect(f.edtAchternaam, &QLineEdit::textChanged, this,
            [this](const QString &aText) { editChanged(fForm->rbNaam, !aText.isEmpty()); });
    connect(f.edtDossiernaam, &QLineEdit::textChanged, this,
            [this](const QString &aText) { editChanged(fForm->rbDosnaam, !aText.isEmpty()); });
    connect(f.edtGeboortedatum, &TDateEdit::OnChange, this,
            [this] { editChanged(fForm->rbGebDatum, !fForm->edtGeboortedatum->Tekst().isEmpty()); });
    connect(f.btnZoekDossier, &QPushButton::clicked, this, [this] { searchDossier(); });
    connect(f.btnNewDossier, &QPushButton::clicked, this, [this] { newDossier(); });
    f.chkbxStartMetDossier->setChecked(EnvironmentInstellingenObjectT::getInstance().getStartMetDossier());
    connect(f.chkbxStartMetDossier, &QCheckBox::clicked, this, [](bool anOn) {
        EnvironmentInstellingenObjectT::getInstance().setStartMetDossier(anOn);
    });
    updateCriteria();
}

// The panel belongs to the browse window's tab from now on and goes with it.
DossierManagerControllerT::~DossierManagerControllerT() = default;

QString DossierManagerControllerT::BSNVoorbeeld(const QString &aBSN)
{
    QString tekst = QStringLiteral("( ");
    for (int positie = 1; positie <= 9; ++positie) {
        if (positie == 3 || positie == 5 || positie == 7)
            tekst += QLatin1Char('.');
        tekst += positie <= aBSN.size() ? aBSN.at(positie - 1) : QLatin1Char(' ');
    }
    return tekst + QStringLiteral(" )");
}

QString DossierManagerControllerT::BSNGezocht(const QString &aBSN)
{
    return aBSN.mid(0, 3) + QLatin1Char('.') + aBSN.mid(3, 3) + QLatin1Char('.') + aBSN.mid(6, 3);
}

void DossierManagerControllerT::editChanged(QRadioButton *aKnop, bool aGevuld)
{
    if (fBijwerken)
        return;
    aKnop->setChecked(aGevuld);
    updateCriteria();
}

void DossierManagerControllerT::updateCriteria()
{
    TfrmDossierManager &f = *fForm;
    fBijwerken = true;
    const std::pair<QRadioButton *, QWidget *> criteria[] = {
        {f.rbBNS, f.edtBSN}, {f.rbNaam, f.edtAchternaam}, {f.rbGebDatum, f.edtGeboortedatum}, {f.rbDosnaam, f.edtDossiernaam}};
    bool eenGekozen = false;
    for (const auto &[knop, edit] : criteria)
        eenGekozen = eenGekozen || knop->isChecked();
    for (const auto &[knop, edit] : criteria) {
        if (!knop->isChecked()) {
            if (auto *regel = qobject_cast<QLineEdit *>(edit))
                regel->clear();
            else
                f.edtGeboortedatum->setIsNull(true);
        }
        const bool aan = !eenGekozen || knop->isChecked();
        edit->setEnabled(aan);
        const QColor kleur = aan ? AdapterColours::window() : AdapterColours::btnFace();
        if (edit == f.edtGeboortedatum)
            f.edtGeboortedatum->SetColor(kleur, AdapterColours::windowText());
        else
            PaintControlBackground(edit, kleur);
    }
    f.lblBSNtekst->setVisible(!eenGekozen || f.rbBNS->isChecked());
    fBijwerken = false;
}

void DossierManagerControllerT::searchDossier()
{
    TfrmDossierManager &f = *fForm;
    std::vector<DossierInfoT> gevonden;
    QString bsn = f.edtBSN->text();
    const TDateTime geboren = f.edtGeboortedatum->Datum() > 0 ? f.edtGeboortedatum->Datum() : 0;
    {
        HourglassGuardT busy;
        if (!bsn.isEmpty())
            bsn = BSNGezocht(bsn);
        DossierDatabaseT personen(*fServices.database);
        gevonden = geboren > 0 ? personen.searchDossiers({}, {}, {}, geboren)
                               : personen.searchDossiers(bsn, f.edtAchternaam->text(), f.edtDossiernaam->text(), 0);
    }
    if (gevonden.empty()) {
        ShowMessageEx(DossierManagerTeksten::kGeenDossiers);
        return;
    }
    TfrmDossierZoekResultaten resultaten(
        [this](const DossierInfoT &anInfo) {
            if (auto storage = DossierDatabaseT(*fServices.database).openDossier(anInfo.DossierID))
                storage->remove();
        },
        &f);
    const std::optional<DossierInfoT> gekozen = resultaten.ShowResults(
        f.edtAchternaam->text(), bsn, std::move(gevonden), f.edtDossiernaam->text(), geboren);
    if (gekozen)
        openDossier(*gekozen);
}

void DossierManagerControllerT::openDossierFromList(const std::vector<DossierInfoT> &aDossiers)
{
    std::optional<DossierInfoT> gekozen;
    if (aDossiers.size() == 1) {
        gekozen = aDossiers.front();
    } else {
        TfrmDossierZoekResultaten resultaten(
            [this](const DossierInfoT &anInfo) {
                if (auto storage = DossierDatabaseT(*fServices.database).openDossier(anInfo.DossierID))
                    storage->remove();
            },
            fForm.get());
        gekozen = resultaten.ShowResults({}, {}, aDossiers, {}, 0);
    }
    if (gekozen)
        openDossier(*gekozen);
}

void DossierManagerControllerT::openDossier(const DossierInfoT &anInfo)
{
    std::shared_ptr<BDEObjectTreeStorageT> storage;
    try {
        HourglassGuardT busy;
        storage = DossierDatabaseT(*fServices.database).openDossier(anInfo.DossierID);
    } catch (...) {
        const QString reden = ExceptionText(std::current_exception());
        TDebug::Log(reden, QStringLiteral("DossierManagerControllerT.openDossier"));
        MessageBoxEx(QStringLiteral("Het dossier kon niet worden gelezen: ") + reden, QStringLiteral("Fout"),
                     MB_OK | MB_ICONERROR);
        return;
    }
    if (storage)
        toonVenster(std::move(storage));
}

void DossierManagerControllerT::toonVenster(std::shared_ptr<BDEObjectTreeStorageT> aStorage)
{
    if (fServices.openDossierWindow)
        fServices.openDossierWindow(std::move(aStorage));
}

void DossierManagerControllerT::newDossier()
{
    std::shared_ptr<BDEObjectTreeStorageT> storage = DossierDatabaseT(*fServices.database).newDossier();
    auto *wizard = new DossierAanmakenWizardControllerT(*storage);
    wizard->SetInfoHandler(fServices.showInfo);
    // The wizard releases itself after its window has closed; its pages
    // hold the dossier's objects until then.
    connect(wizard, &QObject::destroyed, [storage] {});
    wizard->ShowWizard(fServices.icon);
    if (wizard->Completed())
        toonVenster(storage);
}
