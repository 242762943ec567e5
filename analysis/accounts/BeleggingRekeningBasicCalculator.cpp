#include "analysis/accounts/BeleggingRekeningBasicCalculator.h"

#include "model/ModelBeleggingsrekening.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

// Terms of TermijnEnumerationT.
constexpr int kBrTermijnEenmalig = 0;
constexpr int kBrTermijnMaand = 1;
constexpr int kBrTermijnKwartaal = 3;
constexpr int kBrTermijnHalfjaar = 4;
constexpr int kBrTermijnJaar = 5;

constexpr int kBrMaxMaanden = 99 * 12;
// The monthly exponent of a yearly-effective return, as the product
// modules use it (not exactly 1/12).
constexpr double kBrMaandExponent = 0.0833333;
constexpr double kBrRelatieveTolerantie = 0.0001;
constexpr double kBrKleinsteInterval = 0.02;
constexpr int kBrMaxIteraties = 200;

int brPeriodenPerJaar(int aTermijn)
{
    switch (aTermijn) {
    case kBrTermijnMaand:
        return 12;
    case kBrTermijnKwartaal:
        return 4;
    case kBrTermijnHalfjaar:
        return 2;
    default:
        return 1;
    }
}

bool brIsStortingsmaand(int aTermijn, int aMaand, bool anAchteraf)
{
    switch (aTermijn) {
    case kBrTermijnMaand:
        return true;
    case kBrTermijnKwartaal:
        return anAchteraf ? aMaand % 3 == 0 : aMaand % 3 == 1;
    case kBrTermijnHalfjaar:
        return anAchteraf ? aMaand % 6 == 0 : aMaand % 6 == 1;
    case kBrTermijnJaar:
        return anAchteraf ? aMaand == 12 : aMaand == 1;
    default: // single, four-weekly and premium-free: no periodic deposits
        return false;
    }
}

bool brIsOpnamemaand(int aTermijn, int aMaand)
{
    switch (aTermijn) {
    case kBrTermijnMaand:
        return true;
    case kBrTermijnKwartaal:
        return aMaand % 3 == 1;
    case kBrTermijnHalfjaar:
        return aMaand % 6 == 1;
    case kBrTermijnJaar:
        return aMaand == 1;
    default:
        return false;
    }
}

QString brMislukt(const QString &aWat, const QString &aReden)
{
    return QStringLiteral("De berekening van de ") + aWat +
           QStringLiteral(" is mislukt. Het iteratieve proces eindigt niet.\r"
                          "Een mogelijke reden hiervoor is dat de ") +
           aReden;
}

const QString kBrMisluktEerste = brMislukt(
    QStringLiteral("aanvangsstorting"),
    QStringLiteral("periodieke premie al voldoende is om het einddoel te genereren\r"
                   "en er dus geen aanvangsstorting meer nodig is."));
const QString kBrMisluktPeriodiek = brMislukt(
    QStringLiteral("periodieke storting"),
    QStringLiteral("aanvangsstorting al voldoende is om het einddoel te genereren\r"
                   "en er dus geen periodieke storting meer nodig is."));

std::mutex &brAllianzSlot()
{
    static std::mutex slot;
    return slot;
}

BeleggingRekeningBasicCalculatorT::AllianzRekenaarT &brAllianzRekenaar()
{
    static BeleggingRekeningBasicCalculatorT::AllianzRekenaarT rekenaar;
    return rekenaar;
}

} // namespace

BeleggingRekeningBasicCalculatorT::BeleggingRekeningBasicCalculatorT(
    BeleggingsrekeningDataT &aRekening)
    : fRekening(aRekening)
{
    if (fRekening.Looptijd.getValue() * 12 + fRekening.LooptijdInMnd.getValue() > kBrMaxMaanden) {
        fRekening.Looptijd.setValue(99);
        fRekening.LooptijdInMnd.setValue(0);
    }
}

void BeleggingRekeningBasicCalculatorT::setOptions(bool anEffectiefJaarrendement,
                                                   bool aVerkoopkostenOpOnttrekking,
                                                   double aMinimaleAankoopkosten,
                                                   double aMinimaleVerkoopkosten,
                                                   bool aStortingAchteraf)
{
    fEffectiefJaarrendement = anEffectiefJaarrendement;
    fVerkoopkostenOpOnttrekking = aVerkoopkostenOpOnttrekking;
    fMinimaleAankoopkosten = aMinimaleAankoopkosten;
    fMinimaleVerkoopkosten = aMinimaleVerkoopkosten;
    fStortingAchteraf = aStortingAchteraf;
}

