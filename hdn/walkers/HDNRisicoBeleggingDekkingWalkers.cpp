#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/definitions/HDNWandelRegels.h"
#include "hdn/walkers/HDNFinancieleDekkingWalker.h"
#include "hdn/walkers/HDNLosseDekkingWalkers.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelRisicoVerzekering.h"

#include <initializer_list>
#include <optional>

namespace {

constexpr int kHDNRbwBeiden = 2;
constexpr int kHDNRbwVolledigAandeel = 100;
// The basic accounts without funds, and the name their one fund goes under.
const std::initializer_list<const char *> kHDNRbwOnbekendeFondsProducten = {"BRBASIC", "BRALG"};
const char *const kHDNRbwOnbekendFonds = "Fondsnaam is onbekend";
// The term-life product whose separate cover is pledged only when the
// adviser says so.
const char *const kHDNRbwVerpandProduct = "DELALDP";

bool hdnRbwIn(const QString &aWaarde, std::initializer_list<const char *> someWaarden)
{
    for (const char *w : someWaarden)
        if (aWaarde == QLatin1String(w))
            return true;
    return false;
}

QString hdnRbwCode(const HDNWandelingT &w)
{
    return w.HuidigeMaatschappij ? w.HuidigeMaatschappij->MaatspCode : QString();
}

// Drops the occurrence when it is beyond the k-th needed; true when kept.
bool hdnRbwNodig(HDNEntiteitT &s, int k, int aNodig)
{
    if (aNodig < k) {
        HDNWandelaarT::LaatWeg(s);
        return false;
    }
    return true;
}

HDNWandelInvoerT hdnRbwOnderNaam(const HDNWandelaarT &aWalk, const HDNEntiteitT &s)
{
    HDNWandelInvoerT p = aWalk.SubInvoer(s);
    p.aPad = s.Naam;
    return p;
}

// The walk of a term-life cover occurrence.
void hdnRbwRisico(HDNEntiteitT &anEntiteit, HDNWandelingT &w, const HDNWandelInvoerT &in,
                  const HDNRisicoDekkingWalkInvoerT &d)
{
    RisicoVerzekeringDataT &dekking = *d.aDekking;
    HDNDekkingResolveT record;
    record.risico = d.aDekking;
    record.risicoDekking.aDekking = d.aDekking;
    record.risicoDekking.aLeningdeel = d.aLeningdeel;
    record.risicoDekking.aRisicoAanvraag = d.aRisicoAanvraag;
    record.risicoDekking.aBestaandeRisicoPolis = d.aBestaandeRisicoPolis;
    HDNWandelaarT walk(anEntiteit, w, in);
    HDNDekkingVelden(walk, kHDNRisicoDekkingResolver, record);

    const int v = int(dekking.Verzekerden.getValue());
    const int personen = v == kHDNRbwBeiden ? 2 : 1;
    int premies = 0, verzekerden = 0, nemers = 0, bedragen = 0, lopend = 0;
    walk.SubEntiteiten([&](HDNEntiteitT &s) {
        const QString &naam = s.Naam;
        if (naam == QLatin1String("AanvangsDt")) {
            hdnRbwRisico(s, w, walk.SubInvoer(s), d);
        } else if (hdnRbwIn(naam, {"AanvangsDtBox1", "StortingDtNieuweDekking", "PremieDepot", "FondsVerdeling",
                                   "Lijfrente", "Begunstigde", "ProvisieKeuze", "FiscaalGeruislozeVoortzetting"})) {
            HDNWandelaarT::LaatWeg(s);
        } else if (naam == QLatin1String("PremieAfspraken")) {
            if (!hdnRbwNodig(s, ++premies, 1))
                return;
            HDNRisicoPremieInvoerT p;
            p.aDekking = d.aDekking;
            p.aRisicoAanvraag = d.aRisicoAanvraag;
            HDNWandelInvoerT sub = walk.SubInvoer(s);
            sub.aPad = in.aPad;
            WalkRisicoPremie(s, w, sub, p);
            HDNWandelaarT::Nummer(s, 1);
        } else if (naam == QLatin1String("Verzekerde")) {
            const int k = ++verzekerden;
            if (!hdnRbwNodig(s, k, personen))
                return;
            HDNVerzekerdeInvoerT p;
            p.aVerzekerden = v;
            p.anIndex = k - 1;
            p.aLevenAanvraag = d.aLosseDekking && d.aLevenAanvraag;
            WalkVerzekerde(s, w, hdnRbwOnderNaam(walk, s), dekking, p);
            HDNWandelaarT::Nummer(s, k);
        } else if (naam == QLatin1String("VerzekeringNemer")) {
            const int k = ++nemers;
            const bool eenNemer = !d.aLosseDekking && w.HuidigeMaatschappij && d.aLevenAanvraag &&
                                  hdnRbwCode(w) == QLatin1String("AE");
            if (!hdnRbwNodig(s, k, eenNemer ? 1 : personen))
                return;
            HDNVerzekerdeInvoerT p;
            p.aVerzekerden = v;
            p.anIndex = k - 1;
            WalkVerzekeringNemer(s, w, hdnRbwOnderNaam(walk, s), dekking, p);
            HDNWandelaarT::Nummer(s, k);
        } else if (naam == QLatin1String("VerzekerdeBedragen")) {
            const int k = ++bedragen;
            if (!hdnRbwNodig(s, k, 1))
                return;
            HDNVerzekerdKapitaalRisicoInvoerT kap;
            kap.aDekking = d.aDekking;
            kap.aVerzekerden = v;
            kap.aNummer = k;
            kap.aLevenAanvraag = d.aLevenAanvraag;
            kap.aRisicoAanvraag = d.aRisicoAanvraag;
            kap.aBestaandeRisicoPolis = d.aBestaandeRisicoPolis;
            WalkVerzekerdKapitaalRisico(s, w, walk.SubInvoer(s), kap);
            HDNWandelaarT::Nummer(s, k);
        } else if (d.aLosseDekking && naam == QLatin1String("PolisLopend")) {
            const int k = ++lopend;
            if (!HDNLopendePolisNodig(s, k, dekking.HDNLXLopendePolisJN.getValue(),
                                      dekking.HDNLXPolisnummer2.getValue()))
                return;
            WalkPolisLopendRisico(s, w, walk.SubInvoer(s), k, dekking);
        } else if (d.aLosseDekking && naam == QLatin1String("Verpanding")) {
            const bool nietVerpand = dekking.BestaandePolisNietVerpand.getValue() ||
                                     (dekking.Product.getValue() == QLatin1String(kHDNRbwVerpandProduct) &&
                                      !dekking.RisicoVerpand.getValue());
            if (nietVerpand) {
                HDNWandelaarT::LaatWeg(s);
                return;
            }
            HDNWandelaarT::Nummer(s, 1);
            WalkVerpandingRisico(s, w, walk.SubInvoer(s), dekking, d.aRisicoAanvraag);
        }
    });
}

// The walk of an investment-account cover occurrence.
class HDNBeleggingDekkingWalkT
{
public:
    HDNBeleggingDekkingWalkT(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                             const HDNBeleggingDekkingWalkInvoerT &aDekking, std::optional<HDNProductModuleT> aModule)
        : w(aWandeling), in(anInvoer), d(aDekking), rekening(*aDekking.aDekking), module(std::move(aModule)),
          walk(anEntiteit, aWandeling, anInvoer)
    {
    }

