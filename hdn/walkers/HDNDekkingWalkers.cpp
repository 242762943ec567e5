#include "hdn/walkers/HDNDekkingWalkers.h"

#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNWandelRegels.h"
#include "hdn/walkers/HDNInkomenPersoon.h"
#include "hdn/walkers/HDNInkomenWalker.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelRisicoVerzekering.h"

#include <initializer_list>

namespace {

// The term-life products whose insurer asks until when an insured person
// smoked, whatever the lender.
const std::initializer_list<const char *> kHDNDkwRokenProducten = {"LGLFT", "LGORV", "DLORVWS"};
// The answers of the refusal questions: whom they concern.
constexpr int kHDNDkwAntwoordClient = 0;
constexpr int kHDNDkwAntwoordPartner = 1;
// Premium terms: single, month to year.
constexpr int kHDNDkwTermijnEenmalig = 0;
constexpr int kHDNDkwTermijnJaar = 5;

bool hdnDkwIs(const QString &aNaam, std::initializer_list<const char *> someNamen)
{
    for (const char *n : someNamen)
        if (aNaam == QLatin1String(n))
            return true;
    return false;
}

QString hdnDkwLenderCode(const HDNWandelingT &w)
{
    return w.HuidigeMaatschappij ? w.HuidigeMaatschappij->MaatspCode : QString();
}

// Whether a statement about earlier cover (A: whom it concerns, 0 client,
// 1 partner, 2 both) applies to the person of the occurrence.
bool hdnDkwBetreft(bool aIsClient, int anAntwoord)
{
    return aIsClient ? anAntwoord != kHDNDkwAntwoordPartner : anAntwoord != kHDNDkwAntwoordClient;
}

// The statements of the calculation about earlier refusals, exclusions and
// other term-life covers, by sub-entity: kept exactly when the statement
// holds and concerns the person (numbered 1 where the row says so).
struct HDNDkwVerklaringT
{
    const char *naam;
    bool genummerd;
    bool alleenRisico; // only the term-life family knows it
    bool (*geldt)(const HypotheekBerekeningItemDataT &b);
    int (*antwoord)(const HypotheekBerekeningItemDataT &b);
};

bool hdnDkwJa(const DataStringFieldT &aVeld)
{
    return aVeld.getValue() == QLatin1String("Ja");
}
bool hdnDkwDatum(const DataDateFieldT &aVeld)
{
    return !aVeld.isNull() && aVeld.getValue() != 0.0;
}
int hdnDkwGeweigerdAntwoord(const HypotheekBerekeningItemDataT &b)
{
    return int(b.AntwoordRedenGeweigerd.getValue());
}
int hdnDkwUitsluitingAntwoord(const HypotheekBerekeningItemDataT &b)
{
    return int(b.AntwoordRedenUitsluiting.getValue());
}
int hdnDkwOVRAntwoord(const HypotheekBerekeningItemDataT &b)
{
    return int(b.AntwoordOVR.getValue());
}

const HDNDkwVerklaringT kHDNDkwVerklaringen[] = {
    {"Geweigerd", true, false, [](const HypotheekBerekeningItemDataT &b) { return hdnDkwJa(b.VerzekeringGeweigerd); },
     &hdnDkwGeweigerdAntwoord},
    {"GeweigerdDt", false, false,
     [](const HypotheekBerekeningItemDataT &b) {
         return hdnDkwJa(b.VerzekeringGeweigerd) && hdnDkwDatum(b.WanneerGeweigerd);
     },
     &hdnDkwGeweigerdAntwoord},
    {"Uitsluiting", true, false,
     [](const HypotheekBerekeningItemDataT &b) { return hdnDkwJa(b.VerzekeringMetUitsluiting); },
     &hdnDkwUitsluitingAntwoord},
    {"UitsluitingDt", false, false,
     [](const HypotheekBerekeningItemDataT &b) {
         return hdnDkwJa(b.VerzekeringMetUitsluiting) && hdnDkwDatum(b.WanneerUitsluiting);
     },
     &hdnDkwUitsluitingAntwoord},
    {"AndereOVR", true, false, [](const HypotheekBerekeningItemDataT &b) { return b.AndereOVR.isJa(); },
     &hdnDkwOVRAntwoord},
    {"IngangsDt", false, true, [](const HypotheekBerekeningItemDataT &b) { return b.AndereOVR.isJa(); },
     &hdnDkwOVRAntwoord},
};

// Applies the statement rule of a sub-entity; false when the name has none.
bool hdnDkwVerklaring(HDNEntiteitT &aSub, const HDNWandelingT &w, bool aIsClient, bool aRisico)
{
    for (const HDNDkwVerklaringT &v : kHDNDkwVerklaringen) {
        if (aSub.Naam != QLatin1String(v.naam) || (v.alleenRisico && !aRisico))
            continue;
        const HypotheekBerekeningItemDataT &b = w.Berekening();
        aSub.Opnemen = v.geldt(b) && hdnDkwBetreft(aIsClient, v.antwoord(b));
        if (aSub.Opnemen && v.genummerd)
            HDNWandelaarT::Nummer(aSub, 1);
        return true;
    }
    return false;
}

// The work-situation occurrences of one insured-person call: the k-th is
// the person's k-th employment, then the business; a person with only a
// business (or income without proof) has one.
class HDNDkwWerksituatiesT
{
public:
    explicit HDNDkwWerksituatiesT(const HDNInkomenPersoonT &aPersoon) : fPersoon(aPersoon) {}

