#pragma once

// The adviser's layout of the scenario table, kept per kind of scenario:
// under "Software\Dravelin\" + group + "\" + kind name, the keys
// "KolomZichtbaar", "KolomShowVolgorde" and "KolomBreedte", each with one
// value per column number ("0" .. "161"). The current-situation page keeps
// its layouts in a group of its own, so the two never mix.

#include <QString>

#include <optional>

class ScenarioKolomIndelingT
{
public:
    // "ScenarioKolommenLos" on a current-situation page, else "ScenarioKolommen".
    static QString groepNaam(bool isHuidigeSituatie);

    // aSoortNaam as the engine names its kind ("Overlijden", "AO", "WW",
    // "LangLeven", "BrutoNetto", "Normaal").
    ScenarioKolomIndelingT(bool isHuidigeSituatie, const QString &aSoortNaam);

    // "Software\Dravelin\<group>\<kind>".
    const QString &sleutel() const { return fSleutel; }

    // The stored value of a column; none when nothing was stored for it.
    std::optional<bool> zichtbaar(int aKolom) const;
    std::optional<int> volgorde(int aKolom) const;
    std::optional<int> breedte(int aKolom) const;

    // Keys are made when missing; false when a value could not be written.
    bool bewaar(int aKolom, bool isZichtbaar, int aVolgorde, int aBreedte);
    // Forgets the whole layout of this kind.
    void herstel();

private:
    std::optional<int> leesGetal(const QString &anInstelling, int aKolom) const;

    QString fSleutel;
};
