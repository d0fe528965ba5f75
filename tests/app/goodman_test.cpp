// The Goodman diagram: what it draws where for a worked spring, the words
// and figures written on it, that it stays finite and inside its box for any
// figures at all, and that the screen shows the same picture as the file.

#include "designer_ui/goodman.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

#include "designer/kinds/compression.h"
#include "designer_ui/model.h"

using namespace kestrum;
using namespace kestrum::designer_ui;
using designer::Verdict;

Q_DECLARE_METATYPE(kestrum::designer_ui::GoodmanModel)

namespace {

// A paint device that keeps every primitive drawn on it, in its own
// coordinates, instead of pixels.
class RecordingEngine final : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    struct Text {
        QString text;
        QRectF bounds;
    };
    std::vector<QRectF> shapes;  // bounding boxes of lines, rectangles, ellipses, polygons, paths
    std::vector<QPolygonF> polygons;
    std::vector<Text> texts;
    bool allFinite = true;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i) add(rects[i]);
    }
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i) add(QRectF(lines[i].p1(), lines[i].p2()).normalized());
    }
    void drawEllipse(const QRectF& r) override { add(r); }
    void drawPath(const QPainterPath& path) override { add(path.boundingRect()); }
    void drawPoints(const QPointF* points, int count) override
    {
        for (int i = 0; i < count; ++i) add(QRectF(points[i], QSizeF(0, 0)));
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i) polygon << points[i];
        polygons.push_back(polygon);
        add(polygon.boundingRect());
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { add(r); }
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        const QFontMetricsF fm(item.font());
        const QRectF bounds(at.x(), at.y() - fm.ascent(), fm.horizontalAdvance(item.text()), fm.height());
        check(bounds);
        texts.push_back({item.text(), bounds});
    }

private:
    void check(const QRectF& r)
    {
        allFinite &=
            std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right()) && std::isfinite(r.bottom());
    }
    void add(const QRectF& r)
    {
        check(r);
        shapes.push_back(r);
    }
};

class RecordingDevice final : public QPaintDevice {
public:
    explicit RecordingDevice(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable RecordingEngine engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
            case PdmWidth:
                return size_.width();
            case PdmHeight:
                return size_.height();
            case PdmWidthMM:
                return size_.width() * 254 / 960;
            case PdmHeightMM:
                return size_.height() * 254 / 960;
            case PdmNumColors:
                return 0x7fffffff;
            case PdmDepth:
                return 32;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
            default:
                return 0;
        }
    }

private:
    QSize size_;
};

GoodmanModel workedModel(bool peened = false, const char* grade = "SWP-A", double L2 = 30)
{
    designer::CompressionInput in;
    in.grade = designer::findGrade(grade);
    in.d = 2;
    in.De = 18;
    in.n = 8;
    in.L0 = 50;
    in.L1 = 40;
    in.L2 = L2;
    const auto s = designer::designCompression(in);
    const auto f = designer::fatigue(s.tauk1, s.tauk2, s.Rm, in.grade->group, peened);
    return goodmanOf(f, designer::fatigueCheck(f, designer::FatigueBody::Compression).verdict);
}

// Whether `inner` lies inside `outer`, lines and points too (QRectF's own
// test takes an empty rectangle to lie nowhere).
bool within(const QRectF& inner, const QRectF& outer)
{
    return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.top() >= outer.top() &&
           inner.bottom() <= outer.bottom();
}

// Everything written on the diagram, in drawing order; Qt hands a label
// over in runs of one script, so the texts are read joined up.
QString textsOn(const GoodmanModel& model, QSize size = QSize(900, 600))
{
    RecordingDevice device(size);
    {
        QPainter p(&device);
        paintGoodman(p, QRectF(QPointF(0, 0), QSizeF(size)), model);
    }
    QString texts;
    for (const auto& t : device.engine.texts) texts += t.text;
    return texts;
}

int distance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// Pixels of a square around a point that are near a colour.
int near(const QImage& image, QPointF at, int radius, const QColor& color, int tolerance)
{
    int count = 0;
    for (int y = int(at.y()) - radius; y <= int(at.y()) + radius; ++y)
        for (int x = int(at.x()) - radius; x <= int(at.x()) + radius; ++x)
            if (image.valid(x, y)) count += distance(image.pixelColor(x, y), color) <= tolerance;
    return count;
}

// The red shade over white: a pink with clearly more red than green and
// blue, which stay equal.
bool isShade(const QColor& c)
{
    return c.red() > 200 && c.red() - c.blue() > 15 && std::abs(c.green() - c.blue()) < 10;
}

