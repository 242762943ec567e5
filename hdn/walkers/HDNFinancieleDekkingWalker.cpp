#include "hdn/walkers/HDNFinancieleDekkingWalker.h"

#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/definitions/HDNWandelRegels.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "products/constants/Constanten.h"

#include <initializer_list>
#include <optional>

namespace {

// Starting situations ("UitgangsSituatie") with a single deposit, with a
// higher premium of the first years, the single premium and free input.
const std::initializer_list<int> kHDNFdwEenmalig = {1, 3, 5, 8, 10, 11, 14, 21};
const std::initializer_list<int> kHDNFdwHoogLaag = {2, 4, 6, 9, 12, 13, 21, 23};
constexpr int kHDNFdwKoopsom = 14;
constexpr int kHDNFdwVrijeInvoer = 21;
constexpr int kHDNFdwTermijnPremievrij = 6;
constexpr int kHDNFdwBeiden = 2;
constexpr int kHDNFdwApart = 4;

// Lender AA's products that split a policy between the insured: with this
// cover method every agreement and amount goes out per insured.
const std::initializer_list<const char *> kHDNFdwSplitsProducten = {"AAVG", "AAMG", "AASG", "AASZ"};
const char *const kHDNFdwSplitsMethode = "Polissplitsing, Gelijkblijvend, of 110% poliswaarde";
// The free-input life products.
const std::initializer_list<const char *> kHDNFdwVrijeProducten = {"XXXXSP", "XXXXBSP", "XXXXLEV"};
// The HT arrangements whose cover method adds a risk capital.
const std::initializer_list<const char *> kHDNFdwHTArrangementen = {"HTST",   "HTBST", "HTZWBST", "HTZWST",
                                                                     "HTZWPST", "HTOST", "HTPST"};
const std::initializer_list<const char *> kHDNFdwHTMethoden = {"gelijkblijvend risicokapitaal",
                                                                "lineair dalend risicokapitaal"};
// Loan forms of lender AA without funds: interest-only, annuity, linear, life.
const std::initializer_list<int> kHDNFdwAAZonderFondsen = {0, 1, 2, 4};
// The product with one fixed fund, and that fund.
const char *const kHDNFdwVastFondsProduct = "AZPHBS";
const char *const kHDNFdwVastFonds = "AZ007 Allianz Plus Hypotheekrentefaciliteit";
constexpr int kHDNFdwVolledigAandeel = 100;

bool hdnFdwIn(int aWaarde, std::initializer_list<int> someWaarden)
{
    for (int w : someWaarden)
        if (w == aWaarde)
            return true;
    return false;
}
bool hdnFdwIn(const QString &aWaarde, std::initializer_list<const char *> someWaarden)
{
    for (const char *w : someWaarden)
        if (aWaarde == QLatin1String(w))
            return true;
    return false;
}

bool hdnFdwSplitsing(const GemengdeVerzekeringDataT &d)
{
    return hdnFdwIn(d.Product.getValue(), kHDNFdwSplitsProducten) &&
           (d.DekkingsmethodeClient.getValue() == QLatin1String(kHDNFdwSplitsMethode) ||
            d.DekkingsmethodePartner.getValue() == QLatin1String(kHDNFdwSplitsMethode));
}

// One walk of a cover occurrence: the counters of the call.
class HDNFinancieleDekkingWalkT
{
public:
    HDNFinancieleDekkingWalkT(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                              const HDNFinancieleDekkingWalkInvoerT &aDekking,
                              std::optional<HDNProductModuleT> aModule)
        : w(aWandeling), in(anInvoer), d(aDekking), dekking(*aDekking.aDekking), module(std::move(aModule)),
          walk(anEntiteit, aWandeling, anInvoer)
    {
    }

    void Walk()
    {
        HDNDekkingResolveT record;
        record.gemengd = d.aDekking;
        HDNFinancieleDekkingInvoerT &r = record.financieleDekking;
        r.aDekking = d.aDekking;
        r.aGekoppeldBestaand = d.aGekoppeldBestaand;
        r.aLeningdeel = d.aLeningdeel;
        r.aLevenAanvraag = d.aLevenAanvraag;
        r.aBestaandLeningdeel = d.aBestaandLeningdeel;
        HDNDekkingVelden(walk, kHDNFinancieleDekkingResolver, record);
        walk.SubEntiteiten([this](HDNEntiteitT &aSub) { sub(aSub); });
    }

private:
    bool vrijeInvoer() const { return hdnFdwIn(dekking.Product.getValue(), kHDNFdwVrijeProducten); }
    bool voortzetting() const { return dekking.AfkoopwaardeDoorVoortzetting.getValue(); }

