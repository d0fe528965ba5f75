// Designs kept in files: what is written, what is read back, and every file
// that is refused, with the message that names it.

#include "designer/design_file.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/platform.h"
#include "designer/kinds/compression.h"

namespace {

namespace fs = std::filesystem;
using namespace kestrum::designer;
using Problem = DesignFileError::Problem;

class DesignFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::path(::testing::TempDir()) / ("design_files_" + std::to_string(kestrum::platform::processId()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string put(const std::string& name, const std::string& bytes)
    {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    static std::string readAll(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir_;
};

const Design& read(const DesignRead& r)
{
    if (const auto* e = std::get_if<DesignFileError>(&r)) ADD_FAILURE() << e->english();
    static const Design none;
    const auto* d = std::get_if<Design>(&r);
    return d ? *d : none;
}

// The file a person reads and diffs: this exact text for the worked compression spring.
TEST_F(DesignFiles, WrittenInTheDocumentedLayout)
{
    const Design d = designOf(compressionKind,
                              {{"L2", "35"},
                               {"grade", "SWP-A"},
                               {"d", "2"},
                               {"De", "18"},
                               {"n", "8"},
                               {"L0", "50"},
                               {"L1", "40"},
                               {"ends", ""}},
                              {"上海某厂", "TH-12/压簧", "第一行\n\"第二行\""});
    EXPECT_EQ(designText(d), R"({
  "format": "kestrum-design",
  "version": 1,
  "kind": "compression",
  "inputs": {
    "grade": "SWP-A",
    "d": "2",
    "De": "18",
    "n": "8",
    "L0": "50",
    "L1": "40",
    "L2": "35"
  },
  "notes": {
    "customer": "上海某厂",
    "part": "TH-12/压簧",
    "remark": "第一行\n\"第二行\""
  }
}
)");
}

// Every kind, every input filled with a text that tries the writer's quoting,
// comes back exactly as written; so do the notes.
TEST_F(DesignFiles, EveryKindRoundTrips)
{
    for (const Kind* kind : kinds()) {
        SCOPED_TRACE(std::string(kind->id));
        Fields typed;
        int i = 0;
        for (const InputEntry& input : kind->inputs)
            typed.emplace_back(std::string(input.key), " " + std::to_string(++i) + "\\\"，\t" + std::string(input.key));
        const Design written = designOf(*kind, typed, {"客户 \"A\"", "图号\\1", "备注\r\n第二行\x01"});
        ASSERT_EQ(written.inputs.size(), kind->inputs.size());
        const std::string path = (dir_ / (std::string(kind->id) + ".kestrum")).string();
        ASSERT_FALSE(writeDesignFile(path, written).has_value());
        const DesignRead back = readDesignFile(path);
        EXPECT_EQ(read(back), written);
        EXPECT_EQ(readAll(path), designText(written));
    }
}

TEST(DesignOf, TableOrderBlanksLeftOutLastTextCounts)
{
    const Design d = designOf(
        compressionKind,
        {{"L1", "40"}, {"d", "1"}, {"bogus", "7"}, {"De", " \t"}, {"d", " 2.50 "}, {"grade", "SWP-A"}, {"n", ""}});
    EXPECT_EQ(d.kind, &compressionKind);
    EXPECT_EQ(d.inputs, (Fields{{"grade", "SWP-A"}, {"d", " 2.50 "}, {"L1", "40"}}));
    EXPECT_TRUE(d.notes.empty());
}

// A later version may add members: a reader passes over what it does not
// know. Bare numbers read as the texts that give the same number; a
// byte-order mark and notes left out are no fault.
TEST_F(DesignFiles, ReadsWhatItKnowsAndPassesOverTheRest)
{
    const DesignRead r = parseDesign(
        "\xEF\xBB\xBF{\"later\": {\"a\": [1, 2]}, \"kind\": \"compression\", \"version\": 1,\n"
        " \"format\": \"kestrum-design\", \"inputs\": {\"n\": 8, \"d\": 2.5, \"De\": \"18\", \"L0\": 1e2, \"L1\": "
        "\"\"},\n"
        " \"notes\": {\"part\": \"P-1\", \"colour\": 3}}",
        "x.kestrum");
    const Design& d = read(r);
    EXPECT_EQ(d.kind, &compressionKind);
    EXPECT_EQ(d.inputs, (Fields{{"d", "2.5"}, {"De", "18"}, {"n", "8"}, {"L0", "100"}}));
    EXPECT_EQ(d.notes, (Notes{"", "P-1", ""}));

    const DesignRead bareRead = parseDesign(R"({"format":"kestrum-design","version":1,"kind":"torsion"})", "y");
    const Design& bare = read(bareRead);
    EXPECT_EQ(bare.kind, findKind("torsion"));
    EXPECT_TRUE(bare.inputs.empty());
}

// Each way a text is not a design: what is wrong, where, and the one line
// that says it, naming the file. A place in malformed JSON is the last
// character the parser read: the end of the token it could not take, or one
// past the end of the text.
TEST(DesignRefusals, EachSaysWhatIsWrongAndWhere)
{
    const std::string head = R"({"format":"kestrum-design","version":1,"kind":"compression")";
    struct Case {
        std::string bytes;
        Problem problem;
        std::string detail;
        long line, column;
        std::string english;  // after: cannot open design "f.kestrum":
    };
    const Case cases[] = {
        {"", Problem::Empty, "", 0, 0, "it is empty"},
        {" \r\n\t\n", Problem::Empty, "", 0, 0, "it is empty"},
        {"{\n  \"format\": \"kestrum-design\",\n  \"kind\": \"压缩\xFF\"}", Problem::NotUtf8, "", 3, 14,
         "line 3, column 14: not valid UTF-8"},
        {"{\"a\": \"\xC0\xAF\"}", Problem::NotUtf8, "", 1, 8, "line 1, column 8: not valid UTF-8"},
        {"{\n  \"format\": \"kestrum-design\",\n  \"version\": 1\n  \"kind\": \"x\"\n}", Problem::Malformed, "", 4, 8,
         ""},
        {"{\"备注\": tru", Problem::Malformed, "", 1, 11, ""},
        {"[1, 2]", Problem::NotDesign, "", 0, 0, "it is not a Kestrum design (no \"format\": \"kestrum-design\")"},
        {R"({"format":"kestrum-sheet","version":1,"kind":"compression"})", Problem::NotDesign, "kestrum-sheet", 0, 0,
         "it is not a Kestrum design (its format is 'kestrum-sheet')"},
        {R"({"format":"kestrum-design","kind":"compression"})", Problem::NoVersion, "", 0, 0, "it has no version"},
        {R"({"format":"kestrum-design","version":"1","kind":"compression"})", Problem::NoVersion, "\"1\"", 0, 0,
         "its version \"1\" is not a whole number from 1"},
        {R"({"format":"kestrum-design","version":1.5,"kind":"compression"})", Problem::NoVersion, "1.5", 0, 0,
         "its version 1.5 is not a whole number from 1"},
        {R"({"format":"kestrum-design","version":0,"kind":"compression"})", Problem::NoVersion, "0", 0, 0,
         "its version 0 is not a whole number from 1"},
        {R"({"format":"kestrum-design","version":2,"kind":"compression"})", Problem::NewerVersion, "2", 0, 0,
         "its version 2 is newer than this Kestrum reads (1)"},
        {R"({"format":"kestrum-design","version":1,"kind":"leaf"})", Problem::UnknownKind, "leaf", 0, 0, ""},
        {R"({"format":"kestrum-design","version":1})", Problem::UnknownKind, "", 0, 0, ""},
        {head + R"(,"inputs":{"d":"2","diameter":"2"}})", Problem::UnknownInput, "diameter", 0, 0,
         "no input 'diameter' in this kind"},
        {head + R"(,"inputs":{"d":true}})", Problem::NotText, "inputs.d", 0, 0, "'inputs.d' is not a text"},
        {head + R"(,"inputs":["d"]})", Problem::NotObject, "inputs", 0, 0, "'inputs' is not an object"},
        {head + R"(,"notes":"x"})", Problem::NotObject, "notes", 0, 0, "'notes' is not an object"},
        {head + R"(,"notes":{"remark":["a"]}})", Problem::NotText, "notes.remark", 0, 0,
         "'notes.remark' is not a text"},
        {head + R"(,"inputs":{"d":"2","d":"3"}})", Problem::Repeated, "d", 0, 0, "member 'd' is given twice"},
        {R"({"format":"kestrum-design","version":1,"version":2,"kind":"compression"})", Problem::Repeated, "version", 0,
         0, "member 'version' is given twice"},
        {std::string(kMaxDesignBytes + 1, ' '), Problem::TooLarge, "", 0, 0,
         "it is larger than 1 MiB, far more than a design"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 80));
        const DesignRead r = parseDesign(c.bytes, "f.kestrum");
        const auto* e = std::get_if<DesignFileError>(&r);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->problem, c.problem);
        EXPECT_EQ(e->path, "f.kestrum");
        if (c.problem != Problem::Malformed) {
            EXPECT_EQ(e->detail, c.detail);
        }
        EXPECT_EQ(e->line, c.line);
        EXPECT_EQ(e->column, c.column);
        const std::string english = e->english();
        EXPECT_TRUE(english.starts_with("cannot open design 'f.kestrum': ")) << english;
        if (!c.english.empty()) {
            EXPECT_EQ(english, "cannot open design 'f.kestrum': " + c.english);
        }
        EXPECT_EQ(english.find('\n'), std::string::npos);
        const std::string chinese = e->worded();
        EXPECT_TRUE(chinese.starts_with("无法打开设计文件“f.kestrum”：")) << chinese;
        EXPECT_EQ(chinese.find('\n'), std::string::npos);
        if (c.line > 0) {
            EXPECT_NE(chinese.find("第 " + std::to_string(c.line) + " 行第 " + std::to_string(c.column) + " 列"),
                      std::string::npos)
                << chinese;
        }
    }
}

// Malformed JSON carries the parser's reason without its prefix; an unknown
// kind lists the kinds there are.
TEST(DesignRefusals, MalformedAndUnknownKindMessages)
{
    const auto malformed = std::get<DesignFileError>(parseDesign("{\"a\": tru", "m.kestrum"));
    EXPECT_EQ(malformed.english().rfind("cannot open design 'm.kestrum': line 1, column 10: malformed JSON: ", 0), 0u)
        << malformed.english();
    EXPECT_EQ(malformed.detail.find("json.exception"), std::string::npos) << malformed.detail;
    EXPECT_FALSE(malformed.detail.empty());

    const auto kind =
        std::get<DesignFileError>(parseDesign(R"({"format":"kestrum-design","version":1,"kind":"leaf"})", "k.kestrum"));
    std::string known;
    for (std::size_t i = 0; i < kinds().size(); ++i)
        known += (i == 0 ? "" : i + 1 == kinds().size() ? " or " : ", ") + std::string(kinds()[i]->id);
    EXPECT_EQ(kind.english(), "cannot open design 'k.kestrum': unknown kind 'leaf' (" + known + ")");
    EXPECT_EQ(kind.worded(), "无法打开设计文件“k.kestrum”：未知的弹簧种类“leaf”");
}

// A design saved under a Chinese name, in a Chinese folder, reads back as
// saved, and a second save replaces the first under the same name.
TEST_F(DesignFiles, ChineseFolderAndNameRoundTrip)
{
    const std::u8string folder = (dir_ / u8"客户图纸").u8string();
    fs::create_directory(fs::path(folder));
    const std::string path = std::string(folder.begin(), folder.end()) + "/压簧 TH-12.kestrum";
    const Design first = designOf(compressionKind, {{"d", "2"}, {"De", "18"}}, {"上海某厂", "压簧", ""});
    const Design second = designOf(compressionKind, {{"d", "2.5"}, {"De", "20"}}, {"上海某厂", "压簧", "改线径"});
    ASSERT_FALSE(writeDesignFile(path, first).has_value());
    EXPECT_EQ(read(readDesignFile(path)), first);
    ASSERT_FALSE(writeDesignFile(path, second).has_value());
    EXPECT_EQ(read(readDesignFile(path)), second);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(folder))) {
        const std::u8string name = entry.path().filename().u8string();
        names.emplace_back(name.begin(), name.end());
    }
    EXPECT_EQ(names, std::vector<std::string>{"压簧 TH-12.kestrum"});
}

