// The text sweep of the program walks finds what the adviser cannot read:
// a label, a check box, a group title or a column header narrower than its
// text, and leaves alone what wraps, is hidden or fits.

#include "tests/shell/startup/PageLayoutCheck.h"

#include <QApplication>
#include <QMenuBar>
#include <QMenu>
#include <QMainWindow>
#include <QComboBox>
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTreeWidget>
#include <QWidget>

#include <algorithm>

#include <gtest/gtest-spi.h>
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

// The window sweep: a list cell narrower than its document name, a column
// without a caption, amounts without thousands points (a "€" text, a plain
// cell, a plain edit) and English words are found; years, postcodes and
// Dutch amounts pass; a window asking more room than the screen fails.
TEST(VensterSweep, FindsCutCellsAmountsWithoutPointsEnglishWordsAndOversizedWindows)
{
    QWidget venster;
    venster.setWindowTitle(QStringLiteral("Lock verwijderen"));
    auto *stapel = new QVBoxLayout(&venster);
    auto *lijst = new QTreeWidget(&venster);
    lijst->setHeaderLabels({QStringLiteral("Naam"), QString()});
    new QTreeWidgetItem(lijst, {QStringLiteral("2026-12-30 Adviesrapport Mevr. A. de Boer en Dhr. G. de Boer.docx"),
                                QStringLiteral("1071")});
    lijst->setColumnWidth(0, 80);
    stapel->addWidget(lijst);
    auto *tabel = new QTableWidget(2, 1, &venster);
    tabel->setItem(0, 0, new QTableWidgetItem(QStringLiteral("209571")));
    tabel->setItem(1, 0, new QTableWidgetItem(QStringLiteral("209.571")));
    stapel->addWidget(tabel);
    auto *bedrag = new QLabel(QStringLiteral("Teruggave € 835 van € 6655"), &venster);
    stapel->addWidget(bedrag);
    auto *goed = new QLabel(QStringLiteral("€ 6.655 in 2026, postcode 1071 XX"), &venster);
    stapel->addWidget(goed);
    auto *edit = new QLineEdit(QStringLiteral("58000,00"), &venster);
    stapel->addWidget(edit);
    auto *knop = new QPushButton(QStringLiteral("Export naar Word"), &venster);
    stapel->addWidget(knop);
    venster.resize(700, 500);
    venster.show();
    QApplication::processEvents();

    const QStringList cellen = page_layout::afgekapteCellen(venster);
    EXPECT_TRUE(std::any_of(cellen.begin(), cellen.end(), [](const QString &t) { return t.contains(u"Adviesrapport"); }))
        << cellen.join('|').toStdString();
    EXPECT_TRUE(std::any_of(cellen.begin(), cellen.end(), [](const QString &t) { return t.contains(u"without a caption"); }))
        << cellen.join('|').toStdString();
    EXPECT_FALSE(std::any_of(cellen.begin(), cellen.end(), [](const QString &t) { return t.contains(u"209"); }));

    const QStringList bedragen = page_layout::bedragenZonderPunten(venster);
    EXPECT_EQ(bedragen.size(), 3) << bedragen.join('|').toStdString();
    EXPECT_TRUE(bedragen.join('|').contains(QStringLiteral("€ 6655")));
    EXPECT_TRUE(bedragen.join('|').contains(QStringLiteral("209571")));
    EXPECT_TRUE(bedragen.join('|').contains(QStringLiteral("58000,00")));

    EXPECT_EQ(page_layout::woordenIn(venster, {QStringLiteral("Lock"), QStringLiteral("Export")}),
              (QStringList{QStringLiteral("Lock verwijderen"), QStringLiteral("Export naar Word")}));

    QWidget breed;
    breed.setMinimumSize(1500, 300);
    EXPECT_NONFATAL_FAILURE(page_layout::expectVensterPast(breed, QSize(1366, 768), QStringLiteral("breed"), {}),
                            "px wide");
}

