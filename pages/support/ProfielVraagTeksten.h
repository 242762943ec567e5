#pragma once

// The texts the client-profile questions share wherever they are asked (the
// questionnaire's pages, the profile tabs beside the scenario results): the
// unanswered question and the contradiction between two answers.

#include <QList>
#include <QString>

#include <utility>

namespace ProfielVraagTeksten {

// "Vraag " + the label + " is nog niet beantwoord".
QString NogNietBeantwoord(const QString &aVraag);

// "Het antwoord van vraag <first> is (mogelijk) tegenstrijdig met het
// antwoord van vraag <second>".
QString Tegenstrijdig(const QString &aEerste, const QString &aTweede);

// The sentence of every pair whose texts are both given, joined by
// aTussen, then aVoorVraag and "Wilt u dit negeren?".
QString TegenstrijdigVraag(const QList<std::pair<QString, QString>> &somePairs, const QString &aTussen,
                           const QString &aVoorVraag);

} // namespace ProfielVraagTeksten
