#pragma once

#include "insurers/generic/BankSpaarBase.h"
#include "insurers/nn/NNBase.h"

#include <functional>

class BlackboxRegistryT;

// The NN savings mortgages computed by NN's own programs (kind 2): a savings
// account at the chosen return with a level term-life cover of the loan, one
// program per product. NNoshBBT ("NN Optimaal Spaarhypotheek",
// "L76HB680.exe") is the plain form; NNvshBBT ("NN Verzekerde
// Spaarhypotheek", "L76HB170.exe") adds an initial deposit (starting position
// 8), a high-low premium pair and a premium deposit.
//
// The request is the family's numbered items (see NNbaseBBT); the answer
// gives the premium (44), the capital at each year-end (113[y]) and for the
// high-low pair and deposit 108 and 117[1].
class NNoshBBT : public NNbaseBBT
{
public:
    using NNbaseBBT::NNbaseBBT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
    void Create() override;
    void InitUitgangsPositie() override;
    QString RekenkernNaam() const override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool DekkingsMethodenGelijk(const QString &aNaam) const override;
    bool VerzekerdeBedragenGelijk(const QString &aNaam) const override;

    // The minimum premium of a premium term; empty when aPremie meets it.
    static QString minimumPremieTekst(int aTermijn, double aPremie);

protected:
    void controleer() override;
    QStringList verzoekRegels() override;
    int leesResultaten() override;

    // What the savings products differ in.
    virtual QString productRegel() const;   // item 1
    virtual double rekenRente() const;      // item 98
    virtual QStringList soortRegels() const; // item 73 and what goes with it
    virtual QString tariefCode(bool aTwee) const; // item 551
    virtual QStringList wisselRegels() const; // the high-low lines (none)
    virtual void leesProductUitvoer();
};

class NNvshBBT : public NNoshBBT
{
public:
    using NNoshBBT::NNoshBBT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
    void Create() override;
    void InitUitgangsPositie() override;
    QString RekenkernNaam() const override;

    // The same calculation as berekenPremie.
    int berekenPremieenpremieWissel() override;
    // Only with a premium deposit offered and asked for.
    int berekenPremieDepot() override;

    static QString geenDepotTekst();

protected:
    QString productRegel() const override;
    double rekenRente() const override;
    QStringList soortRegels() const override;
    QString tariefCode(bool aTwee) const override;
    QStringList wisselRegels() const override;
    void leesProductUitvoer() override;

private:
    bool hoogLaag() const;
};

// "Nationale Nederlanden BankSpaar Plus rekening" ("NNSEWP"): the bank-savings
// account of the program's own base, with a bonus on the target capital that
// grows with the term: the account saves for the target less the bonus, and
// the bonus is added to the capital at the end.
class BankSpaarPlusNNBBT : public BankSpaarBaseBBT
{
public:
    explicit BankSpaarPlusNNBBT(ProductDb &aDb);

    static VerzekeringModuleInfoT klasseInfo();
    void Create() override;

    int berekenPremie() override;
    int berekenPremieenpremieWissel() override;

    // The bonus percentage for a term in months (0, 2.5, 5, 7.5 or 10).
    static double bonusPercentage(int aMaanden);

private:
    // Runs a calculation of the base on the target less the bonus.
    int metBonus(const std::function<int()> &aBereken);
};

void registreerNNSpaarModules(BlackboxRegistryT &aRegistry);
