#include "analysis/maximum/InkomenVerloopBouwer.h"

#include "analysis/maximum/InkomenInvoer.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelLijfrente.h"
#include "model/ModelVermogen.h"
#include "model/ModelZelfstandigInkomen.h"

#include <algorithm>

namespace {

constexpr int kMaxMaanden = 360;
constexpr int kVroegPensioenMaanden = 120;
constexpr int kPensioenLeeftijd = 68;
constexpr int kAlimentatieLang = 121;
// Who an annuity pays: 0 the client, 1 the partner, 2 both.
constexpr int kVerzekerdeClient = 0;
constexpr int kVerzekerdePartner = 1;
constexpr int kVerzekerdenBeiden = 2;

// The monthly income of an item in the course: the yearly income / 12 (13/12
// of it with a thirteenth month) plus the holiday pay / 12; a pension's
// twelfth of its own yearly field.
double maandInkomen(const InkomenItemDataT &d)
{
    if (d.isPensioen())
        return d.getPensioen() / 12;
    const double j = d.getJaarInkomen();
    return j / 12 * (d.Maand13.getValue() ? 13.0 / 12 : 1.0) + d.getVakantiegeld() / 12;
}

// The field of the month record an employment's monthly income goes to.
double TInkomenMaandData::*maandVeld(int aSoort)
{
    switch (aSoort) {
    case 5: return &TInkomenMaandData::WAONa1993;
    case 19: return &TInkomenMaandData::WAOVoor1993;
    case 17: return &TInkomenMaandData::WGAUitkering;
    case 18: return &TInkomenMaandData::IVAUitkering;
    case 7: return &TInkomenMaandData::Pensioen;
    case 8: return &TInkomenMaandData::WWUitkering;
    case 21: return &TInkomenMaandData::Nabestaandenpensioen;
    default: return &TInkomenMaandData::Salaris;
    }
}

// One person of the course.
struct VerloopPersoonT
{
    bool isClient;
    const HuidigeSituatieDataT &hs;
    const AnalyseInkomenFieldT &inkomen;
    TDateTime geboorte;
    TDateTime aowDatum;
    TDateTime aowDatumAnder; // 0 without the other person
    int kortingsjaren;
    bool metPartner;
    double pensioenVoorAOW; // -1: not worked out
};

void vulPersoon(const VerloopPersoonT &p, int k, TDateTime m, TInkomenMaandData &r)
{
    const AnalyseInkomenDataT &data = p.inkomen.getAnalyseInkomen();
    const SpecificatieInkomenFieldT &spec = p.isClient ? data.SpecInkomenClient : data.SpecInkomenPartner;
    const InkomenArrayFieldT &loon = p.isClient ? data.LoonInkomensClient : data.LoonInkomensPartner;
    const UPOArrayFieldT &upo = p.isClient ? data.UPOCL : data.UPOPA;
    const BijAfVerItemDataT &bav =
        p.isClient ? data.BijAfVersClient.getBijAfVerItem() : data.BijAfVersPartner.getBijAfVerItem();

    // a. Pension, in the 120 months before the AOW date and after it.
    bool gepensioneerd = false;
    if (p.aowDatum > 0 && m > AddMonths(-kVroegPensioenMaanden, p.aowDatum)) {
        if (m >= p.aowDatum) {
            gepensioneerd = true;
            r.Pensioen = p.inkomen.getPensioenInkomen(p.isClient, p.metPartner, kPensioenLeeftijd, p.kortingsjaren) /
                             12 +
                         upo.getTotaalOP() / 12;
            const bool anderLater = p.aowDatumAnder > m;
            const bool magVoorAOW = p.isClient ? anderLater : (anderLater && upo.getCount() > 0);
            if (magVoorAOW && p.pensioenVoorAOW >= 0)
                r.Pensioen += p.pensioenVoorAOW / 12;
        }
        const int leeftijd = WholeYearsBetween(m, p.geboorte);
        for (int i = 0; i < upo.getCount(); ++i) {
            const UPODataT &u = upo.getUPO(i);
            if (u.UpoStartLeeftijdVroegPensioen.getValue() <= leeftijd &&
                u.UpoEindLeeftijdVroegPensioen.getValue() >= leeftijd)
                r.Prepensioen += u.UpoVroegPensioen.getValue() / 12;
        }
    }

    // b. Employment.
    const bool loonGemarkeerd = spec.InkomenLoon.getValue();
    if (gepensioneerd) {
        r.Prepensioen = 0;
        if (loonGemarkeerd)
            for (int i = 0; i < std::min(3, loon.getCount()); ++i) {
                const InkomenItemDataT &d = loon.getItems(i);
                const int soort = d.SoortDienstverband.getValue();
                const TDateTime eind = d.EindDatum.getValue();
                if (spec.getInkLoon(i).getValue() && (soort == 21 || soort == 26 || soort == 27) &&
                    (eind <= 0 || eind > m))
                    r.Nabestaandenpensioen += maandInkomen(d);
            }
    } else if (loonGemarkeerd) {
        for (int i = 0; i < std::min(3, loon.getCount()); ++i) {
            if (!spec.getInkLoon(i).getValue())
                continue;
            const InkomenItemDataT &d = loon.getItems(i);
            const TDateTime eind = d.EindDatum.getValue();
            if (eind > 0 && eind <= m && eind < p.aowDatum)
                continue;
            r.*maandVeld(d.SoortDienstverband.getValue()) += maandInkomen(d);
            if (d.Maand14.getValue())
                r.VeertiendeMaand += d.getJaarInkomen() / 144;
            r.VeertiendeMaand += d.VastEindeJaar.getValue() / 12;
            r.Overwerk += d.getOverwerkPerJaar() / 12;
            r.Onregelmatigheidstoeslag += d.getOnregelmatigheidsToeslagPerJaar() / 12;
            r.Provisie += d.Provisie.getValue() / 12;
            r.VariabelInkomen += d.Tantiemes.getValue() / 12;
            r.VEBToeslag += d.VEBtoeslag.getValue() / 12;
        }
    } else {
        r.Salaris = p.inkomen.getLoon(p.isClient) / 12;
    }

    // c. Annuities paid to the person.
    const AnalyseBestaandeVoorzieningenDataT &bv = p.hs.BestaandeVoorzieningenGegevens.getObject();
    const int lijfrentes = std::min(bv.AantalBestaandeLijfrentesNew.getValue(), bv.BestaandeLijfrentesNew.getCount());
    for (int i = 0; i < lijfrentes; ++i) {
        const LijfrenteDataT &l = bv.BestaandeLijfrentesNew.getItems(i);
        const int wie = l.UitkeringVerzekerden.getValue();
        const bool aanPersoon =
            p.isClient ? (wie == kVerzekerdeClient || wie == kVerzekerdenBeiden) : wie == kVerzekerdePartner;
        if (l.isUitkering.getValue() && aanPersoon && l.UitkeringBedrag.getValue() > 0 &&
            l.UitkeringIngangsDatum.getValue() <= m && l.UitkeringEindeDatum.getValue() >= m)
            r.Lijfrente += l.UitkeringBedrag.getValue() / 12;
    }

    // d. Alimony received; a duration of 121 months or more never stops.
    if (spec.BijtellingAlimentatie.getValue()) {
        const int duur = bav.AlimentatieOntvangsten.Duur.getValue();
        r.AlimentatieOntvangen =
            duur < k && duur < kAlimentatieLang ? 0.0 : bav.AlimentatieOntvangsten.Bedrag.getValue() / 12;
    }

    // e. The business.
    if (spec.InkomenZelfstandige.getValue()) {
        const AnalyseZelfstandigInkomenFieldT &z = data.ZelfstandigInkomenGegevens;
        r.OndernemerInkomen = (p.isClient ? z.getClientGegevens() : z.getPartnerGegevens()).Gemiddeld3jaar() / 12;
    }

    if (p.isClient) {
        // f. The non-conforming incomes of either person.
        if (p.hs.AlgemeneGegevens.getObject().NonConforming.getValue()) {
            const NonConformingInkomenOverigArrayFieldT &rijen = data.NonConformingInkomenOverigGegevens;
            for (int i = 0; i < rijen.getCount(); ++i) {
                const AnalyseNonConformingInkomenOverigDataT &rij = rijen.getItems(i);
                const TDateTime eind = rij.Einddatum.getValue();
                if (eind <= 0 || eind >= m)
                    r.NonConformingOverigInkomen += rij.Jaarbedrag.getValue() / 12;
            }
        }
    } else {
        // The partner's credits.
        if (spec.VerplichtingPL.getValue() && bav.ConsumptiefKrediet2.Duur.getValue() >= k)
            r.AflopendKredietLast = bav.ConsumptiefKrediet2.Bedrag.getValue();
        if (spec.VerplichtingDK.getValue())
            r.DoorlopendKredietLimiet = bav.ConsumptiefKrediet1.Limiet.getValue();
    }
}

} // namespace

