#include "sheet/form_sheet.h"

#include <QAbstractButton>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>

#include "app_title.h"
#include "common/form.h"
#include "common/language.h"
#include "form_widgets.h"
#include "material_box.h"
#include "qt_text.h"
#include "quote/order_total.h"
#include "sheet/sheet_text.h"

namespace kestrum::sheet {
namespace {

// The rendering the sheet takes of each picture: the sharper of the two.
constexpr int kPictureRatio = 2;

// A text of a calculator's table (a caption, a label, a unit) as the window
// shows it, in the language spoken.
QString calculatorText(std::string_view text)
{
    return toQString(translated("calculators", text));
}

QString shownText(const QWidget& window, std::string_view name)
{
    QWidget* widget = window.findChild<QWidget*>(toQString(name));
    if (auto* box = qobject_cast<QLineEdit*>(widget)) return box->text();
    if (auto* combo = qobject_cast<MaterialBox*>(widget)) return combo->currentText();
    return {};
}

Row row(const QWidget& window, const Field& field)
{
    return {calculatorText(field.label), shownText(window, field.name), calculatorText(field.unit)};
}

bool isInput(const WindowTable& form, std::string_view name)
{
    return std::any_of(form.inputs.begin(), form.inputs.end(), [&](const Field& f) { return f.name == name; });
}

// The read-outs that are not also input boxes: those only a press fills.
std::vector<const Field*> resultBoxes(const WindowTable& form)
{
    std::vector<const Field*> results;
    for (const Field& f : form.readouts)
        if (!isInput(form, f.name)) results.push_back(&f);
    return results;
}

// Every picture of the window, each where the window shows it, as one image.
QImage windowPicture(const QWidget& window)
{
    struct Shown {
        QImage image;
        QRect place;  // the view's contents, in the window's pixels
    };
    std::vector<Shown> shown;
    QRect bounds;
    for (PictureView* view : window.findChildren<PictureView*>()) {
        QImageReader reader(view->renderedPath(kPictureRatio), "png");
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (image.isNull()) continue;
        const QRect contents = view->contentsRect();
        const QRect place(view->mapTo(&window, contents.topLeft()), contents.size());
        shown.push_back({std::move(image), place});
        bounds |= place;
    }
    if (shown.empty()) return {};
    if (shown.size() == 1) return shown.front().image;
    QImage all(bounds.size() * kPictureRatio, QImage::Format_ARGB32_Premultiplied);
    all.fill(Qt::transparent);
    QPainter painter(&all);
    painter.scale(kPictureRatio, kPictureRatio);
    painter.translate(-bounds.topLeft());
    for (const Shown& s : shown) {
        // Centred in its view's contents, as the view draws it.
        const QSizeF size = QSizeF(s.image.size()) / kPictureRatio;
        const QPointF at = QRectF(s.place).center() - QPointF(size.width() / 2, size.height() / 2);
        painter.drawImage(QRectF(at, size), s.image);
    }
    return all;
}

Page commonPage(const QDateTime& made)
{
    Page page;
    page.title = appTitle();
    page.made = made;
    page.footer = programFooter();
    return page;
}

Figure pictureOf(const QWidget& window, double maxHeightMm)
{
    Figure figure;
    figure.image = windowPicture(window);
    figure.maxHeightMm = maxHeightMm;
    return figure;
}

const QColor kNotYet(0xC0, 0x00, 0x00);

// The default button's caption as the window shows it ("=" or "计算"), so
// that the sheet names the button the user has in front of them.
QString pressCaption(const QWidget& window, const WindowTable& form)
{
    const auto* button = window.findChild<QAbstractButton*>(toQString(form.defaultButton));
    return button ? button->text() : QStringLiteral("=");
}

Page calculationPage(const QWidget& window, const WindowTable& form, const QDateTime& made)
{
    Page page = commonPage(made);
    page.heading = calculatorText(form.caption);
    page.subheading = SheetText::tr("计算单");

    if (form.materials)
        page.blocks.push_back(
            Rows{SheetText::tr("材料"), {{SheetText::tr("材料："), shownText(window, "Combo1"), {}}}});

    const std::vector<const Field*> results = resultBoxes(form);
    // A window whose boxes are both typed in and written by the press (the
    // unit conversion) has one block of them.
    Rows inputs{results.empty() ? SheetText::tr("数值") : SheetText::tr("输入参数"), {}};
    for (const Field& f : form.inputs) inputs.rows.push_back(row(window, f));
    page.blocks.push_back(std::move(inputs));

    if (!results.empty()) {
        Rows shown{SheetText::tr("计算结果"), {}};
        bool anyShown = false;
        for (const Field* f : results) {
            shown.rows.push_back(row(window, *f));
            anyShown = anyShown || !shown.rows.back().value.isEmpty();
        }
        page.blocks.push_back(std::move(shown));
        if (!anyShown)
            page.blocks.push_back(Note{
                SheetText::tr("尚未计算：结果栏为空。输入参数后按“%1”，再打印计算单。").arg(pressCaption(window, form)),
                kNotYet});
    }

    Figure figure = pictureOf(window, 60);
    if (!figure.image.isNull()) page.blocks.push_back(std::move(figure));
    return page;
}

// Where a quotation window keeps the spring it was handed.
constexpr char kSpringProperty[] = "kestrumQuotedSpring";
constexpr char kWeightProperty[] = "kestrumQuotedWeight";
constexpr char kWeightBox[] = "Text19(4)";
constexpr char kPriceBox[] = "Text24";

// The spring the weight came from, while the weight box still holds what was handed over.
QString quotedSpring(const QWidget& window)
{
    const QString weight = window.property(kWeightProperty).toString();
    if (weight.isEmpty() || shownText(window, kWeightBox) != weight) return {};
    return window.property(kSpringProperty).toString();
}

Page quotationPage(const QWidget& window, const WindowTable& form, const QDateTime& made,
                   std::optional<std::int64_t> quantity)
{
    Page page = commonPage(made);
    page.heading = SheetText::tr("报价单");
    page.subheading = calculatorText(form.caption);

    if (!quantity) {
        page.blocks.push_back(BlankLines{
            {SheetText::tr("客户："), SheetText::tr("品名/图号："), SheetText::tr("数量："), SheetText::tr("交期：")},
            2});
    } else {
        // The quantity is given: it and the total stand beside the lines still left to fill.
        page.blocks.push_back(
            BlankLines{{SheetText::tr("客户："), SheetText::tr("品名/图号："), SheetText::tr("交期：")}, 2});
        const auto total = quotation::orderTotal(shownText(window, kPriceBox).toStdString(), *quantity);
        page.blocks.push_back(
            Rows{SheetText::tr("订货"),
                 {{SheetText::tr("数量："), QString::number(*quantity), SheetText::tr("个")},
                  {SheetText::tr("合计："), total ? toQString(*total) : SheetText::tr("（单价未计算）"),
                   total ? SheetText::tr("元") : QString()}}});
    }
    if (const QString spring = quotedSpring(window); !spring.isEmpty())
        page.blocks.push_back(Note{SheetText::tr("弹簧：%1").arg(spring)});

    Rows basis{SheetText::tr("报价依据"), {}};
    for (const Field& f : form.inputs) basis.rows.push_back(row(window, f));
    page.blocks.push_back(std::move(basis));

    Rows price{SheetText::tr("报价"), {}};
    bool priced = false;
    for (const Field* f : resultBoxes(form)) {
        price.rows.push_back(row(window, *f));
        priced = priced || !price.rows.back().value.isEmpty();
    }
    page.blocks.push_back(std::move(price));
    if (!priced)
        page.blocks.push_back(Note{SheetText::tr("尚未计算价格：价格栏为空。输入各项成本后按“%1”，再打印报价单。")
                                       .arg(pressCaption(window, form)),
                                   kNotYet});

    page.blocks.push_back(BlankLines{{SheetText::tr("报价人（签字）："), SheetText::tr("客户确认（签字）：")}, 2});

    Figure figure = pictureOf(window, 35);
    if (!figure.image.isNull()) page.blocks.push_back(std::move(figure));
    return page;
}

}  // namespace

Page formPage(const QWidget& window, const WindowTable& form, const QDateTime& made,
              std::optional<std::int64_t> quantity)
{
    if (form.printsAsQuotation) return quotationPage(window, form, made, quantity);
    return calculationPage(window, form, made);
}

void setQuotedSpring(QWidget& window, const QString& description, const QString& weight)
{
    window.setProperty(kSpringProperty, description);
    window.setProperty(kWeightProperty, weight);
}

}  // namespace kestrum::sheet
