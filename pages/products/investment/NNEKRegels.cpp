#include "pages/products/investment/NNEKRegels.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Numbers.h"
#include "core/enum/Enumerations.h"
#include "pages/products/investment/BeleggingProfielScore.h"
#include "ui/wizard/VerplichtVeld.h"

#include <algorithm>
#include <initializer_list>

namespace {

// One row per stored profile: shown profile, shown portfolio, service step.
struct NNEKProfielRijT
{
    int opgeslagen;
    int profiel;
    int portefeuille;
    int stap;
};
constexpr NNEKProfielRijT kNNEKProfielen[] = {
    {1, 33, 28, 5}, {2, 34, 29, 4}, {4, 35, 30, 3}, {6, 36, 31, 2}, {7, 37, 32, 1},
};

const NNEKProfielRijT *nnekProfielRij(int aOpgeslagen)
{
    for (const NNEKProfielRijT &r : kNNEKProfielen)
        if (r.opgeslagen == aOpgeslagen)
            return &r;
    return nullptr;
}

bool nnekSituatieIn(std::optional<int> aSituatie, std::initializer_list<int> someWaarden)
{
    return aSituatie && std::find(someWaarden.begin(), someWaarden.end(), *aSituatie) != someWaarden.end();
}

NNEKBevindingT nnekVeldMoet(const char *aPatroon, const char *aNaam, NNEKVeldT aVeld)
{
    return {QString::fromUtf8(aPatroon).replace(QStringLiteral("%s"), QString::fromUtf8(aNaam)), aVeld};
}

NNEKBevindingT nnekLeeg(const char *aNaam, NNEKVeldT aVeld)
{
    return {VerplichtVeldMelding(QString::fromUtf8(aNaam)), aVeld};
}

NNEKBevindingT nnekNegatief(const char *aNaam, NNEKVeldT aVeld)
{
    return nnekVeldMoet("Het veld [%s] mag niet kleiner dan nul zijn.", aNaam, aVeld);
}

NNEKBevindingT nnekNietPositief(const char *aNaam, NNEKVeldT aVeld)
{
    return nnekVeldMoet("Het veld [%s] moet groter dan nul zijn.", aNaam, aVeld);
}

int nnekMaandenPerTermijn(int aTermijn)
{
    switch (aTermijn) {
    case termijnKwartaal: return 3;
    case termijnHalfJaar: return 6;
    case termijnJaar: return 12;
    default: return 1;
    }
}

QString nnekEuro(double anAmount)
{
    return FormatBedragKaal(anAmount, true);
}

constexpr double kNNEKMaximaalRendement = 8;
constexpr double kNNEKMinimalePeriodiek = 50;

} // namespace

int NNEKProfielTonen(int aOpgeslagen)
{
    const NNEKProfielRijT *r = nnekProfielRij(aOpgeslagen);
    return r ? r->profiel : 0;
}

int NNEKPortefeuilleTonen(int aOpgeslagen)
{
    const NNEKProfielRijT *r = nnekProfielRij(aOpgeslagen);
    return r ? r->portefeuille : 0;
}

int NNEKProfielstap(int aOpgeslagen)
{
    const NNEKProfielRijT *r = nnekProfielRij(aOpgeslagen);
    return r ? r->stap : 0;
}

int NNEKProfielOpslaan(int aGetoond)
{
    for (const NNEKProfielRijT &r : kNNEKProfielen)
        if (r.profiel == aGetoond || r.portefeuille == aGetoond)
            return r.opgeslagen;
    return 0;
}

