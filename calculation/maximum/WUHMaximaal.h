#pragma once

#include "calculation/maximum/MaximaalComponent.h"

#include <QString>
#include <cstdint>

// The exchange with Westland Utrecht's maximum-mortgage component "WUCS.dll".
// Amounts are euros (sent as whole euros, truncated), incomes and charges per
// year.

// What the component is asked, in the order of its record.
struct WUHInvoerT
{
    double Rente = 0; // test rate in percent; setRente raises a rate below 1 to 1
    double InkomenAanvrager = 0;
    bool AanvragerIsMan = false;
    std::int32_t LeeftijdAanvrager = 0;
    double LastenAftrekAanvrager = 0; // alimony paid
    double LastenOverigAanvrager = 0;
    bool MetPartner = false;
    double InkomenPartner = 0;
    bool PartnerIsMan = false;
    std::int32_t LeeftijdPartner = 0;
    double LastenAftrekPartner = 0;
    double LastenOverigPartner = 0;
    double Executiewaarde = 0;           // sent only when above 0
    std::int32_t SoortTransactie = 0;    // above 2: no purchase
    double BestaandeHypotheek = 0;       // sent only without purchase
    double BestaandeHypotheekConsumptief = 0;
    double Verbouwingsdeel = 0;          // sent only when above 0
    double EigenMiddelen = 0;
    double ConsumptiefDeel = 0;          // box 3 of the new mortgage; sent only when above 0
    double EigenMiddelenAfkoop = 0;

    void setRente(double aRente);
};

// What the component answered.
struct MaximaalComponentAntwoordT
{
    std::int32_t RetCode = -1;
    double MaxHypotheek = 0;
};

// The request text "wuh_in.xml".
QString MaakWUHInvoer(const WUHInvoerT &anInvoer);
// RetCode and BdrMaxHyp ("," and "." both read as the decimal mark; an
// unreadable amount is 0). An answer whose RetCode is absent or no whole
// number is unreadable: -1 and a maximum of 0.
MaximaalComponentAntwoordT LeesWUHAntwoord(const QString &anAntwoord);
// The text of a result code ("Onbekende foutmelding" for a code not in the table).
QString WUHMelding(std::int32_t aRetCode);

// The component with its record: create (loads the component), fill the
// record, Bereken, read the answer.
class TWUHmaximaal : public TWUHclass, public WUHInvoerT
{
public:
    double MaxHypotheek = 0;
    std::int32_t RetCode = 0;
    QString Melding;

    // Builds the request, calls the component and reads its answer. Without
    // a loaded component RetCode is -1 with the load text. With exchange
    // logging on the request and the answer go to "wuh_in.xml" and
    // "wuh_uit.xml" in the user's log folder.
    void Bereken();
};

// The text between the first <aNaam> and its end tag; none when absent.
std::optional<QString> MaximaalElementTekst(const QString &aTekst, const QString &aNaam);
// The result code of an answer; none when the element is absent or holds
// no whole number.
std::optional<std::int32_t> MaximaalLeesRetCode(const QString &anAntwoord);
// The same with -1 for an unreadable code.
std::int32_t MaximaalRetCode(const QString &anAntwoord);
// An amount of an answer: "," and "." are both the decimal mark; 0 when
// absent or unreadable.
double MaximaalBedrag(const QString &anAntwoord, const QString &aNaam);
// A whole number as the components read it: the amount truncated.
QString MaximaalHeel(double aWaarde);
