#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

// The files the Falcon calculation program ("LvnCalc.exe") exchanges.
//
// TFalconData is the calculation record "falcon.dat": a text file in which
// line N holds field N. The module fills it in memory, writes it (always
// 6,000 lines, Windows-1252, CR LF), lets the program rewrite it and reads it
// back. TFalconWaardeOverzicht condenses the program's monthly value overview
// (and, when asked, its yearly cost overview) into one row a policy year.
// Neither knows what a field means; FalconBase does.

// A file that is missing, unreadable or holds a value that is no number.
class FalconBestandFout : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct TFalconDataEntry
{
    QString waarde;
    int regel = 0; // the field number, 1-based; 0: no entry
};

class TFalconData
{
public:
    static constexpr int kAantalRegels = 6000;

    // Stores the name and sets the defaults; the file is not read.
    explicit TFalconData(QString aBestand);

    const QString &bestand() const { return fBestand; }
    void setBestand(const QString &aBestand) { fBestand = aBestand; }

    // Replaces the value of the entry of that line, or appends one.
    void setItem(int aRegel, const QString &aWaarde);
    // A copy of the entry of that line; line 0 and an empty value when there
    // is none.
    TFalconDataEntry getItem(int aRegel) const;
    // The value of that line (empty when there is none).
    QString waarde(int aRegel) const { return getItem(aRegel).waarde; }
    int aantal() const { return int(fEntries.size()); }
    const std::vector<TFalconDataEntry> &entries() const { return fEntries; }

    // The sample values the program needs present on every line it reads.
    void VulStandaard();
    // Every value emptied (the entries stay), then the defaults again.
    void Leegmaken();
    // Writes the file anew: lines 1..6000, each the value of its entry or
    // empty. Throws FalconBestandFout when the file cannot be written.
    void Schrijf() const;
    // Discards every entry and reads the file: line k becomes entry k.
    // Throws FalconBestandFout when the file cannot be read.
    void Lees();

private:
    int index(int aRegel) const;

    QString fBestand;
    std::vector<TFalconDataEntry> fEntries;
};

// One policy year of the value overview.
struct TFalconWaardeOverzichtEntry
{
    double waardeHR = 0;  // "TotaalHR", historical return
    double waardeSTD = 0; // "TotaalSTD", standard return
    double waardePR = 0;  // "TotaalPR", pessimistic return
    double waardeEVR = 0; // "TotaalEVR", own expected return
    double polispremieOpJaarbasis = 0; // of the cost overview; 0 when not read
};

class TFalconWaardeOverzicht
{
public:
    // Reads the overview files of the folder (with a trailing separator) at
    // once; the cost overview only when aKosten is set. Throws
    // FalconBestandFout on a missing or unreadable file or a value that is no
    // number.
    TFalconWaardeOverzicht(const QString &aMap, bool aKosten);

    int Count() const { return int(fRijen.size()); }
    // The row of policy year anIndex + 1.
    const TFalconWaardeOverzichtEntry &getItem(int anIndex) const { return fRijen.at(std::size_t(anIndex)); }

    // The value files in the order they are looked for, and the cost files
    // (the last of each is opened without looking).
    static const QStringList &waardeBestanden();
    static const QStringList &kostenBestanden();

private:
    void Lees(const QString &aMap, bool aKosten);

    std::vector<TFalconWaardeOverzichtEntry> fRijen;
};
