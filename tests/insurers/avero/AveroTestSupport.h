#pragma once

// The Avero Achmea library as an in-process fake: raaReken records the
// request file it is given and writes a fixed answer file (or none).

#include "core/base/Windows1252.h"
#include "insurers/avero/AveroAchmeaLeden.h"
#include "insurers/avero/Raadll.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include <QFile>

namespace averotest {

struct NepAveroT
{
    QByteArray antwoord;
    bool schrijfAntwoord = true;
    // The answer file existed already when the library was called.
    bool antwoordWasEr = false;
    QStringList verzoeken;
    QStringList paden;

    static NepAveroT &huidig()
    {
        static NepAveroT theNep;
        return theNep;
    }
};

inline int nepRaaReken(const char *anInvoer, const char *anUitvoer)
{
    NepAveroT &nep = NepAveroT::huidig();
    const QString invoer = Windows1252T::decode(QByteArray(anInvoer));
    const QString uitvoer = Windows1252T::decode(QByteArray(anUitvoer));
    nep.paden << invoer << uitvoer;
    QFile in(invoer);
    if (in.open(QIODevice::ReadOnly))
        nep.verzoeken << Windows1252T::decode(in.readAll());
    nep.antwoordWasEr = QFile::exists(uitvoer);
    if (nep.schrijfAntwoord) {
        QFile uit(uitvoer);
        if (uit.open(QIODevice::WriteOnly))
            uit.write(nep.antwoord);
    }
    return 0;
}

class NepRaadllT
{
public:
    explicit NepRaadllT(const QByteArray &anAntwoord)
        : fScope(fOpener)
    {
        NepAveroT::huidig() = NepAveroT{};
        NepAveroT::huidig().antwoord = anAntwoord;
        fMap.leegBestand(QStringLiteral("Raadll.dll"));
        fOpener.voegToe(QStringLiteral("Raadll.dll"), {{AVERO_INGANG_RAAREKEN, reinterpret_cast<void *>(&nepRaaReken)}});
    }
    NepAveroT &nep() const { return NepAveroT::huidig(); }
    QString laatste() const { return nep().verzoeken.isEmpty() ? QString() : nep().verzoeken.last(); }
    const bridgetest::ProgrammaMapT &map() const { return fMap; }

private:
    bridgetest::ProgrammaMapT fMap;
    bridgetest::NepOpenerT fOpener;
    ScopedBibliotheekOpenerT fScope;
};

inline std::unique_ptr<AveroAchmeaBaseBBT> averoModule(const char *aCode)
{
    auto m = maakModule(aCode);
    auto *a = dynamic_cast<AveroAchmeaBaseBBT *>(m.get());
    EXPECT_TRUE(a) << aCode;
    if (!a)
        return nullptr;
    m.release();
    return std::unique_ptr<AveroAchmeaBaseBBT>(a);
}

// An answer: the result line with a premium and capital, and year lines.
inline QByteArray averoAntwoord(double aPremie, const QList<int> &aJaren = {}, int aFoutcode = 0)
{
    QByteArray t = "<?xml version=\"1.0\"?>\r\n<REKENSET_UITVOER FOUTCODE=\"" + QByteArray::number(aFoutcode)
                   + "\" BEREKENDEPREMIE=\"" + QByteArray::number(aPremie, 'f', 2) + "\" VOORBEELDKAPITAAL=\"100000.00\">\r\n";
    for (int j : aJaren)
        t += "<AFKOOP JAARNR=\"" + QByteArray::number(j) + "\" AFKOOPWAARDE=\"" + QByteArray::number(j == 999 ? 99999 : j * 1000)
             + ".00\"/>\r\n";
    return t + "</REKENSET_UITVOER>\r\n";
}

} // namespace averotest
