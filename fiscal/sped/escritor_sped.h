#pragma once
// The text of one fiscal digital-bookkeeping file, built in memory: one
// register a line ("|" + register + "|" + each field followed by "|",
// CR LF), its lines counted per register and per block, and written whole in
// ISO-8859-1 only when the run ends well.  Each file has its own writer.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

class EscritorSped {
public:
  // Appends one line; the register's first character names its block.
  // Fields pass through TextoSped; a character outside ISO-8859-1 becomes "?".
  void Linha(const QString& registro, const QStringList& campos = {});

  int LinhasRegistro(const QString& registro) const { return porRegistro_.value(registro); }
  int LinhasBloco(QChar bloco) const { return porBloco_.value(bloco); }
  int TotalLinhas() const { return total_; }
  const QByteArray& Conteudo() const { return conteudo_; }

  // Everything written so far is dropped (a new run).
  void Reiniciar();

private:
  QByteArray conteudo_;
  QHash<QString, int> porRegistro_;
  QHash<QChar, int> porBloco_;
  int total_ = 0;
};

// Writes conteudo to caminho under a temporary name in the same folder and
// renames it over the final name; on failure the earlier file stays, no
// temporary file is left and erro says why.
bool GravarArquivoSped(const QString& caminho, const QByteArray& conteudo, QString& erro);
