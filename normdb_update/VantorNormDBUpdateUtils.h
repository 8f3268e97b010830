// Directory routines of the tool: copying a folder tree, listing a folder's plain files,
// and the check that a host name is fit to be one folder name.
#pragma once

#include <memory>
#include <string>
#include <system_error>

#include "Classes.h"

// Copies the folder tree Source into Target, overwriting. Blanks around both paths are
// trimmed; an empty path copies nothing. Target is created (one level) when missing.
// Entries with an attribute bit beyond the six classic ones (links, devices) are not
// copied and never followed. Each file is copied under a temporary name and renamed when
// whole; a failed copy, listing or folder raises Exception naming the file and the
// reason. A source that does not exist copies nothing.
void CopyDirTree(const std::string& Source, const std::string& Target);

// The names of the regular files directly inside Dir, in directory order, without
// "Thumbs.db" (exact letter case). Symbolic links, devices and folders are left out. The
// caller owns the list. An empty path gives an empty list.
std::unique_ptr<TStringList> ListDirFiles(const std::string& Dir);

// Raises Exception naming Name when it cannot stand as one folder name below the release
// root: empty, ".", "..", or holding '/' or a NUL.
void CheckFolderName(const std::string& Name);

// Path made absolute with "." and ".." applied to the text alone, without a trailing '/'
// (but for "/" itself); empty with Ec set when the current folder cannot be read.
std::string LexicalPath(const std::string& Path, std::error_code& Ec);

// Path as the file system sees it: absolute, links followed, "." and ".." applied, without
// a trailing '/' (but for "/" itself). A part that does not exist yet is taken as written.
// Empty with Ec set when it cannot be resolved (a link loop, say).
std::string ResolvedPath(const std::string& Path, std::error_code& Ec);
