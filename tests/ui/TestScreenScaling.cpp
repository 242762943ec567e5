#include "UiTestSupport.h"

#include "ui/controls/BaseForm.h"
#include "ui/controls/FormQDWCustom.h"
#include "ui/controls/UnsizableForm.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

void createMarker(const QString &aFolder)
{
    QFile marker(aFolder + QStringLiteral("/DefaultDPI.ini"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly)); // empty content is enough
}

} // namespace

TEST(ScreenScalingTest, At120DpiValuesScaleHalfToEven)
{
    ScopedScreenT screen(120);
    EXPECT_TRUE(IsDPIScalingActive());
    const std::pair<int, int> table[] = {{75, 94}, {10, 12}, {14, 18}, {0, 0}, {96, 120}, {-10, -12}};
    for (const auto &[value, expected] : table)
        EXPECT_EQ(ScaleToDPI(value), expected) << value;
}

TEST(ScreenScalingTest, At96DpiNothingScales)
{
    ScopedScreenT screen(96);
    EXPECT_FALSE(IsDPIScalingActive());
    EXPECT_EQ(ScaleToDPI(75), 75);
}

TEST(ScreenScalingTest, MarkerFileSwitchesScalingOffOnTheNextCall)
{
    ScopedScreenT screen(120);
    EXPECT_EQ(ScaleToDPI(10), 12);
    createMarker(screen.folder());
    EXPECT_FALSE(IsDPIScalingActive());
    EXPECT_EQ(ScaleToDPI(75), 75);
    QFile::remove(screen.folder() + QStringLiteral("/DefaultDPI.ini"));
    EXPECT_EQ(ScaleToDPI(75), 94);
}

TEST(ScreenScalingTest, FormScalingTouchesFreeGeometryAndPixelFontsNotLayouts)
{
    ScopedScreenT screen(120);
    QWidget form;
    form.resize(400, 300);
    auto *free = new QLabel(QStringLiteral("los"), &form);
    free->setGeometry(10, 20, 100, 14);
    free->setMinimumSize(40, 10);
    QFont pixelFont = free->font();
    pixelFont.setPixelSize(14);
    free->setFont(pixelFont);
    auto *panel = new QWidget(&form);
    panel->setGeometry(200, 0, 100, 100);
    auto *layout = new QVBoxLayout(panel);
    auto *laidOut = new QPushButton(QStringLiteral("in layout"), panel);
    layout->addWidget(laidOut);
    laidOut->setMaximumWidth(80);

    ScaleFormToDPI(&form, true);

    EXPECT_EQ(form.size(), QSize(500, 375));
    EXPECT_EQ(free->geometry(), QRect(12, 25, 125, 18)); // 17.5 -> 18
    EXPECT_EQ(free->minimumSize(), QSize(50, 12));
    EXPECT_EQ(free->font().pixelSize(), 18);
    EXPECT_EQ(panel->geometry(), QRect(250, 0, 125, 125));
    EXPECT_EQ(laidOut->maximumWidth(), 100);           // limits still scale
    EXPECT_EQ(laidOut->maximumHeight(), QWIDGETSIZE_MAX); // no limit stays no limit
}

TEST(ScreenScalingTest, FormScalingDoesNothingAt96OrWithMarker)
{
    for (bool marker : {false, true}) {
        ScopedScreenT screen(marker ? 120 : 96);
        if (marker)
            createMarker(screen.folder());
        QWidget form;
        form.resize(400, 300);
        auto *label = new QLabel(&form);
        label->setGeometry(10, 20, 100, 14);
        QFont font = label->font();
        font.setFamily(QStringLiteral("MS Sans Serif"));
        label->setFont(font);
        ScaleFormToDPI(&form, true);
        EXPECT_EQ(form.size(), QSize(400, 300));
        EXPECT_EQ(label->geometry(), QRect(10, 20, 100, 14));
        EXPECT_EQ(label->font().family(), QStringLiteral("MS Sans Serif")); // not even faces
    }
}

