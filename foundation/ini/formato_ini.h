#pragma once
// The bytes of an INI file: its encoding, its lines, and writing it whole.
// Shared by TIni and TPerfil, which keep one format.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "foundation/ini/modo_arquivo.h"

// A byte-order mark selects UTF-8 or UTF-16 and is written back; without one
// the file is in the ANSI code page (Windows-1252), unless its bytes are
// valid UTF-8 with at least one multi-byte character (a file saved by a
// Unicode editor), which is then kept as UTF-8 without a mark.
enum class CodificacaoIni { Ansi, Utf8, Utf8Bom, Utf16LE, Utf16BE };

struct TextoIni {
  QStringList linhas;
  CodificacaoIni codificacao = CodificacaoIni::Ansi;
};

// Lines end with CR LF, LF or CR; a final line break adds no empty line.
TextoIni DecodificarIni(const QByteArray& bytes);

// Every line followed by CR LF.  A text the ANSI code page cannot carry is
// written as UTF-8 with a mark instead, and codificacao says so afterwards.
QByteArray CodificarIni(const QStringList& linhas, CodificacaoIni& codificacao);

enum class LeituraIni { Lido, Inexistente, Falhou };

// One attempt at reading the file (path already resolved).
LeituraIni LerArquivoIni(const QString& caminho, QByteArray& bytes);

// Writes the whole file through a temporary file and a rename; raises
// EArquivo when that fails (the file then keeps its former contents).
void GravarArquivoIni(const QString& caminho, const QByteArray& bytes, ModoArquivo modo = ModoArquivo::Comum);

