// The other incomes: an "Overige" occurrence (alimony received or one of the
// person's other-income entries), the income from assets ("Vermogen") and
// lender EQ's other income of the applicant ("OverigeInkomsten").

#include "core/base/Dates.h"
#include "hdn/resolvers/HDNInkomenContext.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelInkomen.h"
#include "products/constants/Constanten.h"

namespace {

constexpr int kOvBuitenlands = 10;
constexpr int kOvHuur = 15;
constexpr int kOvSchenking = 21;

// ---- Overige --------------------------------------------------------------------------

struct OvContextT : HDNInkomenContextT
{
    OvContextT(const HDNInkomenContextT &c, const HDNInkomenPersoonT &aPersoon)
        : HDNInkomenContextT(c), p(aPersoon), entry(c.inkomen.overigInkomen),
          ontvangen(aPersoon.spec->BijtellingAlimentatie.getValue()),
          alimentatie(ontvangen && !c.inkomen.overigInkomen),
          snsAlimentatie(!c.inkomen.overigInkomen && c.isArrangement({"SNSB", "SNSP", "SNSR", "SNSRB", "BLG"}))
    {
    }
    HDNInkomenPersoonT p;
    // The other-income entry of the occurrence; none for the alimony's.
    const OverigInkomenFieldT *entry;
    // The person receives alimony that counts as income.
    bool ontvangen;
    // The occurrence is the alimony's, and there is alimony.
    bool alimentatie;
    // The alimony's occurrence under the SNS group's own rules. An entry's
    // occurrence follows the entry as with every other lender, so one
    // alimony never goes out as several incomes.
    bool snsAlimentatie;

