#pragma once

#include "exchange/datawarehouse/DWHSectie.h"

#include <QDateTime>
#include <array>
#include <functional>
#include <memory>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;

// What the record asks of the product layer; the program's answers come
// from the product database (DWHProductBronT::programma).
struct DWHProductBronT
{
    // The lender's number for the first loan part's product: 0 when the
    // product is unknown; 6 when the look-up fails with an error (the
    // maker's warehouse relies on it).
    std::function<int(const QString &anArrangement)> geldverstrekkerNummer;
    // The months of a fixed-rate period of a loan product; 1 when unknown.
    std::function<int(const QString &anArrangement, const QString &aRentevastPeriode)> rvpMaanden;
    // The product kind of a policy's product module (0 when unknown).
    std::function<int(const QString &aProduct)> verzekeringsVorm;

    static DWHProductBronT programma();
};

// The installation's side of the record.
struct DWHInstallatieT
{
    QString identificatieCode; // the installation's code ("Klantnummer")
    QString versie;            // the program's version text
    QDateTime nu;              // the application date and time

    static DWHInstallatieT programma();
};

// One loan part's sections: the loan, and its three policies when present.
struct DWHLeningT
{
    explicit DWHLeningT(const QUuid &aGuid)
        : lening(DWHSectieSoortT::Leningdeel, aGuid), levensverz(DWHSectieSoortT::Levensverz, aGuid),
          risicoverz(DWHSectieSoortT::Risicoverz, aGuid), belegging(DWHSectieSoortT::Belegrek, aGuid)
    {
    }
    TDWH lening;
    TDWH levensverz;
    TDWH risicoverz;
    TDWH belegging;
    bool heeftLevensverz = false;
    bool heeftRisicoverz = false;
    bool heeftBelegging = false;
};

// The data-warehouse record of one sent application ("aanvraag" section
// and all others, one new GUID per application).
class TDWHAanvraag : public TDWH
{
public:
    // An empty record (every field 0, false or empty; only the sections that
    // are always present).
    TDWHAanvraag();
    // The record of a calculation: aType is the route (1 head office; the
    // HDN send page's own numbers), anId the identifying text.
    TDWHAanvraag(HuidigeSituatieFieldT &aHuidig, int aType, const QString &anId,
                 HypotheekBerekeningItemDataT &aBerekening, const DWHProductBronT &aBron = DWHProductBronT::programma(),
                 const DWHInstallatieT &anInstallatie = DWHInstallatieT::programma());

    // "<FDWH>", every present section, "</FDWH>"; no declaration.
    QString GetXML() const;
    // One insert statement per present section, in the same order.
    QStringList GetInsertSQLs() const;

    TDWH client, partner, huidigeWoning, huidigeHypotheek, toekomstigeWoning, financiering, hypotheek;
    std::array<std::unique_ptr<DWHLeningT>, 5> leningen;
    std::array<std::unique_ptr<TDWH>, 4> woonAOV;
    TDWH risicoverzLos;
    TDWH overbrugging;

    bool heeftPartner = false;
    bool heeftHuidigeWoning = false;
    bool isAankoop = false;
    int aantalLeningen = 0; // at most four
    int aantalWoonAOV = 0;  // at most four
    bool heeftRisicoverzLos = false;
    bool heeftOverbrugging = false;
    int geldverstrekker = 0;

private:
    template <class F> void perSectie(F aDoe) const;
};

// Encrypts the record in memory with the office's exchange pass phrase and
// sends it to the maker's central service; only the sealed file is written
// (a temporary one, removed). No phrase, no send. Every failure is swallowed
// with a log line.
void UploadDWH(const TDWHAanvraag &aRecord);
