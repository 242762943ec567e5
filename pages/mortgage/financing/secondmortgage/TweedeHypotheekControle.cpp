#include "pages/mortgage/financing/secondmortgage/TweedeHypotheekControle.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Numbers.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelScenarioInstellingen.h"
#include "pages/mortgage/financing/common/FinancieringsBlad.h"
#include "pages/mortgage/financing/common/SituatieNormen.h"
#include "pages/mortgage/financing/secondmortgage/TweedeHypotheekBerekening.h"

#include <cmath>

namespace th = tweedehyp;

namespace {

QString thEuro(double aBedrag)
{
    return FormatBedragKaal(aBedrag, true);
}

const QString kThLeegOfNulOfMeer =
    QStringLiteral("Het veld [%1] dient leeg dan wel groter of gelijk aan nul te zijn.");
const QString kThNulOfMeer = QStringLiteral("Het veld [%1] dient groter of gelijk aan nul te zijn.");
// The energy-saving cap of this page when the product database has none.
constexpr double kThEnergieGrens = 6500;

const QString kThMeerDanNul = QStringLiteral("Het veld [%1] moet groter dan nul zijn.");

} // namespace

TweedeHypotheekVeldStaatT BepaalVeldStaat(const TweedeHypotheekBerekeningT &r)
{
    TweedeHypotheekVeldStaatT s;
    const TweedeHypotheekOmgevingT &o = r.omgeving();
    s.nhg = r.keuzes.nhg;
    s.afkoopExPartnerAan = r.keuzes.afkoopExPartner;
    s.inlosVerplichtingenAan = o.heeftInTeLossen;
    s.inlosBox1ClientAan = o.box1VerplichtingClient > 0;
    if (!o.huidig)
        return s;
    s.partner = o.huidig->heeftPartner();
    s.snsPersoneel = o.huidig->isSNSPersoneel();
    s.inlosBox1PartnerAan = s.partner && o.box1VerplichtingPartner > 0;
    const HuidigeSituatieDataT &h = o.huidig->getHuidigeSituatie();
    const SpecificatieOnderpandFieldT &spec = h.getSpecificatie();
    const HSKoopFieldT &koop = o.huidig->getHuidigeWoonsituatie().Koop;
    s.overdrachtsbelastingVerplicht =
        std::lround(spec.EigendomsPercentageClientNieuweSituatie.getValue()) !=
        std::lround(koop.EigendomsPercentageClient.getValue());
    s.reservesVerplicht = s.partner && spec.HuidigeWoonSituatieClient.DataEnumerationFieldT::getValue() == 1 &&
                          spec.HuidigeWoonSituatiePartner.DataEnumerationFieldT::getValue() == 1;
    s.erfpachtAan = koop.Erfpacht.getValue();
    s.erfpachtVerplicht = s.erfpachtAan && !koop.ErfpachtAfgekochtTot.isNull();
    return s;
}

