#include "hdn/walkers/HDNLosseDekkingWalkers.h"

#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/definitions/HDNWandelRegels.h"
#include "hdn/walkers/HDNFinancieleDekkingWalker.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelRisicoVerzekering.h"
#include "products/constants/Constanten.h"

#include <initializer_list>
#include <optional>

namespace {

// The free-input life products.
const std::initializer_list<const char *> kHDNLdwVrijeProducten = {"XXXXSP", "XXXXBSP", "XXXXLEV"};
// The products whose continuation is not reported as tax-neutral.
const std::initializer_list<const char *> kHDNLdwGeenVoortzetting = {"OL76", "OLGEM", "DELALDP", "LGRV", "LGLFT"};
// Lenders that take no funds of a separate cover outside a life application.
const std::initializer_list<const char *> kHDNLdwGeenFondsenMij = {"AV", "WF", "SN"};
// The product module's kind of a bank-savings insurance.
constexpr int kHDNLdwBankspaarVorm = 8;
constexpr int kHDNLdwVrijeInvoer = 21;

bool hdnLdwIn(const QString &aWaarde, std::initializer_list<const char *> someWaarden)
{
    for (const char *w : someWaarden)
        if (aWaarde == QLatin1String(w))
            return true;
    return false;
}

// ---- the small walkers of the parts, rows of one walk -------------------------------------

// A part's walk: every field to the resolver of its kind; the sub-entities
// named are walked the same way or dropped, any other stays as loaded.
struct HDNLdwOnderdeelT
{
    const QString &resolver;
    std::initializer_list<const char *> walk;
    std::initializer_list<const char *> weg;
};

const HDNLdwOnderdeelT kHDNLdwPolisLopend{kHDNPolisLopendResolver, {}, {"AanvangPolisLopendDt", "LaatstePremieBetalingDt"}};
const HDNLdwOnderdeelT kHDNLdwPolisLopendRisico{
    kHDNPolisLopendVariantResolver, {"AanvangPolisLopendDt"}, {"LaatstePremieBetalingDt"}};
const HDNLdwOnderdeelT kHDNLdwVerpanding{kHDNVerpandingResolver, {}, {}};
const HDNLdwOnderdeelT kHDNLdwVerpandingRisico{kHDNVerpandingVariantResolver, {}, {}};
const HDNLdwOnderdeelT kHDNLdwProvisieKeuze{kHDNProvisieKeuzeResolver, {}, {}};

void hdnLdwOnderdeel(HDNEntiteitT &anEntiteit, HDNWandelingT &w, const HDNWandelInvoerT &anInvoer,
                     const HDNLdwOnderdeelT &aRij, const HDNDekkingResolveT &aRecord)
{
    HDNWandelaarT walk(anEntiteit, w, anInvoer);
    HDNDekkingVelden(walk, aRij.resolver, aRecord);
    walk.SubEntiteiten([&](HDNEntiteitT &s) {
        if (hdnLdwIn(s.Naam, aRij.walk))
            hdnLdwOnderdeel(s, w, walk.SubInvoer(s), aRij, aRecord);
        else if (hdnLdwIn(s.Naam, aRij.weg))
            HDNWandelaarT::LaatWeg(s);
    });
}

HDNDekkingResolveT hdnLdwRecord(GemengdeVerzekeringDataT *aGemengd, RisicoVerzekeringDataT *aRisico, int aNummer,
                                bool aAanvraag)
{
    HDNDekkingResolveT r;
    r.gemengd = aGemengd;
    r.risico = aRisico;
    r.onderdeel.aPolisNummer = aNummer;
    r.onderdeel.aAanvraag = aAanvraag;
    return r;
}

void hdnLdwGeenPolis(HDNEntiteitT &anEntiteit, HDNWandelingT &w)
{
    w.Bevinding(QStringLiteral("\"%1\" kan niet worden gevuld: het bericht noemt geen verzekering.")
                    .arg(anEntiteit.Naam));
}

// ---- the separate mixed or savings cover ---------------------------------------------------

class HDNLosseFinancieleDekkingWalkT
{
public:
    HDNLosseFinancieleDekkingWalkT(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                                   const HDNWandelInvoerT &anInvoer, const std::optional<HDNProductModuleT> &aModule)
        : w(aWandeling), in(anInvoer), dekking(*anInvoer.aGemengdePolis), module(aModule),
          leven(anInvoer.opties.aLevenAanvraag),
          bestaand(anInvoer.aBestaandeLevenPolis || anInvoer.aBestaandeSpaarPolis),
          walk(anEntiteit, aWandeling, anInvoer)
    {
    }

