// The check of page H.2 before the wizard moves forward: the field rules,
// the investment extra, the subsidy budget, the energy-saving part, the
// need, the own-home reserve, the registration, the obligations, and the
// rules on the starter loan and NHG that always run.

#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwPage.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/HypInstellingen.h"
#include "core/base/Numbers.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "pages/mortgage/financing/common/AankoopRegels.h"
#include "pages/mortgage/financing/common/ReserveUitleg.h"
#include "pages/mortgage/financing/common/SituatieNormen.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <cmath>

using namespace aankoop;

namespace {

// The subsidy-budget warning is shown once per program run.
bool gKoopsubsidieBudgetGetoond = false;

QString h2Euro(double aBedrag)
{
    return FormatBedragKaal(aBedrag, true);
}

} // namespace

void AankoopBestaandeBouwGegevensPageControllerT::ResetKoopsubsidieWaarschuwing()
{
    gKoopsubsidieBudgetGetoond = false;
}

double AankoopBestaandeBouwGegevensPageControllerT::woningReserveBeschikbaar(bool isClient) const
{
    if (!fAankoop || !fHuidig)
        return 0;
    const FinancieringBoxverdelingT box = fAankoop->berekenBoxverdeling(*fHuidig);
    return isClient ? box.EWRGebruiktClient : box.EWRGebruiktPartner;
}

bool AankoopBestaandeBouwGegevensPageControllerT::Validate()
{
    if (const std::optional<bool> vooraf = controleVooraf())
        return *vooraf;
    // The field and investment rules end at their first failure; the
    // subsidy-budget warning and the closing rules run whatever the result.
    bool ok = valideerVelden();
    waarschuwKoopsubsidieBudget();
    ok = ok && valideerBedragen();
    const bool altijd = ValideerAltijd();
    return ok && altijd;
}

void AankoopBestaandeBouwGegevensPageControllerT::waarschuwKoopsubsidieBudget()
{
    if (Plane().ChkbxKoopsubsidie->GetValue() && !gKoopsubsidieBudgetGetoond &&
        waarde(situatie::KoopsubsidieBudgetWaarschuwing) == 1) {
        ShowErrorText(QStringLiteral(
            "LET OP\r\rOp dit moment zijn er bij Agentschap NL (SenterNovem) meer aanvragen ontvangen dan er naar "
            "verwachting met het nu beschikbare budget toegekend kunnen worden.\rAls u nu een aanvraag voor "
            "koopsubsidie indient, is de kans groot dat u een afwijzing ontvangt wegens overschrijding van het budget."));
        gKoopsubsidieBudgetGetoond = true;
    }
}

bool AankoopBestaandeBouwGegevensPageControllerT::valideerVelden()
{
    AankoopBestaandeBouwViewPlaneT &p = Plane();
    using namespace WizardRules;

    // 1. Field rules.
    const struct
    {
        FloatControlAdapterT *edit;
        const char *naam;
        const QString &regel;
    } velden[] = {
        {p.edtKoopsom, "Koopsom", kGroterDanNul},
        {p.edtKoopsomRoerend, "Waarvan roerend", kLeegOfGroterOfGelijkNul},
        {p.edtKoopsomWoonAOV, "Koopsom Woon-AOV", kLeegOfGroterOfGelijkNul},
        {p.edtMakelaarscourtage, "Makelaarscourtage", kLeegOfGroterOfGelijkNul},
        {p.edtOverdrachtsbelasting, "Overdrachtsbelasting", kGroterOfGelijkNul},
        {p.edtNotariskostenLevering, "Notariskosten levering", kGroterOfGelijkNul},
        {p.edtOverigeAankoopkosten, "Overige aankoopkosten", kLeegOfGroterOfGelijkNul},
        {p.edtNotariskostenHypotheek, "Notariskosten hypotheek", kGroterOfGelijkNul},
        {p.edtTaxatiekosten, "Taxatiekosten", kGroterOfGelijkNul},
        {p.edtBorgtochtprovisieNHG, "Borgtochtprovisie NHG", kGroterOfGelijkNul},
        {p.edtOverigeFinancieringskosten, "Overige financieringskosten", kLeegOfGroterOfGelijkNul},
        {p.edtHypothecaireinschrijving, "Hypothecaire inschrijving", kGroterOfGelijkNul},
        {p.edtBedragAfkoopErfpacht, "Afkoop erfpachtcanon", kLeegOfGroterOfGelijkNul},
    };
    for (const auto &v : velden)
        if (!CheckFloat(*v.edit, QString::fromUtf8(v.naam), 0, v.regel))
            return false;

    const OnderpandItemDataT *pand = fReken->onderpand();
    const double executiewaarde = pand ? pand->Executiewaarde.getValue() : 0.0;
    const double behoefteCenten = fReken->financieringsbehoefte;

    // 2. The extra borrowing to invest.
    if (fBerekening && fBerekening->ExtraLenenVoorBeleggen.getValue()) {
        if (!CheckFloat(*p.edtINGVPH2aflossingsvrij, QStringLiteral("Aflossingsvrije deel (op tab ING VPH2)"), 0,
                        kGroterOfGelijkNul) ||
            !CheckFloat(*p.edtRendement, QStringLiteral("Rendement (op tab ING VPH2)"), 0, kGroterDanNul) ||
            !CheckInteger(*p.edtING_VPH2_Looptijd, QStringLiteral("Looptijd (op tab ING VPH2)"), 10, kTenminste))
            return false;
        if (fBlad.waarde(kVPH2Rendement) > 7) {
            ShowError(QStringLiteral("Rendement (op tab ING VPH2) moet kleiner of gelijk zijn aan 7%"), p.edtRendement);
            return false;
        }
        if (p.cmbFondsen->IsEmpty() || p.cmbFondsen->GetValue() <= 0) {
            ShowError(QStringLiteral("Kies een beleggingspakket(op tab ING VPH2)"), p.cmbFondsen);
            return false;
        }
        const double maxDeel = waarde(situatie::ExecutiewaardeAflossingsvrij);
        if (executiewaarde > 0 && fBlad.waarde(kVPH2Aflosvrij) / executiewaarde > maxDeel / 100) {
            ShowError(QStringLiteral("Het aflossingsvrije deel is groter dan ") + QString::number(std::lround(maxDeel)) +
                          QStringLiteral("% van de executiewaarde. Dit is niet mogelijk.\r"
                                         "Druk de knop \"Maximaal\" om het maximum te krijgen."),
                      p.edtINGVPH2aflossingsvrij);
            return false;
        }
        if (executiewaarde > 0 && behoefteCenten / executiewaarde > 1.5) {
            ShowErrorText(QStringLiteral("De financieringsbehoefte is groter dan 150% van de executiewaarde. Dit is niet mogelijk."));
            return false;
        }
        if (fReken->vph2Bedrag <= 0) {
            ShowErrorText(QStringLiteral("Het bij te lenen bedrag voor ING VPH2 is nul. Er hoeft dus helemaal niet "
                                         "bijgeleend te worden.\rZet \"extra lenen om te beleggen\" uit (aantal pagina's terug)."));
            return false;
        }
    }

    return true;
}

