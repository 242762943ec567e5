// An employment ("DienstBetrekking") of the person of the person rule, with
// its start, trial-period and end dates.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "hdn/definitions/HDNCodeLijsten.h"
#include "hdn/resolvers/HDNAanvragerResolver.h"
#include "hdn/resolvers/HDNInkomenContext.h"
#include "model/ModelInkomen.h"

#include <algorithm>

namespace {

constexpr int kDbDGA = 12;
constexpr int kDbSeizoen = 16;
// The flexible kinds: temporary without a declaration of intent, and the
// seasonal worker.
constexpr std::initializer_list<int> kDbFlexibel = {13, 14, kDbSeizoen};
constexpr int kDbJa = 1;
constexpr int kDbNee = 2;

// The employment list numbers the temporary contracts without intent and
// the seasonal worker on from the permanent and intended ones; the
// director-major shareholder counts as full-time permanent.
const std::pair<int, const char *> kDbEigenSoorten[] = {
    {13, "05 loondienst fulltime tijdelijk zonder intentieverklaring"},
    {14, "06 loondienst parttime tijdelijk zonder intentieverklaring"},
    {kDbSeizoen, "07 seizoensarbeider"},
};

struct DbContextT : HDNInkomenContextT
{
    DbContextT(const HDNInkomenContextT &c, bool aIsClient, InkomenItemDataT &aLoon)
        : HDNInkomenContextT(c), isClient(aIsClient), p(persoon(aIsClient)), loon(aLoon),
          soort(aLoon.SoortDienstverband.getValue()), index(c.inkomen.inkomenIndex)
    {
    }
    bool isClient;
    HDNInkomenPersoonT p;
    InkomenItemDataT &loon;
    int soort;
    int index;

    bool flexibel() const { return std::find(kDbFlexibel.begin(), kDbFlexibel.end(), soort) != kDbFlexibel.end(); }
    // The person's employment switch of this index.
    bool vlag() const { return index >= 0 && index <= 2 && p.spec->getInkLoon(index).getValue(); }
    int jaNeeWaarde(const JaNeeFieldT &aVeld) const { return aVeld.isNull() ? 0 : int(aVeld.getValue()); }