std::optional<NNEKBevindingT> NNEKControleerInvoer(const NNEKInvoerT &i)
{
    using V = NNEKVeldT;
    // 1-3: the choices.
    if (!i.eigenProfiel)
        return nnekLeeg("Gekozen beleggersprofiel", V::EigenProfiel);
    if (!i.portefeuille)
        return nnekLeeg("Gekozen beleggersportefeuille", V::Portefeuille);
    if (!i.situatie)
        return nnekLeeg("Uitgangspositie", V::Uitgangssituatie);
    // 4: one level above the questionnaire's outcome at most.
    if (i.uitkomst && *i.uitkomst >= 33 && *i.uitkomst <= 37 && *i.portefeuille - 28 > *i.uitkomst - 33 + 1)
        return NNEKBevindingT{QStringLiteral("De gekozen beleggersportefeuille mag maar 1 niveau hoger zijn dan de "
                                             "uitkomst van het berekende beleggersprofiel."),
                              V::Portefeuille};
    // 5: the periodic deposit and its term.
    if (nnekSituatieIn(i.situatie, {16, 18, 19})) {
        if (!i.periodiek || *i.periodiek < kNNEKMinimalePeriodiek)
            return NNEKBevindingT{QStringLiteral("Het bedrag in veld [Periodieke inleg] moet tenminste € ")
                                      + FloatToText(kNNEKMinimalePeriodiek) + QStringLiteral(" zijn."),
                                  V::Periodiek};
    }
    if (nnekSituatieIn(i.situatie, {16, 18, 19, 20}) && !i.termijn)
        return NNEKBevindingT{QStringLiteral("Dit veld dient ingevuld te worden."), V::Termijn};
    // 6: the single deposit with what is carried in.
    if (nnekSituatieIn(i.situatie, {17, 18, 20})) {
        const double totaal = i.eenmalig.value_or(0) + i.ingebracht;
        if (totaal < 0)
            return nnekNegatief("Eenmalige storting", V::Eenmalig);
        if (*i.situatie == 17 && totaal <= 0)
            return nnekNietPositief("Eenmalige storting", V::Eenmalig);
    }
    // 7: the target.
    if (nnekSituatieIn(i.situatie, {19, 20, 27, 28}) && i.doel.value_or(0) <= 0)
        return nnekNietPositief("Doelvermogen", V::Doel);
    // 8: the duration.
    if (!i.looptijd)
        return nnekLeeg("looptijd", V::Looptijd);
    if (*i.looptijd >= 100)
        return NNEKBevindingT{QStringLiteral("De maximale looptijd is 99 jaar"), V::Looptijd};
    // 9.
    if (!i.uitkomst)
        return nnekLeeg("Beleggingsprofiel", V::Uitkomst);
    // 10: the costs.
    const double aankoop = i.aankoopkosten.value_or(0);
    if (aankoop < 1 || aankoop > 5)
        return NNEKBevindingT{QStringLiteral("De aankoopkosten moeten tussen de 1 en 5% liggen"), V::Aankoopkosten};
    if (i.verkoopkosten.value_or(0) < 0)
        return nnekNegatief("Verkoopkosten", V::Verkoopkosten);
    if (i.beheerskosten.value_or(0) < 0)
        return nnekNegatief("Beheerskosten", V::Beheerskosten);
    // 11: the withdrawal.
    const double onttrekking = i.onttrekking.value_or(0);
    if (onttrekking > 0 && onttrekking < i.minimaleOnttrekking && i.onttrekkingTermijn)
        return NNEKBevindingT{QStringLiteral("De minimale periodieke onttrekking is ") + nnekEuro(i.minimaleOnttrekking),
                              V::Onttrekking};
    if (onttrekking > 0 && !i.onttrekkingTermijn)
        return NNEKBevindingT{QStringLiteral("Het termijn van de periodieke onttrekking moet nog worden gekozen."),
                              V::OnttrekkingTermijn};
    // 12: the return.
    if (!i.rendement)
        return NNEKBevindingT{QStringLiteral("Het gewenste rekenrendement moet ingevuld zijn."), V::Rendement};
    if (*i.rendement > kNNEKMaximaalRendement)
        return NNEKBevindingT{QStringLiteral("Het maximale rendement is 8%."), V::Rendement};
    return std::nullopt;
}

