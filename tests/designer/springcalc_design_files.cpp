// springcalc check with a saved design and with a catalogue, through the real
// executable, held to what check prints for the same inputs.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "designer/design_file.h"
#include "springcalc_runner.h"

namespace {

namespace fs = std::filesystem;
using kestrum::testing::springcalc;
using kestrum::testing::springcalcScript;
using kestrum::testing::tempFile;
using namespace kestrum::designer;

// A spring of each kind that the designer accepts; every kind must have one.
const std::map<std::string, Fields> kSamples = {
    {"compression",
     {{"grade", "SWP-A"}, {"d", "2"}, {"De", "18"}, {"n", "8"}, {"L0", "50"}, {"L1", "40"}, {"L2", "35"}}},
    {"extension",
     {{"grade", "SWP-B"}, {"d", "1.6"}, {"De", "12"}, {"n", "20"}, {"L0", "50"}, {"L1", "60"}, {"L2", "70"}}},
    {"torsion", {{"grade", "SUS304-WPB"}, {"d", "2"}, {"De", "20"}, {"n", "6"}, {"theta1", "30"}, {"theta2", "60"}}},
    {"conical",
     {{"grade", "SWP-A"}, {"d", "2"}, {"De1", "32"}, {"De2", "16"}, {"n", "6"}, {"L0", "40"}, {"L1", "30"}, {"L2", "20"}}},
};

std::string shellArgs(const Fields& fields)
{
    std::string args;
    for (const auto& [k, v] : fields) args += " '" + k + "=" + v + "'";
    return args;
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) out.push_back(line);
    return out;
}

std::vector<std::string> cells(const std::string& line)
{
    std::vector<std::string> out;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, ',')) out.push_back(cell);
    if (!line.empty() && line.back() == ',') out.emplace_back();
    return out;
}

class DesignFileCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::path(tempFile("springcalc_designs"));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

// A design saved to a file checks exactly as its inputs typed after the
// kind, text and JSON alike: the texts as typed (blanks around them, optional
// inputs left out) reach the engine as they would from the command line.
TEST_F(DesignFileCheck, SameOutputAsTheKindAndItsInputs)
{
    for (const Kind* kind : kinds()) {
        SCOPED_TRACE(std::string(kind->id));
        const auto sample = kSamples.find(std::string(kind->id));
        ASSERT_NE(sample, kSamples.end()) << "no sample spring for this kind";
        Fields typed;
        for (const auto& [k, v] : sample->second) typed.emplace_back(k, " " + v + "\t");
        const std::string file = path(std::string(kind->id) + ".kestrum");
        ASSERT_FALSE(writeDesignFile(file, designOf(*kind, typed, {"客户", "图号", "备注"})).has_value());
        for (const std::string json : {"", " --json"}) {
            const auto byArgs = springcalc("check " + std::string(kind->id) + shellArgs(typed) + json);
            const auto byFile = springcalc("check '" + file + "'" + json);
            ASSERT_EQ(byArgs.status, 0) << byArgs.err;
            EXPECT_EQ(byFile.status, 0) << byFile.err;
            EXPECT_EQ(byFile.out, byArgs.out);
            EXPECT_EQ(byFile.err, "");
            EXPECT_GT(lines(byFile.out).size(), 5u);
        }
    }
}

