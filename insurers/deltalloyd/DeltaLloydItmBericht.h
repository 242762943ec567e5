#pragma once

#include "products/contract/VerzekeringBlackbox.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The itm-message of Delta Lloyd's calculation box: the request the module
// writes and the answer lines it reads. Pure text work, without the box.

enum class DeltaLloydSoortT { CombiPlus, FinancieelVrijheidsPlan, Risico };

// Everything a request carries besides the module's inputs.
struct ItmVerzoekT
{
    DeltaLloydSoortT soort = DeltaLloydSoortT::FinancieelVrijheidsPlan;
    // The documents run ("PRINTBOX") instead of a calculation ("BRP").
    bool documenten = false;
    // Documents run: the moment in its id and the folder the documents go
    // to (with a trailing separator).
    QString moment;
    QString printMap;
    QString offerteId;
    QString kantoorNaam;
    QString gebruikerNaam;
    // The funds with a participation above 0: identifier and participation.
    struct FondsT
    {
        QString id;
        double deelname = 0;
    };
    std::vector<FondsT> fondsen;
};

// One "<parameter ...>" line: type "char", "num" or "date" (a date gets the
// format "YYYYMMDD"); the value is written with every XML special character
// escaped.
QString ItmParameter(const QString &aNaam, const QString &aType, const QString &aWaarde);

// The request lines, in order.
QStringList ItmVerzoekRegels(const VerzekeringBlackboxT::InvoerT &anInvoer, const ItmVerzoekT &aVerzoek);

// The documents run's moment: today as "YYYY-MM-DD", three blanks, the short
// time, four blanks, with ":" and "/" made "-".
QString ItmMoment(TDateTime aNu);

// What the module reads of an answer.
struct ItmAntwoordT
{
    // The digit after "<status>"; -1 when the answer has none.
    int status = -1;
    std::optional<double> premie;
    QString fout;
    // The value overview, in answer order (policy years 1, 2, ...).
    std::vector<double> waarden;
    QStringList regels;
};

// Breaks the answer into lines at its tags and reads them.
ItmAntwoordT LeesItmAntwoord(const QString &anAntwoord);
