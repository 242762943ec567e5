#include "reports/documents/OverzichtVerplichtingenComposer.h"

#include "model/VerplichtingMaandtermijn.h"
#include "model/VerplichtingNaam.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/base/Numbers.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelVerplichtingen.h"
#include "reports/framework/Report.h"
#include "reports/framework/Word97Line.h"
#include "reports/generator/BaseReportGenerator.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

constexpr int kVerplichtingStijl = 1;

void verplichtingRegel(LineListT &aLines, const QString &aLabel, const QString &aTweede)
{
    aLines.push_back(Word97LineT::CreateText(aLabel, aTweede, kVerplichtingStijl, 0));
}

// A field line, written only when the field holds a value.
void verplichtingVeld(LineListT &aLines, const QString &aLabel, const DataSimpleFieldT &aField,
                      const std::function<QString()> &aWaarde)
{
    if (!aField.isNull())
        verplichtingRegel(aLines, aLabel, QStringLiteral("\t") + aWaarde());
}

void verplichtingBedrag(LineListT &aLines, const QString &aLabel, const DataFloatFieldT &aField)
{
    verplichtingVeld(aLines, aLabel, aField, [&] { return FormatBedragKaal(true, true, aField.getValue()); });
}

void verplichtingRente(LineListT &aLines, const QString &aLabel, const DataFloatFieldT &aField)
{
    verplichtingVeld(aLines, aLabel, aField, [&] { return ProcentTekst(aField.getValue()); });
}

void verplichtingKeuze(LineListT &aLines, const QString &aLabel, const DataEnumerationFieldT &aField)
{
    verplichtingVeld(aLines, aLabel, aField, [&] { return aField.getDisplayName(); });
}

void verplichtingTekst(LineListT &aLines, const QString &aLabel, const DataStringFieldT &aField)
{
    verplichtingVeld(aLines, aLabel, aField, [&] { return aField.getValue(); });
}

} // namespace

OverzichtVerplichtingenComposerT::OverzichtVerplichtingenComposerT(const HuidigeSituatieFieldT &aSituatie,
                                                                   BaseReportGeneratorT &aGenerator,
                                                                   TDateTime aPeildatum)
    : OverzichtComposerT(nullptr), fSituatie(aSituatie), fGenerator(aGenerator), fPeildatum(aPeildatum)
{
}

void OverzichtVerplichtingenComposerT::compose()
{
    fGenerator.Report().InsertParagraph(kBookmark, buildLines(fSituatie, fPeildatum), 2, true);
}

LineListT OverzichtVerplichtingenComposerT::buildLines(const HuidigeSituatieFieldT &aSituatie, TDateTime aPeildatum)
{
    LineListT lines;
    const HuidigeSituatieDataT &situatie = aSituatie.getObject();
    const AnalyseInkomenDataT &inkomen = situatie.InkomenGegevens.getObject();
    addCreditSection(lines, inkomen.BijAfVersClient.getObject(), inkomen.SpecInkomenClient,
                     situatie.heeftPartner() ? kKopClient : kKop);
    if (situatie.heeftPartner()) {
        LineListT partner;
        addCreditSection(partner, inkomen.BijAfVersPartner.getObject(), inkomen.SpecInkomenPartner, kKopPartner);
        if (!partner.empty()) {
            if (!lines.empty())
                addBlankLines(lines, 1);
            std::move(partner.begin(), partner.end(), std::back_inserter(lines));
            addBlankLines(lines, 1);
        }
    }
    addBKRSection(lines, aSituatie, aPeildatum);
    // The chapter says there are none rather than stand as a bare heading.
    if (lines.empty())
        verplichtingRegel(lines, kGeenVerplichtingen, QStringLiteral("\t"));
    addBlankLines(lines, 2);
    return lines;
}

// Only the credits that hold a figure; a person without one has no section.
void OverzichtVerplichtingenComposerT::addCreditSection(LineListT &aLines, const BijAfVerItemDataT &aBijAfVer,
                                                        const SpecificatieInkomenFieldT &aSpecificatie,
                                                        const QString &aKop)
{
    LineListT blokken;
    addCreditBlock(blokken, aBijAfVer.ConsumptiefKrediet1, aSpecificatie.VerplichtingDK.getValue(), true);
    addCreditBlock(blokken, aBijAfVer.ConsumptiefKrediet2, aSpecificatie.VerplichtingPL.getValue(), false);
    if (blokken.empty())
        return;
    addHeading(aLines, aKop);
    std::move(blokken.begin(), blokken.end(), std::back_inserter(aLines));
}

