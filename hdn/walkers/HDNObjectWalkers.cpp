#include "hdn/walkers/HDNObjectWalkers.h"

#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNWandelRegels.h"
#include "hdn/walkers/HDNNaamRegels.h"
#include "model/ModelAOV.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelTaxatie.h"

#include <array>

namespace {

constexpr int kHDNOwKoopwoning = 1;      // housing: owner-occupied home
constexpr int kHDNOwOmzetKind = 7;       // calculation kind of a conversion
constexpr int kHDNOwLeningdeelRonde = 5; // the loan-part counter runs 1 to 5

int hdnOwSoort(const HDNWandelingT &w)
{
    return int(w.Berekening().SoortScenario.getValue());
}

bool hdnOwIn(int aWaarde, std::initializer_list<int> someWaarden)
{
    for (int v : someWaarden)
        if (v == aWaarde)
            return true;
    return false;
}

bool hdnOwGevuld(const DataDateFieldT &aDatum)
{
    return !aDatum.isNull() && aDatum.getValue() != 0.0;
}

QString hdnOwMijCode(const HDNWandelingT &w)
{
    return w.HuidigeMaatschappij ? w.HuidigeMaatschappij->MaatspCode : QString();
}

// The sub-entity walked with the same walker, numbered when asked.
enum class HDNOwBesluitT
{
    Weg,
    Walk,
    WalkNummer1
};

HDNOwBesluitT hdnOwAls(bool aHouden)
{
    return aHouden ? HDNOwBesluitT::Walk : HDNOwBesluitT::Weg;
}

// ---- the property -----------------------------------------------------------------------

// The fields the property rules read, from the current home's purchase data
// (calculation kinds that finance the current home) or from the property.
struct HDNOwOnderpandT
{
    const DataBooleanFieldT *erfpacht = nullptr;
    const DataDateFieldT *erfpachtEind = nullptr;
    const DataDateFieldT *erfpachtAfgekocht = nullptr; // purchase data only
    const DataDateFieldT *erfpachtBegin = nullptr;
    const DataDateFieldT *canonAanpassing = nullptr;
    const DataDateFieldT *verhuurEind = nullptr;
    const DataDateFieldT *taxatie = nullptr;
    const DataBooleanFieldT *rapport = nullptr; // purchase data only
    std::array<const DataStringFieldT *, 3> kadaster{};

    template <class D> static HDNOwOnderpandT van(const D &d)
    {
        HDNOwOnderpandT o;
        o.erfpacht = &d.Erfpacht;
        o.erfpachtEind = &d.Erfpachteinddatum;
        o.erfpachtBegin = &d.HOErfpachtBegindatum;
        o.canonAanpassing = &d.HOErfpachtAanpassingsdatum;
        o.verhuurEind = &d.HOVerhuurEinddatum;
        o.taxatie = &d.Taxatiedatum;
        o.kadaster = {&d.KadasterSectie, &d.KadasterGemeente, &d.KadasterNummer};
        return o;
    }

    bool kadasterCompleet() const
    {
        for (const DataStringFieldT *f : kadaster)
            if (f->getValue().isEmpty())
                return false;
        return true;
    }
};

class HDNObjectWalkT
{
public:
    HDNObjectWalkT(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                   const HDNWandelInvoerT &anInvoer)
        : w(aWandeling), walk(anEntiteit, aWandeling, anInvoer), soort(hdnOwSoort(aWandeling)),
          eigenWoning(hdnOwIn(soort, {2, 3, 4, 9})),
          koop(aWandeling.HuidigeSituatie().getHuidigeWoonsituatie().Koop),
          onderpand(
              aWandeling.HuidigeSituatie().getOnderpandGegevens().getOnderpand().getOnderpandItem())
    {
    }

