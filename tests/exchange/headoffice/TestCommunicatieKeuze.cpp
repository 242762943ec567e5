// The channel per lender: read from and written to "CommMijTP.ini", a later
// section overriding an earlier one, the two channel tests and the head
// office of a "Via <name>" choice.

#include "exchange/headoffice/CommunicatieKeuze.h"
#include "core/platform/MiscClasses.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct KeuzeOmgevingT
{
    KeuzeOmgevingT()
    {
        bron.geldverstrekkers = [] {
            return QList<QPair<int, QString>>{{12, QStringLiteral("Argenta")},
                                              {57, QStringLiteral("Bijdam")},
                                              {3, QStringLiteral("Centra")},
                                              {1200, QStringLiteral("Geen geldverstrekker")}};
        };
        bron.hoofdkantoren = [this] { return hoofdkantoren; };
        bron.iniMap = [this] { return map.path(); };
    }
    void schrijf(const QByteArray &aTekst)
    {
        QFile f(QDir(map.path()).filePath(QStringLiteral("CommMijTP.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(aTekst);
    }
    QString lees() const
    {
        QFile f(QDir(map.path()).filePath(QStringLiteral("CommMijTP.ini")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QTemporaryDir map;
    QStringList hoofdkantoren;
    CommunicatieKeuzeBronT bron;
};

} // namespace

TEST(CommunicatieKeuze, TheFileGivesEachLenderItsChoiceALaterSectionWinning)
{
    KeuzeOmgevingT o;
    o.hoofdkantoren = {QStringLiteral("Noord"), QString(), QStringLiteral("Zuid")};
    o.schrijf("[VIAFUNDER]\nids=12,57,\n[VIAHOOFDKANTOOR]\nids=12,1200\n[VIAHOOFDKANTOOR3]\nids=3,999,\n");
    CommunicatieKeuzeHandlerT h(o.bron);

    EXPECT_EQ(h.Keuze(QStringLiteral("12")), QStringLiteral("Via een HK")) << "in both: the later section";
    EXPECT_EQ(h.Keuze(QStringLiteral("57")), QStringLiteral("Rechtstreeks"));
    EXPECT_EQ(h.Keuze(QStringLiteral("3")), QStringLiteral("Via Zuid"));
    EXPECT_EQ(h.Rijen().size(), 3) << "only lenders below 1000";
    EXPECT_EQ(h.Rijen().first().naam, QStringLiteral("Argenta")) << "in name order";
    EXPECT_EQ(h.HoofdkantoorKeuzes(),
              (QStringList{QStringLiteral("Via Noord"), QString(), QStringLiteral("Via Zuid"), QString()}));

    const struct
    {
        const char *nummer;
        bool viaFunder;
        bool viaHK;
        const char *hoofdkantoor;
    } cases[] = {
        {"12", false, true, ""},     // Via een HK
        {"57", true, false, ""},     // Rechtstreeks
        {"3", true, true, "Zuid"},   // Via <name>: both channels
        {"999", true, true, ""},     // unknown lender: chosen at each sending
    };
    for (const auto &c : cases) {
        const QString n = QString::fromLatin1(c.nummer);
        EXPECT_EQ(h.ViaFunder(n), c.viaFunder) << c.nummer;
        EXPECT_EQ(h.ViaHoofdkantoor(n), c.viaHK) << c.nummer;
        EXPECT_EQ(h.GetHoofdkantoorNaam(n), QString::fromLatin1(c.hoofdkantoor)) << c.nummer;
        EXPECT_FALSE(h.IsVoorgeschrevenViaFunder(n));
        EXPECT_FALSE(h.IsVoorgeschrevenViaHoofdkantoor(n));
    }
}

TEST(CommunicatieKeuze, WithoutAFileEveryLenderChoosesLaterAndMaySendBothWays)
{
    KeuzeOmgevingT o;
    CommunicatieKeuzeHandlerT h(o.bron);
    for (const CommunicatieKeuzeHandlerT::RijT &r : h.Rijen()) {
        EXPECT_EQ(r.keuze, QStringLiteral("Later Kiezen"));
        EXPECT_TRUE(h.ViaFunder(r.nummer));
        EXPECT_TRUE(h.ViaHoofdkantoor(r.nummer));
    }
    EXPECT_TRUE(h.GenoemdeHoofdkantoorKeuzes().isEmpty());
}

TEST(CommunicatieKeuze, SavingWritesAllSixSectionsAndReadsBackTheSame)
{
    KeuzeOmgevingT o;
    o.hoofdkantoren = {QStringLiteral("Noord")};
    CommunicatieKeuzeHandlerT h(o.bron);
    h.SelectKeuze(QStringLiteral("57"), QStringLiteral("Rechtstreeks"));
    h.SelectKeuze(QStringLiteral("12"), QStringLiteral("Rechtstreeks"));
    h.SelectKeuze(QStringLiteral("3"), QStringLiteral("Via Noord"));
    h.SaveKeuze();
    EXPECT_EQ(o.lees(), QStringLiteral("[VIAFUNDER]\nids=12,57,\n\n[VIAHOOFDKANTOOR]\nids=\n\n"
                                       "[VIAHOOFDKANTOOR1]\nids=3,\n\n[VIAHOOFDKANTOOR2]\nids=\n\n"
                                       "[VIAHOOFDKANTOOR3]\nids=\n\n[VIAHOOFDKANTOOR4]\nids=\n\n"));
    CommunicatieKeuzeHandlerT opnieuw(o.bron);
    EXPECT_EQ(opnieuw.Keuze(QStringLiteral("12")), QStringLiteral("Rechtstreeks"));
    EXPECT_EQ(opnieuw.Keuze(QStringLiteral("3")), QStringLiteral("Via Noord"));
    EXPECT_EQ(opnieuw.GetHoofdkantoorNaam(QStringLiteral("3")), QStringLiteral("Noord"));
}

TEST(CommunicatieKeuze, ACancelledWindowPutsTheChoicesBackAndWritesNothing)
{
    KeuzeOmgevingT o;
    CommunicatieKeuzeHandlerT::Installeer(o.bron);
    bool akkoord = false;
    CommunicatieKeuzeHandlerT::InstalleerVenster([&](CommunicatieKeuzeHandlerT &aHandler) {
        aHandler.SelectKeuze(QStringLiteral("12"), QStringLiteral("Via een HK"));
        return akkoord;
    });
    CommunicatieKeuzeHandlerT &h = CommunicatieKeuzeHandlerT::Instance();
    h.ShowKeuze();
    EXPECT_EQ(h.Keuze(QStringLiteral("12")), QStringLiteral("Later Kiezen"));
    EXPECT_TRUE(o.lees().isEmpty());
    akkoord = true;
    h.ShowKeuze();
    EXPECT_EQ(h.Keuze(QStringLiteral("12")), QStringLiteral("Via een HK"));
    EXPECT_TRUE(o.lees().contains(QStringLiteral("[VIAHOOFDKANTOOR]\nids=12,\n")));
    CommunicatieKeuzeHandlerT::InstalleerVenster({});
    CommunicatieKeuzeHandlerT::Installeer({});
}

TEST(CommunicatieKeuze, AFileThatCannotBeWrittenAfterOkIsSaidAndTheChoiceHoldsForTheRun)
{
    KeuzeOmgevingT o;
    // A file where the folder should be: nothing can be written below it.
    QFile blokkade(QDir(o.map.path()).filePath(QStringLiteral("geen-map")));
    ASSERT_TRUE(blokkade.open(QIODevice::WriteOnly));
    blokkade.close();
    CommunicatieKeuzeBronT bron = o.bron;
    bron.iniMap = [&o] { return QDir(o.map.path()).filePath(QStringLiteral("geen-map/ini")); };
    CommunicatieKeuzeHandlerT::Installeer(bron);
    QStringList meldingen;
    SetTarvoMessageSink([&](const QString &, const QString &aTekst) { meldingen << aTekst; });
    CommunicatieKeuzeHandlerT::InstalleerVenster([](CommunicatieKeuzeHandlerT &aHandler) {
        aHandler.SelectKeuze(QStringLiteral("12"), QStringLiteral("Rechtstreeks"));
        return true;
    });
    CommunicatieKeuzeHandlerT &h = CommunicatieKeuzeHandlerT::Instance();
    EXPECT_FALSE(h.SaveKeuze());
    h.ShowKeuze();
    SetTarvoMessageSink({});
    ASSERT_EQ(meldingen.size(), 1);
    EXPECT_TRUE(meldingen.first().contains(QStringLiteral("konden niet worden opgeslagen"))) << meldingen.first().toStdString();
    EXPECT_TRUE(meldingen.first().contains(QStringLiteral("CommMijTP.ini")));
    EXPECT_EQ(h.Keuze(QStringLiteral("12")), QStringLiteral("Rechtstreeks"));
    CommunicatieKeuzeHandlerT::InstalleerVenster({});
    CommunicatieKeuzeHandlerT::Installeer({});
}