    void recurse(HDNEntiteitT &aSub, bool aGekoppeldBestaand)
    {
        HDNFinancieleDekkingWalkInvoerT sub = d;
        sub.aGekoppeldBestaand = aGekoppeldBestaand;
        HDNFinancieleDekkingWalkT(aSub, w, walk.SubInvoer(aSub), sub, module).Walk();
    }
    void recurse(HDNEntiteitT &aSub) { recurse(aSub, d.aGekoppeldBestaand); }

    void sub(HDNEntiteitT &s)
    {
        const QString &naam = s.Naam;
        if (naam == QLatin1String("AanvangsDt")) {
            recurse(s);
        } else if (naam == QLatin1String("AanvangsDtBox1")) {
            if (d.aBestaandeLevenPolis || d.aBestaandeSpaarPolis || vrijeInvoer() || !voortzetting())
                HDNWandelaarT::LaatWeg(s);
            else
                recurse(s);
        } else if (hdnFdwIn(naam, {"StortingDtNieuweDekking", "OorspronkelijkeAanvangsDtLopendeDekking"})) {
            if (voortzetting())
                recurse(s);
            else
                HDNWandelaarT::LaatWeg(s);
        } else if (naam == QLatin1String("PremieDepot")) {
            if (dekking.Premiedepot.getValue()) {
                HDNWandelaarT::Nummer(s, 1);
                recurse(s);
            } else {
                HDNWandelaarT::LaatWeg(s);
            }
        } else if (naam == QLatin1String("PremieAfspraken")) {
            premieAfspraak(s);
        } else if (naam == QLatin1String("FondsVerdeling")) {
            fonds(s);
        } else if (naam == QLatin1String("Verzekerde")) {
            verzekerde(s);
        } else if (naam == QLatin1String("VerzekeringNemer")) {
            verzekeringNemer(s);
        } else if (hdnFdwIn(naam, {"Lijfrente", "Begunstigde"})) {
            HDNWandelaarT::LaatWeg(s);
        } else if (naam == QLatin1String("VerzekerdeBedragen")) {
            verzekerdeBedragen(s);
        } else if (naam == QLatin1String("FiscaalGeruislozeVoortzetting")) {
            if (w.HuidigeMaatschappij && voortzetting()) {
                HDNWandelaarT::Nummer(s, 1);
                recurse(s, false);
            } else {
                HDNWandelaarT::LaatWeg(s);
            }
        } else if (naam == QLatin1String("ProvisieKeuze")) {
            provisieKeuze(s);
        }
    }

    void provisieKeuze(HDNEntiteitT &s)
    {
        const bool aegon = hdnFdwIn(dekking.Product.getValue(), {"AEGVBWHYP", "AEGVBWGHYP"});
        const bool au = HDNDekkingMijCode(w) == QLatin1String("AU") && !d.aBestaandeLevenPolis && !d.aBestaandeSpaarPolis &&
                        !vrijeInvoer();
        if (!aegon && !au) {
            HDNWandelaarT::LaatWeg(s);
            return;
        }
        recurse(s, false);
        HDNWandelaarT::Nummer(s, 1);
    }

    void premieAfspraak(HDNEntiteitT &s)
    {
        const int k = ++premies;
        HDNPremieInlegInvoerT p;
        p.aDekking = d.aDekking;
        const int nodig = HDNPremieAfsprakenNodig(dekking, p);
        if (k == 1)
            walk.Past(s, nodig);
        if (nodig < k) {
            HDNWandelaarT::LaatWeg(s);
            return;
        }
        HDNWandelaarT::Nummer(s, k);
        p.anAfspraak = k - 1;
        p.anAantal = nodig;
        p.aLevenAanvraag = false;
        p.aDekkingNummer = d.aDekkingNummer;
        p.aBancair = false;
        // The agreement is resolved under the cover's own path.
        HDNWandelInvoerT sub = walk.SubInvoer(s);
        sub.aPad = in.aPad;
        WalkPremieInleg(s, w, sub, p, d.aBestaandeLevenPolis, d.aBestaandeSpaarPolis);
    }

