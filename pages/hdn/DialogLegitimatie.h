#pragma once

// The identity-document dialog: when a lender does not take the kind of
// identity document a person has, the adviser may enter a document of a
// kind it takes.

#include <QDialog>

#include <bitset>

class PersoonsGegevensFieldT;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDateEdit;

// A set of identity-document kinds, a bit per value 0 ("(Geen selectie)")
// to 6 ("Europese identiteitskaart").
using LegitimatieSoortenT = std::bitset<7>;

// The kinds' display texts of a set, in value order.
QStringList LegitimatieTeksten(const LegitimatieSoortenT &aSoorten);

// Asks whether the adviser wants to give another document (Ja/Nee) and
// then shows the dialog for the person. 0: declined, 1: a document was
// entered and stored in the person's data, 2: the dialog was cancelled.
int AskLegitimatie(QWidget *anOwner, const LegitimatieSoortenT &aToegestaan, PersoonsGegevensFieldT &aPersoon,
                   bool aPartner);

class TdlgLegitimatie : public QDialog
{
    Q_OBJECT
public:
    explicit TdlgLegitimatie(QWidget *anOwner = nullptr);

    QLabel *lblVanWie() const { return fVanWie; }
    QComboBox *CmbxLegitimatieType() const { return fType; }
    QLineEdit *edtLegitimatieNummer() const { return fNummer; }
    QLineEdit *edtLegitimatieAfgifteplaats() const { return fPlaats; }
    TDateEdit *edtLegitimatieAfgiftedatum() const { return fDatum; }
    QPushButton *btnOk() const { return fOk; }
    QPushButton *btnAnnuleer() const { return fAnnuleer; }

    // OK closes only with a kind and a number; other closings always.
    bool FormCloseQuery();
    void done(int aResult) override;

private:
    QLabel *fVanWie;
    QComboBox *fType;
    QLineEdit *fNummer;
    QLineEdit *fPlaats;
    TDateEdit *fDatum;
    QPushButton *fOk;
    QPushButton *fAnnuleer;
};
