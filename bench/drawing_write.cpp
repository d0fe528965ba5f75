// How long a part drawing takes: the design evaluated, the drawing laid out,
// and written as PDF or DXF. The budget is 200 ms for the whole of it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "designer/kind.h"
#include "drawing/drawing_output.h"
#include "drawing/part_drawing.h"
#include "style.h"

namespace {

using namespace kestrum;

// One design kind's name and the field texts it is evaluated with.
struct Sample {
    const char* kind;
    designer::Fields fields;
};

// Finds the fixed inputs for a kind by comparing names as strings. An unknown kind aborts the
// process, so a registration that names a kind missing from the table fails at once instead of
// timing nothing.
const Sample& sample(const char* kind)
{
    static const Sample samples[] = {
        {"compression",
         {{"grade", "SWP-A"}, {"d", "2"}, {"De", "18"}, {"n", "8"}, {"L0", "50"}, {"L1", "40"}, {"L2", "30"}}},
        {"conical",
         {{"grade", "SWP-A"}, {"d", "2"}, {"De1", "30"}, {"De2", "14"}, {"n", "6"}, {"L0", "40"}, {"L1", "30"}}},
        {"extension",
         {{"grade", "SWP-A"}, {"d", "1.6"}, {"De", "14"}, {"n", "12"}, {"L0", "50"}, {"L1", "60"}, {"L2", "70"}}},
        {"torsion", {{"grade", "SWP-A"}, {"d", "2"}, {"De", "20"}, {"n", "5.25"}, {"theta1", "30"}, {"theta2", "60"}}},
    };
    for (const Sample& s : samples)
        if (std::string_view(s.kind) == kind) return s;
    std::abort();
}

void WriteDrawing(benchmark::State& state, const char* kind, const char* suffix)
{
    const Sample& s = sample(kind);
    // The directory and the file in it last the whole run, and every iteration overwrites the same
    // file, such as drawing.pdf.
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("drawing.") + QString::fromLatin1(suffix));
    for (auto _ : state) {
        // Evaluation, layout and writing all sit inside the timed loop, so each iteration measures
        // the whole budget. std::get throws std::bad_variant_access if evaluate returned anything
        // but an Evaluation.
        auto evaluated = designer::evaluate(*designer::findKind(s.kind), s.fields);
        const auto& e = std::get<designer::Evaluation>(evaluated);
        // The date is a constant, so no iteration depends on the clock.
        const drawing::PartDrawing p = drawing::partDrawing(e, {}, "2026-01-01");
        // An engaged result carries the error text, and the first failure stops the loop and marks
        // the benchmark skipped with that message.
        if (const auto failed = drawing_ui::writeDrawing(p.drawing, path, QStringLiteral("bench"))) {
            state.SkipWithError(failed->toStdString().c_str());
            break;
        }
    }
}

// The suffix sets both the file's extension and the format written; only compression is also timed
// as DXF.
BENCHMARK_CAPTURE(WriteDrawing, pdf_compression, "compression", "pdf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteDrawing, pdf_conical, "conical", "pdf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteDrawing, pdf_extension, "extension", "pdf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteDrawing, pdf_torsion, "torsion", "pdf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteDrawing, dxf_compression, "compression", "dxf")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is built, since the platform is chosen then, so the benchmark runs
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installLook();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
