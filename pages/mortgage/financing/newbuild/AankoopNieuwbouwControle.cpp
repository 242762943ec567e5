#include "pages/mortgage/financing/newbuild/AankoopNieuwbouwControle.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Numbers.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "pages/mortgage/financing/common/AankoopRegels.h"
#include "pages/mortgage/financing/common/ReserveUitleg.h"
#include "pages/mortgage/financing/common/SituatieNormen.h"
#include "pages/mortgage/financing/newbuild/AankoopNieuwbouwBerekening.h"
#include "ui/wizard/WizardPageController.h"

#include <cmath>

using namespace aankoop;
using namespace nieuwbouw;

namespace {

bool gNieuwbouwSubsidieBudgetGetoond = false;

QString h3Euro(double aBedrag)
{
    return FormatBedragKaal(aBedrag, true);
}

// The framework's field rule chosen by its message: whether the amount
// passes.
bool h3VoldoetAanRegel(std::optional<double> aWaarde, const QString &aRegel, double aMinimum)
{
    if (aRegel == WizardRules::kLeegOfGroterOfGelijkNul)
        return !aWaarde || *aWaarde >= 0;
    if (!aWaarde)
        return false;
    if (aRegel == WizardRules::kGroterDanNul)
        return *aWaarde > 0;
    if (aRegel == WizardRules::kTenminste)
        return *aWaarde >= aMinimum;
    return *aWaarde >= 0;
}

QString h3RegelTekst(const QString &aRegel, const QString &aNaam, double aMinimum)
{
    QString tekst = aRegel;
    tekst.replace(QStringLiteral("%s"), aNaam);
    tekst.replace(QStringLiteral("%g"), QString::number(aMinimum));
    return tekst;
}

} // namespace

void AankoopNieuwbouwControleT::ResetKoopsubsidieWaarschuwing()
{
    gNieuwbouwSubsidieBudgetGetoond = false;
}

void AankoopNieuwbouwControleT::meld(const QString &aTekst, const QString &aFocus, bool aBlokkeert)
{
    fMeldingen.push_back({aTekst, aFocus, aBlokkeert});
}

bool AankoopNieuwbouwControleT::Valideer(FinancieringsBladT &b)
{
    fMeldingen.clear();
    // Each group runs only while nothing before it failed; the notes and
    // the closing rules run always.
    bool ok = velden(b);
    ok = ok && bedragen(b);
    return altijd(b) && ok;
}

bool AankoopNieuwbouwControleT::velden(const FinancieringsBladT &b)
{
    using namespace WizardRules;
    const bool von = fReken.keuzes.von;
    const struct
    {
        const QString &naam;
        const char *veld;
        const QString &regel;
        bool aan;
    } regels[] = {
        {kAanneemsom, "Koopsom", kGroterDanNul, true},
        {kMeerwerk, "Meerwerk", kLeegOfGroterOfGelijkNul, true},
        {kMakelaarscourtage, "Makelaarscourtage", kLeegOfGroterOfGelijkNul, !von},
        {kWoonAOVKoopsom, "Koopsom Woon-AOV", kLeegOfGroterOfGelijkNul, true},
        {kNotariskostenLevering, "Notariskosten levering", kGroterOfGelijkNul, !von},
        {kOverigeAankoopkosten, "Overige aankoopkosten", kGroterOfGelijkNul, true},
        {kNotariskostenHypotheek, "Notariskosten hypotheek", kGroterOfGelijkNul, true},
        {kBorgtochtprovisieNHG, "Borgtochtprovisie NHG", kGroterOfGelijkNul, fReken.keuzes.nhg},
        {kRenteverlies, "Renteverlies tijdens de bouw", kLeegOfGroterOfGelijkNul, true},
        {kOverigeFinancieringskosten, "Overige financieringskosten", kLeegOfGroterOfGelijkNul, true},
        {kHypothecaireInschrijving, "Hypothecaire inschrijving", kGroterOfGelijkNul, true},
        {kBedragAfkoopErfpacht, "Afkoop erfpachtcanon", kLeegOfGroterOfGelijkNul, true},
        {kVolumeMeerwerk, "Volumevergrotend Meerwerk", kLeegOfGroterOfGelijkNul, true},
    };
    for (const auto &r : regels) {
        // A disabled field passes.
        if (r.aan && !h3VoldoetAanRegel(b.invoer(r.naam), r.regel, 0)) {
            meld(h3RegelTekst(r.regel, QString::fromUtf8(r.veld), 0), r.naam);
            return false;
        }
    }
    return true;
}

