#pragma once

// The answers of EDR Works and what they are read into. Every answer is a
// small XML document with the root element Antwoord; element names match
// exactly and each is looked up among the children of its parent.
//
// Reading is lenient about content and strict about form: a missing or
// empty value element leaves its field at its start value, a number that
// cannot be read (a decimal comma, a word) gives 0, but a text that is no
// XML at all raises EDRAntwoordFoutT, so a garbled answer never passes for
// a refusal.

#include "core/base/Exceptions.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

// An answer text the XML parser refused; the message carries the parser's
// reason and position.
class EDRAntwoordFoutT : public ETarvoError
{
public:
    using ETarvoError::ETarvoError;
};

struct EDRResultPreCheckT
{
    bool Geaccepteerd = false;
};

struct EDRResultRenteT
{
    int Termijn = 0;
    double Bedrag = 0.0;
    // What the term amount lies above this rate's amount; never negative.
    double Verschil = 0.0;
};

// One term option of a credit check.
struct EDRResultTermijnT
{
    bool Mogelijk = false;
    int Aantal = 0;
    double TermijnBedrag = 0.0;
    double MaximaalBedrag = 0.0;
    double MaximaalTermijnBedrag = 0.0;
    // What may be borrowed on top of the credit: the maximum, capped at
    // 5000, less the credit; never negative.
    double AdditioneelBedrag = 0.0;
    double FactorloonPercentage = 0.0;
    double FactorloonMinBedrag = 0.0;
    std::vector<EDRResultRenteT> Rentes;
};

struct EDRResultCreditCheckT
{
    // In answer order.
    std::vector<EDRResultTermijnT> Termijnen;
};

struct EDRResultCreateInvoiceT
{
    bool Aangemaakt = false;
    QString Reden;
    // The workflow id of a credit, the id of an invoice.
    int ID = 0;
    // The payment link.
    QString IDeal;
};

struct EDRResultCKContractT
{
    // The full path of the saved credit agreement.
    QString Bestandsnaam;
};

// The upper bound of the additional amount, whatever maximum the firm gives.
inline constexpr double kEDRMaximaalAdditioneel = 5000.0;

// The readers. An empty text gives the empty result; a text without a
// top-level Antwoord gives the empty result; a malformed text raises
// EDRAntwoordFoutT.
EDRResultPreCheckT LeesEDRPreCheck(const QString &anAntwoord);
EDRResultCreateInvoiceT LeesEDRInvoice(const QString &anAntwoord);
// Whether an answer text holds the firm's Antwoord at all (an empty or
// foreign answer is read as defaults and shows nothing).
bool EDRHeeftAntwoord(const QString &anAntwoord);
// aKrediet is the credit the options are measured against (the financed fee
// less the separate advice invoice, not rounded).
EDRResultCreditCheckT LeesEDRCreditCheck(const QString &anAntwoord, double aKrediet);

// A boolean of an answer: "true" and "false" in any case, or a number (0
// false, anything else true); any other text is false.
bool EDRJaNee(const QString &aTekst);
