#include "reports/afteradvice/AdviesMotivatie.h"

#include "analysis/scenarios/ResultaatScenarioBaseEngineColumnHandler.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineRowItem.h"
#include "analysis/scenarios/ScenarioSoort.h"
#include "analysis/scenarios/ScenariosGenerator.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "reports/charts/CalamiteitenInkomstenTabellen.h"
#include "core/platform/Log.h"
#include "model/ModelAOV.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelScenarioInstellingen.h"
#include "model/ScenarioHoofdstukken.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "reports/afteradvice/AdviesMotivatieTeksten.h"
#include "reports/framework/Report.h"
#include "reports/generator/UitvoerCache.h"
#include "reports/tables/AdviesPolisRegels.h"
#include "reports/variables/DocVar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

using MotivatieSetT = MotivatieVariabelenT;

const QString kGeenSelectieMotivatie = QStringLiteral("(Geen selectie)");

QString motivatieBedrag(double aBedrag)
{
    return FormatBedrag(true, true, false, aBedrag);
}

QString motivatieTekst(const char *aTekst)
{
    return aTekst ? QString::fromUtf8(aTekst) : QString();
}

// The variables of one new income-protection policy.
struct MotivatieAOVVarsT
{
    bool MotivatieSetT::*gaten;
    QString MotivatieSetT::*naam;
    QString MotivatieSetT::*maatschappij;
    int MotivatieSetT::*looptijd;
    int MotivatieSetT::*eigenRisico;
    double MotivatieSetT::*premieClient;
    double MotivatieSetT::*premiePartner;
    double MotivatieSetT::*premieAOClient;
    double MotivatieSetT::*premieAOPartner;
    bool MotivatieSetT::*eigenaarBeiden;
    bool MotivatieSetT::*eigenaarClient;
    bool MotivatieSetT::*eigenaarPartner;
};

const std::array<MotivatieAOVVarsT, 2> kMotivatieAOVVars = {{
    {&MotivatieSetT::GatenMetNieuweAOV1, &MotivatieSetT::NaamVerzNieuweAOV1, &MotivatieSetT::MaatschappijNieuweAOV1,
     &MotivatieSetT::NieuweAOV1Looptijd, &MotivatieSetT::NieuweAOV1EigenRisicoinMnd,
     &MotivatieSetT::c_NieuweAOV1PremieClient, &MotivatieSetT::c_NieuweAOV1PremiePartner,
     &MotivatieSetT::c_NieuweAOV1PremieAOClient, &MotivatieSetT::c_NieuweAOV1PremieAOPartner,
     &MotivatieSetT::EigenaarBeidenAOV1, &MotivatieSetT::EigenaarClientAOV1, &MotivatieSetT::EigenaarPartnerAOV1},
    {&MotivatieSetT::GatenMetNieuweAOV2, &MotivatieSetT::NaamVerzNieuweAOV2, &MotivatieSetT::MaatschappijNieuweAOV2,
     &MotivatieSetT::NieuweAOV2Looptijd, &MotivatieSetT::NieuweAOV2EigenRisicoinMnd,
     &MotivatieSetT::c_NieuweAOV2PremieClient, &MotivatieSetT::c_NieuweAOV2PremiePartner,
     &MotivatieSetT::c_NieuweAOV2PremieAOClient, &MotivatieSetT::c_NieuweAOV2PremieAOPartner,
     &MotivatieSetT::EigenaarBeidenAOV2, &MotivatieSetT::EigenaarClientAOV2, &MotivatieSetT::EigenaarPartnerAOV2},
}};

const AOVDataT &motivatieAOVPolis(const HypotheekBerekeningItemDataT &anItem, int anIndex)
{
    const SpecificatieAOVGatenFieldT &gaten = anItem.ScenarioZAO.getScenarioZAO().specGaten;
    return anIndex == 0 ? gaten.AOVConstructieLos1.getAOV() : gaten.AOVConstructieLos2.getAOV();
}

