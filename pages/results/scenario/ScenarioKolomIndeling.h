#pragma once

// The adviser's layout of the scenario table, kept per kind of scenario:
// under "Software\Dravelin\" + group + "\" + kind name, the keys
// "KolomZichtbaar", "KolomShowVolgorde" and "KolomBreedte", each with one
// value per column number ("0" .. "161"). The current-situation page keeps
// its layouts in a group of its own, so the two never mix.

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class RegistryT;

class ScenarioKolomIndelingT
{
public:
    // "ScenarioKolommenLos" on a current-situation page, else "ScenarioKolommen".
    static QString groepNaam(bool isHuidigeSituatie);

    // aSoortNaam as the engine names its kind ("Overlijden", "AO", "WW",
    // "LangLeven", "BrutoNetto", "Normaal").
    ScenarioKolomIndelingT(bool isHuidigeSituatie, const QString &aSoortNaam);
    ~ScenarioKolomIndelingT();
    ScenarioKolomIndelingT(const ScenarioKolomIndelingT &) = delete;
    ScenarioKolomIndelingT &operator=(const ScenarioKolomIndelingT &) = delete;

    // "Software\Dravelin\<group>\<kind>".
    const QString &sleutel() const { return fSleutel; }

    // The stored value of a column; none when nothing was stored for it.
    std::optional<bool> zichtbaar(int aKolom) const;
    std::optional<int> volgorde(int aKolom) const;
    std::optional<int> breedte(int aKolom) const;

    struct KolomT
    {
        int kolom = 0;
        bool zichtbaar = false;
        int volgorde = 0;
        int breedte = 0;
    };
    // Keys are made when missing; false when a value could not be written.
    bool bewaar(const std::vector<KolomT> &aKolommen);
    bool bewaar(int aKolom, bool isZichtbaar, int aVolgorde, int aBreedte)
    {
        return bewaar({KolomT{aKolom, isZichtbaar, aVolgorde, aBreedte}});
    }
    // Forgets the whole layout of this kind.
    void herstel();

private:
    std::optional<int> leesGetal(int anInstelling, int aKolom) const;
    void vergeet();

    QString fSleutel;
    // Per setting the key opened for reading, in the user scope's root (is
    // there a value) and in the current user's (the value); opened on first
    // use, so a table of many columns reads its file once.
    mutable std::array<std::unique_ptr<RegistryT>, 3> fBestaat;
    mutable std::array<std::unique_ptr<RegistryT>, 3> fLees;
};
