#include "reports/documents/BelastingOverzichtComposer.h"

#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/InkomstenBelastingResult.h"
#include "calculation/engine/ResultaatCategorieen.h"
#include "core/base/Numbers.h"
#include "ui/controls/FormHint.h"
#include "ui/controls/StringGridControlAdapter.h"

#include <algorithm>
#include <cmath>

namespace {

using PersoonlijkT = InkomstenBelastingPersoonlijkResultT;
using BelastingRegelT = BelastingOverzichtComposerT::LineT;

// The value that marks a line, per line.
struct BelastingMarkeringT
{
    BelastingRegelT line;
    double PersoonlijkT::*value;
};

const BelastingMarkeringT kBelastingMarkeringen[] = {
    {BelastingOverzichtComposerT::Tarief45, &PersoonlijkT::inkomenTarief45},
    {BelastingOverzichtComposerT::Tarief20, &PersoonlijkT::inkomenTarief20},
    // Box II by its income for both persons: a client with box II income
    // keeps his rows also in a year without box II tax.
    {BelastingOverzichtComposerT::Box2, &PersoonlijkT::inkomenBox2},
    {BelastingOverzichtComposerT::Arbeidskorting, &PersoonlijkT::arbeidskorting},
    {BelastingOverzichtComposerT::Ouderenkorting, &PersoonlijkT::ouderenkorting},
    {BelastingOverzichtComposerT::AanvullendeOuderenkorting, &PersoonlijkT::aanvullendeOuderenkorting},
    {BelastingOverzichtComposerT::AlleenstaandeOuderenkorting, &PersoonlijkT::alleenstaandeOuderenkorting1},
    {BelastingOverzichtComposerT::KortingMaatschappelijk, &PersoonlijkT::kortingMaatschappelijkeBeleggingen},
    {BelastingOverzichtComposerT::KortingDurfkapitaal, &PersoonlijkT::kortingDurfkapitaal},
    {BelastingOverzichtComposerT::OuderenToeslag, &PersoonlijkT::ouderentoeslag},
    {BelastingOverzichtComposerT::VrijstellingMaatschappelijk, &PersoonlijkT::vrijstellingMaatschappelijkeBeleggingen},
    {BelastingOverzichtComposerT::VrijstellingDurfkapitaal, &PersoonlijkT::vrijstellingDurfkapitaal},
    {BelastingOverzichtComposerT::VrijstellingBedrijfssparen, &PersoonlijkT::vrijstellingOndernemingssparen},
    {BelastingOverzichtComposerT::VrijstellingKinderen, &PersoonlijkT::vrijstellingKinderen},
    {BelastingOverzichtComposerT::DrempelSchuld, &PersoonlijkT::schuldendrempel},
};

constexpr int kBelastingGeenVlag = -1;

// One amount line under the person: shown always, or when its value is above
// the smallest amount or its line was marked.
struct BelastingBedragRegelT
{
    const char *name;
    double PersoonlijkT::*value;
    bool always;
    int flag;
    bool bold;
};

const BelastingBedragRegelT kBelastingBox3Regels[] = {
    {"AF: Algemene vrijstelling", &PersoonlijkT::heffingvrijVermogen, true, kBelastingGeenVlag, false},
    {"AF: Vrijstelling kapitaalverzekering voor 14-09-1999", &PersoonlijkT::vrijstellingKapitaalverzekering, false,
     kBelastingGeenVlag, false},
    {"AF: Vrijstelling maatschappelijk beleggen", &PersoonlijkT::vrijstellingMaatschappelijkeBeleggingen, false,
     BelastingOverzichtComposerT::VrijstellingMaatschappelijk, false},
    {"AF: Vrijstelling durfkapitaal", &PersoonlijkT::vrijstellingDurfkapitaal, false,
     BelastingOverzichtComposerT::VrijstellingDurfkapitaal, false},
    {"AF: Vrijstelling bedrijfssparen", &PersoonlijkT::vrijstellingOndernemingssparen, false,
     BelastingOverzichtComposerT::VrijstellingBedrijfssparen, false},
    {"AF: Vrijstelling kinderen", &PersoonlijkT::vrijstellingKinderen, false,
     BelastingOverzichtComposerT::VrijstellingKinderen, false},
    {"AF: Ouderentoeslag op vrijstelling", &PersoonlijkT::ouderentoeslag, false,
     BelastingOverzichtComposerT::OuderenToeslag, false},
    {"BIJ: Drempel schuld box III", &PersoonlijkT::schuldendrempel, false, BelastingOverzichtComposerT::DrempelSchuld,
     false},
};

const BelastingBedragRegelT kBelastingKortingen[] = {
    {"AF: Algemene heffingskorting", &PersoonlijkT::algemeneHeffingskorting, true, kBelastingGeenVlag, true},
    {"AF: Arbeidskorting", &PersoonlijkT::arbeidskorting, false, BelastingOverzichtComposerT::Arbeidskorting, true},
    {"AF: Werkbonus", &PersoonlijkT::werkbonus, false, BelastingOverzichtComposerT::Arbeidskorting, true},
    {"AF: Kindgebonden budget", &PersoonlijkT::kindgebondenBudget, false, kBelastingGeenVlag, true},
    {"AF: Inkomensafhankelijke combinatiekorting", &PersoonlijkT::inkomensafhankelijkeCombinatiekorting, false,
     kBelastingGeenVlag, true},
    {"AF: Ouderenkorting", &PersoonlijkT::ouderenkorting, false, BelastingOverzichtComposerT::Ouderenkorting, true},
    {"AF: Aanvullende ouderenkorting", &PersoonlijkT::aanvullendeOuderenkorting, false,
     BelastingOverzichtComposerT::AanvullendeOuderenkorting, true},
};

const BelastingBedragRegelT kBelastingBeleggingsKortingen[] = {
    {"AF: Heffingskorting voor maatschappelijke beleggingen", &PersoonlijkT::kortingMaatschappelijkeBeleggingen, false,
     BelastingOverzichtComposerT::KortingMaatschappelijk, true},
    {"AF: Heffingskorting voor beleggingen in durfkapitaal", &PersoonlijkT::kortingDurfkapitaal, false,
     BelastingOverzichtComposerT::KortingDurfkapitaal, true},
};

bool belastingBoven(double aValue)
{
    return aValue > MinimumBedrag();
}

bool belastingIn(std::initializer_list<int> aSoorten, int aSoort)
{
    return std::find(aSoorten.begin(), aSoorten.end(), aSoort) != aSoorten.end();
}

} // namespace