// Shaded pixels in a square around a point.
int shaded(const QImage& image, QPointF at, int radius)
{
    int count = 0;
    for (int y = int(at.y()) - radius; y <= int(at.y()) + radius; ++y)
        for (int x = int(at.x()) - radius; x <= int(at.x()) + radius; ++x) {
            count += isShade(image.pixelColor(x, y));
        }
    return count;
}

}  // namespace

class GoodmanTest : public QObject {
    Q_OBJECT

private slots:
    // The worked spring: the shaded region lies above the line and only
    // there, and the line, the endurance point, the load line and the
    // working point are each where their figures put them.
    void workedSpringPicture()
    {
        const GoodmanModel m = workedModel();
        QVERIFY(m.Sse && m.n_f);
        const QSize size(900, 600);
        const QImage image = goodmanImage(m, size);
        const GoodmanFrame f = goodmanFrame(&image, QRectF(QPointF(0, 0), QSizeF(size)).adjusted(4, 4, -4, -4), m);
        QVERIFY(f.xMax >= m.Ssu && f.yMax >= *m.Sse);
        const int square = 9 * 9;

        QVERIFY(shaded(image, f.at(0.75 * m.Ssu, 0.8 * *m.Sse), 4) > square / 2);
        QVERIFY(shaded(image, f.at(m.Ssu * 1.02, 0.1 * *m.Sse), 4) > square / 2);
        QCOMPARE(shaded(image, f.at(0.2 * m.Ssu, 0.2 * *m.Sse), 4), 0);
        QCOMPARE(shaded(image, f.at(0.5 * m.Ssu, 0.4 * *m.Sse), 4), 0);

        const QColor line(0x8b, 0x1a, 0x1a), load(0x1f, 0x5f, 0xb0);
        QVERIFY(near(image, f.at(0.5 * m.Ssu, 0.5 * *m.Sse), 1, line, 60) > 0);
        QVERIFY(near(image, f.at(0.85 * m.Ssu, 0.15 * *m.Sse), 1, line, 60) > 0);
        // Zimmerli's point sits on the line, drawn as a ring.
        QVERIFY(near(image, f.at(m.Ssm, m.Ssa), 5, line, 60) > 4);
        QVERIFY(distance(image.pixelColor(f.at(m.Ssm, m.Ssa).toPoint()), Qt::white) < 30);
        // The working point, in its verdict's colour, and the dashed load line
        // through it from the origin on to the line.
        QVERIFY(near(image, f.at(m.tau_m, m.tau_a), 1, verdictColor(Verdict::Pass), 40) >= 4);
        int onLoadLine = 0;
        for (double t = 0.2; t < 1.25; t += 0.05)
            onLoadLine += near(image, f.at(t * m.tau_m, t * m.tau_a), 1, load, 80) > 0;
        QVERIFY2(onLoadLine >= 12, qPrintable(QString::number(onLoadLine)));
        int beyondLimit = 0;
        for (double t = 1.1; t < 1.6; t += 0.05)
            beyondLimit += near(image, f.at(t * *m.n_f * m.tau_m, t * *m.n_f * m.tau_a), 1, load, 80) > 0;
        QCOMPARE(beyondLimit, 0);
    }

    // A design's listed figures give the same diagram as its cycle; a
    // design that lists no cycle has none.
    void modelFromListedFigures_data()
    {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<bool>("peened");
        QTest::newRow("worked") << "SWP-A" << false;
        QTest::newRow("peened") << "SWP-A" << true;
        QTest::newRow("copper") << "PB" << false;
    }
    void modelFromListedFigures()
    {
        QFETCH(QString, grade);
        QFETCH(bool, peened);
        const GoodmanModel direct = workedModel(peened, qPrintable(grade));
        designer::Fields fields = {{"grade", grade.toStdString()},
                                   {"d", "2"},
                                   {"De", "18"},
                                   {"n", "8"},
                                   {"L0", "50"},
                                   {"L1", "40"},
                                   {"L2", "30"},
                                   {"peened", peened ? "1" : "0"},
                                   {"f_drive", "12.5"}};
        const auto still = std::get<designer::Evaluation>(designer::evaluate(designer::compressionKind, fields));
        QVERIFY(!goodmanOf(still.quantities, still.checks));
        fields.emplace_back("dynamic", "1");
        const auto e = std::get<designer::Evaluation>(designer::evaluate(designer::compressionKind, fields));

        const auto fromList = goodmanOf(e.quantities, e.checks);
        QVERIFY(fromList);
        QCOMPARE(fromList->tau_a, direct.tau_a);
        QCOMPARE(fromList->tau_m, direct.tau_m);
        QCOMPARE(fromList->Ssu, direct.Ssu);
        QCOMPARE(fromList->Ssa, direct.Ssa);
        QCOMPARE(fromList->Ssm, direct.Ssm);
        QCOMPARE(fromList->Sse, direct.Sse);
        QCOMPARE(fromList->n_f, direct.n_f);
        QCOMPARE(fromList->verdict, direct.verdict);
        QVERIFY(goodmanImage(*fromList, QSize(500, 300)) == goodmanImage(direct, QSize(500, 300)));
    }

