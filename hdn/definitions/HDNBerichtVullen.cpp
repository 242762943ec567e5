// Filling a message: how many occurrences of each entity kind the
// calculation needs, the order in which they are cloned from the definition,
// numbered and handed to the walker of their kind, and what the walkers are
// given. A kind the definition does not hold gets no occurrences; a kind
// whose walker is not built keeps its clones as loaded.
//
// The occurrence lists, in the order they are filled:
// - Header (all kinds), then for AX the current homes, the applicants and
//   the guarantor; for LX the policyholders, insured persons and premium
//   payers; for TX the valuation and the commissioning parties;
// - the parties (all kinds), the one cover of an LX message, the estate
//   agent and the notaries (AX, TX), the intermediary (all kinds), the
//   property (AX, TX);
// - AX only: the loan, the financial covers, the income-protection covers
//   (at most 6) and the housing-cost insurances (at most 9).
// No kind gets more occurrences than its "maxAantal" (nor than the caps
// above): more give the finding that names the kind and the count, and the
// first that fit are filled.

#include "hdn/definitions/HDNObject.h"

#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNWandelRegels.h"
#include "hdn/definitions/HDNXml.h"
#include "hdn/walkers/HDNPartijen.h"
#include "model/ModelAOV.h"
#include "model/ModelAdressen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelTaxatie.h"
#include "model/ModelVermogen.h"

#include <algorithm>
#include <limits>

namespace {

// Lenders that take every income-protection cover, not only cover 0.
const QStringList kAOVElkeDekking = {QStringLiteral("AR"), QStringLiteral("DL"), QStringLiteral("BN"),
                                     QStringLiteral("BO"), QStringLiteral("NN"), QStringLiteral("HT")};
// Lenders whose housing-cost insurance is left out altogether.
const QStringList kWLVWeggelaten = {QStringLiteral("AR"), QStringLiteral("DL"), QStringLiteral("BN"),
                                    QStringLiteral("BO"), QStringLiteral("MT"), QStringLiteral("NN"),
                                    QStringLiteral("HT")};
// Lenders whose existing life and savings policies give no covers.
const QStringList kGeenBestaandeKapitaalDekking = {QStringLiteral("SN"), QStringLiteral("BL")};

// Products that insure one person only, whatever the policy says.
const QStringList kEenPersoonsRisico = {QStringLiteral("AEGOVR"), QStringLiteral("AEGOVRWS"),
                                        QStringLiteral("FLRR"), QStringLiteral("NNRISWS"),
                                        QStringLiteral("FLRRN")};
const QStringList kEenPersoonsGemengd = {QStringLiteral("AEGVBW"), QStringLiteral("AEGVBWG"),
                                         QStringLiteral("AEGVBWGHYP"), QStringLiteral("AEGVBWHYP")};
// Term-life products with one insured person and a second party.
const QStringList kEenVerzekerdeRisico = {QStringLiteral("FLRR"), QStringLiteral("FLRRN")};

constexpr int kMaxWoonAOV = 6;
constexpr int kMaxWLV = 9;
constexpr int kBeiden = 2;          // "Verzekerden": client and partner
constexpr int kKoopwoning = 1;      // current housing: owner-occupied
constexpr int kNotarisPasserendEnTransporterend = 4;

bool koppelingNaarLeningdeel(int aVerwerking)
{
    return aVerwerking >= 2 && aVerwerking <= 6;
}

// The counted items of an existing-policy list (below both its count and
// its length).
template <class T, class L>
std::vector<T *> geteld(L &aLijst, const DataIntegerFieldT &anAantal)
{
    std::vector<T *> items;
    const int aantal = std::min(anAantal.getValue(), aLijst.getCount());
    for (int i = 0; i < aantal; ++i)
        items.push_back(&aLijst.getItems(i));
    return items;
}

// The policy of a life application as the counts read it.
struct LevenPolisT
{
    bool risico = false;
    int verzekerd = 0;
    QString product;

