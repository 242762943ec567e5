#include "pages/construction/KoppelingBestaandeKeuzes.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelVermogen.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int kKbStop = 26;
constexpr int kKbNietGebruiken = 27;
constexpr int kKbSpaarrekening = 28;
constexpr int kKbHoogste = 28;

int kbNieuwGekoppeld(int n)
{
    return n + 1;
}
int kbFiscaal(int n)
{
    return n + 6;
}
int kbAfkoopPolis(int n)
{
    return n + 11;
}
int kbAfkoopRekening(int n)
{
    return n + 16;
}
int kbBestaandGekoppeld(int k)
{
    return k + 21;
}

bool kbScenarioIn(int aScenario, std::initializer_list<int> someScenarios)
{
    for (int s : someScenarios)
        if (s == aScenario)
            return true;
    return false;
}

ValueSetT kbStopNegeerSpaar()
{
    return {kKbStop, kKbNietGebruiken, kKbSpaarrekening};
}

// The single new loan part whose product aCode is; 0 for none or more.
int kbEnigeKandidaat(const KoppelingBestaandeSituatieT &s, QString KoppelingNieuwDeelT::*aVeld,
                     std::initializer_list<QString> someCodes)
{
    int gevonden = 0;
    int aantal = 0;
    for (int n = 1; n <= kKoppelingNieuweDelen; ++n)
        for (const QString &code : someCodes)
            if (s.deel(n).*aVeld == code) {
                gevonden = n;
                ++aantal;
                break;
            }
    return aantal == 1 ? gevonden : 0;
}

int kbKandidaten(const KoppelingBestaandeSituatieT &s, QString KoppelingNieuwDeelT::*aVeld,
                 std::initializer_list<QString> someCodes)
{
    int aantal = 0;
    for (int n = 1; n <= kKoppelingNieuweDelen; ++n)
        for (const QString &code : someCodes)
            if (s.deel(n).*aVeld == code) {
                ++aantal;
                break;
            }
    return aantal;
}

void kbVoegGevuldToe(const KoppelingBestaandeSituatieT &s, ValueSetT &aSet)
{
    for (int n = 1; n <= kKoppelingNieuweDelen; ++n)
        if (s.deel(n).gevuld)
            aSet.include(kbNieuwGekoppeld(n));
}

// Surrender values into new products, and with aFiscaal the fiscal
// continuations.
void kbVoegNieuweProductenToe(const KoppelingBestaandeSituatieT &s, ValueSetT &aSet, bool aFiscaal)
{
    for (int n = 1; n <= kKoppelingNieuweDelen; ++n) {
        if (s.nieuweVerzekering(n)) {
            if (aFiscaal)
                aSet.include(kbFiscaal(n));
            aSet.include(kbAfkoopPolis(n));
        }
        if (s.nieuweRekening(n))
            aSet.include(kbAfkoopRekening(n));
    }
}

template <class Pred> void kbVoegBestaandeToe(ValueSetT &aSet, Pred aMag)
{
    for (int k = 1; k <= kKoppelingBestaandeDelen; ++k)
        if (aMag(k))
            aSet.include(kbBestaandGekoppeld(k));
}

ValueSetT kbPolisKeuzes(const KoppelingBestaandeSituatieT &s, KoppelingSoortT aSoort,
                        const KoppelingBestaandProductT &p)
{
    const QString code = aSoort == KoppelingSoortT::Leven ? kPlaatsLeven
                         : p.bankspaar                    ? kPlaatsBankspaar
                                                          : kPlaatsSpaar;
    const int enige = kbEnigeKandidaat(s, &KoppelingNieuwDeelT::polis, {code});
    if (enige != 0 && s.aantal[size_t(aSoort)] == 1)
        return {kbNieuwGekoppeld(enige)};
    ValueSetT set = kbStopNegeerSpaar();
    kbVoegGevuldToe(s, set);
    if (kbScenarioIn(s.scenario, {0, 1, 4, 7, 9})) {
        kbVoegNieuweProductenToe(s, set, true);
        if (s.scenario == 7) {
            const bool verpand = !p.nietVerpand && !p.verpandAan.isEmpty();
            if (verpand) {
                set = {1};
                for (int k = 1; k <= kKoppelingBestaandeDelen; ++k)
                    if (s.huidig(k).omgezet && p.verpandAan.size() > 1 &&
                        p.verpandAan.at(1) == QChar(u'0' + k)) {
                        set = kbStopNegeerSpaar();
                        kbVoegNieuweProductenToe(s, set, true);
                    }
            } else {
                kbVoegBestaandeToe(
                    set, [&s](int k) { return !s.huidig(k).omgezet && s.huidig(k).ingangsDatum; });
            }
        } else if (s.meeverhuizen) {
            kbVoegBestaandeToe(set, [&s](int k) { return s.meeverhuisd(k); });
        }
    } else {
        kbVoegBestaandeToe(set, [&s](int k) { return s.beschikbaar(k); });
    }
    return set;
}

