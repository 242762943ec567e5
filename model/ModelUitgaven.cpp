#include "model/ModelUitgaven.h"

#include <span>

TARVO_DATA_CLASS_DEFINITION(AnalyseUitgavenDataT, DataObjectT)

namespace {

// The amounts of each subtotal, in the order they are added.
const char *const kVasteLasten[] = {
    "Gas",
    "Electriciteit",
    "Water",
    "OZBbelasting",
    "AfvalstoffenReiniging",
    "Waterschapheffing",
    "Rioolrecht",
    "Omslaggebouwd",
    "TelefoonKabelInternet",
    "Ziektekostenverzekering",
    "Inboedelverzekering",
    "Opstalverzekering",
    "Aansprakelijkheidsverzekering",
    "Uitvaartverzekering",
    "Tijdschriften",
    "Wegenbelasting",
    "AutoVerzekering",
    "AutoOnderhoud",
    "AutoAfbetalingAfschrijving",
    "AutoBrandstof",
    "HypotheekHuur",
    "Overig",
    "SchoolenStudiekosten",
    "AlimentatieAfbetaling",
    "ContributieVereniging",
    "OverigeContributie",
    "Levensverzekering",
    "OverigeVerzekeringen",
    "OverigeHeffingen",
    "OverigVervoer",
};

const char *const kReserveringsUitgaven[] = {
    "KledingSchoenen", "Inventaris",       "OnderhoudHuisTuin", "NietvergoedeZiektekosten",
    "Recreatie",       "FinancieleBuffer", "Ontspanning",
};

const char *const kHuishoudelijkeUitgaven[] = {
    "VoedingVersnapering",
    "WasSchoonmaakartikelen",
    "Persoonlijkeverzorging",
    "Overighuishoudgeld",
};

double som(const AnalyseUitgavenDataT &anUitgaven, std::span<const char *const> someNames)
{
    double result = 0.0;
    for (const char *name : someNames)
        result += static_cast<const DataFloatFieldT *>(
                      anUitgaven.root().getFieldForName(QString::fromLatin1(name)))
                      ->getValue();
    return result;
}

} // namespace

double AnalyseUitgavenDataT::getVasteLasten() const
{
    return som(*this, kVasteLasten);
}

double AnalyseUitgavenDataT::getReserveringsUitgaven() const
{
    return som(*this, kReserveringsUitgaven);
}

double AnalyseUitgavenDataT::getHuishoudelijkeUitgaven() const
{
    return som(*this, kHuishoudelijkeUitgaven);
}

double AnalyseUitgavenDataT::getTotaalUitgaven() const
{
    return getVasteLasten() + getReserveringsUitgaven() + getHuishoudelijkeUitgaven();
}
