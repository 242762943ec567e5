#pragma once

// A quick maximum test for window S.11 on the shipped product database with
// a few lenders of its own (one with a "<" in its name, members of the UCB
// and ELQ groups, lender 137 with an arrangement, a name in lower case), in-memory rule tables per
// lender and a scripted run: each lender answers the outcome and results the
// test gives it.

#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "pages/mortgage/MaximaalServiceResultaat.h"
#include "tests/calculation/maximum/MaximaalTestSupport.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <cstdint>

namespace maximaal_service {

inline const QString kExtraSql = QStringLiteral(
    "INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HeeftValidatieInfo, actief)\n"
    "  VALUES (311, 'Zeebank <Noord>', 'Zeebank <Noord>', '', 'ZN', 1, 1);\n"
    "INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HeeftValidatieInfo, actief)\n"
    "  VALUES (20, 'Kredietbank', 'Kredietbank', '', 'KB', 1, 1);\n"
    "INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HeeftValidatieInfo, actief)\n"
    "  VALUES (30, 'Eerste Lening', 'Eerste Lening', '', 'EQ', 1, 1);\n"
    "INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HeeftValidatieInfo, actief)\n"
    "  VALUES (137, 'Leenbank', 'Leenbank', '', 'LB', 1, 1);\n"
    "INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HoofdCode, actief)\n"
    "  VALUES (420, 'UCB Groep', 'UCB Groep', '', '', 'UCB', 1);\n"
    "INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HoofdCode, actief)\n"
    "  VALUES (421, 'ELQ Groep', 'ELQ Groep', '', '', 'ELQ', 1);\n"
    "INSERT INTO MaatschappijRelatie VALUES (420, 20);\n"
    "INSERT INTO MaatschappijRelatie VALUES (421, 30);\n"
    "INSERT INTO Arrangement (GUID, Naam, MaatschappijGUID, LeningMaatschappijID, IconNaam, volgorde)\n"
    "  VALUES ('LB', 'Leenbank Hypotheek', 137, 137, '', 60);\n"
    "INSERT INTO Arrangement (GUID, Naam, MaatschappijGUID, LeningMaatschappijID, IconNaam, volgorde)\n"
    "  VALUES ('EQ', 'Eerste Lening Hypotheek', 30, 30, '', 70);\n"
    "INSERT INTO Arrangement (GUID, Naam, MaatschappijGUID, LeningMaatschappijID, IconNaam, volgorde)\n"
    "  VALUES ('KB', 'Kredietbank Hypotheek', 20, 20, '', 80);\n"
    "UPDATE Maatschappij SET HeeftValidatieInfo = 1 WHERE GUID IN (6, 86, 128, 167, 272, 292);\n"
    "UPDATE Maatschappij SET DisplayNaam = 'woonlife' WHERE GUID = 292;\n");

// What the scripted run gives a lender.
struct UitkomstT
{
    std::uint8_t status = 0;
    double onderpand = 0;
    double inkomen = 0;
    double explain = 0;
    double ghf = 0;
    double aflossingsvrij = 0;
    double aflossingsvrijAandeel = 0;
    double rente = 0;
};

class MaximaalServiceTestT
{
public:
    MaximaalServiceTestT() : bouwer(kExtraSql), productDb(bouwer.db()), test(&productDb)
    {
        for (int id : {0, 6, 20, 30, 86, 128, 137, 272, 290, 292, 311, 355})
            regels(id).ja(106, true);
    }

    RegelTabelT &regels(int anId)
    {
        return factory.perMaatschappij.try_emplace(anId, RegelTabelT(anId)).first->second;
    }

    MaximaalServiceDienstenT diensten()
    {
        MaximaalServiceDienstenT d;
        d.geldverstrekkers = [this] { return geldverstrekkers; };
        d.bereken = [this](BlackboxMaximaalT &t, int anId, const QString &aCode) {
            berekend << anId;
            arrangementen << aCode;
            const UitkomstT u = uitkomsten.value(anId, UitkomstT{7});
            t.MaxHypotheekOnderpand = u.onderpand;
            t.MaxHypotheekInkomen = u.inkomen;
            t.MaxHypotheek = u.explain;
            t.MaxHypotheekScenario = u.ghf;
            t.MaxAflossingsvrij = u.aflossingsvrij;
            t.AflossingsvrijAandeel = u.aflossingsvrijAandeel;
            t.Toetsrente = u.rente;
            // The general entry tests under NHG, as the real run does.
            if (anId == 0)
                t.NHG = true;
            return u.status;
        };
        d.open = [this](const QString &aPad) {
            geopend << aPad;
            return openLukt;
        };
        return d;
    }

    std::unique_ptr<TfrmMaximaalServiceResultaat> toon(bool aPerArrangement = false)
    {
        auto venster = std::make_unique<TfrmMaximaalServiceResultaat>(diensten());
        venster->Toon(test, aPerArrangement);
        return venster;
    }

    // The lender ids of the rows, top to bottom.
    static QList<int> volgorde(const TfrmMaximaalServiceResultaat &aVenster)
    {
        QList<int> ids;
        for (int i = 0; i < aVenster.Rijen().size(); ++i)
            ids << aVenster.MaatschappijVanRij(i);
        return ids;
    }
    // The texts of the row of a lender; empty when it has none.
    static QStringList rijVan(const TfrmMaximaalServiceResultaat &aVenster, int anId)
    {
        const QList<QStringList> rijen = aVenster.Rijen();
        for (int i = 0; i < rijen.size(); ++i)
            if (aVenster.MaatschappijVanRij(i) == anId)
                return rijen[i];
        return {};
    }

    ScopedClockOverrideT klok{MakeDate(15, 3, 2026) + 0.5};
    MaximaalProductDbBouwerT bouwer;
    MaximaalProductDbT productDb;
    BlackboxMaximaalT test;
    RegelFactoryT factory;
    MeldingVangerT meldingen;

    QList<int> geldverstrekkers;
    QMap<int, UitkomstT> uitkomsten;
    QList<int> berekend;
    QStringList arrangementen;
    QStringList geopend;
    bool openLukt = true;
};

} // namespace maximaal_service
