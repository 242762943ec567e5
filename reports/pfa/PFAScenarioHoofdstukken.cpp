#include "reports/pfa/PFAScenarioHoofdstukken.h"

#include "core/base/Numbers.h"
#include "core/base/Texts.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelScenarioInstellingen.h"
#include "model/ScenarioHoofdstukken.h"
#include "reports/generator/advice/GeneratorHulp.h"
#include "reports/generator/advice/GeneratorMeldingen.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/ScenarioOverlijden.h"
#include "reports/generator/advice/ScenarioTabellen.h"
#include "reports/generator/advice/ScenarioWoonlasten.h"
#include "reports/pfa/PFAGenerator.h"
#include "reports/variables/DocVar.h"

#include <QLoggingCategory>

#include <algorithm>
#include <exception>

namespace {

Q_LOGGING_CATEGORY(lcPfaScenario, "tarvo.pfa.scenario", QtWarningMsg)

using PersoonT = ScenarioInstellingenPersoonDataT;

// The scenario kinds as the scenario engines number them (ScenarioTabellen.h).
constexpr int kSoortOverlijden = 0;
constexpr int kSoortWW = 5;
constexpr int kSoortEerderStoppen = 6;
constexpr int kSoortLangLeven = 7;

// The catalogue names of the chapters a person block fills: the stem, then
// " Client NBI" or " Partner NBI".
const char *const kHoofdstukOverlijden = "Scenario Overlijden";
const char *const kHoofdstukWW = "Scenario Werkloos";
const char *const kHoofdstukPensioen = "Scenario Pensioen";
const char *const kHoofdstukEerderStoppen = "Scenario Eerder Stoppen";

QString psHoofdstuk(const char *aStam, bool aPartner)
{
    return QString::fromUtf8(aStam) +
           (aPartner ? QStringLiteral(" Partner NBI") : QStringLiteral(" Client NBI"));
}

QString psPersoon(bool aPartner)
{
    return aPartner ? QStringLiteral("Partner") : QStringLiteral("Client");
}

// Every name written here is a variable of the main set; a name it lacks
// is a fault of this file, never of the dossier.
void psZet(DocVarT &v, const QString &aNaam, const DocVarWaardeT &aWaarde)
{
    if (!ZetDocVariabele(v, aNaam, aWaarde))
        qCWarning(lcPfaScenario) << "no variable" << aNaam << "of that kind in the main set";
}

int psGeheel(const DataIntegerFieldT &aVeld)
{
    return aVeld.isNull() ? DocVarBasisT::kEmpty : aVeld.getValue();
}

double psBedrag(const DataFloatFieldT &aVeld)
{
    return aVeld.isNull() ? DocVarBasisT::kEmpty : aVeld.getValue();
}

PFAScenarioDienstenT psMetProgramma(PFAScenarioDienstenT d)
{
    if (!d.scenarioTabellen)
        d.scenarioTabellen = [](ReportGeneratorT &g, const ScenarioTabelVerzoekT &r) {
            InsertScenarioTables(g, r);
        };
    if (!d.overlijdenUitgangspunten)
        d.overlijdenUitgangspunten = [](ReportGeneratorT &g) {
            FillScenarioOverlijdenUitgangspunten(g);
        };
    if (!d.aoUitgangspunten)
        d.aoUitgangspunten = &FillScenarioZAOUitgangspunten;
    if (!d.wwUitgangspunten)
        d.wwUitgangspunten = &FillScenarioWWUitgangspunten;
    return d;
}

// What every routine reads: the dossier's scenario settings, one
// scenario's settings and whether the household has a partner. Without a
// dossier or settings nothing is filled.
struct PsContextT
{
    const RisicoEnLifeCycleScenarioDataT *scenarios = nullptr;
    bool heeftPartner = false;

