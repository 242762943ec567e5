// The monthly-cost comparer in the program: the browse window's menu
// "Vergelijker" → "Maandlasten" opens S.14 on the shipped 2026 figures,
// "Berekenen" opens the results with the optimal split of construction 2,
// "Printen" → "Netto lasten vergelijking + grafiek" hands the page (with its
// chart bitmap beside it) to the desktop (caught here), "Sluiten" closes.
// With TARVO_COMPARER_SHOTS set to a folder the windows are pictured there.

#include "core/base/Dates.h"
#include "tools/comparer/MaandlastenVergelijker.h"
#include "tools/comparer/MaandlastenVergelijkerResultaten.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/FormRunner.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "tests/shell/startup/DesktopOpenRecorder.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramMaandlastenVergelijker : public ProgramWizardTest
{
protected:
    ProgramMaandlastenVergelijker() : ProgramWizardTest(MakeDate(17, 12, 2026) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Vergelijker Jansen"), QStringLiteral("Jansen"), [](NewDossierDataT &) {});
    }

    static void foto(QWidget &aVenster, const QString &aNaam)
    {
        const QString map = qEnvironmentVariable("TARVO_COMPARER_SHOTS");
        if (!map.isEmpty() && QDir().mkpath(map)) {
            EXPECT_TRUE(aVenster.grab().save(map + QLatin1Char('/') + aNaam + QStringLiteral(".png")));
        }
    }
};

TEST_F(ProgramMaandlastenVergelijker, CalculatesShowsAndPrintsFromTheComparerMenu)
{
    QAction *item = browse->form()->action(QStringLiteral("Vergelijker"), QStringLiteral("Maandlasten"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    DesktopOpenRecorderT desktop;
    QString titel;
    int aandeel = -1;
    int rijen = 0;
    QString pagina;
    QString afbeelding;
    ScopedFormRunnerT runner([&](QDialog &d) {
        d.show();
        QApplication::processEvents();
        if (auto *v = qobject_cast<TfrmMaandlastenVergelijker *>(&d)) {
            titel = v->windowTitle();
            foto(*v, QStringLiteral("invoer"));
            v->cxButton1->click();
            aandeel = int(v->edtAnn2->Value());
            foto(*v, QStringLiteral("invoer-na-berekenen"));
            v->btnClose->click();
            return d.result();
        }
        auto *r = qobject_cast<TfrmMaandlastenVergelijkerResultaten *>(&d);
        EXPECT_NE(r, nullptr);
        if (!r)
            return int(QDialog::Rejected);
        r->resize(1280, 760);
        rijen = r->gridNetto->rowCount();
        for (int tab : {0, 3, 5, 6}) {
            r->PageControl->setCurrentIndex(tab);
            QApplication::processEvents();
            foto(*r, QStringLiteral("resultaten-%1").arg(tab));
        }
        r->NettoLastenvergelijking1->trigger();
        pagina = r->LaatstePagina();
        afbeelding = r->LaatsteAfbeelding();
        r->findChild<QPushButton *>(QStringLiteral("btnSluiten"))->click();
        return d.result();
    });
    item->trigger();
    EXPECT_EQ(runner.shown(),
              (QStringList{QStringLiteral("frmMaandlastenVergelijker"), QStringLiteral("frmMaandlastenVergelijkerResultaten")}));
    EXPECT_EQ(titel, QStringLiteral("Maandlasten vergelijker"));
    EXPECT_GT(aandeel, 0) << "the optimal split of construction 2";
    EXPECT_LT(aandeel, 100);
    EXPECT_EQ(rijen, 2 + 30) << "Alle jaren over 360 months";
    ASSERT_EQ(desktop.geopend.size(), 1);
    EXPECT_EQ(desktop.geopend.front().toLocalFile(), pagina);
    EXPECT_TRUE(pagina.endsWith(QStringLiteral(".html")));
    EXPECT_TRUE(QFileInfo::exists(afbeelding));
    EXPECT_EQ(QFileInfo(afbeelding).completeBaseName(), QFileInfo(pagina).completeBaseName());
}

} // namespace
