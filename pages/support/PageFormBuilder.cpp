#include "pages/support/PageFormBuilder.h"

#include "core/base/Exceptions.h"
#include "ui/adapters/AdapterWidgets.h"
#include "ui/controls/BaseForm.h"
#include "ui/controls/DateEdit.h"
#include "ui/controls/DravelinControls.h"
#include "ui/wizard/GlyphsEnIconen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A row's unit is hidden and shown with its control ("%" beside a hidden
// percentage would read as a label without its field).
class UnitFollowsControlT : public QObject
{
public:
    UnitFollowsControlT(QWidget *aControl, QLabel *aUnit) : QObject(aUnit), fUnit(aUnit)
    {
        aControl->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *anEvent) override
    {
        if (anEvent->type() == QEvent::ShowToParent)
            fUnit->setVisible(true);
        else if (anEvent->type() == QEvent::HideToParent)
            fUnit->setVisible(false);
        return false;
    }

private:
    QLabel *fUnit;
};

const QString kClient = QStringLiteral("Cliënt");
const QString kPartner = QStringLiteral("Partner");

int defaultWidth(PageControlKindT aKind)
{
    switch (aKind) {
    case PageControlKindT::Amount:
        return 110;
    case PageControlKindT::Number:
        return 60;
    case PageControlKindT::Percentage:
        return 70;
    case PageControlKindT::Date:
        return 110;
    case PageControlKindT::List:
    case PageControlKindT::EditableList:
    case PageControlKindT::Text:
        return 200;
    case PageControlKindT::Memo:
        return 320;
    default:
        return 0;
    }
}

QLabel *newLabel(const QString &aText, const QString &aName, QWidget *aParent)
{
    auto *label = new QLabel(aText, aParent);
    if (!aName.isEmpty())
        label->setObjectName(aName);
    return label;
}

} // namespace

// --- the index ------------------------------------------------------------------

QWidget *PageFormControlsT::find(const QString &aPattern, int aRow) const
{
    return find(rowName(aPattern, aRow));
}

QLabel *PageFormControlsT::label(const QString &aName) const
{
    const auto it = fLabels.find(aName);
    return it == fLabels.end() ? nullptr : it->second;
}

QString PageFormControlsT::caption(const QString &aName) const
{
    const auto it = fCaptions.find(aName);
    return it == fCaptions.end() ? QString() : it->second;
}

QGroupBox *PageFormControlsT::group(const QString &aName) const
{
    return qobject_cast<QGroupBox *>(find(aName));
}

QList<QWidget *> PageFormControlsT::partnerColumn(const QString &aGroupName) const
{
    const auto it = fPartnerColumns.find(aGroupName);
    return it == fPartnerColumns.end() ? QList<QWidget *>() : it->second;
}

// --- building -------------------------------------------------------------------

QWidget *PageFormBuilderT::MakeControl(const PageControlSpecT &aSpec, QWidget *aParent)
{
    QWidget *control = nullptr;
    switch (aSpec.kind) {
    case PageControlKindT::Text:
        control = new QLineEdit(aParent);
        break;
    case PageControlKindT::Memo: {
        auto *memo = new QPlainTextEdit(aParent);
        memo->setFixedHeight(60);
        control = memo;
        break;
    }
    case PageControlKindT::Amount: {
        auto *amount = new TEuroControlEx(aParent);
        amount->setShowCurrency(aSpec.currency);
        // Thousands points whether or not "€ " stands in front: "58.000".
        amount->setThousandsSeparator(true);
        amount->setDigits(aSpec.digits);
        amount->setDecimals(aSpec.decimals);
        amount->setShowCalculator(false);
        if (aSpec.startsAtZero)
            amount->SetFloatValue(0);
        control = amount;
        break;
    }
    case PageControlKindT::Number: {
        auto *number = new TNumericEditEx(aParent);
        number->setDecimals(0);
        number->setDigits(aSpec.digits > 0 && aSpec.digits <= 5 ? aSpec.digits : 5);
        control = number;
        break;
    }
    case PageControlKindT::Percentage: {
        auto *number = new TNumericEditEx(aParent);
        number->setDecimals(2);
        number->setDigits(5);
        control = number;
        break;
    }
    case PageControlKindT::Date:
        control = new TDateEdit(aParent);
        break;
    case PageControlKindT::List:
    case PageControlKindT::EditableList: {
        auto *box = new QComboBox(aParent);
        box->setEditable(aSpec.kind == PageControlKindT::EditableList);
        control = box;
        break;
    }
    case PageControlKindT::Check:
        control = new QCheckBox(aSpec.text, aParent);
        break;
    case PageControlKindT::Value:
        control = new QLabel(aParent);
        break;
    case PageControlKindT::RadioGroup:
        control = new TRadioGroup(aParent);
        break;
    case PageControlKindT::InfoButton: {
        auto *button = new QPushButton(aParent);
        const TImageListT &signs = dmGlyphsEnIconen().GetSignImages();
        button->setIcon(signs.icon(0));
        button->setIconSize(QSize(signs.imageSize(), signs.imageSize()));
        // Square, and never smaller than the style needs around the glyph.
        const QSize hint = button->minimumSizeHint().expandedTo(button->sizeHint());
        const int side = std::max({hint.width(), hint.height(), signs.imageSize() + 8});
        button->setFixedSize(side, side);
        button->setToolTip(QStringLiteral("Informatie"));
        control = button;
        break;
    }
    }
    control->setObjectName(aSpec.name);
    const int width = aSpec.width > 0 ? aSpec.width : defaultWidth(aSpec.kind);
    if (width > 0)
        control->setFixedWidth(width);
    return control;
}

