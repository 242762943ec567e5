#include "calculation/engine/CalculationArray.h"

#include "calculation/engine/CalculationError.h"
#include "calculation/engine/CalculationEvent.h"
#include "calculation/engine/CalculationYearResults.h"

#include "core/base/Dates.h"

#include <cmath>

namespace {

// Events that send events are handled within the event that caused them;
// deeper than this, objects are sending each other round in circles.
constexpr int kMaxEventDiepte = 32;

} // namespace

CalculationArrayT::CalculationArrayT() = default;

CalculationArrayT::~CalculationArrayT() = default;

void CalculationArrayT::neemOp(Lijst &aLijst, std::unique_ptr<CalculationObjectT> aDeelnemer)
{
    if (aDeelnemer == nullptr)
        return;
    aDeelnemer->fRun = this;
    CalculationObjectT *deelnemer = aDeelnemer.get();
    aLijst.push_back(std::move(aDeelnemer));
    if (fGestart)
        deelnemer->start(fDatum);
}

template <class Actie> void CalculationArrayT::voorIeder(Actie anActie)
{
    for (Lijst *lijst : {&fPreProcessors, &fObjecten, &fPostProcessors})
        for (std::size_t i = 0; i < lijst->size(); ++i)
            anActie(*(*lijst)[i]);
}

int CalculationArrayT::getAantalDeelnemers() const
{
    return static_cast<int>(fPreProcessors.size() + fObjecten.size() + fPostProcessors.size());
}

void CalculationArrayT::start(TDateTime aDatum)
{
    if (!std::isfinite(aDatum))
        throw ECalculationError(
            QStringLiteral("De berekening kan niet starten: de startdatum is ongeldig."));
    fDatum = aDatum - 1.0;
    fGestart = true;
    fStappenLaatsteJaar = 0;
    voorIeder([this](CalculationObjectT &deelnemer) { deelnemer.start(fDatum); });
}

void CalculationArrayT::stap(TDateTime aNaar)
{
    const TDateTime vorige = fDatum;
    fDatum = aNaar;
    voorIeder([aNaar](CalculationObjectT &deelnemer) { deelnemer.beforeStep(aNaar); });
    // A participant acts when this is its next date; asked again here, since
    // an event earlier in this step may have changed its plans.
    voorIeder([vorige, aNaar](CalculationObjectT &deelnemer) {
        if (deelnemer.nextDate(vorige) == aNaar)
            deelnemer.doTerm(aNaar);
    });
}

std::unique_ptr<CalculationYearResultsT> CalculationArrayT::nextYear()
{
    if (!fGestart)
        throw ECalculationError(QStringLiteral("De berekening is nog niet gestart."));
    const int jaar = YearOfDate(fDatum + 1.0);
    const TDateTime jaareinde = LastDayOfYearOf(jaar);
    int stappen = 0;
    while (fDatum < jaareinde) {
        TDateTime volgende = jaareinde;
        voorIeder([this, &volgende](CalculationObjectT &deelnemer) {
            const TDateTime datum = deelnemer.nextDate(fDatum);
            if (datum > fDatum && datum < volgende)
                volgende = datum;
        });
        if (++stappen > kMaxStappenPerJaar)
            throw ECalculationError(
                QStringLiteral(
                    "De berekening is afgebroken: het jaar %1 vraagt meer dan %2 rekenstappen.")
                    .arg(jaar)
                    .arg(kMaxStappenPerJaar));
        stap(volgende);
    }
    fStappenLaatsteJaar = stappen;

    auto resultaten = std::make_unique<CalculationYearResultsT>(jaar);
    voorIeder([&resultaten](CalculationObjectT &deelnemer) { deelnemer.collectYear(*resultaten); });
    voorIeder([](CalculationObjectT &deelnemer) { deelnemer.resetYear(); });
    return resultaten;
}

void CalculationArrayT::verstuurEvent(CalcEvent anEvent)
{
    if (fEventDiepte >= kMaxEventDiepte)
        throw ECalculationError(
            QStringLiteral("De berekening is afgebroken: gebeurtenissen blijven elkaar oproepen."));
    anEvent.datum = fDatum;
    ++fEventDiepte;
    try {
        voorIeder([&anEvent](CalculationObjectT &deelnemer) {
            if (&deelnemer != anEvent.afzender)
                deelnemer.onEvent(anEvent);
        });
    } catch (...) {
        --fEventDiepte;
        throw;
    }
    --fEventDiepte;
}