    void Walk()
    {
        HDNDekkingResolveT record;
        record.belegging = d.aDekking;
        record.beleggingDekking.aDekking = d.aDekking;
        record.beleggingDekking.aGekoppeldBestaand = d.aGekoppeldBestaand;
        record.beleggingDekking.aLeningdeel = d.aLeningdeel;
        HDNDekkingVelden(walk, kHDNFinancieleDekkingSNSResolver, record);
        walk.SubEntiteiten([this](HDNEntiteitT &s) { sub(s); });
    }

private:
    int personen() const { return int(rekening.Eigenaar.getValue()) == kHDNRbwBeiden ? 2 : 1; }

    void sub(HDNEntiteitT &s)
    {
        const QString &naam = s.Naam;
        if (naam == QLatin1String("AanvangsDt")) {
            HDNBeleggingDekkingWalkT(s, w, walk.SubInvoer(s), d, module).Walk();
        } else if (naam == QLatin1String("AanvangsDtBox1")) {
            if (!d.aGekoppeldBestaand && rekening.IngebrachtVermogen.getValue() > 0.0)
                HDNBeleggingDekkingWalkT(s, w, walk.SubInvoer(s), d, module).Walk();
            else
                HDNWandelaarT::LaatWeg(s);
        } else if (hdnRbwIn(naam, {"StortingDtNieuweDekking", "PremieDepot", "Lijfrente", "Begunstigde",
                                   "ProvisieKeuze", "FiscaalGeruislozeVoortzetting"})) {
            HDNWandelaarT::LaatWeg(s);
        } else if (naam == QLatin1String("PremieAfspraken")) {
            const int k = ++premies;
            if (!hdnRbwNodig(s, k, rekening.ExtraStortingen.getCount()))
                return;
            HDNPremieOnttrekkingInvoerT p;
            p.aDekking = d.aDekking;
            p.anAfspraak = k - 1;
            HDNWandelInvoerT sub = walk.SubInvoer(s);
            sub.aPad = in.aPad;
            WalkPremieOnttrekking(s, w, sub, p);
            HDNWandelaarT::Nummer(s, k);
        } else if (naam == QLatin1String("FondsVerdeling")) {
            fonds(s);
        } else if (naam == QLatin1String("Verzekerde") || naam == QLatin1String("VerzekeringNemer")) {
            const bool verzekerde = naam == QLatin1String("Verzekerde");
            const int k = verzekerde ? ++verzekerden : ++nemers;
            if (!hdnRbwNodig(s, k, personen()))
                return;
            HDNVerzekerdeInvoerT p;
            p.aVerzekerden = int(rekening.Eigenaar.getValue());
            p.anIndex = k - 1;
            if (verzekerde)
                WalkVerzekerdeKort(s, w, hdnRbwOnderNaam(walk, s), rekening, p);
            else
                WalkVerzekeringNemerSNS(s, w, hdnRbwOnderNaam(walk, s), rekening, p);
            HDNWandelaarT::Nummer(s, k);
        } else if (naam == QLatin1String("VerzekerdeBedragen")) {
            const int k = ++bedragen;
            if (!hdnRbwNodig(s, k, 1))
                return;
            HDNVerzekerdKapitaalLevenInvoerT kap;
            kap.aDekking = d.aDekking;
            kap.aVerzekerden = int(rekening.Eigenaar.getValue());
            kap.aReferentieNummer = k;
            kap.aGekoppeldBestaand = d.aGekoppeldBestaand;
            WalkVerzekerdKapitaalLeven(s, w, walk.SubInvoer(s), kap);
            HDNWandelaarT::Nummer(s, k);
        }
    }