ValueSetT kbRisicoKeuzes(const KoppelingBestaandeSituatieT &s)
{
    const int enige = kbEnigeKandidaat(s, &KoppelingNieuwDeelT::risico, {kPlaatsRisico});
    if (enige != 0 && s.aantal[size_t(KoppelingSoortT::Risico)] == 1)
        return {kbNieuwGekoppeld(enige)};
    ValueSetT set = kbStopNegeerSpaar();
    kbVoegGevuldToe(s, set);
    if (kbScenarioIn(s.scenario, {0, 1}) && s.meeverhuizen)
        kbVoegBestaandeToe(set, [&s](int k) { return s.meeverhuisd(k); });
    if (kbScenarioIn(s.scenario, {2, 3, 6, 7}))
        kbVoegBestaandeToe(set, [&s](int k) { return s.beschikbaar(k); });
    return set;
}

ValueSetT kbRekeningKeuzes(const KoppelingBestaandeSituatieT &s)
{
    const std::initializer_list<QString> codes{kPlaatsBelegging, kPlaatsBEW};
    const int kandidaten = kbKandidaten(s, &KoppelingNieuwDeelT::rekening, codes);
    const int enige = kbEnigeKandidaat(s, &KoppelingNieuwDeelT::rekening, codes);
    if (enige != 0 && s.aantal[size_t(KoppelingSoortT::Rekening)] == 1)
        return {kbNieuwGekoppeld(enige)};
    ValueSetT set = kandidaten == 0 ? kbStopNegeerSpaar() : ValueSetT{};
    kbVoegGevuldToe(s, set);
    if (kbScenarioIn(s.scenario, {0, 1, 4, 7})) {
        kbVoegNieuweProductenToe(s, set, false);
        if (s.scenario == 7)
            kbVoegBestaandeToe(set, [&s](int k) { return !s.huidig(k).omgezet; });
        else if (s.meeverhuizen)
            kbVoegBestaandeToe(set, [&s](int k) { return s.meeverhuisd(k); });
    } else {
        kbVoegBestaandeToe(set, [&s](int k) { return s.beschikbaar(k); });
    }
    return set;
}

// How the first check names a row.
QString kbRijNaam(int aRij)
{
    const KoppelingRijT r = KoppelingRij(aRij);
    static const char *const namen[] = {"Levenpolis ", "Spaarpolis/sew ", "Ovl.risicopolis ",
                                        "Bel.rekening ", "AOV-polis "};
    return QLatin1String(namen[size_t(r.soort)]) + QString::number(r.nummer);
}

// What the check counts: per new loan part n (index n) and per existing
// loan part k (index k), how many rows of each kind go there.
struct KbTellingT
{
    std::array<int, 6> fiscaal{};
    std::array<int, 6> afkoop{};
    std::array<int, 6> leven{};
    std::array<int, 6> spaarBank{};
    std::array<int, 6> spaarAnders{};
    std::array<int, 6> rekening{};
    std::array<int, 6> risico{};
    std::array<int, 6> levenK{};
    std::array<int, 6> spaarBankK{};
    std::array<int, 6> spaarAndersK{};
    std::array<int, 6> bewK{};
    std::array<int, 6> rekAndersK{};
    std::array<int, 6> risicoK{};
    bool enigFiscaal = false;
};