    static PsContextT van(PFAGeneratorT &g)
    {
        PsContextT c;
        if (const NewDossierDataT *dossier = g.DossierRoot())
            c.scenarios = &dossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario();
        c.heeftPartner = g.Situatie().getHuidigeSituatie().heeftPartner();
        return c;
    }
};

const PersoonT &psPersoonVan(const ScenarioInstellingenDataT &s, bool aPartner)
{
    return *(aPartner ? s.partner : s.client).getScenarioInstellingenPersoon();
}

// The person's block runs when the scenario has a chapter for that person:
// the one rule of both documents, whatever pages the adviser opened.
bool psHeeftBlok(const PsContextT &c, int aSoort, bool aPartner)
{
    return scenario_hoofdstukken::heeftHoofdstuk(c.scenarios, aSoort, aPartner, c.heeftPartner);
}

bool psHeeftEenVan(const PFAGeneratorT &g, std::initializer_list<const char *> someNamen)
{
    return std::any_of(someNamen.begin(), someNamen.end(),
                       [&g](const char *n) { return g.Heeft(QString::fromUtf8(n)); });
}

// The person's full name from the person set the advice variables filled,
// as a title (the set writes it as inside a sentence: "de heer ...");
// empty when that set is not there.
QString psVolledigeNaam(PFAGeneratorT &g, bool aPartner)
{
    const DocVarPersoonT *set = aPartner ? g.DocVar().PartnerSet() : g.DocVar().ClientSet();
    return set ? CapitalizeFirst(set->VolledigeNaam) : QString();
}

// The variables every scenario sets for the person.
void psPersoonVariabelen(DocVarT &v, const ScenarioInstellingenDataT &s, bool aPartner)
{
    const PersoonT &p = psPersoonVan(s, aPartner);
    const QString wie = psPersoon(aPartner);
    psZet(v, QStringLiteral("ScenarioDuur") + wie, psGeheel(s.ScenarioDuur));
    psZet(v, QStringLiteral("ResterendeUitgaven") + wie, psGeheel(p.PercentageUitgaveTabel));
    psZet(v, QStringLiteral("NettoBruto") + wie,
          GeneratorTekst(s.BrutoMode.getValue() ? QStringLiteral("BrutoBedragen")
                                                : QStringLiteral("NettoBedragen")));
    psZet(v, QStringLiteral("b_GewenstInkomen") + wie, psBedrag(p.GewenstNettoinkomen));
    psZet(v, QStringLiteral("GewenstInkomenNul") + wie, p.GewenstNettoinkomen.getValue() == 0.0);
    psZet(v, QStringLiteral("b_scenbrutoloon") + wie, psBedrag(p.MutatieBrutoLoon));
    psZet(v, QStringLiteral("scenjaar") + wie, psGeheel(s.ScenarioJaar));
}

// One person block: its variables, any scenario-specific ones, then the
// scenario's tables and picture. A failure ends the block and names its
// chapter.
template <class ExtraT>
void psPersoonBlok(PFAGeneratorT &g, const PFAScenarioDienstenT &d,
                   const ScenarioInstellingenDataT &s, bool aPartner,
                   ScenarioTabelVerzoekT aVerzoek, const char *aHoofdstuk,
                   QStringList &anOnvolledig, ExtraT anExtra)
{
    try {
        DocVarT &v = g.DocVar();
        anExtra(v, psPersoonVan(s, aPartner), aVerzoek);
        psPersoonVariabelen(v, s, aPartner);
        aVerzoek.partner = aPartner;
        aVerzoek.samenvatting = true;
        // These chapters tell the current situation, before the advice.
        aVerzoek.huidigeSituatie = true;
        aVerzoek.titel = psVolledigeNaam(g, aPartner);
        d.scenarioTabellen(g, aVerzoek);
    } catch (const std::exception &e) {
        qCWarning(lcPfaScenario) << psHoofdstuk(aHoofdstuk, aPartner) << e.what();
        anOnvolledig << psHoofdstuk(aHoofdstuk, aPartner);
        g.MeldOnvolledig(psHoofdstuk(aHoofdstuk, aPartner), PFAOnvolledigFout(e));
    }
}

void psGeenExtra(DocVarT &, const PersoonT &, ScenarioTabelVerzoekT &) {}

// ---- Disability

// A disability variant's chapter: its bookmark, its name and the person's
// cover gap fields of that variant.
struct PsAOVariantT
{
    const char *bladwijzer;
    const char *hoofdstuk;
    const DataFloatFieldT &(*hiaatBedrag)(const PersoonT &);
    const DataIntegerFieldT &(*hiaatDuur)(const PersoonT &);
};

// In the order of the variants; their figures are
// scenario_hoofdstukken::aoVariant's.
const PsAOVariantT kPsAOVarianten[] = {
    {"ScenarioAO1", "Scenario AO",
     [](const PersoonT &p) -> const DataFloatFieldT & { return p.HIAATBedrag1; },
     [](const PersoonT &p) -> const DataIntegerFieldT & { return p.HiaatDuur1; }},
    {"ScenarioAO2", "Scenario AO 50 50",
     [](const PersoonT &p) -> const DataFloatFieldT & { return p.HIAATBedrag2; },
     [](const PersoonT &p) -> const DataIntegerFieldT & { return p.HiaatDuur2; }},
    {"ScenarioAO3", "Scenario AO 50 0",
     [](const PersoonT &p) -> const DataFloatFieldT & { return p.HIAATBedrag3; },
     [](const PersoonT &p) -> const DataIntegerFieldT & { return p.HiaatDuur3; }},
    {"ScenarioAO4", "Scenario AO eigen keus",
     [](const PersoonT &p) -> const DataFloatFieldT & { return p.HIAATBedrag4; },
     [](const PersoonT &p) -> const DataIntegerFieldT & { return p.HiaatDuur4; }},
};

// The two salary percentages of the first and second year, whole, as
// "70/70%".
QString psAOSalaris(const PersoonT &p)
{
    return QString::number(
               static_cast<int>(RoundHalfEven(p.TweedeJaarSalaris.getPercentageEersteJaar()))) +
           QLatin1Char('/') +
           QString::number(
               static_cast<int>(RoundHalfEven(p.TweedeJaarSalaris.getPercentageTweedeJaar()))) +
           QLatin1Char('%');
}

} // namespace