BelastingOverzichtComposerT::BelastingOverzichtComposerT(StringGridControlAdapterT *anAdapter, bool aHasPartner,
                                                         const CalculationResultsT *aResults)
    : OverzichtComposerT(anAdapter), results(aResults), fHasPartner(aHasPartner)
{
}

void BelastingOverzichtComposerT::compose(int aStartIndex)
{
    for (int i = 0; i < shownYears(*results, aStartIndex); ++i)
        markLines(results->getYears(aStartIndex + i).getInkomstenBelastingen());
    composeColumns(*results, aStartIndex, [this](int aYearIndex) { composeYear(aYearIndex); });
}

void BelastingOverzichtComposerT::markLines(const InkomstenBelastingenResultT &aResult)
{
    for (const BelastingMarkeringT &markering : kBelastingMarkeringen) {
        if (aResult.client.*markering.value > 0)
            fFlags[markering.line][0] = true;
        if (aResult.partner.*markering.value > 0)
            fFlags[markering.line][1] = true;
    }
}

bool BelastingOverzichtComposerT::hasLineFlag(LineT aLine, int aPerson) const
{
    return fFlags[aLine][size_t(aPerson)];
}

void BelastingOverzichtComposerT::composeYear(int aYearIndex)
{
    yearIndex = aYearIndex;
    const int aandeel = results->getYears(aYearIndex).getInkomstenBelastingen().fiscaleVerdeling;
    composePerson(0, aandeel / 100.0);
    if (fHasPartner)
        composePerson(1, (100 - aandeel) / 100.0);
}

