#include "hdn/walkers/HDNLeningDeelWalker.h"

#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/definitions/HDNWandelRegels.h"
#include "hdn/walkers/HDNBancaireDekkingWalkers.h"
#include "hdn/walkers/HDNFinancieleDekkingWalker.h"
#include "hdn/walkers/HDNHypotheekOpties.h"
#include "hdn/walkers/HDNLeningDeelContext.h"
#include "hdn/walkers/HDNLeningWalker.h"
#include "hdn/walkers/HDNNaamRegels.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVermogen.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

namespace {

// The ING savings product that covers a part with every policy in turn, and
// the Aegon bank-savings product that does so among the bank covers.
const char *const kHDNLdwkINGSpaar = "INGSEWV2X2";
const char *const kHDNLdwkAegonBankspaar = "AEGBSX2";
// The investment accounts a lender with bank covers takes as a financial
// cover rather than a bank cover.
const std::initializer_list<const char *> kHDNLdwkOBVRekeningen = {"OBVBEL", "OBVBBEL", "OBVCMPBEL"};
const char *const kHDNLdwkBLMij = "BL";
// An existing policy or account is linked to existing loan part N by
// "Ongewijzigd voortzetten, koppelen aan bestaand leningdeel N": 21 + N.
constexpr int kHDNLdwkKoppelingBasis = 21;

// Which name a carried-over part's covers went out under.
enum class HDNLdwkBestaandT { Geen, Financieel, Bancair };

// One walk of a loan part or of one of its walked sub-entities, with the
// counters of that walk.
class HDNLeningDeelWalkT
{
public:
    HDNLeningDeelWalkT(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                       const HDNLeningDeelInvoerT &aDeel)
        : w(aWandeling), b(aWandeling.Berekening()), in(anInvoer), d(aDeel), deel(aDeel.aLeningdeel),
          walk(anEntiteit, aWandeling, anInvoer)
    {
    }

    void Walk()
    {
        HDNResolveExtraT extra;
        extra.leningDeel = &d;
        walk.Velden(kHDNLeningDeelResolver, extra);
        walk.SubEntiteiten([this](HDNEntiteitT &s) { sub(s); });
    }

private:
    void sub(HDNEntiteitT &s)
    {
        static const HDNSubRegelT<HDNLeningDeelWalkT> kRegels[] = {
            {{"RenteAftrekEindDt", "ExtraAflossing", "KredietAfspraak", "AORente"}, &HDNLeningDeelWalkT::weg},
            {{"KortingsRegeling"}, &HDNLeningDeelWalkT::kortingsRegeling},
            {{"FinancieleDekking"}, &HDNLeningDeelWalkT::financieleDekking},
            {{"BancaireDekking"}, &HDNLeningDeelWalkT::bancaireDekking},
            {{"HypotheekOpties"}, &HDNLeningDeelWalkT::hypotheekOptie},
            {{"ProvisieKeuze"}, &HDNLeningDeelWalkT::provisieKeuze},
            {{"ProvisieKeuzeSpec"}, &HDNLeningDeelWalkT::provisieKeuzeSpec},
        };
        HDNPasSubRegelToe<HDNLeningDeelWalkT>(*this, kRegels, s);
    }

    QString arrangementId() const { return b.ArrangementId.getValue(); }
    bool levenAanvraag() const { return in.opties.aLevenAanvraag; }

    void weg(HDNEntiteitT &s) { HDNWandelaarT::LaatWeg(s); }
    // Kept, walked by this walker with the inputs of now, numbered k.
    void walkNummer(HDNEntiteitT &s, int k)
    {
        s.Opnemen = true;
        HDNWandelInvoerT sub = walk.SubInvoer(s);
        sub.aVolgnummer = in.aVolgnummer;
        HDNLeningDeelWalkT(s, w, sub, d).Walk();
        HDNWandelaarT::Nummer(s, k);
    }
    // The inputs of a cover: this occurrence as parent, the cover's own name
    // as path.
    HDNWandelInvoerT dekkingInvoer(const HDNEntiteitT &s, int aNummer) const
    {
        HDNWandelInvoerT p = walk.SubInvoer(s);
        p.aPad = s.Naam;
        p.aVolgnummer = aNummer;
        return p;
    }

