// The obligation fields: one table with a rule per source (consumer credit,
// alimony to the ex-partner, alimony for a child, register obligation) for
// every field name.

#include "hdn/resolvers/HDNVerplichtingResolver.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "hdn/resolvers/HDNHeaderContext.h"
#include "hdn/resolvers/HDNVeldNamen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelVerplichtingen.h"

#include <cmath>

namespace {

enum class VerplBronT { Krediet, AlimentatiePartner, AlimentatieKind, Register };

// The register kinds that stand apart.
constexpr int kVerplSoortStudielening = 7;
constexpr int kVerplSoortRestschuld = 8;
// "Box 1 (eigen woning)" of the register obligation's fiscal treatment.
constexpr int kVerplBox1 = 2;
// Repayment choices ("Aflossen" and the calculation's choice per credit).
constexpr int kVerplAflossenEigenMiddelen = 1;
constexpr int kVerplAflossenUitHypotheek = 2;
// The term of an obligation without a known end.
constexpr int kVerplOnbepaald = 999;

struct VerplContextT : HDNHeaderContextT
{
    VerplContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep, VerplBronT aBron, const QString &aSoortTekst)
        : HDNHeaderContextT(aVeld, anAanroep), bron(aBron), soortTekst(aSoortTekst)
    {
        if (!wandeling.HuidigArrangement)
            ZetHeaderWandelWaarden(*this);
    }

    VerplBronT bron;
    const QString &soortTekst;
    VerplichtingFieldT *krediet = nullptr;
    DuurBedragFieldT *alimentatie = nullptr;
    VerplichtingBKRDataT *register_ = nullptr;
    int maanden = 0;
    double maandBedrag = 0.0;

    bool heeftArrangement() const { return bool(wandeling.HuidigArrangement); }
    const BlackboxMaatschappijP &mij() const { return wandeling.HuidigeMaatschappij; }
    QString mijCode() const { return heeftArrangement() && mij() ? mij()->MaatspCode : QString(); }
    bool isMij(std::initializer_list<const char *> someCodes) const
    {
        const QString code = mijCode();
        for (const char *c : someCodes)
            if (!code.isEmpty() && code == QLatin1String(c))
                return true;
        return false;
    }
    int versie() const { return mij() ? mij()->HDNversie : 0; }
    // "...CK1"/"...CV1": revolving credit; "...CK2"/"...CV2": instalment.
    bool doorlopend() const { return soortTekst.endsWith(QLatin1String("K1")) || soortTekst.endsWith(QLatin1String("V1")); }
    bool aflopend() const { return soortTekst.endsWith(QLatin1String("K2")) || soortTekst.endsWith(QLatin1String("V2")); }

    // The calculation's repayment choice for this consumer credit.
    int aflosKeuze() const
    {
        if (soortTekst == QLatin1String("ClientCK1"))
            return berekening.AflVerplClient1.getValue();
        if (soortTekst == QLatin1String("ClientCK2"))
            return berekening.AflVerplClient2.getValue();
        if (soortTekst == QLatin1String("PartnerCV1"))
            return berekening.AflVerplPartner1.getValue();
        if (soortTekst == QLatin1String("PartnerCV2"))
            return berekening.AflVerplPartner2.getValue();
        return 0;
    }

    void bedrag(double aBedrag) const { zet(FloatToDotText(aBedrag)); }
    void behoud() const { veld.Weglaten = false; }
    void behoudBedrag(double aBedrag) const
    {
        behoud();
        bedrag(aBedrag);
    }
    void jaNee(bool aJa) const { zet(aJa ? QStringLiteral("J Ja") : QStringLiteral("N Nee")); }
};

using VerplRegelT = void (*)(const VerplContextT &);

void verplWeg(const VerplContextT &c)
{
    c.laatWeg();
}
void verplNee(const VerplContextT &c)
{
    c.zet(QStringLiteral("N Nee"));
}
void verplBehoudNee(const VerplContextT &c)
{
    c.behoud();
    c.zet(QStringLiteral("N Nee"));
}
// A percentage goes out in the message's percentage form (three decimals).
void verplHonderd(const VerplContextT &c)
{
    c.zet(FloatToDotText3(100.0));
}

// ---- Verplichting -------------------------------------------------------------------

void kredietVerplichting(const VerplContextT &c)
{
    if (c.doorlopend())
        c.zet(QStringLiteral("05 Doorlopend krediet"));
    else
        c.zet(QStringLiteral("04 Aflopend krediet of lening"));
}
void partnerAliVerplichting(const VerplContextT &c)
{
    c.zet(QStringLiteral("02 Alimentatieverplichting t.g.v. partner"));
}
void kindAliVerplichting(const VerplContextT &c)
{
    c.zet(QStringLiteral("01 Alimentatieverplichting t.g.v. kinderen"));
}
void registerVerplichting(const VerplContextT &c)
{
    c.zet(HDNVerplichtingCode(c.register_->Soort.getValue(), c.mijCode()));
}

