#pragma once

// The non-life module as the situation pages reach it: the wizard of the
// open dossier's non-life calculation and its removal. The non-life module
// installs itself here at start-up; until it does, the button says the
// calculation is not available.

#include <QString>

#include <functional>
#include <memory>

class DataObjectT;
class NewDossierDataT;

class SchadeToegangT
{
public:
    virtual ~SchadeToegangT() = default;

    // Runs the wizard of the dossier's non-life calculation (made and filled
    // from the open dossier the first time) as a single premium; when it
    // closes, aTerugmelding gets the total premium in whole euros.
    virtual void start(NewDossierDataT &aDossier, const QString &aCaption,
                       std::function<void(int aPremie)> aTerugmelding) = 0;
    // Asks, then deletes the dossier's non-life calculation; true when the
    // adviser confirmed and nothing is left of it.
    virtual bool verwijder(const QString &aHypotheekId) = 0;

    static SchadeToegangT *programma();
    static void installeer(std::unique_ptr<SchadeToegangT> aToegang);

    // The dossier an object of it belongs to; none outside a dossier.
    static NewDossierDataT *dossierVan(DataObjectT *anObject);
};
