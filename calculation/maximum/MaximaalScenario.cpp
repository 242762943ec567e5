// The scenario engine's maximum mortgage of one year row: the general ratio
// over the incomes of the row, without the lender's run.

#include "calculation/maximum/BlackboxMaximaal.h"

#include "calculation/engine/Instellingen.h"
#include "calculation/maximum/Alleenstaandenbedrag.h"
#include "calculation/maximum/Inkomen.h"
#include "calculation/maximum/KostenHulp.h"
#include "calculation/maximum/NormWaarden.h"
#include "calculation/maximum/VerantwoordeHypotheek.h"
#include "calculation/maximum/Woonquote.h"
#include "calculation/objects/AOWCalculationObject.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double kLaagsteRente = 1; // a rate below this takes the capital rate

struct ScenarioInkomenT
{
    double bedrag = 0;
    bool naAOW = false;
};

// The pension of the first employment from the state-pension age, else its
// salary.
ScenarioInkomenT scenarioInkomen(const InkomenT &anInkomen, TDateTime aGeboortedatum, TDateTime aPeildatum)
{
    const bool naAOW = AOWCalculationObjectT::isAOWGerechtigd(Geboortedatum(aGeboortedatum), Peildatum(aPeildatum));
    const InkomenPartT &deel = anInkomen.GetInkomenUitVerband(0);
    return {naAOW ? deel.Pensioen : deel.Salaris, naAOW};
}

} // namespace

std::int32_t BlackboxMaximaalT::BerekenMaximaalScenario(bool aMetPartner, double aRente,
                                                        const EnergieBuitenToetsT &aBuitenToets)
{
    ScenarioNietBerekenbaar.clear();
    // 1.
    Toetsrente2 = aRente < kLaagsteRente ? getKapitaalrente(true) : aRente;
    const double r = Toetsrente2;

    // 2. The alimony each pays an ex-partner comes off that person's income,
    // as in the income test of the maximum.
    ScenarioInkomenT c = scenarioInkomen(InkomenClient, GeboortedatumClient, Peildatum);
    ScenarioInkomenT d =
        aMetPartner ? scenarioInkomen(InkomenPartner, GeboortedatumPartner, Peildatum) : ScenarioInkomenT{};
    c.bedrag -= std::max(AlimentatieClient, 0.0);
    if (aMetPartner)
        d.bedrag -= std::max(AlimentatiePartner, 0.0);
    ToetsinkomenTotaal = c.bedrag + d.bedrag;
    MaxHypotheekScenario = 0;

    // 3. The lower income counts with the share of value 411, as in the
    // income test.
    const double deel = NormWaarde::Lees(fProductDb, NormWaarde::DeelLaagsteInkomen);
    const bool partnerHoger = d.bedrag > c.bedrag;
    WoonquoteVraagT vraag;
    vraag.naAOW = partnerHoger ? d.naAOW : c.naAOW;
    vraag.metVerhoging = true;
    vraag.eenInkomenUitgesloten = aMetPartner;
    vraag.toetsinkomen = partnerHoger ? d.bedrag + c.bedrag * deel : c.bedrag + d.bedrag * deel;
    vraag.hoofdinkomen = vraag.toetsinkomen;
    vraag.toetsrente = r;
    const double q = BepaalWoonquote(vraag, &fProductDb);
    if (q <= 0) {
        ScenarioNietBerekenbaar = QStringLiteral("Voor dit inkomen en deze toetsrente is geen woonquote bekend; de "
                                                 "maximale hypotheek kan niet worden berekend.");
        return 1;
    }

    // 4.
    const int maanden = LooptijdJaren * 12;
    const double annuiteit = ContanteWaardeAnnuiteit(1.0, r, maanden);
    double box3Maand = 0;
    std::optional<double> factor;
    if (HypotheekBox3 > 0) {
        factor = Box3Kostenfactor(q, r, &fProductDb);
        if (!factor || annuiteit <= 0) {
            ScenarioNietBerekenbaar = QStringLiteral("De woonquote is te laag voor de lasten van het box 3-deel; de "
                                                     "maximale hypotheek kan niet worden berekend.");
            return 1;
        }
        box3Maand = HypotheekBox3 / annuiteit * *factor;
    }

    // 5. and 6. The plain sum of both incomes carries the budget, less the
    // charges the maximum weighs: the other monthly charges and the
    // registered credits, a student loan at its instalment grossed up by the
    // factor of the test rate.
    double lastenClient = 0;
    double lastenPartner = 0;
    getLastenVerplichtingen(lastenClient, lastenPartner, r);
    const double verplichtingen = lastenClient + (aMetPartner ? lastenPartner : 0.0);
    double budget = (c.bedrag + d.bedrag) * q / 100 / 12 - MaandlastOverigClient - verplichtingen / 12;
    // The amounts the year's rules keep outside the financing cost belong
    // to this maximum as to the calculation's: the home's energy label and,
    // for one person alone, the single's amount while the income leaves
    // room after the other charges.
    const double energie = aBuitenToets ? std::max(aBuitenToets(vraag.toetsinkomen), 0.0) : 0.0;
    const double alleenstaand =
        AlleenstaandenBedragInToets(Alleenstaand && !aMetPartner, budget * 12, c.bedrag, c.naAOW);
    double box3 = HypotheekBox3;
    if (box3Maand > 0 && box3Maand > budget) {
        box3 = budget * annuiteit / *factor;
        budget = 0;
    } else {
        budget -= box3Maand;
    }

    // 7.
    const double i = r / 1200;
    const double g = std::pow(1 + i, maanden);
    MaxHypotheekScenario = (r > 0 && g > 0 ? (g - 1) * budget / (i * g) : 0.0) + box3 + energie + alleenstaand;
    return 0;
}