// The disability variant a person's chapter speaks of: the own choice when
// the scenario tab shows it, else the first of the three it shows; none
// shown gives none. Its figures are the variant's as its annex runs it
// (scenario_hoofdstukken::aoVariant), so a standard nobody typed over is
// that standard and not an empty field read as 0 % with nothing of the
// capacity used, which took the whole salary as unemployment does.
std::optional<int> motivatieAOVariant(const ScenarioInstellingenPersoonDataT *aPersoon)
{
    if (!aPersoon)
        return std::nullopt;
    const ScenarioInstellingenPersoonDataT &p = *aPersoon;
    if (p.toonHiaatAO4.getValue())
        return scenario_hoofdstukken::kAantalAOVarianten;
    if (p.toonHiaatAO1.getValue())
        return 1;
    if (p.toonHiaatAO2.getValue())
        return 2;
    if (p.toonHiaatAO3.getValue())
        return 3;
    return std::nullopt;
}

// A variant's run as its annex asks it: the variant's kind (the variants
// are kinds 1 to 4), its percentages and gap, and the person's own "Niet
// duurzaam".
struct MotivatieAORunT
{
    int soort = ScenarioSoort::AO;
    ScenarioAOParametersT ao;
};

MotivatieAORunT motivatieAORun(const ScenarioInstellingenPersoonDataT *aPersoon, int aVariant)
{
    MotivatieAORunT run;
    run.soort = aVariant;
    if (!aPersoon)
        return run;
    const scenario_hoofdstukken::AOVariantT v = scenario_hoofdstukken::aoVariant(*aPersoon, aVariant);
    const scenario_hoofdstukken::AOHiaatT hiaat = scenario_hoofdstukken::aoHiaat(*aPersoon, aVariant);
    run.ao.aoPercentage = v.aoPercentage;
    run.ao.benutteRestCapaciteit = v.restCapaciteit;
    run.ao.nietDuurzaam = aPersoon->NietDuurzaam.getValue();
    run.ao.hiaatBedrag = hiaat.bedrag;
    run.ao.hiaatDuur = hiaat.duur;
    return run;
}

// The insurer of an income-protection policy as a sentence names it: the
// one of its product, else the one typed with a free entry; empty when
// neither is known, so that no client reads "bij verzekeraar Onbekend".
QString motivatieVerzekeraar(const AOVDataT &aPolis)
{
    const QString bekend = AOVMaatschappij(aPolis.Product.getValue());
    if (bekend != QLatin1String("Onbekend"))
        return bekend;
    return aPolis.BestaandMaatschappij.getValue().trimmed();
}

// The chapter heading of each calamity, as the adviser reads it in the
// document and in the message that its figures are missing.
QString motivatieHoofdstuk(const MotivatieCalamiteitT &c)
{
    if (&c == &MotivatieAO())
        return QStringLiteral("Ons advies bij arbeidsongeschiktheid");
    if (&c == &MotivatieOL())
        return QStringLiteral("Ons advies bij overlijden");
    return QStringLiteral("Ons advies bij werkloosheid");
}

// The calamity as the scenario tab's choice "Scenario" names it.
QString motivatieScenarioKeuze(const MotivatieCalamiteitT &c)
{
    if (&c == &MotivatieAO())
        return QStringLiteral("Arbeidsongeschiktheid");
    if (&c == &MotivatieOL())
        return QStringLiteral("Overlijden");
    return QStringLiteral("Werkloosheid");
}