    explicit LevenPolisT(const HDNBerichtOptiesT &anOpties) : risico(anOpties.aRisicoAanvraag)
    {
        if (risico && anOpties.aRisicoVerzekering) {
            verzekerd = int(anOpties.aRisicoVerzekering->Verzekerden.getValue());
            product = anOpties.aRisicoVerzekering->Product.getValue();
        } else if (!risico && anOpties.aGemengdeVerzekering) {
            verzekerd = int(anOpties.aGemengdeVerzekering->Verzekerden.getValue());
            product = anOpties.aGemengdeVerzekering->Product.getValue();
        }
    }
    bool beiden() const { return verzekerd == kBeiden; }
    bool eenPersoon() const { return (risico ? kEenPersoonsRisico : kEenPersoonsGemengd).contains(product); }
    // A term-life policy that insures one person beside a second party.
    bool eenVerzekerde() const { return risico && kEenVerzekerdeRisico.contains(product); }
};

// One occurrence of an income-protection or housing-cost cover.
struct WoonAOVOccurrenceT
{
    AOVDataT *polis = nullptr;
    int persoon = 0;
    bool bestaand = false;
    int polisIndex = 0;
};

} // namespace

// The state of one filling.
class HDNVullingT
{
public:
    HDNVullingT(HDNObjectT &anObject, const BusinessruleObjectT &aDefinitie, const HDNBerichtOptiesT &anOpties,
                HDNWandelingT &aWandeling)
        : o(anObject), def(aDefinitie), opties(anOpties), wandeling(aWandeling), berekening(*anObject.fBerekening),
          situatie(anObject.fHuidigeSituatie->getHuidigeSituatie()), soort(anOpties.BerichtSoort())
    {
    }

    void Vul();

private:
    bool isCode(const QStringList &aCodes) const
    {
        return o.fGeldverstrekker && aCodes.contains(o.fGeldverstrekker->MaatspCode);
    }
    bool heeftPartner() const { return situatie.heeftPartner(); }
    // What the lender's applications carry (by its code; nothing without one).
    HDNBerichtInhoudT inhoud() const
    {
        return HDNBerichtInhoudT::vanGeldverstrekker(o.fGeldverstrekker ? o.fGeldverstrekker->MaatspCode : QString());
    }

    // A clone of the definition entity of a slot at the next index of a list;
    // none when the definition has no such entity.
    HDNEntiteitT *kloon(HDNBerichtLijstT aLijst, HDNSlotT aSlot);
    HDNEntiteitT *kloon(std::unique_ptr<HDNEntiteitT> &anEnkel, HDNSlotT aSlot);
    HDNWandelInvoerT invoer(const HDNEntiteitT &anEntiteit, int anIndex);
    void walk(HDNWalkerSoortT aSoort, HDNEntiteitT &anEntiteit, const HDNWandelInvoerT &anInvoer)
    {
        wandeling.Walk(aSoort, anEntiteit, anInvoer);
    }
    // A clone per occurrence: walked with the inputs aVul makes of the
    // default inputs and numbered.
    void occurrences(HDNBerichtLijstT aLijst, HDNSlotT aSlot, HDNWalkerSoortT aWalker, int anAantal,
                     const std::function<void(int anIndex, HDNWandelInvoerT &anInvoer)> &aVul = {});
    // One clone, dropped and numbered 1 (a kind without occurrences whose
    // element the definition still expects).
    void leeg(HDNBerichtLijstT aLijst, HDNSlotT aSlot, bool aGenummerd = true);
    // The occurrences of a kind the message has room for: at most its
    // "maxAantal" and aMaximum; more give the finding, never a message cut
    // short in silence.
    int ruimte(HDNSlotT aSlot, int anAantal, int aMaximum = std::numeric_limits<int>::max());

    void huidigeObjecten();
    void aanvragers();
    void levenAanvraag();
    void taxatie();
    void partijen();
    void losseDekkingLeven();
    void makelaarEnNotarissen();
    void tussenPersoon();
    void object();
    void lening();
    void financieleDekkingen();
    // The occurrences of the calculation's income-protection policies and the
    // first two existing ones continued unchanged, whose cover counts.
    std::vector<WoonAOVOccurrenceT> woonAOVPlan(const std::function<bool(int aDekking)> &aTelt);
    // One occurrence per planned person; none planned: one dropped clone.
    void woonAOVOccurrences(HDNBerichtLijstT aLijst, HDNSlotT aSlot, HDNWalkerSoortT aWalker,
                            const std::vector<WoonAOVOccurrenceT> &aPlan, int aMaximum);
    void woonAOV();
    void woonlastenVerzekeringen();