bool AankoopNieuwbouwControleT::beleggen(const FinancieringsBladT &b)
{
    using namespace WizardRules;
    const struct
    {
        const QString &naam;
        const char *veld;
        const QString &regel;
        double minimum;
    } regels[] = {
        {kVPH2Aflosvrij, "Aflossingsvrije deel (op tab ING VPH2)", kGroterOfGelijkNul, 0},
        {kVPH2Rendement, "Rendement (op tab ING VPH2)", kGroterDanNul, 0},
        {kVPH2Looptijd, "Looptijd (op tab ING VPH2)", kTenminste, 10},
    };
    for (const auto &r : regels) {
        if (!h3VoldoetAanRegel(b.invoer(r.naam), r.regel, r.minimum)) {
            meld(h3RegelTekst(r.regel, QString::fromUtf8(r.veld), r.minimum), r.naam);
            return false;
        }
    }
    if (b.waarde(kVPH2Rendement) > 7) {
        meld(QStringLiteral("Rendement (op tab ING VPH2) moet kleiner of gelijk zijn aan 7%"), kVPH2Rendement);
        return false;
    }
    if (!fInvoer.fondsGekozen) {
        meld(QStringLiteral("Kies een beleggingspakket(op tab ING VPH2)"), kFocusFondsen);
        return false;
    }
    const double p = fInvoer.waarde(situatie::ExecutiewaardeAflossingsvrij);
    const double ew = fReken.GetGeschatteExecutiewaarde(b);
    if (ew <= 0)
        return true;
    if (b.waarde(kVPH2Aflosvrij) / ew > p / 100) {
        meld(QStringLiteral("Het aflossingsvrije deel is groter dan ") + QString::number(std::trunc(p)) +
                 QStringLiteral("% van de executiewaarde. Dit is niet mogelijk.\r"
                                "Zet de vink \"Maximum\" aan om het maximum te krijgen."),
             kVPH2Aflosvrij);
        return false;
    }
    const double totaal = fReken.financieringsbehoefte;
    if ((totaal - fReken.vph2Bedrag - b.waarde(kWoonAOVKoopsom)) / ew > 1.25) {
        meld(QStringLiteral("De financieringsbehoefte zonder het extra deel om te beleggen (en zonder een eventuele "
                            "WoonAOV koopsom) is groter dan 125% van de executiewaarde. Dit is niet mogelijk."));
        return false;
    }
    if (totaal / ew > 1.5) {
        meld(QStringLiteral("De financieringsbehoefte is groter dan 150% van de executiewaarde. Dit is niet mogelijk."));
        return false;
    }
    if (fReken.vph2Bedrag <= 0) {
        meld(QStringLiteral("Het bij te lenen bedrag voor ING VPH2 is nul. Er hoeft dus helemaal niet bijgeleend te "
                            "worden.\rZet \"extra lenen om te beleggen\" uit (aantal pagina's terug)."));
        return false;
    }
    return true;
}

bool AankoopNieuwbouwControleT::bedragen(FinancieringsBladT &b)
{
    const AankoopOmgevingT &o = fReken.omgeving();
    const bool nhg = fReken.keuzes.nhg;

    // The energy-saving part belongs to the extra work; without NHG it does
    // not count at all.
    if (b.waarde(kEnergieBesparend) > 0) {
        if (!nhg) {
            b.zet(kEnergieBesparend, 0.0);
        } else if (b.waarde(kEnergieBesparend) > b.waarde(kMeerwerk)) {
            meld(QStringLiteral("De energiebesparende voorzieningen zijn een onderdeel van het meerwerk.  Het meerwek "
                                "kan dus niet kleiner zijn dan het bedrag van de voorzieningen."),
                 kMeerwerk);
            return false;
        }
    }

    // The registration covers the mortgage; cents do not count.
    const double starter = fReken.startersleningBedrag();
    const double inschrijving = std::trunc(b.waarde(kHypothecaireInschrijving) + starter);
    const double nodig = std::trunc(starter + fReken.financieringsbehoefte +
                                    (fReken.heeftMeeverhuisdeHypotheek ? fReken.meeverhuisdBedrag : 0.0));
    if (nodig > inschrijving) {
        meld(fReken.heeftMeeverhuisdeHypotheek
                 ? QStringLiteral("Hypothecaire inschrijving moet minimaal het hypotheek bedrag incl. de meeverhuisde "
                                  "hypotheek zijn")
                 : QStringLiteral("Hypothecaire inschrijving moet minimaal het hypotheek bedrag zijn"),
             kHypothecaireInschrijving);
        return false;
    }

    if (o.berekening && o.berekening->ExtraLenenVoorBeleggen.getValue() && !beleggen(b))
        return false;

    const NieuwbouwDataT *n = fReken.nieuwbouwObject();
    if (n && o.huidig) {
        const FinancieringBoxverdelingT box = n->berekenBoxverdeling(*o.huidig);
        if (b.waarde(kEigenWoningReserve) > box.EWRGebruiktClient + 0.005) {
            meld(ReserveTeHoogMelding(true, box.EWRGebruiktClient), kEigenWoningReserve);
            return false;
        }
        if (o.huidig->heeftPartner() && b.waarde(kEigenWoningReservePartner) > box.EWRGebruiktPartner + 0.005) {
            meld(ReserveTeHoogMelding(false, box.EWRGebruiktPartner), kEigenWoningReservePartner);
            return false;
        }
    }

    if (fReken.ongerondeBehoefte <= 0) {
        meld(QStringLiteral("Totale financieringsbehoefte moet groter zijn dan 0."));
        return false;
    }
    return true;
}