// Why a calamity's figures are missing and where the adviser sets the year
// the chapter reads: a typed year too late for the run, or none typed.
QString motivatieReden(const MotivatieCalamiteitT &c, const QString &aNaam, int aJaar, int aScenarioJaar)
{
    const QString waar =
        QStringLiteral("tabblad \"Scenario's\", bij Scenario \"%1\" en Persoon %2, in het veld \"Jaar\"")
            .arg(motivatieScenarioKeuze(c), aNaam);
    if (aScenarioJaar > 0)
        return QStringLiteral("de scenarioberekening van %1 loopt niet tot %2, het jaar dat dit hoofdstuk leest (%3 jaar "
                              "na het scenariojaar %4). Kies op het %5 een eerder jaar.")
            .arg(aNaam)
            .arg(aJaar)
            .arg(c.jaarErbij)
            .arg(aScenarioJaar)
            .arg(waar);
    return QStringLiteral("de scenarioberekening van %1 heeft geen cijfers voor %2, het jaar dat dit hoofdstuk leest. "
                          "Vul op het %3 het jaar van de calamiteit in.")
        .arg(aNaam)
        .arg(aJaar)
        .arg(waar);
}

} // namespace

std::optional<MotivatieLaagsteNBIT> MotivatieLaagsteNBI(const CalamiteitenWaardenT &someWaarden, bool anAO)
{
    // The rows in the table's order: death, unemployment, then the four
    // kinds of disability.
    std::optional<MotivatieLaagsteNBIT> laagste;
    for (std::size_t r = 0; r < someWaarden.regels.size(); ++r) {
        if (anAO ? r < 2 : r != 1)
            continue;
        const CalamiteitRegelT &regel = someWaarden.regels[r];
        static constexpr std::array<int, 3> kNa{0, 2, 5};
        for (std::size_t k = 0; k < regel.nbi.size(); ++k)
            if (regel.nbi[k] && (!laagste || *regel.nbi[k] < laagste->nbi))
                laagste = MotivatieLaagsteNBIT{regel.omschrijving, regel.jaar + kNa[k], *regel.nbi[k]};
    }
    return laagste;
}

AdviesMotivatieDienstenT AdviesMotivatieDienstenT::standaard()
{
    AdviesMotivatieDienstenT d;
    d.cijfers = [](const ScenarioVerzoekT &aVerzoek, int aJaar) -> std::optional<MotivatieCijfersT> {
        const ScenariosGeneratorT generator(aVerzoek);
        const ResultaatScenarioBaseEngineRowItemT *rij = generator.getRijVoorJaar(aJaar, 0);
        if (!rij)
            return std::nullopt;
        return MotivatieCijfersT{std::max(rij->get(RijVeldT::MaximaleHypotheek), 0.0), rij->get(RijVeldT::Hypotheek),
                                 rij->getKolomWaarde(ResultaatKolom::Toetsinkomen),
                                 rij->getBruto().get(ItemVeldT::MinimaalInkomen)};
    };
    d.productNaam = [](const QString &aCode) { return TMijDB::Instance().Controller().GetProductNaam(aCode); };
    d.laagsteNBI = [](NewDossierDataT &aDossier, const RisicoEnLifeCycleScenarioDataT &someInstellingen,
                      HuidigeSituatieFieldT &aSituatie, const HypotheekBerekeningItemDataT &anItem, int aPersoon,
                      bool anAO) -> std::optional<MotivatieLaagsteNBIT> {
        const CalamiteitenWaardenT w = VerzamelCalamiteitenWaarden(
            aDossier, aPersoon == 1, false, ScenarioCalamiteitBron(aDossier, &someInstellingen, &aSituatie, &anItem),
            &someInstellingen);
        return MotivatieLaagsteNBI(w, anAO);
    };
    return d;
}

struct adviesMotivatieGeneratorT::PersoonCijfersT
{
    MotivatieCijfersT met;
    MotivatieCijfersT zonder;
};

adviesMotivatieGeneratorT::adviesMotivatieGeneratorT(AdviesMotivatieDienstenT aDiensten)
    : fDiensten(std::move(aDiensten))
{
}

