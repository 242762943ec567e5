#pragma once

// The subjects a chapter of the personal financial advice is about that a
// dossier may not have: solar panels, the products before or after the
// advice, a desired income, an entrepreneur's income, a purchase (a
// refinancing is told without the words of a purchase), a home of its own
// now, the long-life scenario with its figures, a partner, an advice beyond
// the code of conduct's norms. For each, two document variables: "PFA" +
// subject is "True" when the dossier has it, "PFAGeen" + subject when it
// has not, so that a chapter template keeps its heading and text only with
// its subject ("?PFAZonnepanelen: == Aankoop van zonnepanelen") or says in
// one sentence that it does not apply ("?PFAGeenPolissen: ...").
//
//   ZetPFAOnderwerpen(report, PFAOnderwerpenVan(dossier, situatie, item));

#include <QString>

#include <vector>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class NewDossierDataT;
class ReportT;

struct PFAOnderwerpT
{
    QString naam; // "Zonnepanelen", "Polissen", "GewenstNBI", "Ondernemer", "Aankoop", "EigenWoning",
                  // "LangLeven", "Partner", "CHFBinnen", "CHFAfwijking", "CHFOnbekend"
    bool aanwezig = false;
};

// The subjects of this dossier, its current situation and calculation (none
// for a current-situation document: no products after an advice then).
std::vector<PFAOnderwerpT> PFAOnderwerpenVan(const NewDossierDataT &aDossier, const HuidigeSituatieFieldT &aSituatie,
                                             const HypotheekBerekeningItemDataT *anItem);

// Writes both variables of each subject into the report.
void ZetPFAOnderwerpen(ReportT &aReport, const std::vector<PFAOnderwerpT> &someOnderwerpen);