    void walkFonds(HDNEntiteitT &s, const QString &aCode, const QString &aNaam, double aRendement, int anAandeel,
                   int k)
    {
        HDNFondsInvoerT f;
        f.aFondsCode = aCode;
        f.aFondsNaam = aNaam;
        f.aRendement = aRendement;
        f.aAandeel = anAandeel;
        f.aLeningdeel = d.aLeningdeel;
        WalkFondsVerdeling(s, w, walk.SubInvoer(s), f);
        HDNWandelaarT::Nummer(s, k);
        ++gevuld;
    }

    void fonds(HDNEntiteitT &s)
    {
        const QString code = hdnRbwCode(w);
        if (!w.HuidigeMaatschappij || code == QLatin1String("AV") || code == QLatin1String("WF") || !module) {
            HDNWandelaarT::LaatWeg(s);
            return;
        }
        const double koerswinst = rekening.Koerswinst.getValue();
        if (code == QLatin1String("WU")) {
            // One fund for the account, whatever the choice holds.
            const int k = ++fondsen;
            if (hdnRbwNodig(s, k, 1))
                walkFonds(s, QString(), QString(), koerswinst, kHDNRbwVolledigAandeel, k);
            return;
        }
        if (module->heeftFondsen) {
            if (WalkRekeningKeuzeFonds(s, w, walk.SubInvoer(s), rekening, *module, ++fondsen, d.aLeningdeel))
                ++gevuld;
            return;
        }
        if (hdnRbwIn(rekening.Product.getValue(), kHDNRbwOnbekendeFondsProducten) && gevuld == 0) {
            walkFonds(s, QString(), QString::fromLatin1(kHDNRbwOnbekendFonds), 0.0, kHDNRbwVolledigAandeel,
                      fondsen + 1);
            ++fondsen;
            return;
        }
        HDNWandelaarT::LaatWeg(s);
    }

