#pragma once

// The mapping steps of one imported application, in the order the import
// runs them: header, current home, persons (with income and obligations),
// new home, loan. Each reads the document and writes the dossier and its
// new calculation; a failure raises and the import stops.

#include "core/base/Types.h"

#include <QDomElement>
#include <QString>

class AnalyseOnderpandDataT;
class HypotheekBerekeningItemDataT;
class NewDossierDataT;

// What one import carries from step to step; made afresh for every
// document, so nothing of one document reaches the next.
struct ImportToDoWerkwaardenT
{
    bool isToDo = false;
    bool nieuwDossier = false;
    bool partnerAanwezig = false;
    bool meerdereHuidigeObjecten = false;
    bool versie3tot6 = false;
    bool versie1 = false;
    bool versie2 = false;
    bool huidigObjectAanwezig = false;
    QString huidigPostcode, huidigHuisNr;
    QString clientPostcode, clientHuisNr;
    QString partnerPostcode, partnerHuisNr;
    bool objectVanClient = false;
    bool objectVanPartner = false;
    AnalyseOnderpandDataT *huidigeWoonsituatie = nullptr;
    TDateTime geboorteDatumClient = 0;
    TDateTime geboorteDatumPartner = 0;
    // Divisors of the holiday-pay amount; 0 until read in this import.
    double laatsteSalaris = 0;
    double laatsteUitkering = 0;
    int overigAantalClient = 0;
    int overigAantalPartner = 0;
    // Where the failure happened, for its message.
    QString context;

    bool postcodesGelijk() const { return clientPostcode == partnerPostcode; }
};

struct ImportToDoStapT
{
    const QDomElement &root;
    NewDossierDataT &dossier;
    HypotheekBerekeningItemDataT &berekening;
    ImportToDoWerkwaardenT &w;
};

namespace importtodo {

// Owner values (EigenaarFieldT) of the client's and the partner's records.
inline constexpr int kEigenaarClient = 0;
inline constexpr int kEigenaarPartner = 1;

void kopStap(ImportToDoStapT &aStap);
void huidigeWoningStap(ImportToDoStapT &aStap);
void personenStap(ImportToDoStapT &aStap);
void inkomenStap(ImportToDoStapT &aStap, const QDomElement &anInkomsten, bool isClient);
void verplichtingStap(ImportToDoStapT &aStap, const QDomElement &aVerplichtingen, bool isClient);
void nieuweWoningStap(ImportToDoStapT &aStap);
void leningStap(ImportToDoStapT &aStap);

// Halves to the even number, as the amounts of the import round.
double rondBankiers(double aWaarde);

} // namespace importtodo
