#pragma once

#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/OpnameStortingProxy.h"
#include "calculation/engine/TermijnCalculationObject.h"

#include <memory>

// What a savings or investment account is made with.
struct BeleggenSparenParametersT
{
    TDateTime startDatum = 0.0;
    TDateTime eindDatum = kGeenDatum;
    QString naam;                 // the display name, also the items' text
    double eigenaarAandeel = 100; // the client's percentage
    double startwaarde = 0.0;     // the value from the start date on
    double einddoel = 0.0;        // the target or expected end value (Einddoel)
    TermijnSoortT termijn = TermijnSoortT::Maand;
    // The handle through which other objects reach the account; the factory
    // registers it for the account's model object. Made when none is given.
    std::shared_ptr<OpnameStortingProxyT> proxy;
    // Where the value goes when the account closes (a loan part it repays,
    // another account); none: it is paid out to the owner.
    std::shared_ptr<OpnameStortingProxyT> eindbestemming;
};

// Base of the savings and investment accounts of a run. It keeps the
// account's value, what other objects deposit and withdraw through its proxy,
// the mutations of the year and a share factor; product accounts derive from
// it and set the value from their own projection (setWaarde).
//
// The account exists from its start date to its end date. On the end date it
// closes (beforeStep): its value goes to the end destination, or is paid
// out, as a withdrawal of the year, and is 0 from then on; a closed account
// books no deposits or withdrawals.
//
// Each year in which the account existed it writes its value after the
// latest mutation, with the year's mutations, under 0 (assets) and 105
// (asset specification); when the factory marked it, also under 13 (name),
// 23 ("Inleg " + name: the deposits other objects made this year) and 80
// ("Vermogen " + name). Derived accounts add their own items and do not
// repeat these.
class BeleggenSparenCalculationObjectT : public TermijnCalculationObjectT,
                                         public OpnameStortingDoelT
{
public:
    explicit BeleggenSparenCalculationObjectT(BeleggenSparenParametersT aParameters);
    ~BeleggenSparenCalculationObjectT() override;

    double getEigenaarAandeel() const { return fEigenaarAandeel; }
    double getStartwaarde() const { return fStartwaarde; }
    double getEinddoel() const { return fEinddoel; }
    void setEinddoel(double aBedrag) { fEinddoel = aBedrag; }

    // The account's own value (its projection, set by derived accounts).
    double getWaarde() const { return fWaarde; }
    void setWaarde(double aWaarde) { fWaarde = aWaarde; }
    // The net of what other objects deposited and withdrew since the start.
    double getExterneMutaties() const { return fExterneMutaties; }
    // The value after the latest mutation: own value plus that net.
    double getWaardeNaMutatie() const { return fWaarde + fExterneMutaties; }
    // A withdrawal out of the account's own value, which from then on no
    // longer earns (the own money a home takes out of the savings); a
    // withdrawal of the year like those through the proxy. Answers the
    // amount booked.
    double onttrekUitWaarde(TDateTime aDatum, const QString &aTekst, double aBedrag);

    // 1.0 at creation; every indexation lowers it, and the values with it,
    // by its percentage (3 % takes 1.0 to 0.97, then to 0.9409).
    double getAandeelFactor() const { return fAandeelFactor; }

    // This year's deposits and withdrawals through the proxy (the closing
    // payout counts as a withdrawal), and their mutations.
    double getStortingenDitJaar() const { return fStortingenDitJaar; }
    double getOpnamesDitJaar() const { return fOpnamesDitJaar; }
    const MutatieLijstT &getMutaties() const { return fMutaties; }

    // The mark the factory sets on the accounts that write items 13, 23, 80.
    bool isGemarkeerd() const { return fGemarkeerd; }
    void setGemarkeerd(bool aGemarkeerd) { fGemarkeerd = aGemarkeerd; }

    const std::shared_ptr<OpnameStortingProxyT> &getProxy() const { return fProxy; }
    bool isBegonnen() const { return fBegonnen; }
    bool isGesloten() const { return fGesloten; }
    // What the account held when it closed.
    double getSluitbedrag() const { return fSluitbedrag; }

    // Deposit and withdrawal, also reachable through the proxy: booked only
    // while the account exists; a withdrawal takes at most the value after
    // the latest mutation.
    double stort(TDateTime aDatum, const QString &aTekst, double aBedrag) override;
    double onttrek(TDateTime aDatum, const QString &aTekst, double aBedrag) override;
    double getSaldo() const override;

    void start(TDateTime aDatum) override;
    TDateTime nextDate(TDateTime aNa) const override;
    void beforeStep(TDateTime aDatum) override;
    void onIndexatie(double aPercentage) override;
    void collectYear(CalculationYearResultsT &aJaar) override;
    void resetYear() override;

protected:
    // Closes the account now, before its end date, as its end date would.
    void sluitVoortijdig(TDateTime aDatum);

private:
    // Books a withdrawal of at most the balance out of aUit (the value that
    // earns, or the net of other objects' mutations).
    double boekOpname(const QString &aTekst, double aBedrag, double &aUit);
    bool isOpen() const { return fBegonnen && !fGesloten; }
    void begin();
    void sluit(TDateTime aDatum);

    double fEigenaarAandeel;
    double fStartwaarde;
    double fEinddoel;
    std::shared_ptr<OpnameStortingProxyT> fProxy;
    std::shared_ptr<OpnameStortingProxyT> fEindbestemming;

    double fWaarde = 0.0;
    double fExterneMutaties = 0.0;
    double fAandeelFactor = 1.0;
    double fStortingenDitJaar = 0.0;
    double fOpnamesDitJaar = 0.0;
    double fSluitbedrag = 0.0;
    MutatieLijstT fMutaties;
    bool fGemarkeerd = false;
    bool fBegonnen = false;
    bool fGesloten = false;
    bool fBestaatDitJaar = false;
};