    // An amount sent under NHG also when 0 (its source then required);
    // without NHG only above 0.
    void nhgBedrag(double aBedrag, DataFieldT &aBron) const
    {
        if (nhg()) {
            verplicht(aBron);
            bedrag(aBedrag);
        } else if (aBedrag > 0.0) {
            bedrag(aBedrag);
        } else {
            laatWeg();
        }
    }
    // A dossier text cut to aLengte, or aLeeg when empty; its source becomes
    // required.
    void tekstOf(DataStringFieldT &aBron, int aLengte, const char *aLeeg) const
    {
        const QString t = aBron.getValue();
        tekst(t.isEmpty() ? QString::fromLatin1(aLeeg) : LeftChars(t, aLengte));
        verplicht(aBron);
    }
};
using DbRijT = HDNVeldRijT<DbContextT>;

void dbSoort(const DbContextT &c)
{
    if (c.soort == kDbDGA || (c.soort >= 0 && c.soort <= 3))
        c.tekst(HDNDienstVerbandCode(c.soort == kDbDGA ? 0 : c.soort));
    else
        c.code(kDbEigenSoorten, c.soort);
}
void dbFlexWerker(const DbContextT &c)
{
    if (c.flexibel()) {
        const int regeling = c.jaNeeWaarde(c.loon.HOHDNFlexwerkreg);
        if (regeling == kDbJa || regeling == kDbNee)
            c.jaNee(regeling == kDbJa);
    } else if (c.isMij({"NN"})) {
        c.jaNee(false);
    } else {
        c.laatWeg();
    }
}
void dbDGA(const DbContextT &c)
{
    c.jaNee(c.soort == kDbDGA);
}
void dbBeroep(const DbContextT &c)
{
    c.tekst(QStringLiteral("9999 overig"));
}
void dbBeroepsOmschr(const DbContextT &c)
{
    c.tekstOf(c.loon.Beroep, 35, "Geen beroep");
}
void dbProeftijd(const DbContextT &c)
{
    const int proeftijd = c.jaNeeWaarde(c.loon.Proeftijd);
    if (proeftijd == kDbJa || proeftijd == kDbNee)
        c.jaNee(proeftijd == kDbJa);
    else
        c.laatWeg();
}
void dbProeftijdVerstreken(const DbContextT &c)
{
    if (c.jaNeeWaarde(c.loon.Proeftijd) != kDbJa) {
        c.laatWeg();
        return;
    }
    const HDNWandelDienstenT &d = c.wandeling.Diensten();
    const TDateTime nu = d.nu ? d.nu() : Now();
    c.jaNee(nu > HDNWaardeContextT::datumWaarde(c.loon.EindDatumProeftijd));
}
void dbWerkgever(const DbContextT &c)
{
    c.tekstOf(c.loon.NaamWerkgever, 35, "Onbekend");
}
void dbPlaats(const DbContextT &c)
{
    c.tekstOf(c.loon.PLaatsWerkgever, 30, "Onbekend");
}
void dbStraat(const DbContextT &c)
{
    c.geknipt(c.loon.HOStraatnaamWerkgever.getValue(), 35);
}
void dbHuisNr(const DbContextT &c)
{
    c.geknipt(c.loon.HOHuisnummerWerkgever.getValue(), 35);
}
void dbToevoeging(const DbContextT &c)
{
    c.geknipt(c.loon.HOHuisnummerToevoegingWerkgever.getValue(), 35);
}
void dbPostcode(const DbContextT &c)
{
    const QString postcode = c.loon.HOPostcodeWerkgever.getValue();
    if (postcode.isEmpty())
        c.laatWeg();
    else
        c.tekst(LeftChars(QString(postcode).remove(QLatin1Char(' ')), 9));
}
void dbLand(const DbContextT &c)
{
    const LandWerkgeverTypeFieldT &land = c.loon.HOLandWerkgever;
    if (land.getDisplayName().isEmpty()) {
        c.laatWeg();
        return;
    }
    QString code = c.veld.Waarde.isGezet() ? c.veld.Waarde.tekst() : QString();
    HDNLandCode(land.getValue(), code);
    if (code.isEmpty())
        c.laatWeg();
    else
        c.tekst(code);
}
void dbLandBelasting(const DbContextT &c)
{
    if (c.isMij({"EQ", "NN", "IN"}))
        c.tekst(QStringLiteral("NL Nederland"));
    else
        c.laatWeg();
}
void dbWeg(const DbContextT &c)
{
    c.laatWeg();
}
void dbUren(const DbContextT &c)
{
    if (c.loon.UrenPerWeek.isNull())
        c.laatWeg();
    else
        c.geheel(c.loon.UrenPerWeek.getValue());
}
void dbSalaris(const DbContextT &c)
{
    c.bedrag(c.loon.Inkomen.getValue() * c.loon.getAantalTermijnenPerJaar());
}
void dbVakantie(const DbContextT &c)
{
    c.markeer(c.loon.Vakantiegeld);
    c.bedrag(c.loon.getVakantiegeld());
}
void dbOnregelmatigheid(const DbContextT &c)
{
    c.nhgBedrag(c.loon.getOnregelmatigheidsToeslagPerJaar(), c.loon.OnregelmatigheidsToeslag);
}
void db13eMaand(const DbContextT &c)
{
    c.bedrag(c.loon.Maand13.getValue() ? c.loon.getInkomenPerMaand() : 0.0);
}
void dbProvisie(const DbContextT &c)
{
    c.nhgBedrag(c.loon.Provisie.getValue(), c.loon.Provisie);
}
void dbEindejaar(const DbContextT &c)
{
    c.nhgBedrag(c.loon.VastEindeJaar.getValue(), c.loon.VastEindeJaar);
}
void dbOverwerk(const DbContextT &c)
{
    c.nhgBedrag(c.loon.getOverwerkPerJaar(), c.loon.Overwerk);
}
// Bonus and profit share of the employment (and, for the first, the other
// incomes that count as fixed): commission and the VEB allowance have
// fields of their own.
void dbVariabel(const DbContextT &c)
{
    const double variabel = c.wandeling.HuidigeSituatie().getInkomenGegevens().getTantiemesBonus(c.isClient, c.index);
    if (variabel > 0.0)
        c.bedrag(variabel);
    else
        c.laatWeg();
}
void dbVEB(const DbContextT &c)
{
    c.bedrag(c.loon.VEBtoeslag.getValue());
}
// The garnishment of the person the employment belongs to.
void dbLoonbeslag(const DbContextT &c)
{
    c.jaNee(c.isClient ? c.loon.ClientLoonbeslag.getValue() : c.loon.PartnerLoonbeslag.getValue());
}
void dbFlexibel1jr(const DbContextT &c)
{
    if (!c.nieuwereMij())
        c.laatWeg();
    else
        c.bedrag(c.flexibel() && c.vlag() ? c.loon.FlexJaarinkomenVorigJaar.getValue() : 0.0);
}
void dbFlexibelEerder(const DbContextT &c, const DataFloatFieldT &aBedrag)
{
    const double bedrag = aBedrag.getValue();
    if (!c.mij())
        c.laatWeg();
    else if (c.nieuwereMij() ? (c.flexibel() && c.vlag()) : bedrag > 0.0)
        c.bedrag(bedrag);
    else
        c.laatWeg();
}
void dbFlexibel2jr(const DbContextT &c)
{
    dbFlexibelEerder(c, c.loon.FlexJaarinkomen2Jaargeleden);
}
void dbFlexibel3jr(const DbContextT &c)
{
    dbFlexibelEerder(c, c.loon.FlexJaarinkomen3Jaargeleden);
}

const DbRijT kDienstBetrekking[] = {
    {{"SoortDienstBetrekking"}, &dbSoort},
    {{"FlexWerkerJN"}, &dbFlexWerker},
    {{"DGAJN"}, &dbDGA},
    {{"Beroep"}, &dbBeroep},
    {{"BeroepsOmschr"}, &dbBeroepsOmschr},
    {{"ProeftijdJN"}, &dbProeftijd},
    {{"ProeftijdVerstrekenJN"}, &dbProeftijdVerstreken},
    {{"Werkgever"}, &dbWerkgever},
    {{"StraatNaamWerkgever"}, &dbStraat},
    {{"HuisNrWerkgever"}, &dbHuisNr},
    {{"HuisNrToevoegingWerkgever"}, &dbToevoeging},
    {{"PostcodeWerkgever"}, &dbPostcode},
    {{"LandWerkgever"}, &dbLand},
    {{"PlaatsNaamWerkgever"}, &dbPlaats},
    {{"LandBelastingVerplichting"}, &dbLandBelasting},
    {{"LandUitvoeringWerkzaamheden", "BrancheWerkgever", "SVJaarLoon", "InkomstenToeslag", "PctInkomenMeetellen",
      "DuurInMndMeetellen", "InkomenPeriode"},
     &dbWeg},
    {{"GemUrenWeek"}, &dbUren},
    {{"BrutoJaarSalaris"}, &dbSalaris},
    {{"VakantieToeslag"}, &dbVakantie},
    {{"OnregelmatigheidsToeslag"}, &dbOnregelmatigheid},
    {{"Vaste13eMnd"}, &db13eMaand},
    {{"ProvisiePerJaar"}, &dbProvisie},
    {{"VasteEindejaarsuitkering"}, &dbEindejaar},
    {{"OverwerkPerJaar"}, &dbOverwerk},
    {{"BrutoJaarInkVariabel"}, &dbVariabel},
    {{"VEB"}, &dbVEB},
    {{"LoonbeslagJN"}, &dbLoonbeslag},
    {{"InkomenFlexibel1jr"}, &dbFlexibel1jr},
    {{"InkomenFlexibel2jr"}, &dbFlexibel2jr},
    {{"InkomenFlexibel3jr"}, &dbFlexibel3jr},
};

// ---- the date sub-entities ------------------------------------------------------------

void dbIngang(const DbContextT &c)
{
    if (c.veld.Naam == QLatin1String("Dag"))
        c.markeer(c.loon.DatumInDienst);
    c.datumDeel(HDNWaardeContextT::datumWaarde(c.loon.DatumInDienst));
}
void dbProeftijdEinde(const DbContextT &c)
{
    if (c.veld.Naam == QLatin1String("Dag"))
        c.markeer(c.loon.EindDatumProeftijd);
    c.datumDeel(HDNWaardeContextT::datumWaarde(c.loon.EindDatumProeftijd));
}
// The contract's end when the employment has no end of its own; the
// seasonal worker's own end; else the earlier of the two, a contract without
// end date leaving the employment's own.
void dbEinde(const DbContextT &c)
{
    const TDateTime eind = HDNWaardeContextT::datumWaarde(c.loon.EindDatum);
    const TDateTime contract = HDNWaardeContextT::datumWaarde(c.loon.ContractEindDatum);
    TDateTime datum = eind;
    if (eind <= 0.0)
        datum = contract;
    else if (c.soort != kDbSeizoen && contract > 0.0)
        datum = std::min(eind, contract);
    c.datumDeel(datum);
}

const DbRijT kDbIngang[] = {{{"Dag", "Maand", "Jaar"}, &dbIngang}};
const DbRijT kDbProeftijd[] = {{{"Dag", "Maand", "Jaar"}, &dbProeftijdEinde}};
const DbRijT kDbEinde[] = {{{"Dag", "Maand", "Jaar"}, &dbEinde}};

const HDNInkomenPadT<DbContextT> kDbPaden[] = {
    {"DienstBetrekking", kDienstBetrekking},
    {"DienstBetrekking.IngangsDtDienstBetrekking", kDbIngang},
    {"DienstBetrekking.ProeftijdVerstrekenJN", kDbProeftijd},
    {"DienstBetrekking.EindDtDienstBetrekking", kDbEinde},
};

} // namespace

void HDNResolveDienstBetrekking(const HDNInkomenContextT &c)
{
    const bool isClient = c.regelIsClient();
    const HDNInkomenPersoonT p = c.persoon(isClient);
    const bool eigen = c.pad == QLatin1String("DienstBetrekking");
    if (eigen) {
        // The person's data for the resolvers after this one; the business
        // stays as it was.
        c.wandeling.HuidigPersoon = p.persoon;
        c.wandeling.HuidigeBijAfVer = p.bijAfVer;
        c.wandeling.HuidigeInkomenSpecificatie = p.spec;
    }
    // The entity reads the person's employment at the index, its dates the
    // employment the walker chose.
    const int index = c.inkomen.inkomenIndex;
    InkomenItemDataT *loon = index >= 0 && index < p.lonen->getCount() ? &p.lonen->getItems(index) : nullptr;
    if (!eigen && c.inkomen.inkomen)
        loon = c.inkomen.inkomen;
    if (!loon)
        return;
    HDNPasInkomenPad<DbContextT>(kDbPaden, c.pad, DbContextT(c, isClient, *loon));
}
