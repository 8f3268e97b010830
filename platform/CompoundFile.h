// OLE2 compound files (the container of a BIFF8 workbook) through libgsf: one stream
// written into a new file, one stream read out of any compound file.
#pragma once

#include <string>
#include <vector>

#include "PlatformExport.h"
#include "SysUtils.h"

// A compound file that cannot be read or written; the message names the file.
class MIREL_EXPORT ECompoundFileError : public Exception {
 public:
  using Exception::Exception;
  ~ECompoundFileError() override;
};

// Writes a compound file holding one stream StreamName with Data, replacing the file
// at Path: the file is written over in place and cut to size (a failed write leaves
// it damaged, and says so). With
// KeepBytes the stream is also kept in memory, for the next ReadCompoundStream of that
// file, which then need not read the file back.
MIREL_EXPORT void WriteCompoundFile(const std::string& Path, const std::string& StreamName, std::string Data,
                                    bool KeepBytes = false);

// The bytes of the first stream of the root storage whose name matches one of Names
// (ignoring ASCII case). Raises ECompoundFileError when the file is no compound file or
// holds none of them. The stream kept by the last write with KeepBytes answers (once)
// when the file at Path is still the one that write made (same device, inode, size and
// times): the bytes are the file's own.
MIREL_EXPORT std::string ReadCompoundStream(const std::string& Path, const std::vector<std::string>& Names);
