/*
 * Turns a game's name into the path of its notes file, and loads, saves or deletes that file as
 * rich text. Loading, saving and the existence test share CommentFilePath, so one name leads to
 * one file. SaveComments does not know how much LoadComments read, so the caller must check
 * `reading` before saving.
 */
#include "shell/comment_files.h"

#include <QFile>
#include <QFileInfo>

#include "platform/file_io.h"
#include "platform/paths.h"

namespace {

constexpr std::string_view kCommentPrefix = "DATA\\Comments_";
constexpr std::string_view kCommentExtension = ".rtf";

bool IsUnsafeInFileName(unsigned char c) {
  if (c < 0x20 || c == 0x7F) return true;
  switch (c) {
    // "%" is encoded as well, so names stay distinct: "a/" becomes "a%2F", while a literal "a%2F"
    // becomes "a%252F".
    case '/': case '\\': case ':': case '*': case '?': case '"': case '<': case '>': case '|': case '%':
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string EncodeCommentFileName(std::string_view gameName) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (size_t k = 0; k < gameName.size(); ++k) {
    // Unsigned, so that bytes above 0x7F do not compare as negative and pass for control
    // characters.
    const auto c = static_cast<unsigned char>(gameName[k]);
    // "a..b" becomes "a%2E%2Eb", while "a.b" keeps its dot.
    const bool dotRun = c == '.' && ((k > 0 && gameName[k - 1] == '.') || (k + 1 < gameName.size() && gameName[k + 1] == '.'));
    if (IsUnsafeInFileName(c) || dotRun) {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 0xF];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string CommentFileName(std::string_view gameName) {
  return std::string(kCommentPrefix) + EncodeCommentFileName(gameName) + std::string(kCommentExtension);
}

QString CommentFilePath(std::string_view gameName) { return platform::ResolvePath(CommentFileName(gameName)); }

bool CommentsExist(std::string_view gameName) { return QFileInfo(CommentFilePath(gameName)).isFile(); }

bool LoadComments(std::string_view gameName, RtfDocument& notes, QString* error, CommentsReading* reading) {
  notes = {};
  if (reading) *reading = CommentsReading::kWhole;
  const QString path = CommentFilePath(gameName);
  const QFileInfo info(path);
  if (!info.exists()) return true;
  if (info.size() > kMostCommentFileBytes) {
    // This returns true with empty notes, so `reading` is the only sign that a file exists.
    if (reading) *reading = CommentsReading::kTooLarge;
    return true;
  }
  std::string bytes;
  if (!platform::ReadFileBytes(path, bytes)) {
    if (error) *error = QStringLiteral("Cannot read the file %1.").arg(path);
    return false;
  }
  bool whole = true;
  notes = RtfRead(bytes, &whole);
  if (reading && !whole) *reading = CommentsReading::kPartly;
  return true;
}

bool SaveComments(std::string_view gameName, const RtfDocument& notes, QString* error) {
  const QString path = CommentFilePath(gameName);
  // Notes of spaces alone count as empty. Having no file to delete is a success.
  if (notes.PlainText().trimmed().isEmpty()) {
    if (!QFileInfo::exists(path) || QFile::remove(path)) return true;
    if (error) *error = QStringLiteral("Cannot delete the file %1.").arg(path);
    return false;
  }
  if (!platform::EnsureDataFolder()) {
    if (error) *error = QStringLiteral("Cannot create the data folder %1.").arg(platform::DataFolder());
    return false;
  }
  return platform::WriteFileAtomically(path, RtfWrite(notes), error);
}