    // ---- discount, options, commission -------------------------------------------------

    void kortingsRegeling(HDNEntiteitT &s)
    {
        if (!HDNIsEenVan(arrangementId(), {"IN", "INW"})) {
            weg(s);
            return;
        }
        double bonus = 0;
        if (d.aBestaandDeel) {
            const int n = d.aBestaandDeelNr;
            if (n < 1 || n > 4)
                return;
            bonus = w.HuidigeSituatie().getHuidigeWoonsituatie().Koop.deel(n).INGloyaliteits->getValue();
        } else if (deel) {
            bonus = deel->INGloyaliteitsbonus.getValue();
        }
        if (bonus > 0)
            walkNummer(s, 1);
        else
            weg(s);
    }

    void hypotheekOptie(HDNEntiteitT &s)
    {
        ++opties;
        HDNOptieBronT bron{b, w, deel, std::nullopt};
        if (deel) {
            const HDNProductGegevensT &p = w.Producten();
            const std::shared_ptr<HypotheekBlackboxT> product =
                p.leningProduct ? p.leningProduct(deel->Arrangement.getValue()) : nullptr;
            bron.rvp = HDNRentevastPeriode(product.get(), deel->RentevastPeriode.getValue());
        }
        WalkHypotheekOptie(s, w, walk.SubInvoer(s), HDNLeningDeelOpties(), bron, opties);
    }

    void provisieKeuze(HDNEntiteitT &s)
    {
        if (HDNProvisieKeuzeNodig(arrangementId(), deel))
            walkNummer(s, 1);
        else
            weg(s);
    }

    void provisieKeuzeSpec(HDNEntiteitT &s)
    {
        if (HDNHeeftProvisieSpecs(arrangementId()) && deel && deel->ProvisiekeuzeAfwijkendJN.getValue())
            ++specs;
        const std::optional<HDNProvisieSpecT> spec = specs > 0 ? HDNProvisieSpec(arrangementId(), deel, specs)
                                                               : std::nullopt;
        if (!spec) {
            weg(s);
            return;
        }
        // The chosen code stays for the rest of this walk.
        d.aProvisieSpecCode = spec->code;
        d.aProvisieSpecPct = spec->percentage;
        walkNummer(s, specs);
    }

    // ---- covers of a carried-over part ----------------------------------------------------

