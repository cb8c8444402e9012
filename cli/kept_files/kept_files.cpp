#include "kept_files.h"

#include <fstream>
#include <iostream>
#include <iterator>

namespace ubrr {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteFile(const std::string& path, const std::string& contents) {
    std::ofstream out(path, std::ios::binary);
    out << contents;
    out.close();
    return static_cast<bool>(out);
}

} // namespace

int WriteOrCheckKeptFiles(int argc, char** argv, const KeptFileWriter& writer,
                          const std::vector<KeptFile>& files) {
    const std::string check = "--check";
    const bool checking = argc == 3 && argv[1] == check;
    if (argc != 2 && !checking) {
        std::cerr << "Użycie: " << writer.program << " [--check] KATALOG\n";
        return 2;
    }
    const std::string directory = argv[argc - 1];
    int status = 0;
    for (const KeptFile& file : files) {
        const std::string path = directory + "/" + file.name;
        if (checking && ReadFile(path) != file.contents()) {
            std::cerr << path << " nie odpowiada " << writer.source
                      << " (cmake --build ... --target " << writer.updateTarget << ")\n";
            status = 1;
        } else if (!checking && !WriteFile(path, file.contents())) {
            std::cerr << "nie można zapisać " << path << "\n";
            status = 3;
        }
    }
    return status;
}

} // namespace ubrr
