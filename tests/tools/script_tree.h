#pragma once
#include <string>
#include <vector>

#include "support/test_support.h"

namespace traseu::test {

// A stand-in project tree for a script of scripts/: its own copies of the named scripts, a
// setup that installs nothing, and in root/bin a cmake of the given shell body (first in PATH).
// The cmake writes each call's arguments, one a line and a blank line after, to
// root/cmake-calls. Its nproc says 3.
struct ScriptTree {
  std::string root;
  std::string searchPath;  // root/bin before the test's own PATH
};
ScriptTree MakeScriptTree(const std::vector<std::string>& scripts, const std::string& cmakeBody);

// Writes an executable shell script (#!/bin/sh and body) to path.
void WriteScript(const std::string& path, const std::string& body);

// Runs root/scripts/NAME with args under bash, with the tree's PATH and env (VAR=value) added.
RunResult RunScript(const ScriptTree& tree, const std::string& name,
                    const std::vector<std::string>& args, const std::vector<std::string>& env = {});

}  // namespace traseu::test