    void Walk()
    {
        walk.Velden(kHDNObjectResolver);
        walk.SubEntiteiten([this](HDNEntiteitT &s) { sub(s); });
    }

private:
    void sub(HDNEntiteitT &s)
    {
        static const HDNSubRegelT<HDNObjectWalkT> kRegels[] = {
            {{"KadastraleAanduiding"}, &HDNObjectWalkT::kadaster},
            {{"ErfpachtEindDt"}, &HDNObjectWalkT::erfpachtEind},
            {{"ErfpachtBeginDt"}, &HDNObjectWalkT::erfpachtBegin},
            {{"EindVerhuurDt"}, &HDNObjectWalkT::verhuurEind},
            {{"DatumTekoopStaand"}, &HDNObjectWalkT::weg},
            {{"TaxatieDt"}, &HDNObjectWalkT::taxatie},
            {{"WOZWaardeTaxatieDt"}, &HDNObjectWalkT::wozTaxatie},
            {{"OpleveringsDt"}, &HDNObjectWalkT::oplevering},
            {{"AanpassingDtCanon"}, &HDNObjectWalkT::canonAanpassing},
            {{"SubsidieRegelingEindDt"}, &HDNObjectWalkT::subsidie},
        };
        HDNPasSubRegelToe<HDNObjectWalkT>(*this, kRegels, s);
    }

    HDNOwOnderpandT bron() const
    {
        if (!eigenWoning)
            return HDNOwOnderpandT::van(onderpand);
        HDNOwOnderpandT o = HDNOwOnderpandT::van(koop);
        o.erfpachtAfgekocht = &koop.ErfpachtAfgekochtTot;
        o.rapport = &koop.TaxatieRapportAanwezig;
        return o;
    }

    void besluit(HDNEntiteitT &s, HDNOwBesluitT aBesluit)
    {
        if (aBesluit == HDNOwBesluitT::Weg) {
            HDNWandelaarT::LaatWeg(s);
            return;
        }
        HDNObjectWalkT(s, w, walk.SubInvoer(s)).Walk();
        if (aBesluit == HDNOwBesluitT::WalkNummer1)
            HDNWandelaarT::Nummer(s, 1);
    }

    void weg(HDNEntiteitT &s) { besluit(s, HDNOwBesluitT::Weg); }

    void kadaster(HDNEntiteitT &s)
    {
        // The dossier holds one cadastral designation.
        if (!walk.AlleenEerstePlaats(s))
            return;
        // Without the lender nothing decides: kept as loaded, walked.
        if (!w.HuidigArrangement || !w.HuidigeMaatschappij) {
            besluit(s, HDNOwBesluitT::Walk);
            return;
        }
        const HDNOwOnderpandT o = hdnOwIn(soort, {2, 3, 4, kHDNOwOmzetKind, 9})
                                      ? HDNOwOnderpandT::van(koop)
                                      : HDNOwOnderpandT::van(onderpand);
        const bool houden = w.HuidigeMaatschappij->HDNcode == QLatin1String("200004") ||
                            HDNIsEenVan(hdnOwMijCode(w), {"OV", "SY"}) || o.kadasterCompleet();
        besluit(s, houden ? HDNOwBesluitT::WalkNummer1 : HDNOwBesluitT::Weg);
    }

    void erfpachtEind(HDNEntiteitT &s)
    {
        const HDNOwOnderpandT o = bron();
        if (eigenWoning)
            besluit(s, hdnOwAls(o.erfpacht->getValue() && (hdnOwGevuld(*o.erfpachtEind) ||
                                                           hdnOwGevuld(*o.erfpachtAfgekocht))));
        else
            besluit(s, hdnOwAls(o.erfpacht->getValue() && hdnOwGevuld(*o.erfpachtEind)));
    }

    void erfpachtBegin(HDNEntiteitT &s)
    {
        const HDNOwOnderpandT o = bron();
        besluit(s, hdnOwAls(o.erfpacht->getValue() && hdnOwGevuld(*o.erfpachtBegin)));
    }

    void verhuurEind(HDNEntiteitT &s)
    {
        besluit(s, hdnOwAls(HDNIsEenVan(hdnOwMijCode(w), {"SN", "BL"}) &&
                            hdnOwGevuld(*bron().verhuurEind)));
    }