    // The k-th occurrence of a name takes the k-th existing policy or account
    // linked to the part (one per occurrence, each numbered); a part whose
    // covers went out under one name drops the other.
    void bestaandeDekking(HDNEntiteitT &s, HDNLdwkBestaandT aNaam)
    {
        weg(s);
        const int n = d.aBestaandDeelNr;
        if (n < 1 || n > 4)
            return;
        HDNLdwkBestaandT &gevonden = bestaandGevonden[std::size_t(n - 1)];
        if (gevonden != HDNLdwkBestaandT::Geen && gevonden != aNaam)
            return;
        const int k = aNaam == HDNLdwkBestaandT::Financieel ? ++bestaandeFinancieel : ++bestaandeBancair;
        HuidigeSituatieFieldT &huidig = w.HuidigeSituatie();
        const HSKoopFieldT &koop =
            (d.aBestaandVanClient ? huidig.getHuidigeWoonsituatieClient() : huidig.getHuidigeWoonsituatiePartner())
                .getHuidigeWoonsituatie()
                .Koop;
        const int soort = int(koop.deel(n).SoortHypotheek->getValue());
        AnalyseBestaandeVoorzieningenDataT &bestaand =
            huidig.getBestaandeVoorzieningenGegevens().getAnalyseBestaandeVoorzieningen();
        const int koppeling = kHDNLdwkKoppelingBasis + n;

        const auto polissen = [koppeling](GemengdeVerzekeringArrayFieldT &aLijst, int anAantal, bool alleenBankspaar) {
            std::vector<GemengdeVerzekeringDataT *> l;
            for (int i = 0; i < std::min(anAantal, aLijst.getCount()); ++i) {
                GemengdeVerzekeringDataT &p = aLijst.getItems(i);
                if (int(p.BestaandePolisVerwerking.getValue()) == koppeling &&
                    (!alleenBankspaar || p.IsBankspaar.getValue()))
                    l.push_back(&p);
            }
            return l;
        };

        if (aNaam == HDNLdwkBestaandT::Financieel) {
            std::vector<GemengdeVerzekeringDataT *> kandidaten;
            if (soort == shSpaarHypotheek)
                kandidaten = polissen(bestaand.BestaandeSpaarPolissen, bestaand.AantalBestaandeSpaarPolissen.getValue(),
                                      false);
            else if (soort == shLevenHypotheek || soort == shUnitLinked)
                kandidaten = polissen(bestaand.BestaandeLevenPolissen, bestaand.AantalBestaandeLevenPolissen.getValue(),
                                      false);
            if (k > int(kandidaten.size()))
                return;
            HDNFinancieleDekkingWalkInvoerT f;
            f.aDekking = kandidaten[std::size_t(k - 1)];
            f.aGekoppeldBestaand = true;
            f.aLevenAanvraag = levenAanvraag();
            f.aDekkingNummer = 0;
            f.aBestaandLeningdeel = true;
            s.Opnemen = true;
            WalkFinancieleDekking(s, w, dekkingInvoer(s, k), f);
        } else if (soort == shBankspaar) {
            const std::vector<GemengdeVerzekeringDataT *> kandidaten =
                polissen(bestaand.BestaandeSpaarPolissen, bestaand.AantalBestaandeSpaarPolissen.getValue(), true);
            if (k > int(kandidaten.size()))
                return;
            HDNBancaireDekkingWalkInvoerT f;
            f.aDekking = kandidaten[std::size_t(k - 1)];
            f.aGekoppeldBestaand = true;
            f.aLevenAanvraag = levenAanvraag();
            f.aDekkingNummer = 0;
            f.aBestaandLeningdeel = true;
            f.aBestaandBankspaar = true;
            s.Opnemen = true;
            WalkBancaireDekking(s, w, dekkingInvoer(s, k), f);
        } else if (soort == shEffectenHypotheek || soort == shBEWhypotheek) {
            std::vector<BeleggingsrekeningDataT *> kandidaten;
            BeleggingsrekeningArrayFieldT &lijst = bestaand.BestaandeBeleggingsRekeningen;
            for (int i = 0; i < std::min(int(bestaand.AantalBestaandeBeleggingsRekeningen.getValue()), lijst.getCount());
                 ++i)
                if (int(lijst.getItems(i).BestaandeRekeningVerwerking.getValue()) == koppeling)
                    kandidaten.push_back(&lijst.getItems(i));
            if (k > int(kandidaten.size()))
                return;
            HDNBeleggingDekkingWalkInvoerT f;
            f.aDekking = kandidaten[std::size_t(k - 1)];
            f.aGekoppeldBestaand = true;
            f.aBestaandLeningdeel = true;
            s.Opnemen = true;
            WalkBancaireDekkingBeleggen(s, w, dekkingInvoer(s, k), f);
        } else {
            return;
        }
        if (!s.Opnemen)
            return;
        gevonden = aNaam;
        HDNWandelaarT::Nummer(s, k);
    }

    // ---- covers of a new part ---------------------------------------------------------------

    // The part's first policy; none for an empty list (no product, not bank
    // savings).
    GemengdeVerzekeringDataT *eerstePolis() const
    {
        return deel && deel->GemengdeVerzekeringen.getCount() > 0 ? &deel->GemengdeVerzekeringen.getItems(0)
                                                                   : nullptr;
    }
    static bool heeftProduct(const GemengdeVerzekeringDataT *p) { return p && !p->Product.getValue().isEmpty(); }
    QString eersteProduct() const
    {
        const GemengdeVerzekeringDataT *p = eerstePolis();
        return p ? p->Product.getValue() : QString();
    }
    // Every policy of the part with a product.
    int polissenMetProduct() const
    {
        int n = 0;
        for (int i = 0; i < deel->GemengdeVerzekeringen.getCount(); ++i)
            n += heeftProduct(&deel->GemengdeVerzekeringen.getItems(i)) ? 1 : 0;
        return n;
    }
    RisicoVerzekeringDataT &risico() const { return deel->RisicoVerzekering.getRisicoVerzekering(); }
    BeleggingsrekeningDataT &rekening() const { return deel->BelegingsRekening.getBeleggingsrekening(); }