    // Handles the next occurrence; aWerk's values change for the rest of the
    // call as the occurrence says. aZetIndex: the walker moves the income
    // index along.
    void Volgende(HDNEntiteitT &aSub, HDNAanvragerInvoerT &aWerk, bool aZetIndex)
    {
        const int k = ++fTeller;
        const SpecificatieInkomenFieldT &spec = *fPersoon.spec;
        const int lonen = spec.getAantalLoonInkomens();
        const bool zelfstandig = spec.InkomenZelfstandige.getValue();
        const int n = lonen + (zelfstandig ? 1 : 0);
        if (n < k) {
            HDNWandelaarT::LaatWeg(aSub);
            return;
        }
        if (lonen > 0) {
            if (n == k && zelfstandig)
                aWerk.zelfstandig = true;
            if (aZetIndex)
                aWerk.inkomenIndex = k - 1;
            HDNWandelaarT::Nummer(aSub, k);
            return;
        }
        if (zelfstandig || spec.GeenInkomensbescheiden.getValue() || spec.Inkomen.getValue() > 0.0) {
            aWerk.zelfstandig = zelfstandig;
            if (aZetIndex)
                aWerk.inkomenIndex = k - 1;
            HDNWandelaarT::Nummer(aSub, 1);
            return;
        }
        HDNWandelaarT::LaatWeg(aSub);
    }

private:
    const HDNInkomenPersoonT &fPersoon;
    int fTeller = 0;
};

// The person of an insured-person occurrence, made the walk's current one.
HDNInkomenPersoonT hdnDkwPersoon(HDNWandelingT &w, const HDNVerzekerdeInvoerT &aPersoon, bool aZetSpecificatie)
{
    const HDNInkomenPersoonT p = HDNInkomenPersoonT::van(w, HDNVerzekerdeIsClient(aPersoon.aVerzekerden, aPersoon.anIndex));
    w.HuidigPersoon = p.persoon;
    w.HuidigInkomen = p.lonen && aPersoon.werk.inkomenIndex >= 0 && aPersoon.werk.inkomenIndex < p.lonen->getCount()
                          ? &p.lonen->getItems(aPersoon.werk.inkomenIndex)
                          : nullptr;
    if (aZetSpecificatie)
        w.HuidigeInkomenSpecificatie = p.spec;
    return p;
}

bool hdnDkwOoitGerookt(const HDNInkomenPersoonT &p)
{
    return p.persoon && p.persoon->Ooitgerookt.isJa();
}

// The "Inkomsten" of an insured person: the income walker, with the insured
// person's own parent and the owner of the policy.
void hdnDkwInkomsten(HDNEntiteitT &aSub, HDNWandelingT &w, const HDNWandelInvoerT &anInvoer,
                     const HDNVerzekerdeInvoerT &aPersoon)
{
    HDNWandelInvoerT in = anInvoer;
    in.aPad = QStringLiteral("Inkomsten");
    in.aVolgnummer = 1;
    in.anIndex = aPersoon.anIndex;
    WalkInkomsten(aSub, w, in, 0, aPersoon.aLevenAanvraag, aPersoon.aVerzekerden);
    HDNWandelaarT::Nummer(aSub, 1);
}

} // namespace