    HDNObjectT &o;
    const BusinessruleObjectT &def;
    const HDNBerichtOptiesT &opties;
    HDNWandelingT &wandeling;
    HypotheekBerekeningItemDataT &berekening;
    HuidigeSituatieDataT &situatie;
    const QString soort;
    HDNResultaatVlaggenT vlaggen;
    // The insured value last computed (LX), handed to the parties.
    int verzekerden = 0;
};

HDNEntiteitT *HDNVullingT::kloon(HDNBerichtLijstT aLijst, HDNSlotT aSlot)
{
    const HDNEntiteitT *definitie = def.Slot(aSlot);
    if (!definitie)
        return nullptr;
    o.setBR(aLijst, o.getBRCount(aLijst), definitie->Clone());
    return &o.getBR(aLijst, o.getBRCount(aLijst) - 1);
}

HDNEntiteitT *HDNVullingT::kloon(std::unique_ptr<HDNEntiteitT> &anEnkel, HDNSlotT aSlot)
{
    const HDNEntiteitT *definitie = def.Slot(aSlot);
    anEnkel = definitie ? definitie->Clone() : nullptr;
    return anEnkel.get();
}

HDNWandelInvoerT HDNVullingT::invoer(const HDNEntiteitT &anEntiteit, int anIndex)
{
    HDNWandelInvoerT invoer;
    invoer.aPad = anEntiteit.Naam;
    invoer.aVolgnummer = anIndex + 1;
    invoer.aBerichtSoort = soort;
    invoer.opties = opties;
    invoer.anIndex = anIndex;
    invoer.vlaggen = &vlaggen;
    return invoer;
}

int HDNVullingT::ruimte(HDNSlotT aSlot, int anAantal, int aMaximum)
{
    const HDNEntiteitT *definitie = def.Slot(aSlot);
    if (!definitie)
        return anAantal;
    const int plaatsen = definitie->MaxAantal > 0 ? std::min(definitie->MaxAantal, aMaximum) : aMaximum;
    if (anAantal <= plaatsen)
        return anAantal;
    wandeling.Bevinding(HDNTeVeelBevinding(definitie->Naam, anAantal, plaatsen));
    return plaatsen;
}

void HDNVullingT::occurrences(HDNBerichtLijstT aLijst, HDNSlotT aSlot, HDNWalkerSoortT aWalker, int anAantal,
                              const std::function<void(int, HDNWandelInvoerT &)> &aVul)
{
    anAantal = ruimte(aSlot, anAantal);
    for (int i = 0; i < anAantal; ++i) {
        HDNEntiteitT *entiteit = kloon(aLijst, aSlot);
        if (!entiteit)
            return;
        HDNWandelInvoerT in = invoer(*entiteit, i);
        if (aVul)
            aVul(i, in);
        walk(aWalker, *entiteit, in);
        HDNWandelaarT::Nummer(*entiteit, i + 1);
    }
}

void HDNVullingT::leeg(HDNBerichtLijstT aLijst, HDNSlotT aSlot, bool aGenummerd)
{
    if (HDNEntiteitT *entiteit = kloon(aLijst, aSlot)) {
        HDNWandelaarT::LaatWeg(*entiteit);
        if (aGenummerd)
            HDNWandelaarT::Nummer(*entiteit, 1);
    }
}

void HDNVullingT::Vul()
{
    o.FillHeader(def, opties, wandeling);
    const HDNBerichtSoortT bericht = opties.Soort();
    if (bericht == HDNBerichtSoortT::AX) {
        huidigeObjecten();
        aanvragers();
        if (inhoud().borgsteller)
            leeg(HDNBerichtLijstT::BRBorgsteller, HDNSlotT::Borgsteller, false);
    } else if (bericht == HDNBerichtSoortT::LX) {
        levenAanvraag();
    } else {
        taxatie();
    }
    partijen();
    if (bericht == HDNBerichtSoortT::LX)
        losseDekkingLeven();
    if (bericht != HDNBerichtSoortT::LX)
        makelaarEnNotarissen();
    tussenPersoon();
    if (bericht == HDNBerichtSoortT::LX)
        return;
    object();
    if (bericht == HDNBerichtSoortT::TX)
        return;
    lening();
    financieleDekkingen();
    woonAOV();
    woonlastenVerzekeringen();
}

