// Why the program may not write a file it holds open.
#pragma once

enum class FileWriteBlock
{
    None,        // it may be written
    ReadingOnly, // it was opened for reading only by the program's choice
    OtherWriter, // another program held it for writing when it was opened, so it was opened for reading
    ReadOnly,    // its permissions or its drive allow no writing
};
