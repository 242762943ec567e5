#include "shell/advice/NewDossierDialogs.h"

#include "calculation/engine/FormatBedrag.h"

#include "core/base/Numbers.h"
#include "core/catalogue/DossierEnums.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "shell/login/FormRunner.h"
#include "ui/controls/DateEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QLocale>
#include <QSpinBox>
#include <QVBoxLayout>

#include <memory>

namespace {

// The dialog's button row at the bottom right: the default button accepts,
// the other cancels.
void knoppenRij(QDialog *aDialog, QVBoxLayout *aLayout, QPushButton *&anOk, const QString &anOkTekst,
                QPushButton *&aCancel, const QString &aCancelTekst)
{
    auto *rij = new QHBoxLayout;
    rij->addStretch();
    anOk = new QPushButton(anOkTekst, aDialog);
    anOk->setDefault(true);
    rij->addWidget(anOk);
    QObject::connect(anOk, &QPushButton::clicked, aDialog, &QDialog::accept);
    aCancel = new QPushButton(aCancelTekst, aDialog);
    rij->addWidget(aCancel);
    QObject::connect(aCancel, &QPushButton::clicked, aDialog, &QDialog::reject);
    aLayout->addLayout(rij);
}

QSpinBox *geheelGetal(QWidget *aParent, const char *aNaam, int aMaximum)
{
    auto *edit = new QSpinBox(aParent);
    edit->setObjectName(QString::fromLatin1(aNaam));
    edit->setRange(0, aMaximum);
    edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // An amount reads Dutch, with its thousands points ("250.000"), whatever
    // the system's language.
    edit->setLocale(QLocale(QLocale::Dutch, QLocale::Netherlands));
    edit->setGroupSeparatorShown(true);
    return edit;
}

} // namespace

// --- loose product ------------------------------------------------------------

TLosProductDlg::TLosProductDlg(unsigned aMask, QWidget *aParent) : TUnsizableForm(aParent)
{
    setObjectName(QStringLiteral("TLosProductDlg"));
    setWindowTitle(QStringLiteral("Nieuw los product"));
    auto *layout = new QVBoxLayout(this);
    auto *box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("rgLosProduct"));
    auto *boxLayout = new QVBoxLayout(box);
    fGroep = new QButtonGroup(this);
    const EnumerationT &soorten = LosseProductenEnumerationT::getInstance();
    for (int soort = 0; soort <= 5; ++soort) {
        if (!(aMask & (1u << soort)))
            continue;
        auto *keuze = new QRadioButton(soorten.displayNameForValue(soort), box);
        fGroep->addButton(keuze, soort);
        boxLayout->addWidget(keuze);
        fKeuzes << keuze;
    }
    if (!fKeuzes.isEmpty())
        fKeuzes.first()->setChecked(true);
    layout->addWidget(box);
    knoppenRij(this, layout, fOK, QStringLiteral("OK"), fCancel, QStringLiteral("Annuleren"));
    AfterConstruction();
}

int TLosProductDlg::GetKeuze() const
{
    return fGroep->checkedId();
}

// --- dossier name -------------------------------------------------------------