std::optional<NNEKBevindingT> NNEKControleerLimieten(const NNEKLimietInvoerT &i)
{
    using V = NNEKVeldT;
    const std::optional<int> s = i.situatie;
    const int maanden = nnekMaandenPerTermijn(i.termijn);
    // 1-2: the end capital.
    if (i.doel < 0)
        return NNEKBevindingT{QStringLiteral("Het beleggingsresultaat wordt negatief (") + nnekEuro(i.doel)
                                  + QStringLiteral("). Leg meer in of onttrek minder."),
                              V::Doel};
    if (i.maximaalDoel > 0 && i.doel > i.maximaalDoel)
        return NNEKBevindingT{QStringLiteral("Het maximale doelvermogen is ") + nnekEuro(i.maximaalDoel), V::Doel};
    if (i.doel < i.minimaalDoel)
        return NNEKBevindingT{QStringLiteral("Het minimale doelvermogen is ") + nnekEuro(i.minimaalDoel), V::Doel};
    // 3: a periodic deposit per term.
    if (nnekSituatieIn(s, {16, 18, 19, 20, 27}) && i.periodiek < kNNEKMinimalePeriodiek)
        return NNEKBevindingT{QStringLiteral("De minimale periodieke storting is ") + nnekEuro(kNNEKMinimalePeriodiek)
                                  + QStringLiteral(" per termijn."),
                              V::Periodiek};
    // 4: without a single deposit.
    if (nnekSituatieIn(s, {16, 27})) {
        if (i.periodiek <= 0)
            return NNEKBevindingT{QStringLiteral("Geef de inleg op."), V::Periodiek};
        if (i.periodiek < 100.0 * maanden)
            return NNEKBevindingT{QStringLiteral("Omdat er geen eenmalige storting is, moet de minimale premie ")
                                      + nnekEuro(100.0 * maanden) + QStringLiteral(" per termijn zijn."),
                                  V::Periodiek};
    }
    // 5: with a single deposit.
    if (nnekSituatieIn(s, {17, 18, 19, 20, 28})) {
        const double totaal = i.eenmalig + i.ingebracht;
        if (totaal < 5000) {
            if (nnekSituatieIn(s, {17, 28}))
                return NNEKBevindingT{QStringLiteral("Omdat er geen periodiek inleg is, moet de minimale eenmalige "
                                                     "storting ")
                                          + nnekEuro(5000) + QStringLiteral(" zijn."),
                                      V::Eenmalig};
            if (totaal < 2500)
                return NNEKBevindingT{QStringLiteral("De minimale eenmalige storting, in combinatie met een periodiek "
                                                     "storting, moet ")
                                          + nnekEuro(2500) + QStringLiteral(" zijn."),
                                      V::Eenmalig};
            if (i.periodiek < 50.0 * maanden)
                return NNEKBevindingT{
                    QStringLiteral("De minimale periodieke storting, in combinatie met een eenmalige storting, moet ")
                        + nnekEuro(50.0 * maanden) + QStringLiteral(" per termijn zijn. \r\n")
                        + QStringLiteral("Verhoog de periodieke storting of verhoog de eenmalig storting naar minimaal ")
                        + nnekEuro(5000) + QStringLiteral("."),
                    V::Periodiek};
        }
    }
    // 6: not beyond the pledged loan.
    if (i.looptijdJaren * 12 > i.leningMaanden)
        return NNEKBevindingT{QStringLiteral("De maximale looptijd kan niet langer zijn dan de looptijd van de "
                                             "verpande lening (")
                                  + QString::number(i.leningMaanden) + QStringLiteral(" maanden)."),
                              V::Looptijd};
    return std::nullopt;
}

NNEKRendementT NNEKControleerRendement(std::optional<double> aRendement, bool aNHG, std::optional<int> aPortefeuille,
                                       const std::function<double(int, double)> &aWaarde)
{
    double maximum = kNNEKMaximaalRendement;
    if (!aNHG && aPortefeuille && *aPortefeuille >= 28 && *aPortefeuille <= 32)
        maximum = aWaarde ? aWaarde(168 + *aPortefeuille - 28, 0) : 0;
    if (!aRendement)
        return {maximum, {}};
    if (*aRendement <= maximum)
        return {*aRendement, {}};
    if (aNHG)
        return {maximum, nnek::kMaximaalRendementNHG};
    return {maximum, QStringLiteral("Het maximale rendement dat hoort bij uw beleggersprofiel is ") + FloatToText(maximum)
                         + QStringLiteral("%. Een hoger rendement is niet toegestaan.")};
}

std::array<int, 12> NNEKAntwoorden(const QStringList &someVraagIds, const QString &someAntwoorden)
{
    std::array<int, 12> antwoorden{};
    for (int k = 0; k < 12 && k < someVraagIds.size(); ++k)
        antwoorden[size_t(k)] = std::max(0, GekozenAntwoordUitTekst(someAntwoorden, someVraagIds[k]));
    return antwoorden;
}