int VerloopLooptijd(int aJaren)
{
    const int n = aJaren * 12;
    return n <= 0 ? kMaxMaanden : std::min(n, kMaxMaanden);
}

std::vector<TDateTime> VerloopMaanden(int aMaanden, TDateTime aEerste, int aDag)
{
    std::vector<TDateTime> maanden;
    maanden.reserve(std::size_t(std::max(aMaanden, 0)) + 1);
    TDateTime m = aEerste;
    for (int k = 0; k <= aMaanden; ++k) {
        maanden.push_back(m);
        m = AddMonths(1, m);
        if (MonthOfDate(m) == 3 && aDag >= 1 && DayOfDate(m) != aDag)
            m = MakeDate(aDag, 3, YearOfDate(m));
    }
    return maanden;
}

InkomenVerloopLijstT BouwVerloop(const std::vector<TDateTime> &aMaanden, const MaandVullerT &aVuller)
{
    InkomenVerloopLijstT lijst;
    for (int k = 0; k < int(aMaanden.size()); ++k) {
        TInkomenMaandData r;
        r.VanafMaand = k == 0 ? 0 : k + 1;
        r.Ingangsdatum = aMaanden[std::size_t(k)];
        aVuller(k, r.Ingangsdatum, r);
        if (lijst.Maanden.empty() || r.Verschilt(lijst.Maanden.back()))
            lijst.voegToe(r);
    }
    return lijst;
}