bool AankoopNieuwbouwControleT::altijd(const FinancieringsBladT &b)
{
    const AankoopOmgevingT &o = fReken.omgeving();
    const bool nhg = fReken.keuzes.nhg;
    bool ok = fMeldingen.empty() || !fMeldingen.back().blokkeert;

    if (fInvoer.koopsubsidie && !gNieuwbouwSubsidieBudgetGetoond &&
        fInvoer.waarde(situatie::KoopsubsidieBudgetWaarschuwing) == 1) {
        meld(QStringLiteral("LET OP\r\rOp dit moment zijn er bij Agentschap NL (SenterNovem) meer aanvragen ontvangen "
                            "dan er naar verwachting met het nu beschikbare budget toegekend kunnen worden.\rAls u nu "
                            "een aanvraag voor koopsubsidie indient, is de kans groot dat u een afwijzing ontvangt "
                            "wegens overschrijding van het budget."),
             {}, false);
        gNieuwbouwSubsidieBudgetGetoond = true;
    }

    const NieuwbouwDataT *n = fReken.nieuwbouwObject();
    if (n && o.huidig && o.huidig->isSNSPersoneel()) {
        const double box3 = n->getBedragBox3(*o.huidig);
        if (b.waarde(kAfsluitprovisieBedrag) > RoundHalfEven(2 * box3 / 100))
            meld(QStringLiteral("Let op: de afsluitprovisie bij SNS personeelshypotheken wordt berekend over het "
                                "box3-deel van de hypotheek.\rHet bedrag dat nu is opgegeven is veel groter. (box3 = ") +
                     h3Euro(box3) + QStringLiteral(").\r") + QStringLiteral("(deze validatie is niet stoppend)."),
                 {}, false);
    }

    const OnderpandItemDataT *pand = fReken.onderpand();
    const int label = pand ? pand->EnergieLabel.DataEnumerationFieldT::getValue() : 0;
    const double grens = situatie::IsEnergieNeutraal(label) ? fInvoer.waarde(situatie::MaxEnergiebesparingNeutraal)
                                                            : fInvoer.waarde(situatie::MaxEnergiebesparing);
    if (ok && nhg && b.waarde(kEnergieBesparend) > grens) {
        meld(QStringLiteral("De energiebesparende voorzieningen kunnen maximaal ") + h3Euro(grens) +
                 QStringLiteral(" zijn.") + QStringLiteral("\r De grens is ") +
                 h3Euro(fInvoer.waarde(situatie::MaxEnergiebesparing)) +
                 QStringLiteral(" bij niet energieneutrale woningen en ") +
                 h3Euro(fInvoer.waarde(situatie::MaxEnergiebesparingNeutraal)) +
                 QStringLiteral(" bij energieneutrale woningen."),
             kEnergieBesparend);
        ok = false;
    }

    if (fReken.starterslening() && !nhg) {
        meld(QStringLiteral("Bij een starterslening is NHG-garantie verplicht"));
        ok = false;
    }

    const QString kredietBegin =
        QStringLiteral("De kosten inlossen Box 1 kredieten moet gelijk zijn aan de som van de box 1 kredieten ( ");
    if (ok && fInvoer.inlosVerplichtingenAan && b.waarde(kInlosBedragVerplichtingen) > o.inTeLossenBedrag) {
        meld(QStringLiteral("Het bedrag kosten inlossen verplichtingen kan niet groter zijn dan de totale som van de "
                            "af te lossen verplichtingen."));
        ok = false;
    }
    if (ok && fInvoer.inlosBox1ClientAan && b.waarde(kInlosBox1Client) != o.box1VerplichtingClient) {
        meld(kredietBegin + h3Euro(o.box1VerplichtingClient) +
             QStringLiteral(" ) waarvoor aangegeven is dat ze moeten worden overgesloten. (cliënt)"));
        ok = false;
    }
    if (ok && fInvoer.inlosBox1PartnerAan && b.waarde(kInlosBox1Partner) != o.box1VerplichtingPartner) {
        meld(kredietBegin + h3Euro(o.box1VerplichtingPartner) +
             QStringLiteral(" ) waarvoor aangegeven is dat ze moeten worden overgesloten. (partner) "));
        ok = false;
    }

    // Residual debt under NHG only from a mortgage that had NHG, by the
    // rule the existing-home purchase applies.
    if (nhg && b.waarde(kRestschuld) > 0 && o.huidig && situatie::RestschuldBuitenNHG(*o.huidig)) {
        meld(situatie::kRestschuldNHGTekst);
        ok = false;
    }

    // A loan or home over NHG's limits: which limit, by how much and what
    // to change (a note; the line under the fee says it while NHG is ticked).
    if (nhg) {
        const NHGGrensUitkomstT grenzen = fReken.NHGGrenzen(b, fInvoer.nhgGrenzen);
        if (grenzen.overschreden())
            meld(grenzen.melding, {}, false);
    }
    return ok;
}