    // Without a lender the occurrence stays kept and unfilled.
    void fonds(HDNEntiteitT &s)
    {
        if (!w.HuidigeMaatschappij)
            return; // kept, unfilled
        const QString product = dekking.Product.getValue();
        const QString code = HDNDekkingMijCode(w);
        if (d.aLevenAanvraag) {
            if (!ConstantenT::IsReaalBeleggingsProduct(product)) {
                HDNWandelaarT::LaatWeg(s);
                return;
            }
            fondsKeuze(s, ++fondsen);
            return;
        }
        const LeningdeelDataT *deel = d.aLeningdeel;
        const QString arrangement = deel ? deel->Arrangement.getValue() : QString();
        const bool zonder =
            d.aBestaandLeningdeel ||
            (code == QLatin1String("SN") && !ConstantenT::IsSNSFondsenArrangement(arrangement)) ||
            hdnFdwIn(code, {"AV", "WF", "RG"}) ||
            (code == QLatin1String("AA") && deel && hdnFdwIn(int(deel->Soort.getValue()), kHDNFdwAAZonderFondsen)) ||
            (ConstantenT::IsZLMaatschappij(w.HuidigeMaatschappij->GUID) && !hdnFdwIn(product, {"ZLZWP", "ZLBSP"}));
        if (zonder) {
            HDNWandelaarT::LaatWeg(s);
            return;
        }
        const int k = ++fondsen;
        if (int(dekking.UitgangsSituatie.getValue()) == kHDNFdwVrijeInvoer) {
            HDNWandelaarT::LaatWeg(s);
            return;
        }
        if (product == QLatin1String(kHDNFdwVastFondsProduct)) {
            if (k > 1) {
                HDNWandelaarT::LaatWeg(s);
                return;
            }
            HDNFondsInvoerT f;
            f.aFondsCode = QString::fromLatin1(kHDNFdwVastFonds);
            f.aRendement = d.aLeningdeel ? d.aLeningdeel->Rente.getValue() : 0.0;
            f.aAandeel = kHDNFdwVolledigAandeel;
            f.aLeningdeel = d.aLeningdeel;
            WalkFondsVerdeling(s, w, walk.SubInvoer(s), f);
            HDNWandelaarT::Nummer(s, k);
            return;
        }
        fondsKeuze(s, k);
    }

    void fondsKeuze(HDNEntiteitT &s, int k)
    {
        if (k == 1)
            walk.Past(s, HDNGekozenFondsen(dekking));
        WalkKeuzeFonds(s, w, walk.SubInvoer(s), dekking, module ? &*module : nullptr, k, false, d.aLeningdeel);
    }

    void verzekerde(HDNEntiteitT &s)
    {
        WalkGemengdeVerzekerde(s, w, walk.SubInvoer(s), dekking, ++verzekerden, d.aDekkingNummer);
    }

    void verzekeringNemer(HDNEntiteitT &s)
    {
        WalkGemengdeVerzekeringNemer(s, w, walk.SubInvoer(s), dekking, ++nemers, d.aDekkingNummer);
    }

    void verzekerdeBedragen(HDNEntiteitT &s)
    {
        const int k = ++bedragen;
        int aantal = 2;
        const int v = int(dekking.Verzekerden.getValue());
        bool htAfwijkend = false;
        const QString code = HDNDekkingMijCode(w);
        if (code == QLatin1String("AA") && w.SpaarFonds)
            ++aantal;
        if (code == QLatin1String("HT") && d.aLeningdeel &&
            hdnFdwIn(d.aLeningdeel->Arrangement.getValue(), kHDNFdwHTArrangementen)) {
            if (hdnFdwIn(dekking.DekkingsmethodeClient.getValue(), kHDNFdwHTMethoden))
                ++aantal;
            else
                htAfwijkend = true;
        }
        if (hdnFdwSplitsing(dekking))
            aantal *= 2;
        if (k == 1)
            walk.Past(s, aantal);
        if (aantal < k) {
            HDNWandelaarT::LaatWeg(s);
            return;
        }
        HDNVerzekerdKapitaalInvoerT kap;
        kap.aDekking = d.aDekking;
        kap.aVerzekerden = v;
        kap.aNummer = k;
        kap.aSpaarFondsPercentage = w.SpaarFondsPercentage;
        kap.aLeningdeel = d.aLeningdeel;
        kap.aHTAfwijkend = htAfwijkend;
        kap.aGekoppeldBestaand = d.aGekoppeldBestaand;
        kap.aReferentieNummer = k;
        kap.aBestaandLeningdeel = d.aBestaandLeningdeel;
        WalkVerzekerdKapitaal(s, w, walk.SubInvoer(s), kap);
        HDNWandelaarT::Nummer(s, k);
    }

    HDNWandelingT &w;
    const HDNWandelInvoerT &in;
    HDNFinancieleDekkingWalkInvoerT d;
    GemengdeVerzekeringDataT &dekking;
    std::optional<HDNProductModuleT> module;
    HDNWandelaarT walk;
    int premies = 0;
    int fondsen = 0;
    int verzekerden = 0;
    int nemers = 0;
    int bedragen = 0;
};

} // namespace

