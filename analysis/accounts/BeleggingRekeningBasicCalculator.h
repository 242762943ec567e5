#pragma once

#include <QString>

#include <array>
#include <functional>

class BeleggingsrekeningDataT;

// Projects an investment account month by month over its duration and, by
// the starting situation the adviser chose, computes the end capital or
// solves the initial or the periodic deposit that reaches the target
// (Einddoel). The page and the year-by-year run share it. It works on the
// account without owning it, writes the solved deposits and the end capital
// back into it, and reports failure as a text (getMessage), never by
// raising.
class BeleggingRekeningBasicCalculatorT
{
public:
    // Years 0 (the start) to 99.
    using JaarTabelT = std::array<double, 100>;

    // The account's duration is capped at 99 years in the account itself.
    explicit BeleggingRekeningBasicCalculatorT(BeleggingsrekeningDataT &aRekening);
    virtual ~BeleggingRekeningBasicCalculatorT() = default;

    // Yearly-effective return, exit costs on withdrawals, minimum entry and
    // exit cost (euros), periodic deposits at the end of the period.
    // Defaults: yes, yes, 0, 0, no.
    void setOptions(bool anEffectiefJaarrendement, bool aVerkoopkostenOpOnttrekking,
                    double aMinimaleAankoopkosten, double aMinimaleVerkoopkosten,
                    bool aStortingAchteraf);

    // The calculation of a starting situation (16-20, 27, 28; others do
    // nothing); afterwards the tables, message, end capital and deposits are
    // set and the deposit amounts written back into the account.
    void bereken(int anUitgangsSituatie);

    const JaarTabelT &getKapitaal() const { return fKapitaal; }
    const JaarTabelT &getNettoWaarde() const { return fNettoWaarde; }
    const JaarTabelT &getOnttrekkingen() const { return fOnttrekkingen; }
    const JaarTabelT &getStortingen() const { return fStortingen; }
    const QString &getMessage() const { return fMessage; }
    double getEndCapital() const { return fEndCapital; }
    double getPeriodiekeStorting() const { return fPeriodiekeStortingUit; }
    double getEersteStorting() const { return fEersteStortingUit; }

    // The cost operations, overridable by provider calculators.
    virtual double netOfEntryCosts(double aBedrag) const;
    virtual double netOfExitCosts(double aBedrag) const;
    virtual double netOfAnnualCosts(double aBedrag) const;
    virtual double exitCosts(bool aVragen, double aBedrag) const;

    // What the Allianz Plus module ("AZPHBEL", "AZPHBEW") is asked and
    // answers; the program's default runs the module itself.
    struct AllianzVraagT
    {
        double jaarlijkseKosten = 0; // fraction
        double rendement = 0;        // fraction
        int termijn = 1;
        double doelKapitaal = 0;
        double storting = 0; // initial deposit plus brought-in amount
        double datum = 0;
        int looptijdMaanden = 0;
    };
    struct AllianzAntwoordT
    {
        QString fout; // empty on success
        double periodiekeStorting = 0;
        JaarTabelT kapitaal{};
    };
    using AllianzRekenaarT = std::function<AllianzAntwoordT(const AllianzVraagT &)>;
    static void setAllianzRekenaar(AllianzRekenaarT aRekenaar);

    // The projection itself (public for the tests and provider pages).
    void simulate(double anEersteStorting, double aPeriodiekeStorting);

private:
    void loadDeposits();
    void storeDeposits();
    void computeEndCapital();
    void solveInitialDeposit();
    void solvePeriodicDeposit();
    bool solveAllianz();
    // Bisects the deposit in [0, aBoven] until the simulated capital of the
    // last year is within 0.01 % of the target or the interval is under two
    // cents; false when the target lies beyond the upper bound.
    bool bisect(const std::function<void(double)> &aSimuleer, double aBoven, double aDoel,
                double &aGevonden);
    int laatsteJaar() const;
    void wisTabellen();

    BeleggingsrekeningDataT &fRekening;
    double fEersteStorting = 0;
    double fIngebracht = 0;
    double fPeriodiekeStorting = 0;
    double fOnttrekking = 0;
    int fStortingTermijn = 1;
    int fOnttrekkingTermijn = 0;

    bool fEffectiefJaarrendement = true;
    bool fVerkoopkostenOpOnttrekking = true;
    double fMinimaleAankoopkosten = 0;
    double fMinimaleVerkoopkosten = 0;
    bool fStortingAchteraf = false;

    JaarTabelT fKapitaal{};
    JaarTabelT fNettoWaarde{};
    JaarTabelT fOnttrekkingen{};
    JaarTabelT fStortingen{};
    QString fMessage;
    double fEndCapital = 0;
    double fPeriodiekeStortingUit = 0;
    double fEersteStortingUit = 0;
};