    void taxatie(HDNEntiteitT &s)
    {
        const HDNOwOnderpandT o = bron();
        const bool rapport = !o.rapport || o.rapport->getValue();
        besluit(s, hdnOwAls(rapport && hdnOwGevuld(*o.taxatie)));
    }

    void wozTaxatie(HDNEntiteitT &s)
    {
        besluit(s, hdnOwAls(hdnOwGevuld(onderpand.HOWOZTaxatiedatum)));
    }
    void oplevering(HDNEntiteitT &s) { besluit(s, hdnOwAls(soort == 0)); }

    void canonAanpassing(HDNEntiteitT &s)
    {
        const HDNOwOnderpandT o = bron();
        besluit(s, hdnOwAls(hdnOwMijCode(w) == QLatin1String("NN") && o.erfpacht->getValue() &&
                            hdnOwGevuld(*o.canonAanpassing)));
    }

    void subsidie(HDNEntiteitT &s)
    {
        besluit(s, hdnOwAls(hdnOwIn(soort, {0, 1, 5}) &&
                            w.Berekening().getScenariosVervolg().Starterslening.getValue()));
    }

    HDNWandelingT &w;
    HDNWandelaarT walk;
    const int soort;
    const bool eigenWoning;
    const HSKoopFieldT &koop;
    const OnderpandItemDataT &onderpand;
};

// ---- the current home --------------------------------------------------------------------

class HDNHuidigObjectWalkT
{
public:
    HDNHuidigObjectWalkT(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                         const HDNWandelInvoerT &anInvoer, HDNObjectResolveT aStand)
        : w(aWandeling), in(anInvoer), walk(anEntiteit, aWandeling, anInvoer), stand(aStand),
          soort(hdnOwSoort(aWandeling)), mij(hdnOwMijCode(aWandeling)),
          koop((anInvoer.vanClient ? aWandeling.HuidigeSituatie().getHuidigeWoonsituatieClient()
                                   : aWandeling.HuidigeSituatie().getHuidigeWoonsituatiePartner())
                   .getHuidigeWoonsituatie()
                   .Koop)
    {
        const SpecificatieOnderpandFieldT &spec =
            aWandeling.HuidigeSituatie().getHuidigeSituatie().getSpecificatie();
        koopwoning = int((anInvoer.vanClient ? spec.HuidigeWoonSituatieClient
                                             : spec.HuidigeWoonSituatiePartner)
                             .getValue()) == kHDNOwKoopwoning;
    }

    void Walk()
    {
        walk.Velden(kHDNHuidigObjectResolver, extra());
        walk.SubEntiteiten([this](HDNEntiteitT &s) { sub(s); });
    }

private:
    HDNResolveExtraT extra() const
    {
        HDNResolveExtraT e;
        e.object = &stand;
        return e;
    }

    void sub(HDNEntiteitT &s)
    {
        static const HDNSubRegelT<HDNHuidigObjectWalkT> kRegels[] = {
            {{"VerkoopDt", "OntbVwdnDt"}, &HDNHuidigObjectWalkT::verkocht},
            {{"AanvragerBestaandeHyp"}, &HDNHuidigObjectWalkT::weg},
            {{"OorspronkelijkeIngDt"}, &HDNHuidigObjectWalkT::oorspronkelijk},
            {{"HuidigeFinanciering"}, &HDNHuidigObjectWalkT::financiering},
            {{"HuidigLeningdeel"}, &HDNHuidigObjectWalkT::leningdeel},
        };
        HDNPasSubRegelToe<HDNHuidigObjectWalkT>(*this, kRegels, s);
    }

