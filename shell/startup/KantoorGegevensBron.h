#pragma once

#include "products/bridge/KantoorBron.h"

#include <functional>
#include <memory>

class KantoorDataT;

// The office record and its commission entries as product modules read them,
// taken from the office database's current record.
class KantoorGegevensBronT : public KantoorBronT
{
public:
    // aKantoor gives the current office record (none when there is none);
    // aBewaar saves it after an entry was added; aDataMap gives the data
    // folder.
    KantoorGegevensBronT(std::function<KantoorDataT *()> aKantoor, std::function<void()> aBewaar,
                         std::function<QString()> aDataMap = {});

    // Over the office database of the logged-in user's office.
    static std::shared_ptr<KantoorGegevensBronT> voorProgramma();

    std::optional<KantoorGegevensT> kantoor() override;
    std::optional<ProvisieGegevensT> provisie(const QString &aProductCode) override;
    // A missing entry is added with the office record's defaults for the
    // code (KantoorDataT::addProvisie) and the record saved.
    ProvisieGegevensT provisieAanmaken(const QString &aProductCode) override;
    QString dataMap() override;

private:
    std::function<KantoorDataT *()> fKantoor;
    std::function<void()> fBewaar;
    std::function<QString()> fDataMap;
};
