#pragma once

#include "insurers/nn/NNBase.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <memory>

class BlackboxRegistryT;
class QDomDocument;
class TKPRResultaat;

// The NN products on the universal calculation service. Each writes one
// request in NN's own element vocabulary (top-level elements without a common
// root, no declaration, no white space), sends it as the XMLInvoer of its
// request and reads one or two amounts from the answer. The writers and
// readers are pure functions of the inputs and the answer, so the texts can be
// checked on their own.
namespace nnws {

// The norm kinds of NNnormenEnumerationT: 0 "NN", 1 "BANKSPAREN"; any other
// value has no text.
QString normSoortTekst(int aSoort);

// yyyymmdd as the number year x 10000 + month x 100 + day (bank savings).
QString bankspaarDatum(TDateTime aDatum);
// yyyymmdd with two-digit month and day; "19000101" for a zero date (term
// life).
QString risicoDatum(TDateTime aDatum);
// The shortest text in the program's number settings, its first "," made a
// "."; with a "." at least three decimals ("3.500"; "4" stays).
QString NNRentePercentageTekst(double aRente);
// Three decimals with a point ("5.000").
QString percentageTekst(double aPercentage);
// The shortest text in the program's number settings, as it is.
QString bedragTekst(double aBedrag);
// Whole months of 30.4375 days between two moments (either order).
int maandenTussen(TDateTime aVan, TDateTime aTot);
// A value of an answer element: "." becomes the program's decimal separator
// before it is read; nothing when it does not convert.
std::optional<double> leesWaarde(const QString &aTekst);

// The request of a build-up, a payout and a term life.
QString opbouwVerzoek(const VerzekeringBlackboxT::InvoerT &in);
QString uitkeringVerzoek(const VerzekeringBlackboxT::InvoerT &in);
// aNu is the moment smoking stops are measured against.
QString risicoVerzoek(const VerzekeringBlackboxT::InvoerT &in, TDateTime aNu);

// The start date of a term life: the date when it is the first of a month,
// else the first of the next month.
TDateTime risicoIngang(TDateTime aDatum);
// "J" for a smoker (code 4, or 6 with the stop less than 12 months before aNu).
QString rokerCode(int aRookgedrag, TDateTime aStop, TDateTime aNu);

} // namespace nnws

// The limits NN publishes for its bank-savings products, fetched through the
// service once per module; the defaults stand until an answer replaces them.
class NNnormenBBT
{
public:
    // Fetches the norms of a kind; only 1 ("BANKSPAREN") sends a request.
    // GeladenSoort becomes the kind whether or not the request succeeded.
    void LaadNormen(int aSoort);
    // Takes the values of a norms answer that are there and readable.
    void leesAntwoord(const QDomDocument &anAntwoord);
    // The request of a kind: NN [ CAS_3325 = kind ].
    static QString verzoek(int aSoort);

    int GeladenSoort = 0;
    double EersteBedrag = 0;
    double RekenrenteMinimum = 0;
    double RekenrenteMaximum = 10.0;
    int OpbouwJarenMinimum = 0;
    int OpbouwJarenMaximum = 50;
    int UitkeringJarenMinimum = 1;
    int UitkeringJarenMaximum = 30;
    double Bedrag4298 = 1000.0;
    double Bedrag4299 = 10000000.0;
    double Bedrag4300 = 100.0;
    double Bedrag4301 = 10000000.0;
};

// What both bank-savings modules share: the norms they own and fetch once.
class NNbanksparenBaseBBT : public VerzekeringBlackboxT
{
public:
    using VerzekeringBlackboxT::VerzekeringBlackboxT;

    void Create() override;
    void InitUitgangsPositie() override;

    NNnormenBBT &Normen() { return *fNormen; }
    bool NormenGevraagd = false;

    // "De looptijd moet minimaal x jaar en mag maximaal y jaar zijn."
    static QString looptijdTekst(int aMinimum, int aMaximum);
    static QString kanNietTekst() { return QStringLiteral("Kan de berekening niet uitvoeren!"); }

protected:
    // Asks for the norms the first time.
    void haalNormen();
    // Sends a request; the answer's document, or 1 with the answer's message
    // in foutmelding (shown) when the call failed.
    std::optional<QDomDocument> stuur(const QString &aVerzoek, bool aFoutenTellen);

private:
    std::unique_ptr<NNnormenBBT> fNormen = std::make_unique<NNnormenBBT>();
};

// "NN banksparen Opbouw" ("NNBSO"): the end capital of a bank-savings
// annuity build-up.
class NNbanksparenOpbouwBBT : public NNbanksparenBaseBBT
{
public:
    using NNbanksparenBaseBBT::NNbanksparenBaseBBT;
    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
    int berekenLijfrenteEindkapitaal() override;
};

// "NN banksparen Uitkering" ("NNBSU"): the payment of a purchase sum, or the
// purchase sum of a payment.
class NNbanksparenUitkeringBBT : public NNbanksparenBaseBBT
{
public:
    using NNbanksparenBaseBBT::NNbanksparenBaseBBT;
    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
    int berekenLijfrenteKoopsom() override;
};

// "NN risicoverzekering" on the service ("NNRISWS"): the term-life premium
// of one or two insured persons.
class NNRisicoWSBBT : public NNbaseBBT
{
public:
    using NNbaseBBT::NNbaseBBT;
    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override;
    void Create() override;
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override;
    bool VerzekerdeBedragenGelijk(const QString &aNaam) const override;
    bool PercentagesGelijk(const QString &aNaam) const override;
    int berekenPremie() override;

    // The input checks of the table; the last failing one stays.
    void controleer() override;

protected:
    QStringList verzoekRegels() override { return {}; }
    int leesResultaten() override { return 0; }
};

void registreerNNWsModules(BlackboxRegistryT &aRegistry);
