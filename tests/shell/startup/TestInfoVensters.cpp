// The introduction window and the information window.

#include "core/platform/EnvironmentInstellingen.h"
#include "persistence/TarvoVersion.h"
#include "shell/startup/AboutForm.h"
#include "shell/startup/Introductie.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

struct ToetsT
{
    int key;
    Qt::KeyboardModifiers modifiers;
    bool operator==(const ToetsT &o) const { return key == o.key && modifiers == o.modifiers; }
};

class IntroductieTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The window shows the stored choice; another test of this program
        // may have left it on.
        EnvironmentInstellingenObjectT::getInstance().setIntoNietMeerTonen(false);
        faq = new QToolButton(&browse);
        faq->setObjectName(QStringLiteral("tlbtnFAQ"));
        docDir = new QToolButton(&browse);
        docDir->setObjectName(QStringLiteral("tlbtnDocDir"));
        venster = new TfrmIntroductie(&browse, QStringLiteral("https://faq.example.org"),
                                      [this](QWidget *, int aKey, Qt::KeyboardModifiers aModifiers) {
                                          toetsen.append({aKey, aModifiers});
                                      });
    }

    QWidget browse;
    QToolButton *faq = nullptr;
    QToolButton *docDir = nullptr;
    TfrmIntroductie *venster = nullptr; // owned by the browse form
    QList<ToetsT> toetsen;
};

QList<ToetsT> reeks(int aLetter, int aPijl, int anAantal)
{
    QList<ToetsT> list{{aLetter, Qt::AltModifier}};
    for (int i = 0; i < anAantal; ++i)
        list.append({aPijl, Qt::NoModifier});
    return list;
}

} // namespace

TEST_F(IntroductieTest, PreviousAndNextFollowThePage)
{
    EXPECT_EQ(venster->pcIntro()->count(), TfrmIntroductie::kPaginas);
    EXPECT_FALSE(venster->actVorige()->isEnabled());
    EXPECT_TRUE(venster->actVolgende()->isEnabled());
    for (int i = 1; i < TfrmIntroductie::kPaginas; ++i)
        venster->actVolgende()->trigger();
    EXPECT_EQ(venster->pcIntro()->currentIndex(), TfrmIntroductie::kPaginas - 1);
    EXPECT_FALSE(venster->actVolgende()->isEnabled());
    EXPECT_TRUE(venster->actVorige()->isEnabled());
}

TEST_F(IntroductieTest, EnteringPagesOneToThreeShowsTheirMenuByKeyPresses)
{
    const QList<QList<ToetsT>> verwacht{reeks(Qt::Key_N, Qt::Key_Down, 2), reeks(Qt::Key_D, Qt::Key_Up, 8),
                                        reeks(Qt::Key_B, Qt::Key_Down, 5)};
    for (int pagina = 1; pagina <= 3; ++pagina) {
        toetsen.clear();
        venster->gaNaarPagina(pagina);
        EXPECT_EQ(toetsen, verwacht[pagina - 1]) << pagina;
    }
    EXPECT_EQ(venster->faqLink(), QStringLiteral("https://faq.example.org/index.php?action=artikel&cat=3&id=45&artlang=nl"));
}

TEST_F(IntroductieTest, BlinkingStopsAfterElevenTicksAndLeavingThePageReleasesTheButton)
{
    venster->gaNaarPagina(2);
    ASSERT_TRUE(venster->tmrBlinker()->isActive());
    EXPECT_EQ(venster->tmrBlinker()->interval(), 800);
    venster->knipper();
    EXPECT_TRUE(faq->isDown());
    venster->gaNaarPagina(3); // leaving page 2 while blinking
    EXPECT_FALSE(faq->isDown());
    for (int i = 0; i < TfrmIntroductie::kBlinkTicks; ++i)
        venster->knipper();
    EXPECT_FALSE(venster->tmrBlinker()->isActive());
    EXPECT_FALSE(docDir->isDown());
    EXPECT_EQ(venster->blinkCount(), TfrmIntroductie::kBlinkTicks);
}

TEST_F(IntroductieTest, NietMeerTonenIsStoredAtOnce)
{
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    instellingen.setIntoNietMeerTonen(false);
    venster->chkNietMeerTonen()->setChecked(true);
    EXPECT_TRUE(instellingen.getIntoNietMeerTonen());
    venster->close(); // without finishing
    EXPECT_TRUE(instellingen.getIntoNietMeerTonen());
    instellingen.setIntoNietMeerTonen(false);
}

TEST(InfoVenster, ShowsTheFoldersAndVersions)
{
    TarvoVersionT::getInstance().setProductDatabase(QStringLiteral("123"), QStringLiteral("R45"), QStringLiteral("01-12-2025"));
    TAboutForm form(true);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Info"));
    EXPECT_TRUE(form.lblDBmap()->text().endsWith(QLatin1Char('/')));
    EXPECT_TRUE(form.lblAppmap()->text().endsWith(QLatin1Char('/')));
    EXPECT_EQ(form.lblHypmaatschapDB()->text(), QStringLiteral("6.7.1 123"));
    EXPECT_EQ(form.lblRenteDB()->text(), QStringLiteral("R45"));
    EXPECT_EQ(form.lblOmbrelDatum()->text(), QStringLiteral("01-12-2025"));
    EXPECT_TRUE(form.lblVersie()->text().endsWith(QLatin1Char(')')));
    EXPECT_TRUE(form.lblCacheIndicator()->isHidden()); // shown with the window
    form.show();
    EXPECT_FALSE(form.lblCacheIndicator()->isHidden());
    EXPECT_FALSE(form.lblGUIOpti()->isHidden());
    form.accept();
}
