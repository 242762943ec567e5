// The text sweep of the program walks finds what the adviser cannot read:
// a label, a check box, a group title or a column header narrower than its
// text, and leaves alone what wraps, is hidden or fits.

#include "tests/shell/startup/PageLayoutCheck.h"

#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>
#include <QWidget>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

TEST(PaginaTekstSweep, FindsEveryTextWiderThanItsRoomAndNothingElse)
{
    QWidget pagina;
    pagina.resize(800, 600);
    const QString lang = QStringLiteral("Voordeel binnen kortste RVP: € 19.500 (kortste RVP is 120 maanden)");
    const struct
    {
        const char *naam;
        bool afgekapt;
        bool wrap;
        bool verborgen;
        int breedte;
    } labels[] = {{"lblTeSmal", true, false, false, 60},
                  {"lblPast", false, false, false, 700},
                  {"lblWrap", false, true, false, 60},
                  {"lblVerborgen", false, false, true, 60}};
    int y = 0;
    for (const auto &l : labels) {
        auto *label = new QLabel(lang, &pagina);
        label->setObjectName(QString::fromLatin1(l.naam));
        label->setWordWrap(l.wrap);
        label->setGeometry(0, y, l.breedte, 60);
        label->setVisible(!l.verborgen);
        y += 62;
    }
    auto *vinkje = new QCheckBox(QStringLiteral("Relatiebeëindiging en/of erfopvolging?"), &pagina);
    vinkje->setObjectName(QStringLiteral("chkSmal"));
    vinkje->setGeometry(0, y, 40, 20);
    auto *groep = new QGroupBox(QStringLiteral("Informatie over Break Even Point"), &pagina);
    groep->setObjectName(QStringLiteral("grpSmal"));
    groep->setGeometry(0, y + 22, 50, 40);
    auto *tabel = new QTableWidget(1, 2, &pagina);
    tabel->setObjectName(QStringLiteral("tblKoppen"));
    tabel->setHorizontalHeaderLabels({QStringLiteral("Hyp. rente"), QStringLiteral("Ik")});
    tabel->setGeometry(200, y, 400, 100);
    tabel->setColumnWidth(0, 20);
    tabel->setColumnWidth(1, 100);
    pagina.show();
    QApplication::processEvents();

    const QStringList afgekapt = page_layout::afgekapteTeksten(pagina);
    const auto gevonden = [&](const QString &aBegin) {
        return std::any_of(afgekapt.cbegin(), afgekapt.cend(), [&](const QString &t) { return t.startsWith(aBegin); });
    };
    for (const auto &l : labels)
        EXPECT_EQ(gevonden(QString::fromLatin1(l.naam) + QStringLiteral(":")), l.afgekapt) << l.naam;
    EXPECT_TRUE(gevonden(QStringLiteral("chkSmal:")));
    EXPECT_TRUE(gevonden(QStringLiteral("grpSmal:")));
    EXPECT_TRUE(gevonden(QStringLiteral("tblKoppen: Hyp. rente")));
    EXPECT_FALSE(gevonden(QStringLiteral("tblKoppen: Ik")));
    EXPECT_EQ(afgekapt.size(), 4) << afgekapt.join(QStringLiteral(" | ")).toStdString();
}

// A button of only a picture must say what it does; one with text, a check
// box, a toolbar button whose action says it and a hidden one need not.
TEST(PaginaKnoppenSweep, FindsEveryPictureButtonWithoutTooltip)
{
    QWidget pagina;
    pagina.resize(400, 300);
    auto *layout = new QVBoxLayout(&pagina);
    const auto knop = [&](QAbstractButton *aKnop, const char *aNaam) {
        aKnop->setObjectName(QString::fromLatin1(aNaam));
        layout->addWidget(aKnop);
        return aKnop;
    };
    knop(new QToolButton, "btnStom")->setIcon(QIcon());
    knop(new QPushButton, "btnStomOok");
    knop(new QToolButton, "btnMetUitleg")->setToolTip(QStringLiteral("Kies de datum in de kalender"));
    knop(new QPushButton(QStringLiteral("&Openen")), "btnTekst");
    knop(new QCheckBox, "chkZonderTekst");
    knop(new QToolButton, "btnVerborgen")->setVisible(false);
    auto *balk = new QToolBar(&pagina);
    layout->addWidget(balk);
    QAction *actie = balk->addAction(QIcon(), QString());
    actie->setToolTip(QStringLiteral("Nieuwe hypotheekberekening"));
    balk->widgetForAction(actie)->setObjectName(QStringLiteral("btnActie"));
    pagina.show();
    QApplication::processEvents();

    const QStringList stom = page_layout::knoppenZonderUitleg(pagina);
    EXPECT_EQ(stom, (QStringList{QStringLiteral("btnStom ()"), QStringLiteral("btnStomOok ()")}))
        << stom.join(QStringLiteral(" | ")).toStdString();
}

} // namespace