void BeleggingRekeningBasicCalculatorT::setAllianzRekenaar(AllianzRekenaarT aRekenaar)
{
    const std::lock_guard<std::mutex> lock(brAllianzSlot());
    brAllianzRekenaar() = std::move(aRekenaar);
}

double BeleggingRekeningBasicCalculatorT::netOfEntryCosts(double aBedrag) const
{
    if (aBedrag <= 0)
        return 0;
    const double kosten =
        std::max(fRekening.Aankoopkosten.getValue() * aBedrag / 100, fMinimaleAankoopkosten);
    return aBedrag - kosten;
}

double BeleggingRekeningBasicCalculatorT::netOfExitCosts(double aBedrag) const
{
    return aBedrag - exitCosts(true, aBedrag);
}

double BeleggingRekeningBasicCalculatorT::netOfAnnualCosts(double aBedrag) const
{
    return aBedrag - aBedrag * fRekening.JaarlijkseKosten.getValue() / 100;
}

double BeleggingRekeningBasicCalculatorT::exitCosts(bool aVragen, double aBedrag) const
{
    if (!aVragen || aBedrag <= 0)
        return 0;
    const double kosten = aBedrag - aBedrag * (1 - fRekening.Verkoopkosten.getValue() / 100);
    return std::max(kosten, fMinimaleVerkoopkosten);
}

int BeleggingRekeningBasicCalculatorT::laatsteJaar() const
{
    const int m = fRekening.LooptijdInMnd.getValue();
    return std::min(fRekening.Looptijd.getValue() + (m > 0 ? 1 : 0), 99);
}

void BeleggingRekeningBasicCalculatorT::wisTabellen()
{
    fKapitaal.fill(0);
    fOnttrekkingen.fill(0);
    fStortingen.fill(0);
}

void BeleggingRekeningBasicCalculatorT::loadDeposits()
{
    fStortingTermijn = fRekening.StortingTermijn.getValue();
    fEersteStorting = 0;
    fPeriodiekeStorting = 0;
    fOnttrekking = 0;
    fOnttrekkingTermijn = kBrTermijnEenmalig;
    const ExtraStortingenFieldT &lijst = fRekening.ExtraStortingen;
    for (int i = 0; i < lijst.getCount(); ++i) {
        const ExtraStortingDataT &e = lijst.getExtraStortingen(i);
        const int termijn = e.Termijn.getValue();
        if (e.OpnameStorting.getValue() == 0) {
            if (termijn == kBrTermijnEenmalig) {
                fEersteStorting = e.Bedrag.getValue();
            } else {
                fPeriodiekeStorting = e.Bedrag.getValue();
                fStortingTermijn = termijn;
            }
        } else if (termijn != kBrTermijnEenmalig) {
            fOnttrekking = e.Bedrag.getValue();
            fOnttrekkingTermijn = termijn;
        }
    }
    if (fRekening.BestaandePolisWaarde.getValue() > 0)
        fEersteStorting = fRekening.BestaandePolisWaarde.getValue();
}

void BeleggingRekeningBasicCalculatorT::storeDeposits()
{
    ExtraStortingenFieldT &lijst = fRekening.ExtraStortingen;
    for (int i = 0; i < lijst.getCount(); ++i) {
        ExtraStortingDataT &e = lijst.getExtraStortingen(i);
        const int termijn = e.Termijn.getValue();
        if (e.OpnameStorting.getValue() == 0)
            e.Bedrag.setValue(termijn == kBrTermijnEenmalig ? fEersteStorting
                                                            : fPeriodiekeStorting);
        else if (termijn != kBrTermijnEenmalig)
            e.Bedrag.setValue(fOnttrekking);
    }
}

