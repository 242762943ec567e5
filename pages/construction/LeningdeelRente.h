#pragma once

// The interest rate of a loan part: the lender's table rate corrected by the
// chain of lender and product adjustments (PasRenteAan), the guaranteed
// rate of an insurance period, and the rate list of page C.2 with the
// periods its combo offers (BouwRentelijst). Everything here reads the
// product database through LeningdeelProductenT and the calculation's
// product features and amounts; the page only shows the result.

#include "products/records/BlackboxRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class HypotheekBerekeningItemDataT;
class LeningdeelProductenT;
struct INGRentelijstT;
struct NHGGrenzenT;

// The loan part and page values the rules read besides the calculation.
struct RenteContextT
{
    int maatschappij = 0;
    QString product;
    // An ING lender while the ING rate service is in use: its rates are
    // final.
    bool ingService = false;
    bool nhg = false;
    double percEW = 0;
    double percMW = 0;
    // Box 1 plus box 3 of the loan part.
    double leningdeelBedrag = 0;
    // "Op dit leningdeel is afwijkende provisiekeuze van toepassing" and the
    // two rate-exchange discounts of the page (loan term and first period).
    bool provisieKeuze = false;
    double renteInruilLooptijd = 0;
    double renteInruilRVP = 0;
};

bool IsINGGeldverstrekker(int aMaatschappij);
bool IsNNGeldverstrekker(int aMaatschappij);
// Product code starting with "SNSPB_" or equal to "SNSPEIH" (upper-cased).
bool IsSNSPersoneelsProduct(const QString &aProduct);

// The lender and product adjustments of a rate (percent) for a period (none
// when there is no period).
double PasRenteAan(LeningdeelProductenT &aProducten, HypotheekBerekeningItemDataT &aBerekening,
                   const RenteContextT &aContext, const std::optional<BlackboxRVPT> &aPeriode, double aRente);

// A sheet's NHG rows hold a loan NHG can guarantee: at most the loan limit
// on the market value (aPercMW and the limit both as shares of
// aMarktwaarde), raised only by anEnergieBesteed, the money spent on
// energy-saving measures, up to the year's cap. Above it the calculation's
// NHG is not possible and no NHG rate holds for the part; the message says
// the share the loan has, the share allowed and what the adviser can do.
// Empty within the limit, and without a share (aPercMW 0: no value known);
// without aMarktwaarde no energy money is weighed.
QString NHGRenteBovenWaarde(double aPercMW, double aMarktwaarde, double anEnergieBesteed, const NHGGrenzenT &aGrenzen);
// The loan-to-value NHG's share is weighed against: the rate band's (the
// whole loan against the market value) less a financed residual debt, which
// NHG takes on top of its share.
double NHGLtv(const HypotheekBerekeningItemDataT &aBerekening, double aPercMW);

// The guaranteed rate of an insurance period, by the period's length.
double GetRentegarantieRente(LeningdeelProductenT &aProducten, const QString &aProduct, const QString &aNaam);

// The staff rates: two thirds cut down to a quarter percent (lenders 377 to
// 379), and a discount of 30 percent (or that share of it for part-time
// work) cut down to a tenth (lenders 374 to 376). Without a ticked staff box
// the rate is returned unchanged.
double PersoneelsrenteTweeDerde(double aRente, bool aClient, bool aPartner, bool aRekenMetKorting);
double PersoneelsrenteKorting(double aRente, bool aClient, bool aPartner, double aDeeltijdClient,
                              double aDeeltijdPartner);

// What the rate list needs beyond the context.
struct RentelijstInvoerT
{
    RenteContextT context;
    int soortScenario = 0;
    // The period chosen in the combo.
    QString gekozenPeriode;
    // An SNS staff product with the staff conditions ticked.
    bool snsPersoneel = false;
    // The staff discount lenders with calculate-with-discount set, and the
    // staff boxes.
    bool personeelTweeDerde = false;
    bool personeelKorting = false;
    bool personeelClient = false;
    bool personeelPartner = false;
    double deeltijdClient = 0;
    double deeltijdPartner = 0;
    // The service's rate list (ING with the service in use and answering),
    // else none. Its rates are listed as the service gives them.
    const INGRentelijstT *ing = nullptr;
    // For the administration-costs line.
    double hypotheekTotaal = 0;
    double bedragBox3 = 0;
};

struct RentelijstRijT
{
    QString naam;
    // The rate as shown: "4.2%", or with "(renteplafond ..%)" for form 5.
    QString tekst;
    double rente = 0;
};

struct RentelijstT
{
    QList<RentelijstRijT> rijen;
    // The period names the combo offers, in the list's order.
    QStringList namen;
    // "\r\nInclusief:\r\n" + the surcharge text, when there is a surcharge.
    QString inclusief;
    // The red remarks below the rows; empty when there are none.
    QString lijstTekst;
    // The service answered with an error: the list stops there.
    QString ingFout;
};

// Builds the rate list. Writes the exchange-discount lines into the
// calculation's RenteOpslagTekst (the only change to the model).
RentelijstT BouwRentelijst(LeningdeelProductenT &aProducten, HypotheekBerekeningItemDataT &aBerekening,
                           const RentelijstInvoerT &anInvoer);

// Numbers as the list writes them: two decimals with the decimal comma,
// more only where the rate has them ("3,95", "4,125").
QString RenteGetal(double aWaarde);