QStringList FillDisabilityScenario(PFAGeneratorT &aGenerator, int aVariant,
                                   const PFAScenarioDienstenT &aDiensten)
{
    QStringList onvolledig;
    if (aVariant < 1 || aVariant > 4)
        return onvolledig;
    const PsAOVariantT &rij = kPsAOVarianten[aVariant - 1];
    const PsContextT c = PsContextT::van(aGenerator);
    if (!c.scenarios || !scenario_hoofdstukken::isAan(*c.scenarios, scenario_hoofdstukken::kAO) ||
        !aGenerator.Heeft(QString::fromUtf8(rij.bladwijzer)))
        return onvolledig;
    const ScenarioInstellingenDataT *s =
        c.scenarios->InstScenarioArbeidsongeschiktheid.getScenarioInstellingen();
    if (!s)
        return onvolledig;
    const PFAScenarioDienstenT d = psMetProgramma(aDiensten);
    d.aoUitgangspunten(aGenerator);

    const QString v = QString::number(aVariant);
    const auto varianten = [&](DocVarT &vars, const PersoonT &p, ScenarioTabelVerzoekT &r,
                               bool aPartner) {
        const QString wie = psPersoon(aPartner);
        const scenario_hoofdstukken::AOVariantT figuren = scenario_hoofdstukken::aoVariant(p, aVariant);
        const int ao = figuren.aoPercentage;
        const int rest = figuren.restCapaciteit;
        const DataFloatFieldT &bedrag = rij.hiaatBedrag(p);
        const DataIntegerFieldT &duur = rij.hiaatDuur(p);
        psZet(vars, QStringLiteral("ZAO") + v + QStringLiteral("AOPerc") + wie,
              QString::number(ao));
        psZet(vars, QStringLiteral("ZAO") + v + QStringLiteral("aRestVerdienCapaciteit") + wie,
              QString::number(rest));
        psZet(vars, QStringLiteral("b_ZAO") + v + QStringLiteral("Hiaat") + wie, psBedrag(bedrag));
        psZet(vars, QStringLiteral("ZAO") + v + QStringLiteral("Hiaatduur") + wie, psGeheel(duur));
        psZet(vars, QStringLiteral("ZAOAOPerc") + wie, QString::number(ao));
        psZet(vars, QStringLiteral("ZAOaRestVerdienCapaciteit") + wie, QString::number(rest));
        const int duurzaam = figuren.duurzaam ? 1 : 0;
        psZet(vars, QStringLiteral("scenDuurzaam") + wie, duurzaam);
        psZet(vars, QStringLiteral("ScenVerzekering") + wie, p.VerzekeringAO.getDisplayName());
        psZet(vars, QStringLiteral("ScenAOsalaris") + wie, psAOSalaris(p));
        r.aoNummer = aVariant;
        r.aoGegeven = true;
        r.aoPercentage = ao;
        r.restCapaciteit = rest;
        r.hiaatBedrag = bedrag.getValue();
        r.hiaatDuur = duur.getValue();
        r.nietDuurzaam = p.NietDuurzaam.getValue();
    };
    ScenarioTabelVerzoekT verzoek;
    verzoek.soort = aVariant;
    if (psHeeftBlok(c, scenario_hoofdstukken::kAO, false))
        psPersoonBlok(aGenerator, d, *s, false, verzoek, rij.hoofdstuk, onvolledig,
                      [&](DocVarT &vars, const PersoonT &p, ScenarioTabelVerzoekT &r) {
                          varianten(vars, p, r, false);
                      });
    if (psHeeftBlok(c, scenario_hoofdstukken::kAO, true))
        psPersoonBlok(aGenerator, d, *s, true, verzoek, rij.hoofdstuk, onvolledig,
                      [&](DocVarT &vars, const PersoonT &p, ScenarioTabelVerzoekT &r) {
                          varianten(vars, p, r, true);
                      });
    return onvolledig;
}