// ---- insured persons --------------------------------------------------------------

void WalkVerzekerdeDebiteur(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                            GemengdeVerzekeringDataT &aDekking, const HDNVerzekerdeInvoerT &aPersoon)
{
    const HDNInkomenPersoonT p = hdnDkwPersoon(aWandeling, aPersoon, false);
    const bool isClient = p.isClient;
    HDNDekkingResolveT record;
    record.gemengd = &aDekking;
    record.persoon = aPersoon;

    HDNWandelaarT walk(anEntiteit, aWandeling, anInvoer);
    HDNDekkingVelden(walk, kHDNVerzekerdeDebiteurResolver, record);

    HDNVerzekerdeInvoerT werk = aPersoon;
    HDNDkwWerksituatiesT werksituaties(p);
    const auto recurse = [&](HDNEntiteitT &aSub, const HDNVerzekerdeInvoerT &aSubPersoon) {
        WalkVerzekerdeDebiteur(aSub, aWandeling, walk.SubInvoer(aSub), aDekking, aSubPersoon);
    };

    if (aPersoon.aLevenAanvraag) {
        walk.SubEntiteiten([&](HDNEntiteitT &aSub) {
            const QString &naam = aSub.Naam;
            if (naam == QLatin1String("IngangsDtDienstVerband")) {
                aSub.Opnemen = p.spec->getInkLoon(werk.werk.inkomenIndex).getValue() || werk.werk.zelfstandig ||
                               p.spec->InkomenZelfstandige.getValue();
            } else if (naam == QLatin1String("Werksituatie")) {
                werksituaties.Volgende(aSub, werk.werk, true);
            } else if (naam == QLatin1String("Inkomsten")) {
                // Walked by the income walker, not by this one.
                hdnDkwInkomsten(aSub, aWandeling, anInvoer, aPersoon);
                return;
            } else if (hdnDkwVerklaring(aSub, aWandeling, isClient, false)) {
            } else if (hdnDkwIs(naam, {"AOV", "AfspraakKeuring", "KeuringsDt"})) {
                HDNWandelaarT::LaatWeg(aSub);
            } else if (naam == QLatin1String("RokenDtTotWanneer")) {
                aSub.Opnemen = hdnDkwOoitGerookt(p);
            } else {
                return;
            }
            if (aSub.Opnemen)
                recurse(aSub, werk);
        });
        return;
    }

    HDNVerzekerdeInvoerT sub = aPersoon;
    sub.aVerzekerden = int(aDekking.Verzekerden.getValue());
    sub.werk = {};
    walk.SubEntiteiten([&](HDNEntiteitT &aSub) {
        if (aSub.Naam == QLatin1String("RokenDtTotWanneer"))
            aSub.Opnemen = hdnDkwLenderCode(aWandeling) == QLatin1String("NN") && hdnDkwOoitGerookt(p);
        else if (aSub.Naam == QLatin1String("GeboorteDt"))
            aSub.Opnemen = true;
        else
            // A refusal, exclusion or other cover goes along only when the
            // adviser stated one for this person, as in a life application;
            // kept as loaded, its empty dates were reported as missing.
            hdnDkwVerklaring(aSub, aWandeling, isClient, false);
        if (aSub.Opnemen)
            recurse(aSub, sub);
    });
}

