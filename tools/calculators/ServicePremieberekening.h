#pragma once

// Tool window S.1 "Bereken benodigde inleg voor (bank)spaar- en/of
// beleggingsrekeningen": for an account with monthly deposits paid at the
// end of each month and interest credited monthly, the capital a deposit
// builds up or the deposit a desired capital needs, optionally with a
// rate change from a given month on (then also the deposit from that month
// on). Every calculation makes a fresh bank-savings module
// (BankSpaarBaseBBT::voorRekenhulp), runs it once and releases it.

#include "tools/calculators/KostenToolVenster.h"

#include <memory>

class BankSpaarBaseBBT;
class EuroControlT;
class QCheckBox;
class QLineEdit;
class QWidget;
class TNumericEdit;

class TfrmServicePremieberekening : public KostenToolVensterT
{
    Q_OBJECT
public:
    explicit TfrmServicePremieberekening(QWidget *aParent = nullptr);

    void Activeer() override;
    // Shows the rate-change inputs exactly when the box is ticked.
    void chkbxRenteScenarioClick();
    // The deposit for the desired capital.
    void btnBerekenPremieClick();
    // The capital of the deposit.
    void btnBerekenDoelClick();

    // A rate as typed, "." and "," both the decimal separator; aBijFout when
    // the text is no number.
    static double LeesRente(const QString &aTekst, double aBijFout);

    QLineEdit *edtRente = nullptr;
    TNumericEdit *edtLooptijd = nullptr;
    EuroControlT *edtEersteStorting = nullptr;
    QCheckBox *chkbxRenteScenario = nullptr;
    QWidget *pnlRenteScenario = nullptr;
    QLineEdit *edtRente2 = nullptr;
    TNumericEdit *edtMaand = nullptr;
    EuroControlT *edtPremie = nullptr;
    QPushButton *btnBerekenDoel = nullptr;
    EuroControlT *edtEinddoel = nullptr;
    EuroControlT *edtGewenstKapitaal = nullptr;
    QPushButton *btnBerekenPremie = nullptr;
    EuroControlT *edtPremieBerekend = nullptr;
    QLabel *lblPremie2 = nullptr;
    EuroControlT *edtPremie2 = nullptr;

private:
    // The module of one calculation with the inputs both calculations share.
    std::unique_ptr<BankSpaarBaseBBT> nieuweModule(double aRente) const;
    int maanden(const TNumericEdit &anEdit) const;
    // The rate change ticked: its rate and month set on the module; false
    // (with the message shown) when they cannot be used.
    bool zetRenteScenario(BankSpaarBaseBBT &aModule, int aLooptijd);
    // Shows the deposit from the follow-up month on.
    void toonPremie2(const BankSpaarBaseBBT &aModule);
    void verbergPremie2();
};
