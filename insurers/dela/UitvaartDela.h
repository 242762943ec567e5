#pragma once

#include "products/contract/UitvaartBlackbox.h"

#include <QDomDocument>
#include <QString>

// Dela's funeral insurance (DLUV): all insured of a policy priced in one
// exchange. The module writes the insurer's premium request PL69_IN, sends
// it through the universal calculation service with "AANVRAAG_DELA_DUP" and
// reads from PL69_OUT the premium of every cover, per insured and in total.
//
// Per insured i (1..10) whose capital is above 0, in order: a
// services-in-kind cover when NaturaDekkingen is set (product "300", a child
// "110"), then the capital cover ("400", a child "210"); a child's blocks
// carry no EINDLEEFTIJD_BETALING. The answer's covers name their insured by
// the last two characters of NAW_ID_VRZ.
//
// The sender code and the subscriber number agreed with the insurer are the
// settings "Afzendercode" and "Inschrijvernummer" under the product key's
// "Dela" key. Numbers and dates travel in one fixed form ("dd-MM-yyyy",
// whole euros), whatever the workstation's settings.
class DelaBBT : public UitvaartBlackboxMultiVerzekerdenT
{
public:
    // 0 with Premie, KoopsomPremies and PeriodiekePremies filled; 1 with the
    // reason in Foutmelding and every premium 0: the service unreachable or
    // failing, the insurer's first error, or an answer that yields no
    // positive total or lacks what is read ("Kan de berekening niet
    // uitvoeren!"). Nothing is shown; the page shows Foutmelding.
    int berekenPremie();

    // The PL69_IN message of the current inputs.
    QString bericht() const;
    // The start date: Ingangsdatum when it is a first of the month, else
    // the first of the next month.
    TDateTime ingang() const;
    // Reads an answer document (PL69_OUT, or a root holding it) into the
    // premiums; 0 or 1 as berekenPremie.
    int leesAntwoord(const QDomDocument &anAntwoord);

    static QString afzenderCode();
    static QString inschrijverNummer();
    static QString nietUitvoerbaarTekst() { return QStringLiteral("Kan de berekening niet uitvoeren!"); }
};