    // The ING savings product or the Aegon bank-savings product as first
    // policy: every policy with a product is a cover of its own.
    int elkePolis(bool &aVlag)
    {
        aVlag = true;
        return polissenMetProduct();
    }

    void financieleDekking(HDNEntiteitT &s)
    {
        if (d.aBestaandDeel) {
            bestaandeDekking(s, HDNLdwkBestaandT::Financieel);
            return;
        }
        const int nummer = ++dekkingen;
        if (!deel) {
            weg(s);
            return;
        }
        // The lender of the calculation's arrangement.
        const HDNProductGegevensT &p = w.Producten();
        const ArrangementBlackboxP arrangement = p.arrangement ? p.arrangement(arrangementId()) : nullptr;
        const BlackboxMaatschappijP mij =
            arrangement && p.maatschappij ? p.maatschappij(arrangement->LeningMaatschappijID) : nullptr;
        const bool bankMij = mij && mij->BancaireDekkingJN;
        blMij = mij && mij->MaatspCode == QLatin1String(kHDNLdwkBLMij);

        GemengdeVerzekeringDataT *p0 = eerstePolis();
        int ingAantal = 0;
        bool heeftPolis = heeftProduct(p0);
        if (eersteProduct() == QLatin1String(kHDNLdwkINGSpaar) && !bankMij)
            ingAantal = elkePolis(ingSpaar);
        else if (p0 && p0->IsBankspaar.getValue())
            heeftPolis = heeftPolis && !bankMij;
        const bool heeftRisico = !risico().Product.getValue().isEmpty();
        const QString rekeningProduct = rekening().Product.getValue();
        const bool heeftRekening =
            bankMij ? (blMij && !rekeningProduct.isEmpty()) || HDNIsEenVan(rekeningProduct, kHDNLdwkOBVRekeningen)
                    : !rekeningProduct.isEmpty();
        const int beschikbaar = ingAantal + (heeftPolis && !ingSpaar && !aegonBankspaar ? 1 : 0) +
                                (heeftRisico ? 1 : 0) + (heeftRekening ? 1 : 0);
        if (beschikbaar < nummer) {
            weg(s);
            return;
        }
        s.Opnemen = true;
        const HDNWandelInvoerT dekkingIn = dekkingInvoer(s, nummer);
        if (ingSpaar && heeftPolis && nummer <= ingAantal) {
            WalkFinancieleDekking(s, w, dekkingIn, polisInvoer(deel->GemengdeVerzekeringen.getItems(nummer - 1), nummer));
        } else if (heeftPolis && !polisKlaar && !ingSpaar && !aegonBankspaar) {
            WalkFinancieleDekking(s, w, dekkingIn, polisInvoer(*p0, nummer));
            polisKlaar = true;
        } else if (heeftRisico && !risicoKlaar) {
            HDNRisicoDekkingWalkInvoerT r;
            r.aDekking = &risico();
            r.aGekoppeldBestaand = risico().GekoppeldeBestaandeVerzekering.getValue();
            r.aLeningdeel = deel;
            r.aLevenAanvraag = levenAanvraag();
            WalkRisicoDekking(s, w, dekkingIn, r);
            risicoKlaar = true;
        } else if (heeftRekening && !rekeningKlaar) {
            WalkBeleggingDekking(s, w, dekkingIn, rekeningInvoer());
            rekeningKlaar = true;
        } else {
            return;
        }
        HDNWandelaarT::Nummer(s, nummer);
    }