    // A loan part exists with an amount, a fixed-rate period and a kind.
    bool bestaat(int n) const
    {
        const KoopLeningdeelVeldenT &d = koop.deel(n);
        return (d.BedragBox1->getValue() > 0 || d.BedragBox3->getValue() > 0 ||
                d.OorsprBedrag->getValue() > 0) &&
               d.RVP->getValue() >= 1 && !d.SoortHypotheek->getDisplayName().isEmpty() &&
               d.SoortHypotheek->getDisplayName() != QLatin1String("??");
    }
    bool ergensMeeverhuizen() const
    {
        for (int n = 1; n <= 4; ++n)
            if (koop.deel(n).Meeverhuizen->getValue())
                return true;
        return false;
    }
    bool ergensOmzetten() const
    {
        for (int n = 1; n <= 4; ++n)
            if (koop.omzetten(n).getValue())
                return true;
        return false;
    }
    bool belast() const { return koopwoning && !koop.HypothecairOnbelast.getValue(); }

    void kept(HDNEntiteitT &s) { HDNHuidigObjectWalkT(s, w, walk.SubInvoer(s), stand).Walk(); }
    void houdOfWeg(HDNEntiteitT &s, bool aHouden)
    {
        if (aHouden)
            kept(s);
        else
            HDNWandelaarT::LaatWeg(s);
    }

    void weg(HDNEntiteitT &s) { HDNWandelaarT::LaatWeg(s); }
    void verkocht(HDNEntiteitT &s) { houdOfWeg(s, koop.Verkocht.getValue()); }
    void oorspronkelijk(HDNEntiteitT &s) { houdOfWeg(s, belast()); }

    void financiering(HDNEntiteitT &s)
    {
        // One present financing per home, its parts below it.
        if (!walk.AlleenEerstePlaats(s))
            return;
        const bool houden = belast() || (mij == QLatin1String("DB") && hdnOwIn(soort, {2, 4, 9}));
        houdOfWeg(s, houden);
        if (houden)
            HDNWandelaarT::Nummer(s, 1);
    }

    void leningdeel(HDNEntiteitT &s)
    {
        // The counter runs over the parts a home can have; a place beyond
        // them would repeat a part already sent.
        if (walk.Plaats() > kHDNOwLeningdeelRonde) {
            weg(s);
            return;
        }
        const int k = stand.aLeningdeelTeller % kHDNOwLeningdeelRonde + 1;
        stand.aLeningdeelTeller = k;
        const bool alleDelen =
            hdnOwIn(soort, {2, 3, kHDNOwOmzetKind}) || HDNIsEenVan(mij, {"IN", "NN"});
        if (soort != kHDNOwOmzetKind && (!koopwoning || !bestaat(1))) {
            weg(s);
            return;
        }
        const bool meeverhuizen =
            w.Berekening().getScenariosVervolg().HypotheekMeeverhuizen.getValue() &&
            hdnOwIn(soort, {0, 1}) && ergensMeeverhuizen();
        if (!hdnOwIn(soort, {2, 3}) && !meeverhuizen && !HDNIsEenVan(mij, {"IN", "NN"}) &&
            !ergensOmzetten()) {
            weg(s);
            return;
        }
        if (alleDelen) {
            int hoogste = 0;
            for (int n = 1; n <= 4; ++n)
                if (bestaat(n))
                    hoogste = n;
            if (hoogste < k) {
                weg(s);
                return;
            }
            kept(s);
            HDNWandelaarT::Nummer(s, k);
            return;
        }
        if (k > 4 || !koop.deel(k).Meeverhuizen->getValue()) {
            weg(s);
            return;
        }
        ++meeverhuisd;
        stand.aMeeverhuisNummer = k;
        kept(s);
        HDNWandelaarT::Nummer(s, meeverhuisd);
    }