// ---- AX: current homes and applicants --------------------------------------------

void HDNVullingT::huidigeObjecten()
{
    // A calculation that never had an arrangement sends no current home; one
    // whose arrangement was emptied still does.
    if (berekening.ArrangementId.isNull())
        return;
    const SpecificatieOnderpandFieldT &spec = situatie.getSpecificatie();
    const bool client = int(spec.HuidigeWoonSituatieClient.getValue()) == kKoopwoning;
    const bool partner = heeftPartner() && int(spec.HuidigeWoonSituatiePartner.getValue()) == kKoopwoning;
    int aantal = client && partner ? 2 : (client || partner ? 1 : 0);
    if (aantal == 2 && isCode({QStringLiteral("AA")}))
        aantal = 1;
    occurrences(HDNBerichtLijstT::BRHuidigObject, HDNSlotT::HuidigObject, HDNWalkerSoortT::WalkHuidigObject, aantal,
                [client](int anIndex, HDNWandelInvoerT &in) {
                    in.vanClient = anIndex == 0 && client;
                    in.vanPartner = !in.vanClient;
                });
}

void HDNVullingT::aanvragers()
{
    occurrences(HDNBerichtLijstT::BRAanvrager, HDNSlotT::Aanvrager, HDNWalkerSoortT::WalkAanvrager,
                heeftPartner() ? 2 : 1, [this](int, HDNWandelInvoerT &) { vlaggen.verplichting = false; });
}

// ---- LX: policyholders, insured persons, premium payers -------------------------

void HDNVullingT::levenAanvraag()
{
    const LevenPolisT polis(opties);
    RisicoVerzekeringDataT *risicoPolis = polis.risico ? opties.aRisicoVerzekering : nullptr;
    GemengdeVerzekeringDataT *gemengdePolis = polis.risico ? nullptr : opties.aGemengdeVerzekering;
    const auto metPolis = [&](HDNWandelInvoerT &in) {
        in.aVerzekerden = verzekerden;
        in.aRisicoPolis = risicoPolis;
        in.aGemengdePolis = gemengdePolis;
    };

    // Policyholders: a single-person product has one, who stands for both.
    int aantal = polis.beiden() && !polis.eenPersoon() ? 2 : 1;
    verzekerden = polis.beiden() && polis.eenPersoon() ? 0 : polis.verzekerd;
    occurrences(HDNBerichtLijstT::BRVerzekeringNemer, HDNSlotT::VerzekeringNemer,
                polis.risico ? HDNWalkerSoortT::WalkVerzekeringNemer
                             : HDNWalkerSoortT::WalkVerzekeringNemerContractant,
                aantal, [&](int, HDNWandelInvoerT &in) { metPolis(in); });

    // Insured persons.
    if (polis.risico) {
        aantal = polis.beiden() && !polis.eenVerzekerde() ? 2 : 1;
        verzekerden = polis.beiden() ? (polis.eenVerzekerde() ? 0 : kBeiden) : polis.verzekerd;
    } else if (polis.eenPersoon()) {
        aantal = 1;
        verzekerden = 0;
    } else if (polis.beiden()) {
        aantal = 2;
        verzekerden = kBeiden;
    } else {
        aantal = 1;
    }
    occurrences(HDNBerichtLijstT::BRVerzekerde, HDNSlotT::Verzekerde,
                polis.risico ? HDNWalkerSoortT::WalkVerzekerde : HDNWalkerSoortT::WalkVerzekerdeDebiteur, aantal,
                [&](int, HDNWandelInvoerT &in) { metPolis(in); });

    // Premium payers: both partners of a mixed policy insuring both.
    aantal = !polis.risico && polis.beiden() && polis.product != QLatin1String("INGMWH") ? 2 : 1;
    verzekerden = polis.verzekerd;
    occurrences(HDNBerichtLijstT::BRPremieBetaler, HDNSlotT::PremieBetaler, HDNWalkerSoortT::WalkPremieBetaler,
                aantal, [&](int, HDNWandelInvoerT &in) {
                    in.aVerzekerden = verzekerden;
                    in.aGemengdePolis = opties.aGemengdeVerzekering;
                });
}