    // Without endurance data there is no line to draw: nothing in its colour,
    // nothing shaded, only the working point.
    void noLineWithoutEnduranceData()
    {
        const GoodmanModel m = workedModel(false, "PB");
        QVERIFY(!m.Sse && !m.n_f);
        const QImage image = goodmanImage(m, QSize(900, 600));
        const QColor line(0x8b, 0x1a, 0x1a);
        int lineColored = 0, shade = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                lineColored += distance(c, line) < 60;
                shade += isShade(c);
            }
        QCOMPARE(lineColored, 0);
        QCOMPARE(shade, 0);
        const GoodmanFrame f = goodmanFrame(&image, QRectF(QPointF(0, 0), QSizeF(900, 600)).adjusted(4, 4, -4, -4), m);
        QVERIFY(near(image, f.at(m.tau_m, m.tau_a), 1, verdictColor(Verdict::Warn), 40) >= 4);
    }

    void wordsAndFigures_data()
    {
        QTest::addColumn<bool>("peened");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        const QStringList always = {"平均应力 τm（MPa）", "应力幅 τa（MPa）", "工作点（428.9, 143.0）"};
        QTest::newRow("worked") << false << "SWP-A" << always + QStringList{"n = 1.31", "Sse = 350.6", "Ssu = 1212",
                                                                            "耐久点",   "不安全区",    "Goodman 线"}
                                << QStringList{"无耐久数据，不画 Goodman 线"};
        QTest::newRow("peened") << true << "SWP-A" << QStringList{"n = 1.80", "Sse = 711.3", "耐久点"}
                                << QStringList{"n = 1.31"};
        // Copper: the same stresses' point, with no line and no factor.
        QTest::newRow("copper") << false << "PB" << QStringList{"无耐久数据，不画 Goodman 线", "平均应力 τm（MPa）"}
                                << QStringList{"n = ", "Sse = ", "耐久点", "不安全区"};
    }
    void wordsAndFigures()
    {
        QFETCH(bool, peened);
        QFETCH(QString, grade);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        const QString all = textsOn(workedModel(peened, qPrintable(grade)));
        for (const QString& t : present) QVERIFY2(all.contains(t), qPrintable(t + " not in " + all));
        for (const QString& t : absent) QVERIFY2(!all.contains(t), qPrintable(t + " in " + all));
    }

    // The working point's figures and factor keep clear of the Goodman line
    // and the load line, whichever side of the line the point lies.
    void labelsKeepClearOfTheLines_data()
    {
        QTest::addColumn<double>("L2");
        QTest::newRow("n 1.31") << 30.0;
        QTest::newRow("n 0.98, past the line") << 25.0;
        QTest::newRow("n 1.00, on the line") << 25.5;
        QTest::newRow("n 3.82, low") << 39.5;
    }
    void labelsKeepClearOfTheLines()
    {
        QFETCH(double, L2);
        const GoodmanModel m = workedModel(false, "SWP-A", L2);
        QVERIFY(m.Sse && m.n_f);
        const QSize size(900, 600);
        RecordingDevice device(size);
        const QRectF box(QPointF(0, 0), QSizeF(size));
        {
            QPainter p(&device);
            paintGoodman(p, box, m);
        }
        const GoodmanFrame f = goodmanFrame(&device, box, m);
        const QLineF goodman(f.at(0, *m.Sse), f.at(m.Ssu, 0));
        const QLineF load(f.at(0, 0), f.at(*m.n_f * m.tau_m, *m.n_f * m.tau_a));
        // The working point's caption and factor are the last texts drawn.
        const auto& texts = device.engine.texts;
        auto first = std::find_if(texts.begin(), texts.end(),
                                  [](const auto& t) { return t.text.startsWith(QStringLiteral("工作点")); });
        QVERIFY(first != texts.end());
        int checked = 0;
        for (auto t = first; t != texts.end(); ++t) {
            ++checked;
            for (const QLineF& line : {goodman, load}) {
                const QRectF r = t->bounds;
                const QLineF edges[] = {{r.topLeft(), r.topRight()},
                                        {r.topRight(), r.bottomRight()},
                                        {r.bottomRight(), r.bottomLeft()},
                                        {r.bottomLeft(), r.topLeft()}};
                for (const QLineF& edge : edges)
                    QVERIFY2(line.intersects(edge, nullptr) != QLineF::BoundedIntersection, qPrintable(t->text));
            }
        }
        QVERIFY(checked >= 2);
    }

    // Whatever the figures, every shape and text is finite and lies in the
    // box given, and no pixel outside it changes.
    void boundedForAnyFigures_data()
    {
        QTest::addColumn<GoodmanModel>("model");
        QTest::addColumn<QSize>("size");
        const double nan = NAN, inf = INFINITY;
        auto model = [](double Ssu, double Ssa, double Ssm, std::optional<double> Sse, double ta, double tm,
                        std::optional<double> nf) {
            GoodmanModel m;
            m.Ssu = Ssu, m.Ssa = Ssa, m.Ssm = Ssm, m.Sse = Sse, m.tau_a = ta, m.tau_m = tm, m.n_f = nf;
            m.verdict = Verdict::Fail;
            return m;
        };
        const struct {
            const char* name;
            GoodmanModel m;
        } models[] = {
            {"worked", workedModel()},
            {"copper", workedModel(false, "PB")},
            {"all zero", model(0, 0, 0, 0.0, 0, 0, 0.0)},
            {"not a number", model(nan, nan, nan, nan, nan, nan, nan)},
            {"infinite", model(inf, inf, inf, inf, inf, inf, inf)},
            {"negative", model(-1200, -241, -379, -350, -140, -430, -1.3)},
            {"huge", model(1e300, 241, 379, 1e300, 1e300, 1e300, 1e300)},
            {"tiny", model(1e-300, 1e-300, 1e-300, 1e-300, 1e-300, 1e-300, 1e-300)},
            {"far past the line", model(1212, 241, 379, 350, 5000, 9000, 0.05)},
            {"huge factor", model(1212, 241, 379, 350, 1e-6, 1e-6, 1e12)},
            {"line without Ssu", model(0, 241, 379, 350, 140, 430, 1.3)},
            {"factor without line", model(1212, 241, 379, std::nullopt, 140, 430, 1.3)},
        };
        for (const auto& m : models)
            for (QSize size : {QSize(900, 600), QSize(240, 160), QSize(40, 30)})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2x%3").arg(m.name).arg(size.width()).arg(size.height())))
                    << m.m << size;
    }
    void boundedForAnyFigures()
    {
        QFETCH(GoodmanModel, model);
        QFETCH(QSize, size);
        const QRectF box(QPointF(20, 15), QSizeF(size));
        const QSize canvas(size.width() + 40, size.height() + 30);
        RecordingDevice device(canvas);

        const GoodmanFrame frame = goodmanFrame(&device, box, model);
        QVERIFY(std::isfinite(frame.xMax) && frame.xMax > 0);
        QVERIFY(std::isfinite(frame.yMax) && frame.yMax > 0);

        {
            QPainter p(&device);
            paintGoodman(p, box, model);
        }
        const RecordingEngine& e = device.engine;
        QVERIFY(e.allFinite);
        QVERIFY(!e.shapes.empty());
        // Large enough boxes hold every mark whole; lines, rings and dots
        // reach out by their pens and radii at most.
        if (size.width() >= 240) {
            const QRectF roomy = box.adjusted(-6, -6, 6, 6);
            for (const QRectF& r : e.shapes)
                QVERIFY2(within(r, roomy),
                         qPrintable(QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
            for (const auto& t : e.texts) QVERIFY2(within(t.bounds, box.adjusted(-2, -2, 2, 2)), qPrintable(t.text));
        }

        QImage image(canvas, QImage::Format_RGB32);
        const QColor outside(0xff, 0x00, 0xff);
        image.fill(outside);
        {
            QPainter p(&image);
            paintGoodman(p, box, model);
        }
        const QRect inside = box.toAlignedRect();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!inside.contains(x, y) && image.pixelColor(x, y) != outside)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 drawn outside the box").arg(x).arg(y)));
    }

    // The window's view and the exported picture are one drawing.
    void viewShowsThePictureSaved()
    {
        GoodmanView view;
        view.resize(640, 420);
        view.setModel(workedModel());
        const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage saved = goodmanImage(*view.model(), QSize(640, 420));
        QCOMPARE(shown.size(), saved.size());
        QVERIFY(shown == saved);

        view.setModel(std::nullopt);
        const QImage blank = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage white(blank.size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        QVERIFY(blank == white);
    }
};

QTEST_MAIN(GoodmanTest)
#include "goodman_test.moc"
