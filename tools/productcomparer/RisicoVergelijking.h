#pragma once

// The comparer's term-life tab without its window: every term-life product
// marked for the comparer is asked for its net premium per month, in the
// order of the product layer's list, one row per product that is not left
// out. The rows reach the caller one at a time so that a window can show
// them as they come.

#include "tools/productcomparer/VergelijkerGegevens.h"

#include <QString>
#include <QStringList>

#include <functional>

class BlackboxControllerT;

// What a comparison takes from outside: the product layer, the folder of the
// insurers' pictures (ending in a separator) and the start date of the
// policies (the first day of next month).
struct VergelijkerBronT
{
    BlackboxControllerT &producten;
    QString maatschappijMap;
    TDateTime aanvang = 0;
};

// The "Verzekering" cell: "##" + picture path + "##" + name, or "####" +
// name without an insurer record; the grid shows the picture beside the
// name, an overview only the text after the last "##".
QString VergelijkerLogoTekst(const QString &aPlaatje, bool aMetMaatschappij, const QString &aNaam);
QString VergelijkerZichtbareTekst(const QString &aCel);

struct RisicoVergelijkingInvoerT
{
    VergelijkerGegevensT gegevens;
    int verzekerden = 0;
    double uitkering = 200000;
    int dekkingsmethode = 1;
    double annuitairPercentage = 7;
};

// The four cells of a row: "Verzekering", "Versie", "Premie", "Opmerking".
struct RisicoVergelijkingRijT
{
    QString verzekering;
    QString versie;
    QString premie;
    QString opmerking;
};

struct RisicoVergelijkingVolgT
{
    // Before each product: the number started so far and the number of products.
    std::function<void(int aGedaan, int anAantal)> voortgang;
    std::function<void(const RisicoVergelijkingRijT &aRij)> rij;
};

void VergelijkRisicoverzekeringen(const RisicoVergelijkingInvoerT &anInvoer, const VergelijkerBronT &aBron,
                                  const RisicoVergelijkingVolgT &aVolg);

// The progress bar's value before a product: (1 - remaining / count) x 95 + 5.
int VergelijkerVoortgang(int aGedaan, int anAantal);