using KbTellerT = std::array<int, 6> KbTellingT::*;

// The count a row tied unchanged to a new (or, with aBestaand, an existing)
// loan part adds to; none for income protection.
KbTellerT kbTeller(KoppelingSoortT aSoort, const KoppelingBestaandProductT &p, bool aBestaand)
{
    switch (aSoort) {
    case KoppelingSoortT::Leven:
        return aBestaand ? &KbTellingT::levenK : &KbTellingT::leven;
    case KoppelingSoortT::Spaar:
        if (aBestaand)
            return p.bankspaar ? &KbTellingT::spaarBankK : &KbTellingT::spaarAndersK;
        return p.bankspaar ? &KbTellingT::spaarBank : &KbTellingT::spaarAnders;
    case KoppelingSoortT::Rekening:
        if (aBestaand)
            return p.bew ? &KbTellingT::bewK : &KbTellingT::rekAndersK;
        return &KbTellingT::rekening;
    case KoppelingSoortT::Risico:
        return aBestaand ? &KbTellingT::risicoK : &KbTellingT::risico;
    case KoppelingSoortT::AOV:
        break;
    }
    return nullptr;
}

KbTellingT kbTel(const KoppelingBestaandeSituatieT &s, const KoppelingKeuzesT &aKeuzes)
{
    KbTellingT t;
    for (int rij = 0; rij < kKoppelingRijen; ++rij) {
        const KoppelingRijT r = KoppelingRij(rij);
        const KoppelingBestaandProductT &p = s.producten[size_t(rij)];
        const int v = aKeuzes[size_t(rij)];
        const bool polis = r.soort == KoppelingSoortT::Leven || r.soort == KoppelingSoortT::Spaar;
        for (int n = 1; n <= kKoppelingNieuweDelen; ++n) {
            if (polis && v == kbFiscaal(n)) {
                ++t.fiscaal[size_t(n)];
                t.enigFiscaal = true;
            }
            if ((polis || r.soort == KoppelingSoortT::Rekening) && v == kbAfkoopPolis(n))
                ++t.afkoop[size_t(n)];
            if (v == kbNieuwGekoppeld(n))
                if (const KbTellerT teller = kbTeller(r.soort, p, false))
                    ++(t.*teller)[size_t(n)];
        }
        for (int k = 1; k <= kKoppelingBestaandeDelen; ++k)
            if (v == kbBestaandGekoppeld(k))
                if (const KbTellerT teller = kbTeller(r.soort, p, true))
                    ++(t.*teller)[size_t(k)];
    }
    return t;
}

// Existing loan parts run from 1 to 4: for new loan part 5 only its own
// links count.
int kbOpBestaand(const std::array<int, 6> &aTelling, int n)
{
    return n <= kKoppelingBestaandeDelen ? aTelling[size_t(n)] : 0;
}

// What a moved existing loan part of a kind needs linked to it.
struct KbMeeverhuisRegelT
{
    std::array<int, 3> soorten; // SoortHypotheekT values; -1 unused
    std::array<int, 6> KbTellingT::*gekoppeld;
    const char *melding;
};

const KbMeeverhuisRegelT kKbMeeverhuisRegels[] = {
    {{3, -1, -1},
     &KbTellingT::spaarAndersK,
     "Er moet een bestaande spaarpolis gekoppeld worden aan het meeverhuisde spaarleningdeel %1."},
    {{9, -1, -1},
     &KbTellingT::spaarBankK,
     "Er moet een bestaande bankspaarrekening gekoppeld worden aan het meeverhuisde "
     "bankspaarleningdeel %1."},
    {{4, 7, 8},
     &KbTellingT::levenK,
     "Er moet een bestaande levens- kapitaalverzekering gekoppeld worden aan het meeverhuisde "
     "leven/UL leningdeel %1."},
    {{6, -1, -1},
     &KbTellingT::rekAndersK,
     "Er moet een bestaande beleggingsrekening gekoppeld worden aan het meeverhuisde effecten "
     "leningdeel %1."},
    {{10, -1, -1},
     &KbTellingT::bewK,
     "Er moet een bestaande BEW-rekening gekoppeld worden aan het meeverhuisde BEW leningdeel %1."},
};

