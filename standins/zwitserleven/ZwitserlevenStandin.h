#pragma once

#include "standins/core/SiScenario.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The demonstration "zleven.dll" of Zwitserleven: it reads the records the
// program writes (insurers/zwitserleven/ZLBibliotheek.h and
// ZLRecords.h) and answers with the stand-in core's method.
//
//   c_16020      the yearly tariff premium of the insured amount: level,
//                linear or annuity-shaped (12, 5, 7 or 9 %) by the tariff
//                code, for one life or both, smokers by the code; for the
//                premium-waiver tariff "4470" 4 % of the yearly premium for
//                each year the waiver runs, spread over the premium years.
//   bp_recu4_ru  the savings plan: the risk premium of the insured amounts
//                per premium period, the savings part at the funds' weighted
//                return (else the record's return); kind "P" takes the
//                premium, "K" finds the premium for the target capital, "H"
//                also the initial deposit (position 11) or changed premium
//                (12) in the record's high-low ratio. Answer area 2 gets the
//                value at the end of every month.
//
// Scenarios: weigering answers result code 33 (savings plans, with a text
// in area 1) or 17 (term life); ontbrekend leaves area 2 empty.
namespace si::zwitserleven {

constexpr const char *kComponent = "zleven";

// Fills the out fields of a risk record.
void risico(QByteArray &aRecord, const QStringList &aTeksten, ScenarioT aScenario = ScenarioT::Normaal);

struct RecuAntwoordT
{
    QString fout;        // area 1
    QString maandWaarden; // area 2
};

// Fills the out fields of a savings record and answers its areas.
RecuAntwoordT recu(QByteArray &aRecord, const QStringList &aTeksten, ScenarioT aScenario = ScenarioT::Normaal);

} // namespace si::zwitserleven