bool HDNGesplitstePolis(const GemengdeVerzekeringDataT &aDekking)
{
    return hdnFdwSplitsing(aDekking);
}

namespace {

// An insured person or policyholder is walked under its own name.
HDNWandelInvoerT hdnFdwOnderNaam(const HDNWandelInvoerT &anInvoer, const HDNEntiteitT &anEntiteit)
{
    HDNWandelInvoerT p = anInvoer;
    p.aPad = anEntiteit.Naam;
    return p;
}

} // namespace

void WalkGemengdeVerzekerde(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                            GemengdeVerzekeringDataT &aDekking, int k, int aDekkingNummer)
{
    const int v = int(aDekking.Verzekerden.getValue());
    if (HDNPersonen(v) < k) {
        HDNWandelaarT::LaatWeg(anEntiteit);
        return;
    }
    HDNVerzekerdeInvoerT p;
    p.aVerzekerden = v;
    p.anIndex = HDNPersoonIndex(v, aDekkingNummer, k);
    WalkVerzekerdeDebiteur(anEntiteit, aWandeling, hdnFdwOnderNaam(anInvoer, anEntiteit), aDekking, p);
    HDNWandelaarT::Nummer(anEntiteit, k);
}

void WalkGemengdeVerzekeringNemer(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                                  const HDNWandelInvoerT &anInvoer, GemengdeVerzekeringDataT &aDekking, int k,
                                  int aDekkingNummer)
{
    const HDNNemersT nemers = HDNVerzekeringNemers(aDekking, aWandeling);
    if (nemers.nodig < k) {
        HDNWandelaarT::LaatWeg(anEntiteit);
        return;
    }
    HDNVerzekerdeInvoerT p;
    p.aVerzekerden = nemers.eigenaar;
    p.anIndex = HDNPersoonIndex(int(aDekking.Verzekerden.getValue()), aDekkingNummer, k);
    WalkVerzekeringNemerContractant(anEntiteit, aWandeling, hdnFdwOnderNaam(anInvoer, anEntiteit), aDekking, p);
    HDNWandelaarT::Nummer(anEntiteit, k);
}

QString HDNDekkingMijCode(const HDNWandelingT &aWandeling)
{
    return aWandeling.HuidigeMaatschappij ? aWandeling.HuidigeMaatschappij->MaatspCode : QString();
}

int HDNPersonen(int aVerzekerden)
{
    return aVerzekerden == kHDNFdwBeiden ? 2 : 1;
}

int HDNPersoonIndex(int aVerzekerden, int aDekkingNummer, int k)
{
    if (aVerzekerden == kHDNFdwApart && aDekkingNummer != kHDNLosseDekkingNummer)
        return aDekkingNummer == 1 ? 0 : 1;
    return k - 1;
}

HDNNemersT HDNVerzekeringNemers(const GemengdeVerzekeringDataT &aDekking, const HDNWandelingT &aWandeling)
{
    const int v = int(aDekking.Verzekerden.getValue());
    if (aDekking.Verzekeringnemers.isNull() || aDekking.Verzekeringnemers.getDisplayName().isEmpty())
        return {v, HDNPersonen(v)};
    const int nemers = int(aDekking.Verzekeringnemers.getValue());
    return {nemers, nemers == kHDNFdwBeiden && aWandeling.HuidigeSituatie().heeftPartner() ? 2 : 1};
}

int HDNGekozenFondsen(const GemengdeVerzekeringDataT &aDekking)
{
    int aantal = 0;
    for (int i = 0; i < aDekking.Fondskeuze.getCount(); ++i)
        if (aDekking.Fondskeuze.getItems(i).Verdeling.getValue() >= 1)
            ++aantal;
    return aantal;
}

void WalkKeuzeFonds(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                    GemengdeVerzekeringDataT &aDekking, const HDNProductModuleT *aModule, int k,
                    bool aLevenAanvraag, LeningdeelDataT *aLeningdeel)
{
    FondsArrayFieldT &keuze = aDekking.Fondskeuze;
    int gezien = 0;
    int positie = -1;
    for (int i = 0; i < keuze.getCount(); ++i)
        if (keuze.getItems(i).Verdeling.getValue() >= 1 && ++gezien == k) {
            positie = i;
            break;
        }
    if (positie < 0) {
        HDNWandelaarT::LaatWeg(anEntiteit);
        return;
    }
    if (!aModule || positie >= int(aModule->fondsen.size()))
        return; // kept, unfilled
    const HDNFondsT &mf = aModule->fondsen[std::size_t(positie)];
    const int aandeel = keuze.getItems(positie).Verdeling.getValue();
    if (mf.spaarFonds) {
        aWandeling.SpaarFonds = true;
        aWandeling.SpaarFondsPercentage = aandeel;
    }
    HDNFondsInvoerT f;
    f.aFondsCode = mf.hdnFondscode;
    f.aFondsNaam = mf.naam;
    f.aRendement = aDekking.Rendement.getValue();
    f.aAandeel = aandeel;
    f.aLevenAanvraag = aLevenAanvraag;
    f.aLeningdeel = aLeningdeel;
    WalkFondsVerdeling(anEntiteit, aWandeling, anInvoer, f);
    HDNWandelaarT::Nummer(anEntiteit, k);
}