namespace {

// Builds one group into its box and records what it built.
class GroupBuildT
{
public:
    GroupBuildT(const PageGroupSpecT &aSpec, QGroupBox &aBox,
                std::map<QString, QWidget *> &aWidgets, std::map<QString, QLabel *> &aLabels,
                std::map<QString, QString> &aCaptions, QList<QWidget *> &aPartnerColumn)
        : fSpec(aSpec), fBox(aBox), fWidgets(aWidgets), fLabels(aLabels), fCaptions(aCaptions),
          fPartnerColumn(aPartnerColumn), fGrid(new QGridLayout(&aBox))
    {
        fGrid->setHorizontalSpacing(8);
        fGrid->setVerticalSpacing(4);
    }

    void build()
    {
        switch (fSpec.layout) {
        case PageGroupSpecT::LayoutT::Rows:
            rows(false);
            break;
        case PageGroupSpecT::LayoutT::TwoPersons:
            rows(true);
            break;
        case PageGroupSpecT::LayoutT::Numbered:
            numbered();
            break;
        }
        // Room to the right and below, so the controls keep their widths.
        fGrid->setColumnStretch(fGrid->columnCount(), 1);
        fGrid->setRowStretch(fGrid->rowCount(), 1);
    }

private:
    QWidget *control(const PageControlSpecT &aSpec, const QString &aName, const QString &aCaption)
    {
        PageControlSpecT spec = aSpec;
        spec.name = aName;
        QWidget *widget = PageFormBuilderT::MakeControl(spec, &fBox);
        add(aName, widget);
        fCaptions[aName] = aCaption;
        return widget;
    }

    void add(const QString &aName, QWidget *aWidget)
    {
        if (aName.isEmpty())
            return;
        if (fWidgets.count(aName))
            throw ETarvoError(QStringLiteral("Het formulier heeft twee keer \"%1\".").arg(aName));
        fWidgets[aName] = aWidget;
    }

    QWidget *info(const QString &aName)
    {
        PageControlSpecT spec;
        spec.kind = PageControlKindT::InfoButton;
        spec.name = aName;
        QWidget *button = PageFormBuilderT::MakeControl(spec, &fBox);
        add(aName, button);
        return button;
    }

