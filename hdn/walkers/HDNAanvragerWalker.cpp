#include "hdn/walkers/HDNAanvragerWalker.h"

#include "core/base/Dates.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNWandelRegels.h"
#include "hdn/resolvers/HDNVerplichtingResolver.h"
#include "hdn/walkers/HDNInkomenPersoon.h"
#include "hdn/walkers/HDNInkomenWalker.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelVerplichtingen.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

namespace {

// The employment kinds whose start date an applicant sends.
const std::initializer_list<int> kHDNAanvrStartSoorten = {0,  1,  2,  3,  5,  7,  8,  12, 13,
                                                          14, 16, 17, 18, 19, 20, 21, 26, 27};
// A residence permit for a fixed period.
constexpr int kHDNAanvrVerblijfBepaald = 2;
// The owners of a child's alimony and of a register obligation.
constexpr int kHDNAanvrClient = 0;
constexpr int kHDNAanvrPartner = 1;
constexpr int kHDNAanvrBeiden = 2;
// Register kinds: a revolving credit, and the instalment credits; any other
// kind is not sent.
constexpr int kHDNAanvrRegisterDoorlopend = 0;
const std::initializer_list<int> kHDNAanvrRegisterAflopend = {1, 2, 3, 4, 5, 7, 8};

// The date and detail sub-entities of an applicant.
const std::initializer_list<const char *> kHDNAanvrDetails = {
    "GeboorteDt",        "HuidigAdresDt",         "BurgerlijkeStaatDt", "VoormaligWoonLandDt",
    "VoormaligWoonLandEindDt", "VerminderdInkDt", "AlimenOntvEindDt",   "WerkSituatie",
    "Werksituatie",      "IngangsDtOverigeInk",   "LegitimatieAfgifteDt", "HuwelijkOntbondenDt",
    "VerblijfsVergunningEindDt", "Faillissement", "UitspraakDt",        "OverwerkPerJaarSpec",
    "ProvisiePerJaarSpec", "AfstudeerDt",         "EindDtDienstVerband", "IngangsDtDienstVerband"};
// Details never sent.
const std::initializer_list<const char *> kHDNAanvrNooit = {
    "OverwerkPerJaarSpec", "ProvisiePerJaarSpec", "HuidigAdresDt",   "BurgerlijkeStaatDt",
    "VoormaligWoonLandDt", "VoormaligWoonLandEindDt", "VerminderdInkDt", "EindDtDienstVerband"};

bool hdnAanvrNaamIn(const QString &aNaam, std::initializer_list<const char *> someNamen)
{
    return std::any_of(someNamen.begin(), someNamen.end(), [&](const char *n) { return aNaam == QLatin1String(n); });
}

bool hdnAanvrIn(int aWaarde, std::initializer_list<int> someWaarden)
{
    return std::find(someWaarden.begin(), someWaarden.end(), aWaarde) != someWaarden.end();
}

const HDNVerplichtingSoortenT kHDNAanvrSoortenClient = {"ClientCK1", "ClientCK2", "ClientAV", "ClientAVK"};
const HDNVerplichtingSoortenT kHDNAanvrSoortenPartner = {"PartnerCV1", "PartnerCV2", "PartnerAV", "PartnerAVK"};

// One obligation found: the walk that fills an occurrence with it.
using HDNAanvrVerplichtingT = std::function<void(HDNEntiteitT &anOccurrence, const HDNWandelInvoerT &anInvoer)>;

class HDNAanvragerWalkT
{
public:
    HDNAanvragerWalkT(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                      bool &aVerplichtingGevuld, HDNAanvragerInvoerT &aWaarden)
        : fEntiteit(anEntiteit), w(aWandeling), fInvoer(anInvoer), fGevuld(aVerplichtingGevuld), fWaarden(aWaarden),
          p(HDNInkomenPersoonT::van(aWandeling, anInvoer.anIndex == 0))
    {
    }
    void Walk();

private:
    void detail(HDNEntiteitT &aSub);
    void werkSituatie(HDNEntiteitT &aSub);
    void overigeInkomsten(HDNEntiteitT &aSub);
    void inkomsten(HDNEntiteitT &aSub);
    void verplichtingen(HDNEntiteitT &aSub, HDNWandelaarT &aWalk);
    std::vector<HDNAanvrVerplichtingT> verplichtingenVanPersoon() const;