QStringList FillDeathScenario(PFAGeneratorT &aGenerator, const PFAScenarioDienstenT &aDiensten)
{
    QStringList onvolledig;
    const PsContextT c = PsContextT::van(aGenerator);
    if (!c.scenarios || !scenario_hoofdstukken::isAan(*c.scenarios, kSoortOverlijden) ||
        !aGenerator.Heeft(QStringLiteral("ScenarioOverlijden")))
        return onvolledig;
    const ScenarioInstellingenDataT *s =
        c.scenarios->InstScenarioOverlijden.getScenarioInstellingen();
    if (!s)
        return onvolledig;
    const PFAScenarioDienstenT d = psMetProgramma(aDiensten);
    FillIncomeFormation(aGenerator, c.scenarios->InstScenarioOverlijden,
                        QStringLiteral("InkomensvormingOverlijden"));

    ScenarioTabelVerzoekT verzoek;
    verzoek.soort = kSoortOverlijden;
    if (!c.heeftPartner &&
        aGenerator.Heeft(QStringLiteral("TabelScenarioOverlijdenAlleenstaand"))) {
        // The single-person table counts its years from the scenario year.
        if (s->ScenarioJaar.isNull()) {
            aGenerator.Meldingen().Waarschuwing(
                GeneratorTekst(QStringLiteral("PFAScenarioOverlijdenNietDoorlopen")));
            return onvolledig;
        }
        ScenarioTabelVerzoekT alleen = verzoek;
        alleen.alleen = true;
        psPersoonBlok(aGenerator, d, *s, false, alleen, kHoofdstukOverlijden, onvolledig,
                      &psGeenExtra);
    }
    d.overlijdenUitgangspunten(aGenerator);

    // The test-income and shortfall variables stay as the scenario tables
    // left them: this chapter computes neither.
    const auto verzekering = [](bool aPartner) {
        return [aPartner](DocVarT &v, const PersoonT &p, ScenarioTabelVerzoekT &) {
            psZet(v, QStringLiteral("ScenVerzekering") + psPersoon(aPartner),
                  p.VerzekeringORV.getDisplayName());
        };
    };
    if (psHeeftBlok(c, kSoortOverlijden, false))
        psPersoonBlok(aGenerator, d, *s, false, verzoek, kHoofdstukOverlijden, onvolledig,
                      verzekering(false));
    if (psHeeftBlok(c, kSoortOverlijden, true))
        psPersoonBlok(aGenerator, d, *s, true, verzoek, kHoofdstukOverlijden, onvolledig,
                      verzekering(true));
    onvolledig.removeDuplicates();
    return onvolledig;
}

