#pragma once

#include "calculation/maximum/RegelTabellen.h"
#include "products/constants/BlackboxValidatie.h"
#include "tests/analysis/lenderrules/RegelDocumentSchrijver.h"

#include <gtest/gtest.h>

#include "core/base/Clock.h"

#include <QString>
#include <map>
#include <memory>

class ProductDb;

// A product database built from the shipped SQL text plus extra statements,
// in a temporary folder that lives as long as the object.
class ValidatieProductDbT
{
public:
    explicit ValidatieProductDbT(const QString &anExtraSql = QString());
    ~ValidatieProductDbT();
    ProductDb &db();
    QString pad() const;

private:
    struct Impl;
    std::unique_ptr<Impl> fImpl;
};

// Statements for the extra SQL of a test database.
QString sqlDocument(int aMaatschappijID, const RegelDocumentSchrijverT &aDocument);
QString sqlRegelnaam(int aValID, const QString &aNaam, int aValtype = 1);
// A housing-ratio band of a lender in one of the four housing-ratio tables.
QString sqlBand(const QString &aTabel, int aMaatschappijID, double aMinBedrag, double aMaxBedrag,
                double aPercentage, double aGrensMin = 0, double aGrensMax = 99);
QString sqlWoningtype(int aMaatschappijID, int aType, double aMaxEW);
QString sqlWaarde(int anId, double aWaarde);
QString sqlMelding(int aCode, const QString &aTekst, int aNivo);
// Messages that name their code and value ("M<code> #N"), all of one level.
QString sqlMeldingen(std::initializer_list<int> aCodes, int aNivo = 2);
// A lender row with or without rules; aHoofdCode makes it the head of a group.
QString sqlMaatschappij(int anId, bool aHeeftValidatieInfo);
QString sqlGroep(int aHoofdId, const QString &aHoofdCode, std::initializer_list<int> aLeden);

// Every test starts and ends with empty lender-rule caches.
class ValidatieTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
};

// The same on 15 December 2026 by the system's clock.
class ValidatieOpDatumTest : public ValidatieTest
{
protected:
    void SetUp() override;
    void TearDown() override;

private:
    std::unique_ptr<ScopedClockOverrideT> fKlok;
};

// Rule tables held in memory, for computations that only read rules.
class GeheugenRegelsT : public RegelTabellenT
{
public:
    explicit GeheugenRegelsT(int aMaatschappijId = 1) : fMaatschappijId(aMaatschappijId) {}

    GeheugenRegelsT &bedrag(int aValID, double aWaarde);
    GeheugenRegelsT &integer(int aValID, int aWaarde);
    GeheugenRegelsT &leeg(int aValID);

    QString foutTekst() const override { return {}; }
    void setMaatschappijId(int anId) override { fMaatschappijId = anId; }
    int MaatschappijId() const override { return fMaatschappijId; }
    void setValidatieAanwezig(bool) override {}
    void GetValidaties() override {}
    bool isGeladen() const override { return true; }
    const BlackboxValidatieT *getRegel(int aValID) override;
    void setWaarde(int aValID, double aWaarde) override { bedrag(aValID, aWaarde); }

private:
    int fMaatschappijId;
    std::map<int, BlackboxValidatieT> fRegels;
};