    void Walk()
    {
        HDNDekkingResolveT record;
        record.gemengd = &dekking;
        HDNFinancieleDekkingInvoerT &r = record.financieleDekking;
        r.aDekking = &dekking;
        r.aPolisIndex = in.aPolisIndex;
        r.aBestaandeLevenPolis = in.aBestaandeLevenPolis;
        r.aBestaandeSpaarPolis = in.aBestaandeSpaarPolis;
        HDNDekkingVelden(walk, kHDNFinancieleDekkingResolver, record);
        walk.SubEntiteiten([this](HDNEntiteitT &s) { sub(s); });
    }

private:
    using RegelT = void (HDNLosseFinancieleDekkingWalkT::*)(HDNEntiteitT &);
    struct RijT
    {
        std::initializer_list<const char *> namen;
        RegelT regel;
    };

    void sub(HDNEntiteitT &s)
    {
        static const RijT kRijen[] = {
            {{"AanvangsDt"}, &HDNLosseFinancieleDekkingWalkT::recurse},
            {{"AanvangsDtBox1"}, &HDNLosseFinancieleDekkingWalkT::aanvangBox1},
            {{"StortingDtNieuweDekking", "Lijfrente", "Begunstigde"}, &HDNLosseFinancieleDekkingWalkT::weg},
            {{"PremieDepot"}, &HDNLosseFinancieleDekkingWalkT::premieDepot},
            {{"PremieAfspraken"}, &HDNLosseFinancieleDekkingWalkT::premieAfspraak},
            {{"FondsVerdeling"}, &HDNLosseFinancieleDekkingWalkT::fonds},
            {{"Verzekerde"}, &HDNLosseFinancieleDekkingWalkT::verzekerde},
            {{"VerzekeringNemer"}, &HDNLosseFinancieleDekkingWalkT::verzekeringNemer},
            {{"VerzekerdeBedragen"}, &HDNLosseFinancieleDekkingWalkT::verzekerdeBedragen},
            {{"PolisLopend"}, &HDNLosseFinancieleDekkingWalkT::polisLopend},
            {{"Verpanding"}, &HDNLosseFinancieleDekkingWalkT::verpanding},
            {{"FiscaalGeruislozeVoortzetting"}, &HDNLosseFinancieleDekkingWalkT::voortzetting},
            {{"ProvisieKeuze"}, &HDNLosseFinancieleDekkingWalkT::provisieKeuze},
        };
        for (const RijT &rij : kRijen)
            if (hdnLdwIn(s.Naam, rij.namen)) {
                (this->*rij.regel)(s);
                return;
            }
    }

    bool doorVoortzetting() const { return dekking.AfkoopwaardeDoorVoortzetting.getValue(); }

    void weg(HDNEntiteitT &s) { HDNWandelaarT::LaatWeg(s); }
    void recurse(HDNEntiteitT &s) { HDNLosseFinancieleDekkingWalkT(s, w, walk.SubInvoer(s), module).Walk(); }

    void aanvangBox1(HDNEntiteitT &s)
    {
        if (bestaand || hdnLdwIn(dekking.Product.getValue(), kHDNLdwVrijeProducten) || !doorVoortzetting())
            HDNWandelaarT::LaatWeg(s);
        else
            recurse(s);
    }

    // The premium deposit and the continuation are parts of this cover,
    // walked as a loan part's cover is.
    void alsFinancieleDekking(HDNEntiteitT &s)
    {
        HDNFinancieleDekkingWalkInvoerT d;
        d.aDekking = &dekking;
        d.aLevenAanvraag = leven;
        d.aBestaandeLevenPolis = in.aBestaandeLevenPolis;
        d.aBestaandeSpaarPolis = in.aBestaandeSpaarPolis;
        d.aDekkingNummer = 1;
        d.aOnderdeel = true;
        WalkFinancieleDekking(s, w, walk.SubInvoer(s), d);
    }

    void premieDepot(HDNEntiteitT &s)
    {
        if (!dekking.Premiedepot.getValue()) {
            HDNWandelaarT::LaatWeg(s);
            return;
        }
        HDNWandelaarT::Nummer(s, 1);
        alsFinancieleDekking(s);
    }

    void voortzetting(HDNEntiteitT &s)
    {
        if (!w.HuidigeMaatschappij || hdnLdwIn(dekking.Product.getValue(), kHDNLdwGeenVoortzetting) ||
            !doorVoortzetting()) {
            HDNWandelaarT::LaatWeg(s);
            return;
        }
        HDNWandelaarT::Nummer(s, 1);
        alsFinancieleDekking(s);
    }