QStringList adviesMotivatieGeneratorT::Fill(NewDossierDataT &aDossier, const RisicoEnLifeCycleScenarioDataT &aRisicoScenario,
                                     ReportT &aReport, UitvoerCacheT &aCache,
                                     const HypotheekBerekeningItemDataT &anItem,
                                     HuidigeSituatieFieldT &aHuidigeSituatie)
{
    fDossier = &aDossier;
    fRisicoScenario = &aRisicoScenario;
    fReport = &aReport;
    fCache = &aCache;
    fItem = &anItem;
    fHuidigeSituatie = &aHuidigeSituatie;

    DocVarMotivatieT *set = aCache.DocVar().PrepareMotivatie();
    // The set writes into the report being filled, also when the main set
    // was bound to another one.
    if (set->Report() != &aReport)
        set->Attach(&aReport, set->Progress());
    fSet = set;

    fSet->b_MaxHypGHFinJaarAOClient = 0;
    fSet->b_MaxHypGHFinJaarAOpartner = 0;
    fSet->b_TekortinJaarAOClient = 0;
    fSet->b_TekortinJaarAOpartner = 0;
    fSet->b_AanvBrtInkinJaarAOClient = 0;
    fSet->b_AanvBrtInkinJaarAOpartner = 0;
    fSet->GatenMetBestaandeAOV1 = false;
    fSet->GatenMetBestaandeAOV2 = false;
    fSet->GatenMetNieuweAOV1 = false;
    fSet->GatenMetNieuweAOV2 = false;

    fOnvolledig.clear();
    fRedenen.clear();
    if (aReport.Contains(QString::fromUtf8(MotivatieAO().marker)))
        FillAO();
    if (aReport.Contains(QString::fromUtf8(MotivatieOL().marker)))
        FillOL();
    if (aReport.Contains(QString::fromUtf8(MotivatieWW().marker)))
        FillWW();

    set->FillAll();
    return fOnvolledig;
}

void adviesMotivatieGeneratorT::FillAO()
{
    if (vulCalamiteit(MotivatieAO()))
        vulAOProducten();
}

void adviesMotivatieGeneratorT::FillOL()
{
    if (vulCalamiteit(MotivatieOL()))
        vulOLProducten();
}

void adviesMotivatieGeneratorT::FillWW()
{
    if (vulCalamiteit(MotivatieWW()))
        vulWWProducten();
}

bool adviesMotivatieGeneratorT::heeftPartner() const
{
    return fHuidigeSituatie->heeftPartner();
}

QString adviesMotivatieGeneratorT::naam(int aPersoon) const
{
    const AnalyseAlgemeenDataT &algemeen = fHuidigeSituatie->getHuidigeSituatie().AlgemeneGegevens.getObject();
    return (aPersoon == 1 ? algemeen.PartnerGegevens : algemeen.ClientGegevens).getVolledigeNaam();
}

