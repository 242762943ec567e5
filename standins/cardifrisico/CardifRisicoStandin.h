#pragma once

#include "standins/core/SiScenario.h"

#include <QString>

// Cardif's demonstration term-life libraries "CRDORVBB.DLL" (Budget Life)
// and "CrdOverlijdensRisico.dll" (Life Care), insurers/cardif/
// CardifRisicoAbi.h. Both price with the stand-in core: the loaded yearly
// risk premium of each insured person on the one amount over the term
// (level, linear to 0, or annuity-shaped at the rate), paid over the
// premium-paying term; the monthly premium is a twelfth of the yearly one.
// Budget Life's premium-paying term is the term for a level cover, else 60
// months less from 180 months on; Life Care pays over the whole term.
//
// An insured amount of 99,900 + n (n = 1..99) is refused: Budget Life with
// status 0 and the texts "Demonstratie" and "weigering n", Life Care with
// status n and the message "Demonstratie: weigering n". The scenario
// weigering refuses with the refusal text; te-lang gives Life Care a
// message longer than its buffer.
namespace si::cardifrisico {

constexpr const char *kComponent = "CardifRisico";

struct PersoonT
{
    bool verzekerd = false;
    QString geboortedatum; // "dd-mm-yyyy"
    bool vrouw = false;
    bool rookt = false;
};

struct VraagT
{
    QString ingangsdatum;  // "dd-mm-yyyy"
    int looptijdMaanden = 0;
    double bedrag = 0;
    QChar dekking = QLatin1Char('G');  // 'G', 'L' or 'A'
    double annuiteitPercentage = 0;
    PersoonT persoon1, persoon2;
};

struct AntwoordT
{
    bool geweigerd = false;
    int code = 0;
    QString tekst1, tekst2;
    int premieduurMaanden = 0;
    double premieJaar = 0;
    double premieMaand = 0;
};

AntwoordT budgetLife(const VraagT &aVraag, ScenarioT aScenario = ScenarioT::Normaal);
AntwoordT lifeCare(const VraagT &aVraag, ScenarioT aScenario = ScenarioT::Normaal);

// The request as one line for the capture folder.
QString tekst(const VraagT &aVraag);

} // namespace si::cardifrisico
