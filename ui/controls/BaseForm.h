#pragma once

#include "ui/controls/FormQDWCustom.h"

#include <QColor>
#include <QPixmap>

class QFrame;
class QGroupBox;
class QLabel;
class QScrollArea;

// Base of the page forms of the wizards and of the dialogs built on the page
// machinery: a header with the page's title, description, page code and
// picture, and a scrolling content area. Derived forms put their controls in
// referentiePanel().
class TbaseForm : public TfrmQDWCustom
{
    Q_OBJECT
public:
    explicit TbaseForm(QWidget *aParent = nullptr);

    QGroupBox *referentiePanel() const { return fReferentiePanel; }
    QScrollArea *ScrllbxMain() const { return fScrollArea; }
    QFrame *pnlHeader() const { return fHeader; }
    QLabel *titleLabel() const { return fTitleLabel; }
    QLabel *descriptionLabel() const { return fDescriptionLabel; }
    QLabel *lblFrmNummer() const { return fPageCodeLabel; }
    QLabel *imgDisplay() const { return fImage; }

    void setTitle(const QString &aTitle);
    void setDescription(const QString &aDescription);
    void setPageCode(const QString &aCode);
    void setPicture(const QPixmap &aPicture);

    // The picture sits at the header's right, 3 pixels in, vertically centred.
    void PlaceHeaderImage();

    // The page builder stacks the groups on the content panel; this moves
    // them into a left column and places aRechts beside them (a rate list,
    // a lender's picture).
    void PlaatsNaastGroepen(QWidget *aRechts, int aStretch, Qt::Alignment anUitlijning = {});

    // The look of the pages. Qt draws no skins: the name stays the
    // program's default and the content colour is the button-face colour.
    QString GetSkinName() const;
    QColor GetSkinContentColor() const;
    void ApplySkin(QWidget *aControl) const;

protected:
    bool eventFilter(QObject *aWatched, QEvent *anEvent) override;

private:
    QFrame *fHeader = nullptr;
    QLabel *fTitleLabel = nullptr;
    QLabel *fDescriptionLabel = nullptr;
    QLabel *fPageCodeLabel = nullptr;
    QLabel *fImage = nullptr;
    QScrollArea *fScrollArea = nullptr;
    QGroupBox *fReferentiePanel = nullptr;
};
