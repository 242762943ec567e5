#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>

// The insurer's document components that turn a Falcon calculation into an
// offer document: a converter of the program's work folder into document data
// ("falconuitvoer.xml"), a chart maker and a document generator. They are
// COM servers of the insurer's that this platform cannot run; the module
// talks to them through this interface, and the program installs an
// implementation where the components exist. Without one the adviser is told
// once that the offer document is not available, and the premium stands.
class FalconDocumentComponentenT
{
public:
    virtual ~FalconDocumentComponentenT() = default;
    // Creates the converter and the generator; false when either cannot be.
    virtual bool maakObjecten() = 0;
    // Resets the converter's output switches and selects the charts of the
    // product ("Hypotheek", "BalansPlan" or "RISICOPREFERREDLIFE").
    virtual void kiesGrafieken(const QString &aSoort, const QList<int> &aGrafieken) = 0;
    // Converts the work folder into document data.
    virtual bool converteer(const QString &aWerkmap) = 0;
    // Produces the document from the template into aDoel.
    virtual bool maakDocument(const QString &aConfiguratie, const QString &aSjabloon, const QString &aDoel,
                              const QString &aData, const QString &aFormaat, const QString &aCode) = 0;
};

using FalconDocumentFabriekT = std::function<std::unique_ptr<FalconDocumentComponentenT>()>;

// Installs the factory of the components (an empty one: none available).
void SetFalconDocumentFabriek(FalconDocumentFabriekT aFabriek);
std::unique_ptr<FalconDocumentComponentenT> MaakFalconDocumentComponenten();

// The charts of a member: BalansPlan members "BalansPlan" 2, 3, 1, 5;
// LevensPlan, HorizonPlan and LeefZekerPlan "Hypotheek" 8, 10, 11;
// NabestaandenPlan "RISICOPREFERREDLIFE" 8, 11; the others "Hypotheek" 2, 3,
// 1, 5.
struct FalconGrafiekenT
{
    QString soort;
    QList<int> grafieken;
};

// The lines the document generator's configuration "IP\ITP\itp.cfg" needs:
// when no line starts with "ITPDMINIFILE", the three lines are appended.
// File errors are ignored; true when the lines were already there or added.
bool ControleerITPRegistratie(const QString &aProgrammaMap);

// The component files that must be present beside the program
// ("IP\Bin\DAT2XMLConverter.dll", "IP\ITP\itpoleapi_oem.dll",
// "IP\Bin\chartcreator.dll"); the first missing one, or empty.
QString OntbrekendeDocumentComponent(const QString &aProgrammaMap);

QString FalconOfferteNietBeschikbaarTekst();
QString FalconOfferteMisluktTekst();
