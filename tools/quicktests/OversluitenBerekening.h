#pragma once

// The refinancing quick test as functions of the dialog's values: the
// checks, the penalty-interest refund, the figures over the new fixed-rate
// period and the result page. The dialog TfrmOversluitenTool reads its
// controls into OversluitenInvoerT and calls these; nothing here touches a
// window, so each figure can be checked on its own.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class InstellingenObjectT;

struct OversluitenInvoerT
{
    double hypotheeksom = 0;
    double huidigeRente = 0;  // percent
    double box3 = 0;          // part of the mortgage in box 3
    double woz = 0;
    std::optional<double> inkomenClient; // nullopt: not entered
    bool aowClient = false;
    double inkomenPartner = 0;
    bool aowPartner = false;
    int nieuweRVP = 0;        // months
    double nieuweRente = 0;   // percent
    double oversluitkosten = 0;
    bool boeteOpgegeven = true;         // false: computed from the remaining period
    std::optional<double> boeterente;   // the penalty (given or computed)
    int resterendeRVP = 0;              // "berekenen" mode
    double boetevrijBedrag = 0;
    double boeterenteRente = 0;         // percent
    double spaarrente = 0;              // percent
    double eigenGeld = 0;               // own money brought in (E)
    bool bankspaar = false;
    double bankspaarKapitaal = 0;
    double bankspaarInleg = 0;          // current monthly deposit
    double bankspaarSaldo = 0;
    int bankspaarDuur = 0;              // months
    double nieuweBankspaarInleg = 0;    // found by BerekenBankSpaar
    bool spaar = false;
    double spaarpremieHuidig = 0;
    double spaarpremieToekomst = 0;

    double boete() const { return boeterente.value_or(0); }
};

// The first failing check's text; empty when everything needed is there.
QString ValideerOversluiten(const OversluitenInvoerT &anInvoer);
inline const QString kOversluitenOnvolledig = QStringLiteral("Niet alle benodigde gegevens zijn ingevoerd.");

// The refund of a deductible amount D for a household (the higher and the
// lower income with their state-pension flags): the engine's box-1 rule with
// no rate above the maximum deduction rate. 0 for D below 0.
double CalculateBelastingTeruggave(const InstellingenObjectT &aCijfers, bool anAOWHoog, bool anAOWLaag,
                                   double aLaag, double aHoog, double anAftrek);

// The penalty interest over the remaining fixed-rate period (rates in percent).
double CalculateBoeterente(int aResterendeMaanden, double aBoeteRente, double aHuidigeRente,
                           double aBoetevrijBedrag, double aHypotheeksom);

// The monthly deposit that still reaches the bank-savings target from its
// current value over the remaining months at the new rate (percent), by the
// bank-savings module with its term limits off; nullopt with the module's
// message when it finds none.
std::optional<double> BerekenBankSpaar(const OversluitenInvoerT &anInvoer, QString *aFout = nullptr);

struct OversluitenUitkomstT
{
    double L = 0;     // the new loan
    double X = 0;     // its box-3 part
    double Gnow = 0, Gnew = 0; // gross yearly interest now and after
    double F = 0;     // notional rental value
    double Nnow = 0, Nnew = 0; // net yearly interest
    double R = 0;     // the extra refund of the first year from the costs
    double M = 0;     // savings interest missed on the own money
    double I = 0;     // interest on the refund
    double S = 0;     // savings total over the new period
    double C = 0;     // costs total over the new period
    double nettoBesparing() const { return S - C; }
};

// The figures of a (valid) input; the refund rule is the household's.
OversluitenUitkomstT CalculateIt(const InstellingenObjectT &aCijfers, const OversluitenInvoerT &anInvoer);

// The result page, line by line (each written with a line end).
QStringList SchrijfOversluitenPagina(const OversluitenInvoerT &anInvoer, const OversluitenUitkomstT &aUitkomst);

// The page's four writers.
void SchrijfKop(QStringList &aPagina, const QString &aTitel, const QString &aKolom1, const QString &aKolom2);
void SchrijfEinde(QStringList &aPagina);
void SchrijfTekstRegel(QStringList &aPagina, const QString &aLabel, const QString &aTekst1, const QString &aTekst2);
struct BedragKolomT
{
    double bedrag = 0;
    bool leeg = false;     // "&nbsp" instead of the amount
    bool streepBoven = false;
};
void SchrijfBedragRegel(QStringList &aPagina, const QString &aLabel, BedragKolomT aA, BedragKolomT aB);