// A file that is no design, or a design the engine refuses, is one line on
// standard error naming the file, nothing on standard output.
TEST_F(DesignFileCheck, RefusedFilesSayWhyAndPrintNothing)
{
    const std::string broken = path("broken.kestrum");
    std::ofstream(broken) << "{\n  \"format\": \"kestrum-design\",\n  \"version\": 1,,\n}";
    const std::string newer = path("newer.kestrum");
    std::ofstream(newer) << R"({"format":"kestrum-design","version":7,"kind":"compression"})";
    const std::string refused = path("refused.kestrum");
    ASSERT_FALSE(
        writeDesignFile(
            refused, designOf(*findKind("compression"),
                              {{"grade", "SWP-A"}, {"d", "abc"}, {"De", "18"}, {"n", "8"}, {"L0", "50"}, {"L1", "40"}}))
            .has_value());
    const std::string good = path("good.kestrum");
    ASSERT_FALSE(writeDesignFile(good, designOf(*findKind("compression"), kSamples.at("compression"))).has_value());
    struct Case {
        std::string args;
        int status;
        std::string err;  // the whole of standard error, or its start when it ends in "..."
    };
    const Case cases[] = {
        {"check '" + broken + "'", 2,
         "springcalc: cannot open design '" + broken + "': line 3, column 16: malformed JSON: ..."},
        {"check '" + newer + "'", 2,
         "springcalc: cannot open design '" + newer + "': its version 7 is newer than this Kestrum reads (1)\n"},
        {"check '" + refused + "'", 2, "springcalc: '" + refused + "': 线径 d ..."},
        {"check '" + path("missing.kestrum") + "'", 3,
         "springcalc: cannot open design '" + path("missing.kestrum") + "': No such file or directory\n"},
        {"check '" + dir_.string() + "'", 2,
         "springcalc: cannot open design '" + dir_.string() + "': it is a folder\n"},
        {"check '" + good + "' d=3", 2, "springcalc: a design file is checked as saved: no KEY=VALUE after it\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const auto o = springcalc(c.args);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.out, "");
        if (c.err.ends_with("...")) {
            EXPECT_TRUE(o.err.starts_with(c.err.substr(0, c.err.size() - 3))) << o.err;
            EXPECT_EQ(lines(o.err).size(), 1u) << o.err;
        } else {
            EXPECT_EQ(o.err, c.err);
        }
    }
}

// Rows for a catalogue of one kind: the sample with its numbers varied over
// a spread wide enough to pass, warn, fail and be refused.
std::vector<Fields> catalogue(const std::string& kind, int rows)
{
    std::vector<Fields> out;
    std::uint32_t state = 12345 + static_cast<std::uint32_t>(kind.size());
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (int r = 0; r < rows; ++r) {
        Fields f = kSamples.at(kind);
        for (auto& [key, text] : f) {
            if (key == "grade") continue;
            const double factor = 0.5 + static_cast<double>(next() % 1000) / 1000.0;  // 0.5 to 1.5
            std::ostringstream s;
            s << std::stod(text) * factor;
            text = s.str();
        }
        if (r % 37 == 5) f[1].second = "-1";    // refused: a non-positive wire
        if (r % 53 == 7) f[2].second = "1e99";  // refused: out of range
        if (r % 41 == 3) f[3].second = "";      // a required input left blank
        out.push_back(f);
    }
    return out;
}

// A catalogue of a few hundred rows checks row by row as check does: the
// same figures, the same verdicts, the worst of them; the rows check refuses
// are reported with their line numbers and skipped, and the rest goes on.
TEST(CheckBatch, EveryRowAsCheckPrintsIt)
{
    for (const Kind* kind : kinds()) {
        const std::string id(kind->id);
        SCOPED_TRACE(id);
        ASSERT_TRUE(kSamples.contains(id)) << "no sample spring for this kind";
        const std::vector<Fields> rows = catalogue(id, 100);
        std::string csv, args;
        for (std::size_t i = 0; i < rows[0].size(); ++i) csv += (i ? "," : "") + rows[0][i].first;
        csv += "\r\n";
        for (const Fields& row : rows) {
            for (std::size_t i = 0; i < row.size(); ++i) csv += (i ? "," : "") + row[i].second;
            csv += "\r\n";
            args += shellArgs(row) + "\n";
        }
        const auto batch = springcalc("check " + id + " --batch", csv);
        // check itself, once a row, each run ending with a line of its status.
        const auto one = springcalcScript(
            "while IFS= read -r a; do eval \"\\$S check " + id + " $a\" 2>/dev/null; echo \"=== $?\"; done <\"$IN\"",
            args);
        ASSERT_EQ(one.status, 0);

        std::vector<std::vector<std::string>> checked(1);
        std::vector<int> statuses;
        for (const std::string& line : lines(one.out)) {
            if (line.starts_with("=== ")) {
                statuses.push_back(std::stoi(line.substr(4)));
                checked.emplace_back();
            } else {
                checked.back().push_back(line);
            }
        }
        ASSERT_EQ(statuses.size(), rows.size());

        const auto out = lines(batch.out);
        const auto header = cells(out.at(0));
        const std::size_t inputs = rows[0].size();
        ASSERT_EQ(header.size(), inputs + kind->quantities.size() + 1 + kind->checks.size());
        EXPECT_EQ(header[inputs + kind->quantities.size()], "worst");
        std::string skipped;
        std::size_t next = 1, refused = 0, warnOrFail = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            SCOPED_TRACE("row " + std::to_string(r + 1));
            if (statuses[r] != 0) {
                EXPECT_EQ(statuses[r], 2);
                skipped += "springcalc: line " + std::to_string(r + 2) + ": ";
                ++refused;
                continue;
            }
            ASSERT_LT(next, out.size());
            const auto row = cells(out[next++]);
            ASSERT_EQ(row.size(), header.size()) << out[next - 1];
            for (std::size_t i = 0; i < inputs; ++i) EXPECT_EQ(row[i], rows[r][i].second);
            // Each quantity check printed is in its column; the others are empty.
            std::map<std::string, std::string> printed, verdicts;
            std::string worst = "PASS";
            for (const std::string& line : checked[r]) {
                std::vector<std::string> f;
                std::istringstream in(line);
                for (std::string part; std::getline(in, part, '\t');) f.push_back(part);
                if (f[0] == "check") {
                    verdicts[f[1]] = f[2];
                    if (f[2] == "FAIL" || (f[2] == "WARN" && worst == "PASS")) worst = f[2];
                } else {
                    printed[f[0]] = f[1];
                }
            }
            for (std::size_t q = 0; q < kind->quantities.size(); ++q) {
                const std::string key(kind->quantities[q].key);
                EXPECT_EQ(header[inputs + q], key);
                EXPECT_EQ(row[inputs + q], printed.contains(key) ? printed[key] : "") << key;
            }
            EXPECT_EQ(row[inputs + kind->quantities.size()], worst);
            warnOrFail += worst != "PASS";
            for (std::size_t c = 0; c < kind->checks.size(); ++c) {
                const std::string checkId(kind->checks[c].id);
                EXPECT_EQ(header[inputs + kind->quantities.size() + 1 + c], "check:" + checkId);
                EXPECT_EQ(row[inputs + kind->quantities.size() + 1 + c], verdicts[checkId]) << checkId;
            }
        }
        EXPECT_EQ(next, out.size());
        EXPECT_EQ(batch.status, refused > 0 ? 1 : 0);
        // The catalogue tries refusals and verdicts other than PASS, not only the easy rows.
        EXPECT_GT(refused, 3u);
        EXPECT_GT(warnOrFail, 3u);
        // One report per refused row, in order, each naming its line.
        std::string reported;
        for (const std::string& line : lines(batch.err)) {
            EXPECT_TRUE(line.ends_with("; row skipped")) << line;
            reported += line.substr(0, line.find(": ", line.find("line ")) + 2);
        }
        EXPECT_EQ(reported, skipped);
    }
}

