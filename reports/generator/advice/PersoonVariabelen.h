#pragma once

// The personal data and income variables of the advice documents: one
// person set (DocVarPersoonT) for the client and one for the partner, one
// income set (DocVarInkomenT) per employment, and the household flags of the
// main set that come with them (HeeftAlimentatie, PartnerHeeftAdresClient).
// A person set is filled once per output cache and then transferred to the
// template at once; a later generator over the same cache finds it filled
// and takes the income totals and pension flags from the cache's household
// figures (HuishoudenStand.h) instead of recomputing them.
//
// The routines only read the dossier.

#include "reports/framework/AbstractDocumentController.h"

#include <QString>

#include <array>
#include <vector>

class InkomenItemDataT;
class PersoonVariabelenT;
class ReportGeneratorT;

// One of the nine pension-statement slots of a person set: the employer,
// the early-retirement flag, ages and amount, and the client set's flags
// that say the client or the partner has them.
struct UPOSlotT
{
    QString PersoonVariabelenT::*Werkgever;
    bool PersoonVariabelenT::*VP;
    QString PersoonVariabelenT::*VanTot;
    double PersoonVariabelenT::*Bedrag;
    bool PersoonVariabelenT::*WerkgeverCLPA;
    bool PersoonVariabelenT::*VPCLPA;
};
const std::array<UPOSlotT, 9> &UPOSlots();

// The personal-data block of the advice-variable pass: the client, then the
// partner (left out when the household has none).
void FillPersonenVariabelen(ReportGeneratorT &aGenerator);

// Fills the client's (isClient) or the partner's set. With leavePartnerOut
// the partner's set is cleared and marked absent instead.
void FillPersonVariables(ReportGeneratorT &aGenerator, bool isClient, bool leavePartnerOut);

// Fills income set anIndex (0..2) of the person from one employment and adds
// its gross yearly income to the generator's income total of the person.
void FillIncomeVariables(ReportGeneratorT &aGenerator, bool isClient, const InkomenItemDataT &anItem, int anIndex);

// The person's income paragraphs, in the order they are placed: the
// unspecified income, other income, self-employment, then one paragraph per
// employment, the last first. Labels carry the prefix "a\t", "b\t" ... with
// letters, else a tab; a partner without partner gets "n.v.t." only.
std::vector<LineListT> BuildIncomeParagraphs(ReportGeneratorT &aGenerator, bool isClient, bool aLetters);
// Puts them at "DocVarInkomenClient" or "DocVarInkomenPartner", with
// letters at the bookmark of that name followed by "Letters".
void InsertIncomeParagraphs(ReportGeneratorT &aGenerator, bool isClient, bool aLetters);

// The kind text of an employment (SoortDienstverband); empty for a kind
// without text.
QString DienstverbandSoortTekst(int aSoort);

// "1 maand" for 1, else the number and " maanden".
QString MonthsText(int aMaanden);
