#pragma once
// TPerfil: an INI file reached one key at a time, the way the workstations'
// profile-file functions did.  Same format and encoding as TIni, but:
// - every write reaches the file at once (the whole file is rewritten
//   through a temporary file and a rename), unless a batch is open;
// - comment lines (";") are kept, and so is the order of everything;
// - blanks around key names and values do not count ("a = 1" reads as key
//   "a", value "1");
// - a new key goes after the last non-empty line of its section; a missing
//   section is appended with its header;
// - a section is all its blocks, wherever its header occurs.
// Reads look at the file again whenever it changed on disk, so two objects
// (or two workstations) on one file see each other's writes.  A file that
// cannot be read reads as empty and refuses writes (EArquivo).
#include <QString>
#include <QStringList>
#include <memory>

#include "foundation/ini/modo_arquivo.h"

class ArmazemIni;
enum class CodificacaoIni;

class TPerfil {
public:
  // FileName: a path as ResolverCaminho takes it ("\ini\config.ini").
  // modo: who may read the file once written (see modo_arquivo.h).
  explicit TPerfil(const QString& FileName, ModoArquivo modo = ModoArquivo::Comum);
  // Writes a batch still open; a failure goes to \ini\log.ini.
  ~TPerfil();
  TPerfil(const TPerfil&) = delete;
  TPerfil& operator=(const TPerfil&) = delete;

  const QString& FileName() const { return arquivo_; }

  QString ReadString(const QString& Section, const QString& Ident, const QString& Default = {}) const;
  // Default when the key is missing or its value is not an integer.
  int ReadInteger(const QString& Section, const QString& Ident, int Default = 0) const;
  // An integer value other than 0 is true; Default when missing or unreadable.
  bool ReadBool(const QString& Section, const QString& Ident, bool Default = false) const;
  QStringList ReadSection(const QString& Section) const;        // key names, file order
  QStringList ReadSectionValues(const QString& Section) const;  // "key=value" lines
  QStringList ReadSections() const;                             // each name once, file order
  bool SectionExists(const QString& Section) const;
  bool ValueExists(const QString& Section, const QString& Ident) const;

  // An empty value is written as "key=" (DeleteKey removes a key).
  void WriteString(const QString& Section, const QString& Ident, const QString& Value);
  void WriteInteger(const QString& Section, const QString& Ident, int Value);
  void WriteBool(const QString& Section, const QString& Ident, bool Value);
  void DeleteKey(const QString& Section, const QString& Ident);
  void EraseSection(const QString& Section);

  // A batch keeps the writes in memory until ConcluirLote (or the release),
  // which writes the file once: for callers that write thousands of keys
  // into one file, such as the merge of the data dictionary.
  void IniciarLote();
  void ConcluirLote();   // raises EArquivo when the file cannot be written

private:
  struct Estado;
  void Atualizar() const;     // reloads the file when it changed on disk
  void ExigirLeitura() const;  // raises when the file could not be read
  void Salvar();

  QString arquivo_;
  ModoArquivo modo_;
  std::unique_ptr<Estado> e_;
};

// Deletes the keys of the section one by one through the object; the
// section's header stays in the file.
void LimparSecaoIni(const QString& secao, TPerfil& ini);
