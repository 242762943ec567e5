#pragma once

// The advice-motivation texts: numbered Dutch paragraphs that justify the
// advice for disability (AO), death (OL) and unemployment (WW). For each
// person of the household the generator compares, in one calendar year of
// the scenario, the maximum mortgage the remaining income carries by the GHF
// norm with the mortgage that is left, and the test income with the
// minimum income the norm requires; it writes the outcome, the texts of the
// income-protection and term-life policies the adviser chose in the gap
// scenarios, and the figures into the motivation set (DocVarMotivatieT) of
// the document. A calamity is composed only when the template holds its
// marker ("DocVarAdviesMotivatieAO", "DocVarAdviesMotivatieOL",
// "DocVarAdviesMotivatieWW"); the whole set is written either way.
//
// How a chapter uses it:
//
//   adviesMotivatieGeneratorT().Fill(dossier, dossier.RisicoEnLifeCycleScenario.getObject(), report,
//                                    uitvoerCache, item, dossier.HuidigeSituatie);
//
// A scenario year not given (0) counts as next year, as the risk tables
// count it. A calamity whose engine still has no row for the year it reads
// writes nothing of its own; Fill names it, so the document run can tell the
// adviser which chapter it left without its figures. The others are still
// composed.
//
// The texts follow the figures they print: a GHF maximum below the mortgage
// of the same year is a shortfall whatever the income comparison says, and a
// net disposable income that the risk tables show below zero at this
// calamity is named with its size rather than "geen aanvullend inkomen
// nodig".

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class MotivatieVariabelenT;
class NewDossierDataT;
class ReportT;
class RisicoEnLifeCycleScenarioDataT;
class UitvoerCacheT;
struct MotivatieCalamiteitT;
struct ScenarioVerzoekT;

// The four whole-euro figures of one engine row that the texts read.
struct MotivatieCijfersT
{
    double maxHypotheekGHF = 0.0; // the maximum mortgage by the GHF norm
    double hypotheek = 0.0;       // the mortgage of that year
    double toetsinkomen = 0.0;    // the monthly gross test income
    double minInkomenGHF = 0.0;   // the minimum gross monthly income the norm requires
};

// The lowest monthly NBI that the risk table after the advice shows for a
// person at a calamity: its row ("50% Arbeidsongeschiktheid"), the calendar
// year and the amount.
struct MotivatieLaagsteNBIT
{
    QString omschrijving;
    int jaar = 0;
    double nbi = 0.0;
};

// The lowest of a person's rows of the risk table: the four disability rows
// (anAO) or the unemployment row, in the calamity's year, 2 and 5 years on.
struct CalamiteitenWaardenT;
std::optional<MotivatieLaagsteNBIT> MotivatieLaagsteNBI(const CalamiteitenWaardenT &someWaarden, bool anAO);

// What the generator reads outside the dossier. The program's: the rows of
// the scenario cache (ScenariosGeneratorT::getRijVoorJaar, offset 0) and
// the product names of the product database.
struct AdviesMotivatieDienstenT
{
    // The figures of calendar year aJaar (0 or less: next year) of the
    // request's engine; none when the engine has no such row.
    std::function<std::optional<MotivatieCijfersT>(const ScenarioVerzoekT &, int aJaar)> cijfers;
    // The product name of a term-life product code.
    std::function<QString(const QString &aCode)> productNaam;
    // The lowest NBI of the person's disability rows (aAO) or unemployment
    // row of the risk table after the advice; none when no service is set
    // or the table has no figure.
    std::function<std::optional<MotivatieLaagsteNBIT>(NewDossierDataT &, const RisicoEnLifeCycleScenarioDataT &,
                                                      HuidigeSituatieFieldT &, const HypotheekBerekeningItemDataT &,
                                                      int aPersoon, bool aAO)>
        laagsteNBI;

    static AdviesMotivatieDienstenT standaard();
};

class adviesMotivatieGeneratorT
{
public:
    explicit adviesMotivatieGeneratorT(AdviesMotivatieDienstenT aDiensten = AdviesMotivatieDienstenT::standaard());

    // Resets the six AO amounts to 0 and the four AO policy flags to false,
    // composes the calamities the template asks for (AO, OL, WW in that
    // order) and writes the whole motivation set into the report. Answers
    // the headings of the chapters whose calamity could not be composed.
    QStringList Fill(NewDossierDataT &aDossier, const RisicoEnLifeCycleScenarioDataT &aRisicoScenario, ReportT &aReport,
              UitvoerCacheT &aCache, const HypotheekBerekeningItemDataT &anItem,
              HuidigeSituatieFieldT &aHuidigeSituatie);
    // Of a heading Fill answered: what its calamity missed, and where on
    // the scenario tab the adviser sets what it needs.
    QString OnvolledigReden(const QString &aHoofdstuk) const { return fRedenen.value(aHoofdstuk); }

    void FillAO();
    void FillOL();
    void FillWW();

    // Whether the advice adds a term-life cover, as the policies chapter of
    // the document lists its products, and whether the adviser typed his
    // motivation for death (the chapter prints it below the figures). Told
    // no cover, the death motivation names the amount the norm asks as a
    // shortfall that remains, never as one that "dient verzekerd te
    // worden", and says where the reason stands or that none was given;
    // untold it keeps its own text.
    void ZetOverlijdensdekking(bool aGeadviseerd, bool aRedenGetypt)
    {
        fOverlijdensdekking = aGeadviseerd;
        fRedenGetypt = aRedenGetypt;
    }

private:
    struct PersoonCijfersT;
    // The paragraphs and figures of one calamity; false (nothing written)
    // when a row it needs is missing.
    bool vulCalamiteit(const MotivatieCalamiteitT &aCalamiteit);
    void vulAOProducten();
    void vulOLProducten();
    void vulWWProducten();
    QString naam(int aPersoon) const;
    bool heeftPartner() const;

    AdviesMotivatieDienstenT fDiensten;
    // The chapters of the calamities that could not be composed in this Fill.
    QStringList fOnvolledig;
    QHash<QString, QString> fRedenen;
    NewDossierDataT *fDossier = nullptr;
    const RisicoEnLifeCycleScenarioDataT *fRisicoScenario = nullptr;
    ReportT *fReport = nullptr;
    UitvoerCacheT *fCache = nullptr;
    const HypotheekBerekeningItemDataT *fItem = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatie = nullptr;
    MotivatieVariabelenT *fSet = nullptr;
    std::optional<bool> fOverlijdensdekking;
    bool fRedenGetypt = false;
};