    void rows(bool aTwoPersons)
    {
        int row = 0;
        const int unitColumn = aTwoPersons ? 3 : 2;
        if (aTwoPersons) {
            fGrid->addWidget(newLabel(kClient, fSpec.name + QStringLiteral("Client"), &fBox), row,
                             1);
            QLabel *partner = newLabel(kPartner, fSpec.name + QStringLiteral("Partner"), &fBox);
            fGrid->addWidget(partner, row, 2);
            fPartnerColumn << partner;
            ++row;
        }
        for (const PageRowSpecT &spec : fSpec.rows) {
            QLabel *caption =
                newLabel(spec.caption, QStringLiteral("lbl") + spec.control.name, &fBox);
            // A check box that carries its own words is named by them.
            auto naam = [&spec](const PageControlSpecT &aControl) {
                return spec.caption.isEmpty() ? aControl.text : spec.caption;
            };
            fGrid->addWidget(caption, row, 0);
            QWidget *rijControl = nullptr;
            if (!spec.control.name.isEmpty()) {
                const QString name = spec.control.name;
                const QString woorden = naam(spec.control);
                rijControl = control(spec.control, name,
                                     aTwoPersons ? kClient + QStringLiteral(" - ") + woorden : woorden);
                fLabels[name] = caption;
                if (!aTwoPersons && !spec.beside.name.isEmpty())
                    fGrid->addWidget(line(rijControl, control(spec.beside, spec.beside.name, spec.caption)), row, 1);
                else
                    fGrid->addWidget(rijControl, row, 1);
            }
            if (aTwoPersons && !spec.partner.name.isEmpty()) {
                QWidget *partner = control(spec.partner, spec.partner.name,
                                           kPartner + QStringLiteral(" - ") + naam(spec.partner));
                fGrid->addWidget(partner, row, 2);
                fPartnerColumn << partner;
            }
            if (!spec.unit.isEmpty()) {
                QLabel *unit = newLabel(spec.unit, QString(), &fBox);
                fGrid->addWidget(unit, row, unitColumn);
                // One person's unit belongs to the control: never shown alone.
                if (rijControl && !aTwoPersons)
                    new UnitFollowsControlT(rijControl, unit);
            }
            if (!spec.info.isEmpty())
                fGrid->addWidget(info(spec.info), row, unitColumn + 1);
            ++row;
        }
    }

    // Two controls on one line of the grid's control column.
    QWidget *line(QWidget *aFirst, QWidget *aSecond)
    {
        auto *panel = new QWidget(&fBox);
        auto *box = new QHBoxLayout(panel);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(4);
        box->addWidget(aFirst);
        box->addWidget(aSecond);
        box->addStretch(1);
        return panel;
    }

    void numbered()
    {
        for (int column = 0; column < fSpec.columns.size(); ++column) {
            const PageColumnSpecT &spec = fSpec.columns.at(column);
            auto *header = new QWidget(&fBox);
            auto *line = new QHBoxLayout(header);
            line->setContentsMargins(0, 0, 0, 0);
            line->setSpacing(4);
            line->addWidget(newLabel(spec.header, QString(), header));
            if (!spec.info.isEmpty()) {
                QWidget *button = info(spec.info);
                button->setParent(header);
                line->addWidget(button);
            }
            line->addStretch(1);
            fGrid->addWidget(header, 0, column);
        }
        for (int row = 1; row <= fSpec.count; ++row)
            for (int column = 0; column < fSpec.columns.size(); ++column) {
                const PageColumnSpecT &spec = fSpec.columns.at(column);
                const QString name = PageFormControlsT::rowName(spec.control.name, row);
                fGrid->addWidget(control(spec.control, name,
                                         spec.header + QLatin1Char(' ') + QString::number(row)),
                                 row, column);
            }
    }

    const PageGroupSpecT &fSpec;
    QGroupBox &fBox;
    std::map<QString, QWidget *> &fWidgets;
    std::map<QString, QLabel *> &fLabels;
    std::map<QString, QString> &fCaptions;
    QList<QWidget *> &fPartnerColumn;
    QGridLayout *fGrid;
};

} // namespace

PageFormControlsT PageFormBuilderT::Build(TbaseForm &aForm, const PageFormSpecT &aSpec)
{
    PageFormControlsT index;
    QGroupBox *panel = aForm.referentiePanel();
    auto *stack = qobject_cast<QVBoxLayout *>(panel->layout());
    if (!stack) {
        delete panel->layout();
        stack = new QVBoxLayout(panel);
    }
    for (const PageGroupSpecT &spec : aSpec) {
        auto *box = new QGroupBox(spec.caption, panel);
        box->setObjectName(spec.name);
        if (!spec.name.isEmpty())
            index.fWidgets[spec.name] = box;
        QList<QWidget *> &partners = index.fPartnerColumns[spec.name];
        GroupBuildT(spec, *box, index.fWidgets, index.fLabels, index.fCaptions, partners).build();
        stack->addWidget(box);
    }
    stack->addStretch(1);
    return index;
}
