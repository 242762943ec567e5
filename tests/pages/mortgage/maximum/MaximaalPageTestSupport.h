#pragma once

// Page M.1 on its own: a purchase of an existing home (market value
// 300,000, mortgage 250,000) and a pass that answers the results the test
// lays out; the column switches under a key of the test's own, the
// deviating-rate message flag of the test, the page's messages kept; and
// the user's settings file made unwritable for a failing save.

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "core/base/Dates.h"
#include "core/platform/Registry.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/mortgage/maximum/MaximaalKolommen.h"
#include "pages/mortgage/maximum/MaximaalPage.h"
#include "tests/pages/housing/MeldingenHost.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

namespace maximaal_test {

// A result of an arrangement: status, maximum and annuity rate; the other
// figures plain.
inline std::unique_ptr<MaximaalCalculationResultT> resultaat(const QString &aCode, int aStatus, double aMax,
                                                              double aRente = 4.5, int aGHFStatus = 0)
{
    auto r = std::make_unique<MaximaalCalculationResultT>();
    r->ArrangementCode = aCode;
    r->ArrangementNaam = QStringLiteral("Arrangement ") + aCode;
    r->Status = std::uint8_t(aStatus);
    r->ToetsStatus = std::uint8_t(aGHFStatus);
    r->MaxHypotheek = aMax;
    r->MaxHypotheekInkomen = aMax;
    r->MaxHypotheekScenario = aMax;
    r->MaxHypotheekMarktwaarde = 330000;
    r->Rente = aRente;
    r->Toetsrente = 5.0;
    r->Toetsrente2 = 5.0;
    r->ResterendeWoonlast = 12000;
    r->ToetsinkomenTotaal = 77760;
    r->WoningwaardeGebruikt = 300000;
    return r;
}

// A key of the settings store that no other test uses.
inline QString eigenSleutel()
{
    return QStringLiteral("SOFTWARE\\dravelin\\TarvoTest\\") + QUuid::createUuid().toString(QUuid::Id128);
}

// Makes the user's settings file unwritable for the length of a test: a
// folder stands where the file was, which is put back afterwards.
class OnschrijfbaarT
{
public:
    OnschrijfbaarT() : fBestand(RegistryRootFile(HKEY_CURRENT_USER))
    {
        fBewaard = fBestand + QStringLiteral(".bewaard");
        QFile::remove(fBewaard);
        if (QFile::exists(fBestand))
            QFile::rename(fBestand, fBewaard);
        QDir().mkpath(fBestand);
    }
    ~OnschrijfbaarT()
    {
        QDir(fBestand).removeRecursively();
        if (QFile::exists(fBewaard))
            QFile::rename(fBewaard, fBestand);
    }
    OnschrijfbaarT(const OnschrijfbaarT &) = delete;
    OnschrijfbaarT &operator=(const OnschrijfbaarT &) = delete;

private:
    QString fBestand;
    QString fBewaard;
};

class MaximaalPageTest : public ::testing::Test
{
protected:
    MaximaalPageTest() : kolommen(HKEY_CURRENT_USER, eigenSleutel())
    {
        HuidigeSituatieDataT &hs = H.getHuidigeSituatie();
        hs.AlgemeneGegevens.getObject().ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 6, 1985));
        hs.OnderpandGegevens.getObject().Onderpand.getObject().VVW.setValue(300000.0);
        berekening.SoortScenario.setValue(ssAankoopBestaandeBouw);
        berekening.Ingangsdatum.setValue(MakeDate(1, 3, 2026));
        BestaandeBouwDataT &fo = berekening.AankoopBestaandeBouw.getObject();
        fo.Koopsom.setValue(300000.0);
        fo.VOVWaardeNaVerbouwing.setValue(300000.0);
        fo.EWWaardeNaVerbouwing.setValue(270000.0);
        fo.EigenGeld.setValue(50000.0);
        info = nieuweInfo();
    }

    static std::shared_ptr<MaximaalCalculationResultInfoT> nieuweInfo(double aGevraagd = 250000)
    {
        return std::make_shared<MaximaalCalculationResultInfoT>(QString(), 120, 0, true, aGevraagd);
    }
    void voegToe(std::unique_ptr<MaximaalCalculationResultT> aResultaat) { info->Add(std::move(aResultaat)); }

    MaximaalDienstenT diensten()
    {
        MaximaalDienstenT d;
        d.bereken = [this](const HuidigeSituatieFieldT &, HypotheekBerekeningItemDataT &)
            -> std::shared_ptr<MaximaalCalculationResultInfoT> {
            ++berekeningen;
            if (!fout.isEmpty())
                throw std::runtime_error(fout.toStdString());
            return info;
        };
        d.kolommen = &kolommen;
        d.chfMeldingGetoond = &chfGetoond;
        d.valideer = [this](const QString &anId) {
            gevalideerd << anId;
            return validatie;
        };
        return d;
    }

    // The page made, bound and shown as the calculation's process does.
    MaximaalPageControllerT &open()
    {
        page = std::make_unique<MaximaalPageControllerT>(diensten());
        page->SetHost(&host);
        page->SetData(&berekening, &H);
        page->Activate();
        return *page;
    }

    MaximaalViewPlaneT &plane() { return page->Plane(); }
    TfrmMaximaalPerMaatschappij &form() { return page->Plane().Form(); }
    MaximaalGridT &grid() { return page->Grid(); }
    // The ids of the data rows, top down.
    QStringList ids()
    {
        QStringList lijst;
        for (int r = 1; r < grid().RijAantal(); ++r)
            lijst << grid().Cel(mkID, r);
        return lijst;
    }

    HuidigeSituatieFieldT H{QStringLiteral("HuidigeSituatie")};
    HypotheekBerekeningItemDataT berekening;
    std::shared_ptr<MaximaalCalculationResultInfoT> info;
    KolommenHandlerT kolommen;
    bool chfGetoond = false;
    int berekeningen = 0;
    QString fout;
    // What the lender's validation answers, and for which arrangements it ran.
    MaximaalValidatieUitslagT validatie;
    QStringList gevalideerd;
    housing_test::MeldingenT host;
    std::unique_ptr<MaximaalPageControllerT> page;
};

} // namespace maximaal_test
