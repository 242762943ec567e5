#pragma once

// What the providers' account pages on the basic form share: the binding
// of the account (duration, return, target, deposit term, starting
// situation and the deposits through the account's own records), the
// input the checks read, the run of the basic calculator with its default
// options and the year table. Each provider's page adds its own bindings,
// rules and checks.

#include "pages/products/investment/BeleggingRekeningBasic.h"

#include <QString>
#include <QStringList>

#include <optional>

class BeleggingRekeningBasicCalculatorT;
class QLabel;

// A row added to a group of the basic form: the caption in column 0
// (object name "lbl" + the control's name), the control, the unit beside it.
QWidget *BeleggingVoegRijToe(TFrmBeleggingRekeningBasic &aForm, const char *aGroep, const QString &aCaption,
                             const PageControlSpecT &aSpec, const QString &anEenheid = QString());
// The caption of a row added so.
QLabel *BeleggingRijLabel(TFrmBeleggingRekeningBasic &aForm, const QString &aNaam);

class BeleggingAanbiederPageControllerT : public PlanePageControllerT<BeleggingRekeningBasicViewPlaneT>
{
public:
    BeleggingAanbiederPageControllerT(QString aTitel, QString aBeschrijving);
    ~BeleggingAanbiederPageControllerT() override;

    // Binds the page: the failure flag cleared, the controls loaded from
    // the account, the account passed to the navigator.
    void Bind(BeleggingsrekeningDataT *aRekening, HypotheekBerekeningItemDataT *aBerekening,
              HuidigeSituatieFieldT *aHuidigeSituatie, LeningdeelDataT *aLeningdeel);
    void StoreData();

    bool Mislukt() const { return fMislukt; }
    const BeleggingUitgangsVlaggenT &Vlaggen() const { return fVlaggen; }

protected:
    void BindView() override;
    // aLaden: account to controls; else controls to account. The shared
    // bindings; a provider adds its own around them.
    virtual void TransferData(bool aLaden);
    // "Bereken" and the page check run this.
    virtual bool Bereken() = 0;

    // The input the shared checks read, from the controls.
    BeleggingInvoerT Invoer();
    void ToonFout(const BeleggingBevindingT &aFout);
    int Situatie();
    // The withdrawal term enabled and marked only with a withdrawal.
    void OnttrekkingGewijzigd();
    // Stores the page, runs the calculator for the chosen situation and,
    // with a capital of 0 or more at the end of the term, puts the target
    // (aVastDoel, else the end capital) and the deposits into the page and
    // the account and fills the year table. Otherwise the negative message,
    // target 0 and only the header row. A calculator message is shown.
    // False when the calculation failed.
    bool RekenUit(std::optional<double> aVastDoel, bool aMetOnttrekkingen);
    // The table's header row: year, capital, withdrawals (when shown) and
    // deposits; duration + 2 rows.
    void ZetTabel(const QStringList &someKoppen);

    BeleggingsrekeningDataT *fRekening = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    LeningdeelDataT *fLeningdeel = nullptr;
    BeleggingUitgangsVlaggenT fVlaggen;
    bool fMislukt = false;

private:
    void vulTabel(const BeleggingRekeningBasicCalculatorT &aCalculator, bool aMetOnttrekkingen);
    QStringList fKoppen;
};