void BeleggingRekeningBasicCalculatorT::simulate(double anEersteStorting,
                                                 double aPeriodiekeStorting)
{
    const int y = fRekening.Looptijd.getValue();
    const int m = fRekening.LooptijdInMnd.getValue();
    const int n = laatsteJaar();
    const double w = fOnttrekking;

    const double start = netOfEntryCosts(
        (1 - fRekening.ProvisieAanvangsstorting.getValue() / 100) * (anEersteStorting + fIngebracht));
    const double nettoStorting = netOfEntryCosts(aPeriodiekeStorting);
    const double nettoOnttrekking = w - exitCosts(fVerkoopkostenOpOnttrekking, w);

    wisTabellen();
    fStortingen[0] = anEersteStorting + fIngebracht;
    fOnttrekkingen[0] = w;
    fKapitaal[0] = start - nettoOnttrekking;
    double c = fKapitaal[0];

    const double rendement =
        fRekening.Koerswinst.getValue() - fRekening.JaarlijkseKosten.getValue();
    const double factor = fEffectiefJaarrendement
                              ? std::pow(1 + rendement / 100, kBrMaandExponent)
                              : 1 + rendement / 1200;

    for (int i = 1; i <= n; ++i) {
        // A last year that stands for extra months runs only those months.
        const bool laatste = i == n;
        const int maanden = laatste && m > 0 ? m : 12;
        for (int j = 1; j <= maanden; ++j) {
            const bool stort = brIsStortingsmaand(fStortingTermijn, j, fStortingAchteraf);
            // No withdrawal in the closing month of the term: the account
            // pays out then.
            const bool sluitmaand = i == y + std::min(1, m) && (j == 12 || j == m);
            const bool neemOp = brIsOpnamemaand(fOnttrekkingTermijn, j) &&
                                !(fOnttrekkingTermijn == kBrTermijnMaand && sluitmaand);
            if (stort)
                fStortingen[i] += aPeriodiekeStorting;
            if (neemOp)
                fOnttrekkingen[i] += w;
            if (!fStortingAchteraf) {
                if (stort)
                    c += nettoStorting;
                c *= factor;
            } else {
                c *= factor;
                if (stort)
                    c += nettoStorting;
            }
            if (neemOp)
                c -= nettoOnttrekking;
            if (laatste && j == m) {
                // The closing month counts one term in the year's figures.
                if (!stort)
                    fStortingen[i] += aPeriodiekeStorting;
                if (!neemOp)
                    fOnttrekkingen[i] += w;
            }
        }
        fKapitaal[i] = c;
    }
    // The last entry is what the account pays out on the end date.
    fKapitaal[n] = netOfExitCosts(fKapitaal[n]);
}

void BeleggingRekeningBasicCalculatorT::computeEndCapital()
{
    simulate(fEersteStorting, fPeriodiekeStorting);
    fRekening.Einddoel.setValue(fKapitaal[laatsteJaar()]);
}

bool BeleggingRekeningBasicCalculatorT::bisect(const std::function<void(double)> &aSimuleer,
                                               double aBoven, double aDoel, double &aGevonden)
{
    const int d = laatsteJaar();
    double lo = 0;
    double hi = aBoven;
    aSimuleer(hi);
    if (fKapitaal[d] < aDoel * (1 - kBrRelatieveTolerantie))
        return false;
    for (int iteratie = 0; iteratie < kBrMaxIteraties; ++iteratie) {
        const double mid = lo + (hi - lo) / 2;
        aSimuleer(mid);
        const double kapitaal = fKapitaal[d];
        aGevonden = mid;
        if (std::abs(kapitaal - aDoel) / aDoel <= kBrRelatieveTolerantie)
            return true;
        if (kapitaal < aDoel)
            lo = mid;
        else
            hi = mid;
        if (hi - lo < kBrKleinsteInterval) {
            aGevonden = hi;
            return true;
        }
    }
    return false;
}

void BeleggingRekeningBasicCalculatorT::solveInitialDeposit()
{
    const double doel = fRekening.Einddoel.getValue();
    const int d = laatsteJaar();
    if (doel <= 0) {
        simulate(0, fPeriodiekeStorting);
        fMessage = kBrMisluktEerste;
        wisTabellen();
        return;
    }
    simulate(0, fPeriodiekeStorting);
    const double c0 = fKapitaal[d];
    if (doel - c0 <= 0) {
        fEersteStorting = 0;
        fMessage = QStringLiteral("De periodieke storting alleen is al voldoende om het "
                                  "doelvermogen te verkrijgen. Een storting op ingangsdatum is "
                                  "niet nodig.");
        return;
    }
    double gevonden = 0;
    const double p = fPeriodiekeStorting;
    if (bisect([this, p](double a) { simulate(a, p); }, doel - c0, doel, gevonden)) {
        fEersteStorting = gevonden;
        simulate(fEersteStorting, p);
        return;
    }
    simulate(0, p);
    fMessage = kBrMisluktEerste;
    wisTabellen();
}