void OverzichtVerplichtingenComposerT::addCreditBlock(LineListT &aLines, const VerplichtingFieldT &aKrediet,
                                                      bool aAanwezig, bool aDoorlopend)
{
    if (!aAanwezig)
        return;
    LineListT velden;
    verplichtingBedrag(velden, QStringLiteral("Bedrag"), aKrediet.Bedrag);
    // Only the revolving credit's rate is asked on the obligations page; an
    // instalment loan's field holds no rate anyone typed.
    if (aDoorlopend)
        verplichtingRente(velden, QStringLiteral("Rente"), aKrediet.Rente);
    LineListT bedragen;
    verplichtingBedrag(bedragen, QStringLiteral("Limiet"), aKrediet.Limiet);
    verplichtingBedrag(bedragen, QStringLiteral("Opgenomen"), aKrediet.Opgenomen);
    if (velden.empty() && bedragen.empty())
        return;
    // A revolving credit runs without a term; a "0" there would read as one
    // that has ended.
    const int duur = aKrediet.Duur.getValue();
    if (aDoorlopend && duur <= 0)
        verplichtingRegel(velden, QStringLiteral("Duur"), QStringLiteral("\tdoorlopend"));
    else if (duur > 0)
        verplichtingRegel(velden, QStringLiteral("Duur"), QStringLiteral("\t%1 maanden").arg(duur));
    std::move(bedragen.begin(), bedragen.end(), std::back_inserter(velden));
    addHeading(aLines, QStringLiteral("\tConsumptief krediet"));
    std::move(velden.begin(), velden.end(), std::back_inserter(aLines));
    addBlankLines(aLines, 1);
}

void OverzichtVerplichtingenComposerT::addBKRSection(LineListT &aLines, const HuidigeSituatieFieldT &aSituatie,
                                                     TDateTime aPeildatum)
{
    const AnalyseInkomenDataT &inkomen = aSituatie.getObject().InkomenGegevens.getObject();
    if (!inkomen.SpecInkomenClient.VerplichtingenOverig.getValue() &&
        !inkomen.SpecInkomenPartner.VerplichtingenOverig.getValue())
        return;
    const VerplichtingenBKRFieldT &lijst = inkomen.Verplichtingen;
    for (int i = 0; i < lijst.getCount(); ++i)
        addBKRObligation(aLines, lijst.getVerplichtingenBKR(i), aPeildatum);
}

// Each line under the caption the adviser typed it at on the obligations
// page, never the field's stored name.
void OverzichtVerplichtingenComposerT::addBKRObligation(LineListT &aLines, const VerplichtingBKRDataT &aVerplichting,
                                                        TDateTime aPeildatum)
{
    addHeading(aLines, aVerplichting.Soort.getDisplayName());
    verplichtingRegel(aLines, QString(), QStringLiteral("\t"));
    verplichtingKeuze(aLines, QStringLiteral("Soort krediet"), aVerplichting.Soort);
    verplichtingKeuze(aLines, QStringLiteral("Contractant"), aVerplichting.Contractant);
    verplichtingTekst(aLines, QStringLiteral("Contractnummer"), aVerplichting.Contractnummer);
    verplichtingBedrag(aLines, QStringLiteral("Limiet/hoofdsom"), aVerplichting.Limiet);
    verplichtingBedrag(aLines, QStringLiteral("Uitstaand saldo"), aVerplichting.UitstaandSaldo);
    // A student loan's instalment is seldom typed: DUO's is named then, to
    // the cent as DUO charges it ("€ 160,95").
    if (const double maand = VerplichtingMaandtermijn(aVerplichting, aPeildatum);
        maand > 0 || !aVerplichting.Maandtermijn.isNull())
        verplichtingRegel(aLines, QStringLiteral("Maandbedrag"),
                          QStringLiteral("\t") + FormatBedragAlsNodigCenten(maand, true));
    verplichtingRente(aLines, QStringLiteral("Rente per jaar"), aVerplichting.Rente);
    // A student loan repays by DUO's system, as the page asks it; the
    // percentage of a credit card is no kind of it.
    if (IsStudielening(aVerplichting))
        verplichtingKeuze(aLines, QStringLiteral("Aflossysteem"), aVerplichting.StudieAflossysteem);
    else
        verplichtingKeuze(aLines, QStringLiteral("Maandpercentage"), aVerplichting.Afloswijze);
    verplichtingKeuze(aLines, QStringLiteral("BKR code"), aVerplichting.BKRCode);
    verplichtingKeuze(aLines, QStringLiteral("Ontstaan"), aVerplichting.Ontstaan);
    verplichtingKeuze(aLines, QStringLiteral("Afgelost/hersteld"), aVerplichting.Afgelost);
    verplichtingKeuze(aLines, QStringLiteral("Krediet aflossen"), aVerplichting.Aflossen);
    verplichtingBedrag(aLines, QStringLiteral("Aflossen tot"), aVerplichting.AflossenTot);
    verplichtingTekst(aLines, QStringLiteral("Type verstrekker"), aVerplichting.TypeVerstrekker);
    verplichtingTekst(aLines, QStringLiteral("Naam verstrekker"), aVerplichting.NaamVerstrekker);
}

void OverzichtVerplichtingenComposerT::addHeading(LineListT &aLines, const QString &aText)
{
    verplichtingRegel(aLines, aText, QStringLiteral("\t"));
}

void OverzichtVerplichtingenComposerT::addBlankLines(LineListT &aLines, int aCount)
{
    for (int i = 0; i < aCount; ++i)
        verplichtingRegel(aLines, QStringLiteral(" "), QStringLiteral("\t"));
}
