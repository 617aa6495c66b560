#pragma once
// TIni: an INI file loaded whole into memory.  Reads are answered from memory
// through an index; writes change the memory only and set alt; the file is
// written back whole when the store is released (or at Gravar), only when
// something was written.  Two stores on one file do not see each other's
// writes: the last one released wins.
//
// Format (shared with TPerfil): "[Section]" headers, "key=value" lines,
// section and key names without regard to case and taken as written (nothing
// is trimmed: "a = 1" is key "a " with value " 1"); lines that begin with
// ";" are dropped at load; CR LF line ends; the encoding in which the file
// was read (a new file: Windows-1252).  Booleans are "1" and "0".
#include <QString>
#include <QStringList>
#include <memory>

#include "foundation/ini/modo_arquivo.h"

class ArmazemIni;
enum class CodificacaoIni;

class TIni {
public:
  // Arquivo: a path as ResolverCaminho takes it ("\ini\config.ini", or
  // PastaSistema + "\ini\config.ini").  A missing file is an empty store; a
  // file that exists but cannot be read is retried (100 attempts, 100 ms
  // apart) and then left alone: the store is empty and will not write it.
  // modo: who may read the file once written (see modo_arquivo.h).
  explicit TIni(const QString& Arquivo, ModoArquivo modo = ModoArquivo::Comum);
  // Writes back when alt is set; a failure goes to \ini\log.ini.
  ~TIni();
  TIni(const TIni&) = delete;
  TIni& operator=(const TIni&) = delete;

  // CharCase "ecLowerCase" or "ecUpperCase" converts the result (the
  // default included); any other text leaves it.
  QString ReadString(const QString& secao, const QString& variavel, const QString& VlrDefault = {},
                     const QString& CharCase = QStringLiteral("ecNormal")) const;
  // VlrDefault when the key is missing, 0 when the value is empty; a value
  // that is not an integer raises EConvertError.
  int ReadInteger(const QString& secao, const QString& variavel, int VlrDefault = 0) const;
  // VlrDefault when the key is missing; true only for the value "1".
  bool ReadBool(const QString& secao, const QString& variavel, bool VlrDefault = false) const;
  // The keys of the section's first block, in file order (whole lines with
  // IncluirValores); a missing section gives an empty list.
  QStringList ReadSection(const QString& Secao, bool IncluirValores = false,
                          const QString& CharCase = QStringLiteral("ecNormal")) const;
  // Every section header, in file order, a name as often as it occurs.
  QStringList ReadSections() const;

  // A new key goes at the end of the section's first block (before the next
  // header); a missing section is appended with its header.  An empty value
  // deletes an existing key and adds a missing one as "key=".
  void WriteString(const QString& secao, const QString& variavel, const QString& NovoVlr);
  void WriteInteger(const QString& secao, const QString& variavel, int NovoVlr);
  void WriteBool(const QString& secao, const QString& variavel, bool NovoVlr);
  // Removes every block of the section.
  void EraseSection(const QString& Secao);
  // The section's headers and lines, and every key named CurrentSection in
  // any section (a list of section names), take NewSection; values stay.
  void RenameSection(const QString& CurrentSection, const QString& NewSection);

  // Writes the store now when alt is set (an empty store as an empty file);
  // raises EArquivo when the file cannot be written or could not be read.
  void Gravar();

  const QString& Arquivo() const { return arq; }
  // From now on the file is written readable only by its owner and group
  // (ModoArquivo::Restrito): for a caller that is about to store a secret.
  void Restringir() { modo_ = ModoArquivo::Restrito; }

private:
  std::unique_ptr<ArmazemIni> str;
  QString arq;
  bool alt = false;
  bool leituraFalhou_ = false;
  CodificacaoIni codificacao_;
  ModoArquivo modo_;
};

// The value of one key: an empty section name gives "" at once (the default
// is not used).  Reads the file through a TIni of its own.
QString LerValorIni(const QString& arquivo, const QString& secao, const QString& chave,
                    const QString& padrao = {});
// Writes one key and the file at once; raises EArquivo when it cannot.
void GravarValorIni(const QString& arquivo, const QString& secao, const QString& chave,
                    const QString& valor, ModoArquivo modo = ModoArquivo::Comum);
