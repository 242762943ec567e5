#include "reports/generator/advice/EDRFinanciering.h"

#include "calculation/engine/FormatBedrag.h"
#include "model/ModelBerekeningItem.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/variables/DocVar.h"

namespace {

// Whole euros with the euro sign and a tab before ",-".
QString edrBedragHeel(double aBedrag)
{
    return FormatBedrag(true, true, true, aBedrag);
}

// Cents with the euro sign, ",-" for whole euros, no tab.
QString edrBedragCenten(double aBedrag)
{
    return FormatBedragCenten(true, true, true, false, aBedrag);
}

} // namespace

EDRKeuzeT EDRKeuzeVan(const HypotheekBerekeningItemDataT &anItem)
{
    const HypotheekBerekeningVervolgItemDataT &v = anItem.getScenariosVervolg();
    EDRKeuzeT k;
    k.Gespreid = v.EDRfinanciering.getValue();
    k.Termijnen = v.EDRtermijn.getValue();
    k.Termijnbedrag = v.EDRtermijnbetaling.getValue();
    k.HeleBedrag = v.EDRHeleBedrag.getValue();
    k.Bedrag = v.EDRBedrag.getValue();
    k.LosseFactuur = v.EDRBedragLosseFactuur.getValue();
    k.BemiddelingsFactuur = v.EDRBedragBemiddelingsFactuur.getValue();
    k.Afsluitprovisie = anItem.getAfsluitprovisieBedrag();
    return k;
}

double EDRGespreidBedrag(const EDRKeuzeT &aKeuze)
{
    return (aKeuze.HeleBedrag ? aKeuze.Afsluitprovisie : aKeuze.Bedrag) - aKeuze.LosseFactuur -
           aKeuze.BemiddelingsFactuur;
}

QString EDRFinancieringTekst(const EDRKeuzeT &aKeuze)
{
    QString tekst;
    const double gespreid = EDRGespreidBedrag(aKeuze);
    if (gespreid > 0.0)
        tekst += GeneratorTekst(QStringLiteral("EdrGespreid"),
                                {{"termijnen", QString::number(aKeuze.Termijnen)},
                                 {"bedrag", edrBedragHeel(gespreid)},
                                 {"termijnbedrag", edrBedragCenten(aKeuze.Termijnbedrag)}});
    if (aKeuze.LosseFactuur > 0.0)
        tekst += GeneratorTekst(QStringLiteral("EdrFactuurAdvies"), {{"bedrag", edrBedragCenten(aKeuze.LosseFactuur)}});
    if (aKeuze.BemiddelingsFactuur > 0.0)
        tekst += GeneratorTekst(QStringLiteral("EdrFactuurBemiddeling"),
                                {{"bedrag", edrBedragCenten(aKeuze.BemiddelingsFactuur)}});
    return tekst + GeneratorTekst(QStringLiteral("EdrAfsluiting"));
}

bool FillEDRFinancieringTekst(const HypotheekBerekeningItemDataT &anItem, DocVarT &aDocVar)
{
    const EDRKeuzeT keuze = EDRKeuzeVan(anItem);
    if (!keuze.Gespreid)
        return false;
    aDocVar.EDRfinancieringTekst.clear();
    aDocVar.EDRfinancieringBetalingsTermijn = keuze.Termijnen;
    aDocVar.EDRfinancieringTekst = EDRFinancieringTekst(keuze);
    aDocVar.FillAll();
    return true;
}
