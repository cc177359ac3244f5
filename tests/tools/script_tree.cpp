/*
 * Builds a throwaway project tree in a fresh temporary directory and runs copied scripts in it, so
 * that a script calling cmake or nproc by name reaches the fakes. MakeScriptTree comes first, as
 * RunScript takes both the root and the search path from its result.
 */
#include "tools/script_tree.h"

#include <cstdlib>
#include <filesystem>

namespace traseu::test {

void WriteScript(const std::string& path, const std::string& body) {
  WriteFile(path, "#!/bin/sh\n" + body);
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

ScriptTree MakeScriptTree(const std::vector<std::string>& scripts, const std::string& cmakeBody) {
  ScriptTree tree;
  tree.root = MakeTempDir();
  std::filesystem::create_directories(tree.root + "/scripts");
  std::filesystem::create_directories(tree.root + "/bin");
  for (const std::string& script : scripts) {
    std::filesystem::copy_file(std::string(TRASEU_SOURCE_DIR) + "/scripts/" + script,
                               tree.root + "/scripts/" + script);
  }
  WriteFile(tree.root + "/scripts/setup", "# nothing to install here\n");
  // The call is recorded before cmakeBody runs, so a body that exits early or fails still leaves
  // its arguments in the log.
  WriteScript(tree.root + "/bin/cmake",
              "printf '%s\\n' \"$@\" '' >> '" + tree.root + "/cmake-calls'\n" + cmakeBody);
  WriteScript(tree.root + "/bin/nproc", "echo 3\n");
  const char* path = std::getenv("PATH");
  tree.searchPath = tree.root + "/bin:" + (path != nullptr ? path : "/usr/bin:/bin");
  return tree;
}

RunResult RunScript(const ScriptTree& tree, const std::string& name,
                    const std::vector<std::string>& args, const std::vector<std::string>& env) {
  // Entries of env follow PATH, so a PATH=value among them replaces the tree's search path.
  std::vector<std::string> argv{"env", "PATH=" + tree.searchPath};
  argv.insert(argv.end(), env.begin(), env.end());
  argv.insert(argv.end(), {"bash", tree.root + "/scripts/" + name});
  argv.insert(argv.end(), args.begin(), args.end());
  return RunCommand(argv, "");
}

}  // namespace traseu::test