void BeleggingRekeningBasicCalculatorT::solvePeriodicDeposit()
{
    const QString product = fRekening.Product.getValue();
    if (product == QLatin1String("AZPHBEL") || product == QLatin1String("AZPHBEW")) {
        solveAllianz();
        return;
    }
    const double doel = fRekening.Einddoel.getValue();
    const int d = laatsteJaar();
    const double a = fEersteStorting;
    const int perJaar = brPeriodenPerJaar(fStortingTermijn);
    const double perioden = fRekening.Looptijd.getValue() * perJaar +
                            fRekening.LooptijdInMnd.getValue() / 12.0 * perJaar;
    if (perioden <= 0 || doel <= 0) {
        simulate(a, 0);
        fMessage = kBrMisluktPeriodiek;
        wisTabellen();
        return;
    }
    simulate(a, 0);
    if (doel - fKapitaal[d] <= 0) {
        fPeriodiekeStorting = 0;
        fMessage = QStringLiteral("De aanvangsstorting alleen is al voldoende om het "
                                  "doelvermogen te verkrijgen. Een periodieke storting is niet "
                                  "nodig.");
        return;
    }
    double gevonden = 0;
    if (bisect([this, a](double p) { simulate(a, p); }, doel / perioden, doel, gevonden)) {
        fPeriodiekeStorting = gevonden;
        simulate(a, fPeriodiekeStorting);
        return;
    }
    simulate(a, 0);
    fMessage = kBrMisluktPeriodiek;
    wisTabellen();
}

bool BeleggingRekeningBasicCalculatorT::solveAllianz()
{
    AllianzRekenaarT rekenaar;
    {
        const std::lock_guard<std::mutex> lock(brAllianzSlot());
        rekenaar = brAllianzRekenaar();
    }
    if (!rekenaar) {
        fMessage = QStringLiteral("De berekening van Allianz is niet beschikbaar.");
        return false;
    }
    AllianzVraagT vraag;
    vraag.jaarlijkseKosten = fRekening.JaarlijkseKosten.getValue() / 100;
    vraag.rendement = fRekening.Koerswinst.getValue() / 100;
    vraag.termijn = fStortingTermijn;
    vraag.doelKapitaal = fRekening.Einddoel.getValue();
    vraag.storting = fEersteStorting + fIngebracht;
    vraag.datum = fRekening.IngangsDatum.getValue();
    vraag.looptijdMaanden = 12 * fRekening.Looptijd.getValue() + fRekening.LooptijdInMnd.getValue();
    const AllianzAntwoordT antwoord = rekenaar(vraag);
    if (!antwoord.fout.isEmpty()) {
        fMessage = antwoord.fout;
        return false;
    }
    fPeriodiekeStorting = antwoord.periodiekeStorting;
    wisTabellen();
    fKapitaal = antwoord.kapitaal;
    const int perJaar = brPeriodenPerJaar(fStortingTermijn);
    for (int k = 1; k <= laatsteJaar(); ++k)
        fStortingen[k] = perJaar * fPeriodiekeStorting;
    fStortingen[1] += fEersteStorting + fIngebracht;
    return true;
}

void BeleggingRekeningBasicCalculatorT::bereken(int anUitgangsSituatie)
{
    loadDeposits();
    fMessage.clear();
    fIngebracht = fRekening.IngebrachtVermogen.getValue();
    switch (anUitgangsSituatie) {
    case 16:
        fEersteStorting = 0;
        fRekening.Einddoel.setValue(0);
        computeEndCapital();
        break;
    case 17:
        fPeriodiekeStorting = 0;
        fRekening.Einddoel.setValue(0);
        computeEndCapital();
        break;
    case 18:
        fRekening.Einddoel.setValue(0);
        computeEndCapital();
        break;
    case 19:
        fEersteStorting = 0;
        solveInitialDeposit();
        break;
    case 20:
        fPeriodiekeStorting = 0;
        solvePeriodicDeposit();
        break;
    case 27:
        fEersteStorting = 0;
        solvePeriodicDeposit();
        break;
    case 28:
        fEersteStorting = 0;
        fPeriodiekeStorting = 0;
        solveInitialDeposit();
        break;
    default:
        break;
    }
    const int n = laatsteJaar();
    for (int k = 0; k < n; ++k)
        fNettoWaarde[k] = netOfExitCosts(fKapitaal[k]);
    fNettoWaarde[n] = fKapitaal[n];
    fEndCapital = fKapitaal[n];
    fPeriodiekeStortingUit = fPeriodiekeStorting;
    fEersteStortingUit = fEersteStorting;
    storeDeposits();
}
