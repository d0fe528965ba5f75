#pragma once

// Runs the real springcalc (its path is the SPRINGCALC definition) as a script
// would, and hands back what it printed and its exit status.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace kestrum::testing {

struct Outcome {
    std::string out;
    std::string err;
    int status = -1;
};

// Runs springcalc with a shell-quoted argument string and optional standard input.
inline Outcome springcalc(const std::string& args, const std::string& input = "")
{
    const std::string dir = ::testing::TempDir();
    // The tests run in parallel processes: each keeps to files of its own.
    const std::string tag = std::to_string(getpid());
    const std::string in = dir + "springcalc_in_" + tag + ".csv", err = dir + "springcalc_err_" + tag + ".txt";
    std::ofstream(in, std::ios::binary) << input;
    const std::string command = std::string(SPRINGCALC) + " " + args + " <" + in + " 2>" + err;
    Outcome o;
    FILE* p = popen(command.c_str(), "r");
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) o.out.append(buf, n);
    const int raw = pclose(p);
    o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream e(err, std::ios::binary);
    o.err.assign(std::istreambuf_iterator<char>(e), {});
    std::remove(in.c_str());
    std::remove(err.c_str());
    return o;
}

// Runs a shell script in which $S is springcalc, $IN a file holding `input`
// and $ERR the file whose text becomes Outcome::err; Outcome::out is what the
// script prints. For what a plain argument string cannot say: redirections,
// pipes, ignored signals.
inline Outcome springcalcScript(const std::string& script, const std::string& input = "")
{
    const std::string dir = ::testing::TempDir();
    const std::string tag = std::to_string(getpid());
    const std::string in = dir + "springcalc_in_" + tag + ".csv", err = dir + "springcalc_err_" + tag + ".txt";
    std::ofstream(in, std::ios::binary) << input;
    std::ofstream(err, std::ios::binary).flush();
    const std::string command =
        "S='" + std::string(SPRINGCALC) + "'; IN='" + in + "'; ERR='" + err + "'; " + script;
    Outcome o;
    FILE* p = popen(command.c_str(), "r");
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) o.out.append(buf, n);
    const int raw = pclose(p);
    o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream e(err, std::ios::binary);
    o.err.assign(std::istreambuf_iterator<char>(e), {});
    std::remove(in.c_str());
    std::remove(err.c_str());
    return o;
}

}  // namespace kestrum::testing