void kbMeeverhuisdeDelen(const KoppelingBestaandeSituatieT &s, const KbTellingT &t,
                         QStringList &aMeldingen)
{
    for (size_t k = 1; k <= size_t(kKoppelingBestaandeDelen); ++k)
        if (t.levenK[k] + t.spaarBankK[k] + t.spaarAndersK[k] + t.bewK[k] + t.rekAndersK[k] > 1)
            aMeldingen << QStringLiteral(
                "Er mag maximaal 1 product aan een bestaand leningdeel worden gehangen.");
    for (int k = 1; k <= kKoppelingBestaandeDelen; ++k) {
        if (!s.huidig(k).meeverhuizen)
            continue;
        for (const KbMeeverhuisRegelT &r : kKbMeeverhuisRegels)
            if (std::find(r.soorten.begin(), r.soorten.end(), s.huidig(k).soort) !=
                    r.soorten.end() &&
                (t.*r.gekoppeld)[size_t(k)] == 0)
                aMeldingen << QString::fromUtf8(r.melding).arg(k);
    }
}

void kbSpaarSoorten(const KoppelingBestaandeSituatieT &s, const KoppelingKeuzesT &aKeuzes,
                    QStringList &aMeldingen)
{
    const int aantal = std::min(s.aantal[size_t(KoppelingSoortT::Spaar)], 4);
    for (int i = 1; i <= aantal; ++i) {
        const int rij = KoppelingRijIndex(KoppelingSoortT::Spaar, i);
        const bool bank = s.producten[size_t(rij)].bankspaar;
        const int v = aKeuzes[size_t(rij)];
        const int vorm = bank ? 9 : 3;
        const QString nr = QString::number(i);
        if (v == 1 || v == kKbSpaarrekening) {
            aMeldingen
                << (bank
                        ? QStringLiteral("De bestaande bankspaarrekening %1 kan niet voortzetten "
                                         "zonder dat er "
                                         "een bankspaarhypotheek aan is gekoppeld.")
                        : QStringLiteral(
                              "De bestaande spaarverzekering %1 kan niet voortzetten zonder dat er "
                              "een spaarhypotheek aan is gekoppeld."))
                       .arg(nr);
        } else if (v >= 2 && v <= 6 && s.deel(v - 1).soort != vorm) {
            aMeldingen << (bank
                               ? QStringLiteral("De bestaande spaarverzekering %1 is gekoppeld aan "
                                                "een leningdeel dat "
                                                "geen bankspaarhypotheek is. Dit is niet mogelijk.")
                               : QStringLiteral("De bestaande spaarverzekering %1 is gekoppeld aan "
                                                "een leningdeel dat "
                                                "geen spaarhypotheek is. Dit is niet mogelijk."))
                              .arg(nr);
        } else if (v >= 22 && v <= 25 && s.huidig(v - 21).soort != vorm) {
            aMeldingen
                << (bank ? QStringLiteral(
                               "De bestaande bankspaarrekening %1 is gekoppeld aan een bestaand "
                               "leningdeel dat geen bankspaarhypotheek is. Dit is niet mogelijk.")
                         : QStringLiteral(
                               "De bestaande spaarverzekering %1 is gekoppeld aan een bestaand "
                               "leningdeel dat geen spaarhypotheek is. Dit is niet mogelijk."))
                       .arg(nr);
        }
    }
}

// Gives false when a failure ends the whole check.
bool kbSamenvoegen(const KbTellingT &t, QStringList &aMeldingen)
{
    for (size_t n = 1; n <= kKoppelingNieuweDelen; ++n) {
        if (t.fiscaal[n] > 1) {
            aMeldingen << QStringLiteral(
                "Het is niet mogelijk om meerdere polissen tegelijk geruisloos voort te "
                "zetten in één andere (box1-)product.");
            return true;
        }
        if (t.afkoop[n] > 0 && t.fiscaal[n] > 0) {
            aMeldingen << QStringLiteral(
                "Het is niet mogelijk om de afkoopwaarde van een box3-product in te brengen "
                "in een polis waarin ook geruisloos wordt voortgezet (binnen deze "
                "applicatie).");
            return true;
        }
        if (t.fiscaal[n] + t.afkoop[n] > 0 &&
            t.spaarBank[n] + t.spaarAnders[n] + t.leven[n] + t.rekening[n] > 0) {
            aMeldingen << QStringLiteral(
                "Het is (binnen tarvo) niet mogelijk om bestaande producten samen te voegen "
                "tot één product.");
            return true;
        }
        if (t.leven[n] > 1) {
            aMeldingen << QStringLiteral(
                "Het is niet mogelijk om meerdere kapitaalverzekeringen te koppelen aan "
                "hetzelfde leningdeel.");
            return false;
        }
    }
    return true;
}

