#pragma once

#include <QString>

namespace corvale::ByteCountFormatter {

// A size as a file manager writes it, in KB, MB or GB of 1000 bytes: "0 KB", "512 KB", "1.5 MB", "2.25 GB".
[[nodiscard]] QString fileSize(qint64 bytes);

} // namespace corvale::ByteCountFormatter
