// The calculation window on the adviser's laptop (1366 × 768, where the
// suite runs), opened from the browse window: wherever the settings keep its
// corner and size (the program's default, where a laptop session left it,
// partly below or above the screen, with the tabs' allowance), its frame,
// title bar included, lies wholly on the screen's free area, at the size it
// keeps when that fits. Closing it stores the place it opens at again.

#include "core/base/Dates.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "ui/wizard/WizardView.h"

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/PageLayoutCheck.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

class ProgramBerekeningVensterLaptop : public ProgramVerscheeptTest
{
protected:
    ProgramBerekeningVensterLaptop() : ProgramVerscheeptTest(MakeDate(15, 1, 2027) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Aankoop Kerkstraat"), QStringLiteral("De Vries"),
                        [](NewDossierDataT &d) { constructie_walk::vulAankoopKerkstraat(d); });
    }

    page_layout::LaptopVenstersT fLaptop;
};

struct OpslagT
{
    const char *naam;
    // The frame's corner and the window's size as the settings keep them.
    QPoint hoek;
    QSize maat;
    bool tabs;
    // The stored place and size fit the screen: the window opens there.
    bool past;
};

TEST_F(ProgramBerekeningVensterLaptop, TheCalculationWindowOpensWhollyOnTheScreenWhereverItWasLeft)
{
    const OpslagT gevallen[] = {
        {"the program's default", QPoint(150, 200), QSize(1032, 740), false, false},
        {"as a laptop session left it", QPoint(68, 0), QSize(1290, 730), false, true},
        {"with the tabs' allowance", QPoint(68, 0), QSize(1290, 734), true, false},
        {"left below the screen", QPoint(300, 400), QSize(1290, 734), false, false},
        {"left above the screen", QPoint(68, -40), QSize(1290, 700), false, false},
    };
    EnvironmentInstellingenObjectT &instellingen = EnvironmentInstellingenObjectT::getInstance();
    const QRect gebied = QGuiApplication::primaryScreen()->availableGeometry();
    for (const OpslagT &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        instellingen.setLeftWizard(geval.hoek.x());
        instellingen.setTopWizard(geval.hoek.y());
        instellingen.writeInteger(QStringLiteral("Width wizard"), geval.maat.width());
        instellingen.writeInteger(QStringLiteral("Height wizard"), geval.maat.height());
        instellingen.writeBool(QStringLiteral("Toon tabs"), geval.tabs);
        instellingen.setWizardMaximized(false);
        openFromBrowse();
        ASSERT_NE(wizard, nullptr);
        QWidget &venster = *wizard->View()->window();
        page_layout::expectVensterOpLaptop(venster, QString::fromLatin1(geval.naam), false);
        const QRect frame = page_layout::frameOpScherm(venster);
        EXPECT_GE(frame.top(), gebied.top()) << "the title bar in reach";
        EXPECT_LE(frame.bottom(), gebied.bottom()) << "the buttons at the bottom on the screen";
        EXPECT_LE(frame.right(), gebied.right());
        if (geval.past) {
            EXPECT_EQ(frame.topLeft(), geval.hoek) << "where it was left";
            EXPECT_EQ(venster.size(), geval.maat);
        }
        const QPoint hoek = frame.topLeft();
        closeAnalysis();
        for (int i = 0; i < 20 && wizard; ++i)
            QCoreApplication::processEvents();
        // It is stored at the place it opened at, and opens there again.
        EXPECT_EQ(QPoint(instellingen.getLeftWizard(), instellingen.getTopWizard()), hoek);
    }
    EXPECT_TRUE(fLaptop.buiten().isEmpty()) << fLaptop.buiten().join(QStringLiteral(" | ")).toStdString();
}

} // namespace