    // The lender record of the message.
    const BlackboxMaatschappijT *mij() const { return w.HuidigeMaatschappij.get(); }
    bool isMij(const char *aCode) const { return mij() && mij()->MaatspCode == QLatin1String(aCode); }
    // The working values the resolver and sub-walks see now.
    HDNResolveExtraT extra() const
    {
        HDNResolveExtraT e;
        e.aanvrager = &fWaarden;
        return e;
    }
    void walkZelf(HDNEntiteitT &aSub, const HDNWandelInvoerT &anInvoer, int anOverigInkomenNr);

    HDNEntiteitT &fEntiteit;
    HDNWandelingT &w;
    const HDNWandelInvoerT &fInvoer;
    bool &fGevuld;
    HDNAanvragerInvoerT &fWaarden;
    HDNInkomenPersoonT p;
    int fWerkSituaties = 0;
    HDNWandelaarT *fWalk = nullptr;
    bool fVerplichtingenGedaan = false;
};

void HDNAanvragerWalkT::walkZelf(HDNEntiteitT &aSub, const HDNWandelInvoerT &anInvoer, int anOverigInkomenNr)
{
    HDNAanvragerInvoerT waarden = fWaarden;
    waarden.overigInkomenNr = anOverigInkomenNr;
    WalkAanvrager(aSub, w, anInvoer, fGevuld, waarden);
}

void HDNAanvragerWalkT::Walk()
{
    w.HuidigInkomen = p.loon(fWaarden.inkomenIndex);
    HDNWandelaarT walk(fEntiteit, w, fInvoer);
    fWalk = &walk;
    walk.Velden(kHDNAanvragerResolver, extra());
    walk.SubEntiteiten([&](HDNEntiteitT &aSub) {
        const QString &naam = aSub.Naam;
        if (hdnAanvrNaamIn(naam, kHDNAanvrDetails))
            detail(aSub);
        else if (naam == QLatin1String("OverigeInkomsten"))
            overigeInkomsten(aSub);
        else if (naam == QLatin1String("Inkomsten"))
            inkomsten(aSub);
        else if (naam == QLatin1String("Verplichtingen"))
            verplichtingen(aSub, walk);
        else if (naam == QLatin1String("BezittingenBoxDrie"))
            HDNWandelaarT::LaatWeg(aSub);
    });
}

void HDNAanvragerWalkT::detail(HDNEntiteitT &aSub)
{
    const QString &naam = aSub.Naam;
    const PersoonsGegevensFieldT &persoon = *p.persoon;
    const SpecificatieInkomenFieldT &spec = *p.spec;

    if (naam == QLatin1String("IngangsDtDienstVerband")) {
        const bool vlag = fWaarden.inkomenIndex >= 0 && fWaarden.inkomenIndex <= 2 &&
                          spec.getInkLoon(fWaarden.inkomenIndex).getValue();
        const InkomenItemDataT *inkomen = w.HuidigInkomen;
        aSub.Opnemen = (vlag || fWaarden.zelfstandig) && inkomen &&
                       hdnAanvrIn(int(inkomen->SoortDienstverband.getValue()), kHDNAanvrStartSoorten);
        if (spec.InkomenZelfstandige.getValue())
            aSub.Opnemen = true;
    }
    if (mij()) {
        // A lender that takes the incomes entity instead wants none of these
        // but those with a rule of their own below.
        if (mij()->WerksituatieUitgefaseerdJN)
            aSub.Opnemen = false;
        else if (naam == QLatin1String("WerkSituatie") || naam == QLatin1String("Werksituatie"))
            werkSituatie(aSub);
    }

    if (naam == QLatin1String("AlimenOntvEindDt")) {
        if (mij()) {
            const bool alimentatie = spec.BijtellingAlimentatie.getValue();
            aSub.Opnemen = mij()->HDNversie > 46
                               ? alimentatie
                               : alimentatie && p.bijAfVer->AlimentatieOntvangsten.Duur.getValue() > 0 &&
                                     w.Berekening().getNHG();
        }
    } else if (naam == QLatin1String("GeboorteDt") || naam == QLatin1String("AfstudeerDt")) {
        aSub.Opnemen = true;
    } else if (naam == QLatin1String("Faillissement")) {
        aSub.Opnemen = persoon.HOFaillissement.getValue();
        if (aSub.Opnemen)
            HDNWandelaarT::Nummer(aSub, 1);
    } else if (naam == QLatin1String("UitspraakDt")) {
        aSub.Opnemen = persoon.HOFaillissement.getValue();
    } else if (hdnAanvrNaamIn(naam, kHDNAanvrNooit)) {
        aSub.Opnemen = false;
    } else if (naam == QLatin1String("LegitimatieAfgifteDt")) {
        // "(Geen selectie)" is no document either: no date of issue.
        aSub.Opnemen = mij() && mij()->HDNversie > 46 && (isMij("SN") || isMij("BL")) &&
                       !persoon.LegitimatieType.isNull() && int(persoon.LegitimatieType.getValue()) > 0 &&
                       !persoon.LegitimatieType.getDisplayName().isEmpty();
    } else if (naam == QLatin1String("VerblijfsVergunningEindDt")) {
        aSub.Opnemen = !persoon.HOVerblijfsVergunning.isNull() &&
                       int(persoon.HOVerblijfsVergunning.getValue()) == kHDNAanvrVerblijfBepaald;
    } else if (naam == QLatin1String("HuwelijkOntbondenDt")) {
        // The lender needs the date: the input pages show it as required.
        p.persoon->HOHuwelijkOntbondenDatum.setState(hdnVerplicht);
        aSub.Opnemen = persoon.HOHuwelijkOntbondenscheiding.getValue();
    }

    if (aSub.Opnemen)
        walkZelf(aSub, fInvoer.Sub(fEntiteit, naam), 0);
    if (naam == QLatin1String("IngangsDtOverigeInk"))
        aSub.Opnemen = false;
}

void HDNAanvragerWalkT::werkSituatie(HDNEntiteitT &aSub)
{
    // The employment entries first, then the business, then the
    // unspecified income.
    const int w_ = ++fWerkSituaties;
    const SpecificatieInkomenFieldT &spec = *p.spec;
    const int lonen = p.aantalLonen();
    const bool zelfstandige = spec.InkomenZelfstandige.getValue();
    const bool inkomen = !spec.Inkomen.isNull() && spec.Inkomen.getValue() != 0.0;
    const int n = lonen + (zelfstandige ? 1 : 0) + (inkomen ? 1 : 0);
    if (w_ == 1 && lonen > 0)
        fWalk->Past(aSub, n);
    if (n >= w_ && lonen > 0) {
        if (n == w_ && zelfstandige)
            fWaarden.zelfstandig = true;
        fWaarden.inkomenIndex = w_ - 1;
        HDNWandelaarT::Nummer(aSub, w_);
    } else if (n >= w_ && (zelfstandige || spec.GeenInkomensbescheiden.getValue() || inkomen)) {
        fWaarden.zelfstandig = zelfstandige;
        fWaarden.inkomenIndex = w_ - 1;
        HDNWandelaarT::Nummer(aSub, 1);
    } else {
        aSub.Opnemen = false;
        return;
    }
    // The occurrence stands for this entry (none for the business or the
    // unspecified income beyond the entries).
    w.HuidigInkomen = p.loon(fWaarden.inkomenIndex);
}

void HDNAanvragerWalkT::overigeInkomsten(HDNEntiteitT &aSub)
{
    const SpecificatieInkomenFieldT &spec = *p.spec;
    const QString pad = fInvoer.aPad + QStringLiteral(".OverigeInkomsten");
    if (mij() && isMij("EQ") && spec.InkomenOverig.getValue()) {
        const int k = ++fWaarden.overigInkomenNr;
        std::vector<AnalyseNonConformingInkomenOverigDataT *> entries;
        NonConformingInkomenOverigArrayFieldT &lijst = p.inkomens->NonConformingInkomenOverigGegevens;
        for (int i = 0; i < lijst.getCount(); ++i) {
            AnalyseNonConformingInkomenOverigDataT &e = lijst.getItems(i);
            if (e.partner.getValue() != !p.isClient || e.Jaarbedrag.getValue() <= 0.0)
                continue;
            entries.push_back(&e);
        }
        if (int(entries.size()) >= k) {
            HDNWandelInvoerT in = fInvoer;
            in.aPad = pad;
            in.aParent = fInvoer.aParent ? fInvoer.aParent : &fEntiteit;
            WalkOverigeInkomsten(aSub, w, in, *entries[std::size_t(k - 1)]);
            HDNWandelaarT::Nummer(aSub, k);
            return;
        }
    } else if (mij() && isMij("AA") && spec.InkomenOverig.getValue()) {
        const int k = ++fWaarden.overigInkomenNr;
        const BijAfVerItemDataT &b = *p.bijAfVer;
        const int aantal = int(!b.OverigInkomen1.Soort.isNull()) + int(!b.OverigInkomen2.Soort.isNull()) +
                           int(!b.OverigInkomen3.Soort.isNull());
        if (aantal >= k) {
            HDNWandelInvoerT in = fInvoer.Sub(fEntiteit, aSub.Naam);
            in.aPad = pad;
            walkZelf(aSub, in, k);
            HDNWandelaarT::Nummer(aSub, k);
            return;
        }
    }
    aSub.Opnemen = false;
}

void HDNAanvragerWalkT::inkomsten(HDNEntiteitT &aSub)
{
    if (!mij())
        return;
    if (!mij()->WerksituatieUitgefaseerdJN) {
        aSub.Opnemen = false;
        return;
    }
    HDNWandelInvoerT in = fInvoer;
    in.aParent = fInvoer.aParent ? fInvoer.aParent : &fEntiteit;
    in.aPad = QStringLiteral("Inkomsten");
    in.aVolgnummer = 1;
    WalkInkomsten(aSub, w, in, 0, false, 0);
    HDNWandelaarT::Nummer(aSub, 1);
}

std::vector<HDNAanvrVerplichtingT> HDNAanvragerWalkT::verplichtingenVanPersoon() const
{
    std::vector<HDNAanvrVerplichtingT> lijst;
    const HDNVerplichtingSoortenT &soorten = HDNVerplichtingSoorten(p.isClient);
    SpecificatieInkomenFieldT &spec = *p.spec;
    BijAfVerItemDataT &b = *p.bijAfVer;
    HDNWandelingT &wandeling = w;

    if (spec.VerplichtingDK.getValue() && b.ConsumptiefKrediet1.Bedrag.getValue() != 0.0)
        lijst.push_back([&wandeling, &b, &soorten](HDNEntiteitT &e, const HDNWandelInvoerT &in) {
            WalkKrediet(e, wandeling, in, b.ConsumptiefKrediet1, QString::fromLatin1(soorten.krediet1));
        });
    if (spec.VerplichtingPL.getValue() && b.ConsumptiefKrediet2.Bedrag.getValue() != 0.0)
        lijst.push_back([&wandeling, &b, &soorten](HDNEntiteitT &e, const HDNWandelInvoerT &in) {
            WalkKrediet(e, wandeling, in, b.ConsumptiefKrediet2, QString::fromLatin1(soorten.krediet2));
        });
    if (spec.AftrekpostAlimentatie.getValue() && b.AlimentatieVerplichtingen.Bedrag.getValue() != 0.0)
        lijst.push_back([&wandeling, &b, &soorten](HDNEntiteitT &e, const HDNWandelInvoerT &in) {
            WalkAlimentatiePartner(e, wandeling, in, b.AlimentatieVerplichtingen,
                                   QString::fromLatin1(soorten.alimentatie));
        });

    if (spec.VerplichtingAliKind.getValue()) {
        // Alimony paid by both goes with the client, as a joint register
        // obligation does; the months run from today to its end.
        const TDateTime vandaag = w.Diensten().vandaag();
        KinderenArrayFieldT &kinderen = w.HuidigeSituatie().getAlgemeneGegevens().getAnalyseAlgemeen().KinderenGegevens;
        for (int i = 0; i < kinderen.getCount(); ++i) {
            KindDataT &kind = kinderen.getItems(i);
            const int betaler = kind.AlimentatieBetaler.isNull() ? -1 : int(kind.AlimentatieBetaler.getValue());
            const bool vanPersoon = p.isClient ? (betaler == kHDNAanvrClient || betaler == kHDNAanvrBeiden)
                                               : betaler == kHDNAanvrPartner;
            if (!vanPersoon || kind.AlimentatieBedrag.getValue() <= 0.0)
                continue;
            const int maanden = std::max(0, MonthsBetween(kind.AlimentatieEinddatum.getValue(), vandaag));
            const double bedrag = kind.AlimentatieBedrag.getValue();
            lijst.push_back([&wandeling, &soorten, maanden, bedrag](HDNEntiteitT &e, const HDNWandelInvoerT &in) {
                WalkAlimentatieKinderen(e, wandeling, in, maanden, QString::fromLatin1(soorten.kind), bedrag);
            });
        }
    }

    // The register's obligations, under the person's own switch: the
    // client's own and the joint ones with the client, the partner's own
    // with the partner.
    VerplichtingenBKRFieldT &register_ = p.inkomens->Verplichtingen;
    if (spec.VerplichtingenOverig.getValue()) {
        for (int i = 0; i < register_.getCount(); ++i) {
            VerplichtingBKRDataT &v = register_.getItems(i);
            const int contractant = v.Contractant.isNull() ? -1 : int(v.Contractant.getValue());
            const bool vanPersoon = p.isClient ? (contractant == kHDNAanvrClient || contractant == kHDNAanvrBeiden)
                                               : contractant == kHDNAanvrPartner;
            if (!vanPersoon || v.Soort.isNull())
                continue;
            const int soort = int(v.Soort.getValue());
            const char *tekst = soort == kHDNAanvrRegisterDoorlopend ? soorten.krediet1
                                : hdnAanvrIn(soort, kHDNAanvrRegisterAflopend) ? soorten.krediet2
                                                                                : nullptr;
            if (!tekst)
                continue;
            lijst.push_back([&wandeling, &v, tekst](HDNEntiteitT &e, const HDNWandelInvoerT &in) {
                WalkVerplichting(e, wandeling, in, v, QString::fromLatin1(tekst));
            });
        }
    }
    return lijst;
}

void HDNAanvragerWalkT::verplichtingen(HDNEntiteitT &aSub, HDNWandelaarT &aWalk)
{
    HDNWandelInvoerT in = fInvoer;
    in.aParent = &fEntiteit;
    in.aPad = kHDNVerplichtingenPad;
    in.aVolgnummer = 1;
    aSub.Opnemen = false;

    // One occurrence per obligation, made here; a definition that lists the
    // entity again has them already.
    aWalk.HerhaaltZelf(aSub);
    if (fVerplichtingenGedaan)
        return;
    fVerplichtingenGedaan = true;
    const std::vector<HDNAanvrVerplichtingT> lijst = verplichtingenVanPersoon();
    aWalk.Past(aSub, int(lijst.size()));
    const int plaatsen = aWalk.Plaatsen(aSub);
    int c = 0;
    for (const HDNAanvrVerplichtingT &verplichting : lijst) {
        if (c == plaatsen)
            break;
        aSub.Opnemen = true;
        ++c;
        if (!fGevuld) {
            verplichting(aSub, in);
            HDNWandelaarT::Nummer(aSub, c);
            fGevuld = true;
        } else {
            // A copy of the definition as it stands, at its position.
            aWalk.Herhaal(aSub, c, [&](HDNEntiteitT &aKopie) { verplichting(aKopie, in); });
        }
    }
}

} // namespace

