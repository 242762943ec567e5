// After an HDN send the record goes to the maker's central service: the
// upload waits for the service off the window's thread, so the window keeps
// turning however slow the service is.

#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Registry.h"
#include "core/platform/SecretStore.h"
#include "pages/hdn/HDNVerzendDiensten.h"
#include "products/calculationservice/SoapKlant.h"
#include "tests/exchange/datawarehouse/DWHTestDossier.h"
#include "tests/insurers/SoapTestSupport.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <atomic>

#include <gtest/gtest.h>

TEST(HDNNaVerzending, TheCentralServiceUploadWaitsOffTheWindowsThread)
{
    soaptest::InstellingenT instellingen;
    RegistryT centraal(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("TarvoWebservice"),
                       true);
    ASSERT_TRUE(centraal.writeString(QStringLiteral("Host"), QStringLiteral("https://127.0.0.1:1")));
    ASSERT_TRUE(SecretStoreT::instance().put(QString::fromLatin1(kUitwisselGeheim), QStringLiteral("kantoorzin")));

    std::atomic_int verzoeken{0};
    std::atomic<QThread *> draad{nullptr};
    // A slow service: 600 ms before it answers.
    const soap::ScopedHttpVervoerT traag([&](const soap::HttpVerzoekT &) {
        draad = QThread::currentThread();
        QThread::msleep(600);
        ++verzoeken;
        return soap::HttpAntwoordT{500, QByteArray()};
    });
    int tikken = 0;
    QTimer tik;
    tik.setInterval(50);
    QObject::connect(&tik, &QTimer::timeout, [&tikken] { ++tikken; });
    tik.start();

    dwhtest::DossierT d = dwhtest::referentieDossier();
    UploadDWHNaVerzending(*d.dossier, 3);
    tik.stop();

    EXPECT_EQ(verzoeken.load(), 1);
    EXPECT_NE(draad.load(), QCoreApplication::instance()->thread());
    EXPECT_GE(tikken, 4) << "the window turned while the service was slow";
}
