#pragma once

#include <QByteArray>
#include <QString>

// Writing the devserver's state files so that a crash or a kill at any moment leaves either the old or the new
// content under the name, never a part of either. Any thread; callers serialise writes of one file.
namespace devserver::DataFile {

// Writes `bytes` to a temporary file beside `path`, flushes it to the disk, renames it over `path` and flushes the
// folder, so the rename itself survives a power loss; readable by the owner only. Whether all of it succeeded
// (on failure `path` keeps its old content, and the reason is printed).
bool write(const QString& path, const QByteArray& bytes);

} // namespace devserver::DataFile