void WalkVerzekerde(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                    RisicoVerzekeringDataT &aDekking, const HDNVerzekerdeInvoerT &aPersoon)
{
    const HDNInkomenPersoonT p = hdnDkwPersoon(aWandeling, aPersoon, true);
    const bool isClient = p.isClient;
    HDNDekkingResolveT record;
    record.risico = &aDekking;
    record.persoon = aPersoon;

    HDNWandelaarT walk(anEntiteit, aWandeling, anInvoer);
    HDNDekkingVelden(walk, kHDNVerzekerdeResolver, record);

    HDNVerzekerdeInvoerT werk = aPersoon;
    HDNDkwWerksituatiesT werksituaties(p);
    walk.SubEntiteiten([&](HDNEntiteitT &aSub) {
        const QString &naam = aSub.Naam;
        if (naam == QLatin1String("Werksituatie")) {
            werksituaties.Volgende(aSub, werk.werk, false);
        } else if (naam == QLatin1String("Inkomsten")) {
            hdnDkwInkomsten(aSub, aWandeling, anInvoer, aPersoon);
            return;
        } else if (hdnDkwVerklaring(aSub, aWandeling, isClient, true)) {
        } else if (hdnDkwIs(naam, {"AOV", "AfspraakKeuring", "KeuringsDt"})) {
            HDNWandelaarT::LaatWeg(aSub);
        } else if (naam == QLatin1String("PremieVrijstelling")) {
            // The premium waiver on disability of the person insured here.
            aSub.Opnemen = isClient
                               ? aDekking.VrijAOClient.getValue() || int(aDekking.PVIdekkingClient.getValue()) != 0
                               : aDekking.VrijAOPartner.getValue() || int(aDekking.PVIdekkingPartner.getValue()) != 0;
            if (aSub.Opnemen)
                HDNWandelaarT::Nummer(aSub, 1);
        } else if (naam == QLatin1String("RokenDtTotWanneer")) {
            aSub.Opnemen = aWandeling.HuidigeMaatschappij &&
                           (hdnDkwLenderCode(aWandeling) == QLatin1String("NN") ||
                            hdnDkwIs(aDekking.Product.getValue(), kHDNDkwRokenProducten)) &&
                           hdnDkwOoitGerookt(p);
        } else if (naam == QLatin1String("GeboorteDt")) {
            aSub.Opnemen = true;
        } else {
            return;
        }
        if (!aSub.Opnemen)
            return;
        HDNVerzekerdeInvoerT sub = werk;
        sub.aVerzekerden = int(aDekking.Verzekerden.getValue());
        sub.werk.inkomenIndex = 0;
        WalkVerzekerde(aSub, aWandeling, walk.SubInvoer(aSub), aDekking, sub);
    });
}

void WalkVerzekerdeKort(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                        BeleggingsrekeningDataT &aDekking, const HDNVerzekerdeInvoerT &aPersoon)
{
    const HDNInkomenPersoonT p = hdnDkwPersoon(aWandeling, aPersoon, false);
    HDNDekkingResolveT record;
    record.belegging = &aDekking;
    record.persoon = aPersoon;

    HDNWandelaarT walk(anEntiteit, aWandeling, anInvoer);
    HDNDekkingVelden(walk, kHDNVerzekerdeKortResolver, record);

    HDNVerzekerdeInvoerT sub = aPersoon;
    sub.aVerzekerden = int(aDekking.Eigenaar.getValue());
    sub.werk = {};
    walk.SubEntiteiten([&](HDNEntiteitT &aSub) {
        if (aSub.Naam == QLatin1String("RokenDtTotWanneer"))
            aSub.Opnemen = hdnDkwLenderCode(aWandeling) == QLatin1String("NN") && p.persoon &&
                           p.persoon->Roker.getValue();
        else if (aSub.Naam == QLatin1String("GeboorteDt"))
            aSub.Opnemen = true;
        if (aSub.Opnemen)
            WalkVerzekerdeKort(aSub, aWandeling, walk.SubInvoer(aSub), aDekking, sub);
    });
}

// ---- policyholders ------------------------------------------------------------------

void WalkVerzekeringNemerContractant(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                                     const HDNWandelInvoerT &anInvoer, GemengdeVerzekeringDataT &aDekking,
                                     const HDNVerzekerdeInvoerT &aPersoon)
{
    HDNDekkingResolveT record;
    record.gemengd = &aDekking;
    record.persoon = aPersoon;
    HDNWandelaarT walk(anEntiteit, aWandeling, anInvoer);
    HDNDekkingVelden(walk, kHDNVerzekeringNemerContractantResolver, record);
    walk.SubEntiteiten([&](HDNEntiteitT &aSub) {
        if (aSub.Naam == QLatin1String("GeboorteDt"))
            WalkVerzekeringNemerContractant(aSub, aWandeling, walk.SubInvoer(aSub), aDekking, aPersoon);
    });
}