void ZetDekkingMaatschappij(HDNWandelingT &aWandeling)
{
    const HDNProductGegevensT &p = aWandeling.Producten();
    const QString id = aWandeling.Berekening().ArrangementId.getValue();
    aWandeling.HuidigArrangement = id.isEmpty() || !p.arrangement ? nullptr : p.arrangement(id);
    // Not found: cleared, so that no earlier cover's lender is taken for it.
    aWandeling.HuidigeMaatschappij = aWandeling.HuidigArrangement && p.maatschappij
                                         ? p.maatschappij(aWandeling.HuidigArrangement->LeningMaatschappijID)
                                         : nullptr;
}

int HDNPremieAfsprakenNodig(const GemengdeVerzekeringDataT &aDekking, HDNPremieInlegInvoerT &aPremie,
                            HDNPremieRegelsT aRegels)
{
    const int situatie = int(aDekking.UitgangsSituatie.getValue());
    if (situatie == kHDNFdwVrijeInvoer) {
        aPremie.aReguliere = aDekking.Premie.getValue() > 0.0 ||
                             (aRegels.premievrijIsRegulier &&
                              int(aDekking.Termijn.getValue()) == kHDNFdwTermijnPremievrij);
        aPremie.aEenmalig = aDekking.Aanvangsstorting.getValue() > 0.0;
        aPremie.aHoogLaag = aDekking.PremieHoog.getValue() > 0.0;
    } else {
        aPremie.aReguliere = situatie != kHDNFdwKoopsom;
        aPremie.aEenmalig = hdnFdwIn(situatie, kHDNFdwEenmalig);
        aPremie.aHoogLaag = hdnFdwIn(situatie, kHDNFdwHoogLaag);
    }
    int nodig = aPremie.aReguliere ? 1 : 0;
    if (aPremie.aEenmalig || aPremie.aHoogLaag)
        ++nodig;
    nodig += aDekking.ExtraStortingen.getCount();
    if (aRegels.splitsingVerdubbelt && hdnFdwSplitsing(aDekking))
        nodig *= 2;
    return nodig;
}

void WalkFinancieleDekking(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                           const HDNFinancieleDekkingWalkInvoerT &aDekking)
{
    if (!aDekking.aOnderdeel) {
        aWandeling.SpaarFonds = false;
        aWandeling.SpaarFondsPercentage = 0;
    }
    ZetDekkingMaatschappij(aWandeling);
    if (!aDekking.aDekking)
        return;
    const QString product = aDekking.aDekking->Product.getValue();
    const HDNProductGegevensT &p = aWandeling.Producten();
    std::optional<HDNProductModuleT> module = p.productModule ? p.productModule(product) : std::nullopt;
    if (!module && !aDekking.aBestaandLeningdeel) {
        // Zeros would go out for it; the adviser sees why it is missing.
        HDNWandelaarT::LaatWeg(anEntiteit);
        if (aDekking.aOnderdeel)
            aWandeling.Bevinding(QStringLiteral("\"%1\" van de verzekering met productcode \"%2\" is niet in het "
                                                "bericht opgenomen: het product is onbekend.")
                                     .arg(anEntiteit.Naam, product));
        else
            aWandeling.Bevinding(
                QStringLiteral("De verzekering met productcode \"%1\" is niet in het bericht opgenomen: "
                               "het product is onbekend.")
                    .arg(product));
        return;
    }
    HDNFinancieleDekkingWalkT(anEntiteit, aWandeling, anInvoer, aDekking, std::move(module)).Walk();
}

void WalkFondsVerdeling(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                        const HDNFondsInvoerT &aFonds)
{
    HDNDekkingResolveT record;
    record.fonds = aFonds;
    HDNWandelaarT walk(anEntiteit, aWandeling, anInvoer);
    HDNDekkingVelden(walk, kHDNFondsenResolver, record);
}
