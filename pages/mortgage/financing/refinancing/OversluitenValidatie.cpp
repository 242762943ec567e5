#include "pages/mortgage/financing/refinancing/OversluitenValidatie.h"

#include "calculation/engine/FormatBedrag.h"
#include "pages/mortgage/financing/common/FinancieringsBlad.h"
#include "pages/mortgage/financing/refinancing/OversluitenBerekening.h"
#include "ui/wizard/VerplichtVeld.h"

#include <cmath>

namespace {

namespace ovv = oversluiten;

const QString kOvNietNegatief = QStringLiteral("Het veld [%1] dient groter of gelijk aan nul te zijn.");
const QString kOvLeegOfNietNegatief = QStringLiteral("Het veld [%1] dient leeg dan wel groter of gelijk aan nul te zijn.");

class OvControleT
{
public:
    OvControleT(FinancieringsBladT &aBlad) : b(aBlad) {}

    void fout(const QString &aTekst, const QString &aFocus = {})
    {
        uit.meldingen.push_back({aTekst, aFocus});
        uit.geldig = false;
    }
    // Empty or below 0 fails; false when it failed.
    bool verplichtNietNegatief(const QString &aNaam, const QString &aVeld)
    {
        if (b.isLeeg(aNaam))
            fout(VerplichtVeldMelding(aVeld), aNaam);
        else if (b.waarde(aNaam) < 0)
            fout(kOvNietNegatief.arg(aVeld), aNaam);
        else
            return true;
        return false;
    }
    // Filled and below the bound fails.
    bool minimaal(const QString &aNaam, const QString &aVeld, double aGrens, const QString &aRegel)
    {
        if (!b.isLeeg(aNaam) && b.waarde(aNaam) < aGrens) {
            fout(aRegel.arg(aVeld), aNaam);
            return false;
        }
        return true;
    }

    FinancieringsBladT &b;
    OversluitenValidatieT uit;
};

QString ovEuro(double aBedrag)
{
    return FormatBedragKaal(aBedrag, true);
}

} // namespace