bool AankoopBestaandeBouwGegevensPageControllerT::valideerBedragen()
{
    AankoopBestaandeBouwViewPlaneT &p = Plane();
    const OnderpandItemDataT *pand = fReken->onderpand();
    const double behoefteCenten = fReken->financieringsbehoefte;

    // 4. The energy-saving part belongs to the renovation.
    const double energie = fBlad.waarde(kEnergieBesparend);
    if (energie > 0 && energie > fBlad.waarde(kVerbouwingskosten)) {
        ShowError(QStringLiteral("De energiebesparende voorzieningen zijn een onderdeel van de verbouwing.  Het bedrag "
                                 "van de verbouwing kan dus niet kleiner zijn dan het bedrag van de voorzieningen."),
                  p.edtVerbouwingskosten);
        return false;
    }

    // 5 and 6. The need.
    const double behoefte = fBlad.waarde(blad::kBehoefte);
    if (behoefte < 0) {
        ShowErrorText(QStringLiteral("Totale financieringsbehoefte kan niet negatief zijn."));
        return false;
    }
    if (behoefte == 0 && fAankoop->MeeverhuisdBox3.getValue() == 0) {
        ShowErrorText(QStringLiteral("Totale financieringsbehoefte moet groter dan nul zijn."));
        return false;
    }

    // 7. The own-home reserve brought in, against the reserve the box rule
    // reads (the sale of the current home counts, sold or not yet).
    const double reserveClient = woningReserveBeschikbaar(true);
    if (fBlad.waarde(kEigenWoningReserve) > reserveClient + 0.005) {
        ShowError(ReserveTeHoogMelding(true, reserveClient), p.edtWoningReserve);
        return false;
    }
    if (heeftPartner()) {
        const double reservePartner = woningReserveBeschikbaar(false);
        if (fBlad.waarde(kEigenWoningReservePartner) > reservePartner + 0.005) {
            ShowError(ReserveTeHoogMelding(false, reservePartner), p.edtWoningReservePartner);
            return false;
        }
    }

    // 8. The energy-saving limit of the home's label.
    const int label = pand ? pand->EnergieLabel.DataEnumerationFieldT::getValue() : 0;
    const double grens = situatie::EnergiebesparingGrens(label);
    if (energie > grens) {
        ShowError(QStringLiteral("De energiebesparende voorzieningen kunnen maximaal ") + h2Euro(grens) +
                      QStringLiteral(" zijn.") + QStringLiteral("\r De grens is ") +
                      h2Euro(waarde(situatie::MaxEnergiebesparing)) +
                      QStringLiteral(" bij niet energieneutrale woningen en ") +
                      h2Euro(waarde(situatie::MaxEnergiebesparingNeutraal)) +
                      QStringLiteral(" bij energieneutrale woningen."),
                  p.edtEnergieBesparend);
        return false;
    }

    // 9. Transfer tax above the rate (a warning).
    if (!fReken->keuzes.von) {
        const double tarief = HypInstellingenT::getInstance().Overdrachtsbelasting;
        const double koopsom = fBlad.waarde(kKoopsom) - fBlad.waarde(kKoopsomRoerend);
        if (koopsom > 0 && fBlad.waarde(kOverdrachtsbelasting) / koopsom > tarief + 0.0005)
            ShowErrorText(QStringLiteral("LET OP: De verrekende overdrachtsbelasting is groter dan ") +
                          QString::number(std::trunc(tarief * 100)) +
                          QStringLiteral("% van de koopsom.\r Dit kan effecten hebben op het verkrijgen van de "
                                         "financiering (met name bij NHG)."));
    }

    // 10. The registration covers the mortgage.
    const double starter = fReken->startersleningBedrag();
    const double inschrijving = std::trunc(fBlad.waarde(kHypothecaireInschrijving) + starter);
    if (fReken->heeftMeeverhuisdeHypotheek) {
        if (std::trunc(behoefteCenten + fReken->meeverhuisdBedrag + starter) > inschrijving) {
            ShowError(QStringLiteral("Hypothecaire inschrijving moet minimaal het hypotheek bedrag incl. de meeverhuisde "
                                     "hypotheek zijn"),
                      p.edtHypothecaireinschrijving);
            return false;
        }
    } else if (std::trunc(behoefteCenten + starter) > inschrijving) {
        ShowError(QStringLiteral("Hypothecaire inschrijving moet minimaal het hypotheek bedrag zijn"),
                  p.edtHypothecaireinschrijving);
        return false;
    }

    // 11. The obligations to pay off.
    if (p.edtInlosBedragVerplichtingen->GetEnabled() &&
        fBlad.waarde(kInlosBedragVerplichtingen) > fTotalen.inTeLossenBedrag) {
        ShowErrorText(QStringLiteral("Het bedrag kosten inlossen verplichtingen kan niet groter zijn dan de totale "
                                     "som van de af te lossen verplichtingen."));
        return false;
    }

    // 12. The box-1 credits.
    const QString kredietBegin = QStringLiteral("De kosten inlossen Box 1 kredieten moet gelijk zijn aan de som van de box 1 kredieten ( ");
    if (p.edtInlosBox1KredietenClient->GetEnabled() &&
        fBlad.waarde(kInlosBox1Client) != fTotalen.box1VerplichtingClient) {
        ShowErrorText(kredietBegin + h2Euro(fTotalen.box1VerplichtingClient) +
                      QStringLiteral(" ) waarvoor aangegeven is dat ze moeten worden overgesloten. (cliënt)"));
        return false;
    }
    if (p.edtInlosBox1KredietenPartner->GetEnabled() &&
        fBlad.waarde(kInlosBox1Partner) != fTotalen.box1VerplichtingPartner) {
        ShowErrorText(kredietBegin + h2Euro(fTotalen.box1VerplichtingPartner) +
                      QStringLiteral(" ) waarvoor aangegeven is dat ze moeten worden overgesloten. (partner) "));
        return false;
    }
    return true;
}