// The header names the kind's inputs; what it cannot be, and rows that are
// no rows, with their exit statuses as for batch.
TEST(CheckBatch, HeaderAndRowFaults)
{
    struct Case {
        std::string args, input;
        int status;
        std::string err;
        std::size_t outLines;
    };
    const std::string ok = "SWP-A,2,18,8,50,40,35\n";
    const std::string head = "grade,d,De,n,L0,L1,L2\n";
    const Case cases[] = {
        {"check compression --batch", "grade,d,De,n,L0,Lx\n" + ok, 2,
         "springcalc: line 1: unknown column 'Lx' for compression (grade, d, De, n, ends, L0, L1, L2, nu, dynamic, peened, f_drive, hand)\n", 0},
        {"check compression --batch", "grade,d,De,n,d\n", 2, "springcalc: line 1: column 'd' appears twice\n", 0},
        {"check compression --batch", "grade,De,n,L0,L1\n" + ok, 2,
         "springcalc: line 1: no column for the required input 'd'\n", 0},
        {"check compression --batch", "", 2, "springcalc: no header line on standard input\n", 0},
        {"check compression --batch", head + "SWP-A,2,18\n" + ok + "\"SWP-A,2\n" + ok, 1,
         "springcalc: line 2: expected 7 fields, found 3; row skipped\n"
         "springcalc: line 4: malformed quoting; row skipped\n",
         3},
        {"check compression --batch", "\xEF\xBB\xBF" + head + ok + ok, 0, "", 3},
        {"check compression --batch --json", head, 2, "springcalc: check --batch writes CSV, not JSON\n", 0},
        {"check leaf --batch", head, 2, "springcalc: unknown kind 'leaf' (...", 0},
        {"check compression --batch /nonexistent/rows.csv", "", 3,
         "springcalc: cannot open /nonexistent/rows.csv: No such file or directory\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args + " <<< " + c.input);
        const auto o = springcalc(c.args, c.input);
        EXPECT_EQ(o.status, c.status);
        if (c.err.ends_with("..."))
            EXPECT_TRUE(o.err.starts_with(c.err.substr(0, c.err.size() - 3))) << o.err;
        else
            EXPECT_EQ(o.err, c.err);
        EXPECT_EQ(lines(o.out).size(), c.outLines) << o.out;
    }
}

}  // namespace
