#pragma once
// Where the notes of each game live: "DATA\Comments_" + the game's name +
// ".rtf", one file per name (two games of one name share it). A game without
// notes has no file. Game names are the user's own text for customised games,
// so characters that could leave the data folder or that file names cannot
// hold are written as "%" and two hex digits.
#include <QString>
#include <string>
#include <string_view>

#include "shell/rtf_text.h"

// The name as it goes into a file name: "/", "\", ":", "*", "?", '"', "<",
// ">", "|", "%", control characters and every dot of a ".." run encoded;
// other names are kept as they are, so existing notes stay found.
std::string EncodeCommentFileName(std::string_view gameName);
// The program's path of the game's notes ("DATA\Comments_....rtf").
std::string CommentFileName(std::string_view gameName);
QString CommentFilePath(std::string_view gameName);

bool CommentsExist(std::string_view gameName);

// A notes file larger than this is no one's typing (16 MB leaves room for
// pictures a word processor put in): it is not read at all.
inline constexpr qint64 kMostCommentFileBytes = 16 * 1024 * 1024;

// How much of a notes file was read. A file not read whole must not be
// written back from what was read: that would lose the rest.
enum class CommentsReading {
  kWhole,
  kPartly,    // parts the notes cannot show were left out (RtfRead)
  kTooLarge,  // over kMostCommentFileBytes: nothing read
};

// The game's notes; empty when it has none. False (with the reason) when the
// file exists but cannot be read.
bool LoadComments(std::string_view gameName, RtfDocument& notes, QString* error = nullptr,
                  CommentsReading* reading = nullptr);
// Notes with text replace the file (through a temporary file); empty notes
// delete it. False (with the reason) when that fails: the old file is then
// left as it was.
bool SaveComments(std::string_view gameName, const RtfDocument& notes, QString* error = nullptr);
