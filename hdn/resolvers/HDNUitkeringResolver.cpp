// A benefit ("Uitkering": a benefit entry or the state pension) and a
// pension ("Pensioen": a pension-statement item, the state pension from the
// income specification, a pension entry or a lender's placeholder) of the
// person of the person rule, with their start and end dates.

#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Dates.h"
#include "hdn/resolvers/HDNInkomenContext.h"
#include "model/ModelInkomen.h"
#include "model/ModelZelfstandigInkomen.h"

#include <cmath>

namespace {

constexpr int kUitAOJaren = 50;
constexpr int kUitVUT = 20;
constexpr int kUitPensioen = 7;
constexpr int kUitLijfrente = 27;
// The state pension's yearly amount goes out as 92 % gross benefit and 8 %
// holiday allowance.
constexpr double kUitAOWBruto = 0.92;
constexpr double kUitAOWVakantie = 0.08;

// What both families read: the person, the income entry and the state
// pension of that person.
struct UitContextT : HDNInkomenContextT
{
    UitContextT(const HDNInkomenContextT &c, const HDNInkomenPersoonT &aPersoon)
        : HDNInkomenContextT(c), p(aPersoon), item(c.inkomen.inkomen),
          soort(item ? int(item->SoortDienstverband.getValue()) : -1),
          korting(aPersoon.persoon->KortingsjarenAOW.getValue())
    {
    }
    HDNInkomenPersoonT p;
    InkomenItemDataT *item;
    int soort;
    int korting;

    TDateTime geboren() const { return datumWaarde(p.persoon->GeboorteDatum); }
    TDateTime aowDatum() const { return InstellingenObjectT::getInstance().getAOWDatum(geboren()); }
    // The yearly state pension of this person: their own amount by their
    // missing years, at the couple's rate when there is a partner. It starts
    // on their own state-pension date; whatever the younger partner still
    // earns in the older one's first pension year is their wage, which the
    // employment sends, not a part of their pension.
    double jaarAOW() const
    {
        return 12.0 * AOWCalculationObjectT::getAOWPerMaand(korting, wandeling.HuidigeSituatie().heeftPartner());
    }
    // A share of the yearly state pension.
    void aowDeel(double aDeel) const { bedrag(aDeel * jaarAOW()); }
    // The entry's amount per term times its terms per year.
    double jaarBedrag() const { return item ? item->Inkomen.getValue() * item->getAantalTermijnenPerJaar() : 0.0; }
    void volledigeOpbouw() const { jaNee(korting <= 0); }
    // The start date of the entry, its source marked by the day.
    TDateTime inDienst() const
    {
        if (!item)
            return 0.0;
        if (veld.Naam == QLatin1String("Dag"))
            markeer(item->DatumInDienst);
        return datumWaarde(item->DatumInDienst);
    }
    TDateTime eindDatum() const { return item ? datumWaarde(item->EindDatum) : 0.0; }
};

void uitWeg(const UitContextT &c)
{
    c.laatWeg();
}
void uitVolledigeOpbouw(const UitContextT &c)
{
    c.volledigeOpbouw();
}

// ---- Uitkering ---------------------------------------------------------------------------

using UitRijT = HDNVeldRijT<UitContextT>;

// Kind 25 "WW" is unemployment benefit as kind 8 is: it goes out as such
// rather than without a kind.
const std::pair<int, const char *> kUitSoorten[] = {
    {5, "01 WIA"},         {17, "01 WIA"},        {18, "01 WIA"},           {19, "01 WIA"},
    {8, "03 WW"},          {25, "03 WW"},         {21, "06 ANW"},           {22, "02 Bijstand"},
    {23, "04 Wachtgeld"},  {24, "05 RWW"},        {26, "08 Wajong"},        {kUitLijfrente, "07 Verzekering"},
};
const std::pair<int, const char *> kUitAOSoorten[] = {
    {5, "02 Tijdelijke AO uitkering"},
    {17, "01 Vaste AO uitkering"},
    {18, "01 Vaste AO uitkering"},
    {19, "01 Vaste AO uitkering"},
};

void uitSoort(const UitContextT &c)
{
    if (c.inkomen.aow)
        c.tekst(QStringLiteral("09 AOW"));
    else
        c.code(kUitSoorten, c.soort);
}
void uitAOSoort(const UitContextT &c)
{
    for (const auto &[soort, tekst] : kUitAOSoorten)
        if (soort == c.soort && !c.inkomen.aow) {
            c.tekst(QString::fromUtf8(tekst));
            return;
        }
    c.laatWeg();
}
void uitVerzekering(const UitContextT &c)
{
    if (c.soort == kUitLijfrente && !c.inkomen.aow)
        c.tekst(QStringLiteral("01 Lijfrente verzekering"));
    else
        c.laatWeg();
}
void uitBruto(const UitContextT &c)
{
    if (c.inkomen.aow)
        c.aowDeel(kUitAOWBruto);
    else
        c.bedrag(c.jaarBedrag());
}
void uitVakantie(const UitContextT &c)
{
    if (c.inkomen.aow) {
        c.aowDeel(kUitAOWVakantie);
    } else if (c.item) {
        c.markeer(c.item->Vakantiegeld);
        c.bedrag(c.item->getVakantiegeld());
    }
}
void uitAOWJaren(const UitContextT &c)
{
    c.geheel(kUitAOJaren - c.korting);
}
void uitIngang(const UitContextT &c)
{
    c.datumDeel(c.inkomen.aow ? c.aowDatum() : c.inDienst());
}
void uitEinde(const UitContextT &c)
{
    c.datumOfWeg(c.eindDatum());
}

const UitRijT kUitkering[] = {
    {{"SoortUitkering"}, &uitSoort},
    {{"AOSoort"}, &uitAOSoort},
    {{"SoortVerzekering"}, &uitVerzekering},
    {{"BrutoJaarUitkering"}, &uitBruto},
    {{"VakantieToeslag"}, &uitVakantie},
    {{"VolledigeAOWOpbouwJN"}, &uitVolledigeOpbouw},
    {{"AantalAOWJaren"}, &uitAOWJaren},
    {{"LandBelastingVerplichting", "PctInkomenMeetellen", "DuurInMndMeetellen"}, &uitWeg},
};
const UitRijT kUitIngang[] = {{{"Dag", "Maand", "Jaar"}, &uitIngang}};
const UitRijT kUitEinde[] = {{{"Dag", "Maand", "Jaar"}, &uitEinde}};

const HDNInkomenPadT<UitContextT> kUitPaden[] = {
    {"Uitkering", kUitkering},
    {"Uitkering.IngangsDtUitkering", kUitIngang},
    {"Uitkering.EindDtUitkering", kUitEinde},
};

// ---- Pensioen ----------------------------------------------------------------------------

struct PenContextT : UitContextT
{
    PenContextT(const HDNInkomenContextT &c, const HDNInkomenPersoonT &aPersoon)
        : UitContextT(c, aPersoon), upo(upoVan(c, aPersoon))
    {
    }
    // The statement of the occurrence: the person's own list.
    const UPODataT *upo;

