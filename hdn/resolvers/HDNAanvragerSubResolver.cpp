// The applicant's sub-entities by path: the dates, the work situation, the
// other incomes of lender AA and the bankruptcy.

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/base/Texts.h"
#include "hdn/resolvers/HDNAanvragerContext.h"
#include "hdn/resolvers/HDNVeldNamen.h"

#include <algorithm>

namespace {

// ---- dates --------------------------------------------------------------------------

TDateTime aanvrSubDatum(const DataDateFieldT &aDatum)
{
    return aDatum.isNull() ? 0.0 : aDatum.getValue();
}

void aanvrSubPersoonsDatum(const HDNAanvragerContextT &c, DataDateFieldT *aDatum, bool aMarkeerDag, bool aMarkeerAlle,
                           bool aVerplicht)
{
    c.datumDeel(aDatum ? aanvrSubDatum(*aDatum) : 0.0);
    if (!aDatum)
        return;
    if (aVerplicht)
        c.verplicht(*aDatum);
    else if (aMarkeerAlle || (aMarkeerDag && c.veld.Naam == QLatin1String("Dag")))
        c.markeer(*aDatum);
}

void aanvrSubGeboorteDt(const HDNAanvragerContextT &c)
{
    aanvrSubPersoonsDatum(c, &c.persoon.GeboorteDatum, true, false, false);
}
void aanvrSubGeenDatum(const HDNAanvragerContextT &c)
{
    if (c.veld.Naam == QLatin1String("Dag") || c.veld.Naam == QLatin1String("Maand") ||
        c.veld.Naam == QLatin1String("Jaar"))
        c.laatWeg();
}
void aanvrSubHuwelijkOntbondenDt(const HDNAanvragerContextT &c)
{
    aanvrSubPersoonsDatum(c, &c.persoon.HOHuwelijkOntbondenDatum, true, false, false);
}
// Alimony received runs for its "Duur" in months from today, or 360 months
// when no duration is given.
void aanvrSubAlimenOntvEindDt(const HDNAanvragerContextT &c)
{
    if (!c.spec.BijtellingAlimentatie.getValue())
        return;
    const int duur = c.bijAfVer.AlimentatieOntvangsten.Duur.getValue();
    c.datumDeel(AddMonths(duur > 0 ? duur : 360, c.vandaag));
}
void aanvrSubLegitimatieAfgifteDt(const HDNAanvragerContextT &c)
{
    aanvrSubPersoonsDatum(c, &c.persoon.LegitimatieDatum, false, true, false);
}
void aanvrSubVerblijfsVergunningEindDt(const HDNAanvragerContextT &c)
{
    aanvrSubPersoonsDatum(c, &c.persoon.HOVerblijfsVergunningEindDatum, false, false, true);
}
void aanvrSubUitspraakDt(const HDNAanvragerContextT &c)
{
    aanvrSubPersoonsDatum(c, &c.persoon.HOFaillissementUitspraakDatum, false, false, false);
}
// Only an applicant who graduated has a graduation date: the optional
// entity is left out without one, and its required day, month and year do
// not stop the message of everyone else.
void aanvrSubAfstudeerDt(const HDNAanvragerContextT &c)
{
    if (aanvrSubDatum(c.persoon.HOAfstudeerDatum) <= 0.0) {
        c.laatWeg();
        c.aanroep.entiteit.Opnemen = false;
        return;
    }
    aanvrSubPersoonsDatum(c, &c.persoon.HOAfstudeerDatum, false, false, false);
}
void aanvrSubIngangsDtDienstVerband(const HDNAanvragerContextT &c)
{
    if (c.aanvrager.zelfstandig) {
        aanvrSubPersoonsDatum(c, &c.zelfstandigData.StartDatumOnderneming, false, true, false);
        return;
    }
    aanvrSubPersoonsDatum(c, c.inkomen ? &c.inkomen->DatumInDienst : nullptr, true, false, false);
}

// ---- other incomes (lender AA) -------------------------------------------------------

// The entry of the other-income ordinal: the second occurrence takes the
// third entry when the second has no kind.
const OverigInkomenFieldT &aanvrSubOverigInkomen(const HDNAanvragerContextT &c)
{
    if (c.aanvrager.overigInkomenNr == 1)
        return c.bijAfVer.OverigInkomen1;
    if (c.aanvrager.overigInkomenNr == 2 && !c.bijAfVer.OverigInkomen2.Soort.isNull())
        return c.bijAfVer.OverigInkomen2;
    return c.bijAfVer.OverigInkomen3;
}
void aanvrSubOverigeInkSoort(const HDNAanvragerContextT &c)
{
    static const std::pair<int, const char *> kSoorten[] = {
        {10, "99 Overige inkomsten"}, {15, "03 Overige huurinkomsten"}, {17, "04 Overige inkomsten vermogen"}};
    const OverigInkomenFieldT &overig = aanvrSubOverigInkomen(c);
    if (overig.Soort.isNull())
        return;
    for (const auto &[soort, code] : kSoorten)
        if (overig.Soort.getValue() == soort)
            c.zet(QString::fromUtf8(code));
}
void aanvrSubOverigBrutoJaarBedrag(const HDNAanvragerContextT &c)
{
    c.bedrag(aanvrSubOverigInkomen(c).Bedrag.getValue());
}

// ---- bankruptcy ---------------------------------------------------------------------

// The bankruptcy's legal form counts from 0 where the business's counts
// from 1; both send the same code list.
void aanvrSubRechtsVorm(const HDNAanvragerContextT &c)
{
    const FaillissementRechtsvormFieldT &vorm = c.persoon.HOFaillissementRechtsvorm;
    if (vorm.isNull())
        return;
    const QString code = HDNRechtsVormCode(vorm.getValue() + 1);
    if (!code.isEmpty())
        c.zet(code);
}
void aanvrSubFaillissementLopend(const HDNAanvragerContextT &c)
{
    c.jaNee(c.persoon.HOFaillissementLopend.getValue());
}

void aanvrSubWeg(const HDNAanvragerContextT &c)
{
    c.laatWeg();
}

// ---- the work situation ---------------------------------------------------------------

// Employment kinds with an employer.
constexpr std::initializer_list<int> kAanvrSubWerkgeverSoorten = {0,  1,  2,  3,  5,  7,  8,  12, 13,
                                                                  14, 16, 17, 18, 19, 20, 21, 27};

void aanvrSubDienstVerband(const HDNAanvragerContextT &c)
{
    if (c.inkomen)
        c.verplicht(c.inkomen->SoortDienstverband);
    if (c.aanvrager.zelfstandig) {
        c.zet(QStringLiteral("05 zelfstandig"));
        return;
    }
    if (c.huishoudInkomen() <= 0.0) {
        c.zet(QStringLiteral("11 geen beroep"));
        return;
    }
    if (c.vlag() && c.spec.Inkomen.getValue() <= 0.0) {
        QString code = HDNDienstVerbandCode(c.soort());
        if (c.heeftArrangement() && c.isMij({"DL", "FL", "AU", "AR", "BO", "BL", "NI", "WU", "HT", "IN", "BN", "MY"})) {
            if (c.isSoort({7, 27}))
                code = QStringLiteral("24 pensioen");
            else if (c.isSoort({20}))
                code = QStringLiteral("23 VUT/Pre-pensioen");
        }
        if (c.geenInkomensbescheiden())
            code = QStringLiteral("20 Zonder Inkomens bescheiden");
        if (!code.isEmpty())
            c.zet(code);
        return;
    }
    c.zet(c.geenInkomensbescheiden() ? QStringLiteral("20 Zonder Inkomens bescheiden") : QStringLiteral("11 geen beroep"));
}

// The work situation of the business, whose occupation the adviser chose
// from the program's occupation table.
bool aanvrSubMetZaakBeroep(const HDNAanvragerContextT &c)
{
    return !c.vlag() && c.aanvrager.zelfstandig && !c.zaakBeroep().isEmpty();
}
void aanvrSubBeroep(const HDNAanvragerContextT &c)
{
    if (c.vlag()) {
        if (c.isSoort({9, 10}))
            c.laatWeg();
        else
            c.zet(QStringLiteral("9999 overig"));
    } else if (aanvrSubMetZaakBeroep(c)) {
        c.zet(QStringLiteral("9999 overig"));
    } else if (c.spec.Inkomen.getValue() > 0.0 || c.aanvrager.zelfstandig) {
        c.zet(QStringLiteral("X100 Beroep onbekend"));
    } else {
        c.laatWeg();
    }
}
void aanvrSubBeroepsOmschr(const HDNAanvragerContextT &c)
{
    if (aanvrSubMetZaakBeroep(c)) {
        c.tekst(c.zaakBeroep(), 35);
        return;
    }
    if (!c.vlag() || !c.inkomen || c.isSoort({9, 10})) {
        c.laatWeg();
        return;
    }
    c.zet(LeftChars(c.inkomen->Beroep.getValue(), 35));
    c.verplicht(c.inkomen->Beroep);
}

// Months from today to the end of the income: the contract's end, or the
// income's own end date when filled and earlier.
void aanvrSubInDienstInMnd(const HDNAanvragerContextT &c)
{
    if (!c.mij() || !c.inkomen)
        return;
    InkomenItemDataT &ink = *c.inkomen;
    const TDateTime eind = aanvrSubDatum(ink.EindDatum);
    if (c.vlag() && c.isSoort({1, 3, 13, 14})) {
        TDateTime tot = aanvrSubDatum(ink.ContractEindDatum);
        if (eind > 0.0 && (tot <= 0.0 || eind < tot))
            tot = eind;
        c.behoud();
        if (tot > 0.0)
            c.zet(MonthsBetween(tot, c.vandaag));
        else
            c.laatWeg();
        c.verplicht(ink.HOInkomenDuurInMnd);
        return;
    }
    const QString code = c.mij()->MaatspCode;
    if ((code == QLatin1String("WF") || code == QLatin1String("AV")) && c.isSoort({16, 12})) {
        c.behoud();
        c.zet(eind > 0.0 ? MonthsBetween(eind, c.vandaag) : 999);
        return;
    }
    if (c.spec.InkomenZelfstandige.getValue()) {
        c.behoud();
        c.zet(999);
    } else if (eind <= 0.0) {
        c.laatWeg();
    } else {
        c.zet(MonthsBetween(eind, c.vandaag));
    }
    if (code != QLatin1String("WF") && code != QLatin1String("AV"))
        c.verplicht(ink.SoortDienstverband);
}

void aanvrSubAmbtenaar(const HDNAanvragerContextT &c)
{
    c.markeer(c.persoon.HOIsAmbtenaar);
    c.jaNee(c.persoon.HOIsAmbtenaar.getValue());
}

void aanvrSubWerkgeverVeld(const HDNAanvragerContextT &c, DataStringFieldT *aBron, int aLengte,
                           bool aZelfstandig)
{
    if (c.vlag() && aBron && c.isSoort(kAanvrSubWerkgeverSoorten)) {
        DataStringFieldT &bron = *aBron;
        const QString tekst = bron.getValue();
        c.zet(tekst.isEmpty() ? QStringLiteral("Onbekend") : LeftChars(tekst, aLengte));
        c.verplicht(bron);
        return;
    }
    if (aZelfstandig && c.aanvrager.zelfstandig)
        c.zet(LeftChars(c.zelfstandigData.NaamOnderneming.getValue(), aLengte));
    else
        c.laatWeg();
    if (c.inkomen)
        c.markeer(c.inkomen->SoortDienstverband);
}
void aanvrSubWerkgever(const HDNAanvragerContextT &c)
{
    aanvrSubWerkgeverVeld(c, c.inkomen ? &c.inkomen->NaamWerkgever : nullptr, 35, true);
}
void aanvrSubPlaatsNaam(const HDNAanvragerContextT &c)
{
    aanvrSubWerkgeverVeld(c, c.inkomen ? &c.inkomen->PLaatsWerkgever : nullptr, 30, false);
}
void aanvrSubLandBelasting(const HDNAanvragerContextT &c)
{
    if (c.isMij({"EQ", "NN", "IN"}))
        c.zet(QStringLiteral("NL Nederland"));
    else
        c.laatWeg();
}
void aanvrSubBrutoInkPerJaar(const HDNAanvragerContextT &c)
{
    c.bedrag(c.brutoJaarinkomen());
}
void aanvrSubBrancheWerkgever(const HDNAanvragerContextT &c)
{
    if (!c.heeftArrangement())
        return;
    if (c.isMij({"IN"}))
        c.zet(LeftChars(c.persoon.HOBranche.getDisplayName(), 69));
    else
        c.laatWeg();
}
void aanvrSubFlexWerker(const HDNAanvragerContextT &c)
{
    if (!(c.vlag() && c.inkomen && c.isSoort({13, 14, 16}))) {
        c.laatWeg();
        return;
    }
    const int flex = c.inkomen->HOHDNFlexwerkreg.getValue();
    if (flex == 1 || flex == 2)
        c.jaNee(flex == 1);
}
bool aanvrSubFlexibel(const HDNAanvragerContextT &c)
{
    return c.vlag() && c.inkomen && c.isSoort({13, 14, 16}) && c.inkomen->HOHDNFlexwerkreg.isJa();
}
void aanvrSubInkomenFlexibel1(const HDNAanvragerContextT &c)
{
    if (c.isMij({"NN"}))
        c.bedrag(aanvrSubFlexibel(c) ? c.vastJaarinkomen() : 0.0);
    else
        c.laatWeg();
}
void aanvrSubInkomenFlexibel23(const HDNAanvragerContextT &c)
{
    if (c.isMij({"NN"}) && !aanvrSubFlexibel(c))
        c.bedrag(0.0);
    else
        c.laatWeg();
}
void aanvrSubIncl13eMnd(const HDNAanvragerContextT &c)
{
    if (c.vlag() && c.inkomen)
        c.jaNee(c.inkomen->Maand13.getValue());
    else
        c.laatWeg();
}
void aanvrSubInclBedrag(const HDNAanvragerContextT &c, double aBedrag)
{
    if (!c.vlag())
        c.laatWeg();
    else
        c.jaNee(aBedrag > 0.0 && !c.isMij({"AU"}));
}
void aanvrSubInclOnregelmatigheid(const HDNAanvragerContextT &c)
{
    aanvrSubInclBedrag(c, c.inkomen ? c.inkomen->getOnregelmatigheidsToeslagPerJaar() : 0.0);
}
void aanvrSubInclVasteEindeJaar(const HDNAanvragerContextT &c)
{
    aanvrSubInclBedrag(c, c.inkomen ? c.inkomen->VastEindeJaar.getValue() : 0.0);
}
void aanvrSubInclOverwerk(const HDNAanvragerContextT &c)
{
    if (c.vlag() && c.inkomen && c.inkomen->getOverwerkPerJaar() > 0.0)
        c.zet(QStringLiteral("J Ja"));
    else
        c.laatWeg();
}
void aanvrSubInclProvisie(const HDNAanvragerContextT &c)
{
    if (c.vlag() && c.inkomen && c.inkomen->Provisie.getValue() > 0.0)
        c.zet(QStringLiteral("N Nee"));
    else
        c.laatWeg();
}
void aanvrSubVEB(const HDNAanvragerContextT &c)
{
    if (c.vlag() && c.inkomen && c.inkomen->VEBtoeslag.getValue() > 0.0)
        c.bedrag(c.inkomen->VEBtoeslag.getValue());
    else
        c.laatWeg();
}

// An allowance of the work situation (irregular hours, fixed year-end
// payment, commission): with NHG its field becomes required and lender NN
// (and for the irregular hours OV) counts only the kinds of aNNSoorten.
void aanvrSubToeslag(const HDNAanvragerContextT &c, DataFloatFieldT *aBron, double aPerJaar,
                     std::initializer_list<const char *> someSoortMij, std::initializer_list<int> someSoorten)
{
    const bool vlag = c.vlag() && c.inkomen;
    if (!c.nhg()) {
        c.bedrag(vlag && aPerJaar > 0.0 ? aPerJaar : 0.0);
        return;
    }
    if (aBron)
        c.verplicht(*aBron);
    if (!c.heeftArrangement()) {
        c.laatWeg();
    } else if (c.isMij(someSoortMij)) {
        c.bedrag(vlag && c.isSoort(someSoorten) ? aPerJaar : 0.0);
    } else if (vlag) {
        c.bedrag(aPerJaar);
    } else if (!c.mij()) {
        // untouched without a lender record
    } else if (c.versie() > 46) {
        c.bedrag(0.0);
    } else {
        c.laatWeg();
    }
}
void aanvrSubOnregelmatigheidsToeslag(const HDNAanvragerContextT &c)
{
    aanvrSubToeslag(c, c.inkomen ? &c.inkomen->OnregelmatigheidsToeslag : nullptr,
                    c.inkomen ? c.inkomen->getOnregelmatigheidsToeslagPerJaar() : 0.0, {"NN", "OV"},
                    {0, 2, 3, 12, 13, 14});
}
void aanvrSubVasteEindejaarsuitkering(const HDNAanvragerContextT &c)
{
    aanvrSubToeslag(c, c.inkomen ? &c.inkomen->VastEindeJaar : nullptr, c.inkomen ? c.inkomen->VastEindeJaar.getValue() : 0.0,
                    {"NN"}, {0, 1, 2, 3, 13, 14});
}
void aanvrSubProvisiePerJaar(const HDNAanvragerContextT &c)
{
    aanvrSubToeslag(c, c.inkomen ? &c.inkomen->Provisie : nullptr, c.inkomen ? c.inkomen->Provisie.getValue() : 0.0, {"NN"},
                    {0, 1, 2, 3, 13, 14});
}
void aanvrSubVakantieGeld(const HDNAanvragerContextT &c)
{
    if (c.inkomen)
        c.markeer(c.inkomen->Vakantiegeld);
    c.bedrag(c.vlag() && c.inkomen ? c.inkomen->getVakantiegeld() : 0.0);
}
void aanvrSubOverwerkPerJaar(const HDNAanvragerContextT &c)
{
    const double overwerk = c.vlag() && c.inkomen ? c.inkomen->getOverwerkPerJaar() : 0.0;
    if (!c.nhg()) {
        c.bedrag(std::max(overwerk, 0.0));
        return;
    }
    if (c.inkomen)
        c.verplicht(c.inkomen->Overwerk);
    if (!c.heeftArrangement())
        c.laatWeg();
    else if (c.isMij({"NN"}))
        c.bedrag(c.isSoort({0, 1, 2, 3, 13, 14}) ? overwerk : 0.0);
    else
        c.bedrag(overwerk);
}

void aanvrSubInkomenzelfstandige(const HDNAanvragerContextT &c)
{
    if (!c.heeftArrangement()) {
        c.laatWeg();
    } else if (c.aanvrager.zelfstandig) {
        c.bedrag(HDNZelfstandigInkomen(c.zelfstandigData));
    } else if (c.isMij({"NN"})) {
        if (c.vlag() && c.isSoort({12}))
            c.laatWeg();
        else
            c.bedrag(0.0);
    } else {
        c.laatWeg();
    }
}
void aanvrSubBrutoJaarInkVariabel(const HDNAanvragerContextT &c)
{
    const double variabel = c.variabelJaarinkomen();
    if (c.heeftArrangement() && variabel > 0.0)
        c.bedrag(variabel);
    else
        c.laatWeg();
}
void aanvrSubVerklaringSoort(const HDNAanvragerContextT &c)
{
    if (!c.inkomen)
        return;
    c.zet(c.inkomen->InkomenOnderbouwing.getValue() == 1 ? QStringLiteral("01 Derden verklaring")
                                                          : QStringLiteral("02 Eigen verklaring"));
}
void aanvrSubVerklaringTeOnderbouwen(const HDNAanvragerContextT &c)
{
    if (!c.inkomen)
        return;
    const int onderbouwing = c.inkomen->InkomenOnderbouwing.getValue();
    c.jaNee(onderbouwing == 1 || onderbouwing == 3);
}
void aanvrSubLandInkomen(const HDNAanvragerContextT &c)
{
    if (!c.heeftArrangement())
        return;
    if (c.isMij({"IN"}))
        c.zet(QStringLiteral("NL Nederland"));
    else
        c.laatWeg();
}
// Box 1 income of the work situation: the pension of a pension entry, else
// the fixed income of the entry; lender NN sends 0 for a work situation
// without earnings.
void aanvrSubBrutoJaarInkBoxEen(const HDNAanvragerContextT &c)
{
    if (c.isSoort({7}) && c.inkomen) {
        c.bedrag(c.inkomen->getPensioen());
        return;
    }
    const double huishouden = c.huishoudInkomen();
    const bool geenVerdiensten = c.isSoort({9, 10}) || huishouden == 0.0 ||
                                 (huishouden > 0.0 && !c.geenInkomensbescheiden() &&
                                  (!c.vlag() || c.spec.Inkomen.getValue() > 0.0));
    if (c.isMij({"AU", "WU"}))
        c.bedrag(c.vastExtraJaarinkomen());
    else if (c.isMij({"NN"}) && geenVerdiensten)
        c.bedrag(0.0);
    else
        c.bedrag(c.vastJaarinkomen());
}

// ---- the tables ---------------------------------------------------------------------

using AanvrSubRegelT = void (*)(const HDNAanvragerContextT &);

struct AanvrSubRijT
{
    const char *velden;
    AanvrSubRegelT regel;
};

const AanvrSubRijT kAanvrSubWerksituatie[] = {
    {"DienstVerband", &aanvrSubDienstVerband},
    {"AoSoort LandWerkgever Branche GemUrenWeek Loonbeslag AfwBeroep InkomenPeriode VerklaringDienstverbOnvoorwJN "
     "AfwBeroepOmschr",
     &aanvrSubWeg},
    {"InkomenFlexibel1jr", &aanvrSubInkomenFlexibel1},
    {"InkomenFlexibel2jr InkomenFlexibel3jr", &aanvrSubInkomenFlexibel23},
    {"Beroep", &aanvrSubBeroep},
    {"BeroepsOmschr", &aanvrSubBeroepsOmschr},
    {"InDienstInMnd", &aanvrSubInDienstInMnd},
    {"Ambtenaar", &aanvrSubAmbtenaar},
    {"Werkgever", &aanvrSubWerkgever},
    {"PlaatsNaam", &aanvrSubPlaatsNaam},
    {"LandBelastingVerplichting", &aanvrSubLandBelasting},
    {"BrutoInkPerJaar", &aanvrSubBrutoInkPerJaar},
    {"BrancheWerkgever", &aanvrSubBrancheWerkgever},
    {"FlexWerker", &aanvrSubFlexWerker},
    {"BrutoJaarInkBoxEen", &aanvrSubBrutoJaarInkBoxEen},
    {"InkomenIncl13eMndJN", &aanvrSubIncl13eMnd},
    {"InclOnregelmatigheidstoeslagJN", &aanvrSubInclOnregelmatigheid},
    {"InclVasteEindeJaarsUitkeringJN", &aanvrSubInclVasteEindeJaar},
    {"InclOverwerkPerJaarJN", &aanvrSubInclOverwerk},
    {"InclProvisiePerJaarJN", &aanvrSubInclProvisie},
    {"VEB", &aanvrSubVEB},
    {"OnregelmatigheidsToeslag", &aanvrSubOnregelmatigheidsToeslag},
    {"VakantieGeld", &aanvrSubVakantieGeld},
    {"VasteEindejaarsuitkering", &aanvrSubVasteEindejaarsuitkering},
    {"ProvisiePerJaar", &aanvrSubProvisiePerJaar},
    {"OverwerkPerJaar", &aanvrSubOverwerkPerJaar},
    {"Inkomenzelfstandige", &aanvrSubInkomenzelfstandige},
    {"BrutoJaarInkVariabel", &aanvrSubBrutoJaarInkVariabel},
    {"VerklaringSoort", &aanvrSubVerklaringSoort},
    {"VerklaringTeOnderbouwenJN", &aanvrSubVerklaringTeOnderbouwen},
    {"LandInkomen", &aanvrSubLandInkomen},
};
const AanvrSubRijT kAanvrSubOverigeInkomsten[] = {
    {"OverigeInkSoort", &aanvrSubOverigeInkSoort},
    {"BrutoJaarBedrag", &aanvrSubOverigBrutoJaarBedrag},
};
const AanvrSubRijT kAanvrSubSpec[] = {
    {"OverwerkPerJaarSpec ProvisiePerJaarSpec VerklaringSoort VerklaringTeOnderbouwenJN LandBelastingVerplichting",
     &aanvrSubWeg},
};
const AanvrSubRijT kAanvrSubFaillissement[] = {
    {"RechtsVorm", &aanvrSubRechtsVorm},
    {"FaillissementLopend", &aanvrSubFaillissementLopend},
};

template <std::size_t N> void aanvrSubVelden(const HDNAanvragerContextT &c, const AanvrSubRijT (&aRijen)[N])
{
    for (const AanvrSubRijT &rij : aRijen)
        if (HDNVeldNaamIn(rij.velden, c.veld.Naam)) {
            rij.regel(c);
            return;
        }
}
void aanvrSubWerksituatie(const HDNAanvragerContextT &c)
{
    aanvrSubVelden(c, kAanvrSubWerksituatie);
}
void aanvrSubOverigeInkomsten(const HDNAanvragerContextT &c)
{
    aanvrSubVelden(c, kAanvrSubOverigeInkomsten);
}
void aanvrSubSpecificatie(const HDNAanvragerContextT &c)
{
    aanvrSubVelden(c, kAanvrSubSpec);
}
void aanvrSubFaillissement(const HDNAanvragerContextT &c)
{
    aanvrSubVelden(c, kAanvrSubFaillissement);
}

// The sub-entity paths below the entity name; the later ones only under
// "Hypotheekgever".
struct AanvrSubPadT
{
    const char *aanvrager;     // below "Aanvrager"; none when only "Hypotheekgever" has it
    const char *hypotheekgever; // below "Hypotheekgever"
    AanvrSubRegelT regel;
};

const AanvrSubPadT kAanvrSubPaden[] = {
    {"GeboorteDt", "GeboorteDt", &aanvrSubGeboorteDt},
    {"HuidigAdresDt", "HuidigAdresDt", &aanvrSubGeenDatum},
    {"HuwelijkOntbondenDt", "HuwelijkOntbondenDt", &aanvrSubHuwelijkOntbondenDt},
    {"BurgerlijkeStaatDt", "BurgerlijkeStaatDt", &aanvrSubGeenDatum},
    {"AlimenOntvEindDt", "AlimenOntvEindDt", &aanvrSubAlimenOntvEindDt},
    {"VerblijfsVergunningEindDt", "VerblijfsVergunningEindDt", &aanvrSubVerblijfsVergunningEindDt},
    {"WerkSituatie", "Werksituatie", &aanvrSubWerksituatie},
    {"WerkSituatie.IngangsDtDienstVerband", "Werksituatie.IngangsDtDienstVerband", &aanvrSubIngangsDtDienstVerband},
    {nullptr, "LegitimatieAfgifteDt", &aanvrSubLegitimatieAfgifteDt},
    {nullptr, "Werksituatie.OverwerkPerJaarSpec", &aanvrSubSpecificatie},
    {nullptr, "Werksituatie.ProvisiePerJaarSpec", &aanvrSubSpecificatie},
    {nullptr, "OverigeInkomsten", &aanvrSubOverigeInkomsten},
    {nullptr, "Faillissement", &aanvrSubFaillissement},
    {nullptr, "Faillissement.UitspraakDt", &aanvrSubUitspraakDt},
    {nullptr, "AfstudeerDt", &aanvrSubAfstudeerDt},
};

} // namespace

