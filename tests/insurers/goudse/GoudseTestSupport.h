#pragma once

// De Goudse's dispatcher "GoudseServer.dll" as an in-process fake: its three
// entries are plain functions that keep what they received, so the transport
// and the modules run their whole road against a library in the test.

#include "core/base/Dates.h"
#include "insurers/goudse/GoudseServerAbi.h"
#include "insurers/goudse/GoudseSpaarhypotheek.h"
#include "insurers/goudse/GoudseTransport.h"
#include "products/bridge/RekenBibliotheek.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include <QHostAddress>
#include <QTcpServer>
#include <vector>

namespace goudsetest {

class NepDispatcherT
{
public:
    enum SoortT { MetIngangen, ZonderBibliotheek };

    explicit NepDispatcherT(SoortT aSoort = MetIngangen, const char *aZonderIngang = nullptr)
        : fScope(opener)
    {
        huidig() = this;
        GoudseServerT::instance().ontlaad();
        if (aSoort == MetIngangen) {
            std::map<std::string, void *> ingangen = {
                {"execute", reinterpret_cast<void *>(&execute)},
                {"initWebServer", reinterpret_cast<void *>(&initWebServer)},
                {"removeWebServer", reinterpret_cast<void *>(&removeWebServer)}};
            if (aZonderIngang)
                ingangen.erase(aZonderIngang);
            map.leegBestand(QStringLiteral("GoudseServer.dll"));
            opener.voegToe(QStringLiteral("GoudseServer.dll"), std::move(ingangen));
        }
    }
    ~NepDispatcherT()
    {
        GoudseServerT::instance().ontlaad();
        huidig() = nullptr;
    }
    NepDispatcherT(const NepDispatcherT &) = delete;
    NepDispatcherT &operator=(const NepDispatcherT &) = delete;

    bridgetest::ProgrammaMapT map;
    bridgetest::NepOpenerT opener;

    // What execute answers; a function of the request when set.
    QString antwoord;
    std::function<QString(const QString &)> beantwoord;

    int executes = 0;
    QString laatsteAdres;
    QString laatsteVerzoek;
    std::vector<int> poorten;
    int stops = 0;
    QStringList httpAdressen;

private:
    static NepDispatcherT *&huidig()
    {
        static NepDispatcherT *theHuidig = nullptr;
        return theHuidig;
    }
    static int32_t execute(const TarvoUtf16 *aUrl, const TarvoUtf16 *aVerzoek, TarvoUtf16 *anAntwoord, int32_t aCapaciteit,
                           int32_t *aLengte)
    {
        NepDispatcherT *n = huidig();
        ++n->executes;
        n->laatsteAdres = QString::fromUtf16(reinterpret_cast<const char16_t *>(aUrl));
        n->laatsteVerzoek = QString::fromUtf16(reinterpret_cast<const char16_t *>(aVerzoek));
        const QString a = n->beantwoord ? n->beantwoord(n->laatsteVerzoek) : n->antwoord;
        *aLengte = int32_t(a.size());
        if (a.size() >= aCapaciteit)
            return TARVO_ANTWOORD_TE_LANG;
        std::copy(a.utf16(), a.utf16() + a.size(), anAntwoord);
        anAntwoord[a.size()] = 0;
        return TARVO_ANTWOORD_GEREED;
    }
    static void initWebServer(int32_t aPoort) { huidig()->poorten.push_back(int(aPoort)); }
    static void removeWebServer() { ++huidig()->stops; }

    ScopedBibliotheekOpenerT fScope;
};

// A loopback port on which nothing listens.
inline int vrijePoort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// A request of two insured persons over 20 years.
inline goudse::InvoerDataSH voorbeeldInvoer()
{
    goudse::InvoerDataSH in;
    in.verzekerden.push_back({QDate(1980, 5, 1), QStringLiteral("M"), 200000, true, QStringLiteral("TARIEFA")});
    in.verzekerden.push_back({QDate(1982, 7, 1), QStringLiteral("V"), 200000, false, QStringLiteral("TARIEFB")});
    in.ingangsdatum = QDate(2026, 1, 1);
    in.einddatum = QDate(2046, 1, 1);
    in.termijnCode = QStringLiteral("MAAND");
    in.eindKapitaal = 200000;
    in.rentevastperiodeVerzekering = 10;
    in.rentepercentageVerzekering = 4.5;
    return in;
}

} // namespace goudsetest
