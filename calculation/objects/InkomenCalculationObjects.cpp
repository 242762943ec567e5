#include "calculation/objects/InkomenCalculationObjects.h"

#include "core/base/Dates.h"

#include <algorithm>

namespace {

PeriodiekBedragT loonBedrag(const LoonInkomenT &anInkomen)
{
    PeriodiekBedragT b;
    b.naam = anInkomen.naam;
    b.categorie = Categorie::Arbeidsinkomen;
    b.belastingSoort = BelastingSoort::PersoonlijkInkomen;
    b.kenmerk = BelastingKenmerkT::Arbeidsinkomen;
    b.persoon = anInkomen.persoon;
    b.eigenaarAandeel = anInkomen.persoon == 0 ? 100.0 : 0.0;
    b.jaarbedrag = anInkomen.brutoJaarinkomen;
    b.startDatum = anInkomen.inDienst;
    b.eindDatum = std::min(anInkomen.eindDatum, anInkomen.aowDatum);
    b.indexatie = IndexatieOnderdeelT::Inkomen;
    return b;
}

double aandeelVan(int aPersoon)
{
    return aPersoon == 0 ? 100.0 : 0.0;
}

PeriodiekBedragT pensioen(const PensioenOpgaveT &anOpgave, const QString &aSoort, int aCategorie,
                          double aJaarbedrag)
{
    PeriodiekBedragT b;
    b.naam = anOpgave.naam.isEmpty() ? aSoort : aSoort + QStringLiteral(" ") + anOpgave.naam;
    b.categorie = aCategorie;
    b.belastingSoort = BelastingSoort::PersoonlijkInkomen;
    b.persoon = anOpgave.persoon;
    b.eigenaarAandeel = aandeelVan(anOpgave.persoon);
    b.jaarbedrag = aJaarbedrag;
    b.indexatie = IndexatieOnderdeelT::Pensioen;
    return b;
}

TDateTime opLeeftijd(TDateTime aGeboorteDatum, int aMaanden)
{
    return AddMonths(aMaanden, aGeboorteDatum);
}

} // namespace

LoonInkomenCalculationObjectT::LoonInkomenCalculationObjectT(const LoonInkomenT &anInkomen)
    : PeriodiekBedragCalculationObjectT(loonBedrag(anInkomen)), fPersoon(anInkomen.persoon),
      fAODekking(anInkomen.aoDekking)
{
}

double LoonInkomenCalculationObjectT::getLaatsteJaarloon() const
{
    return fLaatsteJaarloon >= 0.0 ? fLaatsteJaarloon : getJaarbedrag() * getFactor();
}