void WalkVerzekeringNemer(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                          RisicoVerzekeringDataT &aDekking, const HDNVerzekerdeInvoerT &aPersoon)
{
    HDNDekkingResolveT record;
    record.risico = &aDekking;
    record.persoon = aPersoon;
    HDNWandelaarT walk(anEntiteit, aWandeling, anInvoer);
    HDNDekkingVelden(walk, kHDNVerzekeringNemerResolver, record);
    HDNVerzekerdeInvoerT sub;
    sub.aVerzekerden = int(aDekking.Verzekerden.getValue());
    sub.anIndex = aPersoon.anIndex;
    walk.SubEntiteiten([&](HDNEntiteitT &aSub) {
        const bool acceptatie = aSub.Naam == QLatin1String("Acceptatie");
        if (!acceptatie && aSub.Naam != QLatin1String("GeboorteDt"))
            return;
        WalkVerzekeringNemer(aSub, aWandeling, walk.SubInvoer(aSub), aDekking, sub);
        if (acceptatie) {
            aSub.Opnemen = true;
            HDNWandelaarT::Nummer(aSub, 1);
        }
    });
}

void WalkVerzekeringNemerSNS(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                             BeleggingsrekeningDataT &aDekking, const HDNVerzekerdeInvoerT &aPersoon)
{
    HDNDekkingResolveT record;
    record.belegging = &aDekking;
    record.persoon = aPersoon;
    HDNWandelaarT walk(anEntiteit, aWandeling, anInvoer);
    HDNDekkingVelden(walk, kHDNVerzekeringNemerSNSResolver, record);
    HDNVerzekerdeInvoerT sub;
    sub.aVerzekerden = int(aDekking.Eigenaar.getValue());
    sub.anIndex = aPersoon.anIndex;
    walk.SubEntiteiten([&](HDNEntiteitT &aSub) {
        if (aSub.Naam == QLatin1String("GeboorteDt"))
            WalkVerzekeringNemerSNS(aSub, aWandeling, walk.SubInvoer(aSub), aDekking, sub);
    });
}

// ---- insured amounts ---------------------------------------------------------------

namespace {

// The dates of the values go along with all inputs; the reference date never.
template <typename WalkT>
void hdnDkwWaardeDatums(HDNWandelaarT &aWalk, WalkT aRecurse)
{
    aWalk.SubEntiteiten([&](HDNEntiteitT &aSub) {
        if (hdnDkwIs(aSub.Naam, {"IngangsDtWaarde", "EindDtWaarde"}))
            aRecurse(aSub);
        else if (aSub.Naam == QLatin1String("PeilDtWaarde"))
            HDNWandelaarT::LaatWeg(aSub);
    });
}

// A premium agreement never carries an end date of its own.
void hdnDkwGeenPremieEinde(HDNWandelaarT &aWalk)
{
    aWalk.SubEntiteiten([](HDNEntiteitT &aSub) {
        if (aSub.Naam == QLatin1String("PremieEindDt"))
            HDNWandelaarT::LaatWeg(aSub);
    });
}

} // namespace

void WalkVerzekerdKapitaal(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                           const HDNVerzekerdKapitaalInvoerT &aKapitaal)
{
    HDNDekkingResolveT record;
    record.gemengd = aKapitaal.aDekking;
    record.kapitaal = aKapitaal;
    HDNWandelaarT walk(anEntiteit, aWandeling, anInvoer);
    HDNDekkingVelden(walk, kHDNVerzekerdKapitaalResolver, record);
    hdnDkwWaardeDatums(walk, [&](HDNEntiteitT &aSub) {
        WalkVerzekerdKapitaal(aSub, aWandeling, walk.SubInvoer(aSub), aKapitaal);
    });
}

