#pragma once

// The client of ING's rate price tool, as the loan-part page and the
// bridging-loan page use it. Start-up installs the client over the rate
// tool's relay with INGrenteWS::installeer when the relay is configured
// (InstalleerINGRenteTool); until one is installed the service counts as not
// in use and ING loan parts take the rates of the product database, as they
// do when the adviser gave up on the service.
//
// Whether the service may be used is the program's one INGRenteToolActief
// (calculation/maximum/INGRenteService.h), shared with the maximum test: on
// at start, off until the program starts again once a request failed and
// the adviser answered "Nee" to the retry question
// (INGrenteWS::verbindingMislukt).

#include <QList>
#include <QString>

#include <functional>
#include <memory>

// One period of the service's rate list.
struct INGRentePeriodeT
{
    QString naam;
    int maanden = 0;
    int soort = 0;
    double rente = 0;
    double standaardRente = 0;
    double loyaliteitsAanpassing = 0;
    double actieveBetaalrekening = 0;
    double dagrenteOpslag = 0;
    double variabelDeel = 0;
    double ltvOpslag = 0;
};

// The answer to a rate-list request: an error text, or the periods in the
// service's order.
struct INGRentelijstT
{
    QString fout;
    QList<INGRentePeriodeT> perioden;
};

// The tool's answer on the future rate of a current loan part: the rate,
// the adjustment for the loyalty bonus (percentage points, 0 for none) and a
// text of the tool to show instead (empty when it has none).
struct INGRenteInfoT
{
    double rente = 0;
    double aanpassing = 0;
    QString melding;
};

// What a client is created with: the loan part and the construction it
// lies in.
struct INGRenteAanvraagT
{
    int productSoort = 0;
    bool restschuld = false;
    bool nietKenmerk75 = false;
    bool kenmerk41 = false;
    bool nhg = false;
    bool kenmerk76 = false;
    double marktwaarde = 0;
    double hypotheekTotaal = 0;
    double leningdeelBedrag = 0;
    // The lender's name in the product database, for the adviser's
    // messages; empty for the tool's lender as INGrenteWS::lenerNaam finds it.
    QString lener;
};

class INGrenteWS
{
public:
    virtual ~INGrenteWS() = default;

    // Starts a new request for the construction.
    virtual void StartVerzoek(double aLoyaliteitsbonus) = 0;
    // Adds one earlier loan part to the request.
    virtual void VoegLeningdeelToe(int aProductSoort, int aRVPMaanden, double aBedrag, double aLoyaliteitsbonus,
                                   bool aKorterDan13Maanden, int aWaarde1, int aWaarde2, int aWaarde3) = 0;
    // Adds the LBSR discount to the request, once.
    virtual void VoegLBSRKortingToe() = 0;
    virtual INGRentelijstT GetRentelijst(double aLoyaliteitsbonus) = 0;
    // Adds the loyalty discount to the request of a current loan part.
    virtual void VoegLoyaliteitskortingToe() = 0;
    // The future rate of a current loan part for a fixed period of aMaanden
    // months, from the average rate the lender gave and the loyalty bonus.
    virtual INGRenteInfoT GetRenteInfo(int aMaanden, double aMiddelrente, double aLoyaliteitsbonus) = 0;
    // The rate of a bridging loan, in percent.
    virtual double GetOverbruggingsRente() = 0;

    using FabriekT = std::function<std::unique_ptr<INGrenteWS>(const INGRenteAanvraagT &)>;

    // The outside services install their client here; an empty factory
    // removes it.
    static void installeer(FabriekT aFabriek);
    // A new client, or none while no client is installed.
    static std::unique_ptr<INGrenteWS> Create(const INGRenteAanvraagT &anAanvraag);

    // The service may be used: a client is installed and the flag is on.
    static bool inGebruik();
    static void zetInGebruik(bool aAan);

    // A request could not reach the service: asks the adviser whether to
    // keep trying (VraagOpnieuw of aLener, the tool's lender when empty).
    // "Nee" turns the service off until the program starts again. True to
    // try again.
    static bool verbindingMislukt(const QString &aLener = QString());
    // The question, naming the lender and where the tool's server is set.
    static QString VraagOpnieuw(const QString &aLener);
    // How every form of the question begins.
    static const QString kVraagOpnieuwBegin;
    // Where the office settings keep the tool's key and server, as the
    // settings window names it: "Instellingen → Kantoor, tabblad …".
    static const QString kInstellingenPlek;
    // The name of the tool's lender in the product database (the first of
    // the lenders the tool serves that it holds); "de geldverstrekker"
    // without one.
    static QString lenerNaam();
    // What a request reports once the service is off.
    static const QString kGeenVerbinding;
};
