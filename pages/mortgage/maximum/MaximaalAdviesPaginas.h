#pragma once

// The advice pages behind page M.1's Info buttons and its button "Toon rente
// op- en afslagen": the HTML lines the maximum pass left on an arrangement's
// result, written as page files and shown in the advice viewer
// (pages/support/MaximaalAdviesViewer.h).
//
// The files of one opening live in a private temporary folder of their own
// that is removed when the viewer has closed, also when writing failed
// halfway, so no page is left behind in a shared folder and no other
// program can guess their names.

#include <QString>
#include <QStringList>

#include <functional>

class MaximaalCalculationResultT;

// What the lender's validation says about an arrangement.
struct MaximaalValidatieUitslagT
{
    QString tekst;
    int ernst = 0;
};

// What the openings need to know of the calculation.
struct MaximaalInfoContextT
{
    // The kind of transaction is "Omzetten": the viewer shows no selection
    // criteria button.
    bool omzetten = false;
    bool nhg = false;
    // A non-conforming dossier never gets the selection criteria page.
    bool nonConforming = false;
    // Shows a failure to the adviser.
    std::function<void(const QString &)> meld;
};

class MaximaalAdviesPaginasT
{
public:
    static const QString kKop;
    static const QString kStaart;
    static const QString kTitelValidatie;
    static const QString kTitelArrangement;
    static const QString kTitelExtra;
    static const QString kFoutValidatie;
    static const QString kFoutArrangement;
    static const QString kFoutExtra;

    // Writes the page files aMap + prefix + aBestandsnaam of the result's
    // lists that have something to show (the lender's norm only from two
    // lines, the selection criteria never for a non-conforming dossier);
    // aValRegels stands in for the result's own validation lines. False at
    // the first file that cannot be written.
    static bool SchrijfAdviesPaginas(const QString &aBestandsnaam, const QString &aMap,
                                     const MaximaalCalculationResultT &aResultaat, bool aNonConforming,
                                     const QStringList &aValRegels);
    static bool SchrijfAdviesPaginas(const QString &aBestandsnaam, const QString &aMap,
                                     const MaximaalCalculationResultT &aResultaat, bool aNonConforming);

    // The validation page when the lender's validation objects: its text is
    // the lender's own and is escaped.
    static QStringList ValidatieRegels(const QString &aTekst);

    // The pages of a row that is not possible, with what the lender's
    // validation said of it.
    static void ToonValidatieInfo(const MaximaalCalculationResultT &aResultaat,
                                  const MaximaalValidatieUitslagT &aUitslag, const MaximaalInfoContextT &aContext);
    // The pages of a possible row.
    static void ToonArrangementInfo(const MaximaalCalculationResultT &aResultaat,
                                    const MaximaalInfoContextT &aContext);
    // The risk surcharges on the base rate of a result; nothing without them.
    static void ToonExtraInfo(const MaximaalCalculationResultT &aResultaat, const MaximaalInfoContextT &aContext);
};
