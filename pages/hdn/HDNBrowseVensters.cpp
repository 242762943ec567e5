#include "pages/hdn/HDNBrowseVensters.h"

#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Log.h"
#include "model/ModelKantoor.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/KantoorDatabase.h"
#include "pages/hdn/HDNHistorieVenster.h"

#include <QApplication>
#include <QSet>

void HDNStatusVensterProgrammaT::Toon(const QString &aCaption, const QList<THistoryData> &someRows)
{
    THDNHistoryDlg::Execute(aCaption, someRows, fOpeners, QApplication::activeWindow());
}

void OfferteDoorsturenVensterProgrammaT::Toon(const QString &aCaption, const QList<TOfferteData> &someRows)
{
    if (fWachtende) {
        QSet<QString> gedaan;
        for (const TOfferteData &rij : someRows)
            if (!gedaan.contains(rij.hypotheekId)) {
                gedaan.insert(rij.hypotheekId);
                fWachtende(rij.map, rij.hypotheekId);
            }
    }
    TFrmOfferteDoorSturen::Execute(aCaption, someRows, fDiensten, QApplication::activeWindow());
}

std::unique_ptr<OfferteDoorsturenVensterProgrammaT> MaakProgrammaOfferteVenster(HDNVensterOpenersT anOpeners)
{
    OfferteDoorsturenDienstenT diensten;
    diensten.openers = std::move(anOpeners);
    diensten.kantoor = [] {
        DoorsturendKantoorT kantoor;
        KantoorDatabaseT *database = KantoorDatabaseT::getInstance();
        if (const KantoorDataT *record = database ? database->getKantoor() : nullptr) {
            kantoor.hdnNummer = record->HDNnummer.getValue().trimmed();
            kantoor.bedrijfsnaam = record->bedrijfsnaam.getValue();
            kantoor.hdnMap = record->HDNLiteMap.getValue();
        }
        return kantoor;
    };
    const auto gebruiker = [] { return EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam(); };
    diensten.doorsturen = [gebruiker](const OfferteDoorstuurOpdrachtT &anOpdracht, const DoorsturendKantoorT &aKantoor) {
        return StuurOfferteDoor(anOpdracht, aKantoor, HypotheekDatabaseT::getInstance(), gebruiker());
    };
    return std::make_unique<OfferteDoorsturenVensterProgrammaT>(
        std::move(diensten), [gebruiker](const QString &aMap, const QString &aHypotheekId) {
            // A failure here leaves the statuses waiting for the next time.
            try {
                LegWachtendeStatussenVast(aMap, aHypotheekId, HypotheekDatabaseT::getInstance(), gebruiker());
            } catch (...) {
                TDebug::Log(ExceptionText(std::current_exception()), QStringLiteral("MaakProgrammaOfferteVenster"));
            }
        });
}