void LoonInkomenCalculationObjectT::onEvent(const CalcEvent &anEvent)
{
    PeriodiekBedragCalculationObjectT::onEvent(anEvent);
    if (anEvent.persoon != fPersoon || isGestopt())
        return;
    switch (anEvent.soort) {
    case CalcEventSoortT::MutatieLoon:
        setJaarbedrag(std::max(0.0, getJaarbedrag() + anEvent.bedrag));
        break;
    case CalcEventSoortT::StoppenMetWerken: {
        const double reductie = std::clamp(anEvent.percentage, 0.0, 100.0);
        setFactor(getFactor() * (1.0 - reductie / 100.0));
        if (reductie >= 100.0)
            stop(anEvent.datum);
        break;
    }
    case CalcEventSoortT::Arbeidsongeschiktheid:
        fLaatsteJaarloon = getLaatsteJaarloon();
        fAOPercentage = std::clamp(anEvent.percentage, 0.0, 100.0);
        stop(anEvent.datum);
        break;
    case CalcEventSoortT::Werkloosheid:
        fLaatsteJaarloon = getLaatsteJaarloon();
        fWerkloos = true;
        stop(anEvent.datum);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------

NabestaandenpensioenCalculationObjectT::NabestaandenpensioenCalculationObjectT(
    const PensioenOpgaveT &anOpgave)
    : PeriodiekBedragCalculationObjectT([&anOpgave] {
          PeriodiekBedragT b =
              pensioen(anOpgave, QStringLiteral("Partnerpensioen"), Categorie::Nabestaandenpensioen,
                       anOpgave.nabestaandenVoorPensioendatum);
          // The survivor's income: the other person's share, paid from the
          // insured's death for the survivor's life.
          const int nabestaande = 1 - anOpgave.persoon;
          b.persoon = nabestaande;
          b.eigenaarAandeel = aandeelVan(nabestaande);
          b.start = BedragStartT::BijOverlijden;
          b.gebeurtenisPersoon = anOpgave.persoon;
          return b;
      }()),
      fPensioendatum(opLeeftijd(anOpgave.geboorteDatum, anOpgave.pensioenLeeftijdMaanden)),
      fVoor(anOpgave.nabestaandenVoorPensioendatum), fNa(anOpgave.nabestaandenNaPensioendatum)
{
}

void NabestaandenpensioenCalculationObjectT::onEvent(const CalcEvent &anEvent)
{
    if (anEvent.soort == CalcEventSoortT::Overlijden &&
        anEvent.persoon == getBedrag().gebeurtenisPersoon && !isActief(anEvent.datum))
        setJaarbedrag((anEvent.datum < fPensioendatum ? fVoor : fNa) * getIndexatieFactor());
    PeriodiekBedragCalculationObjectT::onEvent(anEvent);
}

std::vector<std::unique_ptr<CalculationObjectT>>
maakPensioenObjecten(const PensioenOpgaveT &anOpgave)
{
    std::vector<std::unique_ptr<CalculationObjectT>> objecten;
    if (anOpgave.ouderdomspensioen > 0.0) {
        PeriodiekBedragT b = pensioen(anOpgave, QStringLiteral("Ouderdomspensioen"),
                                      Categorie::Ouderdomspensioen, anOpgave.ouderdomspensioen);
        b.startDatum = opLeeftijd(anOpgave.geboorteDatum, anOpgave.pensioenLeeftijdMaanden);
        objecten.push_back(std::make_unique<PeriodiekBedragCalculationObjectT>(b));
    }
    if (anOpgave.vroegPensioen > 0.0 &&
        anOpgave.vroegPensioenTotMaanden > anOpgave.vroegPensioenVanafMaanden) {
        PeriodiekBedragT b = pensioen(anOpgave, QStringLiteral("Vroegpensioen"),
                                      Categorie::Ouderdomspensioen, anOpgave.vroegPensioen);
        b.startDatum = opLeeftijd(anOpgave.geboorteDatum, anOpgave.vroegPensioenVanafMaanden);
        b.eindDatum = opLeeftijd(anOpgave.geboorteDatum, anOpgave.vroegPensioenTotMaanden);
        objecten.push_back(std::make_unique<PeriodiekBedragCalculationObjectT>(b));
    }
    if (anOpgave.nabestaandenVoorPensioendatum > 0.0 || anOpgave.nabestaandenNaPensioendatum > 0.0)
        objecten.push_back(std::make_unique<NabestaandenpensioenCalculationObjectT>(anOpgave));
    if (anOpgave.arbeidsongeschiktheidspensioen > 0.0) {
        PeriodiekBedragT b = pensioen(anOpgave, QStringLiteral("Arbeidsongeschiktheidspensioen"),
                                      Categorie::Arbeidsongeschiktheidspensioen,
                                      anOpgave.arbeidsongeschiktheidspensioen);
        b.start = BedragStartT::BijArbeidsongeschiktheid;
        b.gebeurtenisPersoon = anOpgave.persoon;
        // It stops where the old-age pension takes over.
        if (anOpgave.pensioenLeeftijdMaanden > 0)
            b.eindDatum = opLeeftijd(anOpgave.geboorteDatum, anOpgave.pensioenLeeftijdMaanden);
        objecten.push_back(std::make_unique<PeriodiekBedragCalculationObjectT>(b));
    }
    return objecten;
}

// ---------------------------------------------------------------------------

void WinstUitOndernemingCalculationObjectT::onEvent(const CalcEvent &anEvent)
{
    PeriodiekBedragCalculationObjectT::onEvent(anEvent);
    if (anEvent.persoon != getBedrag().persoon || isGestopt())
        return;
    if (anEvent.soort == CalcEventSoortT::Werkloosheid) {
        stop(anEvent.datum);
    } else if (anEvent.soort == CalcEventSoortT::Arbeidsongeschiktheid) {
        const double rest = 1.0 - std::clamp(anEvent.percentage, 0.0, 100.0) / 100.0;
        if (rest <= 0.0)
            stop(anEvent.datum);
        else
            setFactor(rest);
    }
}

namespace PeriodiekeBedragen {

PeriodiekBedragT overigInkomen(const QString &aNaam, bool aBelast)
{
    PeriodiekBedragT b;
    b.naam = aNaam;
    b.categorie = Categorie::Inkomen;
    b.belast = aBelast;
    b.belastingSoort = aBelast ? BelastingSoort::PersoonlijkInkomen : -1;
    b.indexatie = IndexatieOnderdeelT::Inkomen;
    return b;
}

PeriodiekBedragT alimentatieOntvangen(const QString &aNaam)
{
    PeriodiekBedragT b = overigInkomen(aNaam, true);
    b.indexatie = IndexatieOnderdeelT::Alimentatie;
    return b;
}

PeriodiekBedragT pensioenUitkering(const QString &aNaam)
{
    PeriodiekBedragT b;
    b.naam = aNaam;
    b.categorie = Categorie::Ouderdomspensioen;
    b.belastingSoort = BelastingSoort::PersoonlijkInkomen;
    b.indexatie = IndexatieOnderdeelT::Pensioen;
    return b;
}

namespace {
PeriodiekBedragT uitgave(const QString &aNaam, int aCategorie, IndexatieOnderdeelT anIndexatie)
{
    PeriodiekBedragT b;
    b.naam = aNaam;
    b.categorie = aCategorie;
    b.isInkomen = false;
    b.persoon = -1;
    b.stoptBijOverlijden = false;
    b.indexatie = anIndexatie;
    return b;
}
} // namespace

PeriodiekBedragT alimentatieBetaald(const QString &aNaam)
{
    PeriodiekBedragT b = uitgave(aNaam, Categorie::Alimentatie, IndexatieOnderdeelT::Alimentatie);
    b.belastingSoort = BelastingSoort::PersoonlijkeAftrek;
    return b;
}

PeriodiekBedragT kredietlast(const QString &aNaam)
{
    return uitgave(aNaam, Categorie::VerplichtingenKredieten, IndexatieOnderdeelT::Geen);
}

PeriodiekBedragT toetsverplichting(const QString &aNaam)
{
    PeriodiekBedragT b = uitgave(aNaam, Categorie::Toetsverplichtingen, IndexatieOnderdeelT::Geen);
    b.inUitgaven = false;
    return b;
}

PeriodiekBedragT huur(const QString &aNaam)
{
    return uitgave(aNaam, Categorie::Huur, IndexatieOnderdeelT::Huur);
}

PeriodiekBedragT kostenLevensonderhoud(const QString &aNaam, double aTabelJaarbedrag,
                                       double aTabelPercentage)
{
    PeriodiekBedragT b =
        uitgave(aNaam, Categorie::KostenLevensonderhoud, IndexatieOnderdeelT::Uitgaven);
    b.jaarbedrag = aTabelJaarbedrag * aTabelPercentage / 100.0;
    return b;
}

} // namespace PeriodiekeBedragen