void BouwInkomenVerloop(const InkomenVerloopVraagT &aVraag, InkomenVerloopLijstT &aClient,
                        InkomenVerloopLijstT &aPartner)
{
    aClient.Leegmaken();
    aPartner.Leegmaken();
    if (!aVraag.huidigeSituatie)
        return;
    const HuidigeSituatieDataT &hs = aVraag.huidigeSituatie->getObject();
    const AnalyseAlgemeenFieldT &algemeen = hs.AlgemeneGegevens;
    const bool heeftPartner = hs.heeftPartner();
    // 1. to 3.
    const int n = VerloopLooptijd(aVraag.looptijdJaren);
    const int d0 = aVraag.ingangsdatum > 0 ? DayOfDate(aVraag.ingangsdatum) : 1;
    const TDateTime m0 = FirstDayOfMonth(Today() + 1);
    const TDateTime geboorteClient = algemeen.getClientGegevens().GeboorteDatum.getValue();
    const TDateTime geboortePartner = algemeen.getPartnerGegevens().GeboorteDatum.getValue();
    const TDateTime aowClient = AOWCalculationObjectT::getAOWDatum(geboorteClient);
    const TDateTime aowPartner = heeftPartner ? AOWCalculationObjectT::getAOWDatum(geboortePartner) : 0;
    const std::vector<TDateTime> maanden = VerloopMaanden(n, m0, d0);
    // 4. to 7.
    const VerloopPersoonT client{true,
                                 hs,
                                 hs.InkomenGegevens,
                                 geboorteClient,
                                 aowClient,
                                 aowPartner,
                                 algemeen.getClientGegevens().KortingsjarenAOW.getValue(),
                                 aVraag.metPartner,
                                 aVraag.pensioenVoorAOW ? aVraag.pensioenVoorAOW->client : -1};
    aClient = BouwVerloop(maanden, [&client](int k, TDateTime m, TInkomenMaandData &r) { vulPersoon(client, k, m, r); });
    if (!heeftPartner)
        return;
    const VerloopPersoonT partner{false,
                                  hs,
                                  hs.InkomenGegevens,
                                  geboortePartner,
                                  aowPartner,
                                  aowClient,
                                  algemeen.getPartnerGegevens().KortingsjarenAOW.getValue(),
                                  aVraag.metPartner,
                                  aVraag.pensioenVoorAOW ? aVraag.pensioenVoorAOW->partner : -1};
    aPartner =
        BouwVerloop(maanden, [&partner](int k, TDateTime m, TInkomenMaandData &r) { vulPersoon(partner, k, m, r); });
}
