#include "tests/calculation/maximum/MaximaalTestSupport.h"

#include "core/platform/MiscClasses.h"
#include "core/platform/PlatformPaths.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

// ---- RegelTabelT ----------------------------------------------------------------------

RegelTabelT &RegelTabelT::integer(int aValID, int aWaarde)
{
    regels[aValID].setInteger(aWaarde);
    regels[aValID].ValID = aValID;
    return *this;
}

RegelTabelT &RegelTabelT::bedrag(int aValID, double aWaarde)
{
    regels[aValID].setFloat(aWaarde);
    regels[aValID].ValID = aValID;
    return *this;
}

RegelTabelT &RegelTabelT::ja(int aValID, bool aWaarde)
{
    regels[aValID].setBoolean(aWaarde);
    regels[aValID].ValID = aValID;
    return *this;
}

RegelTabelT &RegelTabelT::tekst(int aValID, const QString &aWaarde)
{
    regels[aValID].setTekst(aWaarde);
    regels[aValID].ValID = aValID;
    return *this;
}

RegelTabelT &RegelTabelT::tabel(int aValID, std::vector<BlackboxValidatieArrayT> aRijen)
{
    BlackboxValidatieT &regel = regels[aValID];
    regel.ValID = aValID;
    regel.soort = BlackboxValidatieT::Tabel;
    regel.items = std::move(aRijen);
    return *this;
}

RegelTabelT &RegelTabelT::groep(const QString &aHoofdCode)
{
    fGroepen.insert(aHoofdCode);
    return *this;
}

void RegelTabelT::GetValidaties()
{
    if (faalBijLaden)
        throw std::runtime_error("regels onleesbaar");
    if (fout.isEmpty())
        geladen = true;
}

const BlackboxValidatieT *RegelTabelT::getRegel(int aValID)
{
    if (!validatieAanwezig)
        return nullptr;
    const auto it = regels.find(aValID);
    return it == regels.end() ? nullptr : &it->second;
}

void RegelTabelT::setWaarde(int aValID, double aWaarde)
{
    const auto it = regels.find(aValID);
    if (it != regels.end())
        it->second.setFloat(aWaarde);
}

// ---- RegelFactoryT ------------------------------------------------------------------------

RegelFactoryT::RegelFactoryT()
{
    fVorige = RegelTabellenT::setFactory([this]() -> std::unique_ptr<RegelTabellenT> {
        // The tables are chosen when the lender is set; until then empty.
        class LezerT : public RegelTabelT
        {
        public:
            explicit LezerT(RegelFactoryT &aFactory) : RegelTabelT(-1), fFactory(aFactory) {}
            void setMaatschappijId(int anId) override
            {
                const auto it = fFactory.perMaatschappij.find(anId);
                if (it != fFactory.perMaatschappij.end()) {
                    const QString fout = this->fout;
                    static_cast<RegelTabelT &>(*this) = it->second;
                    this->fout = fout;
                }
                RegelTabelT::setMaatschappijId(anId);
            }

        private:
            RegelFactoryT &fFactory;
        };
        auto lezer = std::make_unique<LezerT>(*this);
        lezer->fout = foutBijMaken;
        gemaakt.push_back(lezer.get());
        return lezer;
    });
}

RegelFactoryT::~RegelFactoryT()
{
    RegelTabellenT::setFactory(std::move(fVorige));
}

// ---- MaximaalProductDbBouwerT ---------------------------------------------------------------

struct MaximaalProductDbBouwerT::Impl
{
    QTemporaryDir dir;
    std::unique_ptr<ProductDb> db;
};

MaximaalProductDbBouwerT::MaximaalProductDbBouwerT(const QString &anExtraSql)
    : fImpl(std::make_unique<Impl>())
{
    const QString pad = fImpl->dir.filePath(QStringLiteral("productdb.db"));
    ProductDbInstallerT::build(pad, ProductDbInstallerT::shippedSql() + QStringLiteral("\n") +
                                        anExtraSql);
    fImpl->db = std::make_unique<ProductDb>(pad);
}

MaximaalProductDbBouwerT::~MaximaalProductDbBouwerT() = default;

ProductDb &MaximaalProductDbBouwerT::db()
{
    return *fImpl->db;
}

// ---- MeldingVangerT -------------------------------------------------------------------------

MeldingVangerT::MeldingVangerT()
{
    SetTarvoMessageSink([this](const QString &, const QString &aText) { meldingen.append(aText); });
}

MeldingVangerT::~MeldingVangerT()
{
    SetTarvoMessageSink({});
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
