/*
 * Opens a book file in binary mode and gives loadOpeningBook a callback that copies one numbered
 * record into the buffer it is handed.
 */
#include "engine/tool/book_file.h"

#include <filesystem>
#include <fstream>

#include "engine/tool/arguments.h"

namespace flipdom::tool {

void loadBookFile(std::string_view path, OpeningBook& book) {
    const std::filesystem::path file(path);
    std::error_code ignored;
    std::ifstream in;
    // A directory is refused here, and the error_code form reports a failed lookup as false
    // instead of throwing.
    if (std::filesystem::is_regular_file(file, ignored)) in.open(file, std::ios::binary);
    if (!in.is_open()) throw BadInput("cannot open book file " + quoted(path));
    // Record n starts at byte 18 * (n - 1); a read past the end delivers only what exists.
    loadOpeningBook(book, [&](int n, std::span<uint8_t> into) {
        // An earlier read past the end leaves the stream failed, and seekg would then do nothing.
        in.clear();
        in.seekg(static_cast<std::streamoff>(BookRecordBytes) * (n - 1));
        char bytes[BookRecordBytes];
        in.read(bytes, static_cast<std::streamsize>(into.size()));
        const auto got = static_cast<size_t>(in.gcount());
        // Bytes beyond got keep whatever the caller put there.
        for (size_t i = 0; i < got; ++i) into[i] = static_cast<uint8_t>(bytes[i]);
    });
}

} // namespace flipdom::tool
