#pragma once

#include <QByteArray>
#include <QString>

// What a stand-in does besides answering, as its environment asks:
//
//   SI_CAPTURE_DIR  a folder: every request the stand-in receives is written
//                   there as "<component>-<entry>-<n>.txt" (UTF-8, n counting
//                   from 1), so a test sees exactly what the program sent.
//   SI_SCENARIO     how to answer:
//                     (unset)       normally
//                     weigering     the component's own refusal
//                     leeg          an empty answer
//                     ontbrekend    an answer that lacks what the module reads
//                     te-lang       an answer longer than any buffer
//                     hangt         never answers (sleeps SI_HANG_SECONDEN,
//                                   one hour by default)
//                     crash         ends the process abnormally
//                     soap-fout     a service answers with a SOAP fault
namespace si {

enum class ScenarioT { Normaal, Weigering, Leeg, Ontbrekend, TeLang, Hangt, Crash, SoapFout };

ScenarioT scenario();
// The scenario of a name as SI_SCENARIO gives it (Normaal when unknown).
ScenarioT scenarioVan(const QString &aNaam);

// Writes a request into SI_CAPTURE_DIR (nothing when it is not set); answers
// the file written, or empty.
QString vang(const QString &aComponent, const QString &anIngang, const QByteArray &aVerzoek);

// Hangs or crashes when the scenario says so; returns otherwise.
void voerStoringUit(ScenarioT aScenario);

// The refusal text of the weigering scenario.
QString weigeringTekst(const QString &aComponent);

} // namespace si
