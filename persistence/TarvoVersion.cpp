#include "persistence/TarvoVersion.h"

#include "core/platform/PlatformPaths.h"
#include "core/platform/Utility.h"

TarvoVersionT &TarvoVersionT::getInstance()
{
    static TarvoVersionT instance;
    return instance;
}

TarvoVersionT::TarvoVersionT()
{
    try {
        const FileVersionInfoRetrieverT info(PlatformPathsT::programFile());
        fVersionText = info.getFileVersionText();
        for (int i = 0; i < 4; ++i)
            fNumbers[static_cast<size_t>(i)] = info.getFileVersion(i);
    } catch (const std::exception &) {
        // A program without version information shows none.
    }
}

int TarvoVersionT::getVersieNummer(int anIndex) const
{
    return anIndex >= 0 && anIndex < 4 ? fNumbers[static_cast<size_t>(anIndex)] : 0;
}

void TarvoVersionT::setDossierDatabaseVersion(int aNumber, const QString &aText)
{
    std::lock_guard<std::mutex> guard(fLock);
    fDossierVersion = aNumber;
    fDossierText = aText;
}

void TarvoVersionT::setOfficeDatabaseVersion(int aNumber, const QString &aText)
{
    std::lock_guard<std::mutex> guard(fLock);
    fOfficeVersion = aNumber;
    fOfficeText = aText;
}

void TarvoVersionT::setNonLifeDatabaseVersion(int aNumber, const QString &aText)
{
    std::lock_guard<std::mutex> guard(fLock);
    fNonLifeVersion = aNumber;
    fNonLifeText = aText;
}

void TarvoVersionT::setProductDatabase(const QString &aPatchNumber, const QString &aRatePatchVersion,
                                       const QString &aRateFileDate)
{
    std::lock_guard<std::mutex> guard(fLock);
    fPatchNumber = aPatchNumber;
    fRatePatchVersion = aRatePatchVersion;
    fRateFileDate = aRateFileDate;
}

#define TARVO_VERSION_GETTER(Type, Name, Member)                                                                     \
    Type TarvoVersionT::Name() const                                                                                 \
    {                                                                                                                \
        std::lock_guard<std::mutex> guard(fLock);                                                                    \
        return Member;                                                                                               \
    }
TARVO_VERSION_GETTER(int, dossierDatabaseVersion, fDossierVersion)
TARVO_VERSION_GETTER(QString, dossierDatabaseVersionText, fDossierText)
TARVO_VERSION_GETTER(int, officeDatabaseVersion, fOfficeVersion)
TARVO_VERSION_GETTER(QString, officeDatabaseVersionText, fOfficeText)
TARVO_VERSION_GETTER(int, nonLifeDatabaseVersion, fNonLifeVersion)
TARVO_VERSION_GETTER(QString, nonLifeDatabaseVersionText, fNonLifeText)
TARVO_VERSION_GETTER(QString, patchNumber, fPatchNumber)
TARVO_VERSION_GETTER(QString, ratePatchVersion, fRatePatchVersion)
TARVO_VERSION_GETTER(QString, rateFileDate, fRateFileDate)
#undef TARVO_VERSION_GETTER