std::vector<TweedeHypotheekMeldingT> ControleerTweedeHypotheek(FinancieringsBladT &b, TweedeHypotheekBerekeningT &r,
                                                                const TweedeHypotheekVeldStaatT &s)
{
    std::vector<TweedeHypotheekMeldingT> meldingen;
    const TweedeHypotheekOmgevingT &o = r.omgeving();
    const HypotheekBerekeningItemDataT *item = o.berekening;
    const double hypotheek = r.hypotheekbedrag;
    auto faal = [&](const QString &aTekst, const QString &aVeld) { meldingen.push_back({aTekst, aVeld, true}); };
    auto geldig = [&] { return ControleGeslaagd(meldingen); };

    // 2. Field rules; a closed or hidden field passes.
    const struct
    {
        const QString &veld;
        const char *naam;
        const QString &regel;
        bool open;
    } velden[] = {
        {th::kExtraBedragBox3, "Extra leenbedrag box3", kThLeegOfNulOfMeer, true},
        {th::kVerbouwingsbedrag, "Verbouwing", kThLeegOfNulOfMeer, true},
        {th::kEnergieBesparend, "Energie besparende voorzieningen", kThLeegOfNulOfMeer, s.nhg},
        {th::kNotariskostenHypotheek, "Notariskosten hypotheek", kThNulOfMeer, true},
        {th::kTaxatiekosten, "Taxatiekosten", kThNulOfMeer, true},
        {th::kBorgtochtprovisieNHG, "Borgtochtprovisie NHG", kThMeerDanNul, s.nhg},
        {th::kOverigeFinancieringskosten, "Overige financieringskosten", kThLeegOfNulOfMeer, true},
        {th::kBedragAfkoopExPartner, "Bedrag afkoop Ex-partner", kThLeegOfNulOfMeer, s.afkoopExPartnerAan},
        {th::kBedragAfkoopErfpacht, "Afkoop erfpachtcanon", kThLeegOfNulOfMeer, s.erfpachtAan},
    };
    for (const auto &v : velden) {
        if (!v.open)
            continue;
        const std::optional<double> w = b.invoer(v.veld);
        const bool goed = &v.regel == &kThLeegOfNulOfMeer ? (!w || *w >= 0)
                          : &v.regel == &kThNulOfMeer     ? (w && *w >= 0)
                                                          : (w && *w > 0);
        if (!goed) {
            faal(v.regel.arg(QString::fromUtf8(v.naam)), v.veld);
            break;
        }
    }

    // 3. The registration covers the new mortgage.
    if (geldig() && std::trunc(hypotheek) > std::trunc(b.waarde(th::kHypothecaireInschrijving)))
        faal(QStringLiteral("Hypothecaire inschrijving moet minimaal het hypotheek bedrag zijn"), th::kHypothecaireInschrijving);

    // 4. The energy saving is part of the renovation; without NHG it does not count.
    if (geldig() && b.waarde(th::kEnergieBesparend) > 0) {
        if (!s.nhg)
            b.zet(th::kEnergieBesparend, 0.0);
        else if (b.waarde(th::kEnergieBesparend) > b.waarde(th::kVerbouwingsbedrag))
            faal(QStringLiteral("De energiebesparende voorzieningen zijn een onderdeel van de verbouwing.  Het bedrag "
                                "van de verbouwing kan dus niet kleiner zijn dan het bedrag van de voorzieningen."),
                 th::kVerbouwingsbedrag);
    }

    // 5-7. The repayments the process marked.
    if (geldig() && s.inlosVerplichtingenAan && b.waarde(th::kInlosBedragVerplichtingen) > o.inTeLossenBedrag)
        faal(QStringLiteral("Het bedrag kosten inlossen verplichtingen kan niet groter zijn dan de totale som van de "
                            "af te lossen verplichtingen."),
             th::kInlosBedragVerplichtingen);
    const QString box1Tekst = QStringLiteral("De kosten inlossen Box 1 kredieten moet gelijk zijn aan de som van de box "
                                             "1 kredieten ( %1 ) waarvoor aangegeven is dat ze moeten worden overgesloten. %2");
    if (geldig() && s.inlosBox1ClientAan && b.waarde(th::kInlosBox1Client) != o.box1VerplichtingClient)
        faal(box1Tekst.arg(thEuro(o.box1VerplichtingClient), QStringLiteral("(cliënt)")), th::kInlosBox1Client);
    if (geldig() && s.inlosBox1PartnerAan && b.waarde(th::kInlosBox1Partner) != o.box1VerplichtingPartner)
        faal(box1Tekst.arg(thEuro(o.box1VerplichtingPartner), QStringLiteral("(partner) ")), th::kInlosBox1Partner);

    // 8. SNS staff pay the closing fee over the box-3 part only (a notice).
    if (s.snsPersoneel && o.data && o.huidig) {
        const double box3 = o.data->getBedragBox3(*o.huidig);
        if (b.waarde(th::kAfsluitprovisieBedrag) > RoundHalfEven(2 * box3 / 100))
            meldingen.push_back(
                {QStringLiteral("Let op: de afsluitprovisie bij SNS personeelshypotheken wordt berekend over het "
                                "box3-deel van de hypotheek.\rHet bedrag dat nu is opgegeven is veel groter. (box3 = ") +
                     thEuro(box3) + QStringLiteral(").\r(deze validatie is niet stoppend)."),
                 QString(), false});
    }

    // 9-10. No more own-home reserve than the applicants have.
    if (geldig() && b.waarde(th::kEigenWoningReserve) > r.reserveClient())
        faal(QStringLiteral("De ingebrachte eigenwoningreserve van de clënt is groter dan de eigenwoningreserve die de "
                            "cliënt heeft ( =") +
                 thEuro(r.reserveClient()) + QStringLiteral(")."),
             th::kEigenWoningReserve);
    if (geldig() && s.partner && b.waarde(th::kEigenWoningReservePartner) > r.reservePartner())
        faal(QStringLiteral("De ingebrachte eigenwoningreserve van de partner is groter dan de eigenwoningreserve die "
                            "de partner heeft ( =") +
                 thEuro(r.reservePartner()) + QStringLiteral(")."),
             th::kEigenWoningReservePartner);

    // 11. The energy-saving cap under NHG (no higher cap for energy-neutral homes here).
    if (geldig() && s.nhg) {
        const double grens = situatie::WaardeMetStandaard(situatie::MaxEnergiebesparing, kThEnergieGrens, o.productDb);
        if (b.waarde(th::kEnergieBesparend) > grens)
            faal(QStringLiteral("De energiebesparende voorzieningen kunnen maximaal ") + thEuro(grens) +
                     QStringLiteral(" zijn."),
                 th::kEnergieBesparend);
    }

    // 12. The SNS income mortgage.
    if (item && item->ScenarioSpecialsID.getScenarioSpecial().SNSEIHaangevinkt.getValue()) {
        const ScenarioSpecialDataT &sp = item->ScenarioSpecialsID.getScenarioSpecial();
        if (s.nhg)
            faal(QStringLiteral("De SNS Extra Inkomen Hypotheek kan niet worden gesloten met NHG-garantie."), th::kNHG);
        const double minimum = 0.5 * sp.SNSEIHhoofdsom.getValue() + hypotheek;
        if (minimum > b.waarde(th::kHypothecaireInschrijving))
            faal(QStringLiteral("De hypothecaire inschrijving op het deel van de SNS Extra Inkomen Hypotheek moet "
                                "150% zijn.\rDe totale hypothecaire inschrijving moet dus minimaal ") +
                     thEuro(minimum) + QStringLiteral("  zijn."),
                 th::kHypothecaireInschrijving);
        const HSKoopFieldT *koop = r.huidigeKoop();
        const double executie = koop ? koop->Executiewaarde.getValue() : 0.0;
        const double huidig = r.huidigeHypotheek();
        const double totaal = huidig + hypotheek;
        const int uitzondering = sp.SNSEIHUitzondering.DataEnumerationFieldT::getValue();
        if (uitzondering == 1) {
            const double grens = std::trunc(0.75 * executie);
            if (grens < totaal)
                faal(QStringLiteral("Er is aangegeven dat de uitzonderingsregel van de SNS Extra Inkomen Hypotheek "
                                    "geldt.\rDit betekent onder andere dat de bevoorschotting niet hoger mag zijn dan "
                                    "75% vd executiewaarde.\rAan deze eis is op dit moment niet voldaan. \rVerlaag het "
                                    "hypotheekbedrag zodanig dat deze kleiner is dan ") +
                         thEuro(grens - huidig),
                     QString());
        } else if (uitzondering == 2) {
            if (std::trunc(executie) < totaal)
                faal(QStringLiteral("Er is aangegeven dat u gebruikt wilt maken van de SNS Extra Inkomen Hypotheek.\r"
                                    "Dit betekent onder andere dat de bevoorschotting niet hoger mag zijn dan 100% vd "
                                    "executiewaarde.\rAan deze eis is op dit moment niet voldaan. \rVerlaag het "
                                    "hypotheekbedrag zodanig dat deze kleiner is dan ") +
                         thEuro(std::trunc(executie - huidig)),
                     QString());
        }
    }

    // 13-15. Required fields that must not be left empty.
    if (s.overdrachtsbelastingVerplicht && b.isLeeg(th::kOverdrachtsbelasting))
        faal(QStringLiteral("Aangezien de eigendomsverhouding van het onderpand is gewijzigd moet het veld "
                            "overdrachtbelasting gevuld worden (eventueel met € 0,-)"),
             th::kOverdrachtsbelasting);
    if (s.reservesVerplicht && b.isLeeg(th::kEigenWoningReserve))
        faal(QStringLiteral("Inbreng woningreserve cliënt mag niet leeg zijn"), th::kEigenWoningReserve);
    if (s.reservesVerplicht && b.isLeeg(th::kEigenWoningReservePartner))
        faal(QStringLiteral("Inbreng woningreserve partner mag niet leeg zijn"), th::kEigenWoningReservePartner);
    return meldingen;
}

bool ControleGeslaagd(const std::vector<TweedeHypotheekMeldingT> &aMeldingen)
{
    for (const TweedeHypotheekMeldingT &m : aMeldingen)
        if (m.stopt)
            return false;
    return true;
}