void WalkVerzekerdKapitaalRisico(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                                 const HDNWandelInvoerT &anInvoer, const HDNVerzekerdKapitaalRisicoInvoerT &aKapitaal)
{
    HDNDekkingResolveT record;
    record.risico = aKapitaal.aDekking;
    record.kapitaalRisico = aKapitaal;
    HDNWandelaarT walk(anEntiteit, aWandeling, anInvoer);
    HDNDekkingVelden(walk, kHDNVerzekerdKapitaalRisicoResolver, record);
}

void WalkVerzekerdKapitaalLeven(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                                const HDNWandelInvoerT &anInvoer, const HDNVerzekerdKapitaalLevenInvoerT &aKapitaal)
{
    HDNDekkingResolveT record;
    record.belegging = aKapitaal.aDekking;
    record.kapitaalLeven = aKapitaal;
    HDNWandelaarT walk(anEntiteit, aWandeling, anInvoer);
    HDNDekkingVelden(walk, kHDNVerzekerdKapitaalLevenResolver, record);
    hdnDkwWaardeDatums(walk, [&](HDNEntiteitT &aSub) {
        WalkVerzekerdKapitaalLeven(aSub, aWandeling, walk.SubInvoer(aSub), aKapitaal);
    });
}

// ---- premium agreements ---------------------------------------------------------------

void WalkPremieInleg(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                     HDNPremieInlegInvoerT &aPremie, bool aBestaandeLevenPolis, bool aBestaandeSpaarPolis)
{
    if ((aBestaandeLevenPolis || aBestaandeSpaarPolis) && aPremie.aDekking) {
        const int termijn = int(aPremie.aDekking->Termijn.getValue());
        aPremie.aReguliere = termijn > kHDNDkwTermijnEenmalig && termijn <= kHDNDkwTermijnJaar;
        aPremie.aEenmalig = termijn == kHDNDkwTermijnEenmalig;
        aPremie.aHoogLaag = false;
        aPremie.anAfspraak = 0;
    }
    HDNDekkingResolveT record;
    record.gemengd = aPremie.aDekking;
    record.premieInleg = aPremie;
    HDNWandelaarT walk(anEntiteit, aWandeling, anInvoer);
    HDNDekkingVelden(walk, kHDNPremieInlegResolver, record);
    hdnDkwGeenPremieEinde(walk);
}

void WalkRisicoPremie(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                      const HDNRisicoPremieInvoerT &aPremie)
{
    HDNDekkingResolveT record;
    record.risico = aPremie.aDekking;
    record.risicoPremie = aPremie;
    HDNWandelaarT walk(anEntiteit, aWandeling, anInvoer);
    HDNDekkingVelden(walk, kHDNRisicoPremieResolver, record);
    hdnDkwGeenPremieEinde(walk);
}

void WalkPremieOnttrekking(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                           const HDNPremieOnttrekkingInvoerT &aPremie)
{
    HDNDekkingResolveT record;
    record.belegging = aPremie.aDekking;
    record.premieOnttrekking = aPremie;
    HDNWandelaarT walk(anEntiteit, aWandeling, anInvoer);
    HDNDekkingVelden(walk, kHDNPremieOnttrekkingResolver, record);
}

// ---- the resolvers of the kinds ------------------------------------------------------

void HDNDekkingVelden(HDNWandelaarT &aWalk, const QString &aSoort, const HDNDekkingResolveT &aRecord)
{
    HDNResolveExtraT extra;
    extra.dekking = &aRecord;
    aWalk.Velden(aSoort, extra);
}