const HDNVerplichtingSoortenT &HDNVerplichtingSoorten(bool aIsClient)
{
    return aIsClient ? kHDNAanvrSoortenClient : kHDNAanvrSoortenPartner;
}

void WalkAanvrager(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                   bool &aVerplichtingGevuld, HDNAanvragerInvoerT &aWaarden)
{
    HDNAanvragerWalkT(anEntiteit, aWandeling, anInvoer, aVerplichtingGevuld, aWaarden).Walk();
}

void WalkAanvrager(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer)
{
    bool eigenVlag = false;
    bool &gevuld = anInvoer.vlaggen ? anInvoer.vlaggen->verplichting : eigenVlag;
    HDNAanvragerInvoerT waarden;
    WalkAanvrager(anEntiteit, aWandeling, anInvoer, gevuld, waarden);
}

void WalkOverigeInkomsten(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                          AnalyseNonConformingInkomenOverigDataT &anEntry)
{
    HDNInkomenInvoerT inkomen;
    inkomen.nonConforming = &anEntry;
    HDNResolveExtraT extra;
    extra.inkomen = &inkomen;
    HDNWandelaarT walk(anEntiteit, aWandeling, anInvoer);
    walk.Velden(kHDNOverigeInkomstenResolver, extra);
    walk.SubEntiteiten([&](HDNEntiteitT &aSub) {
        if (aSub.Naam == QLatin1String("EindDtOverigeInk")) {
            HDNWandelInvoerT in = anInvoer;
            in.aPad = anInvoer.aPad + QStringLiteral(".EindDtOverigeInk");
            HDNWandelaarT datum(aSub, aWandeling, in);
            datum.Velden(kHDNOverigeInkomstenResolver, extra);
        } else if (aSub.Naam == QLatin1String("IngangsDtOverigeInk")) {
            HDNWandelaarT::LaatWeg(aSub);
        }
    });
}