void kbPlaatshouders(const KoppelingBestaandeSituatieT &s, const KbTellingT &t,
                     QStringList &aMeldingen)
{
    for (int n = 1; n <= kKoppelingNieuweDelen; ++n) {
        const KoppelingNieuwDeelT &d = s.deel(n);
        if (!d.heeftLening)
            continue;
        const size_t i = size_t(n);
        const QString nr = QString::number(n);
        QString melding;
        if (d.vorm == 4 && d.polis == kPlaatsSpaar && t.spaarAnders[i] == 0 &&
            kbOpBestaand(t.spaarAndersK, n) == 0)
            melding = QStringLiteral(
                "Er moet een bestaande spaarverzekering gekoppeld zijn aan leningdeel %1.");
        else if (d.vorm == 10 && d.polis == kPlaatsBankspaar && t.spaarBank[i] == 0 &&
                 kbOpBestaand(t.spaarBankK, n) == 0)
            melding = QStringLiteral(
                "Er moet een bestaande bankspaarrekening gekoppeld zijn aan leningdeel %1.");
        else if ((d.vorm == 5 || d.vorm == 7 || d.vorm == 8 || d.vorm == 9) &&
                 d.polis == kPlaatsLeven && t.leven[i] == 0 && kbOpBestaand(t.levenK, n) == 0)
            melding = QStringLiteral(
                "Er moet een bestaande levensverzekering gekoppeld zijn aan leningdeel %1.");
        else if (d.vorm == 5 && d.polis != kPlaatsLeven && t.leven[i] > 0)
            melding = QStringLiteral(
                "Het is niet mogelijk om meerdere kapitaalverzekeringen te koppelen aan hetzelfde "
                "leningdeel. Er is al een kapitaal verzekering gekoppeld aan leningdeel %1. ");
        else if (d.risico == kPlaatsRisico && t.risico[i] == 0 && kbOpBestaand(t.risicoK, n) == 0)
            melding = QStringLiteral(
                "Er moet een bestaande risicoverzekering gekoppeld zijn aan leningdeel %1.");
        else if ((d.rekening == kPlaatsBelegging || d.rekening == kPlaatsBEW) &&
                 t.rekening[i] == 0 && kbOpBestaand(t.rekAndersK, n) == 0)
            melding = QStringLiteral(
                "Er moet een bestaande beleggingsrekening gekoppeld zijn aan leningdeel %1.");
        if (!melding.isEmpty()) {
            aMeldingen << melding.arg(nr);
            return;
        }
    }
}

} // namespace

KoppelingRijT KoppelingRij(int aRij)
{
    if (aRij >= 16)
        return {KoppelingSoortT::AOV, aRij - 15};
    return {KoppelingSoortT(aRij / 4), aRij % 4 + 1};
}

int KoppelingRijIndex(KoppelingSoortT aSoort, int aNummer)
{
    return int(aSoort) * 4 + aNummer - 1;
}

bool KoppelingBestaandeSituatieT::beschikbaar(int k) const
{
    const KoppelingBestaandDeelT &d = huidig(k);
    return (d.box1 > 0 || d.box3 > 0) && (scenario != 7 || !d.omzetten);
}

bool KoppelingBestaandeSituatieT::meeverhuisd(int k) const
{
    return beschikbaar(k) && huidig(k).meeverhuizen;
}