void ZetDekkingResolvers(HDNResolverTabelT &aTabel)
{
    // A call without the walker's record (a field resolved on its own) has
    // no policy to read: the field stays unresolved.
    const auto zet = [&aTabel](const QString &aSoort,
                               void (*aResolve)(HDNVeldT &, const HDNResolveAanroepT &, const HDNDekkingResolveT &)) {
        aTabel.Zet(aSoort, [aResolve](HDNVeldT &aVeld, const HDNResolveAanroepT &a) {
            if (a.extra.dekking)
                aResolve(aVeld, a, *a.extra.dekking);
        });
    };
    zet(kHDNVerzekerdeDebiteurResolver, [](HDNVeldT &v, const HDNResolveAanroepT &a, const HDNDekkingResolveT &r) {
        if (r.gemengd)
            ResolveVerzekerdeDebiteur(v, a, *r.gemengd, r.persoon);
    });
    zet(kHDNVerzekerdeResolver, [](HDNVeldT &v, const HDNResolveAanroepT &a, const HDNDekkingResolveT &r) {
        if (r.risico)
            ResolveVerzekerde(v, a, *r.risico, r.persoon);
    });
    zet(kHDNVerzekerdeKortResolver, [](HDNVeldT &v, const HDNResolveAanroepT &a, const HDNDekkingResolveT &r) {
        if (r.belegging)
            ResolveVerzekerdeKort(v, a, *r.belegging, r.persoon);
    });
    zet(kHDNVerzekeringNemerContractantResolver,
        [](HDNVeldT &v, const HDNResolveAanroepT &a, const HDNDekkingResolveT &r) {
            if (r.gemengd)
                ResolveVerzekeringNemerContractant(v, a, *r.gemengd, r.persoon);
        });
    zet(kHDNVerzekeringNemerResolver, [](HDNVeldT &v, const HDNResolveAanroepT &a, const HDNDekkingResolveT &r) {
        if (r.risico)
            ResolveVerzekeringNemer(v, a, *r.risico, r.persoon);
    });
    zet(kHDNVerzekeringNemerSNSResolver, [](HDNVeldT &v, const HDNResolveAanroepT &a, const HDNDekkingResolveT &r) {
        if (r.belegging)
            ResolveVerzekeringNemerSNS(v, a, *r.belegging, r.persoon);
    });
    zet(kHDNVerzekerdKapitaalResolver, [](HDNVeldT &v, const HDNResolveAanroepT &a, const HDNDekkingResolveT &r) {
        ResolveVerzekerdKapitaal(v, a, r.kapitaal);
    });
    zet(kHDNVerzekerdKapitaalRisicoResolver,
        [](HDNVeldT &v, const HDNResolveAanroepT &a, const HDNDekkingResolveT &r) {
            ResolveVerzekerdKapitaalRisico(v, a, r.kapitaalRisico);
        });
    zet(kHDNVerzekerdKapitaalLevenResolver, [](HDNVeldT &v, const HDNResolveAanroepT &a, const HDNDekkingResolveT &r) {
        ResolveVerzekerdKapitaalLeven(v, a, r.kapitaalLeven);
    });
    zet(kHDNPremieInlegResolver, [](HDNVeldT &v, const HDNResolveAanroepT &a, const HDNDekkingResolveT &r) {
        ResolvePremieInleg(v, a, r.premieInleg);
    });
    zet(kHDNRisicoPremieResolver, [](HDNVeldT &v, const HDNResolveAanroepT &a, const HDNDekkingResolveT &r) {
        ResolveRisicoPremie(v, a, r.risicoPremie);
    });
    zet(kHDNPremieOnttrekkingResolver, [](HDNVeldT &v, const HDNResolveAanroepT &a, const HDNDekkingResolveT &r) {
        ResolvePremieOnttrekking(v, a, r.premieOnttrekking);
    });
    zet(kHDNFinancieleDekkingResolver, [](HDNVeldT &v, const HDNResolveAanroepT &a, const HDNDekkingResolveT &r) {
        ResolveFinancieleDekking(v, a, r.financieleDekking);
    });
    zet(kHDNRisicoDekkingResolver, [](HDNVeldT &v, const HDNResolveAanroepT &a, const HDNDekkingResolveT &r) {
        ResolveRisicoDekking(v, a, r.risicoDekking);
    });
    zet(kHDNFinancieleDekkingSNSResolver, [](HDNVeldT &v, const HDNResolveAanroepT &a, const HDNDekkingResolveT &r) {
        ResolveFinancieleDekkingSNS(v, a, r.beleggingDekking);
    });
    zet(kHDNFondsenResolver, [](HDNVeldT &v, const HDNResolveAanroepT &a, const HDNDekkingResolveT &r) {
        ResolveFondsen(v, a, r.fonds);
    });
    zet(kHDNProvisieKeuzeResolver, [](HDNVeldT &v, const HDNResolveAanroepT &a, const HDNDekkingResolveT &r) {
        if (r.gemengd)
            ResolveProvisieKeuze(v, a, *r.gemengd);
    });
    zet(kHDNPolisLopendResolver, [](HDNVeldT &v, const HDNResolveAanroepT &a, const HDNDekkingResolveT &r) {
        if (r.gemengd)
            ResolvePolisLopend(v, a, *r.gemengd, r.onderdeel);
    });
    zet(kHDNPolisLopendVariantResolver, [](HDNVeldT &v, const HDNResolveAanroepT &a, const HDNDekkingResolveT &r) {
        if (r.risico)
            ResolvePolisLopendVariant(v, a, *r.risico, r.onderdeel);
    });
    zet(kHDNVerpandingResolver, [](HDNVeldT &v, const HDNResolveAanroepT &a, const HDNDekkingResolveT &r) {
        if (r.gemengd)
            ResolveVerpanding(v, a, *r.gemengd, r.onderdeel);
    });
    zet(kHDNVerpandingVariantResolver, [](HDNVeldT &v, const HDNResolveAanroepT &a, const HDNDekkingResolveT &r) {
        if (r.risico)
            ResolveVerpandingVariant(v, a, *r.risico, r.onderdeel);
    });
    zet(kHDNBancaireDekkingResolver, [](HDNVeldT &v, const HDNResolveAanroepT &a, const HDNDekkingResolveT &r) {
        ResolveBancaireDekking(v, a, r.financieleDekking);
    });
    zet(kHDNBancaireDekkingBeleggenResolver,
        [](HDNVeldT &v, const HDNResolveAanroepT &a, const HDNDekkingResolveT &r) {
            ResolveBancaireDekkingBeleggen(v, a, r.beleggingDekking);
        });
}

