#include "hdn/walkers/HDNLeningWalker.h"

#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNWandelRegels.h"
#include "hdn/walkers/HDNHypotheekOpties.h"
#include "hdn/walkers/HDNLeningDeelWalker.h"
#include "hdn/walkers/HDNLeningResolver.h"
#include "hdn/walkers/HDNNaamRegels.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelOnderpand.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <memory>
#include <vector>

namespace {

// The calculation converts an existing loan part.
constexpr int kHDNLwOmzetten = 7;
constexpr int kHDNLwJa = 1;

// The arrangements whose loan carries a commission choice, and those whose
// tailor-made solution is never sent.
const std::initializer_list<const char *> kHDNLwProvisieKeuze = {
    "BLG",  "SNSM",   "SNSB",    "SNSP",     "SNS",   "ALK", "HW",  "AZBNP", "CVH",  "REAALVH",
    "RP",   "AVERO",  "AVEROV",  "BNPCONF",  "BNPCONFV", "BNPBP", "CBP", "BOS", "VWH", "DLB",
    "DLNB", "DL3",    "DL5",     "OV",       "OVB",   "OVCMP", "SNSRB", "HTOK", "BOSB"};
const std::initializer_list<const char *> kHDNLwZonderMaatwerk = {"OV", "OVB", "OVCMP"};

// One walk of the loan or of one of its walked sub-entities.
class HDNLeningWalkT
{
public:
    HDNLeningWalkT(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer)
        : w(aWandeling), b(aWandeling.Berekening()), in(anInvoer), definitieGebruikt(anInvoer.aDefinitieGebruikt),
          walk(anEntiteit, aWandeling, anInvoer)
    {
    }

    void Walk()
    {
        walk.Velden(kHDNLeningResolver);
        walk.SubEntiteiten([this](HDNEntiteitT &s) { sub(s); });
    }

private:
    void sub(HDNEntiteitT &s)
    {
        static const HDNSubRegelT<HDNLeningWalkT> kRegels[] = {
            {{"VoorlopigeOfferteDt"}, &HDNLeningWalkT::voorlopigeOfferte},
            {{"AanvraagLeningDt", "OntvangstDt", "DefinitiefVerstDt", "AanvraagBijHypOfferteDt"},
             &HDNLeningWalkT::weg},
            {{"MaatwerkOplSpec"}, &HDNLeningWalkT::maatwerk},
            {{"IngangsDtHypotheek", "VoorlopigeVerstDt", "PasseerDt", "IngangMutatieDt"}, &HDNLeningWalkT::recurse},
            {{"LeningDeel", "Leningdeel"}, &HDNLeningWalkT::leningDelen},
            {{"ProvisieKeuze"}, &HDNLeningWalkT::provisieKeuze},
            {{"ProvisieKeuzeSpec"}, &HDNLeningWalkT::provisieKeuzeSpec},
            {{"HypotheekOpties"}, &HDNLeningWalkT::hypotheekOptie},
            {{"KortingsRegeling"}, &HDNLeningWalkT::kortingsRegeling},
        };
        HDNPasSubRegelToe<HDNLeningWalkT>(*this, kRegels, s);
    }

    QString arrangementId() const { return b.ArrangementId.getValue(); }

    void weg(HDNEntiteitT &s) { HDNWandelaarT::LaatWeg(s); }
    void recurse(HDNEntiteitT &s)
    {
        HDNWandelInvoerT sub = walk.SubInvoer(s);
        sub.aDefinitieGebruikt = definitieGebruikt;
        HDNLeningWalkT(s, w, sub).Walk();
    }
    void recurseNummer(HDNEntiteitT &s)
    {
        recurse(s);
        HDNWandelaarT::Nummer(s, 1);
    }

    void voorlopigeOfferte(HDNEntiteitT &s)
    {
        if (int(b.getScenariosVervolg().VoorlopigeOfferteJN.getValue()) == kHDNLwJa)
            recurse(s);
        else
            weg(s);
    }
    void maatwerk(HDNEntiteitT &s)
    {
        if (!walk.AlleenEerstePlaats(s))
            return;
        if (b.CHFoke.getValue() || b.getNHG() || HDNIsEenVan(arrangementId(), kHDNLwZonderMaatwerk))
            weg(s);
        else
            recurseNummer(s);
    }
    void provisieKeuze(HDNEntiteitT &s)
    {
        if (HDNIsEenVan(arrangementId(), kHDNLwProvisieKeuze))
            recurseNummer(s);
        else
            weg(s);
    }
    void provisieKeuzeSpec(HDNEntiteitT &s)
    {
        // One specification: the closing commission.
        if (!walk.AlleenEerstePlaats(s))
            return;
        if (HDNIsEenVan(arrangementId(), {"AVERO", "AVEROV"}) && b.getAfsluitprovisie() > 0 &&
            !b.isAfsluitprovisieBedragLeidend())
            recurseNummer(s);
        else
            weg(s);
    }
    void kortingsRegeling(HDNEntiteitT &s)
    {
        if (b.getScenariosVervolg().INGCalculatiecode.getValue().isEmpty())
            weg(s);
        else
            recurseNummer(s);
    }
    void hypotheekOptie(HDNEntiteitT &s)
    {
        ++opties;
        WalkHypotheekOptie(s, w, walk.SubInvoer(s), HDNLeningOpties(), HDNOptieBronT{b, w, nullptr, std::nullopt},
                           opties);
    }