    static const UPODataT *upoVan(const HDNInkomenContextT &c, const HDNInkomenPersoonT &p)
    {
        if (!c.inkomen.upo)
            return nullptr;
        const UPOArrayFieldT *lijst = p.upoLijst(p.isClient ? HDNUpoBronT::Client : HDNUpoBronT::Partner);
        const int i = c.inkomen.upoNummer - 1;
        return lijst && i >= 0 && i < lijst->getCount() ? &lijst->getItems(i) : nullptr;
    }
    // The birth date plus an age in years and months.
    TDateTime opLeeftijd(const DataIntegerFieldT &aJaren, const DataIntegerFieldT &aMaanden) const
    {
        const TDateTime geboorte = geboren();
        return geboorte > 0.0 ? AddMonths(aJaren.getValue() * 12 + aMaanden.getValue(), geboorte) : 0.0;
    }
    // The state pension from the specification, or the placeholder of a
    // person without pension: both start on the state-pension date.
    bool vanafAOW() const { return inkomen.aow || inkomen.plaatshouder; }
};
using PenRijT = HDNVeldRijT<PenContextT>;

void penLeeftijd(const PenContextT &c)
{
    if (c.upo)
        c.geknipt(QString::number(c.upo->UpoLeeftijd.getValue()), 35);
    else if (!c.inkomen.upo)
        c.geheel(int(std::floor(InstellingenObjectT::getInstance().getAOWLeeftijd(c.geboren()))));
}
void penInkomen(const PenContextT &c)
{
    if (c.inkomen.upo) {
        double bedrag = 0.0;
        if (c.upo && c.inkomen.vroegPensioen)
            bedrag = c.upo->UpoVroegPensioen.getValue();
        else if (c.upo && c.inkomen.ouderdomsPensioen)
            bedrag = c.upo->UpoOP.getValue();
        c.bedrag(bedrag);
    } else if (c.inkomen.aow) {
        c.bedrag(c.p.spec->Inkomen.getValue());
    } else if (c.inkomen.plaatshouder) {
        c.bedrag(0.0);
    } else if (c.soort == kUitPensioen) {
        c.bedrag(c.item->Pensioen.getValue());
    } else {
        c.bedrag(c.jaarBedrag());
    }
}
void penAOWJaren(const PenContextT &c)
{
    if (c.korting > 0)
        c.geheel(kUitAOJaren - c.korting);
    else
        c.laatWeg();
}
void penIngang(const PenContextT &c)
{
    TDateTime datum = 0.0;
    if (c.inkomen.upo) {
        if (c.upo)
            datum = c.inkomen.vroegPensioen
                        ? c.opLeeftijd(c.upo->UpoStartLeeftijdVroegPensioen, c.upo->UpoStartLeeftijdVroegPensioenInMnd)
                        : c.opLeeftijd(c.upo->UpoLeeftijd, c.upo->UpoLeeftijdInMnd);
        c.inDienst(); // the day marks the entry's start whichever source gave the date
    } else if (c.vanafAOW()) {
        c.inDienst();
        datum = c.aowDatum();
    } else {
        datum = c.inDienst();
    }
    c.datumDeel(datum);
}
void penEinde(const PenContextT &c)
{
    TDateTime datum = 0.0;
    if (c.inkomen.upo && c.inkomen.vroegPensioen) {
        if (c.upo)
            datum = c.opLeeftijd(c.upo->UpoEindLeeftijdVroegPensioen, c.upo->UpoEindLeeftijdVroegPensioenInMnd);
    } else if (c.soort == kUitVUT && c.eindDatum() <= 0.0 && !c.inkomen.upo) {
        datum = c.aowDatum();
    } else if (!c.inkomen.upo) {
        datum = c.eindDatum();
    }
    c.datumOfWeg(datum);
}

void penVolledigeOpbouw(const PenContextT &c)
{
    c.volledigeOpbouw();
}
void penWeg(const PenContextT &c)
{
    c.laatWeg();
}

const PenRijT kPensioen[] = {
    {{"PensioenLeeftijd"}, &penLeeftijd},
    {{"PensioenInkomen"}, &penInkomen},
    {{"VolledigeAOWOpbouwJN"}, &penVolledigeOpbouw},
    {{"AantalAOWJaren"}, &penAOWJaren},
    {{"LandBelastingVerplichting", "PctInkomenMeetellen", "DuurInMndMeetellen"}, &penWeg},
};
const PenRijT kPenIngang[] = {{{"Dag", "Maand", "Jaar"}, &penIngang}};
const PenRijT kPenEinde[] = {{{"Dag", "Maand", "Jaar"}, &penEinde}};

const HDNInkomenPadT<PenContextT> kPenPaden[] = {
    {"Pensioen", kPensioen},
    {"Pensioen.IngangsDtPensioen", kPenIngang},
    {"Pensioen.EindDtPensioen", kPenEinde},
};

HDNInkomenPersoonT uitPersoon(const HDNInkomenContextT &c)
{
    const HDNInkomenPersoonT p = c.persoon(c.regelIsClient());
    p.zetWandelWaarden(c.wandeling);
    return p;
}

} // namespace

void HDNResolveUitkering(const HDNInkomenContextT &c)
{
    const HDNInkomenPersoonT p = uitPersoon(c);
    const UitContextT u(c, p);
    // A benefit entry's field without its entry keeps its loaded value.
    if (!u.item && !c.inkomen.aow)
        return;
    HDNPasInkomenPad<UitContextT>(kUitPaden, c.pad, u);
}

void HDNResolvePensioen(const HDNInkomenContextT &c)
{
    const HDNInkomenPersoonT p = uitPersoon(c);
    const PenContextT pen(c, p);
    if (!pen.item && !c.inkomen.aow && !c.inkomen.upo && !c.inkomen.plaatshouder)
        return;
    HDNPasInkomenPad<PenContextT>(kPenPaden, c.pad, pen);
}
