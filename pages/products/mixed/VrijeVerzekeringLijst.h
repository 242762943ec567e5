#pragma once

// The installation's own list of free-input product names, each tied to an
// insurer. It lives in "vvlijst.ini" in the settings folder: one section per
// entry numbered "00001", "00002", ... without gaps, with the keys "naam"
// and "mid" (the insurer id, 6 when missing). The program has one list,
// read on first use; the names dialog saves every change at once.
//
// Saving writes "vvlijst.ini.tmp" first and then puts it in the place of
// "vvlijst.ini" in one rename, so the file is never missing or half written:
// a failed save leaves the old file as it was.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

struct VrijeVerzekeringDataT
{
    QString naam;
    int maatschappijId = 6;
    // Empty when the product layer has no insurer with that id.
    QString maatschappijNaam;
};

class LijstVrijeVerzekeringenT
{
public:
    static const QString kBestandsnaam;
    static const QString kOnbekend;

    // The insurer name of an id (empty for an unknown id), and how a message
    // is shown (the plain message box in the program).
    using MaatschappijNaamT = std::function<QString(int aId)>;
    using MelderT = std::function<void(const QString &aTekst)>;

    // Reads the list of aMap (creating an empty file when there is none).
    LijstVrijeVerzekeringenT(const QString &aMap, MaatschappijNaamT aMaatschappijNaam, MelderT aMelder);

    // The program's list: the settings folder and the product layer's
    // insurer names, read on first use.
    static LijstVrijeVerzekeringenT &getInstance();

    // The names, sorted without regard to case; equal names may occur.
    const QStringList &getNamen() const { return fNamen; }
    // The entries in the order of the names.
    const QList<VrijeVerzekeringDataT> &Verzekeringen() const { return fVerzekeringen; }
    // The insurer of the (first) entry of that name; "Onbekend" for none.
    QString getMaatschappijNaam(const QString &aNaam) const;

    void addVerzekering(const QString &aNaam, int aMaatschappijId);
    // False (after "De wijziging kan niet worden doorgevoerd.") when the old
    // name has no entry.
    bool changeVerzekering(const QString &anOudeNaam, const QString &aNieuweNaam, int aMaatschappijId);
    // False (after "Verwijdering mislukt") when the name is not listed.
    bool deleteVerzekering(const QString &aNaam);
    // Writes the whole list; false after the failure message.
    bool save();

    QString Bestand() const;

private:
    void lees();
    void sorteer();

    QString fMap;
    MaatschappijNaamT fMaatschappijNaam;
    MelderT fMelder;
    QList<VrijeVerzekeringDataT> fVerzekeringen;
    QStringList fNamen;
};

// Puts a list in the program's place while it lives (tests); the one before
// comes back after.
class LijstVrijeVerzekeringenOverrideT
{
public:
    explicit LijstVrijeVerzekeringenOverrideT(LijstVrijeVerzekeringenT &aLijst);
    ~LijstVrijeVerzekeringenOverrideT();
    LijstVrijeVerzekeringenOverrideT(const LijstVrijeVerzekeringenOverrideT &) = delete;
    LijstVrijeVerzekeringenOverrideT &operator=(const LijstVrijeVerzekeringenOverrideT &) = delete;

private:
    LijstVrijeVerzekeringenT *fVorige;
};

// The insurers the income-protection pages offer: the distinct insurer
// names of the list, without those containing "_oud" in any case, sorted.
QStringList VrijeVerzekeringMaatschappijen(const LijstVrijeVerzekeringenT &aLijst);