// ---- the top-level entities of a life application --------------------------------------

namespace {

HDNVerzekerdeInvoerT hdnDkwLevenPersoon(const HDNWandelInvoerT &anInvoer)
{
    HDNVerzekerdeInvoerT p;
    p.aVerzekerden = anInvoer.aVerzekerden;
    p.anIndex = anInvoer.anIndex;
    p.aLevenAanvraag = anInvoer.opties.aLevenAanvraag;
    return p;
}

void hdnDkwGeenPolis(HDNEntiteitT &anEntiteit, HDNWandelingT &w)
{
    w.Bevinding(QStringLiteral("\"%1\" kan niet worden gevuld: de aanvraag noemt geen verzekering.")
                    .arg(anEntiteit.Naam));
}

} // namespace

void WalkLevenVerzekerdeDebiteur(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer)
{
    if (!anInvoer.aGemengdePolis)
        return hdnDkwGeenPolis(anEntiteit, aWandeling);
    WalkVerzekerdeDebiteur(anEntiteit, aWandeling, anInvoer, *anInvoer.aGemengdePolis, hdnDkwLevenPersoon(anInvoer));
}

void WalkLevenVerzekerde(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer)
{
    if (!anInvoer.aRisicoPolis)
        return hdnDkwGeenPolis(anEntiteit, aWandeling);
    WalkVerzekerde(anEntiteit, aWandeling, anInvoer, *anInvoer.aRisicoPolis, hdnDkwLevenPersoon(anInvoer));
}

void WalkLevenVerzekeringNemerContractant(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                                          const HDNWandelInvoerT &anInvoer)
{
    if (!anInvoer.aGemengdePolis)
        return hdnDkwGeenPolis(anEntiteit, aWandeling);
    WalkVerzekeringNemerContractant(anEntiteit, aWandeling, anInvoer, *anInvoer.aGemengdePolis,
                                    hdnDkwLevenPersoon(anInvoer));
}

void WalkLevenVerzekeringNemer(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer)
{
    if (!anInvoer.aRisicoPolis)
        return hdnDkwGeenPolis(anEntiteit, aWandeling);
    WalkVerzekeringNemer(anEntiteit, aWandeling, anInvoer, *anInvoer.aRisicoPolis, hdnDkwLevenPersoon(anInvoer));
}
