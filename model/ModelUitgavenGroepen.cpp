#include "model/ModelUitgavenGroepen.h"

#include "model/ModelUitgaven.h"

namespace {

const char *const kGroepReserveringen = "Reserveringsuitgaven";
const char *const kGroepHuishouden = "Huishoudelijke uitgaven";

std::vector<UitgavenGroepT> maakLevensonderhoudGroepen()
{
    return {
        {"Woonlasten",
         {{"Gas", "Gas"},
          {"Elektriciteit", "Electriciteit"},
          {"Water", "Water"},
          {"Overig", "Overig"}}},
        {kGroepHuishouden,
         {{"Voeding en versnaperingen", "VoedingVersnapering"},
          {"Was- en schoonmaakartikelen", "WasSchoonmaakartikelen"},
          {"Persoonlijke verzorging", "Persoonlijkeverzorging"},
          {"Overig huishoudgeld", "Overighuishoudgeld"}},
         false},
        {"Heffingen",
         {{"Afvalstoffenheffing", "AfvalstoffenReiniging"},
          {"Waterschapheffing", "Waterschapheffing"},
          {"Rioolrecht", "Rioolrecht"},
          {"Omslag gebouwd", "Omslaggebouwd"},
          {"Overige heffingen", "OverigeHeffingen"}}},
        {kGroepReserveringen,
         {{"Kleding en schoenen", "KledingSchoenen"},
          {"Inventaris", "Inventaris"},
          {"Onderhoud huis en tuin", "OnderhoudHuisTuin"},
          {"Niet-vergoede ziektekosten", "NietvergoedeZiektekosten"},
          {"Recreatie", "Recreatie"}},
         false},
        {"Verzekeringen",
         {{"Ziektekostenverzekering", "Ziektekostenverzekering"},
          {"Inboedelverzekering", "Inboedelverzekering"},
          {"Opstalverzekering", "Opstalverzekering"},
          {"Aansprakelijkheidsverzekering", "Aansprakelijkheidsverzekering"},
          {"Uitvaartverzekering", "Uitvaartverzekering"},
          {"Overige verzekeringen", "OverigeVerzekeringen"}}},
        {"Vervoer",
         {{"Wegenbelasting", "Wegenbelasting"},
          {"Verzekering", "AutoVerzekering"},
          {"Onderhoud", "AutoOnderhoud"},
          {"Afbetaling", "AutoAfbetalingAfschrijving"},
          {"Brandstof", "AutoBrandstof"},
          {"Overig vervoer", "OverigVervoer"}}},
        {"Verplichtingen", {{"Afbetalingen", "AlimentatieAfbetaling"}}},
        {"Telefoon", {{"Telefoon/kabel/internet", "TelefoonKabelInternet"}}},
        {"Diversen",
         {{"Sparen voor financiële buffer", "FinancieleBuffer"},
          {"Ontspanning/vrije tijd", "Ontspanning"}}},
        {"Abonnementen",
         {{"Kranten en tijdschriften", "Tijdschriften"},
          {"Contributie verenigingen", "ContributieVereniging"},
          {"Overige contributie", "OverigeContributie"}}},
        {"Schoolkosten", {{"School- en studiekosten", "SchoolenStudiekosten"}}},
    };
}

} // namespace

const std::vector<UitgavenGroepT> &LevensonderhoudGroepen()
{
    static const std::vector<UitgavenGroepT> groepen = maakLevensonderhoudGroepen();
    return groepen;
}

const UitgavenGroepT *ZoekLevensonderhoudGroep(const QString &aNaam)
{
    for (const UitgavenGroepT &groep : LevensonderhoudGroepen())
        if (aNaam == QString::fromUtf8(groep.Naam))
            return &groep;
    return nullptr;
}

double UitgavenBedrag(const AnalyseUitgavenDataT &anUitgaven, const UitgavenPostT &aPost)
{
    const auto *veld = dynamic_cast<const DataFloatFieldT *>(
        anUitgaven.root().getFieldForName(QString::fromLatin1(aPost.Veld)));
    return veld ? veld->getValue() : 0.0;
}

double UitgavenGroepSom(const AnalyseUitgavenDataT &anUitgaven, const UitgavenGroepT &aGroep)
{
    double som = 0.0;
    for (const UitgavenPostT &post : aGroep.Posten)
        som += UitgavenBedrag(anUitgaven, post);
    return som;
}

LevensonderhoudTotalenT LevensonderhoudTotalen(const AnalyseUitgavenDataT &anUitgaven)
{
    LevensonderhoudTotalenT totalen;
    for (const UitgavenGroepT &groep : LevensonderhoudGroepen()) {
        const double som = UitgavenGroepSom(anUitgaven, groep);
        if (groep.VasteLasten)
            totalen.VasteLasten += som;
        else if (QString::fromUtf8(groep.Naam) == QLatin1String(kGroepReserveringen))
            totalen.Reserveringsuitgaven += som;
        else
            totalen.HuishoudelijkeUitgaven += som;
    }
    return totalen;
}
