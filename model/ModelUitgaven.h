#pragma once

// The yearly expenses of a household as entered in the inventory, with the
// choice between the national budget standard and a tailored budget, and the
// three subtotals the budget pages, scenarios and reports read.

#include "core/base/Types.h"
#include "core/enum/Enumeration.h"
#include "model/ModelSupport.h"

namespace uitgaven_tables {
inline constexpr EnumerationTableItemT kNIBUDkeuzeTable[] = {
    {"N.v.t.", 0},
    {"Reguliere huishouding", 1},
    {"Maatwerk", 2},
};
} // namespace uitgaven_tables

class NIBUDkeuzeEnumerationT final
    : public TableEnumerationOfT<NIBUDkeuzeEnumerationT, uitgaven_tables::kNIBUDkeuzeTable>
{
};

using NIBUDkeuzeFieldT = EnumerationFieldT<NIBUDkeuzeEnumerationT, "NIBUDkeuzeFieldT">;

// Every amount is a yearly amount (the expenditure page shows the month as
// a twelfth); an empty amount counts as 0.
class AnalyseUitgavenDataT : public DataObjectT
{
    TARVO_DATA_CLASS_DECLARATION(AnalyseUitgavenDataT, DataObjectT)
public:
    NIBUDkeuzeFieldT &NIBUDkeuze = addField<NIBUDkeuzeFieldT>("NIBUDkeuze");
    DataIntegerFieldT &Jaar = addIntegerField("Jaar");
    DataFloatFieldT &Gas = addFloatField("Gas");
    DataFloatFieldT &Electriciteit = addFloatField("Electriciteit");
    DataFloatFieldT &Water = addFloatField("Water");
    DataFloatFieldT &OZBbelasting = addFloatField("OZBbelasting");
    DataFloatFieldT &AfvalstoffenReiniging = addFloatField("AfvalstoffenReiniging");
    DataFloatFieldT &Waterschapheffing = addFloatField("Waterschapheffing");
    DataFloatFieldT &Rioolrecht = addFloatField("Rioolrecht");
    DataFloatFieldT &Omslaggebouwd = addFloatField("Omslaggebouwd");
    DataFloatFieldT &TelefoonKabelInternet = addFloatField("TelefoonKabelInternet");
    DataFloatFieldT &Ziektekostenverzekering = addFloatField("Ziektekostenverzekering");
    DataFloatFieldT &Inboedelverzekering = addFloatField("Inboedelverzekering");
    DataFloatFieldT &Opstalverzekering = addFloatField("Opstalverzekering");
    DataFloatFieldT &Aansprakelijkheidsverzekering = addFloatField("Aansprakelijkheidsverzekering");
    DataFloatFieldT &Uitvaartverzekering = addFloatField("Uitvaartverzekering");
    DataFloatFieldT &Tijdschriften = addFloatField("Tijdschriften");
    DataFloatFieldT &Wegenbelasting = addFloatField("Wegenbelasting");
    DataFloatFieldT &AutoVerzekering = addFloatField("AutoVerzekering");
    DataFloatFieldT &AutoOnderhoud = addFloatField("AutoOnderhoud");
    DataFloatFieldT &AutoAfbetalingAfschrijving = addFloatField("AutoAfbetalingAfschrijving");
    DataFloatFieldT &AutoBrandstof = addFloatField("AutoBrandstof");
    DataFloatFieldT &KledingSchoenen = addFloatField("KledingSchoenen");
    DataFloatFieldT &Inventaris = addFloatField("Inventaris");
    DataFloatFieldT &OnderhoudHuisTuin = addFloatField("OnderhoudHuisTuin");
    DataFloatFieldT &NietvergoedeZiektekosten = addFloatField("NietvergoedeZiektekosten");
    DataFloatFieldT &Recreatie = addFloatField("Recreatie");
    DataFloatFieldT &VoedingVersnapering = addFloatField("VoedingVersnapering");
    DataFloatFieldT &WasSchoonmaakartikelen = addFloatField("WasSchoonmaakartikelen");
    DataFloatFieldT &Persoonlijkeverzorging = addFloatField("Persoonlijkeverzorging");
    DataFloatFieldT &Overighuishoudgeld = addFloatField("Overighuishoudgeld");
    DataFloatFieldT &HypotheekHuur = addFloatField("HypotheekHuur");
    DataFloatFieldT &Overig = addFloatField("Overig");
    DataFloatFieldT &SchoolenStudiekosten = addFloatField("SchoolenStudiekosten");
    DataFloatFieldT &AlimentatieAfbetaling = addFloatField("AlimentatieAfbetaling");
    DataFloatFieldT &ContributieVereniging = addFloatField("ContributieVereniging");
    DataFloatFieldT &OverigeContributie = addFloatField("OverigeContributie");
    DataFloatFieldT &FinancieleBuffer = addFloatField("FinancieleBuffer");
    DataFloatFieldT &Levensverzekering = addFloatField("Levensverzekering");
    DataFloatFieldT &OverigeVerzekeringen = addFloatField("OverigeVerzekeringen");
    DataFloatFieldT &OverigeHeffingen = addFloatField("OverigeHeffingen");
    DataFloatFieldT &OverigVervoer = addFloatField("OverigVervoer");
    DataFloatFieldT &Ontspanning = addFloatField("Ontspanning");

    // The part of the expenses a scenario run counts, in percent of the
    // amounts above, and the date the expenses are taken at. The scenario
    // results set both for their runs (a survivor spends less, say) and put
    // them back afterwards; not stored.
    int percentageUitgaveTabel = 100;
    TDateTime peildatumUitgaven = 0.0;
    // The day the scenario's part of the expenses starts (the calamity's
    // first day); before it the household spends in full. 0: from the
    // run's start.
    TDateTime percentageUitgavenVanaf = 0.0;

    // Fixed costs, reservation expenses and household expenses; not rounded.
    double getVasteLasten() const;
    double getReserveringsUitgaven() const;
    double getHuishoudelijkeUitgaven() const;
    double getTotaalUitgaven() const;
};

class AnalyseUitgavenFieldT
    : public TypedObjectFieldT<AnalyseUitgavenDataT, "AnalyseUitgavenFieldT">
{
public:
    using TypedObjectFieldT::TypedObjectFieldT;

    AnalyseUitgavenDataT &getAnalyseUitgaven() { return getObject(); }
    const AnalyseUitgavenDataT &getAnalyseUitgaven() const { return getObject(); }

    double getVasteLasten() const { return getObject().getVasteLasten(); }
    double getReserveringsUitgaven() const { return getObject().getReserveringsUitgaven(); }
    double getHuishoudelijkeUitgaven() const { return getObject().getHuishoudelijkeUitgaven(); }
    double getTotaalUitgaven() const { return getObject().getTotaalUitgaven(); }
};
