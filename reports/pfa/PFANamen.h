#pragma once

// The household's names inside a sentence of the personal financial advice
// ("Dit advies is opgesteld voor de heer P. Bakker en mevrouw A. Bakker."):
// the person sets' full names begin with their salutation, "De heer " with
// a capital as at the start of a line; within a sentence it is written
// "de heer ". The names are joined with " en ", empty ones left out.

#include <QString>
#include <QStringList>

QString PFANamenInZin(const QStringList &someVolledigeNamen);
