#pragma once

// The line helpers the inventory paragraphs share: a catalogue text by key,
// "ja" or "nee", and a text line labelled by a catalogue key.

#include "reports/framework/Word97Line.h"
#include "reports/generator/advice/GeneratorTeksten.h"

namespace inventarisatie {

inline QString Tekst(const char *aSleutel)
{
    return GeneratorTekst(QString::fromLatin1(aSleutel));
}

inline QString JaNee(bool aWaarde)
{
    return Tekst(aWaarde ? "InvJa" : "InvNee");
}

// Hidden when the value is empty.
inline void TekstRegel(LineListT &aLijst, const char *aSleutel, const QString &aWaarde,
                       int anIndent)
{
    aLijst.push_back(Word97LineT::CreateText(Tekst(aSleutel), aWaarde, 0, anIndent));
}

} // namespace inventarisatie
