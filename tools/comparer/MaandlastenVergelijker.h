#pragma once

// Tool window S.14 "Maandlasten vergelijker": the gross and net monthly
// cost of up to three constructions of one loan, each an annuity part and a
// linear part with a rate for the fixed period and one after it, the
// interest deducted at a chosen tax rate. "Berekenen" checks the inputs,
// runs the constructions (construction 2 may search its own split) and shows
// the results window. The arithmetic is VergelijkerRegels' and the engine's;
// BerekenMaandlasten is the entry for callers without the window.

#include "calculation/engine/MaandlastenReeks.h"
#include "tools/calculators/KostenToolVenster.h"
#include "tools/comparer/VergelijkerRegels.h"

#include <functional>

class EuroControlT;
class QCheckBox;
class QComboBox;
class QPushButton;
class TNumericEdit;

class TfrmMaandlastenVergelijker : public KostenToolVensterT
{
    Q_OBJECT
public:
    // Hands a written printout to the desktop; false when it could not.
    using OpenerT = std::function<bool(const QString &aBestand)>;

    explicit TfrmMaandlastenVergelijker(OpenerT anOpener = {}, QWidget *aParent = nullptr);

    // One mix month by month: term and fixed period in months, the tax rate
    // in percent (capped at the year's maximum deduction rate), the annuity
    // part with monthly rates and the linear part with yearly rates, rates
    // as fractions. aRijen receives one row per month.
    static void BerekenMaandlasten(int aLooptijd, int aRentevastePeriode, double aBelasting, double anAnnuiteitBedrag,
                                   double anAnnuiteitMaandRente, double anAnnuiteitMaandRenteNa, double aLineairBedrag,
                                   double aLineairRente, double aLineairRenteNa, MaandlastenReeksT &aRijen);

    // Construction n (1..3) from the window into aRijen; with the automatic
    // split construction 2's found share goes into edtAnn2.
    void BerekenConstructie(int n, MaandlastenReeksT &aRijen);
    // "Berekenen": the checks with their messages, the runs and the results
    // window, shown modally.
    void Bereken();

    // The window's inputs as the rules read them.
    VergelijkingInvoerT Invoer() const;
    // The annuity amount remembered per construction by its last run.
    double AnnuiteitBedrag(int n) const { return fAnnuiteit.at(std::size_t(n - 1)); }

    void Activeer() override;

    EuroControlT *edtHoofdsom = nullptr;
    TNumericEdit *edtLooptijd = nullptr;
    QComboBox *cmbSchaal = nullptr;
    TNumericEdit *edtRen1 = nullptr, *edtRen2 = nullptr, *edtRen3 = nullptr;
    TNumericEdit *edtRVP1 = nullptr, *edtRVP2 = nullptr, *edtRVP3 = nullptr;
    TNumericEdit *edtRenNa1 = nullptr, *edtRenNa2 = nullptr, *edtRenNa3 = nullptr;
    TNumericEdit *edtAnn1 = nullptr, *edtAnn2 = nullptr, *edtAnn3 = nullptr;
    TNumericEdit *edtLin1 = nullptr, *edtLin2 = nullptr, *edtLin3 = nullptr;
    QCheckBox *chkRentesGelijk = nullptr;
    QCheckBox *chkAuto = nullptr;
    QPushButton *cxButton1 = nullptr; // "Berekenen"
    QPushButton *Button1 = nullptr;   // "?"

    void chkRentesGelijkClick();
    void chkAutoClick();
    void edtRen1Exit();
    void edtRenNa1Exit();
    void Button1Click();

private:
    struct KolomT
    {
        TNumericEdit *ren, *rvp, *renNa, *ann, *lin;
    };
    KolomT kolom(int n) const; // 1..3
    // An after-rate follows its rate while it is 0, and without equal rates
    // also while it still shows the rate's previous value (so typing "4,5"
    // digit by digit ends at 4,5, not at the 4 of the first digit).
    void volgRente(TNumericEdit *aBron, TNumericEdit *aVolger, double &aVorige);
    void annuiteitGewijzigd(int n);
    void annuiteitBevestigd(int n);
    QStringList belastingTeksten() const;

    std::vector<BelastingKeuzeT> fBelastingen;
    double fMaxAftrek = 100.0;
    std::array<double, kVergelijkerConstructies> fAnnuiteit{};
    double fVorigeRen2 = 0.0;
    double fVorigeRen3 = 0.0;
    OpenerT fOpener;
};