// ---- the obligation walkers --------------------------------------------------------

void WalkKrediet(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                 VerplichtingFieldT &aKrediet, const QString &aSoortTekst)
{
    HDNWandelaarT(anEntiteit, aWandeling, anInvoer).Velden([&](HDNVeldT &aVeld, const HDNResolveAanroepT &a) {
        ResolveKredieten(aVeld, a, aKrediet, aSoortTekst);
    });
}

void WalkAlimentatiePartner(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                            DuurBedragFieldT &anAlimentatie, const QString &aSoortTekst)
{
    HDNWandelaarT(anEntiteit, aWandeling, anInvoer).Velden([&](HDNVeldT &aVeld, const HDNResolveAanroepT &a) {
        ResolveAlimentatiePartner(aVeld, a, anAlimentatie, aSoortTekst);
    });
}

void WalkAlimentatieKinderen(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                             int aMaanden, const QString &aSoortTekst, double aMaandBedrag)
{
    HDNWandelaarT(anEntiteit, aWandeling, anInvoer).Velden([&](HDNVeldT &aVeld, const HDNResolveAanroepT &a) {
        ResolveAlimentatieKinderen(aVeld, a, aMaanden, aSoortTekst, aMaandBedrag);
    });
}

void WalkVerplichting(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                      VerplichtingBKRDataT &aVerplichting, const QString &aSoortTekst)
{
    HDNWandelaarT(anEntiteit, aWandeling, anInvoer).Velden([&](HDNVeldT &aVeld, const HDNResolveAanroepT &a) {
        ResolveVerplichtingen(aVeld, a, aVerplichting, aSoortTekst);
    });
}
