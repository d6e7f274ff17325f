#pragma once
// Runs the real `figurine` program on the scenes of tests/e2e/assets, each test in a fresh
// temporary folder, keeping its exit status and what it wrote to stderr.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fig::e2e {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ProgramRun : public ::testing::Test {
protected:
    void SetUp() override {
        // A parameterised test's name holds a '/': one folder per test all the same.
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '-');
        m_dir = std::filesystem::temp_directory_path() / ("figurine-e2e-" + std::to_string(getpid()) + "-" + test);
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::filesystem::path Path(const std::string& name) const { return m_dir / name; }
    // The path of a file of the test's folder, quoted for the shell.
    std::string Quoted(const std::string& name) const { return "'" + Path(name).string() + "'"; }

    // Runs the program with the arguments (quoted for the shell); returns its exit status and keeps
    // what it wrote to stderr. Its preference folder is "prefs" in the test's folder unless the
    // environment names another, so no run writes settings into the user's own.
    int Run(const std::string& args, const std::string& environment = {}) {
        const std::string command = "FIGURINE_PREFS='" + Path("prefs").string() + "' " + environment +
                                    " FIGURINE_ASSETS='" + FIGURINE_E2E_ASSETS + "' '" +
                                    FIGURINE_BINARY + "' " + args + " 2> '" + Path("stderr.txt").string() +
                                    "'";
        const int status = std::system(command.c_str());
        m_stderr = ReadFile(Path("stderr.txt"));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path m_dir;
    std::string m_stderr;
};

} // namespace fig::e2e
