#pragma once

// The panels of the tab "Productgerelateerde kenmerken" of page M.1, built
// from the option tables (MaximaalKenmerken.h): one group box per panel, one
// line per option (the check box, or a caption with its choice or amount,
// and the label of its rate effect), the total under it. The product model
// of "ZLBV" adds its five labels, the Argenta panel its explanation, the
// table of savings discounts and the information link. Every panel starts
// hidden; options the adviser does not set are hidden for good.

#include "pages/support/NamedWidgets.h"

#include <QString>

#include <map>
#include <vector>

class QBoxLayout;
class QGroupBox;
class QLabel;
class QWidget;

// find and get a panel, option or label by name come from NamedWidgetsT.
class MaximaalKenmerkWidgetsT : public NamedWidgetsT
{
public:
    // The caption label of a choice, an amount or a model label.
    QLabel *caption(const QString &aNaam) const;
    const std::vector<QGroupBox *> &panelen() const { return fPanelen; }

private:
    friend MaximaalKenmerkWidgetsT BouwKenmerkPanelen(QWidget *aOuder, QBoxLayout *aPlaats);

    std::map<QString, QLabel *> fCaptions;
    std::vector<QGroupBox *> fPanelen;
};

// Builds every panel as a child of aOuder, stacked in aPlaats.
MaximaalKenmerkWidgetsT BouwKenmerkPanelen(QWidget *aOuder, QBoxLayout *aPlaats);
