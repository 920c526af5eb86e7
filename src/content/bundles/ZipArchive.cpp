/*
 * Opens a zip file from bytes in memory and reads single files out of it through libzip. Open
 * gives a ready archive or null, and Read then looks files up by path.
 */
#include "content/bundles/ZipArchive.h"

#include <zip.h>

namespace {
constexpr zip_uint64_t MAX_FILE_BYTES = 128 << 20;
}

std::unique_ptr<ZipArchive> ZipArchive::Open(std::string bytes) {
    // libzip takes an empty file for an empty archive.
    if (bytes.empty())
        return nullptr;

    std::unique_ptr<ZipArchive> archive(new ZipArchive(std::move(bytes)));
    // The 0 leaves the buffer with the caller, so m_bytes must stay unchanged while m_zip is open.
    // That is why the bytes are moved into the object first.
    zip_source_t* source = zip_source_buffer_create(archive->m_bytes.data(), archive->m_bytes.size(), 0, nullptr);
    archive->m_zip = zip_open_from_source(source, ZIP_RDONLY, nullptr);
    if (!archive->m_zip) {
        // libzip takes over the source only when the open succeeds.
        zip_source_free(source);
        return nullptr;
    }
    // Folders are skipped, so a position in m_paths need not be the index in the archive.
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive->m_zip, 0); ++index)
        if (const char* path = zip_get_name(archive->m_zip, index, 0); path && !std::string_view(path).ends_with('/'))
            archive->m_paths.emplace_back(path);
    return archive;
}

ZipArchive::~ZipArchive() {
    // Runs while m_bytes still exists, and does nothing if Open failed and left m_zip null.
    zip_discard(m_zip);
}

std::optional<std::string> ZipArchive::Read(const std::string& path) const {
    zip_stat_t status;
    // The stated size is checked before memory is set aside for it.
    if (zip_stat(m_zip, path.c_str(), 0, &status) != 0 || status.size > MAX_FILE_BYTES)
        return std::nullopt;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(m_zip, status.index, 0), zip_fclose);
    if (!file)
        return std::nullopt;

    // The checksum is verified by the read that finds the end.
    std::string content(status.size, '\0');
    char beyond = 0;
    if (zip_fread(file.get(), content.data(), content.size()) != std::ssize(content) ||
        zip_fread(file.get(), &beyond, 1) != 0)
        return std::nullopt;
    return content;
}
