#pragma once

#include "insurers/tielutrecht/TielUtrechtTekst.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <functional>
#include <memory>
#include <optional>

class RekenBibliotheekT;

// The base of De Goudse's product modules whose figures come from the
// insurer's calculation module "Bbmain32.dll" (TielUtrechtBibliotheek.h):
// the contract's inputs become a command of parenthesised elements, the
// module's one entry answers a tree of groups, and the base reads that into
// the outputs and year results. The members (TielUtrechtProducten.h) add
// their covers, funds and checks.
//
// The library is loaded on the first calculation or version request of an
// instance and a failed load is not retried. Every calculation rebuilds the
// command from the inputs and clears the outputs first.
class BBTielUtrechtBaseT : public VerzekeringBlackboxT
{
public:
    explicit BBTielUtrechtBaseT(ProductDb &aDb);
    ~BBTielUtrechtBaseT() override;

    static VerzekeringModuleInfoT klasseInfo();

    void Create() override;
    QString GetVersie() const override;

    int berekenKapitaal() override;
    int berekenPremie() override;
    int berekenPremieEenmalig() override;
    int berekenPremieenpremieEenmalig() override;
    int berekenPremieDepot() override;
    int berekenLijfrenteKoopsom() override;
    int berekenLijfrentePremie() override;

    // The yearly annuity a purchase sum buys ("JAARRENTE"); nothing when the
    // call failed (foutmelding set).
    std::optional<double> berekenLijfrenteBijKoopsom(double aKoopsom);

    // The checks of the single premium and of premium plus single premium:
    // the contract's target-capital rule unless a member adds its own.
    virtual int CheckBerekenPremieEenmalig() { return CheckDoelkapitaal(); }
    virtual int CheckBerekenPremieenpremieEenmalig() { return CheckDoelkapitaal(); }

    // ---- The command ----------------------------------------------------------
    // The standard command of the unit-linked members; 0 when built.
    virtual int bouwInvoer();
    virtual QString getQuoteNaam() const = 0;
    // 0 when the answer is usable.
    virtual int checkuitvoer() = 0;
    virtual void vulVerzekerden();
    virtual void vulDekking() = 0;
    virtual void vulFondsen() = 0;
    virtual void vulProductNaam() {}

    // ---- The answer ------------------------------------------------------------
    virtual void leesUitvoer();
    void leesKapitaal();
    void leesPremie();
    void leesKoopsom();
    void leesRendementen();
    void leesDepot();
    virtual void vulVerloop();
    void leesHoogLaagFactor();
    void leesLijfrenteKoopsom();
    // Word 1 of "JAARRENTE "; 0 when absent.
    double leesJaarrente() const;

    // ---- Calling the module ------------------------------------------------------
    // True when the entry is available; tried once per instance.
    bool laadRekenmodule();
    // One call with the current command; 0 on success, 1 with foutmelding.
    int roepRekenmoduleAan();
    // Check, call and read; 0 on success, 1 with foutmelding.
    int rekenEnLees();

    const QString &Invoertekst() const { return fInvoertekst; }
    void setInvoertekst(const QString &aTekst) { fInvoertekst = aTekst; }
    const QString &Uitvoertekst() const { return fUitvoertekst; }
    void setUitvoertekst(const QString &aTekst) { fUitvoertekst = aTekst; }

    static QString BibliotheekNaam() { return QStringLiteral("Bbmain32.dll"); }
    // The longest command the module takes: its buffer less the wrapping
    // parentheses and the line end.
    static constexpr int kMaxCommando = 4092;
    static QString TeLangTekst();

protected:
    // Appends an element and a line end.
    void regel(const QString &anElement);
    const tielutrecht::CommandoFormaatT &formaat() const { return fFormaat; }
    // A new command: "(NAME " + quote name + ")".
    void beginCommando(const QString &aNaam);
    void vulPeriode();
    void vulTermijn();
    void vulKapitaal();
    void vulPremie();
    void vulKoopsom();
    void vulHoogLaagFactor();
    // The return of a fund written to the module: the chosen return, at most
    // the fund's historical return plus its management costs.
    double fondsRendement(const BlackBoxFondsT &aFonds) const;
    // The year results of the "VERLOOP " lines.
    void leesVerloopRegels();
    // The annuity command with its given amount element.
    void bouwLijfrente(const QString &aBedragElement);

private:
    // One call of the entry with the three answer buffers.
    struct BBMainAntwoordT
    {
        int resultaat = 0;
        QString uitvoer, indicatie, melding;
    };
    BBMainAntwoordT roepBBMain(const QString &aCommando);
    void leesFondsen(const QString &aScenarioGroep, int aScenario);
    int kapitaalOfPremie(int aCheck, const std::function<void()> &aElementen);
    QString NietGevondenTekst() const;

    tielutrecht::CommandoFormaatT fFormaat;
    QString fInvoertekst;
    QString fUitvoertekst;
    QString fFoutIndicatie;
    QString fBibliotheekMap;
    std::unique_ptr<RekenBibliotheekT> fBibliotheek;
};