    void premieAfspraak(HDNEntiteitT &s)
    {
        const int k = ++premies;
        HDNPremieInlegInvoerT p;
        p.aDekking = &dekking;
        const int nodig = HDNPremieAfsprakenNodig(dekking, p, kHDNPremieLosseDekking);
        if (k == 1)
            walk.Past(s, nodig);
        if (nodig < k) {
            HDNWandelaarT::LaatWeg(s);
            return;
        }
        HDNWandelaarT::Nummer(s, k);
        p.anAfspraak = k - 1;
        p.anAantal = nodig;
        p.aLevenAanvraag = leven;
        p.aDekkingNummer = 1;
        // The agreement is resolved under the cover's own path.
        HDNWandelInvoerT sub = walk.SubInvoer(s);
        sub.aPad = in.aPad;
        WalkPremieInleg(s, w, sub, p, in.aBestaandeLevenPolis, in.aBestaandeSpaarPolis);
    }

    void fonds(HDNEntiteitT &s)
    {
        const QString product = dekking.Product.getValue();
        const bool zonder = !w.HuidigeMaatschappij ||
                            (leven ? !ConstantenT::IsReaalBeleggingsProduct(product) &&
                                         !ConstantenT::IsAEGVBWProduct(product)
                                   : hdnLdwIn(HDNDekkingMijCode(w), kHDNLdwGeenFondsenMij));
        if (zonder) {
            HDNWandelaarT::LaatWeg(s);
            return;
        }
        const int k = ++fondsen;
        if (int(dekking.UitgangsSituatie.getValue()) == kHDNLdwVrijeInvoer) {
            HDNWandelaarT::LaatWeg(s);
            return;
        }
        if (k == 1)
            walk.Past(s, HDNGekozenFondsen(dekking));
        WalkKeuzeFonds(s, w, walk.SubInvoer(s), dekking, module ? &*module : nullptr, k, leven, nullptr);
    }

    HDNWandelInvoerT onderNaam(const HDNEntiteitT &s) const
    {
        HDNWandelInvoerT p = walk.SubInvoer(s);
        p.aPad = s.Naam;
        return p;
    }

    void verzekerde(HDNEntiteitT &s)
    {
        WalkGemengdeVerzekerde(s, w, walk.SubInvoer(s), dekking, ++verzekerden, kHDNLosseDekkingNummer);
    }
    void verzekeringNemer(HDNEntiteitT &s)
    {
        WalkGemengdeVerzekeringNemer(s, w, walk.SubInvoer(s), dekking, ++nemers, kHDNLosseDekkingNummer);
    }

    // An existing savings policy that is bank savings, or a new insurance of
    // the bank-savings kind, has one insured amount; others two.
    int bedragenAantal() const
    {
        if (in.aBestaandeSpaarPolis)
            return dekking.IsBankspaar.getValue() ? 1 : 2;
        if (in.aBestaandeLevenPolis || !module)
            return 2;
        return module->verzekeringsVorm == kHDNLdwBankspaarVorm ? 1 : 2;
    }

    void verzekerdeBedragen(HDNEntiteitT &s)
    {
        int aantal = bedragenAantal();
        const int k = ++bedragen;
        if (HDNDekkingMijCode(w) == QLatin1String("AA") && w.SpaarFonds)
            ++aantal;
        if (HDNGesplitstePolis(dekking))
            aantal *= 2;
        if (k == 1)
            walk.Past(s, aantal);
        if (aantal < k) {
            HDNWandelaarT::LaatWeg(s);
            return;
        }
        HDNVerzekerdKapitaalInvoerT kap;
        kap.aDekking = &dekking;
        kap.aVerzekerden = int(dekking.Verzekerden.getValue());
        kap.aNummer = k;
        kap.aSpaarFondsPercentage = w.SpaarFondsPercentage;
        kap.aNieuweLosseDekking = !bestaand;
        kap.aReferentieNummer = k;
        WalkVerzekerdKapitaal(s, w, walk.SubInvoer(s), kap);
        HDNWandelaarT::Nummer(s, k);
    }

    void polisLopend(HDNEntiteitT &s)
    {
        const int k = ++lopend;
        if (HDNLopendePolisNodig(s, k, dekking.HDNLXLopendePolisJN.getValue(), dekking.HDNLXPolisnummer2.getValue()))
            WalkPolisLopend(s, w, walk.SubInvoer(s), k, dekking);
    }

    void verpanding(HDNEntiteitT &s)
    {
        HDNWandelaarT::Nummer(s, 1);
        WalkVerpanding(s, w, walk.SubInvoer(s), dekking, leven);
    }

    void provisieKeuze(HDNEntiteitT &s)
    {
        if (!ConstantenT::IsAegonProduct(dekking.Product.getValue())) {
            HDNWandelaarT::LaatWeg(s);
            return;
        }
        HDNWandelaarT::Nummer(s, 1);
        WalkProvisieKeuze(s, w, onderNaam(s), dekking);
    }