#ifndef _WIN32
// FIFOs, fork() and size limits are POSIX's; the Windows build checks a
// folder, a missing file and a read-only one in file_names_test.cpp.

// What is not a readable file is refused before a byte of it is parsed: a
// folder, a FIFO (opening it would wait for a writer), a missing file, one
// too large; the file is left as it was.
TEST_F(DesignFiles, FilesThatAreNoDesigns)
{
    const std::string folder = (dir_ / "folder.kestrum").string();
    fs::create_directory(folder);
    const std::string fifo = (dir_ / "pipe.kestrum").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = put("large.kestrum", std::string(kMaxDesignBytes + 1, ' '));
    const std::string broken = put("broken.kestrum", "{\"format\": ");
    struct Case {
        std::string path;
        Problem problem;
        std::string english;
    };
    const Case cases[] = {
        {folder, Problem::Folder, "it is a folder"},
        {fifo, Problem::NotRegular, "it is not a regular file"},
        {(dir_ / "missing.kestrum").string(), Problem::CannotOpen, std::strerror(ENOENT)},
        {large, Problem::TooLarge, "it is larger than 1 MiB, far more than a design"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const DesignRead r = readDesignFile(c.path);
        const auto* e = std::get_if<DesignFileError>(&r);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->problem, c.problem);
        EXPECT_EQ(e->english(), "cannot open design '" + c.path + "': " + c.english);
    }
    const DesignRead r = readDesignFile(broken);
    ASSERT_TRUE(std::holds_alternative<DesignFileError>(r));
    EXPECT_EQ(std::get<DesignFileError>(r).problem, Problem::Malformed);
    EXPECT_EQ(readAll(broken), "{\"format\": ");
    EXPECT_EQ(fs::file_size(large), kMaxDesignBytes + 1);
}