bool AankoopBestaandeBouwGegevensPageControllerT::ValideerAltijd()
{
    bool ok = true;
    AankoopBestaandeBouwViewPlaneT &p = Plane();
    const bool nhg = p.chckbxNHG->GetValue();

    // 13. SNS staff pay the closing fee over the box-3 part (a warning).
    if (fHuidig && fHuidig->isSNSPersoneel()) {
        const double box3 = fAankoop->getBedragBox3(*fHuidig);
        if (RoundHalfEven(box3 * 2 / 100) < fBlad.waarde(kAfsluitprovisieBedrag))
            ShowErrorText(QStringLiteral("Let op: de afsluitprovisie bij SNS personeelshypotheken wordt berekend over "
                                         "het box3-deel van de hypotheek.\rHet bedrag dat nu is opgegeven is veel groter. "
                                         "(box3 = ") +
                          h2Euro(box3) + QStringLiteral(").\r") + QStringLiteral("(deze validatie is niet stoppend)."));
    }

    // 14. A starter loan needs NHG.
    if (fReken->starterslening() && !nhg) {
        ShowErrorText(QStringLiteral("Bij een starterslening is NHG-garantie verplicht"));
        ok = false;
    }

    // 15. Residual debt under NHG only from a mortgage that had NHG.
    if (nhg && fBlad.waarde(kRestschuld) > 0 && fHuidig && situatie::RestschuldBuitenNHG(*fHuidig)) {
        ShowErrorText(situatie::kRestschuldNHGTekst);
        ok = false;
    }

    // 16. A loan or home over NHG's limits cannot get NHG: said on leaving
    // with which limit, its figure, by how much and what to change (a
    // warning; the line under the fee says it while NHG is ticked).
    if (nhg) {
        const NHGGrensUitkomstT grenzen = nhgGrenzen();
        if (grenzen.overschreden())
            ShowErrorText(grenzen.melding);
    }
    return ok;
}