double BelastingOverzichtComposerT::addTaxItems(GridRowT &aParent, std::initializer_list<int> anAdded,
                                                std::initializer_list<int> aSubtracted,
                                                const std::function<double(const IBelastingResultItemT &)> &aPart,
                                                const QString &aSuffix)
{
    const CalculationYearResultsT &jaar = results->getYears(yearIndex);
    double som = 0;
    for (int i = 0; i < jaar.getIBelastingItemCount(); ++i) {
        const IBelastingResultItemT &item = jaar.getIBelastingItems(i);
        const bool erbij = belastingIn(anAdded, item.getSoort());
        if (!erbij && !belastingIn(aSubtracted, item.getSoort()))
            continue;
        const double deel = aPart(item);
        if (std::abs(deel) < MinimumBedrag())
            continue;
        addAmountRowWithHint(&aParent,
                             (erbij ? QStringLiteral("BIJ: ") : QStringLiteral("AF: ")) + item.getTekst() + aSuffix, 0,
                             &item.getHints(), deel);
        som += erbij ? deel : -deel;
    }
    return som;
}

double BelastingOverzichtComposerT::addItemGroup(GridRowT &aPersonRow, const QString &aGroup,
                                                 std::initializer_list<int> anAdded, int aPerson,
                                                 std::initializer_list<int> aSubtracted)
{
    GridRowT *groep = aGroup.isNull() ? nullptr : &findOrAddRow(&aPersonRow, aGroup, 0);
    // From the year after a death the survivor owns what the couple owned
    // together in box 3, as the tax counts it; the deceased owns none of it.
    const int overledene = results->getYears(yearIndex).getInkomstenBelastingen().overledene;
    const double som = addTaxItems(groep ? *groep : aPersonRow, anAdded, aSubtracted,
                                   [aPerson, overledene](const IBelastingResultItemT &anItem) {
                                       const bool box3 = anItem.getSoort() == BelastingSoort::BezitBox3 ||
                                                         anItem.getSoort() == BelastingSoort::SchuldBox3;
                                       if (box3 && overledene >= 0)
                                           return overledene == aPerson ? 0.0 : anItem.getAmountForOwner(true, true);
                                       return anItem.getAmountForOwner(aPerson == 0, aPerson == 1);
                                   });
    if (groep)
        groep->SetAmount(column + 2, som);
    return som;
}

double BelastingOverzichtComposerT::addShareGroup(GridRowT &aPersonRow, const QString &aGroup, double aShare,
                                                  std::initializer_list<int> anAdded,
                                                  std::initializer_list<int> aSubtracted)
{
    GridRowT &groep = findOrAddRow(&aPersonRow, aGroup, 0);
    const double som = addTaxItems(
        groep, anAdded, aSubtracted, [aShare](const IBelastingResultItemT &anItem) { return anItem.getBedrag() * aShare; },
        QStringLiteral(" (%1%)").arg(qRound(aShare * 100)));
    groep.SetAmount(column + 2, som);
    return som;
}