// The sweep's newer parts: a list box too narrow for its choice is cut; an
// English word in a menu of the window's menu bar is found; a citizen
// service number is no amount; and a text the exceptions keep for its
// window passes there, not in another window.
TEST(VensterSweep, FindsACutChoiceAndMenuWordsAndKeepsNumbersThatNameAndTheExceptions)
{
    QMainWindow venster;
    auto *midden = new QWidget(&venster);
    auto *stapel = new QVBoxLayout(midden);
    auto *keuze = new QComboBox(midden);
    keuze->addItem(QStringLiteral("Eerder stoppen met werken"));
    keuze->setFixedWidth(90);
    stapel->addWidget(keuze);
    auto *past = new QComboBox(midden);
    past->addItem(QStringLiteral("Nee"));
    stapel->addWidget(past);
    auto *bsn = new QLineEdit(QStringLiteral("111222333"), midden);
    bsn->setObjectName(QStringLiteral("edtSofinummer"));
    stapel->addWidget(bsn);
    auto *opslaan = new QPushButton(QStringLiteral("Save"), midden);
    stapel->addWidget(opslaan);
    venster.setCentralWidget(midden);
    QMenu *menu = venster.menuBar()->addMenu(QStringLiteral("&Bestand"));
    menu->addMenu(QStringLiteral("Beheer"))->addAction(QStringLiteral("&Lock verwijderen"));
    venster.resize(500, 300);
    venster.show();
    QApplication::processEvents();

    const QStringList afgekapt = page_layout::afgekapteTeksten(venster);
    EXPECT_EQ(afgekapt, QStringList{QStringLiteral("QComboBox: Eerder stoppen met werken")})
        << afgekapt.join('|').toStdString();
    EXPECT_TRUE(page_layout::bedragenZonderPunten(venster).isEmpty())
        << page_layout::bedragenZonderPunten(venster).join('|').toStdString();
    EXPECT_EQ(page_layout::woordenIn(venster, page_layout::engelseWoorden()),
              (QStringList{QStringLiteral("Save"), QStringLiteral("Lock verwijderen")}));

    // "Save" stays in the head-office choice, as its description names it.
    keuze->setFixedWidth(300);
    menu->clear();
    venster.setObjectName(QStringLiteral("TfrmHoofdkantoorKeuze"));
    page_layout::expectVensterPast(venster, QSize(1366, 768), QStringLiteral("keuze"), page_layout::engelseWoorden());
    venster.setObjectName(QStringLiteral("frmAnder"));
    EXPECT_NONFATAL_FAILURE(page_layout::expectVensterPast(venster, QSize(1366, 768), QStringLiteral("ander"),
                                                           page_layout::engelseWoorden()),
                            "speaks English: Save");
}

// A page wider than its scroll box is found, and fails the window at a
// screen with room for it.
TEST(VensterSweep, FindsAPageThatScrollsSideways)
{
    QWidget venster;
    auto *laag = new QVBoxLayout(&venster);
    auto *box = new QScrollArea(&venster);
    box->setObjectName(QStringLiteral("ScrllbxMain"));
    box->setWidgetResizable(true);
    auto *pagina = new QWidget;
    pagina->setMinimumSize(1200, 100);
    box->setWidget(pagina);
    laag->addWidget(box);
    venster.resize(1032, 600);
    venster.show();
    QApplication::processEvents();
    const QStringList opzij = page_layout::zijwaartsGescrold(venster);
    ASSERT_EQ(opzij.size(), 1);
    EXPECT_TRUE(opzij.first().startsWith(QStringLiteral("ScrllbxMain lacks"))) << opzij.first().toStdString();
    EXPECT_NONFATAL_FAILURE(page_layout::expectVensterPast(venster, QSize(1600, 1000), QStringLiteral("breed"), {}),
                            "scrolls sideways");
    pagina->setMinimumSize(600, 100);
    QApplication::processEvents();
    EXPECT_TRUE(page_layout::zijwaartsGescrold(venster).isEmpty());
}

} // namespace
