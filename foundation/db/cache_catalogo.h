#pragma once
// The table descriptions a connection has read from the server's catalogue,
// kept so that a data set opened again costs no catalogue read.  They are
// dropped whenever the schema may have changed: a statement of this program
// that may alter it (on any connection of the process: the generation is
// shared), a reconnection, and a statement that names a table or column the
// server no longer knows (another workstation changed the schema).
#include <QSet>
#include <QString>
#include <map>
#include <memory>
#include <optional>

struct InfoTabela;

class CacheCatalogo {
public:
  CacheCatalogo();
  // nullptr when the table was not read since the schema last changed.
  std::shared_ptr<const InfoTabela> PorOid(unsigned oid);
  std::shared_ptr<const InfoTabela> PorNome(const QString& nome);
  // Kept by its oid and, when given, by the name it was looked up by.
  void Guardar(std::shared_ptr<const InfoTabela> info, const QString& nome = {});
  void Esquecer();
  // The names (lower case) of the tables the database has, read in one
  // statement the first time a table's existence is asked; dropped with the
  // descriptions, so a table this program creates is known at the next ask.
  const std::optional<QSet<QString>>& TabelasExistentes();
  void GuardarTabelasExistentes(QSet<QString> nomes);

  // Every cache of the process drops its descriptions before its next use.
  static void EsquemaMudou();
  // Whether a statement answered with that command status may have changed
  // what a description says or what a name stands for.
  static bool PodeMudarEsquema(const char* status, bool trouxeLinhas);

private:
  void ConferirGeracao();
  std::map<unsigned, std::shared_ptr<const InfoTabela>> porOid_;
  std::map<QString, unsigned> porNome_;
  std::optional<QSet<QString>> tabelas_;
  unsigned long long geracao_ = 0;
};