    HDNWandelingT &w;
    const HDNWandelInvoerT &in;
    HDNWandelaarT walk;
    HDNObjectResolveT stand;
    const int soort;
    const QString mij;
    const HSKoopFieldT &koop;
    bool koopwoning = false;
    int meeverhuisd = 0;
};

// ---- the walkers that decide nothing below their fields ---------------------------------

void hdnOwAlleenVelden(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                       const HDNWandelInvoerT &anInvoer, const QString &aResolver,
                       const HDNObjectResolveT &aStand = {})
{
    HDNWandelaarT walk(anEntiteit, aWandeling, anInvoer);
    HDNResolveExtraT extra;
    extra.object = &aStand;
    walk.Velden(aResolver, extra);
}

// ---- the housing-cost insurance ----------------------------------------------------------

void hdnOwWoonlasten(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                     const HDNWandelInvoerT &anInvoer, int aBedragTeller)
{
    HDNWandelaarT walk(anEntiteit, aWandeling, anInvoer);
    HDNObjectResolveT stand;
    stand.aBedragTeller = aBedragTeller;
    HDNResolveExtraT extra;
    extra.object = &stand;
    walk.Velden(kHDNWoonlastenVerzekeringResolver, extra);

    // The limit holds for a policy the walk reports; without one every
    // amount of the definition is walked.
    const int limiet = anInvoer.anAOVPolis
                           ? HDNWoonlastenBedragLimiet(int(anInvoer.anAOVPolis->Dekking.getValue()))
                           : -1;
    int premies = 0;
    int bedragen = 0;
    walk.SubEntiteiten([&](HDNEntiteitT &s) {
        if (s.Naam == QLatin1String("PremieAfspraken")) {
            if (++premies > 1) {
                HDNWandelaarT::LaatWeg(s);
                return;
            }
            hdnOwWoonlasten(s, aWandeling, walk.SubInvoer(s), aBedragTeller);
            HDNWandelaarT::Nummer(s, 1);
        } else if (s.Naam == QLatin1String("VerzekerdeBedragen")) {
            const int k = ++bedragen;
            if (limiet >= 0 && k > limiet) {
                HDNWandelaarT::LaatWeg(s);
                return;
            }
            hdnOwWoonlasten(s, aWandeling, walk.SubInvoer(s), k);
            HDNWandelaarT::Nummer(s, k);
        }
    });
}

// ---- the valuation ---------------------------------------------------------------------

int hdnOwHoogsteVerbouwRegel(const TaxatieDataT &t)
{
    const DataFloatFieldT *regels[] = {&t.TaxVerbouwbdr1, &t.TaxVerbouwbdr2, &t.TaxVerbouwbdr3,
                                       &t.TaxVerbouwbdr4, &t.TaxVerbouwbdr5};
    int m = 0;
    for (int j = 1; j <= 5; ++j)
        if (regels[j - 1]->getValue() > 0)
            m = j;
    return m;
}

void hdnOwTaxatie(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                  const HDNWandelInvoerT &anInvoer)
{
    HDNWandelaarT walk(anEntiteit, aWandeling, anInvoer);
    walk.Velden(kHDNTaxatieResolver);
    const TaxatieDataT &t = aWandeling.Berekening().Taxatieaanvraag.getTaxatie();
    const int regels = t.TaxVerbSpecOpnemen.getValue() ? hdnOwHoogsteVerbouwRegel(t) : 0;
    int k = 0;
    walk.SubEntiteiten([&](HDNEntiteitT &s) {
        if (HDNIsEenVan(s.Naam, {"AanvraagDtTaxatie", "TaxatieGereedDt"})) {
            hdnOwTaxatie(s, aWandeling, walk.SubInvoer(s));
            if (s.Naam == QLatin1String("TaxatieGereedDt") && !hdnOwGevuld(t.TaxDatumGereed))
                HDNWandelaarT::LaatWeg(s);
        } else if (s.Naam == QLatin1String("VerbouwingsKostenSpec")) {
            if (++k > regels) {
                HDNWandelaarT::LaatWeg(s);
                return;
            }
            HDNObjectResolveT stand;
            stand.aSpecNummer = k;
            hdnOwAlleenVelden(s, aWandeling, walk.SubInvoer(s), kHDNVerbouwingsKostenSpecResolver,
                              stand);
            HDNWandelaarT::Nummer(s, k);
        } else if (s.Naam == QLatin1String("SleutelHouder")) {
            if (t.TaxSleutelhouder.getDisplayName().toUpper() ==
                t.TaxBetOpdrachtgever.getDisplayName().toUpper()) {
                HDNWandelaarT::LaatWeg(s);
                return;
            }
            HDNObjectResolveT stand;
            stand.aSleutelHouderNummer = 1;
            stand.aSleutelHouder = int(t.TaxSleutelhouder.getValue());
            hdnOwAlleenVelden(s, aWandeling, walk.SubInvoer(s), kHDNSleutelHouderResolver, stand);
            HDNWandelaarT::Nummer(s, 1);
        }
    });
}

// ---- the income-protection insurance -----------------------------------------------------

void hdnOwWoonAOV(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                  const HDNWandelInvoerT &anInvoer)
{
    HDNWandelaarT walk(anEntiteit, aWandeling, anInvoer);
    walk.Velden(kHDNWoonAOVResolver);
    int premies = 0;
    walk.SubEntiteiten([&](HDNEntiteitT &s) {
        if (s.Naam == QLatin1String("GeboorteDt")) {
            hdnOwWoonAOV(s, aWandeling, walk.SubInvoer(s));
        } else if (s.Naam == QLatin1String("PremieAfspraken")) {
            if (++premies > 1) {
                HDNWandelaarT::LaatWeg(s);
                return;
            }
            hdnOwWoonAOV(s, aWandeling, walk.SubInvoer(s));
            HDNWandelaarT::Nummer(s, 1);
        }
    });
}

} // namespace