bool KoppelingBestaandeSituatieT::nieuweVerzekering(int n) const
{
    const KoppelingNieuwDeelT &d = deel(n);
    return d.gevuld && !d.polis.isEmpty() && d.polis != kPlaatsSpaar && d.polis != kPlaatsLeven &&
           d.polis != kPlaatsBankspaar;
}

bool KoppelingBestaandeSituatieT::nieuweRekening(int n) const
{
    const KoppelingNieuwDeelT &d = deel(n);
    return d.gevuld && !d.rekening.isEmpty() && d.rekening != kPlaatsBelegging &&
           d.rekening != kPlaatsBEW;
}

KoppelingBestaandeSituatieT
KoppelingBestaandeSituatie(const HypotheekBerekeningItemDataT &aBerekening,
                           const HuidigeSituatieFieldT *aHuidigeSituatie,
                           const KoppelingVormT &aVorm)
{
    KoppelingBestaandeSituatieT s;
    s.scenario = aBerekening.SoortScenario.getValue();
    s.meeverhuizen = aBerekening.getScenariosVervolg().HypotheekMeeverhuizen.getValue();
    s.arrangementId = aBerekening.ArrangementId.getValue();
    const bool alleenHuidig = aHuidigeSituatie && aHuidigeSituatie->isHuidigeSituatie();
    const LeningdeelArrayFieldT &delen =
        aBerekening.HypotheekConstructie.getHypConstructie().LeningDelen;
    for (int n = 1; n <= kKoppelingNieuweDelen && n <= delen.getCount(); ++n) {
        const LeningdeelDataT &l = delen.getItems(n - 1);
        KoppelingNieuwDeelT &d = s.nieuw[size_t(n - 1)];
        const QString lening = l.Arrangement.getValue();
        d.heeftLening = !lening.isEmpty();
        d.gevuld = !alleenHuidig && d.heeftLening && l.getBedrag() > 0;
        d.soort = int(l.Soort.getValue());
        d.vorm = d.heeftLening && aVorm ? aVorm(lening) : 0;
        if (l.GemengdeVerzekeringen.getCount() > 0)
            d.polis = l.GemengdeVerzekeringen.getObjects(0).Product.getValue();
        d.risico = l.RisicoVerzekering.getRisicoVerzekering().Product.getValue();
        d.rekening = l.BelegingsRekening.getBeleggingsrekening().Product.getValue();
    }
    if (!aHuidigeSituatie)
        return s;
    const HuidigeSituatieDataT &hs = aHuidigeSituatie->getHuidigeSituatie();
    const HSKoopFieldT &koop = hs.getHuidigeWoonsituatie().Koop;
    const HSKoopFieldT &koopClient =
        hs.HuidigeWoonsituatieClient.getAnalyseOnderpand().HuidigeWoonsituatie.Koop;
    const HSKoopFieldT &koopPartner =
        hs.HuidigeWoonsituatiePartner.getAnalyseOnderpand().HuidigeWoonsituatie.Koop;
    for (int k = 1; k <= kKoppelingBestaandeDelen; ++k) {
        const KoopLeningdeelVeldenT &v = koop.deel(k);
        KoppelingBestaandDeelT &d = s.bestaand[size_t(k - 1)];
        d.box1 = v.BedragBox1->getValue();
        d.box3 = v.BedragBox3->getValue();
        d.soort = int(v.SoortHypotheek->getValue());
        d.ingangsDatum = v.IngangsDatum->getValue() != 0;
        d.meeverhuizen = v.Meeverhuizen->getValue();
        d.omzetten = koop.omzetten(k).getValue();
        d.omgezet = koopClient.omzetten(k).getValue() ||
                    (hs.heeftPartner() && koopPartner.omzetten(k).getValue());
    }
    const AnalyseBestaandeVoorzieningenDataT &v =
        hs.BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    s.aantal = {
        v.AantalBestaandeLevenPolissen.getValue(), v.AantalBestaandeSpaarPolissen.getValue(),
        v.AantalBestaandeRisicoPolissen.getValue(),
        v.AantalBestaandeBeleggingsRekeningen.getValue(), v.AantalBestaandeAOVPolissen.getValue()};
    for (int rij = 0; rij < kKoppelingRijen; ++rij) {
        const KoppelingRijT r = KoppelingRij(rij);
        KoppelingBestaandProductT &p = s.producten[size_t(rij)];
        const int i = r.nummer - 1;
        switch (r.soort) {
        case KoppelingSoortT::Leven:
        case KoppelingSoortT::Spaar:
            if (const GemengdeVerzekeringDataT *g =
                    r.soort == KoppelingSoortT::Leven ? v.getLevenPolis(i) : v.getSpaarPolis(i)) {
                p.bestaat = true;
                p.bankspaar = g->IsBankspaar.getValue();
                p.nietVerpand = g->BestaandePolisNietVerpand.getValue();
                p.verpandAan = g->BestaandePolisVerpandAanLeningdeel.getValue();
            }
            break;
        case KoppelingSoortT::Risico:
            p.bestaat = v.getRisicoPolis(i) != nullptr;
            break;
        case KoppelingSoortT::Rekening:
            if (const BeleggingsrekeningDataT *b = v.getBeleggingsRekening(i)) {
                p.bestaat = true;
                p.bew = b->isBEW.getValue();
            }
            break;
        case KoppelingSoortT::AOV:
            p.bestaat = v.getAOVPolis(i) != nullptr;
            break;
        }
    }
    return s;
}

