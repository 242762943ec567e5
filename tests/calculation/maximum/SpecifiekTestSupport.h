#pragma once

#include "calculation/maximum/MaximaalComponent.h"
#include "products/bridge/ComponentAbi.h"
#include "tests/calculation/maximum/NormToetsTestSupport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstring>
#include <deque>

// The lenders of the lender-specific routes, with rule tables, in a product
// database of their own (built once): SNS maatwerk 174, ING 43 and 272,
// Westland Utrecht 80, Nationale-Nederlanden 7 and the fictive lenders.
inline MaximaalProductDbBouwerT &specifiekeGeldverstrekkers()
{
    static MaximaalProductDbBouwerT theDb([] {
        QString sql = testGeldverstrekkers();
        for (int id : {174, 43, 272, 80, 7, 135, 158, 159, 160})
            sql += QStringLiteral("INSERT OR REPLACE INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, "
                                  "MaatspCode, HeeftValidatieInfo, actief) VALUES (%1, 'Bank %1', 'Bank %1', '', "
                                  "'B%1', 1, 1);\n")
                       .arg(id);
        // A ten-year rate of SNS maatwerk, so an entered test rate is taken.
        sql += QStringLiteral("INSERT INTO Lening VALUES ('SNSMW', 'SNS Maatwerk', 174, 1, 2, 46350, 0, 0, 0, 0, 'SN', "
                              "'Annuiteit', 'SNSMW', 0, 0, 0);\n"
                              "INSERT INTO RVP VALUES ('SNSMW-10', 'SNSMW', '10 jaar vast', 1, 0, 120, 0, 0, 0, 0, 10);\n"
                              "INSERT INTO Rentes VALUES ('SNSMW-10', 4.4, 0, 125, 0, 46023);\n");
        return sql;
    }());
    return theDb;
}

// A route's case: an existing home (its forced-sale value as given), a test
// rate of 5 % entered for a ten-year period, a client born in 1980 with a
// salary, and the lender's housing-cost table at a flat 25 %.
class SpecifiekOmgevingT : public NormToetsOmgevingT
{
public:
    explicit SpecifiekOmgevingT(int aMaatschappijId) : NormToetsOmgevingT(&specifiekeGeldverstrekkers().db())
    {
        regels(aMaatschappijId).tabel(255, {woonquoteRij(0, 1e9, 25)}).bedrag(15, 125).bedrag(17, 50);
        mij.GUID = aMaatschappijId;
        mij.DisplayNaam = QStringLiteral("Bank %1").arg(aMaatschappijId);
        mij.HeeftGeldRekenbox = true;
        test.SoortTransactie = 2;
        test.Executiewaarde = 400000;
        test.Marktwaarde = 400000;
        test.WoningwaardeGebruikt = 400000;
        test.Hypotheekbedrag = 200000;
        test.ToetsrenteVast = true;
        test.ToetsrenteOpgegeven = 5;
        test.ToetsRVPMaanden = 120;
        test.LooptijdJaren = 30;
        test.LooptijdJarenToets = 30;
        test.GeboortedatumClient = MakeDate(1, 6, 1980);
        test.GeboortedatumPartner = MakeDate(1, 6, 1982);
        salaris(test.InkomenClient, 60000);
        record = productDb.maatschappij(aMaatschappijId);
        if (record)
            record->HeeftGeldRekenbox = true;
    }

    // The lender's record of the product database (with its rates).
    BlackboxMaatschappijT &lener() { return record ? *record : mij; }

    // One employment of that salary and kind, no holiday pay or thirteenth month.
    static InkomenPartT &salaris(InkomenT &anInkomen, double aSalaris, std::uint8_t aSoort = 0)
    {
        InkomenPartT &deel = anInkomen.GetInkomenUitVerband(anInkomen.AantalDienstverbanden++);
        deel.Salaris = aSalaris;
        deel.DertiendeMaand = false;
        deel.SoortDienstverband = aSoort;
        return deel;
    }

    BlackboxMaatschappijP record;

    void partner(double aSalaris)
    {
        test.MetPartner = true;
        test.InkomenPartner = InkomenT{};
        if (aSalaris > 0)
            salaris(test.InkomenPartner, aSalaris);
    }
};

// A component that lives in the test: it keeps every request and answers
// from a script, one answer per call (the last one again when the script
// runs out), with the result the script gives.
struct NepComponentT
{
    static inline QStringList verzoeken;
    static inline std::deque<QByteArray> antwoorden;
    static inline int resultaat = TARVO_ANTWOORD_GEREED;

    static void herstel()
    {
        verzoeken.clear();
        antwoorden.clear();
        resultaat = TARVO_ANTWOORD_GEREED;
    }

    static int bereken(const char *anInvoer, char *aUitvoer, int aGrootte, int *aLengte)
    {
        verzoeken << QString::fromLatin1(anInvoer);
        if (resultaat != TARVO_ANTWOORD_GEREED)
            return resultaat;
        const QByteArray antwoord = antwoorden.empty() ? QByteArray() : antwoorden.front();
        if (antwoorden.size() > 1)
            antwoorden.pop_front();
        if (aLengte)
            *aLengte = int(antwoord.size());
        if (antwoord.size() + 1 > aGrootte)
            return TARVO_ANTWOORD_TE_LANG;
        std::memcpy(aUitvoer, antwoord.constData(), std::size_t(antwoord.size()) + 1);
        return TARVO_ANTWOORD_GEREED;
    }
};