// ---- TX: valuation and commissioning parties -----------------------------------

void HDNVullingT::taxatie()
{
    if (HDNEntiteitT *taxatie = kloon(o.fTaxatie, HDNSlotT::Taxatie)) {
        walk(HDNWalkerSoortT::WalkTaxatie, *taxatie, invoer(*taxatie, 0));
        HDNWandelaarT::Nummer(*taxatie, 1);
    }
    const int opdrachtgever = int(berekening.Taxatieaanvraag.getTaxatie().TaxBetOpdrachtgever.getValue());
    occurrences(HDNBerichtLijstT::BROpdrachtgever, HDNSlotT::Opdrachtgever, HDNWalkerSoortT::WalkOpdrachtgever,
                opdrachtgever == kBeiden ? 2 : 1,
                [opdrachtgever](int, HDNWandelInvoerT &in) { in.aTaxBetOpdrachtgever = opdrachtgever; });
}

// ---- every kind: parties -----------------------------------------------------------

void HDNVullingT::partijen()
{
    // One occurrence per party of the message's party list.
    occurrences(HDNBerichtLijstT::BRPartijNAWData, HDNSlotT::PartijNAWData, HDNWalkerSoortT::WalkPartijNAWData,
                HDNPartijLijstT::van(opties, berekening, situatie).Aantal(), [this](int, HDNWandelInvoerT &in) {
                    in.aRisicoPolis = opties.aRisicoVerzekering;
                    in.aVerzekerden = verzekerden;
                });
}

// ---- LX: the one cover -----------------------------------------------------------

void HDNVullingT::losseDekkingLeven()
{
    HDNEntiteitT *dekking = kloon(HDNBerichtLijstT::BRFinancieleDekking, HDNSlotT::FinancieleDekking);
    if (!dekking)
        return;
    vlaggen.WisDekkingVlaggen();
    HDNWandelInvoerT in = invoer(*dekking, 0);
    if (opties.aRisicoAanvraag) {
        in.aRisicoPolis = opties.aRisicoVerzekering;
        walk(HDNWalkerSoortT::WalkLosseRisicoDekking, *dekking, in);
    } else {
        in.aGemengdePolis = opties.aGemengdeVerzekering;
        in.aBestaandeSpaarPolis = opties.aRisicoAanvraag;
        walk(HDNWalkerSoortT::WalkLosseFinancieleDekking, *dekking, in);
    }
    HDNWandelaarT::Nummer(*dekking, 1);
}

// ---- AX, TX: estate agent, notaries, property ---------------------------------------

void HDNVullingT::makelaarEnNotarissen()
{
    const TaxatieDataT &tax = berekening.Taxatieaanvraag.getTaxatie();
    const bool tx = opties.Soort() == HDNBerichtSoortT::TX;
    if (inhoud().makelaar) {
        if (tx && tax.TaxMakelaarOpnemen.getValue())
            occurrences(HDNBerichtLijstT::BRMakelaar, HDNSlotT::Makelaar, HDNWalkerSoortT::WalkMakelaar, 1,
                        [](int, HDNWandelInvoerT &in) { in.anIndex = 1; });
        else
            leeg(HDNBerichtLijstT::BRMakelaar, HDNSlotT::Makelaar);
    }

    int aantal = 0;
    if (tx) {
        aantal = tax.TaxNotarisOpnemen.getValue() ? 1 : 0;
    } else {
        const NotarisDataT &notaris = berekening.NotarisID.getNotaris();
        if (!notaris.NotarisGUID.getValue().isEmpty())
            aantal = int(notaris.NotarisRol.getValue()) == kNotarisPasserendEnTransporterend ? 2 : 1;
    }
    occurrences(HDNBerichtLijstT::BRNotaris, HDNSlotT::Notaris, HDNWalkerSoortT::WalkNotaris, aantal);
}