bool adviesMotivatieGeneratorT::vulCalamiteit(const MotivatieCalamiteitT &c)
{
    const QString calamiteit = QString::fromUtf8(c.naam);
    const ScenarioInstellingenDataT *instellingen =
        fRisicoScenario->getInstScenario(quint8(c.instellingenCode)).getScenarioInstellingen();
    if (!instellingen) {
        TDebug::Log(QStringLiteral("Adviesmotivatie %1: geen scenario-instellingen").arg(calamiteit),
                    QStringLiteral("AdviesMotivatie"));
        return false;
    }
    const int personen = heeftPartner() ? 2 : 1;

    // The disability pairs: with no variant shown the chapter speaks of
    // full and lasting disability, the first annex; the partner without a
    // variant of his own takes the client's, at his own figures.
    std::array<MotivatieAORunT, 2> aoRuns{};
    if (c.eigenPercentages) {
        const ScenarioInstellingenPersoonDataT *client = instellingen->client.getScenarioInstellingenPersoon();
        const ScenarioInstellingenPersoonDataT *partner = instellingen->partner.getScenarioInstellingenPersoon();
        const int clientVariant = motivatieAOVariant(client).value_or(1);
        aoRuns[0] = motivatieAORun(client, clientVariant);
        aoRuns[1] = motivatieAORun(partner, motivatieAOVariant(partner).value_or(clientVariant));
    }

    // A year not given is next year, as the risk tables count it: year 0
    // plus six is a year no run has.
    const int scenarioJaar = instellingen->ScenarioJaar.getValue();
    const int jaar = (scenarioJaar > 0 ? scenarioJaar : CurrentYear() + 1) + c.jaarErbij;
    std::array<PersoonCijfersT, 2> cijfers{};
    for (int p = 0; p < personen; ++p) {
        const MotivatieAORunT &aoRun = aoRuns[std::size_t(p)];
        const auto verzoek = [&](int aSoort, bool aMetProducten) {
            ScenarioVerzoekT v = ScenarioVerzoekT::voor(*fDossier, fItem, aSoort, p, aMetProducten);
            v.instellingen = fRisicoScenario;
            v.huidigeSituatie = fHuidigeSituatie;
            if (c.eigenPercentages)
                v.ao = aoRun.ao;
            return v;
        };
        const std::optional<MotivatieCijfersT> met =
            fDiensten.cijfers(verzoek(c.eigenPercentages ? aoRun.soort : c.soortMet, true), jaar);
        const std::optional<MotivatieCijfersT> zonder = fDiensten.cijfers(verzoek(c.soortZonder, false), jaar);
        if (!met || !zonder) {
            TDebug::Log(QStringLiteral("Adviesmotivatie %1: de scenarioberekening van %2 heeft geen jaar %3; "
                                       "deze motivatie is niet samengesteld")
                            .arg(calamiteit, naam(p))
                            .arg(jaar),
                        QStringLiteral("AdviesMotivatie"));
            fOnvolledig << motivatieHoofdstuk(c);
            fRedenen.insert(motivatieHoofdstuk(c), motivatieReden(c, naam(p), jaar, scenarioJaar));
            return false;
        }
        cijfers[std::size_t(p)] = {*met, *zonder};
    }

    if (c.eigenPercentages) {
        fSet->AOPercEKClient = aoRuns[0].ao.aoPercentage;
        fSet->AOBenutteRestVerdienCapaciteitEKClient = aoRuns[0].ao.benutteRestCapaciteit;
        fSet->AOPercEKPartner = aoRuns[1].ao.aoPercentage;
        fSet->AOBenutteRestVerdienCapaciteitEKPartner = aoRuns[1].ao.benutteRestCapaciteit;
    }

    // The person figures and flags S (shortfall) and N (need).
    std::array<double, 2> maxGHF{}, tekort{}, nodig{};
    std::array<bool, 2> s{}, n{};
    const auto maat = [](MotivatieMaatT aMaat, const MotivatieCijfersT &r) {
        return aMaat == MotivatieMaatT::Inkomen ? r.toetsinkomen - r.minInkomenGHF : r.maxHypotheekGHF - r.hypotheek;
    };
    // The income comparison and the maximum are two ways of the norm; the
    // sentence prints the maximum, so a maximum below the year's mortgage is
    // a shortfall even where the test income passes the minimum.
    const auto kort = [&maat](MotivatieMaatT aMaat, const MotivatieCijfersT &r) {
        return maat(aMaat, r) < 0 || r.maxHypotheekGHF < r.hypotheek;
    };
    // What the person needs on top: the income gap; where only the maximum
    // falls short, the test income that carries the mortgage at the same
    // housing ratio, less the test income there is.
    const auto tekortBedrag = [&maat](MotivatieMaatT aMaat, const MotivatieCijfersT &r) {
        const double verschil = maat(aMaat, r);
        if (verschil < 0 || aMaat != MotivatieMaatT::Inkomen || r.maxHypotheekGHF >= r.hypotheek)
            return std::abs(verschil);
        if (r.maxHypotheekGHF <= 0)
            return std::max(r.minInkomenGHF - r.toetsinkomen, 0.0);
        return std::round(r.toetsinkomen * (r.hypotheek / r.maxHypotheekGHF - 1.0));
    };
    for (int p = 0; p < personen; ++p) {
        const PersoonCijfersT &pc = cijfers[std::size_t(p)];
        const MotivatieCijfersT &ghfRij = c.ghfUitMetProducten ? pc.met : pc.zonder;
        const std::size_t i = std::size_t(p);
        maxGHF[i] = ghfRij.maxHypotheekGHF;
        tekort[i] = std::abs(ghfRij.maxHypotheekGHF - ghfRij.hypotheek);
        s[i] = maat(c.tekortMaat, pc.zonder) < 0 || ghfRij.maxHypotheekGHF < ghfRij.hypotheek;
        n[i] = kort(c.nodigMaat, pc.met);
        nodig[i] = tekortBedrag(c.nodigMaat, pc.met);
        fSet->*c.maxGHF[i] = maxGHF[i];
        fSet->*c.tekort[i] = tekort[i];
        fSet->*c.aanvullendInkomen[i] = std::abs(pc.zonder.toetsinkomen - pc.zonder.minInkomenGHF);
        fSet->*c.isTekort[i] = s[i];
    }
    if (personen == 1)
        fSet->*c.isTekort[1] = false;

    // The risk tables' NBI at this calamity below zero: the reader is told
    // how far, instead of that nothing is needed.
    QString nbiTekort;
    if (c.nodigMaat == MotivatieMaatT::Inkomen && fDiensten.laagsteNBI) {
        for (int p = 0; p < personen; ++p) {
            const std::optional<MotivatieLaagsteNBIT> laagste =
                fDiensten.laagsteNBI(*fDossier, *fRisicoScenario, *fHuidigeSituatie, *fItem, p, c.eigenPercentages);
            if (laagste && laagste->nbi < 0)
                nbiTekort += QStringLiteral("Bij %1 van %2 is het netto besteedbaar inkomen in %3 %4 per maand: "
                                            "naast de eventuele dekking die al in het scenario doorgerekend is, is "
                                            "dan een aanvullend netto inkomen van ten minste %5 per maand nodig.\r")
                                 .arg(laagste->omschrijving.toLower(), naam(p), QString::number(laagste->jaar),
                                      motivatieBedrag(laagste->nbi), motivatieBedrag(-laagste->nbi));
        }
    }

    // Paragraph 1: the GHF maximum per person.
    const QString body = QString::fromUtf8(kMotivatieBody);
    const QString bodyEenRegel = QString::fromUtf8(kMotivatieBodyEenRegel);
    const auto clause = [&](int p) {
        QString t = motivatieTekst(c.clause);
        if (c.clauseNoemtAnder)
            t += naam(1 - p) + QStringLiteral(" van ");
        return t + motivatieBedrag(tekort[std::size_t(p)]);
    };
    QString tekst;
    if (personen == 2) {
        tekst = motivatieTekst(c.lead1) + naam(0) + body + motivatieBedrag(maxGHF[0])
                + (s[0] ? clause(0) + motivatieTekst(c.eind) + QStringLiteral("\r") : QStringLiteral("\r"));
        tekst += QStringLiteral("2\t") + motivatieTekst(c.lead2) + naam(1) + body + motivatieBedrag(maxGHF[1])
                 + (s[1] ? clause(1) + motivatieTekst(c.eind) : QStringLiteral(".")) + QStringLiteral("\r\r");
    } else if (c.alleenMetClause && s[0]) {
        tekst = motivatieTekst(c.leadAlleen) + naam(0) + bodyEenRegel + motivatieBedrag(maxGHF[0]) + clause(0)
                + motivatieTekst(c.eind) + QStringLiteral("\r\r");
    } else {
        const QString &b = c.alleenEenRegel ? bodyEenRegel : body;
        tekst = motivatieTekst(c.leadAlleen) + naam(0) + b + motivatieBedrag(maxGHF[0]) + motivatieTekst(c.alleenZonder);
    }

    // Paragraph 2: what is needed on top of the cover in the scenario. An
    // advice without a cover for it leaves that shortfall, and says so.
    const bool zonderDekking = c.nodigKopZonderDekking && fOverlijdensdekking == false;
    if (n[0] || n[1]) {
        tekst += motivatieTekst(zonderDekking ? c.nodigKopZonderDekking : c.nodigKop);
        for (int p = 0; p < personen; ++p) {
            if (!n[std::size_t(p)])
                continue;
            tekst += motivatieTekst(c.nodigVoor[p]) + motivatieBedrag(nodig[std::size_t(p)]) + motivatieTekst(c.nodigNa);
            if (c.nodigNaamErbij)
                tekst += naam(p) + QStringLiteral(".\r");
        }
        if (zonderDekking)
            tekst += QStringLiteral("\r") + motivatieTekst(c.zonderDekkingSlot) +
                     (fRedenGetypt ? QStringLiteral(" Waarom wij u geen overlijdensrisicoverzekering adviseren, leest u "
                                                    "hieronder.")
                                   : QStringLiteral(" Een reden daarvoor is in dit advies niet vastgelegd.")) +
                     QStringLiteral("\r\r");
    } else {
        tekst += nbiTekort.isEmpty() ? motivatieTekst(c.nietsNodig) : QString();
    }
    if (!nbiTekort.isEmpty())
        tekst += nbiTekort + ((n[0] || n[1]) ? QString() : QStringLiteral("\r"));
    fSet->*c.tekst = tekst;
    return true;
}