    void bancaireDekking(HDNEntiteitT &s)
    {
        if (d.aBestaandDeel) {
            bestaandeDekking(s, HDNLdwkBestaandT::Bancair);
            return;
        }
        const int nummer = ++bancair;
        if (!w.HuidigeMaatschappij)
            return;
        if (!w.HuidigeMaatschappij->BancaireDekkingJN || !deel) {
            weg(s);
            return;
        }
        GemengdeVerzekeringDataT *p0 = eerstePolis();
        int spaarAantal = 0;
        const QString product = eersteProduct();
        bool heeftPolis = heeftProduct(p0);
        if (product == QLatin1String(kHDNLdwkINGSpaar)) {
            spaarAantal = elkePolis(ingSpaar);
            heeftPolis = spaarAantal > 0;
        } else if (product == QLatin1String(kHDNLdwkAegonBankspaar)) {
            spaarAantal = elkePolis(aegonBankspaar);
        } else if (!p0 || !p0->IsBankspaar.getValue()) {
            heeftPolis = false;
        }
        const QString rekeningProduct = rekening().Product.getValue();
        const bool heeftRekening =
            !blMij && !HDNIsEenVan(rekeningProduct, kHDNLdwkOBVRekeningen) && !rekeningProduct.isEmpty();
        const int beschikbaar =
            spaarAantal + (heeftPolis && !ingSpaar && !aegonBankspaar ? 1 : 0) + (heeftRekening ? 1 : 0);
        if (beschikbaar < nummer) {
            weg(s);
            return;
        }
        s.Opnemen = true;
        const HDNWandelInvoerT dekkingIn = dekkingInvoer(s, nummer);
        if ((ingSpaar || aegonBankspaar) && heeftPolis && nummer <= spaarAantal) {
            walkBankspaar(s, dekkingIn, deel->GemengdeVerzekeringen.getItems(nummer - 1), nummer);
        } else if (heeftPolis && !polisKlaar && !ingSpaar && !aegonBankspaar) {
            walkBankspaar(s, dekkingIn, *p0, nummer);
            polisKlaar = true;
        } else if (heeftRekening && !rekeningKlaar) {
            WalkBancaireDekkingBeleggen(s, w, dekkingIn, rekeningInvoer());
            rekeningKlaar = true;
        } else {
            return;
        }
        HDNWandelaarT::Nummer(s, nummer);
    }

    // What the cover walkers are given for a policy and for the account of
    // this new part.
    HDNFinancieleDekkingWalkInvoerT polisInvoer(GemengdeVerzekeringDataT &aPolis, int aNummer) const
    {
        HDNFinancieleDekkingWalkInvoerT f;
        f.aDekking = &aPolis;
        f.aGekoppeldBestaand = aPolis.GekoppeldeBestaandeVerzekering.getValue();
        f.aLeningdeel = deel;
        f.aLevenAanvraag = levenAanvraag();
        f.aDekkingNummer = aNummer;
        return f;
    }
    HDNBeleggingDekkingWalkInvoerT rekeningInvoer() const
    {
        HDNBeleggingDekkingWalkInvoerT r;
        r.aDekking = &rekening();
        r.aGekoppeldBestaand = rekening().GekoppeldeBestaandeRekening.getValue();
        r.aLeningdeel = deel;
        return r;
    }
    void walkBankspaar(HDNEntiteitT &s, const HDNWandelInvoerT &aDekkingIn, GemengdeVerzekeringDataT &aPolis,
                       int aNummer)
    {
        HDNBancaireDekkingWalkInvoerT f;
        static_cast<HDNFinancieleDekkingWalkInvoerT &>(f) = polisInvoer(aPolis, aNummer);
        WalkBancaireDekking(s, w, aDekkingIn, f);
    }

    HDNWandelingT &w;
    HypotheekBerekeningItemDataT &b;
    const HDNWandelInvoerT &in;
    HDNLeningDeelInvoerT d;
    LeningdeelDataT *deel;
    HDNWandelaarT walk;

    int dekkingen = 0;
    int bancair = 0;
    int opties = 0;
    int specs = 0;
    int bestaandeFinancieel = 0;
    int bestaandeBancair = 0;
    std::array<HDNLdwkBestaandT, 4> bestaandGevonden{};
    bool polisKlaar = false;
    bool risicoKlaar = false;
    bool rekeningKlaar = false;
    bool ingSpaar = false;
    bool aegonBankspaar = false;
    // The lender is BL, as the last financial cover of this walk found.
    bool blMij = false;
};

} // namespace

void WalkLeningDeel(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                    const HDNLeningDeelInvoerT &aDeel)
{
    HDNLeningDeelWalkT(anEntiteit, aWandeling, anInvoer, aDeel).Walk();
}