    // ---- the loan parts ----------------------------------------------------------------

    void leningDelen(HDNEntiteitT &d)
    {
        // One occurrence per part, made here; a definition that lists the
        // entity again has all of them already.
        walk.HerhaaltZelf(d);
        if (delenGedaan) {
            weg(d);
            return;
        }
        delenGedaan = true;
        std::vector<HDNLeningDeelInvoerT> lijst;
        // Later occurrences are copies of the definition as loaded, not of
        // the first part's filled values and repeated covers.
        const std::unique_ptr<HDNEntiteitT> schoon = d.Clone();
        schoon->Positie = d.Positie;
        LeningdeelArrayFieldT &delen = b.HypotheekConstructie.getHypConstructie().LeningDelen;
        for (int i = 0; i < delen.getCount(); ++i) {
            LeningdeelDataT &deel = delen.getItems(i);
            if (deel.Arrangement.getValue().isEmpty())
                continue;
            HDNLeningDeelInvoerT invoer;
            invoer.aLeningdeel = &deel;
            invoer.aOmzetting = int(b.SoortScenario.getValue()) == kHDNLwOmzetten;
            lijst.push_back(invoer);
        }
        if (b.getScenariosVervolg().HypotheekMeeverhuizen.getValue()) {
            HuidigeSituatieFieldT &huidig = w.HuidigeSituatie();
            const bool vanClient = huidig.heeftMeeverhuizendeHypotheek();
            const HSKoopFieldT &koop = (vanClient ? huidig.getHuidigeWoonsituatieClient()
                                                  : huidig.getHuidigeWoonsituatiePartner())
                                           .getHuidigeWoonsituatie()
                                           .Koop;
            std::vector<int> nummers;
            for (int k = 1; k <= 4; ++k)
                if (koop.deel(k).Meeverhuizen->getValue())
                    nummers.push_back(k);
            int m = 0;
            for (int k = 1; k <= 4; ++k)
                m += huidig.isMeeverhuizendDeel(k) ? 1 : 0;
            for (int j = 0; j < m && j < int(nummers.size()); ++j) {
                HDNLeningDeelInvoerT invoer;
                invoer.aBestaandDeel = true;
                invoer.aBestaandVanClient = vanClient;
                invoer.aBestaandDeelNr = nummers[std::size_t(j)];
                lijst.push_back(invoer);
            }
        }
        // More parts than places: the finding, never a message cut short in
        // silence; the places are filled all the same.
        walk.Past(d, int(lijst.size()));
        const std::size_t plaatsen = std::size_t(walk.Plaatsen(d));
        for (std::size_t i = 0; i < lijst.size() && i < plaatsen; ++i)
            occurrence(d, *schoon, lijst[i]);
        if (delenGevuld == 0) {
            // An empty loan part would go out with zeros.
            weg(d);
            w.Bevinding(HDNGeenLeningdelenBevinding());
        }
    }

    void occurrence(HDNEntiteitT &d, const HDNEntiteitT &aSchoon, const HDNLeningDeelInvoerT &aDeel)
    {
        d.Opnemen = true;
        const int n = ++delenGevuld;
        HDNWandelInvoerT deelIn = in;
        deelIn.aParent = &walk.Entiteit();
        deelIn.aPad = d.Naam;
        deelIn.aVolgnummer = n;
        deelIn.aDefinitieGebruikt = definitieGebruikt;
        if (definitieGebruikt) {
            walk.Herhaal(aSchoon, n, [&](HDNEntiteitT &aKloon) { WalkLeningDeel(aKloon, w, deelIn, aDeel); });
            return;
        }
        WalkLeningDeel(d, w, deelIn, aDeel);
        HDNWandelaarT::Nummer(d, n);
        definitieGebruikt = true;
    }

    HDNWandelingT &w;
    HypotheekBerekeningItemDataT &b;
    const HDNWandelInvoerT &in;
    bool definitieGebruikt = false;
    bool delenGedaan = false;
    HDNWandelaarT walk;
    int delenGevuld = 0;
    int opties = 0;
};

} // namespace

void WalkLening(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer)
{
    HDNLeningWalkT(anEntiteit, aWandeling, anInvoer).Walk();
}

void FillHypotheekOptie(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                        const QString &aTekst)
{
    HDNResolveExtraT extra;
    extra.hypotheekOptie = &aTekst;
    HDNWandelaarT(anEntiteit, aWandeling, anInvoer).Velden(kHDNHypotheekOptiesMijResolver, extra);
}

void WalkHypotheekOptie(HDNEntiteitT &anOptie, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                        std::span<const HDNOptieRijT> aTabel, const HDNOptieBronT &aBron, int t)
{
    const std::optional<QString> tekst = HDNOptieTekst(aTabel, aBron, t);
    if (!tekst) {
        HDNWandelaarT::LaatWeg(anOptie);
        return;
    }
    anOptie.Opnemen = true;
    FillHypotheekOptie(anOptie, aWandeling, anInvoer, *tekst);
    HDNWandelaarT::Nummer(anOptie, t);
}

QString HDNGeenLeningdelenBevinding()
{
    return QStringLiteral("De aanvraag heeft geen leningdelen: er is geen leningdeel met een product en geen "
                          "meeverhuizende hypotheek, dus \"LeningDeel\" is niet in het bericht opgenomen.");
}