void adviesMotivatieGeneratorT::vulAOProducten()
{
    for (std::size_t i = 0; i < kMotivatieAOVVars.size(); ++i) {
        const AOVDataT &polis = motivatieAOVPolis(*fItem, int(i));
        if (!polis.heeftVerzekerdBedrag())
            continue;
        const MotivatieAOVVarsT &v = kMotivatieAOVVars[i];
        const double totaal = polis.Premie.getValue() + polis.PremieWW.getValue() + polis.PremieEA.getValue()
                              + polis.PremieNB.getValue() + polis.BestaandPremie.getValue();
        const int verzekerden = polis.Verzekerden.getValue();
        fSet->*v.gaten = true;
        fSet->*v.naam = polis.Product.getDisplayName();
        // The product's insurer, not its name again.
        fSet->*v.maatschappij = AOVMaatschappij(polis.Product.getValue());
        fSet->*v.looptijd = polis.Contractduur.getValue();
        fSet->*v.eigenRisico = polis.EigenRisicoDuur.getValue();
        fSet->*v.premieClient = totaal;
        fSet->*v.premiePartner = totaal;
        fSet->*v.premieAOClient = polis.Premie.getValue();
        fSet->*v.premieAOPartner = polis.Premie.getValue();
        fSet->*v.eigenaarBeiden = verzekerden == 2;
        fSet->*v.eigenaarClient = verzekerden == 0;
        fSet->*v.eigenaarPartner = verzekerden == 1;
    }
}