void HDNVullingT::tussenPersoon()
{
    HDNEntiteitT *tp = kloon(o.fTussenPersoon, HDNSlotT::TussenPersoon);
    if (!tp)
        return;
    HDNWandelInvoerT in = invoer(*tp, 0);
    in.aBerichtSoort.clear();
    in.opties.aTaxateurNaam.clear();
    in.opties.aTaxateurNummer = QStringLiteral("0");
    in.opties.aTaxateurOntvangerCode.clear();
    in.opties.aTaxateurVersie = 0;
    in.opties.aViaHoofdkantoor = false;
    in.opties.aOrigineleVerzender = false;
    in.opties.aCRMToDo = false;
    walk(HDNWalkerSoortT::WalkHeader, *tp, in);
    HDNWandelaarT::Nummer(*tp, 1);
}

void HDNVullingT::object()
{
    HDNEntiteitT *object = kloon(HDNBerichtLijstT::BRObject, HDNSlotT::Object);
    if (!object)
        return;
    // The object's fields depend on the lender's version; an arrangement
    // whose lender is unknown gives nothing to fill them with.
    const bool walken = !o.fArrangement || o.fGeldverstrekker;
    if (o.fArrangement && o.fGeldverstrekker)
        o.fHuidigeHDNVersie =
            opties.Soort() == HDNBerichtSoortT::TX ? opties.aTaxateurVersie : o.fGeldverstrekker->HDNversie;
    if (walken)
        walk(HDNWalkerSoortT::WalkObject, *object, invoer(*object, 0));
    HDNWandelaarT::Nummer(*object, 1);
}

// ---- AX: loan and covers -------------------------------------------------------------

void HDNVullingT::lening()
{
    HDNEntiteitT *lening = kloon(o.fLening, HDNSlotT::Lening);
    if (!lening)
        return;
    HDNWandelInvoerT in = invoer(*lening, 0);
    in.aDefinitieGebruikt = false;
    walk(HDNWalkerSoortT::WalkLening, *lening, in);
    HDNWandelaarT::Nummer(*lening, 1);
}

void HDNVullingT::financieleDekkingen()
{
    AnalyseBestaandeVoorzieningenDataT &bestaand =
        situatie.BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    const bool geenKapitaal = isCode(kGeenBestaandeKapitaalDekking);

    // Each cover: its walker and what it is given.
    struct DekkingT
    {
        HDNWalkerSoortT walker;
        std::function<void(HDNWandelInvoerT &)> vul;
    };
    std::vector<DekkingT> dekkingen;

    RisicoVerzekeringDataT &constructieRisico =
        berekening.HypotheekConstructie.getHypConstructie().RisicoVerzekering.getRisicoVerzekering();
    const bool heeftConstructieRisico = !constructieRisico.Product.getValue().isEmpty();
    if (heeftConstructieRisico)
        dekkingen.push_back({HDNWalkerSoortT::WalkLosseRisicoDekking, [&constructieRisico](HDNWandelInvoerT &in) {
                                 in.aRisicoPolis = &constructieRisico;
                                 in.aConstructieRisico = true;
                             }});
    const auto gekoppeld = [](const GemengdeVerzekeringDataT &p) {
        return koppelingNaarLeningdeel(int(p.BestaandePolisVerwerking.getValue())) &&
               !p.GekoppeldAanConstructie.getValue();
    };
    if (!geenKapitaal) {
        const auto leven =
            geteld<GemengdeVerzekeringDataT>(bestaand.BestaandeLevenPolissen, bestaand.AantalBestaandeLevenPolissen);
        for (int i = 0; i < int(leven.size()); ++i)
            if (gekoppeld(*leven[std::size_t(i)]))
                dekkingen.push_back({HDNWalkerSoortT::WalkLosseFinancieleDekking,
                                     [p = leven[std::size_t(i)], i](HDNWandelInvoerT &in) {
                                         in.aGemengdePolis = p;
                                         in.aPolisIndex = i;
                                         in.aBestaandeLevenPolis = true;
                                     }});
        const auto spaar =
            geteld<GemengdeVerzekeringDataT>(bestaand.BestaandeSpaarPolissen, bestaand.AantalBestaandeSpaarPolissen);
        for (int i = 0; i < int(spaar.size()); ++i) {
            GemengdeVerzekeringDataT *p = spaar[std::size_t(i)];
            if (gekoppeld(*p) && int(p->FiscaleBehandeling.getValue()) != 2)
                dekkingen.push_back({HDNWalkerSoortT::WalkLosseFinancieleDekking, [p, i](HDNWandelInvoerT &in) {
                                         in.aGemengdePolis = p;
                                         in.aPolisIndex = i;
                                         in.aBestaandeSpaarPolis = true;
                                     }});
        }
    }
    const auto risico =
        geteld<RisicoVerzekeringDataT>(bestaand.BestaandeRisicoPolissen, bestaand.AantalBestaandeRisicoPolissen);
    for (int i = 0; i < int(risico.size()); ++i) {
        RisicoVerzekeringDataT *p = risico[std::size_t(i)];
        const int verwerking = int(p->BestaandePolisVerwerking.getValue());
        if ((koppelingNaarLeningdeel(verwerking) || (verwerking >= 22 && verwerking <= 25)) &&
            !p->GekoppeldAanConstructie.getValue())
            dekkingen.push_back({HDNWalkerSoortT::WalkLosseRisicoDekking,
                                 [p, i, heeftConstructieRisico](HDNWandelInvoerT &in) {
                                     in.aRisicoPolis = p;
                                     in.aPolisIndex = i;
                                     in.aBestaandeRisicoPolis = true;
                                     in.aConstructieRisico = heeftConstructieRisico;
                                 }});
    }

    if (dekkingen.empty()) {
        leeg(HDNBerichtLijstT::BRFinancieleDekking, HDNSlotT::FinancieleDekking);
        return;
    }
    const int aantal = ruimte(HDNSlotT::FinancieleDekking, int(dekkingen.size()));
    for (int i = 0; i < aantal; ++i) {
        HDNEntiteitT *entiteit = kloon(HDNBerichtLijstT::BRFinancieleDekking, HDNSlotT::FinancieleDekking);
        if (!entiteit)
            return;
        vlaggen.WisDekkingVlaggen();
        HDNWandelInvoerT in = invoer(*entiteit, i);
        in.anIndex = 0;
        dekkingen[std::size_t(i)].vul(in);
        walk(dekkingen[std::size_t(i)].walker, *entiteit, in);
        HDNWandelaarT::Nummer(*entiteit, i + 1);
    }
}

