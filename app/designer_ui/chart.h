#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "designer_ui/model.h"

class QPainter;
class QPaintDevice;

// The load chart of a design: load against length (compression, extension)
// or moment against angle (torsion). One drawing function paints it on the
// screen, on a printed sheet and into an exported picture.
namespace kestrum::designer_ui {

struct ChartMarker {
    double x;
    QString label;
    QColor color;
    bool dashed = false;
};

struct ChartModel {
    QString xName, xUnit;        // "长度 L", "mm"
    QString yName, yUnit;        // "载荷 F", "N"
    std::vector<QPointF> curve;  // in x order, linear between points
    std::vector<ChartMarker> markers;
    std::optional<std::pair<double, double>> shaded;  // an x range to shade, with its label
    QString shadedLabel;
    std::optional<QPointF> startPoint;  // a point to mark on the curve (initial tension, a knee)
    QString startLabel;
    std::optional<designer::ConeShape> cone;  // sketched in the plot's upper right corner
    double xMin = 0, xMax = 1, yMax = 1;

    // The load at x on the curve; nullopt outside it.
    std::optional<double> valueAt(double x) const;
};

// The evaluation's curve as its plot describes it.
ChartModel chartOf(const Evaluation& evaluation);

// Paints the chart into `box`. Sizes follow the device's resolution, so the
// chart reads the same on a screen, an A4 page and a picture. With
// `hoverX`, the point of the curve there is marked and its figures written.
void paintChart(QPainter& painter, const QRectF& box, const ChartModel& model,
                std::optional<double> hoverX = std::nullopt);

// Where the name of the shaded zone from x = a to x = b (device units) is
// written, a text of that size: inside the zone when it fits, else beside it,
// `gap` away from the lines at a and b and never across them.
QRectF shadedLabelBox(const QRectF& plot, double a, double b, const QSizeF& text, double gap);

// Where the plot area lies in a box of that size, for mapping the mouse.
QRectF plotArea(const QPaintDevice* device, const QRectF& box);

// The chart as a picture of that size, white behind it; a picture larger
// than the chart on a screen is that chart enlarged, its print too.
QImage chartImage(const ChartModel& model, const QSize& size);

// The chart on the screen, with the figures under the mouse.
class ChartView final : public QWidget {
public:
    explicit ChartView(QWidget* parent = nullptr);

    void setModel(std::optional<ChartModel> model);
    const std::optional<ChartModel>& model() const { return model_; }
    std::optional<double> hoverX() const { return hoverX_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::optional<ChartModel> model_;
    std::optional<double> hoverX_;
};

}  // namespace kestrum::designer_ui