bool ResolveAanvragerSubEntiteit(const HDNAanvragerContextT &c)
{
    const QString entiteit = c.entiteitNaam();
    if (!c.pad.startsWith(entiteit + QLatin1Char('.')))
        return false;
    const QString rest = c.pad.mid(entiteit.size() + 1);
    const bool hypotheekgever = entiteit == QLatin1String("Hypotheekgever");
    for (const AanvrSubPadT &p : kAanvrSubPaden) {
        const char *naam = hypotheekgever ? p.hypotheekgever : p.aanvrager;
        if (naam && rest == QLatin1String(naam)) {
            p.regel(c);
            return true;
        }
    }
    return false;
}

QString HDNDienstVerbandCode(int aSoortDienstverband)
{
    static const std::pair<int, const char *> kCodes[] = {
        {0, "01 loondienst fulltime vast"},
        {1, "02 loondienst fulltime tijdelijk plus intentieverklaring"},
        {2, "03 loondienst parttime vast"},
        {3, "04 loondienst parttime tijdelijk plus intentieverklaring"},
        {5, "06 WIA"},
        {17, "06 WIA"},
        {18, "06 WIA"},
        {19, "06 WIA"},
        {7, "08 VUT/pensioen/lijfrente"},
        {20, "08 VUT/pensioen/lijfrente"},
        {27, "08 VUT/pensioen/lijfrente"},
        {8, "09 WW/wachtgeld/RWW"},
        {9, "10 huisvrouw/huisman"},
        {10, "11 geen beroep"},
        {12, "13 Directeur Groot Aandeelhouder (DGA)"},
        {13, "14 loondienst fulltime tijdelijk zonder intentieverklaring"},
        {14, "15 loondienst parttime tijdelijk zonder intentieverklaring"},
        {15, "16 Flexwerker"},
        {16, "17 Seizoensarbeider"},
        {21, "18 ANW/erfrente"},
    };
    for (const auto &[soort, code] : kCodes)
        if (soort == aSoortDienstverband)
            return QString::fromUtf8(code);
    return QString();
}

QString HDNRechtsVormCode(int aRechtsVorm)
{
    static const std::initializer_list<const char *> kVormen = {
        "01 Eenmanszaak",
        "02 Maatschap",
        "03 Vennootschap onder firma (VOF)",
        "04 Commanditaire vennootschap (CV)",
        "05 Besloten vennootschap (BV)",
        "06 Naamloze vennootschap (NV)",
        "07 Vereniging",
        "08 Stichting",
        "09 Coöperatie met beperkte aansprakelijkheid (BA)",
        "10 Coöperatie met uitgesloten aansprakelijkheid (UA)",
        "11 Coöperatie met wettelijke aansprakelijkheid (WA)",
        "12 Onderlinge waarborgmaatschappij"};
    return HDNAanvragerCode(kVormen, aRechtsVorm - 1);
}

double HDNZelfstandigInkomen(const ZelfstandigInkomenGegevensFieldT &aZelfstandig)
{
    const double gemiddeld =
        (aZelfstandig.Bedrag1.getValue() + aZelfstandig.Bedrag2.getValue() + aZelfstandig.Bedrag3.getValue()) / 3.0;
    return std::min(aZelfstandig.Bedrag3.getValue(), gemiddeld);
}
