#include "calculation/objects/LeningdeelCalculationObject.h"

#include "calculation/engine/CalculationLening.h"
#include "calculation/engine/CalculationYearResults.h"

#include "core/base/Dates.h"

#include <algorithm>
#include <cmath>

namespace {

// The months of interest deduction the law allows on one debt.
constexpr int kAftrekMaanden = 360;
// A debt below half a cent is repaid.
constexpr double kNul = 0.005;

TDateTime eindeVan(const LeningdeelT &aDeel)
{
    return AddMonths(std::max(aDeel.looptijdMaanden, 1), aDeel.ingangsDatum);
}

} // namespace

LeningdeelCalculationObjectT::LeningdeelCalculationObjectT(LeningdeelT aDeel)
    : TermijnCalculationObjectT(aDeel.naam, aDeel.ingangsDatum, eindeVan(aDeel),
                                TermijnSoortT::Maand),
      fDeel(std::move(aDeel)),
      fProxy(fDeel.proxy != nullptr ? fDeel.proxy : std::make_shared<OpnameStortingProxyT>()),
      fRestschuld(fDeel.bedragBox1 + fDeel.bedragBox3)
{
    fDeel.looptijdMaanden = std::max(fDeel.looptijdMaanden, 1);
    setIndexatieOnderdeel(IndexatieOnderdeelT::Geen);
    fProxy->koppel(this);
}

LeningdeelCalculationObjectT::~LeningdeelCalculationObjectT()
{
    fProxy->ontkoppel(this);
}

double LeningdeelCalculationObjectT::getRentePercentage(int aMaand) const
{
    const bool naRVP = fDeel.duurRVPMaanden > 0 && fDeel.renteNaRVPPercentage >= 0.0 &&
                       aMaand > fDeel.duurRVPMaanden;
    return naRVP ? fDeel.renteNaRVPPercentage : fDeel.rentePercentage;
}

double LeningdeelCalculationObjectT::box3Deel() const
{
    const double totaal = fDeel.bedragBox1 + fDeel.bedragBox3;
    return totaal > 0.0 ? fDeel.bedragBox3 / totaal : 0.0;
}

bool LeningdeelCalculationObjectT::isAflossend() const
{
    return fDeel.soort == shAnnuiteitenHypotheek || fDeel.soort == shLineaireHypotheek;
}

LeningdeelCalculationObjectT::Maand LeningdeelCalculationObjectT::berekenMaand(int aMaand)
{
    Maand m;
    if (aMaand <= fDeel.renteVrijeMaanden)
        return m;
    const double jaarRente = getRentePercentage(aMaand);
    const double maandRente = jaarRente / 100.0 / 12.0;
    m.rente = fRestschuld * maandRente;
    if (aMaand <= fDeel.aflossingsVrijeMaanden) {
        // The annuity is computed anew on the months left once repayment
        // begins.
        fMaandlastRente = -1.0;
    } else if (fDeel.soort == shAnnuiteitenHypotheek) {
        // While the balance is fixed the annuity is the one its months end
        // with: on the same balance over the months left from then.
        const int vanaf = std::max(aMaand, fDeel.vasteSchuldMaanden + 1);
        if (jaarRente != fMaandlastRente) {
            fMaandlast = AnnuiteitCalculationT::berekenMaandlast(
                fRestschuld, maandRente, std::max(fDeel.looptijdMaanden - vanaf + 1, 1));
            fMaandlastRente = jaarRente;
        }
        m.aflossing = fMaandlast - m.rente;
    } else if (fDeel.soort == shLineaireHypotheek) {
        const int vrij = std::max({fDeel.renteVrijeMaanden, fDeel.aflossingsVrijeMaanden,
                                   fDeel.vasteSchuldMaanden});
        m.aflossing = (fDeel.bedragBox1 + fDeel.bedragBox3) /
                      std::max(fDeel.looptijdMaanden - std::max(vrij, 0), 1);
    }
    m.aflossing = std::clamp(m.aflossing, 0.0, fRestschuld);
    if (aMaand > fDeel.vasteSchuldMaanden)
        fRestschuld -= m.aflossing;
    if (std::abs(fRestschuld) < kNul && aMaand >= fDeel.looptijdMaanden)
        fRestschuld = 0.0;
    return m;
}

void LeningdeelCalculationObjectT::start(TDateTime aDatum)
{
    TermijnCalculationObjectT::start(aDatum);
    // The months before the run pass without results.
    fRestschuld = fDeel.bedragBox1 + fDeel.bedragBox3;
    fMaandlastRente = -1.0;
    for (int maand = 1; maand <= getTermijnNummer(); ++maand)
        berekenMaand(maand);
    fAfgesloten = aDatum >= getEindDatum();
    if (fAfgesloten)
        fRestschuld = 0.0;
    fBestaatDitJaar = !fAfgesloten && aDatum + 1.0 >= getStartDatum();
    fSchuldBeginJaar = fBestaatDitJaar ? fRestschuld : 0.0;
}

TDateTime LeningdeelCalculationObjectT::nextDate(TDateTime aNa) const
{
    if (fAfgesloten)
        return kGeenDatum;
    TDateTime volgende = TermijnCalculationObjectT::nextDate(aNa);
    if (getEindDatum() > aNa)
        volgende = std::min(volgende, getEindDatum());
    return volgende;
}