QStringList FillUnemploymentScenario(PFAGeneratorT &aGenerator,
                                     const PFAScenarioDienstenT &aDiensten)
{
    QStringList onvolledig;
    const PsContextT c = PsContextT::van(aGenerator);
    if (!c.scenarios || !scenario_hoofdstukken::isAan(*c.scenarios, kSoortWW) ||
        !psHeeftEenVan(aGenerator, {"ScenarioWW", "ScenarioWerkloosheid"}))
        return onvolledig;
    const ScenarioInstellingenDataT *s =
        c.scenarios->InstScenarioWerkloosheid.getScenarioInstellingen();
    if (!s)
        return onvolledig;
    const PFAScenarioDienstenT d = psMetProgramma(aDiensten);
    DocVarT &v = aGenerator.DocVar();
    const auto &inkomen = aGenerator.Situatie().getHuidigeSituatie().InkomenGegevens;
    const auto werkverleden = [&v](const SpecificatieInkomenFieldT &aSpec, bool aPartner) {
        const QString wie = psPersoon(aPartner);
        psZet(v, QStringLiteral("WWArbeidsverleden") + wie,
              GeneratorTekst(
                  QStringLiteral("PFAArbeidsverleden"),
                  {{"jaren", QString::number(aSpec.ArbeidsverledenFeitelijk.getValue())}}));
        psZet(v, QStringLiteral("WWJarenEis") + wie,
              GeneratorTekst(aSpec.JareneisWW.getValue() ? QStringLiteral("PFAJarenEisJa")
                                                         : QStringLiteral("PFAJarenEisNee")));
    };
    const int jaar = s->ScenarioJaar.isNull() ? 0 : s->ScenarioJaar.getValue();
    if (jaar > 0) {
        v.scenjaarClient = jaar;
        if (c.heeftPartner)
            v.scenjaarPartner = jaar;
        werkverleden(inkomen.getSpecInkomenClient(), false);
    }
    werkverleden(inkomen.getSpecInkomenPartner(), true);
    d.wwUitgangspunten(aGenerator);

    ScenarioTabelVerzoekT verzoek;
    verzoek.soort = kSoortWW;
    if (psHeeftBlok(c, kSoortWW, false) && jaar > 0)
        psPersoonBlok(aGenerator, d, *s, false, verzoek, kHoofdstukWW, onvolledig, &psGeenExtra);
    if (psHeeftBlok(c, kSoortWW, true) && jaar > 0)
        psPersoonBlok(aGenerator, d, *s, true, verzoek, kHoofdstukWW, onvolledig, &psGeenExtra);
    return onvolledig;
}

QStringList FillRetirementScenario(PFAGeneratorT &aGenerator, const PFAScenarioDienstenT &aDiensten)
{
    QStringList onvolledig;
    const PsContextT c = PsContextT::van(aGenerator);
    if (!c.scenarios || !scenario_hoofdstukken::isAan(*c.scenarios, kSoortLangLeven) ||
        !psHeeftEenVan(aGenerator, {"ScenarioLangLeven", "ScenarioPensioen"}))
        return onvolledig;
    const ScenarioInstellingenDataT *s =
        c.scenarios->InstScenarioLangLeven.getScenarioInstellingen();
    if (!s)
        return onvolledig;
    const PFAScenarioDienstenT d = psMetProgramma(aDiensten);
    FillIncomeFormationVariables(aGenerator.DocVar(), *s, InkomensvormingSoortT::LangLeven);
    // Long life is the household's scenario: the partner's block follows
    // the client's.
    ScenarioTabelVerzoekT verzoek;
    verzoek.soort = kSoortLangLeven;
    psPersoonBlok(aGenerator, d, *s, false, verzoek, kHoofdstukPensioen, onvolledig, &psGeenExtra);
    if (psHeeftBlok(c, kSoortLangLeven, true))
        psPersoonBlok(aGenerator, d, *s, true, verzoek, kHoofdstukPensioen, onvolledig,
                      &psGeenExtra);
    return onvolledig;
}

QStringList FillEarlyRetirementScenario(PFAGeneratorT &aGenerator,
                                        const PFAScenarioDienstenT &aDiensten)
{
    QStringList onvolledig;
    const PsContextT c = PsContextT::van(aGenerator);
    if (!c.scenarios || !scenario_hoofdstukken::isAan(*c.scenarios, kSoortEerderStoppen) ||
        !aGenerator.Heeft(QStringLiteral("ScenarioEerderStoppen")))
        return onvolledig;
    const ScenarioInstellingenDataT *s =
        c.scenarios->InstScenarioEerderStoppen.getScenarioInstellingen();
    if (!s)
        return onvolledig;
    const PFAScenarioDienstenT d = psMetProgramma(aDiensten);
    FillIncomeFormationVariables(aGenerator.DocVar(), *s, InkomensvormingSoortT::EerderStoppen);
    ScenarioTabelVerzoekT verzoek;
    verzoek.soort = kSoortEerderStoppen;
    if (psHeeftBlok(c, kSoortEerderStoppen, false))
        psPersoonBlok(aGenerator, d, *s, false, verzoek, kHoofdstukEerderStoppen, onvolledig,
                      &psGeenExtra);
    if (psHeeftBlok(c, kSoortEerderStoppen, true))
        psPersoonBlok(aGenerator, d, *s, true, verzoek, kHoofdstukEerderStoppen, onvolledig,
                      &psGeenExtra);
    return onvolledig;
}