TEST(ScreenScalingTest, FontFaceFixReplacesOnlyMsSansSerif)
{
    QFont old(QStringLiteral("MS Sans Serif"));
    FixFontFace(old, QFont::PreferAntialias);
    EXPECT_EQ(old.family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(old.styleStrategy(), QFont::PreferAntialias);
    QFont other(QStringLiteral("Arial"));
    FixFontFace(other, QFont::NoAntialias);
    EXPECT_EQ(other.family(), QStringLiteral("Arial"));
    EXPECT_EQ(other.styleStrategy(), QFont::NoAntialias); // quality set either way
}

TEST(BaseFormsTest, EveryProgramFormShowsTahomaInsteadOfMsSansSerif)
{
    ScopedScreenT screen(96);
    TfrmQDWCustom form;
    auto *label = new QLabel(QStringLiteral("tekst"), &form);
    label->setFont(QFont(QStringLiteral("MS Sans Serif")));
    form.Loaded();
    EXPECT_EQ(label->font().family(), QStringLiteral("Tahoma"));
}

TEST(BaseFormsTest, EmptyEditHintsGetTheFillerOnce)
{
    TfrmQDWCustom form;
    auto *empty = new QLineEdit(&form);
    auto *hinted = new QLineEdit(&form);
    hinted->setPlaceholderText(QStringLiteral("Zoeken"));
    EXPECT_FALSE(form.editHintsApplied());
    form.Loaded();
    EXPECT_TRUE(form.editHintsApplied());
    EXPECT_EQ(empty->placeholderText(), QString(QStringLiteral("  ") + QChar(0)));
    EXPECT_EQ(empty->placeholderText().size(), 3);
    EXPECT_EQ(hinted->placeholderText(), QStringLiteral("Zoeken"));
    empty->setPlaceholderText(QString());
    form.Loaded(); // acts once per form
    EXPECT_TRUE(empty->placeholderText().isEmpty());
}

TEST(BaseFormsTest, HeaderPictureSitsRightAndCentred)
{
    TbaseForm form;
    form.resize(600, 400);
    form.show();
    QPixmap picture(32, 32);
    picture.fill(Qt::red);
    form.setPicture(picture);
    const QWidget *header = form.pnlHeader();
    EXPECT_EQ(form.imgDisplay()->x(), header->width() - 32 - 3);
    EXPECT_EQ(form.imgDisplay()->y(), header->height() / 2 - 16);
    form.resize(700, 400);
    QApplication::processEvents();
    EXPECT_EQ(form.imgDisplay()->x(), form.pnlHeader()->width() - 35);
    EXPECT_EQ(form.titleLabel()->text(), QStringLiteral("Title"));
    EXPECT_EQ(form.descriptionLabel()->text(), QStringLiteral("Omschrijving"));
    EXPECT_EQ(form.GetSkinName(), QStringLiteral("DiverOriri"));
}

TEST(BaseFormsTest, UnsizableFormKeepsTheSizeSetBoundsGives)
{
    ScopedScreenT screen(120);
    TUnsizableForm form;
    form.resize(200, 100);
    form.AfterConstruction(); // scaled once, the form included
    EXPECT_EQ(form.size(), QSize(250, 125));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    form.SetBounds(10, 10, 300, 150);
    EXPECT_EQ(form.fixedSize(), QSize(300, 150));
    EXPECT_EQ(form.minimumSize(), QSize(300, 150));
    EXPECT_EQ(form.maximumSize(), QSize(300, 150));
    form.resize(500, 500); // what a border drag would ask
    EXPECT_EQ(form.size(), QSize(300, 150));
}

TEST(BaseFormsTest, UserResponseFiresOncePerKeyOnlyForTheActiveForm)
{
    TUnsizableForm form;
    auto *edit = new QLineEdit(&form);
    form.SetBounds(0, 0, 200, 100);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    edit->setFocus();
    int responses = 0;
    QObject::connect(&form, &TUnsizableForm::OnUserResponse, [&](QObject *aSender) {
        EXPECT_EQ(aSender, &form);
        ++responses;
    });
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_EQ(responses, 1);
    QTest::keyClick(edit, Qt::Key_F5); // not handled by the edit: goes on to its parents
    EXPECT_EQ(responses, 2);

    QWidget other;
    auto *otherEdit = new QLineEdit(&other);
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QTest::keyClick(otherEdit, Qt::Key_B);
    EXPECT_EQ(responses, 2);
}
