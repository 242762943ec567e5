// The head office's service address: the stand-alone "I:" form on the
// service's ports, the script paths otherwise, https off this machine; an
// empty address falls back to the office record only when allowed.

#include "exchange/headoffice/IHKWebservice.h"

#include <gtest/gtest.h>

TEST(HKWebserviceUrl, PortFormScriptFormAndScheme)
{
    const struct
    {
        QString adres;
        bool schade;
        QString url;
    } cases[] = {
        {QStringLiteral("i:hk.example"), false, QStringLiteral("https://hk.example:33124/soap/IHKWebservice")},
        {QStringLiteral("I:hk.example"), false, QStringLiteral("https://hk.example:33124/soap/IHKWebservice")},
        {QStringLiteral("I:hk.example"), true, QStringLiteral("https://hk.example:33125/soap/IHKWebservice")},
        {QStringLiteral("hk.example"), false,
         QStringLiteral("https://hk.example/scripts/HKTP/hkwebservice.exe/soap/IHKWebservice")},
        {QStringLiteral("hk.example"), true,
         QStringLiteral("https://hk.example/scripts/HKTP/hkwebserviceSchade.exe/soap/IHKWebservice")},
        {QStringLiteral(" 127.0.0.1:48260 "), false,
         QStringLiteral("http://127.0.0.1:48260/scripts/HKTP/hkwebservice.exe/soap/IHKWebservice")},
        {QStringLiteral("I:localhost"), false, QStringLiteral("http://localhost:33124/soap/IHKWebservice")},
        // A scheme of its own stays; the transport refuses http off loopback.
        {QStringLiteral("http://hk.example"), false,
         QStringLiteral("http://hk.example/scripts/HKTP/hkwebservice.exe/soap/IHKWebservice")},
        {QString(), false, QString()},
        {QStringLiteral("I:"), false, QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HKWebserviceUrl(c.adres, c.schade).toString(), c.url) << c.adres.toStdString();
}

TEST(GetIHKWebservice, AnEmptyAddressFallsBackToTheOfficeRecordOnlyWhenAllowed)
{
    QStringList gelezen;
    QString kantoorAdres;
    SetHKKantoorAdres([&](const QString &aKantoorId) {
        gelezen << aKantoorId;
        return kantoorAdres;
    });
    EXPECT_EQ(GetIHKWebservice(QStringLiteral("K1"), QString(), false, true), nullptr);
    EXPECT_TRUE(gelezen.isEmpty()) << "the office record is not read";

    EXPECT_EQ(GetIHKWebservice(QStringLiteral("K1"), QString(), false, false), nullptr) << "no address anywhere";
    EXPECT_EQ(gelezen, QStringList{QStringLiteral("K1")});

    kantoorAdres = QStringLiteral("I:hk.example");
    EXPECT_NE(GetIHKWebservice(QStringLiteral("K1"), QString(), false, false), nullptr);
    EXPECT_NE(GetIHKWebservice(QString(), QStringLiteral("hk.example"), true, true), nullptr);
    SetHKKantoorAdres({});
}