void WalkObject(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                const HDNWandelInvoerT &anInvoer)
{
    HDNObjectWalkT(anEntiteit, aWandeling, anInvoer).Walk();
}

void WalkHuidigObject(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                      const HDNWandelInvoerT &anInvoer)
{
    HDNHuidigObjectWalkT(anEntiteit, aWandeling, anInvoer, HDNObjectResolveT{}).Walk();
}

void WalkPremieBetaler(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                       const HDNWandelInvoerT &anInvoer)
{
    hdnOwAlleenVelden(anEntiteit, aWandeling, anInvoer, kHDNPremieBetalerResolver);
}

void WalkWoonlastenVerzekering(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                               const HDNWandelInvoerT &anInvoer)
{
    hdnOwWoonlasten(anEntiteit, aWandeling, anInvoer, 0);
}

void WalkTaxatie(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                 const HDNWandelInvoerT &anInvoer)
{
    hdnOwTaxatie(anEntiteit, aWandeling, anInvoer);
}

void WalkOpdrachtgever(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                       const HDNWandelInvoerT &anInvoer)
{
    hdnOwAlleenVelden(anEntiteit, aWandeling, anInvoer, kHDNOpdrachtgeverResolver);
}

void WalkWoonAOV(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                 const HDNWandelInvoerT &anInvoer)
{
    hdnOwWoonAOV(anEntiteit, aWandeling, anInvoer);
}

int HDNWoonlastenBedragLimiet(int aVorm)
{
    switch (aVorm) {
    case 1:
    case 2:
    case 6:
    case 8:
        return 2;
    case 3:
    case 7:
        return 3;
    default:
        return 1;
    }
}

void ZetObjectWalkers(HDNWalkerTabelT &aWalkers)
{
    aWalkers.Zet(HDNWalkerSoortT::WalkObject, &WalkObject);
    aWalkers.Zet(HDNWalkerSoortT::WalkHuidigObject, &WalkHuidigObject);
    aWalkers.Zet(HDNWalkerSoortT::WalkPremieBetaler, &WalkPremieBetaler);
    aWalkers.Zet(HDNWalkerSoortT::WalkWoonlastenVerzekering, &WalkWoonlastenVerzekering);
    aWalkers.Zet(HDNWalkerSoortT::WalkTaxatie, &WalkTaxatie);
    aWalkers.Zet(HDNWalkerSoortT::WalkOpdrachtgever, &WalkOpdrachtgever);
    aWalkers.Zet(HDNWalkerSoortT::WalkWoonAOV, &WalkWoonAOV);
}
