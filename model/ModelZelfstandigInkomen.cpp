#include "model/ModelZelfstandigInkomen.h"

#include "calculation/engine/FormatBedrag.h"

TARVO_DATA_CLASS_DEFINITION(AnalyseZelfstandigInkomenDataT, DataObjectT)
TARVO_DATA_CLASS_DEFINITION(UPODataT, DataObjectT)

double ZelfstandigInkomenGegevensFieldT::Gemiddeld3jaar() const
{
    const double gemiddeld = (Bedrag1.getValue() + Bedrag2.getValue() + Bedrag3.getValue()) / 3.0;
    // A falling profit counts at its latest level.
    return Bedrag3.getValue() < gemiddeld ? Bedrag3.getValue() : gemiddeld;
}

QString ZelfstandigInkomenGegevensFieldT::getBeroepOmschrijving() const
{
    return Beroep.getValue().trimmed();
}

QString ZelfstandigInkomenGegevensFieldT::getOmschrijving() const
{
    const struct
    {
        const DataFloatFieldT &bedrag;
        const char *label;
    } delen[] = {{Bedrag1, " (3jr geleden); "},
                 {Bedrag2, " (2jr geleden); "},
                 {Bedrag3, " (vorig jaar); "},
                 {PrognoseBedrag, " (prognose); "}};
    QString result;
    for (const auto &d : delen)
        if (!d.bedrag.isNull())
            result += FormatBedragKaal(true, true, d.bedrag.getValue()) + QString::fromUtf8(d.label);
    return result;
}