void BelastingOverzichtComposerT::composePerson(int aPerson, double aShare)
{
    GridRowT *&persoonRij = aPerson == 0 ? fClientRow : fPartnerRow;
    if (!persoonRij)
        persoonRij = &findOrAddRow(nullptr, aPerson == 0 ? QStringLiteral("Cliënt") : QStringLiteral("Partner"), 0);
    GridRowT &p = *persoonRij;
    const InkomstenBelastingenResultT &jaar = results->getYears(yearIndex).getInkomstenBelastingen();
    const PersoonlijkT &r = aPerson == 0 ? jaar.client : jaar.partner;
    const auto regels = [&](const auto &aTabel) {
        for (const BelastingBedragRegelT &regel : aTabel) {
            const double waarde = r.*regel.value;
            const bool vlag = regel.flag != kBelastingGeenVlag && hasLineFlag(LineT(regel.flag), aPerson);
            if (!regel.always && !belastingBoven(waarde) && !vlag)
                continue;
            GridRowT &rij = addAmountRow(&p, QString::fromUtf8(regel.name), 0, waarde);
            if (regel.bold)
                rij.SetStyle(FontStyleT::fsBold);
        }
    };
    const auto spacer = [&](int aBlanks) { findOrAddRow(&p, QString(aBlanks, u' '), 0); };

    addItemGroup(p, QStringLiteral("Persoonlijke inkomensbestanddelen"), {0}, aPerson, {1});
    // The notional rental value of the own home is a joint income beside
    // kind 14: without it the line shows the interest alone while the
    // taxable income below it holds both.
    addShareGroup(p, QStringLiteral("Niet-persoonlijke inkomensbestanddelen"), aShare,
                  {BelastingSoort::GezamenlijkInkomen, BelastingSoort::Eigenwoningforfait},
                  {BelastingSoort::AftrekEigenWoning, BelastingSoort::GezamenlijkeAftrek});
    addAmountRow(&p, QStringLiteral("Belastbaar inkomen"), 1, r.belastbaarInkomen);
    addAmountRow(&p, QStringLiteral("AF: Belastingvrij bedrag"), 0, r.belastingvrijeSom);
    addAmountRow(&p, QStringLiteral("Belastbaar bedrag"), 2, r.belastbareSom);
    if (belastingBoven(r.inkomenTarief45) || hasLineFlag(Tarief45, aPerson))
        addItemGroup(p, QStringLiteral("Belast tegen bijzonder tarief 45%"), {16}, aPerson, {});
    if (belastingBoven(r.inkomenTarief20) || hasLineFlag(Tarief20, aPerson))
        addItemGroup(p, QStringLiteral("Belast tegen bijzonder tarief 20%"), {17}, aPerson, {});
    GridRowT &box1 = addAmountRow(&p, QStringLiteral("Subtotaal belasting box I"), 0, r.belastingBox1);
    box1.SetStyle(FontStyleT::fsBold);
    box1.ownAmounts = true;
    for (const Box1CorrectieT &correctie : r.box1Correcties) {
        if (correctie.bedrag > 0)
            addAmountRow(&box1, QStringLiteral("BIJ: ") + correctie.naam, 0, correctie.bedrag);
        else
            addAmountRow(&box1, QStringLiteral("AF: ") + correctie.naam, 0, -correctie.bedrag);
    }
    spacer(5);
    if (belastingBoven(r.inkomenBox2)) {
        addItemGroup(p, QStringLiteral("Dividend aanmerkelijk belang"), {9}, aPerson, {});
        addAmountRow(&p, QStringLiteral("Subtotaal belasting box II "), 0, r.belastingBox2).SetStyle(FontStyleT::fsBold);
        spacer(6);
        fFlags[Box2][size_t(aPerson)] = false;
    }
    if (hasLineFlag(Box2, aPerson)) {
        findOrAddRow(&p, QStringLiteral("Dividend aanmerkelijk belang"), 0);
        findOrAddRow(&p, QStringLiteral("Subtotaal belasting box II "), 0).SetStyle(FontStyleT::fsBold);
        spacer(6);
        fFlags[Box2][size_t(aPerson)] = false;
    }
    addItemGroup(p, QStringLiteral("Vermogensbestanddelen voor forfaitair rendement"), {18}, aPerson, {19});
    regels(kBelastingBox3Regels);
    addAmountRow(&p, QStringLiteral("Belast vermogen"), 2, r.belastVermogen);
    addAmountRow(&p, QStringLiteral("Subtotaal belasting box III"), 0, r.belastingBox3).SetStyle(FontStyleT::fsBold);
    spacer(7);
    regels(kBelastingKortingen);
    if (belastingBoven(r.alleenstaandeOuderenkorting1) || hasLineFlag(AlleenstaandeOuderenkorting, aPerson))
        addAmountRow(&p, QStringLiteral("AF: Alleenstaande-ouderenkorting"), 0,
                     r.alleenstaandeOuderenkorting1 + r.alleenstaandeOuderenkorting2)
            .SetStyle(FontStyleT::fsBold);
    regels(kBelastingBeleggingsKortingen);
    spacer(8);
    GridRowT &totaal = addAmountRow(&p, QStringLiteral("Totaal belasting"), 0,
                                    r.belastingBox1 + r.belastingBox3 + r.belastingBox2 - r.getHeffingskortingen());
    totaal.SetStyle(FontStyleT::fsBold);
    totaal.SetColour(QColor(255, 0, 0));
    spacer(9);
    if (belastingBoven(r.erfbelasting)) {
        addItemGroup(p, QStringLiteral("Erfbelasting verschuldigd over"), {26}, aPerson, {27});
        addAmountRowWithHint(&p, QStringLiteral("Erfbelasting"), 0, &r.erfbelastingToelichting, r.erfbelasting)
            .SetStyle(FontStyleT::fsBold);
        spacer(10);
    }
}