void HDNVullingT::woonAOVOccurrences(HDNBerichtLijstT aLijst, HDNSlotT aSlot, HDNWalkerSoortT aWalker,
                                     const std::vector<WoonAOVOccurrenceT> &aPlan, int aMaximum)
{
    if (aPlan.empty()) {
        leeg(aLijst, aSlot);
        return;
    }
    const int aantal = ruimte(aSlot, int(aPlan.size()), aMaximum);
    occurrences(aLijst, aSlot, aWalker, aantal, [&aPlan](int anIndex, HDNWandelInvoerT &in) {
        const WoonAOVOccurrenceT &p = aPlan[std::size_t(anIndex)];
        in.anAOVPolis = p.polis;
        in.aPersoon = p.persoon;
        in.aBestaandeAOVPolis = p.bestaand;
        in.aPolisIndex = p.polisIndex;
    });
}

std::vector<WoonAOVOccurrenceT> HDNVullingT::woonAOVPlan(const std::function<bool(int)> &aTelt)
{
    std::vector<WoonAOVOccurrenceT> plan;
    const auto voegToe = [&plan](AOVDataT &aPolis, bool aBestaand, int anIndex) {
        const int verzekerden = int(aPolis.Verzekerden.getValue());
        const std::vector<int> personen = verzekerden >= kBeiden ? std::vector<int>{0, 1} : std::vector<int>{verzekerden};
        for (int persoon : personen)
            plan.push_back({&aPolis, persoon, aBestaand, anIndex});
    };
    if (berekening.AOVKoopsomMeeFinancieren.getValue()) {
        for (AOVItemFieldT *veld : {&berekening.WoonAOVKoopsomPolis1, &berekening.WoonAOVKoopsomPolis2}) {
            AOVDataT &polis = veld->getAOV();
            if (!polis.isLeeg() && aTelt(int(polis.Dekking.getValue())))
                voegToe(polis, false, 0);
        }
    }
    AnalyseBestaandeVoorzieningenDataT &bestaand =
        situatie.BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    const auto aov = geteld<AOVDataT>(bestaand.BestaandeAOVPolissen, bestaand.AantalBestaandeAOVPolissen);
    for (int i = 0; i < std::min(2, int(aov.size())); ++i) {
        AOVDataT &polis = *aov[std::size_t(i)];
        if (bestaand.isAOVOngewijzigdVoortgezet(i) && aTelt(int(polis.Dekking.getValue())))
            voegToe(polis, true, i);
    }
    return plan;
}

