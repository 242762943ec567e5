#pragma once

// The small dialogs of the dossier's main page: the kind of a new loose
// product, the dossier name, one action of the action list and the two
// mortgage generators. Each is run through the form runner
// (shell/login/FormRunner.h), so a test answers it without a modal loop.

#include "core/base/Types.h"
#include "ui/controls/UnsizableForm.h"

#include <QString>
#include <QStringList>

class HSKoopFieldT;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TDateEdit;

// "Nieuw los product": one radio button per kind of loose product whose bit
// is set in the mask (bit k for kind k, kinds 0 to 5), captioned with the
// kind's display text; the first is checked.
class TLosProductDlg : public TUnsizableForm
{
    Q_OBJECT
public:
    explicit TLosProductDlg(unsigned aMask, QWidget *aParent = nullptr);

    // The kind of the checked button; -1 when the mask offered none.
    int GetKeuze() const;
    QList<QRadioButton *> Keuzes() const { return fKeuzes; }
    QPushButton *btnOK() const { return fOK; }
    QPushButton *btnCancel() const { return fCancel; }

    // The mask that offers kinds 1 to 5.
    static constexpr unsigned kAlleSoorten = 0x3E;

private:
    QList<QRadioButton *> fKeuzes;
    QButtonGroup *fGroep;
    QPushButton *fOK;
    QPushButton *fCancel;
};

// "Dossiernaam": asks a new name for the dossier.
class TfrmDossierNaamChange : public TUnsizableForm
{
    Q_OBJECT
public:
    explicit TfrmDossierNaamChange(QWidget *aParent = nullptr);

    QLineEdit *edtNaam() const { return fNaam; }
    QPushButton *btnOk() const { return fOk; }
    QPushButton *btnAnnuleer() const { return fAnnuleer; }

protected:
    // Brought to the foreground, so the question is never hidden.
    void showEvent(QShowEvent *anEvent) override;

private:
    QLineEdit *fNaam;
    QPushButton *fOk;
    QPushButton *fAnnuleer;
};

// Proposes the name in the dialog; true only on "Ok", with the typed name
// in aNaam.
bool VraagDossierNaam(QString &aNaam);

// One action of the action list.
class TfrmAktieDlg : public TUnsizableForm
{
    Q_OBJECT
public:
    explicit TfrmAktieDlg(QWidget *aParent = nullptr);

    QString Omschrijving() const;
    void setOmschrijving(const QString &aText);
    TDateTime Datum() const;
    void setDatum(TDateTime aDatum);
    bool Afgehandeld() const;
    void setAfgehandeld(bool aValue);

    QLineEdit *edtOmschrijving() const { return fOmschrijving; }
    TDateEdit *dtDatum() const { return fDatum; }
    QCheckBox *chkAfgehandeld() const { return fAfgehandeld; }
    QPushButton *btnOk() const { return fOk; }
    QPushButton *btnAnnuleer() const { return fAnnuleer; }

private:
    QLineEdit *fOmschrijving;
    TDateEdit *fDatum;
    QCheckBox *fAfgehandeld;
    QPushButton *fOk;
    QPushButton *fAnnuleer;
};

// What the generator of a mortgage calculation is given; whole numbers.
struct HypotheekGeneratorInvoerT
{
    int looptijdJaren = 30;
    int eigenGeld = 0;
    int marktwaarde = 0;
    bool nieuwbouw = false;
};

// Why the generator cannot run on this input (a market value of 0, a term
// under a year); empty when it can.
QString HypotheekGeneratorInvoerFout(const HypotheekGeneratorInvoerT &anInvoer);

// "Hypotheek Generator": term, own funds, market value and new build.
class TfrmHypotheekGenerator : public TUnsizableForm
{
    Q_OBJECT
public:
    explicit TfrmHypotheekGenerator(QWidget *aParent = nullptr);

    // Presets the market value (the term starts at 30 years).
    void setMarktwaarde(int aWaarde);
    HypotheekGeneratorInvoerT Invoer() const;

    QSpinBox *edtLooptijd() const { return fLooptijd; }
    QSpinBox *edtEigenGeld() const { return fEigenGeld; }
    QSpinBox *edtMarktwaarde() const { return fMarktwaarde; }
    QCheckBox *chkNieuwbouw() const { return fNieuwbouw; }
    QPushButton *btnOk() const { return fOk; }
    QPushButton *btnAnnuleer() const { return fAnnuleer; }
    QLabel *lblFout() const { return fFout; }

private:
    // Ok closes the dialog only on input the generator can use.
    void bevestig();

    QLabel *fFout;
    QSpinBox *fLooptijd;
    QSpinBox *fEigenGeld;
    QSpinBox *fMarktwaarde;
    QCheckBox *fNieuwbouw;
    QPushButton *fOk;
    QPushButton *fAnnuleer;
};

// The lines of the current loan parts 1 to 4 of a purchase part, as the
// generator with insurance lists them.
QStringList LeningdeelRegels(const HSKoopFieldT &aKoop);

// "Hypotheek Generator" for a mortgage with insurance: shows the client's
// current loan parts; closing it changes nothing.
class TfrmGenHypMetVerz : public TUnsizableForm
{
    Q_OBJECT
public:
    explicit TfrmGenHypMetVerz(const QStringList &aLeningdelen, QWidget *aParent = nullptr);

    QListWidget *lstLeningdelen() const { return fLeningdelen; }
    QPushButton *btnSluiten() const { return fSluiten; }

private:
    QListWidget *fLeningdelen;
    QPushButton *fSluiten;
};
