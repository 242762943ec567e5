#pragma once

// The form of the person page (P.1): the name, address and civil-state data
// of one person on the left ("NAW gegevens"), the identification, bank,
// education and smoking data on the right ("Aanvullende gegevens"), and
// below them the non-conforming box, the personnel box and the bankruptcy
// box. Every control
// carries the name the page's rules and tests use.

#include "ui/controls/BaseForm.h"

#include <QHash>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TDateEdit;
class TNumericEditEx;
class TPanel;

class TfrmPersoon : public TbaseForm
{
    Q_OBJECT
public:
    explicit TfrmPersoon(QWidget *aParent = nullptr);

    QGroupBox *GroupBox2;
    QLineEdit *edtAchternaam;
    QLineEdit *edtVoorletters;
    QLineEdit *edtVoorvoegsels;
    QLineEdit *edtGeboortenaam;
    QLineEdit *edtVoornamenVoluit;
    TPanel *rdgrpGeslacht;
    QRadioButton *rbtnMan;
    QRadioButton *rbtnVrouw;
    TDateEdit *clndrGeboortedatum;
    QLabel *lblLeeftijd;
    QLabel *lblGefeli;
    QLineEdit *edtPostcode;
    QLineEdit *edtHuisnummer;
    QLineEdit *edtHuisnummerToevoeging;
    // What the postcode lookup has to say, under the postcode (the plane's
    // PostcodeMeldingRegelT speaks in it); hidden while it says nothing.
    QLabel *lblPostcodeMelding;
    QLineEdit *edtStraatnaam;
    QLineEdit *edtWoonplaats;
    QComboBox *cmbxNationaliteit;
    QLabel *imgVlag;
    QComboBox *cmbxSoortVerblijfsVergunning;
    QComboBox *cmbxBurgerlijkeStaat;
    QComboBox *cmbxBurgerlijkeStaatToekomst;
    QCheckBox *chkbxEerderHuwelijkOntbonden;
    QComboBox *cmbxSoortontbonden;
    TDateEdit *edtDatumOntbonden;
    QCheckBox *ChkbxKinderen;
    TNumericEditEx *edtKortingsJarenAOW;
    TPanel *pnlWoningSituatie;
    QRadioButton *rbtnKoopwoning;
    QRadioButton *rbtnHuurwoning;
    QRadioButton *rbtnInwonend;
    QRadioButton *rbtnIdentiek;
    QCheckBox *chkbxIsAdresClient;

    QGroupBox *GroupBox1;
    QLineEdit *edtSofinummer;
    QLineEdit *edtEMail;
    QLineEdit *edtTelNrPrive;
    QLineEdit *edtTelNrWerk;
    QComboBox *CmbxLegitimatieType;
    QLineEdit *edtLegitimatieNummer;
    QLineEdit *edtLegitimatieAfgifteplaats;
    TDateEdit *edtLegitimatieAfgiftedatum;
    QLineEdit *edtBankgironummer;
    QPushButton *btnIBAN;
    QLineEdit *edtIBAN;
    QLabel *lblBicLabel;
    QLabel *lblBIC;
    QLabel *lblCheckBank;
    QPushButton *btnCheckBank;
    QLineEdit *edtBankgironummerTnv;
    QLineEdit *edtBankgironummerPlaats;
    QPushButton *btnKopieer;
    QLineEdit *edtGeboorteplaats;
    QComboBox *cmbxOpleiding;
    QCheckBox *chkbxRoker;
    QComboBox *cmbOoitGerookt;
    TDateEdit *edtGerooktTotDatum;

    QGroupBox *gbxBKR;
    QCheckBox *chkbxBKR;
    QLabel *lblNonConfCat;
    QGroupBox *grbbxSNSpersoneelslid;
    QCheckBox *chkxSNSpersoneelslid;
    QCheckBox *chkbxASRpersoneel;
    QGroupBox *gbxFaillissement;
    QCheckBox *chkbxFaillissement;
    QComboBox *cmbxFaillissementRechtsvorm;
    QCheckBox *chkbxFaillissementLopend;
    TDateEdit *edtFaillissementUitspraakDatum;

    // The caption label of a control (none for check boxes and buttons).
    QLabel *Label(const QWidget *aControl) const;

private:
    QHash<const QWidget *, QLabel *> fLabels;
};