void adviesMotivatieGeneratorT::vulOLProducten()
{
    const ScenarioOverlijdenDataT &overlijden = fItem->ScenarioOverlijden.getScenarioOverlijden();
    if (!overlijden.specGatenEnabled.getValue())
        return;
    const std::array<const RisicoVerzekeringDataT *, 2> polissen = {
        &overlijden.specGaten.ORVConstructieLening1.getRisicoVerzekering(),
        &overlijden.specGaten.ORVConstructieLening2.getRisicoVerzekering()};
    if (!polissen[0]->Product.getValue().isEmpty() || !polissen[1]->Product.getValue().isEmpty())
        fSet->AdviesOLORVTekst1 = QString::fromUtf8(MotivatieProductTekst::kORVInleiding);

    const auto verzekerden = [&](const RisicoVerzekeringDataT &r) {
        const QString lead = QStringLiteral("Af te sluiten op het leven van ");
        const QString dekking = QStringLiteral(" met een dekking van ");
        switch (r.Verzekerden.getValue()) {
        case 2:
            return lead + naam(0) + dekking + motivatieBedrag(r.BedragClient.getValue())
                   + QStringLiteral(" en op het leven van ") + naam(1) + QStringLiteral(" van ")
                   + motivatieBedrag(r.BedragPartner.getValue()) + QStringLiteral(".");
        case 0:
            return lead + naam(0) + dekking + motivatieBedrag(r.BedragClient.getValue()) + QStringLiteral(".");
        default:
            return lead + naam(1) + dekking + motivatieBedrag(r.BedragPartner.getValue()) + QStringLiteral(".");
        }
    };
    const std::array<QString MotivatieSetT::*, 2> teksten = {&MotivatieSetT::AdviesOLORVTekst2,
                                                             &MotivatieSetT::AdviesOLORVTekst3};
    for (std::size_t i = 0; i < polissen.size(); ++i) {
        const RisicoVerzekeringDataT &r = *polissen[i];
        const QString product = r.Product.getValue();
        if (product.isEmpty() || product == kGeenSelectieMotivatie)
            continue;
        QString t = QString::fromUtf8(MotivatieProductTekst::kORVAfsluiten) + QStringLiteral(" ")
                    + fDiensten.productNaam(product) + QStringLiteral(", bij verzekeraar ")
                    + r.BestaandMaatschappij.getValue() + QStringLiteral(".\r") + verzekerden(r)
                    + QStringLiteral("\rDe premie voor deze verzekering bedraagt ")
                    + motivatieBedrag(r.Premie.getValue()) + QStringLiteral(" en heeft een looptijd van ")
                    + QString::number(r.Looptijd.getValue() * 12 + r.LooptijdInMnd.getValue())
                    + QStringLiteral(" maanden.");
        if (i == 0)
            t += QStringLiteral("\r");
        fSet->*teksten[i] = t;
        if (i == 1)
            fSet->AdviesOLORVTekst4 = QString::fromUtf8(MotivatieProductTekst::kORVGewezen);
    }
}

