#include "ui/controls/BaseForm.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QString kDefaultSkin = QStringLiteral("DiverOriri");

QFrame *headerLine(QWidget *aParent, const char *aName)
{
    auto *line = new QFrame(aParent);
    line->setObjectName(QString::fromLatin1(aName));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(1);
    return line;
}

} // namespace

TbaseForm::TbaseForm(QWidget *aParent)
    : TfrmQDWCustom(aParent)
{
    setObjectName(QStringLiteral("baseForm"));
    auto *formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(0);

    auto *panel6 = new QWidget(this);
    panel6->setObjectName(QStringLiteral("Panel6"));
    auto *panel6Layout = new QVBoxLayout(panel6);
    panel6Layout->setContentsMargins(0, 0, 0, 0);
    fHeader = new QFrame(panel6);
    fHeader->setObjectName(QStringLiteral("pnlHeader"));
    fHeader->setMinimumHeight(58);
    fHeader->installEventFilter(this);
    auto *headerLayout = new QGridLayout(fHeader);
    // Room on the right for the picture, which is placed by hand.
    headerLayout->setContentsMargins(8, 4, 60, 4);
    fTitleLabel = new QLabel(QStringLiteral("Title"), fHeader);
    fTitleLabel->setObjectName(QStringLiteral("titleLabel"));
    QFont titleFont = fTitleLabel->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    fTitleLabel->setFont(titleFont);
    fDescriptionLabel = new QLabel(QStringLiteral("Omschrijving"), fHeader);
    fDescriptionLabel->setObjectName(QStringLiteral("descriptionLabel"));
    fDescriptionLabel->setWordWrap(true);
    fPageCodeLabel = new QLabel(fHeader);
    fPageCodeLabel->setObjectName(QStringLiteral("lblFrmNummer"));
    fPageCodeLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    headerLayout->addWidget(headerLine(fHeader, "shpHdrLine1"), 0, 0, 1, 2);
    headerLayout->addWidget(fTitleLabel, 1, 0);
    headerLayout->addWidget(fPageCodeLabel, 1, 1);
    headerLayout->addWidget(headerLine(fHeader, "shpHdrLine2"), 2, 0, 1, 2);
    headerLayout->addWidget(fDescriptionLabel, 3, 0, 1, 2);
    headerLayout->addWidget(headerLine(fHeader, "shpHdrLine3"), 4, 0, 1, 2);
    headerLayout->addWidget(headerLine(fHeader, "shpHdrLine4"), 5, 0, 1, 2);
    fImage = new QLabel(fHeader);
    fImage->setObjectName(QStringLiteral("imgDisplay"));
    fImage->resize(48, 48);
    panel6Layout->addWidget(fHeader);
    formLayout->addWidget(panel6);

    auto *basePanel = new QWidget(this);
    basePanel->setObjectName(QStringLiteral("basePanel"));
    basePanel->installEventFilter(this);
    auto *baseLayout = new QVBoxLayout(basePanel);
    baseLayout->setContentsMargins(0, 0, 0, 0);
    fScrollArea = new QScrollArea(basePanel);
    fScrollArea->setObjectName(QStringLiteral("ScrllbxMain"));
    fScrollArea->setWidgetResizable(true);
    fScrollArea->setFrameShape(QFrame::NoFrame);
    auto *groupBox6 = new QWidget();
    groupBox6->setObjectName(QStringLiteral("cxGroupBox6"));
    auto *groupLayout = new QVBoxLayout(groupBox6);
    groupLayout->setContentsMargins(4, 4, 4, 4);
    fReferentiePanel = new QGroupBox(groupBox6);
    fReferentiePanel->setObjectName(QStringLiteral("referentiePanel"));
    groupLayout->addWidget(fReferentiePanel, 1);
    fScrollArea->setWidget(groupBox6);
    baseLayout->addWidget(fScrollArea);
    formLayout->addWidget(basePanel, 1);

    PlaceHeaderImage();
}

void TbaseForm::setTitle(const QString &aTitle)
{
    fTitleLabel->setText(aTitle);
}

void TbaseForm::setDescription(const QString &aDescription)
{
    fDescriptionLabel->setText(aDescription);
}

void TbaseForm::setPageCode(const QString &aCode)
{
    fPageCodeLabel->setText(aCode);
}

void TbaseForm::setPicture(const QPixmap &aPicture)
{
    fImage->setPixmap(aPicture);
    fImage->resize(aPicture.deviceIndependentSize().toSize());
    PlaceHeaderImage();
}

void TbaseForm::PlaceHeaderImage()
{
    fImage->move(fHeader->width() - fImage->width() - 3, fHeader->height() / 2 - fImage->height() / 2);
    fImage->raise();
}

QString TbaseForm::GetSkinName() const
{
    return kDefaultSkin;
}

QColor TbaseForm::GetSkinContentColor() const
{
    return palette().color(QPalette::Button);
}

void TbaseForm::ApplySkin(QWidget *aControl) const
{
    // Skins belong to the old component pack; Qt's style paints every control.
    Q_UNUSED(aControl);
}

bool TbaseForm::eventFilter(QObject *aWatched, QEvent *anEvent)
{
    if (anEvent->type() == QEvent::Resize && (aWatched == fHeader || aWatched->objectName() == QLatin1String("basePanel")))
        PlaceHeaderImage();
    return TfrmQDWCustom::eventFilter(aWatched, anEvent);
}

void TbaseForm::PlaatsNaastGroepen(QWidget *aRechts, int aStretch, Qt::Alignment anUitlijning)
{
    QLayout *oud = fReferentiePanel->layout();
    QList<QWidget *> groepen;
    while (QLayoutItem *item = oud->takeAt(0)) {
        if (item->widget())
            groepen << item->widget();
        delete item;
    }
    delete oud;
    auto *naastElkaar = new QHBoxLayout(fReferentiePanel);
    auto *links = new QVBoxLayout;
    for (QWidget *g : groepen)
        links->addWidget(g);
    links->addStretch(1);
    naastElkaar->addLayout(links, 1);
    naastElkaar->addWidget(aRechts, aStretch, anUitlijning);
}