    HDNWandelingT &w;
    const HDNWandelInvoerT &in;
    GemengdeVerzekeringDataT &dekking;
    const std::optional<HDNProductModuleT> &module;
    const bool leven;
    const bool bestaand;
    HDNWandelaarT walk;
    int premies = 0;
    int fondsen = 0;
    int verzekerden = 0;
    int nemers = 0;
    int bedragen = 0;
    int lopend = 0;
};

} // namespace

void WalkLosseFinancieleDekking(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer)
{
    if (!anInvoer.aGemengdePolis)
        return hdnLdwGeenPolis(anEntiteit, aWandeling);
    aWandeling.SpaarFonds = false;
    aWandeling.SpaarFondsPercentage = 0;
    std::optional<HDNProductModuleT> module;
    if (!anInvoer.aBestaandeLevenPolis && !anInvoer.aBestaandeSpaarPolis) {
        const QString product = anInvoer.aGemengdePolis->Product.getValue();
        const HDNProductGegevensT &p = aWandeling.Producten();
        module = p.productModule ? p.productModule(product) : std::nullopt;
        ZetDekkingMaatschappij(aWandeling);
        if (!module) {
            // Zeros would go out for it; the adviser sees why it is missing.
            HDNWandelaarT::LaatWeg(anEntiteit);
            aWandeling.Bevinding(QStringLiteral("De verzekering met productcode \"%1\" is niet in het bericht "
                                                "opgenomen: het product is onbekend.")
                                     .arg(product));
            return;
        }
    }
    HDNLosseFinancieleDekkingWalkT(anEntiteit, aWandeling, anInvoer, module).Walk();
}

void WalkLosseRisicoDekking(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer)
{
    if (!anInvoer.aRisicoPolis)
        return hdnLdwGeenPolis(anEntiteit, aWandeling);
    HDNRisicoDekkingWalkInvoerT d;
    d.aDekking = anInvoer.aRisicoPolis;
    d.aLevenAanvraag = anInvoer.opties.aLevenAanvraag;
    d.aRisicoAanvraag = anInvoer.opties.aRisicoAanvraag;
    d.aConstructieRisico = anInvoer.aConstructieRisico;
    d.aLosseDekking = true;
    d.aPolisIndex = anInvoer.aPolisIndex;
    d.aBestaandeRisicoPolis = anInvoer.aBestaandeRisicoPolis;
    WalkRisicoDekking(anEntiteit, aWandeling, anInvoer, d);
}

bool HDNLopendePolisNodig(HDNEntiteitT &anEntiteit, int k, bool aLopendePolis, const QString &aPolisnummer2)
{
    const int nodig = !aLopendePolis ? 0 : aPolisnummer2.isEmpty() ? 1 : 2;
    if (nodig < k) {
        HDNWandelaarT::LaatWeg(anEntiteit);
        return false;
    }
    HDNWandelaarT::Nummer(anEntiteit, k);
    return true;
}

void WalkPolisLopend(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                     int aNummer, GemengdeVerzekeringDataT &aDekking)
{
    hdnLdwOnderdeel(anEntiteit, aWandeling, anInvoer, kHDNLdwPolisLopend,
                    hdnLdwRecord(&aDekking, nullptr, aNummer, false));
}

void WalkPolisLopendRisico(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                           int aNummer, RisicoVerzekeringDataT &aDekking)
{
    hdnLdwOnderdeel(anEntiteit, aWandeling, anInvoer, kHDNLdwPolisLopendRisico,
                    hdnLdwRecord(nullptr, &aDekking, aNummer, false));
}

void WalkVerpanding(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                    GemengdeVerzekeringDataT &aDekking, bool aLevenAanvraag)
{
    hdnLdwOnderdeel(anEntiteit, aWandeling, anInvoer, kHDNLdwVerpanding,
                    hdnLdwRecord(&aDekking, nullptr, 1, aLevenAanvraag));
}

void WalkVerpandingRisico(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                          RisicoVerzekeringDataT &aDekking, bool aRisicoAanvraag)
{
    hdnLdwOnderdeel(anEntiteit, aWandeling, anInvoer, kHDNLdwVerpandingRisico,
                    hdnLdwRecord(nullptr, &aDekking, 1, aRisicoAanvraag));
}

void WalkProvisieKeuze(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                       GemengdeVerzekeringDataT &aDekking)
{
    hdnLdwOnderdeel(anEntiteit, aWandeling, anInvoer, kHDNLdwProvisieKeuze,
                    hdnLdwRecord(&aDekking, nullptr, 1, false));
}
