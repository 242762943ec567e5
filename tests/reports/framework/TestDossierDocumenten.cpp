// The documents folder of a dossier: a name already taken gets a counter
// before its extension.

#include "reports/framework/DossierDocumenten.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(DossierDocumentenVrijeNaam, ATakenNameGetsACounterBeforeTheExtension)
{
    QTemporaryDir map;
    const DossierDocumentenT documenten(map.path());
    auto maak = [&](const QString &aNaam) {
        QFile f(documenten.pad(aNaam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    const QString naam = QStringLiteral("2026-12-15   06-10-00    orientatie.docx");
    EXPECT_EQ(documenten.vrijeNaam(naam), naam);
    maak(naam);
    EXPECT_EQ(documenten.vrijeNaam(naam), QStringLiteral("2026-12-15   06-10-00    orientatie (2).docx"));
    maak(QStringLiteral("2026-12-15   06-10-00    orientatie (2).docx"));
    EXPECT_EQ(documenten.vrijeNaam(naam), QStringLiteral("2026-12-15   06-10-00    orientatie (3).docx"));
    maak(QStringLiteral("zonder"));
    EXPECT_EQ(documenten.vrijeNaam(QStringLiteral("zonder")), QStringLiteral("zonder (2)"));
}

} // namespace
