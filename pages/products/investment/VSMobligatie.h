#pragma once

// The bond account of a loan part (page VSM.1): profit-sharing bonds with a
// fixed interest and a variable profit share, reinvested or paid out. The
// adviser enters deposits, withdrawal, profit share, issue costs, start
// and duration; "Bereken" checks the input and projects the account by
// calendar month into the year table and the end capital.

#include "pages/products/investment/EigenRekeningPagina.h"
#include "pages/support/PageFormBuilder.h"
#include "pages/support/PlanePageController.h"
#include "ui/controls/BaseForm.h"
#include "ui/view/ViewFramework.h"

#include <QString>

#include <functional>
#include <optional>

class BeleggingsrekeningDataT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class QPushButton;
class QTableWidget;
class VSMobligatieCalculatorT;

class TFrmVSMobligatie : public TbaseForm
{
    Q_OBJECT
public:
    explicit TFrmVSMobligatie(QWidget *aParent = nullptr);
    const PageFormControlsT &Controls() const { return fControls; }
    static const PageFormSpecT &Spec();

    QPushButton *btnBereken;
    QTableWidget *strgdWaardeoverzicht;

private:
    PageFormControlsT fControls;
};

class VSMobligatieViewPlaneT : public ViewPlaneT
{
public:
    VSMobligatieViewPlaneT();
    TFrmVSMobligatie &getForm() const { return *fForm; }
    EigenRekeningStortingenT Stortingen() const;

    FloatControlAdapterT *edtEenmaligeInleg;
    FloatControlAdapterT *edtPeriodiekeInleg;
    EnumerationControlAdapterT *cmbxTermijn;
    FloatControlAdapterT *edtVasteRente;
    FloatControlAdapterT *edtVariabelWinstdeling;
    FloatControlAdapterT *edtAankoopkosten;
    BooleanControlAdapterT *chkbxHerbeleggenRenteWinst;
    FloatControlAdapterT *edtonttrekking;
    EnumerationControlAdapterT *cmbxTermijnOnttrekking;
    DateTimeControlAdapterT *edtIngangsdatum;
    IntegerControlAdapterT *edtLooptijd;
    FloatControlAdapterT *edtEindkapitaal;
    CaptionControlAdapterT *lblLetopTekst;
    ActionControlAdapterT *btnBereken;

private:
    TFrmVSMobligatie *fForm;
};

// What the page asks outside itself; the program's default reads the
// office's commission entry for "VSMOBL" without creating one.
struct VSMobligatieServicesT
{
    // The Basis of the office's entry; nothing when the office has none.
    std::function<std::optional<QString>()> provisieBasis;
};

class VSMobligatiePageControllerT : public PlanePageControllerT<VSMobligatieViewPlaneT>
{
public:
    explicit VSMobligatiePageControllerT(VSMobligatieServicesT aServices = {});
    ~VSMobligatiePageControllerT() override;

    // Binds the page: errors cleared, the controls loaded from the account,
    // the account passed to the navigator.
    void SetData(BeleggingsrekeningDataT *aRekening, HypotheekBerekeningItemDataT *aBerekening,
                 HuidigeSituatieFieldT *aHuidigeSituatie);
    // aLaden: account to controls; else controls to account.
    void TransferData(bool aLaden);
    void StoreData();

    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;
    // The input checks, then the calculation.
    bool Validate() override;

    // "Bereken": the page check, which calculates when it passes.
    bool Bereken();
    bool Berekend() const { return fBerekend; }
    // The default issue costs: the office entry's Basis + 1, or 5 without
    // an entry.
    double StandaardEmissievergoeding() const;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    void BindView() override;

private:
    bool controleer();
    bool bereken();
    void vulTabel(const VSMobligatieCalculatorT *aCalculator);
    double kostenFactor();

    VSMobligatieServicesT fServices;
    BeleggingsrekeningDataT *fRekening = nullptr;
    HypotheekBerekeningItemDataT *fBerekening = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    bool fBerekend = false;
};