void LeningdeelCalculationObjectT::doTerm(TDateTime aDatum)
{
    const bool term = isTermijnDatum(aDatum);
    TermijnCalculationObjectT::doTerm(aDatum);
    if (fAfgesloten)
        return;
    if (!fBestaatDitJaar) {
        fBestaatDitJaar = true;
        fSchuldBeginJaar = fRestschuld;
    }
    if (term) {
        const int maand = getTermijnNummer();
        const Maand m = berekenMaand(maand);
        fRente += m.rente;
        fAflossing += m.aflossing;
        if (maand <= fDeel.vasteSchuldMaanden)
            fAflossingVast += m.aflossing;
        const bool aftrekbaar = fDeel.aftrekMaandenGebruikt + maand <= kAftrekMaanden;
        if (aftrekbaar)
            fAftrekbareRente += m.rente * (1.0 - box3Deel());
    }
    if (aDatum >= getEindDatum()) {
        // The term is over: what is left is repaid.
        fAflossing += fRestschuld;
        fRestschuld = 0.0;
        fAfgesloten = true;
        // A term that ended with the last year's payments shows no more.
        if (fRente == 0.0 && fAflossing == 0.0 && fAflossingKapitaal == 0.0)
            fBestaatDitJaar = false;
    }
}

double LeningdeelCalculationObjectT::stort(TDateTime, const QString &, double aBedrag)
{
    if (fAfgesloten || !fBestaatDitJaar || !(aBedrag > 0.0))
        return 0.0;
    const double bedrag = std::min(aBedrag, fRestschuld);
    fRestschuld -= bedrag;
    fAflossingKapitaal += bedrag;
    // The payment follows the smaller debt.
    fMaandlastRente = -1.0;
    return bedrag;
}

double LeningdeelCalculationObjectT::onttrek(TDateTime, const QString &, double)
{
    return 0.0; // a loan part pays nothing out
}

double LeningdeelCalculationObjectT::getSaldo() const
{
    return 0.0;
}

void LeningdeelCalculationObjectT::collectYear(CalculationYearResultsT &aJaar)
{
    TermijnCalculationObjectT::collectYear(aJaar);
    if (!fBestaatDitJaar)
        return;
    const double aandeel = fDeel.eigenaarAandeel;
    const QString &naam = getNaam();
    if (fRente != 0.0) {
        aJaar.addResultItem(Categorie::Hypotheekrente, naam, aandeel, fRente);
        aJaar.addResultItem(Categorie::Uitgaven, QStringLiteral("Rente ") + naam, aandeel, fRente);
    }
    if (fAflossing - fAflossingVast + fAflossingKapitaal != 0.0)
        aJaar.addResultItem(Categorie::Aflossing, naam, aandeel, fAflossing - fAflossingVast + fAflossingKapitaal);
    if (fAflossingVast != 0.0)
        aJaar.addResultItem(Categorie::Aflossing, naam + kVoorVasteSchuld, aandeel, fAflossingVast);
    if (fAflossingKapitaal != 0.0)
        aJaar.addResultItem(Categorie::AflossingUitKapitaal, naam, aandeel, fAflossingKapitaal);
    if (fAflossing != 0.0)
        aJaar.addResultItem(Categorie::Uitgaven, QStringLiteral("Aflossing ") + naam, aandeel,
                            fAflossing);
    if (fRente - fAftrekbareRente > kNul)
        aJaar.addResultItem(Categorie::NietAftrekbareRente, naam, aandeel,
                            fRente - fAftrekbareRente);
    aJaar.addResultItem(Categorie::Hypotheek, naam, aandeel, fRestschuld);
    aJaar.addResultItem(Categorie::Schuld, naam, aandeel, fRestschuld);
    aJaar.addResultItem(Categorie::SchuldSpecificatie, naam, aandeel, fRestschuld);
    if (fDeel.schuldCategorie >= 0)
        aJaar.addResultItem(fDeel.schuldCategorie, naam, aandeel, fRestschuld);
    if (fDeel.bedragBox3 > 0.0)
        aJaar.addResultItem(Categorie::HypotheekBox3, naam, aandeel, fRestschuld * box3Deel());

    double aftrek = fAftrekbareRente;
    if (fDeel.aftrekbareKosten != 0.0 && aJaar.getJaar() == YearOfDate(fDeel.ingangsDatum)) {
        aJaar.addResultItem(Categorie::OverigeAftrekbareKosten,
                            QStringLiteral("Financieringskosten ") + naam, aandeel,
                            fDeel.aftrekbareKosten);
        aftrek += fDeel.aftrekbareKosten;
    }
    if (aftrek != 0.0)
        aJaar.addIBelastingItem(BelastingSoort::AftrekEigenWoning, naam, aandeel, aftrek);
    const double schuldBox3 = fSchuldBeginJaar * box3Deel();
    if (schuldBox3 != 0.0)
        aJaar.addIBelastingItem(BelastingSoort::SchuldBox3, naam, aandeel, schuldBox3);
}

void LeningdeelCalculationObjectT::resetYear()
{
    TermijnCalculationObjectT::resetYear();
    fRente = 0.0;
    fAftrekbareRente = 0.0;
    fAflossing = 0.0;
    fAflossingVast = 0.0;
    fAflossingKapitaal = 0.0;
    fBestaatDitJaar = !fAfgesloten && fBestaatDitJaar;
    fSchuldBeginJaar = fRestschuld;
}