void FillIncomeFormation(PFAGeneratorT &aGenerator, const ScenarioInstellingenFieldT &aScenario,
                         const QString &aBladwijzer)
{
    const ScenarioInstellingenDataT *s = aScenario.getScenarioInstellingen();
    if (!s || !aGenerator.Heeft(aBladwijzer))
        return;
    FillIncomeFormationVariables(aGenerator.DocVar(), *s, InkomensvormingSoortT::Overlijden);
}

void FillIncomeFormationVariables(DocVarT &aDocVar, const ScenarioInstellingenDataT &aScenario,
                                  InkomensvormingSoortT aSoort)
{
    const ScenarioInkomensVormingFieldT &vorming = aScenario.Inkomensvorming;
    if (!vorming.Aan.getValue())
        return;
    const QString voor = aSoort == InkomensvormingSoortT::Overlijden  ? QStringLiteral("OL")
                         : aSoort == InkomensvormingSoortT::LangLeven ? QStringLiteral("LL")
                                                                      : QStringLiteral("ES");
    psZet(aDocVar, voor + QStringLiteral("HeeftSpaarOntspaar"), true);
    // Only the periods the list holds are read: reading never adds one.
    const int aantal = std::min(3, vorming.Periodes.getCount());
    for (int i = 0; i < aantal; ++i) {
        const ScenarioInkomensVormingPeriodeDataT &p = vorming.Periodes.getPeriodes(i);
        if (!p.Aan.getValue())
            continue;
        const QString n = QString::number(i + 1);
        const auto naam = [&](const char *aVoor, const char *aStam) {
            return QString::fromUtf8(aVoor) + voor + QString::fromUtf8(aStam) + n;
        };
        psZet(aDocVar, naam("", "HeeftSpaarbron"), true);
        psZet(aDocVar, naam("", "Oms"), p.Omschrijving.getValue());
        psZet(aDocVar, naam("", "Start"), psGeheel(p.BeginJaar));
        psZet(aDocVar, naam("", "Eind"), psGeheel(p.EindJaar));
        psZet(aDocVar, naam("b_", "NBI"), psBedrag(p.GewenstOnderInkomen));
        // An empty return reads as 0 % in the document; the dossier keeps
        // it empty.
        if (!p.RendementSpaarBron.isNull())
            psZet(aDocVar, naam("", "Rend"),
                  FloatToText(p.RendementSpaarBron.getValue()) + QLatin1Char('%'));
        else if (aSoort != InkomensvormingSoortT::EerderStoppen)
            psZet(aDocVar, naam("", "Rend"), QStringLiteral("0%"));
        psZet(aDocVar, naam("b_", "Kapitaal"), psBedrag(p.benodigdKapitaalVoorOntsparen));
        psZet(aDocVar, naam("b_", "Inleg"), psBedrag(p.inlegSpaarBronVoorOntsparen));
        psZet(aDocVar, naam("b_", "OntspaarKap"), psBedrag(p.OntspaarBedrag));
        psZet(aDocVar, naam("b_", "OntspaarBenodigKap"), psBedrag(p.InkomensVerschil));
        psZet(aDocVar, naam("b_", "OntspaarInleg"), psBedrag(p.InlegSpaarBron));
    }
}

QString PFAOnvolledigFout(const std::exception &anError)
{
    return GeneratorTekst(QStringLiteral("PFAOnvolledigFout"), {{"melding", QString::fromUtf8(anError.what())}});
}

QString PFAOnvolledigMelding(const QStringList &someHoofdstukken,
                             const std::function<QString(const QString &)> &aReden)
{
    if (someHoofdstukken.isEmpty())
        return QString();
    QString regels;
    for (const QString &hoofdstuk : someHoofdstukken) {
        const QString reden = aReden ? aReden(hoofdstuk) : QString();
        regels += QLatin1Char('\n') +
                  GeneratorTekst(QStringLiteral("PFAOnvolledigHoofdstuk"),
                                 {{"hoofdstuk", hoofdstuk},
                                  {"reden", reden.isEmpty() ? GeneratorTekst(QStringLiteral("PFAOnvolledigOnbekend"))
                                                            : reden}});
    }
    return GeneratorTekst(QStringLiteral("PFAOnvolledigeHoofdstukken"), {{"hoofdstukken", regels}});
}