// A save that cannot be written whole (here a size limit, as a full disk
// would) says why and leaves the earlier design as it was.
TEST_F(DesignFiles, FailedSaveKeepsThePreviousDesign)
{
    const std::string path = (dir_ / "kept.kestrum").string();
    const Design before = designOf(compressionKind, {{"d", "2"}}, {"客户", "", ""});
    ASSERT_FALSE(writeDesignFile(path, before).has_value());
    const std::string old = readAll(path);

    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024, 1024};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(10);
        const auto e = writeDesignFile(path, designOf(compressionKind, {{"d", "3"}}, {"", "", std::string(5000, 'r')}));
        if (!e) ::_exit(11);
        const std::string said = e->line();
        if (::write(pipeFds[1], said.data(), said.size()) != static_cast<ssize_t>(said.size())) ::_exit(12);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string said;
    char buf[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;) said.append(buf, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(said, "cannot write '" + path + "': " + std::strerror(EFBIG));
    EXPECT_EQ(readAll(path), old);
    EXPECT_EQ(read(readDesignFile(path)), before);
    std::size_t names = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_)) ++names;
    EXPECT_EQ(names, 1u);
}
#endif

}  // namespace

// A number no double can hold is refused like malformed JSON, naming the
// file, instead of ending the program with the parser's exception.
TEST_F(DesignFiles, ANumberBeyondEveryDoubleIsRefused)
{
    const DesignRead r = parseDesign(
        R"({"format":"kestrum-design","version":1,"kind":"compression","inputs":{"d":1e99999}})", "huge.kestrum");
    const auto* refused = std::get_if<DesignFileError>(&r);
    ASSERT_NE(refused, nullptr);
    EXPECT_NE(refused->worded().find("huge.kestrum"), std::string::npos) << refused->worded();
    EXPECT_NE(refused->worded().find("number overflow"), std::string::npos) << refused->worded();
}
