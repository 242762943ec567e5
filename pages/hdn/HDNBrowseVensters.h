#pragma once

// The browse window's HDN status window and offer forwarding window as the
// program installs them: the history window, and the forwarding window
// over the office record, the dossier database and the logged-in user.

#include "hdn/exchange/HDNOfferte.h"
#include "pages/hdn/OfferteDoorsturenVenster.h"

class HDNStatusVensterProgrammaT : public HDNStatusVensterT
{
public:
    explicit HDNStatusVensterProgrammaT(HDNVensterOpenersT anOpeners) : fOpeners(std::move(anOpeners)) {}
    void Toon(const QString &aCaption, const QList<THistoryData> &someRows) override;

private:
    HDNVensterOpenersT fOpeners;
};

class OfferteDoorsturenVensterProgrammaT : public OfferteDoorsturenVensterT
{
public:
    // aWachtende records the statuses that waited for a dossier (HDN folder,
    // key) before its offers are shown; none: nothing is recorded.
    OfferteDoorsturenVensterProgrammaT(OfferteDoorsturenDienstenT aDiensten,
                                       std::function<void(const QString &aMap, const QString &aHypotheekId)> aWachtende)
        : fDiensten(std::move(aDiensten)), fWachtende(std::move(aWachtende))
    {
    }
    void Toon(const QString &aCaption, const QList<TOfferteData> &someRows) override;

private:
    OfferteDoorsturenDienstenT fDiensten;
    std::function<void(const QString &, const QString &)> fWachtende;
};

// The program's forwarding: the current office's HDN number, name and HDN
// folder, StuurOfferteDoor on the program's dossier database as the
// logged-in user.
std::unique_ptr<OfferteDoorsturenVensterProgrammaT> MaakProgrammaOfferteVenster(HDNVensterOpenersT anOpeners);