OversluitenValidatieT ValideerOversluiten(FinancieringsBladT &b, const OversluitenValidatieInvoerT &in)
{
    OvControleT c(b);
    if (b.waarde(blad::kBehoefte) < 0) {
        c.fout(QStringLiteral("Totale financieringsbehoefte mag niet negatief zijn."));
        return c.uit;
    }

    oversluiten_regels::HuidigeLening(b, in, c.uit);

    // Costs: the first failure ends the group.
    const bool kostenOk =
        c.verplichtNietNegatief(ovv::kBoeterente, QStringLiteral("Boeterente")) &&
        c.verplichtNietNegatief(ovv::kNotariskostenHypotheek, QStringLiteral("Notariskosten hypotheek")) &&
        c.minimaal(ovv::kTaxatiekosten, QStringLiteral("Taxatiekosten"), 0, kOvLeegOfNietNegatief) &&
        c.minimaal(ovv::kOverigeFinancieringskosten, QStringLiteral("Overige financieringskosten"), 0,
                   kOvLeegOfNietNegatief);
    if (kostenOk && std::trunc(b.waarde(ovv::kHypothecaireInschrijving)) < std::trunc(in.hypotheekbedrag))
        c.fout(QStringLiteral("Hypothecaire inschrijving moet minimaal het hypotheek bedrag zijn"),
               ovv::kHypothecaireInschrijving);

    oversluiten_regels::EnergieInVerbouwing(b, c.uit);
    oversluiten_regels::VerplichteVelden(b, in, c.uit);

    if (c.uit.geldig) {
        const std::pair<QString, QString> bedragen[] = {
            {ovv::kVerbouwingsbedrag, QStringLiteral("Bedrag verbouwing")},
            {ovv::kExtraBedragBox3, QStringLiteral("Extra leenbedrag box3")},
            {ovv::kBedragAfkoopExPartner, QStringLiteral("Bedrag afkoop Ex-partner")},
            {ovv::kOverdrachtsbelasting, QStringLiteral("Overdrachtsbelasting aangekocht deel")},
            {ovv::kBedragAfkoopErfpacht, QStringLiteral("Afkoop erfpachtcanon")}};
        for (const auto &[naam, veld] : bedragen)
            if (!c.minimaal(naam, veld, 0, kOvLeegOfNietNegatief))
                break;
    }
    oversluiten_regels::Inlossingen(b, in, c.uit);
    oversluiten_regels::EnergieMaximum(b, in, c.uit);

    if (in.snsExtraInkomen) {
        if (in.nhg)
            c.fout(QStringLiteral("De SNS Extra Inkomen Hypotheek kan niet worden gesloten met NHG-garantie."),
                   ovv::kFocusNHG);
        const double minimum = 0.5 * in.snsHoofdsom + in.hypotheekbedrag;
        if (b.waarde(ovv::kHypothecaireInschrijving) < minimum)
            c.fout(QStringLiteral("De hypothecaire inschrijving op het deel van de SNS Extra Inkomen Hypotheek moet "
                                  "150% zijn.\rDe totale hypothecaire inschrijving moet dus minimaal ") +
                       ovEuro(minimum) + QStringLiteral("  zijn."),
                   ovv::kHypothecaireInschrijving);
        if (in.snsUitzondering == 1 && std::trunc(0.75 * in.executiewaarde) < in.hypotheekbedrag)
            c.fout(QStringLiteral("Er is aangegeven dat de uitzonderingsregel van de SNS Extra Inkomen Hypotheek "
                                  "geldt.\rDit betekent onder andere dat de bevoorschotting niet hoger mag zijn dan "
                                  "75% vd executiewaarde.\rAan deze eis is op dit moment niet voldaan. \rVerlaag het "
                                  "hypotheekbedrag zodanig dat deze kleiner is dan ") +
                   ovEuro(std::trunc(0.75 * in.executiewaarde)));
        if (in.snsUitzondering == 2 && std::trunc(in.executiewaarde) < in.hypotheekbedrag)
            c.fout(QStringLiteral("Er is aangegeven dat u gebruikt wilt maken van de SNS Extra Inkomen Hypotheek.\r"
                                  "Dit betekent onder andere dat de bevoorschotting niet hoger mag zijn dan 100% vd "
                                  "executiewaarde.\rAan deze eis is op dit moment niet voldaan. \rVerlaag het "
                                  "hypotheekbedrag zodanig dat deze kleiner is dan ") +
                   ovEuro(std::trunc(in.executiewaarde)));
    }

    oversluiten_regels::SnsPersoneel(b, in, c.uit);

    if (in.beleggen) {
        const auto zolangGeldig = [&](bool aFout, const QString &aTekst, const QString &aFocus = {}) {
            if (c.uit.geldig && aFout)
                c.fout(aTekst, aFocus);
        };
        zolangGeldig(!b.isLeeg(ovv::kVPH2Aflosvrij) && b.waarde(ovv::kVPH2Aflosvrij) < 0,
                     kOvNietNegatief.arg(QStringLiteral("Aflossingsvrije deel (op tab ING VPH2)")), ovv::kVPH2Aflosvrij);
        zolangGeldig(b.waarde(ovv::kVPH2Rendement) <= 0,
                     QStringLiteral("Het veld [%1] moet groter dan nul zijn.").arg(QStringLiteral("Rendement (op tab ING VPH2)")),
                     ovv::kVPH2Rendement);
        zolangGeldig(b.waarde(ovv::kVPH2Looptijd) < 10,
                     QStringLiteral("Het veld [%1] moet tenminste 10 zijn.").arg(QStringLiteral("Looptijd (op tab ING VPH2)")),
                     ovv::kVPH2Looptijd);
        zolangGeldig(b.waarde(ovv::kVPH2Rendement) > 7,
                     QStringLiteral("Rendement (op tab ING VPH2) moet kleiner of gelijk zijn aan 7%"), ovv::kVPH2Rendement);
        zolangGeldig(!in.fondsGekozen, QStringLiteral("Kies een beleggingspakket(op tab ING VPH2)"), ovv::kFocusFondsen);
        // Without a forced-sale value no share can be judged.
        const double ew = in.executiewaarde;
        zolangGeldig(ew > 0 && b.waarde(ovv::kVPH2Aflosvrij) / ew > in.maxAflosvrijPercentage / 100,
                     QStringLiteral("Het aflossingsvrije deel is groter dan ") +
                         QString::number(std::trunc(in.maxAflosvrijPercentage)) +
                         QStringLiteral("% van de executiewaarde. Dit is niet mogelijk.\r") +
                         QStringLiteral("Druk de knop \"Maximaal\" om het maximum te krijgen."),
                     ovv::kVPH2Aflosvrij);
        zolangGeldig(ew > 0 && (in.hypotheekbedrag - in.extraBeleggen - b.waarde(ovv::kWoonAOVKoopsom)) / ew > 1.25,
                     QStringLiteral("De financieringsbehoefte zonder het extra deel om te beleggen (en zonder een "
                                    "eventuele WoonAOV koopsom) is groter dan 125% van de executiewaarde. Dit is niet "
                                    "mogelijk."));
        zolangGeldig(ew > 0 && in.hypotheekbedrag / ew > 1.5,
                     QStringLiteral("De financieringsbehoefte is groter dan 150% van de executiewaarde. Dit is niet "
                                    "mogelijk."));
        zolangGeldig(in.extraBeleggen <= 0,
                     QStringLiteral("Het bij te lenen bedrag voor ING VPH2 is nul. Er hoeft dus helemaal niet "
                                    "bijgeleend te worden.\rZet \"extra lenen om te beleggen\" uit (aantal pagina's terug)."));
    }
    return c.uit;
}

