#include "tests/analysis/lenderrules/ValidatieTestSupport.h"

#include "analysis/lenderrules/ValidatieCache.h"
#include "core/platform/PlatformPaths.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"

#include <QStringList>
#include <QDate>
#include <QTemporaryDir>

#include "core/base/Dates.h"

struct ValidatieProductDbT::Impl
{
    QTemporaryDir dir;
    QString pad;
    std::unique_ptr<ProductDb> db;
};

ValidatieProductDbT::ValidatieProductDbT(const QString &anExtraSql)
    : fImpl(std::make_unique<Impl>())
{
    fImpl->pad = fImpl->dir.filePath(QStringLiteral("productdb.db"));
    ProductDbInstallerT::build(fImpl->pad, ProductDbInstallerT::shippedSql() + QStringLiteral("\n") + anExtraSql);
    fImpl->db = std::make_unique<ProductDb>(fImpl->pad);
}

ValidatieProductDbT::~ValidatieProductDbT() = default;

ProductDb &ValidatieProductDbT::db()
{
    return *fImpl->db;
}

QString ValidatieProductDbT::pad() const
{
    return fImpl->pad;
}

QString sqlDocument(int aMaatschappijID, const RegelDocumentSchrijverT &aDocument)
{
    return QStringLiteral("INSERT INTO ArrangementValidatie VALUES ('%1', %2);\n")
        .arg(aMaatschappijID)
        .arg(sqlTekst(aDocument.kolomWaarde()));
}

QString sqlRegelnaam(int aValID, const QString &aNaam, int aValtype)
{
    return QStringLiteral("INSERT INTO MetaValidatienamen VALUES (%1, %2, %3);\n")
        .arg(aValID)
        .arg(sqlTekst(aNaam))
        .arg(aValtype);
}

QString sqlBand(const QString &aTabel, int aMaatschappijID, double aMinBedrag, double aMaxBedrag,
                double aPercentage, double aGrensMin, double aGrensMax)
{
    RegelDocumentSchrijverT band;
    band.getal(QStringLiteral("MinBedrag"), aMinBedrag)
        .getal(QStringLiteral("MaxBedrag"), aMaxBedrag)
        .getal(QStringLiteral("GrensMin"), aGrensMin)
        .getal(QStringLiteral("GrensMax"), aGrensMax)
        .getal(QStringLiteral("Percentage"), aPercentage);
    return QStringLiteral("INSERT INTO %1 VALUES (%2, %3);\n")
        .arg(aTabel)
        .arg(aMaatschappijID)
        .arg(sqlTekst(band.kolomWaarde()));
}

QString sqlWoningtype(int aMaatschappijID, int aType, double aMaxEW)
{
    return QStringLiteral("INSERT INTO WoningTypeToegestaan VALUES (%1, %2, %3);\n")
        .arg(aMaatschappijID)
        .arg(aType)
        .arg(aMaxEW);
}

QString sqlWaarde(int anId, double aWaarde)
{
    return QStringLiteral("INSERT OR REPLACE INTO WaardenAllerlei VALUES (%1, %2, 'test');\n")
        .arg(anId)
        .arg(aWaarde, 0, 'g', 15);
}

QString sqlMelding(int aCode, const QString &aTekst, int aNivo)
{
    return QStringLiteral("INSERT OR REPLACE INTO Geldmeldingen VALUES (%1, %2, %3);\n")
        .arg(aCode)
        .arg(sqlTekst(aTekst))
        .arg(aNivo);
}

QString sqlMaatschappij(int anId, bool aHeeftValidatieInfo)
{
    return QStringLiteral("INSERT INTO Maatschappij (GUID, Naam, HeeftValidatieInfo, actief) "
                          "VALUES (%1, 'Testbank %1', %2, 1);\n")
        .arg(anId)
        .arg(aHeeftValidatieInfo ? 1 : 0);
}

QString sqlGroep(int aHoofdId, const QString &aHoofdCode, std::initializer_list<int> aLeden)
{
    QString sql = QStringLiteral("INSERT INTO Maatschappij (GUID, Naam, HoofdCode, actief) "
                                 "VALUES (%1, 'Groep %2', %3, 1);\n")
                      .arg(aHoofdId)
                      .arg(aHoofdCode, sqlTekst(aHoofdCode));
    for (int lid : aLeden)
        sql += QStringLiteral("INSERT INTO MaatschappijRelatie VALUES (%1, %2);\n").arg(aHoofdId).arg(lid);
    return sql;
}

QString sqlMeldingen(std::initializer_list<int> aCodes, int aNivo)
{
    QString sql;
    for (int code : aCodes)
        sql += sqlMelding(code, QStringLiteral("M%1 #N").arg(code), aNivo);
    return sql;
}

// ---- ValidatieTest --------------------------------------------------------------------------

void ValidatieTest::SetUp()
{
    ValidatieCacheT::reset();
}

void ValidatieTest::TearDown()
{
    ValidatieCacheT::reset();
}

void ValidatieOpDatumTest::SetUp()
{
    ValidatieTest::SetUp();
    fKlok = std::make_unique<ScopedClockOverrideT>(DateFromQDate(QDate(2026, 12, 15)));
}

void ValidatieOpDatumTest::TearDown()
{
    fKlok.reset();
    ValidatieTest::TearDown();
}

// ---- GeheugenRegelsT ----------------------------------------------------------------------------

GeheugenRegelsT &GeheugenRegelsT::bedrag(int aValID, double aWaarde)
{
    BlackboxValidatieT regel(aValID, QString());
    regel.setFloat(aWaarde);
    fRegels.insert_or_assign(aValID, regel);
    return *this;
}

GeheugenRegelsT &GeheugenRegelsT::integer(int aValID, int aWaarde)
{
    BlackboxValidatieT regel(aValID, QString());
    regel.setInteger(aWaarde);
    fRegels.insert_or_assign(aValID, regel);
    return *this;
}

GeheugenRegelsT &GeheugenRegelsT::leeg(int aValID)
{
    BlackboxValidatieT regel(aValID, QString());
    regel.setLeeg();
    fRegels.insert_or_assign(aValID, regel);
    return *this;
}

const BlackboxValidatieT *GeheugenRegelsT::getRegel(int aValID)
{
    const auto it = fRegels.find(aValID);
    return it == fRegels.end() ? nullptr : &it->second;
}

namespace {

// What the tests log stays out of the user's own log folder.
class LogInTijdelijkeMap : public ::testing::Environment
{
public:
    void SetUp() override { PlatformPathsT::setLogFolder(fMap.path()); }

private:
    QTemporaryDir fMap;
};

const auto *const kOmgeving = ::testing::AddGlobalTestEnvironment(new LogInTijdelijkeMap);

} // namespace
