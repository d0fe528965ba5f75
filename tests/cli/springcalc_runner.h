#pragma once

// Runs the real springcalc (its path is the SPRINGCALC definition), or any
// program, as a script would, and hands back what it printed and its exit
// status.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace kestrum::testing {

// The programs the tests start speak Chinese, whatever the locale of whoever
// runs the tests and whatever language their own desktop settings chose: a
// test that wants English says so on its command line (LANG=en_US.UTF-8 ...).
inline const bool kChineseByDefault = [] {
    unsetenv("LANGUAGE");
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "C.UTF-8", 1);
    if (!std::getenv("XDG_CONFIG_HOME"))
        setenv("XDG_CONFIG_HOME", (::testing::TempDir() + "kestrum-test-config").c_str(), 1);
    return true;
}();

struct Outcome {
    std::string out;
    std::string err;
    int status = -1;
};

// Runs a shell command line whose standard error goes to the file err; hands
// back what it printed on each and how it ended.
inline Outcome runCommand(const std::string& command, const std::string& err)
{
    Outcome o;
    FILE* p = popen(command.c_str(), "r");
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) o.out.append(buf, n);
    const int raw = pclose(p);
    o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream e(err, std::ios::binary);
    o.err.assign(std::istreambuf_iterator<char>(e), {});
    std::remove(err.c_str());
    return o;
}

// A file name of this test process's own: the tests run in parallel processes.
inline std::string tempFile(const std::string& name)
{
    return ::testing::TempDir() + name + "_" + std::to_string(getpid());
}

#ifdef SPRINGCALC
// Runs springcalc with a shell-quoted argument string and optional standard input.
inline Outcome springcalc(const std::string& args, const std::string& input = "")
{
    const std::string in = tempFile("springcalc_in") + ".csv", err = tempFile("springcalc_err") + ".txt";
    std::ofstream(in, std::ios::binary) << input;
    Outcome o = runCommand(std::string(SPRINGCALC) + " " + args + " <" + in + " 2>" + err, err);
    std::remove(in.c_str());
    return o;
}

// Runs a shell script in which $S is springcalc, $IN a file holding `input`
// and $ERR the file whose text becomes Outcome::err; Outcome::out is what the
// script prints. For what a plain argument string cannot say: redirections,
// pipes, ignored signals.
inline Outcome springcalcScript(const std::string& script, const std::string& input = "")
{
    const std::string in = tempFile("springcalc_in") + ".csv", err = tempFile("springcalc_err") + ".txt";
    std::ofstream(in, std::ios::binary) << input;
    std::ofstream(err, std::ios::binary).flush();
    Outcome o = runCommand("S='" + std::string(SPRINGCALC) + "'; IN='" + in + "'; ERR='" + err + "'; " + script, err);
    std::remove(in.c_str());
    return o;
}
#endif

}  // namespace kestrum::testing