void registerVerplichtingOmschr(const VerplContextT &c)
{
    const int soort = c.register_->Soort.getValue();
    if (soort == kVerplSoortStudielening && c.isMij({"BO", "LL", "DL"})) {
        c.behoud();
        c.zet(QStringLiteral("12 Studielening"));
    } else if (soort == kVerplSoortRestschuld) {
        c.behoud();
        c.zet(QStringLiteral("restschuldfinanciering"));
    } else {
        c.laatWeg();
    }
}

// ---- VerplichtingPerJaar --------------------------------------------------------------

// Lender RG counts a credit without monthly term at 2 % of its limit.
double verplRGPerJaar(double aMaand, double aLimiet)
{
    return aMaand > 0.0 ? aMaand * 12.0 : aLimiet / 100.0 * 2.0;
}

void kredietPerJaar(const VerplContextT &c)
{
    if (!c.heeftArrangement())
        return;
    const VerplichtingFieldT &k = *c.krediet;
    if (c.isMij({"RG"})) {
        c.bedrag(verplRGPerJaar(k.Bedrag.getValue(), k.Limiet.getValue()));
    } else if (c.aflopend()) {
        c.behoudBedrag(k.Bedrag.getValue() * 12.0);
        c.krediet->Bedrag.setState(hdnVerplicht);
    } else {
        c.laatWeg();
    }
}
void partnerAliPerJaar(const VerplContextT &c)
{
    c.behoudBedrag(c.alimentatie->Bedrag.getValue());
    c.alimentatie->Bedrag.setState(hdnVerplicht);
}
void kindAliPerJaar(const VerplContextT &c)
{
    c.behoudBedrag(c.maandBedrag * 12.0);
}
void registerPerJaar(const VerplContextT &c)
{
    VerplichtingBKRDataT &v = *c.register_;
    if (!c.heeftArrangement()) {
        c.laatWeg();
    } else if (c.isMij({"RG"})) {
        c.behoudBedrag(verplRGPerJaar(v.Maandtermijn.getValue(), v.Limiet.getValue()));
    } else if (c.aflopend()) {
        c.behoudBedrag(v.Maandtermijn.getValue() * 12.0);
        v.Maandtermijn.setState(hdnVerplicht);
    } else {
        c.laatWeg();
    }
}

// ---- VerplichtingBedrag, LimietDoorlopendKrediet ------------------------------------------

void kredietBedrag(const VerplContextT &c)
{
    if (!c.aflopend()) {
        c.laatWeg();
        return;
    }
    c.behoudBedrag(c.krediet->Opgenomen.getValue());
    c.krediet->Opgenomen.setState(hdnVerplicht);
}
void registerBedrag(const VerplContextT &c)
{
    if (!c.aflopend()) {
        c.laatWeg();
        return;
    }
    c.behoudBedrag(c.register_->UitstaandSaldo.getValue());
    c.register_->UitstaandSaldo.setState(hdnVerplicht);
}

void verplLimiet(const VerplContextT &c, DataFloatFieldT &aLimiet, bool aBehoudDoorlopend)
{
    if (c.doorlopend()) {
        if (aBehoudDoorlopend)
            c.behoud();
        c.bedrag(aLimiet.getValue());
        aLimiet.setState(hdnVerplicht);
    } else if (c.aflopend() && c.isMij({"NN"})) {
        c.behoudBedrag(aLimiet.getValue());
    } else {
        c.laatWeg();
    }
}
void kredietLimiet(const VerplContextT &c)
{
    verplLimiet(c, c.krediet->Limiet, false);
}
void registerLimiet(const VerplContextT &c)
{
    verplLimiet(c, c.register_->Limiet, true);
}

// ---- VerplichtingInMnd ----------------------------------------------------------------

void verplDuur(const VerplContextT &c, DataIntegerFieldT &aDuur, bool aDuurTelt)
{
    c.behoud();
    if (aDuurTelt && aDuur.getValue() > 0) {
        c.zet(aDuur.getValue());
        aDuur.setState(hdnVerplicht);
    } else {
        c.zet(kVerplOnbepaald);
        aDuur.setState(hdnOptioneel);
    }
}
void kredietInMnd(const VerplContextT &c)
{
    verplDuur(c, c.krediet->Duur, c.aflopend());
}
void partnerAliInMnd(const VerplContextT &c)
{
    verplDuur(c, c.alimentatie->Duur, true);
}
void kindAliInMnd(const VerplContextT &c)
{
    c.zet(c.maanden);
}
void registerInMnd(const VerplContextT &c)
{
    const VerplichtingBKRDataT &v = *c.register_;
    c.behoud();
    const int rest = v.getResterendeLooptijd();
    if (rest != -1)
        c.zet(rest);
    // A residual-debt financing without end date has no known term either
    // (counting to the empty date would give a negative month count).
    else if (v.Soort.getValue() == kVerplSoortRestschuld && !v.Einddatum.isNull() && v.Einddatum.getValue() != 0.0)
        c.zet(MonthsBetween(v.Einddatum.getValue(), c.wandeling.Diensten().vandaag()));
    else
        c.zet(kVerplOnbepaald);
}