    DuurBedragFieldT &alimentatieOntvangen() const { return p.bijAfVer->AlimentatieOntvangsten; }
    int entrySoort() const { return entry && !entry->Soort.isNull() ? int(entry->Soort.getValue()) : -1; }
    // The alimony's yearly amount; its source becomes required.
    void alimentatieBedrag() const
    {
        verplicht(alimentatieOntvangen().Bedrag);
        bedrag(alimentatieOntvangen().Bedrag.getValue());
    }
    // The end of the alimony: its term in months from today, 360 without one.
    TDateTime alimentatieEinde() const { return naMaanden(alimentatieOntvangen().Duur.getValue()); }
    // The end of an entry: its end date, else its term from today; 0 when
    // it gives neither.
    static TDateTime entryEinde(const OverigInkomenFieldT &anEntry, TDateTime aVandaag)
    {
        const TDateTime einde = datumWaarde(anEntry.Einddatum);
        if (einde > 0.0)
            return einde;
        return anEntry.Duur.getValue() > 0 ? AddMonths(anEntry.Duur.getValue(), aVandaag) : 0.0;
    }
};
using OvRijT = HDNVeldRijT<OvContextT>;

void ovWeg(const OvContextT &c)
{
    c.laatWeg();
}
void ovAlimentatie(const OvContextT &c)
{
    if (c.alimentatie)
        c.alimentatieBedrag();
    else
        c.laatWeg();
}
void ovSoort(const OvContextT &c)
{
    if (c.snsAlimentatie) {
        if (c.ontvangen) {
            c.verplicht(c.alimentatieOntvangen().Bedrag);
            c.tekst(QStringLiteral("01 Alimentatie"));
        } else {
            c.laatWeg();
        }
        return;
    }
    if (c.alimentatie) {
        c.tekst(QStringLiteral("01 Alimentatie"));
        return;
    }
    if (!c.entry) {
        c.laatWeg();
        return;
    }
    static const std::pair<int, const char *> kSoorten[] = {
        {kOvBuitenlands, "99 Anders"}, {kOvHuur, "99 Anders"}, {kOvSchenking, "02 Schenking"}};
    c.code(kSoorten, c.entrySoort());
}
void ovOmschrijving(const OvContextT &c)
{
    if (c.snsAlimentatie || c.alimentatie || !c.entry) {
        c.laatWeg();
        return;
    }
    const int soort = c.entrySoort();
    if (soort == kOvBuitenlands || soort == kOvHuur)
        c.tekst(c.entry->Soort.getDisplayName());
    else if (soort == kOvSchenking)
        c.laatWeg();
    else
        c.veld.Weglaten = false;
}
void ovBrutoJaarBedrag(const OvContextT &c)
{
    if (c.snsAlimentatie) {
        if (c.ontvangen)
            c.alimentatieBedrag();
        else
            c.laatWeg();
    } else if (c.alimentatie) {
        c.alimentatieBedrag();
    } else {
        c.bedrag(c.entry ? c.entry->Bedrag.getValue() : 0.0);
    }
}

void ovIngang(const OvContextT &c)
{
    c.datumDeel(c.vandaag);
}
// The alimony's end; else the entry's; else 360 months for an ING
// arrangement; else none.
void ovEinde(const OvContextT &c)
{
    TDateTime einde = 0.0;
    if (c.alimentatie)
        einde = c.alimentatieEinde();
    else if (c.entry)
        einde = OvContextT::entryEinde(*c.entry, c.vandaag);
    if (einde <= 0.0 && ConstantenT::IsINGArrangementCode(c.berekening.ArrangementId.getValue()))
        einde = c.naMaanden(0);
    c.datumOfWeg(einde);
}
// The alimony's end goes with the alimony's occurrence alone: an entry's
// occurrence (a gift beside the alimony) does not repeat it, and without
// alimony the date is left out rather than sent as the definition's zeros.
void ovAlimentatieEinde(const OvContextT &c)
{
    c.datumOfWeg(c.alimentatie ? c.alimentatieEinde() : 0.0);
}

const OvRijT kOverige[] = {
    {{"AlimenOntv"}, &ovAlimentatie},
    {{"SoortOverigeInkomsten"}, &ovSoort},
    {{"SoortOverigeInkomstenOmschr"}, &ovOmschrijving},
    {{"BrutoJaarBedragOverigeInkomsten"}, &ovBrutoJaarBedrag},
    {{"LandBelastingVerplichting", "PctInkomenMeetellen", "DuurInMndMeetellen"}, &ovWeg},
};
const OvRijT kOvIngang[] = {{{"Dag", "Maand", "Jaar"}, &ovIngang}};
const OvRijT kOvEinde[] = {{{"Dag", "Maand", "Jaar"}, &ovEinde}};
const OvRijT kOvAlimentatieEinde[] = {{{"Dag", "Maand", "Jaar"}, &ovAlimentatieEinde}};

const HDNInkomenPadT<OvContextT> kOvPaden[] = {
    {"Overige", kOverige},
    {"Overige.IngangsDtOverigeInkomsten", kOvIngang},
    {"Overige.EindDtOverigeInkomsten", kOvEinde},
    {"Overige.AlimenOntvEindDt", kOvAlimentatieEinde},
};

// ---- Vermogen -------------------------------------------------------------------------

struct VmContextT : HDNInkomenContextT
{
    VmContextT(const HDNInkomenContextT &c, const OverigInkomenFieldT &anEntry)
        : HDNInkomenContextT(c), entry(anEntry)
    {
    }
    const OverigInkomenFieldT &entry;
};
using VmRijT = HDNVeldRijT<VmContextT>;

void vmSoort(const VmContextT &c)
{
    c.tekst(QStringLiteral("Anders"));
}
void vmBedrag(const VmContextT &c)
{
    c.bedrag(c.entry.Bedrag.getValue());
}
void vmWeg(const VmContextT &c)
{
    c.laatWeg();
}
void vmIngang(const VmContextT &c)
{
    c.datumDeel(c.vandaag);
}
void vmEinde(const VmContextT &c)
{
    c.datumOfWeg(OvContextT::entryEinde(c.entry, c.vandaag));
}

const VmRijT kVermogen[] = {
    {{"SoortVermogen"}, &vmSoort},
    {{"BrutoJaarInkBoxDrie"}, &vmBedrag},
    {{"LandBelastingVerplichting", "PctInkomenMeetellen", "DuurInMndMeetellen", "VerpandVermogenJN",
      "VrijBesteedbaarInkVermogen"},
     &vmWeg},
};
const VmRijT kVmIngang[] = {{{"Dag", "Maand", "Jaar"}, &vmIngang}};
const VmRijT kVmEinde[] = {{{"Dag", "Maand", "Jaar"}, &vmEinde}};

const HDNInkomenPadT<VmContextT> kVmPaden[] = {
    {"Vermogen", kVermogen},
    {"Vermogen.IngangsDtBrutoJaarInkBoxDrie", kVmIngang},
    {"Vermogen.EindDtBrutoJaarInkBoxDrie", kVmEinde},
};

// ---- OverigeInkomsten (lender EQ) ---------------------------------------------------------

// The walker's entry; only values are given, the walker decides what goes.
struct EqContextT : HDNInkomenContextT
{
    EqContextT(const HDNInkomenContextT &c, const AnalyseNonConformingInkomenOverigDataT &anEntry)
        : HDNInkomenContextT(c), entry(anEntry),
          onderbouwing(anEntry.InkomenOnderbouwing.isNull() ? 0 : int(anEntry.InkomenOnderbouwing.getValue()))
    {
    }
    const AnalyseNonConformingInkomenOverigDataT &entry;
    int onderbouwing;
};
using EqRijT = HDNVeldRijT<EqContextT>;

constexpr int kEqDerden = 1;
constexpr int kEqEigenVerklaring = 3;

void eqSoort(const EqContextT &c)
{
    static const std::pair<int, const char *> kSoorten[] = {
        {1, "01 Overige inkomsten DGA"},     {2, "02 Bijverdiensten"},
        {3, "03 Overige huurinkomsten"},     {4, "04 Overige inkomsten vermogen"},
        {5, "05 Overige alimentatie"},       {6, "06 Overige uitkeringen"},
        {7, "07 Pensioeninkomsten"},         {8, "99 Overige inkomsten"}};
    const int soort = c.entry.OverigInkomenSoort.isNull() ? 0 : int(c.entry.OverigInkomenSoort.getValue());
    for (const auto &[waarde, code] : kSoorten)
        if (waarde == soort)
            c.zet(QString::fromUtf8(code));
}
void eqVerklaring(const EqContextT &c)
{
    c.zet(c.onderbouwing == kEqDerden ? QStringLiteral("01 Derden verklaring") : QStringLiteral("02 Eigen verklaring"));
}
void eqOnderbouwen(const EqContextT &c)
{
    c.zet(c.onderbouwing == kEqDerden || c.onderbouwing == kEqEigenVerklaring ? QStringLiteral("J Ja")
                                                                                 : QStringLiteral("N Nee"));
}
void eqBedrag(const EqContextT &c)
{
    c.zet(FloatToDotText(c.entry.Jaarbedrag.getValue()));
}
void eqLand(const EqContextT &c)
{
    c.zet(QStringLiteral("NL Nederland"));
}
// An income without end date runs on: no end date is sent rather than
// 30-12-1899.
void eqEinde(const EqContextT &c)
{
    c.datumOfWeg(HDNWaardeContextT::datumWaarde(c.entry.Einddatum));
}

const EqRijT kEqOverigeInkomsten[] = {
    {{"OverigeInkSoort"}, &eqSoort},
    {{"VerklaringSoort"}, &eqVerklaring},
    {{"VerklaringTeOnderbouwenJN"}, &eqOnderbouwen},
    {{"BrutoJaarBedrag"}, &eqBedrag},
    {{"LandBelastingVerplichting"}, &eqLand},
};
const EqRijT kEqEinde[] = {{{"Dag", "Maand", "Jaar"}, &eqEinde}};

const HDNInkomenPadT<EqContextT> kEqPaden[] = {
    {"OverigeInkomsten", kEqOverigeInkomsten},
    {"OverigeInkomsten.EindDtOverigeInk", kEqEinde},
};

} // namespace

void HDNResolveOverige(const HDNInkomenContextT &c)
{
    const HDNInkomenPersoonT p = c.persoon(c.regelIsClient());
    p.zetWandelWaarden(c.wandeling);
    HDNPasInkomenPad<OvContextT>(kOvPaden, c.pad, OvContextT(c, p));
}

void HDNResolveVermogen(const HDNInkomenContextT &c)
{
    if (c.inkomen.overigInkomen)
        HDNPasInkomenPad<VmContextT>(kVmPaden, c.pad, VmContextT(c, *c.inkomen.overigInkomen));
}

void HDNResolveOverigeInkomsten(const HDNInkomenContextT &c)
{
    if (!c.inkomen.nonConforming)
        return;
    // The walker's path runs below the applicant ("Hypotheekgever.").
    const QString pad = c.pad.section(QLatin1Char('.'), c.pad.startsWith(QLatin1String("OverigeInkomsten")) ? 0 : 1);
    HDNPasInkomenPad<EqContextT>(kEqPaden, pad, EqContextT(c, *c.inkomen.nonConforming));
}