ValueSetT KoppelingBestaandeKeuzes(const KoppelingBestaandeSituatieT &aSituatie, int aRij)
{
    const KoppelingBestaandProductT &p = aSituatie.producten[size_t(aRij)];
    if (!p.bestaat)
        return {0};
    switch (KoppelingRij(aRij).soort) {
    case KoppelingSoortT::Leven:
    case KoppelingSoortT::Spaar:
        return kbPolisKeuzes(aSituatie, KoppelingRij(aRij).soort, p);
    case KoppelingSoortT::Risico:
        return kbRisicoKeuzes(aSituatie);
    case KoppelingSoortT::Rekening:
        return kbRekeningKeuzes(aSituatie);
    case KoppelingSoortT::AOV:
        return {1, kKbStop, kKbNietGebruiken};
    }
    return {0};
}

int KoppelingEnigeKeuze(const ValueSetT &aSet)
{
    int gevonden = -1;
    int aantal = 0;
    for (int v = 0; v <= kKbHoogste; ++v)
        if (aSet.contains(v)) {
            gevonden = v;
            ++aantal;
        }
    return aantal == 1 ? gevonden : -1;
}

bool KoppelingKiestZelf(int aRij)
{
    return KoppelingRij(aRij).soort != KoppelingSoortT::AOV;
}

QStringList KoppelingBestaandeControle(const KoppelingBestaandeSituatieT &aSituatie,
                                       const KoppelingKeuzesT &aKeuzes)
{
    QStringList meldingen;
    for (int rij = 0; rij < kKoppelingRijen; ++rij)
        if (aSituatie.producten[size_t(rij)].bestaat && aKeuzes[size_t(rij)] == 0)
            return {QStringLiteral("Er moet een waarde worden ingevoerd bij ") + kbRijNaam(rij)};
    const KbTellingT telling = kbTel(aSituatie, aKeuzes);
    if (aSituatie.meeverhuizen)
        kbMeeverhuisdeDelen(aSituatie, telling, meldingen);
    kbSpaarSoorten(aSituatie, aKeuzes, meldingen);
    if (!kbSamenvoegen(telling, meldingen))
        return meldingen;
    if ((aSituatie.arrangementId == QLatin1String("SNSR") ||
         aSituatie.arrangementId == QLatin1String("SNSRB")) &&
        telling.enigFiscaal) {
        meldingen << QStringLiteral("Regiobank ondersteunt geen fiscaal geruisloze voortzetting.");
        return meldingen;
    }
    kbPlaatshouders(aSituatie, telling, meldingen);
    return meldingen;
}

bool KoppelingSpaarWaarschuwing(const KoppelingKeuzesT &aKeuzes)
{
    for (int i = 1; i <= 4; ++i) {
        const int v = aKeuzes[size_t(KoppelingRijIndex(KoppelingSoortT::Spaar, i))];
        if (v >= 1 && v <= 6)
            return true;
    }
    return false;
}
