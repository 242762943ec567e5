#pragma once

// What the system reads back from Opal: the project file after a run (the
// switch checks, the target year, the start capital and the cash flows that
// become the account's deposits and withdrawals), the report PDFs and the
// Base64 copies of both files, and the portfolio results that the
// year-by-year calculation and the account's pages read.
//
// Everything Opal wrote is read completely and checked before anything is
// applied: a file that is not well-formed or holds a number that is no
// number changes nothing, is moved aside and is reported in Dutch.

#include "analysis/factory/FactoryExtensions.h"
#include "exchange/opal/OpalBestanden.h"

#include <QDomDocument>

#include <optional>
#include <vector>

class BeleggingsrekeningDataT;
class HypotheekBerekeningItemDataT;

// The two inlays on the account's asset page: from the own-home reserve and
// from free assets. A run brings them in line with the capital Opal started
// with.
struct OpalInlegT
{
    double eigenWoningReserve = 0.0;
    double vrijVermogen = 0.0;
};

// Brings the inlays in line with Opal's start capital S. Below S the
// free-asset inlay takes the difference; above S the free-asset inlay gives
// it back when the stored free-asset inlay is at least the difference,
// otherwise the own-home inlay is cut back to S (or, when it is not above S,
// the free-asset inlay becomes S less it; with no own-home inlay the
// free-asset inlay becomes S).
void OpalPasInlegAan(OpalInlegT &anInleg, double aStartkapitaal, double anOpgeslagenVrijVermogen);

// One deposit or withdrawal that Opal's project file gives the account.
struct OpalMutatieT
{
    QString omschrijving;
    bool opname = false;
    TDateTime begin = 0.0;
    TDateTime eind = 0.0;
    double bedrag = 0.0;
    int termijn = 0; // 0 "Eenmalig", 5 "Jaar"
};

// What the portfolio results hold.
struct OpalResultatenT
{
    bool gelezen = false; // a supported file was read
    std::optional<QString> profiel;
    std::optional<double> einddoel;
    std::vector<double> verwachtKapitaal; // at most 99, year 0 first
};

class TCommOpalExport
{
public:
    explicit TCommOpalExport(OpalMapT aMap);

    // True only for an element whose text is "2.2".
    static bool IsSupportedVersion(const QDomElement &aNode);
    // The value of an element: 0, 0 or empty when it is missing or empty.
    // A number may carry a decimal comma or point; text that is no number
    // gives nothing (the file is then refused).
    static std::optional<double> ReadFloatNode(const QDomElement &aNode);
    static std::optional<int> ReadIntegerNode(const QDomElement &aNode);
    static QString ReadTextNode(const QDomElement &aNode);

    // After a run: reads projectdata.xml into the account and the inlays on
    // the page, then stores the reports and both files. The message is
    // empty on success. The deposits list is replaced only by a complete
    // read; every failure keeps it.
    void ReadProjectData(OpalInlegT &anInleg, const HypotheekBerekeningItemDataT &aBerekening, QString &aMelding,
                         BeleggingsrekeningDataT &aRekening);
    // Copies the reports to the dossier folder ("Opal_" + name) and keeps
    // both XML files Base64-encoded in the account (when readable).
    void StoreResults(BeleggingsrekeningDataT &aRekening);

    // The portfolio results for the calculation: restores the file from the
    // account's copy when it is absent, then reads it. The expected capital
    // goes into the table (which the caller zeroed; entries past 99 are
    // left out); the account is not changed.
    OpalResultatenT ReadPortfolioResults(PortefeuilleTabelT &aTabel, const BeleggingsrekeningDataT &aRekening,
                                         QString &aMelding);
    // The same for a page: the profile and end target go into the account.
    OpalResultatenT ReadPortfolioResults(BeleggingsrekeningDataT &aRekening, QString &aMelding);

    const OpalMapT &getMap() const { return fMap; }

private:
    OpalResultatenT leesResultaten(const BeleggingsrekeningDataT &aRekening, QString &aMelding);

    OpalMapT fMap;
    std::optional<QDomDocument> fResultaten; // kept loaded for further calls
};

// The program's reader of the calculation: finds the dossier of the
// account (its HypotheekId) and the report folder of the settings.
FactoryExtensions::PortefeuilleLezerT OpalPortefeuilleLezer();
// The exchange folder of the dossier that holds the account; an invalid
// folder when the account belongs to no dossier.
OpalMapT OpalMapVanRekening(const BeleggingsrekeningDataT &aRekening);
