#pragma once

#include <QString>
#include <array>
#include <mutex>

// The version record of the program and its databases, shown in the about
// box. The database classes store their version after their version check;
// the product database's texts are filled by its reader.
class TarvoVersionT
{
public:
    static TarvoVersionT &getInstance();

    const QString &versieText() const { return fVersionText; }
    // Major, minor, release, build by index 0..3 (0 outside).
    int getVersieNummer(int anIndex) const;

    void setDossierDatabaseVersion(int aNumber, const QString &aText);
    void setOfficeDatabaseVersion(int aNumber, const QString &aText);
    void setNonLifeDatabaseVersion(int aNumber, const QString &aText);
    void setProductDatabase(const QString &aPatchNumber, const QString &aRatePatchVersion, const QString &aRateFileDate);

    int dossierDatabaseVersion() const;
    QString dossierDatabaseVersionText() const;
    int officeDatabaseVersion() const;
    QString officeDatabaseVersionText() const;
    int nonLifeDatabaseVersion() const;
    QString nonLifeDatabaseVersionText() const;
    QString patchNumber() const;
    QString ratePatchVersion() const;
    QString rateFileDate() const;

private:
    TarvoVersionT();

    mutable std::mutex fLock;
    QString fVersionText;
    std::array<int, 4> fNumbers{};
    int fDossierVersion = 0;
    QString fDossierText;
    int fNonLifeVersion = 0;
    QString fNonLifeText;
    int fOfficeVersion = 0;
    QString fOfficeText;
    QString fPatchNumber;
    QString fRatePatchVersion;
    QString fRateFileDate;
};
