#pragma once

#include "calculation/maximum/RegelTabellen.h"
#include "products/constants/BlackboxValidatie.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

class ProductDb;

// Rule tables held in memory: rules are set by number in every form at once.
class RegelTabelT : public RegelTabellenT
{
public:
    explicit RegelTabelT(int aMaatschappijId = 1) : fMaatschappijId(aMaatschappijId) {}

    RegelTabelT &integer(int aValID, int aWaarde);
    RegelTabelT &bedrag(int aValID, double aWaarde);
    RegelTabelT &ja(int aValID, bool aWaarde);
    RegelTabelT &tekst(int aValID, const QString &aWaarde);
    RegelTabelT &groep(const QString &aHoofdCode);
    // A table rule (the housing-cost ratio tables) with its rows.
    RegelTabelT &tabel(int aValID, std::vector<BlackboxValidatieArrayT> aRijen);

    QString foutTekst() const override { return fout; }
    void setMaatschappijId(int aMaatschappijId) override { fMaatschappijId = aMaatschappijId; }
    int MaatschappijId() const override { return fMaatschappijId; }
    void setValidatieAanwezig(bool aAanwezig) override { validatieAanwezig = aAanwezig; }
    void GetValidaties() override;
    bool isGeladen() const override { return geladen; }
    const BlackboxValidatieT *getRegel(int aValID) override;
    void setWaarde(int aValID, double aWaarde) override;
    bool inGroep(const QString &aHoofdCode) override { return fGroepen.contains(aHoofdCode); }

    std::map<int, BlackboxValidatieT> regels;
    QString fout;
    bool validatieAanwezig = true;
    bool geladen = false;
    // GetValidaties raises instead of loading.
    bool faalBijLaden = false;

private:
    int fMaatschappijId;
    QSet<QString> fGroepen;
};

// Installs a factory of in-memory tables for the lifetime of the object: the
// tables of a lender are a copy of the ones given for its id (empty tables for
// any other lender). Puts the previous factory back afterwards.
class RegelFactoryT
{
public:
    RegelFactoryT();
    ~RegelFactoryT();
    RegelFactoryT(const RegelFactoryT &) = delete;
    RegelFactoryT &operator=(const RegelFactoryT &) = delete;

    std::map<int, RegelTabelT> perMaatschappij;
    // Error text every new reader starts with.
    QString foutBijMaken;
    // The readers made, in order (owned by whoever asked for them).
    std::vector<RegelTabelT *> gemaakt;

private:
    RegelTabellenT::FactoryT fVorige;
};

// A product database built from the shipped SQL text plus extra statements,
// in a temporary folder that lives as long as the object.
class MaximaalProductDbBouwerT
{
public:
    explicit MaximaalProductDbBouwerT(const QString &anExtraSql = QString());
    ~MaximaalProductDbBouwerT();
    ProductDb &db();

private:
    struct Impl;
    std::unique_ptr<Impl> fImpl;
};

// Collects the texts shown through ShowTarvoMessage while it lives.
class MeldingVangerT
{
public:
    MeldingVangerT();
    ~MeldingVangerT();
    QStringList meldingen;
};
