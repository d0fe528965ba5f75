#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QWidget>
#include <optional>
#include <span>

#include "designer/fatigue.h"

class QImage;
class QPainter;
class QPaintDevice;

// The Goodman diagram of a spring under cyclic load: mean stress across,
// alternating stress up, the line from (0, Sse) to (Ssu, 0) that bounds the
// safe region, Zimmerli's endurance point on it, and the spring's working
// point with its load line from the origin. One drawing function paints it
// on the screen, on a printed sheet and into an exported picture.
namespace kestrum::designer_ui {

struct GoodmanModel {
    double Ssu = 0;               // MPa, where the line meets the mean-stress axis
    double Ssa = 0, Ssm = 0;      // the endurance point
    std::optional<double> Sse;    // where the line meets the alternating axis; none without endurance data
    double tau_a = 0, tau_m = 0;  // the working point
    std::optional<double> n_f;    // the safety factor along the load line
    designer::Verdict verdict = designer::Verdict::Pass;  // of the fatigue check, for the working point's colour
};

GoodmanModel goodmanOf(const designer::Fatigue& f, designer::Verdict verdict);

// The diagram of a design from its listed figures (tau_a, tau_m, Ssu, Ssa,
// Ssm; Sse and n_f when given) and its fatigue check; none for a design
// under static load, which lists no cycle.
std::optional<GoodmanModel> goodmanOf(std::span<const designer::Quantity> quantities,
                                      std::span<const designer::Check> checks);

// Where the diagram lies in a box: the plot area and the stresses at its
// right and top edges. Any model maps to a finite frame.
struct GoodmanFrame {
    QRectF plot;
    double xMax = 1, yMax = 1;  // MPa
    QPointF at(double tau_m, double tau_a) const
    {
        return {plot.left() + tau_m / xMax * plot.width(), plot.bottom() - tau_a / yMax * plot.height()};
    }
};
GoodmanFrame goodmanFrame(const QPaintDevice* device, const QRectF& box, const GoodmanModel& model);

// Paints the diagram inside `box` and nowhere else, for any model, however
// odd its figures. Sizes follow the device's resolution.
void paintGoodman(QPainter& painter, const QRectF& box, const GoodmanModel& model);

// The diagram as a picture of that size, white behind it.
QImage goodmanImage(const GoodmanModel& model, const QSize& size);

// The diagram on the screen.
class GoodmanView final : public QWidget {
public:
    explicit GoodmanView(QWidget* parent = nullptr);

    void setModel(std::optional<GoodmanModel> model);
    const std::optional<GoodmanModel>& model() const { return model_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<GoodmanModel> model_;
};

}  // namespace kestrum::designer_ui