namespace oversluiten_regels {

namespace {

void ovFout(OversluitenValidatieT &aUit, const QString &aTekst, const QString &aFocus = {})
{
    aUit.meldingen.push_back({aTekst, aFocus});
    aUit.geldig = false;
}

} // namespace

void HuidigeLening(const FinancieringsBladT &b, const OversluitenValidatieInvoerT &in, OversluitenValidatieT &aUit)
{
    if (!in.huidigeLeningVereist)
        return;
    if (b.waarde(ovv::kSchuldrestBox1) + b.waarde(ovv::kSchuldrestBox3) <= 0)
        ovFout(aUit,
               QStringLiteral("De schuld van de hypotheek die wordt overgesloten is niet ingevuld. Vul op deze "
                              "pagina bij \"Schuldrest oude hypotheek\" het bedrag in dat nog openstaat."),
               ovv::kSchuldrestBox1);
    // The current situation's page, where the inventory asks the loan (the
    // calculation shows its tab "Onderpand" only with the HDN validation on).
    const QString opPagina =
        QStringLiteral(" in bij de huidige situatie, tab \"Onderpand\", pagina \"Huidige koopwoning- en "
                       "hypotheekgegevens\"");
    if (in.huidigeFinancier.trimmed().isEmpty())
        ovFout(aUit, QStringLiteral("De geldverstrekker van de huidige hypotheek is niet bekend. Vul \"Huidige "
                                    "financier\"") +
                         opPagina + QStringLiteral(" (groep \"Hypotheekgegevens\")."));
    if (!in.ingangsdatumBekend)
        ovFout(aUit, QStringLiteral("De ingangsdatum van de huidige hypotheek is niet bekend. Vul bij leningdeel 1 "
                                    "de \"Ingangsdatum\"") +
                         opPagina + QStringLiteral(" (groep \"Gegevens huidige leningdelen\")."));
}

void EnergieInVerbouwing(const FinancieringsBladT &b, OversluitenValidatieT &aUit)
{
    // With or without NHG: the 2026 norm leaves measures out of the income
    // test on every loan, so the amount is kept.
    const double energie = b.waarde(ovv::kEnergieBesparend);
    if (!aUit.geldig || energie <= 0)
        return;
    if (energie > b.waarde(ovv::kVerbouwingsbedrag))
        ovFout(aUit,
               QStringLiteral("De energiebesparende voorzieningen zijn een onderdeel van de verbouwing.  Het "
                              "bedrag van de verbouwing kan dus niet kleiner zijn dan het bedrag van de "
                              "voorzieningen."),
               ovv::kVerbouwingsbedrag);
}

void EnergieMaximum(const FinancieringsBladT &b, const OversluitenValidatieInvoerT &in, OversluitenValidatieT &aUit)
{
    if (aUit.geldig && in.nhg && b.waarde(ovv::kEnergieBesparend) > in.maxEnergiebesparing)
        ovFout(aUit,
               QStringLiteral("De energiebesparende voorzieningen kunnen maximaal ") + ovEuro(in.maxEnergiebesparing) +
                   QStringLiteral(" zijn."),
               ovv::kEnergieBesparend);
}

void VerplichteVelden(const FinancieringsBladT &b, const OversluitenValidatieInvoerT &in, OversluitenValidatieT &aUit)
{
    if (in.overdrachtsbelastingVerplicht && b.isLeeg(ovv::kOverdrachtsbelasting))
        ovFout(aUit,
               QStringLiteral("Aangezien de eigendomsverhouding van het onderpand is gewijzigd moet het veld "
                              "overdrachtbelasting gevuld worden (eventueel met € 0,-)"),
               ovv::kOverdrachtsbelasting);
    if (in.woningReserveVerplicht && b.isLeeg(ovv::kEigenWoningReserve))
        ovFout(aUit, QStringLiteral("Inbreng woningreserve cliënt mag niet leeg zijn"), ovv::kEigenWoningReserve);
    if (in.woningReservePartnerVerplicht && b.isLeeg(ovv::kEigenWoningReservePartner))
        ovFout(aUit, QStringLiteral("Inbreng woningreserve partner mag niet leeg zijn"),
               ovv::kEigenWoningReservePartner);
}

void Inlossingen(const FinancieringsBladT &b, const OversluitenValidatieInvoerT &in, OversluitenValidatieT &aUit)
{
    if (aUit.geldig && in.inlosVerplichtingenAan && b.waarde(ovv::kInlosBedragVerplichtingen) > in.inTeLossenBedrag)
        ovFout(aUit, QStringLiteral("Het bedrag kosten inlossen verplichtingen kan niet groter zijn dan de totale som "
                                    "van de af te lossen verplichtingen."));
    if (aUit.geldig && in.inlosBox1ClientAan && b.waarde(ovv::kInlosBox1Client) != in.box1VerplichtingClient)
        ovFout(aUit, QStringLiteral("De kosten inlossen Box 1 kredieten moet gelijk zijn aan de som van de box 1 "
                                    "kredieten ( ") +
                         ovEuro(in.box1VerplichtingClient) +
                         QStringLiteral(" ) waarvoor aangegeven is dat ze moeten worden overgesloten. (cliënt)"));
    if (aUit.geldig && in.inlosBox1PartnerAan && b.waarde(ovv::kInlosBox1Partner) != in.box1VerplichtingPartner)
        ovFout(aUit, QStringLiteral("De kosten inlossen Box 1 kredieten moet gelijk zijn aan de som van de box 1 "
                                    "kredieten ( ") +
                         ovEuro(in.box1VerplichtingPartner) +
                         QStringLiteral(" ) waarvoor aangegeven is dat ze moeten worden overgesloten. (partner) "));
}

void SnsPersoneel(const FinancieringsBladT &b, const OversluitenValidatieInvoerT &in, OversluitenValidatieT &aUit)
{
    if (!in.snsPersoneel)
        return;
    const double box3 = in.bedragBox3;
    if (std::round(2 * box3 / 100) < b.waarde(ovv::kAfsluitprovisieBedrag))
        aUit.meldingen.push_back(
            {QStringLiteral("Let op: de afsluitprovisie bij SNS personeelshypotheken wordt berekend over het "
                            "box3-deel van de hypotheek.\rHet bedrag dat nu is opgegeven is veel groter. (box3 = ") +
                 ovEuro(box3) + QStringLiteral(").\r") + QStringLiteral("(deze validatie is niet stoppend)."),
             {},
             true});
}

} // namespace oversluiten_regels