// ---- repayment ----------------------------------------------------------------------

void kredietAflossing(const VerplContextT &c)
{
    if (!c.heeftArrangement())
        return;
    if (c.isMij({"DL", "NN"}))
        c.jaNee(c.aflosKeuze() == kVerplAflossenEigenMiddelen);
    else
        c.laatWeg();
}
void aliAflossing(const VerplContextT &c)
{
    if (!c.heeftArrangement())
        return;
    if (c.isMij({"DL"}))
        c.zet(QStringLiteral("N Nee"));
    else
        c.laatWeg();
}
void registerAflossing(const VerplContextT &c)
{
    if (c.isMij({"DL", "NN"})) {
        c.behoud();
        c.jaNee(c.register_->Aflossen.getValue() == kVerplAflossenEigenMiddelen);
    } else {
        c.laatWeg();
    }
}

void kredietAflosbedrag(const VerplContextT &c)
{
    if (!c.mij())
        return;
    const VerplichtingFieldT &k = *c.krediet;
    const bool uitHypotheek = c.aflosKeuze() == kVerplAflossenUitHypotheek;
    if (c.versie() > 46 && uitHypotheek && c.doorlopend())
        c.bedrag(k.Opgenomen.getValue());
    else if (c.versie() > 46 && uitHypotheek && c.aflopend())
        // What the mortgage pays off is the balance the adviser typed (the
        // amount the financing need holds); the months left times the
        // instalment also counts the interest still to come, so it serves
        // only when no balance is known.
        c.behoudBedrag(k.Opgenomen.getValue() > 0 ? k.Opgenomen.getValue()
                                                  : k.Duur.getValue() * k.Bedrag.getValue());
    else
        c.laatWeg();
}
void registerAflosbedrag(const VerplContextT &c)
{
    const VerplichtingBKRDataT &v = *c.register_;
    if (v.Aflossen.getValue() == kVerplAflossenUitHypotheek)
        c.behoudBedrag(std::max(v.UitstaandSaldo.getValue(), 0.0));
    else
        c.laatWeg();
}

void kredietAfgelostDoorHypotheek(const VerplContextT &c)
{
    c.behoud();
    c.jaNee(c.aflosKeuze() == kVerplAflossenUitHypotheek);
}
void registerAfgelostDoorHypotheek(const VerplContextT &c)
{
    c.behoud();
    c.jaNee(c.register_->Aflossen.getValue() == kVerplAflossenUitHypotheek);
}

// The repayment choice as the code list of versions 45 and later names it.
QString verplAflosCode(int aKeuze)
{
    switch (aKeuze) {
    case 0:
        return QStringLiteral("01 Geen Aflossing");
    case kVerplAflossenEigenMiddelen:
        return QStringLiteral("03 Aflossen uit eigen middelen");
    case kVerplAflossenUitHypotheek:
        return QStringLiteral("02 Aflossen uit hypotheek");
    default:
        return QString();
    }
}
void verplAfgelostDoorHyp(const VerplContextT &c, int aKeuze, bool aCodeLijst)
{
    const QString code = verplAflosCode(aKeuze);
    if (aCodeLijst && !code.isEmpty())
        c.zet(code);
    else if (aCodeLijst)
        c.laatWeg();
    else
        c.jaNee(aKeuze == kVerplAflossenUitHypotheek);
}
// The consumer credits use the code list with versions 45 and 46 only, the
// register obligations from version 45 on.
void kredietAfgelostDoorHyp(const VerplContextT &c)
{
    if (!c.mij())
        return;
    verplAfgelostDoorHyp(c, c.aflosKeuze(), c.versie() == 45 || c.versie() == 46);
}
void registerAfgelostDoorHyp(const VerplContextT &c)
{
    c.behoud();
    if (!c.mij())
        return;
    verplAfgelostDoorHyp(c, c.register_->Aflossen.getValue(), c.versie() >= 45);
}

void registerPctConsumptief(const VerplContextT &c)
{
    c.zet(FloatToDotText3(c.register_->Box1Box3.getValue() == kVerplBox1 ? 0.0 : 100.0));
}

