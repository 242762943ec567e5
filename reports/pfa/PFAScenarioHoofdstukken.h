#pragma once

// The scenario chapters of the personal financial advice: what happens to
// the household's income when the client or the partner becomes disabled
// (four variants), dies, becomes unemployed, retires or stops working
// early. Each routine runs only when its scenario is switched on in the
// dossier and the document holds the scenario's bookmark; it fills the
// scenario's variables of the main set and hands the calculation, its
// tables and its picture ("pfa_temp", ScenarioTabellen.h) to the
// advice-report generator, once for the client and once for the partner
// (the person blocks) as the scenario has a chapter for each
// (ScenarioHoofdstukken.h), whether or not the scenario tab was ever
// opened. The chapter fill calls them in the order disability
// 1 to 4, death, unemployment, retirement, early retirement; the variables
// reach the document when the chapter fill writes the main set.
//
// A person block that fails ends that block only: the other person's block
// still runs. Each routine answers the chapters it left incomplete (the
// catalogue names, such as "Scenario Overlijden Partner NBI") and gives the
// generator the failure as each one's reason, so the caller can name them
// all after the run, each with what stopped it (PFAOnvolledigMelding).

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

class PFAGeneratorT;
class ReportGeneratorT;
class DocVarT;
class ScenarioInstellingenDataT;
class ScenarioInstellingenFieldT;
struct ScenarioTabelVerzoekT;

// What the routines use of the advice-report generator; empty members take
// the program's own (InsertScenarioTables and the starting-point fills of
// the death, disability and unemployment chapters).
struct PFAScenarioDienstenT
{
    std::function<void(ReportGeneratorT &, const ScenarioTabelVerzoekT &)> scenarioTabellen;
    std::function<void(ReportGeneratorT &)> overlijdenUitgangspunten;
    std::function<void(ReportGeneratorT &)> aoUitgangspunten;
    std::function<void(ReportGeneratorT &)> wwUitgangspunten;
};

// Disability variant 1 (100 % disabled, permanently), 2 (50 %, half the
// remaining capacity used), 3 (50 %, none used) or 4 (the person's own
// figures); another number does nothing. Overrides of the person's
// settings (HIAATAO1.., HIAATRV1..) replace the variant's figures.
QStringList FillDisabilityScenario(PFAGeneratorT &aGenerator, int aVariant,
                                   const PFAScenarioDienstenT &aDiensten = {});
// Death: the income formation (OL), the single-person table of a household
// without partner (at "TabelScenarioOverlijdenAlleenstaand"), the cover
// texts, then the person blocks. Without a readable scenario year the
// single-person part warns "Scenario Overlijden is niet doorlopen." and
// the chapter stays empty. The test-income and shortfall variables keep
// what the scenario tables left in them.
QStringList FillDeathScenario(PFAGeneratorT &aGenerator,
                              const PFAScenarioDienstenT &aDiensten = {});
// Unemployment: the work-history texts of both persons, the starting
// points, then the person blocks when a scenario year is given.
QStringList FillUnemploymentScenario(PFAGeneratorT &aGenerator,
                                     const PFAScenarioDienstenT &aDiensten = {});
// Retirement: the income formation (LL), the client's block, then the
// partner's.
QStringList FillRetirementScenario(PFAGeneratorT &aGenerator,
                                   const PFAScenarioDienstenT &aDiensten = {});
// Early retirement: the income formation (ES), then the person blocks.
QStringList FillEarlyRetirementScenario(PFAGeneratorT &aGenerator,
                                        const PFAScenarioDienstenT &aDiensten = {});

// The income-formation variables of the death scenario (OL) from the
// scenario's settings, when the document holds the bookmark and the
// settings' income formation is switched on.
void FillIncomeFormation(PFAGeneratorT &aGenerator, const ScenarioInstellingenFieldT &aScenario,
                         const QString &aBladwijzer);

// The three prefixes of the income-formation variables.
enum class InkomensvormingSoortT
{
    Overlijden,    // OL
    LangLeven,     // LL
    EerderStoppen, // ES
};
// The variables of one prefix when the income formation is switched on:
// the switch, and per switched-on period among the first three (by
// position; later periods are ignored) its description, years, amounts and
// return as "3,5%". An empty return is written "0%", except by ES, which
// leaves it unset. The settings are only read.
void FillIncomeFormationVariables(DocVarT &aDocVar, const ScenarioInstellingenDataT &aScenario,
                                  InkomensvormingSoortT aSoort);

// The reason of a chapter whose fill stopped at an error: the error's own
// text, with where the adviser checks what the chapter reads.
QString PFAOnvolledigFout(const std::exception &anError);

// The message that names the chapters left incomplete, one line each with
// what stopped it and where the adviser fills that in (aReden, by
// chapter); empty for none.
QString PFAOnvolledigMelding(const QStringList &someHoofdstukken,
                             const std::function<QString(const QString &)> &aReden = {});