    HDNWandelingT &w;
    const HDNWandelInvoerT &in;
    HDNBeleggingDekkingWalkInvoerT d;
    BeleggingsrekeningDataT &rekening;
    std::optional<HDNProductModuleT> module;
    HDNWandelaarT walk;
    int premies = 0;
    int fondsen = 0;
    int gevuld = 0;
    int verzekerden = 0;
    int nemers = 0;
    int bedragen = 0;
};

} // namespace

bool WalkRekeningKeuzeFonds(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                            BeleggingsrekeningDataT &aRekening, const HDNProductModuleT &aModule, int k,
                            LeningdeelDataT *aLeningdeel)
{
    FondsArrayFieldT &keuze = aRekening.Fondsenkeuze;
    int gezien = 0;
    for (int i = 0; i < keuze.getCount(); ++i) {
        FondsDataT &entry = keuze.getItems(i);
        if (entry.Verdeling.getValue() < 1 || ++gezien != k)
            continue;
        for (const HDNFondsT &mf : aModule.fondsen)
            if (mf.guid == entry.FondsId.getValue()) {
                HDNFondsInvoerT f;
                f.aFondsCode = mf.hdnFondscode;
                f.aFondsNaam = mf.naam;
                f.aRendement = aRekening.Koerswinst.getValue();
                f.aAandeel = entry.Verdeling.getValue();
                f.aLeningdeel = aLeningdeel;
                WalkFondsVerdeling(anEntiteit, aWandeling, anInvoer, f);
                HDNWandelaarT::Nummer(anEntiteit, k);
                return true;
            }
        return false; // kept, unfilled: the module does not know the fund
    }
    HDNWandelaarT::LaatWeg(anEntiteit);
    return false;
}

void WalkRisicoDekking(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                       const HDNRisicoDekkingWalkInvoerT &aDekking)
{
    if (aDekking.aDekking)
        hdnRbwRisico(anEntiteit, aWandeling, anInvoer, aDekking);
}

void WalkBeleggingDekking(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                          const HDNBeleggingDekkingWalkInvoerT &aDekking)
{
    ZetDekkingMaatschappij(aWandeling);
    if (!aDekking.aDekking)
        return;
    const HDNProductGegevensT &p = aWandeling.Producten();
    std::optional<HDNProductModuleT> module =
        p.beleggingModule ? p.beleggingModule(aDekking.aDekking->Product.getValue()) : std::nullopt;
    HDNBeleggingDekkingWalkT(anEntiteit, aWandeling, anInvoer, aDekking, std::move(module)).Walk();
}