void adviesMotivatieGeneratorT::vulWWProducten()
{
    const std::array<QString MotivatieSetT::*, 2> teksten = {&MotivatieSetT::AdviesWWTekst1,
                                                             &MotivatieSetT::AdviesWWTekst2};
    for (std::size_t i = 0; i < teksten.size(); ++i) {
        const AOVDataT &polis = motivatieAOVPolis(*fItem, int(i));
        const QString product = polis.Product.getDisplayName();
        if (product.isEmpty() || product == kGeenSelectieMotivatie)
            continue;
        QString personen;
        switch (polis.Verzekerden.getValue()) {
        case 2:
            personen = naam(0) + QStringLiteral(" en ") + naam(1);
            break;
        case 0:
            personen = naam(0);
            break;
        default:
            personen = naam(1);
        }
        QString t = i == 1 ? QStringLiteral("\r") : QString();
        const QString verzekeraar = motivatieVerzekeraar(polis);
        t += QString::fromUtf8(MotivatieProductTekst::kWWAdvies) + product
             + (verzekeraar.isEmpty() ? QString() : QStringLiteral(", bij verzekeraar ") + verzekeraar)
             + QStringLiteral(".\r");
        t += QString::fromUtf8(MotivatieProductTekst::kWWUitkeringsduur) + personen + QStringLiteral(" is ")
             + QString::number(polis.BestaandUitkeringduurWWClient.getValue())
             + QString::fromUtf8(MotivatieProductTekst::kWWUWV) + QStringLiteral("\r");
        t += QStringLiteral("De geadviseerde periode is ") + QString::number(polis.ContractduurWW.getValue())
             + QStringLiteral(" jaar.\r");
        t += QStringLiteral("De premie voor de geadviseerde dekking, van ")
             + motivatieBedrag(polis.VerzekerdBedragWW.getValue()) + QStringLiteral(", bedraagt voor ") + personen
             + QStringLiteral(" ") + motivatieBedrag(polis.PremieWW.getValue()) + QStringLiteral(".");
        fSet->*teksten[i] = t;
    }
}
