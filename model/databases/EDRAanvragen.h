#pragma once

// The credit requests sent to EDR Works as the dossier database keeps them:
// a calculation's follow-up record carries the firm's reference number
// (EDRworkflowID), the stored credit-check fingerprint and the chosen term.
// The upload form finds a request by (part of) the client's surname or by
// its reference number. Both queries stay within the user's search scope:
// another office's requests are never found.

#include "core/base/Types.h"

#include <QString>

#include <optional>
#include <vector>

class HypotheekDatabaseT;

// One request found by name.
struct EDRAanvraagRijT
{
    int referentie = 0;
    QString naam;
    QString omschrijving;
};

// The request and client data the upload form shows.
struct EDRAanvraagGegevensT
{
    QString creditcheckData; // the fingerprint ("advies=...;...")
    int termijnen = 0;
    double termijnBedrag = 0.0;
    QString omschrijving;
    QString naam;
    QString straat;
    QString huisnummer;
    QString toevoeging;
    QString plaats;
    QString postcode;
    TDateTime geboortedatum = 0.0;
};

class EDRAanvragenT
{
public:
    explicit EDRAanvragenT(HypotheekDatabaseT &aDatabase);

    // Requests (reference number above 0) of dossiers whose surname contains
    // aNaam, in the database's order. Raises ETarvoError when the database
    // cannot be read.
    std::vector<EDRAanvraagRijT> zoek(const QString &aNaam);
    // The first request with this reference number; none when there is none.
    // Raises ETarvoError when the database cannot be read.
    std::optional<EDRAanvraagGegevensT> haal(int aReferentie);

private:
    QString bereikVoorwaarde(QVariantList &aWaarden) const;

    HypotheekDatabaseT &fDatabase;
};