TfrmDossierNaamChange::TfrmDossierNaamChange(QWidget *aParent) : TUnsizableForm(aParent)
{
    setObjectName(QStringLiteral("TfrmDossierNaamChange"));
    setWindowTitle(QStringLiteral("Dossiernaam"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Geef een naam voor het dossier:"), this));
    fNaam = new QLineEdit(this);
    fNaam->setObjectName(QStringLiteral("edtNaam"));
    fNaam->setMinimumWidth(320);
    layout->addWidget(fNaam);
    knoppenRij(this, layout, fOk, QStringLiteral("Ok"), fAnnuleer, QStringLiteral("Annuleer"));
    AfterConstruction();
}

void TfrmDossierNaamChange::showEvent(QShowEvent *anEvent)
{
    TUnsizableForm::showEvent(anEvent);
    raise();
    activateWindow();
}

bool VraagDossierNaam(QString &aNaam)
{
    auto form = std::make_unique<TfrmDossierNaamChange>();
    form->edtNaam()->setText(aNaam);
    if (GetFormRunner().run(*form) != QDialog::Accepted)
        return false;
    aNaam = form->edtNaam()->text();
    return true;
}

// --- action -------------------------------------------------------------------

TfrmAktieDlg::TfrmAktieDlg(QWidget *aParent) : TUnsizableForm(aParent)
{
    setObjectName(QStringLiteral("TfrmAktieDlg"));
    setWindowTitle(QStringLiteral("Actie"));
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    fOmschrijving = new QLineEdit(this);
    fOmschrijving->setObjectName(QStringLiteral("edtOmschrijving"));
    fOmschrijving->setMinimumWidth(320);
    fDatum = new TDateEdit(this);
    fDatum->setObjectName(QStringLiteral("dtDatum"));
    fAfgehandeld = new QCheckBox(QStringLiteral("Afgehandeld"), this);
    fAfgehandeld->setObjectName(QStringLiteral("chkAfgehandeld"));
    grid->addWidget(new QLabel(QStringLiteral("Omschrijving van de actie"), this), 0, 0);
    grid->addWidget(fOmschrijving, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Datum van de actie"), this), 1, 0);
    grid->addWidget(fDatum, 1, 1);
    grid->addWidget(fAfgehandeld, 2, 1);
    layout->addLayout(grid);
    knoppenRij(this, layout, fOk, QStringLiteral("Ok"), fAnnuleer, QStringLiteral("Annuleer"));
    AfterConstruction();
}

QString TfrmAktieDlg::Omschrijving() const
{
    return fOmschrijving->text();
}

void TfrmAktieDlg::setOmschrijving(const QString &aText)
{
    fOmschrijving->setText(aText);
}

TDateTime TfrmAktieDlg::Datum() const
{
    // A typed date counts even when the field was not left.
    fDatum->FinishDatum();
    return fDatum->Datum();
}

void TfrmAktieDlg::setDatum(TDateTime aDatum)
{
    fDatum->setDatum(aDatum);
}

bool TfrmAktieDlg::Afgehandeld() const
{
    return fAfgehandeld->isChecked();
}

void TfrmAktieDlg::setAfgehandeld(bool aValue)
{
    fAfgehandeld->setChecked(aValue);
}

// --- generators ---------------------------------------------------------------

TfrmHypotheekGenerator::TfrmHypotheekGenerator(QWidget *aParent) : TUnsizableForm(aParent)
{
    setObjectName(QStringLiteral("TfrmHypotheekGenerator"));
    setWindowTitle(QStringLiteral("Hypotheek Generator"));
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    fLooptijd = geheelGetal(this, "edtHypDuur", 99);
    fLooptijd->setValue(30);
    fEigenGeld = geheelGetal(this, "edtEigenGeld", 999999999);
    fMarktwaarde = geheelGetal(this, "edtMarktwaardeWoning", 999999999);
    fNieuwbouw = new QCheckBox(QStringLiteral("Nieuwbouw woning"), this);
    fNieuwbouw->setObjectName(QStringLiteral("chkbxNieuwbouw"));
    grid->addWidget(new QLabel(QStringLiteral("Marktwaarde woning"), this), 0, 0);
    grid->addWidget(fMarktwaarde, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Inbreng eigen geld"), this), 1, 0);
    grid->addWidget(fEigenGeld, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Looptijd hypotheek in jaren"), this), 2, 0);
    grid->addWidget(fLooptijd, 2, 1);
    grid->addWidget(fNieuwbouw, 3, 1);
    layout->addLayout(grid);
    fFout = new QLabel(this);
    fFout->setObjectName(QStringLiteral("lblFout"));
    fFout->setStyleSheet(QStringLiteral("color: #C00000"));
    fFout->hide();
    layout->addWidget(fFout);
    knoppenRij(this, layout, fOk, QStringLiteral("Ok"), fAnnuleer, QStringLiteral("Annuleren"));
    QObject::disconnect(fOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(fOk, &QPushButton::clicked, this, &TfrmHypotheekGenerator::bevestig);
    AfterConstruction();
}

void TfrmHypotheekGenerator::bevestig()
{
    const QString fout = HypotheekGeneratorInvoerFout(Invoer());
    fFout->setText(fout);
    fFout->setVisible(!fout.isEmpty());
    if (fout.isEmpty())
        accept();
}

QString HypotheekGeneratorInvoerFout(const HypotheekGeneratorInvoerT &anInvoer)
{
    if (anInvoer.marktwaarde <= 0)
        return QStringLiteral("Vul een marktwaarde groter dan nul in.");
    if (anInvoer.looptijdJaren < 1)
        return QStringLiteral("Vul een looptijd van minstens 1 jaar in.");
    return {};
}

void TfrmHypotheekGenerator::setMarktwaarde(int aWaarde)
{
    fMarktwaarde->setValue(aWaarde);
}

HypotheekGeneratorInvoerT TfrmHypotheekGenerator::Invoer() const
{
    HypotheekGeneratorInvoerT invoer;
    invoer.looptijdJaren = fLooptijd->value();
    invoer.eigenGeld = fEigenGeld->value();
    invoer.marktwaarde = fMarktwaarde->value();
    invoer.nieuwbouw = fNieuwbouw->isChecked();
    return invoer;
}

QStringList LeningdeelRegels(const HSKoopFieldT &aKoop)
{
    QStringList regels;
    for (int nummer = 1; nummer <= 4; ++nummer) {
        const KoopLeningdeelVeldenT &deel = aKoop.deel(nummer);
        const QString kop = QStringLiteral("Leningdeel %1, ").arg(nummer);
        const double bedrag = deel.OorsprBedrag->getValue();
        // A part without an amount is no loan: also the first, of a client who
        // rents or owns free of a mortgage, reads "n.v.t." rather than ", , 0".
        if (bedrag <= 0) {
            regels << kop + QStringLiteral("n.v.t.");
            continue;
        }
        regels << kop + deel.SoortHypotheek->getDisplayName() + QStringLiteral(", ") +
                      FormatBedragKaal(RoundHalfEven(bedrag), true) + QStringLiteral(", ") +
                      IntToText(deel.Looptijd->getValue()) + QStringLiteral(" mnd ") +
                      QStringLiteral(", ") + FloatToText(deel.Rente->getValue()) +
                      QStringLiteral(" %");
    }
    return regels;
}

TfrmGenHypMetVerz::TfrmGenHypMetVerz(const QStringList &aLeningdelen, QWidget *aParent)
    : TUnsizableForm(aParent)
{
    setObjectName(QStringLiteral("TfrmGenHypMetVerz"));
    setWindowTitle(QStringLiteral("Hypotheek Generator"));
    auto *layout = new QVBoxLayout(this);
    fLeningdelen = new QListWidget(this);
    fLeningdelen->setObjectName(QStringLiteral("lstLeningdelen"));
    fLeningdelen->addItems(aLeningdelen);
    fLeningdelen->setMinimumWidth(420);
    layout->addWidget(fLeningdelen);
    // Closing changes nothing: the only button cancels.
    fSluiten = new QPushButton(QStringLiteral("Sluiten"), this);
    fSluiten->setDefault(true);
    auto *rij = new QHBoxLayout;
    rij->addStretch();
    rij->addWidget(fSluiten);
    layout->addLayout(rij);
    connect(fSluiten, &QPushButton::clicked, this, &QDialog::reject);
    AfterConstruction();
}