// ---- the table ----------------------------------------------------------------------

// The fields (separated by blanks) and their rule per source, in the order
// of VerplBronT; an empty rule leaves the field untouched.
struct VerplRijT
{
    const char *velden;
    VerplRegelT regel[4];
};

const VerplRijT kVerplRijen[] = {
    {"VerplichtingLopendJN", {&verplNee, &verplNee, &verplNee, &verplNee}},
    {"ContractNr Maatschappij MaatschappijOmschr VerplichtingPerJaarNieuw BoeteVervroegdeAflossing",
     {&verplWeg, &verplWeg, &verplWeg, &verplWeg}},
    {"Verplichting", {&kredietVerplichting, &partnerAliVerplichting, &kindAliVerplichting, &registerVerplichting}},
    {"VerplichtingOmschr", {&verplWeg, &verplWeg, &verplWeg, &registerVerplichtingOmschr}},
    {"VerplichtingPerJaar", {&kredietPerJaar, &partnerAliPerJaar, &kindAliPerJaar, &registerPerJaar}},
    {"VerplichtingBedrag", {&kredietBedrag, &verplWeg, &verplWeg, &registerBedrag}},
    {"LimietDoorlopendKrediet", {&kredietLimiet, &verplWeg, &verplWeg, &registerLimiet}},
    {"VerplichtingInMnd", {&kredietInMnd, &partnerAliInMnd, &kindAliInMnd, &registerInMnd}},
    {"Aflossing", {&kredietAflossing, &aliAflossing, &aliAflossing, &registerAflossing}},
    {"Aflosbedrag AflosBedrag", {&kredietAflosbedrag, &verplWeg, &verplWeg, &registerAflosbedrag}},
    {"AfgelostDoorHypotheek",
     {&kredietAfgelostDoorHypotheek, &verplBehoudNee, &verplBehoudNee, &registerAfgelostDoorHypotheek}},
    {"AfgelostDoorHyp", {&kredietAfgelostDoorHyp, &verplWeg, &verplWeg, &registerAfgelostDoorHyp}},
    {"PctConsumptief", {&verplHonderd, &verplHonderd, &verplHonderd, &registerPctConsumptief}},
};

void verplResolve(const VerplContextT &c)
{
    if (c.aanroep.invoer.aPad != kHDNVerplichtingenPad)
        return;
    for (const VerplRijT &rij : kVerplRijen) {
        if (!HDNVeldNaamIn(rij.velden, c.veld.Naam))
            continue;
        if (VerplRegelT regel = rij.regel[int(c.bron)])
            regel(c);
        return;
    }
}

} // namespace

QString HDNVerplichtingCode(int aSoort, const QString &aMijCode)
{
    switch (aSoort) {
    case 0:
        return QStringLiteral("05 Doorlopend krediet");
    case 2:
        return QStringLiteral("08 Verzendhuiskrediet");
    case 3:
        return QStringLiteral("09 Schuldregeling");
    case 4:
        return QStringLiteral("10 Telecommunicatievoorziening");
    case kVerplSoortStudielening:
        return aMijCode == QLatin1String("BO") || aMijCode == QLatin1String("LL") || aMijCode == QLatin1String("DL")
                   ? QStringLiteral("99 Overig")
                   : QStringLiteral("12 Studielening");
    case kVerplSoortRestschuld:
        return QStringLiteral("99 Overig");
    default:
        return QStringLiteral("04 Aflopend krediet of lening");
    }
}

void ResolveKredieten(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep, VerplichtingFieldT &aKrediet,
                      const QString &aSoortTekst)
{
    VerplContextT c(aVeld, anAanroep, VerplBronT::Krediet, aSoortTekst);
    c.krediet = &aKrediet;
    verplResolve(c);
}

void ResolveAlimentatiePartner(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                               DuurBedragFieldT &anAlimentatie, const QString &aSoortTekst)
{
    VerplContextT c(aVeld, anAanroep, VerplBronT::AlimentatiePartner, aSoortTekst);
    c.alimentatie = &anAlimentatie;
    verplResolve(c);
}

void ResolveAlimentatieKinderen(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep, int aMaanden,
                                const QString &aSoortTekst, double aMaandBedrag)
{
    VerplContextT c(aVeld, anAanroep, VerplBronT::AlimentatieKind, aSoortTekst);
    c.maanden = aMaanden;
    c.maandBedrag = aMaandBedrag;
    verplResolve(c);
}

void ResolveVerplichtingen(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep, VerplichtingBKRDataT &aVerplichting,
                           const QString &aSoortTekst)
{
    VerplContextT c(aVeld, anAanroep, VerplBronT::Register, aSoortTekst);
    c.register_ = &aVerplichting;
    verplResolve(c);
}