void HDNVullingT::woonAOV()
{
    const bool elkeDekking = isCode(kAOVElkeDekking);
    const std::vector<WoonAOVOccurrenceT> plan =
        woonAOVPlan([elkeDekking](int aDekking) { return elkeDekking || aDekking == 0; });
    woonAOVOccurrences(HDNBerichtLijstT::BRWoonAOV, HDNSlotT::WoonAOV, HDNWalkerSoortT::WalkWoonAOV, plan,
                       kMaxWoonAOV);
}

void HDNVullingT::woonlastenVerzekeringen()
{
    if (o.fArrangement && o.fGeldverstrekker)
        o.fHuidigeHDNVersie = o.fGeldverstrekker->HDNversie;
    if (o.fHuidigeHDNVersie < 90)
        return;
    if (isCode(kWLVWeggelaten)) {
        leeg(HDNBerichtLijstT::BRWLV, HDNSlotT::WoonlastenVerzekering);
        return;
    }
    const std::vector<WoonAOVOccurrenceT> plan =
        woonAOVPlan([](int aDekking) { return aDekking >= 1 && aDekking <= 7; });
    woonAOVOccurrences(HDNBerichtLijstT::BRWLV, HDNSlotT::WoonlastenVerzekering,
                       HDNWalkerSoortT::WalkWoonlastenVerzekering, plan, kMaxWLV);
}

// ---- HDNObjectT ---------------------------------------------------------------------------

void HDNObjectT::FillHeader(const BusinessruleObjectT &aBusinessrule, const HDNBerichtOptiesT &anOpties,
                            HDNWandelingT &aWandeling)
{
    const HDNEntiteitT *definitie = aBusinessrule.Slot(HDNSlotT::Header);
    if (!definitie) {
        aWandeling.Bevinding(QStringLiteral("De HDN-definitie heeft geen Header; het bericht kan niet worden verstuurd."));
        return;
    }
    fHeader = definitie->Clone();
    HDNWandelInvoerT in;
    in.aPad = QStringLiteral("Header");
    in.aBerichtSoort = anOpties.BerichtSoort();
    in.opties = anOpties;
    aWandeling.Walk(HDNWalkerSoortT::WalkHeader, *fHeader, in);
}

void HDNObjectT::FillEntities(const BusinessruleObjectT &aBusinessrule, const HDNBerichtOptiesT &anOpties)
{
    leeg();
    HDNBerichtOptiesT opties = anOpties;
    if (anOpties.aHDNHeader) {
        // The occurrences point at the object's own copy, which lives as long
        // as the message.
        fHDNHeader = *anOpties.aHDNHeader;
        opties.aHDNHeader = &*fHDNHeader;
    }
    fDossier = opties.aDossier;
    fBerekening = fDossier ? fDossier->getHypotheekBerekening() : nullptr;
    if (!fBerekening) {
        fBevindingen.append({QStringLiteral("Het dossier heeft geen berekening om een HDN-bericht van te maken.")});
        return;
    }
    fHuidigeSituatie = &fDossier->HuidigeSituatie;
    fAanvraagVolgNrVeld = opties.anAanvraagVolgNr;

    const QString arrangementId = fBerekening->ArrangementId.getValue();
    if (!arrangementId.isEmpty() && fProducten.arrangement)
        fArrangement = fProducten.arrangement(arrangementId);
    if (fArrangement && fProducten.maatschappij)
        fGeldverstrekker = fProducten.maatschappij(fArrangement->LeningMaatschappijID);

    HDNWandelingT wandeling(*fDossier, *fBerekening, *fHuidigeSituatie, fOmgeving, fProducten);
    HDNVullingT(*this, aBusinessrule, opties, wandeling).Vul();
    fBevindingen.append(wandeling.AlleBevindingen());
    BewaarVeldStatus();
}
