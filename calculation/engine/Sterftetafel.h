#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

// One mortality table: the survivors l(x) at each whole age x from 0 up to
// the table's last age. A table is a value; the calculations take the tables
// they use from SterftetafelsT below.
class SterftetafelT
{
public:
    // l(0), l(1), ...: at least one age, l(0) above 0, no survivor count
    // negative or above that of the age before. Raises ETarvoError otherwise.
    explicit SterftetafelT(std::vector<double> aLevenden);

    // Reads section "Sterftetafel" of a settings file: "age=survivors" lines,
    // the ages 0, 1, ... without a gap. Nothing (and the reason in aFout)
    // when the file cannot be read or is no such table.
    static std::optional<SterftetafelT> laad(const QString &aBestand, QString *aFout = nullptr);

    int laatsteLeeftijd() const { return static_cast<int>(fLevenden.size()) - 1; }
    bool bevat(int aLeeftijd) const { return aLeeftijd >= 0 && aLeeftijd <= laatsteLeeftijd(); }
    // l(x); 0 for an age outside the table.
    double levenden(int aLeeftijd) const;
    // The remaining life expectancy at an age, in years:
    // (l(x+1) + ... + l(last age)) / l(x) + 0.5. 0 when nobody of that age
    // lives or the age lies outside the table.
    double levensverwachting(int aLeeftijd = 0) const;

private:
    std::vector<double> fLevenden;
};

// The sex of an insured life, with the values of the sex enumeration.
enum class GeslachtT { Man = 0, Vrouw = 1 };
// 1 is a woman; every other value counts as a man.
GeslachtT geslachtUitWaarde(int aWaarde);

// The mortality tables of the calculations: one for both sexes (ages 0..107 as
// shipped), used by the temporary life-annuity factor, and one per sex (ages
// 0..120 as shipped), used by the annuity payouts and purchase sums.
//
// The shipped tables are built into the program ("Sterftetafel.ini",
// "SterftetafelMan.ini", "SterftetafelVrouw.ini"); a file of the same name in
// the ini folder replaces its table. A replacement that is no valid table is
// logged and the built-in table is kept.
class SterftetafelsT
{
public:
    static const QString kBestandUniseks;
    static const QString kBestandMan;
    static const QString kBestandVrouw;

    // Folder empty: the built-in tables only.
    explicit SterftetafelsT(const QString &anIniMap);
    SterftetafelsT(SterftetafelT aUniseks, SterftetafelT aMan, SterftetafelT aVrouw);

    // The tables in use, read on first use from the ini folder of the
    // environment settings (or the folder set below). The answer stays valid
    // while its holder keeps it, even when the tables are replaced meanwhile.
    static std::shared_ptr<const SterftetafelsT> getInstance();
    // Reads the tables again from a folder (start-up and tests); an empty
    // folder means the built-in tables.
    static void herlaad(const QString &anIniMap);
    // Puts given tables in use (tests), until the next herlaad or vergeet.
    static void installeer(SterftetafelsT aTafels);
    // Back to the environment's ini folder on the next getInstance.
    static void vergeet();

    const SterftetafelT &uniseks() const { return fUniseks; }
    const SterftetafelT &voor(GeslachtT aGeslacht) const
    {
        return aGeslacht == GeslachtT::Vrouw ? fVrouw : fMan;
    }

private:
    SterftetafelT fUniseks;
    SterftetafelT fMan;
    SterftetafelT fVrouw;
};
